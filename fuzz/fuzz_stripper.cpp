// The HTML stripper: its output ends with a line break and holds no tag
// ("<" only comes from an entity); a text without tags, entities and line
// breaks comes out whole, cut into lines of 80 characters (a line is cut
// only when it holds exactly 80 after a step) with both halves of a character
// outside the basic plane on one line.

#include "FuzzSupport.h"

#include "editor/HtmlStripper.h"

#include <QStringList>

namespace {
constexpr qsizetype kLineLength = 80;
const QString kCrLf = QStringLiteral("\r\n");

void checkPlain(const QString& text)
{
    const QString out = StripHtml(text);
    FUZZ_CHECK(out.endsWith(kCrLf));
    const QStringList lines = out.chopped(2).split(kCrLf);
    FUZZ_CHECK(lines.join(QString()) == text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (i + 1 < lines.size()) {
            FUZZ_CHECK(line.size() == kLineLength);
            FUZZ_CHECK(!line.back().isHighSurrogate() || lines[i + 1].isEmpty() || !lines[i + 1].front().isLowSurrogate());
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const QString text = TextOf(input.Rest(), (flags & 1) != 0);

    const QString out = StripHtml(text);
    FUZZ_CHECK(out.endsWith(kCrLf));
    if (!text.contains(u'&'))
        FUZZ_CHECK(!out.contains(u'<'));

    QString plain = text;
    for (const QChar c : {u'<', u'&', u'\r'})
        plain.remove(c);
    checkPlain(plain);
    return 0;
}
