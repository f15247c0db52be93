// The site page: the tokenizer's tags and element texts lie in the page in
// order; every value of a page lies where the page writes it, its kinds in
// text order; a value of a UTF-8 page reads back as its bytes; character
// references decode as a slow reading of the standard's table in the harness
// says. The marker scan of the page properties finds its opening and closing
// marker around every value, and ends. On a small site made in memory from
// the input, the page's check calls a link or a script's source OK exactly
// (written HREF, or XLINK:HREF in SVG) when it names a file of the site
// (and, with a fragment, an anchor that file names: the page itself or a page
// by NAME or ID, an SVG file by ID, in any letter case and either file's
// encoding, an SVG file written as XML, its IDs after a self-closed TITLE,
// STYLE or SCRIPT too, and any of its "svgView(...)" views; any fragment
// into another file that is no page, and an empty fragment, the file being
// there), a picture found exactly when the site holds it, and lists nothing
// for an address with another scheme or host. A file is a page by its name,
// or, when the name does not tell (no extension, ".img"), by its first bytes,
// and no more than those are read of a file that is no page. An address is
// read without the blanks, tabs and line breaks around and in it, relative
// ones from the folder of the page's BASE, those from the root from the
// site's folder.
// An SVG link may follow a self-closed TITLE, STYLE or SCRIPT in its SVG, after
// an end tag of an element not open around it or a table tag in its TITLE or
// DESC, and a script's source be an SVG SCRIPT's HREF or XLINK:HREF. Between the links
// stand pieces of the input inside an attribute's value, a comment, a
// STYLE's text, a SCRIPT's text, a TEXTAREA's text or CDATA in SVG, full of
// "<", tags, comment openings and links: a "<" there never changes the links
// read outside it.

#include "FuzzSupport.h"

#include "core/HtmlNamedReferences.h"
#include "core/HtmlTokenizer.h"
#include "core/TextCodec.h"
#include "core/UiBackend.h"
#include "site/MarkerScan.h"
#include "site/PageAnalysis.h"
#include "site/SitePage.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <QStringList>

