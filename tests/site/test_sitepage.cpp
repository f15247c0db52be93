// A page as the link checks read it: byte for byte, read once as a browser
// reads it; the values of each kind with their places, the anchors and the
// base.

#include "SiteFixtures.h"
#include "Utf16File.h"

#include "site/SitePage.h"

namespace {
// The values of a kind, each as written with the 1-based place of what ends
// it (a row's text location): "value@place".
QStringList valuesOf(const SitePage& page, PageValueKind kind)
{
    QStringList values;
    for (const PageValue& value : page.Values(kind)) {
        values << QStringLiteral("%1@%2").arg(value.written).arg(value.end + 1);
        if (page.Text().mid(value.start, value.end - value.start) != value.written)
            values << QStringLiteral("(not where it is written)");
    }
    return values;
}
} // namespace

class TestSitePage : public QObject {
    Q_OBJECT

private slots:
    void aPageIsHeldByteForByte()
    {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        bytes += "\r\n\xC3\xA9 <!-- c --> <a href=\"x\">\n";
        const QString folder = TestEnvironment::current().newFolder("bytes");
        SiteFixtures::put(folder, "page.htm", bytes);
        SitePage page;
        QVERIFY(page.Open(folder + "/page.htm"));
        QCOMPARE(page.Text().toLatin1(), bytes);
        QVERIFY(!page.IsUtf8());
        QCOMPARE(valuesOf(page, PageValueKind::Link), QStringList{"x@" + QString::number(bytes.size() - 2)});
    }

    void anUnreadableFileKeepsThePage()
    {
        SitePage page;
        page.SetBytes("<title>kept</title>");
        QVERIFY(!page.Open(TestEnvironment::current().root() + "/missing.htm"));
        QVERIFY(!page.Open(TestEnvironment::current().root()));
        QCOMPARE(page.Text(), QString("<title>kept</title>"));
        QCOMPARE(page.Values(PageValueKind::Title).front().text, QString("kept"));
    }

    // A value reads as the user reads it: the bytes as the page is written
    // (UTF-8, else Windows-1252), then its character references.
    void valuesAreDecodedAsThePageIsWritten()
    {
        SitePage page;
        page.SetBytes("<title>Caf\xC3\xA9 &amp; caf&eacute;</title><a href=\"caf\xC3\xA9&#x2F;p&lt;q&gt;.html\">");
        QVERIFY(page.IsUtf8());
        QCOMPARE(page.Text().size(), 75);   // one character per byte
        const PageValue& title = page.Values(PageValueKind::Title).front();
        QCOMPARE(title.written, QString::fromLatin1("Caf\xC3\xA9 &amp; caf&eacute;"));
        QCOMPARE(page.Decode(title.written), QString::fromUtf8("Café &amp; caf&eacute;"));
        QCOMPARE(title.text, QString::fromUtf8("Café & café"));
        QCOMPARE(page.Values(PageValueKind::Link).front().text, QString::fromUtf8("café/p<q>.html"));
        page.SetBytes("<title>Caf\xE9 \x80 &euro;</title>");
        QCOMPARE(page.Values(PageValueKind::Title).front().text, QString::fromUtf8("Café € €"));
        // A page in UTF-16 is read as UTF-8: its links, anchors and title are
        // found and read as it is written.
        for (const bool bigEndian : {false, true}) {
            const QByteArray unicode = Utf16File(u"<title>Caf\u00e9</title><a href=\"\u00e9t\u00e9.htm#\u00e0\"><a name=\u00e0>", bigEndian);
            page.SetBytes(unicode);
            QVERIFY(page.IsUtf8());
            QCOMPARE(page.Values(PageValueKind::Title).front().text, QString::fromUtf8("Caf\xC3\xA9"));
            QCOMPARE(page.Values(PageValueKind::Link).front().text, QString::fromUtf8("\xC3\xA9t\xC3\xA9.htm#\xC3\xA0"));
            QCOMPARE(page.AnchorNames(), QSet<QString>{QString::fromUtf8("\xC3\x80")});
            QCOMPARE(AnchorNamesOfBytes(unicode), page.AnchorNames());
        }
        // Upper-casing keeps every position: the sharp s has no one-letter capital.
        QCOMPARE(UpperSameLength(QString::fromLatin1("stra\xDF" "e \xFF")), QString::fromUtf8("STRA\xC3\x9F" "E \xC5\xB8"));
    }

