#include "styles/StyleSheetText.h"

#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/TextControl.h"
#include "styles/StyleRule.h"

#include <algorithm>
#include <optional>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Whether a selector can start at pos: the start of the range, or after
// white space, a brace, ";", ",", ">" or the end of a comment.
bool atSelectorStart(const QString& text, qsizetype pos, qsizetype rangeStart)
{
    if (pos <= rangeStart)
        return true;
    const QChar c = text[pos - 1];
    if (c.isSpace() || c == u'{' || c == u'}' || c == u';' || c == u',' || c == u'>')
        return true;
    return c == u'/' && pos - 2 >= rangeStart && text[pos - 2] == u'*';
}

struct RuleSpan {
    qsizetype nameStart = -1;
    qsizetype open = -1;    // the "{"
    qsizetype close = -1;   // the "}", or -1 when the rule is not closed
};

// The first rule of that name in [from, to): the name at a selector start,
// then only white space up to its "{".
std::optional<RuleSpan> findRule(const QString& text, const QString& name, qsizetype from, qsizetype to)
{
    if (name.isEmpty())
        return std::nullopt;
    qsizetype pos = from;
    while (pos < to) {
        const qsizetype hit = text.indexOf(name, pos, Qt::CaseInsensitive);
        if (hit < 0 || hit + name.size() > to)
            return std::nullopt;
        pos = hit + 1;
        if (!atSelectorStart(text, hit, from))
            continue;
        qsizetype i = hit + name.size();
        while (i < to && isBlank(text[i]))
            ++i;
        if (i >= to || text[i] != u'{')
            continue;
        RuleSpan span;
        span.nameStart = hit;
        span.open = i;
        const qsizetype close = text.indexOf(u'}', i + 1);
        span.close = (close >= 0 && close < to) ? close : -1;
        return span;
    }
    return std::nullopt;
}

// The contents of every STYLE block of a page: from after the start tag's
// ">" to its end tag (to the end of the text when it has none).
QList<std::pair<qsizetype, qsizetype>> styleBlocks(const QString& text)
{
    QList<std::pair<qsizetype, qsizetype>> blocks;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype tag = text.indexOf(QLatin1String("<STYLE"), pos, Qt::CaseInsensitive);
        if (tag < 0)
            break;
        const qsizetype gt = text.indexOf(u'>', tag);
        if (gt < 0)
            break;
        qsizetype end = text.indexOf(QLatin1String("</STYLE"), gt, Qt::CaseInsensitive);
        if (end < 0)
            end = text.size();
        blocks.append({gt + 1, end});
        pos = end + 1;
    }
    return blocks;
}

QString withoutTabsAndBreaks(QString text)
{
    text.remove(u'\t');
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The name of a rule read from a sheet: the text before its "{" without line
// breaks and tabs, and without comments and the comment markers that hide a
// style block from old browsers ("<!--", "-->"), which are no part of it.
QString ruleName(QStringView raw)
{
    const QStringView trimmed = raw.trimmed();
    const bool plain = std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c == u'\r' || c == u'\n' || c == u'\t' || c == u'/' || c == u'<' || c == u'>';
    });
    if (plain)
        return trimmed.toString();
    QString text = raw.toString();
    for (qsizetype open = text.indexOf(QLatin1String("/*")); open >= 0; open = text.indexOf(QLatin1String("/*"), open)) {
        const qsizetype close = text.indexOf(QLatin1String("*/"), open + 2);
        text.remove(open, close < 0 ? text.size() - open : close + 2 - open);
    }
    text.remove(QLatin1String("<!--"));
    text.remove(QLatin1String("-->"));
    return withoutTabsAndBreaks(text).trimmed();
}

bool isNumericAt(const QString& value, qsizetype i)
{
    const QChar c = value[i];
    return c.isDigit() || c == u'.' || (i == 0 && c == u'-');
}
} // namespace

bool IsStyleSheetCaption(const QString& caption)
{
    return caption.endsWith(QLatin1String(".css"));
}

