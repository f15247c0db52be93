// Edit Tag: the tag selected for a caret lies in the text, starts with the
// last "<" before the caret (or holds it in a quoted value) and ends with a
// ">"; its attributes lie in the tag, in order and without overlap, each name
// and value inside its own text; OtherAttributes keeps every attribute as
// written. A start tag written from known attributes (names, values in
// double, single or no quotes or none, blanks around "=", "&quot;" in a
// double-quoted value) reads back as a browser reads it: every attribute
// with its value, ParseTag giving the first value of each name and nothing
// for a name the tag lacks, and a caret after the tag selects it whole.

#include "FuzzSupport.h"

#include "editor/EditTag.h"

#include <QSet>

namespace {
void checkAttributes(const QString& tagText)
{
    const QList<TagAttribute> attributes = TagAttributes(tagText);
    qsizetype from = 0;
    QString others;
    QSet<QString> seen;
    for (const TagAttribute& attribute : attributes) {
        FUZZ_CHECK(!attribute.name.isEmpty());
        const qsizetype at = tagText.indexOf(attribute.text, from);
        FUZZ_CHECK(at >= from);
        from = at + attribute.text.size();
        FUZZ_CHECK(attribute.text.startsWith(attribute.name));
        FUZZ_CHECK(attribute.text.indexOf(attribute.value, attribute.name.size()) >= 0);
        const QString key = attribute.name.toUpper();
        // (ParseTag reads the whole tag each time: the first names are enough.)
        if (!seen.contains(key) && seen.size() < 8) {
            seen.insert(key);
            FUZZ_CHECK(ParseTag(tagText, attribute.name + u'=') == attribute.value);
        }
        others += u' ' + attribute.text;
    }
    FUZZ_CHECK(OtherAttributes(tagText, {}) == others);
}

struct WrittenAttribute {
    QString name;
    QString value;   // as a browser reads it
};

// A start tag written from the input, and the attributes a browser reads in it.
QString writtenTag(FuzzInput& input, QList<WrittenAttribute>& attributes)
{
    static const char* const elements[] = {"IMG", "font", "BODY", "Applet", "PARAM", "HR", "TD", "P"};
    static const QString nameCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_:.");
    static const QString blanks[] = {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\r\n"), QStringLiteral("\n")};
    QString tag = QString(u'<') + QLatin1String(elements[input.Byte() % 8]);
    const int count = input.Byte() % 9;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t form = input.Byte();
        QString name = QString(nameCharacters[input.Byte() % 52]);   // a letter first
        for (const char c : input.Piece())
            name += nameCharacters[static_cast<unsigned char>(c) % nameCharacters.size()];
        QString value = TextOf(input.Piece(), false);
        value.remove(u'&');
        // Edit Tag looks for the tag of a "<" in a value among the last few
        // hundred "<" before it: a tag holds fewer.
        if (tag.count(u'<') + value.count(u'<') > 200)
            value.remove(u'<');
        tag += blanks[form & 3] + name;
        const QString before = QString(u' ').repeated((form >> 2) & 1) + (((form >> 3) & 1) ? QStringLiteral("\t") : QString());
        const QString after = QString(u' ').repeated((form >> 4) & 1);
        WrittenAttribute read{name, QString()};
        switch ((form >> 5) & 3) {
        case 0:   // no value (the blanks stay out: they would join the next name to "=")
            break;
        case 1:   // double quotes, a double quotation mark written "&quot;"
            value.replace(u'"', QStringLiteral("&quot;"));
            tag += before + u'=' + after + u'"' + value + u'"';
            read.value = QString(value).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            break;
        case 2:   // single quotes
            value.remove(u'\'');
            tag += before + u'=' + after + u'\'' + value + u'\'';
            read.value = value;
            break;
        default:   // no quotes: up to the next blank or ">"
            for (const QChar c : {u' ', u'\t', u'\r', u'\n', u'\f', u'"', u'\'', u'>', u'<', u'=', u'`'})
                value.remove(c);
            if (value.isEmpty())
                value = QStringLiteral("0");
            tag += before + u'=' + after + value;
            read.value = value;
            break;
        }
        attributes << read;
    }
    return tag + (input.Bit() ? QStringLiteral(" >") : QStringLiteral(">"));
}

QString firstValue(const QList<WrittenAttribute>& attributes, const QString& name)
{
    for (const WrittenAttribute& attribute : attributes)
        if (attribute.name.compare(name, Qt::CaseInsensitive) == 0)
            return attribute.value;
    return QString();
}

void checkWrittenTag(FuzzInput& input)
{
    QList<WrittenAttribute> written;
    const QString tag = writtenTag(input, written);
    const QList<TagAttribute> read = TagAttributes(tag);
    FUZZ_CHECK(read.size() == written.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        FUZZ_CHECK(read[i].name == written[i].name);
        FUZZ_CHECK(read[i].value == written[i].value);
        FUZZ_CHECK(ParseTag(tag, written[i].name + u'=') == firstValue(written, written[i].name));
        FUZZ_CHECK(ParseTag(tag.mid(1), written[i].name.toLower() + u'=') == firstValue(written, written[i].name));
        // Only a whole name matches.
        FUZZ_CHECK(ParseTag(tag, u'X' + written[i].name + u'=') == firstValue(written, u'X' + written[i].name));
    }
    // In a text, a caret after the tag (or anywhere in it) selects it whole.
    const std::uint8_t inside = input.Byte();
    QString before = TextOf(input.Piece(), false);
    before.remove(u'<');
    const QString text = before + tag + TextOf(input.Rest(), false).remove(u'<');
    for (const qsizetype caret : {before.size() + tag.size(), before.size() + 1 + inside % tag.size()}) {
        const TagAtCaret found = FindTagAtCaret(text, caret);
        FUZZ_CHECK(found.start == before.size());
        FUZZ_CHECK(found.length == tag.size());
        FUZZ_CHECK(found.tagText == tag.mid(1));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const int caretByte = input.Byte() | (input.Byte() << 8);
    // The same bytes also write a tag.
    FuzzInput tagInput(data, size);
    tagInput.Byte();
    checkWrittenTag(tagInput);
    const QString text = TextOf(input.Rest(), (flags & 1) != 0);

    checkAttributes(text);

    const qsizetype caret = text.isEmpty() ? 0 : caretByte % (text.size() + 1);
    const TagAtCaret tag = FindTagAtCaret(text, caret);
    if (tag.start >= 0) {
        FUZZ_CHECK(tag.start < caret);
        FUZZ_CHECK(text[tag.start] == u'<');
        // The last "<" before the caret starts the tag, or lies in one of its
        // quoted values (a "<" typed into an ALT text).
        const qsizetype lastLt = text.lastIndexOf(u'<', caret - 1);
        FUZZ_CHECK(lastLt == tag.start || (lastLt > tag.start && TagEnd(text, tag.start) > lastLt));
        FUZZ_CHECK(tag.length >= 2 && tag.start + tag.length <= text.size());
        FUZZ_CHECK(text[tag.start + tag.length - 1] == u'>');
        FUZZ_CHECK(tag.tagText == text.mid(tag.start + 1, tag.length - 1));
        FUZZ_CHECK(tag.kind == EditTagKind(tag.tagText));
        checkAttributes(tag.tagText);
    }

    // The first tags of the text end at a ">" after their "<", or nowhere.
    int tags = 0;
    for (qsizetype lt = text.indexOf(u'<'); lt >= 0 && ++tags <= 16; lt = text.indexOf(u'<', lt + 1)) {
        const qsizetype end = TagEnd(text, lt);
        FUZZ_CHECK(end == -1 || (end > lt && text[end] == u'>'));
        FUZZ_CHECK((end == -1) == (text.indexOf(u'>', lt + 1) < 0));
    }
    return 0;
}
