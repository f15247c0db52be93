#include "core/SaveLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kDefaultWaitMs = 10000;
std::atomic<int> waitMs = kDefaultWaitMs;

// Where a file's name leads, as the safe writer follows it: the folder that
// holds the entry, the entry's name, and the file when it is there.
struct Place {
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    QByteArray name;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Place&) const = default;
};

// False when the name leads nowhere a file could be written (its folder is
// not there): such a save fails without a lock.
bool placeOf(const QString& file, Place* place)
{
    QByteArray path = QFile::encodeName(QFileInfo(file).absoluteFilePath());
    auto folderOf = [](const QByteArray& name) {
        const qsizetype slash = name.lastIndexOf('/');
        return slash <= 0 ? QByteArray("/") : name.left(slash);
    };
    for (int hop = 0; hop <= 40; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0)
            break;   // not there: named by its folder and name alone
        if (!S_ISLNK(info.st_mode)) {
            place->exists = true;
            place->device = info.st_dev;
            place->inode = info.st_ino;
            break;
        }
        QByteArray link(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            break;
        link.truncate(n);
        path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
    }
    const QByteArray folder = folderOf(path);
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    place->folderDevice = info.st_dev;
    place->folderInode = info.st_ino;
    place->name = path.mid(path.lastIndexOf('/') + 1);
    return true;
}

QByteArray nameLockFile(const QString& folder, const Place& place)
{
    const QByteArray key = QByteArray::number(quint64(place.folderDevice)) + ':'
                           + QByteArray::number(quint64(place.folderInode)) + '/' + place.name;
    return QFile::encodeName(folder) + "/name-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(40)
           + ".lock";
}

QByteArray fileLockFile(const QString& folder, const Place& place)
{
    return QFile::encodeName(folder) + "/file-" + QByteArray::number(quint64(place.device)) + '-'
           + QByteArray::number(quint64(place.inode)) + ".lock";
}

void sleepMs(int milliseconds)
{
    const struct timespec pause {0, long(milliseconds) * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
}

enum class Taken { Yes, Busy, NoLock };

// Takes the lock on the lock file, waiting while another instance holds it
// until the deadline.
Taken take(const QByteArray& path, const QDeadlineTimer& deadline, int* held)
{
    int pause = 1;
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return Taken::NoLock;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removed the file it locked when it was done:
            // the lock counts only on the file that still has the name.
            struct stat locked {}, named {};
            if (::fstat(fd, &locked) == 0 && ::stat(path.constData(), &named) == 0 && locked.st_dev == named.st_dev
                && locked.st_ino == named.st_ino) {
                *held = fd;
                return Taken::Yes;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            return Taken::NoLock;
        if (deadline.hasExpired())
            return Taken::Busy;
        // Another instance's save: a few milliseconds for a small page, a
        // second or two for a very large one.
        sleepMs(pause);
        pause = std::min(pause * 2, 20);
    }
}

// Lets go of a lock taken: its file is removed while it is still held, so
// that no instance locks a file that is gone.
void release(int& fd, QByteArray& path)
{
    if (fd < 0)
        return;
    ::unlink(path.constData());
    ::close(fd);
    fd = -1;
    path.clear();
}

} // namespace

QString SaveLockFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/corvane-saves");
}

void SetSaveLockWait(int milliseconds)
{
    waitMs = milliseconds > 0 ? milliseconds : kDefaultWaitMs;
}

SaveLock::SaveLock(const QString& file)
{
    const QString folder = SaveLockFolder();
    if (folder.isEmpty() || file.isEmpty())
        return;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return;   // no lock can be made here: the save goes on without one
    const QDeadlineTimer deadline(waitMs.load());
    auto letGo = [](Held& lock) { release(lock.fd, lock.path); };
    for (;;) {
        Place place;
        if (!placeOf(file, &place))
            return;
        // The name first: a save under the same name that renamed a new file
        // over the old one holds it to its end, so the file looked at next
        // is the one it left.
        name_.path = nameLockFile(folder, place);
        Taken taken = take(name_.path, deadline, &name_.fd);
        if (taken != Taken::Yes) {
            busy_ = taken == Taken::Busy;
            name_ = Held();
            return;
        }
        // The file as it is now that no save under this name is under way.
        Place now;
        if (!placeOf(file, &now) || now.folderDevice != place.folderDevice || now.folderInode != place.folderInode
            || now.name != place.name) {
            if (deadline.hasExpired())
                return;
            letGo(name_);
            continue;
        }
        place = now;
        if (place.exists) {
            file_.path = fileLockFile(folder, place);
            taken = take(file_.path, deadline, &file_.fd);
            if (taken != Taken::Yes) {
                file_ = Held();
                if (taken == Taken::Busy) {
                    letGo(name_);
                    busy_ = true;
                }
                return;   // no file lock can be made: the name's alone
            }
        }
        // The name still leads to the file locked, unless another program put
        // a new one in its place while this save waited. (Names that another
        // program changes without end are saved under the locks held at the
        // deadline.)
        if ((placeOf(file, &now) && now == place) || deadline.hasExpired())
            return;
        letGo(file_);
        letGo(name_);
    }
}

SaveLock::~SaveLock()
{
    release(file_.fd, file_.path);
    release(name_.fd, name_.path);
}
