#pragma once
// Number and date conversions shared by the whole program: the lenient and
// strict number reads of stored texts, rounding half to even, integer
// division, numbers written with a leading blank, and the program clock.

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The value of the leading number of a text (blanks before it skipped; an
// optional sign, digits, a fraction and an exponent); 0 when there is none.
double Val(const QString& text);

// The whole text (surrounding blanks allowed) read as a number; nothing when
// the text is not a number.
std::optional<double> ToNumber(const QString& text);

// Rounds half to even, as the program's integer conversions do (2.5 -> 2).
// A value beyond the range of long long gives its nearest end; not a number, 0.
long long RoundHalfEven(double value);

// Integer division of two numbers rounded half to even first; 0 for a zero divisor.
long long IntDiv(double dividend, double divisor);

// A number as decimal text with one leading blank when it is not negative.
QString Str(long long value);

// The text without the blanks at its ends (only blanks: tabs and line breaks stay).
QString TrimSpaces(const QString& text);

// The lenient layout read: Val of the text rounded to a whole number; a
// number too large for an int reads as no number, 0.
int ValInt(const QString& text);

// The date and time texts the program writes into pages and the status bar,
// in the default locale: "March 05, 2002 " (full month, two-digit day, a
// trailing blank), "03:07 PM" (two-digit hour) and "3:07 PM".
QString LongDateText(const QDate& date);
QString TimeTextTwoDigitHour(const QTime& time);
QString TimeTextShortHour(const QTime& time);

// The program clock. Tests set a fixed clock; an empty function restores the real one.
QDateTime Now();
void SetClock(std::function<QDateTime()> clock);
