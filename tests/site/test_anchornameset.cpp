// The compact set that holds a linked file's anchors: a name is found
// exactly when it was put in, whatever its characters, however many names.

#include "TestEnvironment.h"

#include "site/AnchorNameSet.h"

class TestAnchorNameSet : public QObject {
    Q_OBJECT

private slots:
    void namesAreFoundExactly_data()
    {
        QTest::addColumn<QStringList>("inserted");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("notFound");
        QTest::addColumn<int>("size");

        QTest::newRow("plain names, one twice")
            << QStringList{"HOME", "G77", "HOME", "ICON-HOME"} << QStringList{"HOME", "G77", "ICON-HOME"}
            << QStringList{"home", "G7", "G770", "ICON", "ICON-HOMES", ""} << 3;
        // Names below U+0100 take a byte a character, others two: the same
        // bytes in the two forms are two names.
        QTest::newRow("accented, Greek and beyond the first plane")
            << QStringList{"CAF\u00c9", "\u0391\u0392", "\U0001F600", "\u00c9\u00c9"}
            << QStringList{"CAF\u00c9", "\u0391\u0392", "\U0001F600", "\u00c9\u00c9"}
            << QStringList{"CAFE", "\u0391", "\u0091\u0092", "\u00c9", "\u00c9\u00c9\u00c9"} << 4;
        QTest::newRow("the same bytes in two forms")
            << QStringList{QString(QChar(0x0100))} << QStringList{QString(QChar(0x0100))}
            << QStringList{QString::fromLatin1("\x00\x01", 2), QString::fromLatin1("\x01\x00", 2)} << 1;
    }
    void namesAreFoundExactly()
    {
        QFETCH(QStringList, inserted);
        QFETCH(QStringList, found);
        QFETCH(QStringList, notFound);
        QFETCH(int, size);
        AnchorNameSet names;
        QVERIFY(!names.Contains(u""));
        for (const QString& name : inserted)
            names.Insert(name);
        QCOMPARE(names.Size(), size);
        for (const QString& name : found)
            QVERIFY2(names.Contains(name), qPrintable(name));
        for (const QString& name : notFound)
            QVERIFY2(!names.Contains(name), qPrintable(name));
    }

    // Names whose hashes agree, in the slot they start from and in the bits
    // a slot keeps of them, are told apart by their characters alone: under
    // one hash for every name, or one of the length alone, every name is
    // found once and no other, the table growing as it fills.
    void namesSharingAHashAreToldApart_data()
    {
        QTest::addColumn<int>("hash");
        QTest::newRow("one hash for every name") << 0;
        QTest::newRow("the length alone") << 1;
    }
    void namesSharingAHashAreToldApart()
    {
        QFETCH(int, hash);
        const AnchorNameSet::Hash hashes[] = {[](QByteArrayView) { return size_t(0x5A5A5A5A5A5A5A5A); },
                                              [](QByteArrayView encoded) { return size_t(encoded.size()) * 0x9E3779B97F4A7C15; }};
        AnchorNameSet names(hashes[hash]);
        QStringList inserted;
        for (int i = 0; i < 100; ++i)
            inserted << QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
        // The same characters in both forms, and one of U+0100.
        inserted << "\u00c9T\u00c9" << QString(QChar(0x0100)) + "T";
        QVERIFY(!names.Contains(inserted.front()));
        for (const QString& name : inserted) {
            QVERIFY2(!names.Contains(name), qPrintable(name));
            names.Insert(name);
            QVERIFY2(names.Contains(name), qPrintable(name));
        }
        for (const QString& name : inserted)
            names.Insert(name);
        QCOMPARE(names.Size(), inserted.size());
        for (const QString& name : inserted)
            QVERIFY2(names.Contains(name), qPrintable(name));
        for (const QString& other : QStringList{"N100", "N1", "n01", "\u00c9T\u00c8", "\u00c9t\u00c9", "\u0100U", ""})
            QVERIFY2(!names.Contains(other), qPrintable(other));
    }

    // Many names, the table growing many times over: every one is found,
    // once, and none that was not put in.
    void manyNames()
    {
        AnchorNameSet names;
        QSet<QString> expected;
        for (int i = 0; i < 200000; ++i) {
            const QString name = (i % 3 == 0 ? QStringLiteral("P%1") : QStringLiteral("\u0394%1")).arg(i * 7919 % 100003);
            names.Insert(name);
            expected.insert(name);
        }
        names.Insert(expected);
        QCOMPARE(names.Size(), expected.size());
        for (const QString& name : expected)
            QVERIFY2(names.Contains(name), qPrintable(name));
        for (int i = 100003; i < 101003; ++i) {
            QVERIFY(!names.Contains(QStringLiteral("P%1").arg(i)));
            QVERIFY(!names.Contains(QStringLiteral("\u0394%1").arg(i)));
        }
    }

    // A set grown with a pause asks it again and again as it grows, every
    // few milliseconds' work: a million names, its new tables made and
    // filled; a name of 20 million characters and another, its block of
    // names copied into a larger one. It holds the same names as one grown
    // without; a stop at the first of those askings, midway or at the last
    // empties it, and it can be filled again.
    void aGrowingSetAsksItsPause_data()
    {
        QTest::addColumn<QStringList>("inserted");
        QTest::addColumn<int>("leastAsked");
        QStringList many;
        for (int i = 0; i < 1000000; ++i)
            many << (i % 3 == 0 ? QStringLiteral("P%1") : QStringLiteral("\u0394%1")).arg(i);
        QTest::newRow("a million names") << many << 50;
        QTest::newRow("a long name, then another") << QStringList{QString(20 * 1024 * 1024, u'x'), "B"} << 4;
    }
    void aGrowingSetAsksItsPause()
    {
        QFETCH(QStringList, inserted);
        QFETCH(int, leastAsked);
        int asked = 0;
        AnchorNameSet paused;
        for (const QString& name : inserted)
            QVERIFY(paused.Insert(name, [&asked] {
                ++asked;
                return false;
            }));
        QCOMPARE(paused.Size(), inserted.size());
        for (const QString& name : inserted)
            QVERIFY2(paused.Contains(name), qPrintable(name.left(20)));
        QVERIFY(!paused.Contains(u"P1"));
        QVERIFY2(asked >= leastAsked, qPrintable(QString::number(asked)));

        for (const int stopAt : {1, asked / 2, asked}) {
            int asking = 0;
            AnchorNameSet stopped;
            qsizetype refused = -1;
            for (qsizetype i = 0; i < inserted.size() && refused < 0; ++i) {
                if (!stopped.Insert(inserted[i], [&asking, stopAt] { return ++asking >= stopAt; }))
                    refused = i;
            }
            QVERIFY2(refused > 0, qPrintable(QString::number(stopAt)));
            QCOMPARE(asking, stopAt);
            QCOMPARE(stopped.Size(), 0);
            QVERIFY(!stopped.Contains(inserted.front()));
            QVERIFY(!stopped.Contains(inserted[refused - 1]));
            stopped.Insert(u"AFTER");
            QCOMPARE(stopped.Size(), 1);
            QVERIFY(stopped.Contains(u"AFTER"));
        }
    }
};

CORVANE_TEST_MAIN(TestAnchorNameSet)
#include "test_anchornameset.moc"