namespace {
// The marker scan of the page properties.
void scan(MarkerScan& page, const QString& opening, const QString& delimiter)
{
    const QString& text = page.Text();
    const QString& upper = page.Upper();
    page.StartScan();
    qsizetype lastCaret = -1;
    for (qsizetype steps = 0; !page.FindDone; ++steps) {
        FUZZ_CHECK(steps <= text.size() + 1);
        const std::optional<MarkerScan::Hit> hit = page.Step(opening, delimiter);
        if (!hit) {
            FUZZ_CHECK(page.FindDone);
            break;
        }
        const qsizetype close = hit->location - 1;
        FUZZ_CHECK(hit->valueStart >= opening.size() && close >= hit->valueStart);
        FUZZ_CHECK(QStringView(upper).sliced(hit->valueStart - opening.size(), opening.size()) == opening);
        FUZZ_CHECK(close + delimiter.size() <= upper.size());
        FUZZ_CHECK(QStringView(upper).sliced(close, delimiter.size()) == delimiter);
        FUZZ_CHECK(hit->value == text.mid(hit->valueStart, close - hit->valueStart));
        FUZZ_CHECK(page.Caret > lastCaret);
        lastCaret = page.Caret;
    }
}

// The tokenizer on any text: its tokens lie in the text, in order and apart;
// a tag opens with "<" and ends with ">", its attributes inside it; the
// steps following the elements takes stay within the budget of the text's
// length (and a few a tag past it).
void checkTokens(const QString& text)
{
    HtmlTokenizer tokenizer(text);
    HtmlToken token;
    qsizetype last = 0;
    for (qsizetype count = 0; tokenizer.Next(token); ++count) {
        FUZZ_CHECK(count <= text.size());
        FUZZ_CHECK(token.start >= last && token.start <= token.end && token.end <= text.size());
        if (token.kind == HtmlToken::Kind::ElementText) {
            FUZZ_CHECK(token.start == last);   // right after its start tag
        } else {
            FUZZ_CHECK(text[token.start] == u'<' && text[token.end - 1] == u'>');
            FUZZ_CHECK(token.nameStart > token.start && token.nameEnd <= token.end && token.nameEnd > token.nameStart);
            for (const HtmlAttribute& a : token.attributes) {
                FUZZ_CHECK(a.nameStart > token.nameEnd - 1 && a.nameEnd > a.nameStart && a.nameEnd < token.end);
                if (a.HasValue())
                    FUZZ_CHECK(a.valueStart >= a.nameEnd && a.valueStart <= a.valueEnd && a.valueEnd < token.end);
            }
        }
        last = token.end;
    }
    // Following the page's elements takes steps in proportion to its length.
    FUZZ_CHECK(tokenizer.OpenElements().Work()
               <= (HtmlOpenElements::kWorkPerCharacter + 4) * std::max<qsizetype>(text.size(), 1 << 16));

    // Following them only where a choice needs them (reading SVG and
    // MathML ahead, and the HTML they hold) reads every token as following
    // them at every tag does.
    HtmlTokenizer deferred(text, HtmlReading::FollowingElements);
    HtmlTokenizer everyTag(text, HtmlReading::FollowingElementsAtEveryTag);
    HtmlToken a;
    HtmlToken b;
    for (;;) {
        const bool more = deferred.Next(a);
        FUZZ_CHECK(more == everyTag.Next(b));
        if (!more)
            break;
        FUZZ_CHECK(a.kind == b.kind && a.start == b.start && a.end == b.end && a.nameStart == b.nameStart
                   && a.nameEnd == b.nameEnd && a.space == b.space && a.selfClosing == b.selfClosing);
    }
}

// A slow reading of character references: at each "&", every name of the
// table is tried, the longest that the text goes on with wins.
QString slowReferences(const QString& text, bool attribute)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\0') {
            out += QChar(0xFFFD);
            ++i;
            continue;
        }
        if (c != u'&') {
            out += c;
            ++i;
            continue;
        }
        const QStringView rest = QStringView(text).sliced(i + 1);
        if (rest.startsWith(u'#')) {
            const bool hex = rest.size() > 1 && (rest[1] == u'x' || rest[1] == u'X');
            qsizetype k = hex ? 2 : 1;
            const qsizetype first = k;
            quint64 n = 0;
            for (; k < rest.size(); ++k) {
                const int digit = QStringLiteral("0123456789abcdef").indexOf(rest[k].toLower());
                if (digit < 0 || digit >= (hex ? 16 : 10))
                    break;
                n = std::min<quint64>(n * (hex ? 16 : 10) + digit, 0x110000);
            }
            if (k == first) {
                out += u'&';
                ++i;
                continue;
            }
            if (k < rest.size() && rest[k] == u';')
                ++k;
            char32_t code = n == 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF) ? 0xFFFD : char32_t(n);
            if (code >= 0x80 && code <= 0x9F) {
                const QByteArray byte(1, char(code));
                const QString windows = DecodeWindows1252(byte);
                if (windows[0].unicode() >= 0xA0 || windows[0].unicode() < 0x80)
                    code = windows[0].unicode();
            }
            out += QString::fromUcs4(&code, 1);
            i += 1 + k;
            continue;
        }
        const HtmlNamedReference* best = nullptr;
        qsizetype bestLength = 0;
        for (const HtmlNamedReference& reference : HtmlNamedReferences()) {
            const QLatin1StringView name(reference.name);
            if (name.size() > bestLength && rest.startsWith(name)) {
                best = &reference;
                bestLength = name.size();
            }
        }
        if (!best) {
            out += u'&';
            ++i;
            continue;
        }
        const QChar next = bestLength < rest.size() ? rest[bestLength] : QChar();
        const bool alphanumeric = next.unicode() < 0x80 && (next.isLetterOrNumber());
        if (attribute && !QLatin1StringView(best->name).endsWith(u';') && (next == u'=' || alphanumeric)) {
            out += u'&';
            ++i;
            continue;
        }
        out += QString::fromUcs4(&best->first, 1);
        if (best->second)
            out += QString::fromUcs4(&best->second, 1);
        i += 1 + bestLength;
    }
    return out;
}

