// Find Next and Replace All as plain functions over texts with CR LF line
// breaks, and Replace All on a document: one undo step, the formats around
// the hits kept, the count told.

#include "TestEnvironment.h"
#include "TestHost.h"

#include "editor/FindReplace.h"
#include "editor/FindState.h"
#include "mainwindow/ApplicationState.h"

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
}

class TestFindReplace : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetApplicationState();
        ui().clear();
    }

    // One search after another, with the find state carried from each to the
    // next as FindInDocument carries it: "caret" is where the caret stands
    // before each search (-1: where the last search left it, on its hit).
    void searchSequence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QList<int>>("carets");
        QTest::addColumn<QList<int>>("hits");   // 0-based selection starts, -1: nothing found

        const QString t = "<p>one</p>\r\n<P>two</P>\r\n<p>three</p>";
        QTest::newRow("down from just before a hit, then the following one")
            << t << "<p>" << 1 << false << QList<int>{12, -1, -1} << QList<int>{12, 24, -1};
        QTest::newRow("the caret moved back onto the last hit skips it")
            << t << "<p>" << 1 << false << QList<int>{12, 12} << QList<int>{12, 24};
        QTest::newRow("up after a hit finds the one before it")
            << t << "<p>" << 0 << false << QList<int>{36, -1, -1} << QList<int>{24, 12, 0};
        QTest::newRow("up from a caret tries the match two before it first")
            << "ab\r\nab" << "b" << 0 << false << QList<int>{6} << QList<int>{1};
        QTest::newRow("up from the start finds nothing")
            << t << "<p>" << 0 << false << QList<int>{0} << QList<int>{-1};
        QTest::newRow("letter case ignored finds BODY")
            << "x\r\n<BODY>" << "body" << 1 << false << QList<int>{0} << QList<int>{4};
        QTest::newRow("match case does not")
            << "x\r\n<BODY>" << "body" << 1 << true << QList<int>{0} << QList<int>{-1};
        // A line break of the search text, whatever its kind, matches one
        // line break of the text whole: no selection starts or ends between
        // CR and LF, and a text kept with mixed breaks is searched as its
        // CR LF twin.
        QTest::newRow("a search text beginning with LF takes a CR LF whole")
            << "x\r\nfoo" << "\nfoo" << 1 << false << QList<int>{0} << QList<int>{1};
        QTest::newRow("a search text ending with CR, down")
            << "ab\r\nab\r" << "b\r" << 1 << false << QList<int>{0, -1} << QList<int>{1, 5};
        QTest::newRow("a search text ending with CR, up")
            << "x\r\nx\r\n" << "x\r" << 0 << false << QList<int>{6, -1} << QList<int>{3, 0};
        QTest::newRow("a CR LF of the search text, breaks of each kind")
            << "a\nb a\r\nb a\rb" << "A\r\nB" << 1 << false << QList<int>{0, -1, -1, -1} << QList<int>{0, 4, 9, -1};
        QTest::newRow("a lone LF of the search text, up")
            << "a\nb a\r\nb a\rb" << "b a\n" << 0 << false << QList<int>{12, -1, -1} << QList<int>{7, 2, -1};
        QTest::newRow("up from a line's start takes the lone LF just before it")
            << "ab\ncd\nef" << "\r\n" << 0 << false << QList<int>{6, -1, -1} << QList<int>{5, 2, -1};
    }
    void searchSequence()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(int, direction);
        QFETCH(bool, matchCase);
        QFETCH(QList<int>, carets);
        QFETCH(QList<int>, hits);
        int findPosition = 0;
        bool newSearch = true;
        int caret = 0;
        // The same text with every line break LF.
        const auto lf = [](QString in) { return in.replace("\r\n", "\n").replace('\r', '\n'); };
        for (qsizetype i = 0; i < carets.size(); ++i) {
            if (carets[i] >= 0)
                caret = carets[i];
            qsizetype length = -1;
            const int p = FindInText(text, search, caret, direction, matchCase, findPosition, newSearch, &length);
            QCOMPARE(p - 1, hits[i]);
            if (p != 0) {
                caret = p - 1;
                QCOMPARE(lf(text.mid(caret, length)).compare(lf(search), Qt::CaseInsensitive), 0);
            }
            findPosition = caret;
            newSearch = false;
        }
        // A new find (the window opened again) finds the hit at the caret again.
        if (hits.first() >= 0 && direction == 1)
            QCOMPARE(FindInText(text, search, hits.first(), direction, matchCase, hits.first(), true) - 1, hits.first());
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("findPosition");
        QTest::addColumn<bool>("newSearch");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("caret");

        QTest::newRow("down, a replacement holding the search text")
            << "x\r\nx" << "x" << "xx" << 0 << 1 << false << 0 << true << "xx\r\nxx" << 2 << 6;
        QTest::newRow("up from the end, a replacement holding the search text")
            << "ab ab" << "ab" << "abab" << 5 << 0 << false << 0 << true << "abab abab" << 2 << 4;
        QTest::newRow("up, a replacement starting with the search text ends")
            << "a a\r\n" << "a" << "aa" << 5 << 0 << false << 0 << true << "aa aa\r\n" << 2 << 2;
        QTest::newRow("an empty replacement deletes every hit")
            << "<b>a</b>\r\n<b>b</b>" << "<b>" << "" << 0 << 1 << false << 0 << true << "a</b>\r\nb</b>" << 2 << 7;
        QTest::newRow("an empty replacement deletes hits that touch")
            << "aaa\r\n" << "a" << "" << 0 << 1 << false << 0 << true << "\r\n" << 3 << 0;
        QTest::newRow("the last hit still selected is left")
            << "x x x" << "x" << "y" << 2 << 1 << false << 2 << false << "x x y" << 1 << 5;
        QTest::newRow("only from the caret on, down")
            << "ab\r\nab\r\nab" << "AB" << "c" << 3 << 1 << false << 0 << true << "ab\r\nc\r\nc" << 2 << 8;
        QTest::newRow("match case")
            << "Ab ab AB" << "ab" << "--" << 0 << 1 << true << 0 << true << "Ab -- AB" << 1 << 5;
        QTest::newRow("nothing found changes nothing")
            << "abc" << "x" << "y" << 1 << 1 << false << 0 << true << "abc" << 0 << 1;
        QTest::newRow("a longer replacement, hits in a row")
            << "aaaa" << "aa" << "b" << 0 << 1 << false << 0 << true << "bb" << 2 << 2;
        // A line break searched for takes one line break of any kind whole.
        QTest::newRow("an LF searched for takes each CR LF whole")
            << "a\r\nb\r\n" << "\n" << "" << 0 << 1 << false << 0 << true << "ab" << 2 << 2;
        QTest::newRow("a search text beginning with LF, up")
            << "x\r\nfoo\r\nfoo" << "\nfoo" << "X" << 13 << 0 << false << 0 << true << "xXX" << 2 << 2;
        QTest::newRow("a search text ending with CR, hits across breaks of each kind")
            << "a\r\ra\r\na\r" << "a\r" << "-" << 0 << 1 << false << 0 << true << "-\r--" << 3 << 4;
        QTest::newRow("hits across breaks of each kind, up")
            << "a\nb a\r\nb a\rb" << "a\r\nb" << "<>" << 12 << 0 << false << 0 << true << "<> <> <>" << 3 << 2;
        // Each copy keeps its own line breaks, made CR LF: the CR ending one
        // copy and the LF starting the next are two breaks, not one.
        QTest::newRow("bare CR and LF in the replacement, copies side by side")
            << "xx" << "x" << "\n\n\r" << 0 << 1 << true << 0 << true << QString("\r\n").repeated(6) << 2 << 12;
        QTest::newRow("bare CR and LF in the replacement, up")
            << "_axx" << "x" << "\n\n\r" << 4 << 0 << true << 0 << true << "_a\r\n\r\n\r\nx" << 1 << 8;
        QTest::newRow("bare CR and LF in the replacement, down")
            << "x\r\nx" << "x" << "\r\n\n" << 0 << 1 << false << 0 << true << "\r\n\r\n\r\n\r\n\r\n" << 2 << 10;
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(int, start);
        QFETCH(int, direction);
        QFETCH(bool, matchCase);
        QFETCH(int, findPosition);
        QFETCH(bool, newSearch);
        const ReplaceAllResult result =
            ReplaceAllInText(text, search, replacement, start, direction, matchCase, findPosition, newSearch);
        QTEST(result.text, "result");
        QTEST(int(result.count), "count");
        QTEST(int(result.caret), "caret");
    }

    // A text kept with its file's line breaks is searched as its CR LF twin:
    // from every caret, in both directions, as a new search and as one going
    // on from the hit at the caret, Find gives the twin's hit and Replace All
    // the twin's replacements.
    void keptTextSearchedAsItsTwin_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("search");
        QTest::newRow("LF, a line break") << "ab\ncd\nef" << "\r\n";
        QTest::newRow("CR, a line break") << "ab\rcd\ref\r" << "\n";
        QTest::newRow("mixed, LF first, a break and a line") << "ab\ncd\r\ncd\rcd\n" << "\ncd";
        QTest::newRow("mixed, CR first, a line and a break") << "x\ry\nx\r\nx\n" << "X\r";
        QTest::newRow("mixed, empty lines") << "\n\n\r\r\n\n\r" << "\r\n\n";
        QTest::newRow("LF, across a break") << "<p>a</p>\n<p>b</p>\n" << "</P>\r\n<P>";
    }
    void keptTextSearchedAsItsTwin()
    {
        QFETCH(QString, kept);
        QFETCH(QString, search);
        // The twin, each line break CR LF, and where each offset of the kept
        // text stands in it (counted here, apart from the program).
        QString twin;
        QList<qsizetype> at;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            at << twin.size();
            if (kept[i] == u'\r' && i + 1 < kept.size() && kept[i + 1] == u'\n') {
                at << twin.size() + 1;
                twin += "\r\n";
                ++i;
            } else {
                twin += kept[i] == u'\r' || kept[i] == u'\n' ? QString("\r\n") : QString(kept[i]);
            }
        }
        at << twin.size();
        const auto crLf = [](QString in) { return in.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n"); };
        for (int caret = 0; caret <= kept.size(); ++caret) {
            if (caret > 0 && caret < kept.size() && kept[caret - 1] == u'\r' && kept[caret] == u'\n')
                continue;
            const int twinCaret = int(at[caret]);
            for (const int direction : {0, 1}) {
                for (const bool newSearch : {true, false}) {
                    const QString where = QString("caret %1, %2, %3").arg(caret).arg(direction ? "down" : "up")
                                              .arg(newSearch ? "new search" : "going on");
                    qsizetype keptLength = 0;
                    qsizetype twinLength = 0;
                    const int p = FindInText(kept, search, caret, direction, false, caret, newSearch, &keptLength);
                    const int q = FindInText(twin, search, twinCaret, direction, false, twinCaret, newSearch, &twinLength);
                    QVERIFY2((p == 0 ? -1 : at[p - 1]) == q - 1, qPrintable(where + QString(": %1 against %2").arg(p).arg(q)));
                    if (p != 0)
                        QCOMPARE(at[p - 1 + keptLength] - at[p - 1], twinLength);
                    const ReplaceAllResult keptAll = ReplaceAllInText(kept, search, "<\n>", caret, direction, false, caret, newSearch);
                    const ReplaceAllResult twinAll =
                        ReplaceAllInText(twin, search, "<\n>", twinCaret, direction, false, twinCaret, newSearch);
                    QVERIFY2(keptAll.count == twinAll.count,
                             qPrintable(where + QString(": %1 replaced against %2").arg(keptAll.count).arg(twinAll.count)));
                    QCOMPARE(crLf(keptAll.text), twinAll.text);
                }
            }
        }
    }

    void replaceAllMessageAndLargeCounts()
    {
        QCOMPARE(ReplaceAllMessage(2),
                 QString("Corvane has completed searching the document.  A total of  2 replacements were made"));
        QCOMPARE(ReplaceAllMessage(1),
                 QString("Corvane has completed searching the document.  A total of  1 replacements were made"));
        // No stop at the old 16-bit limit.
        const QString text = QString("x\r\n").repeated(40000);
        const ReplaceAllResult result = ReplaceAllInText(text, "x", "yz", 0, 1, false, 0, true);
        QCOMPARE(result.count, qsizetype(40000));
        QCOMPARE(result.text, QString("yz\r\n").repeated(40000));
        QVERIFY(ReplaceAllMessage(result.count).endsWith("of  40000 replacements were made"));
    }

    // On a document: the text as the loop leaves it, the caret after the last
    // replacement, the count told once, the formats of the text around the
    // hits kept, and one Undo taking it all back.
    void replaceAllInDocument()
    {
        TestHost host;
        TextControl* box = host.newDocument("one TWO\r\ntwo\r\nthree two");
        CharFormat redText;
        redText.color = 0x0000FF;
        const int red = box->StyleFor(redText);
        QByteArray styles(box->TextLength(), '\0');
        styles[0] = char(red);   // "o" of one
        styles[14] = char(red);  // "t" of three
        box->ApplyStyles(box->Text(), styles);
        box->setSelStart(0);

        ReplaceAllInDocument("two", "2");
        QCOMPARE(box->Text(), QString("one 2\r\n2\r\nthree 2"));
        QCOMPARE(box->SelStart(), 17);
        QCOMPARE(box->SelLength(), 0);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(), ReplaceAllMessage(3));
        QCOMPARE(findState.FindText, QString("two"));
        QCOMPARE(findState.LastFindText, QString("two"));
        QCOMPARE(findState.ReplaceCount, qsizetype(0));
        QCOMPARE(findState.FindDone, 0);
        QCOMPARE(findState.FindPosition, 17);
        QVERIFY(!findState.NewSearch);
        QCOMPARE(box->StyleAt(0), red);
        QCOMPARE(box->StyleAt(10), red);
        QCOMPARE(box->StyleAt(4), 0);

        // The count is back to 0: the next search that finds nothing says so.
        FindInDocument(box->SelStart(), box->Text(), "two", 1, 0);
        QCOMPARE(ui().lastMessage(), kFinishedSearching);

        box->Undo();
        QCOMPARE(box->Text(), QString("one TWO\r\ntwo\r\nthree two"));
    }

    // The document's first character may be U+FEFF (a file that starts with
    // two byte order marks): hits are counted after it, not one off.
    void replaceAllAfterALeadingFeff()
    {
        TestHost host;
        TextControl* box = host.newDocument(QString(QChar(0xFEFF)) + "\"abc abc\"");
        box->setSelStart(0);
        ReplaceAllInDocument("abc", "X");
        QCOMPARE(box->Text(), QString(QChar(0xFEFF)) + "\"X X\"");
    }

    // A line break of the search text, of any kind, takes one line break of
    // the text whole: Find selects a CR LF with what follows it, never half
    // of it, and Replace and Replace All replace it whole.
    void lineBreaksSearchedForTakeWholeBreaks()
    {
        TestHost host;
        TextControl* box = host.newDocument("x\r\nfoo");
        box->setSelStart(0);
        FindNextInDocument("\nfoo");
        QCOMPARE(box->SelStart(), 1);
        QCOMPARE(box->SelText(), QString("\r\nfoo"));
        ReplaceInDocument("\nfoo", "X");
        QCOMPARE(box->Text(), QString("xX"));
        box->setText("x\r\nfoo\r\n");
        box->setSelStart(0);
        ReplaceAllInDocument("\n", "");
        QCOMPARE(box->Text(), QString("xfoo"));
    }

    // Replace All and Replace put in what the plain rule puts in, the caret
    // after the last copy as the document holds it.
    void replacementLineBreaksInDocument()
    {
        TestHost host;
        TextControl* box = host.newDocument("xx");
        box->setSelStart(0);
        findState.FindDirection = 1;
        findState.FindMatchCase = 1;
        ReplaceAllInDocument("x", "\n\n\r");
        QCOMPARE(box->Text(), QString("\r\n").repeated(6));
        QCOMPARE(box->SelStart(), 12);
        const ReplaceAllResult plain = ReplaceAllInText("xx", "x", "\n\n\r", 0, 1, true, 0, true);
        QCOMPARE(box->Text(), plain.text);
        QCOMPARE(box->SelStart(), int(plain.caret));

        box->setText("_axx");
        box->setSelStart(4);
        findState = FindState{};
        findState.FindDirection = 0;
        ReplaceInDocument("x", "\r\r");
        ReplaceInDocument("x", "\r\r");
        QCOMPARE(box->Text(), QString("_a\r\n\r\nx"));
    }

    void replaceAllWithNothingToReplace()
    {
        TestHost host;
        TextControl* box = host.newDocument("abc");
        box->setSelStart(1);
        ReplaceAllInDocument("x", "y");
        QCOMPARE(box->Text(), QString("abc"));
        QCOMPARE(ui().lastMessage(), kFinishedSearching);
        QVERIFY(!box->CanUndo());
        QCOMPARE(findState.FindDone, 0);
    }
};

CORVANE_TEST_MAIN(TestFindReplace)
#include "test_findreplace.moc"
