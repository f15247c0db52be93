#include "site/GlobalReplaceEngine.h"

#include "core/Runtime.h"

#include <QLocale>

#include <algorithm>
#include <cerrno>

namespace {
Qt::CaseSensitivity sensitivity(bool matchCase) { return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive; }
} // namespace

qsizetype CountOccurrences(const QString& text, const QString& find, bool matchCase)
{
    if (find.isEmpty())
        return 0;
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(find, 0, sensitivity(matchCase)); at >= 0;
         at = text.indexOf(find, at + find.size(), sensitivity(matchCase)))
        ++count;
    return count;
}

qsizetype ReplaceOccurrences(QString& text, const QString& find, const QString& replacement, bool matchCase)
{
    if (find.isEmpty())
        return 0;
    qsizetype at = text.indexOf(find, 0, sensitivity(matchCase));
    if (at < 0)
        return 0;
    QString result;
    result.reserve(text.size());
    qsizetype count = 0;
    qsizetype copied = 0;
    while (at >= 0) {
        result.append(QStringView(text).mid(copied, at - copied));
        result.append(replacement);
        copied = at + find.size();
        ++count;
        at = text.indexOf(find, copied, sensitivity(matchCase));
    }
    result.append(QStringView(text).mid(copied));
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
    return result.problem == WriteProblem::ReadOnlyFile ? ReplaceWriteResult::ReadOnly : ReplaceWriteResult::Failed;
}

} // namespace

ReplaceWriteResult WriteReplaceFile(const QString& path, const ReplaceFile& file, WriteResult* failure)
{
    bool representable = true;
    const QByteArray bytes = EncodeText(file.text, file.encoding, &representable);
    if (!representable)
        return ReplaceWriteResult::NotRepresentable;
    return writeResultFor(WriteFileSafely(path, bytes), failure);
}

PreparedReplaceFile PrepareReplaceFile(const QString& path, const QString& find, const QString& replacement,
                                       bool matchCase, bool replace)
{
    PreparedReplaceFile prepared;
    ReplaceFile file;
    if (!ReadReplaceFile(path, &file))
        return prepared;
    prepared.read = true;
    prepared.stamp = file.stamp;
    if (!replace) {
        prepared.count = CountOccurrences(file.text, find, matchCase);
        return prepared;
    }
    prepared.count = ReplaceOccurrences(file.text, find, replacement, matchCase);
    if (prepared.count > 0)
        prepared.bytes = EncodeText(file.text, file.encoding, &prepared.representable);
    return prepared;
}

ReplaceWriteResult WritePreparedFile(SafeWriteBatch* batch, const QString& path, const PreparedReplaceFile& file,
                                     WriteResult* failure)
{
    if (!file.representable)
        return ReplaceWriteResult::NotRepresentable;
    if (!batch)
        return writeResultFor(WriteFileSafely(path, file.bytes), failure);
    batch->Add(path, file.bytes);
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
    , ready_(size_t(paths.size()))
{
    const int threads = preparingThreads(paths.size());
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

ReplacePreparer::~ReplacePreparer()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void ReplacePreparer::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || (next_ < paths_.size() && next_ < taken_ + kPreparedAhead); });
        if (stopping_)
            return;
        const qsizetype index = next_++;
        lock.unlock();
        PreparedReplaceFile prepared = PrepareReplaceFile(paths_[index], find_, replacement_, matchCase_, replace_);
        lock.lock();
        ready_[size_t(index)] = std::move(prepared);
        changed_.notify_all();
    }
}

PreparedReplaceFile ReplacePreparer::Take(qsizetype index)
{
    if (index < taken_ || index >= paths_.size())
        return {};
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready_[size_t(index)].has_value(); });
    PreparedReplaceFile prepared = std::move(*ready_[size_t(index)]);
    ready_[size_t(index)].reset();
    taken_ = std::max(taken_, index + 1);
    lock.unlock();
    changed_.notify_all();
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

ReplaceReport::ReplaceReport(const QString& path)
    : path_(path)
{
    failure_.path = path;
}

ReplaceReport::~ReplaceReport() = default;

bool ReplaceReport::Begin()
{
    WriteOptions options;
    options.fixedName = true;
    writer_ = std::make_unique<SafeFileWriter>(path_, options);
    if (!writer_->Open()) {
        failure_ = writer_->Result();
        return false;
    }
    QByteArray old;
    const ReadResult read = ReadRegularFile(path_, &old);
    if (!read.ok() && read.problem != ReadProblem::NotFound) {
        writer_->Cancel();
        failure_ = WriteResult();
        failure_.problem = WriteProblem::Other;
        failure_.systemError = read.systemError ? read.systemError : EIO;
        failure_.path = path_;
        failure_.existed = true;
        return false;
    }
    if (!old.isEmpty())
        encoding_ = IsValidUtf8(old) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    pending_ = std::move(old);
    return true;
}

void ReplaceReport::Append(const QString& text)
{
    bool representable = true;
    QByteArray bytes = EncodeText(text, encoding_, &representable);
    if (!representable)
        bytes = EncodeText(text, TextEncoding::Utf8);
    pending_ += bytes;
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
