#pragma once
// The text behind the frameset builder: the FRAME tag of one cell, the layout
// that the four boundary bars give, and the whole frameset block with its
// nested column framesets and the fallback for browsers without frames.
// The markup is always upper case and every value is written as typed.

#include <QString>
#include <QStringList>

// The fields of one frame cell, as typed.
struct FrameCellFields {
    QString url;
    QString name;
    QString scrolling;
    bool resizeable = false;
    QString marginHeight;
    QString marginWidth;
};

// "<FRAME" with SRC, NAME, SCROLLING, NORESIZE (when not resizeable),
// MARGINHEIGHT and MARGINWIDTH, each only when its field is set, then ">".
QString FrameTag(const FrameCellFields& cell);

// Rows and columns of a layout in per cent; 0 means the boundary does not
// exist. CellCount is rows times columns once a layout has been accepted.
struct FrameLayout {
    int RowSize1 = 0;
    int RowSize2 = 0;
    int ColSize1 = 0;
    int ColSize2 = 0;
    int CellCount = 0;

    int Rows() const { return RowSize1 == 0 ? 1 : (RowSize2 == 0 ? 2 : 3); }
    int Columns() const { return ColSize1 == 0 ? 1 : (ColSize2 == 0 ? 2 : 3); }
    // One row and one column is no frameset.
    bool IsFrameset() const { return RowSize1 != 0 || ColSize1 != 0; }
    bool operator==(const FrameLayout&) const = default;
};

// The two sizes from two bar positions (0 to 100), whichever bar is where:
// none, one boundary (one bar set, or both at the same place), or two (the
// smaller position, then the distance to the larger).
struct BoundarySizes {
    int first = 0;
    int second = 0;
};
BoundarySizes BoundariesFromBars(int a, int b);

// The layout of the four bars: the vertical bars set the rows, the
// horizontal ones the columns. CellCount is 0 when the layout is refused.
FrameLayout FrameLayoutFromBars(int firstColumnBar, int secondColumnBar, int firstRowBar, int secondRowBar);

// "30%,*" or "30%,40%,*" for one or two boundaries.
QString FrameSizeList(int firstSize, int secondSize);

// The whole frameset block: rows outside and the columns of each row nested
// inside, the FRAME tags in cell order (row by row), FRAMEBORDER always,
// FRAMESPACING and BORDER when the space text is not empty, the NOFRAMES
// block and the closing tag without a line end. Lines end in CR LF.
QString FramesetText(const FrameLayout& layout, bool frameBorder, const QString& space, const QStringList& cellTags);
