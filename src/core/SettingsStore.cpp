#include "core/SettingsStore.h"

#include "core/RegularFile.h"
#include "core/SafeWriter.h"
#include "core/Ui.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Settings {
namespace {

// A sync waits this long for another instance's sync to end; a lock older
// than this is taken for one its holder never released.
constexpr int kStaleLockMs = 10000;
constexpr int kLockWaitMs = kStaleLockMs + 2000;
int lockWaitMs = kLockWaitMs;

const QString kWorkingFolderPrefix = QStringLiteral("corvane-settings-");

// The working folder's name tells which process on which host uses it:
// corvane-settings-<pid>-<host>-XXXXXX.
QString workingFolderTemplate()
{
    return QDir::tempPath() + u'/' + kWorkingFolderPrefix + QString::number(::getpid()) + u'-'
           + QString::fromLatin1(HostForFileNames()) + QStringLiteral("-XXXXXX");
}

// The working folders left by instances of this host that ended without
// removing theirs (killed, or crashed) go; those of running instances and
// of other hosts stay.
void removeStaleWorkingFolders()
{
    const QString host = QString::fromLatin1(HostForFileNames());
    QDir temp(QDir::tempPath());
    const QStringList names = temp.entryList({kWorkingFolderPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const QString rest = name.mid(kWorkingFolderPrefix.size());
        const qsizetype dash = rest.indexOf(u'-');
        // <pid>-<host>-XXXXXX; the random part is six characters.
        if (dash <= 0 || rest.size() < dash + 1 + 7 || rest.at(rest.size() - 7) != u'-')
            continue;
        bool number = false;
        const qint64 pid = rest.left(dash).toLongLong(&number);
        if (!number || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        if (rest.mid(dash + 1, rest.size() - 7 - dash - 1) != host)
            continue;
        const QFileInfo info(temp.filePath(name));
        if (!ProcessOfThisHostGone(pid, host.toLatin1(), info.lastModified().toSecsSinceEpoch()))
            continue;
        if (!info.isSymLink() && info.isDir())
            QDir(info.filePath()).removeRecursively();
    }
}

// The settings live in a QSettings on a working copy of the user's file, in a
// folder of the program's own. QSettings writes that copy itself, and can
// report success after a failed write; the user's file is only ever written
// by the safe writer, with bytes that have been read back and found to hold
// every key and value. Other instances write the same file: a sync takes the
// lock beside it (or, where none can be made, a lock on the file itself),
// reads the file as it is now, keeps the keys changed here since the last
// sync and takes every other key as the file has it.
struct Store {
    Store() { removeStaleWorkingFolders(); }
    QString userFile;
    QTemporaryDir folder{workingFolderTemplate()};
    QString workingCopy;
    std::unique_ptr<QSettings> settings;
    bool changed = false;   // keys set or removed since the last write
    QSet<QString> touched;  // those keys
    bool syncQueued = false;
    bool failureTold = false;
    WriteResult failure;
    QString lockFailure;    // the file could not be locked: why
    int checks = 0;
    int freshCopies = 0;
    // The user's file could not be read whole (a line typed by hand that is
    // no setting, bytes that are not UTF-8): what could be read is written
    // anew, after the file as it was is kept beside it, which is told once.
    bool damaged = false;
    bool damagedKept = false;
    bool damagedToTell = false;
    // The user's file is there but could not be read, or not copied to the
    // working folder: why. The session runs on the defaults and never
    // writes the file.
    QString unreadable;
};

std::unique_ptr<Store>& storePointer()
{
    static std::unique_ptr<Store> store;
    return store;
}

QString defaultFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane"), QStringLiteral("Corvane"))
        .fileName();
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// An advisory lock on the file itself, for a folder where no lock file can
// be made beside it (one the user may not write in, holding a file he may:
// the file is then written in place). Every instance that writes such a
// file takes it, and one that reads it at its start shares it, so as not
// to read it half written; the system lets it go when its holder ends.
class FileLock {
public:
    ~FileLock()
    {
        if (fd_ >= 0)
            ::close(fd_);   // and the lock with it
    }
    // False with errno when the file could not be opened, or EWOULDBLOCK
    // when another instance held it until the deadline. The operation is
    // LOCK_EX to write, LOCK_SH to read.
    bool lock(const QString& path, const QDeadlineTimer& deadline, int operation = LOCK_EX)
    {
        const QByteArray name = QFile::encodeName(path);
        for (;;) {
            // Any access will do for the lock; a pipe in its place is never waited on.
            fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0 && errno == EACCES)
                fd_ = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0)
                return false;
            while (::flock(fd_, operation | LOCK_NB) != 0) {
                if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                    const int error = errno == EINTR ? EWOULDBLOCK : errno;
                    ::close(fd_);
                    fd_ = -1;
                    errno = error;
                    return false;
                }
                QThread::msleep(2);
            }
            // The lock holds for the file the name leads to now: one that
            // replaced it meanwhile is locked anew.
            struct stat held {}, named {};
            if (::fstat(fd_, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
                && held.st_ino == named.st_ino)
                return true;
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

// The user's file (when there is one) becomes the working copy. A file that
// is there but cannot be read or copied leaves the reason in s.unreadable.
// Whether the copy holds bytes that are not UTF-8 is told.
void takeUserFile(Store& s, bool* notUtf8)
{
    QByteArray bytes;
    FileLock reading;
    reading.lock(s.userFile, QDeadlineTimer(lockWaitMs), LOCK_SH);
    const ReadResult read = ReadRegularFile(s.userFile, &bytes);
    if (read.problem == ReadProblem::NotFound) {
        QFile::remove(s.workingCopy);
        return;
    }
    if (!read.ok()) {
        s.unreadable = ReadProblemText(read, s.userFile);
        return;
    }
    if (!s.folder.isValid()) {
        s.unreadable = QStringLiteral("No working copy of ") + s.userFile + QStringLiteral(" could be made in ")
                       + QDir::tempPath() + QStringLiteral(" (") + s.folder.errorString() + QStringLiteral(").");
        return;
    }
    *notUtf8 = !QByteArrayView(bytes).isValidUtf8();
    const WriteResult copied = WriteFileSafely(s.workingCopy, bytes);
    if (!copied.ok())
        s.unreadable = QStringLiteral("No working copy of ") + s.userFile + QStringLiteral(" could be made in ")
                       + s.folder.path() + QStringLiteral(" (") + copied.SystemText() + QStringLiteral(").");
}

// A key the INI reader gave that names a setting (a line without a name gives none).
bool usableKey(const QString& key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//"));
}

void tellFailure(Store& s);

// The store's keys go into a working copy of their own, under a name never
// used before (QSettings keeps what it read of a file by its name), keys
// without a name left out: QSettings writes it from its keys alone (and
// makes no file for a store without a key).
void takeFreshWorkingCopy(Store& s)
{
    QList<std::pair<QString, QVariant>> values;
    const QStringList keys = s.settings->allKeys();
    for (const QString& key : keys)
        if (usableKey(key))
            values.append({key, s.settings->value(key)});
    s.settings.reset();
    QFile::remove(s.workingCopy);
    s.workingCopy = s.folder.filePath(QStringLiteral("settings-read-%1.ini").arg(++s.freshCopies));
    s.settings = std::make_unique<QSettings>(s.workingCopy, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        s.settings->setValue(key, value);
}

Store& store()
{
    auto& pointer = storePointer();
    if (!pointer) {
        pointer = std::make_unique<Store>();
        pointer->userFile = defaultFile();
    }
    Store& s = *pointer;
    if (!s.settings) {
        s.workingCopy = s.folder.filePath(QStringLiteral("settings.ini"));
        bool notUtf8 = false;
        takeUserFile(s, &notUtf8);
        if (!s.unreadable.isEmpty()) {
            // The session starts from the defaults, on a working copy that
            // never reaches the user's file; told when the program next
            // waits for events.
            if (s.folder.isValid()) {
                s.workingCopy = s.folder.filePath(QStringLiteral("settings-unread.ini"));
                QFile::remove(s.workingCopy);
            }
            s.settings = std::make_unique<QSettings>(s.workingCopy, QSettings::IniFormat);
            if (QCoreApplication::instance())
                QTimer::singleShot(0, QCoreApplication::instance(), [] {
                    if (Store* unread = storePointer().get(); unread && !unread->unreadable.isEmpty())
                        tellFailure(*unread);
                });
            return s;
        }
        s.settings = std::make_unique<QSettings>(s.workingCopy, QSettings::IniFormat);
        const QStringList read = s.settings->allKeys();
        if (s.settings->status() == QSettings::FormatError
            || std::any_of(read.cbegin(), read.cend(), [](const QString& key) { return !usableKey(key); })) {
            // The reader's error would stand after every write, and a key
            // without a name (a section "[]") is written back under another
            // name: what it read goes into a fresh working copy.
            takeFreshWorkingCopy(s);
            s.damaged = true;
        } else if (notUtf8) {
            // QSettings leaves the file it read as it was when the store
            // holds no key, and the check of the copy's bytes refuses text
            // that is not UTF-8 (a comment typed in Latin-1): the copy is
            // written from the keys alone. Whether the user's file is
            // damaged is told by the file as the sync finds it.
            takeFreshWorkingCopy(s);
        }
    }
    return s;
}

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

// What a settings file holds, as a fresh QSettings reads it.
struct Contents {
    QHash<QString, QVariant> values;
    bool damaged = false;   // some of it could not be read
};

// What the file holds; its bytes, as just read, for where no link can be
// made. False when it could not be handed to the reader.
bool readContents(Store& s, const QString& file, const QByteArray& bytes, Contents* contents)
{
    // A name never used before: QSettings keeps what it read of a file by
    // its name. A link to the file under it, or else a copy of the bytes.
    const QString check = s.folder.filePath(QStringLiteral("check-%1.ini").arg(++s.checks));
    if (!QFile::link(QFileInfo(file).absoluteFilePath(), check) && !WriteFileSafely(check, bytes).ok())
        return false;
    {
        QSettings reader(check, QSettings::IniFormat);
        // Text that is not UTF-8 comes in with U+FFFD in its place: the
        // bytes typed are kept as the damaged file.
        contents->damaged = reader.status() != QSettings::NoError || !QByteArrayView(bytes).isValidUtf8();
        const QStringList keys = reader.allKeys();
        for (const QString& key : keys) {
            contents->values.insert(key, reader.value(key));
            if (!usableKey(key))
                contents->damaged = true;
        }
    }
    QFile::remove(check);
    return true;
}

// True when the working copy, whose bytes were just read, holds exactly the
// store's keys and values.
bool holdsEverything(Store& s, const QByteArray& bytes)
{
    Contents read;
    if (!readContents(s, s.workingCopy, bytes, &read) || read.damaged)
        return false;
    const QStringList keys = s.settings->allKeys();
    if (keys.size() != read.values.size())
        return false;
    for (const QString& key : keys) {
        const auto it = read.values.constFind(key);
        if (it == read.values.constEnd() || it->toString() != s.settings->value(key).toString())
            return false;
    }
    return true;
}

void failWith(Store& s, int systemError, bool existed)
{
    s.failure = WriteResult();
    s.failure.path = s.userFile;
    s.failure.existed = existed;
    s.failure.problem = WriteProblem::Other;
    s.failure.systemError = systemError ? systemError : EIO;
}

// The user's file as it is now (other instances write it too): its keys
// come in, except those changed here since the last sync, which stay as they
// are; a key it no longer holds goes unless changed here. False when it is
// there but could not be read.
bool takeTheirChanges(Store& s)
{
    QByteArray bytes;
    const ReadResult read = ReadRegularFile(s.userFile, &bytes);
    if (!read.ok() && read.problem != ReadProblem::NotFound) {
        failWith(s, read.systemError, true);
        return false;
    }
    Contents theirs;
    if (read.ok() && !readContents(s, s.userFile, bytes, &theirs)) {
        failWith(s, EIO, true);
        return false;
    }
    // A file damaged since (edited by hand) is kept beside it before it is written anew.
    if (theirs.damaged) {
        s.damaged = true;
        s.damagedKept = false;
    }
    // Only keys that name a setting: another (a line without a name) would
    // be stored under a name of its own and never match.
    for (auto it = theirs.values.cbegin(); it != theirs.values.cend(); ++it)
        if (usableKey(it.key()) && !s.touched.contains(it.key()))
            s.settings->setValue(it.key(), it.value());
    const QStringList ours = s.settings->allKeys();
    for (const QString& key : ours)
        if (usableKey(key) && !s.touched.contains(key) && !theirs.values.contains(key))
            s.settings->remove(key);
    return true;
}

QString lockErrorText(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::PermissionError:
        return systemText(EACCES);
    case QLockFile::LockFailedError:
        return systemText(EWOULDBLOCK);
    default:
        return systemText(EIO);
    }
}

bool writeUserFile(Store& s)
{
    s.lockFailure.clear();
    const bool existed = QFileInfo::exists(s.userFile);
    QDir().mkpath(QFileInfo(s.userFile).absolutePath());
    // Held until the file is replaced.
    QLockFile lock(s.userFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    // Tried every few milliseconds (QLockFile's own wait grows from a tenth
    // of a second): another instance's sync is that short.
    const QDeadlineTimer deadline(lockWaitMs);
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(2);
    FileLock fileLock;
    if (!lock.isLocked()) {
        if (lock.error() == QLockFile::LockFailedError) {
            failWith(s, EWOULDBLOCK, existed);
            s.lockFailure = s.userFile + QStringLiteral(" is locked by another program (") + lock.fileName()
                            + QStringLiteral("). The file on disk has not been changed.");
            return false;
        }
        // No lock file can be made here: the file itself is locked. A
        // file that is not there cannot be, and is not written unlocked.
        if (!fileLock.lock(s.userFile, deadline)) {
            const int error = errno;
            failWith(s, error, existed);
            s.lockFailure = error == EWOULDBLOCK
                                ? s.userFile + QStringLiteral(" is locked by another program.")
                                : s.userFile + QStringLiteral(" could not be locked: no lock file can be made beside it (")
                                      + lock.fileName() + QStringLiteral(": ") + lockErrorText(lock.error())
                                      + QStringLiteral("), and the file itself could not be opened (") + systemText(error)
                                      + QStringLiteral(").");
            s.lockFailure += existed ? QStringLiteral(" The file on disk has not been changed.") : QStringLiteral(" Nothing was written.");
            return false;
        }
    }
    if (!takeTheirChanges(s))
        return false;
    s.settings->sync();
    QByteArray bytes;
    ReadResult read = ReadRegularFile(s.workingCopy, &bytes);
    // QSettings makes no file for a store without a key (only keys removed
    // from a file it had not written yet): its bytes are none.
    if (read.problem == ReadProblem::NotFound && s.settings->allKeys().isEmpty())
        read = ReadResult();
    if (s.settings->status() != QSettings::NoError || !read.ok() || !holdsEverything(s, bytes)) {
        failWith(s, read.systemError, existed);
        return false;
    }
    if (s.damaged && !s.damagedKept) {
        QByteArray old;
        if (ReadRegularFile(s.userFile, &old).ok()) {
            s.failure = WriteFileSafely(s.userFile + QStringLiteral(".damaged"), old);
            if (!s.failure.ok())
                return false;
            s.damagedToTell = true;
        }
        s.damagedKept = true;
    }
    const bool isNew = !QFileInfo::exists(s.userFile);
    s.failure = WriteFileSafely(s.userFile, bytes);
    if (!s.failure.ok())
        return false;
    // A new settings file is the user's alone, as QSettings makes it.
    if (isNew)
        QFile::setPermissions(s.userFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    s.changed = false;
    s.touched.clear();
    return true;
}

QString failureText(const Store& s)
{
    if (!s.unreadable.isEmpty())
        return s.unreadable + QStringLiteral(" The preferences are not in use for this session, and the file is left as it is.");
    return s.lockFailure.isEmpty() ? WriteFailureText(s.failure) : s.lockFailure;
}

// Told once, until the file can be written again; a file that could not be
// read is told once for the whole session.
void tellFailure(Store& s)
{
    if (s.failureTold)
        return;
    s.failureTold = true;
    Ui::MsgBox((s.unreadable.isEmpty() ? QStringLiteral("The preferences could not be saved.\r\n")
                                       : QStringLiteral("The preferences could not be read.\r\n"))
                   + failureText(s),
               MbExclamation);
}

// A damaged file that was written anew, once its copy is kept.
void tellDamagedFile(Store& s)
{
    if (!s.damagedToTell)
        return;
    s.damagedToTell = false;
    Ui::MsgBox(QStringLiteral("Some of the preferences in ") + s.userFile
                   + QStringLiteral(" could not be read: a line that is no setting, or text that is not UTF-8. The file was "
                                    "written anew with the rest; the file as it was is kept as ")
                   + s.userFile + QStringLiteral(".damaged."),
               MbExclamation);
}

void changed()
{
    Store& s = store();
    s.changed = true;
    // Changes made as the program quits are written before it ends.
    static bool quitHooked = false;
    if (!quitHooked && QCoreApplication::instance()) {
        quitHooked = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { Sync(); });
    }
    // Written when the program next waits for events, as QSettings would.
    if (!s.syncQueued && QCoreApplication::instance()) {
        s.syncQueued = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            if (Store* queued = storePointer().get()) {
                queued->syncQueued = false;
                if (queued->changed && !Sync())
                    tellFailure(*queued);
                tellDamagedFile(*queued);
            }
        });
    }
}

} // namespace

QString Read(const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant value = store().settings->value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    // A value typed into the file by hand with a comma and no quotes comes
    // back from the INI reader as a list of its pieces (and toString() would
    // make it empty): it is one text all the same.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

QString Read(const QString& section, const QString& key, long long defaultValue)
{
    return Read(section, key, QString::number(defaultValue));
}

bool Contains(const QString& section, const QString& key)
{
    return store().settings->contains(path(section, key));
}

void Save(const QString& section, const QString& key, const QString& value)
{
    // Always store a text, never a null variant, so that an empty value stays
    // an existing key with the empty text.
    store().settings->setValue(path(section, key), value.isNull() ? QStringLiteral("") : value);
    store().touched.insert(path(section, key));
    changed();
}

void Delete(const QString& section, const QString& key)
{
    store().settings->remove(path(section, key));
    store().touched.insert(path(section, key));
    changed();
}

bool Sync()
{
    Store& s = store();
    if (!s.changed)
        return true;
    if (!s.unreadable.isEmpty())
        return false;
    if (!writeUserFile(s))
        return false;
    s.failureTold = false;
    return true;
}

bool SyncBeforeExit()
{
    const bool written = Sync();
    if (!written)
        tellFailure(store());
    tellDamagedFile(store());
    return written;
}

QString LastFailureText()
{
    return failureText(store());
}

void UseFile(const QString& fileName)
{
    auto& pointer = storePointer();
    if (pointer && pointer->settings)
        Sync();
    pointer = std::make_unique<Store>();
    pointer->userFile = fileName.isEmpty() ? defaultFile() : fileName;
}

QString FileName()
{
    return store().userFile;
}

void SetLockWait(int milliseconds)
{
    lockWaitMs = milliseconds > 0 ? milliseconds : kLockWaitMs;
}

} // namespace Settings
