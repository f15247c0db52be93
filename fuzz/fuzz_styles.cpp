// The style reader and writer. On a sheet made of known rules (and on a
// page holding it in one STYLE block or several): every rule reads back in
// order with its declarations, and the style read equals the style the
// declarations make; writing one rule replaces its declarations and nothing
// else, a new rule goes after the others (first in a page's first block),
// and deleting one takes away its selector, braces and declarations and
// leaves every other byte. The sheets hold selectors grouped over two lines
// (the last part being the next rule's name), comments holding braces and
// rule names before selectors and inside declarations, and the markers that
// hide a block from old browsers. On any text: a rule written reads back as
// written, writing it again changes nothing (in a page too), deleting it
// takes away exactly that rule, and reading every rule stops.

#include "FuzzSupport.h"

#include "styles/StyleRule.h"
#include "styles/StyleSheetText.h"

#include <QSet>

#include <optional>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// A selector made of the characters a style name holds.
QString nameOf(const QByteArray& bytes)
{
    static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.#:_-");
    QString name;
    for (const char c : bytes)
        name += allowed[static_cast<unsigned char>(c) % allowed.size()];
    return name.isEmpty() ? QStringLiteral("P") : name;
}

// Declarations as the style builder writes them: no braces, no tags, no
// comment marks.
QString declarationsOf(const QString& text)
{
    QString declarations = text;
    for (const QChar c : {u'{', u'}', u'<', u'>', u'/'})
        declarations.remove(c);
    return FormatStyleDefinition(declarations, 2);
}

QString cleaned(const QString& declarations)
{
    return QString(declarations).remove(u'\t').remove(u'\r').remove(u'\n');
}

// The declarations of the style the collection holds under the name, or
// nothing when it holds none.
std::optional<QStringList> styleRead(const QString& name)
{
    const StyleRule* rule = PageStyles->Item(name);
    if (!rule)
        return std::nullopt;
    return rule->Declarations();
}

// The declarations of the style made from declarations directly.
QStringList styleMade(const QString& name, const QString& declarations)
{
    PageStylesScope scope;
    const StyleRule* rule = ParseStyleDefinition(name, FormatStyleDefinition(declarations, 0));
    FUZZ_CHECK(rule != nullptr);
    return rule->Declarations();
}

struct Rule {
    QString name;           // as the style list names it
    QString declarations;
    QString selector;       // as written: the name unless it is grouped
    QString before;         // a comment before the selector
    QString written() const { return selector.isEmpty() ? name : selector; }
    QString body() const { return u'{' + kCrLf + declarations + kCrLf + u'}'; }
    QString text() const { return before + written() + kCrLf + body(); }
};

QString sheetOf(const QList<Rule>& rules, qsizetype from = 0, qsizetype to = -1)
{
    QString sheet;
    for (qsizetype i = from; i < (to < 0 ? rules.size() : to); ++i)
        sheet += kCrLf + rules[i].text() + kCrLf;
    return sheet;
}

// A page whose STYLE blocks hold the rules, the block starting at each of
// the starts (the first at 0), each block's rules between the markers that
// hide it from old browsers when `hidden`.
struct Page {
    QList<qsizetype> starts;
    bool hidden = false;
    QString head = QStringLiteral("<HTML>\r\n<HEAD>\r\n<STYLE type=\"text/css\">");
    QString between = QStringLiteral("</STYLE>\r\n<STYLE>");
    QString tail = QStringLiteral("</STYLE>\r\n</HEAD>\r\n<BODY>P {x}</BODY>\r\n</HTML>\r\n");

    QStringList blocks(const QList<Rule>& rules, const QString& first = QString()) const
    {
        QStringList texts;
        for (qsizetype b = 0; b < starts.size(); ++b) {
            const QString rulesText = sheetOf(rules, starts[b], b + 1 < starts.size() ? starts[b + 1] : rules.size());
            texts << (hidden ? QStringLiteral("\r\n<!--") + rulesText + QStringLiteral("-->\r\n") : rulesText);
        }
        texts.front().prepend(first);
        return texts;
    }
    QString text(const QList<Rule>& rules, const QString& first = QString()) const
    {
        return head + blocks(rules, first).join(between) + tail;
    }
};

