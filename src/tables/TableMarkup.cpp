/*
 * Turns the shared table model and a source of cell texts into table markup in two forms: the text
 * written into the document and the preview page. Both walk rows and columns from 1 up to the
 * model's counts and get each cell's tags from Cell, which joins the per-cell attributes through
 * Attribute in the chosen form. Only the document form sends its markup through the tag-case rule
 * and records where the caret goes.
 */
#include "tables/TableMarkup.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "tables/TableModel.h"

namespace {
const QString kTab = QStringLiteral("\t");

enum class Form { Document, Preview };

// One attribute of a cell: quoted (a colour with "#") for the document,
// bare for the preview; "" when its source is empty.
QString Attribute(const QString& name, const QString& value, bool color, Form form, bool quotedInPreview = false)
{
    if (value.isEmpty())
        return {};
    // With name " BGCOLOR=" and value "FF0000", the preview gets " BGCOLOR=FF0000" with no "#",
    // while the document gets ` BGCOLOR="`, then QuotedAttributeValue of "#FF0000", then the
    // closing quote.
    if (form == Form::Preview)
        return quotedInPreview ? name + u'"' + QuotedAttributeValue(name, value) + u'"' : name + value;
    return name + u'"' + QuotedAttributeValue(name, color ? u'#' + value : value) + u'"';
}

struct CellParts {
    QString start;   // "<TD ...>" and the FONT start tag
    QString end;     // the FONT end tag and "</TD>"
};

CellParts Cell(const TableModel& m, int r, int c, Form form)
{
    // Only a header flag of Pressed gives TH; NotSet and Released both give TD.
    const QString tag = m.IsHeaderCell(r, c) ? QStringLiteral("TH") : QStringLiteral("TD");
    const QString attrs = Attribute(QStringLiteral(" COLSPAN="), m.CellColSpan(r, c), false, form)
                          + Attribute(QStringLiteral(" ROWSPAN="), m.CellRowSpan(r, c), false, form)
                          + Attribute(QStringLiteral(" ALIGN="), m.CellAlign(r, c), false, form)
                          + Attribute(QStringLiteral(" VALIGN="), m.CellVAlign(r, c), false, form)
                          + Attribute(QStringLiteral(" BGCOLOR="), m.CellBgColor(r, c), true, form)
                          + Attribute(QStringLiteral(" BORDERCOLOR="), m.CellBorderColor(r, c), true, form)
                          + Attribute(QStringLiteral(" BORDERCOLORLIGHT="), m.CellBorderColorLight(r, c), true, form)
                          + Attribute(QStringLiteral(" BORDERCOLORDARK="), m.CellBorderColorDark(r, c), true, form);
    const QString font = Attribute(QStringLiteral(" FACE="), m.CellFontFace(r, c), false, form, true)
                         + Attribute(QStringLiteral(" SIZE="), m.CellFontSize(r, c), false, form)
                         + Attribute(QStringLiteral(" COLOR="), m.CellFontColor(r, c), true, form);
    CellParts parts;
    parts.start = u'<' + tag + attrs + u'>';
    parts.end = QStringLiteral("</") + tag + u'>';
    // With no font attribute no FONT element is written. With one, FONT sits inside the cell tag,
    // so the end becomes "</FONT></TD>" (or "</FONT></TH>").
    if (!font.isEmpty()) {
        parts.start += QStringLiteral("<FONT") + font + u'>';
        parts.end.prepend(QStringLiteral("</FONT>"));
    }
    return parts;
}

// True keeps the markup as it was built, already in upper case; false hands it to LowerCaseMarkup.
QString Cased(const QString& markup, bool upperCase)
{
    return upperCase ? markup : LowerCaseMarkup(markup);
}
} // namespace

TableInsertion BuildTableMarkup(const TableModel& m, const CellTextSource& cellText, bool upperCase)
{
    TableInsertion result;
    QString& text = result.text;
    // The caption is added after the cased start tag, so it keeps its stored case; with every
    // fragment and the caption empty the line is just the start tag.
    text = Cased(QStringLiteral("<TABLE") + m.TableFragments() + u'>', upperCase) + m.TableCaption + kCrLf;
    for (int r = 1; r <= m.TableRows; ++r) {
        text += kTab + Cased(QStringLiteral("<TR>"), upperCase) + kCrLf;
        for (int c = 1; c <= m.TableCols; ++c) {
            const CellParts cell = Cell(m, r, c, Form::Document);
            // The cell text is added outside Cased, so its case is never changed.
            text += kTab + kTab + Cased(cell.start, upperCase) + cellText(r, c) + Cased(cell.end, upperCase);
            // The row's end tag stands on the line of its last cell.
            if (c < m.TableCols)
                text += kCrLf;
        }
        text += Cased(QStringLiteral("</TR>"), upperCase) + kCrLf;
    }
    text += Cased(QStringLiteral("</TABLE>"), upperCase);
    // Recorded before the trailing line breaks are added, so the caret lands right after the
    // closing tag.
    result.caret = text.size();
    // The line break of each row's last cell, left behind the caret.
    text += kCrLf.repeated(std::max(0, m.TableRows));
    return result;
}

QString BuildTablePreview(const TableModel& m, const CellTextSource& cellText)
{
    QString page = QStringLiteral("<TABLE") + m.TableFragments() + u'>' + m.TableCaption + kCrLf;
    for (int r = 1; r <= m.TableRows; ++r) {
        page += kTab + QStringLiteral("<TR>") + kCrLf;
        for (int c = 1; c <= m.TableCols; ++c) {
            const CellParts cell = Cell(m, r, c, Form::Preview);
            // Every cell line ends with CR LF here, so "</TR>" gets a line of its own, unlike in
            // the document form.
            page += kTab + kTab + cell.start + cellText(r, c) + cell.end + kCrLf;
        }
        page += QStringLiteral("</TR>") + kCrLf;
    }
    page += QStringLiteral("</TABLE>");
    return page;
}
