#include "core/SafeWriter.h"

#include "core/Folders.h"

#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace {

// ---- the plan of failures ---------------------------------------------------------------

struct FaultRule {
    WriteFaults::Step step;
    int nth;
    int error;
    QByteArray under;   // only for files in this folder; empty: every file
    int count = 0;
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
        ++rule.count;
        if (!error && (rule.nth == 0 || rule.nth == rule.count))
            error = rule.error;
    }
    return error;
}

// The file the steps taken meanwhile belong to.
struct PlanTarget {
    explicit PlanTarget(const QByteArray& target) : previous(std::exchange(faultPlan().target, target)) {}
    ~PlanTarget() { faultPlan().target = previous; }
    QByteArray previous;
};

// The safety copy is the program's own bookkeeping: the plan plays the
// user's disk, and a failed copy is played as one step of its own.
struct PlanSuspended {
    PlanSuspended() { ++faultPlan().suspended; }
    ~PlanSuspended() { --faultPlan().suspended; }
};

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

// ---- whose file: the process id and host in a name ----------------------------------------

// Constants, not objects built at start-up: a writer may run before them.
constexpr QByteArrayView kTemporaryPrefix(".crvsave-");

// This machine's name as file names carry it: letters, digits, '.', '-' and '_'.
const QByteArray& ownHost()
{
    static const QByteArray host = [] {
        char name[256] = {};
        if (::gethostname(name, sizeof name - 1) != 0 || !name[0])
            return QByteArray("localhost");
        QByteArray cleaned;
        for (const char* c = name; *c && cleaned.size() < 64; ++c) {
            const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')
                               || *c == '.' || *c == '-';
            cleaned += plain ? *c : '_';
        }
        return cleaned;
    }();
    return host;
}

// "<pid>@<host>": the writing process, as its files' names carry it.
QByteArray ownTag()
{
    return QByteArray::number(qint64(::getpid())) + '@' + ownHost();
}

struct Writer {
    pid_t pid = 0;
    QByteArray host;
};

bool parseTag(QByteArrayView tag, Writer* writer)
{
    const qsizetype at = tag.indexOf('@');
    if (at <= 0 || at == tag.size() - 1)
        return false;
    bool ok = false;
    const qint64 pid = tag.first(at).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > 0x7fffffff)
        return false;
    writer->pid = pid_t(pid);
    writer->host = tag.sliced(at + 1).toByteArray();
    return true;
}

