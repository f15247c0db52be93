// The check of a whole site: the crawl, the error rows, the two reports
// byte for byte, the labels and the closing message.

#include "GuiDriver.h"
#include "InlineForeignCases.h"
#include "MainWindowSession.h"
#include "SiteFixtures.h"
#include "Utf16File.h"

#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/FileControls.h"
#include "core/SettingsStore.h"
#include "core/SafeWriter.h"
#include "core/SharedState.h"
#include "site/LinkReading.h"
#include "site/LinkedFileKind.h"
#include "site/PageAnalysis.h"
#include "site/SiteCheck.h"
#include "site/SiteManager.h"
#include "site/SitePage.h"
#include "site/SiteState.h"
#include "core/MenuItemNames.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <cerrno>
#include <sys/stat.h>

using SiteFixtures::bytesOf;
using SiteFixtures::put;
using SiteFixtures::putSparse;

namespace {
// Every message the code under test shows is recorded in this scripted UI's messages list. Tests
// clear it in init and again before any step whose messages they count, so an empty list means
// that step showed nothing.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Formats a row as "link | status | title | icon", the form that check() and several expectations
// compare against. The three strings fill %1 to %3 in one arg call, and a second arg call fills %4
// with the icon.
QString show(const ResultRow& r)
{
    return QStringLiteral("%1 | %2 | %3 | %4").arg(r.link, r.status, r.title).arg(r.icon);
}

// The messages shown so far.
QStringList messagesShown()
{
    // Keeps only each message's prompt text, in the order shown, so a test can compare the
    // messages with a plain list; an empty list means no message was shown.
    QStringList prompts;
    for (const MessageRequest& message : ui().messages)
        prompts << message.prompt;
    return prompts;
}

// A file's bytes as they are, in a table of files by name and content.
QString binaryFile(const QByteArray& bytes)
{
    // The "bytes:" prefix tells bothChecksReadAddressesAlike to write the value back with toLatin1
    // rather than as UTF-8. fromLatin1 maps each byte to one character and toLatin1 maps it back,
    // so all 256 byte values survive the round trip.
    return "bytes:" + QString::fromLatin1(bytes);
}

// Pairs the check's result with the rows its row hook received. Each row is already formatted by
// show, with the site folder written "~/" and the folder above it "^/".
struct Checked {
    SiteCheckResult result;
    QStringList rows;
};

// A file read through another device, counting what is read.
class CountingDevice : public QIODevice {
public:
    // Takes ownership of the inner device and adds to two counters that the caller owns and must
    // keep alive as long as the device. It is opened Unbuffered so QIODevice does not gather reads
    // in its own buffer, and the sizes counted are the ones the reader asks for.
    CountingDevice(std::unique_ptr<QIODevice> inner, qint64* total, qint64* largest)
        : inner_(std::move(inner)), total_(total), largest_(largest)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Reports the device as a stream, so readers cannot seek in it and cannot take size() as the
    // file's length.
    bool isSequential() const override { return true; }

protected:
    // Forwards each read to the inner device. Only a positive count is added, so an end of file
    // (0) or an error (-1) leaves both counters unchanged. Example: reads returning 65536, 65536,
    // 1000 and then 0 leave the total at 132072 and the largest at 65536.
    qint64 readData(char* data, qint64 size) override
    {
        const qint64 got = inner_->read(data, size);
        if (got > 0) {
            *total_ += got;
            *largest_ = std::max(*largest_, got);
        }
        return got;
    }
    // The device is read-only, so any write fails.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QIODevice> inner_;
    // Running sum of bytes read, kept by the caller.
    qint64* total_;
    // Largest single read seen, kept by the caller.
    qint64* largest_;
};

// The disk, counting by file what is read whole, what is read as it goes
// (and the most one read takes), and the first bytes asked for.
class CountingFiles : public SiteFiles {
public:
    // Paths read whole through ReadInPieces. Tests assert that large files and SVG files read as
    // they go never appear here.
    QSet<QString> readWhole;
    // Bytes read through Stream devices, summed over every opening of the path. Two full readings
    // of a 1000-byte file leave 2000.
    QHash<QString, qint64> streamed;
    // The most any one read took for each path; tests hold it to 64 KiB or less.
    QHash<QString, qint64> largestRead;
    // The largest head size asked for each path. value() gives 0 for a path whose head was never
    // asked, which is what a test expects of a file not read as a page.
    QHash<QString, qsizetype> headAsked;
    // Records the path and then reads as the base class does, so the result the check gets is
    // unchanged.
    FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause) override
    {
        readWhole.insert(path);
        return SiteFiles::ReadInPieces(path, bytes, pause);
    }
    std::optional<QByteArray> ReadHead(const QString& path, qsizetype size) override
    {
        // Keeps the maximum, so a later call with a smaller size does not lower the recorded
        // value.
        headAsked[path] = std::max(headAsked.value(path), size);
        return SiteFiles::ReadHead(path, size);
    }
    std::unique_ptr<QIODevice> Stream(const QString& path) override
    {
        std::unique_ptr<QIODevice> file = SiteFiles::Stream(path);
        // A file that cannot be opened is passed on as null and adds no counter entry.
        if (!file)
            return nullptr;
        // streamed[path] and largestRead[path] create zero entries on the first opening of a path.
        // A later opening of the same path adds to the same entries.
        return std::make_unique<CountingDevice>(std::move(file), &streamed[path], &largestRead[path]);
    }
    // Empties every record, so Check Links and Check Site can each be counted alone on the same
    // object.
    void clear()
    {
        readWhole.clear();
        streamed.clear();
        largestRead.clear();
        headAsked.clear();
    }
};
} // namespace

// Each test gets a fresh site folder from init, builds its pages there, and runs Check Site
// through check(), Check Links through AnalysePage, or both on the same files. It then compares
// the rows, the page count, the reports on disk and the messages shown.
class TestSiteCheck : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // Absolute path of the current test's site folder, set by init. check() shortens it to "~" in
    // rows.
    QString site;

    // Runs CheckSite on the site folder with the given main page and disk (by default DiskFiles())
    // and collects the formatted rows. The site's prefix is replaced before its parent's, because
    // the parent prefix is also a prefix of every site path. Example: with site "/t/x/site",
    // "/t/x/site/a.htm" becomes "~/a.htm" and "/t/x/outside.htm" becomes "^/outside.htm". In the
    // other order the first would become "^/site/a.htm".
    Checked check(const QString& mainPage = "index.htm", SiteFiles& files = DiskFiles())
    {
        Checked checked;
        SiteCheckHooks hooks;
        // The hook captures checked by reference; CheckSite calls it before it returns.
        hooks.row = [&checked, this](const ResultRow& row) {
            checked.rows << show(row).replace(site + "/", "~/").replace(QFileInfo(site).path() + "/", "^/");
        };
        checked.result = CheckSite(site, mainPage, hooks, files);
        return checked;
    }

