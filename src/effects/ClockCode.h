#pragma once
// The digital clock: the script that rebuilds a date and time text every
// second and the placeholder it writes into, from the choices of the clock
// wizard; and the wizard's walk through its four pages.

#include "effects/SpecialEffectsCode.h"

#include <QString>
#include <QStringList>

// What the clock shows, as the wizard's three options are numbered.
enum class ClockShows { Date = 0, Time = 1, Both = 2 };

struct ClockSettings {
    ClockShows show = ClockShows::Date;
    QString dateFormat;            // one of ClockDateFormats(), by its exact text
    bool dayOfWeek = false;
    bool militaryTime = false;
    bool showSeconds = false;
    bool showAMPM = false;
    bool timeBeforeDate = false;
    QString backgroundColorHex;    // "" or "#RRGGBB"
    QString fontColorHex;          // "" or "#RRGGBB"
    QString fontStyle = QStringLiteral("Normal");
    QString font = QStringLiteral("Arial");
    QString fontSize = QStringLiteral("12");
    QString padding = QStringLiteral("2");
};

// The twelve date formats of the wizard's list, in list order.
const QStringList& ClockDateFormats();

// The script expression of the date ("'' + " or the weekday first); of the
// time ("''" when only the date is shown); of the whole clock.
QString DateExpression(const ClockSettings& settings);
QString TimeExpression(const ClockSettings& settings);
QString ClockExpression(const ClockSettings& settings);

// The clock's style declarations, each beginning with ";".
QString ClockStyle(const ClockSettings& settings);

// The 76-line script (head) and the 2-line placeholder (body), every line
// ending in CR LF, always in the letter case the clock is written in.
EffectCode CreateCode(const ClockSettings& settings);

// The wizard's step and page: the heading counts the pages the user passes
// through (CurrentStep), the page number names the panel shown (CurrentPage:
// 1 what to show, 2 date format, 3 time format, 4 look, 5 finish).
struct ClockSteps {
    int CurrentStep = 1;
    int CurrentPage = 1;

    // Next and Previous move one step, skipping the date page when only the
    // time is shown and the time page when only the date is shown. They
    // return the page requested.
    int Next(ClockShows show);
    int Previous(ClockShows show);
    // Before the time page or the look page: a date to show needs a date
    // format. Without one the walk goes back to the date page, one step
    // back, and false is returned.
    bool AcceptDateFormat(ClockShows show, bool formatChosen);
};
