// The settings store and the preference variables: defaults of an empty
// store, the read rule of every key, SaveSettings and the round trip; and
// several instances of the program on one settings file, each a process of
// its own (this program started again with --instance, --hold or --unread;
// with --as-other-user it first becomes "nobody" when run by the
// super-user, for whom no folder is read-only and no file unreadable).

#include "TestEnvironment.h"

#include "core/NullAppHost.h"
#include "core/Folders.h"
#include "core/Preferences.h"
#include "core/PreferencesStore.h"
#include "core/SafeWriter.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/UiBackend.h"
#include "mainwindow/ApplicationState.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>
#include <QThread>

#include <cerrno>
#include <functional>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The preference variables by name, as text, so that tables can name them.
const std::map<QString, std::function<QString()>>& fields()
{
    static const std::map<QString, std::function<QString()>> table = {
        {"FontName", [] { return prefs.FontName; }},
        {"FontSize", [] { return QString::number(prefs.FontSize); }},
        {"Bold", [] { return QString::number(prefs.Bold); }},
        {"HTMLTagFont", [] { return prefs.HTMLTagFont; }},
        {"WorkingDirectory", [] { return prefs.WorkingDirectory; }},
        {"ImageDirectory", [] { return prefs.ImageDirectory; }},
        {"Browser", [] { return prefs.Browser; }},
        {"Browser2", [] { return prefs.Browser2; }},
        {"ImageMapper", [] { return prefs.ImageMapper; }},
        {"FTPClient", [] { return prefs.FTPClient; }},
        {"PrinterProgram", [] { return prefs.PrinterProgram; }},
        {"NumberOfMRUFiles", [] { return QString::number(prefs.NumberOfMRUFiles); }},
        {"EnableAutotab", [] { return QString::number(prefs.EnableAutotab ? -1 : 0); }},
        {"ShowFileList", [] { return QString::number(prefs.ShowFileList ? -1 : 0); }},
        {"AlignFileListLeft", [] { return QString::number(prefs.AlignFileListLeft); }},
        {"BeginnerTableWizard", [] { return QString::number(prefs.BeginnerTableWizard); }},
        {"TagCase", [] { return QString::number(prefs.TagCase); }},
        {"BlankNewDoc", [] { return QString::number(prefs.BlankNewDoc); }},
        {"ShowPageProps", [] { return QString::number(prefs.ShowPageProps); }},
        {"StartNewDoc", [] { return QString::number(prefs.StartNewDoc); }},
        {"OpenMRUDoc", [] { return QString::number(prefs.OpenMRUDoc); }},
        {"RTFCascaded", [] { return QString::number(prefs.RTFCascaded); }},
        {"HRPropsBox", [] { return QString::number(prefs.HRPropsBox); }},
        {"EndingPtag", [] { return QString::number(prefs.EndingPtag); }},
        {"useDIVtag", [] { return QString::number(prefs.useDIVtag); }},
        {"BRcarriageReturn", [] { return QString::number(prefs.BRcarriageReturn); }},
        {"WordWrap", [] { return QString::number(prefs.WordWrap); }},
        {"AutoSave", [] { return QString::number(prefs.AutoSave); }},
        {"ColorTags", [] { return QString::number(prefs.ColorTags); }},
        {"HTMLTagColor", [] { return QString::number(prefs.HTMLTagColor); }},
        {"TableColorTags", [] { return QString::number(prefs.TableColorTags); }},
        {"TableTagColor", [] { return QString::number(prefs.TableTagColor); }},
        {"QuoteColorTags", [] { return QString::number(prefs.QuoteColorTags); }},
        {"QuoteTagColor", [] { return QString::number(prefs.QuoteTagColor); }},
        {"CommentColorTags", [] { return QString::number(prefs.CommentColorTags); }},
        {"CommentTagColor", [] { return QString::number(prefs.CommentTagColor); }},
        {"CommentTagItalic", [] { return QString::number(prefs.CommentTagItalic); }},
        {"ASPColorTags", [] { return QString::number(prefs.ASPColorTags); }},
        {"ASPTagColor", [] { return QString::number(prefs.ASPTagColor); }},
        {"MenuSystem", [] { return prefs.MenuSystem; }},
        {"StructMenu", [] { return prefs.StructMenu; }},
        {"JavaMenu", [] { return prefs.JavaMenu; }},
        {"URL1", [] { return prefs.FavoriteURLs[1]; }},
        {"URL20", [] { return prefs.FavoriteURLs[20]; }},
    };
    return table;
}

QString field(const QString& name)
{
    const auto it = fields().find(name);
    if (it == fields().end())
        qFatal("no such preference in the test table: %s", qPrintable(name));
    return it->second();
}

// Records what SaveSettings asks of the main window.
class RecordingHost : public NullAppHost {
public:
    QList<bool> sideBarShown;
    QList<bool> docked;
    void ShowSideBar(bool shown) override { sideBarShown << shown; }
    void DockSideBar(bool left) override { docked << left; }
};

PreferencesFormValues formWithDefaults()
{
    PreferencesFormValues f;
    f.autoTab = true;
    f.showFileList = true;
    f.colorTags = f.quoteColors = f.tableColors = f.commentColors = f.aspColors = true;
    f.swatchColors = {"3277055", "12615680", "2793472", "10526880", "16711935"};
    return f;
}

// ---- other instances -----------------------------------------------------------------

// Another instance: at the given time it saves its keys 0 to count-1 in its
// section, each followed by a sync, then deletes every third one, again each
// with a sync, and tells each sync's result: "saved 4 1", "deleted 3 0".
int runInstance(const QStringList& arguments)
{
    const QString file = arguments.value(2);
    const QString section = arguments.value(3);
    const int count = arguments.value(4).toInt();
    const qint64 startAt = arguments.value(5).toLongLong();
    Settings::UseFile(file);
    Settings::Contains(section, QStringLiteral("0"));
    while (QDateTime::currentMSecsSinceEpoch() < startAt)
        QThread::usleep(200);
    QTextStream out(stdout);
    for (int i = 0; i < count; ++i) {
        Settings::Save(section, QString::number(i), QStringLiteral("value %1").arg(i));
        out << "saved " << i << ' ' << int(Settings::Sync()) << Qt::endl;
    }
    for (int i = 0; i < count; i += 3) {
        Settings::Delete(section, QString::number(i));
        out << "deleted " << i << ' ' << int(Settings::Sync()) << Qt::endl;
    }
    return 0;
}

