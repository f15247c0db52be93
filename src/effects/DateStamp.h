#pragma once
// The plain-text date and time stamp: eight formats shown by an example
// entry, each with its pattern, written with the weekday and month names and
// the date and time separators of a locale; "AM" and "PM" always in capitals.

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace DateStamp {

// The list's entries, in order.
const QStringList& Entries();

// The pattern of an entry, found by its first six characters (and, for
// "5/28/0", by whether it ends in "PM"); "" for an unknown entry.
QString PatternFor(const QString& entry);

// A date and time written by a pattern: "dddd" weekday, "dd" two-digit day,
// "m" month, "mmmm" month name, "yy" and "yyyy" year, "h" 12-hour clock,
// "mm" minutes, "AM/PM", "/" and ":" the locale's separators.
QString Format(const QString& pattern, const QDateTime& when, const QLocale& locale);

// The stamp: the preceding text, one blank, the date and time of the entry.
QString Stamp(const QString& preceding, const QString& entry, const QDateTime& when, const QLocale& locale);

} // namespace DateStamp
