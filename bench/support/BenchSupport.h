#pragma once
// Small helpers for the benchmarks: a generated HTML page, timing and memory figures.

#include <QElapsedTimer>
#include <QString>

namespace Bench {

// An HTML page of about the given size: tags with quoted values, comments,
// tables, server-script blocks and text with accented letters, in CR LF lines.
QString GenerateHtml(qsizetype bytes);

// Peak and current resident memory of the process, in bytes.
qint64 PeakMemory();
qint64 CurrentMemory();
// Resets the peak figure so that the next PeakMemory() covers only what follows.
void ResetPeakMemory();

double Milliseconds(const QElapsedTimer& timer);
QString Megabytes(qint64 bytes);
void Print(const QString& line);

} // namespace Bench
