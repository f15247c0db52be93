#include "core/SafeWriter.h"

#include "core/SafeWriterInternals.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// ---- the plan of failures ---------------------------------------------------------------

struct FaultRule {
    WriteFaults::Step step;
    int nth;
    int error;
    QByteArray under;   // only for files in this folder; empty: every file
    int count = 0;
    std::function<void()> before;   // run instead of failing
};

struct FaultPlan {
    std::vector<FaultRule> rules;
    int suspended = 0;
    QByteArray target;  // the file being written
};

FaultPlan& faultPlan()
{
    static FaultPlan plan;
    return plan;
}

} // namespace

namespace SafeWriting {

// The error the plan makes this step fail with; 0 when it goes ahead.
int planned(WriteFaults::Step step)
{
    FaultPlan& plan = faultPlan();
    if (plan.rules.empty() || plan.suspended > 0)
        return 0;
    int error = 0;
    for (FaultRule& rule : plan.rules) {
        if (rule.step != step || (!rule.under.isEmpty() && !plan.target.startsWith(rule.under + '/')))
            continue;
        if (rule.before) {
            rule.before();
            continue;
        }
        ++rule.count;
        if (!error && (rule.nth == 0 || rule.nth == rule.count))
            error = rule.error;
    }
    return error;
}

PlanTarget::PlanTarget(const QByteArray& target) : previous_(std::exchange(faultPlan().target, target)) {}

PlanTarget::~PlanTarget()
{
    faultPlan().target = previous_;
}

PlanSuspended::PlanSuspended()
{
    ++faultPlan().suspended;
}

PlanSuspended::~PlanSuspended()
{
    --faultPlan().suspended;
}

// ---- system calls, each checked -----------------------------------------------------------

WriteProblem problemFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteProblem::NoRoom;
    case EROFS:
        return WriteProblem::ReadOnlyDisk;
    case EACCES:
    case EPERM:
        return WriteProblem::NoPermission;
    case ENOENT:
    case ENOTDIR:
        return WriteProblem::FolderMissing;
    case EISDIR:
        return WriteProblem::IsFolder;
    case ENAMETOOLONG:
        return WriteProblem::NameTooLong;
    case ELOOP:
        return WriteProblem::SymbolicLink;
    default:
        return WriteProblem::Other;
    }
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Writes everything or fails with errno set.
bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        if (const int error = planned(WriteFaults::Step::Write)) {
            errno = error;
            return false;
        }
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool syncFile(int fd)
{
    if (const int error = planned(WriteFaults::Step::Sync)) {
        errno = error;
        return false;
    }
    return ::fsync(fd) == 0;
}

bool stampWritten(int fd, FileStamp* stamp)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    *stamp = StampOfStatus(info);
    return true;
}

// Closes the descriptor in every case; false (errno set) when the close reported a failure.
bool closeFile(int& fd)
{
    const int error = planned(WriteFaults::Step::Close);
    const int result = ::close(fd);
    fd = -1;
    if (error) {
        errno = error;
        return false;
    }
    return result == 0 || errno == EINTR;
}

// The folder's entries on the disk: after a rename. A folder that cannot be
// synced (some file systems refuse) keeps the rename all the same.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (!planned(WriteFaults::Step::Sync))
        ::fsync(fd);
    ::close(fd);
}

QByteArray randomName(const char* prefix)
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(prefix);
    for (int i = 0; i < 8; ++i)
        name += digits[QRandomGenerator::global()->bounded(36)];
    return name;
}

} // namespace SafeWriting

// ---- the writer ---------------------------------------------------------------------------------

SafeFileWriter::SafeFileWriter(const QString& path, const WriteOptions& options)
    : d_(std::make_unique<SafeWriting::FileState>())
{
    d_->options = options;
    result_.path = path;
}

SafeFileWriter::~SafeFileWriter()
{
    Cancel();
}

