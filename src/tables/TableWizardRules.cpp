/*
 * Turns the texts gathered by either wizard layout into the table model's grid size and attribute
 * strings, and checks the count boxes. Each finish stores the counts first, then calls
 * ClearTableFragments and writes back only the fragments whose fields are non-empty. The four-step
 * path wraps values with Quoted, the one-page path with FormatAttribute; both build the caption
 * from the alignment fragment set just before it, so the alignment must be stored first.
 */
#include "tables/TableWizardRules.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Runtime.h"
#include "tables/TableModel.h"

namespace {

QString Quoted(const QString& name, const QString& value)
{
    // Quoted(" WIDTH=", v) gives the name, a double quote, what QuotedAttributeValue makes of v
    // for that name, and a closing quote.
    return name + u'"' + QuotedAttributeValue(name, value) + u'"';
}

// The grid size of a count: the value plus one, halves to even.
int GridSize(double value)
{
    // A count of 3 gives 4; 2.5 gives 3.5, which rounds to 4, and 1.5 gives 2.5, which rounds to
    // 2.
    return static_cast<int>(RoundHalfEven(value + 1.0));
}

// One count of the one-page form into the model. Empty or 0 gives ten rows
// or columns; above 50 and texts that give no usable count are refused.
OnePageFinish OnePageCount(const QString& text, bool rows, int& count)
{
    OnePageFinish result;
    const double value = Val(text);
    // Any text whose Val is 0 counts as empty, so 11, the GridSize of ten, is stored and result
    // keeps its defaults of accepted and no focus.
    if (text.isEmpty() || value == 0) {
        count = 11;
        return result;
    }
    // From here every return is a refusal that points the focus at the box being checked and
    // leaves count as it was.
    result.accepted = false;
    result.focus = rows ? OnePageFinish::Rows : OnePageFinish::Cols;
    // The limit is tested on Val before the text is parsed as a whole, so a leading number above
    // 50 gets the maximum message even if the rest is not a number.
    if (value > 50) {
        result.message = rows ? QStringLiteral("The maximum number of table rows is 50.")
                              : QStringLiteral("The maximum number of table columns is 50.");
        return result;
    }
    const std::optional<double> number = ToNumber(text);
    // GridSize below 2 means the value rounds to under 1: 0.4 gives 1.4, rounded to 1, refused;
    // 0.5 gives 1.5, rounded to 2, accepted.
    if (!number || GridSize(*number) < 2) {
        result.message = CountMessage(rows);
        return result;
    }
    count = GridSize(*number);
    result.accepted = true;
    result.focus = OnePageFinish::None;
    return result;
}
} // namespace

bool IsValidStepOneCount(const QString& text)
{
    // Val rules out blanks and values under 1, such as 0.5; ToNumber then refuses texts whose
    // leading number passes but which are not a number as a whole.
    if (text.trimmed().isEmpty() || Val(text) < 1)
        return false;
    return ToNumber(text).has_value();
}

QString CountMessage(bool rows)
{
    return rows ? QStringLiteral("Enter a number between 1 and 100 for table rows.")
                : QStringLiteral("Enter a number between 1 and 100 for table columns.");
}

bool IsCountAboveLimit(const QString& text)
{
    return Val(text) > TableModel::kMaxCount;
}

QString CountAboveLimitMessage(bool rows)
{
    return rows ? QStringLiteral("Enter a number between 1 and 100 for the number of table rows.")
                : QStringLiteral("Enter a number between 1 and 100 for the number of table columns.");
}

