// The list of projects on a section held in a map.

#include "TestEnvironment.h"

#include "core/ProjectList.h"

#include <QMap>

namespace {
// Tests ProjectList against MapSection, a KeyValueSection whose Read, Save and Delete act on a
// QMap, so each test can check exactly which keys were written. Every project takes three keys of
// the form "<slot>_ProjectName", "<slot>_ProjectFolder" and "<slot>_ImageFolder", which is why the
// key counts are multiples of three. The tests cover Create filling the first free slot and
// refusing an eleventh project, Remove shifting later slots down or ignoring slots that hold
// nothing, and CloseGaps renumbering slots left with holes.
class MapSection : public KeyValueSection {
public:
    // QMap::value returns an empty QString for an absent key, so a key that was never saved reads
    // as the empty text.
    QString Read(const QString& key) const override { return keys.value(key); }
    void Save(const QString& key, const QString& value) override { keys.insert(key, value); }
    void Delete(const QString& key) override { keys.remove(key); }
    QMap<QString, QString> keys;
};

// Builds a distinct project from one number, e.g. 3 gives "Site 3", "/web/site3" and
// "/web/site3/img".
Project numbered(int i)
{
    return {QStringLiteral("Site %1").arg(i), QStringLiteral("/web/site%1").arg(i), QStringLiteral("/web/site%1/img").arg(i)};
}

// Lists the names in the order TakenSlots gives.
QStringList names(const ProjectList& list)
{
    QStringList texts;
    for (int slot : list.TakenSlots())
        texts << list.At(slot).name;
    return texts;
}
} // namespace

class TestProjectList : public QObject {
    Q_OBJECT
private slots:
    void createTakesTheFirstFreeSlot()
    {
        MapSection section;
        ProjectList list(section);
        QCOMPARE(list.Create(numbered(1)), 1);
        QCOMPARE(list.Create(numbered(2)), 2);
        // A name that exists already is a second entry in the next slot.
        QCOMPARE(list.Create(numbered(1)), 3);
        QCOMPARE(names(list), QStringList({"Site 1", "Site 2", "Site 1"}));
        // A duplicate name is stored under its own slot prefix, with its folders copied in full.
        QCOMPARE(section.keys.value("3_ProjectName"), QString("Site 1"));
        QCOMPARE(section.keys.value("3_ProjectFolder"), QString("/web/site1"));
        QCOMPARE(section.keys.value("3_ImageFolder"), QString("/web/site1/img"));
        // Three projects times three keys each gives 9.
        QCOMPARE(section.keys.size(), 9);
    }

    void theEleventhProjectIsRefused()
    {
        MapSection section;
        ProjectList list(section);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(list.Create(numbered(i)), i);
        const auto before = section.keys;
        // Create answers 0 when it refuses, and the refusal writes no key.
        QCOMPARE(list.Create({"Eleven", "/web/eleven", "/web/eleven/img"}), 0);
        QCOMPARE(section.keys, before);
        QCOMPARE(list.At(10), numbered(10));
        QCOMPARE(list.TakenSlots().size(), 10);
        QVERIFY(!section.keys.contains("11_ProjectName"));
    }

    void removingMovesTheLaterProjectsDown()
    {
        MapSection section;
        ProjectList list(section);
        for (int i = 1; i <= 4; ++i)
            list.Create(numbered(i));
        // Removing slot 2 of 4 moves slots 3 and 4 down to 2 and 3, deletes the keys of slot 4 and
        // leaves 3 × 3 = 9 keys.
        list.Remove(2);
        QCOMPARE(names(list), QStringList({"Site 1", "Site 3", "Site 4"}));
        QCOMPARE(list.At(2), numbered(3));
        QCOMPARE(list.At(3), numbered(4));
        for (const QString& key : section.keys.keys())
            QVERIFY2(!key.startsWith("4_"), qPrintable(key));
        QCOMPARE(section.keys.size(), 9);
        // The last one, then the first.
        list.Remove(3);
        list.Remove(1);
        QCOMPARE(names(list), QStringList({"Site 3"}));
        QCOMPARE(list.At(1), numbered(3));
        // One project left means three keys.
        QCOMPARE(section.keys.size(), 3);
    }

    void removingTheOnlyProjectLeavesNoKeys()
    {
        MapSection section;
        ProjectList list(section);
        list.Create(numbered(1));
        list.Remove(1);
        QVERIFY(section.keys.isEmpty());
        QVERIFY(list.TakenSlots().isEmpty());
    }

    // A slot outside the list deletes nothing (a name typed, not chosen).
    void aSlotOutsideTheListDeletesNothing()
    {
        MapSection section;
        ProjectList list(section);
        list.Create(numbered(1));
        list.Create(numbered(2));
        const auto before = section.keys;
        // Slots 0 and 11 lie outside 1..10, and slot 5 is in range but empty; none of them changes
        // a key.
        list.Remove(0);
        list.Remove(11);
        list.Remove(5);
        QCOMPARE(section.keys, before);
    }

    // Gaps left by another hand are closed in slot order; a missing value
    // moves as the empty text.
    void gapsAreClosed()
    {
        MapSection section;
        // Slot 2 has no ImageFolder and slot 5 has no ProjectFolder.
        section.keys = {{"2_ProjectName", "B"}, {"2_ProjectFolder", "/b"},
                        {"5_ProjectName", "E"}, {"5_ImageFolder", "/e/img"},
                        {"10_ProjectName", "J"}, {"10_ProjectFolder", "/j"}, {"10_ImageFolder", "/j/img"}};
        ProjectList list(section);
        QCOMPARE(list.TakenSlots(), QList<int>({2, 5, 10}));
        list.CloseGaps();
        QCOMPARE(list.TakenSlots(), QList<int>({1, 2, 3}));
        QCOMPARE(list.At(1), Project({"B", "/b", ""}));
        QCOMPARE(list.At(2), Project({"E", "", "/e/img"}));
        QCOMPARE(list.At(3), Project({"J", "/j", "/j/img"}));
        // Nine keys means the empty folders were saved as keys too, not skipped.
        QCOMPARE(section.keys.size(), 9);
        // The next project takes slot 4.
        QCOMPARE(list.Create(numbered(4)), 4);
    }
};

CORVANE_TEST_MAIN(TestProjectList)
#include "test_projectlist.moc"
