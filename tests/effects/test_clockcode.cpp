// The digital clock's script and placeholder, and the wizard's walk through
// its pages.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "effects/ClockCode.h"

namespace {
// The script and the placeholder are split and joined on CRLF line breaks.
const QString crlf = "\r\n";

// The script as it must stand, line for line; line 60 and line 64 are
// filled in by the case.
QStringList expectedScript(const QString& clock, const QString& style)
{
    // 76 entries: the aryMonth line is one entry made of two adjacent literals, and the final
    // empty entry makes the joined head end with "</SCRIPT>" and an empty line.
    return {
        "<SCRIPT LANGUAGE='JavaScript'>",
        "function DigitalClock()",
        "{",
        "",
        "   var newDate = new Date();",
        "   var intDay = newDate.getDay();",
        "   var intMonth = newDate.getMonth();",
        "   var intWeekday = newDate.getDate();",
        "   var intYear = newDate.getYear();",
        "   var intHours = newDate.getHours();",
        "   var intMinutes = newDate.getMinutes();",
        "   var intSeconds = newDate.getSeconds();",
        "   var strAMPM = 'AM';",
        "",
        "   var aryDayName = new Array('Sunday','Monday','Tuesday','Wednesday','Thursday','Friday','Saturday');",
        "   var aryMonth = new Array('January','February','March','April','May','June','July','August','September',"
        "'October','November','December');",
        "",
        "   var int24Hours = intHours;",
        "",
        "   if (intHours > 11)",
        "   {",
        "       strAMPM = 'PM';",
        "       intHours = intHours - 12;",
        "   }",
        "",
        "   if (intHours == 0)",
        "       intHours = 12;",
        "",
        "   if (intMinutes  <= 9)",
        "       intMinutes  = '0' + intMinutes;",
        "",
        "   if (intSeconds <= 9)",
        "      intSeconds = '0' + intSeconds;",
        "",
        "   if (intWeekday <= 9)",
        "       var strDayNumber = '0' + intWeekday;",
        "   else",
        "       var strDayNumber = intWeekday;",
        "",
        "   if (intYear < 200)",
        "   {",
        "       intYear = intYear + 1900;",
        "   }",
        "",
        "    if (intMonth < 9)",
        "       var strMonthNumber = '0' + (intMonth + 1);",
        "   else",
        "       var strMonthNumber = intMonth + 1;",
        "",
        "   var strDayName = new String(aryDayName[intDay]);",
        "   var strDayNameShort = strDayName.substring(0, 3);",
        "",
        "   var strMonthName = new String(aryMonth[intMonth]);",
        "   var strMonthNameShort = strMonthName.substring(0, 3);",
        "",
        "   var strYear = new String(intYear);",
        "   var strYearShort = strYear.substring(2, 4);",
        "   var strClock = '';",
        "",
        " strClock = " + clock,
        "",
        " if (document.layers)",
        "   {",
        "       strClock = \"<span style='" + style + "'>\" + strClock + \"</span>\"",
        "       document.layers.lyrClock.document.write(strClock);",
        "       document.layers.lyrClock.document.close();",
        "   }",
        "   else if (document.all)",
        "       spnClock.innerHTML = strClock;",
        "",
        "   setTimeout('DigitalClock()',1000)",
        "}",
        "",
        "window.onload = DigitalClock;",
        "</SCRIPT>",
        "",
    };
}

// Date-only settings; every other field keeps its default.
ClockSettings dateOnly(const QString& format, bool dayOfWeek = false)
{
    ClockSettings settings;
    settings.show = ClockShows::Date;
    settings.dateFormat = format;
    settings.dayOfWeek = dayOfWeek;
    return settings;
}

// Line 60 of the script, without its " strClock = ".
QString clockLine(const EffectCode& code)
{
    return code.head.split(crlf).at(59).mid(QString(" strClock = ").size());
}
} // namespace

class TestClockCode : public QObject {
    Q_OBJECT

private slots:
    // Every byte of the script and the placeholder, whatever the tag case.
    void wholeCodeByteForByte()
    {
        const ClockSettings settings = dateOnly("November 28, 2001");
        // The default style has no colour or weight entries, only the family, size and padding,
        // and begins with a semicolon.
        const QString style = ";font-family:Arial;font-size:12pt;padding:2";
        QCOMPARE(ClockStyle(settings), style);
        const QStringList lines = expectedScript("'' + strMonthName + ' ' + intWeekday + ', ' + intYear", style);
        QCOMPARE(lines.size(), 76);
        const QString body = "<LAYER ID='lyrClock' bgcolor=''></LAYER>\r\n"
                             "<SPAN ID='spnClock' style=';font-family:Arial;font-size:12pt;padding:2'><span "
                             "style='font-size:8pt;color:yellow;background-color:blue;'>Digital clock will be "
                             "displayed here</span></SPAN>\r\n";
        // Both tag cases must give the same head and body: the clock code does not follow TagCase.
        for (const int tagCase : {1, 0}) {
            prefs.TagCase = tagCase;
            const EffectCode code = CreateCode(settings);
            QCOMPARE(code.head, lines.join(crlf) + crlf);
            QCOMPARE(code.body, body);
        }
        // prefs is shared by all tests, so the default preferences are restored.
        prefs = Preferences{};
    }