// Known rules, in a sheet and in a page.
void checkKnownRules(const QList<Rule>& rules, const Rule& changed, const Rule& added, qsizetype target,
                     const Page& layout)
{
    const QString sheet = sheetOf(rules);
    QStringList names;
    for (const Rule& rule : rules)
        names << rule.name;
    QList<std::optional<QStringList>> read;
    {
        PageStylesScope scope;
        FUZZ_CHECK(ReadStyleRules(sheet) == names);
        for (const Rule& rule : rules)
            read << styleRead(rule.name);
    }
    for (qsizetype i = 0; i < rules.size(); ++i) {
        FUZZ_CHECK(GetStyleFromText(rules[i].name, sheet) == cleaned(rules[i].declarations));
        FUZZ_CHECK(read[i] == styleMade(rules[i].name, rules[i].declarations));
    }
    if (rules.isEmpty())
        return;

    const Rule& old = rules[target];
    QList<Rule> rewritten = rules;
    rewritten[target].declarations = changed.declarations;
    FUZZ_CHECK(WriteStyleToText(sheet, old.name, changed.declarations, false, false) == sheetOf(rewritten));
    // Deleting leaves the line breaks around the rule, and what stands
    // before its selector.
    QString deleted;
    for (qsizetype i = 0; i < rules.size(); ++i)
        deleted += kCrLf + (i == target ? old.before : rules[i].text()) + kCrLf;
    FUZZ_CHECK(WriteStyleToText(sheet, old.name, QString(), false, true) == deleted);
    FUZZ_CHECK(WriteStyleToText(sheet, added.name, added.declarations, false, false)
               == sheet + kCrLf + added.text() + kCrLf);

    // The page: its blocks are read, all of them, and written the same.
    const QString page = layout.text(rules);
    FUZZ_CHECK(GetStyleSheet(page, true).blockTexts() == layout.blocks(rules));
    {
        PageStylesScope scope;
        FUZZ_CHECK(ReadStyleRules(GetStyleSheet(page, true)) == names);
    }
    FUZZ_CHECK(GetStyleFromText(old.name, GetStyleSheet(page, true)) == cleaned(old.declarations));
    FUZZ_CHECK(WriteStyleToText(page, old.name, changed.declarations, true, false) == layout.text(rewritten));
    const QString pageDeleted = WriteStyleToText(page, old.name, QString(), true, true);
    QStringList deletedBlocks = layout.blocks(rules);
    {
        // The target's block with the rule taken out.
        qsizetype b = layout.starts.size() - 1;
        while (layout.starts[b] > target)
            --b;
        QList<Rule> inBlock;
        for (qsizetype i = layout.starts[b]; i < (b + 1 < layout.starts.size() ? layout.starts[b + 1] : rules.size()); ++i)
            inBlock << rules[i];
        QString blockText;
        for (qsizetype i = 0; i < inBlock.size(); ++i)
            blockText += kCrLf + (layout.starts[b] + i == target ? old.before : inBlock[i].text()) + kCrLf;
        deletedBlocks[b] = layout.hidden ? QStringLiteral("\r\n<!--") + blockText + QStringLiteral("-->\r\n") : blockText;
    }
    FUZZ_CHECK(pageDeleted == layout.head + deletedBlocks.join(layout.between) + layout.tail);
    FUZZ_CHECK(WriteStyleToText(page, added.name, added.declarations, true, false)
               == layout.text(rules, kCrLf + added.text() + kCrLf));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // Bit 0: the text is Latin-1; 1: rules grouped over two lines; 2:
    // comments holding braces; 3: a STYLE block for each rule; 4: two STYLE
    // blocks; 5: the blocks hidden from old browsers.
    const std::uint8_t flags = input.Byte();
    const QString name = nameOf(input.Piece());
    const QString declarations = declarationsOf(TextOf(input.Piece(), false));

    // Up to six rules of different names (letter case ignored), a changed
    // rule for one of them and a rule of a new name.
    QList<Rule> rules;
    QSet<QString> names{name.toCaseFolded()};
    const int count = input.Byte() % 7;
    for (int i = 0; i < count; ++i) {
        const Rule rule{nameOf(input.Piece()), declarationsOf(TextOf(input.Piece(), false)), {}, {}};
        if (!names.contains(rule.name.toCaseFolded())) {
            names.insert(rule.name.toCaseFolded());
            rules << rule;
        }
    }
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const QString next = i + 1 < rules.size() ? rules[i + 1].name : name;
        Rule& rule = rules[i];
        // "A," and the next rule's name on the next line: the rule "A, B",
        // never the rule "B" (a comment between them, every third one).
        if ((flags & 2) && i % 2 == 0) {
            rule.selector = rule.name + (i % 3 == 0 ? QStringLiteral(", /* } */\r\n") : QStringLiteral(",\r\n")) + next;
            rule.name += QStringLiteral(", ") + next;
        }
        if (flags & 4) {
            rule.before = i % 2 == 0 ? QStringLiteral("/* ") + next + QStringLiteral(" { a:b } */\r\n")
                                     : QStringLiteral("/* } */ ");
            if (i % 3 == 1)
                rule.declarations += QStringLiteral("\r\n\t/* } ") + next + QStringLiteral(" { ; */");
        }
    }
    const qsizetype target = rules.isEmpty() ? 0 : input.Byte() % rules.size();
    Page layout;
    layout.starts << 0;
    if (flags & 8) {
        for (qsizetype i = 1; i < rules.size(); ++i)
            layout.starts << i;
    } else if ((flags & 16) && rules.size() > 1) {
        layout.starts << rules.size() / 2;
    }
    layout.hidden = (flags & 32) != 0;
    checkKnownRules(rules, Rule{QString(), declarations, {}, {}}, Rule{name, declarations, {}, {}}, target, layout);

    const QString text = TextOf(input.Rest(), (flags & 1) != 0);
    CreatePageStyles();
    ReadStyleRules(text);
    ReadStyleRules(GetStyleSheet(text, true));
    ReleasePageStyles();

    // A style sheet.
    const QList<TextEdit> edits = StyleRuleEdits(text, name, declarations, false, false);
    const QString sheet = ApplyTextEdits(text, edits);
    if (!edits.isEmpty()) {
        FUZZ_CHECK(edits.size() == 1);
        FUZZ_CHECK(GetStyleFromText(name, sheet) == cleaned(declarations));
        // Read with the sheet's other rules (when the reading gets to it).
        std::optional<QStringList> read;
        {
            PageStylesScope scope;
            ReadStyleRules(sheet);
            read = styleRead(name);
        }
        if (read)
            FUZZ_CHECK(*read == styleMade(name, declarations));
        FUZZ_CHECK(WriteStyleToText(sheet, name, declarations, false, false) == sheet);
        // The rule written ends with the last "}" of the edit's text and its
        // "{" is the last before; deleting it takes the text from its name
        // (nothing but white space, comments and the markers "<!--" and
        // "-->" between the name and the "{") to that "}", and leaves every
        // other character.
        const TextEdit& edit = edits.front();
        const qsizetype ruleEnd = sheet.lastIndexOf(u'}', edit.start + edit.text.size() - 1) + 1;
        FUZZ_CHECK(ruleEnd > edit.start);
        const qsizetype open = sheet.lastIndexOf(u'{', ruleEnd - 1);
        FUZZ_CHECK(open >= 0);
        const QString deleted = WriteStyleToText(sheet, name, QString(), false, true);
        const qsizetype nameStart = deleted.size() - (sheet.size() - ruleEnd);
        FUZZ_CHECK(nameStart >= 0 && nameStart + name.size() <= open);
        FUZZ_CHECK(deleted == sheet.left(nameStart) + sheet.mid(ruleEnd));
        FUZZ_CHECK(QStringView(sheet).sliced(nameStart, name.size()).compare(name, Qt::CaseInsensitive) == 0);
        QString between = sheet.mid(nameStart + name.size(), open - nameStart - name.size());
        for (qsizetype c = between.indexOf(QLatin1String("/*")); c >= 0; c = between.indexOf(QLatin1String("/*"), c)) {
            const qsizetype end = between.indexOf(QLatin1String("*/"), c + 2);
            between.remove(c, end < 0 ? between.size() - c : end + 2 - c);
        }
        between.remove(QLatin1String("<!--")).remove(QLatin1String("-->"));
        FUZZ_CHECK(between.trimmed().isEmpty());
    }

    // A page: the rule goes into its first STYLE block (made when there is
    // none), and is read back from its blocks.
    const QString page = WriteStyleToText(text, name, declarations, true, false);
    FUZZ_CHECK(WriteStyleToText(page, name, declarations, true, false) == page);
    if (page != text)
        FUZZ_CHECK(GetStyleFromText(name, GetStyleSheet(page, true)) == cleaned(declarations));
    return 0;
}