QString GetStyleSheetText(const QString& caption, const QString& text)
{
    if (IsStyleSheetCaption(caption))
        return text;
    const qsizetype tag = text.indexOf(QLatin1String("<STYLE"), 0, Qt::CaseInsensitive);
    if (tag < 0)
        return QString();
    const qsizetype gt = text.indexOf(u'>', tag);
    if (gt < 0)
        return QString();
    const qsizetype end = text.indexOf(QLatin1String("</STYLE"), tag, Qt::CaseInsensitive);
    if (end < 0 || end < gt)
        return QString();
    return text.mid(gt + 1, end - gt - 1);
}

QString GetStyleSheetText()
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return QString();
    return GetStyleSheetText(HostDocuments().ActiveCaption(), box->Text());
}

QString GetStyleFromText(const QString& name, const QString& sheet)
{
    const std::optional<RuleSpan> rule = findRule(sheet, name, 0, sheet.size());
    if (!rule || rule->close < 0)
        return QString();
    return withoutTabsAndBreaks(sheet.mid(rule->open + 1, rule->close - rule->open - 1));
}

void SplitValueAndUnit(const QString& value, QString& unit, QString& number)
{
    const QString trimmed = value.trimmed();
    unit.clear();
    number.clear();
    if (trimmed.isEmpty())
        return;
    if (!isNumericAt(trimmed, 0)) {
        unit = trimmed;
        return;
    }
    qsizetype i = 1;
    while (i < trimmed.size() && isNumericAt(trimmed, i))
        ++i;
    number = trimmed.left(i).trimmed();
    unit = trimmed.mid(i).trimmed();
}

QString FormatStyleDefinition(const QString& text, int format)
{
    QString clean = withoutTabsAndBreaks(text);
    clean.replace(QLatin1String("; "), QLatin1String(";"));
    if (format == 1)
        return kCrLf + QStringLiteral("    ") + clean.replace(u';', QStringLiteral(";\r\n    "));
    if (format == 2) {
        QString laid = u'\t' + clean.replace(u';', QStringLiteral(";\r\n\t"));
        if (laid.endsWith(QLatin1String(";\r\n\t")))
            laid.chop(3);
        return laid;
    }
    return clean;
}

namespace {
// The properties the style model holds, by their names in lower case. The
// "background" shorthand is not one of them: it may hold a colour, an image,
// its tiling and more at once, which the model's background fields would
// write back as one broken "background-image", so it stays as written among
// the other declarations.
enum class Property { FontSize, FontWeight, FontFamily, FontStyle, FontVariant, Color, TextDecoration, TextTransform,
                      TextIndent, LetterSpacing, LineHeight, TextAlign, VerticalAlign, BackgroundImage,
                      BackgroundRepeat, BackgroundColor, Width, Height, Left, Top, Position, Visibility, ZIndex, Other };

Property propertyOf(QStringView name)
{
    static const std::pair<QLatin1StringView, Property> table[] = {
        {QLatin1StringView("font-size"), Property::FontSize}, {QLatin1StringView("font-weight"), Property::FontWeight},
        {QLatin1StringView("font-family"), Property::FontFamily}, {QLatin1StringView("font-style"), Property::FontStyle},
        {QLatin1StringView("font-variant"), Property::FontVariant}, {QLatin1StringView("color"), Property::Color},
        {QLatin1StringView("text-decoration"), Property::TextDecoration},
        {QLatin1StringView("text-transform"), Property::TextTransform},
        {QLatin1StringView("text-indent"), Property::TextIndent},
        {QLatin1StringView("letter-spacing"), Property::LetterSpacing},
        {QLatin1StringView("line-height"), Property::LineHeight}, {QLatin1StringView("text-align"), Property::TextAlign},
        {QLatin1StringView("vertical-align"), Property::VerticalAlign},
        {QLatin1StringView("background-image"), Property::BackgroundImage},
        {QLatin1StringView("background-repeat"), Property::BackgroundRepeat},
        {QLatin1StringView("background-color"), Property::BackgroundColor}, {QLatin1StringView("width"), Property::Width},
        {QLatin1StringView("height"), Property::Height}, {QLatin1StringView("left"), Property::Left},
        {QLatin1StringView("top"), Property::Top}, {QLatin1StringView("position"), Property::Position},
        {QLatin1StringView("visibility"), Property::Visibility}, {QLatin1StringView("z-index"), Property::ZIndex},
    };
    for (const auto& [known, property] : table)
        if (known.size() == name.size() && name.compare(known, Qt::CaseInsensitive) == 0)
            return property;
    return Property::Other;
}
} // namespace

