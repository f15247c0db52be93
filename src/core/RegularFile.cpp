/*
 * Reads user-named files through POSIX descriptors. openForReading opens without blocking on a
 * pipe that has no writer, checks the opened object with fstat, refuses folders and anything else
 * that is not a regular file, and turns errno into a ReadProblem. readWholeFile, shared by
 * ReadRegularFile and ReadRegularFileInPieces, checks the size limit before it allocates, then
 * reads at once or in pieces with a pause callback. The head read, OpenRegularFile and
 * IsReadableRegularFile use the same open. The stamp functions turn stat results into FileStamps
 * for change and identity tests, and ReadProblemText turns a result into a message.
 */
#include "core/RegularFile.h"

#include "core/LargeBlocks.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ReadProblem readProblemFor(int error)
{
    // Every failure to follow the path counts as not found: a missing name, a part of the path
    // that is not a folder, a name that is too long, or too many symbolic links.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ReadProblem::NotFound;
    case EACCES:
    case EPERM:
        return ReadProblem::NoPermission;
    case EISDIR:
        return ReadProblem::IsFolder;
    default:
        return ReadProblem::Other;
    }
}

// Opens without waiting for a writer on a named pipe, and looks at what was opened.
int openForReading(const QString& path, struct stat* info, ReadResult* result)
{
    // An empty path is refused here with ENOENT and is never passed to open.
    if (path.isEmpty()) {
        *result = {ReadProblem::NotFound, ENOENT};
        return -1;
    }
    // Without O_NONBLOCK, opening a named pipe that has no writer would block. O_CLOEXEC keeps the
    // descriptor out of child processes, and O_NOCTTY stops a terminal from becoming the
    // controlling terminal.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *result = {readProblemFor(errno), errno};
        return -1;
    }
    // fstat checks the object that was actually opened, after any symbolic links were followed,
    // rather than the name again.
    if (::fstat(fd, info) != 0) {
        *result = {ReadProblem::Other, errno};
        ::close(fd);
        return -1;
    }
    if (S_ISDIR(info->st_mode)) {
        *result = {ReadProblem::IsFolder, EISDIR};
        ::close(fd);
        return -1;
    }
    // systemError is 0 here because no system call failed; only the kind of object was refused.
    if (!S_ISREG(info->st_mode)) {
        *result = {ReadProblem::NotRegularFile, 0};
        ::close(fd);
        return -1;
    }
    // The caller owns the returned descriptor and must close it; every failing path above has
    // already closed it.
    return fd;
}