// An instance that opens its store, says "ready" and runs until its input ends.
int runHoldingInstance(const QStringList& arguments)
{
    Settings::UseFile(arguments.value(2));
    Settings::Contains(QStringLiteral("Section"), QStringLiteral("Key"));
    QTextStream(stdout) << "ready" << Qt::endl;
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly))
        input.readAll();
    return 0;
}

// Prints each message as "message <text>", a line break as a backslash and "n".
class PrintedMessages : public UiBackend {
public:
    int MessageBox(const MessageRequest& request) override
    {
        QTextStream(stdout) << "message " << QString(request.prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
                            << Qt::endl;
        return MbOk;
    }
};

// An instance started on a file it cannot read (with --no-room: with the
// temporary folder full): it tells what "Section/Mine" reads, changes it,
// waits for events as the program does, ends as the program ends and
// tells the last sync's result, "read none", "synced 0", besides every
// message shown.
int runUnreadInstance(const QStringList& arguments)
{
    PrintedMessages messages;
    Ui::SetBackend(&messages);
    if (arguments.contains(QStringLiteral("--no-room")))
        WriteFaults::Fail(WriteFaults::Step::Write, 0, ENOSPC, QDir::tempPath());
    Settings::UseFile(arguments.value(2));
    QTextStream out(stdout);
    out << "read " << Settings::Read(QStringLiteral("Section"), QStringLiteral("Mine"), "none") << Qt::endl;
    Settings::Save(QStringLiteral("Section"), QStringLiteral("Mine"), QStringLiteral("changed"));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    out << "synced " << int(Settings::SyncBeforeExit()) << Qt::endl;
    Ui::SetBackend(nullptr);
    return 0;
}

// The user an instance started with --as-other-user runs as: "nobody" where
// the test runs as the super-user, else the test's own user, for whom the
// modes of files and folders bind already.
struct OtherUser {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    OtherUser()
    {
        if (::geteuid() != 0)
            return;
        const passwd* nobody = ::getpwnam("nobody");
        uid = nobody ? nobody->pw_uid : 65534;
        gid = nobody ? nobody->pw_gid : 65534;
    }
    // In the instance, before anything else: false when the user could not be changed.
    bool become() const
    {
        if (::geteuid() == uid)
            return true;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
            return false;
        // A change of user makes the process one that may not be traced,
        // which the leak checker of the sanitized build needs at its end.
        ::prctl(PR_SET_DUMPABLE, 1);
        return true;
    }
    // A folder of the test's that the other user owns.
    bool own(const QString& path) const
    {
        return ::geteuid() == uid || ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
    }
};

// Folders for instances that may run as the other user: a shared folder for
// the settings file, and the instances' home with their temporary, data and
// runtime folders, which they own. In memory where the system has it: a
// sync to the disk takes the time of a few hundred in memory, and the race
// is the same.
class InstanceFolders {
public:
    InstanceFolders()
        : base_(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/corvane-test-XXXXXX") : QDir::tempPath() + "/corvane-test-XXXXXX")
    {
        // The other user reaches the folders through the base.
        QFile::setPermissions(base_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther);
        QDir(base_.path()).mkdir("shared");
        QDir(base_.path()).mkdir("home");
        for (const char* name : {"/tmp", "/data", "/config", "/cache", "/runtime"})
            QDir().mkpath(home() + QString::fromLatin1(name));
        owned_ = OtherUser().own(home());
        for (const char* name : {"/tmp", "/data", "/config", "/cache", "/runtime"})
            owned_ = OtherUser().own(home() + QString::fromLatin1(name)) && owned_;
        QFile::setPermissions(home() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~InstanceFolders() { setSharedReadOnly(false); }
    bool isValid() const { return base_.isValid() && owned_; }
    QString shared() const { return base_.path() + "/shared"; }
    QString home() const { return base_.path() + "/home"; }
    // A folder the instances may read and not write in (the files in it keep their own modes).
    void setSharedReadOnly(bool readOnly)
    {
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                              | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QFile::setPermissions(shared(), readOnly ? readable : readable | QFileDevice::WriteOwner);
    }
    // Starts an instance in these folders.
    void start(QProcess& process, const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (auto [variable, folder] : {std::pair{"HOME", ""}, std::pair{"TMPDIR", "/tmp"}, std::pair{"XDG_DATA_HOME", "/data"},
                                        std::pair{"XDG_CONFIG_HOME", "/config"}, std::pair{"XDG_CACHE_HOME", "/cache"},
                                        std::pair{"XDG_RUNTIME_DIR", "/runtime"}})
            environment.insert(QString::fromLatin1(variable), home() + QString::fromLatin1(folder));
        process.setProcessEnvironment(environment);
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments(arguments);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
    }

private:
    QTemporaryDir base_;
    bool owned_ = false;
};

void startInstance(QProcess& process, const QStringList& arguments)
{
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
}

// The working folders of the settings store in the temporary folder.
QStringList workingFolders()
{
    return QDir(QDir::tempPath()).entryList({"corvane-settings-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

QStringList workingFoldersOf(qint64 pid)
{
    return workingFolders().filter(QRegularExpression(QStringLiteral("^corvane-settings-%1-").arg(pid)));
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Settings::SetLockWait(0);
        TestEnvironment::current().resetSettings();
        ResetApplicationState();
        SetHost(nullptr);
    }

    void storeKeepsEmptyApartFromMissing()
    {
        QCOMPARE(Settings::Read("Miscellaneous", "FileList", "both"), QString("both"));
        Settings::Save("Miscellaneous", "FileList", "");
        QCOMPARE(Settings::Read("Miscellaneous", "FileList", "both"), QString(""));
        QCOMPARE(Settings::Read("Window", "SideBarTab", 2LL), QString("2"));
        Settings::Save("Favorite URLs", "URL3", "http://example.com/a b");
        Settings::Save("Miscellaneous", "SearchKeyword 1", "table, td");
        QCOMPARE(Settings::Read("Favorite URLs", "URL3"), QString("http://example.com/a b"));
        QCOMPARE(Settings::Read("Miscellaneous", "SearchKeyword 1"), QString("table, td"));
        Settings::Delete("Favorite URLs", "URL3");
        QCOMPARE(Settings::Read("Favorite URLs", "URL3", "gone"), QString("gone"));
    }

    // The store's file is only ever replaced whole: a failed write leaves it
    // as it was and is told once, the change is written at the next chance,
    // and keys another program wrote meanwhile are kept.
    void storeFileIsWrittenSafely()
    {
        const QString file = Settings::FileName();
        auto bytes = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        Settings::Save("Section", "Mine", "1");
        QVERIFY(Settings::Sync());
        QCOMPARE(bytes(), QByteArray("[Section]\nMine=1\n"));
        // Another program adds its key.
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            f.write("\n[Other]\nTheirs=2\n");
        }
        const QByteArray theirs = bytes();

        WriteFaults::Fail(WriteFaults::Step::Write, 0, ENOSPC, QFileInfo(file).absolutePath());
        TestEnvironment::current().ui().clear();
        Settings::Save("Section", "Mine", "3");
        QCoreApplication::processEvents();
        QCOMPARE(bytes(), theirs);
        QCOMPARE(TestEnvironment::current().ui().messages.size(), 1);
        QCOMPARE(TestEnvironment::current().ui().lastMessage(),
                 "The preferences could not be saved.\r\nThere is not enough room on the disk to save " + file
                     + ". The file on disk has not been changed.");
        // Told once while the disk stays full.
        Settings::Save("Section", "Mine", "4");
        QCoreApplication::processEvents();
        QVERIFY(!Settings::Sync());
        QCOMPARE(TestEnvironment::current().ui().messages.size(), 1);
        QCOMPARE(bytes(), theirs);

        WriteFaults::Clear();
        QVERIFY(Settings::Sync());
        QCOMPARE(Settings::Read("Section", "Mine"), QString("4"));
        QCOMPARE(Settings::Read("Other", "Theirs"), QString("2"));
        QVERIFY(bytes().contains("Mine=4"));
        QVERIFY(bytes().contains("Theirs=2"));

        // Another instance changes the key written here: its value stands
        // after this instance's next sync, of another key.
        {
            QFile f(file);
            const QByteArray changed = bytes().replace("Mine=4", "Mine=b");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(changed);
        }
        Settings::Save("Section", "Next", "5");
        QVERIFY(Settings::Sync());
        QCOMPARE(Settings::Read("Section", "Mine"), QString("b"));
        QVERIFY2(bytes().contains("Mine=b\n") && bytes().contains("Next=5\n"), bytes().constData());

        // Another instance holds the lock: the sync waits for it, fails
        // naming it and leaves the file as it was; once it is let go, the
        // next sync writes the change.
        Settings::SetLockWait(300);
        QLockFile held(file + ".lock");
        QVERIFY(held.tryLock(0));
        const QByteArray unlocked = bytes();
        Settings::Save("Section", "Mine", "6");
        QVERIFY(!Settings::Sync());
        QVERIFY2(Settings::LastFailureText().contains(file + ".lock"), qPrintable(Settings::LastFailureText()));
        QCOMPARE(bytes(), unlocked);
        held.unlock();
        QVERIFY(Settings::Sync());
        QVERIFY(bytes().contains("Mine=6\n"));
        Settings::SetLockWait(0);
    }

    // A file edited by hand that the reader cannot read whole (a section
    // without a name, a line that is no setting, bytes that are not UTF-8)
    // is still written, whether a key is set or only removed, and when the
    // session leaves no key of its own: what could be read stays, the file
    // as it was is kept beside it, which is told once, and a removed key
    // stays removed at the next start.
    void handEditedFileIsWrittenAnew_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("change");     // "set <key>=<value>", "remove <key>" or "set+remove <key>=<value>"
        QTest::addColumn<QStringList>("stored"); // the keys of the file written, sorted
        QTest::newRow("a section without a name, a key set")
            << QByteArray("[]\nk=1\n[Section]\nOld=1\n") << "set Section/New=2" << QStringList{"Section/New=2", "Section/Old=1"};
        QTest::newRow("a section without a name, a key removed")
            << QByteArray("[A]\nk=1\n[]\nk=1\n") << "remove A/k" << QStringList{};
        QTest::newRow("a line that is no setting, a key removed")
            << QByteArray("[A]\nk=1\njunk line\n") << "remove A/k" << QStringList{};
        QTest::newRow("bytes that are no setting, a key removed")
            << QByteArray("[A]\nk=1\nj=2\n:.\n") << "remove A/k" << QStringList{"A/j=2"};
        QTest::newRow("a line that is no setting, a key set")
            << QByteArray("[A]\nk=1\njunk line\n") << "set A/n=2" << QStringList{"A/k=1", "A/n=2"};
        QTest::newRow("text that is not UTF-8, a key set")
            << QByteArray("[Section]\nMine=caf\xE9 \xFF\xFE end\n") << "set Section/New=2"
            << QStringList{QString::fromUtf8("Section/Mine=caf\uFFFD \uFFFD\uFFFD end"), "Section/New=2"};
        QTest::newRow("text that is not UTF-8, a key removed")
            << QByteArray("[Section]\nMine=caf\xE9\nOld=1\n") << "remove Section/Old"
            << QStringList{"Section/Mine=caf"};   // as the reader gives it
        QTest::newRow("a comment not in UTF-8 alone, a key removed")
            << QByteArray("; caf\xE9") << "remove Section/Old" << QStringList{};
        QTest::newRow("a comment not in UTF-8 alone, a key set and removed")
            << QByteArray("; caf\xE9\n") << "set+remove Section/New=2" << QStringList{};
        QTest::newRow("a comment not in UTF-8 and a key, a key set and removed")
            << QByteArray("[A]\nk=1\n; caf\xE9\n") << "set+remove Section/New=2" << QStringList{"A/k=1"};
        QTest::newRow("a comment not in UTF-8 and a key, a missing key removed")
            << QByteArray("; caf\xE9\n[A]\nk=1\n") << "remove A/missing" << QStringList{"A/k=1"};
    }
    void handEditedFileIsWrittenAnew()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, change);
        QFETCH(QStringList, stored);
        const QString file = Settings::FileName();
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(typed);
        }
        Settings::UseFile(file);
        ScriptedUi& ui = TestEnvironment::current().ui();
        ui.clear();
        const QString key = change.section(u' ', 1).section(u'=', 0, 0);
        if (change.startsWith("set"))
            Settings::Save(key.section(u'/', 0, 0), key.section(u'/', 1), change.section(u'=', 1));
        if (!change.startsWith("set "))
            Settings::Delete(key.section(u'/', 0, 0), key.section(u'/', 1));
        QCoreApplication::processEvents();
        QVERIFY(Settings::SyncBeforeExit());
        QFile kept(file + ".damaged");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), typed);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.lastMessage(), "Some of the preferences in " + file
                                       + " could not be read: a line that is no setting, or text that is not UTF-8. The file was "
                                         "written anew with the rest; the file as it was is kept as "
                                       + file + ".damaged.");

        // The next start reads what was written.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(QByteArrayView(written.readAll()).isValidUtf8());
        QSettings reader(file, QSettings::IniFormat);
        QCOMPARE(reader.status(), QSettings::NoError);
        QStringList keys;
        for (const QString& name : reader.allKeys())
            keys << name + u'=' + reader.value(name).toString();
        keys.sort();
        QCOMPARE(keys, stored);
        Settings::UseFile(file);
        QCOMPARE(Settings::Contains(key.section(u'/', 0, 0), key.section(u'/', 1)), change.startsWith("set "));

        // Told once: the file written anew is whole.
        Settings::Save("Section", "Later", "3");
        QCoreApplication::processEvents();
        QVERIFY(Settings::SyncBeforeExit());
        QCOMPARE(ui.messages.size(), 1);
    }

    // A settings file that is there and cannot be read (or not copied into
    // the working folder) is left as it is, whatever the session changes;
    // the session runs on the defaults, which is told once.
    void unreadableFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");   // %1: the file
        QTest::newRow("no permission") << "no permission" << "You may not read %1.";
        QTest::newRow("a folder in its place") << "folder" << "%1 is a folder, not a file.";
        QTest::newRow("no room for the working copy") << "no room" << "No working copy of %1 could be made in ";
    }
    void unreadableFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        InstanceFolders folders;
        QVERIFY(folders.isValid());
        const QString file = folders.shared() + "/settings.ini";
        const QByteArray bytes = "[Section]\nMine=mine\n";
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(file));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        if (kind == "no permission")
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        QProcess instance;
        folders.start(instance, {"--unread", file, kind == "no room" ? "--no-room" : "", "--as-other-user"});
        QVERIFY(instance.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(instance.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (instance.exitCode() == 3)
            QSKIP("The instance cannot run as another user here.");
        QCOMPARE(instance.exitCode(), 0);

        QCOMPARE(lines.filter(QRegularExpression("^(read|synced) ")), QStringList({"read none", "synced 0"}));
        const QStringList told = lines.filter(QRegularExpression("^message "));
        QCOMPARE(told.size(), 1);
        const QString message = told.first().mid(8).replace("\\n", "\r\n");
        QVERIFY2(message.startsWith("The preferences could not be read.\r\n" + reason.arg(file))
                     && message.endsWith(" The preferences are not in use for this session, and the file is left as it is."),
                 qPrintable(message));
        if (kind == "folder") {
            QVERIFY(QFileInfo(file).isDir());
        } else {
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes);
        }
    }

    // Two instances syncing their own keys into one file at once: every key
    // whose sync succeeded is in the file afterwards, every deletion whose
    // sync succeeded is gone, and no key of the other instance is lost. In
    // a folder the instances may not write in, holding a file they may,
    // there is no lock file and no new file: they lock the file itself and
    // write it in place.
    void instancesWritingAtOnceKeepEachOthersKeys_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("two hundred keys each") << 200 << 1 << false;
        QTest::newRow("one key each, started together") << 1 << 6 << false;
        QTest::newRow("two hundred keys each, folder read-only") << 200 << 1 << true;
        QTest::newRow("one key each, started together, folder read-only") << 1 << 6 << true;
    }
    void instancesWritingAtOnceKeepEachOthersKeys()
    {
        QFETCH(int, count);
        QFETCH(int, runs);
        QFETCH(bool, readOnlyFolder);
        InstanceFolders folders;
        QVERIFY(folders.isValid());
        auto fileOf = [&](int run) { return folders.shared() + QStringLiteral("/shared-%1.ini").arg(run); };
        if (readOnlyFolder) {
            for (int run = 0; run < runs; ++run) {
                QFile f(fileOf(run));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.setPermissions(f.permissions() | QFileDevice::WriteGroup | QFileDevice::WriteOther);
            }
            folders.setSharedReadOnly(true);
        }
        const QStringList asUser = readOnlyFolder ? QStringList{"--as-other-user"} : QStringList{};
        for (int run = 0; run < runs; ++run) {
            const QString file = fileOf(run);
            const qint64 startAt = QDateTime::currentMSecsSinceEpoch() + 400;
            QProcess first, second;
            folders.start(first, QStringList{"--instance", file, "First", QString::number(count), QString::number(startAt)} + asUser);
            folders.start(second, QStringList{"--instance", file, "Second", QString::number(count), QString::number(startAt)} + asUser);
            QVERIFY(first.waitForFinished(60000));
            QVERIFY(second.waitForFinished(60000));
            if (first.exitCode() == 3)
                QSKIP("The instances cannot run as another user here.");
            QCOMPARE(first.exitCode(), 0);
            QCOMPARE(second.exitCode(), 0);

            QSettings reader(file, QSettings::IniFormat);
            QCOMPARE(reader.status(), QSettings::NoError);
            for (auto [process, section] : {std::pair{&first, "First"}, std::pair{&second, "Second"}}) {
                const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
                QCOMPARE(lines.size(), count + (count + 2) / 3);
                std::map<QString, bool> present;
                for (const QString& line : lines) {
                    const QStringList words = line.split(u' ');
                    QCOMPARE(words.value(2), QString("1"));   // every sync succeeded
                    present[words.value(1)] = words.value(0) == "saved";
                }
                for (const auto& [key, there] : present) {
                    const QString name = QString(section) + u'/' + key;
                    QVERIFY2(reader.contains(name) == there, qPrintable(name + (there ? " is lost" : " is back")));
                    if (there)
                        QCOMPARE(reader.value(name).toString(), "value " + key);
                }
            }
            QCOMPARE(reader.allKeys().size(), 2 * (count - (count + 2) / 3));
            // Nothing was made beside the file.
            if (readOnlyFolder)
                QCOMPARE(QDir(folders.shared()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), runs);
        }
    }

    // A start removes the working copies of the settings that instances of
    // this host left when they were killed; a running instance's copy, and
    // one of another host, stay.
    void startRemovesWorkingCopiesOfEndedInstances()
    {
        const QString file = TestEnvironment::current().root() + QStringLiteral("/config/held.ini");
        QProcess running, killed;
        for (QProcess* process : {&running, &killed}) {
            startInstance(*process, {"--hold", file});
            QVERIFY(process->waitForReadyRead(30000));
            QCOMPARE(process->readLine().trimmed(), QByteArray("ready"));
            QCOMPARE(workingFoldersOf(process->processId()).size(), 1);
        }
        const qint64 killedId = killed.processId();
        killed.kill();
        QVERIFY(killed.waitForFinished(30000));
        const QString runningFolder = workingFoldersOf(running.processId()).value(0);
        const QString killedFolder = workingFoldersOf(killedId).value(0);
        const QString otherHost = QStringLiteral("corvane-settings-%1-elsewhere.example-Ab12Cd").arg(killedId);
        QVERIFY(QDir(QDir::tempPath()).mkdir(otherHost));

        TestEnvironment::current().resetSettings();
        Settings::Contains("Section", "Key");
        const QStringList left = workingFolders();
        QVERIFY2(left.contains(runningFolder), qPrintable(left.join(u' ')));
        QVERIFY2(!left.contains(killedFolder), qPrintable(left.join(u' ')));
        QVERIFY(left.contains(otherHost));
        QCOMPARE(workingFoldersOf(QCoreApplication::applicationPid()).size(), 1);

        // An instance that ends removes its own.
        running.closeWriteChannel();
        QVERIFY(running.waitForFinished(30000));
        QVERIFY(!workingFolders().contains(runningFolder));
        QDir(QDir::tempPath()).rmdir(otherHost);
    }

    void freshStoreGivesEveryDefault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString folder = ProgramFolder();
        const std::pair<const char*, QString> defaults[] = {
            {"FontName", "MS Sans Serif"}, {"FontSize", "10"}, {"Bold", "0"}, {"HTMLTagFont", "MS Sans Serif"},
            {"WorkingDirectory", folder}, {"ImageDirectory", folder},
            {"Browser", "c:\\"}, {"Browser2", "c:\\"}, {"ImageMapper", "c:\\"}, {"FTPClient", "c:\\"}, {"PrinterProgram", "c:\\"},
            {"NumberOfMRUFiles", "4"}, {"EnableAutotab", "-1"}, {"ShowFileList", "-1"}, {"AlignFileListLeft", "0"},
            {"BeginnerTableWizard", "1"}, {"TagCase", "1"}, {"BlankNewDoc", "0"}, {"ShowPageProps", "1"},
            {"StartNewDoc", "1"}, {"OpenMRUDoc", "0"}, {"RTFCascaded", "0"}, {"HRPropsBox", "1"}, {"EndingPtag", "1"},
            {"useDIVtag", "0"}, {"BRcarriageReturn", "0"}, {"WordWrap", "1"}, {"AutoSave", "0"},
            {"ColorTags", "1"}, {"HTMLTagColor", "3277055"}, {"TableColorTags", "1"}, {"TableTagColor", "2793472"},
            {"QuoteColorTags", "1"}, {"QuoteTagColor", "12615680"}, {"CommentColorTags", "1"},
            {"CommentTagColor", "10526880"}, {"CommentTagItalic", "0"}, {"ASPColorTags", "1"},
            {"ASPTagColor", "16711935"}, {"MenuSystem", ""}, {"StructMenu", ""}, {"URL1", ""}, {"URL20", ""},
        };
        for (const auto& [name, expected] : defaults)
            QTest::newRow(name) << QString(name) << expected;
    }
    void freshStoreGivesEveryDefault()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        LoadSettings();
        QCOMPARE(field(name), expected);
    }

    // One stored text and the variable it gives. "<missing>" leaves the key out.
    void readRules_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* tag, const char* section, const char* key, const char* stored, const char* name, const char* expected) {
            QTest::newRow(tag) << QString(section) << QString(key) << QString(stored) << QString(name) << QString(expected);
        };
        // Keys that exist with an empty value.
        row("Bold empty", "Font", "Bold", "", "Bold", "1");
        row("Bold 0", "Font", "Bold", "0", "Bold", "0");
        row("Bold yes", "Font", "Bold", "yes", "Bold", "1");
        row("OpenMRUDoc empty", "Miscellaneous", "OpenMRUDoc", "", "OpenMRUDoc", "1");
        row("HRPropsBox empty", "Miscellaneous", "HRPropsBox", "", "HRPropsBox", "0");
        row("CommentTagItalic empty", "ColoredTags", "CommentTagItalic", "", "CommentTagItalic", "1");
        row("CommentTagItalic on", "ColoredTags", "CommentTagItalic", "on", "CommentTagItalic", "1");
        row("HTMLTagFont empty", "Font", "HTMLTagFont", "", "HTMLTagFont", "MS Sans Serif");
        row("colour empty", "ColoredTags", "QuoteTagColor", "", "QuoteTagColor", "12615680");
        row("colour number", "ColoredTags", "QuoteTagColor", "255", "QuoteTagColor", "255");
        row("AutoSave empty", "Miscellaneous", "AutoSave", "", "AutoSave", "0");
        // Words compared with letter case.
        row("ColorTags ON", "ColoredTags", "ColorTags", "ON", "ColorTags", "0");
        row("TagCase Upper", "Miscellaneous", "TagCase", "Upper", "TagCase", "0");
        row("TagCase lower", "Miscellaneous", "TagCase", "lower", "TagCase", "0");
        row("EnableAutotab Yes", "Miscellaneous", "EnableAutotab", "Yes", "EnableAutotab", "0");
        row("ShowFileList no", "Miscellaneous", "ShowFileList", "no", "ShowFileList", "0");
        row("AlignFileListLeft 1", "Miscellaneous", "AlignFileListLeft", "1", "AlignFileListLeft", "1");
        row("AlignFileListLeft empty", "Miscellaneous", "AlignFileListLeft", "", "AlignFileListLeft", "0");
        row("AlignFileListLeft yes", "Miscellaneous", "AlignFileListLeft", "yes", "AlignFileListLeft", "0");
        row("BeginnerTableWizard On", "Miscellaneous", "BeginnerTableWizard", "On", "BeginnerTableWizard", "0");
        row("BlankNewDoc x", "Miscellaneous", "BlankNewDoc", "x", "BlankNewDoc", "1");
        row("RTFCascaded yes", "Miscellaneous", "RTFCascaded", "yes", "RTFCascaded", "0");
        row("WordWrap off", "Miscellaneous", "WordWrap", "off", "WordWrap", "0");
        row("WordWrap empty", "Miscellaneous", "WordWrap", "", "WordWrap", "1");
        // Numbers read from the leading number.
        row("FontSize 12pt", "Font", "FontSize", "12pt", "FontSize", "12");
        row("FontSize 10.5", "Font", "FontSize", "10.5", "FontSize", "10");
        row("FontSize 11.5", "Font", "FontSize", "11.5", "FontSize", "12");
        row("FontSize letters", "Font", "FontSize", "big", "FontSize", "0");
        // A number too large for an int is no number.
        row("FontSize 1e30", "Font", "FontSize", "1e30", "FontSize", "0");
        row("FontSize 3e9", "Font", "FontSize", "3e9", "FontSize", "0");
        row("FontSize -1e300", "Font", "FontSize", "-1e300", "FontSize", "0");
        row("AutoSave 15 minutes", "Miscellaneous", "AutoSave", "15 minutes", "AutoSave", "15");
        row("AutoSave blank 7", "Miscellaneous", "AutoSave", " 7", "AutoSave", "7");
        row("MRU 6", "Startup", "NumberOfMRUFiles", "6", "NumberOfMRUFiles", "6");
        row("MRU blanks", "Startup", "NumberOfMRUFiles", " 7 ", "NumberOfMRUFiles", "7");
        // Texts kept as stored.
        row("FontName", "Font", "FontName", "Courier New", "FontName", "Courier New");
        row("Browser", "Apps", "Browser", "/usr/bin/firefox", "Browser", "/usr/bin/firefox");
        row("URL20", "Favorite URLs", "URL20", "http://x.test/", "URL20", "http://x.test/");
    }
    void readRules()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        Settings::Save(section, key, stored);
        LoadSettings();
        QCOMPARE(field(name), expected);
    }

    // A key that several places read has one reader: the tick the
    // Preferences dialog shows is what the side bar, the table wizard and the
    // start-up read from the same hand-edited text.
    void typedReadersAgreeWithTheDialog_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");   // "<absent>": no key
        QTest::addColumn<bool>("expected");
        QTest::newRow("docked left 1") << "AlignFileListLeft" << "1" << true;
        QTest::newRow("docked left 1.2") << "AlignFileListLeft" << "1.2" << true;
        QTest::newRow("docked left yes") << "AlignFileListLeft" << "yes" << false;
        QTest::newRow("docked left absent") << "AlignFileListLeft" << "<absent>" << false;
        QTest::newRow("wizard on") << "BeginnerTableWizard" << "on" << true;
        QTest::newRow("wizard empty") << "BeginnerTableWizard" << "" << true;
        QTest::newRow("wizard On") << "BeginnerTableWizard" << "On" << false;
        QTest::newRow("wizard absent") << "BeginnerTableWizard" << "<absent>" << true;
        QTest::newRow("tip ON") << "TipOfTheDay" << "ON" << true;
        QTest::newRow("tip Off") << "TipOfTheDay" << "Off" << false;
        QTest::newRow("tip empty") << "TipOfTheDay" << "" << false;
        QTest::newRow("tip absent") << "TipOfTheDay" << "<absent>" << true;
    }
    void typedReadersAgreeWithTheDialog()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        namespace Misc = SettingsKeys::Miscellaneous;
        const std::map<QString, std::pair<bool (*)(), bool PreferencesFormValues::*>> readers = {
            {"AlignFileListLeft", {&Misc::FileListDockedLeft, &PreferencesFormValues::fileListLeft}},
            {"BeginnerTableWizard", {&Misc::StepByStepTableWizard, &PreferencesFormValues::tableWizard}},
            {"TipOfTheDay", {&Misc::TipOfTheDayShown, &PreferencesFormValues::tipOfTheDay}},
        };
        if (stored != "<absent>")
            Settings::Save("Miscellaneous", key, stored);
        const auto [reader, tick] = readers.at(key);
        QCOMPARE(reader(), expected);
        LoadSettings();
        QCOMPARE(StoredFormValues().*tick, expected);
    }

    // The switches read at start-up and before a save take a hand-edited
    // text as their one reader says: its letter case, an empty value, a
    // number with more after it.
    void startUpSwitchesTakeHandEditedTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");   // "<absent>": no key
        QTest::addColumn<bool>("expected");
        QTest::newRow("save warning absent") << "SaveWarning" << "<absent>" << true;
        QTest::newRow("save warning empty") << "SaveWarning" << "" << true;
        QTest::newRow("save warning On") << "SaveWarning" << "On" << false;
        QTest::newRow("first run YES") << "FirstRun" << "YES" << true;
        QTest::newRow("first run empty") << "FirstRun" << "" << false;
        QTest::newRow("start screen ON") << "MainMenuBox" << "ON" << true;
        QTest::newRow("start screen empty") << "MainMenuBox" << "" << true;
        QTest::newRow("start screen off") << "MainMenuBox" << "off" << false;
        QTest::newRow("viewer hint 1.0x") << "PicViewerFirstTime" << "1.0x" << true;
        QTest::newRow("viewer hint empty") << "PicViewerFirstTime" << "" << false;
    }
    void startUpSwitchesTakeHandEditedTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        namespace Misc = SettingsKeys::Miscellaneous;
        const std::map<QString, bool (*)()> readers = {
            {"SaveWarning", &Misc::SaveWarningShown}, {"FirstRun", &Misc::IsFirstRun},
            {"MainMenuBox", &Misc::StartScreenShown}, {"PicViewerFirstTime", &Misc::PicViewerHintPending},
        };
        if (stored != "<absent>")
            Settings::Save("Miscellaneous", key, stored);
        QCOMPARE(readers.at(key)(), expected);
    }

    // An entry whose first eight characters are "Not Used" in any letter
    // case is an empty recent file, whatever follows them; the mark of no program in any letter case is an unset program,
    // whose box shows nothing.
    void unusedRecentFilesAndUnsetPrograms()
    {
        namespace Startup = SettingsKeys::Startup;
        namespace Apps = SettingsKeys::Apps;
        QVERIFY(!Startup::UsedRecentFile(1));
        Settings::Save("Startup", "RecentFile1", "not used");
        Settings::Save("Startup", "RecentFile2", "/srv/Not Used.html");
        // Only the start counts, and only its eight characters.
        Settings::Save("Startup", "RecentFile3", "Not Used (was a.html)");
        Settings::Save("Startup", "RecentFile4", "NOT USEDx");
        QVERIFY(!Startup::UsedRecentFile(1));
        QCOMPARE(Startup::UsedRecentFile(2), std::optional<QString>("/srv/Not Used.html"));
        QVERIFY(!Startup::UsedRecentFile(3));
        QVERIFY(!Startup::UsedRecentFile(4));
        QVERIFY(Apps::ProgramUnset(Apps::Program(Apps::FTPClient)));
        Settings::Save("Apps", "FTPClient", "C:\\");
        Settings::Save("Apps", "ImageMapper", "");
        QVERIFY(Apps::ProgramUnset(Apps::Program(Apps::FTPClient)));
        QVERIFY(!Apps::ProgramUnset(Apps::Program(Apps::ImageMapper)));
        LoadSettings();
        QCOMPARE(prefs.FTPClient, QString("C:\\"));
        QCOMPARE(StoredFormValues().ftpClient, QString());
    }

    // A text that is no number leaves a colour and the recent-file count as they were.
    void failedConversionsKeepThePreviousValue()
    {
        prefs.HTMLTagColor = 42;
        prefs.NumberOfMRUFiles = 9;
        Settings::Save("ColoredTags", "HTMLTagColor", "blue");
        Settings::Save("Startup", "NumberOfMRUFiles", "many");
        LoadSettings();
        QCOMPARE(prefs.HTMLTagColor, 42);
        QCOMPARE(prefs.NumberOfMRUFiles, 9);
        // The steps after the failed ones still ran.
        QCOMPARE(prefs.TableTagColor, 2793472);
        QCOMPARE(prefs.WordWrap, 1);
        // So does a number too large for 64 bits.
        Settings::Save("ColoredTags", "HTMLTagColor", "-1e30");
        Settings::Save("Startup", "NumberOfMRUFiles", "1e300");
        LoadSettings();
        QCOMPARE(prefs.HTMLTagColor, 42);
        QCOMPARE(prefs.NumberOfMRUFiles, 9);
    }

    void menuGroupsAreReadOnlyForCustom()
    {
        Settings::Save("Menu", "MenuSystem", "custom");
        LoadSettings();
        for (const QString& group : {prefs.StructMenu, prefs.AnchorMenu, prefs.FormsMenu, prefs.TablesMenu,
                                     prefs.NetscapeMenu, prefs.IEMenu, prefs.JavaMenu})
            QCOMPARE(group, QString("off"));

        Settings::Save("Menu", "MenuSystem", "intermediate");
        Settings::Save("Menu", "StructMenu", "on");
        prefs.StructMenu = "kept";
        LoadSettings();
        QCOMPARE(prefs.MenuSystem, QString("intermediate"));
        QCOMPARE(prefs.StructMenu, QString("kept"));

        Settings::Save("Menu", "MenuSystem", "Custom");
        LoadSettings();
        QCOMPARE(prefs.StructMenu, QString("kept"));
    }

    // The editor font size: a size below 1 or no number is kept as stored but
    // the font keeps its default size.
    void editorFontSizeIgnoresUnusableSizes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("variable");
        QTest::addColumn<int>("applied");
        QTest::newRow("12") << "12" << 12 << 12;
        QTest::newRow("zero") << "0" << 0 << 10;
        QTest::newRow("negative") << "-3" << -3 << 10;
        QTest::newRow("letters") << "large" << 0 << 10;
        QTest::newRow("half") << "0.4" << 0 << 10;
    }
    void editorFontSizeIgnoresUnusableSizes()
    {
        QFETCH(QString, stored);
        QFETCH(int, variable);
        QFETCH(int, applied);
        Settings::Save("Font", "FontSize", stored);
        LoadSettings();
        QCOMPARE(prefs.FontSize, variable);
        QCOMPARE(EditorFontSize(), applied);
        QCOMPARE(Settings::Read("Font", "FontSize"), stored);
    }

    void saveThenLoadGivesBackEveryValue()
    {
        LoadSettings();
        PreferencesFormValues f;
        f.autoTab = false;
        f.workingFolder = "/srv/www";
        f.imageFolder = "/srv/www/images";
        f.recentFiles = "7";
        f.fontName = "Courier New";
        f.fontSize = "14";
        f.browser = "/usr/bin/firefox";
        f.browser2 = "/usr/bin/chromium";
        f.imageMapper = "/usr/bin/gimp";
        f.ftpClient = "/usr/bin/filezilla";
        f.printerProgram = "/usr/bin/lp";
        f.bold = true;
        f.lineDialog = false;
        f.tipOfTheDay = false;
        f.tagFont = "Verdana";
        f.colorTags = f.quoteColors = f.tableColors = f.commentColors = f.aspColors = true;
        f.swatchColors = {"1", "2", "3", "4", "5"};
        f.wordWrap = false;
        f.showFileList = true;
        f.tableWizard = false;
        f.upperCaseTags = false;
        f.blankNewDoc = true;
        f.pageProperties = false;
        f.startNewDoc = false;
        f.openRecentDoc = true;
        f.cascaded = true;
        f.fileListLeft = true;
        f.endingParagraph = false;
        f.divAlign = true;
        f.lineBreak = true;
        f.overrideBrowser = true;
        f.autoSave = true;
        f.autoSaveMinutes = "5";
        SaveSettings(f);

        prefs = Preferences{};
        LoadSettings();
        QCOMPARE(prefs.EnableAutotab, false);
        QCOMPARE(prefs.WorkingDirectory, QString("/srv/www"));
        QCOMPARE(prefs.ImageDirectory, QString("/srv/www/images"));
        QCOMPARE(prefs.NumberOfMRUFiles, 7);
        QCOMPARE(prefs.FontName, QString("Courier New"));
        QCOMPARE(prefs.FontSize, 14);
        QCOMPARE(prefs.Browser, QString("/usr/bin/firefox"));
        QCOMPARE(prefs.Browser2, QString("/usr/bin/chromium"));
        QCOMPARE(prefs.ImageMapper, QString("/usr/bin/gimp"));
        QCOMPARE(prefs.FTPClient, QString("/usr/bin/filezilla"));
        QCOMPARE(prefs.PrinterProgram, QString("/usr/bin/lp"));
        QCOMPARE(prefs.Bold, 1);
        QCOMPARE(prefs.HRPropsBox, 0);
        QCOMPARE(Settings::Read("Miscellaneous", "TipOfTheDay"), QString("off"));
        QCOMPARE(prefs.HTMLTagFont, QString("Verdana"));
        QCOMPARE(prefs.HTMLTagColor, 1);
        QCOMPARE(prefs.QuoteTagColor, 2);
        QCOMPARE(prefs.TableTagColor, 3);
        QCOMPARE(prefs.CommentTagColor, 4);
        QCOMPARE(prefs.ASPTagColor, 5);
        QCOMPARE(prefs.WordWrap, 0);
        QCOMPARE(prefs.ShowFileList, true);
        QCOMPARE(prefs.BeginnerTableWizard, 0);
        QCOMPARE(prefs.TagCase, 0);
        QCOMPARE(prefs.BlankNewDoc, 1);
        QCOMPARE(prefs.ShowPageProps, 0);
        QCOMPARE(prefs.StartNewDoc, 0);
        QCOMPARE(prefs.OpenMRUDoc, 1);
        QCOMPARE(prefs.RTFCascaded, 1);
        QCOMPARE(prefs.AlignFileListLeft, 1);
        QCOMPARE(prefs.EndingPtag, 0);
        QCOMPARE(prefs.useDIVtag, 1);
        QCOMPARE(prefs.BRcarriageReturn, 1);
        QCOMPARE(Settings::Read("Apps", "Override"), QString("1"));
        QCOMPARE(prefs.AutoSave, 5);
    }

    void emptyFieldsAreNotStored()
    {
        Settings::Save("Directory", "WorkingDirectory", "/old");
        Settings::Save("Font", "HTMLTagFont", "Arial");
        PreferencesFormValues f = formWithDefaults();
        SaveSettings(f);
        QCOMPARE(Settings::Read("Directory", "WorkingDirectory"), QString("/old"));
        QCOMPARE(Settings::Read("Font", "HTMLTagFont"), QString("Arial"));
        QVERIFY(!Settings::Contains("Font", "FontSize"));
        QVERIFY(!Settings::Contains("Apps", "Browser"));
    }

    void colourGroupSwitchedOffKeepsItsColour()
    {
        Settings::Save("ColoredTags", "CommentTagColor", "777");
        PreferencesFormValues f = formWithDefaults();
        f.commentColors = false;
        f.swatchColors[3] = "999";
        SaveSettings(f);
        QCOMPARE(Settings::Read("ColoredTags", "CommentColorTags"), QString("off"));
        QCOMPARE(Settings::Read("ColoredTags", "CommentTagColor"), QString("777"));
        f.commentColors = true;
        SaveSettings(f);
        QCOMPARE(Settings::Read("ColoredTags", "CommentColorTags"), QString("on"));
        QCOMPARE(Settings::Read("ColoredTags", "CommentTagColor"), QString("999"));
    }

    void autoSaveMinutes_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loaded");
        QTest::newRow("blank") << true << "" << "10" << 10;
        QTest::newRow("all blanks") << true << "   " << "10" << 10;
        QTest::newRow("blank then 7") << true << " 7" << " 7" << 7;
        QTest::newRow("not ticked") << false << "30" << "0" << 0;
    }
    void autoSaveMinutes()
    {
        QFETCH(bool, ticked);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, loaded);
        PreferencesFormValues f = formWithDefaults();
        f.autoSave = ticked;
        f.autoSaveMinutes = typed;
        SaveSettings(f);
        QCOMPARE(Settings::Read("Miscellaneous", "AutoSave"), stored);
        LoadSettings();
        QCOMPARE(prefs.AutoSave, loaded);
    }

    void sideBarChangesOnlyWhenTheBoxDiffers()
    {
        RecordingHost host;
        SetHost(&host);
        LoadSettings();
        PreferencesFormValues f = formWithDefaults();
        SaveSettings(f);
        QVERIFY(host.sideBarShown.isEmpty());
        QVERIFY(!Settings::Contains("Miscellaneous", "ShowFileList"));
        QCOMPARE(host.docked, QList<bool>{false});
        QCOMPARE(Settings::Read("Miscellaneous", "AlignFileListLeft"), QString("0"));

        f.showFileList = false;
        SaveSettings(f);
        QCOMPARE(host.sideBarShown, QList<bool>{false});
        QCOMPARE(prefs.ShowFileList, false);
        QCOMPARE(Settings::Read("Miscellaneous", "ShowFileList"), QString("no"));
        SetHost(nullptr);
    }
};

int main(int argc, char* argv[])
{
    QStringList arguments = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (arguments.removeAll("--as-other-user") && !OtherUser().become()) {
        QTextStream(stdout) << "no other user" << Qt::endl;
        return 3;
    }
    if (arguments.value(1) == "--instance" || arguments.value(1) == "--hold" || arguments.value(1) == "--unread") {
        QCoreApplication app(argc, argv);
        if (arguments.value(1) == "--unread")
            return runUnreadInstance(arguments);
        return arguments.value(1) == "--instance" ? runInstance(arguments) : runHoldingInstance(arguments);
    }
    // As CORVANE_TEST_MAIN.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TestEnvironment environment;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_settings.moc"
