// Picking files (FilePicker), link paths relative to the document, favourite
// addresses from shortcut files, links resolved against their folder, page
// titles, file lengths and download times.

#include "TestEnvironment.h"

#include "core/FilePicker.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "mainwindow/ApplicationState.h"

#include <QDir>

namespace {
// Writes the given bytes to path, creating or truncating the file; the tests use it to set up
// page, title and shortcut files inside a fresh folder.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On a failed open, QVERIFY records the failure and returns from this helper only, so the
    // calling test goes on and then fails at its own checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// Each slot runs after init, so the scripted UI holds no answers or requests from an earlier slot,
// and the two preference folders are the ones a browse falls back to.
class TestPagePaths : public QObject {
    Q_OBJECT
    ScriptedUi& ui() { return TestEnvironment::current().ui(); }

private slots:
    void init()
    {
        ui().clear();
        // Clears shared state such as LastBrowseFolder before the folders are set, so no test sees
        // a folder left by an earlier one.
        ResetApplicationState();
        prefs.WorkingDirectory = "/srv/web";
        prefs.ImageDirectory = "/srv/web/img";
    }

    void browseForAnImage()
    {
        FilePicker file;
        ui().answerFile({"/web/img/a.gif"});
        // The scripted UI answers the file dialog with this path, and BrowseForFile returns it
        // unchanged.
        QCOMPARE(file.BrowseForFile(FilePicker::Images), QString("/web/img/a.gif"));
        const FileDialogRequest& request = ui().fileRequests.back();
        QCOMPARE(request.initialFolder, QString("/srv/web/img"));
        QCOMPARE(request.title, QString("Browse"));
        // The request's index counts from zero: 1 picks the second of the four filters, the
        // graphics one, not All Files.
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(request.filters.value(1), QString("Graphics Files (*.jpeg *.jpg *.gif *.png)"));
        QCOMPARE(request.filters.size(), 4);
        // Path drops the trailing slash while LastBrowseFolder keeps it: "/web/img" against
        // "/web/img/".
        QCOMPARE(file.Path(), QString("/web/img"));
        QCOMPARE(file.Filename(), QString("a.gif"));
        QCOMPARE(file.PathAndFilename(), QString("/web/img/a.gif"));
        QCOMPARE(shared.LastBrowseFolder, QString("/web/img/"));

        // Cancel: nothing changes.
        QCOMPARE(file.BrowseForFile(FilePicker::Images), QString());
        // No answer is queued for the second call, so the dialog counts as cancelled and the
        // picked file and the last folder keep the first browse's values.
        QCOMPARE(file.Filename(), QString("a.gif"));
        QCOMPARE(shared.LastBrowseFolder, QString("/web/img/"));
    }

