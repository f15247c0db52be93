#pragma once
// The one table being designed: its row and column counts, the attribute
// fragments of the TABLE start tag and its caption, and the attributes of
// every cell. The table wizard fills the table-level part, the grid editor
// and the cell properties dialog the per-cell part; the markup writer reads
// it all. The cell texts are not here: they live in the grid editor's grid.
//
// The counts hold the grid size (table rows plus the header row, columns
// plus the header column) from the wizard's finish until the grid editor
// starts; from then on they hold the real numbers of rows and columns.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

// One value per cell, indexed (row, column) from 0 to 100 each; row 0 and
// column 0 (the grid's header row and column) are never used.
template <typename T>
class CellGrid {
public:
    static constexpr int kSize = 101;
    CellGrid() : CellGrid(T{}) {}
    explicit CellGrid(T empty) : empty_(empty), cells_(kSize * kSize, empty) {}
    T& operator()(int row, int col) { return cells_[index(row, col)]; }
    const T& operator()(int row, int col) const { return cells_[index(row, col)]; }
    // Every element back to the empty value; the grid keeps its size.
    void Clear() { std::fill(cells_.begin(), cells_.end(), empty_); }
    static bool Contains(int row, int col) { return row >= 0 && row < kSize && col >= 0 && col < kSize; }

private:
    static std::size_t index(int row, int col) { return std::size_t(row) * kSize + std::size_t(col); }
    T empty_;
    std::vector<T> cells_;
};

// The header flag of a cell: never set, or the state of the Header button
// when it was last applied (0 released, 1 pressed). Only 1 makes a header cell.
enum class HeaderFlag : std::int8_t { NotSet = -1, Released = 0, Pressed = 1 };

struct TableModel {
    static constexpr int kMaxCount = 100;   // the largest real number of rows or columns

    // Counts
    int TableRows = 0;
    int TableCols = 0;
    // Fragments of the TABLE start tag: each "" or one whole attribute with
    // its leading blank (` WIDTH="80%"`), concatenated without separators.
    QString TableBorder;
    QString TableCellSpacing;
    QString TableCellPadding;
    QString TableWidth;
    QString TableHeight;
    QString TableBgColor;
    QString TableBorderColor;
    QString TableBorderColorLight;
    QString TableBorderColorDark;
    // The whole caption element, CR LF first, or "".
    QString TableCaption;
    // The caption's ALIGN fragment, a step in building TableCaption.
    QString TableCaptionAlign;

    // Per-cell attributes, stored as the windows produced them. Colours are
    // six hexadecimal digits without "#".
    CellGrid<QString> CellRowSpan;
    CellGrid<QString> CellColSpan;
    CellGrid<QString> CellAlign;
    CellGrid<QString> CellVAlign;
    CellGrid<QString> CellBgColor;
    CellGrid<QString> CellBorderColor;
    CellGrid<QString> CellBorderColorLight;
    CellGrid<QString> CellBorderColorDark;
    CellGrid<HeaderFlag> CellHeader{HeaderFlag::NotSet};
    CellGrid<QString> CellFontFace;
    CellGrid<QString> CellFontSize;
    CellGrid<QString> CellFontColor;

    bool IsHeaderCell(int row, int col) const { return CellHeader(row, col) == HeaderFlag::Pressed; }

    // The nine TABLE fragments in the order they are written.
    QString TableFragments() const;

    // What the wizard empties when it opens: the border and the four colours.
    void ClearWizardFragments();
    // Every TABLE fragment and the caption (a wizard finishes): so that an
    // earlier table's values never reach a new one.
    void ClearTableFragments();
    // Every per-cell attribute (the grid editor closes).
    void ClearCellAttributes();
    // The per-cell attributes other than the three font ones (after the
    // table has been written).
    void ClearCellLayout();
};

// The application-wide table model.
extern TableModel tableModel;
