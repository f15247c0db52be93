// The HTML stripper: for any input the output is what a slow reading of
// the page gives: the text between tags whole and in order (a line break
// of any kind, CR LF or a lone CR or LF, a blank, a few entities decoded, an unknown "&" dropped), the tags that
// make line breaks, rules and images in their places, every other tag
// dropped up to its ">" (a "<" without one takes the rest), and the whole
// cut into lines whenever a line holds exactly 80 characters after a step,
// both halves of a character outside the basic plane on one line. No tag
// comes out ("<" only from an entity).

#include "FuzzSupport.h"

#include "editor/HtmlStripper.h"

#include <QStringList>

namespace {
constexpr qsizetype kLineLength = 80;
const QString kCrLf = QStringLiteral("\r\n");

bool startsWithWord(QStringView text, const char* word)
{
    return text.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// What one tag ("<" up to and with its ">", or to the end) puts out.
QString tagOutput(QStringView tag)
{
    const QStringView inside = tag.sliced(1);
    if (startsWithWord(inside, "BR>") || startsWithWord(inside, "LI>") || startsWithWord(inside, "/H")
        || startsWithWord(inside, "/CENTER"))
        return kCrLf;
    if (startsWithWord(inside, "HR"))
        return kCrLf + QString(93, u'-') + kCrLf;
    if (startsWithWord(inside, "IMG"))
        return QStringLiteral(" [IMAGE] ");
    return QString();
}

// The steps of a text between tags: one character (a surrogate pair, a
// line break: CR LF, a lone CR, a lone LF) or one entity each.
void textSteps(QStringView text, QStringList& steps)
{
    static const std::pair<const char*, QString> entities[] = {
        {"quot;", QStringLiteral("\"")}, {"nbsp;", QStringLiteral(" ")}, {"lt;", QStringLiteral("<")},
        {"gt;", QStringLiteral(">")},    {"amp;", QStringLiteral("&")},  {"ouml;", QStringLiteral("o")},
        {"ntilde;", QString(QChar(0x00F1))}, {"ae", QStringLiteral("ae")}, {"a", QStringLiteral("a")},
        {"e", QStringLiteral("e")},      {"o", QStringLiteral("o")},      {"u", QStringLiteral("u")},
        {"i", QStringLiteral("i")},      {"c", QStringLiteral("c")},      {"y", QStringLiteral("y")},
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        if (rest.startsWith(kCrLf)) {
            steps << QStringLiteral(" ");
            i += 2;
        } else if (rest.front() == u'\r' || rest.front() == u'\n') {
            steps << QStringLiteral(" ");
            ++i;
        } else if (rest.front() == u'&') {
            QString step;
            qsizetype used = 1;
            for (const auto& [name, output] : entities) {
                if (startsWithWord(rest.sliced(1), name)) {
                    step = output;
                    used += qsizetype(std::strlen(name));
                    break;
                }
            }
            steps << step;
            i += used;
        } else if (rest.size() >= 2 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate()) {
            steps << rest.first(2).toString();
            i += 2;
        } else {
            steps << QString(rest.front());
            ++i;
        }
    }
}

QString reference(const QString& text)
{
    QStringList steps;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype lt = text.indexOf(u'<', i);
        const qsizetype textEnd = lt < 0 ? text.size() : lt;
        textSteps(QStringView(text).sliced(i, textEnd - i), steps);
        if (lt < 0)
            break;
        const qsizetype gt = text.indexOf(u'>', lt + 1);
        const qsizetype tagEnd = gt < 0 ? text.size() : gt + 1;
        steps << tagOutput(QStringView(text).sliced(lt, tagEnd - lt));
        i = tagEnd;
    }
    QString out;
    QString line;
    for (const QString& step : steps) {
        line += step;
        if (line.size() == kLineLength) {
            out += line + kCrLf;
            line.clear();
        }
    }
    return out + line + kCrLf;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const QString text = TextOf(input.Rest(), (flags & 1) != 0);

    const QString out = StripHtml(text);
    FUZZ_CHECK(out == reference(text));
    if (!text.contains(u'&'))
        FUZZ_CHECK(!out.contains(u'<'));

    // A text without tags, entities and line breaks comes out whole.
    QString plain = text;
    for (const QChar c : {u'<', u'&', u'\r', u'\n'})
        plain.remove(c);
    const QString plainOut = StripHtml(plain);
    const QStringList lines = plainOut.chopped(2).split(kCrLf);
    FUZZ_CHECK(lines.join(QString()) == plain);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        FUZZ_CHECK(lines[i].size() == kLineLength);
        FUZZ_CHECK(!lines[i].back().isHighSurrogate() || lines[i + 1].isEmpty() || !lines[i + 1].front().isLowSurrogate());
    }
    return 0;
}
