/*
 * Paints a flat button: a 26-pixel picture at the left and the caption after it, with a raised
 * edge while hovered and a sunken, tinted frame when the owner's flag and level mark it chosen.
 * Mouse moves keep setting the hover look and raising Hover; nothing here ends it when the mouse
 * leaves, only ClearHover. A left-button release inside the button, or Space, Return or Enter,
 * goes to clickedByUser, which sets the chosen look and latches the button before raising Click.
 */
#include "effects/PictureLabelButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
// Red is the low byte: 0xFF0000 gives red 0, green 0 and blue 255.
QColor fromColorNumber(std::int32_t color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

constexpr int kPictureSize = 26;   // 390 twips
}

PictureLabelButton::PictureLabelButton(const QString& caption, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), caption_(caption), picture_(picture)
{
    // Mouse tracking makes moves arrive without a button held, so Hover is raised on every move
    // over the button.
    setMouseTracking(true);
    // Focus comes only by Tab, never by a click.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(caption);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PictureLabelButton::setCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    updateGeometry();
    update();
}

void PictureLabelButton::setHoverColor(std::int32_t color)
{
    hoverColor_ = color;
    update();
}

void PictureLabelButton::setCaptionColor(std::int32_t color)
{
    captionColor_ = color;
    update();
}

void PictureLabelButton::setLookFlag(bool flag)
{
    lookFlag_ = flag;
    update();
}

void PictureLabelButton::setLookLevel(int level)
{
    lookLevel_ = level;
    update();
}

void PictureLabelButton::PerformClick()
{
    emit Click();
}

void PictureLabelButton::ClearHover()
{
    if (!hovered_)
        return;
    hovered_ = false;
    update();
}

QSize PictureLabelButton::sizeHint() const
{
    const int text = fontMetrics().horizontalAdvance(caption_);
    // A caption 50 pixels wide gives 4 + 26 + 6 + 50 + 8 = 94 by 30.
    return {4 + kPictureSize + 6 + text + 8, kPictureSize + 4};
}

void PictureLabelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const QPalette& pal = palette();
    // The chosen look needs both the flag and a positive level.
    const bool chosen = lookFlag_ && lookLevel_ > 0;
    if (chosen) {
        QColor fill = pal.color(QPalette::Highlight);
        fill.setAlpha(40);
        painter.fillRect(frame, fill);
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    } else if (hovered_) {
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
    // Pressed or chosen, the picture and caption move one pixel right and down.
    const int shift = pressed_ || chosen ? 1 : 0;
    const QRect pictureRect(2 + shift, (height() - kPictureSize) / 2 + shift, kPictureSize, kPictureSize);
    if (!picture_.isNull())
        painter.drawPixmap(pictureRect, picture_);
    // A disabled button takes the disabled colour; otherwise a hovered, unchosen button takes the
    // hover colour, else the caption colour.
    QColor text = fromColorNumber(captionColor_);
    if (hovered_ && !chosen)
        text = fromColorNumber(hoverColor_);
    if (!isEnabled())
        text = pal.color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(text);
    const QRect textRect(pictureRect.right() + 6, shift, width() - pictureRect.right() - 8, height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, caption_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame surrounds the caption, inset 3 pixels top and bottom and reaching 2
        // pixels to its left.
        option.rect = textRect.adjusted(-2, 3, 0, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureLabelButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    hovered_ = true;
    update();
    emit Hover();
}

void PictureLabelButton::mouseMoveEvent(QMouseEvent* event)
{
    // The hover look comes back on the next move when ClearHover ended it while the mouse was
    // still over the button.
    if (!hovered_) {
        hovered_ = true;
        update();
    }
    emit Hover();
    event->accept();
}

void PictureLabelButton::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are ignored, so the press goes on to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
    update();
}

void PictureLabelButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no press begun here is ignored.
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    pressed_ = false;
    update();
    // Releasing outside the button cancels the click.
    if (rect().contains(event->position().toPoint()))
        clickedByUser();
}

void PictureLabelButton::keyPressEvent(QKeyEvent* event)
{
    // These keys click at once, with no pressed look; other keys go to QWidget.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clickedByUser();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureLabelButton::clickedByUser()
{
    // The caption keeps the hover colour after the click until the owner sets another; the look is
    // set before Click, so the handlers see the chosen, latched button.
    captionColor_ = hoverColor_;
    lookFlag_ = true;
    lookLevel_ = 1;
    latched_ = true;
    update();
    PerformClick();
}
