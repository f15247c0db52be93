#pragma once
// The picture-label button: a small flat button showing a picture and a
// caption, as used by palettes. While the mouse is over it the button shows
// a hover look (a raised edge and the caption in its hover colour) until its
// owner ends it with ClearHover; the owner decides which buttons look chosen
// (LookFlag and LookLevel: a sunken, highlighted button) and in which colour
// the caption is drawn. A click by mouse or keyboard gives the button the
// chosen look and latches it, then raises Click.

#include <QPixmap>
#include <QWidget>
#include <cstdint>

class PictureLabelButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureLabelButton(const QString& caption, const QPixmap& picture, QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QPixmap Picture() const { return picture_; }

    // Colours are colour numbers (red in the low byte, then green, then blue).
    std::int32_t HoverColor() const { return hoverColor_; }
    void setHoverColor(std::int32_t color);
    std::int32_t CaptionColor() const { return captionColor_; }
    void setCaptionColor(std::int32_t color);

    // A latched button keeps its current look when its owner clears the
    // hover look of the others.
    bool Latched() const { return latched_; }
    void setLatched(bool latched) { latched_ = latched; }
    // The chosen look: True and 1; the plain look: False and 0.
    bool LookFlag() const { return lookFlag_; }
    void setLookFlag(bool flag);
    int LookLevel() const { return lookLevel_; }
    void setLookLevel(int level);
    bool Hovered() const { return hovered_; }

    // Raises Click; the handlers have run when it returns.
    void PerformClick();
    // Ends the hover look.
    void ClearHover();

    QSize sizeHint() const override;

signals:
    void Click();
    // The mouse is over the button.
    void Hover();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clickedByUser();

    QString caption_;
    QPixmap picture_;
    std::int32_t hoverColor_ = 0xFF0000;   // blue
    std::int32_t captionColor_ = 0;
    bool latched_ = false;
    bool lookFlag_ = false;
    int lookLevel_ = 0;
    bool hovered_ = false;
    bool pressed_ = false;
};
