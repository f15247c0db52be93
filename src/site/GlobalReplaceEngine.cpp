#include "site/GlobalReplaceEngine.h"

#include "core/LineBreaks.h"
#include "core/Runtime.h"
#include "core/SafeWriter.h"
#include "core/TextPositions.h"
#include "editor/FindState.h"

#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <type_traits>

namespace {
Qt::CaseSensitivity sensitivity(bool matchCase) { return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive; }

// The text as it stands between its line breaks.
QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype from = 0;
    for (qsizetype at = LineBreaks::Next(text, 0); at >= 0; at = LineBreaks::Next(text, from)) {
        lines << text.sliced(from, at - from);
        from = at + LineBreaks::LengthAt(text, at);
    }
    lines << text.sliced(from);
    return lines;
}

// The kind of line break a replacement takes where it matches none: the
// text's first kind, CR LF when it has none (as a new line break of the
// document in the editor).
template <typename Text>
QStringView newLineBreakOf(const Text& text)
{
    const qsizetype at = LineBreaks::Next(text, 0);
    const qsizetype length = LineBreaks::LengthAt(text, at);
    if (length == 2)
        return u"\r\n";
    if (length == 1)
        return LineBreaks::unitOf(text[at]) == u'\r' ? QStringView(u"\r") : QStringView(u"\n");
    return kCrLf;
}

// The replacement put in for a hit: its lines, each line break in the kind
// of the hit's line break of the same rank (its last one past them), or
// where the hit has none in the given kind. The start of each line break
// goes to seams: a lone CR before it may end an empty line.
void appendCopy(QString& out, const QList<QStringView>& lines, QStringView hit, QStringView lineBreak,
                QList<qsizetype>& seams)
{
    qsizetype at = LineBreaks::Next(hit, 0);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k > 0) {
            if (at >= 0) {
                const qsizetype length = LineBreaks::LengthAt(hit, at);
                lineBreak = hit.sliced(at, length);
                at = LineBreaks::Next(hit, at + length);
            }
            seams << out.size();
            out += lineBreak;
        }
        out += lines[k];
    }
}

} // namespace

