#pragma once
// The statistics page written from the counts of an access log: six
// sections (day, month, hour, operating system, browser version, domain),
// each row with its count, its share of all counted lines and a bar that
// stretches the image "percntbar.gif" kept beside the page.

#include "stats/AccessLog.h"

#include <QByteArray>
#include <QString>

// The page's name and its bar image.
inline const QString kStatsPageName = QStringLiteral("accessstats.html");
inline const QString kStatsBarImage = QStringLiteral("percntbar.gif");

// A count's share of the total in per cent and its bar width in pixels
// (1 to 401 for a count up to the total), both rounded half to even.
long long StatsPercentage(qint64 count, qint64 total);
long long StatsBarWidth(qint64 count, qint64 total);

// The whole page, every line ended by CR LF. With no counted line the
// percentage and bar lines of the rows are left out.
QByteArray StatsPageText(const AccessLogCounts& counts);

// Where the page is written: the per-user data folder.
QString StatsPagePath();

// Writes the page into the folder of its path, with the bar image beside it.
// A failed write leaves the earlier page whole; the reason is returned in error.
bool WriteStatsPage(const QString& path, const AccessLogCounts& counts, QString* error = nullptr);