    void clockExpression_data()
    {
        QTest::addColumn<int>("show");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("ticked");   // d day, m 24-hour, s seconds, a AM/PM, t time first
        QTest::addColumn<QString>("expected");
        // show 0 is date only, 1 time only and 2 both; with both, the two parts are joined by '
        // &nbsp; ', and a date without the weekday starts with ''.
        QTest::newRow("both, 11/28/01, nothing ticked")
            << 2 << "11/28/01" << ""
            << "'' + strMonthNumber + '/' + strDayNumber + '/' + strYearShort + ' &nbsp; ' + intHours + ':' + intMinutes";
        QTest::newRow("date with the weekday")
            << 0 << "November 28, 2001" << "d"
            << "strDayName + ', ' + strMonthName + ' ' + intWeekday + ', ' + intYear";
        // 24-hour time uses int24Hours instead of intHours, and AM/PM is appended after a space.
        QTest::newRow("time: 24 hours, seconds, AM/PM")
            << 1 << "" << "msa" << "int24Hours + ':' + intMinutes + ':' + intSeconds + ' ' + strAMPM";
        QTest::newRow("time with AM/PM") << 1 << "" << "a" << "intHours + ':' + intMinutes + ' ' + strAMPM";
        QTest::newRow("time first")
            << 2 << "28-11-2001" << "ts"
            << "intHours + ':' + intMinutes + ':' + intSeconds + ' &nbsp; ' + '' + strDayNumber + '-' + "
               "strMonthNumber + '-' + strYear";
        QTest::newRow("time first only matters for both")
            << 0 << "November 2001" << "t" << "'' + strMonthName + ' ' + intYear";
        // The weekday tick is ignored when only the time is shown.
        QTest::newRow("the date format is not used for the time")
            << 1 << "11/28/01" << "d" << "intHours + ':' + intMinutes";
    }
    void clockExpression()
    {
        QFETCH(int, show);
        QFETCH(QString, format);
        QFETCH(QString, ticked);
        QFETCH(QString, expected);
        ClockSettings settings;
        settings.show = ClockShows(show);
        settings.dateFormat = format;
        settings.dayOfWeek = ticked.contains('d');
        settings.militaryTime = ticked.contains('m');
        settings.showSeconds = ticked.contains('s');
        settings.showAMPM = ticked.contains('a');
        settings.timeBeforeDate = ticked.contains('t');
        QCOMPARE(ClockExpression(settings), expected);
        QCOMPARE(clockLine(CreateCode(settings)), expected);
        if (settings.show == ClockShows::Date)
            QCOMPARE(TimeExpression(settings), QString("''"));
    }

