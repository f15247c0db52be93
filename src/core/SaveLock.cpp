#include "core/SaveLock.h"

#include "core/Folders.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kDefaultWaitMs = 10000;
int waitMs = kDefaultWaitMs;

// The file as every instance names it: links followed, "." and ".." gone.
// A file not yet there is named by its folder's canonical path.
QString canonicalName(const QString& file)
{
    const QFileInfo info(file);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) {
        const QString folder = info.absoluteDir().canonicalPath();
        canonical = folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                     : JoinPath(folder, info.fileName());
    }
    return canonical;
}

void sleepMs(int milliseconds)
{
    const struct timespec pause {0, long(milliseconds) * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
}

} // namespace

QString SaveLockFile(const QString& file)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || file.isEmpty())
        return {};
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(canonicalName(file)), QCryptographicHash::Sha256).toHex().left(40);
    return folder + QStringLiteral("/corvane-saves/") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

int SaveLockWait()
{
    return waitMs;
}

void SetSaveLockWait(int milliseconds)
{
    waitMs = milliseconds > 0 ? milliseconds : kDefaultWaitMs;
}

SaveLock::SaveLock(const QString& file)
{
    const QString lockFile = SaveLockFile(file);
    if (lockFile.isEmpty())
        return;
    const QByteArray folder = QFile::encodeName(QFileInfo(lockFile).absolutePath());
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    const QByteArray path = QFile::encodeName(lockFile);
    const QDeadlineTimer deadline(waitMs);
    int pause = 1;
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return;   // no lock can be made here: the save goes on without one
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removed the file it locked when it was done:
            // the lock counts only on the file that still has the name.
            struct stat held {}, named {};
            if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
                && held.st_ino == named.st_ino) {
                fd_ = fd;
                lockPath_ = path;
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            return;
        if (deadline.hasExpired()) {
            busy_ = true;
            return;
        }
        // Another instance's save: a few milliseconds for a small page, a
        // second or two for a very large one.
        sleepMs(pause);
        pause = std::min(pause * 2, 20);
    }
}

SaveLock::~SaveLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no instance locks a file that is gone.
    ::unlink(lockPath_.constData());
    ::close(fd_);
}
