// Colour numbers and markup colour codes both ways, the named colours and
// the shared colour dialog.

#include "TestEnvironment.h"

#include "core/Colors.h"
#include "core/CommonDialog.h"
#include "mainwindow/ApplicationState.h"

// Each slot starts with the scripted UI cleared and the application state reset, and ui() reaches
// the scripted UI of the test environment now running.
class TestColors : public QObject {
    Q_OBJECT
    ScriptedUi& ui() { return TestEnvironment::current().ui(); }

private slots:
    // QtTest calls this before every test function, so a colour answer queued by one test cannot
    // be used up by the next.
    void init()
    {
        ui().clear();
        ResetApplicationState();
    }

    // A colour number keeps red in its low byte and blue at bit 16, while the code is written
    // RRGGBB; 2748 is 0x000ABC, which gives red BC, green 0A, blue 00, so the code is "BC0A00".
    void colorNumberToCode_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("code");
        QTest::newRow("black") << 0 << "000000";
        QTest::newRow("red") << 255 << "FF0000";
        QTest::newRow("blue") << 0xFF0000 << "0000FF";
        QTest::newRow("three digits") << 2748 << "BC0A00";
        QTest::newRow("five digits") << 0xABCDE << "DEBC0A";
        QTest::newRow("tag colour default") << 3277055 << "FF0032";
        QTest::newRow("white") << 0xFFFFFF << "FFFFFF";
    }
    void colorNumberToCode()
    {
        QFETCH(int, color);
        QFETCH(QString, code);
        QCOMPARE(ColorToHTMLHex(color), code);
    }

    // Each pair of characters is read as one channel in order, and a character that is no hex
    // digit counts as 0. So "#FF0000" splits into "#F", "F0" and "00", which give 15, 240 and 0. A
    // missing pair gives 0, and an empty code gives silver.
    void codeToRedGreenBlue_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("blue");
        QTest::newRow("silver") << "C0C0C0" << "192" << "192" << "192";
        QTest::newRow("lower case") << "ff0000" << "255" << "0" << "0";
        QTest::newRow("mixed") << "0a1B2c" << "10" << "27" << "44";
        QTest::newRow("empty") << "" << "192" << "192" << "192";
        QTest::newRow("short") << "FF" << "255" << "0" << "0";
        QTest::newRow("with #: one place off") << "#FF0000" << "15" << "240" << "0";
        QTest::newRow("other characters") << "ZZ0G10" << "0" << "0" << "16";
    }
    void codeToRedGreenBlue()
    {
        QFETCH(QString, code);
        QFETCH(QString, red);
        QFETCH(QString, green);
        QFETCH(QString, blue);
        const QColor color = HexToRGB(code);
        QCOMPARE(QString::number(color.red()), red);
        QCOMPARE(QString::number(color.green()), green);
        QCOMPARE(QString::number(color.blue()), blue);
    }

    // Converting a number to a code and back must give the number unchanged, at both ends of the
    // range and in between.
    void bothWaysRoundTrip()
    {
        for (int color : {0, 1, 0x123456, 0xFEDCBA, 0x00FF00, 0xFFFFFF}) {
            const QColor rgb = HexToRGB(ColorToHTMLHex(color));
            // The shift binds tighter than |, so red lands in the low byte and blue at bit 16,
            // which is the inverse of ColorToHTMLHex.
            const int back = rgb.red() | rgb.green() << 8 | rgb.blue() << 16;
            QCOMPARE(back, color);
        }
    }

    // Each table row is a name and its code. The lookup ignores letter case, still accepts the
    // misspelt fuchsia, and gives an empty string for a name not in the table. The loop checks
    // that every code survives both conversions.
    void namedColors()
    {
        FillHTMLColorTable();
        QCOMPARE(HTMLColorTable[0][0], QString("aqua"));
        QCOMPARE(HTMLColorTable[3][0], QString("fuchsia"));
        QCOMPARE(HTMLColorTable[3][1], QString("FF00FF"));
        QCOMPARE(HTMLColorTable[15][1], QString("FFFF00"));
        QCOMPARE(HTMLColorCode("fuchsia"), QString("FF00FF"));
        QCOMPARE(HTMLColorCode("fuschia"), QString("FF00FF"));   // the old spelling is still read
        QCOMPARE(HTMLColorCode("Silver"), QString("C0C0C0"));
        QCOMPARE(HTMLColorCode("orange"), QString());
        for (const auto& row : HTMLColorTable) {
            const QColor rgb = HexToRGB(row[1]);
            QCOMPARE(ColorToHTMLHex(rgb.red() | rgb.green() << 8 | rgb.blue() << 16), row[1]);
        }
    }

    // PickColor uses the shared CmnDlg() and gives no value when the dialog is cancelled. The
    // colour (0x12,0x34,0x56) gives 0x563412 because red is in the low byte.
    void pickColor()
    {
        CmnDlg().DialogTitle = "Browse";
        ui().answerColor(QColor(0x12, 0x34, 0x56));
        const std::optional<QColor> picked = PickColor();
        QVERIFY(picked.has_value());
        QCOMPARE(NumberOfColor(*picked), 0x563412);
        QCOMPARE(ColorToHTMLHex(*picked), QString("123456"));
        QCOMPARE(CmnDlg().DialogTitle, QString("Browse"));   // the file dialogs' title stays

        // The single scripted answer is already used up, so this second pick is cancelled.
        QVERIFY(!PickColor().has_value());   // cancelled
    }
};

CORVANE_TEST_MAIN(TestColors)
#include "test_colors.moc"