qsizetype CountOccurrences(const QString& text, const QString& find, bool matchCase)
{
    if (find.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = sensitivity(matchCase);
    qsizetype count = 0;
    for (TextHit hit = FindWholeHit(text, find, 0, true, cs); hit.found();
         hit = FindWholeHit(text, find, hit.start + hit.length, true, cs))
        ++count;
    return count;
}

qsizetype ReplaceOccurrences(QString& text, const QString& find, const QString& replacement, bool matchCase)
{
    if (find.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = sensitivity(matchCase);
    TextHit hit = FindWholeHit(text, find, 0, true, cs);
    if (!hit.found())
        return 0;
    const QList<QStringView> lines = linesOf(replacement);
    const QStringView lineBreak = newLineBreakOf(text);
    QString result;
    result.reserve(text.size());
    QList<qsizetype> seams;
    qsizetype count = 0;
    qsizetype copied = 0;
    while (hit.found()) {
        result.append(QStringView(text).sliced(copied, hit.start - copied));
        seams << result.size();
        appendCopy(result, lines, QStringView(text).sliced(hit.start, hit.length), lineBreak, seams);
        seams << result.size();
        copied = hit.start + hit.length;
        ++count;
        hit = FindWholeHit(text, find, copied, true, cs);
    }
    result.append(QStringView(text).sliced(copied));
    LineBreaks::KeepMeetingBreaksApart(result, seams);
    text = std::move(result);
    return count;
}

bool ReadReplaceFile(const QString& path, ReplaceFile* file)
{
    QByteArray bytes;
    if (!ReadRegularFile(path, &bytes, kLargestReadFile, &file->stamp).ok())
        return false;
    DecodedText decoded = DecodeText(bytes);
    file->text = std::move(decoded.text);
    file->encoding = decoded.encoding;
    return true;
}

namespace {

ReplaceWriteResult writeResultFor(const WriteResult& result, WriteResult* failure)
{
    if (result.ok())
        return ReplaceWriteResult::Written;
    if (failure)
        *failure = result;
    switch (result.problem) {
    case WriteProblem::ReadOnlyFile:
        return ReplaceWriteResult::ReadOnly;
    case WriteProblem::ChangedOnDisk:
        return ReplaceWriteResult::ChangedOnDisk;
    default:
        return ReplaceWriteResult::Failed;
    }
}

// The file may be replaced only while it is as it was read.
WriteOptions asRead(const FileStamp& stamp)
{
    WriteOptions options;
    if (stamp.exists)
        options.expected = stamp;
    return options;
}

} // namespace

ReplaceWriteResult WriteReplaceFile(const QString& path, const ReplaceFile& file, WriteResult* failure)
{
    bool representable = true;
    const QByteArray bytes = EncodeText(file.text, file.encoding, &representable);
    if (!representable)
        return ReplaceWriteResult::NotRepresentable;
    return writeResultFor(WriteFileSafely(path, bytes, asRead(file.stamp)), failure);
}

namespace {

// The characters outside ASCII that the case-insensitive comparison folds
// into ASCII letters, in UTF-8: LATIN SMALL LETTER LONG S (to s) and KELVIN
// SIGN (to k). Windows-1252 has neither.
constexpr QByteArrayView kLongS("\xC5\xBF");
constexpr QByteArrayView kKelvin("\xE2\x84\xAA");

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// ASCII letters in lower case, every other byte as it is.
QByteArray asciiLower(QByteArrayView bytes)
{
    QByteArray lowered(bytes.size(), Qt::Uninitialized);
    char* out = lowered.data();
    for (char c : bytes)
        *out++ = c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
    return lowered;
}

// Counts (and replaces) on the file's bytes as they are, where that finds
// exactly what the search on its text finds: the bytes of a character are
// those of no other, so an occurrence of the find text's bytes is an
// occurrence of the text, taken in the same order. Case is ignored only
// for a find text of ASCII, in a file without the two characters that fold
// into ASCII. False when the text has to be decoded and searched instead.
bool searchBytes(const QByteArray& bytes, TextEncoding encoding, const QString& find, const QString& replacement,
                 bool matchCase, bool replace, PreparedReplaceFile* prepared)
{
    if (find.isEmpty() || !QStringView(find).isValidUtf16() || (replace && !QStringView(replacement).isValidUtf16()))
        return false;
    // A line break of the find text matches one of any kind: the text is searched.
    if (LineBreaks::Contains(find))
        return false;
    if (!matchCase && !isAscii(find))
        return false;
    // UTF-16 is searched as text: its code units are no bytes of their own.
    if (IsUtf16(encoding))
        return false;
    const bool windows = encoding == TextEncoding::Windows1252;
    // The first byte order mark is no part of the text.
    const qsizetype start = encoding == TextEncoding::Utf8Bom ? 3 : 0;
    const QByteArrayView body = QByteArrayView(bytes).sliced(start);
    QByteArray needle;
    if (windows) {
        bool representable = true;
        needle = EncodeText(find, TextEncoding::Windows1252, &representable);
        // A character the file's encoding lacks is in none of its text.
        if (!representable) {
            prepared->count = 0;
            return true;
        }
    } else {
        if (!matchCase && (body.contains(kLongS) || body.contains(kKelvin)))
            return false;
        needle = find.toUtf8();
    }
    QByteArray lowered;
    QByteArrayView haystack = body;
    if (!matchCase) {
        lowered = asciiLower(body);
        haystack = lowered;
        needle = asciiLower(needle);
    }

    qsizetype count = 0;
    QByteArray with;
    QByteArray result;
    if (replace) {
        // No hit holds a line break: the replacement's take the file's first kind.
        const QString copy = LineBreaks::Contains(replacement)
                                 ? TextPositions::NormalizeLineBreaks(replacement, newLineBreakOf(body))
                                 : replacement;
        if (windows)
            with = EncodeText(copy, TextEncoding::Windows1252, &prepared->representable);
        else
            with = copy.toUtf8();
    }
    QList<qsizetype> seams;
    qsizetype copied = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.size())) {
        ++count;
        if (!replace)
            continue;
        if (result.isNull()) {
            result.reserve(bytes.size() + 64);
            result.append(bytes.constData(), start);
        }
        result.append(body.sliced(copied, at - copied));
        seams << result.size();
        result.append(with);
        seams << result.size();
        copied = at + needle.size();
    }
    prepared->count = count;
    if (!replace || count == 0) {
        prepared->representable = true;
        return true;
    }
    result.append(body.sliced(copied));
    LineBreaks::KeepMeetingBreaksApart(result, seams);
    prepared->bytes = std::move(result);
    return true;
}

} // namespace

