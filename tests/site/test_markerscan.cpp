// A page searched for fixed markers, as the page properties' file
// information reads one: loading byte for byte, cutting comments, and the
// step rule of the scans.

#include "SiteFixtures.h"

#include "site/MarkerScan.h"

// Exercises MarkerScan, the page loader and marker search, together with the free function
// EraseComments. Comment removal is driven by pairs of text and expected result. Loading is
// checked byte for byte with a file holding all 256 byte values, and a failed Open must keep the
// text set earlier by SetBytes. The scan tests follow one call order: SetBytes or Open, then
// StartScan, then Step repeated until FindDone, with each hit giving the value, where the value
// starts and a location just past it.
class TestMarkerScan : public QObject {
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
        // A closing "-->" with no opening before it is left as ordinary text.
        QTest::newRow("closing without opening") << "x-->y" << "x-->y";
        QTest::newRow("several lines") << "a\r\n<!-- one\r\ntwo -->\r\nb" << "a\r\n\r\nb";
        // The first "<!--" pairs with the first "-->", so the inner opening is removed with it and
        // "b-->" stays as text.
        QTest::newRow("a comment inside a comment") << "a<!-- <!-- x -->b-->c" << "ab-->c";
        // An opening with no closing removes everything from the opening to the end of the text.
        QTest::newRow("unterminated") << "abc<!--def" << "abc";
        QTest::newRow("unterminated after a comment") << "a<!--x-->b<!--c" << "ab";
        // The four characters of the opening and the three of the closing may touch, with nothing
        // between them.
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
        // The page holds all 256 byte values, NUL and high bytes included, followed by the UTF-8
        // bytes C3 A9. Text must give them back unchanged through toLatin1, and IsUtf8 must stay
        // false.
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        bytes += "\r\n\xC3\xA9 <a href=\"x\">\n";
        const QString folder = TestEnvironment::current().newFolder("bytes");
        SiteFixtures::put(folder, "page.htm", bytes);
        MarkerScan page;
        QVERIFY(page.Open(folder + "/page.htm"));
        QCOMPARE(page.Text().toLatin1(), bytes);
        // The upper-case copy must keep Text's length, one character for each character.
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
        MarkerScan page;
        page.SetBytes("<title>kept</title>");
        // Both a missing file and the root folder fail to open, and neither failure clears the
        // text set before.
        QVERIFY(!page.Open(TestEnvironment::current().root() + "/missing.htm"));
        QVERIFY(!page.Open(TestEnvironment::current().root()));
        QCOMPARE(page.Text(), QString("<title>kept</title>"));
    }

    // Each search starts at the third character after the previous value's
    // closing delimiter; values are taken as written.
    void theStepRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<qsizetype>>("locations");
        // "One.htm" starts at index 9 and its quote sits at 16, so the location is 17. The
        // upper-case HREF in the second tag matches the same marker: "two.htm" starts at 32, its
        // quote is at 39, and the location is 40.
        QTest::newRow("two links") << "<a href=\"One.htm\">x</a><A HREF=\"two.htm\">"
                                   << QStringList{"One.htm", "two.htm"} << QList<qsizetype>{17, 40};
        // The quote is at 7 and the next search starts three characters later, at 10. The second
        // "href" starts at 8, so it is skipped; with one blank it would start at 9 and still be
        // skipped.
        QTest::newRow("next opening right after the quote") << "href=\"a\"href=\"b\"" << QStringList{"a"}
                                                              << QList<qsizetype>{8};
        QTest::newRow("one character between") << "href=\"a\" href=\"b\"" << QStringList{"a"} << QList<qsizetype>{8};
        // Two blanks put the second "href" at 10, exactly where the search resumes, so "b" is
        // found; its quote is at 17, giving location 18.
        QTest::newRow("two characters between") << "href=\"a\"  href=\"b\"" << QStringList{"a", "b"}
                                                  << QList<qsizetype>{8, 18};
        // The opening and closing quotes are adjacent: the value starts at 6 and has length 0, so
        // the location is 6 + 0 + 1 = 7.
        QTest::newRow("empty value") << "href=\"\" x" << QStringList{""} << QList<qsizetype>{7};
        // The second value has no closing quote, so it gives no hit, yet the scan still finishes.
        QTest::newRow("value without its delimiter") << "href=\"a\" .. href=\"b" << QStringList{"a"}
                                                       << QList<qsizetype>{8};
        // The marker includes the double quote, so single-quoted and unquoted values never match.
        QTest::newRow("single quotes are not found") << "href='a' href=b" << QStringList{} << QList<qsizetype>{};
    }
    void theStepRule()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QList<qsizetype>, locations);
        MarkerScan page;
        page.SetBytes(text.toLatin1());
        page.StartScan();
        QStringList found;
        QList<qsizetype> where;
        int steps = 0;
        // The step counter caps the loop at 100, so a scan that never sets FindDone fails the test
        // instead of hanging.
        while (!page.FindDone && ++steps < 100) {
            if (const auto hit = page.Step(QStringLiteral("HREF=\""), Markers::Quote)) {
                found << hit->value;
                where << hit->location;
                // Every hit keeps this invariant: the location is one past the first character
                // that follows the value.
                QCOMPARE(hit->valueStart + hit->value.size() + 1, hit->location);
            }
        }
        QCOMPARE(found, values);
        QCOMPARE(where, locations);
        QVERIFY(steps < 100);
    }

    void aNewScanStartsAtTheBeginning()
    {
        MarkerScan page;
        page.SetBytes("<title>T</title><img src=\"a.gif\">");
        page.StartScan();
        // StartScan resets the search, so after the title is found, a later marker such as the
        // image can still be found from the top.
        QCOMPARE(page.Step(Markers::Title, Markers::TitleEnd)->value, QString("T"));
        page.StartScan();
        QCOMPARE(page.Step(Markers::Image, Markers::Quote)->value, QString("a.gif"));
        page.StartScan();
        // "T" starts at 7 and "</title>" starts at 8, so the location is 9. For a longer delimiter
        // the location points just past the delimiter's first character, not past its end.
        QCOMPARE(page.Step(Markers::Title, Markers::TitleEnd)->location, 9);
    }
};

CORVANE_TEST_MAIN(TestMarkerScan)
#include "test_markerscan.moc"
