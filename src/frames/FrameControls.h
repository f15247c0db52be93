#pragma once
// Small controls of the frame windows: the preview of the frameset builder
// with its four boundary lines, and the numbered picture of the cells of a
// frameset. (Their picture buttons are the core's MakePictureButton.)

#include <QWidget>

// The builder's preview: a white page with two vertical lines (1 and 2) and
// two horizontal lines (4 and 5), each placed in twips from the left or top
// edge; a line at 0 lies on the edge and shows no boundary.
class FramePreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 4575;
    static constexpr int kHeightTwips = 3510;
    static constexpr int kLineLengthX = 4500;   // the horizontal lines run from x 0 to here
    static constexpr int kLineLengthY = 3500;   // the vertical lines run from y 0 to here

    explicit FramePreview(QWidget* parent = nullptr);

    // Line 1 or 2: its x; line 4 or 5: its y (twips).
    void setLinePosition(int line, int twips);
    int LinePosition(int line) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lines_[6] = {};
};

// A 3 by 3 grid whose cells carry the numbers 1 to 9, left to right, then
// top to bottom.
class CellNumbersPicture : public QWidget {
    Q_OBJECT
public:
    explicit CellNumbersPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