PreparedReplaceFile PrepareReplaceFile(const QString& path, const QString& find, const QString& replacement,
                                       bool matchCase, bool replace)
{
    QByteArray bytes;
    FileStamp stamp;
    if (!ReadRegularFile(path, &bytes, kLargestReadFile, &stamp).ok())
        return {};
    PreparedReplaceFile prepared = PrepareReplaceBytes(bytes, find, replacement, matchCase, replace);
    prepared.stamp = stamp;
    return prepared;
}

PreparedReplaceFile PrepareReplaceBytes(const QByteArray& bytes, const QString& find, const QString& replacement,
                                        bool matchCase, bool replace)
{
    PreparedReplaceFile prepared;
    prepared.read = true;
    const TextEncoding encoding = EncodingOf(bytes);
    if (searchBytes(bytes, encoding, find, replacement, matchCase, replace, &prepared))
        return prepared;
    DecodedText decoded = DecodeText(bytes);
    if (!replace) {
        prepared.count = CountOccurrences(decoded.text, find, matchCase);
        return prepared;
    }
    prepared.count = ReplaceOccurrences(decoded.text, find, replacement, matchCase);
    if (prepared.count > 0)
        prepared.bytes = EncodeText(decoded.text, decoded.encoding, &prepared.representable);
    return prepared;
}

ReplaceWriteResult WritePreparedFile(SafeWriteBatch* batch, const QString& path, const PreparedReplaceFile& file,
                                     WriteResult* failure)
{
    if (!file.representable)
        return ReplaceWriteResult::NotRepresentable;
    const WriteOptions options = asRead(file.stamp);
    if (!batch)
        return writeResultFor(WriteFileSafely(path, file.bytes, options), failure);
    batch->Add(path, file.bytes, options);
    return writeResultFor(batch->LastResult(), failure);
}

namespace {
// Threads that prepare files: a few, since the window's own thread writes
// them one by one; and never more than there are files.
int preparingThreads(qsizetype files)
{
    const int cores = int(std::thread::hardware_concurrency());
    return int(std::min<qsizetype>(files, std::clamp(cores - 1, 1, 3)));
}
// Files prepared ahead of the caller at most.
constexpr qsizetype kPreparedAhead = 32;
} // namespace

