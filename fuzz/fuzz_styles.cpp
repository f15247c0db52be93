// The style reader and writer. On a sheet made of known rules (and on a
// page holding it in its STYLE block): every rule reads back in order with
// its declarations, and the style read equals the style the declarations
// make; writing one rule replaces its declarations and nothing else,
// a new rule goes after the others (first in a page's block), and
// deleting one takes away its name, braces and declarations and leaves
// every other byte. On any text: a rule written reads back as written,
// writing it again changes nothing (in a page too), deleting it takes away
// exactly that rule, and reading every rule stops.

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
    QString name;
    QString declarations;
    QString body() const { return u'{' + kCrLf + declarations + kCrLf + u'}'; }
    QString text() const { return name + kCrLf + body(); }
};

QString sheetOf(const QList<Rule>& rules)
{
    QString sheet;
    for (const Rule& rule : rules)
        sheet += kCrLf + rule.text() + kCrLf;
    return sheet;
}

// Known rules, in a sheet and in a page.
void checkKnownRules(const QList<Rule>& rules, const Rule& changed, const Rule& added, qsizetype target)
{
    const QString sheet = sheetOf(rules);
    QList<std::optional<QStringList>> read;
    {
        PageStylesScope scope;
        QStringList names;
        for (const Rule& rule : rules)
            names << rule.name;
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
    // Deleting leaves the line breaks around the rule.
    QString deleted;
    for (qsizetype i = 0; i < rules.size(); ++i)
        deleted += kCrLf + (i == target ? QString() : rules[i].text()) + kCrLf;
    FUZZ_CHECK(WriteStyleToText(sheet, old.name, QString(), false, true) == deleted);
    FUZZ_CHECK(WriteStyleToText(sheet, added.name, added.declarations, false, false)
               == sheet + kCrLf + added.text() + kCrLf);

    const QString head = QStringLiteral("<HTML>\r\n<HEAD>\r\n<STYLE type=\"text/css\">");
    const QString tail = QStringLiteral("</STYLE>\r\n</HEAD>\r\n<BODY>P {x}</BODY>\r\n</HTML>\r\n");
    const QString page = head + sheet + tail;
    FUZZ_CHECK(GetStyleSheetText(QStringLiteral("page.htm"), page) == sheet);
    FUZZ_CHECK(WriteStyleToText(page, old.name, changed.declarations, true, false) == head + sheetOf(rewritten) + tail);
    FUZZ_CHECK(WriteStyleToText(page, old.name, QString(), true, true) == head + deleted + tail);
    FUZZ_CHECK(WriteStyleToText(page, added.name, added.declarations, true, false)
               == head + kCrLf + added.text() + kCrLf + sheet + tail);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const QString name = nameOf(input.Piece());
    const QString declarations = declarationsOf(TextOf(input.Piece(), false));

    // Up to six rules of different names (letter case ignored), a changed
    // rule for one of them and a rule of a new name.
    QList<Rule> rules;
    QSet<QString> names{name.toCaseFolded()};
    const int count = input.Byte() % 7;
    for (int i = 0; i < count; ++i) {
        const Rule rule{nameOf(input.Piece()), declarationsOf(TextOf(input.Piece(), false))};
        if (!names.contains(rule.name.toCaseFolded())) {
            names.insert(rule.name.toCaseFolded());
            rules << rule;
        }
    }
    const qsizetype target = rules.isEmpty() ? 0 : input.Byte() % rules.size();
    checkKnownRules(rules, Rule{QString(), declarations}, Rule{name, declarations}, target);

    const QString text = TextOf(input.Rest(), (flags & 1) != 0);
    CreatePageStyles();
    ReadStyleRules(text);
    ReadStyleRules(GetStyleSheetText(QStringLiteral("page.htm"), text));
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
        // (nothing but blanks and comments between the name and the "{") to
        // that "}", and leaves every other character.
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
        FUZZ_CHECK(between.trimmed().isEmpty());
    }

    // A page: the rule goes into its first STYLE block (made when there is none).
    const QString page = WriteStyleToText(text, name, declarations, true, false);
    FUZZ_CHECK(WriteStyleToText(page, name, declarations, true, false) == page);
    if (!text.contains(QLatin1String("<STYLE"), Qt::CaseInsensitive))
        FUZZ_CHECK(GetStyleFromText(name, GetStyleSheetText(QStringLiteral("page.htm"), page)) == cleaned(declarations));
    return 0;
}