// Reads until the room is full or the file ends, going on after a signal:
// the bytes read (fewer than the room only at the end of the file), or -1 on
// an error (errno says which).
qsizetype readUpTo(int fd, char* room, qsizetype size)
{
    qsizetype got = 0;
    while (got < size) {
        // read may return fewer bytes than asked, so the loop asks again for the rest; a call cut
        // short by a signal (EINTR) is retried, and 0 means end of file.
        const ssize_t n = ::read(fd, room + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

} // namespace

namespace {

// The whole file into *bytes: in one read, or with a pause a piece at a
// time (ReadRegularFileInPieces).
ReadResult readWholeFile(const QString& path, QByteArray* bytes, qint64 limit, FileStamp* stamp, qsizetype pieceSize,
                         const std::function<bool()>& pause, bool* stopped)
{
    ReadResult result;
    struct stat info {};
    const int fd = openForReading(path, &info, &result);
    if (fd < 0)
        return result;
    // The stamp comes from the same fstat as the open and is set before the size check, so a file
    // refused as too large still gets its stamp.
    if (stamp)
        *stamp = StampOfStatus(info);
    if (info.st_size > limit) {
        ::close(fd);
        return {ReadProblem::TooLarge, EFBIG};
    }
    // Read into a block of the file's size and a byte more, so that the
    // end is found without growing it; a file that grows meanwhile is read
    // on, up to the limit.
    QByteArray data(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    AdviseLargeBlock(data.data(), size_t(data.size()));
    qsizetype got = 0;
    for (;;) {
        const qsizetype room = data.size() - got;
        // Without a pause, the whole free room is asked for; with one, at most pieceSize, and at
        // least 1, so a piece size of 0 still moves on. For a 10 MB file read in 4 MB pieces, the
        // reads return 4, 4 and then 2 of the 2 MB + 1 asked.
        const qsizetype wanted = pause ? std::min(room, std::max<qsizetype>(pieceSize, 1)) : room;
        const qsizetype n = readUpTo(fd, data.data() + got, wanted);
        if (n < 0) {
            result = {ReadProblem::Other, errno};
            ::close(fd);
            return result;
        }
        got += n;
        // readUpTo comes back short only at end of file, so a short piece ends the loop.
        if (n < wanted)
            break;
        // A full buffer means the file grew past the size fstat gave. When st_size equals the
        // limit, the buffer is limit + 1, so filling it is already too large. Otherwise it
        // doubles, to at least 64 KiB: an empty file's 1-byte buffer becomes 65536.
        if (got == data.size()) {
            if (data.size() > limit) {
                ::close(fd);
                return {ReadProblem::TooLarge, EFBIG};
            }
            data.resize(std::max<qsizetype>(data.size() * 2, 64 * 1024));
        }
        // pause is asked only after a piece that came back whole; on a stop, *bytes is left as it
        // was and the result is ok.
        if (pause && pause()) {
            ::close(fd);
            *stopped = true;
            return {};
        }
    }
    ::close(fd);
    // After the buffer has doubled, a file that grew can end past the limit within the last block.
    if (got > limit)
        return {ReadProblem::TooLarge, EFBIG};
    // Drops the spare byte and any unused room.
    data.truncate(got);
    *bytes = std::move(data);
    return {};
}

} // namespace

ReadResult ReadRegularFile(const QString& path, QByteArray* bytes, qint64 limit, FileStamp* stamp)
{
    // With no pause function, pieceSize is never used and stopped is never touched.
    return readWholeFile(path, bytes, limit, stamp, 0, {}, nullptr);
}

ReadResult ReadRegularFileInPieces(const QString& path, QByteArray* bytes, qsizetype pieceSize,
                                   const std::function<bool()>& pause, bool* stopped, qint64 limit)
{
    bool ignored = false;
    // stopped may be null; the local flag then takes the stop.
    return readWholeFile(path, bytes, limit, nullptr, pieceSize, pause, stopped ? stopped : &ignored);
}

ReadResult ReadRegularFileHead(const QString& path, qsizetype size, QByteArray* bytes)
{
    ReadResult result;
    struct stat info {};
    const int fd = openForReading(path, &info, &result);
    if (fd < 0)
        return result;
    // A negative size reads nothing. No size limit is applied, since at most size bytes are read,
    // and no stamp is taken.
    QByteArray data(std::max<qsizetype>(size, 0), Qt::Uninitialized);
    const qsizetype got = readUpTo(fd, data.data(), data.size());
    if (got < 0) {
        result = {ReadProblem::Other, errno};
        ::close(fd);
        return result;
    }
    ::close(fd);
    data.truncate(got);
    *bytes = std::move(data);
    return {};
}

ReadResult OpenRegularFile(const QString& path, QFile* file, qint64 limit)
{
    ReadResult result;
    struct stat info {};
    const int fd = openForReading(path, &info, &result);
    if (fd < 0)
        return result;
    if (info.st_size > limit) {
        ::close(fd);
        return {ReadProblem::TooLarge, EFBIG};
    }
    // A regular file never waits; the reads go as any file's do.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        result = {ReadProblem::Other, errno};
        ::close(fd);
        return result;
    }
    // With AutoCloseHandle, the QFile closes the descriptor from then on; if it cannot be opened,
    // the descriptor is closed here.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {ReadProblem::Other, EIO};
    }
    return {};
}

bool IsReadableRegularFile(const QString& path)
{
    ReadResult result;
    struct stat info {};
    // Only the open and the type checks are applied; the size limit is not.
    const int fd = openForReading(path, &info, &result);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

QString UnencodableNameText(const QString& path)
{
    struct stat info {};
    // The message is given only when the path holds U+FFFD and lstat finds nothing under it; lstat
    // does not follow links, so even a broken link by that name gives "".
    if (!path.contains(QChar(QChar::ReplacementCharacter))
        || ::lstat(QFile::encodeName(path).constData(), &info) == 0)
        return {};
    return path + QStringLiteral(" cannot be opened: its name is not valid UTF-8 text, and Corvane opens only files "
                                 "whose names are. Rename the file and open it again.");
}

QString TooLargeToOpenText()
{
    // kLargestReadFile >> 30 is its size in GB: (1 << 30) >> 30 = 1.
    return QStringLiteral("It is larger than %1 GB, too large for Corvane to open.").arg(kLargestReadFile >> 30);
}

QString ReadProblemText(const ReadResult& result, const QString& path, qint64 limit)
{
    switch (result.problem) {
    case ReadProblem::None:
        return {};
    case ReadProblem::NotFound:
        if (const QString unencodable = UnencodableNameText(path); !unencodable.isEmpty())
            return unencodable;
        return path + QStringLiteral(" does not exist.");
    case ReadProblem::NoPermission:
        return QStringLiteral("You may not read ") + path + u'.';
    case ReadProblem::IsFolder:
        return path + QStringLiteral(" is a folder, not a file.");
    case ReadProblem::NotRegularFile:
        return path + QStringLiteral(" is a device or a named pipe, not a file.");
    case ReadProblem::TooLarge:
        // The shift rounds down to the largest unit that fits: 1 << 30 gives "1 GB", 5242880 gives
        // "5 MB", 1500000 gives "1 MB", and anything under 1 MiB is given in bytes.
        return path + QStringLiteral(" is larger than %1, too large to read.")
                          .arg(limit >= (qint64(1) << 30)   ? QStringLiteral("%1 GB").arg(limit >> 30)
                               : limit >= (qint64(1) << 20) ? QStringLiteral("%1 MB").arg(limit >> 20)
                                                            : QStringLiteral("%1 bytes").arg(limit));
    case ReadProblem::Other:
        return path + QStringLiteral(" could not be read: ") + QString::fromLocal8Bit(strerror(result.systemError)) + u'.';
    }
    return {};
}

FileStamp StampOfStatus(const struct stat& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    // Whole seconds and nanoseconds joined into one nanosecond count since the epoch.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}

FileStamp StampOf(const QString& path)
{
    struct stat info {};
    // stat follows symbolic links, so the stamp is the target's; an empty or missing path gives a
    // default FileStamp.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return StampOfStatus(info);
}

bool FileChangedSince(const QString& path, const FileStamp& known)
{
    // Without a known stamp there is nothing to compare, and a file that is gone now also counts
    // as unchanged.
    if (!known.exists)
        return false;
    const FileStamp now = StampOf(path);
    return now.exists && now != known;
}

bool IsOneFileOnDisk(const QString& path, const QString& other)
{
    const FileStamp one = StampOf(path);
    if (!one.exists)
        return false;
    const FileStamp two = StampOf(other);
    // Inode numbers repeat on different file systems, so the device must match as well.
    return two.exists && one.device == two.device && one.inode == two.inode;
}
