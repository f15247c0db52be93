/*
 * Counts hits of a web access log by browser, operating system, hour, weekday, month and visitor
 * domain, one line at a time, whether the line arrives whole or in pieces. CountAccessLog reads a
 * device in fixed blocks, splits them at CR or LF and feeds each line to an AccessLogAnalyzer. A
 * line longer than the buffer goes in pieces, each keeping back kLookahead bytes for the next.
 * Feed scans each piece for markers, keeps the first 11 bytes for the column fields and the bytes
 * before trailing blanks for the domain. finishLine then turns that per-line state into counts and
 * resets it.
 */
#include "stats/AccessLog.h"

#include "core/Runtime.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Matches only when the whole marker lies within the available bytes, so a marker cut off by the
// end of the data never matches and memcmp never reads past it.
bool startsWith(const char* p, qsizetype available, std::string_view marker)
{
    return available >= static_cast<qsizetype>(marker.size()) && std::memcmp(p, marker.data(), marker.size()) == 0;
}

bool endsWith(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The first letters of every browser and operating-system marker.
constexpr std::array<bool, 256> kMarkerStart = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view("WMLUIX"))
        table[c] = true;
    return table;
}();

// A whole number within a table, from a field value.
template <std::size_t N>
void countAt(std::array<qint64, N>& table, double value)
{
    // The value is rounded by RoundHalfEven before indexing; a result below 0 or at least N is
    // dropped, so in a six-entry version table an Explorer version of 10 counts nowhere.
    const long long index = RoundHalfEven(value);
    if (index >= 0 && index < static_cast<long long>(N))
        ++table[static_cast<std::size_t>(index)];
}

struct Ending {
    std::string_view text;
    DomainRow row;
};
// Tested in this order and the first match wins; "|" and ".com" are handled before this table in
// finishLine.
constexpr Ending kEndings[] = {
    {".net", DomainNet}, {".org", DomainOrg}, {".edu", DomainEdu}, {".gov", DomainGov}, {".mil", DomainMil},
    {".us", DomainUs},   {".uk", DomainUk},   {".ca", DomainCa},   {".jp", DomainJp},   {".au", DomainAu},
    {".de", DomainDe},
};

// True when the field holds a number (blanks before it and a sign aside, a
// digit or a point and a digit come first) whose whole value lies in range.
bool FieldInRange(std::string_view field, long long low, long long high)
{
    // Only the shape of the start is checked here: " 7" passes the digit test and reads 7, inside
    // 0-23, while "ab" or a lone "." fails before any value is read.
    std::size_t i = 0;
    while (i < field.size() && isBlank(field[i]))
        ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        ++i;
    while (i < field.size() && isBlank(field[i]))
        ++i;
    if (i < field.size() && field[i] == '.')
        ++i;
    while (i < field.size() && isBlank(field[i]))
        ++i;
    if (i >= field.size() || !isDigit(static_cast<unsigned char>(field[i])))
        return false;
    // The value comes from LooseFieldValue, so "1 2" reads 12 and "9x" reads 9.
    const long long value = RoundHalfEven(LooseFieldValue(field));
    return value >= low && value <= high;
}

// Operating systems in the order they are tested: the first one named wins.
constexpr OsRow kOsOrder[] = {OsWindows95, OsWindows98, OsWindows3x, OsWindowsNT, OsMacOS, OsLinux, OsUnix, OsWebTV};

} // namespace

double LooseFieldValue(std::string_view field)
{
    std::size_t i = 0;
    // next skips blanks before each character, so blanks inside the number vanish: " 1 2.5"
    // collects "12.5". It returns -1 at the end of the field.
    const auto next = [&]() -> int {
        while (i < field.size() && isBlank(field[i]))
            ++i;
        return i < field.size() ? static_cast<unsigned char>(field[i]) : -1;
    };
    int c = next();
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        ++i;
        c = next();
    }
    // The number without its blanks, converted at once: adding up digits one
    // by one overflows to infinity (and infinity over infinity is not a
    // number) for a long field.
    std::string number;
    bool digits = false;
    while (isDigit(c)) {
        number += static_cast<char>(c);
        digits = true;
        ++i;
        c = next();
    }
    if (c == '.') {
        number += '.';
        ++i;
        c = next();
        while (isDigit(c)) {
            number += static_cast<char>(c);
            digits = true;
            ++i;
            c = next();
        }
    }
    // A field with a sign or point but no digit, such as "-" or ".", reads 0.
    if (!digits)
        return 0;
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // Too large when a digit before the point is not 0, else too small.
        const std::string_view whole = std::string_view(number).substr(0, number.find('.'));
        value = whole.find_first_not_of('0') != std::string_view::npos ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