// The files of a site, in memory.
class MemoryFiles : public SiteFiles {
public:
    QHash<QString, QByteArray> files;
    bool Exists(const QString& path) override { return files.contains(path); }
    bool IsFolder(const QString& path) override
    {
        const QString inside = path.endsWith(u'/') ? path : path + u'/';
        return std::any_of(files.keyBegin(), files.keyEnd(), [&inside](const QString& file) { return file.startsWith(inside); });
    }
    qint64 Length(const QString& path) override { return files.contains(path) ? files[path].size() : -1; }
    FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause&) override
    {
        if (!files.contains(path))
            return FileReading::Unreadable;
        wholeReads.insert(path);
        *bytes = files[path];
        return FileReading::Read;
    }
    std::optional<QByteArray> ReadHead(const QString& path, qsizetype size) override
    {
        if (!files.contains(path))
            return std::nullopt;
        return files[path].left(size);
    }
    std::unique_ptr<QIODevice> Stream(const QString& path) override
    {
        if (!files.contains(path))
            return nullptr;
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(files[path]);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    QSet<QString> wholeReads;   // the files read whole
    QDateTime Modified(const QString&) override { return QDateTime(); }
    QString Canonical(const QString& path) override { return path; }
};

class QuietUi : public UiBackend {
public:
    int MessageBox(const MessageRequest&) override { return MbOk; }
};

// Text between the tags: no tag, quote, comment, reference, attribute or
// character outside ASCII (a file's own encoding comes from its anchors).
QByteArray fillerOf(const QByteArray& bytes)
{
    QByteArray filler = bytes.left(64);
    for (char& c : filler)
        if (c == '<' || c == '>' || c == '"' || c == '\'' || c == '&' || c == '-' || c == '=' || c == '#' || c == '%'
            || c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) >= 0x80)
            c = ' ';
    return filler;
}

// Markup that must stay inside what holds it: pieces of the input in ASCII,
// where the bytes from 0x80 on stand for tags, comment openings and links
// (to files that are not there, and anchors that the checks look for).
QByteArray noiseOf(const QByteArray& bytes)
{
    static const char* const kMarkup[] = {"<script>", "</script>", "<style>", "</style>", "<!--", "-->", "--!>",
                                          "<a href='gone.html'>", "<img src=\"gone.gif\">", "<a name='q0z'>", "<p id=q1z>",
                                          "<title>", "<textarea>", "<![CDATA[", "<?", "<!DOCTYPE", "<base href='d/'>",
                                          "</", "<frame src=gone.htm>", "<body background=gone.jpg>", "\"", "'", "&lt;"};
    QByteArray noise;
    for (const char c : bytes.left(96)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            noise += kMarkup[byte % std::size(kMarkup)];
        else
            noise += c;
    }
    return noise;
}

// Breaks every end tag of the element in a text that stands inside it
// ("</script" becomes "< script"), in any letter case.
QByteArray withoutEndTag(QByteArray text, const QByteArray& name)
{
    const QByteArray end = "</" + name;
    for (qsizetype at = text.toLower().indexOf(end); at >= 0; at = text.toLower().indexOf(end, at + 1))
        text[at + 1] = ' ';
    return text;
}

// A piece of noise inside something that holds it whole, as a browser reads
// the page: an attribute's value in either quotes, a comment, a STYLE's
// text, a SCRIPT's text, a TEXTAREA's text, or CDATA in SVG.
QByteArray contained(const QByteArray& noise, std::uint8_t how)
{
    switch (how % 7) {
    case 0: {
        QByteArray value = noise;
        value.replace('"', ' ');
        return "<P TITLE=\"" + value + "\">";
    }
    case 1: {
        QByteArray value = noise;
        value.replace('\'', ' ');
        return "<SPAN TITLE='" + value + "'>";
    }
    case 2: {
        // No "-->" or "--!>" inside: a ">" after "--" or "--!" is a blank.
        QByteArray text = noise;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == '>' && ((i >= 2 && text.mid(i - 2, 2) == "--") || (i >= 3 && text.mid(i - 3, 3) == "--!")))
                text[i] = ' ';
        return "<!-- " + text + " -->";
    }
    case 3:
        return "<STYLE>" + withoutEndTag(noise, "style") + "</STYLE>";
    case 4:
        // A closing " -->" leaves any escape the text may have opened.
        return "<SCRIPT>" + withoutEndTag(noise, "script") + " --></SCRIPT>";
    case 5: {
        QByteArray text = noise;
        text.replace("]]>", "]] >");
        return "<svg><![CDATA[" + text + "]]></svg>";
    }
    default:
        return "<TEXTAREA>" + withoutEndTag(noise, "textarea") + "</TEXTAREA>";
    }
}