private slots:
    // Resets the settings, the recorded UI and the global siteState. It then makes a folder named
    // by the current test function, with "site" inside it, so a test can also place files in the
    // folder above the site, as "up and out" and the report link case do.
    void init()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        // The window test reads siteState's QuickViewPosition, QuickViewLength and SiteErrorCount,
        // and valuesAreReportedByteForByte reads its PageTitle; a value left by an earlier test
        // would otherwise show through.
        siteState = SiteState{};
        const QString root = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        site = root + "/site";
        QDir().mkpath(site);
    }
    // Deletes the site manager window if one is open, then stops the session, so the next test
    // starts with no window.
    void cleanup()
    {
        if (SiteManager* open = SiteManager::Instance())
            delete open;
        session.stop();
    }

    // Drives the whole path through the GUI: open the site manager, select the main page, press
    // Check Site, then read the result list, the labels, the message and both reports, and
    // double-click rows into the quick view.
    void aSiteCheckedFromTheWindow()
    {
        // The lines end in CRLF, and the quick-view position checked later is the byte offset of
        // "missing.htm" in these exact bytes.
        put(site, "index.htm", "<html><head><title>Main</title></head><body>\r\n"
                               "<a href=\"a.htm\">A</a> <a href=\"missing.htm\">M</a>\r\n"
                               "<img src=\"nopic.gif\">\r\n</body></html>\r\n");
        // An empty title, so a.htm gives a Missing Title row.
        put(site, "a.htm", "<title></title><p>A</p>");
        // Shows the drive list a single volume, "/".
        DriveListBox::SetVolumeSource([] { return QList<Volume>{{"/", "", true}}; });
        // The saved working directory is the site, so the site manager's file list holds index.htm
        // for the click below to find.
        Settings::Save("Directory", "WorkingDirectory", site);
        QStringList viewed;
        // Replaces the quick view with a recorder of the current file, the position and the length
        // it is asked to show.
        Dialogs::Register(DialogName::QuickView, [&viewed] {
            viewed << shared.CurrentFile << QString::number(siteState.QuickViewPosition)
                   << QString::number(siteState.QuickViewLength);
        });
        session.start();
        // Opening the site manager through its menu item makes SiteManager::Instance() non-null.
        session.active()->Action(MenuItem::SiteManager)->trigger();
        SiteManager& window = *SiteManager::Instance();
        // Clicking index.htm selects it, and the title label then shows its title, "Main".
        const auto found = Gui::child<SiteFileList>(window, SiteManager::FileList)->findItems("index.htm", Qt::MatchExactly);
        QTest::mouseClick(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport(), Qt::LeftButton, {}, Gui::child<SiteFileList>(window, SiteManager::FileList)->visualItemRect(found.front()).center());
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::TitleValueLabel)->text(), QString("Main"));

        // A click on Check Site while the check runs is refused.
        int refused = 0;
        // Runs each time a result row is inserted. While the check is busy (AnalysisBusy 1) and
        // the button is disabled, it clicks the button and also calls RunSiteCheck directly. Both
        // must be refused: refused reaching 3 shows that the guard held at each of the three rows
        // inserted.
        connect(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->model(), &QAbstractItemModel::rowsInserted, this, [&window, &refused] {
            if (window.AnalysisBusy != 1 || Gui::child<QPushButton>(window, SiteManager::CheckSiteButton)->isEnabled())
                return;
            QTest::mouseClick(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton), Qt::LeftButton);
            window.RunSiteCheck();
            ++refused;
        });
        // Cleared so that only messages shown by the check itself are counted below.
        ui().clear();
        QTest::mouseClick(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton), Qt::LeftButton);
        QCOMPARE(refused, 3);

        QStringList rows;
        // Each row is read as its four visible columns plus column 1's UserRole data, which holds
        // the icon number.
        for (int i = 0; i < Gui::child<QTreeWidget>(window, SiteManager::ResultList)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->topLevelItem(i);
            rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3),
                                item->data(1, Qt::UserRole).toString()}.join(" | ");
        }
        // A missing title puts "Missing Title" in the link column and its explanation in the
        // status column. The third column holds the full path of the page that contains the error.
        QCOMPARE(rows, (QStringList{"missing.htm | Broken Link | " + site + "/index.htm |  | 2",
                                    "nopic.gif | Missing Image | " + site + "/index.htm |  | 4",
                                    "Missing Title | Web page is missing title | " + site + "/a.htm |  | 7"}));
        QCOMPARE(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->headerItem()->text(2), QString("Web page containing the error"));
        QCOMPARE(window.ResultListMode, QString("Site"));
        QCOMPARE(window.windowTitle(), QString("Site Quorvel - Main"));
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::TitleLabel)->text(), QString("Results:"));
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::CurrentFileValueLabel)->text(), QString());
        // The label text begins with a space, and the error count matches the three rows.
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::TitleValueLabel)->text(), QString(" 3 Errors in Site"));
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::SummaryLabel)->text(), QString("Number of page in site:  2"));
        QVERIFY(!Gui::child<QLabel>(window, SiteManager::SizeValueLabel)->isVisible());
        QCOMPARE(window.StatusText(), QString("Done!"));
        QCOMPARE(window.AnalysisBusy, 0);
        QVERIFY(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton)->isEnabled());
        QCOMPARE(siteState.SiteErrorCount, 3);
        // Exactly one message: the completion message naming the site folder and both report
        // files.
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(), "Web site analysis is complete.  Refer to the following files\r\n"
                                     " in the Web site's main folder (" + site + "/)\r\n"
                                     "for more information:\r\n\r\n-   BrokenLinks.txt\r\n-   LinkReport.txt");

        // Each page's block in LinkReport.txt starts with its full path. Its values follow on
        // lines indented ten spaces, starting with the title. a.htm's empty title gives a line of
        // ten spaces, followed by four section headings with nothing under them.
        const QByteArray main = (site + "/index.htm").toUtf8();
        const QByteArray a = (site + "/a.htm").toUtf8();
        QCOMPARE(bytesOf(site + "/LinkReport.txt"),
                 main + "\r\n          Main\r\n          a.htm\r\n          missing.htm\r\n          nopic.gif\r\n"
                        "\r\n\r\n" + a + "\r\n          \r\n   Frame Source Links:\r\n\r\n   Links:\r\n\r\n"
                        "   Background Image:\r\n\r\n   Images:\r\n");
        // BrokenLinks.txt lists only index.htm's two missing values. a.htm has its path line and
        // no entry, because a missing title is not written there.
        QCOMPARE(bytesOf(site + "/BrokenLinks.txt"),
                 main + "\r\n          missing.htm\r\n          nopic.gif\r\n\r\n\r\n" + a + "\r\n");

        // A double-click on a row shows the page that holds the error, at the value.
        ui().clear();
        // Rows 0 and 2 are the broken link and the missing title. Each is clicked to select it,
        // then double-clicked.
        for (int row : {0, 2}) {
            const QPoint at = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->visualItemRect(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->topLevelItem(row)).center();
            QTest::mouseClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
        }
        // Opening the quick view from a row shows no message.
        QVERIFY(ui().messages.isEmpty());
        // The broken link's position is the byte offset of "missing.htm" in index.htm, and its
        // length is 11, the length of that name. The missing title's position is 7 with length 0:
        // "<title>" is 7 bytes long and the title between the tags is empty.
        const qsizetype missing = bytesOf(site + "/index.htm").indexOf("missing.htm");
        QCOMPARE(viewed, (QStringList{site + "/index.htm", QString::number(missing), "11",
                                      site + "/a.htm", "7", "0"}));
        // Removes the recorder, whose lambda refers to the local viewed, so no later test calls
        // into it.
        Dialogs::Clear();
    }

    // Each data row gives extra files as name/content pairs, the main page's bytes, Check Site's
    // rows as check() formats them, and the number of pages found.
    void edgeCases_data()
    {
        QTest::addColumn<QStringList>("files");     // name, then content, in pairs
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("pages");

        // A title of blanks and the placeholder title count as missing. A page with no title
        // element at all gives no row. There are five pages: the main page and the four it links.
        QTest::newRow("titles") << QStringList{"t1.htm", "<title></title>", "t2.htm", "<title>   </title>",
                                               "t3.htm", "<TITLE>document TITLE should be typed here</TITLE>",
                                               "t4.htm", "<p>no title element"}
                                << QByteArray("<a href=\"t1.htm\"><a href=\"t2.htm\"><a href=\"t3.htm\"><a href=\"t4.htm\">")
                                << QStringList{"Missing Title | Web page is missing title | ~/t1.htm | 7",
                                               "Missing Title | Web page is missing title | ~/t2.htm | 7",
                                               "Missing Title | Web page is missing title | ~/t3.htm | 7"}
                                << 5;
        // The links use lower and upper case, blanks around "=", single, double and no quotes,
        // frames and iframes. All are read, and each missing target gives a row; the missing
        // picture is a Missing Image.
        QTest::newRow("spellings") << QStringList{}
                                   << QByteArray("<a href=\"low.htm\"> <A HREF = \"a.htm\"> <a href='b.htm'> <a href=c.htm> "
                                                 "<img alt=\"\" src=\"d.gif\"> <frame name=\"f\" src=\"e.htm\"> "
                                                 "<iframe src=\"in.htm\">")
                                   << QStringList{"e.htm | Broken Link | ~/index.htm | 2",
                                                  "in.htm | Broken Link | ~/index.htm | 2",
                                                  "low.htm | Broken Link | ~/index.htm | 2",
                                                  "a.htm | Broken Link | ~/index.htm | 2",
                                                  "b.htm | Broken Link | ~/index.htm | 2",
                                                  "c.htm | Broken Link | ~/index.htm | 2",
                                                  "d.gif | Missing Image | ~/index.htm | 4"}
                                   << 1;
        // Two comments in a row are two comments, as a browser reads them.
        QTest::newRow("comments") << QStringList{}
                                  << QByteArray("<!-- <a href=\"hidden.htm\"> --><!-- <a href=\"hidden2.htm\"> -->x"
                                                "<!--><a href=\"seen.htm\">")
                                  << QStringList{"seen.htm | Broken Link | ~/index.htm | 2"} << 1;
        // An empty address, a query alone and a bare "#" all name the main page itself, so none
        // gives a row.
        QTest::newRow("empty link: the page itself") << QStringList{} << QByteArray("<a href=\"\"> <a href=\"?x=1\"> <a href=\"#\">")
                                                     << QStringList{} << 1;
        // Anchor names must match whole: "#topic" does not match "topics". "b.htm#none" and
        // "gone.htm#p" are both Broken Anchor, whether the page is there or missing.
        QTest::newRow("anchors") << QStringList{"b.htm", "<a name=\"part\">"}
                                 << QByteArray("<a name=top><a name=topics><a name='sq'>"
                                               "<a href=\"#top\"> <a href=\"#topic\"> <a href=\"#sq\"> <a href=\"b.htm#part\"> "
                                               "<a href=\"b.htm#none\"> <a href=\"gone.htm#p\">")
                                 << QStringList{"#topic | Broken Anchor | ~/index.htm | 2",
                                                "b.htm#none | Broken Anchor | ~/index.htm | 2",
                                                "gone.htm#p | Broken Anchor | ~/index.htm | 2"}
                                 << 2;   // b.htm, named only with its fragments, is a page of the site
        // "/" and "./" resolve to the site's index.html and "dir/" to dir/index.html, giving three
        // pages; "sub/" names no folder and is a Broken Link.
        QTest::newRow("folders") << QStringList{"index.html", "<title>x</title>", "dir/index.html", "<title>y</title>"}
                                 << QByteArray("<a href=\"/\"> <a href=\"dir/\"> <a href=\"./\"> <a href=\"sub/\">")
                                 << QStringList{"sub/ | Broken Link | ~/index.htm | 2"} << 3;
        // "../outside.htm" lies outside the site folder yet is crawled as a page. Its broken link
        // is reported with its path shown under "^/", for four pages in all.
        QTest::newRow("up and out") << QStringList{"sub/p.htm", "<title>p</title><a href=\"../c.htm\">", "c.htm",
                                                   "<title>c</title>", "../outside.htm",
                                                   "<title>o</title><a href=\"gone.htm\">"}
                                    << QByteArray("<a href=\"sub/p.htm\"> <a href=\"../outside.htm\">")
                                    << QStringList{"gone.htm | Broken Link | ^/outside.htm | 2"} << 4;
        // A missing .cgi or .pl target is a "Broken CGI link" with icon 7, while an existing
        // script with a query gives no row. "a.place.htm" is no script, and "No.CGI" in capitals
        // gives a plain Broken Link.
        QTest::newRow("scripts") << QStringList{"cgi-bin/run.cgi", "#!", "Run.CGI", "<title>t</title>"}
                                 << QByteArray("<a href=\"cgi-bin/run.cgi?x=1\"> <a href=\"nope.cgi?y\"> <a href=\"x.pl\"> "
                                               "<a href=\"a.place.htm\"> <a href=\"Run.CGI\"> <a href=\"No.CGI\">")
                                 << QStringList{"nope.cgi?y | Broken CGI link | ~/index.htm | 7",
                                                "x.pl | Broken CGI link | ~/index.htm | 7",
                                                "a.place.htm | Broken Link | ~/index.htm | 2",
                                                "No.CGI | Broken Link | ~/index.htm | 2"}
                                 << 2;
        // The icon and status differ by how a file is linked and what its name ends with: a
        // missing .png in IMG is a Broken Link, a missing .gif in IMG is a Missing Image, and a
        // missing PDF in A shows icon 4.
        QTest::newRow("pictures and files") << QStringList{"style.css", "body { }", "pic.GIF", "gif", "doc.pdf", "pdf"}
                                            << QByteArray("<img src=\"no.png\"> <img src=\"no.gif\"> <a href=\"no.pdf\"> "
                                                          "<img src=\"pic.GIF\"> <a href=\"doc.pdf\"> <a href=\"style.css\">")
                                            << QStringList{"no.pdf | Broken Link | ~/index.htm | 4",
                                                           "no.png | Broken Link | ~/index.htm | 2",
                                                           "no.gif | Missing Image | ~/index.htm | 4"}
                                            << 2;
        // Every occurrence of a broken link gives its own row, two on index.htm and one on a.htm.
        // Pages that link each other are still counted once each, three in all.
        QTest::newRow("one broken link on two pages") << QStringList{"a.htm", "<title>a</title><a href=\"gone.htm\"><a href=\"index.htm\">",
                                                                     "b.htm", "<title>b</title><a href=\"a.htm\">"}
                                                      << QByteArray("<title>i</title><a href=\"a.htm\"> <a href=\"gone.htm\"> "
                                                                    "<a href=\"b.htm\"> <a href=\"gone.htm\">")
                                                      << QStringList{"gone.htm | Broken Link | ~/index.htm | 2",
                                                                     "gone.htm | Broken Link | ~/index.htm | 2",
                                                                     "gone.htm | Broken Link | ~/a.htm | 2"}
                                                      << 3;
        // Web, mail and FTP addresses are not checked, so they give no row in Check Site.
        QTest::newRow("remote") << QStringList{}
                                << QByteArray("<a href=\"http://example.com/#x\"> <a href=\"MAILTO:me@example.com\"> "
                                              "<a href=\"ftp://example.com/f\">")
                                << QStringList{} << 1;
        // An opened quote that never closes ends the reading of that tag. "open.htm" gives no row,
        // while the links before it still do.
        QTest::newRow("unterminated value") << QStringList{}
                                            << QByteArray("<img src=\"no.gif\"> <a href=\"gone.htm\"> <a href=\"open.htm> x")
                                            << QStringList{"gone.htm | Broken Link | ~/index.htm | 2",
                                                           "no.gif | Missing Image | ~/index.htm | 4"}
                                            << 1;
        // A link is found as a browser reads it when no file has its name as
        // written: escapes and character references decoded, the query cut.
        QTest::newRow("links as a browser reads them")
            << QStringList{"my page.htm", "<title>m</title>", "shop.asp", "<title>s</title>", "caf\u00e9.htm",
                           "<title>c</title><a name=\"here\">", "50%.htm", "<title>p</title>"}
            << QByteArray("<a href=\"my%20page.htm\"> <a href=\"shop.asp?id=2&amp;x=1\"> <a href=\"caf&#233;.htm\"> "
                          "<a href=\"caf&#xE9;.htm#here\"> <a href=\"50%.htm\"> <a href=\"no%20such.htm?x\">")
            << QStringList{"no%20such.htm?x | Broken Link | ~/index.htm | 2"} << 5;
        // Anchors named by id, script addresses, folders without their "/",
        // values in single, double or no quotes with blanks around "=", and
        // attributes in any order.
        QTest::newRow("attributes as a browser reads them")
            << QStringList{"docs/index.html", "<title>d</title><p id=\"intro\">", "x.html", "<title>x</title>", "pic.gif", "gif"}
            << QByteArray("<p id=\"top\"><a href=\"#top\"> <a href=\"docs#intro\"> <a href=\"docs\"> <a href=\"javascript:void(0)\"> "
                          "<a href='x.html'> <a href = \"x.html\"> <img alt=\"a\" src=\"pic.gif\"> <a href='gone.html'> "
                          "<a href = \"gone2.html\"> <a href=gone3.html> <img alt=\"a\" src=\"nopic.gif\"> <a href=\"nodir\"> "
                          "<a href=\"docs#none\">")
            << QStringList{"gone.html | Broken Link | ~/index.htm | 2", "gone2.html | Broken Link | ~/index.htm | 2",
                           "gone3.html | Broken Link | ~/index.htm | 2", "nodir | Broken Link | ~/index.htm | 2",
                           "docs#none | Broken Anchor | ~/index.htm | 2", "nopic.gif | Missing Image | ~/index.htm | 4"}
            << 3;
        // A "#" or "/" inside a title is not taken as a fragment or a folder, so the title gives
        // no row.
        QTest::newRow("a title with # and /") << QStringList{} << QByteArray("<title>C# tips/</title>") << QStringList{} << 1;
    }
    // Writes the pairs (i + 1 < size skips an odd last name), writes the main page last, and runs
    // Check Site. The error count must equal the number of expected rows, with the reports written
    // and no message shown.
    void edgeCases()
    {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, main);
        QFETCH(QStringList, rows);
        QFETCH(int, pages);
        for (qsizetype i = 0; i + 1 < files.size(); i += 2)
            put(site, files[i], files[i + 1].toUtf8());
        put(site, "index.htm", main);
        const Checked checked = check();
        QVERIFY(checked.result.ran);
        QCOMPARE(checked.rows, rows);
        QCOMPARE(checked.result.pages, pages);
        QCOMPARE(checked.result.errors, rows.size());
        QVERIFY(ui().messages.isEmpty());
        QVERIFY(checked.result.reportsWritten);
        // Every error but a missing title has its line in BrokenLinks.txt.
        const QByteArray broken = bytesOf(site + "/BrokenLinks.txt");
        // Counts the occurrences of CRLF followed by ten spaces, one per value listed in
        // BrokenLinks.txt. Example: "titles" expects 3 rows, all Missing Title, so 0 lines;
        // "spellings" expects 7.
        QCOMPARE(broken.count("\r\n          "), rows.size() - rows.filter("Missing Title").size());
    }

    // Check Links on one page and Check Site read a page's addresses alike,
    // as a browser does: the same links are broken in both, the others OK.
    void bothChecksReadAddressesAlike_data()
    {
        QTest::addColumn<QStringList>("files");        // name, then content, in pairs
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QStringList>("checkLinks");   // Check Links: link | status, in the list's order
        QTest::addColumn<QStringList>("checkSite");    // Check Site: its error rows (the site's folder "~")
        QTest::addColumn<int>("pages");

        QTest::newRow("addresses that name no file")
            << QStringList{"a.htm", "<title>a</title>"}
            << QByteArray("<a href=\"tel:+15550100\"> <a href=\"data:text/html,hi\"> <img src=\"data:image/gif;base64,R0lGOD\"> "
                          "<a href=\"news:comp.infosystems\"> <a href=\"Whats-Up+1.0:x\"> <a href=\"//example.com/page.html\"> "
                          "<a href=\"\\\\host\\share\\x.htm\"> <a href=\"java\nscript:go()\"> <a href=\"file://elsewhere/a.htm\"> "
                          "<a href=\"file://SITE/a.htm\"> <a href=\"file://SITE/gone.htm\"> <a href=\"c:\\site\\gone.htm\"> "
                          "<a href=\"http://example.com/\">")
            << QStringList{"file://SITE/a.htm | OK", "file://SITE/gone.htm | Broken Link", "c:\\site\\gone.htm | Broken Link",
                           "http://example.com/ | Unverified remote link"}
            << QStringList{"file://~/gone.htm | Broken Link", "c:\\site\\gone.htm | Broken Link"} << 2;
        // Anchors with letters outside ASCII match in any letter case, and through %XX escapes and
        // character references alike. latin.html is written in Latin-1, as set in the test method,
        // and its anchor is found all the same.
        QTest::newRow("anchors named outside ASCII")
            << QStringList{"other.html", "<h2 id=\"\u00fcber\">", "latin.html", "Windows-1252 <p id=\"\u00fcber\">"}
            << QByteArray("<title>caf\xC3\xA9</title><a name=\"caf\xC3\xA9\"></a><p id=\"na\xC3\xAFve\">"
                          "<a href=\"#caf\xC3\xA9\"> <a href=\"#NA\xC3\x8FVE\"> <a href=\"other.html#\xC3\xBC" "ber\"> "
                          "<a href=\"#caf%C3%A9\"> <a href=\"#caf&#233;\"> <a href=\"latin.html#\xC3\xBC" "ber\"> <a href=\"#gone\">")
            << QStringList{QString::fromUtf8("#caf\u00e9 | OK"), QString::fromUtf8("#NA\u00cfVE | OK"),
                           QString::fromUtf8("other.html#\u00fcber | OK"), "#caf%C3%A9 | OK", "#caf&#233; | OK",
                           QString::fromUtf8("latin.html#\u00fcber | OK"), "#gone | Broken Anchor"}
            << QStringList{"#gone | Broken Anchor"} << 3;
        // A script's src is checked as a link, but the text inside SCRIPT and STYLE is never read
        // for links.
        QTest::newRow("scripts")
            << QStringList{"here.js", "var x = 1;"}
            << QByteArray("<script src=\"miss.js\"></script><script type=\"text/javascript\" src=\"here.js\"></script>"
                          "<script>var u = \"<a href='gone.html'>\"; document.write('<img src=\"gone.gif\">');</script>"
                          "<style>/* <a href=\"gone2.html\"> */</style><a href=\"after.html\">")
            << QStringList{"miss.js | Broken Link", "here.js | OK", "after.html | Broken Link"}
            << QStringList{"miss.js | Broken Link", "after.html | Broken Link"} << 2;
        // With BASE "sub/", relative links and "#x" resolve inside sub/. "/top.html" resolves to
        // the site's top, and the top-level p.html is not the one found. There are four pages.
        QTest::newRow("a base")
            << QStringList{"sub/p.html", "<title>p</title>", "sub/pic.gif", "gif", "top.html", "<title>t</title>",
                           "sub/index.html", "<a name=\"x\">", "p.html", "<title>not this one</title>"}
            << QByteArray("<head><base href=\"sub/\"></head><a href=\"p.html\"> <a href=\"gone.html\"> <a href=\"/top.html\"> "
                          "<a href=\"#x\"> <a href=\"#y\"> <img src=\"pic.gif\">")
            << QStringList{"p.html | OK", "gone.html | Broken Link", "/top.html | OK", "#x | OK", "#y | Broken Anchor",
                           "pic.gif | OK"}
            << QStringList{"gone.html | Broken Link", "#y | Broken Anchor"} << 4;
        // Only the first BASE that has an href counts: the target-only BASE before it and the
        // "other/" after it are passed over. The empty link then names sub/p.html, and
        // "../index.htm" leads back to the main page.
        QTest::newRow("a base naming a file")
            << QStringList{"sub/p.html", "<title>p</title><a name=\"x\">"}
            << QByteArray("<base target=\"_top\"><base href=\"sub/p.html\"><base href=\"other/\"><a href=\"\"> <a href=\"#x\"> "
                          "<a href=\"../index.htm\">")
            << QStringList{" | OK", "#x | OK", "../index.htm | OK"} << QStringList{} << 2;
        // A BASE on the web makes every relative link remote: Check Links lists them as
        // unverified, and Check Site gives no row.
        QTest::newRow("a base on the web")
            << QStringList{"p.html", "<title>p</title>"}
            << QByteArray("<base href=\"http://example.com/\"><a href=\"p.html\"> <a href=\"#x\">")
            << QStringList{"p.html | Unverified remote link", "#x | Unverified remote link"} << QStringList{} << 1;
        // Blanks and line breaks at either end of a value are dropped, and breaks inside it are
        // removed, so "gone\n.html" is reported as "gone.html".
        QTest::newRow("blanks and line breaks")
            << QStringList{"page.html", "<title>p</title>", "pic.gif", "gif"}
            << QByteArray("<a href=\"\npage.html\"> <a href=\"pa\nge.html\"> <a href=\" page.html\t\"> <a href=\"page.html\r\n\"> "
                          "<img src=\"pi\r\nc.gif\"> <a href=\"gone\n.html\">")
            << QStringList{"page.html | OK", "page.html | OK", "page.html | OK", "page.html | OK", "gone.html | Broken Link",
                           "pic.gif | OK"}
            << QStringList{"gone.html | Broken Link"} << 2;
        // Markup inside an attribute's value, a comment, a style or a
        // script hides nothing and opens nothing.
        QTest::newRow("a script or style tag in a value")
            << QStringList{"first.html", "<title>f</title>"}
            << QByteArray("<a title=\"Use <script> tags\" href=\"first.html\">1</a> <a title='<style>' href=\"missing-after.html\">"
                          "<img src=\"missing-after.gif\">")
            << QStringList{"first.html | OK", "missing-after.html | Broken Link", "missing-after.gif | Missing Image"}
            << QStringList{"missing-after.html | Broken Link", "missing-after.gif | Missing Image"} << 2;
        // STYLE text hides a "<script>" written in it, SCRIPT text hides a "<style>", and neither
        // opens the other; the link after them is still read.
        QTest::newRow("a script tag in a style, a style tag in a script")
            << QStringList{}
            << QByteArray("<style>/* <script> */</style><script>var u = \"<a href='gone.html'>\";</script>"
                          "<script>var s = \"<style>\";</script><style>/* <a href=\"gone2.html\"> */</style><a href=\"after.html\">")
            << QStringList{"after.html | Broken Link"} << QStringList{"after.html | Broken Link"} << 1;
        // Text inside TITLE and TEXTAREA holds no links, and a "<!--" written inside script text
        // opens no comment.
        QTest::newRow("text areas, titles and a comment opened in a script")
            << QStringList{}
            << QByteArray("<title>T <a href=\"ti.html\"></title><textarea><a href=\"ta.html\"><img src=\"ta.gif\"></textarea>"
                          "<script>document.write(\"<!--\")</script><a href=\"after-script.html\"><!-- -->")
            << QStringList{"after-script.html | Broken Link"} << QStringList{"after-script.html | Broken Link"} << 1;
        // Links are read from pages only: a script, a style sheet, a text
        // file or a picture is looked for and counted, never read; a file
        // whose name does not tell is read when it begins as a page does.
        QTest::newRow("files that are no pages")
            << QStringList{"app.js", "var a = \"<a href='x.html'>\", i = \"<img src='y.gif'>\";",
                           "site.css", "/* <a href=\"z.html\"> */ body { background: url(\"w.gif\") }",
                           "notes.txt", "<a href=\"t.html\" name=\"t\">", "logo.png", "<a href=\"p.html\">",
                           "about", "<html><a href=\"gone-from-about.html\">", "LICENSE", "see <a href=\"l.html\">"}
            << QByteArray("<script src=\"app.js\"></script><link rel=\"stylesheet\" href=\"site.css\"><a href=\"notes.txt\">"
                          "<img src=\"logo.png\"><a href=\"about\"><a href=\"LICENSE\"><a href=\"notes.txt#t\"> <a href=\"notes.txt#\">")
            << QStringList{"app.js | OK", "site.css | OK", "notes.txt | OK", "about | OK", "LICENSE | OK", "notes.txt#t | OK",
                           "notes.txt# | OK", "logo.png | OK"}
            << QStringList{"gone-from-about.html | Broken Link"} << 7;
        // A folder's link finds its index page, whatever its query, and is
        // shown as written.
        QTest::newRow("a query after a folder")
            << QStringList{"index.html", "<title>i</title>", "sub/index.html", "<title>s</title>"}
            << QByteArray("<a href=\"/?lang=en\"> <a href=\"./?p=2\"> <a href=\"sub/?p=2\"> <a href=\"?p=2\"> <a href=\"sub?p=3\"> "
                          "<a href=\"nosub/?p=2\">")
            << QStringList{"/?lang=en | OK", "./?p=2 | OK", "sub/?p=2 | OK", "?p=2 | OK", "sub?p=3 | OK", "nosub/?p=2 | Broken Link"}
            << QStringList{"nosub/?p=2 | Broken Link"} << 3;
        // A script is a name whose extension is .cgi or .pl.
        QTest::newRow("CGI scripts by their extension")
            << QStringList{"jquery.placeholder.js", "x", "site.plugins.css", "x", "my.places.html", "<title>m</title>",
                           "cgi/run.cgi", "#!", "cgi/form.pl", "#!"}
            << QByteArray("<script src=\"jquery.placeholder.js\"></script><link href=\"site.plugins.css?v=3\">"
                          "<a href=\"my.places.html\"> <a href=\"cgi/run.cgi/more?x=1\"> <a href=\"cgi/form.pl?a=b\"> "
                          "<a href=\"gone.pl?x\"> <a href=\"cgi/gone.cgi/more\">")
            << QStringList{"jquery.placeholder.js | OK", "site.plugins.css?v=3 | OK", "my.places.html | OK",
                           "cgi/run.cgi/more?x=1 | Unverified CGI script", "cgi/form.pl?a=b | Unverified CGI script",
                           "gone.pl?x | Broken CGI link", "cgi/gone.cgi/more | Broken Link"}
            << QStringList{"gone.pl?x | Broken CGI link", "cgi/gone.cgi/more | Broken Link"} << 4;
        // Values, fragments and anchor names are decoded as a browser
        // decodes them, with the standard's named references.
        QTest::newRow("named character references")
            << QStringList{"caf\u00e9.html", "<title>c</title>", "b.html", "<p id=\"p<q>\"><p id=\"p&lt;r&gt;\">"}
            << QByteArray("<p id=\"caf\xC3\xA9\"><p id=\"a\xC2\xA0" "b\"><h2 id=\"t\xC3\xA4\">"
                          "<a href=\"caf&eacute;.html\"> <a href=\"b.html#p&lt;q&gt;\"> <a href=\"b.html#p<r>\"> "
                          "<a href=\"#caf&eacute;\"> <a href=\"#a&nbsp;b\"> <a href=\"#T&auml;\"> <a href=\"#caf&eacute;s\">")
            << QStringList{"caf&eacute;.html | OK", "b.html#p&lt;q&gt; | OK", "b.html#p<r> | OK", "#caf&eacute; | OK",
                           "#a&nbsp;b | OK", "#T&auml; | OK", "#caf&eacute;s | Broken Anchor"}
            << QStringList{"#caf&eacute;s | Broken Anchor"} << 3;
        // An empty fragment on an existing page is OK. On a missing file or folder it is a Broken
        // Anchor, not a Broken Link, and Check Site reports the same two rows.
        QTest::newRow("empty fragments")
            << QStringList{"page.html", "<title>p</title>"}
            << QByteArray("<a href=\"missing.html#\"> <a href=\"page.html#\"> <a href=\"#\"> <a href=\"nodir/#\">")
            << QStringList{"missing.html# | Broken Anchor", "page.html# | OK", "# | OK", "nodir/# | Broken Anchor"}
            << QStringList{"missing.html# | Broken Anchor", "nodir/# | Broken Anchor"} << 2;
        // SVG writes its links as XLINK:HREF: they are read as HREF is
        // (HREF first when a tag has both).
        QTest::newRow("links written xlink:href")
            << QStringList{"icons.svg", "<svg><symbol id=\"home\"/></svg>", "here.html", "<title>h</title>"}
            << QByteArray("<a href=\"missing-plain.html\">p</a><svg><a xlink:href=\"missing-svg.html\"><text>s</text></a>"
                          "<use xlink:href=\"missing-icons.svg#home\"/><image xlink:href=\"missing.png\"/>"
                          "<use XLINK:HREF=\"icons.svg#home\"/><a href=\"here.html\" xlink:href=\"not-read.html\">h</a></svg>")
            << QStringList{"missing-plain.html | Broken Link", "missing-svg.html | Broken Link",
                           "missing-icons.svg#home | Broken Anchor", "missing.png | Broken Link", "icons.svg#home | OK",
                           "here.html | OK"}
            << QStringList{"missing-plain.html | Broken Link", "missing-svg.html | Broken Link",
                           "missing-icons.svg#home | Broken Anchor", "missing.png | Broken Link"} << 3;
        // A fragment into an SVG picture names one of its IDs; one into any
        // other file that is no page (a PDF, a picture, a film, a text)
        // asks only that the file be there.
        QTest::newRow("fragments into files that are no pages")
            << QStringList{"icons.svg", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><symbol id=\"home\">"
                                        "<path d=\"M0 0\"/></symbol><symbol name=\"named\"/></svg>",
                           "manual.pdf", "%PDF-1.4", "clip.mp4", "mp4", "logo.png", "png", "README", "plain text"}
            << QByteArray("<svg><use href=\"icons.svg#home\"/></svg><img src=\"icons.svg#home\"><a href=\"icons.svg#home\">i</a>"
                          "<a href=\"icons.svg#nope\">n</a><a href=\"icons.svg#named\">n</a><a href=\"manual.pdf#page=3\">p</a>"
                          "<a href=\"gone.pdf#page=3\">g</a><a href=\"clip.mp4#t=10\">c</a><img src=\"logo.png#x\">"
                          "<a href=\"README#x\">r</a>")
            << QStringList{"icons.svg#home | OK", "icons.svg#home | OK", "icons.svg#nope | Broken Anchor",
                           "icons.svg#named | Broken Anchor", "manual.pdf#page=3 | OK", "gone.pdf#page=3 | Broken Anchor",
                           "clip.mp4#t=10 | OK", "README#x | OK", "icons.svg#home | OK", "logo.png#x | OK"}
            << QStringList{"icons.svg#nope | Broken Anchor", "icons.svg#named | Broken Anchor", "gone.pdf#page=3 | Broken Anchor"}
            << 5;
        // The page before a "#" is a page of the site as any other.
        QTest::newRow("pages linked only with a fragment")
            << QStringList{"guide.html", "<title>g</title><h2 id=\"install\">I</h2><a href=\"gone-from-guide.html\">x</a>",
                           "sub/deep.html", "<title>d</title><a name=\"top\"></a><img src=\"gone-deep.gif\">", "pic.gif", "gif"}
            << QByteArray("<a href=\"guide.html#install\">1</a><a href=\"sub/deep.html#top\">2</a><a href=\"guide.html#missing\">3</a>"
                          "<a href=\"pic.gif#x\">4</a>")
            << QStringList{"guide.html#install | OK", "sub/deep.html#top | OK", "guide.html#missing | Broken Anchor", "pic.gif#x | OK"}
            << QStringList{"guide.html#missing | Broken Anchor", "gone-from-guide.html | Broken Link", "gone-deep.gif | Missing Image"}
            << 3;
        // Pages in UTF-16 are read as their text, in both byte orders.
        QTest::newRow("pages in UTF-16")
            << QStringList{"guide-utf16le.html", "<h2 id=\"caf\u00e9\">c</h2><a href=\"gone-le.html\">", "guide-utf16be.html",
                           "<p name=\"na\u00efve\"><img src=\"gone-be.gif\">"}
            << Utf16File(u"<title>t</title><a href=\"guide-utf16le.html#caf\u00e9\">1</a> <a href=\"guide-utf16be.html#NA\u00cfVE\">2</a>"
                         u"<a href=\"guide-utf16le.html#gone\">3</a><a href=\"gone-16.html\">4</a>")
            << QStringList{QString::fromUtf8("guide-utf16le.html#caf\u00e9 | OK"), QString::fromUtf8("guide-utf16be.html#NA\u00cfVE | OK"),
                           "guide-utf16le.html#gone | Broken Anchor", "gone-16.html | Broken Link"}
            << QStringList{"guide-utf16le.html#gone | Broken Anchor", "gone-16.html | Broken Link", "gone-le.html | Broken Link",
                           "gone-be.gif | Missing Image"}
            << 3;
        // Inline SVG and MathML as a browser reads them: a self-closed
        // TITLE, STYLE or SCRIPT there holds nothing, and hides none of the
        // links after it.
        QTest::newRow("inline SVG with a self-closed title")
            << QStringList{}
            << QByteArray("<title>t</title><svg style=\"display:none\"><symbol id=\"i\"><path d=\"M0 0\"/></symbol></svg>"
                          "<svg width=\"16\" height=\"16\"><title/><use href=\"#i\"/></svg>"
                          "<a href=\"gone1.html\">1</a> <a href=\"gone2.html\">2</a> <a href=\"gone3.html\">3</a>")
            << QStringList{"#i | OK", "gone1.html | Broken Link", "gone2.html | Broken Link", "gone3.html | Broken Link"}
            << QStringList{"gone1.html | Broken Link", "gone2.html | Broken Link", "gone3.html | Broken Link"} << 1;
        // Self-closed STYLE and SCRIPT inside SVG hold nothing, and CDATA text hides the link
        // written in it. An SVG SCRIPT's href and xlink:href are checked as links.
        QTest::newRow("inline SVG with a self-closed style or script, CDATA, and scripts")
            << QStringList{"here.js", "var x = 1;"}
            << QByteArray("<title>t</title><svg><style/><path d=\"M0 0\"/></svg><a href=\"gone-after-style.html\">"
                          "<svg><script/></svg><a href=\"#after\"><svg><text><![CDATA[ 1 > 0 <a href=\"hidden.html\"> ]]></text>"
                          "<script href=\"gone.js\"></script><script xlink:href=\"here.js\"/></svg><p id=\"after\">"
                          "<a href=\"gone-after-cdata.html\">")
            << QStringList{"gone-after-style.html | Broken Link", "#after | OK", "gone.js | Broken Link", "here.js | OK",
                           "gone-after-cdata.html | Broken Link"}
            << QStringList{"gone-after-style.html | Broken Link", "gone.js | Broken Link", "gone-after-cdata.html | Broken Link"}
            << 2;
        // HTML inside SVG and MathML is read as HTML: its style's and text
        // area's text hold no links; a page linked from inside SVG is read.
        QTest::newRow("HTML inside inline SVG and MathML")
            << QStringList{"second.html", "<title>s</title><svg><title/></svg><a href=\"gone-from-second.html\">"}
            << QByteArray("<title>t</title><math><mi><style>/* <a href=\"hidden-in-style.html\"> */</style></mi></math>"
                          "<svg><foreignObject><textarea><a href=\"hidden-in-textarea.html\"></textarea></foreignObject>"
                          "<title>Icon</title><a href=\"second.html\"><text>2</text></a></svg><a href=\"gone-after-svg.html\">")
            << QStringList{"second.html | OK", "gone-after-svg.html | Broken Link"}
            << QStringList{"gone-after-svg.html | Broken Link", "gone-from-second.html | Broken Link"} << 2;
        // A page with a UTF-16 mark whose UTF-16 is broken in one place is
        // read as a browser reads it, that place as U+FFFD.
        QTest::newRow("pages in broken UTF-16")
            << QStringList{"odd-utf16be.html", "<title>o</title><a href=\"gone-odd.html\">"}
            << Utf16File(u"<title>t</title><a href=\"gone-lone.html\">1</a>\xD800<a href=\"odd-utf16be.html\">2</a>")
            << QStringList{"gone-lone.html | Broken Link", "odd-utf16be.html | OK"}
            << QStringList{"gone-lone.html | Broken Link", "gone-odd.html | Broken Link"} << 2;
        // A file whose name does not tell its kind is a page, or not, by its
        // first bytes, and only those are read of a file that is no page: a
        // film over the reading limit is there, not a file that cannot be
        // opened.
        QTest::newRow("linked files whose names do not tell their kind")
            << QStringList{"movie.mkv", "sparse:1610612736",
                           "notes", "<!DOCTYPE html><title>n</title><p id=\"top\"><a href=\"gone-from-notes.html\">",
                           "logo", binaryFile(QByteArray("\x89PNG\r\n\x1A\n<a href=\"gone-from-logo.html\">")),
                           "data.bin", binaryFile(QByteArray("\x00\x00\x01\x00<html>", 10))}
            << QByteArray("<a href=\"movie.mkv#t=10\">m</a><a href=\"movie.mkv\">m</a><a href=\"notes#top\">n</a>"
                          "<a href=\"notes#gone\">n</a><a href=\"logo#x\">l</a><a href=\"data.bin#y\">d</a>")
            << QStringList{"movie.mkv#t=10 | OK", "movie.mkv | OK", "notes#top | OK", "notes#gone | Broken Anchor", "logo#x | OK",
                           "data.bin#y | OK"}
            << QStringList{"notes#gone | Broken Anchor", "gone-from-notes.html | Broken Link"} << 5;
        // An SVG file is XML: an element closed by "/>" is empty, whatever
        // its name, an attribute's name has its letter case, and a view of
        // the whole picture is its top. One that is not well-formed is read
        // as a page is.
        QTest::newRow("SVG files read as XML")
            << QStringList{"icons.svg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">"
                                        "<g ID=\"capitals\"/><title/><symbol id=\"after-title\"/><style/>"
                                        "<symbol id=\"after-style\"/><script/><symbol id=\"after-script\"/></svg>",
                           "loose.svg", "<svg>&nbsp;<g id=\"kept\"/></svg>"}
            << QByteArray("<a href=\"icons.svg#after-title\">1</a><a href=\"icons.svg#after-style\">2</a>"
                          "<a href=\"icons.svg#after-script\">3</a><a href=\"icons.svg#svgView(viewBox(0,0,10,10))\">4</a>"
                          "<a href=\"icons.svg#capitals\">5</a><a href=\"icons.svg#nope\">6</a><a href=\"loose.svg#kept\">7</a>"
                          "<a href=\"loose.svg#svgView(viewBox(0,0,1,1))\">8</a><a href=\"loose.svg#svgView\">9</a>")
            << QStringList{"icons.svg#after-title | OK", "icons.svg#after-style | OK", "icons.svg#after-script | OK",
                           "icons.svg#svgView(viewBox(0,0,10,10)) | OK", "icons.svg#capitals | Broken Anchor",
                           "icons.svg#nope | Broken Anchor", "loose.svg#kept | OK", "loose.svg#svgView(viewBox(0,0,1,1)) | OK",
                           "loose.svg#svgView | Broken Anchor"}
            << QStringList{"icons.svg#capitals | Broken Anchor", "icons.svg#nope | Broken Anchor",
                           "loose.svg#svgView | Broken Anchor"} << 3;
        // A view of the whole picture is read as a browser reads the
        // fragment, its %XX escapes decoded: in its name and parentheses as
        // in its numbers, in a file that is not well-formed too. Into a page
        // it names nothing, and a view that is not closed is no view.
        QTest::newRow("percent-encoded SVG views")
            << QStringList{"icons.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g id=\"home\"/></svg>",
                           "loose.svg", "<svg>&nbsp;<g id=\"kept\"/></svg>", "page.html", "<title>p</title><p id=\"home\">"}
            << QByteArray("<a href=\"icons.svg#svgView(viewBox(0%2C0%2C10%2C10))\">1</a>"
                          "<a href=\"icons.svg#svgView%28viewBox(0,0,10,10)%29\">2</a>"
                          "<a href=\"icons.svg#%73vgView%28viewBox%280%2C0%2C10%2C10%29%29\">3</a>"
                          "<a href=\"loose.svg#svgView%28viewBox%280,0,1,1%29%29\">4</a>"
                          "<a href=\"icons.svg#svgView%28viewBox\">5</a>"
                          "<a href=\"page.html#svgView%28viewBox(0,0,10,10)%29\">6</a>")
            << QStringList{"icons.svg#svgView(viewBox(0%2C0%2C10%2C10)) | OK", "icons.svg#svgView%28viewBox(0,0,10,10)%29 | OK",
                           "icons.svg#%73vgView%28viewBox%280%2C0%2C10%2C10%29%29 | OK",
                           "loose.svg#svgView%28viewBox%280,0,1,1%29%29 | OK",
                           "icons.svg#svgView%28viewBox | Broken Anchor",
                           "page.html#svgView%28viewBox(0,0,10,10)%29 | Broken Anchor"}
            << QStringList{"icons.svg#svgView%28viewBox | Broken Anchor",
                           "page.html#svgView%28viewBox(0,0,10,10)%29 | Broken Anchor"} << 4;
        // An SVG file in capitals is SVG; a script linked with a fragment is
        // run, not read as a page; a page linked only with a fragment that
        // names nothing is read all the same.
        QTest::newRow("SVG in capitals, a script with a fragment, a page reached by a broken fragment")
            << QStringList{"ICONS.SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\"><symbol id=\"home\"/></svg>",
                           "cgi/run.cgi", "#!/bin/sh\necho '<a href=\"gone-from-cgi.html\">'",
                           "other.html", "<title>o</title><a href=\"gone-from-other.html\">"}
            << QByteArray("<a href=\"ICONS.SVG#home\">1</a><a href=\"ICONS.SVG#nope\">2</a><a href=\"cgi/run.cgi#x\">3</a>"
                          "<a href=\"other.html#nowhere\">4</a>")
            << QStringList{"ICONS.SVG#home | OK", "ICONS.SVG#nope | Broken Anchor", "cgi/run.cgi#x | OK",
                           "other.html#nowhere | Broken Anchor"}
            << QStringList{"ICONS.SVG#nope | Broken Anchor", "other.html#nowhere | Broken Anchor",
                           "gone-from-other.html | Broken Link"} << 3;
    }
    // Each file is written as its data row says. "sparse:" gives a file of that many bytes through
    // putSparse. "bytes:" writes the rest byte for byte. Otherwise the file's name picks the
    // encoding.
    void bothChecksReadAddressesAlike()
    {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, main);
        QFETCH(QStringList, checkLinks);
        QFETCH(QStringList, checkSite);
        QFETCH(int, pages);
        for (qsizetype i = 0; i + 1 < files.size(); i += 2) {
            const QString& name = files[i];
            if (files[i + 1].startsWith("sparse:")) {
                putSparse(site, name, files[i + 1].mid(7).toLongLong());
                continue;
            }
            if (files[i + 1].startsWith("bytes:")) {
                put(site, name, files[i + 1].mid(6).toLatin1());
                continue;
            }
            // The name tests run in order: "odd-utf16be" comes before "utf16be", since
            // "odd-utf16be.html" contains "utf16be" and would otherwise never get its extra byte
            // 'x', which gives the file an odd length. Utf16File's second argument is set for the
            // names marked "be".
            put(site, name, name.startsWith("latin")    ? files[i + 1].toLatin1()
                            : name.contains("utf16le") ? Utf16File(files[i + 1])
                            : name.startsWith("odd-utf16be") ? Utf16File(files[i + 1], true) + 'x'
                            : name.contains("utf16be") ? Utf16File(files[i + 1], true)
                                                       : files[i + 1].toUtf8());
        }
        // Replaces "SITE" in the main page with the site's path, as in the "addresses that name no
        // file" row.
        main.replace("SITE", site.toUtf8());
        put(site, "index.htm", main);
        // Check Links rows hold absolute paths, so the expected rows get the same replacement.
        // Check Site rows are already shortened by check().
        auto bySite = [this](QStringList rows) { return rows.replaceInStrings("SITE", site); };

        QStringList listed;
        // AnalysePage is Check Links on one page: a row for every link, whether it is OK or not.
        for (const ResultRow& row : AnalysePage(site + "/index.htm", site).rows)
            listed << row.link + " | " + row.status;
        QCOMPARE(listed, bySite(checkLinks));

        const Checked checked = check();
        QStringList errors;
        // section(" | ", 0, 1) keeps the link and the status and drops the page and the icon.
        for (const QString& row : checked.rows)
            errors << row.section(" | ", 0, 1);
        QCOMPARE(errors, checkSite);
        QCOMPARE(checked.result.pages, pages);
        QVERIFY(ui().messages.isEmpty());
        // The reports hold every address on one line of its own.
        for (const QByteArray& line : bytesOf(site + "/LinkReport.txt").split('\n'))
            QVERIFY2(line.isEmpty() || line.endsWith('\r'), line.constData());
    }

    // Inline SVG and MathML amid the page's own elements: both checks read
    // each page of InlineForeignCases.h as a browser reads it, and list the
    // links and pictures of the elements a browser makes (none in an
    // element's text), the missing link and picture at its end among them
    // when a browser reads that far. One site holds every page, each with
    // missing files of its own names, linked from its main page: Check Site
    // checks it once, and Check Links each page; every page's rows are
    // compared, and each page that differs is named.
    void inlineSvgAndMathMlAmidThePage()
    {
        // Each case page is written as caseN.htm with its "gone" names turned into "caseN-gone",
        // so every missing target is unique to its page and its rows can be traced back to it.
        const QList<InlineForeignCases::Case> cases = InlineForeignCases::All();
        QByteArray main = "<title>Cases</title>";
        QStringList names;
        for (qsizetype i = 0; i < cases.size(); ++i) {
            names << QStringLiteral("case%1").arg(i);
            put(site, names[i] + ".htm", QString(cases[i].page).replace("gone", names[i] + "-gone").toUtf8());
            // The main page links every case page, so one Check Site run reaches them all.
            main += "<a href=\"" + names[i].toUtf8() + ".htm\">" + QByteArray::number(i) + "</a>\n";
        }
        put(site, "index.htm", main);
        QHash<QString, QStringList> errorsByPage;
        SiteCheckHooks hooks;
        hooks.row = [&errorsByPage](const ResultRow& row) {
            // A row's title column holds the full path of the page with the error, and
            // completeBaseName turns "/t/site/case3.htm" into "case3", the key used below.
            errorsByPage[QFileInfo(row.title).completeBaseName()] << row.link + " | " + row.status;
        };
        // Every case page plus the main page.
        QCOMPARE(CheckSite(site, "index.htm", hooks).pages, cases.size() + 1);

        QStringList differing;
        for (qsizetype i = 0; i < cases.size(); ++i) {
            // Each string of reading that begins with '<' is an element a browser makes; any other
            // string is not an element and is skipped.
            QStringList links, pictures, reading = cases[i].reading;
            for (const QString& element : reading.replaceInStrings("gone", names[i] + "-gone")) {
                if (!element.startsWith(u'<'))
                    continue;
                // " href=[" is 7 characters long, so the link's value runs from just after it up
                // to the next "]". Example: "<a href=[case0-gone.html]>" finds " href=[" at 2, and
                // mid(9, 15) gives "case0-gone.html".
                const qsizetype href = element.indexOf(" href=[");
                if (href >= 0)
                    links << element.mid(href + 7, element.indexOf(u']', href) - href - 7) + " | Broken Link";
                // "<img src=[" is 10 characters long, so the picture's name starts at 10.
                if (element.startsWith("<img src=["))
                    pictures << element.mid(10, element.indexOf(u']') - 10) + " | Missing Image";
            }
            // Checks the case data against themselves: a case that a browser reads to its end
            // names a missing link, and one it does not read that far names none.
            QCOMPARE(!links.isEmpty(), InlineForeignCases::ReadToTheEnd(cases[i].reading));
            QStringList listed;
            for (const ResultRow& row : AnalysePage(site + "/" + names[i] + ".htm", site).rows)
                listed << row.link + " | " + row.status;
            const QStringList expected = links + pictures;
            // Differences are gathered rather than failed at once, so a single run names every
            // differing case, for each check.
            if (listed != expected)
                differing << cases[i].name + ": Check Links [" + listed.join(", ") + "], a browser [" + expected.join(", ") + "]";
            if (errorsByPage.value(names[i]) != expected)
                differing << cases[i].name + ": Check Site [" + errorsByPage.value(names[i]).join(", ") + "], a browser ["
                                 + expected.join(", ") + "]";
        }
        // Fails with the count of differences followed by one line per difference.
        QVERIFY2(differing.isEmpty(), qPrintable(QString::number(differing.size()) + " differ:\n" + differing.join(u'\n')));
    }

    // A linked page in broken UTF-16 (a lone surrogate, an odd last byte):
    // Check Links shows its title as Check Site reads it, UTF-16 with U+FFFD
    // at a broken place, in its row and in Check Site's report.
    void bothChecksReadALinkedPagesTitleAlike_data()
    {
        // For each row: the linked page's bytes, its title as Check Links shows it, and the bytes
        // of that title as LinkReport.txt writes it.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("written");   // in the report: as the page writes it (in UTF-8)
        const QByteArray lone("\x3D\xD8", 2);   // a high surrogate without its pair, little-endian
        // mid(2) drops the first two bytes of the second Utf16File value, so the page carries them
        // only at its start, with the lone surrogate between the two pieces. In the report,
        // "&amp;" stays as the page writes it, while the row shows it decoded to "&".
        QTest::newRow("LE, a lone surrogate after the title")
            << Utf16File(u"<html><title>Caf\u00e9 &amp; \U0001F600</title>") + lone + Utf16File(u"</html>").mid(2)
            << QString::fromUtf8("Caf\u00e9 & \U0001F600") << QByteArray("Caf\xC3\xA9 &amp; \xF0\x9F\x98\x80");
        // One extra byte after big-endian text leaves the title before it readable.
        QTest::newRow("BE, an odd last byte") << Utf16File(u"<TITLE>\u20ac rates</TITLE>\r\n", true) + "z"
                                              << QString::fromUtf8("\u20ac rates") << QByteArray("\xE2\x82\xAC rates");
        // A lone surrogate inside the title becomes U+FFFD in both the row and the report.
        QTest::newRow("LE, a lone surrogate in the title")
            << Utf16File(u"<title>a") + lone + Utf16File(u"b</title>").mid(2) << QString::fromUtf8("a\uFFFDb")
            << QByteArray("a\xEF\xBF\xBD" "b");
    }
    // Check Links of the main page must show the linked page's title in its row. Check Site's
    // report must then hold the same page's path with its title on the next line.
    void bothChecksReadALinkedPagesTitleAlike()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, title);
        QFETCH(QByteArray, written);
        put(site, "page.htm", page);
        put(site, "index.htm", "<title>Main</title><a href=\"page.htm\">p</a>");

        const PageAnalysis links = AnalysePage(site + "/index.htm", site);
        QStringList rows;
        for (const ResultRow& row : links.rows)
            rows << show(row);
        // The third column holds the linked page's title, and the icon is 1 for an OK link.
        QCOMPARE(rows, QStringList{"page.htm | OK | " + title + " | 1"});

        const Checked checked = check();
        QVERIFY(checked.result.reportsWritten);
        const QByteArray report = bytesOf(site + "/LinkReport.txt");
        // The page's block starts with its path line, followed by the title indented ten spaces.
        QVERIFY2(report.contains((site + "/page.htm\r\n          ").toUtf8() + written + "\r\n"), report.constData());
        QVERIFY(ui().messages.isEmpty());
    }

    void linkCyclesAndLinkedFilesEndOnce()
    {
        // index.htm reaches a.htm three ways: directly, through the symbolic link alias.htm, and
        // through "sub/../a.htm", which becomes reachable once sub exists.
        put(site, "index.htm", "<a href=\"a.htm\"><a href=\"alias.htm\"> <a href=\"sub/../a.htm\">");
        // a.htm and b.htm link each other and link back to the main page, closing two cycles.
        put(site, "a.htm", "<a href=\"b.htm\"><a href=\"index.htm\">");
        put(site, "b.htm", "<a href=\"a.htm\"><a href=\"./index.htm\">");
        QVERIFY(QFile::link(site + "/a.htm", site + "/alias.htm"));
        QDir().mkpath(site + "/sub");
        const Checked checked = check();
        // Three pages show that the alias and the dotted path were taken as a.htm, and that no
        // cycle made a page count twice.
        QCOMPARE(checked.result.pages, 3);
        QVERIFY(checked.rows.isEmpty());
        const QByteArray report = bytesOf(site + "/LinkReport.txt");
        // Counting the blank runs before the blocks after the first gives two, one each for a.htm
        // and b.htm; a duplicated block would make three.
        QCOMPARE(report.count("\r\n\r\n\r\n"), 2);   // two further pages
    }

    void aLongPageIsCheckedToItsEnd()
    {
        // The link comes after 40000 filler bytes and the picture after 30000 more, so a reading
        // that stopped after a first part of the page would miss both.
        QByteArray page = "<title>long</title>" + QByteArray(40000, 'x') + "<a href=\"late.htm\">"
                          + QByteArray(30000, 'y') + "<img src=\"late.gif\">";
        put(site, "index.htm", page);
        QCOMPARE(check().rows, (QStringList{"late.htm | Broken Link | ~/index.htm | 2",
                                            "late.gif | Missing Image | ~/index.htm | 4"}));
    }

    // A page that exists but cannot be read still counts as a page, gets a "Can't open file"
    // message, and keeps its block in both reports, with empty sections in LinkReport.txt.
    void aPageThatCannotBeReadKeepsItsBlock()
    {
        put(site, "index.htm", "<a href=\"ok.htm\">");
        put(site, "ok.htm", "<title>ok</title>");
        class Unreadable : public SiteFiles {
        public:
            QString path;
            // Only the one path fails; every other file is read from disk as usual.
            FileReading ReadInPieces(const QString& p, QByteArray* bytes, const ReadingPause& pause) override
            {
                return p == path ? FileReading::Unreadable : SiteFiles::ReadInPieces(p, bytes, pause);
            }
        } files;
        files.path = site + "/ok.htm";
        // Empty hooks: no row hook and no stop.
        const SiteCheckResult result = CheckSite(site, "index.htm", {}, files);
        QCOMPARE(result.pages, 2);
        QCOMPARE(ui().lastMessage(), "Can't open file: " + site + "/ok.htm");
        const QByteArray ok = (site + "/ok.htm").toUtf8();
        // The unreadable page's block ends the report, with its path followed by the four section
        // headings and nothing under them.
        QVERIFY(bytesOf(site + "/LinkReport.txt").endsWith("\r\n\r\n" + ok + "\r\n   Frame Source Links:\r\n\r\n   Links:\r\n"
                                                           "\r\n   Background Image:\r\n\r\n   Images:\r\n"));
        QVERIFY(bytesOf(site + "/BrokenLinks.txt").endsWith("\r\n\r\n" + ok + "\r\n"));
    }

    // Large files whose names do not tell their kind, linked with and
    // without a fragment from two pages: both checks read their first bytes
    // and no more, and say nothing of them.
    void largeLinkedFilesAreReadNoFurtherThanTheirFirstBytes()
    {
        // The sizes are 900 MiB, 1.5 GiB, 3 GiB and 5 GiB. Example: 900LL << 20 is 943718400
        // bytes.
        const QStringList large{"disk.img", "movie.mkv", "release.bin", "backup"};
        putSparse(site, "disk.img", 900LL << 20);
        putSparse(site, "movie.mkv", 1536LL << 20);
        putSparse(site, "release.bin", 3LL << 30);
        putSparse(site, "backup", 5LL << 30);
        QByteArray links;
        for (const QString& name : large)
            links += ("<a href=\"" + name + "\">get</a> <a href=\"" + name + "#t=10\">from 0:10</a>\n").toUtf8();
        put(site, "index.htm", "<title>Downloads</title>" + links + "<a href=\"more.html\">more</a>");
        // more.html repeats the links, so Check Site meets every large file from two pages.
        put(site, "more.html", "<title>More</title>" + links);
        class CountedFiles : public SiteFiles {
        public:
            QHash<QString, qint64> bytesRead;
            QSet<QString> readWhole;
            FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause) override
            {
                const FileReading read = SiteFiles::ReadInPieces(path, bytes, pause);
                readWhole.insert(path);
                // Adds the bytes only when the read succeeded; a failed read adds nothing.
                bytesRead[path] += read == FileReading::Read ? bytes->size() : 0;
                return read;
            }
            std::optional<QByteArray> ReadHead(const QString& path, qsizetype size) override
            {
                std::optional<QByteArray> bytes = SiteFiles::ReadHead(path, size);
                // A missing head adds nothing.
                bytesRead[path] += bytes ? bytes->size() : 0;
                return bytes;
            }
        } files;

        const SiteCheckResult result = CheckSite(site, "index.htm", {}, files);
        // Six pages: index.htm, more.html and the four large files.
        QCOMPARE(result.pages, 6);
        QCOMPARE(result.errors, 0);
        QStringList listed;
        for (const ResultRow& row : AnalysePage(site + "/index.htm", site, {}, files).rows)
            listed << row.link + " | " + row.status;
        QStringList expected;
        for (const QString& name : large)
            expected << name + " | OK" << name + "#t=10 | OK";
        // The four files, then more.html, each with status OK, in page order.
        QCOMPARE(listed, expected << "more.html | OK");
        QCOMPARE(messagesShown(), QStringList{});
        // A large file must never be read whole, and exactly two heads of it may be read: one by
        // Check Site, although four links on two pages name it, and one by Check Links.
        for (const QString& name : large) {
            const QString path = site + "/" + name;
            QVERIFY2(!files.readWhole.contains(path), qPrintable(name));
            // Once by each check.
            QCOMPARE(files.bytesRead.value(path), qint64(2 * kLinkedFileHeadBytes));
        }
    }

    // An SVG file linked by fragments is read as it goes, a little at a
    // time, and never whole: its IDs are found to its end, in any letter
    // case, and one it does not have is a broken anchor. One that is not
    // well-formed is read as a page is as far as its first
    // kSvgPageReadingBytes, cut between characters (its fault at the start:
    // an ID after them is not found), with the IDs read as XML before its
    // fault (at the end).
    void largeSvgFilesAreReadAsTheyGo_data()
    {
        // Each row gives the file's opening and closing around the groups, the fragments linked
        // with the status expected for each, whether the whole file is read as XML, and whether
        // its first bytes are read as a page.
        QTest::addColumn<QByteArray>("opening");      // before some 12 MB of groups with IDs "g0", "g1"...
        QTest::addColumn<QByteArray>("closing");      // after them
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QStringList>("statuses");    // of the links to them, in order
        QTest::addColumn<bool>("toItsEnd");           // read as XML to its end
        QTest::addColumn<bool>("asPage");             // its first bytes read as a page is
        // In a well-formed file, IDs are found up to its end and "LAST" matches "last"; its head
        // is never asked for as a page's.
        QTest::newRow("well-formed")
            << QByteArray("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><g id=\"first\"/>")
            << QByteArray("<g id=\"last\"/></svg>") << QStringList{"first", "g1000", "LAST", "nosuch"}
            << QStringList{"OK", "OK", "OK", "Broken Anchor"} << true << false;
        // "&nbsp;" is undefined in XML, so the file is not well-formed from its start and only its
        // first bytes are read, as a page is. "ID" in capitals and the non-ASCII ID are found
        // there, while "beyond", past those bytes, is a Broken Anchor.
        QTest::newRow("not well-formed at its start")
            << QByteArray("<svg>&nbsp;<g ID=\"early\"/><g id=\"caf\xC3\xA9\"/>") << QByteArray("<g id=\"beyond\"/></svg>")
            << QStringList{"early", "caf\u00e9", "g1000", "beyond", "nosuch"}
            << QStringList{"OK", "OK", "OK", "Broken Anchor", "Broken Anchor"} << false << true;
        // The fault comes only at the end, so the XML reading covers every ID before it, and the
        // head is also read as a page. That reading is how "ID" in capitals is found here, unlike
        // in a well-formed file.
        QTest::newRow("not well-formed at its end")
            << QByteArray("<svg><g ID=\"capitals\"/>") << QByteArray("<g id=\"last\"/>&nbsp;</svg>")
            << QStringList{"capitals", "g1000", "last", "nosuch"} << QStringList{"OK", "OK", "OK", "Broken Anchor"} << true
            << true;
    }
    void largeSvgFilesAreReadAsTheyGo()
    {
        QFETCH(QByteArray, opening);
        QFETCH(QByteArray, closing);
        QFETCH(QStringList, fragments);
        QFETCH(QStringList, statuses);
        QFETCH(bool, toItsEnd);
        QFETCH(bool, asPage);
        QByteArray svg = opening;
        int group = 0;
        // Appends groups with IDs g0, g1, and so on until the file reaches the given size. group
        // carries over between calls, so no ID repeats.
        auto addGroupsUpTo = [&svg, &group](qsizetype size) {
            for (; svg.size() < size; ++group)
                svg += "<g id=\"g" + QByteArray::number(group) + "\"><path d=\"M 0,0 L 10,10 L 20,0 L 30,10 L 40,0 Z\"/></g>\n";
        };
        // Stops 4096 bytes short of the page-reading limit, which leaves room for the padded DESC
        // below.
        addGroupsUpTo(kSvgPageReadingBytes - 4096);
        // A character of two bytes across the end of the first bytes read as a page is.
        svg += "<desc>";
        // Pads with spaces to kSvgPageReadingBytes - 1 bytes, so the two-byte character that
        // follows has its first byte at offset kSvgPageReadingBytes - 1, the last byte of the
        // head, and its second byte at offset kSvgPageReadingBytes, just past it.
        svg += QByteArray(kSvgPageReadingBytes - 1 - svg.size(), ' ');
        svg += "\xC3\xA9</desc>\n";
        // About 4 MiB of further groups beyond the limit, so a reading that stops at the limit is
        // seen to stop.
        addGroupsUpTo(kSvgPageReadingBytes + 4 * 1024 * 1024);
        svg += closing;
        put(site, "big.svg", svg);
        QByteArray page = "<title>t</title>";
        QStringList expected, errors;
        for (qsizetype i = 0; i < fragments.size(); ++i) {
            page += "<a href=\"big.svg#" + fragments[i].toUtf8() + "\">x</a>";
            expected << "big.svg#" + fragments[i] + " | " + statuses[i];
            // Only links whose status is not OK are Check Site rows.
            if (statuses[i] != "OK")
                errors << expected.back();
        }
        put(site, "index.htm", page);
        const QString path = site + "/big.svg";
        CountingFiles files;
        // The SVG file must never be read whole, and no single read may exceed 64 KiB. Read to its
        // end, the bytes streamed equal the file's size exactly, one full reading. Otherwise the
        // reading stops before 1 MiB. The head is asked for at kSvgPageReadingBytes + 1 bytes only
        // when the file is read as a page, and never otherwise.
        auto verifyRead = [&](const char* which) {
            QVERIFY2(!files.readWhole.contains(path), which);
            if (toItsEnd)
                QCOMPARE(files.streamed.value(path), qint64(svg.size()));
            else
                QVERIFY2(files.streamed.value(path) > 0 && files.streamed.value(path) < 1024 * 1024, which);
            QVERIFY2(files.largestRead.value(path) <= 64 * 1024, which);
            QCOMPARE(files.headAsked.value(path), asPage ? kSvgPageReadingBytes + 1 : 0);
        };

        QStringList listed;
        for (const ResultRow& row : AnalysePage(site + "/index.htm", site, {}, files).rows)
            listed << row.link + " | " + row.status;
        QCOMPARE(listed, expected);
        verifyRead("Check Links");

        // Cleared so the counts below are Check Site's alone.
        files.clear();
        const Checked checked = check("index.htm", files);
        QStringList errorRows;
        for (const QString& row : checked.rows)
            errorRows << row.section(" | ", 0, 1);
        QCOMPARE(errorRows, errors);
        // index.htm and big.svg.
        QCOMPARE(checked.result.pages, 2);
        verifyRead("Check Site");
        QCOMPARE(messagesShown(), QStringList{});
    }

    // The IDs of an SVG file that pages link by fragments: all of them while
    // they are few (the file is read once by a check, however many pages
    // ask), else those the fragments of a page ask for, the file read once
    // for each page that asks new ones. The rows are the same either way.
    void svgIdsAreHeldAsTheFragmentsAsk_data()
    {
        // Each row gives the number of IDs and how many full readings Check Site makes of the
        // file.
        QTest::addColumn<int>("ids");
        QTest::addColumn<int>("siteReadings");   // by Check Site; Check Links reads it once
        QTest::newRow("a thousand IDs, held whole") << 1000 << 1;
        QTest::newRow("a million IDs, those asked for") << 1000000 << 2;
    }
    void svgIdsAreHeldAsTheFragmentsAsk()
    {
        QFETCH(int, ids);
        QFETCH(int, siteReadings);
        QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
        for (int i = 0; i < ids; ++i)
            svg += "<g id=\"g" + QByteArray::number(i) + "\"/>\n";
        svg += "</svg>\n";
        put(site, "big.svg", svg);
        // The last ID written in capitals, "G999" for a thousand IDs, is found in any letter case.
        const QByteArray last = "G" + QByteArray::number(ids - 1);
        // index.htm asks for the first and last IDs and one that is missing, and links second.htm.
        // That page asks for new IDs, so with many IDs it needs another reading.
        put(site, "index.htm", "<title>t</title><a href=\"big.svg#g0\">1</a><a href=\"big.svg#" + last
                                   + "\">2</a><a href=\"big.svg#nosuch\">3</a><a href=\"second.htm\">4</a>");
        // "g%3100" decodes "%31" to "1" and so names g100, which exists in both rows. The svgView
        // fragment is OK without any ID, and "g5x" must not match g5.
        put(site, "second.htm", "<title>s</title><a href=\"big.svg#g5\">5</a><a href=\"big.svg#g0\">6</a>"
                                "<a href=\"big.svg#nosuch\">7</a><a href=\"big.svg#g%3100\">8</a>"
                                "<a href=\"big.svg#svgView(viewBox(0,0,1,1))\">9</a><a href=\"big.svg#g5x\">10</a>");
        const QString path = site + "/big.svg";
        CountingFiles files;
        const Checked checked = check("index.htm", files);
        QCOMPARE(checked.rows, (QStringList{"big.svg#nosuch | Broken Anchor | ~/index.htm | 2",
                                            "big.svg#nosuch | Broken Anchor | ~/second.htm | 2",
                                            "big.svg#g5x | Broken Anchor | ~/second.htm | 2"}));
        // One full reading when the IDs are held whole, two when only those asked for are held
        // (one per page that asks new ones). Example: a million IDs give twice the file's size.
        QCOMPARE(files.streamed.value(path), siteReadings * qint64(svg.size()));

        files.clear();
        QStringList listed;
        for (const ResultRow& row : AnalysePage(site + "/second.htm", site, {}, files).rows)
            listed << row.link + " | " + row.status;
        QCOMPARE(listed, (QStringList{"big.svg#g5 | OK", "big.svg#g0 | OK", "big.svg#nosuch | Broken Anchor",
                                      "big.svg#g%3100 | OK", "big.svg#svgView(viewBox(0,0,1,1)) | OK",
                                      "big.svg#g5x | Broken Anchor"}));
        // Check Links of second.htm alone reads the file once.
        QCOMPARE(files.streamed.value(path), qint64(svg.size()));
        QCOMPARE(messagesShown(), QStringList{});
    }

    // An SVG file over 1 GB, read as it goes, gets its rows as any other
    // (here its first bytes hold an ID, and the zeros after them end it as
    // XML: its first bytes are read as a page is).
    void anSvgFileOfAnyLengthGetsItsRows()
    {
        // Opened ReadWrite, which does not truncate, so the file keeps its 1.5 GiB length. Only
        // its start is overwritten with an SVG opening and one ID; every byte after that stays
        // zero.
        putSparse(site, "huge.svg", 1536LL << 20);
        {
            QFile file(site + "/huge.svg");
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.write("<svg xmlns=\"http://www.w3.org/2000/svg\"><g id=\"top\"/>");
        }
        put(site, "index.htm", "<title>t</title><a href=\"huge.svg#top\">1</a><a href=\"huge.svg#nosuch\">2</a>"
                               "<a href=\"huge.svg#svgView(viewBox(0,0,1,1))\">3</a>");
        // Only the missing ID is a row; the ID at the start and the view are found.
        QCOMPARE(check().rows, QStringList{"huge.svg#nosuch | Broken Anchor | ~/index.htm | 2"});
        QStringList listed;
        for (const ResultRow& row : AnalysePage(site + "/index.htm", site).rows)
            listed << row.link + " | " + row.status;
        QCOMPARE(listed, (QStringList{"huge.svg#top | OK", "huge.svg#nosuch | Broken Anchor",
                                      "huge.svg#svgView(viewBox(0,0,1,1)) | OK"}));
        QCOMPARE(messagesShown(), QStringList{});
    }

    // An SVG file that is there and cannot be read is named once by each
    // check, however often a fragment names it; no link to it is a broken
    // anchor (Check Links lists none of them).
    void anUnreadableSvgFileIsNamedOnce()
    {
        put(site, "icons.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g id=\"home\"/></svg>");
        put(site, "index.htm", "<title>t</title><a href=\"icons.svg#home\">1</a><a href=\"icons.svg#nope\">2</a>");
        // Both ways of reading the file fail for icons.svg: whole, and as a stream.
        class Unreadable : public SiteFiles {
        public:
            QString path;
            FileReading ReadInPieces(const QString& p, QByteArray* bytes, const ReadingPause& pause) override
            {
                return p == path ? FileReading::Unreadable : SiteFiles::ReadInPieces(p, bytes, pause);
            }
            std::unique_ptr<QIODevice> Stream(const QString& p) override { return p == path ? nullptr : SiteFiles::Stream(p); }
        } files;
        files.path = site + "/icons.svg";
        // Neither link, the present ID or the missing one, gives a row, and a single message names
        // the file although two links point to it.
        QCOMPARE(check("index.htm", files).rows, QStringList{});
        QCOMPARE(messagesShown(), QStringList{"Can't open file: " + files.path});
        ui().clear();
        QStringList listed;
        for (const ResultRow& row : AnalysePage(site + "/index.htm", site, {}, files).rows)
            listed << row.link + " | " + row.status;
        QCOMPARE(messagesShown(), QStringList{"Can't open file: " + files.path});
        // Check Links lists no row for either link to the unreadable file.
        QCOMPARE(listed, QStringList{});
    }

    // A page that is there but cannot be read, linked with and without
    // fragments from two pages, is named once by each check.
    void anUnreadablePageIsNamedOnce()
    {
        // locked.html is linked four times from two pages, with and without fragments.
        put(site, "index.htm", "<a href=\"locked.html#part\">1</a><a href=\"locked.html\">2</a><a href=\"locked.html#other\">3</a>"
                               "<a href=\"a.htm\">4</a>");
        put(site, "a.htm", "<title>a</title><a href=\"locked.html#part\">5</a>");
        put(site, "locked.html", "<title>l</title><a name=\"part\">");
        // Both the whole reading and the head reading fail for locked.html.
        class Unreadable : public SiteFiles {
        public:
            QString path;
            FileReading ReadInPieces(const QString& p, QByteArray* bytes, const ReadingPause& pause) override
            {
                return p == path ? FileReading::Unreadable : SiteFiles::ReadInPieces(p, bytes, pause);
            }
            std::optional<QByteArray> ReadHead(const QString& p, qsizetype size) override
            {
                return p == path ? std::nullopt : SiteFiles::ReadHead(p, size);
            }
        } files;
        files.path = site + "/locked.html";
        const SiteCheckResult result = CheckSite(site, "index.htm", {}, files);
        // index.htm, a.htm and locked.html: a page that cannot be read still counts.
        QCOMPARE(result.pages, 3);
        QCOMPARE(messagesShown(), QStringList{"Can't open file: " + files.path});
        ui().clear();
        // Check Links of index.htm names the same file once too.
        AnalysePage(site + "/index.htm", site, {}, files);
        QCOMPARE(messagesShown(), QStringList{"Can't open file: " + files.path});
    }

    // A page over 1 GB that a page links with a fragment is not read: Check
    // Site names it once, by its path, however it is linked and from where
    // (no broken anchor); Check Links says so in its rows, with no message.
    void aLinkedPageOverOneGigabyteIsNamedOnce_data()
    {
        // Each row gives the links the main page holds to the oversized page.
        QTest::addColumn<QByteArray>("links");
        QTest::newRow("a fragment") << QByteArray("<a href=\"over.html#s250\">s</a>");
        QTest::newRow("two fragments") << QByteArray("<a href=\"over.html#s250\">s</a><a href=\"over.html#s251\">t</a>");
        QTest::newRow("the page, then a fragment") << QByteArray("<a href=\"over.html\">all</a><a href=\"over.html#s250\">s</a>");
        QTest::newRow("a fragment, on a further page too")
            << QByteArray("<a href=\"more.htm\">more</a><a href=\"over.html#s250\">s</a>");
    }
    void aLinkedPageOverOneGigabyteIsNamedOnce()
    {
        QFETCH(QByteArray, links);
        // One byte more than kLargestReadFile.
        putSparse(site, "over.html", kLargestReadFile + 1);
        // more.htm links the same page with a fragment of its own, which matters when a row's
        // links include it.
        put(site, "more.htm", "<title>More</title><a href=\"over.html#s9\">s</a>");
        put(site, "index.htm", "<title>Home</title>" + links);
        const Checked checked = check();
        // A single message, whatever the links and the pages they come from, and no row: no
        // fragment is a Broken Anchor.
        QCOMPARE(messagesShown(), QStringList{"Can't open file: " + site + "/over.html"});
        QCOMPARE(checked.rows, QStringList{});
        QVERIFY(checked.result.ran);

        ui().clear();
        QStringList titles;
        for (const ResultRow& row : AnalysePage(site + "/index.htm", site).rows)
            if (row.link.startsWith("over.html"))
                titles << row.title;
        QVERIFY(!titles.isEmpty());
        // Every Check Links row for over.html shows TooLargeToOpenText as its title, and no
        // message is shown.
        QCOMPARE(titles, QStringList(titles.size(), TooLargeToOpenText()));
        QCOMPARE(messagesShown(), QStringList{});
    }

    // The anchors of a large page, linked with a fragment or the page's own,
    // are named with the check's pause asked as they go: each check asks it
    // again and again while it names them, and a stop heard midway ends the
    // check there, the fragment given no row.
    void aStopIsHeardWhileAPagesAnchorsAreNamed_data()
    {
        // Each row picks Check Site or Check Links, and a linked page's anchors or the page's own.
        // The row is the fragment's when the check runs uninterrupted.
        QTest::addColumn<bool>("wholeSite");
        QTest::addColumn<bool>("ownAnchors");
        QTest::addColumn<QString>("row");   // the fragment's, when the anchors are named whole
        QTest::newRow("Check Site, a linked page") << true << false << "long.htm#nosuch | Broken Anchor";
        QTest::newRow("Check Site, the page's own") << true << true << "#nosuch | Broken Anchor";
        QTest::newRow("Check Links, a linked page") << false << false << "long.htm#nosuch | Broken Anchor";
        QTest::newRow("Check Links, the page's own") << false << true << "#nosuch | Broken Anchor";
    }
    void aStopIsHeardWhileAPagesAnchorsAreNamed()
    {
        QFETCH(bool, wholeSite);
        QFETCH(bool, ownAnchors);
        QFETCH(QString, row);
        QByteArray anchors;
        // A hundred thousand anchors, n0 to n99999, none of them named "nosuch".
        for (int i = 0; i < 100000; ++i)
            anchors += "<a id=n" + QByteArray::number(i) + ">";
        const QByteArray link = ownAnchors ? "<a href=\"#nosuch\">x</a>" : "<a href=\"long.htm#nosuch\">x</a>";
        // The bytes of the page that names the anchors: the main page, with its link first, when
        // the anchors are its own; otherwise long.htm, which holds the anchors alone.
        const QByteArray naming = ownAnchors ? link + anchors : anchors;
        put(site, "index.htm", ownAnchors ? naming : link);
        put(site, "long.htm", anchors);
        // How often reading the page that names the anchors (its bytes and
        // its tags) asks the pause.
        int reading = 0;
        // Reads those same bytes once on a fresh SitePage with a pause that never stops, to count
        // how many times reading alone asks the pause.
        SitePage().SetBytes(naming, [&reading] {
            ++reading;
            return false;
        });
        // The disk, noting how often the check had asked its stop when it
        // read that page.
        class Files : public SiteFiles {
        public:
            QString path;
            const int* asks = nullptr;
            int asksAtRead = -1;
            // Records how many asks had been made when that page was first read; the guard on
            // asksAtRead ignores any later reads.
            FileReading ReadInPieces(const QString& p, QByteArray* bytes, const ReadingPause& pause) override
            {
                if (p == path && asksAtRead < 0)
                    asksAtRead = *asks;
                return SiteFiles::ReadInPieces(p, bytes, pause);
            }
        } files;
        files.path = site + (ownAnchors ? "/index.htm" : "/long.htm");

        struct Run {
            bool stopped = false;
            QStringList rows;
            int asksAtRow = -1;   // when the fragment's row came
        };
        // The check, stopped at the given asking (never at 0).
        auto run = [&](int stopAt) {
            Run done;
            int asks = 0;
            files.asks = &asks;
            files.asksAtRead = -1;
            auto stop = [&asks, stopAt] { return ++asks >= stopAt && stopAt > 0; };
            // Records each row and the ask count when it came, so the distance from the start of
            // naming can be measured.
            auto note = [&done, &asks](const ResultRow& r) {
                done.rows << r.link + " | " + r.status;
                done.asksAtRow = asks;
            };
            if (wholeSite) {
                SiteCheckHooks hooks;
                hooks.row = note;
                hooks.stop = stop;
                done.stopped = CheckSite(site, "index.htm", hooks, files).stopped;
            } else {
                AnalysisHooks hooks;
                hooks.row = note;
                hooks.stop = stop;
                done.stopped = AnalysePage(site + "/index.htm", site, hooks, files).stopped;
            }
            return done;
        };

        // An uninterrupted run must give the fragment's row and must have read the page.
        const Run whole = run(0);
        QVERIFY(!whole.stopped);
        QCOMPARE(whole.rows, QStringList{row});
        QVERIFY(files.asksAtRead >= 0);
        // Asks made before the page was read, plus the asks reading it takes, give the ask at
        // which naming the anchors begins.
        const int namingFrom = files.asksAtRead + reading;
        // At least 48 asks between the start of naming and the row show that the pause is asked
        // again and again while the anchors are named.
        QVERIFY2(whole.asksAtRow - namingFrom >= 48,
                 qPrintable(QStringLiteral("%1 after %2").arg(whole.asksAtRow - namingFrom).arg(namingFrom)));

        // A stop 24 asks into the naming must end the check there, with no row for the fragment.
        const Run stopped = run(namingFrom + 24);
        QVERIFY(stopped.stopped);
        QCOMPARE(stopped.rows, QStringList{});
    }

    void nothingToCheck()
    {
        // The main page given below is a picture, which the check refuses.
        put(site, "photo.JPG", "jpg");
        put(site, "index.htm", "<a href=\"x.htm\">");
        // A picture as the main page, or no main page at all, means no run, no report and no
        // message, although index.htm exists.
        QVERIFY(!check("photo.JPG").result.ran);
        QVERIFY(!check("").result.ran);
        QVERIFY(!QFile::exists(site + "/LinkReport.txt"));
        QVERIFY(ui().messages.isEmpty());
    }

    void reportsThatCannotBeWritten_data()
    {
        // Each row gives how the report is blocked and the reason expected, with "<report>"
        // standing for the report's path.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder where the report should be") << "folder" << "<report> is a folder. Nothing was written.";
        QTest::newRow("a full disk") << "full disk"
                                     << "There is not enough room on the disk to save <report>. The file on disk has "
                                        "not been changed.";
        QTest::newRow("a link to a file outside the site")
            << "link" << "<report> is a symbolic link; Corvane does not write through a link of this name. Nothing was written.";
    }

    void reportsThatCannotBeWritten()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        const QString report = site + "/LinkReport.txt";
        const QString outside = QDir(site).filePath("../outside.txt");
        put(site, "index.htm", "<a href=\"gone.htm\">");
        // An earlier report, whose contents must survive the full-disk case.
        put(site, "LinkReport.txt", "the old report");
        // A folder takes the report's name.
        if (obstacle == "folder") {
            QFile::remove(report);
            QDir().mkpath(report);
        } else if (obstacle == "link") {
            QFile::remove(report);
            QFile::remove(outside);
            // The report's name becomes a symbolic link to a file in the folder above the site.
            put(QFileInfo(outside).absolutePath(), "outside.txt", "not the site's");
            QVERIFY(QFile::link(outside, report));
        } else {
            // The first report's flush meets a full disk.
            WriteFaults::Fail(WriteFaults::Step::Close, 1, ENOSPC);
        }
        // The link to gone.htm still gives its row, whatever happens to the reports.
        const Checked checked = check();
        // Clears the fault right after the check, so no later write fails.
        WriteFaults::Clear();
        QCOMPARE(checked.rows.size(), 1);
        QVERIFY(!checked.result.reportsWritten);
        // The message names the site folder, then the reason with the report's path in place of
        // "<report>".
        QCOMPARE(SiteCheckMessage(checked.result),
                 "Web site analysis is complete, but the report files could not be written in the Web site's main folder ("
                     + site + "/).\r\n\r\n" + QString(reason).replace("<report>", report));
        // On a full disk the earlier report is left as it was.
        if (obstacle == "full disk")
            QCOMPARE(bytesOf(report), QByteArray("the old report"));
        // The file behind the link is left as it was.
        if (obstacle == "link")
            QCOMPARE(bytesOf(outside), QByteArray("not the site's"));
    }

    // Links to a device, a named pipe and a folder are broken links: the
    // check finishes at once, reading none of them.
    void specialFilesAreBrokenLinks()
    {
        // A named pipe with a page's name.
        QCOMPARE(::mkfifo(QFile::encodeName(site + "/pipe.htm").constData(), 0600), 0);
        // A folder with a page's name.
        QDir().mkpath(site + "/folder.htm");
        // A symbolic link to /dev/zero with a page's name.
        QVERIFY(QFile::link("/dev/zero", site + "/zero.htm"));
        // One "../" per '/' in the site's cleaned path climbs to the root. Example: "/t/x/site"
        // has three, so "../../../dev/zero" names /dev/zero.
        const QString up = QString("../").repeated(QDir::cleanPath(site).count('/'));
        put(site, "index.htm",
            ("<title>t</title><a href=\"" + up + "dev/zero\"><a href=\"pipe.htm\"><a href=\"folder.htm\">"
             "<a href=\"zero.htm\"><a href=\"ok.htm\">")
                .toUtf8());
        put(site, "ok.htm", "<title>ok</title>");
        QElapsedTimer timer;
        timer.start();
        const Checked checked = check();
        // Reading the pipe or /dev/zero would block or never end, so the whole check must finish
        // within five seconds.
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(checked.rows, (QStringList{up + "dev/zero | Broken Link | ~/index.htm | 2",
                                            "pipe.htm | Broken Link | ~/index.htm | 2",
                                            "folder.htm | Broken Link | ~/index.htm | 2",
                                            "zero.htm | Broken Link | ~/index.htm | 2"}));
        // index.htm and ok.htm; none of the special files counts as a page.
        QCOMPARE(checked.result.pages, 2);
        QVERIFY(checked.result.reportsWritten);
        QVERIFY(ui().messages.isEmpty());
    }

    void valuesAreReportedByteForByte()
    {
        // The title and link hold single bytes above 127, not UTF-8.
        put(site, "index.htm", "<title>Caf\xE9</title><a href=\"na\xEFve.htm\">");
        const Checked checked = check();
        // The row shows the link read one character per byte, spelled here in UTF-8.
        QCOMPARE(checked.rows, QStringList{QString::fromUtf8("na\xC3\xAFve.htm | Broken Link | ~/index.htm | 2")});
        // LinkReport.txt writes the page's own bytes unchanged.
        QVERIFY(bytesOf(site + "/LinkReport.txt").endsWith("          Caf\xE9\r\n          na\xEFve.htm\r\n"));
        // The title in siteState is read one character per byte, like the row.
        QCOMPARE(siteState.PageTitle, QString::fromUtf8("Caf\xC3\xA9"));
    }
};

CORVANE_TEST_MAIN(TestSiteCheck)
#include "test_sitecheck.moc"