std::optional<double> VersionValue(std::string_view text)
{
    // Only spaces are trimmed, not tabs, and what remains must be a number from end to end: " 5"
    // and "5." give 5, while "5b" and an empty text give nothing.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    while (i < text.size() && isDigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits || i != text.size())
        return std::nullopt;
    // Once the strict check passes, the loose reader converts the same characters.
    return LooseFieldValue(text);
}

bool MostlyOutOfLayout(const AccessLogCounts& counts)
{
    // More than half: 6 of 10 lines out of layout gives true, 5 of 10 gives false, and no counted
    // lines gives false.
    return counts.LinesOutOfLayout > counts.TotalHits - counts.LinesOutOfLayout;
}

QString OutOfLayoutMessage(const AccessLogCounts& counts)
{
    return QStringLiteral("%1 of %2 lines are not in the expected layout").arg(counts.LinesOutOfLayout).arg(counts.TotalHits);
}

// ---- one line ------------------------------------------------------------

void AccessLogAnalyzer::CountText(std::string_view text)
{
    // After a final line end p equals end and the loop stops without feeding; an empty line
    // between two ends, as a CR LF pair gives, is fed with size 0 and discarded by finishLine.
    const char* p = text.data();
    const char* end = p + text.size();
    while (p <= end) {
        const char* e = p;
        while (e < end && *e != '\r' && *e != '\n')
            ++e;
        if (e == end) {
            if (e > p)
                Feed(p, e - p, true);
            break;
        }
        Feed(p, e - p, true);
        p = e + 1;
    }
}

qsizetype AccessLogAnalyzer::Feed(const char* data, qsizetype size, bool lineEnds)
{
    // Only the first byte of the whole line marks a comment; skip_ then holds for every later
    // piece until finishLine resets it.
    if (length_ == 0 && size > 0 && data[0] == '#')
        skip_ = true;
    // Without a line end the last kLookahead bytes are kept back, so a marker starting in them is
    // scanned in the next piece, where all of its text is present; 11 covers "Windows 3.1", the
    // longest marker.
    const qsizetype used = lineEnds ? size : size - kLookahead;
    if (!skip_) {
        // Copies only the bytes that fall in columns 1 to 11 of the whole line, offset by what
        // earlier pieces used: with length_ 5 and used 20, data[0..5] goes to head_[5..10].
        for (qsizetype k = length_; k < 11 && k - length_ < used; ++k)
            head_[k] = data[k - length_];
        headLength_ = static_cast<int>(std::min<qsizetype>(11, length_ + used));
        scan(data, used, size);
        // The line's end, blanks at its end left out, for the visitor's domain.
        qsizetype end = used;
        while (end > 0 && data[end - 1] == ' ')
            --end;
        // An all-blank piece leaves the earlier tail, which already ends at the last non-blank
        // byte seen.
        if (end > 0)
            rememberTail(data, end);
        if (!lineEnds) {
            // The bytes used last, in case the next piece holds only blanks
            // before its last non-blank one.
            const qsizetype fromData = std::min<qsizetype>(used, 7);
            const int fromHistory = std::min(7 - static_cast<int>(fromData), historyLength_);
            char merged[8];
            std::memcpy(merged, history_ + historyLength_ - fromHistory, static_cast<std::size_t>(fromHistory));
            std::memcpy(merged + fromHistory, data + used - fromData, static_cast<std::size_t>(fromData));
            historyLength_ = fromHistory + static_cast<int>(fromData);
            std::memcpy(history_, merged, static_cast<std::size_t>(historyLength_));
        }
    }
    length_ += used;
    if (lineEnds)
        finishLine();
    return used;
}

void AccessLogAnalyzer::rememberTail(const char* data, qsizetype end)
{
    // Takes up to seven bytes ending at end and borrows from history_ when this piece has fewer:
    // end 2 with seven history bytes gives five from history, then two from data.
    const qsizetype fromData = std::min<qsizetype>(end, 7);
    const int fromHistory = std::min(7 - static_cast<int>(fromData), historyLength_);
    std::memcpy(tail_, history_ + historyLength_ - fromHistory, static_cast<std::size_t>(fromHistory));
    std::memcpy(tail_ + fromHistory, data + end - fromData, static_cast<std::size_t>(fromData));
    tailLength_ = fromHistory + static_cast<int>(fromData);
}