ReplacePreparer::ReplacePreparer(const QStringList& paths, const QString& find, const QString& replacement,
                                 bool matchCase, bool replace)
    : paths_(paths)
    , find_(find)
    , replacement_(replacement)
    , matchCase_(matchCase)
    , replace_(replace)
    , results_(size_t(paths.size()))
    , ready_(std::make_unique<std::atomic<bool>[]>(size_t(paths.size())))
{
    const int threads = preparingThreads(paths.size());
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

ReplacePreparer::~ReplacePreparer()
{
    stopping_ = true;
    // A thread waiting for room sees the change and stops.
    taken_ = paths_.size();
    taken_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void ReplacePreparer::work()
{
    for (;;) {
        const qsizetype index = next_++;
        if (index >= paths_.size())
            return;
        for (qsizetype taken = taken_; index >= taken + kPreparedAhead; taken = taken_)
            taken_.wait(taken);
        if (stopping_)
            return;
        results_[size_t(index)] =
            PrepareReplaceFile(paths_[index], find_, replacement_, matchCase_, replace_);
        ready_[size_t(index)].store(true, std::memory_order_release);
        ready_[size_t(index)].notify_one();
    }
}

PreparedReplaceFile ReplacePreparer::Take(qsizetype index)
{
    if (index < taken_ || index >= paths_.size())
        return {};
    ready_[size_t(index)].wait(false, std::memory_order_acquire);
    PreparedReplaceFile prepared = std::move(results_[size_t(index)]);
    taken_ = index + 1;
    taken_.notify_all();
    return prepared;
}

QString ReplaceReportHead(const QDateTime& when, const QString& find, const QString& replacement)
{
    const QString stars(82, u'*');
    const QLocale locale;
    const QString crlf = QStringLiteral("\r\n");
    return crlf + crlf + stars + crlf + QStringLiteral("GLOBAL REPLACE REPORT FOR ")
         + locale.toString(when.date(), QStringLiteral("dddd, MMM d yyyy")) + QStringLiteral(" at ")
         + locale.toString(when.time(), QStringLiteral("hh:mm:ss AP")) + crlf + stars + crlf
         + QStringLiteral("REPLACE THIS TEXT: ") + find + crlf + QStringLiteral("WITH THIS TEXT: ") + replacement
         + crlf + crlf;
}

QString ReplaceReportLine(qsizetype count, const QString& path)
{
    return Str(count) + QStringLiteral("   ") + path + QStringLiteral("\r\n");
}

QString ReplaceReportLineChanged(const QString& path)
{
    return Str(0) + QStringLiteral("   ") + path + QStringLiteral("   ") + kChangedDuringReplace + QStringLiteral("\r\n");
}

ReplaceReport::ReplaceReport(const QString& path)
    : path_(path)
{
    failure_.path = path;
}

ReplaceReport::~ReplaceReport() = default;

bool ReplaceReport::Begin()
{
    // The old report is written back as it is read here: a change another
    // program makes later is not written over (a file of a device, a pipe
    // or a folder under the name is refused without waiting on it).
    QByteArray old;
    FileStamp stamp;
    const ReadResult read = ReadRegularFile(path_, &old, kLargestReadFile, &stamp);
    WriteOptions options;
    options.fixedName = true;
    options.expected = stamp;
    writer_ = std::make_unique<SafeFileWriter>(path_, options);
    if (!writer_->Open()) {
        failure_ = writer_->Result();
        return false;
    }
    if (!read.ok() && read.problem != ReadProblem::NotFound) {
        writer_->Cancel();
        failure_ = WriteResult();
        failure_.problem = WriteProblem::Other;
        failure_.systemError = read.systemError ? read.systemError : EIO;
        failure_.path = path_;
        failure_.existed = true;
        return false;
    }
    // The run's text goes on in the report's own encoding, without a second
    // byte order mark.
    if (!old.isEmpty())
        encoding_ = EncodingOf(old);
    pending_ = std::move(old);
    return true;
}

void ReplaceReport::Append(const QString& text)
{
    bool representable = true;
    QByteArray bytes = EncodeText(text, encoding_, &representable);
    if (!representable && !IsUtf16(encoding_))
        bytes = EncodeText(text, TextEncoding::Utf8);
    pending_ += QByteArrayView(bytes).sliced(ByteOrderMarkSize(encoding_));
}

bool ReplaceReport::Finish()
{
    if (!writer_)
        return false;
    const bool written = writer_->Write(pending_) && writer_->Commit();
    failure_ = writer_->Result();
    writer_.reset();
    pending_.clear();
    return written;
}