StyleRule* ParseStyleDefinition(const QString& name, const QString& text)
{
    StyleRule style;
    style.StyleName = name;
    style.Definition = text;
    for (const QStringView rawPart : QStringView(text).split(u';')) {
        const QStringView part = rawPart.trimmed();
        const qsizetype colon = part.indexOf(u':');
        if (colon < 0)
            continue;
        const QStringView property = part.left(colon).trimmed();
        const QString value = part.mid(colon + 1).trimmed().toString();
        auto split = [&value](QString& number, QString& unit) { SplitValueAndUnit(value, unit, number); };
        switch (propertyOf(property)) {
        case Property::FontSize: split(style.FontSize, style.FontSizeUnit); break;
        case Property::FontWeight: style.FontWeight = value; break;   // a numeric weight ("700") is kept too
        case Property::FontFamily: style.FontFamily = value; break;
        case Property::FontStyle: style.FontStyle = value; break;
        case Property::FontVariant: style.FontVariant = value; break;
        case Property::Color: style.Color = value; break;
        case Property::TextDecoration: style.TextDecoration = value; break;
        case Property::TextTransform: style.TextTransform = value; break;
        case Property::TextIndent: split(style.TextIndent, style.TextIndentUnit); break;
        case Property::LetterSpacing: split(style.LetterSpacing, style.LetterSpacingUnit); break;
        case Property::LineHeight: split(style.LineHeight, style.LineHeightUnit); break;
        case Property::TextAlign: style.TextAlign = value; break;
        case Property::VerticalAlign: style.VerticalAlign = value; break;
        case Property::BackgroundImage: style.BackgroundImage = value; break;
        case Property::BackgroundRepeat: style.BackgroundRepeat = value; break;
        case Property::BackgroundColor: style.BackgroundColor = value; break;
        case Property::Width: split(style.StyleWidth, style.StyleWidthUnit); break;
        case Property::Height: split(style.StyleHeight, style.StyleHeightUnit); break;
        case Property::Left: split(style.StyleLeft, style.StyleLeftUnit); break;
        case Property::Top: split(style.StyleTop, style.StyleTopUnit); break;
        case Property::Position: style.Position = value; break;
        case Property::Visibility: style.Visibility = value; break;
        case Property::ZIndex: style.ZIndex = value; break;
        case Property::Other:
            if (!property.isEmpty() && !value.isEmpty())
                style.ExtraAttributes += property.toString() + u':' + value + u';' + kCrLf;
            break;
        }
    }
    CurrentStyle = PageStyles ? PageStyles->Add(std::move(style), name) : nullptr;
    return CurrentStyle;
}

QStringList ReadStyleRules(const QString& sheet)
{
    QStringList names;
    qsizetype previousEnd = 0;
    for (;;) {
        const qsizetype open = sheet.indexOf(u'{', previousEnd);
        if (open < 0)
            break;
        const qsizetype close = sheet.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        const QString name = ruleName(QStringView(sheet).mid(previousEnd, open - previousEnd));
        ParseStyleDefinition(name, FormatStyleDefinition(sheet.mid(open + 1, close - open - 1), 0));
        names << name;
        previousEnd = close + 1;
    }
    return names;
}

QString ApplyTextEdits(QString text, const QList<TextEdit>& edits)
{
    for (const TextEdit& edit : edits)
        text.replace(edit.start, edit.length, edit.text);
    return text;
}

