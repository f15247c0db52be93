// The analysis of one page: every row with its status, title, location and
// icon, the title rules, the weight and the download time.

#include "SiteFixtures.h"

#include "core/SharedState.h"
#include "site/PageAnalysis.h"
#include "site/SiteIcons.h"

using SiteFixtures::closingQuotes;
using SiteFixtures::put;

namespace {
// Tests AnalysePage, which reads one page and returns a PageAnalysis holding result rows, the page
// title, byte totals and download time. The same file also tests the helpers ReadAddress,
// LinkFileName and the line formatters. Before each test, init clears the scripted UI messages,
// resets the shared state and makes a fresh site folder; analyse then writes the page there as
// index.htm and analyses it with that folder as root. Rows are compared as text through show, so
// an expected row reads "link | status | title | location | icon". File access goes through a
// SiteFiles object, which some tests replace to make a file unreadable or to raise a stop partway
// through.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

QString show(const ResultRow& r)
{
    // The four string fields share one multi-argument arg call, and the icon number is filled in
    // afterwards. An empty field shows as two blanks between bars.
    return QStringLiteral("%1 | %2 | %3 | %4 | %5").arg(r.link, r.status, r.title, r.location).arg(r.icon);
}
QStringList show(const QList<ResultRow>& rows)
{
    QStringList lines;
    for (const ResultRow& r : rows)
        lines << show(r);
    return lines;
}

// Files that exist but cannot be read.
class UnreadableFiles : public SiteFiles {
public:
    // Only this one path fails to read; every other path falls through to the normal reading.
    QString unreadable;
    FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause) override
    {
        // Exists is not overridden, so the file is still found to exist and only its reading
        // fails.
        return path == unreadable ? FileReading::Unreadable : SiteFiles::ReadInPieces(path, bytes, pause);
    }
};
} // namespace

class TestPageAnalysis : public QObject {
    Q_OBJECT
    QString site;