// When the process began, in seconds since the epoch; -1 when unknown.
qint64 processStart(pid_t pid)
{
    static const qint64 bootTime = [] {
        QFile stat(QStringLiteral("/proc/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (QByteArray line = stat.readLine(); !line.isEmpty(); line = stat.readLine())
            if (line.startsWith("btime "))
                return line.mid(6).trimmed().toLongLong();
        return qint64(-1);
    }();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(qint64(pid)));
    if (bootTime < 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which ends at the last ')': the
    // start is the 22nd field, the 20th of these.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (fields.size() < 20 || ticks <= 0)
        return -1;
    return bootTime + fields[19].toLongLong() / ticks;
}

// Whether the process that named a file can no longer be at work on it: it
// ran on this host and is gone, or its number now belongs to a process that
// began after the file was last written. A file of another host, or of a
// process that cannot be told, is someone else's.
bool writerGone(const Writer& writer, qint64 lastWritten)
{
    if (writer.host != ownHost())
        return false;
    if (::kill(writer.pid, 0) != 0 && errno == ESRCH)
        return true;
    const qint64 started = processStart(writer.pid);
    return started >= 0 && started > lastWritten + 2;
}

// A temporary file of a writer that can no longer finish it: ".crvsave-"
// with eight letters, '-' and the writer's tag. One of the untagged kind
// written before names carried their writer is left for a day.
bool leftoverTemporary(QByteArrayView name, const struct stat& info)
{
    if (!name.startsWith(kTemporaryPrefix) || !S_ISREG(info.st_mode))
        return false;
    const QByteArrayView rest = name.sliced(kTemporaryPrefix.size());
    if (rest.size() == 8)
        return info.st_mtim.tv_sec + 24 * 3600 < ::time(nullptr);
    Writer writer;
    return rest.size() > 9 && rest[8] == '-' && parseTag(rest.sliced(9), &writer)
           && writerGone(writer, info.st_mtim.tv_sec);
}

// The folders a batch has swept already: each is looked at once per batch.
thread_local QSet<QByteArray>* sweptInBatch = nullptr;

// Removes the temporary files that writers no longer at work left in the folder.
void removeLeftoverTemporaries(const QByteArray& folder)
{
    if (sweptInBatch) {
        if (sweptInBatch->contains(folder))
            return;
        sweptInBatch->insert(folder);
    }
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(kTemporaryPrefix))
            continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && leftoverTemporary(name, info))
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file of a name of its own in the folder, mode as a new file gets:
// ".crvsave-", eight random letters, '-' and the writer's tag. Leftovers of
// writers that are gone are removed first.
int createTemporary(const QByteArray& folder, QByteArray* path)
{
    if (const int error = planned(WriteFaults::Step::CreateTemporary)) {
        errno = error;
        return -1;
    }
    removeLeftoverTemporaries(folder);
    const QByteArray tag = '-' + ownTag();
    for (int attempt = 0; attempt < 100; ++attempt) {
        *path = folder + '/' + randomName(".crvsave-") + tag;
        const int fd = ::open(path->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

constexpr qsizetype kBufferSize = 1024 * 1024;

} // namespace

const QByteArray& HostForFileNames()
{
    return ownHost();
}

bool ProcessOfThisHostGone(qint64 pid, const QByteArray& host, qint64 lastWritten)
{
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    return writerGone(Writer{pid_t(pid), host}, lastWritten);
}

// ---- the writer ---------------------------------------------------------------------------------

struct SafeFileWriter::State {
    WriteOptions options;
    QByteArray target;      // the file replaced: the name asked for, links followed
    QByteArray temporary;   // empty when written in place
    int fd = -1;
    bool opened = false;
    bool finished = false;  // committed or cancelled
    bool inPlace = false;
    struct stat old {};
    QByteArray buffer;
    qint64 written = 0;     // bytes handed to the file
    bool touched = false;   // in place: the file's bytes may have changed
    // In place: the copy of the old file (its record beside it).
    QString copy;
};

SafeFileWriter::SafeFileWriter(const QString& path, const WriteOptions& options)
    : d_(std::make_unique<State>())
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

namespace {

// A safety copy is named "<date>-<time>-<8 letters>-<pid>@<host> <file's name>";
// beside it, its record holds the file's path and says by its ending how far
// the save went: ".origin" while the file is written, ".done" once the new
// bytes are synced, ".reported" once a start has named the copy.
constexpr QLatin1StringView kUnfinished(".origin");
constexpr QLatin1StringView kFinished(".done");
constexpr QLatin1StringView kReported(".reported");

// The copy of the old file, synced, and its record naming the file, both in
// the data folder; false when either could not be made (errno set).
bool makeSafetyCopy(const QByteArray& target, const struct stat& old, QString* copy)
{
    if (const int error = planned(WriteFaults::Step::SafetyCopy)) {
        errno = error;
        return false;
    }
    PlanSuspended ownWrites;
    const QString folder = SafetyCopyFolder();
    if (!QDir().mkpath(folder)) {
        errno = EACCES;
        return false;
    }
    const QString name = QString::fromLatin1(randomName("") + '-' + ownTag()) + u' '
                         + QFileInfo(QFile::decodeName(target)).fileName();
    *copy = QDir(folder).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-")) + name);

    const int source = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    SafeFileWriter writer(*copy);
    bool ok = writer.Open();
    std::vector<char> block(size_t(std::min<qint64>(kBufferSize, std::max<qint64>(old.st_size, 1))));
    while (ok) {
        const ssize_t n = ::read(source, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writer.Write(block.data(), n);
    }
    const int readError = errno;
    ::close(source);
    if (!ok || !writer.Commit()) {
        errno = writer.Result().systemError ? writer.Result().systemError : readError;
        return false;
    }
    // The path's own bytes: a name that is not valid in the locale's encoding is kept as it is.
    const WriteResult saved = WriteFileSafely(*copy + kUnfinished, target);
    if (!saved.ok()) {
        QFile::remove(*copy);
        errno = saved.systemError;
        return false;
    }
    return true;
}

void removeSafetyCopy(const QString& copy)
{
    // The records first: a copy without its record is never named.
    for (QLatin1StringView ending : {kUnfinished, kFinished, kReported})
        ::unlink(QFile::encodeName(copy + ending).constData());
    ::unlink(QFile::encodeName(copy).constData());
}

// Records that the file's new bytes are whole and synced: a stop from here on
// leaves nothing to name.
void markSafetyCopyFinished(const QString& copy)
{
    ::rename(QFile::encodeName(copy + kUnfinished).constData(), QFile::encodeName(copy + kFinished).constData());
}

// Puts the old bytes back into the file from its copy; false when that failed too.
bool restoreFromCopy(const QByteArray& target, const QString& copy, qint64 size, bool noFollow)
{
    const int source = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
    if (fd < 0) {
        ::close(source);
        return false;
    }
    std::vector<char> block(static_cast<size_t>(kBufferSize));
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(source, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!writeAll(fd, block.data(), n)) {
            ok = false;
            break;
        }
    }
    ::close(source);
    ok = ok && ::ftruncate(fd, size) == 0 && syncFile(fd);
    int closing = fd;
    ok = closeFile(closing) && ok;
    return ok;
}

} // namespace

bool SafeFileWriter::Open()
{
    State& d = *d_;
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
    }
    return true;
}

bool SafeFileWriter::failWith(int error)
{
    Cancel();
    result_.problem = problemFor(error);
    result_.systemError = error;
    return false;
}

bool SafeFileWriter::Write(const char* data, qsizetype size)
{
    State& d = *d_;
    if (!d.opened || d.finished || d.fd < 0)
        return false;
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
    State& d = *d_;
    if (!d.opened || d.finished || d.fd < 0 || !d.buffer.isEmpty())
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
    const QByteArray pending = std::exchange(buffer, QByteArray());
    if (!pending.isEmpty() && !writeAll(fd, pending.constData(), pending.size()))
        return false;
    written += pending.size();
    return true;
}
} // namespace

bool SafeFileWriter::finishUnsynced()
{
    State& d = *d_;
    if (!d.opened || d.finished || d.fd < 0 || d.inPlace)
        return false;
    PlanTarget planTarget(d.target);
    if (!writeBuffer(d.fd, d.buffer, d.written) || !closeFile(d.fd))
        return failWith(errno);
    return true;
}

bool SafeFileWriter::replaceTarget(bool syncFolderAfter)
{
    State& d = *d_;
    if (d.finished || d.temporary.isEmpty())
        return false;
    PlanTarget planTarget(d.target);
    if (const int error = planned(WriteFaults::Step::Rename))
        return failWith(error);
    if (::rename(d.temporary.constData(), d.target.constData()) != 0)
        return failWith(errno);
    d.temporary.clear();
    d.finished = true;
    if (syncFolderAfter)
        syncFolder(folderOf(d.target));
    return true;
}

bool SafeFileWriter::Commit()
{
    State& d = *d_;
    if (!d.opened && !Open())
        return false;
    if (d.finished || d.fd < 0)
        return false;
    PlanTarget planTarget(d.target);
    if (d.inPlace) {
        d.touched = true;
        const bool ok = writeBuffer(d.fd, d.buffer, d.written) && ::ftruncate(d.fd, d.written) == 0 && syncFile(d.fd)
                        && closeFile(d.fd);
        if (!ok)
            return failWith(errno);
        d.finished = true;
        markSafetyCopyFinished(d.copy);
        removeSafetyCopy(d.copy);
        return true;
    }
    if (!writeBuffer(d.fd, d.buffer, d.written) || !syncFile(d.fd) || !closeFile(d.fd))
        return failWith(errno);
    return replaceTarget(true);
}

void SafeFileWriter::Cancel()
{
    State& d = *d_;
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
    }
    if (!result.unchanged)
        return reason + QStringLiteral(" The file on disk may be incomplete: a copy of it as it was is kept in ")
               + result.safetyCopy + u'.';
    return reason + (result.existed ? QStringLiteral(" The file on disk has not been changed.")
                                    : QStringLiteral(" Nothing was written."));
}