QList<TextEdit> StyleRuleEdits(const QString& text, const QString& name, const QString& declarations,
                               bool isWebPage, bool isDelete)
{
    QList<TextEdit> edits;
    QString work = text;
    if (isWebPage && !isDelete && work.indexOf(QLatin1String("<STYLE"), 0, Qt::CaseInsensitive) < 0) {
        // The block's tags are written in these letters whatever the tag case.
        TextEdit block;
        const qsizetype headEnd = work.indexOf(QLatin1String("</HEAD>"), 0, Qt::CaseInsensitive);
        if (headEnd >= 0) {
            block = {headEnd, 0, kCrLf + QStringLiteral("<STYLE type=\"text/css\">") + kCrLf + kCrLf
                                     + QStringLiteral("</STYLE>") + kCrLf + kCrLf};
        } else if (const qsizetype htmlEnd = HtmlStartTagEnd(work); htmlEnd >= 0) {
            block = {htmlEnd, 0, kCrLf + QStringLiteral("<HEAD>") + kCrLf + QStringLiteral("<STYLE type='text/css'>")
                                     + kCrLf + kCrLf + QStringLiteral("</STYLE>") + kCrLf + kCrLf
                                     + QStringLiteral("</HEAD>")};
        } else {
            // A fragment or an included file: the block opens the text.
            block = {0, 0, QStringLiteral("<STYLE type=\"text/css\">") + kCrLf + kCrLf + QStringLiteral("</STYLE>")
                               + kCrLf + kCrLf};
        }
        edits << block;
        work.insert(block.start, block.text);
    }

    QList<std::pair<qsizetype, qsizetype>> ranges;
    if (isWebPage)
        ranges = styleBlocks(work);
    else
        ranges.append({0, work.size()});
    std::optional<RuleSpan> rule;
    for (const auto& [from, to] : ranges)
        if ((rule = findRule(work, name, from, to)))
            break;

    if (rule) {
        if (rule->close < 0)
            return edits;   // an unclosed rule is left as it stands
        if (isDelete)
            edits << TextEdit{rule->nameStart, rule->close + 1 - rule->nameStart, QString()};
        else
            edits << TextEdit{rule->open, rule->close + 1 - rule->open, u'{' + kCrLf + declarations + kCrLf + u'}'};
        return edits;
    }
    if (isDelete)
        return edits;
    qsizetype place = work.size();
    if (isWebPage) {
        const qsizetype tag = work.indexOf(QLatin1String("<STYLE"), 0, Qt::CaseInsensitive);
        const qsizetype gt = tag < 0 ? -1 : work.indexOf(u'>', tag);
        if (gt < 0)
            return edits;
        place = gt + 1;
    }
    edits << TextEdit{place, 0, kCrLf + name + kCrLf + u'{' + kCrLf + declarations + kCrLf + u'}' + kCrLf};
    return edits;
}

QString WriteStyleToText(const QString& text, const QString& name, const QString& declarations, bool isWebPage,
                         bool isDelete)
{
    return ApplyTextEdits(text, StyleRuleEdits(text, name, declarations, isWebPage, isDelete));
}

void WriteStyleToPage(const QString& name, const QString& declarations, bool isWebPage, bool isDelete)
{
    TextControl* box = HostDocuments().ActiveTextBox();
    if (!box)
        return;
    const QList<TextEdit> edits = StyleRuleEdits(box->Text(), name, declarations, isWebPage, isDelete);
    if (edits.isEmpty())
        return;
    qsizetype selStart = box->SelStart();
    qsizetype selEnd = selStart + box->SelLength();
    for (const TextEdit& edit : edits) {
        box->setSelStart(static_cast<int>(edit.start));
        box->setSelLength(static_cast<int>(edit.length));
        box->setSelText(edit.text);
        const qsizetype editEnd = edit.start + edit.length;
        const qsizetype delta = edit.text.size() - edit.length;
        if (editEnd <= selStart) {
            selStart += delta;
            selEnd += delta;
        } else if (edit.start < selEnd) {
            // The user's selection overlapped the rule: keep the caret after it.
            selStart = selEnd = edit.start + edit.text.size();
        }
    }
    box->setSelStart(static_cast<int>(selStart));
    box->setSelLength(static_cast<int>(selEnd - selStart));
}
