#include "styles/StyleFields.h"

#include "styles/StyleRule.h"

#include <QRegularExpression>

namespace {
struct Caption {
    const char* caption;
    const char* keyword;
};
const Caption kVertical[] = {{"normal", "baseline"}, {"subscript", "sub"}, {"superscript", "super"}};
const Caption kTiling[] = {
    {"none", "no-repeat"}, {"horizontally", "repeat-x"}, {"vertically", "repeat-y"}, {"in both directions", "repeat"}};
const Caption kCase[] = {{"normal", "none"}};

template <size_t N>
QString toKeyword(const QString& text, const Caption (&table)[N])
{
    for (const Caption& entry : table)
        if (text.compare(QLatin1String(entry.caption), Qt::CaseInsensitive) == 0)
            return QLatin1String(entry.keyword);
    return text;
}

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
    if (trimmed.startsWith(u'\'') || trimmed.startsWith(u'"'))
        return QStringLiteral("url(") + trimmed + u')';
    static const QRegularExpression special(QStringLiteral("[\\s()'\",\\\\]"));
    if (!special.match(trimmed).hasMatch())
        return QStringLiteral("url(") + trimmed + u')';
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
    const QString inner = trimmed.mid(4, trimmed.size() - 5).trimmed();
    const bool quoted = inner.size() >= 2 && (inner.front() == u'\'' || inner.front() == u'"') && inner.back() == inner.front();
    if (!quoted && (inner.contains(u'(') || inner.contains(u')')))
        return value;   // more than one value ("url(a) url(b)")
    return inner;
}

QString keptFlag(bool checked, const StyleFields::Kept& kept, const char* word)
{
    if (checked == kept.checked)
        return kept.value.isEmpty() && checked ? QLatin1String(word) : kept.value;
    return checked ? QLatin1String(word) : QString();
}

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
    style.FontFamily = f.cmbFont;
    style.FontSize = f.cmbFontSize;
    style.FontSizeUnit = f.cmbFontSizeUnits;
    style.Color = colorValue(f.txtFontColor);
    style.TextTransform = toKeyword(f.cmbFontCase, kCase);
    style.FontWeight = keptFlag(f.chkBold, f.fontWeight, "bold");
    style.FontStyle = keptFlag(f.chkItalic, f.fontStyle, "italic");
    style.FontVariant = keptFlag(f.chkSmallCaps, f.fontVariant, "small caps");
    style.TextDecoration = f.chkUnderline == f.textDecorationTicks && !f.textDecoration.isEmpty()
                               ? f.textDecoration
                               : decorationText(f.chkUnderline);
    style.VerticalAlign = toKeyword(f.cmbVertAlign, kVertical);
    style.TextAlign = f.cmbHorizAlign.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0 ? QString() : f.cmbHorizAlign;
    style.TextIndent = f.txtIndent;
    style.TextIndentUnit = f.cmbIndentUnits;
    style.LetterSpacing = f.cmbLetterSpacing;
    style.LetterSpacingUnit = f.cmbLetterSpacingUnits;
    style.LineHeight = f.cmbLineHeight;
    style.LineHeightUnit = f.cmbLineHeightUnits;
    style.BackgroundColor = colorValue(f.txtBGColor);
    style.BackgroundImage = imageValue(f.txtBGImage);
    style.BackgroundRepeat = toKeyword(f.cmbBGImageTile, kTiling);
    style.StyleHeight = f.txtHeight;
    style.StyleHeightUnit = f.cmbHeightUnits;
    style.StyleWidth = f.txtWidth;
    style.StyleWidthUnit = f.cmbWidthUnits;
    style.StyleLeft = f.txtLeft;
    style.StyleLeftUnit = f.cmbLeftUnits;
    style.StyleTop = f.txtTop;
    style.StyleTopUnit = f.cmbTopUnits;
    style.Position = f.cmbPosition;
    style.Visibility = f.cmbVisibility;
    style.ZIndex = f.cmbZIndex;
    style.Status = StyleRule::Changed;
    style.GetStyleDefinition();
}

StyleFields FillFormFields(const StyleRule& style)
{
    StyleFields f;
    f.cmbFont = style.FontFamily;
    f.cmbFontSize = style.FontSize;
    f.cmbFontSizeUnits = style.FontSizeUnit;
    f.txtFontColor = style.Color;
    f.cmbFontCase = toCaption(style.TextTransform, kCase);
    f.chkBold = MeansBold(style.FontWeight);
    f.fontWeight = {style.FontWeight, f.chkBold};
    f.chkItalic = MeansItalic(style.FontStyle);
    f.fontStyle = {style.FontStyle, f.chkItalic};
    f.chkSmallCaps = MeansSmallCaps(style.FontVariant);
    f.fontVariant = {style.FontVariant, f.chkSmallCaps};
    f.chkUnderline = {style.TextDecoration.contains(QLatin1String("underline")),
                      style.TextDecoration.contains(QLatin1String("overline")),
                      style.TextDecoration.contains(QLatin1String("line-through"))};
    f.textDecoration = style.TextDecoration;
    f.textDecorationTicks = f.chkUnderline;
    f.cmbVertAlign = toCaption(style.VerticalAlign, kVertical);
    f.cmbHorizAlign = style.TextAlign;
    f.txtIndent = style.TextIndent;
    f.cmbIndentUnits = style.TextIndentUnit;
    f.cmbLetterSpacing = style.LetterSpacing;
    f.cmbLetterSpacingUnits = style.LetterSpacingUnit;
    f.cmbLineHeight = style.LineHeight;
    f.cmbLineHeightUnits = style.LineHeightUnit;
    f.txtBGColor = style.BackgroundColor;
    f.txtBGImage = imagePath(style.BackgroundImage);
    f.cmbBGImageTile = toCaption(style.BackgroundRepeat, kTiling);
    f.txtWidth = style.StyleWidth;
    f.cmbWidthUnits = style.StyleWidthUnit;
    f.txtHeight = style.StyleHeight;
    f.cmbHeightUnits = style.StyleHeightUnit;
    f.txtLeft = style.StyleLeft;
    f.cmbLeftUnits = style.StyleLeftUnit;
    f.txtTop = style.StyleTop;
    f.cmbTopUnits = style.StyleTopUnit;
    f.cmbPosition = style.Position;
    f.cmbVisibility = style.Visibility;
    f.cmbZIndex = style.ZIndex;
    return f;
}

QString BuildStyleDefinition(const StyleFields& fields, bool formatted)
{
    StyleRule style;
    FillObject(fields, style);
    const QStringList declarations = style.Declarations();
    if (declarations.isEmpty())
        return QString();
    return formatted ? u'\t' + declarations.join(QStringLiteral("\r\n\t")) : declarations.join(u' ');
}

QString GetStyleName(const StyleFields& fields)
{
    if (fields.optCSSElementType == 0)
        return fields.lstHTMLElements;
    if (fields.optCSSElementType != 1)
        return QString();
    const QChar prefix = fields.optCSStype == 1 ? u'#' : u'.';
    const QString& name = fields.txtCSSElementName;
    return name.startsWith(prefix) ? name : prefix + name;
}
