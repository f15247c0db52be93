/*
 * Draws a sunken panel filled with the colour, a centred caption over it, and a focus frame while
 * it has focus. A left-button release inside it, or Space or Enter without modifiers, becomes
 * clicked(). The setters only store the colour or caption and schedule a repaint. setCaption also
 * updates the geometry, because sizeHint grows with the caption's width. A disabled swatch paints
 * in the palette's disabled colours and emits nothing.
 */
#include "core/ColorSwatch.h"

#include "core/Colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ColorSwatch::ColorSwatch(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab as a button is; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(QStringLiteral("Click to select color..."));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Runs the first constructor, then replaces the default tool tip it set.
ColorSwatch::ColorSwatch(const QString& caption, const QString& toolTip, QWidget* parent)
    : ColorSwatch(caption, parent)
{
    setToolTip(toolTip);
}

void ColorSwatch::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void ColorSwatch::setCaption(const QString& caption)
{
    caption_ = caption;
    updateGeometry();
    update();
}

void ColorSwatch::setColorNumber(std::int32_t number)
{
    setColor(ColorOfNumber(number));
}

void ColorSwatch::setColorFromHex(const QString& code)
{
    setColor(HexToRGB(code));
}

// Without a caption it is a fixed 36 by 20. With one, 8 pixels flank the text: a 60-pixel caption
// gives 76 by 22.
QSize ColorSwatch::sizeHint() const
{
    if (caption_.isEmpty())
        return {36, 20};
    return {fontMetrics().horizontalAdvance(caption_) + 16, 22};
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Leaves a one-pixel gap between the frame and the fill.
    const QRect inner = contentsRect().adjusted(1, 1, -1, -1);
    QColor fill = color_;
    if (!isEnabled())
        fill = palette().color(QPalette::Disabled, QPalette::Window);
    painter.fillRect(inner, fill);
    if (!caption_.isEmpty()) {
        // Dark text on light colours and light text on dark ones.
        const bool light = fill.lightness() > 128;
        QColor text = light ? Qt::black : Qt::white;
        if (!isEnabled())
            text = palette().color(QPalette::Disabled, QPalette::WindowText);
        painter.setPen(text);
        painter.drawText(inner, Qt::AlignCenter, caption_);
    }
    // The focus frame sits one pixel inside the fill and is drawn against the fill colour.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inner.adjusted(1, 1, -1, -1);
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Auto-repeat is ignored, so a held key clicks once. Masking the keypad modifier lets keypad
    // Enter count.
    if (press && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (isEnabled())
            emit clicked();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
