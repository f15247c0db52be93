#include "styles/StyleSheetText.h"

#include "core/DocumentHost.h"
#include "core/HtmlTokenizer.h"
#include "core/LineBreaks.h"
#include "core/TextControl.h"
#include "styles/StyleRule.h"

#include <algorithm>
#include <optional>

namespace {

// White space as a style sheet has it.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// A selector with every run of white space one blank, and none at its ends.
QString normalised(QStringView selector)
{
    QString name;
    bool blank = false;
    for (const QChar c : selector) {
        if (isBlank(c)) {
            blank = !name.isEmpty();
            continue;
        }
        if (blank)
            name += u' ';
        blank = false;
        name += c;
    }
    return name;
}

// One rule: its selector as the style list names it, where the selector's
// first character stands (the "{" when it has none), so that deleting the
// rule takes the selector and leaves what came before, its "{" and its "}"
// (-1 when the rule is not closed).
struct RuleSpan {
    QString selector;
    qsizetype start = -1;
    qsizetype open = -1;
    qsizetype close = -1;
};

using Span = std::pair<qsizetype, qsizetype>;

// The rule whose "{" is at open and whose selector is the text from `from`:
// the comments in it (spans, in order) and the markers "<!--" and "-->" left
// out, white space normalised.
RuleSpan ruleAt(const QString& text, qsizetype from, qsizetype open, const QList<Span>& comments)
{
    RuleSpan rule;
    rule.open = open;
    QString name;
    name.reserve(open - from);
    bool blank = false;
    qsizetype comment = 0;
    for (qsizetype i = from; i < open; ++i) {
        if (comment < comments.size() && comments[comment].first == i) {
            i = comments[comment++].second - 1;
            continue;
        }
        const QChar c = text[i];
        if (c == u'<' || c == u'-') {
            const QStringView rest = QStringView(text).sliced(i, open - i);
            if (rest.startsWith(QLatin1String("<!--"))) {
                i += 3;
                continue;
            }
            if (rest.startsWith(QLatin1String("-->"))) {
                i += 2;
                continue;
            }
        }
        if (isBlank(c)) {
            blank = rule.start >= 0;
            continue;
        }
        if (rule.start < 0)
            rule.start = i;
        else if (blank)
            name += u' ';
        blank = false;
        name += c;
    }
    rule.selector = name;
    if (rule.start < 0)
        rule.start = open;
    return rule;
}

// Calls visit(rule) for each rule of [from, to) in order, until it returns
// true, in one pass: a rule is a "}" and the last "{" before it, so that a
// stray "{" (or an outer one, of an @media block) is read as no more than
// text before the next rule. Comments are skipped whole; a "/*" without its
// "*/" before `to` is read as text, so that a rule written after it stays a
// rule. A last "{" without its "}" is passed with close -1. Returns whether
// visit said stop. When the walk ends, *tail (when given) is where the text
// after the last whole statement starts to hold more than white space and
// comments: the selector of the unclosed rule, or text without its "{"; `to`
// when there is nothing such.
template <typename Visit>
bool forEachRule(const QString& text, qsizetype from, qsizetype to, Visit visit, qsizetype* tail = nullptr)
{
    const QStringView all(text);
    QList<Span> comments;             // the comments since `statement`
    qsizetype statement = from;       // after the last ";", "{" or "}"
    qsizetype noCommentEnd = to;      // no "*/" follows a "/*" from here on
    std::optional<RuleSpan> rule;     // the rule of the last "{"
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text[i];
        if (c == u'/' && i + 1 < to && text[i + 1] == u'*' && i < noCommentEnd) {
            const qsizetype end = all.sliced(i + 2, to - i - 2).indexOf(QLatin1String("*/"));
            if (end >= 0) {
                comments.append({i, i + 2 + end + 2});
                i += 2 + end + 1;
            } else {
                // Every later "/*" is unclosed too: looked for once, so that
                // many of them stay one pass.
                noCommentEnd = i;
            }
            continue;
        }
        if (c != u'{' && c != u'}' && c != u';')
            continue;
        if (c == u'{') {
            rule = ruleAt(text, statement, i, comments);
        } else if (c == u'}' && rule) {
            rule->close = i;
            if (visit(*rule))
                return true;
            rule.reset();
        }
        statement = i + 1;
        comments.clear();
    }
    if (tail) {
        const qsizetype start = rule ? rule->start : ruleAt(text, statement, to, comments).start;
        *tail = start;
    }
    return rule && visit(*rule);
}

// The first rule in the sheet whose selector is the name (any letter case,
// white space normalised), read rule by rule as the style list reads a
// sheet, so that the rule written is the rule listed: "p" is not the rule
// "div p".
std::optional<RuleSpan> findRule(const StyleSheet& sheet, const QString& name)
{
    const QString wanted = normalised(name);
    if (wanted.isEmpty())
        return std::nullopt;
    std::optional<RuleSpan> found;
    for (const auto& [from, to] : sheet.blocks) {
        forEachRule(sheet.text, from, to, [&](const RuleSpan& rule) {
            if (rule.selector.compare(wanted, Qt::CaseInsensitive) != 0)
                return false;
            found = rule;
            return true;
        });
        if (found)
            break;
    }
    return found;
}

