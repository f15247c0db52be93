// Autosave: the minute counter, which documents get a backup and where, and
// the backup's bytes. The timer is driven by calling its handler: no real
// minutes pass.

#include "MainWindowSession.h"

#include "core/Folders.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "mainwindow/AutoSave.h"

#include <QFileInfo>
#include <QTimer>

namespace {
// Builds document text with CRLF line ends, matching the bytes the backups are read back against.
const QString crlf = "\r\n";
}

// Before each test, settings are reset, the scripted UI is cleared, and a fresh folder named after
// the test function is made.
class TestAutoSave : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

    // No new document at start-up, so only the documents a test opens can get a backup; the
    // interval is passed as the settings string.
    MainWindow& start(const QString& minutes)
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        Settings::Save("Miscellaneous", "AutoSave", minutes);
        return session.start();
    }

    // Writes the file, opens it and types at the end so the document is modified. The backups show
    // the typed text landing before the final line break: "x\r\n" plus "y" backs up as "xy\r\n".
    DocumentWindow* openModified(const QString& name, const QByteArray& bytes, const QString& typed)
    {
        const QString path = folder + "/" + name;
        writeBytes(path, bytes);
        DocumentWindow* form = OpenDocumentFile(path);
        form->textControl()->setSelStart(form->textControl()->TextLength());
        form->textControl()->setSelText(typed);
        return form;
    }

    // Calls the per-minute handler directly, one call per simulated minute.
    static void tick(MainWindow& window, int minutes)
    {
        for (int i = 0; i < minutes; ++i)
            window.CountAutoSaveMinute();
    }