    // The links of a page as a browser reads its tags: in double, single or
    // no quotes, blanks around "=", in any order; the first of a name in a
    // tag; nothing in a comment, a value, or the text of a script, a style,
    // a text area or a title.
    void links_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("quotes and blanks") << "<a href=\"a\"><A HREF = 'b'><a\thref=c><a title=x href=d>"
                                           << QStringList{"a@11", "b@25", "c@36", "d@54"};
        QTest::newRow("only the first of a name") << "<a href=a href=b>" << QStringList{"a@10"};
        QTest::newRow("empty values") << "<a href=\"\"><a href=><a href>" << QStringList{"@10", "@20"};
        QTest::newRow("no tags") << "href=\"a\" a < b <!x href=y> <2 href=z>" << QStringList{};
        QTest::newRow("a quote never closed hides the rest") << "<x y=\"a><a href=b>" << QStringList{};
        QTest::newRow("cut off by the end") << "<a href=\"a\"><a href='b" << QStringList{"a@11"};
        QTest::newRow("another tag's attribute") << "<img src=a><a hrefx=b><abbr href=c><base href=d>" << QStringList{"c@35"};
        QTest::newRow("a link in a script's string") << "<script>var u = \"<a href='gone.html'>\";</script><a href=b>"
                                                     << QStringList{"b@58"};
        QTest::newRow("a link in a style") << "<STYLE type=text/css>/*<a href=x>*/</style ><a href=\"y\">" << QStringList{"y@55"};
        QTest::newRow("a script's source") << "<script src=\"s.js\" href=h><a href=x></script\t><a href=z>"
                                           << QStringList{"s.js@18", "z@56"};
        QTest::newRow("a script never closed") << "<script>x<a href=a>" << QStringList{};
        QTest::newRow("no script: a longer name") << "<scripts><a href=a></scripts>" << QStringList{"a@19"};
        QTest::newRow("a script tag in a value") << "<a title=\"Use <script> tags\" href=\"first.html\">1</a><a href=after.html>"
                                                 << QStringList{"first.html@46", "after.html@71"};
        QTest::newRow("a script tag in a style's text")
            << "<style>/* <script> */</style><script>var u = \"<a href='gone.html'>\";</script><a href=x>"
            << QStringList{"x@87"};
        QTest::newRow("a style tag in a script's string")
            << "<script>var s = \"<style>\";</script><style>/* <a href=\"gone.html\"> */</style><a href=x>"
            << QStringList{"x@86"};
        QTest::newRow("a comment opened in a script") << "<script>document.write(\"<!--\")</script><a href=x><!-- -->"
                                                      << QStringList{"x@49"};
        QTest::newRow("text areas and titles") << "<textarea><a href=t></textarea><title><a href=u></title><a href=x>"
                                               << QStringList{"x@66"};
        QTest::newRow("comments") << "<!-- <a href=1> --><!-- <a href=2> --><!--><a href=3><!-- x --!><a href=4>"
                                  << QStringList{"3@53", "4@74"};
        // Inline SVG as a browser reads it: a self-closed element there
        // holds nothing, and SVG's style and script hold markup.
        QTest::newRow("a self-closed title in SVG") << "<svg width=\"16\" height=\"16\"><title/><use href=\"#i\"/></svg><a href=a>"
                                                    << QStringList{"#i@50", "a@68"};
        QTest::newRow("self-closed style and script in SVG") << "<svg><style/><script/><a href=a></a></svg><a href=b>"
                                                             << QStringList{"a@32", "b@52"};
        QTest::newRow("SVG's scripts name their file by href")
            << "<svg><script href=\"a.js\"></script><script xlink:href=\"b.js\"/><script src=\"no.js\" href=\"c.js\"></script>"
               "</svg><script src=\"d.js\" href=\"no.js\"></script>"
            << QStringList{"a.js@24", "b.js@59", "c.js@92", "d.js@126"};
        QTest::newRow("CDATA in SVG") << "<svg><text><![CDATA[ 1 > 0 <a href=\"no\"> ]]></text></svg><a href=a>"
                                      << QStringList{"a@67"};
    }
    void links()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        SitePage page;
        page.SetBytes(text.toLatin1());
        QCOMPARE(valuesOf(page, PageValueKind::Link), values);
    }

    // Each kind of value from its own tags, in text order.
    void theKindsOfValues()
    {
        SitePage page;
        page.SetBytes("<title>One</title><title>Two</title><base href=b/><base href=c/>"
                      "<img src=a><iframe src=\"b\"></iframe><frame name=f src='c'><framex src=d><image src=e>"
                      "<body background=bg.gif><td background=\"td.gif\"><img alt=\"x\" src=f><a href=g>");
        QCOMPARE(valuesOf(page, PageValueKind::Title), (QStringList{"One@11", "Two@29"}));
        QCOMPARE(valuesOf(page, PageValueKind::Frame), (QStringList{"b@90", "c@121"}));
        QCOMPARE(valuesOf(page, PageValueKind::Image), (QStringList{"a@75", "e@149", "f@216"}));
        QCOMPARE(valuesOf(page, PageValueKind::Background), (QStringList{"bg.gif@173", "td.gif@196"}));
        QCOMPARE(valuesOf(page, PageValueKind::Link), QStringList{"g@226"});
        QVERIFY(page.Base());
        QCOMPARE(page.Base()->written, QString("b/"));
    }

    // Inside inline SVG, TITLE, IMAGE, BASE, IFRAME and SCRIPT are SVG's
    // elements: no title, image, base or frame of the page; their HREF
    // (or XLINK:HREF) is a link, as any other tag's.
    void htmlNamesInsideSvg()
    {
        SitePage page;
        page.SetBytes("<svg><title>Icon</title><image src=\"no.png\" href=\"pic.png\"/><base href=\"no/\"/>"
                      "<iframe src=\"no.html\"/><script src=\"no.js\" xlink:href=\"s.js\"/><p id=after>"
                      "<title>Page</title><img src=i.gif><a href=x>");
        QCOMPARE(valuesOf(page, PageValueKind::Title), QStringList{"Page@164"});
        QCOMPARE(valuesOf(page, PageValueKind::Image), QStringList{"i.gif@186"});
        QCOMPARE(valuesOf(page, PageValueKind::Frame), QStringList{});
        QCOMPARE(valuesOf(page, PageValueKind::Link), (QStringList{"pic.png@58", "no/@76", "s.js@138", "x@196"}));
        QVERIFY(!page.Base());
        QCOMPARE(page.AnchorNames(), QSet<QString>{"AFTER"});
    }

    // The anchors: every NAME and ID, in upper case, decoded as the page is,
    // none in a script's text or a comment.
    void anchors()
    {
        SitePage page;
        page.SetBytes("<a name=top><p id = 'Intro'><a name=\"x y\" id=z><script>'<a name=no>'</script><b id=caf&#233;>"
                      "<i id=\"na\xC3\xAFve\"><!-- <a name=hidden> --><p id=\"p&lt;q&gt;\"><p id=\"T&auml;\"><p id=\"a&nbsp;b\">");
        QCOMPARE(page.AnchorNames(), (QSet<QString>{"TOP", "INTRO", "X Y", "Z", QString::fromUtf8("CAF\u00c9"),
                                                    QString::fromUtf8("NA\u00cfVE"), "P<Q>", QString::fromUtf8("T\u00c4"),
                                                    QString::fromUtf8("A\u00a0B")}));
        QCOMPARE(AnchorNamesOfBytes("<a name=top><p id=\"caf\xE9\">"), (QSet<QString>{"TOP", QString::fromUtf8("CAF\u00c9")}));
    }

    // The anchors of a large page are named with the pause asked as they
    // go, once its tags are read, each way they are gathered: a set of
    // strings, the compact set of a linked page, and the page's own. It is
    // asked again and again, and a stop at its first asking there ends the
    // naming unfinished, the pause asked no more (the page's own are named
    // whole when asked again).
    void anchorsAreNamedWithThePause_data()
    {
        QTest::addColumn<int>("way");   // 0: AnchorNamesOfBytes, 1: AnchorNameSetOfBytes, 2: SitePage::AnchorNames
        QTest::newRow("a set of strings") << 0;
        QTest::newRow("a compact set") << 1;
        QTest::newRow("the page's own") << 2;
    }
    void anchorsAreNamedWithThePause()
    {
        QFETCH(int, way);
        constexpr int kAnchors = 100000;
        QByteArray bytes;
        QSet<QString> expected;
        for (int i = 0; i < kAnchors; ++i) {
            bytes += "<a id=n" + QByteArray::number(i) + ">";
            expected.insert("N" + QString::number(i));
        }
        // How often reading the bytes and the tags asks the pause, before
        // the anchors are named (the page's own: already read).
        int reading = 0;
        if (way != 2)
            SitePage().SetBytes(bytes, [&reading] {
                ++reading;
                return false;
            });
        QVERIFY(reading > 0 || way == 2);
        SitePage page;
        // The names gathered; the compact set's told by those expected
        // that it holds, and no other.
        auto gather = [&](const ReadingPause& pause) {
            switch (way) {
            case 0:
                return AnchorNamesOfBytes(bytes, AnchorAttributes::NameAndId, pause);
            case 1: {
                const AnchorNameSet compact = AnchorNameSetOfBytes(bytes, AnchorAttributes::NameAndId, pause);
                QSet<QString> held;
                for (const QString& name : expected)
                    if (compact.Contains(name))
                        held.insert(name);
                return compact.Size() == held.size() ? held : QSet<QString>{"(a name not expected)"};
            }
            default:
                page.SetBytes(bytes);
                return page.AnchorNames(pause);
            }
        };

        int asked = 0;
        QCOMPARE(gather([&asked] {
                     ++asked;
                     return false;
                 }),
                 expected);
        QVERIFY2(asked - reading >= kAnchors / 2048, qPrintable(QStringLiteral("%1 of %2").arg(asked - reading).arg(asked)));

        asked = 0;
        const QSet<QString> cut = gather([&asked, reading] { return ++asked > reading; });
        QCOMPARE(asked, reading + 1);
        QVERIFY2(cut.size() < expected.size(), qPrintable(QString::number(cut.size())));
        QVERIFY(cut.size() == 0 || cut.contains("N0"));
        if (way == 2)
            QCOMPARE(page.AnchorNames(), expected);
    }

    // The reader of the checks asks the pause once after each piece of a
    // file: of three pieces, three times, the whole file read; a stop at its
    // first asking ends the reading there, the bytes kept as they were.
    void aStopIsHeardBetweenThePiecesOfAFile_data()
    {
        QTest::addColumn<bool>("siteFiles");   // SiteFiles::ReadInPieces, else ReadRegularFileInPieces
        QTest::addColumn<qsizetype>("piece");
        QTest::newRow("the reader, pieces of 4 KB") << false << qsizetype(4096);
        QTest::newRow("the site's files") << true << kReadPieceBytes;
    }
    void aStopIsHeardBetweenThePiecesOfAFile()
    {
        QFETCH(bool, siteFiles);
        QFETCH(qsizetype, piece);
        const QByteArray line = "<p id=x>text</p>\r\n";
        QByteArray content;
        content.reserve(3 * piece);
        while (content.size() < 3 * piece)
            content += line;
        content.truncate(3 * piece);
        const QString folder = TestEnvironment::current().newFolder("pieces");
        SiteFixtures::put(folder, "page.htm", content);
        const QString path = folder + "/page.htm";

        // Whether it stopped, and what it read.
        auto read = [&](const ReadingPause& pause, QByteArray* bytes) {
            if (siteFiles)
                return DiskFiles().ReadInPieces(path, bytes, pause) == FileReading::Stopped;
            bool stopped = false;
            const ReadResult result = ReadRegularFileInPieces(path, bytes, piece, pause, &stopped);
            return result.ok() && stopped;
        };

        int asked = 0;
        QByteArray bytes = "kept";
        QVERIFY(!read(
            [&asked] {
                ++asked;
                return false;
            },
            &bytes));
        QCOMPARE(bytes, content);
        QCOMPARE(asked, 3);

        asked = 0;
        bytes = "kept";
        QVERIFY(read(
            [&asked] {
                ++asked;
                return true;
            },
            &bytes));
        QCOMPARE(asked, 1);
        QCOMPARE(bytes, QByteArray("kept"));
    }
};

CORVANE_TEST_MAIN(TestSitePage)
#include "test_sitepage.moc"
