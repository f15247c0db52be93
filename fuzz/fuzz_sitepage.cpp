// The site page scanner: a page is held one character per byte with its
// comments cut out; every scan step finds its opening and closing delimiter
// in the upper-cased text with the value between them taken from the text as
// written, moves on, and a scan ends; a value of a UTF-8 page reads back as
// its bytes; a link's fragment and the file name it asks for are read from
// its own characters. On a small site made in memory from the input, the
// page's check calls a link OK exactly when it names a file of the site
// (and, with a fragment, an anchor that file names), and a picture found
// exactly when the site holds it.

#include "FuzzSupport.h"

#include "site/PageAnalysis.h"
#include "core/TextCodec.h"
#include "site/SitePage.h"
#include "core/UiBackend.h"

#include <QHash>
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

// Text between the tags: no tag, quote, comment, reference or attribute.
QByteArray fillerOf(const QByteArray& bytes)
{
    QByteArray filler = bytes;
    for (const char c : {'<', '>', '"', '&', '-', '=', '#', '%', '\\', '/'})
        filler.replace(c, ' ');
    return filler.left(64);
}

struct ExpectedRow {
    QString link;
    QString status;
    int icon;
};

// A site of a few files (the first is the page checked) and a page whose
// links and pictures name files of it or names it lacks; the rows the check
// must give for them.
void checkSite(FuzzInput& input)
{
    static const char* const extensions[] = {".htm", ".html", ".gif", ".jpg", ".txt", ".HTM"};
    const QString folder = QStringLiteral("/site/");
    MemoryFiles site;
    QStringList names;
    QHash<QString, QStringList> anchors;   // the anchors each file names
    const int fileCount = 1 + input.Byte() % 5;
    for (int i = 0; i < fileCount; ++i) {
        QString name;
        for (const char c : input.Piece())
            name += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789_ABC"[static_cast<unsigned char>(c) % 40]);
        name = (i == 0 ? QStringLiteral("index") : QStringLiteral("f%1").arg(i)) + name.left(12)
               + QLatin1String(extensions[input.Byte() % 6]);
        names << name;
        QByteArray content = "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>" + fillerOf(input.Piece());
        const int anchorCount = input.Byte() % 3;
        for (int a = 0; a < anchorCount; ++a) {
            const QString anchor = QStringLiteral("k%1n%2").arg(i).arg(a);
            anchors[name] << anchor;
            content += "<A NAME=\"" + anchor.toLatin1() + "\">" + fillerOf(input.Piece()) + "</A>";
        }
        site.files.insert(folder + name, content);
    }

    // The page: links and pictures between pieces of text.
    QByteArray page = site.files[folder + names[0]];
    QList<ExpectedRow> links;
    QList<ExpectedRow> pictures;
    const int count = input.Byte() % 8;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t form = input.Byte();
        const QString& named = names[(form >> 3) % names.size()];
        const bool exists = (form & 1) == 0;
        const QString name = exists ? named : QStringLiteral("no") + named;
        if ((form & 2) != 0) {
            pictures << ExpectedRow{name, exists ? QStringLiteral("OK") : QStringLiteral("Missing Image"),
                                    exists ? IconImage : IconMissingImage};
            page += "<IMG SRC=\"" + name.toLatin1() + "\">";
        } else if ((form & 4) != 0) {
            // A fragment: OK only in a file of the site that names the anchor.
            const QStringList& held = anchors[named];
            const bool named_ = exists && !held.isEmpty() && (form & 0x40) == 0;
            const QString anchor = named_ ? held[(form >> 7) % held.size()] : QStringLiteral("q%1z").arg(i);
            const QString link = (form & 0x80) != 0 && exists ? u'#' + anchor : name + u'#' + anchor;
            const bool ok = named_ && (link.startsWith(u'#') ? named == names[0] : true);
            links << ExpectedRow{link, ok ? QStringLiteral("OK") : QStringLiteral("Broken Anchor"),
                                 ok ? IconPage : IconBrokenPage};
            page += "<A HREF=\"" + link.toLatin1() + "\">x</A>";
        } else {
            const bool picture = named.endsWith(QLatin1String(".gif")) || named.endsWith(QLatin1String(".jpg"));
            links << ExpectedRow{name, exists ? QStringLiteral("OK") : QStringLiteral("Broken Link"),
                                 exists ? (picture ? IconImage : IconPage) : IconBrokenPage};
            page += "<A HREF=\"" + name.toLatin1() + "\">x</A>";
        }
        page += fillerOf(input.Piece());
    }
    page += "</BODY></HTML>";
    site.files[folder + names[0]] = page;

    const PageAnalysis analysis = AnalysePage(folder + names[0], folder, {}, site);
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