bool SafeFileWriter::InPlace() const
{
    return d_->inPlace;
}

bool SafeFileWriter::Open()
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (d.opened)
        return result_.ok() && !d.finished;
    d.opened = true;
    auto fail = [this](WriteProblem problem, int error) {
        result_.problem = problem;
        result_.systemError = error;
        d_->finished = true;
        return false;
    };
    if (result_.path.isEmpty())
        return fail(WriteProblem::FolderMissing, ENOENT);

    // The file itself, through any symbolic links (unless its name is a fixed one).
    QByteArray path = QFile::encodeName(QFileInfo(result_.path).absoluteFilePath());
    bool exists = false;
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0) {
            if (errno != ENOENT)
                return fail(problemFor(errno), errno);
            break;
        }
        if (S_ISLNK(info.st_mode)) {
            if (d.options.fixedName)
                return fail(WriteProblem::SymbolicLink, ELOOP);
            if (hop >= 40)
                return fail(WriteProblem::Other, ELOOP);
            QByteArray link(4096, Qt::Uninitialized);
            const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
            if (n < 0)
                return fail(problemFor(errno), errno);
            link.truncate(n);
            path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
            continue;
        }
        exists = true;
        d.old = info;
        break;
    }
    d.target = path;
    // A folder or a device under the name is no old file that could be kept.
    result_.existed = exists && S_ISREG(d.old.st_mode);
    const QByteArray folder = folderOf(path);
    PlanTarget planTarget(path);

    const uid_t user = ::geteuid();
    if (exists) {
        if (S_ISDIR(d.old.st_mode))
            return fail(WriteProblem::IsFolder, EISDIR);
        if (!S_ISREG(d.old.st_mode))
            return fail(WriteProblem::NotRegularFile, 0);
        // The mode bits, not only access(): a file without write permission
        // is read-only even for a user whom the system would let write it.
        if (!(d.old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
            return fail(WriteProblem::ReadOnlyFile, EACCES);
        // The owner with his write bit (or the superuser) may write it; anyone
        // else asks the system. A read-only disk shows when the temporary
        // file is made.
        if (user != 0 && !(d.old.st_uid == user && (d.old.st_mode & S_IWUSR))
            && ::access(path.constData(), W_OK) != 0)
            return fail(errno == EROFS ? WriteProblem::ReadOnlyDisk : WriteProblem::ReadOnlyFile, errno);
    } else {
        struct stat info {};
        if (::stat(folder.constData(), &info) != 0)
            return fail(problemFor(errno), errno);
        if (!S_ISDIR(info.st_mode))
            return fail(WriteProblem::FolderMissing, ENOTDIR);
    }

    // A file of several names stays one file: it is written in place.
    d.inPlace = exists && d.old.st_nlink > 1;
    if (!d.inPlace) {
        d.fd = createTemporary(folder, &d.temporary);
        if (d.fd < 0) {
            const int error = errno;
            d.temporary.clear();
            // A folder the user may not write in, holding a file he may.
            if (exists && (error == EACCES || error == EPERM))
                d.inPlace = true;
            else
                return fail(problemFor(error), error);
        } else if (exists) {
            // The new file takes the old one's permissions and, where the
            // system allows, its owner; a file that would change hands is
            // written in place instead.
            ::fchmod(d.fd, d.old.st_mode & 07777);
            if ((d.old.st_uid != user || d.old.st_gid != ::getegid())
                && ::fchown(d.fd, d.old.st_uid, d.old.st_gid) != 0) {
                ::close(d.fd);
                d.fd = -1;
                ::unlink(d.temporary.constData());
                d.temporary.clear();
                d.inPlace = true;
            }
        }
    }
    if (d.inPlace) {
        if (!makeSafetyCopy(path, d.old, &d.copy)) {
            const int error = errno;
            d.copy.clear();
            return fail(WriteProblem::SafetyCopy, error);
        }
        d.fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | (d.options.fixedName ? O_NOFOLLOW : 0));
        if (d.fd < 0) {
            const int error = errno;
            removeSafetyCopy(d.copy);
            d.copy.clear();
            return fail(problemFor(error), error);
        }
        // The new bytes are held until Commit: room for about as many as the old file had.
        d.buffer.reserve(qsizetype(std::min<qint64>(d.old.st_size, qint64(1) << 30)) + kBufferSize);
    }
    return true;
}