void FinishFourStepWizard(const FourStepTableFields& f, TableModel& model)
{
    // A count that ToNumber cannot read leaves the model's earlier count in place.
    if (const auto rows = ToNumber(f.rows))
        model.TableRows = GridSize(*rows);
    if (const auto cols = ToNumber(f.cols))
        model.TableCols = GridSize(*cols);

    model.ClearTableFragments();

    if (!f.height.isEmpty())
        model.TableHeight = Quoted(QStringLiteral(" HEIGHT="), f.height);
    if (!f.width.isEmpty())
        model.TableWidth = Quoted(QStringLiteral(" WIDTH="), f.width);

    // Any location text other than the two offered leaves the alignment cleared.
    if (f.captionLocation == kCaptionAbove)
        model.TableCaptionAlign = Quoted(QStringLiteral(" ALIGN="), QStringLiteral("Top"));
    else if (f.captionLocation == kCaptionBelow)
        model.TableCaptionAlign = Quoted(QStringLiteral(" ALIGN="), QStringLiteral("Bottom"));

    // The caption element follows the tag case, its alignment value included.
    if (!f.caption.isEmpty())
        model.TableCaption = kCrLf + ApplyTagCase(QStringLiteral("<CAPTION") + model.TableCaptionAlign + u'>')
                             + f.caption + ApplyTagCase(QStringLiteral("</CAPTION>"));

    if (!f.spacing.isEmpty())
        model.TableCellSpacing = Quoted(QStringLiteral(" CELLSPACING="), f.spacing);
    if (!f.padding.isEmpty())
        model.TableCellPadding = Quoted(QStringLiteral(" CELLPADDING="), f.padding);
    if (!f.bgColor.isEmpty())
        model.TableBgColor = Quoted(QStringLiteral(" BGCOLOR="), u'#' + f.bgColor);

    // A size of 0, or one with no leading number, writes BORDER="0" and drops all three border
    // colors even if they were filled in.
    if (Val(f.borderSize) > 0) {
        model.TableBorder = Quoted(QStringLiteral(" BORDER="), f.borderSize.trimmed());
        if (!f.borderColor.isEmpty())
            model.TableBorderColor = Quoted(QStringLiteral(" BORDERCOLOR="), u'#' + f.borderColor);
        if (!f.borderLight.isEmpty())
            model.TableBorderColorLight = Quoted(QStringLiteral(" BORDERCOLORLIGHT="), u'#' + f.borderLight);
        if (!f.borderDark.isEmpty())
            model.TableBorderColorDark = Quoted(QStringLiteral(" BORDERCOLORDARK="), u'#' + f.borderDark);
    } else {
        model.TableBorder = Quoted(QStringLiteral(" BORDER="), QStringLiteral("0"));
    }
}

OnePageFinish FinishOnePageForm(const OnePageTableFields& f, TableModel& model)
{
    for (const bool rows : {true, false}) {
        // The model field itself is passed by reference, so an accepted count is stored before the
        // next box is checked.
        const OnePageFinish count = OnePageCount(rows ? f.rows : f.cols, rows, rows ? model.TableRows : model.TableCols);
        if (!count.accepted)
            return count;
    }

    // Reached only when both counts pass, so a refusal leaves every earlier table string
    // untouched.
    model.ClearTableFragments();

    if (!f.height.isEmpty())
        model.TableHeight = FormatAttribute(QStringLiteral(" HEIGHT="), f.height);
    if (!f.width.isEmpty())
        model.TableWidth = FormatAttribute(QStringLiteral(" WIDTH="), f.width);

    if (f.alignTop)
        model.TableCaptionAlign = FormatAttribute(QStringLiteral(" ALIGN="), QStringLiteral("Top"));
    else if (f.alignBottom)
        model.TableCaptionAlign = FormatAttribute(QStringLiteral(" ALIGN="), QStringLiteral("Bottom"));
    // The caption element of this form is written in upper case.
    if (!f.caption.isEmpty())
        model.TableCaption = kCrLf + QStringLiteral("<CAPTION") + model.TableCaptionAlign + u'>' + f.caption
                             + QStringLiteral("</CAPTION>");

    if (!f.spacing.isEmpty())
        model.TableCellSpacing = FormatAttribute(QStringLiteral(" CELLSPACING="), f.spacing);
    if (!f.padding.isEmpty())
        model.TableCellPadding = FormatAttribute(QStringLiteral(" CELLPADDING="), f.padding);
    if (!f.bgColor.isEmpty())
        model.TableBgColor = FormatAttribute(QStringLiteral(" BGCOLOR="), u'#' + f.bgColor);

    // With the check on and no size the bare BORDER attribute is written; with it off nothing is
    // written, unlike the four-step finish's explicit BORDER="0".
    if (f.border) {
        model.TableBorder = QStringLiteral(" BORDER");
        if (!f.borderSize.isEmpty())
            model.TableBorder = FormatAttribute(QStringLiteral(" BORDER="), f.borderSize);
        if (!f.borderColor.isEmpty())
            model.TableBorderColor = FormatAttribute(QStringLiteral(" BORDERCOLOR="), u'#' + f.borderColor);
        if (!f.borderLight.isEmpty())
            model.TableBorderColorLight = FormatAttribute(QStringLiteral(" BORDERCOLORLIGHT="), u'#' + f.borderLight);
        if (!f.borderDark.isEmpty())
            model.TableBorderColorDark = FormatAttribute(QStringLiteral(" BORDERCOLORDARK="), u'#' + f.borderDark);
    }
    return {};
}
