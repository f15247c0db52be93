/*
 * Gives the disk answers of SiteFiles by passing each question to the regular-file helpers and
 * QFileInfo. It also keeps the one process-wide instance that DiskFiles hands out, unless a test
 * has put its own in place. Read is built on the virtual ReadInPieces, so a derived class that
 * overrides ReadInPieces changes Read too. The path helpers at the end work on strings separated
 * by "/" only.
 */
#include "site/SiteFiles.h"

#include "core/PagePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <limits>

bool SiteFiles::Exists(const QString& path)
{
    return FileExists(path);
}

ReadResult SiteFiles::OpenProblem(const QString& path)
{
    // Asking for a head of zero bytes opens the file without keeping any of it, so the only answer
    // is whether it opens and, if not, why.
    QByteArray none;
    return ReadRegularFileHead(path, 0, &none);
}

bool SiteFiles::IsFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

qint64 SiteFiles::Length(const QString& path)
{
    return GetFileLength(path);
}

FileReading SiteFiles::ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause)
{
    // Only a regular file of a page's size: a link to a device, a named pipe
    // or a folder reads nothing.
    bool stopped = false;
    // A failed read is Unreadable even if the pause also asked to stop; stopped only tells apart
    // reads that came back ok.
    if (!ReadRegularFileInPieces(path, bytes, kReadPieceBytes, pause, &stopped).ok())
        return FileReading::Unreadable;
    return stopped ? FileReading::Stopped : FileReading::Read;
}

std::optional<QByteArray> SiteFiles::Read(const QString& path)
{
    QByteArray bytes;
    // No pause is given, and anything but a full Read ends as nothing.
    if (ReadInPieces(path, &bytes, {}) != FileReading::Read)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> SiteFiles::ReadHead(const QString& path, qsizetype size)
{
    QByteArray bytes;
    if (!ReadRegularFileHead(path, size, &bytes).ok())
        return std::nullopt;
    return bytes;
}

ReadResult SiteFiles::ReadStamped(const QString& path, qint64 limit, QByteArray* bytes, FileStamp* stamp)
{
    return ReadRegularFile(path, bytes, limit, stamp);
}

std::unique_ptr<QIODevice> SiteFiles::Stream(const QString& path)
{
    auto file = std::make_unique<QFile>();
    // The largest qint64 as the limit lets a stream be of any length, where Read is bound by the
    // read helper's size rule.
    if (!OpenRegularFile(path, file.get(), std::numeric_limits<qint64>::max()).ok())
        return nullptr;
    return file;
}

QDateTime SiteFiles::Modified(const QString& path)
{
    return QFileInfo(path).lastModified();
}

QString SiteFiles::Canonical(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so the path is then returned as
    // given.
    return canonical.isEmpty() ? path : canonical;
}

namespace {
// Null until a test calls ReplaceDiskFiles; while it is set, DiskFiles answers with it instead of
// the disk. It is not owned here, so the test must keep it alive while it is set.
SiteFiles* replacedDiskFiles = nullptr;
} // namespace

SiteFiles& DiskFiles()
{
    static SiteFiles disk;
    // Passing null to ReplaceDiskFiles goes back to this function-local disk instance.
    return replacedDiskFiles ? *replacedDiskFiles : disk;
}

void ReplaceDiskFiles(SiteFiles* files)
{
    replacedDiskFiles = files;
}

QString FolderWithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString FolderOfPath(const QString& path)
{
    // With no "/" lastIndexOf gives -1 and left(0) gives an empty string; "a/b/c.htm" gives
    // "a/b/".
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString FileDateText(const QDateTime& when)
{
    if (!when.isValid())
        return QString();
    const QLocale locale;
    // The long time format without the time zone that some locales add.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Drops the time-zone letter together with the space on either side of it, e.g. "h:mm:ss AP t"
    // becomes "h:mm:ss AP"; trimmed then removes a space left at either end.
    timeFormat.remove(QLatin1String(" t")).remove(QLatin1String("t "));
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' + locale.toString(when.time(), timeFormat.trimmed());
}