// Looks for the markers that start before limit; size bytes are there to read.
void AccessLogAnalyzer::scan(const char* data, qsizetype limit, qsizetype size)
{
    // Each operating system seen sets its OsRow bit; finishLine picks one by kOsOrder.
    const auto found = [this](OsRow row) { osFound_ |= 1u << row; };
    for (qsizetype i = 0; i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (!kMarkerStart[c])
            continue;
        const char* p = data + i;
        // available may reach past limit into the kept-back bytes, so a marker starting before
        // limit is always compared whole.
        const qsizetype available = size - i;
        // Operating-system markers count from the second character of the line on.
        const bool second = length_ + i > 0;
        switch (c) {
        case 'W':
            if (!second)
                break;
            // After "Windows " an unlisted version matches nothing and is not tried against the
            // short forms below.
            if (startsWith(p, available, "Windows ")) {
                if (startsWith(p, available, "Windows 95"))
                    found(OsWindows95);
                else if (startsWith(p, available, "Windows 98"))
                    found(OsWindows98);
                else if (startsWith(p, available, "Windows 3.1"))
                    found(OsWindows3x);
                else if (startsWith(p, available, "Windows NT"))
                    found(OsWindowsNT);
            } else if (startsWith(p, available, "Win95")) {
                found(OsWindows95);
            } else if (startsWith(p, available, "Win98")) {
                found(OsWindows98);
            } else if (startsWith(p, available, "Win16")) {
                found(OsWindows3x);
            } else if (startsWith(p, available, "WinNT")) {
                found(OsWindowsNT);
            } else if (startsWith(p, available, "WebTV")) {
                found(OsWebTV);
            }
            break;
        case 'M':
            // Only the first MSIE and the first Mozilla/ marker of a line are kept. The MSIE
            // version is up to two bytes after it, so "MSIE 5.5" keeps " 5" and counts version 5.
            if (!msieFound_ && startsWith(p, available, "MSIE")) {
                msieFound_ = true;
                msieVersionLength_ = static_cast<int>(std::min<qsizetype>(2, available - 4));
                std::memcpy(msieVersion_, p + 4, static_cast<std::size_t>(msieVersionLength_));
            } else if (!mozillaFound_ && startsWith(p, available, "Mozilla/")) {
                mozillaFound_ = true;
                // The one byte after "Mozilla/", the major digit in "Mozilla/4.0", or 0 when the
                // data ends there.
                mozillaVersion_ = available > 8 ? p[8] : 0;
            } else if (second && (startsWith(p, available, "Macintosh") || startsWith(p, available, "MacOS")
                                  || startsWith(p, available, "Mac_PPC"))) {
                found(OsMacOS);
            }
            break;
        case 'L':
            if (second && startsWith(p, available, "Linux"))
                found(OsLinux);
            break;
        case 'U':
            if (second && startsWith(p, available, "UNIX"))
                found(OsUnix);
            break;
        case 'I':
            if (second && startsWith(p, available, "IRIX"))
                found(OsUnix);
            break;
        case 'X':
            if (second && startsWith(p, available, "X11"))
                found(OsUnix);
            break;
        default:
            break;
        }
    }
}

void AccessLogAnalyzer::finishLine()
{
    // Comment lines and empty lines count nothing, not even in TotalHits.
    if (skip_ || length_ == 0) {
        resetLine();
        return;
    }
    AccessLogCounts& c = counts_;
    ++c.TotalHits;

    // Browser: Internet Explorer names itself after a Mozilla token, so its
    // marker is looked at first.
    if (msieFound_) {
        // Explorer wins whenever MSIE was seen, even when Mozilla/ appears too. A version text
        // that is not a number, such as "5b", counts no version, but the hit stays in TotalHits.
        if (const auto version = VersionValue(std::string_view(msieVersion_, msieVersionLength_)))
            countAt(c.ExplorerHits, *version);
    } else if (mozillaFound_ && isDigit(static_cast<unsigned char>(mozillaVersion_))) {
        // The digit minus '0' gives the index: '4' counts NetscapeHits[4].
        countAt(c.NetscapeHits, mozillaVersion_ - '0');
    }

    OsRow os = OsUnknown;
    // kOsOrder decides ties: a line naming both Windows 98 and Linux counts as OsWindows98, and a
    // line with no bit set counts as OsUnknown.
    for (OsRow row : kOsOrder) {
        if (osFound_ & (1u << row)) {
            os = row;
            break;
        }
    }
    ++c.OsHits[os];

    const std::string_view head(head_, static_cast<std::size_t>(headLength_));
    const auto column = [&head](std::size_t first, std::size_t count) {
        // first is 1-based; a head shorter than the column gives an empty field, which fails
        // FieldInRange and reads 0.
        return first - 1 < head.size() ? head.substr(first - 1, count) : std::string_view();
    };
    // A line out of layout still counts in the tables below: a month field of 13 lands in no
    // entry, and an empty one lands in MonthHits[0].
    if (!FieldInRange(column(1, 2), 0, 23) || !FieldInRange(column(6, 1), 1, 7) || !FieldInRange(column(10, 2), 1, 12))
        ++c.LinesOutOfLayout;
    countAt(c.HourHits, LooseFieldValue(column(1, 2)));
    countAt(c.DayHits, LooseFieldValue(column(6, 1)));
    countAt(c.MonthHits, LooseFieldValue(column(10, 2)));

    const std::string_view tail(tail_, static_cast<std::size_t>(tailLength_));
    // The tail holds at most seven bytes, enough for "aol.com", the longest ending tested.
    if (endsWith(tail, "|")) {
        ++c.DomainHits[DomainUnresolved];
    } else if (endsWith(tail, ".com")) {
        ++c.DomainHits[DomainCom];
        // An aol.com host counts in both DomainCom and DomainAol.
        if (endsWith(tail, "aol.com"))
            ++c.DomainHits[DomainAol];
    } else {
        DomainRow row = DomainOther;
        for (const Ending& ending : kEndings) {
            if (endsWith(tail, ending.text)) {
                row = ending.row;
                break;
            }
        }
        ++c.DomainHits[row];
    }
    resetLine();
}

