// The save lock of a file, met under every name of the file. Two locks in
// one process meet as locks of two instances do (each lock opens its own
// files), so one holder and a taker with a short wait show whether two
// names share a lock.

#include "TestEnvironment.h"

#include "core/SaveLock.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Whether a save of the file would now wait for another's (it waits 50 ms).
bool busy(const QString& file)
{
    SetSaveLockWait(50);
    return SaveLock(file).Busy();
}

QStringList lockFiles()
{
    return QDir(SaveLockFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestSaveLock : public QObject {
    Q_OBJECT

    QString folder;

private slots:
    void init()
    {
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        QVERIFY(QDir().mkpath(folder + "/sub"));
    }
    void cleanup() { SetSaveLockWait(0); }

    // A save holds the lock of page.htm (or of new.htm, not yet there); a
    // save under another name waits exactly when the name leads to the same
    // file, or to the same entry of the same folder.
    void everyNameOfTheFileMeetsItsLock_data()
    {
        QTest::addColumn<QString>("held");     // the name the first save holds
        QTest::addColumn<QString>("other");    // the name of the second save
        QTest::addColumn<bool>("waits");
        QTest::newRow("the same name") << "page.htm" << "page.htm" << true;
        QTest::newRow("a hard link") << "page.htm" << "second name.htm" << true;
        QTest::newRow("a hard link in another folder") << "page.htm" << "sub/second name.htm" << true;
        QTest::newRow("a symbolic link") << "page.htm" << "link.htm" << true;
        QTest::newRow("a symbolic link to a symbolic link") << "page.htm" << "link to link.htm" << true;
        QTest::newRow("a symbolic link to the folder") << "page.htm" << "folder link/page.htm" << true;
        QTest::newRow("a name through ..") << "page.htm" << "sub/../page.htm" << true;
        QTest::newRow("a hard link held, the page saved") << "second name.htm" << "page.htm" << true;
        QTest::newRow("a copy") << "page.htm" << "copy.htm" << false;
        QTest::newRow("another page of the folder") << "page.htm" << "sub/page.htm" << false;
        QTest::newRow("not there, the same name") << "new.htm" << "new.htm" << true;
        QTest::newRow("not there, a name through ..") << "new.htm" << "sub/../new.htm" << true;
        QTest::newRow("not there, through a link to the folder") << "new.htm" << "folder link/new.htm" << true;
        QTest::newRow("not there, a dangling symbolic link") << "new.htm" << "to new.htm" << true;
        QTest::newRow("not there, another name") << "new.htm" << "sub/new.htm" << false;
    }
    void everyNameOfTheFileMeetsItsLock()
    {
        QFETCH(QString, held);
        QFETCH(QString, other);
        QFETCH(bool, waits);
        const QString page = folder + "/page.htm";
        writeBytes(page, "<p>the page</p>\r\n");
        writeBytes(folder + "/copy.htm", "<p>the page</p>\r\n");
        writeBytes(folder + "/sub/page.htm", "<p>the page</p>\r\n");
        QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(folder + "/second name.htm").constData()), 0);
        QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(folder + "/sub/second name.htm").constData()),
                 0);
        QVERIFY(QFile::link("page.htm", folder + "/link.htm"));
        QVERIFY(QFile::link("link.htm", folder + "/link to link.htm"));
        QVERIFY(QFile::link("new.htm", folder + "/to new.htm"));
        QVERIFY(QFile::link(folder, folder + "/folder link"));

        const SaveLock first(folder + '/' + held);
        QVERIFY(!first.Busy());
        QCOMPARE(busy(folder + '/' + other), waits);
    }

    // A save that renamed its new file over the page (the page has a new
    // inode now) still holds the page's lock until it lets go: a save that
    // looks at the page only now waits all the same, and then takes it.
    void aPageRenamedOverKeepsItsLock()
    {
        const QString page = folder + "/page.htm";
        writeBytes(page, "<p>the page</p>\r\n");
        const ino_t before = inodeOf(page);
        auto first = std::make_unique<SaveLock>(page);
        QVERIFY(!first->Busy());
        writeBytes(folder + "/new.tmp", "A<p>the page</p>\r\n");
        QCOMPARE(::rename(QFile::encodeName(folder + "/new.tmp").constData(), QFile::encodeName(page).constData()), 0);
        QVERIFY(inodeOf(page) != before);
        QVERIFY(busy(page));
        first.reset();
        QVERIFY(!busy(page));
        QCOMPARE(lockFiles(), QStringList());
    }

    // A save waits for the file its name led to; when another program puts
    // a new file under the name meanwhile, the save locks the new file, not
    // the one it waited for.
    void aFileReplacedDuringTheWaitIsLockedAnew()
    {
        const QString page = folder + "/page.htm", second = folder + "/second name.htm";
        writeBytes(page, "<p>the page</p>\r\n");
        QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(second).constData()), 0);
        auto first = std::make_unique<SaveLock>(page);
        QVERIFY(!first->Busy());

        QCOMPARE(lockFiles().size(), 2);   // the page's name and the file

        SetSaveLockWait(30000);
        std::atomic<bool> taken = false, waitedBusy = true;
        std::unique_ptr<QThread> waiting(QThread::create([&] {
            SaveLock lock(second);
            waitedBusy = lock.Busy();
            taken = true;
            // Held until the test has looked.
            while (!QThread::currentThread()->isInterruptionRequested())
                QThread::msleep(5);
        }));
        waiting->start();
        // The waiting save took the second name's lock (its file is made
        // first) and then waits for the file's.
        QTRY_COMPARE_WITH_TIMEOUT(lockFiles().size(), 3, 20000);
        QThread::msleep(300);
        QVERIFY(!taken);
        writeBytes(folder + "/new.tmp", "<p>another page</p>\r\n");
        QCOMPARE(::rename(QFile::encodeName(folder + "/new.tmp").constData(), QFile::encodeName(second).constData()), 0);
        first.reset();
        QTRY_VERIFY_WITH_TIMEOUT(taken, 20000);
        QVERIFY(!waitedBusy);

        // It holds the new file's lock, and not the page's any longer.
        QVERIFY(!busy(page));
        QVERIFY(busy(second));
        waiting->requestInterruption();
        QVERIFY(waiting->wait(20000));
        QCOMPARE(lockFiles(), QStringList());
    }
};

CORVANE_TEST_MAIN(TestSaveLock)
#include "test_savelock.moc"