bool SafeFileWriter::failWith(int error)
{
    using namespace SafeWriting;
    Cancel();
    result_.problem = problemFor(error);
    result_.systemError = error;
    result_.stamp = {};
    return false;
}

bool SafeFileWriter::targetAsExpected()
{
    using namespace SafeWriting;
    FileState& d = *d_;
    planned(WriteFaults::Step::Placing);
    if (!d.options.expected)
        return true;
    const FileStamp& expected = *d.options.expected;
    struct stat info {};
    if (::stat(d.target.constData(), &info) != 0) {
        // Gone: a new file renamed in loses nothing. In place, the bytes
        // would go to a file that no longer has this name.
        return errno == ENOENT && !d.inPlace;
    }
    if (!expected.exists || StampOfStatus(info) != expected)
        return false;
    if (!d.inPlace)
        return true;
    // In place, the file written is the one the writer opened.
    struct stat held {};
    return ::fstat(d.fd, &held) == 0 && quint64(held.st_dev) == expected.device && quint64(held.st_ino) == expected.inode;
}

bool SafeFileWriter::refuseChanged()
{
    Cancel();
    result_.problem = WriteProblem::ChangedOnDisk;
    result_.systemError = 0;
    result_.stamp = {};
    return false;
}

bool SafeFileWriter::Write(const char* data, qsizetype size)
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (!d.opened || d.finished || d.fd < 0)
        return false;
    // In place, the file is written only once every byte is known: the
    // copy's record says first what the file will hold.
    if (d.inPlace) {
        d.buffer.append(data, size);
        return true;
    }
    PlanTarget planTarget(d.target);
    if (d.buffer.isEmpty() && size >= kBufferSize) {
        d.touched = true;
        if (!writeAll(d.fd, data, size))
            return failWith(errno);
        d.written += size;
        return true;
    }
    d.buffer.append(data, size);
    if (d.buffer.size() < kBufferSize)
        return true;
    const QByteArray pending = std::exchange(d.buffer, QByteArray());
    return Write(pending.constData(), pending.size());
}

bool SafeFileWriter::writeWhole(QByteArrayView bytes)
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (!d.opened || d.finished || d.fd < 0 || !d.buffer.isEmpty() || d.inPlace)
        return Write(bytes);
    // Straight to the file: the bytes are all there is.
    PlanTarget planTarget(d.target);
    d.touched = true;
    if (!writeAll(d.fd, bytes.data(), bytes.size()))
        return failWith(errno);
    d.written += bytes.size();
    return true;
}

namespace {
// Hands the buffered bytes to the file; false with errno set.
bool writeBuffer(int fd, QByteArray& buffer, qint64& written)
{
    using namespace SafeWriting;
    const QByteArray pending = std::exchange(buffer, QByteArray());
    if (!pending.isEmpty() && !writeAll(fd, pending.constData(), pending.size()))
        return false;
    written += pending.size();
    return true;
}
} // namespace

bool SafeFileWriter::finishUnsynced()
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (!d.opened || d.finished || d.fd < 0 || d.inPlace)
        return false;
    PlanTarget planTarget(d.target);
    if (!writeBuffer(d.fd, d.buffer, d.written) || !stampWritten(d.fd, &result_.stamp) || !closeFile(d.fd))
        return failWith(errno);
    return true;
}

