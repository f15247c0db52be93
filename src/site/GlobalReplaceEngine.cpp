#include "site/GlobalReplaceEngine.h"

#include "core/Runtime.h"

#include <QLocale>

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

ReplaceWriteResult StageReplaceFile(SafeWriteBatch& batch, const QString& path, const ReplaceFile& file,
                                    WriteResult* failure)
{
    bool representable = true;
    const QByteArray bytes = EncodeText(file.text, file.encoding, &representable);
    if (!representable)
        return ReplaceWriteResult::NotRepresentable;
    batch.Add(path, bytes);
    return writeResultFor(batch.LastResult(), failure);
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