// The contents of every STYLE block of a page, as a browser reads the page:
// from after the start tag's ">" to its end tag (to the end of the text when
// it has none). A STYLE tag in a comment, in an attribute's value or in the
// text of a script is none, and an inline SVG's STYLE is no block.
QList<Span> styleBlocks(const QString& text)
{
    QList<Span> blocks;
    // Most pages have no style block at all.
    if (!text.contains(QLatin1String("<style"), Qt::CaseInsensitive))
        return blocks;
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    while (tokenizer.Next(token))
        if (token.kind == HtmlToken::Kind::ElementText && tokenizer.Is(token, QLatin1StringView("style")))
            blocks.append({token.start, token.end});
    return blocks;
}

// Where a new STYLE block goes in a page without one, as a browser reads
// the page: before its HEAD end tag, else after its HTML start tag (which
// then gets a HEAD around the block); -1 for neither.
struct NewBlockPlace {
    qsizetype headEnd = -1;
    qsizetype htmlEnd = -1;
};
NewBlockPlace newBlockPlace(const QString& text)
{
    NewBlockPlace place;
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    while (tokenizer.Next(token)) {
        if (token.kind == HtmlToken::Kind::EndTag && tokenizer.Is(token, QLatin1StringView("head"))) {
            place.headEnd = token.start;
            break;
        }
        if (token.kind == HtmlToken::Kind::StartTag && place.htmlEnd < 0 && tokenizer.Is(token, QLatin1StringView("html")))
            place.htmlEnd = token.end;
    }
    return place;
}

// Text written into a STYLE block: "</style" becomes "<\/style", which CSS
// reads as the same characters and which does not end the block.
QString withinStyleBlock(QString text)
{
    for (qsizetype at = text.indexOf(QLatin1String("</style"), 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(QLatin1String("</style"), at + 3, Qt::CaseInsensitive))
        text.insert(at + 1, u'\\');
    return text;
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

QStringList StyleSheet::blockTexts() const
{
    QStringList texts;
    for (const auto& [from, to] : blocks)
        texts << text.mid(from, to - from);
    return texts;
}

StyleSheet GetStyleSheet(const QString& text, bool isWebPage)
{
    return StyleSheet{text, isWebPage ? styleBlocks(text) : QList<Span>{{0, text.size()}}};
}

QString GetStyleFromText(const QString& name, const StyleSheet& sheet)
{
    const std::optional<RuleSpan> rule = findRule(sheet, name);
    if (!rule || rule->close < 0)
        return QString();
    return withoutTabsAndBreaks(sheet.text.mid(rule->open + 1, rule->close - rule->open - 1));
}

QString GetStyleFromText(const QString& name, const QString& sheet)
{
    return GetStyleFromText(name, GetStyleSheet(sheet, false));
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

QStringList ReadStyleRules(const StyleSheet& sheet)
{
    QStringList names;
    for (const auto& [from, to] : sheet.blocks) {
        forEachRule(sheet.text, from, to, [&](const RuleSpan& rule) {
            if (rule.close < 0)
                return true;
            ParseStyleDefinition(rule.selector,
                                 FormatStyleDefinition(sheet.text.mid(rule.open + 1, rule.close - rule.open - 1), 0));
            names << rule.selector;
            return false;
        });
    }
    return names;
}

QStringList ReadStyleRules(const QString& sheet)
{
    return ReadStyleRules(GetStyleSheet(sheet, false));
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
    if (isWebPage && !isDelete && styleBlocks(work).isEmpty()) {
        // The block's tags are written in these letters whatever the tag case.
        TextEdit block;
        const NewBlockPlace where = newBlockPlace(work);
        if (const qsizetype headEnd = where.headEnd; headEnd >= 0) {
            block = {headEnd, 0, kCrLf + QStringLiteral("<STYLE type=\"text/css\">") + kCrLf + kCrLf
                                     + QStringLiteral("</STYLE>") + kCrLf + kCrLf};
        } else if (const qsizetype htmlEnd = where.htmlEnd; htmlEnd >= 0) {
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

    const StyleSheet sheet = GetStyleSheet(work, isWebPage);
    if (const std::optional<RuleSpan> rule = findRule(sheet, name)) {
        if (rule->close < 0)
            return edits;   // an unclosed rule is left as it stands
        if (isDelete)
            edits << TextEdit{rule->start, rule->close + 1 - rule->start, QString()};
        else
            edits << TextEdit{rule->open, rule->close + 1 - rule->open,
                              u'{' + kCrLf + (isWebPage ? withinStyleBlock(declarations) : declarations) + kCrLf + u'}'};
        return edits;
    }
    if (isDelete)
        return edits;
    qsizetype place = work.size();
    if (isWebPage) {
        // The first block, right after its start tag.
        if (sheet.blocks.isEmpty())
            return edits;
        place = sheet.blocks.front().first;
    } else {
        // The end of a style sheet, or, when it ends in an unfinished
        // statement (text without its "{", a rule without its "}"), before
        // that text: so that the new rule is read alone, by its own name.
        forEachRule(work, 0, work.size(), [](const RuleSpan&) { return false; }, &place);
    }
    const QString rule = name + kCrLf + u'{' + kCrLf + declarations + kCrLf + u'}';
    edits << TextEdit{place, 0, kCrLf + (isWebPage ? withinStyleBlock(rule) : rule) + kCrLf};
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