    // Each row gives a kind number, the folder the dialog should open in and the pipe-separated
    // filter string expected for that kind.
    void browseKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("filter");
        QTest::newRow("web pages") << 0 << "/srv/web"
                                   << "All Files (*.*)|*.*|HTML files (*.html, *.htm)|*.html;*.htm|ASP Files (*.asp)|*.asp";
        QTest::newRow("media") << 2 << "/srv/web"
                               << "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid"
                                  "|Flash Files (*.swf)|*.swf|Video Files (*.avi, *.mov, *.mpeg, *.mpg)|*.avi;*.mov;*.mpeg;*.mpg";
        QTest::newRow("java") << 3 << "/srv/web"
                              << "All Files (*.*)|*.*|Java Class files (*.class)|*.class|Java Archive files (*.jar)|*.jar";
        // Programs (executable files) first, then every file.
        QTest::newRow("programs") << 5 << "/srv/web" << "Programs|*|All Files (*.*)|*.*";
        // Kind 8 takes the folder and filter set on the object in browseKinds, not a built-in
        // pair.
        QTest::newRow("own filter") << 8 << "/home/me" << "All Files (*.*)|*.*|URL files (*.url)|*.url";
        // An unknown kind gets an empty filter but still opens in WorkingDirectory.
        QTest::newRow("unknown kind") << 42 << "/srv/web" << "";
    }
    void browseKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(QString, filter);
        FilePicker file;
        file.setInitDir("/home/me");
        file.setFilter("All Files (*.*)|*.*|URL files (*.url)|*.url");
        QCOMPARE(file.FilterForKind(kind), filter);
        // No answer is queued, so each browse is cancelled and returns an empty string, yet the
        // request is still recorded and can be checked.
        QCOMPARE(file.BrowseForFile(kind), QString());
        QCOMPARE(ui().fileRequests.back().initialFolder, folder);
        // The first specific kind is chosen: the second filter, or Programs, which comes first.
        QCOMPARE(ui().fileRequests.back().filterIndex, kind == 5 ? 0 : 1);
    }

    void aFileInTheRoot()
    {
        FilePicker file;
        ui().answerFile({"/a.gif"});
        file.BrowseForFile(FilePicker::WebPages);
        // For a file in "/" Path is empty while LastBrowseFolder is "/", so here the two differ by
        // more than the trailing slash.
        QCOMPARE(file.Path(), QString(""));
        QCOMPARE(file.Filename(), QString("a.gif"));
        QCOMPARE(shared.LastBrowseFolder, QString("/"));
        // A bare name has no folder part: GetPath returns a null string and GetFileName the whole
        // name.
        QCOMPARE(FilePicker::GetPath("a.gif"), QString());
        QCOMPARE(FilePicker::GetFileName("a.gif"), QString("a.gif"));
        QCOMPARE(FilePicker::GetFileName("/x/y/z.htm"), QString("z.htm"));
        QCOMPARE(FilePicker::GetPath("/x/y/z.htm"), QString("/x/y"));
    }

    // Browse, unlike BrowseForFile, takes the folder, filter, index, title and file name from the
    // object's own setters.
    void browseUsesTheObjectsSettings()
    {
        FilePicker file;
        file.setInitDir("/data");
        file.setFilter("Text|*.txt|All|*.*");
        // The object's index counts from one: 2 here becomes 1 in the request, which is the "All"
        // filter.
        file.setFilterIndex(2);
        file.setDialogTitle("Pick");
        file.setFilename("start.txt");
        ui().answerFile({"/data/sub/b.txt"});
        file.Browse();
        const FileDialogRequest& request = ui().fileRequests.back();
        QCOMPARE(request.initialFolder, QString("/data"));
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(request.title, QString("Pick"));
        QCOMPARE(request.fileName, QString("start.txt"));
        QCOMPARE(file.Filename(), QString("b.txt"));
        QCOMPARE(file.Path(), QString("/data/sub"));
        QCOMPARE(shared.LastBrowseFolder, QString("/data/sub/"));
        // A cancelled Browse keeps the file and folder of the earlier one.
        file.Browse();   // cancelled
        QCOMPARE(file.PathAndFilename(), QString("/data/sub/b.txt"));
    }

    // Link paths from the document's folder to the picked folder. Folder
    // names are compared with letter case: they are different folders.
    void relativePaths_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("relative");
        QTest::newRow("below") << "/web/index.htm" << "/web/images" << "images/";
        QTest::newRow("two below") << "/web/index.htm" << "/web/images/icons" << "images/icons/";
        QTest::newRow("beside") << "/web/sub/page.htm" << "/web/images" << "../images/";
        QTest::newRow("above") << "/web/sub/page.htm" << "/web" << "../";
        QTest::newRow("two up, two down") << "/web/a/b/p.htm" << "/web/c/d" << "../../c/d/";
        QTest::newRow("shared beginning of a name") << "/web/abc/p.htm" << "/web/abd" << "../abd/";
        QTest::newRow("same folder") << "/web/p.htm" << "/web" << "";
        QTest::newRow("same folder, trailing slash") << "/web/p.htm" << "/web/" << "";
        QTest::newRow("other letter case") << "/Web/p.htm" << "/web" << "../web/";
        QTest::newRow("root") << "/web/p.htm" << "/" << "../";
        // A document in "/" gives a path with no "../" step.
        QTest::newRow("document in the root") << "/p.htm" << "/img" << "img/";
        // A document name with no folder, an untitled one or a bare file name, gives an empty path
        // whatever folder was picked.
        QTest::newRow("untitled") << "Untitled:3" << "/web" << "";
        QTest::newRow("no folder") << "page.htm" << "/web" << "";
    }
    void relativePaths()
    {
        QFETCH(QString, document);
        QFETCH(QString, picked);
        QFETCH(QString, relative);
        QCOMPARE(GetRelativePath(document, picked), relative);
    }

    // Each row resolves a link found in folder against the site root "/web/" passed in
    // resolvingLinks; the result is split into the folder the link ends in and the rest of the
    // link.
    void resolvingLinks_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("resolvedFolder");
        QTest::addColumn<QString>("resolvedLink");
        QTest::newRow("parent") << "/web/sub/" << "../img/a.gif" << "/web/" << "img/a.gif";
        // A link starting with "/" is taken from the site root, not from the filesystem root.
        QTest::newRow("from the site root") << "/web/sub/" << "/index.htm" << "/web/" << "index.htm";
        // The link "/" alone gives the site root without its trailing slash as the folder and
        // keeps "/" as the link.
        QTest::newRow("site root itself") << "/web/sub/" << "/" << "/web" << "/";
        // Climbing stops at "/": further "../" steps are dropped, so the result is the filesystem
        // root rather than the site root.
        QTest::newRow("above the root") << "/web/" << "../../../x.htm" << "/" << "x.htm";
        // Backslashes count as separators and come back as forward slashes.
        QTest::newRow("backslashes") << "/web/sub/" << "..\\img\\a.gif" << "/web/" << "img/a.gif";
        QTest::newRow("same folder") << "/web/" << "./a.htm" << "/web/" << "a.htm";
        QTest::newRow("inner steps") << "/web/" << "a/./b/../c.htm" << "/web/" << "a/c.htm";
        QTest::newRow("down and further up") << "/web/sub/" << "a/../../x.htm" << "/web/" << "x.htm";
        // Only whole "." and ".." segments are steps; dots inside names are kept as they are.
        QTest::newRow("dots in a name") << "/web/" << "v1..2/page..htm" << "/web/" << "v1..2/page..htm";
        QTest::newRow("plain") << "/web/" << "a.htm" << "/web/" << "a.htm";
        QTest::newRow("a folder") << "/web/" << "docs/" << "/web/" << "docs/";
        // A bare ".." moves the folder up one level and leaves an empty link.
        QTest::newRow("parent folder") << "/web/a/" << ".." << "/web/" << "";
    }
    void resolvingLinks()
    {
        QFETCH(QString, folder);
        QFETCH(QString, link);
        QFETCH(QString, resolvedFolder);
        QFETCH(QString, resolvedLink);
        const ResolvedLink resolved = ResolveLink(folder, link, "/web/");
        QCOMPARE(resolved.folder, resolvedFolder);
        QCOMPARE(resolved.link, resolvedLink);
    }

    // halfSeconds counts half seconds, so 5 is 2.5 s; the expected values round a half to the even
    // second: 2.5 to 2, 3.5 to 4, and 120.5 to 120, which is 2 minutes 0 seconds.
    void downloadTimes_data()
    {
        QTest::addColumn<int>("halfSeconds");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("2.5 rounds down") << 5 << 0 << 2;
        QTest::newRow("3.5 rounds up") << 7 << 0 << 4;
        QTest::newRow("120.5") << 241 << 2 << 0;
        QTest::newRow("zero") << 0 << 0 << 0;
        // 100000 half seconds are 50000 s; 50000 / 60 gives 833 minutes with 20 seconds left over.
        QTest::newRow("long") << 100000 << 833 << 20;
    }
    void downloadTimes()
    {
        QFETCH(int, halfSeconds);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        // The result is not returned; it is written into the shared minutes and seconds, which the
        // checks read.
        ComputeDownloadTime(halfSeconds);
        QCOMPARE(shared.DownloadMinutes, minutes);
        QCOMPARE(shared.DownloadSeconds, seconds);
    }

    void filesAndLengths()
    {
        const QString folder = TestEnvironment::current().newFolder("files");
        writeFile(folder + "/a.htm", "12345");
        writeFile(folder + "/empty.htm", "");
        QVERIFY(FileExists(folder + "/a.htm"));
        QVERIFY(FileExists(folder + "/empty.htm"));
        QVERIFY(!FileExists(folder + "/missing.htm"));
        // A folder and an empty path do not count as files; GetFileLength gives -1 for a folder or
        // a missing file, while an empty file gives 0.
        QVERIFY(!FileExists(folder));
        QVERIFY(!FileExists(QString()));
        QCOMPARE(GetFileLength(folder + "/a.htm"), qint64(5));
        QCOMPARE(GetFileLength(folder + "/empty.htm"), qint64(0));
        QCOMPARE(GetFileLength(folder + "/missing.htm"), qint64(-1));
        QCOMPARE(GetFileLength(folder), qint64(-1));
    }

    void pageTitles()
    {
        const QString folder = TestEnvironment::current().newFolder("titles") + "/";
        // Tags are matched without regard to letter case, and blanks around the title are trimmed.
        writeFile(folder + "a.htm", "<html><HEAD><Title>  My page  </TITLE></head>");
        // The file holds a raw byte that is not valid UTF-8, yet the title is still expected to
        // read as Café.
        writeFile(folder + "b.html", "<title>Caf\xE9</title>");
        writeFile(folder + "c.htm", "<title>never closed");
        writeFile(folder + "PAGE.HTM", "<title>Upper</title>");
        // The title as a browser reads it: none in a comment or a script,
        // its references decoded.
        writeFile(folder + "d.htm", "<!-- <title>Old</title> --><script>'<title>No</title>'</script><title>T&amp;C &eacute;t&eacute;</title>");
        // An SVG's title is the picture's, not the page's.
        writeFile(folder + "e.htm", "<body><svg><title>Close</title><path d=\"M0 0\"/></svg><title>Page</title>");
        writeFile(folder + "f.htm", "<body><svg><title>Close</title></svg>");

        QCOMPARE(LinkedPageTitle(folder + "a.htm"), QString("My page"));
        QCOMPARE(LinkedPageTitle(folder + "b.html"), QString::fromUtf8("Café"));
        // A title that is never closed runs to the end of the file.
        QCOMPARE(LinkedPageTitle(folder + "c.htm"), QString("never closed"));
        QCOMPARE(LinkedPageTitle(folder + "d.htm"), QString::fromUtf8("T&C été"));
        QCOMPARE(LinkedPageTitle(folder + "e.htm"), QString("Page"));
        // An SVG title alone gives no page title.
        QCOMPARE(LinkedPageTitle(folder + "f.htm"), QString());
        // This existing file with an upper-case name gives no title and, as the next check shows,
        // no message either.
        QCOMPARE(LinkedPageTitle(folder + "PAGE.HTM"), QString());
        QVERIFY(ui().messages.isEmpty());

        // Only a file that cannot be opened leads to a message, here with an OK button only.
        QCOMPARE(LinkedPageTitle(folder + "gone.htm"), QString());
        QCOMPARE(ui().lastMessage(), "Can't open file: " + folder + "gone.htm");
        QCOMPARE(ui().messages.back().title, QString("Corvane 2002"));
        QCOMPARE(ui().messages.back().style, int(MbOkOnly));
    }

    // Each row gives a shortcut file's text and the URL expected from it; an empty result means
    // none was found.
    void shortcutFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("CR LF") << "[InternetShortcut]\r\nURL=http://example.org/\r\n" << "http://example.org/";
        QTest::newRow("LF, no last line break") << "[InternetShortcut]\nURL=http://a.example/x?y=1" << "http://a.example/x?y=1";
        QTest::newRow("CR") << "[InternetShortcut]\rURL=http://c.example/\rIconIndex=0" << "http://c.example/";
        QTest::newRow("another section first") << "[DEFAULT]\r\nBASEURL=http://base.example/\r\n[InternetShortcut]\r\n"
                                                  "IconIndex=1\r\nURL=http://real.example/\r\n" << "http://real.example/";
        // Section and key names are matched without letter case, and blanks around the key and the
        // value are dropped.
        QTest::newRow("letter case and blanks") << "[internetshortcut]\r\n url = http://b.example/ \r\n" << "http://b.example/";
        // A URL key counts only under the [InternetShortcut] section.
        QTest::newRow("URL in another section") << "[Other]\r\nURL=http://no.example/\r\n" << "";
        QTest::newRow("empty") << "" << "";
    }
    void shortcutFiles()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        QCOMPARE(InternetShortcutURL(text), url);
    }

    // GetFavoriteURL asks for a .url file, starting in the home folder, and returns the URL of its
    // [InternetShortcut] section rather than the BASEURL of [DEFAULT].
    void favoriteURL()
    {
        const QString folder = TestEnvironment::current().newFolder("favorites");
        writeFile(folder + "/site.url", "[DEFAULT]\r\nBASEURL=http://x.example/\r\n[InternetShortcut]\r\nURL=http://x.example/\r\n");
        ui().answerFile({folder + "/site.url"}, 1);
        QCOMPARE(GetFavoriteURL(), QString("http://x.example/"));
        const FileDialogRequest& request = ui().fileRequests.back();
        QCOMPARE(request.filters, QStringList({"All Files (*)", "URL files (*.url)"}));
        // The zero-based index 1 preselects the .url filter.
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(request.initialFolder, QDir::homePath());
        // No answer is queued for the second call, so it is cancelled and returns an empty string.
        QCOMPARE(GetFavoriteURL(), QString());   // cancelled
    }
};

CORVANE_TEST_MAIN(TestPagePaths)
#include "test_pagepaths.moc"
