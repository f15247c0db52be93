#include "styles/StyleSheetText.h"

#include "core/DocumentHost.h"
#include "core/Insertion.h"
#include "core/TextControl.h"
#include "styles/StyleRule.h"

#include <algorithm>
#include <optional>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

struct RuleSpan {
    qsizetype nameStart = -1;
    qsizetype open = -1;    // the "{"
    qsizetype close = -1;   // the "}", or -1 when the rule is not closed
};

// The selector that the text from `from` to a rule's "{" at `open` gives
// the rule: its last line that holds more than blanks, after the last ";",
// "{" or "}" there (an @import line, junk before the first rule, a stray or
// an outer brace), without comments, without the markers that hide a style
// block from old browsers ("<!--", "-->") and without tabs. `start` is where
// the selector's first character stands, so that deleting the rule takes the
// selector and leaves what came before.
struct Selector {
    QString name;
    qsizetype start = -1;
};

Selector selectorBefore(const QString& text, qsizetype from, qsizetype open)
{
    // The end of a comment starting at i; a "/*" not closed before the "{"
    // is read as text, so that a rule written after it stays a rule.
    auto commentEnd = [&](qsizetype i) -> qsizetype {
        if (text[i] != u'/' || i + 1 >= open || text[i + 1] != u'*')
            return -1;
        // Looked for only up to the "{": many unclosed "/*" stay one pass.
        const qsizetype end = QStringView(text).sliced(i + 2, open - i - 2).indexOf(QLatin1String("*/"));
        return end < 0 ? -1 : i + 2 + end + 2;
    };
    qsizetype statement = from;
    for (qsizetype i = from; i < open; ++i) {
        if (const qsizetype end = commentEnd(i); end >= 0)
            i = end - 1;
        else if (text[i] == u';' || text[i] == u'{' || text[i] == u'}')
            statement = i + 1;
    }
    Selector selector;
    QString name;
    bool lineBreak = false;
    for (qsizetype i = statement; i < open; ++i) {
        const QStringView rest = QStringView(text).sliced(i, open - i);
        const QChar c = text[i];
        if (const qsizetype end = commentEnd(i); end >= 0) {
            i = end - 1;
        } else if (rest.startsWith(QLatin1String("<!--"))) {
            i += 3;
        } else if (rest.startsWith(QLatin1String("-->"))) {
            i += 2;
        } else if (c == u'\r' || c == u'\n') {
            lineBreak = true;
        } else if (c == u'\t') {
            continue;
        } else if (c.isSpace()) {
            if (selector.start >= 0 && !lineBreak)
                name += c;
        } else {
            if (lineBreak) {
                name.clear();
                selector.start = -1;
                lineBreak = false;
            }
            if (selector.start < 0)
                selector.start = i;
            name += c;
        }
    }
    selector.name = name.trimmed();
    if (selector.start < 0)
        selector.start = open;
    return selector;
}

// Calls visit(selector, open, close) for each rule of [from, to) in order,
// until it returns true: a rule is a "}" and the last "{" before it, so that a
// stray "{" is read as no more than text before the next rule. A last "{"
// without its "}" is passed with close -1. Returns whether visit said stop.
template <typename Visit>
bool forEachRule(const QString& text, qsizetype from, qsizetype to, Visit visit)
{
    qsizetype pos = from;
    while (pos < to) {
        qsizetype close = text.indexOf(u'}', pos);
        if (close >= to)
            close = -1;
        const qsizetype limit = close < 0 ? to : close;
        // Searched back no further than pos: a text of many "}" and no "{"
        // stays one pass.
        const qsizetype found = QStringView(text).sliced(pos, limit - pos).lastIndexOf(u'{');
        const qsizetype open = found < 0 ? -1 : pos + found;
        if (open >= 0) {
            if (visit(selectorBefore(text, pos, open), open, close))
                return true;
        }
        if (close < 0)
            return false;
        pos = close + 1;
    }
    return false;
}

// The first rule in [from, to) whose selector is the name (any letter case),
// read rule by rule as the style list reads a sheet, so that the rule
// written is the rule listed: "p" is not the rule "div p".
std::optional<RuleSpan> findRule(const QString& text, const QString& name, qsizetype from, qsizetype to)
{
    if (name.isEmpty())
        return std::nullopt;
    std::optional<RuleSpan> found;
    forEachRule(text, from, to, [&](const Selector& selector, qsizetype open, qsizetype close) {
        if (selector.name.compare(name, Qt::CaseInsensitive) != 0)
            return false;
        found = RuleSpan{selector.start, open, close};
        return true;
    });
    return found;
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
    forEachRule(sheet, 0, sheet.size(), [&](const Selector& selector, qsizetype open, qsizetype close) {
        if (close < 0)
            return true;
        ParseStyleDefinition(selector.name, FormatStyleDefinition(sheet.mid(open + 1, close - open - 1), 0));
        names << selector.name;
        return false;
    });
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