int WriteErrorNumber(const WriteResult& result)
{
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

// ---- the batch ------------------------------------------------------------------------------------

struct SafeWriteBatch::Member {
    std::unique_ptr<SafeFileWriter> writer;
    WriteResult result;
    bool staged = false;   // a temporary file waits for the rename
};

SafeWriteBatch::SafeWriteBatch() = default;

SafeWriteBatch::~SafeWriteBatch()
{
    qDeleteAll(members_);
}

bool SafeWriteBatch::Add(const QString& path, QByteArrayView bytes, const WriteOptions& options)
{
    auto* member = new Member;
    members_.push_back(member);
    // Each folder's leftovers are looked for once in a batch.
    QSet<QByteArray>* outer = std::exchange(sweptInBatch, &sweptFolders_);
    const auto restore = qScopeGuard([outer] { sweptInBatch = outer; });
    member->writer = std::make_unique<SafeFileWriter>(path, options);
    SafeFileWriter& writer = *member->writer;
    bool ok = writer.Open() && writer.writeWhole(bytes);
    if (ok && writer.InPlace())
        ok = writer.Commit();
    else if (ok)
        ok = member->staged = writer.finishUnsynced();
    member->result = writer.Result();
    last_ = member->result;
    if (!member->staged)
        member->writer.reset();
    return ok;
}

namespace {

// Old files replaced by a batch and not yet let go.
std::atomic<int> releasing{0};

// The file a rename is about to replace, held open so that the system frees
// its blocks when the worker below lets it go rather than within the rename
// (on a disk that discards freed blocks at once, that is most of a rename's
// time). Only while descriptors are to spare: -1 otherwise.
int holdReplacedFile(const QByteArray& target, int spare)
{
    const int fd = ::open(target.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= spare && fd >= 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Half of the descriptors the process may hold: the rest stay for everything else.
int spareDescriptors()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    return int(std::min<rlim_t>(limit.rlim_cur, 1 << 16) / 2);
}

// Lets the held files go on a thread of their own: the files are already in
// place, synced and named; only the old blocks remain to be freed.
void releaseLater(std::vector<int> held)
{
    if (held.empty())
        return;
    ++releasing;
    std::thread([held = std::move(held)] {
        for (int fd : held)
            ::close(fd);
        if (--releasing == 0)
            releasing.notify_all();
    }).detach();
}

} // namespace

void WaitForReleasedFiles()
{
    for (int busy = releasing.load(); busy != 0; busy = releasing.load())
        releasing.wait(busy);
}

QList<WriteResult> SafeWriteBatch::Commit()
{
    // The folders of the staged files, each looked at once.
    struct Folder {
        QByteArray path;
        dev_t device = 0;
        int error = 0;       // the folder cannot be reached, or its disk's sync failed
        int fd = -1;         // opened before the renames, synced after them
        bool renamed = false;
    };
    std::vector<Folder> folders;
    std::vector<qsizetype> folderOfMember(size_t(members_.size()), -1);
    for (qsizetype i = 0; i < members_.size(); ++i) {
        if (!members_[i]->staged)
            continue;
        const QByteArray folder = folderOf(members_[i]->writer->d_->temporary);
        auto found = std::find_if(folders.begin(), folders.end(), [&](const Folder& f) { return f.path == folder; });
        if (found == folders.end()) {
            Folder entry;
            entry.path = folder;
            struct stat info {};
            if (::stat(folder.constData(), &info) != 0)
                entry.error = errno;
            else
                entry.device = info.st_dev;
            folders.push_back(entry);
            found = folders.end() - 1;
        }
        folderOfMember[size_t(i)] = found - folders.begin();
    }

    // One sync per disk holding a staged file.
    struct Disk {
        dev_t device;
        int error;
    };
    std::vector<Disk> disks;
    for (qsizetype i = 0; i < members_.size(); ++i) {
        if (!members_[i]->staged)
            continue;
        const Folder& folder = folders[size_t(folderOfMember[size_t(i)])];
        if (folder.error)
            continue;
        if (std::any_of(disks.begin(), disks.end(), [&](const Disk& disk) { return disk.device == folder.device; }))
            continue;
        PlanTarget planTarget(members_[i]->writer->d_->target);
        int error = planned(WriteFaults::Step::Sync);
        if (!error) {
            const int fd = ::open(folder.path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0 || ::syncfs(fd) != 0)
                error = errno;
            if (fd >= 0)
                ::close(fd);
        }
        disks.push_back({folder.device, error});
    }
    for (Folder& folder : folders) {
        for (const Disk& disk : disks)
            if (!folder.error && disk.device == folder.device)
                folder.error = disk.error;
        // Opened now, so that syncing the folder after the renames needs no
        // descriptor that the held files might have taken.
        if (!folder.error)
            folder.fd = ::open(folder.path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }

    const int spare = spareDescriptors();
    std::vector<int> held;
    for (qsizetype i = 0; i < members_.size(); ++i) {
        Member* member = members_[i];
        if (!member->staged)
            continue;
        SafeFileWriter& writer = *member->writer;
        Folder& folder = folders[size_t(folderOfMember[size_t(i)])];
        if (folder.error) {
            writer.Cancel();
            member->result.problem = problemFor(folder.error);
            member->result.systemError = folder.error;
        } else {
            const int old = holdReplacedFile(writer.d_->target, spare);
            if (writer.replaceTarget(false)) {
                folder.renamed = true;
                if (old >= 0)
                    held.push_back(old);
            } else {
                if (old >= 0)
                    ::close(old);
                member->result = writer.Result();
            }
        }
        member->staged = false;
    }
    for (Folder& folder : folders) {
        if (folder.renamed && folder.fd >= 0 && !planned(WriteFaults::Step::Sync))
            ::fsync(folder.fd);
        if (folder.fd >= 0)
            ::close(folder.fd);
    }
    releaseLater(std::move(held));

    QList<WriteResult> results;
    for (Member* member : members_)
        results.push_back(member->result);
    qDeleteAll(members_);
    members_.clear();
    return results;
}

// ---- safety copies --------------------------------------------------------------------------

QString SafetyCopyFolder()
{
    return UserDataPath(QStringLiteral("Safety copies"));
}

namespace {

// The writer of a safety copy, from the tag in its name; false for a copy
// named before names carried their writer.
bool copyWriter(const QString& copyName, Writer* writer)
{
    // "yyyyMMdd-hhmmss-" and eight letters, then '-' and the tag up to the blank.
    const qsizetype blank = copyName.indexOf(u' ');
    return blank > 25 && copyName[24] == u'-' && parseTag(copyName.mid(25, blank - 25).toLatin1(), writer);
}

// Whether another process that is still at work wrote the copy: its save
// may be going on, and the copy is left to it. (This process looks at the
// copies when it starts, before it saves anything.)
bool copyInUse(const QString& copyPath)
{
    Writer writer;
    if (!copyWriter(QFileInfo(copyPath).fileName(), &writer))
        return false;
    if (writer.pid == ::getpid() && writer.host == ownHost())
        return false;
    struct stat info {};
    if (::stat(QFile::encodeName(copyPath).constData(), &info) != 0)
        return false;
    return !writerGone(writer, info.st_mtim.tv_sec);
}

// Whether the two files hold the same bytes.
bool sameBytes(const QByteArray& first, const QByteArray& second)
{
    const int a = ::open(first.constData(), O_RDONLY | O_CLOEXEC);
    const int b = ::open(second.constData(), O_RDONLY | O_CLOEXEC);
    struct stat infoA {}, infoB {};
    bool same = a >= 0 && b >= 0 && ::fstat(a, &infoA) == 0 && ::fstat(b, &infoB) == 0 && S_ISREG(infoA.st_mode)
                && S_ISREG(infoB.st_mode) && infoA.st_size == infoB.st_size;
    std::vector<char> blockA(static_cast<size_t>(kBufferSize)), blockB(static_cast<size_t>(kBufferSize));
    while (same) {
        const ssize_t n = ::read(a, blockA.data(), blockA.size());
        if (n <= 0) {
            same = n == 0 && ::read(b, blockB.data(), 1) == 0;
            break;
        }
        qsizetype got = 0;
        while (got < n) {
            const ssize_t m = ::read(b, blockB.data() + got, size_t(n - got));
            if (m <= 0)
                break;
            got += m;
        }
        same = got == n && std::memcmp(blockA.data(), blockB.data(), size_t(n)) == 0;
    }
    if (a >= 0)
        ::close(a);
    if (b >= 0)
        ::close(b);
    return same;
}

// The path a record holds, as its bytes.
QByteArray recordedPath(const QString& record)
{
    QFile file(record);
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

} // namespace

QList<SafetyCopy> UnreportedSafetyCopies()
{
    QList<SafetyCopy> copies;
    const QDir folder(SafetyCopyFolder());
    const QStringList records = folder.entryList({QStringLiteral("*") + kUnfinished}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : records) {
        const QString record = folder.filePath(name);
        const QString copy = record.chopped(kUnfinished.size());
        if (!QFileInfo(copy).isFile() || copyInUse(copy))
            continue;
        const QByteArray original = recordedPath(record);
        // A file that is as it was before the save was never touched.
        if (original.isEmpty() || sameBytes(original, QFile::encodeName(copy)))
            continue;
        copies.push_back({QFile::decodeName(original), copy});
    }
    return copies;
}

void TidySafetyCopies()
{
    const QString path = SafetyCopyFolder();
    removeLeftoverTemporaries(QFile::encodeName(path));
    const QDir folder(path);
    const QStringList names = folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    const QSet<QString> present(names.begin(), names.end());
    for (const QString& name : names) {
        const bool isRecord = name.endsWith(kUnfinished) || name.endsWith(kFinished) || name.endsWith(kReported);
        const QString copy = isRecord ? name.left(name.lastIndexOf(u'.')) : name;
        if (isRecord) {
            // A record whose copy is gone names nothing.
            if (!present.contains(copy) && !copyInUse(folder.filePath(copy)))
                QFile::remove(folder.filePath(name));
            continue;
        }
        const QString copyPath = folder.filePath(copy);
        if (copyInUse(copyPath))
            continue;
        // Unfinished, and the file differs from its old bytes: named at this start.
        if (present.contains(copy + kUnfinished)) {
            const QByteArray original = recordedPath(copyPath + kUnfinished);
            if (original.isEmpty() || !sameBytes(original, QFile::encodeName(copyPath)))
                continue;
        }
        // Finished, named at an earlier start, untouched, or without a
        // record (the save never began writing, or its end was cut short).
        removeSafetyCopy(copyPath);
    }
}

QString SafetyCopiesMessage(const QList<SafetyCopy>& copies)
{
    if (copies.isEmpty())
        return {};
    QString message = QStringLiteral(
        "Corvane was stopped while it wrote these files in place, or could not put their old contents back after "
        "a failed save. Each may be incomplete; a copy of it as it was before that save is kept:\r\n");
    for (const SafetyCopy& copy : copies)
        message += QStringLiteral("\r\n") + copy.original + QStringLiteral("\r\n    copy: ") + copy.copy;
    return message;
}

void MarkSafetyCopiesReported(const QList<SafetyCopy>& copies)
{
    for (const SafetyCopy& copy : copies)
        ::rename(QFile::encodeName(copy.copy + kUnfinished).constData(),
                 QFile::encodeName(copy.copy + kReported).constData());
}

// ---- failures played by tests ----------------------------------------------------------------

namespace WriteFaults {

void Fail(Step step, int nth, int error, const QString& under)
{
    QByteArray folder = under.isEmpty() ? QByteArray() : QFile::encodeName(QFileInfo(under).absoluteFilePath());
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    faultPlan().rules.push_back({step, nth, error, folder});
}

void Clear()
{
    faultPlan().rules.clear();
}

} // namespace WriteFaults
