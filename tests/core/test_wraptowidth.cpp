// A long text wrapped to a width for a tip: every character kept in order,
// no line wider than the width, a break after "/" and the like where the
// line's second half has one, a character of two code units never split.

#include "TestEnvironment.h"

#include "core/ScreenArea.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

class TestWrapToWidth : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryCharacterWithinTheWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("characters");   // the width: of so many "x"
        QTest::addColumn<QStringList>("lines");   // empty: only the rules are checked
        QTest::newRow("short enough") << "a/b.htm" << 20 << QStringList{"a/b.htm"};
        QTest::newRow("after the last slash of the second half")
            << "abcdefgh/ijklmnopqrst" << 12 << QStringList{"abcdefgh/", "ijklmnopqrst"};
        QTest::newRow("a slash in the first half only: between characters")
            << "ab/cdefghijklmnopqrstuvw" << 12 << QStringList{};
        QTest::newRow("no break at all") << QString(300, 'y') + ".htm" << 40 << QStringList{};
        QTest::newRow("the text's own line breaks stay") << "one\ntwo/three" << 40 << QStringList{"one", "two/three"};
        QTest::newRow("characters of two code units")
            << QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600") << 1
            << QStringList{};
        QTest::newRow("empty") << QString() << 10 << QStringList{""};
    }
    void keepsEveryCharacterWithinTheWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, characters);
        QFETCH(QStringList, lines);
        // Every letter as wide as "x".
        const QFontMetrics metrics{QFontDatabase::systemFont(QFontDatabase::FixedFont)};
        const int width = metrics.horizontalAdvance(QString(characters, u'x'));
        const QString wrapped = WrapToWidth(text, metrics, width);
        QCOMPARE(QString(wrapped).remove(u'\n'), QString(text).remove(u'\n'));
        for (const QString& line : wrapped.split(u'\n')) {
            QVERIFY2(line.size() <= 2 || metrics.horizontalAdvance(line) <= width, qPrintable(line));
            QVERIFY2(line.isEmpty() || !line.front().isLowSurrogate(), qPrintable(line));
        }
        if (!lines.isEmpty())
            QCOMPARE(wrapped.split(u'\n'), lines);
    }
};

CORVANE_TEST_MAIN(TestWrapToWidth)
#include "test_wraptowidth.moc"
