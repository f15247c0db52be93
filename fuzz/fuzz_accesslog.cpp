// The access-log analyser: a log counts the same whether it is read whole,
// line by line, or in blocks of any size (a line longer than a block then
// arrives in pieces); every request is counted once in each table that
// takes it; and the requests, hours, weekdays, months and unresolved hosts
// are those a slow count of the lines gives.

#include "FuzzSupport.h"

#include "stats/AccessLog.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>

namespace {
bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// A column of one or two bytes read as the layout reads a field: blanks
// left out, a sign, digits and one decimal point up to anything else, no
// number reading 0, rounded half to even; -1 for a value no table holds.
int columnValue(std::string_view line, std::size_t first, std::size_t count)
{
    std::string field;
    for (std::size_t i = first - 1; i < std::min(line.size(), first - 1 + count); ++i)
        if (!blank(line[i]))
            field += line[i];
    bool negative = false;
    std::size_t i = 0;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    int whole = 0;
    bool digits = false;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9') {
        whole = whole * 10 + (field[i++] - '0');
        digits = true;
    }
    int tenths = 0;
    if (i < field.size() && field[i] == '.' && i + 1 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '9')
        tenths = field[i + 1] - '0';
    // At most two bytes: a fraction is one digit after a lone ".", so that
    // only ".6" to ".9" round up (".5" goes to the even 0).
    if (!digits && tenths > 5)
        whole = 1;
    if (negative && (whole != 0))
        return -1;
    return whole;
}

struct ReferenceCounts {
    qint64 total = 0;
    std::array<qint64, 25> hours{};
    std::array<qint64, 8> days{};
    std::array<qint64, 13> months{};
    qint64 unresolved = 0;
};

// Each line (ended by CR or LF) that is not empty and not a "#" comment is
// one request.
ReferenceCounts referenceCounts(const QByteArray& log)
{
    ReferenceCounts counts;
    const auto add = [](auto& table, int value) {
        if (value >= 0 && value < int(table.size()))
            ++table[std::size_t(value)];
    };
    qsizetype start = 0;
    while (start <= log.size()) {
        qsizetype end = start;
        while (end < log.size() && log[end] != '\r' && log[end] != '\n')
            ++end;
        const std::string_view line(log.constData() + start, std::size_t(end - start));
        if (!line.empty() && line.front() != '#') {
            ++counts.total;
            add(counts.hours, columnValue(line, 1, 2));
            add(counts.days, columnValue(line, 6, 1));
            add(counts.months, columnValue(line, 10, 2));
            // The host ends with the last byte before the blanks (spaces) that end the line.
            std::size_t last = line.size();
            while (last > 0 && line[last - 1] == ' ')
                --last;
            if (last > 0 && line[last - 1] == '|')
                ++counts.unresolved;
        }
        start = end + 1;
    }
    return counts;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const qsizetype blockSize = AccessLogAnalyzer::kLookahead + 1 + input.Byte();
    QByteArray log = input.Rest();

    AccessLogAnalyzer whole;
    whole.CountText(std::string_view(log.constData(), static_cast<std::size_t>(log.size())));
    const AccessLogCounts& counts = whole.Counts();
    const auto sum = [](const auto& table) { return std::accumulate(table.begin(), table.end(), qint64(0)); };
    // Each request has one operating system and one domain (an AOL host is a
    // ".com" one too); an hour, day, month or version out of its table's range
    // is not counted.
    FUZZ_CHECK(sum(counts.OsHits) == counts.TotalHits);
    FUZZ_CHECK(sum(counts.DomainHits) - counts.DomainHits[DomainAol] == counts.TotalHits);
    FUZZ_CHECK(counts.DomainHits[DomainAol] <= counts.DomainHits[DomainCom]);
    FUZZ_CHECK(sum(counts.DayHits) <= counts.TotalHits);
    FUZZ_CHECK(sum(counts.MonthHits) <= counts.TotalHits);
    FUZZ_CHECK(sum(counts.HourHits) <= counts.TotalHits);
    FUZZ_CHECK(sum(counts.NetscapeHits) + sum(counts.ExplorerHits) <= counts.TotalHits);

    const ReferenceCounts expected = referenceCounts(log);
    FUZZ_CHECK(counts.TotalHits == expected.total);
    FUZZ_CHECK(counts.HourHits == expected.hours);
    FUZZ_CHECK(counts.DayHits == expected.days);
    FUZZ_CHECK(counts.MonthHits == expected.months);
    FUZZ_CHECK(counts.DomainHits[DomainUnresolved] == expected.unresolved);

    // Blocks from 12 to 267 bytes: inputs of a few kilobytes cross many of them.
    QBuffer device(&log);
    FUZZ_CHECK(device.open(QIODevice::ReadOnly));
    AccessLogCounts inBlocks;
    FUZZ_CHECK(CountAccessLog(device, &inBlocks, blockSize) == AccessLogError::None);
    FUZZ_CHECK(inBlocks == counts);
    return 0;
}
