#pragma once
// Small widgets of the special-effect dialogs: a label that reacts to a
// click (option labels, colour swatches) and the colour swatch itself.

#include "core/DialogParts.h"   // ResizeInTwips

#include <QColor>
#include <QLabel>

class QWidget;

// A label that reports a left click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A framed label showing a colour: a caption until a colour is painted on it.
class ColorSwatch : public ClickLabel {
    Q_OBJECT
public:
    explicit ColorSwatch(const QString& caption, const QString& toolTip, QWidget* parent = nullptr);
    // Paints the colour and clears the caption.
    void Paint(const QColor& color);
    QColor Color() const { return color_; }

private:
    QColor color_;
};

// The colour of a colour number (red in the low byte).
QColor ColorOfNumber(int number);

