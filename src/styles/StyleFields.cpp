/*
 * Converts between the style builder's plain field values and a StyleRule in both directions, and
 * derives the declaration text and selector name from the fields. FillFormFields reads a rule into
 * fields and records, in the Kept pairs and textDecorationTicks, what each flag box showed at
 * load. FillObject writes the fields back and compares against those records, so boxes the user
 * left alone keep the values as read. The caption tables are searched one way when writing and the
 * other way when reading, so a keyword a table knows becomes a caption and back.
 * BuildStyleDefinition goes through FillObject on a throwaway rule to get its declarations.
 */
#include "styles/StyleFields.h"

#include "styles/StyleRule.h"

#include <QRegularExpression>

namespace {
// One list caption paired with the declaration keyword it writes. toKeyword searches each table
// below by caption and toCaption by keyword, both ignoring letter case.
struct Caption {
    const char* caption;
    const char* keyword;
};
const Caption kVertical[] = {{"normal", "baseline"}, {"subscript", "sub"}, {"superscript", "super"}};
const Caption kTiling[] = {
    {"none", "no-repeat"}, {"horizontally", "repeat-x"}, {"vertically", "repeat-y"}, {"in both directions", "repeat"}};
const Caption kCase[] = {{"normal", "none"}};

// Text that matches no caption passes through unchanged, so a value that is already a keyword
// survives: "Subscript" gives "sub", and "sub" stays "sub".
template <size_t N>
QString toKeyword(const QString& text, const Caption (&table)[N])
{
    for (const Caption& entry : table)
        if (text.compare(QLatin1String(entry.caption), Qt::CaseInsensitive) == 0)
            return QLatin1String(entry.keyword);
    return text;
}

// The inverse of toKeyword: "repeat-x" in kTiling gives "horizontally", while an unknown value
// such as "round" is returned as read.
template <size_t N>
QString toCaption(const QString& value, const Caption (&table)[N])
{
    for (const Caption& entry : table)
        if (value.compare(QLatin1String(entry.keyword), Qt::CaseInsensitive) == 0)
            return QLatin1String(entry.caption);
    return value;
}

// Six or three hexadecimal digits are a colour code and get their "#" (the
// colour box has dropped a typed one); anything else (a name) is kept as typed.
QString colorValue(const QString& text)
{
    // Static, so the pattern is compiled once. The group repeats one or two times, so "fff" and
    // "ffffff" match but "ffff" does not.
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{3}){1,2}$"));
    return hex.match(text).hasMatch() ? u'#' + text : text;
}

// The image box's path as a declaration value: url(path), quoted where the
// path holds characters that would end it. A value that already is one
// (read from a page) or a keyword is kept.
QString imageValue(const QString& path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (trimmed.contains(QLatin1String("url("), Qt::CaseInsensitive)
        || trimmed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("inherit"), Qt::CaseInsensitive) == 0)
        return path;
    // A path that came back from imagePath still holds its quotes, so it is wrapped as it stands:
    // 'a b.png' becomes url('a b.png').
    if (trimmed.startsWith(u'\'') || trimmed.startsWith(u'"'))
        return QStringLiteral("url(") + trimmed + u')';
    // Whitespace, parentheses, quotes, commas and backslashes would end or split an unquoted
    // url(). A path without them is wrapped bare, so pic.png gives url(pic.png).
    static const QRegularExpression special(QStringLiteral("[\\s()'\",\\\\]"));
    if (!special.match(trimmed).hasMatch())
        return QStringLiteral("url(") + trimmed + u')';
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: it's.png gives url('it\'s.png').
    QString quoted = trimmed;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return QStringLiteral("url('") + quoted + QStringLiteral("')");
}

