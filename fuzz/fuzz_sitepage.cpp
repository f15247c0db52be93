// The site page scanner: a page is held one character per byte with its
// comments cut out; every scan step finds its opening and closing delimiter
// in the upper-cased text with the value between them taken from the text as
// written, moves on, and a scan ends; a value of a UTF-8 page reads back as
// its bytes; a link's fragment and the file name it asks for are read from
// its own characters. On a small site made in memory from the input, the
// page's check calls a link or a script's source OK exactly when it names a
// file of the site (and, with a fragment, an anchor that file names, in any
// letter case and either file's encoding; an empty fragment the top of a
// file that is there), a picture found exactly when the site holds it, and
// lists nothing for an address with another scheme or host, or a link in a
// script's text; an address is read without the blanks, tabs and line
// breaks around and in it, relative ones from the folder of the page's BASE,
// those from the root from the site's folder.

#include "FuzzSupport.h"

#include "site/PageAnalysis.h"
#include "core/TextCodec.h"
#include "site/SitePage.h"
#include "core/UiBackend.h"

#include <QHash>
#include <algorithm>
#include <QStringList>

namespace {
void scan(SitePage& page, const QString& opening, const QString& delimiter)
{
    const QString& text = page.Text();
    const QString& upper = page.Upper();
    page.StartScan();
    qsizetype lastCaret = -1;
    for (qsizetype steps = 0; !page.FindDone; ++steps) {
        FUZZ_CHECK(steps <= text.size() + 1);
        const std::optional<SitePage::Hit> hit = page.Step(opening, delimiter);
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
        if (page.IsUtf8()) {
            QByteArray bytes = hit->value.toLatin1();
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes.remove(0, 3);
            FUZZ_CHECK(page.Decode(hit->value).toUtf8() == bytes);
        }
        // A link's fragment starts at a "#" of its own, and the file name a
        // browser reads holds no query and is no longer than the link.
        const QString link = page.Decode(hit->value);
        const qsizetype fragment = FragmentStart(link);
        FUZZ_CHECK(fragment == -1 || (link[fragment] == u'#' && (fragment == 0 || link[fragment - 1] != u'&')));
        const QString name = LinkFileName(link);
        FUZZ_CHECK(name.size() <= link.size());
        if (!link.contains(u'%'))
            FUZZ_CHECK(!name.contains(u'?'));
    }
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
    std::optional<QByteArray> Read(const QString& path) override
    {
        if (!files.contains(path))
            return std::nullopt;
        return files[path];
    }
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
    static const char* const extensions[] = {".htm", ".html", ".gif", ".jpg", ".txt", ".HTM"};
    const QString root = QStringLiteral("/site/");
    const bool based = (input.Byte() & 1) != 0;
    const QString others = based ? root + QStringLiteral("d/") : root;   // where the other files lie
    MemoryFiles site;
    QStringList names;
    QStringList paths;
    QHash<QString, QStringList> anchors;   // the anchors each file names
    QList<bool> utf8;
    const int fileCount = 1 + input.Byte() % 5;
    for (int i = 0; i < fileCount; ++i) {
        QString name;
        for (const char c : input.Piece())
            name += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789_ABC"[static_cast<unsigned char>(c) % 40]);
        const std::uint8_t shape = input.Byte();
        name = (i == 0 ? QStringLiteral("index") : QStringLiteral("f%1").arg(i)) + name.left(12)
               + QLatin1String(extensions[shape % 6]);
        names << name;
        paths << (i == 0 ? root : others) + name;
        utf8 << ((shape & 0x80) == 0);
        QByteArray content = "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>" + fillerOf(input.Piece());
        const int anchorCount = input.Byte() % 3;
        for (int a = 0; a < anchorCount; ++a) {
            const std::uint8_t accent = input.Byte();
            QString anchor = QStringLiteral("k%1n%2").arg(i).arg(a);
            if (accent % 3 != 0)
                anchor += QChar(kAccents[accent % 5]);
            anchors[name] << anchor;
            content += (accent & 0x80 ? "<P ID='" : "<A NAME=\"") + encoded(anchor, utf8.back())
                       + (accent & 0x80 ? "'>" : "\">") + fillerOf(input.Piece()) + "</A>";
        }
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
            page += "<A HREF=\"" + encoded(address, pageUtf8) + "\">x</A>";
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
            const QString fragment = escapedName(anchor, (how >> 3) % 3);
            const QString link = alone ? u'#' + fragment : name + u'#' + fragment;
            bool found = false;
            const QString target = alone ? (based ? QString() : names[0]) : (relativeFound ? named : QString());
            for (const QString& held2 : anchors.value(target))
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
        case 4:   // a script's source, with the links in text order
            address = wrapped(name, how % 4);
            links << ExpectedRow{name, relativeFound ? QStringLiteral("OK") : QStringLiteral("Broken Link"),
                                 relativeFound ? (isPicture(name) ? IconImage : IconPage) : IconBrokenPage};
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
    }
    page += "</BODY></HTML>";
    site.files[paths[0]] = page;

    const PageAnalysis analysis = AnalysePage(paths[0], root, {}, site);
    FUZZ_CHECK(analysis.loaded);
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
    SitePage page;
    page.SetBytes(bytes);
    FUZZ_CHECK(page.Text().size() <= bytes.size());
    FUZZ_CHECK(page.Upper().size() == page.Text().size());
    FUZZ_CHECK(page.IsUtf8() == IsValidUtf8(bytes));
    FUZZ_CHECK(EraseComments(page.Text()).size() <= page.Text().size());

    using namespace SiteKeys;
    scan(page, Title, TitleEnd);
    scan(page, Frame, Quote);
    scan(page, Href, Quote);
    scan(page, Background, Quote);
    scan(page, Image, Quote);
    return 0;
}
