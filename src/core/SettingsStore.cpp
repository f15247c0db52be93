#include "core/SettingsStore.h"

#include "core/RegularFile.h"
#include "core/SafeWriter.h"
#include "core/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

namespace Settings {
namespace {

// The settings live in a QSettings on a working copy of the user's file, in a
// folder of the program's own. QSettings writes that copy itself, and can
// report success after a failed write; the user's file is only ever written
// by the safe writer, with bytes that have been read back and found to hold
// every key and value. Keys another program wrote to the user's file
// meanwhile are taken in first, but for those changed here.
struct Store {
    QString userFile;
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/corvane-settings-XXXXXX")};
    QString workingCopy;
    std::unique_ptr<QSettings> settings;
    FileStamp known;        // the user's file as last read or written
    bool changed = false;   // keys set or removed since the last write
    QSet<QString> touched;  // those keys
    bool syncQueued = false;
    bool failureTold = false;
    WriteResult failure;
    int checks = 0;
    // The user's file could not be read whole (a line typed by hand that is
    // no setting): what could be read is written anew, after the file as it
    // was is kept beside it.
    bool damaged = false;
    bool damagedKept = false;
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

// The user's file (when there is one) becomes the working copy.
void takeUserFile(Store& store)
{
    QByteArray bytes;
    FileStamp stamp;
    if (ReadRegularFile(store.userFile, &bytes, kLargestReadFile, &stamp).ok()) {
        WriteFileSafely(store.workingCopy, bytes);
        store.known = stamp;
    } else {
        QFile::remove(store.workingCopy);
        store.known = FileStamp();
    }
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
        takeUserFile(s);
        s.settings = std::make_unique<QSettings>(s.workingCopy, QSettings::IniFormat);
        if (s.settings->status() == QSettings::FormatError) {
            // The reader's error would stand after every write. What it read
            // goes into a working copy of its own (a new name: QSettings keeps
            // what it read of a file by its name), keys without a name left out.
            QList<std::pair<QString, QVariant>> values;
            const QStringList keys = s.settings->allKeys();
            for (const QString& key : keys)
                if (!key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//")))
                    values.append({key, s.settings->value(key)});
            s.settings.reset();
            s.workingCopy = s.folder.filePath(QStringLiteral("settings-read.ini"));
            s.settings = std::make_unique<QSettings>(s.workingCopy, QSettings::IniFormat);
            for (const auto& [key, value] : values)
                s.settings->setValue(key, value);
            s.damaged = true;
        }
    }
    return s;
}

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

// Hands the bytes, read by a fresh QSettings, to the function; false when
// they could not be read.
bool readBack(Store& s, const QByteArray& bytes, const std::function<bool(QSettings&)>& use)
{
    // A name never used before: QSettings keeps what it read of a file by its name.
    const QString check = s.folder.filePath(QStringLiteral("check-%1.ini").arg(++s.checks));
    if (!WriteFileSafely(check, bytes).ok())
        return false;
    bool result = false;
    {
        QSettings reader(check, QSettings::IniFormat);
        result = reader.status() == QSettings::NoError && use(reader);
    }
    QFile::remove(check);
    return result;
}

// True when the bytes hold exactly the store's keys and values.
bool holdsEverything(Store& s, const QByteArray& bytes)
{
    return readBack(s, bytes, [&s](QSettings& reader) {
        QStringList keys = s.settings->allKeys();
        QStringList read = reader.allKeys();
        keys.sort();
        read.sort();
        if (keys != read)
            return false;
        for (const QString& key : std::as_const(keys))
            if (reader.value(key).toString() != s.settings->value(key).toString())
                return false;
        return true;
    });
}

// Another program (another Corvane) wrote the file since this one last did:
// its keys come in, except those changed here meanwhile, which stay as they are.
void takeTheirChanges(Store& s)
{
    QByteArray bytes;
    if (!ReadRegularFile(s.userFile, &bytes).ok())
        return;
    readBack(s, bytes, [&s](QSettings& reader) {
        const QStringList theirs = reader.allKeys();
        for (const QString& key : theirs)
            if (!s.touched.contains(key))
                s.settings->setValue(key, reader.value(key));
        const QStringList ours = s.settings->allKeys();
        for (const QString& key : ours)
            if (!s.touched.contains(key) && !theirs.contains(key))
                s.settings->remove(key);
        return true;
    });
}

bool writeUserFile(Store& s)
{
    if (StampOf(s.userFile) != s.known)
        takeTheirChanges(s);
    s.settings->sync();
    QByteArray bytes;
    const ReadResult read = ReadRegularFile(s.workingCopy, &bytes);
    if (s.settings->status() != QSettings::NoError || !read.ok() || !holdsEverything(s, bytes)) {
        s.failure = WriteResult();
        s.failure.path = s.userFile;
        s.failure.existed = s.known.exists;
        s.failure.problem = WriteProblem::Other;
        s.failure.systemError = read.systemError ? read.systemError : EIO;
        return false;
    }
    if (s.damaged && !s.damagedKept) {
        QByteArray old;
        if (ReadRegularFile(s.userFile, &old).ok()) {
            s.failure = WriteFileSafely(s.userFile + QStringLiteral(".damaged"), old);
            if (!s.failure.ok())
                return false;
        }
        s.damagedKept = true;
    }
    const bool isNew = !QFileInfo::exists(s.userFile);
    QDir().mkpath(QFileInfo(s.userFile).absolutePath());
    s.failure = WriteFileSafely(s.userFile, bytes);
    if (!s.failure.ok())
        return false;
    // A new settings file is the user's alone, as QSettings makes it.
    if (isNew)
        QFile::setPermissions(s.userFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    s.known = StampOf(s.userFile);
    s.changed = false;
    s.touched.clear();
    return true;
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
                if (!queued->changed || Sync())
                    return;
                // Told once, until the file can be written again.
                if (!queued->failureTold) {
                    queued->failureTold = true;
                    Ui::MsgBox(QStringLiteral("The preferences could not be saved.\r\n") + WriteFailureText(queued->failure),
                               MbExclamation);
                }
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
    if (!writeUserFile(s))
        return false;
    s.failureTold = false;
    return true;
}

QString LastFailureText()
{
    return WriteFailureText(store().failure);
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

} // namespace Settings
