// The File Properties page's figures, computed from small folders of files:
// the kind of file, the page's weight with its pictures, the download time,
// and what the scan counts and what it leaves.

#include "TestEnvironment.h"

#include "core/SharedState.h"
#include "page/PageFileInfo.h"

#include <QDir>
#include <QFile>

using namespace PageProperties;

namespace {
// Opens the file for writing, which with QFile empties any earlier content. If it cannot open the
// file, qFatal stops the whole run, so no test goes on to measure a file it failed to make.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// A page of exactly the given size: the markup, then blanks.
void writePage(const QString& path, const QByteArray& markup, qsizetype size)
{
    // Pads with blanks up to size but never shortens. Markup longer than size is written whole. A
    // 180-byte markup with a size of 2,000 gets 1,820 blanks after it.
    QByteArray bytes = markup;
    if (bytes.size() < size)
        bytes.append(QByteArray(size - bytes.size(), ' '));
    write(path, bytes);
}

// Files on disk, except that the named one cannot be read.
class UnreadableFile : public SiteFiles {
public:
    // Holds the one path whose reading is refused.
    explicit UnreadableFile(QString path) : path_(std::move(path)) {}
    // Compares the path as an exact string, so only a request with that same spelling is refused.
    // Every other path, and the pause, goes on to SiteFiles unchanged.
    FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause) override
    {
        return path == path_ ? FileReading::Unreadable : SiteFiles::ReadInPieces(path, bytes, pause);
    }

private:
    QString path_;
};
} // namespace

// The folder is made once and shared by every test. Each test writes its own pages into it, and
// kinds removes each file it writes.
class TestPageFileInfo : public QObject {
    Q_OBJECT
    QString folder;

private slots:
    // The picture sizes are set so a sum shows which pictures were counted: a.gif 100, b.gif 10,
    // pics/dot.gif 500, back.gif 1,000, big.gif 7,000. So 110 reads as one a.gif and one b.gif,
    // and 210 as a.gif twice and b.gif once.
    void initTestCase()
    {
        folder = TestEnvironment::current().newFolder("site");
        QDir(folder).mkpath("pics");
        write(folder + "/back.gif", QByteArray(1000, 'b'));
        write(folder + "/pics/dot.gif", QByteArray(500, 'd'));
        write(folder + "/big.gif", QByteArray(7000, 'g'));
        write(folder + "/a.gif", QByteArray(100, 'a'));
        write(folder + "/b.gif", QByteArray(10, 'b'));
    }

    // A page of 2,000 bytes with a background of 1,000 bytes, a 500-byte
    // picture shown twice and a third picture inside a comment.
    void theWorkedExample()
    {
        // The padding makes the page exactly 2,000 bytes whatever its markup. The total is then
        // 2,000 + 1,000 for back.gif + 2 × 500 for dot.gif, counted once per occurrence, = 4,000.
        // The 7,000 bytes of big.gif sit inside a comment and are left out.
        const QString page = folder + "/index.htm";
        writePage(page,
                  "<HTML><HEAD><TITLE>  Our Team  </TITLE></HEAD>\r\n<BODY BACKGROUND=\"back.gif\">\r\n"
                  "<img src=\"pics/dot.gif\"> <IMG SRC=\"pics/dot.gif\">\r\n<!-- <IMG SRC=\"big.gif\"> -->\r\n</BODY></HTML>",
                  2000);
        const PageFileInfo info = ComputePageFileInfo(page);
        QCOMPARE(info.type, QString("File Type:     HTML Document"));
        QCOMPARE(info.name, "File name:     " + page);
        // The blanks around the title text are trimmed.
        QCOMPARE(info.title, QString("Web Page Title:     Our Team"));
        QCOMPARE(info.size, QString("File Size:     2000 bytes"));
        QCOMPARE(info.total, QString("File size including all images contained within it:     4000 bytes"));
        // At 28.8 kbit/s, or 3,600 bytes a second, the 4,000-byte total takes about 1.1 s, shown
        // as 0m 1s.
        QCOMPARE(info.time, QString("Time to download using a 28.8 modem:    0m 1s"));
        // The date depends on when the file was written, so only the caption and that some text
        // follows it are checked.
        QVERIFY(info.modified.startsWith("Last Modified:     "));
        QVERIFY(info.modified.size() > 25);
        QVERIFY(info.showIcon);
        QVERIFY(info.unreadablePage.isEmpty());
        QCOMPARE(shared.DownloadTime, 2LL);
    }

