/*
 * Generates the digital clock's script and its placeholder from ClockSettings. ClockExpression
 * joins DateExpression and TimeExpression according to what is shown, and ClockStyle builds a CSS
 * declaration string. CreateCode puts both into the fixed script lines for the head and writes a
 * LAYER and a SPAN into the body. ClockSteps keeps the wizard's step counter and page number
 * moving together, skipping whichever format page the show choice leaves out.
 */
#include "effects/ClockCode.h"

#include "core/Insertion.h"

#include <QHash>

namespace {
const QHash<QString, QString>& dateFormatExpressions()
{
    // Maps each format text of the wizard to its script expression, by exact text. A text missing
    // from the table gives an empty expression through value().
    static const QHash<QString, QString> expressions = {
        {QStringLiteral("November 28, 2001"), QStringLiteral("strMonthName + ' ' + intWeekday + ', ' + intYear")},
        {QStringLiteral("28 November 2001"), QStringLiteral("intWeekday + ' ' + strMonthName + ' ' + strYear")},
        {QStringLiteral("November 2001"), QStringLiteral("strMonthName + ' ' + intYear")},
        {QStringLiteral("November 28"), QStringLiteral("strMonthName + ' ' + intWeekday")},
        {QStringLiteral("11/28/01"), QStringLiteral("strMonthNumber + '/' + strDayNumber + '/' + strYearShort")},
        {QStringLiteral("11-28-01"), QStringLiteral("strMonthNumber + '-' + strDayNumber + '-' + strYearShort")},
        {QStringLiteral("11/28/2001"), QStringLiteral("strMonthNumber + '/' + strDayNumber + '/' + strYear")},
        {QStringLiteral("11-28-2001"), QStringLiteral("strMonthNumber + '-' + strDayNumber + '-' + strYear")},
        {QStringLiteral("28/11/01"), QStringLiteral("strDayNumber + '/' + strMonthNumber + '/' + strYearShort")},
        {QStringLiteral("28-11-01"), QStringLiteral("strDayNumber + '-' + strMonthNumber + '-' + strYearShort")},
        {QStringLiteral("28/11/2001"), QStringLiteral("strDayNumber + '/' + strMonthNumber + '/' + strYear")},
        {QStringLiteral("28-11-2001"), QStringLiteral("strDayNumber + '-' + strMonthNumber + '-' + strYear")},
    };
    return expressions;
}

// The script's fixed lines; "%CLOCK%" and "%STYLE%" stand for line 60's
// expression and line 64's style.
const char* const kScriptLines[] = {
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
    " strClock = %CLOCK%",
    "",
    " if (document.layers)",
    "   {",
    "       strClock = \"<span style='%STYLE%'>\" + strClock + \"</span>\"",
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
} // namespace

const QStringList& ClockDateFormats()
{
    // The same twelve texts as the table's keys, kept here in list order, which the hash does not
    // keep.
    static const QStringList formats = {
        QStringLiteral("November 28, 2001"), QStringLiteral("28 November 2001"), QStringLiteral("November 2001"),
        QStringLiteral("November 28"),       QStringLiteral("11/28/01"),         QStringLiteral("11-28-01"),
        QStringLiteral("11/28/2001"),        QStringLiteral("11-28-2001"),       QStringLiteral("28/11/01"),
        QStringLiteral("28-11-01"),          QStringLiteral("28/11/2001"),       QStringLiteral("28-11-2001"),
    };
    return formats;
}

QString DateExpression(const ClockSettings& settings)
{
    // With the weekday, the date starts with the day name and a comma; without it, with an empty
    // string literal. Either way the lead ends in " + ", ready for the format's expression. For
    // example, with the weekday and "11/28/01": strDayName + ', ' + strMonthNumber + '/' +
    // strDayNumber + '/' + strYearShort.
    QString expression = settings.dayOfWeek ? QStringLiteral("strDayName + ', ' + ") : QStringLiteral("'' + ");
    return expression + dateFormatExpressions().value(settings.dateFormat);
}

QString TimeExpression(const ClockSettings& settings)
{
    // Date only gives an empty string literal, so the result is still a script expression.
    if (settings.show == ClockShows::Date)
        return QStringLiteral("''");
    // For example, military time with seconds and no AM/PM gives int24Hours + ':' + intMinutes +
    // ':' + intSeconds.
    QString expression = settings.militaryTime ? QStringLiteral("int24Hours + ':' + intMinutes")
                                               : QStringLiteral("intHours + ':' + intMinutes");
    if (settings.showSeconds)
        expression += QStringLiteral(" + ':' + intSeconds");
    if (settings.showAMPM)
        expression += QStringLiteral(" + ' ' + strAMPM");
    return expression;
}

QString ClockExpression(const ClockSettings& settings)
{
    // For Both, time and date are joined by a non-breaking-space separator, in the order
    // timeBeforeDate picks. For example, date '' + strMonthName + ' ' + intYear and time intHours
    // + ':' + intMinutes give '' + strMonthName + ' ' + intYear + ' &nbsp; ' + intHours + ':' +
    // intMinutes.
    static const QString between = QStringLiteral(" + ' &nbsp; ' + ");
    switch (settings.show) {
    case ClockShows::Date:
        return DateExpression(settings);
    case ClockShows::Time:
        return TimeExpression(settings);
    case ClockShows::Both:
        break;
    }
    if (settings.timeBeforeDate)
        return TimeExpression(settings) + between + DateExpression(settings);
    return DateExpression(settings) + between + TimeExpression(settings);
}

QString ClockStyle(const ClockSettings& settings)
{
    // Colours are added only when set. "Normal" or any unknown style adds nothing. Family, size
    // (in pt) and padding (with no unit) are always added. The defaults give
    // ";font-family:Arial;font-size:12pt;padding:2".
    QString style;
    if (!settings.backgroundColorHex.isEmpty())
        style += QStringLiteral(";background-color:") + settings.backgroundColorHex;
    if (!settings.fontColorHex.isEmpty())
        style += QStringLiteral(";color:") + settings.fontColorHex;
    if (settings.fontStyle == QLatin1String("Bold"))
        style += QStringLiteral(";font-weight:bold");
    else if (settings.fontStyle == QLatin1String("Italic"))
        style += QStringLiteral(";font-style:italic");
    else if (settings.fontStyle == QLatin1String("Bold Italic"))
        style += QStringLiteral(";font-weight:bold;font-style:italic");
    style += QStringLiteral(";font-family:") + settings.font;
    style += QStringLiteral(";font-size:") + settings.fontSize + QStringLiteral("pt");
    style += QStringLiteral(";padding:") + settings.padding;
    return style;
}

EffectCode CreateCode(const ClockSettings& settings)
{
    const QString clock = ClockExpression(settings);
    const QString style = ClockStyle(settings);
    // In the script the style stands in a string between double quotation marks.
    const QString scriptStyle = EscapeForScriptString(style, false, u'"');
    EffectCode code;
    // Every fixed line gets both markers replaced and CR LF appended, the final empty entry
    // included, so the head ends with an empty line.
    for (const char* line : kScriptLines) {
        QString text = QString::fromLatin1(line);
        text.replace(QLatin1String("%CLOCK%"), clock);
        text.replace(QLatin1String("%STYLE%"), scriptStyle);
        code.head += text + kEffectCrLf;
    }
    // The IDs lyrClock and spnClock must match the names the script writes into. The layer's
    // bgcolor is empty when no background colour is set. The span carries the style unescaped,
    // inside single quotes.
    code.body = QStringLiteral("<LAYER ID='lyrClock' bgcolor='") + settings.backgroundColorHex
              + QStringLiteral("'></LAYER>") + kEffectCrLf + QStringLiteral("<SPAN ID='spnClock' style='") + style
              + QStringLiteral("'><span style='font-size:8pt;color:yellow;background-color:blue;'>Digital clock will "
                               "be displayed here</span></SPAN>")
              + kEffectCrLf;
    return code;
}

// Moves one page, or two at a skip, but the step always rises by one. For example, Time from page
// 1 goes to page 3 at step 2, and Date from page 2 goes to page 4.
int ClockSteps::Next(ClockShows show)
{
    ++CurrentStep;
    ++CurrentPage;
    if (CurrentPage == 2 && show == ClockShows::Time)
        CurrentPage = 3;
    else if (CurrentPage == 3 && show == ClockShows::Date)
        CurrentPage = 4;
    return CurrentPage;
}

int ClockSteps::Previous(ClockShows show)
{
    // Mirrors Next. For example, Date from page 4 goes back to page 2, and Time from page 3 goes
    // back to page 1, each taking one step back.
    --CurrentStep;
    --CurrentPage;
    if (CurrentPage == 3 && show == ClockShows::Date)
        CurrentPage = 2;
    else if (CurrentPage == 2 && show == ClockShows::Time)
        CurrentPage = 1;
    return CurrentPage;
}

bool ClockSteps::AcceptDateFormat(ClockShows show, bool formatChosen)
{
    // A chosen format, or a clock showing only the time, passes. Otherwise page 2 comes back and
    // the step drops by one. For example, Both with no format at page 3, step 3, returns to page
    // 2, step 2.
    if (formatChosen || show == ClockShows::Time)
        return true;
    CurrentPage = 2;
    --CurrentStep;
    return false;
}
