#pragma once
// The markup of the designed table: the text Done writes into the document
// (in the tag case, values quoted) and the preview page (always upper case,
// values bare). Both read the table model and the cell texts of the grid.

#include <QString>
#include <functional>

struct TableModel;

// The text of cell (row, column), rows and columns counted from 1.
using CellTextSource = std::function<QString(int row, int col)>;

struct TableInsertion {
    QString text;        // replaces the document's selection
    qsizetype caret = 0; // offset of the caret within text: right after "</TABLE>"
};

// The table as Done writes it. Each row's end tag stands on the line of its
// last cell; the line break each row leaves behind follows "</TABLE>", so
// the caret stands after "</TABLE>" with one CR LF per row behind it. With
// lower-case tags every stretch of markup (not the cell texts, not the
// caption as stored) goes through the tag-case rule.
TableInsertion BuildTableMarkup(const TableModel& model, const CellTextSource& cellText, bool upperCase);

// The preview page: the same table in upper case with bare attribute values
// (the font face quoted), each row's end tag on a line of its own; the
// caller adds the file's final line break.
QString BuildTablePreview(const TableModel& model, const CellTextSource& cellText);

// The preview page's name in the per-user data folder.
inline const QString kTablePreviewFile = QStringLiteral("crvntabl.htm");
