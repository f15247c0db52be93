// Tag colouring: the colour runs lie in the text, ascending and without
// overlap, and give each character the colour a slow reading of the rules
// gives it (tags, table tags, comments, server-script blocks, quoted values;
// "#" comments of a script); scanning in slices (as the pass does between
// event-queue turns) gives the runs of one whole scan; and the scan over the
// control's UTF-8 bytes gives the same runs as the scan over the text,
// counted in bytes.

#include "FuzzSupport.h"

#include "core/Colorize.h"

#include <algorithm>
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

// The colour of each character, from the runs.
std::vector<ColorKind> kindsOf(const std::vector<ColorRun>& runs, qsizetype size)
{
    std::vector<ColorKind> kinds(static_cast<std::size_t>(size), ColorKind::Plain);
    for (const ColorRun& run : runs)
        std::fill_n(kinds.begin() + run.start, run.length, run.kind);
    return kinds;
}

QChar upperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

// The rules of tag colouring, one character at a time.
std::vector<ColorKind> referenceTagKinds(const QString& s, const TagColorSwitches& switches)
{
    const qsizetype n = s.size();
    std::vector<ColorKind> kinds(static_cast<std::size_t>(n), ColorKind::Plain);
    const auto at = [&](qsizetype i) { return i < n ? upperAscii(s[i]) : QChar(); };
    const auto fill = [&](qsizetype from, qsizetype to, ColorKind kind) {
        for (qsizetype i = from; i < std::min(to, n); ++i)
            kinds[static_cast<std::size_t>(i)] = kind;
    };
    const auto holds = [&](qsizetype i, const char* word) {
        for (qsizetype k = 0; word[k]; ++k)
            if (at(i + k) != QLatin1Char(word[k]))
                return false;
        return true;
    };
    qsizetype i = 0;
    for (;;) {
        i = s.indexOf(u'<', i);
        if (i < 0)
            return kinds;
        // A comment runs from "<!--" through the first "-->" after its "<"
        // ("<!-->" is one); without one its "<" is plain and the scan goes on.
        if (switches.comments && holds(i, "<!--")) {
            const qsizetype close = s.indexOf(QLatin1String("-->"), i + 1);
            if (close < 0) {
                ++i;
            } else {
                fill(i, close + 3, ColorKind::Comment);
                i = close + 3;
            }
            continue;
        }
        ColorKind kind = ColorKind::Tag;
        // A table tag's name is passed over before the tag is read on.
        qsizetype nameEnd = i;
        if (switches.tables) {
            if (holds(i + 1, "TABLE") || holds(i + 1, "/TABLE")) {
                kind = ColorKind::Table;
                nameEnd = i + 5;
            } else {
                const qsizetype w = at(i + 1) == u'/' ? i + 2 : i + 1;
                if (at(w) == u'T' && (at(w + 1) == u'D' || at(w + 1) == u'H' || at(w + 1) == u'R'))
                    kind = ColorKind::Table;
            }
        }
        const bool asp = switches.asp && at(nameEnd + 1) == u'%';
        if (asp)
            kind = ColorKind::Asp;
        qsizetype from = i;
        qsizetype p = nameEnd + 1;
        bool closed = false;
        while (p < n && !closed) {
            if (!asp && s[p] == u'>') {
                fill(from, p + 1, kind);
                i = p + 1;
                closed = true;
            } else if (asp && s[p] == u'%' && at(p + 1) == u'>') {
                fill(from, p + 2, kind);
                i = p + 2;
                closed = true;
            } else if (switches.quotes && s[p] == u'"') {
                // A quoted value: to its closing quote, to a ">" after its
                // first character (outside a server-script block), or to the
                // end; a ">" ending it ends the tag.
                fill(from, p, kind);
                qsizetype e = p + 1;
                while (e < n && s[e] != u'"' && !(!asp && s[e] == u'>' && e > p + 1))
                    ++e;
                fill(p, e + 1, ColorKind::Quote);
                if (e < n && s[e] == u'>') {
                    i = e + 1;
                    closed = true;
                }
                from = e + 1;
                p = e + 1;
            } else {
                ++p;
            }
        }
        // A tag the text ends in stays plain from its last quoted value on.
        if (!closed)
            return kinds;
    }
}

// "#" comments: a "#!" with a line feed after it colours through that line
// feed; any other "#" colours through its line feed, and one without ends
// the colouring.
std::vector<ColorKind> referenceScriptKinds(const QString& s)
{
    std::vector<ColorKind> kinds(static_cast<std::size_t>(s.size()), ColorKind::Plain);
    qsizetype i = 0;
    while ((i = s.indexOf(u'#', i)) >= 0) {
        const qsizetype lineFeed = s.indexOf(u'\n', i + 1);
        const bool first = i + 1 < s.size() && s[i + 1] == u'!';
        if (lineFeed < 0 && !first)
            break;
        if (lineFeed < 0) {
            ++i;
            continue;
        }
        for (qsizetype k = i; k <= lineFeed; ++k)
            kinds[static_cast<std::size_t>(k)] = first ? ColorKind::ScriptFirstLine : ColorKind::ScriptComment;
        i = lineFeed + 1;
    }
    return kinds;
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
    FUZZ_CHECK(kindsOf(tags, text.size()) == referenceTagKinds(text, switches));
    FUZZ_CHECK(kindsOf(comments, text.size()) == referenceScriptKinds(text));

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
