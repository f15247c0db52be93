/*
 * Maps 1-based table numbers onto a QTableWidget whose headers serve as row 0 and column 0, so
 * each method adds or subtracts one before calling the widget. A cell gets a QTableWidgetItem only
 * once it is given non-empty text.
 */
#include "tables/TableGrid.h"

#include <QHeaderView>

TableGrid::TableGrid(QWidget* parent) : QTableWidget(parent)
{
    // Cells are not edited in place; their text is set through setTextMatrix.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(true);
    verticalHeader()->setHighlightSections(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void TableGrid::setRows(int rows)
{
    // The count includes the header row: setRows(4) gives three widget rows, and any count below 1
    // gives none.
    setRowCount(std::max(0, rows - 1));
}

void TableGrid::setCols(int cols)
{
    setColumnCount(std::max(0, cols - 1));
}

int TableGrid::Row() const
{
    // currentRow() is -1 when no cell is current, so this then gives 0.
    return currentRow() + 1;
}

int TableGrid::Col() const
{
    return currentColumn() + 1;
}

bool TableGrid::setCurrent(int row, int col)
{
    // Row and column 0 are headers and cannot be current; with Rows() at 4, rows 1 to 3 are
    // accepted.
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols())
        return false;
    setCurrentCell(row - 1, col - 1);
    return true;
}

bool TableGrid::setRow(int row)
{
    return setCurrent(row, std::max(1, Col()));
}

bool TableGrid::setCol(int col)
{
    return setCurrent(std::max(1, Row()), col);
}

QString TableGrid::TextMatrix(int row, int col) const
{
    if (row == 0 && col > 0) {
        const QTableWidgetItem* header = horizontalHeaderItem(col - 1);
        return header ? header->text() : QString();
    }
    if (col == 0 && row > 0) {
        const QTableWidgetItem* header = verticalHeaderItem(row - 1);
        return header ? header->text() : QString();
    }
    // Reached for table cells and for the corner (0,0), where item(-1,-1) finds no item and so an
    // empty string comes back.
    const QTableWidgetItem* cell = item(row - 1, col - 1);
    return cell ? cell->text() : QString();
}

void TableGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || (row == 0 && col == 0))
        return;
    if (row == 0) {
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
        return;
    }
    if (col == 0) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
        return;
    }
    QTableWidgetItem* cell = item(row - 1, col - 1);
    if (!cell) {
        // No item is made just to hold empty text.
        if (text.isEmpty())
            return;
        setItem(row - 1, col - 1, new QTableWidgetItem(text));
        return;
    }
    if (cell->text() != text)
        cell->setText(text);
}

TableGrid::Block TableGrid::Selection() const
{
    Block block;
    block.firstRow = block.lastRow = Row();
    block.firstCol = block.lastCol = Col();
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return block;
    // Starts from extremes so the loop takes the bounding box of all ranges in 1-based numbers: a
    // range over widget rows 0 to 2 and column 1 gives rows 1 to 3, column 2.
    block.firstRow = block.firstCol = std::numeric_limits<int>::max();
    block.lastRow = block.lastCol = 0;
    for (const QTableWidgetSelectionRange& range : ranges) {
        block.firstRow = std::min(block.firstRow, range.topRow() + 1);
        block.lastRow = std::max(block.lastRow, range.bottomRow() + 1);
        block.firstCol = std::min(block.firstCol, range.leftColumn() + 1);
        block.lastCol = std::max(block.lastCol, range.rightColumn() + 1);
    }
    return block;
}

void TableGrid::selectBlock(int firstRow, int firstCol, int lastRow, int lastCol)
{
    // Clearing first leaves the given block as the whole selection.
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(firstRow - 1, firstCol - 1, lastRow - 1, lastCol - 1), true);
}

void TableGrid::selectCurrentOnly()
{
    // Nothing to select when no cell is current (Row() or Col() is 0).
    if (Row() < 1 || Col() < 1)
        return;
    selectBlock(Row(), Col(), Row(), Col());
}

void TableGrid::setRowHeightTwips(int row, int twips)
{
    // The header row and rows past the end are ignored; 600 twips round to (600 + 7) / 15 = 40
    // pixels.
    if (row >= 1 && row < Rows())
        setRowHeight(row - 1, TwipsToPixels(twips));
}

void TableGrid::setColWidthTwips(int col, int twips)
{
    if (col >= 1 && col < Cols())
        setColumnWidth(col - 1, TwipsToPixels(twips));
}
