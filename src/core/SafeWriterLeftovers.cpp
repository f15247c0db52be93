#include "core/SafeWriter.h"

#include "core/ContentHash.h"
#include "core/Folders.h"
#include "core/SafeWriterInternals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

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

// A safety copy is named "<date>-<time>-<8 letters>-<pid>@<host> <file's name>".
// Beside it, written before the file's first byte changes, its record holds
// the file's path, a NUL and "<size> <hash>" of the bytes the save writes
// (ContentHash, 16 hex digits), and says by its ending how far the save
// went: ".origin" while the file is written, ".done" once the new bytes are
// synced, ".reported" once a start has named the copy. (A record of an
// earlier version holds the path alone.)
constexpr QLatin1StringView kUnfinished(".origin");
constexpr QLatin1StringView kFinished(".done");
constexpr QLatin1StringView kReported(".reported");

// The copies of this process's saves under way: only their own writer removes them.
QMutex inProgressLock;
QSet<QString>& copiesInProgress()
{
    static QSet<QString> copies;
    return copies;
}

// Reads the open file to its end in blocks of the given size, handing each to
// write; false on a read error (errno says which) or when write refuses one.
template <typename Write>
bool copyToEnd(int source, size_t blockSize, Write&& write)
{
    std::vector<char> block(blockSize);
    for (;;) {
        const ssize_t n = ::read(source, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        if (!write(block.data(), qsizetype(n)))
            return false;
    }
}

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

namespace SafeWriting {

// ---- temporary files ----------------------------------------------------------------------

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

OneSweepPerFolder::OneSweepPerFolder(QSet<QByteArray>* swept) : outer_(std::exchange(sweptInBatch, swept)) {}

OneSweepPerFolder::~OneSweepPerFolder()
{
    sweptInBatch = outer_;
}

// ---- making and dropping a safety copy ------------------------------------------------------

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
    const size_t blockSize = size_t(std::min<qint64>(kBufferSize, std::max<qint64>(old.st_size, 1)));
    const bool ok = writer.Open()
                    && copyToEnd(source, blockSize, [&](const char* data, qsizetype size) { return writer.Write(data, size); });
    const int readError = errno;
    ::close(source);
    if (!ok || !writer.Commit()) {
        errno = writer.Result().systemError ? writer.Result().systemError : readError;
        return false;
    }
    const QMutexLocker locked(&inProgressLock);
    copiesInProgress().insert(*copy);
    return true;
}

bool recordNewBytes(const QString& copy, const QByteArray& target, QByteArrayView bytes)
{
    PlanSuspended ownWrites;
    // The path's own bytes: a name that is not valid in the locale's encoding is kept as it is.
    const QByteArray record = target + '\0' + QByteArray::number(bytes.size()) + ' ' + ContentHash::HexOf(bytes) + '\n';
    const WriteResult saved = WriteFileSafely(copy + kUnfinished, record);
    errno = saved.systemError;
    return saved.ok();
}

void removeSafetyCopy(const QString& copy)
{
    // The records first: a copy without its record is never named.
    for (QLatin1StringView ending : {kUnfinished, kFinished, kReported})
        ::unlink(QFile::encodeName(copy + ending).constData());
    ::unlink(QFile::encodeName(copy).constData());
    letGoOfSafetyCopy(copy);
}

void letGoOfSafetyCopy(const QString& copy)
{
    const QMutexLocker locked(&inProgressLock);
    copiesInProgress().remove(copy);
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
    bool ok = copyToEnd(source, size_t(kBufferSize), [fd](const char* data, qsizetype size) { return writeAll(fd, data, size); });
    ::close(source);
    ok = ok && ::ftruncate(fd, size) == 0 && syncFile(fd);
    int closing = fd;
    ok = closeFile(closing) && ok;
    return ok;
}

} // namespace SafeWriting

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
    using namespace SafeWriting;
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

// What a record holds: the file's path, as its bytes, and what the save
// was writing (size -1 when the record does not say).
struct CopyRecord {
    QByteArray path;
    qint64 newSize = -1;
    QByteArray newHash;
};

CopyRecord readRecord(const QString& record)
{
    CopyRecord read;
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    const QByteArray bytes = file.read(64 * 1024 + 100);
    const qsizetype end = bytes.indexOf('\0');
    read.path = bytes.left(end < 0 ? std::min<qsizetype>(bytes.size(), 64 * 1024) : end);
    if (end >= 0) {
        const QList<QByteArray> fields = bytes.mid(end + 1).trimmed().split(' ');
        bool ok = false;
        const qint64 size = fields.value(0).toLongLong(&ok);
        if (fields.size() == 2 && ok && size >= 0 && fields[1].size() == 16) {
            read.newSize = size;
            read.newHash = fields[1];
        }
    }
    return read;
}