void AccessLogAnalyzer::resetLine()
{
    // Clears every per-line field, counts_ aside, so the next Feed starts a new line.
    length_ = 0;
    skip_ = false;
    headLength_ = 0;
    osFound_ = 0;
    msieFound_ = false;
    msieVersionLength_ = 0;
    mozillaFound_ = false;
    mozillaVersion_ = 0;
    tailLength_ = 0;
    historyLength_ = 0;
}

// ---- the file --------------------------------------------------------------

AccessLogError AnalyzeAccessLog(const QString& path, AccessLogCounts* counts)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return AccessLogError::NotFound;
    // A folder, a device or a pipe is not a log.
    if (!info.isFile())
        return AccessLogError::CannotRead;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return AccessLogError::CannotRead;
    return CountAccessLog(file, counts);
}

AccessLogError CountAccessLog(QIODevice& file, AccessLogCounts* counts, qsizetype blockSize)
{
    // The buffer holds at least kLookahead + 1 bytes, so a buffer filled by one line is longer
    // than kLookahead, as Feed requires without a line end.
    const qsizetype kCapacity = std::max(blockSize, AccessLogAnalyzer::kLookahead + 1);
    const std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(kCapacity)]);
    char* const begin = buffer.get();
    qsizetype filled = 0;
    AccessLogAnalyzer analyzer;
    for (;;) {
        // Reads into the space after the bytes kept from the last pass; 0 marks the end of the
        // device, a negative result a failed read.
        const qint64 read = file.read(begin + filled, kCapacity - filled);
        if (read < 0)
            return AccessLogError::CannotRead;
        const bool atEnd = read == 0;
        filled += read;

        const char* p = begin;
        const char* const end = begin + filled;
        // The next CR and the next LF at or after p, each looked for once per pass.
        const char* nextCr = nullptr;
        const char* nextLf = nullptr;
        for (;;) {
            // Each search runs again only once p has passed its earlier hit, so a distant CR or LF
            // is not searched for again on every line.
            if (!nextCr || nextCr < p) {
                nextCr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p)));
                if (!nextCr)
                    nextCr = end;
            }
            if (!nextLf || nextLf < p) {
                nextLf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                if (!nextLf)
                    nextLf = end;
            }
            // The nearer of CR and LF ends the line, so a CR LF pair ends one line and then an
            // empty one, which finishLine discards; a pair split across two blocks behaves the
            // same.
            const char* const lineEnd = std::min(nextCr, nextLf);
            if (lineEnd == end)
                break;
            analyzer.Feed(p, lineEnd - p, true);
            p = lineEnd + 1;
        }
        // The bytes after the last line end begin an unfinished line.
        const qsizetype rest = end - p;
        if (atEnd) {
            // At the end, an unfinished line, or one already fed in part, is finished; a device
            // ending on a line end feeds nothing more.
            if (rest > 0 || analyzer.InLine())
                analyzer.Feed(p, rest, true);
            break;
        }
        // The full buffer holds no line end: Feed uses all but the last kLookahead bytes, which
        // move to the front to begin the next piece, so a capacity of 64 uses 53 and keeps 11.
        if (p == begin && filled == kCapacity) {
            // One line fills the buffer: count what there is and keep its end.
            const qsizetype used = analyzer.Feed(p, rest, false);
            std::memmove(begin, p + used, static_cast<std::size_t>(rest - used));
            filled = rest - used;
        } else {
            // Otherwise the unfinished line moves to the front and more is read after it.
            std::memmove(begin, p, static_cast<std::size_t>(rest));
            filled = rest;
        }
    }
    // For a file device, any error it recorded makes the run CannotRead, and counts is left
    // unchanged.
    if (auto* onDisk = qobject_cast<QFileDevice*>(&file); onDisk && onDisk->error() != QFileDevice::NoError)
        return AccessLogError::CannotRead;
    *counts = analyzer.Counts();
    return AccessLogError::None;
}
