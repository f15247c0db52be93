#pragma once
// Counting the requests of a web server access log.
//
// The log is written on the user's web server by a small script and
// downloaded by the user: one request per line, the hour in columns 1-2, the
// weekday digit (1 Sunday ... 7 Saturday) in column 6, the month in columns
// 10-11, the browser and operating system named somewhere in the line, and the
// visitor's host name (or "|" when it was not resolved) at its end. Lines
// starting with "#" and empty lines are skipped; a line ends at CR, LF or
// CR LF.
//
// The analyser reads bytes: every column and marker is ASCII, and a column is
// a byte as the server script wrote it. A line may arrive in pieces (a line
// longer than the read buffer), so that nothing is allocated per line and a
// huge line never needs to be held whole.

#include <QString>
#include <QtGlobal>

class QIODevice;

#include <array>
#include <optional>
#include <string_view>

enum OsRow : int {
    OsWindows3x, OsWindows95, OsWindows98, OsWindowsNT, OsMacOS, OsLinux, OsUnix, OsWebTV, OsUnknown,
    OsRowCount
};

enum DomainRow : int {
    DomainCom, DomainAol, DomainNet, DomainEdu, DomainOrg, DomainGov, DomainMil, DomainUs, DomainUk, DomainCa,
    DomainJp, DomainAu, DomainDe, DomainOther, DomainUnresolved,
    DomainRowCount
};

// The counts of one run. Tables keep the entries the report does not show
// (weekday 0, month 0, hour 24, browser versions 0, 1 and 5 ...).
struct AccessLogCounts {
    qint64 TotalHits = 0;
    std::array<qint64, 8> DayHits{};        // 1 Sunday ... 7 Saturday
    std::array<qint64, 13> MonthHits{};     // 1 January ... 12 December
    std::array<qint64, 25> HourHits{};      // 0 (12am) ... 23 (11pm)
    std::array<qint64, 6> NetscapeHits{};   // by major version
    std::array<qint64, 6> ExplorerHits{};   // by major version
    std::array<qint64, OsRowCount> OsHits{};
    std::array<qint64, DomainRowCount> DomainHits{};
    // Counted lines whose hour, weekday or month column holds no number in
    // its range (0-23, 1-7, 1-12): a log of another layout.
    qint64 LinesOutOfLayout = 0;

    bool operator==(const AccessLogCounts&) const = default;
};

// A layout field read loosely: blanks anywhere are ignored; an optional sign,
// digits and at most one decimal point are taken up to the first other
// character; a field without a number reads 0. The value is not rounded.
double LooseFieldValue(std::string_view field);

// True when most counted lines are not in the layout the report reads: a
// report built from them would mean nothing.
bool MostlyOutOfLayout(const AccessLogCounts& counts);
// "N of M lines are not in the expected layout".
QString OutOfLayoutMessage(const AccessLogCounts& counts);

// A version text read strictly: blanks at both ends removed, the rest must be
// a number (optional sign, digits, at most one decimal point); nothing when
// it is not.
std::optional<double> VersionValue(std::string_view text);

class AccessLogAnalyzer {
public:
    // Bytes a piece of a line keeps back for the next piece, so that a marker
    // and the version after it are always seen whole.
    static constexpr qsizetype kLookahead = 11;

    // Counts one whole line (without its line end).
    void CountLine(std::string_view line) { Feed(line.data(), static_cast<qsizetype>(line.size()), true); }
    // Counts every line of a text with any line ends.
    void CountText(std::string_view text);

    // Feeds the next piece of the current line. With lineEnds the piece is the
    // rest of the line and is used whole; otherwise it must be longer than
    // kLookahead, and all but its last kLookahead bytes are used: those begin
    // the next piece. Returns the number of bytes used.
    qsizetype Feed(const char* data, qsizetype size, bool lineEnds);
    // True while a line has been fed in part.
    bool InLine() const { return length_ > 0; }

    const AccessLogCounts& Counts() const { return counts_; }

private:
    void scan(const char* data, qsizetype limit, qsizetype size);
    void finishLine();
    void rememberTail(const char* data, qsizetype end);
    void resetLine();

    AccessLogCounts counts_;
    // The line in progress.
    qsizetype length_ = 0;          // bytes used so far
    bool skip_ = false;             // a comment line
    char head_[11] = {};            // columns 1 to 11
    int headLength_ = 0;
    unsigned osFound_ = 0;          // one bit per OsRow
    bool msieFound_ = false;
    char msieVersion_[2] = {};
    int msieVersionLength_ = 0;
    bool mozillaFound_ = false;
    char mozillaVersion_ = 0;       // 0: the line ended right after the marker
    // The last bytes of the line up to its last non-blank one, and the last
    // bytes used, for a line that comes in pieces.
    char tail_[8] = {};
    int tailLength_ = 0;
    char history_[8] = {};
    int historyLength_ = 0;
};

// The result of reading a log file.
enum class AccessLogError { None, NotFound, CannotRead };

// Reads the log in fixed-size blocks and counts it. NotFound: no such file;
// CannotRead: a folder, no permission, or a read that failed on the way (the
// counts are then incomplete and must not be reported).
AccessLogError AnalyzeAccessLog(const QString& path, AccessLogCounts* counts);

// The same for a log read from an open device, in blocks of the given size
// (more than AccessLogAnalyzer::kLookahead bytes): the counts are the same
// for any block size.
inline constexpr qsizetype kAccessLogBlockSize = 256 * 1024;
AccessLogError CountAccessLog(QIODevice& device, AccessLogCounts* counts, qsizetype blockSize = kAccessLogBlockSize);