bool SafeFileWriter::replaceTarget(bool syncFolderAfter)
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (d.finished || d.temporary.isEmpty())
        return false;
    PlanTarget planTarget(d.target);
    if (!targetAsExpected())
        return refuseChanged();
    if (const int error = planned(WriteFaults::Step::Rename))
        return failWith(error);
    if (::rename(d.temporary.constData(), d.target.constData()) != 0)
        return failWith(errno);
    d.temporary.clear();
    d.finished = true;
    planned(WriteFaults::Step::Placed);
    if (syncFolderAfter)
        syncFolder(folderOf(d.target));
    return true;
}

bool SafeFileWriter::commitInPlace(QByteArrayView bytes)
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (!d.opened || d.finished || d.fd < 0 || !d.inPlace)
        return false;
    PlanTarget planTarget(d.target);
    // What the file will hold goes into the copy's record before its first
    // byte changes: a stop from here on that leaves exactly these bytes left
    // a whole file.
    if (!recordNewBytes(d.copy, d.target, bytes)) {
        const int error = errno;
        Cancel();
        result_.problem = WriteProblem::SafetyCopy;
        result_.systemError = error;
        return false;
    }
    // The copy and its record are of the file as it is now: it must still
    // be the one the caller saw. Untouched, it stays as it is.
    if (!targetAsExpected())
        return refuseChanged();
    d.touched = true;
    // A piece at a time, as a stream is written.
    for (qsizetype done = 0; done < bytes.size(); done += kBufferSize) {
        if (!writeAll(d.fd, bytes.data() + done, std::min(kBufferSize, bytes.size() - done)))
            return failWith(errno);
    }
    d.written = bytes.size();
    // The stamp at once after the last change of the file: another
    // program's write from here on is not taken for this one.
    if (::ftruncate(d.fd, d.written) != 0 || !stampWritten(d.fd, &result_.stamp) || !syncFile(d.fd)
        || !closeFile(d.fd))
        return failWith(errno);
    d.finished = true;
    markSafetyCopyFinished(d.copy);
    removeSafetyCopy(d.copy);
    // Saved again: the copies earlier saves of this file left go too.
    removeSafetyCopiesOf({d.target});
    planned(WriteFaults::Step::Placed);
    return true;
}

bool SafeFileWriter::Commit()
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (!d.opened && !Open())
        return false;
    if (d.finished || d.fd < 0)
        return false;
    if (d.inPlace) {
        const QByteArray bytes = std::exchange(d.buffer, QByteArray());
        return commitInPlace(bytes);
    }
    PlanTarget planTarget(d.target);
    // The temporary file is this writer's alone: its status is the stamp of
    // the bytes written, and the rename keeps it.
    if (!writeBuffer(d.fd, d.buffer, d.written) || !syncFile(d.fd) || !stampWritten(d.fd, &result_.stamp)
        || !closeFile(d.fd))
        return failWith(errno);
    if (!replaceTarget(true))
        return false;
    removeSafetyCopiesOf({d.target});
    return true;
}

void SafeFileWriter::Cancel()
{
    using namespace SafeWriting;
    FileState& d = *d_;
    if (!d.opened || d.finished)
        return;
    PlanTarget planTarget(d.target);
    d.finished = true;
    d.buffer.clear();
    if (d.fd >= 0) {
        ::close(d.fd);
        d.fd = -1;
    }
    if (!d.temporary.isEmpty()) {
        ::unlink(d.temporary.constData());
        d.temporary.clear();
    }
    if (d.inPlace && !d.copy.isEmpty()) {
        // The old bytes go back from the copy; untouched, the file is as it was.
        if (!d.touched || restoreFromCopy(d.target, d.copy, d.old.st_size, d.options.fixedName)) {
            removeSafetyCopy(d.copy);
        } else {
            result_.unchanged = false;
            result_.safetyCopy = d.copy;
            letGoOfSafetyCopy(d.copy);
        }
    }
}