// Filler that XML takes as text: no control characters.
QByteArray xmlTextOf(QByteArray filler)
{
    for (char& c : filler)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return filler;
}

struct ExpectedRow {
    QString link;
    QString status;
    int icon;
};

// Letters outside ASCII that anchors are named with, and their upper case:
// a name is found whatever the case either side writes it in.
const char16_t kAccents[] = {u'\u00e9', u'\u00ef', u'\u00fc', u'\u00c9', u'\u00dc'};
char16_t upperOf(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return char16_t(c - 32);
    switch (c) {
    case u'\u00e9': return u'\u00c9';
    case u'\u00ef': return u'\u00cf';
    case u'\u00fc': return u'\u00dc';
    default: return c;
    }
}
bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upperOf(a[i].unicode()) != upperOf(b[i].unicode()))
            return false;
    return true;
}
// A text in a file's encoding: UTF-8, or Windows-1252 (whose letters above
// are those of Latin-1, and never make valid UTF-8 when alone).
QByteArray encoded(const QString& text, bool utf8)
{
    return utf8 ? text.toUtf8() : text.toLatin1();
}
// A fragment written as a reference or as %XX escapes of its UTF-8, the
// ways a page may write a letter outside ASCII.
QString escapedName(const QString& name, int how)
{
    QString written;
    for (const QChar c : name) {
        if (c.unicode() < 0x80 || how == 0)
            written += c;
        else if (how == 1)
            written += QStringLiteral("&#%1;").arg(c.unicode());
        else
            written += QString::fromLatin1(QString(c).toUtf8().toPercentEncoding());
    }
    return written;
}
// An address wrapped in the blanks, tabs and line breaks a browser drops.
QString wrapped(const QString& address, int how)
{
    switch (how) {
    case 1: return QStringLiteral("\n") + address;
    case 2: return address + QStringLiteral("\t ");
    case 3: {
        const qsizetype middle = address.size() / 2;
        return address.left(middle) + QStringLiteral("\r\n") + address.mid(middle);
    }
    default: return address;
    }
}

