// Tag colouring: the colour runs lie in the text, ascending and without
// overlap; scanning in slices (as the pass does between event-queue turns)
// gives the runs of one whole scan; and the scan over the control's UTF-8
// bytes gives the same runs as the scan over the text, counted in bytes.

#include "FuzzSupport.h"

#include "core/Colorize.h"

#include <vector>

namespace {
void checkRuns(const std::vector<ColorRun>& runs, qsizetype size)
{
    qsizetype end = 0;
    for (const ColorRun& run : runs) {
        FUZZ_CHECK(run.length > 0);
        FUZZ_CHECK(run.start >= end);
        end = qsizetype(run.start) + run.length;
        FUZZ_CHECK(end <= size);
    }
}

template <typename Scanner, typename Char>
std::vector<ColorRun> scanInSlices(Scanner scanner, qsizetype size, FuzzInput& slices)
{
    std::vector<ColorRun> runs;
    qsizetype stop = 0;
    for (int turns = 0;; ++turns) {
        FUZZ_CHECK(turns <= size + 1);
        stop += 1 + slices.Byte();
        if (scanner.Scan(stop, runs))
            return runs;
    }
}

// The runs of the UTF-8 scan moved to UTF-16 positions.
std::vector<ColorRun> inCodeUnits(std::vector<ColorRun> runs, const QByteArray& utf8)
{
    std::vector<int> unitAt(static_cast<std::size_t>(utf8.size()) + 1, -1);
    int units = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) != 0x80) {
            unitAt[static_cast<std::size_t>(i)] = units;
            units += c >= 0xF0 ? 2 : 1;
        }
    }
    unitAt[static_cast<std::size_t>(utf8.size())] = units;
    for (ColorRun& run : runs) {
        const int start = unitAt[static_cast<std::size_t>(run.start)];
        const int end = unitAt[static_cast<std::size_t>(run.start + run.length)];
        FUZZ_CHECK(start >= 0 && end >= 0);   // runs begin and end on whole characters
        run.start = start;
        run.length = end - start;
    }
    return runs;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const TagColorSwitches switches{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0};
    const QByteArray sliceSizes = input.Piece();
    const QString text = TextOf(input.Rest(), (flags & 16) != 0);
    const QByteArray utf8 = text.toUtf8();

    const std::vector<ColorRun> tags = ComputeTagColorRuns(text, switches);
    checkRuns(tags, text.size());
    const std::vector<ColorRun> comments = ComputeScriptCommentRuns(text);
    checkRuns(comments, text.size());

    FuzzInput slices(reinterpret_cast<const std::uint8_t*>(sliceSizes.constData()), std::size_t(sliceSizes.size()));
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    FUZZ_CHECK((scanInSlices<TagColorScanner, char16_t>(TagColorScanner(units, text.size(), switches), text.size(), slices)
                == tags));
    FUZZ_CHECK((scanInSlices<ScriptCommentScanner, char16_t>(ScriptCommentScanner(units, text.size()), text.size(), slices)
                == comments));

    // The same scans over the UTF-8 bytes, in slices too.
    using ByteTagScanner = BasicTagColorScanner<char>;
    using ByteCommentScanner = BasicScriptCommentScanner<char>;
    const std::vector<ColorRun> byteTags =
        scanInSlices<ByteTagScanner, char>(ByteTagScanner(utf8.constData(), utf8.size(), switches), utf8.size(), slices);
    checkRuns(byteTags, utf8.size());
    FUZZ_CHECK(inCodeUnits(byteTags, utf8) == tags);
    const std::vector<ColorRun> byteComments =
        scanInSlices<ByteCommentScanner, char>(ByteCommentScanner(utf8.constData(), utf8.size()), utf8.size(), slices);
    checkRuns(byteComments, utf8.size());
    FUZZ_CHECK(inCodeUnits(byteComments, utf8) == comments);
    return 0;
}