    PageAnalysis analyse(const QByteArray& page, SiteFiles& files = DiskFiles())
    {
        put(site, "index.htm", page);
        // The root passed has a trailing slash, and the empty braces give hooks with no phase
        // callback and no stop.
        return AnalysePage(site + "/index.htm", site + "/", {}, files);
    }

private slots:
    // The file name a link asks for, read as a browser reads the address:
    // the value's character references decoded, the query and the fragment
    // cut, the %XX escapes decoded.
    void linkFileNames_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("name");
        QTest::newRow("as written") << "dir/a.htm" << "dir/a.htm";
        QTest::newRow("an escaped blank") << "my%20page.htm" << "my page.htm";
        QTest::newRow("escaped UTF-8") << "%C3%A9t%C3%A9.htm" << QString::fromUtf8("\u00e9t\u00e9.htm");
        // "&amp;" is decoded, and the query that follows "?" is then cut.
        QTest::newRow("a query") << "shop.asp?id=2&amp;x=1" << "shop.asp";
        QTest::newRow("character references") << "caf&#233;.htm" << QString::fromUtf8("caf\u00e9.htm");
        QTest::newRow("a hexadecimal reference") << "caf&#xE9;.htm" << QString::fromUtf8("caf\u00e9.htm");
        QTest::newRow("a named reference") << "caf&eacute;.htm" << QString::fromUtf8("caf\u00e9.htm");
        QTest::newRow("&amp;") << "a&amp;b.htm" << "a&b.htm";
        // "&#63;" decodes to "?" before the query is cut, so the name ends at "a"; the next row
        // does the same with "#".
        QTest::newRow("a ? written as a reference starts the query") << "a&#63;b.htm" << "a";
        QTest::newRow("a # written as a reference starts the fragment") << "a&#35;b.htm" << "a";
        // A lone surrogate is not a character, so it becomes U+FFFD.
        QTest::newRow("a surrogate: no character") << "a&#xD800;.htm" << QString::fromUtf8("a\ufffd.htm");
        QTest::newRow("a number without ;") << "a&#233.htm" << QString::fromUtf8("a\u00e9.htm");
        // "&copy" followed by a letter is left as written instead of being decoded.
        QTest::newRow("an old name before a letter stays") << "a&copyb.htm" << "a&copyb.htm";
    }
    void linkFileNames()
    {
        QFETCH(QString, link);
        QFETCH(QString, name);
        SitePage page;
        page.SetBytes("<a href=\"" + link.toUtf8() + "\">");
        // The page holds a single anchor, so front() is its href value, resolved against
        // /site/page.htm with /site/ as the root.
        const ReadLink read = ReadAddress(page, BaseOf(page, "/site/page.htm", "/site/"), page.Values(PageValueKind::Link).front());
        // The address keeps the raw value with its references undecoded; only LinkFileName decodes
        // it.
        QCOMPARE(read.address, link);
        QCOMPARE(read.folder, QString("/site/"));
        QCOMPARE(LinkFileName(read.file), name);
    }

    void init()
    {
        ui().clear();
        // A fresh SharedState keeps values from an earlier test out of this one.
        shared = SharedState{};
        const QString root = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        site = root + "/site";
        // The site folder exists even when a test writes no file into it.
        QDir().mkpath(site);
    }

    void everyKindOfRowInOrder()
    {
        put(site, "a.htm", "<html><title> Page A </title></html>");
        put(site, "frame.htm", "<frameset></frameset>");
        put(site, "dir/index.html", "<TITLE>Dir</TITLE>");
        put(site, "x.htm", "no title");
        // "../up.htm" lies in the parent of the site folder, yet its row below is OK.
        put(site, "../up.htm", "<title>Up</title>");
        put(site, "my page.htm", "blank in the name");
        put(site, "cgi-bin/form.cgi", "#!/bin/sh");
        put(site, "photo.JPG", "jpg");
        put(site, "bg.jpg", QByteArray(50, 'b'));
        put(site, "pic.gif", QByteArray(100, 'p'));
        put(site, "shop.asp", "<title>Shop</title>");
        // The file name holds é; the two character-reference links below must resolve to it.
        put(site, QString::fromUtf8("caf\u00e9.htm"), "<title>Cafe</title><a name=\"menu\">");
        const QByteArray text =
            "<html><head><title>Home</title></head>\r\n"
            "<!-- <a href=\"hidden.htm\"> -->\r\n"
            "<frameset><frame src=\"frame.htm\"><iframe src=\"a.htm\"></iframe></frameset>\r\n"
            "<body background=\"bg.jpg\">\r\n"
            "<a name=\"top\"></a><a href=\"#top\">t</a>\r\n"
            "<a href=\"a.htm\">A</a>  <a href=\"dir/\">D</a>  <a href=\"\\x.htm\">X</a>\r\n"
            "<a href=\"../up.htm\">U</a>  <a href=\"my%20page.htm\">M</a>\r\n"
            "<a href=\"cgi-bin/form.cgi?a=1\">C</a>  <a href=\"nope.cgi?x=1\">N</a>  <a href=\"x.pl\">P</a>\r\n"
            "<a href=\"missing.htm#s\">B</a>  <a href=\"http://example.com/#frag\">R</a>  <a href=\"gone.htm\">G</a>\r\n"
            "<a href=\" photo.JPG \">J</a>  <a href=\"page.asp?id=2\">Q</a>\r\n"
            "<a href=\"shop.asp?id=2&amp;x=1\">S</a>  <a href=\"caf&#233;.htm\">E</a>  <a href=\"caf&#xe9;.htm#menu\">M</a>\r\n"
            "<img src=\"pic.gif\"><img src=\"pic.gif\"> <img src=\"pic.gif\"> <img alt=\"\" src=\"pic.gif\"> <img src=\"none.gif\">\r\n"
            "</body></html>";
        const PageAnalysis result = analyse(text);
        QVERIFY(result.loaded);
        // Locations count the whole page, its comments too.
        const QString whole = QString::fromLatin1(text);
        // at(snippet, n) gives the n-th entry that closingQuotes returns for the snippet, as text.
        // QList::value yields 0 when there is no such entry.
        auto at = [&whole](const QString& snippet, int n = 0) { return QString::number(closingQuotes(whole, snippet).value(n)); };
        // Rows come in groups: frame and iframe sources first, then links in page order, then the
        // body background, then images. The link inside the comment gives no row. Anchor and
        // remote rows leave the location empty. "\x.htm" is shown as "/x.htm", and "dir/" resolves
        // to its index page. shop.asp exists and is OK but shows no title, although the file has
        // one. Icons follow the status: 1 OK, 2 broken, 3 image, 4 missing image, 5 unverified, 7
        // broken CGI.
        const QStringList expected{
            "frame.htm | OK |  | " + at("frame src=\"frame.htm\"") + " | 1",
            "a.htm | OK | Page A | " + at("frame src=\"a.htm\"") + " | 1",
            "#top | OK |  |  | 1",
            "a.htm | OK | Page A | " + at("href=\"a.htm\"") + " | 1",
            "dir/index.html | OK | Dir | " + at("href=\"dir/\"") + " | 1",
            "/x.htm | OK |  | " + at("href=\"\\x.htm\"") + " | 1",
            "../up.htm | OK | Up | " + at("href=\"../up.htm\"") + " | 1",
            "my%20page.htm | OK |  | " + at("href=\"my%20page.htm\"") + " | 1",
            "cgi-bin/form.cgi?a=1 | Unverified CGI script |  | " + at("href=\"cgi-bin/form.cgi?a=1\"") + " | 5",
            "nope.cgi?x=1 | Broken CGI link |  | " + at("href=\"nope.cgi?x=1\"") + " | 7",
            "x.pl | Broken CGI link |  | " + at("href=\"x.pl\"") + " | 7",
            "missing.htm#s | Broken Anchor |  |  | 2",
            "http://example.com/#frag | Unverified remote link |  |  | 5",
            "gone.htm | Broken Link |  | " + at("href=\"gone.htm\"") + " | 2",
            "photo.JPG | OK | Image | " + at("href=\" photo.JPG \"") + " | 3",
            "page.asp?id=2 | Broken Link |  | " + at("href=\"page.asp?id=2\"") + " | 2",
            "shop.asp?id=2&amp;x=1 | OK |  | " + at("href=\"shop.asp?id=2&amp;x=1\"") + " | 1",
            "caf&#233;.htm | OK | Cafe | " + at("href=\"caf&#233;.htm\"") + " | 1",
            "caf&#xe9;.htm#menu | OK |  |  | 1",
            "bg.jpg | OK | Image | " + at("background=\"bg.jpg\"") + " | 3",
            "pic.gif | OK | Image | " + at("src=\"pic.gif\"", 0) + " | 3",
            "pic.gif | OK | Image | " + at("src=\"pic.gif\"", 1) + " | 3",
            "pic.gif | OK | Image | " + at("src=\"pic.gif\"", 2) + " | 3",
            "pic.gif | OK | Image | " + at("src=\"pic.gif\"", 3) + " | 3",
            "none.gif | Missing Image |  | " + at("img src=\"none.gif\"") + " | 4",
        };
        QCOMPARE(show(result.rows), expected);
        QCOMPARE(result.pageTitle, QString("Home"));
        // The picture is counted each time it is used (also after another
        // attribute); the background once; the linked picture not.
        QCOMPARE(result.totalBytes, 4 * 100 + 50);
        // The weight is the 450 picture bytes plus the page's own length.
        QCOMPARE(result.weight, 450 + text.size());
        // Missing files only produce rows; no message is shown because every read succeeded.
        QVERIFY(ui().messages.isEmpty());
        // Column 4 leads back to the value: its length and one less.
        const ResultRow& gone = result.rows[13];
        // The value is 8 characters long, and the location sits one past its closing quote, so
        // subtracting 8 + 1 lands on the value's first character.
        QCOMPARE(whole.mid(gone.location.toLongLong() - gone.rawLength - 1, gone.rawLength), QString("gone.htm"));
    }

    void anchors_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("row");
        QTest::newRow("quoted name") << QByteArray("<a name=\"top\"></a><a href=\"#top\">") << "#top | OK |  |  | 1";
        // The name "Top" satisfies "#top", so names are matched whatever their case.
        QTest::newRow("any case") << QByteArray("<A NAME=\"Top\"></a><a href=\"#top\">") << "#top | OK |  |  | 1";
        // The whole name is compared: "topics" does not satisfy "#top".
        QTest::newRow("unquoted longer name") << QByteArray("<a name=topics></a><a href=\"#top\">")
                                             << "#top | Broken Anchor |  |  | 2";
        QTest::newRow("single quotes") << QByteArray("<a name='top'></a><a href=\"#top\">") << "#top | OK |  |  | 1";
        // The id is found with blanks around "=" and other attributes before it.
        QTest::newRow("an id") << QByteArray("<h2 class=x id = \"top\">T</h2><a href=\"#top\">") << "#top | OK |  |  | 1";
        // "%20" in the fragment is decoded before it is compared with "my part".
        QTest::newRow("an escaped name") << QByteArray("<p id=\"my part\"><a href=\"#my%20part\">") << "#my%20part | OK |  |  | 1";
        QTest::newRow("an id in another page") << QByteArray("<a href='other.htm#sec'>") << "other.htm#sec | OK |  |  | 1";
        // A name that appears only inside a comment does not count.
        QTest::newRow("only inside a comment") << QByteArray("<!-- <a name=\"top\"> --><a href=\"#top\">")
                                              << "#top | Broken Anchor |  |  | 2";
        // A lone "#" is OK whether the page names an anchor or not.
        QTest::newRow("a lone # and some name") << QByteArray("<a name=\"x\"></a><a href=\"#\">") << "# | OK |  |  | 1";
        QTest::newRow("a lone # and no name: the top of the page") << QByteArray("<a href=\"#\">") << "# | OK |  |  | 1";
        QTest::newRow("in another page") << QByteArray("<a href=\"other.htm#part\">") << "other.htm#part | OK |  |  | 1";
        QTest::newRow("not in another page") << QByteArray("<a href=\"other.htm#none\">")
                                            << "other.htm#none | Broken Anchor |  |  | 2";
        // A link with a fragment to a missing page is reported as a broken anchor, not a broken
        // link.
        QTest::newRow("a page that is missing") << QByteArray("<a href=\"missing.htm#part\">")
                                               << "missing.htm#part | Broken Anchor |  |  | 2";
        // A remote address is never fetched, whatever it holds.
        QTest::newRow("remote with a fragment") << QByteArray("<a href=\"https://example.com/a#b\">")
                                               << "https://example.com/a#b | Unverified remote link |  |  | 5";
        // The scheme is recognised in mixed case and the address is never fetched.
        QTest::newRow("mail") << QByteArray("<a href=\"MailTo:me@example.com\">")
                             << "MailTo:me@example.com | Unverified remote link |  |  | 5";
    }
    void anchors()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, row);
        // other.htm names "part" after a comment and carries an unquoted id "sec"; the rows above
        // look into it.
        put(site, "other.htm", "<p><!-- comments count here --><a name=\"part\"><h2 id=sec>");
        QCOMPARE(show(analyse(page).rows), QStringList{row});
    }

    void anAnchorTargetThatCannotBeReadGivesNoRow()
    {
        put(site, "locked.htm", "<a name=\"x\">");
        UnreadableFiles files;
        files.unreadable = site + "/locked.htm";
        // locked.htm exists but cannot be read, so its anchor link gets no row, only the message.
        // The gone.htm link after it is still checked: its quote is at 41, giving location 42.
        const PageAnalysis result = analyse("<a href=\"locked.htm#x\"> <a href=\"gone.htm\">", files);
        QCOMPARE(show(result.rows), QStringList{"gone.htm | Broken Link |  | 42 | 2"});
        QCOMPARE(ui().lastMessage(), "Can't open file: " + site + "/locked.htm");
    }

    // A stop heard while a long page is read, the page itself or one it
    // links (for an anchor, or for its title), ends the analysis there: no
    // value after it is looked at, and the value being checked gets no row.
    void aStopEndsTheReadingOfALongPage_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("onExists");   // the stop comes once the long page is looked for, else once it is read
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("valuesLookedAt");
        // With an empty page column, index.htm is itself the long page followed by a broken link,
        // and that link must not be listed.
        QTest::newRow("the page itself") << QByteArray() << false << QStringList{} << false;
        // The stop comes while long.htm is read for its anchor. gone.htm, whose quote is at 17, is
        // already listed; the long.htm link gets no row; gone2.htm is never reached.
        QTest::newRow("a page it links, for an anchor")
            << QByteArray("<a href=\"gone.htm\">1</a><a href=\"long.htm#end\">2</a><a href=\"gone2.htm\">3</a>") << false
            << QStringList{"gone.htm | Broken Link |  | 18 | 2"} << true;
        // Here the stop comes when long.htm is looked for, before its title is read.
        QTest::newRow("a page it links, for its title")
            << QByteArray("<a href=\"gone.htm\">1</a><a href=\"long.htm\">2</a><a href=\"gone2.htm\">3</a>") << true
            << QStringList{"gone.htm | Broken Link |  | 18 | 2"} << true;
    }
    void aStopEndsTheReadingOfALongPage()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, onExists);
        QFETCH(QStringList, rows);
        QFETCH(bool, valuesLookedAt);
        QByteArray longPage;
        for (int i = 0; i < 20000; ++i)
            longPage += "<p>paragraph " + QByteArray::number(i) + "</p>\n";
        // The named anchor and the title sit at the very end of the long page, so finding either
        // means reading all of it.
        longPage += "<a name=\"end\"><title>Late</title>";
        put(site, "long.htm", longPage);
        put(site, "index.htm", page.isEmpty() ? longPage + "<a href=\"gone.htm\">x</a>" : page);
        class Files : public SiteFiles {
        public:
            QString path;
            bool onExists = false;
            bool reached = false;
            bool Exists(const QString& p) override
            {
                // Once set, reached stays true, so every later stop check also answers yes.
                reached = reached || (onExists && p == path);
                return SiteFiles::Exists(p);
            }
            FileReading ReadInPieces(const QString& p, QByteArray* bytes, const ReadingPause& pause) override
            {
                reached = reached || (!onExists && p == path);
                return SiteFiles::ReadInPieces(p, bytes, pause);
            }
        } files;
        // The path that raises the stop is index.htm itself when the page column is empty, and
        // long.htm otherwise.
        files.path = site + (page.isEmpty() ? "/index.htm" : "/long.htm");
        files.onExists = onExists;
        AnalysisHooks hooks;
        bool looked = false;
        // Entering the Title phase is taken as proof that the page's values were looked at.
        hooks.phase = [&looked](AnalysisPhase phase) { looked = looked || phase == AnalysisPhase::Title; };
        hooks.stop = [&files] { return files.reached; };
        // The root passed here has no trailing slash, unlike the one in analyse.
        const PageAnalysis result = AnalysePage(site + "/index.htm", site, hooks, files);
        QVERIFY(result.stopped);
        QCOMPARE(looked, valuesLookedAt);
        QCOMPARE(show(result.rows), rows);
    }

    void titles_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("a title") << QByteArray("<title>  My page </title>") << "My page" << QStringList{};
        QTest::newRow("empty") << QByteArray("<title></title>") << "None"
                               << QStringList{"Missing Title | Web page is missing title |  | 8 | 7"};
        QTest::newRow("blanks") << QByteArray("<title>   </title>") << "None"
                                << QStringList{"Missing Title | Web page is missing title |  | 11 | 7"};
        // The placeholder text is kept as the page title but is still reported as missing, at 7 +
        // 35 + 1 = 43.
        QTest::newRow("the placeholder") << QByteArray("<TITLE>Document Title Should Be Typed Here</TITLE>")
                                         << "Document Title Should Be Typed Here"
                                         << QStringList{"Missing Title | Web page is missing title |  | 43 | 7"};
        // A page with no title element gets "None" but no row.
        QTest::newRow("no title element") << QByteArray("<p>text</p>") << "None" << QStringList{};
        QTest::newRow("a title with # and /") << QByteArray("<title>C# tips/</title>") << "C# tips/" << QStringList{};
        QTest::newRow("accents") << QByteArray("<title>Caf\xC3\xA9</title>") << QString::fromUtf8("Caf\xC3\xA9")
                                 << QStringList{};
    }
    void titles()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        const PageAnalysis result = analyse(page);
        QCOMPARE(result.pageTitle, title);
        QCOMPARE(show(result.rows), rows);
    }

    void rootLinksAreCheckedFromTheFolder()
    {
        put(site, "index.html", "<title>Main</title>");
        put(site, "top.htm", "<title>Top</title>");
        // "/" and "\" both resolve to the site folder's index.html, whose quote is at 10, giving
        // location 11. "/top.htm" and "/no.htm" are also looked for in the site folder.
        const PageAnalysis result = analyse("<a href=\"/\"> <a href=\"/top.htm\"> <a href=\"\\\"> <a href=\"/no.htm\">");
        QCOMPARE(show(result.rows), (QStringList{"/index.html | OK | Main | 11 | 1", "/top.htm | OK | Top | 31 | 1",
                                                 "/index.html | OK | Main | 44 | 1", "/no.htm | Broken Link |  | 63 | 2"}));
    }

    void framesAreFoundInsideInlineFrames()
    {
        put(site, "in.htm", "<title>In</title>");
        // The upper-case IFRAME SRC is found, with its quote at 19 giving location 20. The frame's
        // src is found after another attribute.
        const PageAnalysis result = analyse("<IFRAME SRC=\"in.htm\"></IFRAME><frame name=x src=\"no.htm\">");
        QCOMPARE(show(result.rows), (QStringList{"in.htm | OK | In | 20 | 1", "no.htm | Broken Link |  | 56 | 2"}));
    }

    // Links read as a browser reads them: values in single, double or no
    // quotes with blanks around "=", attributes in any order, anchors named
    // by id, a folder's index page, a script address no file, an empty
    // address the page itself.
    void linksAsABrowserReadsThem_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("single quotes") << QByteArray("<a href='x.html'>") << QStringList{"x.html | OK | X | 16 | 1"};
        QTest::newRow("blanks around =") << QByteArray("<a href = \"x.html\">") << QStringList{"x.html | OK | X | 18 | 1"};
        // Without quotes the value ends at ">" at index 14, so the location is 15.
        QTest::newRow("no quotes") << QByteArray("<a href=x.html>") << QStringList{"x.html | OK | X | 15 | 1"};
        QTest::newRow("attributes in another order") << QByteArray("<img alt=\"a\" src=\"pic.gif\">")
                                                     << QStringList{"pic.gif | OK | Image | 26 | 3"};
        // A folder link without its "/" resolves to the folder's index page.
        QTest::newRow("a folder without its /") << QByteArray("<a href=\"docs\">")
                                                << QStringList{"docs/index.html | OK | Docs | 14 | 1"};
        QTest::newRow("an id in a folder's index page") << QByteArray("<a href=\"docs#intro\">")
                                                        << QStringList{"docs#intro | OK |  |  | 1"};
        // Script addresses give no row, even with a leading blank and mixed case.
        QTest::newRow("a script address") << QByteArray("<a href=\"javascript:void(0)\"> <a href=\" JavaScript:go()\">")
                                          << QStringList{};
        // An empty address stands for the page itself, which is found with its own title.
        QTest::newRow("an empty address") << QByteArray("<title>Me</title><a href=\"\">") << QStringList{" | OK | Me | 27 | 1"};
        // The image row comes after both links although the image sits between them in the page.
        QTest::newRow("still broken") << QByteArray("<a href='gone.html'><img alt=\"a\" src=nopic.gif><a href=\"nodir\">")
                                      << QStringList{"gone.html | Broken Link |  | 19 | 2", "nodir | Broken Link |  | 62 | 2",
                                                     "nopic.gif | Missing Image |  | 47 | 4"};
    }
    void linksAsABrowserReadsThem()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, rows);
        put(site, "docs/index.html", "<title>Docs</title><p id=\"intro\">");
        put(site, "x.html", "<title>X</title>");
        put(site, "pic.gif", "gif");
        QCOMPARE(show(analyse(page).rows), rows);
    }

    void aPageThatCannotBeReadListsNothing()
    {
        // No page is written, so loading fails and the message names the path.
        const PageAnalysis result = AnalysePage(site + "/nothing.htm", site + "/");
        QVERIFY(!result.loaded);
        QVERIFY(result.rows.isEmpty());
        QCOMPARE(ui().lastMessage(), "Can't open file: " + site + "/nothing.htm");
    }

    void weightAndDownloadTime_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<long long>("halfSeconds");
        QTest::addColumn<QString>("line");
        // In every row the half seconds equal the byte count divided by 1800, rounded down: 5400
        // gives 3 and 1799 gives 0. The rows with 3, 4 and 5 half seconds all print 2 seconds.
        QTest::newRow("5,400") << 5400 << 3LL << " 0 minutes  2 seconds";
        QTest::newRow("9,000") << 9000 << 5LL << " 0 minutes  2 seconds";
        QTest::newRow("7,200") << 7200 << 4LL << " 0 minutes  2 seconds";
        QTest::newRow("216,000") << 216000 << 120LL << " 1 minutes  0 seconds";
        QTest::newRow("1,799") << 1799 << 0LL << " 0 minutes  0 seconds";
    }
    void weightAndDownloadTime()
    {
        QFETCH(int, bytes);
        QFETCH(long long, halfSeconds);
        QFETCH(QString, line);
        // Half of the weight is the page, half a picture it shows.
        put(site, "half.gif", QByteArray(bytes / 2, 'g'));
        QByteArray page = "<img src=\"half.gif\">";
        // The picture holds half the bytes and the page is padded with blanks to the rest. For
        // 1799, the picture gets 899 bytes and the page 900.
        page += QByteArray(bytes - bytes / 2 - page.size(), ' ');
        const PageAnalysis result = analyse(page);
        QCOMPARE(result.weight, bytes);
        QCOMPARE(result.downloadTime, halfSeconds);
        QCOMPARE(DownloadLine(result.minutes, result.seconds), line);
        // The size line counts the page alone, without the picture.
        QCOMPARE(SizeLine(result.pageLength), QStringLiteral(" %1 bytes").arg(bytes - bytes / 2));
        if (bytes == 5400)
            QCOMPARE(WeightLine(result.weight), QString("Document weight (file size including images, etc.):  5400 bytes"));
    }

    void linksBeyondTheFirst32767CharactersAreListed()
    {
        QByteArray page;
        int links = 0;
        // Each block is 2900 "x" characters plus one link, repeated until the page reaches 100000
        // bytes. This spreads the links far beyond position 32767.
        while (page.size() < 100000) {
            page += QByteArray(2900, 'x');
            page += "<a href=\"p" + QByteArray::number(++links) + ".htm\">";
        }
        const PageAnalysis result = analyse(page);
        QCOMPARE(result.rows.size(), links);
        QCOMPARE(result.rows.back().link, QStringLiteral("p%1.htm").arg(links));
        QVERIFY(result.rows.back().location.toLongLong() > 99000);
    }

    void theResultListHasSevenSmallIcons()
    {
        // Icons 1 to 7 match the icon numbers used in the rows; 0 and 8 fall outside that range
        // and give null icons.
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(ResultListIcon(n).pixmap(16, 16).size(), QSize(16, 16));
        QVERIFY(ResultListIcon(0).isNull());
        QVERIFY(ResultListIcon(8).isNull());
    }
};

CORVANE_TEST_MAIN(TestPageAnalysis)
#include "test_pageanalysis.moc"
