// Edit Tag: the tag selected for a caret lies in the text, starts with the
// last "<" before the caret (or holds it in a quoted value) and ends with a
// ">"; its attributes lie in the tag, in order and without overlap, each name
// and value inside its own text; ParseTag reads the first attribute of each
// name and OtherAttributes keeps every attribute as written.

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const int caretByte = input.Byte() | (input.Byte() << 8);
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