    void dateFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expression");
        // The rows must be listed in the order ClockDateFormats returns, which the check at the
        // end compares.
        const QList<std::pair<QString, QString>> table = {
            {"November 28, 2001", "strMonthName + ' ' + intWeekday + ', ' + intYear"},
            {"28 November 2001", "intWeekday + ' ' + strMonthName + ' ' + strYear"},
            {"November 2001", "strMonthName + ' ' + intYear"},
            {"November 28", "strMonthName + ' ' + intWeekday"},
            {"11/28/01", "strMonthNumber + '/' + strDayNumber + '/' + strYearShort"},
            {"11-28-01", "strMonthNumber + '-' + strDayNumber + '-' + strYearShort"},
            {"11/28/2001", "strMonthNumber + '/' + strDayNumber + '/' + strYear"},
            {"11-28-2001", "strMonthNumber + '-' + strDayNumber + '-' + strYear"},
            {"28/11/01", "strDayNumber + '/' + strMonthNumber + '/' + strYearShort"},
            {"28-11-01", "strDayNumber + '-' + strMonthNumber + '-' + strYearShort"},
            {"28/11/2001", "strDayNumber + '/' + strMonthNumber + '/' + strYear"},
            {"28-11-2001", "strDayNumber + '-' + strMonthNumber + '-' + strYear"},
        };
        QStringList inOrder;
        for (const auto& [format, expression] : table) {
            QTest::newRow(qPrintable(format)) << format << expression;
            inOrder << format;
        }
        QCOMPARE(ClockDateFormats(), inOrder);
    }
    void dateFormats()
    {
        QFETCH(QString, format);
        QFETCH(QString, expression);
        QCOMPARE(DateExpression(dateOnly(format)), "'' + " + expression);
        // With the weekday ticked, the "'' + " start is replaced by the day name and a comma.
        QCOMPARE(DateExpression(dateOnly(format, true)), "strDayName + ', ' + " + expression);
    }

    void clockStyle_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("fontStyle");
        QTest::addColumn<QString>("padding");
        QTest::addColumn<QString>("expected");
        // Background, colour, weight and style come in this order before the fixed family and
        // size; padding is copied as given, with no unit added.
        QTest::newRow("both colours, bold italic")
            << "#FF0000" << "#00FF00" << "Bold Italic" << "2"
            << ";background-color:#FF0000;color:#00FF00;font-weight:bold;font-style:italic;font-family:Arial;"
               "font-size:12pt;padding:2";
        QTest::newRow("font colour, bold") << "" << "#0000FF" << "Bold" << "2"
                                           << ";color:#0000FF;font-weight:bold;font-family:Arial;font-size:12pt;padding:2";
        QTest::newRow("italic, padding with its unit")
            << "" << "" << "Italic" << "5px" << ";font-style:italic;font-family:Arial;font-size:12pt;padding:5px";
        QTest::newRow("a bare padding gets no unit") << "" << "" << "Normal" << "5"
                                                     << ";font-family:Arial;font-size:12pt;padding:5";
    }
    void clockStyle()
    {
        QFETCH(QString, background);
        QFETCH(QString, color);
        QFETCH(QString, fontStyle);
        QFETCH(QString, padding);
        QFETCH(QString, expected);
        ClockSettings settings = dateOnly("November 2001");
        settings.backgroundColorHex = background;
        settings.fontColorHex = color;
        settings.fontStyle = fontStyle;
        settings.padding = padding;
        QCOMPARE(ClockStyle(settings), expected);
        const EffectCode code = CreateCode(settings);
        const QStringList body = code.body.split(crlf);
        // The body has a layer line and a span line, each ending in CRLF, so the split gives an
        // empty third piece.
        QCOMPARE(body.size(), 3);
        // The layer's bgcolor is the background hex as given, empty when no background is set.
        QCOMPARE(body[0], "<LAYER ID='lyrClock' bgcolor='" + background + "'></LAYER>");
        QVERIFY(body[1].startsWith("<SPAN ID='spnClock' style='" + expected + "'><span "));
        QCOMPARE(code.head.split(crlf).at(63),
                 "       strClock = \"<span style='" + expected + "'>\" + strClock + \"</span>\"");
    }

    // The pages each choice passes through, with the step numbers shown.
    void steps_data()
    {
        QTest::addColumn<int>("show");
        QTest::addColumn<QString>("walk");       // N next, P previous
        QTest::addColumn<QString>("expected");   // page/step after each move
        // Date only skips page 3 and time only skips page 2, so the step shown is smaller than the
        // page number; Next and Previous return the new page, which must equal CurrentPage.
        QTest::newRow("date only") << 0 << "NNPP" << "2/2 4/3 2/2 1/1";
        QTest::newRow("time only") << 1 << "NNPP" << "3/2 4/3 3/2 1/1";
        QTest::newRow("both") << 2 << "NNNPPP" << "2/2 3/3 4/4 3/3 2/2 1/1";
    }
    void steps()
    {
        QFETCH(int, show);
        QFETCH(QString, walk);
        QFETCH(QString, expected);
        ClockSteps steps;
        QStringList seen;
        for (const QChar move : walk) {
            const int page = move == 'N' ? steps.Next(ClockShows(show)) : steps.Previous(ClockShows(show));
            QCOMPARE(page, steps.CurrentPage);
            seen << QString("%1/%2").arg(steps.CurrentPage).arg(steps.CurrentStep);
        }
        QCOMPARE(seen.join(' '), expected);
    }

    void dateFormatCheckGoesBack()
    {
        // Both, no format: the time page is refused; back on the date page as step 2.
        ClockSteps steps;
        steps.Next(ClockShows::Both);
        QCOMPARE(steps.Next(ClockShows::Both), 3);
        // false means no date format is chosen; the refusal moves the wizard back to page 2 as
        // step 2.
        QVERIFY(!steps.AcceptDateFormat(ClockShows::Both, false));
        QCOMPARE(steps.CurrentPage, 2);
        QCOMPARE(steps.CurrentStep, 2);
        // Date only: the look page is refused the same way.
        steps = ClockSteps{};
        steps.Next(ClockShows::Date);
        QCOMPARE(steps.Next(ClockShows::Date), 4);
        QVERIFY(!steps.AcceptDateFormat(ClockShows::Date, false));
        QCOMPARE(steps.CurrentPage, 2);
        QCOMPARE(steps.CurrentStep, 2);
        // The time alone needs no date format; a chosen one passes.
        QVERIFY(steps.AcceptDateFormat(ClockShows::Time, false));
        QVERIFY(steps.AcceptDateFormat(ClockShows::Date, true));
        QCOMPARE(steps.CurrentPage, 2);
    }
};

CORVANE_TEST_MAIN(TestClockCode)
#include "test_clockcode.moc"
