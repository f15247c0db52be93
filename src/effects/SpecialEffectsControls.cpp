/*
 * Implements the clickable label, the colour swatch built on it, and the conversion of a packed
 * colour number to a QColor.
 */
#include "effects/SpecialEffectsControls.h"

#include <QMouseEvent>
#include <QWidget>

ClickLabel::ClickLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // clicked fires only when the left button is released inside the label, so a press dragged off
    // the label is ignored.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

ColorSwatch::ColorSwatch(const QString& caption, const QString& toolTip, QWidget* parent)
    : ClickLabel(caption, parent)
{
    setToolTip(toolTip);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    setMinimumHeight(fontMetrics().height() + 8);
}

void ColorSwatch::Paint(const QColor& color)
{
    // Color() returns this stored colour. Setting the Window role, together with
    // autoFillBackground from the constructor, fills the swatch with it.
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setText(QString());
}

QColor ColorOfNumber(int number)
{
    // Example: 0x0000FF gives red 255, green 0 and blue 0; any bits above the third byte are
    // ignored.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}