// A site of a few files (the first is the page checked) and a page whose
// links, script sources and pictures name files of it or names it lacks;
// the rows the check must give for them. The page may have a BASE that
// sends its links into a folder where the site's other files then lie.
void checkSite(FuzzInput& input)
{
    // "" and ".img": names that do not tell a file's kind.
    static const char* const extensions[] = {".htm", ".html", ".gif", ".jpg", ".txt", ".HTM", "", ".img"};
    const QString root = QStringLiteral("/site/");
    const bool based = (input.Byte() & 1) != 0;
    const QString others = based ? root + QStringLiteral("d/") : root;   // where the other files lie
    MemoryFiles site;
    QStringList names;
    QStringList paths;
    QHash<QString, QStringList> anchors;   // the anchors each file names
    QHash<QString, QStringList> ids;       // those of them named by an ID (all an SVG file names)
    QSet<QString> noPages;                 // the files that are no page, by their name or their first bytes
    QList<bool> utf8;
    const int fileCount = 1 + input.Byte() % 5;
    for (int i = 0; i < fileCount; ++i) {
        QString name;
        for (const char c : input.Piece())
            name += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789_ABC"[static_cast<unsigned char>(c) % 40]);
        const std::uint8_t shape = input.Byte();
        const QLatin1String extension(extensions[shape % 8]);
        // A name without an extension ends so that no rule takes it for a picture.
        name = (i == 0 ? QStringLiteral("index") : QStringLiteral("f%1").arg(i)) + name.left(12)
               + (extension.isEmpty() ? QStringLiteral("_0") : QString(extension));
        if (name.endsWith(QLatin1String(".txt")) && (shape & 0x40))
            name.replace(name.size() - 3, 3, QStringLiteral("svg"));
        const bool svg = name.endsWith(QLatin1String(".svg"));
        // An SVG file written as XML, its IDs after self-closed elements that
        // an HTML reading would take for the start of their text.
        const bool xml = i > 0 && svg && (shape & 0x20);
        // A ".img" file that begins as a picture does.
        const bool picture = i > 0 && name.endsWith(QLatin1String(".img")) && (shape & 0x20);
        names << name;
        paths << (i == 0 ? root : others) + name;
        utf8 << ((shape & 0x80) == 0);
        if (name.endsWith(QLatin1String(".gif")) || name.endsWith(QLatin1String(".jpg"))
            || name.endsWith(QLatin1String(".txt")) || picture)
            noPages.insert(name);
        QByteArray content = xml ? QByteArray("<?xml version=\"1.0\" encoding=\"") + (utf8.back() ? "UTF-8" : "ISO-8859-1")
                                       + "\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><title/><style/><script/>"
                                 : QByteArray(picture ? "\x89PNG\r\n\x1A\n" : "")
                                       + "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>" + fillerOf(input.Piece());
        const int anchorCount = input.Byte() % 3;
        for (int a = 0; a < anchorCount; ++a) {
            const std::uint8_t accent = input.Byte();
            QString anchor = QStringLiteral("k%1n%2").arg(i).arg(a);
            if (accent % 3 != 0)
                anchor += QChar(kAccents[accent % 5]);
            anchors[name] << anchor;
            if (accent & 0x80)
                ids[name] << anchor;
            const QByteArray text = xml ? xmlTextOf(fillerOf(input.Piece())) : fillerOf(input.Piece());
            if (xml)
                content += (accent & 0x80 ? "<g id='" : "<a name=\"") + encoded(anchor, utf8.back())
                           + (accent & 0x80 ? "'>" : "\">") + text + (accent & 0x80 ? "</g>" : "</a>");
            else
                content += (accent & 0x80 ? "<P ID='" : "<A NAME=\"") + encoded(anchor, utf8.back())
                           + (accent & 0x80 ? "'>" : "\">") + text + "</A>";
        }
        if (xml)
            content += "</svg>";
        site.files.insert(paths.back(), content);
    }

    // The page: links and pictures between pieces of text.
    QByteArray page = site.files[paths[0]];
    const bool pageUtf8 = utf8[0];
    if (based)
        page.replace("<HEAD>", "<HEAD><BASE HREF=\"d/\">");
    QList<ExpectedRow> links;
    QList<ExpectedRow> pictures;
    auto isPicture = [](const QString& name) { return name.endsWith(QLatin1String(".gif")) || name.endsWith(QLatin1String(".jpg")); };
    const int count = input.Byte() % 8;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t form = input.Byte();
        const std::uint8_t how = input.Byte();
        const int index = (form >> 4) % names.size();
        const QString& named = names[index];
        const bool exists = (form & 8) == 0;
        const QString name = exists ? named : QStringLiteral("no") + named;
        // A relative address leads into the folder of the BASE; the file is
        // there only when it is one of the other files.
        const bool relativeFound = exists && (index == 0 ? !based : true);
        const QString around = QString::fromLatin1(fillerOf(input.Piece()));
        QString address;
        switch (form & 7) {
        case 0:   // a link
            address = wrapped(name, how % 4);
            links << ExpectedRow{name, relativeFound ? QStringLiteral("OK") : QStringLiteral("Broken Link"),
                                 relativeFound ? (isPicture(name) ? IconImage : IconPage) : IconBrokenPage};
            // SVG writes its links as XLINK:HREF; a self-closed TITLE, STYLE
            // or SCRIPT before it in the SVG holds nothing, after an end tag
            // of an element that is not open around the SVG (the page opens
            // no table, list, DIV or B) or a table tag in its TITLE or DESC,
            // which close nothing.
            if (how & 0x40) {
                static const char* const kEmpty[] = {"", "<title/>", "<STYLE/>", "<script />"};
                static const char* const kStray[] = {"",     "</td>",           "</DIV>",           "</li>",
                                                     "</b>", "</table></nobr>", "<title>t<td></title>", "<desc><TH>d</desc>"};
                page += QByteArray("<svg>") + kStray[((how >> 2) & 3) | ((how >> 5) & 4)] + kEmpty[(how >> 4) % 4]
                        + "<a xlink:href=\"" + encoded(address, pageUtf8) + "\">x</A></svg>";
            } else {
                page += "<A HREF=\"" + encoded(address, pageUtf8) + "\">x</A>";
            }
            break;
        case 1:   // a picture
            address = wrapped(name, how % 4);
            pictures << ExpectedRow{name, relativeFound ? QStringLiteral("OK") : QStringLiteral("Missing Image"),
                                    relativeFound ? IconImage : IconMissingImage};
            page += "<IMG ALT=\"\" SRC=\"" + encoded(address, pageUtf8) + "\">";
            break;
        case 2: {   // a fragment: OK only in a file there that names the anchor
            const QStringList& held = anchors[named];
            const bool present = exists && !held.isEmpty() && (how & 0x40) == 0;
            QString anchor = present ? held[(how >> 2) % held.size()] : QStringLiteral("q%1z").arg(i);
            if (how & 0x80)
                anchor = anchor.toUpper();
            const bool alone = (how & 0x20) != 0;   // "#name": the page itself, or the BASE's folder
            const bool svg = !alone && named.endsWith(QLatin1String(".svg"));
            // A view of the whole SVG picture.
            const bool view = svg && (how & 0xC0) == 0xC0;
            if (view)
                anchor = QStringLiteral("svgView(viewBox(0,0,%1,10))").arg(i);
            const QString fragment = escapedName(anchor, (how >> 3) % 3);
            const QString link = alone ? u'#' + fragment : name + u'#' + fragment;
            bool found = false;
            // The page itself is read for its anchors whatever its name;
            // another file when it is a page by its name or its first bytes
            // (NAME and ID) or an SVG picture (ID); in any other file the
            // fragment is not checked, the file only.
            const bool noPage = noPages.contains(named);
            const QString target = alone ? (based ? QString() : names[0]) : (relativeFound ? named : QString());
            if (!alone && (noPage || view))
                found = relativeFound;
            for (const QString& held2 : (svg ? ids : anchors).value(target))
                found = found || (!target.isEmpty() && sameName(held2, anchor));
            links << ExpectedRow{link, found ? QStringLiteral("OK") : QStringLiteral("Broken Anchor"),
                                 found ? IconPage : IconBrokenPage};
            page += "<A HREF=\"" + encoded(wrapped(link, how % 4), pageUtf8) + "\">x</A>";
            break;
        }
        case 3: {   // no file at all: no row
            static const char* const kinds[] = {"tel:+1-555-0100", "data:text/html,x", "JavaScript:go()",
                                                "java\nscript:void(0)", "Foo+1.x-y:", "//example.com/", "\\\\host\\"};
            QByteArray value = kinds[how % 7];
            if (how % 7 >= 5)
                value += name.toLatin1();
            page += ((how & 0x80) ? "<IMG SRC=\"" : "<A HREF=\"") + value + "\">";
            break;
        }
        case 4:   // a script's source, with the links in text order: SRC, or HREF in SVG
            address = wrapped(name, how % 4);
            links << ExpectedRow{name, relativeFound ? QStringLiteral("OK") : QStringLiteral("Broken Link"),
                                 relativeFound ? (isPicture(name) ? IconImage : IconPage) : IconBrokenPage};
            if (how & 0x40)
                page += ((how & 0x20) ? "<svg><script xlink:href=\"" : "<svg><script src=\"x.js\" href=\"")
                        + encoded(address, pageUtf8) + "\"/></svg>";
            else
                page += "<SCRIPT type=\"text/javascript\" SRC=\"" + encoded(address, pageUtf8) + "\"></SCRIPT>";
            break;
        case 5:   // a link in a script's text, or a style's: no link
            page += (how & 1) ? "<SCRIPT>var u = \"<A HREF='" + name.toLatin1() + "'>\";</SCRIPT>"
                              : "<STYLE>/* <IMG SRC=\"" + name.toLatin1() + "\"> */</STYLE>";
            break;
        case 6: {   // an empty fragment: the top of a page that is there
            const bool alone = (how & 0x20) != 0 && !based;
            const QString link = alone ? QStringLiteral("#") : name + u'#';
            const bool ok = alone || relativeFound;
            links << ExpectedRow{link, ok ? QStringLiteral("OK") : QStringLiteral("Broken Anchor"), ok ? IconPage : IconBrokenPage};
            page += "<A HREF=\"" + encoded(wrapped(link, how % 4), pageUtf8) + "\">x</A>";
            break;
        }
        default: {   // from the site's root, or a file address
            const QString inSite = (index == 0 ? QString() : (based ? QStringLiteral("d/") : QString())) + name;
            const bool fileAddress = (how & 0x10) != 0;
            const QString link = fileAddress ? QStringLiteral("file://") + root + inSite : u'/' + inSite;
            links << ExpectedRow{link, exists ? QStringLiteral("OK") : QStringLiteral("Broken Link"),
                                 exists ? (isPicture(name) ? IconImage : IconPage) : IconBrokenPage};
            page += "<A HREF=\"" + encoded(wrapped(link, how % 4), pageUtf8) + "\">x</A>";
            break;
        }
        }
        page += around.toLatin1();
        page += contained(noiseOf(input.Piece()), input.Byte());
    }
    page += "</BODY></HTML>";
    site.files[paths[0]] = page;

    const PageAnalysis analysis = AnalysePage(paths[0], root, {}, site);
    FUZZ_CHECK(analysis.loaded);
    // Of a file that is no page, no more than its first bytes are read (the
    // page checked is read whole, whatever its name).
    for (qsizetype i = 1; i < paths.size(); ++i)
        FUZZ_CHECK(!noPages.contains(names[i]) || !site.wholeReads.contains(paths[i]));
    FUZZ_CHECK(analysis.rows.size() == links.size() + pictures.size());
    const QList<ExpectedRow> expected = links + pictures;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        FUZZ_CHECK(analysis.rows[i].link == expected[i].link);
        FUZZ_CHECK(analysis.rows[i].status == expected[i].status);
        FUZZ_CHECK(analysis.rows[i].icon == expected[i].icon);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        Ui::SetBackend(new QuietUi);
        return true;
    }();
    (void)quiet;
    // The bytes make a site, and are a page.
    FuzzInput siteInput(data, size);
    checkSite(siteInput);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A page in UTF-16 is read as UTF-8, one byte a character of its markup.
    const QByteArray scanned = ScannableBytes(bytes);
    const QString text = QString::fromLatin1(scanned);
    checkTokens(text);
    SitePage page;
    page.SetBytes(bytes);
    FUZZ_CHECK(page.Text() == text);
    FUZZ_CHECK(page.IsUtf8() == IsValidUtf8(scanned));
    for (const PageValueKind kind : {PageValueKind::Title, PageValueKind::Frame, PageValueKind::Link, PageValueKind::Background,
                                     PageValueKind::Image}) {
        qsizetype last = -1;
        for (const PageValue& value : page.Values(kind)) {
            FUZZ_CHECK(value.start > last && value.start <= value.end && value.end <= text.size());
            FUZZ_CHECK(value.written == text.mid(value.start, value.end - value.start));
            last = value.start;
            const QString decoded = page.Decode(value.written);
            if (page.IsUtf8()) {
                QByteArray written = value.written.toLatin1();
                if (written.startsWith("\xEF\xBB\xBF"))
                    written.remove(0, 3);
                FUZZ_CHECK(decoded.toUtf8() == written);
            }
            FUZZ_CHECK(value.text == slowReferences(decoded, kind != PageValueKind::Title));
            // A link's file name holds no query, and decodes no longer.
            const QString address = AddressOf(value.text);
            const QString path = address.left(address.indexOf(u'?'));
            if (!path.contains(u'%'))
                FUZZ_CHECK(LinkFileName(path) == path);
        }
    }
    page.AnchorNames();
    MarkerScan marked;
    marked.SetBytes(bytes);
    FUZZ_CHECK(marked.Text().size() <= scanned.size());
    FUZZ_CHECK(marked.Upper().size() == marked.Text().size());
    FUZZ_CHECK(EraseComments(marked.Text()).size() <= marked.Text().size());
    scan(marked, Markers::Title, Markers::TitleEnd);
    scan(marked, Markers::Background, Markers::Quote);
    scan(marked, Markers::Image, Markers::Quote);
    return 0;
}
