#include "site/GlobalReplaceEngine.h"

#include "core/Runtime.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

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
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    DecodedText decoded = DecodeText(bytes);
    file->text = std::move(decoded.text);
    file->encoding = decoded.encoding;
    return true;
}

ReplaceWriteResult WriteReplaceFile(const QString& path, const ReplaceFile& file, QString* error)
{
    const QFileInfo target(path);
    // The mode bits, not only access(): a file without write permission is
    // read-only even for a user whom the system would let write it.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || !(target.permissions() & writeBits)))
        return ReplaceWriteResult::ReadOnly;
    bool representable = true;
    const QByteArray bytes = EncodeText(file.text, file.encoding, &representable);
    if (!representable)
        return ReplaceWriteResult::NotRepresentable;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (error)
            *error = out.errorString();
        return ReplaceWriteResult::Failed;
    }
    return ReplaceWriteResult::Written;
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
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() > 0)
        encoding_ = IsValidUtf8(existing.readAll()) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

bool ReplaceReport::Append(const QString& text)
{
    bool representable = true;
    QByteArray bytes = EncodeText(text, encoding_, &representable);
    if (!representable)
        bytes = EncodeText(text, TextEncoding::Utf8);
    QFile file(path_);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}
