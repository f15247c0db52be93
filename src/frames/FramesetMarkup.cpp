/*
 * Builds the text of a frameset from four bar positions. BoundariesFromBars turns each pair of
 * bars into at most two per-cent sizes, and FrameLayoutFromBars combines the row pair and the
 * column pair and counts the cells. FrameSizeList writes two sizes as a list that ends in *.
 * FramesetText wraps the FRAME tags it is given, usually made by FrameTag, in an outer FRAMESET,
 * nested column FRAMESETs when there are several rows and several columns, and a NOFRAMES block.
 */
#include "frames/FramesetMarkup.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"

#include <algorithm>

namespace {
const QString kFramesetIndent = QStringLiteral("     ");

// The name already carries its leading blank and equals sign, for example " SRC=", so the result
// reads SRC="value"; the value goes through QuotedAttributeValue together with that name.
QString quoted(const QString& name, const QString& value)
{
    return name + u'"' + QuotedAttributeValue(name, value) + u'"';
}
} // namespace

QString FrameTag(const FrameCellFields& cell)
{
    QString tag = QStringLiteral("<FRAME");
    if (!cell.url.isEmpty())
        tag += quoted(QStringLiteral(" SRC="), cell.url);
    if (!cell.name.isEmpty())
        tag += quoted(QStringLiteral(" NAME="), cell.name);
    if (!cell.scrolling.isEmpty())
        tag += quoted(QStringLiteral(" SCROLLING="), cell.scrolling);
    // NORESIZE is a bare attribute written when the cell is not resizeable; FrameCellFields
    // defaults to false, so a default cell gets it.
    if (!cell.resizeable)
        tag += QStringLiteral(" NORESIZE");
    if (!cell.marginHeight.isEmpty())
        tag += quoted(QStringLiteral(" MARGINHEIGHT="), cell.marginHeight);
    if (!cell.marginWidth.isEmpty())
        tag += quoted(QStringLiteral(" MARGINWIDTH="), cell.marginWidth);
    return tag + u'>';
}

BoundarySizes BoundariesFromBars(int a, int b)
{
    // No bar set gives no boundary at all: both sizes stay 0.
    if (a == 0 && b == 0)
        return {};
    // One bar set, or both bars at the same place, gives one boundary at that position: bars 0 and
    // 30 give {30, 0}, and bars 40 and 40 give {40, 0}.
    if (a == 0 || b == 0 || a == b)
        return {std::max(a, b), 0};
    // Two distinct bars give the smaller position, then the gap to the larger, whatever their
    // order: bars 70 and 30 give {30, 40}, which FrameSizeList writes as 30%,40%,*.
    return {std::min(a, b), std::max(a, b) - std::min(a, b)};
}

FrameLayout FrameLayoutFromBars(int firstColumnBar, int secondColumnBar, int firstRowBar, int secondRowBar)
{
    FrameLayout layout;
    const BoundarySizes rows = BoundariesFromBars(firstRowBar, secondRowBar);
    const BoundarySizes columns = BoundariesFromBars(firstColumnBar, secondColumnBar);
    layout.RowSize1 = rows.first;
    layout.RowSize2 = rows.second;
    layout.ColSize1 = columns.first;
    layout.ColSize2 = columns.second;
    // CellCount stays 0 when no bar is set; one row boundary and two column boundaries give 2 rows
    // times 3 columns, so 6 cells.
    if (layout.IsFrameset())
        layout.CellCount = layout.Rows() * layout.Columns();
    return layout;
}

QString FrameSizeList(int firstSize, int secondSize)
{
    // The list always ends in * so the last strip takes the rest: (30, 0) gives 30%,* and (30, 40)
    // gives 30%,40%,*.
    QString list = QString::number(firstSize) + QStringLiteral("%,");
    if (secondSize != 0)
        list += QString::number(secondSize) + QStringLiteral("%,");
    return list + u'*';
}

QString FramesetText(const FrameLayout& layout, bool frameBorder, const QString& space, const QStringList& cellTags)
{
    const int rows = layout.Rows();
    const int columns = layout.Columns();
    const QString rowList = FrameSizeList(layout.RowSize1, layout.RowSize2);
    const QString columnList = FrameSizeList(layout.ColSize1, layout.ColSize2);

    QString outer = QStringLiteral("<FRAMESET");
    // When there is a row boundary, the outer tag lists ROWS and the columns go into nested tags;
    // otherwise the outer tag lists COLS.
    outer += layout.RowSize1 != 0 ? quoted(QStringLiteral(" ROWS="), rowList) : quoted(QStringLiteral(" COLS="), columnList);
    outer += quoted(QStringLiteral(" FRAMEBORDER="), frameBorder ? QStringLiteral("1") : QStringLiteral("0"));
    if (!space.isEmpty())
        outer += quoted(QStringLiteral(" FRAMESPACING="), space) + quoted(QStringLiteral(" BORDER="), space);
    outer += u'>';

    QStringList lines = {outer};
    // A single row or a single column needs no nesting: the tags go straight under the outer
    // FRAMESET at one indent, for example cellTags 0 to 2 for 1 row by 3 columns.
    if (rows == 1 || columns == 1) {
        for (int cell = 0; cell < rows * columns; ++cell)
            lines << kFramesetIndent + cellTags.value(cell);
    } else {
        // Each row gets its own COLS frameset, with that row's cells at double indent taken from
        // cellTags[row * columns + column]; value() gives an empty string for an index past the
        // end of the list.
        for (int row = 0; row < rows; ++row) {
            lines << kFramesetIndent + quoted(QStringLiteral("<FRAMESET COLS="), columnList) + u'>';
            for (int column = 0; column < columns; ++column)
                lines << kFramesetIndent + kFramesetIndent + cellTags.value(row * columns + column);
            lines << kFramesetIndent + QStringLiteral("</FRAMESET>");
        }
    }
    lines << QString() << QStringLiteral("<NOFRAMES>") << QStringLiteral("<BODY>")
          << kFramesetIndent + QStringLiteral("Enter HTML code and text here to be read by browsers that can't display frames")
          << QStringLiteral("</BODY>") << QStringLiteral("</NOFRAMES>") << QString() << QStringLiteral("</FRAMESET>");
    // The lines are joined with kCrLf, so there is no line end after the final closing tag.
    return lines.join(kCrLf);
}