// Whether the file holds exactly the bytes its save was writing.
bool holdsNewBytes(const CopyRecord& record)
{
    using namespace SafeWriting;
    if (record.newSize < 0)
        return false;
    const int fd = ::open(record.path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == record.newSize;
    ContentHash hash;
    std::vector<char> block(static_cast<size_t>(kBufferSize));
    qint64 read = 0;
    while (same) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            same = n == 0 && read == record.newSize;
            break;
        }
        read += n;
        hash.Add(QByteArrayView(block.data(), n));
    }
    ::close(fd);
    return same && hash.Hex() == record.newHash;
}

// Whether the copy is still needed: its file is neither as it was before
// the save (the copy) nor whole with the bytes the save was writing.
bool copyStillNeeded(const QString& copy, const CopyRecord& record)
{
    return !record.path.isEmpty() && !holdsNewBytes(record) && !sameBytes(record.path, QFile::encodeName(copy));
}

// The record beside a copy, of whichever ending; "" when there is none.
QString recordOf(const QString& copy, const QSet<QString>& present, const QString& copyName)
{
    for (QLatin1StringView ending : {kUnfinished, kReported, kFinished})
        if (present.contains(copyName + ending))
            return copy + ending;
    return {};
}

} // namespace

namespace SafeWriting {

void removeSafetyCopiesOf(const QList<QByteArray>& targets)
{
    const QString folder = SafetyCopyFolder();
    const QByteArray inFolder = QFile::encodeName(folder) + '/';
    // The copies and records themselves are no files of the user's.
    if (std::all_of(targets.begin(), targets.end(), [&](const QByteArray& target) { return target.startsWith(inFolder); }))
        return;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    QStringList records;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.endsWith(kUnfinished) || name.endsWith(kFinished) || name.endsWith(kReported))
            records << name;
    }
    ::closedir(dir);
    if (records.isEmpty())
        return;
    // The files saved, by their identity too: another name of a file is that file.
    std::vector<std::pair<dev_t, ino_t>> saved;
    for (const QByteArray& target : targets) {
        struct stat info {};
        if (::stat(target.constData(), &info) == 0)
            saved.emplace_back(info.st_dev, info.st_ino);
    }
    for (const QString& name : records) {
        const QString copy = folder + u'/' + name.left(name.lastIndexOf(u'.'));
        {
            const QMutexLocker locked(&inProgressLock);
            if (copiesInProgress().contains(copy))
                continue;
        }
        if (copyInUse(copy))
            continue;
        const QByteArray path = readRecord(folder + u'/' + name).path;
        if (path.isEmpty())
            continue;
        bool same = targets.contains(path);
        struct stat info {};
        if (!same && ::stat(path.constData(), &info) == 0)
            same = std::find(saved.begin(), saved.end(), std::pair{info.st_dev, info.st_ino}) != saved.end();
        if (same)
            removeSafetyCopy(copy);
    }
}

} // namespace SafeWriting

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
        // A file as it was before the save was never touched; one that holds
        // what the save was writing is whole.
        const CopyRecord read = readRecord(record);
        if (!copyStillNeeded(copy, read))
            continue;
        copies.push_back({QFile::decodeName(read.path), copy});
    }
    return copies;
}

void TidySafetyCopies()
{
    using namespace SafeWriting;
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
        // Unfinished (named at this start or an earlier one), and the file is
        // neither as it was nor whole with its new bytes: the copy is kept
        // until the file is saved again or is as the copy.
        if (!present.contains(copy + kFinished)) {
            const QString record = recordOf(copyPath, present, copy);
            if (!record.isEmpty() && copyStillNeeded(copyPath, readRecord(record)))
                continue;
        }
        // Finished, untouched, whole with its new bytes, or without a record
        // (the save never began writing, or its end was cut short).
        removeSafetyCopy(copyPath);
    }
}

QString SafetyCopiesMessage(const QList<SafetyCopy>& copies)
{
    if (copies.isEmpty())
        return {};
    QString message = QStringLiteral(
        "Corvane was stopped while it wrote these files in place, or could not put their old contents back after "
        "a failed save. Each may be incomplete. A copy of each as it was before that save is kept until Corvane saves "
        "the file again:\r\n");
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
