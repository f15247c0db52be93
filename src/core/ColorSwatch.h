#pragma once
// A small clickable colour sample beside a colour box. A click on an enabled
// swatch emits clicked(); the owner picks the colour and paints the swatch.
// A caption ("Select Color") is drawn over the colour until it is cleared.
// Tab reaches it as it reaches a button, and Space or Enter on it is a click.

#include <QColor>
#include <QFrame>
#include <cstdint>

class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(const QString& caption = QString(), QWidget* parent = nullptr);
    ColorSwatch(const QString& caption, const QString& toolTip, QWidget* parent);

    QColor color() const { return color_; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setColor(const QColor& color);
    // A colour number (red in the low byte, then green, then blue).
    void setColorNumber(std::int32_t number);
    // The colour of a six-digit code through HexToRGB (grey for "").
    void setColorFromHex(const QString& code);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
    QColor color_{192, 192, 192};
};