// The path of a url(...) value for the image box; any other value whole.
QString imagePath(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (!trimmed.startsWith(QLatin1String("url("), Qt::CaseInsensitive) || !trimmed.endsWith(u')'))
        return value;
    // Drops the leading "url(" (4 characters) and the closing ")" before trimming. Quotes around
    // the inner path are kept, so imageValue can rewrap it unchanged.
    const QString inner = trimmed.mid(4, trimmed.size() - 5).trimmed();
    const bool quoted = inner.size() >= 2 && (inner.front() == u'\'' || inner.front() == u'"') && inner.back() == inner.front();
    if (!quoted && (inner.contains(u'(') || inner.contains(u')')))
        return value;   // more than one value ("url(a) url(b)")
    return inner;
}

// Turns a flag box into a declaration value. While the box shows what it showed at load, the read
// value is kept: weight "700" loaded ticked stays "700", and "normal" loaded unticked stays
// "normal". A box changed since load writes word when ticked and nothing when not. A ticked box
// with no read value, as in fresh fields, also writes word.
QString keptFlag(bool checked, const StyleFields::Kept& kept, const char* word)
{
    if (checked == kept.checked)
        return kept.value.isEmpty() && checked ? QLatin1String(word) : kept.value;
    return checked ? QLatin1String(word) : QString();
}

// Joins the ticked lines in the fixed order underline, overline, line-through, each word followed
// by a space except the last. {true,false,true} gives "underline line-through", and no ticks give
// an empty string.
QString decorationText(const std::array<bool, 3>& ticks)
{
    QString text;
    if (ticks[0])
        text += QStringLiteral("underline ");
    if (ticks[1])
        text += QStringLiteral("overline ");
    if (ticks[2])
        text += QStringLiteral("line-through");
    return text;
}
} // namespace

// "bold", "bolder" and numeric weights from 600 to 900 inclusive count as bold, in any letter case
// and after trimming. "550", "lighter" and non-numeric text do not.
bool MeansBold(const QString& weight)
{
    const QString value = weight.trimmed().toLower();
    if (value == QLatin1String("bold") || value == QLatin1String("bolder"))
        return true;
    bool number = false;
    const int numeric = value.toInt(&number);
    return number && numeric >= 600 && numeric <= 900;
}

bool MeansItalic(const QString& style)
{
    const QString value = style.trimmed().toLower();
    return value == QLatin1String("italic") || value == QLatin1String("oblique");
}

bool MeansSmallCaps(const QString& variant)
{
    const QString value = variant.trimmed().toLower();
    return value == QLatin1String("small-caps") || value == QLatin1String("small caps");
}

void FillObject(const StyleFields& f, StyleRule& style)
{
    style.FontFamily = f.font;
    style.FontSize = f.fontSize;
    style.FontSizeUnit = f.fontSizeUnits;
    style.Color = colorValue(f.fontColor);
    style.TextTransform = toKeyword(f.fontCase, kCase);
    style.FontWeight = keptFlag(f.bold, f.fontWeight, "bold");
    style.FontStyle = keptFlag(f.italic, f.fontStyle, "italic");
    style.FontVariant = keptFlag(f.smallCaps, f.fontVariant, "small caps");
    // The read decoration text is kept only while all three ticks match the load and there was
    // text. This way a value such as "blink", which sets no tick, survives. Any tick change
    // rewrites the text from the ticks.
    style.TextDecoration = f.decorationLines == f.textDecorationTicks && !f.textDecoration.isEmpty()
                               ? f.textDecoration
                               : decorationText(f.decorationLines);
    style.VerticalAlign = toKeyword(f.verticalAlign, kVertical);
    // The caption "normal" means no declaration, so TextAlign is emptied for it in any letter
    // case; other values pass through.
    style.TextAlign = f.horizontalAlign.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0 ? QString() : f.horizontalAlign;
    style.TextIndent = f.indent;
    style.TextIndentUnit = f.indentUnits;
    style.LetterSpacing = f.letterSpacing;
    style.LetterSpacingUnit = f.letterSpacingUnits;
    style.LineHeight = f.lineHeight;
    style.LineHeightUnit = f.lineHeightUnits;
    style.BackgroundColor = colorValue(f.backgroundColor);
    style.BackgroundImage = imageValue(f.backgroundImage);
    style.BackgroundRepeat = toKeyword(f.backgroundTile, kTiling);
    style.StyleHeight = f.height;
    style.StyleHeightUnit = f.heightUnits;
    style.StyleWidth = f.width;
    style.StyleWidthUnit = f.widthUnits;
    style.StyleLeft = f.left;
    style.StyleLeftUnit = f.leftUnits;
    style.StyleTop = f.top;
    style.StyleTopUnit = f.topUnits;
    style.Position = f.position;
    style.Visibility = f.visibility;
    style.ZIndex = f.zIndex;
    // The Definition is rebuilt last, after every field and the Changed status have been set.
    style.Status = StyleRule::Changed;
    style.GetStyleDefinition();
}