    // At 3,600 bytes a second, these rows match bytes ÷ 3,600 rounded with halves going to the
    // even second. So 1,800 is 0.5 → 0, 5,400 is 1.5 → 2 and 9,000 is 2.5 → 2, while 1,000,000 is
    // 277.8 → 278 s, shown as 4m 38s.
    void downloadTimes_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("time");
        QTest::newRow("1,800") << 1800 << " 0m 0s";
        QTest::newRow("5,400") << 5400 << " 0m 2s";
        QTest::newRow("9,000") << 9000 << " 0m 2s";
        QTest::newRow("100,000") << 100000 << " 0m 28s";
        QTest::newRow("1,000,000") << 1000000 << " 4m 38s";
    }
    void downloadTimes()
    {
        QFETCH(int, bytes);
        const QString page = folder + "/weight.html";
        // The page has no pictures, so its padded size alone sets the time.
        writePage(page, "<HTML><BODY></BODY></HTML>", bytes);
        // The prefix cut off has three blanks, but the line has four after the colon, so each
        // expected value keeps one leading blank.
        QTEST(ComputePageFileInfo(page).time.mid(QString("Time to download using a 28.8 modem:   ").size()), "time");
    }

    // Extensions match whatever their case (.HTM, .JPG). .shtml and .asp count as pages, while
    // .jpeg and .css are Unknown.
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("pageLines");   // title and total shown
        QTest::newRow(".shtml") << "p.shtml" << "File Type:     HTML Document" << true;
        QTest::newRow(".HTM") << "P.HTM" << "File Type:     HTML Document" << true;
        QTest::newRow(".asp") << "p.asp" << "File Type:     ASP Document" << true;
        QTest::newRow(".gif") << "p.gif" << "File Type:     GIF Image" << false;
        QTest::newRow(".jpg") << "p.JPG" << "File Type:     JPG Image" << false;
        QTest::newRow(".jpeg") << "p.jpeg" << "File Type:     Unknown" << false;
        QTest::newRow(".css") << "p.css" << "File Type:     Unknown" << false;
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(bool, pageLines);
        const QString path = folder + "/" + name;
        // 3,600 bytes take exactly one second. The content is no markup, so even for page kinds
        // the scan adds no pictures.
        write(path, QByteArray(3600, 'x'));
        const PageFileInfo info = ComputePageFileInfo(path);
        QTEST(info.type, "type");
        QCOMPARE(info.name, "File name:     " + path);
        QCOMPARE(info.size, QString("File Size:     3600 bytes"));
        QCOMPARE(info.time, QString("Time to download using a 28.8 modem:    0m 1s"));
        // Page kinds fill the title and total lines and show the icon. Pictures and other kinds
        // leave both lines empty and hide the icon.
        QCOMPARE(info.title.isEmpty(), !pageLines);
        QCOMPARE(info.total.isEmpty(), !pageLines);
        QCOMPARE(info.showIcon, pageLines);
        // Removed so that no p.* file stays behind in the shared folder.
        QFile::remove(path);
    }

    void anUnsavedDocument()
    {
        // The ":3" is dropped from the name line, and an unsaved document still counts as an HTML
        // page.
        const PageFileInfo info = ComputePageFileInfo("Untitled:3");
        QCOMPARE(info.type, QString("File Type:     HTML Document"));
        QCOMPARE(info.name, QString("File name:     Untitled"));
        // Nothing is measured: every other line keeps its caption.
        QCOMPARE(QStringList({info.title, info.size, info.modified, info.total, info.time}),
                 QStringList({"Web page Title:", "File Size:", "Last Modified:",
                              "File size including all images contained within it:", "Time to download using a 28.8 modem:"}));
        QVERIFY(info.showIcon);
    }

    // Only IMG SRC="..." with one blank, and BACKGROUND="..." after the end
    // of the title, are counted; a value is trimmed; an unterminated value
    // or comment ends what can be found.
    void whatTheScanCounts_data()
    {
        // WeighPage is called directly. pictureBytes holds the pictures alone, without the page's
        // own size.
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<qint64>("pictures");
        QTest::addColumn<QString>("title");
        // The case of IMG and SRC does not matter, and a repeated picture counts each time: 100 +
        // 100 + 10 = 210.
        QTest::newRow("each occurrence") << QByteArray("<img src=\"a.gif\"><IMG SRC=\"a.gif\"><Img Src=\"b.gif\">") << 210LL << "";
        QTest::newRow("spellings not counted")
            << QByteArray("<IMG  SRC=\"a.gif\"><IMG SRC=a.gif><IMG ALT=\"x\" SRC=\"a.gif\"><img src='a.gif'>"
                          "<IMG SRC = \"a.gif\"><IMG LOWSRC=\"a.gif\"><IMG DYNSRC=\"a.gif\">")
            << 0LL << "";
        // The value is trimmed before lookup, so "  a.gif " finds a.gif's 100 bytes.
        QTest::newRow("blanks around the name") << QByteArray("<IMG SRC=\"  a.gif \">") << 100LL << "";
        // A name that leads to no file in the folder adds nothing, and so does a URL.
        QTest::newRow("a missing file counts 0") << QByteArray("<IMG SRC=\"none.gif\"><IMG SRC=\"http://x/a.gif\">") << 0LL << "";
        // The BACKGROUND inside the title belongs to the title text, which keeps it as written.
        // Only b.gif's 10, after </TITLE>, is counted.
        QTest::newRow("background inside the title not counted")
            << QByteArray("<TITLE>BACKGROUND=\"a.gif\"</TITLE><BODY BACKGROUND=\"b.gif\">") << 10LL
            << "BACKGROUND=\"a.gif\"";
        QTest::newRow("background without a title") << QByteArray("<BODY BACKGROUND=\"a.gif\">") << 100LL << "";
        // The value for b.gif has no closing quote, so the scan stops there and only a.gif's 100
        // counts.
        QTest::newRow("an unterminated value ends the scan")
            << QByteArray("<IMG SRC=\"a.gif\"><IMG SRC=\"b.gif><p>more") << 100LL << "";
        // The unclosed comment hides a.gif, and b.gif before it gives 10.
        QTest::newRow("an unterminated comment runs to the end")
            << QByteArray("<IMG SRC=\"b.gif\"><!-- <IMG SRC=\"a.gif\">") << 10LL << "";
        // The second comment starts exactly where the first ends, and the a.gif inside it is
        // counted: 100 + 10 = 110.
        QTest::newRow("a comment right after another stays")
            << QByteArray("<!-- x --><!-- <IMG SRC=\"a.gif\"> --><IMG SRC=\"b.gif\">") << 110LL << "";
        // Without </TITLE> the title stays empty, yet the picture after it is still counted.
        QTest::newRow("a title without its end") << QByteArray("<TITLE>open <IMG SRC=\"a.gif\">") << 100LL << "";
        // A backslash acts as a folder separator, so pics\dot.gif finds the 500-byte file.
        QTest::newRow("backslashes") << QByteArray("<IMG SRC=\"pics\\dot.gif\">") << 500LL << "";
    }
    void whatTheScanCounts()
    {
        QFETCH(QByteArray, markup);
        const QString page = folder + "/scan.htm";
        write(page, markup);
        const PageWeight weight = WeighPage(page);
        // opened shows the page itself could be read, apart from what it weighs.
        QVERIFY(weight.opened);
        QTEST(weight.pictureBytes, "pictures");
        QTEST(weight.title, "title");
    }

    void anUnreadablePage()
    {
        const QString page = folder + "/locked.htm";
        // The file on disk holds 900 bytes. With its reading refused, the size, total and time
        // lines show 0 and the title line keeps only its caption.
        writePage(page, "<TITLE>T</TITLE><IMG SRC=\"a.gif\">", 900);
        UnreadableFile files(page);
        const PageFileInfo info = ComputePageFileInfo(page, files);
        QCOMPARE(info.unreadablePage, page);
        QCOMPARE(info.title, QString("Web Page Title:     "));
        QCOMPARE(info.size, QString("File Size:     0 bytes"));
        QCOMPARE(info.total, QString("File size including all images contained within it:     0 bytes"));
        QCOMPARE(info.time, QString("Time to download using a 28.8 modem:    0m 0s"));
    }

    void aTitleInUtf8()
    {
        const QString page = folder + "/utf8.htm";
        // The title bytes are UTF-8 for é and come back decoded as one character.
        write(page, "<TITLE>Caf\xC3\xA9</TITLE>");
        QCOMPARE(WeighPage(page).title, QString::fromUtf8("Caf\xC3\xA9"));
    }
};

CORVANE_TEST_MAIN(TestPageFileInfo)
#include "test_pagefileinfo.moc"
