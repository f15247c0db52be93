// The page holder of the site tools: loading byte for byte, cutting
// comments, and the step rule of the scans.

#include "SiteFixtures.h"
#include "Utf16File.h"

#include "site/SitePage.h"

class TestSitePage : public QObject {
    Q_OBJECT

private slots:
    void commentsAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        QTest::newRow("one comment") << "abc<!--x-->def" << "abcdef";
        QTest::newRow("at the start") << "<!-- head -->body" << "body";
        QTest::newRow("text after the last comment") << "a<!--x-->bcd" << "abcd";
        // The search for the next opening starts two characters after the
        // first comment's ">": the second comment stays, the third goes.
        QTest::newRow("two adjacent comments") << "a<!--1--><!--2-->b<!--3-->c" << "a<!--2-->bc";
        QTest::newRow("closing without opening") << "x-->y" << "x-->y";
        QTest::newRow("several lines") << "a\r\n<!-- one\r\ntwo -->\r\nb" << "a\r\n\r\nb";
        QTest::newRow("a comment inside a comment") << "a<!-- <!-- x -->b-->c" << "ab-->c";
        QTest::newRow("unterminated") << "abc<!--def" << "abc";
        QTest::newRow("unterminated after a comment") << "a<!--x-->b<!--c" << "ab";
        QTest::newRow("shortest comment") << "a<!---->b" << "ab";
        QTest::newRow("none") << "plain <b>text</b>" << "plain <b>text</b>";
        QTest::newRow("empty") << "" << "";
    }
    void commentsAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QCOMPARE(EraseComments(text), cut);
    }

    void aPageWithoutCommentsIsHeldByteForByte()
    {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        bytes += "\r\n\xC3\xA9 <a href=\"x\">\n";
        const QString folder = TestEnvironment::current().newFolder("bytes");
        SiteFixtures::put(folder, "page.htm", bytes);
        SitePage page;
        QVERIFY(page.Open(folder + "/page.htm"));
        QCOMPARE(page.Text().toLatin1(), bytes);
        QCOMPARE(page.Upper().size(), page.Text().size());
        QVERIFY(!page.IsUtf8());
        // After loading: caret 0, a new search, the scan marked finished.
        QCOMPARE(page.Caret, 0);
        QCOMPARE(page.FindPosition, 0);
        QVERIFY(page.NewSearch);
        QVERIFY(page.FindDone);
    }

    void anUnreadableFileKeepsTheText()
    {
        SitePage page;
        page.SetBytes("<title>kept</title>");
        QVERIFY(!page.Open(TestEnvironment::current().root() + "/missing.htm"));
        QVERIFY(!page.Open(TestEnvironment::current().root()));
        QCOMPARE(page.Text(), QString("<title>kept</title>"));
    }

    void valuesAreDecodedAsThePageIsWritten()
    {
        SitePage page;
        page.SetBytes("<title>Caf\xC3\xA9</title>");
        QVERIFY(page.IsUtf8());
        QCOMPARE(page.Text().size(), 20);   // one character per byte
        QCOMPARE(page.Decode(page.Text().mid(7, 5)), QString::fromUtf8("Caf\xC3\xA9"));
        page.SetBytes("<title>Caf\xE9 \x80</title>");
        QCOMPARE(page.Decode(page.Text().mid(7, 6)), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
        // A page in UTF-16 is scanned as UTF-8: its links, anchors and titles
        // are found and read as it is written.
        for (const bool bigEndian : {false, true}) {
            const QByteArray unicode = Utf16File(u"<title>Caf\u00e9</title><a href=\"\u00e9t\u00e9.htm#\u00e0\"><a name=\u00e0>", bigEndian);
            page.SetBytes(unicode);
            QVERIFY(page.IsUtf8());
            page.StartScan();
            QCOMPARE(page.Decode(page.Step(QStringLiteral("<TITLE>"), QStringLiteral("</TITLE>"))->value), QString::fromUtf8("Caf\xC3\xA9"));
            page.StartScan();
            const auto link = page.StepAttribute(u"HREF");
            QVERIFY(link);
            QCOMPARE(page.Decode(link->value), QString::fromUtf8("\xC3\xA9t\xC3\xA9.htm#\xC3\xA0"));
            QCOMPARE(page.AnchorNames(), QSet<QString>{QString::fromUtf8("\xC3\x80")});
            QCOMPARE(AnchorNamesOfBytes(unicode), page.AnchorNames());
        }
        // Upper-casing keeps every position: the sharp s has no one-letter capital.
        QCOMPARE(UpperSameLength(QString::fromLatin1("stra\xDF" "e \xFF")), QString::fromUtf8("STRA\xC3\x9F" "E \xC5\xB8"));
    }

    // Each search starts at the third character after the previous value's
    // closing delimiter; values are taken as written.
    void theStepRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<qsizetype>>("locations");
        QTest::newRow("two links") << "<a href=\"One.htm\">x</a><A HREF=\"two.htm\">"
                                   << QStringList{"One.htm", "two.htm"} << QList<qsizetype>{17, 40};
        QTest::newRow("next opening right after the quote") << "href=\"a\"href=\"b\"" << QStringList{"a"}
                                                              << QList<qsizetype>{8};
        QTest::newRow("one character between") << "href=\"a\" href=\"b\"" << QStringList{"a"} << QList<qsizetype>{8};
        QTest::newRow("two characters between") << "href=\"a\"  href=\"b\"" << QStringList{"a", "b"}
                                                  << QList<qsizetype>{8, 18};
        QTest::newRow("empty value") << "href=\"\" x" << QStringList{""} << QList<qsizetype>{7};
        QTest::newRow("value without its delimiter") << "href=\"a\" .. href=\"b" << QStringList{"a"}
                                                       << QList<qsizetype>{8};
        QTest::newRow("single quotes are not found") << "href='a' href=b" << QStringList{} << QList<qsizetype>{};
    }
    void theStepRule()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QList<qsizetype>, locations);
        SitePage page;
        page.SetBytes(text.toLatin1());
        page.StartScan();
        QStringList found;
        QList<qsizetype> where;
        int steps = 0;
        while (!page.FindDone && ++steps < 100) {
            if (const auto hit = page.Step(QStringLiteral("HREF=\""), QStringLiteral("\""))) {
                found << hit->value;
                where << hit->location;
                QCOMPARE(hit->valueStart + hit->value.size() + 1, hit->location);
            }
        }
        QCOMPARE(found, values);
        QCOMPARE(where, locations);
        QVERIFY(steps < 100);
    }

    // Attributes read as a browser reads them: in double, single or no
    // quotes, blanks around "=", in any order; the first of a name in a tag;
    // every "<" is looked at.
    void attributeScans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<qsizetype>>("locations");
        QTest::newRow("quotes and blanks") << "<a href=\"a\"><A HREF = 'b'><a\thref=c><a title=x href=d>"
                                           << QStringList{"a", "b", "c", "d"} << QList<qsizetype>{11, 25, 36, 54};
        QTest::newRow("only the first of a name") << "<a href=a href=b>" << QStringList{"a"} << QList<qsizetype>{10};
        QTest::newRow("empty values") << "<a href=\"\"><a href=><a href>" << QStringList{"", ""} << QList<qsizetype>{10, 20};
        QTest::newRow("no tags") << "href=\"a\" a < b <!x href=y> <2 href=z>" << QStringList{} << QList<qsizetype>{};
        QTest::newRow("a stray quote hides nothing") << "<x y=\"a><a href=b>" << QStringList{"b"} << QList<qsizetype>{18};
        QTest::newRow("cut off by the end") << "<a href=\"a\"><a href='b" << QStringList{"a"} << QList<qsizetype>{11};
        QTest::newRow("another tag's attribute") << "<img src=a><a hrefx=b><abbr href=c>" << QStringList{"c"}
                                                 << QList<qsizetype>{35};
        // A browser reads no tag in the text of a script or a style.
        QTest::newRow("a link in a script's string") << "<script>var u = \"<a href='gone.html'>\";</script><a href=b>"
                                                     << QStringList{"b"} << QList<qsizetype>{58};
        QTest::newRow("a link in a style") << "<STYLE type=text/css>/*<a href=x>*/</style ><a href=\"y\">" << QStringList{"y"}
                                           << QList<qsizetype>{55};
        QTest::newRow("a script's source") << "<script src=\"s.js\"><a href=x></script\t><a href=z>" << QStringList{"z"}
                                           << QList<qsizetype>{49};
        QTest::newRow("a script never closed") << "<script>x<a href=a>" << QStringList{} << QList<qsizetype>{};
        QTest::newRow("no script: a longer name") << "<scripts><a href=a></scripts>" << QStringList{"a"} << QList<qsizetype>{19};
    }
    void attributeScans()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QList<qsizetype>, locations);
        SitePage page;
        page.SetBytes(text.toLatin1());
        page.StartScan();
        QStringList found;
        QList<qsizetype> where;
        for (int steps = 0; !page.FindDone && steps < 100; ++steps) {
            if (const auto hit = page.StepAttribute(u"HREF")) {
                found << hit->value;
                where << hit->location;
                QCOMPARE(page.Text().mid(hit->valueStart, hit->value.size()), hit->value);
            }
        }
        QCOMPARE(found, values);
        QCOMPARE(where, locations);
        // Only the tags named: a frame's source in FRAME and IFRAME.
        page.SetBytes("<img src=a><iframe src=\"b\"><frame name=f src='c'><framex src=d>");
        page.StartScan();
        QStringList sources;
        while (!page.FindDone)
            if (const auto hit = page.StepAttribute(u"SRC", {u"FRAME", u"IFRAME"}))
                sources << hit->value;
        QCOMPARE(sources, (QStringList{"b", "c"}));
        // The anchors: every NAME and ID, in upper case, decoded as the page
        // is, none in a script.
        page.SetBytes("<a name=top><p id = 'Intro'><a name=\"x y\" id=z><script>'<a name=no>'</script><b id=caf&#233;>"
                      "<i id=\"na\xC3\xAFve\">");
        QCOMPARE(page.AnchorNames(), (QSet<QString>{"TOP", "INTRO", "X Y", "Z", QString::fromUtf8("CAF\u00c9"),
                                                    QString::fromUtf8("NA\u00cfVE")}));
    }

    void aNewScanStartsAtTheBeginning()
    {
        SitePage page;
        page.SetBytes("<title>T</title><img src=\"a.gif\">");
        page.StartScan();
        QCOMPARE(page.Step(QStringLiteral("<TITLE>"), QStringLiteral("</TITLE>"))->value, QString("T"));
        page.StartScan();
        QCOMPARE(page.Step(QStringLiteral("IMG SRC=\""), QStringLiteral("\""))->value, QString("a.gif"));
        page.StartScan();
        QCOMPARE(page.Step(QStringLiteral("<TITLE>"), QStringLiteral("</TITLE>"))->location, 9);
    }
};

CORVANE_TEST_MAIN(TestSitePage)
#include "test_sitepage.moc"
