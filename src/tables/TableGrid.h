#pragma once
// The cell grid of the table editor: a QTableWidget seen through 1-based
// numbers. Row 0 and column 0 are the fixed header row and column (the
// widget's headers), so that row r and column c of the grid are row r and
// column c of the table. Counts include the header row or column. Sizes are
// in twips.

#include <QTableWidget>

class TableGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;

    explicit TableGrid(QWidget* parent = nullptr);

    // Row and column counts, the header row or column included.
    int Rows() const { return rowCount() + 1; }
    int Cols() const { return columnCount() + 1; }
    void setRows(int rows);
    void setCols(int cols);

    // The current cell, 1-based. Moving it outside the grid fails and leaves
    // it where it was.
    int Row() const;
    int Col() const;
    bool setRow(int row);
    bool setCol(int col);
    bool setCurrent(int row, int col);

    // The text of any cell; row 0 or column 0 is a header label.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text.
    QString Text() const { return TextMatrix(Row(), Col()); }
    void setText(const QString& text) { setTextMatrix(Row(), Col(), text); }

    // The selected block: its first and last rows and columns (the current
    // cell alone when nothing else is selected).
    struct Block {
        int firstRow = 1, lastRow = 1, firstCol = 1, lastCol = 1;
        bool single() const { return firstRow == lastRow && firstCol == lastCol; }
    };
    Block Selection() const;
    // Selects the block; the current cell stays where it is.
    void selectBlock(int firstRow, int firstCol, int lastRow, int lastCol);
    // Reduces the selection to the current cell.
    void selectCurrentOnly();

    // Heights and widths in twips (table rows and columns only).
    void setRowHeightTwips(int row, int twips);
    void setColWidthTwips(int col, int twips);

    static int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
};
