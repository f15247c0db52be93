// The access-log analyser: a log counts the same whether it is read whole,
// line by line, or in blocks of any size (a line longer than a block then
// arrives in pieces); every request is counted once in each table that
// takes it.

#include "FuzzSupport.h"

#include "stats/AccessLog.h"

#include <QBuffer>

#include <numeric>
#include <string_view>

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

    // Blocks from 12 to 267 bytes: inputs of a few kilobytes cross many of them.
    QBuffer device(&log);
    FUZZ_CHECK(device.open(QIODevice::ReadOnly));
    AccessLogCounts inBlocks;
    FUZZ_CHECK(CountAccessLog(device, &inBlocks, blockSize) == AccessLogError::None);
    FUZZ_CHECK(inBlocks == counts);
    return 0;
}
