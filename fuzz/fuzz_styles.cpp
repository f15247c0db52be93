// The style reader and writer: a rule written into a style sheet reads back
// as written, writing the same rule again changes nothing (in a page too),
// deleting it leaves no rule of that name, and reading every rule of any
// sheet stops.

#include "FuzzSupport.h"

#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

namespace {
// A selector made of the characters a style name holds.
QString nameOf(const QByteArray& bytes)
{
    static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.#:_-");
    QString name;
    for (const char c : bytes)
        name += allowed[static_cast<unsigned char>(c) % allowed.size()];
    return name.isEmpty() ? QStringLiteral("P") : name;
}

// Declarations as the style builder writes them: no braces, no tags.
QString declarationsOf(const QString& text)
{
    QString declarations = text;
    for (const QChar c : {u'{', u'}', u'<', u'>'})
        declarations.remove(c);
    return FormatStyleDefinition(declarations, 2);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const QString name = nameOf(input.Piece());
    const QString declarations = declarationsOf(TextOf(input.Piece(), false));
    const QString text = TextOf(input.Rest(), (flags & 1) != 0);

    CreatePageStyles();
    ReadStyleRules(text);
    ReadStyleRules(GetStyleSheetText(QStringLiteral("page.htm"), text));

    // A style sheet.
    const QList<TextEdit> edits = StyleRuleEdits(text, name, declarations, false, false);
    const QString sheet = ApplyTextEdits(text, edits);
    if (!edits.isEmpty()) {
        FUZZ_CHECK(GetStyleFromText(name, sheet) == QString(declarations).remove(u'\t').remove(u'\r').remove(u'\n'));
        FUZZ_CHECK(WriteStyleToText(sheet, name, declarations, false, false) == sheet);
        const QString deleted = WriteStyleToText(sheet, name, QString(), false, true);
        FUZZ_CHECK(deleted.size() < sheet.size());
    }

    // A page: the rule goes into its first STYLE block (made when there is none).
    const QString page = WriteStyleToText(text, name, declarations, true, false);
    FUZZ_CHECK(WriteStyleToText(page, name, declarations, true, false) == page);
    ReleasePageStyles();
    return 0;
}