private slots:
    void init()
    {
        TestEnvironment::current().resetSettings();
        TestEnvironment::current().ui().clear();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    void cleanup() { session.stop(); }

    // Ticks that give a backup pass, for an interval changed after some ticks.
    void counter_data()
    {
        // The counter starts at 0. ticksBefore ticks at the old interval must never pass, and then
        // 21 ticks run at the new interval.
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<int>("newInterval");
        QTest::addColumn<QList<int>>("passes");   // tick numbers (from 1) after the change
        QTest::newRow("every ten minutes") << 10 << 0 << 10 << QList<int>{10, 20};
        QTest::newRow("off") << 0 << 0 << 0 << QList<int>{};
        // After 7 ticks the count is already at least 3, so the first tick passes and then every
        // third: 1, 4, 7 and so on up to 19.
        QTest::newRow("lowered below the count: at once, then every interval") << 10 << 7 << 3 << QList<int>{1, 4, 7, 10, 13, 16, 19};
        // After 3 ticks, 5 more reach 8 at tick 5, then 13 and 21.
        QTest::newRow("raised: counts on to the new interval") << 5 << 3 << 8 << QList<int>{5, 13, 21};
        QTest::newRow("switched off after some minutes") << 10 << 9 << 0 << QList<int>{};
    }
    void counter()
    {
        QFETCH(int, interval);
        QFETCH(int, ticksBefore);
        QFETCH(int, newInterval);
        QFETCH(QList<int>, passes);
        int counter = 0;
        for (int i = 0; i < ticksBefore; ++i)
            QVERIFY(!AutoSaveTick(counter, interval));
        QList<int> seen;
        // Twenty-one ticks is enough for the raised-interval row to reach its third pass.
        for (int t = 1; t <= 21; ++t)
            if (AutoSaveTick(counter, newInterval))
                seen << t;
        QCOMPARE(seen, passes);
    }

    void backupPaths_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        // "Backup of " goes before the file name, in the file's own folder. An untitled caption
        // goes to the data folder, with the colon turned into a blank and ".htm" added.
        QTest::newRow("beside the file") << "/web/site/index.htm" << "/web/site/Backup of index.htm";
        QTest::newRow("blanks kept") << "/web/my site/a page.html" << "/web/my site/Backup of a page.html";
        QTest::newRow("untitled: the data folder, no colon") << "Untitled:3" << UserDataPath("Backup of Untitled 3.htm");
    }
    void backupPaths()
    {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(BackupPathFor(caption), expected);
    }

    void theTimerTicksEveryMinuteFromStartUp()
    {
        MainWindow& window = start("10");
        QVERIFY(window.autoSaveTimer()->isActive());
        // 60000 ms is one minute per tick; the minute count starts at 0.
        QCOMPARE(window.autoSaveTimer()->interval(), 60000);
        QCOMPARE(window.autoSaveMinutes(), 0);
    }

    // Modified documents get a copy beside their file at the tenth tick,
    // in their own encoding; unmodified ones none; the documents themselves
    // stay as they were.
    void backupsOfModifiedDocuments()
    {
        MainWindow& window = start("10");
        // The backups must hold each file's own bytes, followed by the typed text.
        DocumentWindow* page = openModified("index.htm", "<p>caf\xC3\xA9</p>\r\n", "<b>new</b>");
        DocumentWindow* latin = openModified("old.htm", "<p>caf\xE9</p>\r\n", "!");
        const QString untouched = folder + "/same.htm";
        writeBytes(untouched, "same\r\n");
        QVERIFY(OpenDocumentFile(untouched));

        // Nine minutes write nothing; the tenth writes the backups.
        tick(window, 9);
        QVERIFY(!QFile::exists(folder + "/Backup of index.htm"));
        tick(window, 1);
        QCOMPARE(readBytes(folder + "/Backup of index.htm"), QByteArray("<p>caf\xC3\xA9</p><b>new</b>\r\n"));
        QCOMPARE(readBytes(folder + "/Backup of old.htm"), QByteArray("<p>caf\xE9</p>!\r\n"));
        QVERIFY(!QFile::exists(folder + "/Backup of same.htm"));
        QCOMPARE(window.autoSaveMinutes(), 0);
        QCOMPARE(readBytes(folder + "/index.htm"), QByteArray("<p>caf\xC3\xA9</p>\r\n"));
        // Writing a backup does not clear a document's modified flag.
        QVERIFY(Documents().Slot(page->Tag()).Modified);
        QVERIFY(Documents().Slot(latin->Tag()).Modified);
        // Five files: the three originals and the two backups.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 5);   // no leftovers of the writing

        // The next pass replaces the copy.
        page->textControl()->setSelText("+");
        // Ten more ticks give the next pass, and the copy is overwritten with the added "+".
        tick(window, 10);
        QCOMPARE(readBytes(folder + "/Backup of index.htm"), QByteArray("<p>caf\xC3\xA9</p><b>new</b>+\r\n"));
    }

    void untitledDocumentsGoToTheDataFolder()
    {
        MainWindow& window = start("2");
        DocumentWindow* form = NewBlankDocument();
        form->textControl()->setText("draft" + crlf + "text");
        // The backup name uses the document's tag as its number, matching the untitled row of
        // backupPaths.
        const QString path = UserDataPath(QString("Backup of Untitled %1.htm").arg(form->Tag()));
        QFile::remove(path);
        tick(window, 2);
        QCOMPARE(readBytes(path), QByteArray("draft\r\ntext\r\n"));
        // No file named with the colon is left in the current folder.
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QString("Backup of Untitled:%1").arg(form->Tag()))));
    }

    void offWritesNothing()
    {
        MainWindow& window = start("0");
        openModified("page.htm", "x\r\n", "y");
        tick(window, 120);
        QVERIFY(!QFile::exists(folder + "/Backup of page.htm"));
    }

    // The interval lowered in the preferences below the count: the backup
    // comes at the next minute instead of never.
    void loweredIntervalStillBacksUp()
    {
        MainWindow& window = start("10");
        openModified("page.htm", "x\r\n", "y");
        tick(window, 6);
        // The interval is changed directly in prefs after six ticks; 3 is already below the count,
        // so the very next tick writes.
        prefs.AutoSave = 3;
        tick(window, 1);
        QCOMPARE(readBytes(folder + "/Backup of page.htm"), QByteArray("xy\r\n"));
    }

    // A backup that cannot be written (its folder has gone) is skipped,
    // without a message; the others are written.
    void anUnwritableBackupIsSkipped()
    {
        // An interval of 1 makes the single tick below a pass.
        MainWindow& window = start("1");
        const QString gone = TestEnvironment::current().newFolder("gone");
        writeBytes(gone + "/a.htm", "a\r\n");
        DocumentWindow* first = OpenDocumentFile(gone + "/a.htm");
        first->textControl()->setSelText("1");
        openModified("b.htm", "b\r\n", "2");
        // The first document's folder is deleted before the tick, so only its backup cannot be
        // written.
        QVERIFY(QDir(gone).removeRecursively());
        tick(window, 1);
        QVERIFY(!QFile::exists(gone + "/Backup of a.htm"));
        QCOMPARE(readBytes(folder + "/Backup of b.htm"), QByteArray("b2\r\n"));
        // Skipping that backup shows no message at all.
        QVERIFY(TestEnvironment::current().ui().messages.isEmpty());
    }
};

CORVANE_TEST_MAIN(TestAutoSave)
#include "test_autosave.moc"
