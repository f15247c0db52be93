// The access-log analysis and the statistics page on a log of 1,000,000
// generated lines in the server script's layout (hour, minutes and weekday
// digit, three blanks, the month, the browser's identification and the
// visitor's host name or "|"), about 100 bytes a line; once clean and once
// with 1% malformed lines.

#include "BenchSupport.h"

#include "stats/AccessLog.h"
#include "stats/StatsReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <random>

namespace {

// Browser identification strings; each well-formed line takes one at random, and `std::size`
// follows the table, so entries can be added or removed here alone.
const char* const kAgents[] = {
    "Mozilla/4.0 (compatible; MSIE 5.5; Windows 98)",
    "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)",
    "Mozilla/4.0 (compatible; MSIE 4.01; Windows 95)",
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)",
    "Mozilla/4.7 [en] (X11; I; Linux 2.2.14 i686)",
    "Mozilla/4.75 [en] (Win98; U)",
    "Mozilla/3.01 (Macintosh; I; PPC)",
    "Mozilla/4.08 [en] (WinNT; I)",
    "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:0.9.4)",
    "Mozilla/3.0 (compatible; WebTV/1.2)",
    "Mozilla/4.5 (X11; I; IRIX 6.5 IP32)",
    "Lynx/2.8.3rel.1 libwww-FM/2.14",
    "Mozilla/2.0 (compatible; MSIE 3.02; Windows 3.1)",
};

// Host names for the last field; the "|" entry stands where a line has no host name, as the layout
// in the header allows.
const char* const kHosts[] = {
    "dialup-17.example.com", "proxy-ce04.aol.com", "cable-3-114.example.net", "lab12.cs.example.edu",
    "www-proxy.example.org", "gw.example.gov",     "host.example.mil",        "adsl-77.example.us",
    "pc5.example.co.uk",     "cache.example.ca",   "p3-ppp.example.jp",       "dsl.example.com.au",
    "pool-1.example.de",     "node7.example.fr",   "|",
};

// Writes the log in blocks, so that generating it costs little memory.
qint64 writeLog(const QString& path, qsizetype lines, int malformedPercent)
{
    // The fixed seed makes each run generate the same log for a given percentage, so timings from
    // repeated runs compare the same input.
    std::mt19937 random(49);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the log");
    QByteArray block;
    block.reserve(1 << 20);
    for (qsizetype i = 0; i < lines; ++i) {
        // One draw of `random() % 100` per line decides whether it is malformed: with 1 percent,
        // about 10,000 of the 1,000,000 lines. Malformed lines use different draws from
        // well-formed ones, so the clean and the 1% logs differ in their well-formed lines too.
        if (malformedPercent > 0 && static_cast<int>(random() % 100) < malformedPercent) {
            switch (random() % 4) {
            case 0: block += "xx"; break;                                               // too short
            case 1: block += "#" + QByteArray::number(static_cast<int>(random())); break; // comment
            case 2: block += QByteArray(40, ' '); break;                                // blanks
            // A long junk line that holds "MSIE" and "Mozilla/", padded with 0 to 119 'g'
            // characters.
            default: block += "garbage MSIE Mozilla/ " + QByteArray(static_cast<int>(random() % 120), 'g'); break;
            }
        } else {
            // The head "HH:MMd   MM " is 12 characters plus the terminating zero, which fits the
            // 16 bytes.
            char head[16];
            const auto next = [&random](unsigned range) { return static_cast<unsigned>(random() % range); };
            std::snprintf(head, sizeof head, "%02u:%02u%u   %02u ", next(24), next(60), 1 + next(7), 1 + next(12));
            block += head;
            block += "GET /index.html HTTP/1.0 ";
            block += kAgents[random() % std::size(kAgents)];
            block += ' ';
            block += kHosts[random() % std::size(kHosts)];
        }
        // Every line ends in CR LF, the malformed ones too.
        block += "\r\n";
        // The block is flushed a little before 1 MiB. No line is longer than about 150 bytes, so
        // the block never outgrows the megabyte reserved above and is not reallocated.
        if (block.size() > (1 << 20) - 512) {
            file.write(block);
            block.clear();
        }
    }
    // This writes what is left of the last block. The returned size feeds the megabytes shown and
    // the megabytes-per-second rate.
    file.write(block);
    return file.size();
}

void run(const Bench::Isolation& isolation, const QString& name, int malformedPercent)
{
    constexpr qsizetype kLines = 1000000;
    // The percentage is part of the file name, so the clean and the malformed logs are separate
    // files.
    const QString path = isolation.Path() + QStringLiteral("/accesslog-%1.txt").arg(malformedPercent);
    const qint64 bytes = writeLog(path, kLines, malformedPercent);

    // The peak is reset after the log is generated, so writing the log does not count in the
    // memory figures.
    Bench::ResetPeakMemory();
    const qint64 before = Bench::CurrentMemory();
    QElapsedTimer timer;
    timer.start();
    AccessLogCounts counts;
    if (AnalyzeAccessLog(path, &counts) != AccessLogError::None)
        qFatal("the log could not be read");
    const double analysisMs = Bench::Milliseconds(timer);
    timer.restart();
    const QString page = isolation.Path() + QStringLiteral("/accessstats.html");
    if (!WriteStatsPage(page, counts))
        qFatal("the page could not be written");
    const double pageMs = Bench::Milliseconds(timer);
    // The peak covers both the analysis and the page written from its counts.
    const qint64 peak = Bench::PeakMemory();
    // One line in a hundred malformed, give or take: the rest are counted.
    Bench::Require(counts.TotalHits >= kLines * (97 - malformedPercent) / 100 && counts.TotalHits <= kLines,
                   QStringLiteral("%1: %2 of %3 lines counted").arg(name).arg(counts.TotalHits).arg(kLines));
    // The page must exist and be non-empty. Both runs write it to the same path.
    Bench::Require(QFileInfo(page).size() > 0, name + QStringLiteral(": no statistics page written"));

    Bench::Print(QStringLiteral("  %1: %2 lines, %3, %4 counted")
                     .arg(name)
                     .arg(kLines)
                     .arg(Bench::Megabytes(bytes))
                     .arg(counts.TotalHits));
    // Seconds come from the measured milliseconds. Megabytes per second divides the file's bytes
    // by 1,048,576, then by those seconds.
    Bench::Print(QStringLiteral("    analysis: %1 s, %2 lines per second, %3 MB per second")
                     .arg(analysisMs / 1000.0, 0, 'f', 3)
                     .arg(kLines / (analysisMs / 1000.0), 0, 'f', 0)
                     .arg(bytes / 1048576.0 / (analysisMs / 1000.0), 0, 'f', 0));
    Bench::Print(QStringLiteral("    page: %1 ms (%2 bytes)").arg(pageMs, 0, 'f', 2).arg(QFileInfo(page).size()));
    Bench::Print(QStringLiteral("    peak memory of the process %1 (%2 above its size before the run)")
                     .arg(Bench::Megabytes(peak))
                     .arg(Bench::Megabytes(peak - before)));
    // Only the generated log is removed here; the statistics page stays in the isolation folder.
    QFile::remove(path);
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QCoreApplication app(argc, argv);
    Bench::Print(QStringLiteral("bench_accesslog:"));
    run(isolation, QStringLiteral("clean log"), 0);
    run(isolation, QStringLiteral("1% malformed lines"), 1);
    return Bench::ExitCode();
}
