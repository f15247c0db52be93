// Number conversions of stored texts, and the registry wrappers on the
// in-memory classes root.

#include "TestEnvironment.h"

#include "core/ClassesRoot.h"
#include "core/Runtime.h"

#include <limits>

// Tests the Runtime helpers that turn stored text into numbers: Val reads a leading number,
// ToNumber accepts only a whole number text, RoundHalfEven rounds and clamps to 64 bits, and
// ValInt, IntDiv and Str convert, divide and format. It also checks a clock that SetClock can
// replace, the registry wrappers once Registry::SetRoot points them at a MemoryClassesRoot, and
// how DesktopClassesRoot reads the launch command from a desktop entry.
class TestRuntime : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "5000" << 5000.0;
        QTest::newRow("blanks first") << "  -120" << -120.0;
        QTest::newRow("letters after") << "12pt" << 12.0;
        QTest::newRow("fraction") << "10.5" << 10.5;
        // The exponent is part of the number; reading stops at the letter after it.
        QTest::newRow("exponent") << "1e3x" << 1000.0;
        QTest::newRow("none") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // A lone sign has no digits, so the value is 0.
        QTest::newRow("sign only") << "-" << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    void strictNumber()
    {
        // Surrounding blanks are accepted; value_or(-1) makes a failed parse show up as -1.
        QCOMPARE(ToNumber(" 7 ").value_or(-1), 7.0);
        QVERIFY(!ToNumber("7x"));
        QVERIFY(!ToNumber(""));
        QVERIFY(!ToNumber("blue"));
    }

    void roundingAndDivision()
    {
        // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
        QCOMPARE(RoundHalfEven(2.5), 2LL);
        QCOMPARE(RoundHalfEven(3.5), 4LL);
        QCOMPARE(RoundHalfEven(-2.5), -2LL);
        // Beyond 64 bits: the nearest end, never an undefined conversion.
        QCOMPARE(RoundHalfEven(1e300), std::numeric_limits<long long>::max());
        QCOMPARE(RoundHalfEven(-1e30), std::numeric_limits<long long>::min());
        QCOMPARE(RoundHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<long long>::max());
        QCOMPARE(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0LL);
        // -2^63 is exactly representable as a double and is the lowest long long, so it stays
        // exact.
        QCOMPARE(RoundHalfEven(-9223372036854775808.0), std::numeric_limits<long long>::min());
        // Results outside the 32-bit int range give 0; 2147483648 is one past the largest int.
        QCOMPARE(ValInt("1e30"), 0);
        QCOMPARE(ValInt("2147483648"), 0);
        QCOMPARE(ValInt("2147483647"), 2147483647);
        // The literal is written as -2147483647 - 1 because 2147483648 does not fit in an int.
        QCOMPARE(ValInt("-2147483648.4"), -2147483647 - 1);
        QCOMPARE(IntDiv(7, 2), 3LL);
        // Dividing by zero answers 0.
        QCOMPARE(IntDiv(7, 0), 0LL);
        // A non-negative number gets a leading blank where a minus sign would go.
        QCOMPARE(Str(42), QString(" 42"));
        QCOMPARE(Str(-3), QString("-3"));
    }

    void clockCanBeFixed()
    {
        const QDateTime fixed(QDate(2002, 3, 4), QTime(5, 6, 7));
        SetClock([fixed] { return fixed; });
        QCOMPARE(Now(), fixed);
        // An empty function puts the real clock back.
        SetClock({});
        QVERIFY(Now() != fixed);
    }

    void registryWrappers()
    {
        MemoryClassesRoot root;
        Registry::SetRoot(&root);
        ClassesRoot::Key key = 0;
        // Without the create flag, a missing path answers kFileNotFound; with it, the path is
        // created.
        QCOMPARE(root.OpenKey("htmlfile\\shell\\Edit_with_Corvane\\command", false, &key), Registry::kFileNotFound);
        QCOMPARE(root.OpenKey("htmlfile\\shell\\Edit_with_Corvane\\command", true, &key), Registry::kSuccess);
        // Key names match regardless of case.
        QVERIFY(root.HasKey("HTMLFILE\\shell"));

        // The empty value name stands for the key's default value.
        QCOMPARE(SetRegistryValue(key, "", Registry::REG_SZ, QString("abc")), Registry::kSuccess);
        QVariant value;
        QCOMPARE(QueryRegistryValue(key, "", value), Registry::kSuccess);
        QCOMPARE(value.toString(), QString("abc"));

        QCOMPARE(SetRegistryValue(key, "n", Registry::REG_DWORD, 63), Registry::kSuccess);
        QCOMPARE(QueryRegistryValue(key, "n", value), Registry::kSuccess);
        QCOMPARE(value.toInt(), 63);

        // Another type writes nothing and answers 0.
        QCOMPARE(SetRegistryValue(key, "b", 3, QByteArray("x")), 0L);
        value = QString("unchanged");
        QCOMPARE(QueryRegistryValue(key, "b", value), Registry::kFileNotFound);
        QCOMPARE(value.toString(), QString("unchanged"));

        // A stored value of another type answers -1 and leaves the value alone.
        root.SetValue(key, "binary", RegistryValue{3, QByteArray("\x01\x02")});
        QCOMPARE(QueryRegistryValue(key, "binary", value), Registry::kBadType);
        QCOMPARE(value.toString(), QString("unchanged"));
        root.CloseKey(key);
        Registry::SetRoot(nullptr);
    }

    void desktopEntryCommand()
    {
        const QString entry = "[Desktop Entry]\nName=Browser\nExec=/usr/bin/browser --new-window %U\n"
                              "[Desktop Action new]\nExec=/usr/bin/browser --private %u\n";
        // Only the Exec of the [Desktop Entry] group is used, and the %U field code is dropped.
        QCOMPARE(DesktopClassesRoot::CommandFromDesktopEntry(entry), QString("/usr/bin/browser --new-window"));
        // Without a [Desktop Entry] group the command is empty.
        QCOMPARE(DesktopClassesRoot::CommandFromDesktopEntry("[Other]\nExec=x\n"), QString());
    }
};

CORVANE_TEST_MAIN(TestRuntime)
#include "test_runtime.moc"
