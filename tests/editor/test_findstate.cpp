// The search procedure of find and replace: where a search starts, the skip
// past the last hit, both directions, letter case, and what it does to the
// document and the find state.

#include "TestEnvironment.h"
#include "TestHost.h"

#include "editor/FindState.h"
#include "mainwindow/ApplicationState.h"

class TestFindState : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function: it resets the shared application state, including the global
    // findState, and clears the messages the scripted UI has recorded, so checks such as
    // messages.size() see only this test's output.
    void init()
    {
        ResetApplicationState();
        TestEnvironment::current().ui().clear();
    }

    void findInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("findPosition");
        QTest::addColumn<bool>("newSearch");
        QTest::addColumn<int>("found");   // 1-based, 0 none

        const QString t = "ab body BODY Body";
        // In t = "ab body BODY Body" the first "body" starts at offset 3, so the expected 1-based
        // result is 4.
        QTest::newRow("down from the caret finds the word just after it") << t << "body" << 3 << 1 << false << 0 << true << 4;
        QTest::newRow("down, a new search at offset 0 finds a word at the start") << "body x" << "body" << 0 << 1 << false << 0 << true << 1;
        // findPosition equals the caret and newSearch is false, so the hit at offset 3 is skipped;
        // the next match is "BODY" at offset 8, which gives 9.
        QTest::newRow("down, caret still on the last hit steps past it") << t << "body" << 3 << 1 << false << 3 << false << 9;
        // findPosition 8 differs from the caret 3, so there is no skip, and the hit at offset 3
        // comes back again as 4.
        QTest::newRow("down, caret moved since the hit starts at the caret") << t << "body" << 3 << 1 << false << 8 << false << 4;
        QTest::newRow("down, match case skips other cases") << t << "Body" << 0 << 1 << true << 0 << true << 14;
        QTest::newRow("down, case ignored finds upper case") << t << "BODY" << 0 << 1 << false << 0 << true << 4;
        // Going on from the last hit at offset 13, which is skipped, nothing is left further down,
        // so the result is 0.
        QTest::newRow("down past the last occurrence") << t << "body" << 13 << 1 << false << 13 << false << 0;
        QTest::newRow("down from the end") << t << "body" << 17 << 1 << false << 0 << true << 0;
        QTest::newRow("down across a line break") << "a\r\nbody" << "body" << 0 << 1 << false << 0 << true << 4;
        QTest::newRow("empty search text is found nowhere") << t << "" << 0 << 1 << false << 0 << true << 0;
        QTest::newRow("longer than the text") << "bod" << "body" << 0 << 1 << false << 0 << true << 0;
        // Up: the candidates are s - 1 down to 1.
        QTest::newRow("up from the start finds nothing") << t << "body" << 0 << 0 << false << 0 << true << 0;
        QTest::newRow("up after a hit finds the one before it") << t << "body" << 13 << 0 << false << 13 << false << 9;
        QTest::newRow("up, a fresh search from c first tries c - 2") << "xaa" << "a" << 3 << 0 << false << 0 << true << 2;
        QTest::newRow("up, any other direction value is up") << t << "body" << 17 << 7 << false << 0 << true << 14;
        // With match case on, the up search from the end passes over "Body" and "BODY" and reaches
        // lowercase "body" at offset 3, which gives 4.
        QTest::newRow("up, match case") << t << "body" << 17 << 0 << true << 0 << true << 4;
        // Letter case folding keeps lengths: a hit selects exactly the word.
        QTest::newRow("accented letters compare ignoring case") << "xx \u00C9t\u00E9" << "\u00E9T\u00C9" << 0 << 1 << false << 0 << true << 4;
    }
    void findInText()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(int, start);
        QFETCH(int, direction);
        QFETCH(bool, matchCase);
        QFETCH(int, findPosition);
        QFETCH(bool, newSearch);
        QFETCH(int, found);
        // No length pointer is passed here, so only the 1-based start of the hit is compared.
        QCOMPARE(FindInText(text, search, start, direction, matchCase, findPosition, newSearch), found);
    }

    // Searching the active document: the hit is selected and the state moves
    // on, so that the same call again finds the next occurrence; at the end
    // the user is told and the selection stays.
    void findInDocumentWalksThroughTheHits()
    {
        TestHost host;
        TextControl* box = host.newDocument("one table, two TABLE\r\nthree table");
        QVERIFY(findState.NewSearch);
        // These are the 0-based starts of each "table" with letter case ignored; 28 counts both
        // characters of the CR LF.
        const QList<int> hits = {4, 15, 28};
        for (int hit : hits) {
            // The selection start goes in as the caret; after each hit findState.FindPosition
            // equals that caret and NewSearch is false, so the next call steps past the selected
            // hit.
            FindInDocument(box->SelStart(), box->Text(), "table", 1, 0);
            QCOMPARE(box->SelStart(), hit);
            QCOMPARE(box->SelLength(), 5);
            QCOMPARE(findState.FindPosition, hit);
            QCOMPARE(findState.FindDone, 0);
            QVERIFY(!findState.NewSearch);
        }
        // A fourth call finds nothing: FindDone becomes 1, the selection stays on the last hit,
        // and exactly one message box is recorded.
        FindInDocument(box->SelStart(), box->Text(), "table", 1, 0);
        QCOMPARE(findState.FindDone, 1);
        QCOMPARE(box->SelStart(), 28);
        QCOMPARE(box->SelLength(), 5);
        auto& ui = TestEnvironment::current().ui();
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].prompt, QString("Corvane has finished searching the document."));
        QCOMPARE(ui.messages[0].title, QString("Corvane 2002"));
        QCOMPARE(ui.messages[0].style, int(MbOkOnly));
    }

    void aReplaceAllInProgressReportsItsCount()
    {
        TestHost host;
        TextControl* box = host.newDocument("nothing here");
        // A nonzero ReplaceCount makes a search with no hit show findState.ReplaceMessage instead
        // of kFinishedSearching.
        findState.ReplaceCount = 3;
        findState.ReplaceMessage = "Corvane has completed searching the document.  A total of  3 replacements were made";
        FindInDocument(box->SelStart(), box->Text(), "table", 1, 0);
        QCOMPARE(TestEnvironment::current().ui().lastMessage(), findState.ReplaceMessage);
    }

    void withoutADocumentNothingIsFound()
    {
        // With empty text at caret 0 the search finds nothing, sets FindDone to 1, leaves
        // FindPosition at 0 and shows the plain finished message.
        FindInDocument(0, QString(), "table", 1, 0);
        QCOMPARE(findState.FindDone, 1);
        QCOMPARE(findState.FindPosition, 0);
        QCOMPARE(TestEnvironment::current().ui().lastMessage(), kFinishedSearching);
    }
};

CORVANE_TEST_MAIN(TestFindState)
#include "test_findstate.moc"
