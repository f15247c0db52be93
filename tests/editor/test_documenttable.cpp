// The document table's slot logic: numbering from 1, reuse of the lowest
// closed slot before growing, and the "any open" answer.

#include "TestEnvironment.h"

#include "editor/DocumentTable.h"

class TestDocumentTable : public QObject {
    Q_OBJECT
private slots:
    void slotsAreReusedLowestFirst()
    {
        DocumentTable table;
        // A new table has no slots at all, so its upper bound is 0 and nothing is open.
        QCOMPARE(table.UpperBound(), 0);
        QVERIFY(!table.AnyDocumentsOpen());
        // With no closed slot, each call grows the table and returns the new slot, numbered from
        // 1.
        QCOMPARE(table.FindFreeDocumentSlot(), 1);
        QCOMPARE(table.FindFreeDocumentSlot(), 2);
        QCOMPARE(table.FindFreeDocumentSlot(), 3);
        QVERIFY(table.AnyDocumentsOpen());

        table.Slot(3).Closed = true;
        table.Slot(2).Closed = true;
        // With 3 and then 2 closed, the lowest one, 2, is handed out and reopened. The next call
        // takes 3, and only after that does the table grow to 4.
        QCOMPARE(table.FindFreeDocumentSlot(), 2);
        QVERIFY(!table.Slot(2).Closed);
        QCOMPARE(table.FindFreeDocumentSlot(), 3);
        QCOMPARE(table.FindFreeDocumentSlot(), 4);
        QCOMPARE(table.UpperBound(), 4);
    }

    void allClosedIsNoneOpenThoughAllocated()
    {
        DocumentTable table;
        table.FindFreeDocumentSlot();
        table.FindFreeDocumentSlot();
        table.Slot(1).Closed = true;
        table.Slot(2).Closed = true;
        // AnyDocumentsOpen goes by the Closed flags, not by how many slots exist: two slots, both
        // closed, answer false while the upper bound stays 2.
        QVERIFY(!table.AnyDocumentsOpen());
        QCOMPARE(table.UpperBound(), 2);
    }

    // A reused slot keeps the modified flag its earlier window left.
    void reusedSlotKeepsItsModifiedFlag()
    {
        DocumentTable table;
        table.FindFreeDocumentSlot();
        table.Slot(1).Modified = true;
        table.Slot(1).Closed = true;
        // Reuse clears Closed but leaves Modified as it was.
        QCOMPARE(table.FindFreeDocumentSlot(), 1);
        QVERIFY(table.Slot(1).Modified);
    }

    void slotsOutsideTheTableAreHarmless()
    {
        DocumentTable table;
        // Writing to slot 0 and slot 7 of an empty table raises no error, and neither write makes
        // those slots valid, gives them a window or counts as open.
        table.Slot(0).Modified = true;
        table.Slot(7).Closed = true;
        QVERIFY(!table.IsValid(0));
        QCOMPARE(table.Window(7), nullptr);
        QVERIFY(!table.AnyDocumentsOpen());
    }

    void untitledTestLooksAtEightCharacters_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("untitled");
        // As these rows show, only a caption that begins with "Untitled" in this letter case
        // counts, so a saved file named Untitled.htm counts too.
        QTest::newRow("untitled") << "Untitled:3" << true;
        QTest::newRow("lower case") << "untitled:3" << false;
        QTest::newRow("a path") << "/home/ann/Untitled.htm" << false;
        QTest::newRow("a file named so") << "Untitled.htm" << true;
    }
    void untitledTestLooksAtEightCharacters()
    {
        QFETCH(QString, caption);
        QFETCH(bool, untitled);
        QCOMPARE(IsUntitledCaption(caption), untitled);
    }
};

CORVANE_TEST_MAIN(TestDocumentTable)
#include "test_documenttable.moc"