WriteResult WriteFileSafely(const QString& path, QByteArrayView bytes, const WriteOptions& options)
{
    SafeFileWriter writer(path, options);
    if (writer.Open() && writer.Write(bytes))
        writer.Commit();
    return writer.Result();
}

QString WriteResult::SystemText() const
{
    return systemError ? QString::fromLocal8Bit(strerror(systemError)) : QString();
}

QString WriteFailureText(const WriteResult& result)
{
    const QString& file = result.path;
    QString reason;
    switch (result.problem) {
    case WriteProblem::None:
        return {};
    case WriteProblem::NoRoom:
        reason = QStringLiteral("There is not enough room on the disk to save ") + file + u'.';
        break;
    case WriteProblem::ReadOnlyFile:
        reason = file + QStringLiteral(" is a read-only file.");
        break;
    case WriteProblem::ReadOnlyDisk:
        reason = file + QStringLiteral(" is on a disk that may only be read.");
        break;
    case WriteProblem::NoPermission:
        reason = QStringLiteral("You may not write ") + file + QStringLiteral(" in its folder.");
        break;
    case WriteProblem::FolderMissing:
        reason = QStringLiteral("The folder of ") + file + QStringLiteral(" does not exist.");
        break;
    case WriteProblem::IsFolder:
        reason = file + QStringLiteral(" is a folder.");
        break;
    case WriteProblem::NotRegularFile:
        reason = file + QStringLiteral(" is a device or a named pipe, not a file.");
        break;
    case WriteProblem::SymbolicLink:
        reason = file + QStringLiteral(" is a symbolic link; Corvane does not write through a link of this name.");
        break;
    case WriteProblem::NameTooLong:
        reason = QStringLiteral("The name ") + file + QStringLiteral(" is too long.");
        break;
    case WriteProblem::SafetyCopy:
        reason = QStringLiteral("No safety copy of ") + file + QStringLiteral(" could be made in ") + SafetyCopyFolder()
               + QStringLiteral(" before writing it (") + result.SystemText() + QStringLiteral(").");
        break;
    case WriteProblem::Other:
        reason = file + QStringLiteral(" could not be written (") + result.SystemText() + QStringLiteral(").");
        break;
    case WriteProblem::ChangedOnDisk:
        return file + QStringLiteral(" was changed by another program while Corvane was writing it. It is left as "
                                     "that program made it; Corvane's new text was not written.");
    }
    if (!result.unchanged)
        return reason + QStringLiteral(" The file on disk may be incomplete: a copy of it as it was is kept in ")
               + result.safetyCopy + u'.';
    return reason + (result.existed ? QStringLiteral(" The file on disk has not been changed.")
                                    : QStringLiteral(" Nothing was written."));
}

int WriteErrorNumber(const WriteResult& result)
{
    using namespace SafeWriting;
    switch (result.problem) {
    case WriteProblem::None:
        return 0;
    case WriteProblem::NoRoom:
        return 61;
    case WriteProblem::NoPermission:
        return 70;
    case WriteProblem::FolderMissing:
        return 76;
    case WriteProblem::SafetyCopy:
        return problemFor(result.systemError) == WriteProblem::NoRoom ? 61 : 75;
    default:
        return 75;
    }
}

// ---- failures played by tests ----------------------------------------------------------------

namespace WriteFaults {

namespace {
QByteArray planFolder(const QString& under)
{
    QByteArray folder = under.isEmpty() ? QByteArray() : QFile::encodeName(QFileInfo(under).absoluteFilePath());
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}
} // namespace

void Fail(Step step, int nth, int error, const QString& under)
{
    faultPlan().rules.push_back({step, nth, error, planFolder(under), 0, {}});
}

void Before(Step step, std::function<void()> action, const QString& under)
{
    faultPlan().rules.push_back({step, 0, 0, planFolder(under), 0, std::move(action)});
}

void Clear()
{
    faultPlan().rules.clear();
}

} // namespace WriteFaults
