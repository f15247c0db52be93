#pragma once
// Which tip the tip of the day shows: the stored "DailyTipNumber" n (default
// "1") names line n of the tips file; after tip 19 the count starts again at
// 1. Each showing stores n + 1.

#include <QString>
#include <QStringList>

inline constexpr int kLastTip = 19;

// The lines of the tips file (CR LF or LF breaks; one final break ends the last line).
QStringList TipLines(const QByteArray& fileBytes);
// Line n of the lines, counted from 1: the last line when there are fewer,
// and "" for n below 1 or no lines.
QString TipAt(const QStringList& lines, int n);

// One showing: reads the number from the settings store, stores "1" at once
// when it is past the last tip, reads the tip from the file and stores the
// next number. Returns the tip ("" when the file is missing).
QString TakeNextTip(const QString& tipsFile);