StyleFields FillFormFields(const StyleRule& style)
{
    StyleFields f;
    f.font = style.FontFamily;
    f.fontSize = style.FontSize;
    f.fontSizeUnits = style.FontSizeUnit;
    f.fontColor = style.Color;
    f.fontCase = toCaption(style.TextTransform, kCase);
    // Each Kept pair records the raw value and the tick it produced; keptFlag later compares that
    // tick against the box.
    f.bold = MeansBold(style.FontWeight);
    f.fontWeight = {style.FontWeight, f.bold};
    f.italic = MeansItalic(style.FontStyle);
    f.fontStyle = {style.FontStyle, f.italic};
    f.smallCaps = MeansSmallCaps(style.FontVariant);
    f.fontVariant = {style.FontVariant, f.smallCaps};
    // The ticks come from case-sensitive substring tests, so "underline overline" ticks the first
    // two. The full text and the ticks are both saved for FillObject's unchanged-check.
    f.decorationLines = {style.TextDecoration.contains(QLatin1String("underline")),
                      style.TextDecoration.contains(QLatin1String("overline")),
                      style.TextDecoration.contains(QLatin1String("line-through"))};
    f.textDecoration = style.TextDecoration;
    f.textDecorationTicks = f.decorationLines;
    f.verticalAlign = toCaption(style.VerticalAlign, kVertical);
    f.horizontalAlign = style.TextAlign;
    f.indent = style.TextIndent;
    f.indentUnits = style.TextIndentUnit;
    f.letterSpacing = style.LetterSpacing;
    f.letterSpacingUnits = style.LetterSpacingUnit;
    f.lineHeight = style.LineHeight;
    f.lineHeightUnits = style.LineHeightUnit;
    f.backgroundColor = style.BackgroundColor;
    f.backgroundImage = imagePath(style.BackgroundImage);
    f.backgroundTile = toCaption(style.BackgroundRepeat, kTiling);
    f.width = style.StyleWidth;
    f.widthUnits = style.StyleWidthUnit;
    f.height = style.StyleHeight;
    f.heightUnits = style.StyleHeightUnit;
    f.left = style.StyleLeft;
    f.leftUnits = style.StyleLeftUnit;
    f.top = style.StyleTop;
    f.topUnits = style.StyleTopUnit;
    f.position = style.Position;
    f.visibility = style.Visibility;
    f.zIndex = style.ZIndex;
    return f;
}

// A fresh StyleRule is filled, so no existing rule is touched. Two declarations A and B give tab,
// A, CR LF, tab, B when formatted, or "A B" otherwise.
QString BuildStyleDefinition(const StyleFields& fields, bool formatted)
{
    StyleRule style;
    FillObject(fields, style);
    const QStringList declarations = style.Declarations();
    if (declarations.isEmpty())
        return QString();
    return formatted ? u'\t' + declarations.join(QStringLiteral("\r\n\t")) : declarations.join(u' ');
}

// Kind 0 returns the element as it stands and kind 1 builds a custom name. Any other kind,
// including -1, gives an empty name. A class named "box" gives ".box".
QString GetStyleName(const StyleFields& fields)
{
    if (fields.selectorKind == 0)
        return fields.element;
    if (fields.selectorKind != 1)
        return QString();
    const QChar prefix = fields.customType == 1 ? u'#' : u'.';
    const QString& name = fields.customName;
    return name.startsWith(prefix) ? name : prefix + name;
}
