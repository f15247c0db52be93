// The one safe writer and the reading of regular files: every failure of the
// disk played through the fault plan leaves the target exactly as it was;
// links, named pipes, devices and folders; writing in place after a safety
// copy; the batch; and a save killed at random points.

#include "AnotherWriter.h"
#include "TestEnvironment.h"

#include "core/ContentHash.h"
#include "core/Folders.h"
#include "core/RegularFile.h"
#include "core/SafeWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using Step = WriteFaults::Step;

namespace {

constexpr qsizetype kBigFile = 50 * 1024 * 1024;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Files other than the ones named: what a failed write may have left behind.
QStringList strayFiles(const QString& folder, const QStringList& expected)
{
    QStringList stray;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!expected.contains(name))
            stray << name;
    return stray;
}

QStringList temporaries(const QString& folder)
{
    return QDir(folder).entryList({".crvsave-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

QStringList safetyCopies()
{
    return QDir(SafetyCopyFolder()).entryList(QDir::Files | QDir::Hidden);
}

// A block of a big file: the letter over and over, each 1 MB numbered, so
// that a file mixing two saves or cut short shows.
QByteArray bigBlock(char letter, int index)
{
    QByteArray block(1024 * 1024, letter);
    const QByteArray mark = QByteArray::number(index).rightJustified(8, '0');
    block.replace(0, mark.size(), mark);
    return block;
}

constexpr int kBigBlocks = int(kBigFile / (1024 * 1024));

QByteArray bigFile(char letter, int blocks = kBigBlocks)
{
    QByteArray bytes;
    bytes.reserve(blocks * 1024 * 1024);
    for (int i = 0; i < blocks; ++i)
        bytes += bigBlock(letter, i);
    return bytes;
}

// Which whole big file the file is, read block by block: 'O' the old one,
// 'N' the new one, 0 neither (cut short, mixed or missing).
char wholeBigFile(const QString& path, int blocks = kBigBlocks)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != blocks * 1024 * 1024)
        return 0;
    char letter = 0;
    for (int i = 0; i < blocks; ++i) {
        const QByteArray block = file.read(1024 * 1024);
        if (i == 0)
            letter = block.size() > 8 ? block[8] : char(0);
        if (block != bigBlock(letter, i))
            return 0;
    }
    return letter == 'O' || letter == 'N' ? letter : 0;
}

// The child of the kill loop: saves the big file of 'N's over the file named
// in CORVANE_SAVE_CHILD, in a read-only folder when CORVANE_SAVE_IN_PLACE is set.
// CORVANE_SAVE_BLOCKS gives its size in megabytes (50 unless given);
// CORVANE_SAVE_STOP ("<step> <n>": write, sync or close, the nth time for
// the target) makes it say "stopped" there and wait to be killed.
// With CORVANE_BATCH_CHILD it writes every file named in it (separated by
// '|') anew in one batch, as a global replace does.
constexpr int kBatchFiles = 30;

QByteArray batchFile(char letter, int index)
{
    return bigBlock(letter, index).repeated(2);
}

struct SaveChild {
    SaveChild()
    {
        const QByteArray batchTargets = qgetenv("CORVANE_BATCH_CHILD");
        if (!batchTargets.isEmpty()) {
            std::fputs("go\n", stdout);
            std::fflush(stdout);
            QElapsedTimer timer;
            timer.start();
            SafeWriteBatch batch;
            const QList<QByteArray> targets = batchTargets.split('|');
            bool ok = true;
            for (int i = 0; i < targets.size(); ++i)
                ok = batch.Add(QString::fromLocal8Bit(targets[i]), batchFile('N', i)) && ok;
            for (const WriteResult& result : batch.Commit())
                ok = ok && result.ok();
            std::printf("%lld\n", static_cast<long long>(timer.elapsed()));
            std::fflush(stdout);
            std::_Exit(ok ? 0 : 3);
        }
        const QByteArray target = qgetenv("CORVANE_SAVE_CHILD");
        if (target.isEmpty())
            return;
        if (qEnvironmentVariableIsSet("CORVANE_SAVE_IN_PLACE"))
            WriteFaults::Fail(Step::CreateTemporary, 0, EACCES);
        const int blocks = qEnvironmentVariableIsSet("CORVANE_SAVE_BLOCKS") ? qEnvironmentVariableIntValue("CORVANE_SAVE_BLOCKS")
                                                                            : kBigBlocks;
        const QList<QByteArray> stop = qgetenv("CORVANE_SAVE_STOP").split(' ');
        if (stop.size() == 2) {
            const Step step = stop[0] == "write" ? Step::Write : stop[0] == "sync" ? Step::Sync : Step::Close;
            WriteFaults::Before(
                step,
                [n = stop[1].toInt(), count = 0]() mutable {
                    if (++count != n)
                        return;
                    std::fputs("stopped\n", stdout);
                    std::fflush(stdout);
                    for (;;)
                        ::pause();
                },
                QFileInfo(QString::fromLocal8Bit(target)).absolutePath());
        }
        SafeFileWriter writer(QString::fromLocal8Bit(target));
        std::fputs("go\n", stdout);
        std::fflush(stdout);
        QElapsedTimer timer;
        timer.start();
        bool ok = writer.Open();
        for (int i = 0; ok && i < blocks; ++i)
            ok = writer.Write(bigBlock('N', i));
        ok = ok && writer.Commit();
        std::printf("%lld\n", static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
        std::_Exit(ok ? 0 : 3);
    }
} saveChild;

} // namespace

class TestSafeWriter : public QObject {
    Q_OBJECT

    QString folder;

private slots:
    void init()
    {
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        WriteFaults::Clear();
        QDir(SafetyCopyFolder()).removeRecursively();
    }
    void cleanup() { WriteFaults::Clear(); }

    // The hash a safety copy's record holds of the new bytes: XXH64 (its
    // published values), the same fed whole or in pieces of any size.
    void contentHash_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("empty") << QByteArray() << QByteArray("ef46db3751d8e999");
        QTest::newRow("three bytes") << QByteArray("abc") << QByteArray("44bc2cf5ad770999");
        QTest::newRow("39 bytes") << QByteArray("Nobody inspects the spammish repetition")
                                  << QByteArray("fbcea83c8a378bf1");
    }
    void contentHash()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, hash);
        QCOMPARE(ContentHash::HexOf(bytes), hash);
        const QByteArray big = bigBlock('N', 7) + bytes;
        ContentHash pieces;
        for (qsizetype at = 0, step = 1; at < big.size(); at += step, step = step * 3 % 97 + 1)
            pieces.Add(QByteArrayView(big).sliced(at, std::min(step, big.size() - at)));
        QCOMPARE(pieces.Hex(), ContentHash::HexOf(big));
        QVERIFY(ContentHash::HexOf(big) != ContentHash::HexOf(bigBlock('N', 8) + bytes));
    }

    // A new file and a replaced one; the replaced one keeps its permissions,
    // and nothing else is left in the folder.
    void writesAndReplaces()
    {
        const QString path = folder + "/page.htm";
        QVERIFY(WriteFileSafely(path, "first\r\n").ok());
        QCOMPARE(readAll(path), QByteArray("first\r\n"));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        const WriteResult result = WriteFileSafely(path, "second\r\n");
        QVERIFY(result.ok());
        QVERIFY(result.existed);
        QCOMPARE(readAll(path), QByteArray("second\r\n"));
        const auto modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(path) & modeBits,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QCOMPARE(strayFiles(folder, {"page.htm"}), QStringList());

        // Streamed in pieces larger and smaller than the buffer.
        SafeFileWriter writer(path);
        QVERIFY(writer.Open());
        const QByteArray big(3 * 1024 * 1024 + 7, 'x');
        QVERIFY(writer.Write("head:"));
        QVERIFY(writer.Write(big));
        QVERIFY(writer.Write(":tail"));
        QCOMPARE(readAll(path), QByteArray("second\r\n"));   // nothing replaced before Commit
        QVERIFY(writer.Commit());
        QCOMPARE(readAll(path), "head:" + big + ":tail");
        QCOMPARE(strayFiles(folder, {"page.htm"}), QStringList());
    }

    // Every step of a save failing, for a file that exists and for a new
    // one: the target is byte-identical to the old file (or absent), no
    // temporary file stays, and the result says why in the message's words.
    void everyFailingStepLeavesTheOldFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("text");
        const QString room = "There is not enough room on the disk to save <path>.";
        const QString kept = " The file on disk has not been changed.";
        const QString none = " Nothing was written.";
        QTest::newRow("temporary file, full disk") << int(Step::CreateTemporary) << 1 << ENOSPC << true << room + kept;
        QTest::newRow("first write, full disk") << int(Step::Write) << 1 << ENOSPC << true << room + kept;
        QTest::newRow("third write, full disk") << int(Step::Write) << 3 << ENOSPC << true << room + kept;
        QTest::newRow("the flush, full disk") << int(Step::Close) << 1 << ENOSPC << true << room + kept;
        QTest::newRow("the flush, quota") << int(Step::Close) << 1 << EDQUOT << true << room + kept;
        QTest::newRow("the sync, disk error") << int(Step::Sync) << 1 << EIO << true
                                              << "<path> could not be written (Input/output error)." + kept;
        QTest::newRow("the rename") << int(Step::Rename) << 1 << EACCES << true
                                    << "You may not write <path> in its folder." + kept;
        QTest::newRow("new file, full disk") << int(Step::Write) << 1 << ENOSPC << false << room + none;
        QTest::newRow("new file, read-only folder") << int(Step::CreateTemporary) << 0 << EACCES << false
                                                    << "You may not write <path> in its folder." + none;
        QTest::newRow("new file, read-only disk") << int(Step::CreateTemporary) << 0 << EROFS << false
                                                  << "<path> is on a disk that may only be read." + none;
    }
    void everyFailingStepLeavesTheOldFile()
    {
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(int, error);
        QFETCH(bool, exists);
        QFETCH(QString, text);
        const QString path = folder + "/page.htm";
        const QByteArray old = "old text\r\n";
        if (exists)
            put(path, old);
        WriteFaults::Fail(Step(step), nth, error);
        // Three writes: two pieces of a full buffer each, then the rest at the commit.
        SafeFileWriter writer(path);
        if (writer.Open() && writer.Write(QByteArray(1024 * 1024, 'n')) && writer.Write(QByteArray(1024 * 1024, 'n'))
            && writer.Write(QByteArray(100, 'n')))
            writer.Commit();
        const WriteResult result = writer.Result();
        QVERIFY(!result.ok());
        QCOMPARE(result.systemError, error);
        QVERIFY(result.unchanged);
        QCOMPARE(WriteFailureText(result), QString(text).replace("<path>", path));
        if (exists)
            QCOMPARE(readAll(path), old);
        else
            QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(strayFiles(folder, {"page.htm"}), QStringList());
        QCOMPARE(safetyCopies(), QStringList());
    }

    // What a save refuses before writing anything: a read-only file (by its
    // mode bits, even for the superuser), a folder, a named pipe, a device, a
    // missing folder, an over-long name.
    void refusedTargets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("number");
        QTest::newRow("read-only file") << "locked.htm" << int(WriteProblem::ReadOnlyFile) << 75;
        QTest::newRow("folder") << "sub" << int(WriteProblem::IsFolder) << 75;
        QTest::newRow("named pipe") << "pipe" << int(WriteProblem::NotRegularFile) << 75;
        QTest::newRow("device") << "/dev/null" << int(WriteProblem::NotRegularFile) << 75;
        QTest::newRow("missing folder") << "none/page.htm" << int(WriteProblem::FolderMissing) << 76;
        QTest::newRow("over-long name") << QString(300, 'a') << int(WriteProblem::NameTooLong) << 75;
    }
    void refusedTargets()
    {
        QFETCH(QString, name);
        QFETCH(int, problem);
        QFETCH(int, number);
        put(folder + "/locked.htm", "locked");
        QFile::setPermissions(folder + "/locked.htm", QFileDevice::ReadOwner);
        QDir(folder).mkdir("sub");
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
        const QString path = name.startsWith('/') ? name : folder + "/" + name;
        const WriteResult result = WriteFileSafely(path, "new");
        QCOMPARE(int(result.problem), problem);
        QCOMPARE(WriteErrorNumber(result), number);
        QCOMPARE(readAll(folder + "/locked.htm"), QByteArray("locked"));
        QVERIFY(QFileInfo(folder + "/sub").isDir());
        QCOMPARE(strayFiles(folder, {"locked.htm", "pipe"}), QStringList());
        QFile::setPermissions(folder + "/locked.htm", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A document that is a symbolic link is written through it: the link
    // stays. A fixed name of the program's is never written through a link.
    void symbolicLinks()
    {
        const QString outside = TestEnvironment::current().newFolder("outside") + "/precious.txt";
        put(outside, "precious");
        const QString link = folder + "/page.htm";
        QVERIFY(QFile::link(outside, link));
        QVERIFY(WriteFileSafely(link, "through").ok());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(outside), QByteArray("through"));

        const QString report = folder + "/LinkReport.txt";
        QVERIFY(QFile::link(outside, report));
        WriteOptions fixed;
        fixed.fixedName = true;
        const WriteResult refused = WriteFileSafely(report, "report", fixed);
        QCOMPARE(refused.problem, WriteProblem::SymbolicLink);
        QCOMPARE(WriteFailureText(refused), report + " is a symbolic link; Corvane does not write through a link of "
                                                     "this name. Nothing was written.");
        QCOMPARE(readAll(outside), QByteArray("through"));
        QVERIFY(QFileInfo(report).isSymLink());
        // A dangling link under a fixed name is refused too.
        QVERIFY(QFile::remove(outside));
        QCOMPARE(WriteFileSafely(report, "report", fixed).problem, WriteProblem::SymbolicLink);
        QVERIFY(!QFileInfo::exists(outside));
    }

    // A hard link stays one file: it is written in place, after a safety
    // copy that goes once the write is done.
    void hardLinksStayOneFile()
    {
        const QString path = folder + "/page.htm";
        const QString other = folder + "/other name.htm";
        put(path, "old");
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        QVERIFY(WriteFileSafely(path, "new and longer").ok());
        QCOMPARE(readAll(other), QByteArray("new and longer"));
        QVERIFY(WriteFileSafely(other, "short").ok());
        QCOMPARE(readAll(path), QByteArray("short"));
        struct stat a {}, b {};
        ::stat(QFile::encodeName(path).constData(), &a);
        ::stat(QFile::encodeName(other).constData(), &b);
        QCOMPARE(a.st_ino, b.st_ino);
        QCOMPARE(safetyCopies(), QStringList());
        QCOMPARE(strayFiles(folder, {"page.htm", "other name.htm"}), QStringList());
    }

    // A read-only folder holding a writable file (played: no temporary file
    // can be made): written in place after a safety copy. A failure puts the
    // old bytes back; when even that fails the copy stays, and the next
    // start names it once if the file is broken (neither as it was nor whole
    // with the new bytes).
    void readOnlyFolderWritesInPlace_data()
    {
        QTest::addColumn<int>("failingWrite");   // -1 none, 0 every write, n the nth
        QTest::addColumn<bool>("copyFails");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("copyKept");
        QTest::addColumn<bool>("named");
        QTest::newRow("written") << -1 << false << QByteArray("the new text") << false << false;
        QTest::newRow("full disk, old bytes put back") << 1 << false << QByteArray("the old text, longer") << false
                                                       << false;
        QTest::newRow("no room for the safety copy") << -1 << true << QByteArray("the old text, longer") << false
                                                     << false;
        // The new bytes are written but their sync fails, and the old ones
        // cannot be put back: the file is whole with the new bytes.
        QTest::newRow("old bytes not put back, copy kept") << 2 << false << QByteArray("the new text") << true << false;
        // The second megabyte does not fit, and the old bytes cannot be put back.
        QTest::newRow("cut short, old bytes not put back") << 2 << false << QByteArray("<cut>") << true << true;
    }
    void readOnlyFolderWritesInPlace()
    {
        QFETCH(int, failingWrite);
        QFETCH(bool, copyFails);
        QFETCH(QByteArray, after);
        QFETCH(bool, copyKept);
        QFETCH(bool, named);
        const QString path = folder + "/page.htm";
        const QByteArray old = "the old text, longer";
        const bool cut = after == "<cut>";
        const QByteArray bytes = cut ? bigBlock('N', 0) + bigBlock('N', 1) : QByteArray("the new text");
        put(path, old);
        WriteFaults::Fail(Step::CreateTemporary, 0, EACCES);
        if (failingWrite >= 0)
            WriteFaults::Fail(Step::Write, failingWrite, ENOSPC);
        if (copyKept)
            WriteFaults::Fail(cut ? Step::Write : Step::Sync, cut ? 3 : 1, cut ? ENOSPC : EIO);
        if (copyFails)
            WriteFaults::Fail(Step::SafetyCopy, 1, ENOSPC);
        const WriteResult result = WriteFileSafely(path, bytes);
        QCOMPARE(result.ok(), failingWrite < 0 && !copyFails);
        QCOMPARE(readAll(path), cut ? bigBlock('N', 0) : after);
        QCOMPARE(result.unchanged, !copyKept);
        QCOMPARE(safetyCopies().size(), copyKept ? 2 : 0);   // the copy and its record
        if (copyFails) {
            QCOMPARE(result.problem, WriteProblem::SafetyCopy);
            QCOMPARE(WriteErrorNumber(result), 61);
        }
        if (copyKept) {
            QCOMPARE(readAll(result.safetyCopy), old);
            QVERIFY(WriteFailureText(result).endsWith("The file on disk may be incomplete: a copy of it as it was is kept in "
                                                      + result.safetyCopy + "."));
        }
        const QList<SafetyCopy> copies = UnreportedSafetyCopies();
        QCOMPARE(copies.size(), named ? 1 : 0);
        if (named) {
            QCOMPARE(copies[0].original, path);
            QCOMPARE(result.safetyCopy, copies[0].copy);
            QVERIFY(SafetyCopiesMessage(copies).contains(path + "\r\n    copy: " + copies[0].copy));
            MarkSafetyCopiesReported(copies);
            QVERIFY(UnreportedSafetyCopies().isEmpty());
            QVERIFY(QFileInfo::exists(copies[0].copy));   // named once; the copy itself stays
        }
        // The file saved again, the copy goes.
        if (copyKept) {
            QVERIFY(WriteFileSafely(path, "saved again").ok());
            QCOMPARE(safetyCopies(), QStringList());
        }
        QCOMPARE(strayFiles(folder, {"page.htm"}), QStringList());
    }

    // The batch: every temporary file first, one sync, then the renames.
    // A file refused while staging leaves the others to go on; a failed sync
    // replaces nothing; a failed rename leaves that file whole.
    void batch_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<QByteArray>("expected");   // per file: o old, n new
        QTest::newRow("all written") << -1 << 0 << QByteArray("nnnn");
        QTest::newRow("the sync fails") << int(Step::Sync) << 1 << QByteArray("oooo");
        QTest::newRow("the second rename fails") << int(Step::Rename) << 2 << QByteArray("nonn");
        QTest::newRow("full disk at the third file") << int(Step::Write) << 3 << QByteArray("nnon");
    }
    void batch()
    {
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(QByteArray, expected);
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            names << QString("p%1.htm").arg(i);
            put(folder + "/" + names.last(), "old " + QByteArray::number(i));
        }
        put(folder + "/locked.htm", "locked");
        QFile::setPermissions(folder + "/locked.htm", QFileDevice::ReadOwner);
        if (step >= 0)
            WriteFaults::Fail(Step(step), nth, step == int(Step::Sync) ? EIO : ENOSPC);
        SafeWriteBatch batch;
        int staged = 0;
        for (int i = 0; i < 4; ++i) {
            staged += batch.Add(folder + "/" + names[i], "new " + QByteArray::number(i));
            // Nothing is replaced before the commit.
            QCOMPARE(readAll(folder + "/" + names[i]), "old " + QByteArray::number(i));
            if (i == 1) {
                QVERIFY(!batch.Add(folder + "/locked.htm", "no"));
                QCOMPARE(batch.LastResult().problem, WriteProblem::ReadOnlyFile);
            }
        }
        QCOMPARE(staged, expected.count('n') + (step == int(Step::Write) ? 0 : expected.count('o')));
        const QList<WriteResult> results = batch.Commit();
        QCOMPARE(results.size(), 5);
        QVERIFY(!results[2].ok());
        for (int i = 0; i < 4; ++i) {
            const bool written = expected[i] == 'n';
            QCOMPARE(readAll(folder + "/" + names[i]), (written ? "new " : "old ") + QByteArray::number(i));
            QCOMPARE(results[i < 2 ? i : i + 1].ok(), written);
        }
        QCOMPARE(readAll(folder + "/locked.htm"), QByteArray("locked"));
        QCOMPARE(strayFiles(folder, names + QStringList{"locked.htm"}), QStringList());
        QFile::setPermissions(folder + "/locked.htm", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The old files a batch replaced are let go after the commit, and only
    // while descriptors are to spare: with few left, every file is still
    // written, the folder synced, and the program can open files afterwards.
    void batchLetsTheOldFilesGo_data()
    {
        QTest::addColumn<int>("spareDescriptors");
        QTest::newRow("plenty of descriptors") << -1;
        QTest::newRow("few descriptors") << 24;
    }
    void batchLetsTheOldFilesGo()
    {
        QFETCH(int, spareDescriptors);
        const auto openDescriptors = [] {
            return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
        };
        constexpr int kFiles = 200;
        QStringList names;
        for (int i = 0; i < kFiles; ++i) {
            names << QString("p%1.htm").arg(i);
            put(folder + "/" + names.last(), "old " + QByteArray::number(i));
        }
        WaitForReleasedFiles();   // the batches of the tests before
        const qsizetype before = openDescriptors();
        struct rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlim_t soft = limit.rlim_cur;
        const auto restoreLimit = qScopeGuard([&] {
            limit.rlim_cur = soft;
            ::setrlimit(RLIMIT_NOFILE, &limit);
        });
        if (spareDescriptors >= 0) {
            // Half of the limit is left to the batch: it meets its end at once.
            limit.rlim_cur = rlim_t(before + spareDescriptors);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        }
        SafeWriteBatch batch;
        for (int i = 0; i < kFiles; ++i)
            QVERIFY(batch.Add(folder + "/" + names[i], "new " + QByteArray::number(i)));
        const QList<WriteResult> results = batch.Commit();
        QCOMPARE(results.size(), kFiles);
        for (int i = 0; i < kFiles; ++i) {
            QVERIFY(results[i].ok());
            QCOMPARE(readAll(folder + "/" + names[i]), "new " + QByteArray::number(i));
        }
        WaitForReleasedFiles();
        QCOMPARE(openDescriptors(), before);
        QCOMPARE(strayFiles(folder, names), QStringList());
    }

    // Another program writes the page in place the moment the save put it
    // there (bytes as long as the save's, a time later in the same second):
    // the save's stamp is that of its own bytes, so the page shows as
    // changed since, whichever way it was written. With no one else about,
    // the stamp is the one the name gives.
    void theStampIsOfTheBytesWritten_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("renamed into place") << "renamed";
        QTest::newRow("in place, a read-only folder") << "read-only folder";
        QTest::newRow("in place, a hard link") << "hard link";
        QTest::newRow("a batch, renamed into place") << "batch";
        QTest::newRow("a batch, in place, a hard link") << "batch, hard link";
    }
    void theStampIsOfTheBytesWritten()
    {
        QFETCH(QString, way);
        const QString page = folder + "/page.htm", other = folder + "/sub/other.htm";
        QVERIFY(QDir().mkpath(folder + "/sub"));
        put(page, "<p>the page</p>\n");
        put(other, "<p>another page</p>\n");
        if (way.contains("hard link"))
            QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(folder + "/second.htm").constData()),
                     0);
        if (way == "read-only folder")
            WriteFaults::Fail(Step::CreateTemporary, 0, EACCES, folder);
        const bool batched = way.startsWith("batch");
        WriteResult otherResult;
        const auto save = [&](const QByteArray& bytes) {
            if (!batched)
                return WriteFileSafely(page, bytes);
            // Another page in the batch, of another folder: no one writes it.
            SafeWriteBatch batch;
            batch.Add(page, bytes);
            batch.Add(other, bytes);
            const QList<WriteResult> results = batch.Commit();
            otherResult = results.value(1);
            return results.value(0);
        };
        const quint64 before = StampOf(page).inode;

        const QByteArray ours("<p>our page</p>\n"), theirs("<P>OUR PAGE</P>\n");
        const auto write = WriteOverThePageOnceSaved(page, theirs);
        const WriteResult saved = save(ours);
        QVERIFY(saved.ok());
        QVERIFY(write->written);
        QCOMPARE(write->placed, ours);
        QCOMPARE(readAll(page), theirs);
        // In place, the page keeps its inode; renamed, it has the new file's.
        QCOMPARE(StampOf(page).inode == before, way != "renamed" && way != "batch");
        QCOMPARE(saved.stamp, write->placedStamp);
        QVERIFY(FileChangedSince(page, saved.stamp));
        if (batched) {
            QVERIFY(otherResult.ok());
            QCOMPARE(otherResult.stamp, StampOf(other));
        }

        const WriteResult alone = save("<p>the page again</p>\n");
        QVERIFY(alone.ok());
        QCOMPARE(alone.stamp, StampOf(page));
        QVERIFY(!FileChangedSince(page, alone.stamp));
    }

    // Given the page's stamp as the caller saw it, the writer looks at the
    // page again just before its new bytes take the page's place: another
    // program that changed the page while the bytes were written (in place,
    // as long as before and a time later in the same second; by a new file
    // renamed over it; by removing it; by making one where there was none)
    // keeps its change, the temporary file and the safety copy go, and the
    // caller is told. Alone, or in a batch; renamed into place or written in
    // place. A page gone meanwhile is made anew where a rename can make it;
    // in place, the new bytes would go to a file no name shows.
    void aChangeWhileWritingIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        const char* const ways[] = {"renamed", "read-only folder", "hard link", "batch", "batch, read-only folder",
                                    "batch, hard link"};
        for (const char* way : ways) {
            const bool inPlace = QByteArray(way).contains("folder") || QByteArray(way).contains("hard link");
            QTest::addRow("%s, nobody else", way) << QString(way) << "none" << true;
            QTest::addRow("%s, written in place", way) << QString(way) << "in place" << false;
            QTest::addRow("%s, a new file renamed over it", way) << QString(way) << "renamed over" << false;
            QTest::addRow("%s, removed", way) << QString(way) << "removed" << !inPlace;
            if (!inPlace)
                QTest::addRow("%s, made where there was none", way) << QString(way) << "made" << false;
        }
    }
    void aChangeWhileWritingIsLeftAsItIs()
    {
        QFETCH(QString, way);
        QFETCH(QString, change);
        QFETCH(bool, written);
        const QString page = folder + "/page.htm", second = folder + "/links/second.htm";
        QVERIFY(QDir().mkpath(folder + "/links"));
        const QByteArray old("<p>the page</p>\n"), ours("<p>our new page, longer</p>\n"), theirs("<P>THE PAGE</P>\n");
        if (change != "made")
            put(page, old);
        if (way.contains("hard link"))
            QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(second).constData()), 0);
        if (way.contains("read-only folder"))
            WriteFaults::Fail(Step::CreateTemporary, 0, EACCES, folder);
        const FileStamp seen = StampOf(page);
        bool changed = false;
        WriteFaults::Before(
            Step::Placing,
            [&] {
                if (std::exchange(changed, true))
                    return;
                if (change == "in place") {
                    WriteInPlaceLater(page, theirs);
                } else if (change == "renamed over") {
                    put(folder + "/links/new.htm", theirs);
                    QCOMPARE(::rename(QFile::encodeName(folder + "/links/new.htm").constData(),
                                      QFile::encodeName(page).constData()),
                             0);
                } else if (change == "removed") {
                    QVERIFY(QFile::remove(page));
                } else if (change == "made") {
                    put(page, theirs);
                }
            },
            folder);
        WriteOptions options;
        options.expected = seen;
        WriteResult result;
        if (way.startsWith("batch")) {
            SafeWriteBatch batch;
            batch.Add(page, ours, options);
            result = batch.Commit().value(0);
        } else {
            result = WriteFileSafely(page, ours, options);
        }
        QVERIFY(changed);
        QCOMPARE(result.ok(), written);
        const QByteArray left = change == "in place" || change == "renamed over" || change == "made" ? theirs : QByteArray();
        if (written) {
            QCOMPARE(readAll(page), ours);
            QCOMPARE(result.stamp, StampOf(page));
        } else {
            QCOMPARE(result.problem, WriteProblem::ChangedOnDisk);
            QVERIFY(result.unchanged);
            QCOMPARE(result.stamp, FileStamp());
            if (left.isEmpty())
                QVERIFY(!QFileInfo::exists(page));
            else
                QCOMPARE(readAll(page), left);
            QCOMPARE(WriteFailureText(result), page + " was changed by another program while Corvane was writing it. It "
                                                      "is left as that program made it; Corvane's new text was not "
                                                      "written.");
            QCOMPARE(WriteErrorNumber(result), 75);
        }
        if (way.contains("hard link"))
            QCOMPARE(readAll(second), change == "in place" ? theirs : written ? ours : old);
        QCOMPARE(safetyCopies(), QStringList());
        QCOMPARE(temporaries(folder), QStringList());
        QCOMPARE(temporaries(folder + "/links"), QStringList());
    }

    // Without a stamp the writer places its bytes as before, whatever the
    // page holds by then (the writers of the program's own files).
    void withoutAStampTheBytesArePlaced()
    {
        const QString page = folder + "/page.htm";
        put(page, "old");
        WriteFaults::Before(Step::Placing, [&] { WriteInPlaceLater(page, "OLD"); }, folder);
        QVERIFY(WriteFileSafely(page, "new").ok());
        QCOMPARE(readAll(page), QByteArray("new"));
    }

    // Only regular files are read, whole or as they go: a device, a named
    // pipe and a folder are refused at once, a file over the limit before
    // anything is read.
    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("problem");
        QTest::newRow("regular file") << "page.htm" << int(ReadProblem::None);
        QTest::newRow("link to a regular file") << "link.htm" << int(ReadProblem::None);
        QTest::newRow("/dev/zero") << "/dev/zero" << int(ReadProblem::NotRegularFile);
        QTest::newRow("link to /dev/zero") << "zero.htm" << int(ReadProblem::NotRegularFile);
        QTest::newRow("named pipe") << "pipe.htm" << int(ReadProblem::NotRegularFile);
        QTest::newRow("folder") << "sub" << int(ReadProblem::IsFolder);
        QTest::newRow("missing") << "none.htm" << int(ReadProblem::NotFound);
        QTest::newRow("over the limit") << "big.htm" << int(ReadProblem::TooLarge);
    }
    void readsOnlyRegularFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, problem);
        put(folder + "/page.htm", "<p>page</p>");
        put(folder + "/big.htm", QByteArray(2000, 'b'));
        QVERIFY(QFile::link(folder + "/page.htm", folder + "/link.htm"));
        QVERIFY(QFile::link("/dev/zero", folder + "/zero.htm"));
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe.htm").constData(), 0600), 0);
        QDir(folder).mkdir("sub");
        const QString path = name.startsWith('/') ? name : folder + "/" + name;
        QElapsedTimer timer;
        timer.start();
        QByteArray bytes;
        FileStamp stamp;
        const ReadResult result = ReadRegularFile(path, &bytes, 1000, &stamp);
        QCOMPARE(int(result.problem), problem);
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(IsReadableRegularFile(path), problem == int(ReadProblem::None) || problem == int(ReadProblem::TooLarge));
        if (result.ok()) {
            QCOMPARE(bytes, QByteArray("<p>page</p>"));
            QVERIFY(stamp == StampOf(folder + "/page.htm"));
        } else {
            QVERIFY(bytes.isEmpty());
        }
        if (problem == int(ReadProblem::TooLarge))
            QCOMPARE(ReadProblemText(result, path, 1000), path + " is larger than 1000 bytes, too large to read.");
        // Opened to be read as it goes, by the same rules.
        QFile opened;
        timer.restart();
        QCOMPARE(int(OpenRegularFile(path, &opened, 1000).problem), problem);
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(opened.isOpen(), result.ok());
        if (result.ok())
            QCOMPARE(opened.readAll(), QByteArray("<p>page</p>"));
    }

    // A save killed at random points, 20 times in a writable folder and 20
    // times in a read-only one (in place after a safety copy), and a batch of
    // files killed 20 times: every run leaves each file whole, old or new.
    // The next write in the folder leaves no temporary file of the killed
    // process. In place, the next start names a file exactly when it is
    // broken, and then its whole old copy; it removes the partial copies.
    // The start after keeps the copy of a file still broken, without naming
    // it again, and the next save of the file removes it.
    void killedSavesLeaveOldOrNew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("writable folder") << "save";
        QTest::newRow("read-only folder") << "in place";
        QTest::newRow("batch") << "batch";
    }
    void killedSavesLeaveOldOrNew()
    {
        QFETCH(QString, kind);
        const bool inPlace = kind == "in place";
        const bool batch = kind == "batch";
        // A kill stops the process, not the disk: the file and the safety
        // copies go to memory when there is room there, so that the syncs of
        // 50 MB do not take seconds each.
        QTemporaryDir memory(QStringLiteral("/dev/shm/corvane-kills-XXXXXX"));
        const bool inMemory = memory.isValid() && QStorageInfo(memory.path()).bytesAvailable() > 512LL * 1024 * 1024;
        if (inMemory)
            folder = memory.path();
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        if (inMemory)
            qputenv("XDG_DATA_HOME", QFile::encodeName(memory.path() + "/data"));
        const auto restoreDataHome = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
        const QString path = folder + "/big.htm";
        const QByteArray oldBytes = batch ? QByteArray() : bigFile('O');
        QStringList batchPaths;
        for (int i = 0; batch && i < kBatchFiles; ++i)
            batchPaths << folder + QString("/page%1.htm").arg(i);
        auto putOld = [&] {
            if (!batch)
                put(path, oldBytes);
            for (int i = 0; i < batchPaths.size(); ++i)
                put(batchPaths[i], batchFile('O', i));
        };
        // Each file: 'O' whole old, 'N' whole new, 0 broken.
        auto state = [&](int i) -> char {
            if (!batch)
                return wholeBigFile(path);
            const QByteArray bytes = readAll(batchPaths[i]);
            return bytes == batchFile('O', i) ? 'O' : bytes == batchFile('N', i) ? 'N' : 0;
        };
        putOld();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (batch)
            environment.insert("CORVANE_BATCH_CHILD", batchPaths.join('|'));
        else
            environment.insert("CORVANE_SAVE_CHILD", path);
        if (inPlace)
            environment.insert("CORVANE_SAVE_IN_PLACE", "1");

        auto startChild = [&](QProcess& child) {
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(10000));
            QCOMPARE(child.readLine(), QByteArray("go\n"));
        };
        // One whole save says how long a save takes.
        qint64 saveMs = 0;
        {
            QProcess child;
            startChild(child);
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitCode(), 0);
            saveMs = std::max<qint64>(child.readLine().trimmed().toLongLong(), 5);
            for (int i = 0; i < std::max<qsizetype>(1, batchPaths.size()); ++i)
                QCOMPARE(state(i), 'N');
        }

        int whole[3] = {};   // old, new, broken but copied
        int leftBehind = 0;  // kills that left a temporary file
        for (int run = 0; run < 20; ++run) {
            putOld();
            QProcess child;
            startChild(child);
            QThread::usleep(QRandomGenerator::global()->bounded(quint64(saveMs * 1500)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            char after = 0;
            for (int i = 0; i < std::max<qsizetype>(1, batchPaths.size()); ++i) {
                after = state(i);
                QVERIFY2(after || inPlace, qPrintable(QString("run %1 left a broken file %2").arg(run).arg(i)));
            }
            if (!temporaries(folder).isEmpty() || !temporaries(SafetyCopyFolder()).isEmpty())
                ++leftBehind;
            // The next start: a file is named exactly when it is broken, with
            // its whole old copy; nothing else stays in the safety copies.
            TidySafetyCopies();
            const QList<SafetyCopy> copies = UnreportedSafetyCopies();
            ++whole[after == 'O' ? 0 : after == 'N' ? 1 : 2];
            QCOMPARE(copies.size(), after ? 0 : 1);
            if (!copies.isEmpty()) {
                QCOMPARE(copies[0].original, path);
                QCOMPARE(wholeBigFile(copies[0].copy), 'O');
            }
            QCOMPARE(temporaries(SafetyCopyFolder()), QStringList());
            QCOMPARE(safetyCopies().size(), 2 * int(copies.size()));   // each copy and its record
            // Named at that start, the copy of the broken file stays at the
            // one after, named no more, until the file is saved again.
            MarkSafetyCopiesReported(copies);
            TidySafetyCopies();
            QVERIFY(UnreportedSafetyCopies().isEmpty());
            QCOMPARE(safetyCopies().size(), 2 * int(copies.size()));
            if (!copies.isEmpty()) {
                QCOMPARE(wholeBigFile(copies[0].copy), 'O');
                QVERIFY(WriteFileSafely(path, "saved again").ok());
                QCOMPARE(safetyCopies(), QStringList());
            }
            // The next write in the folder takes the killed save's temporary file away.
            QVERIFY(WriteFileSafely(folder + "/next.htm", "next").ok());
            QCOMPARE(temporaries(folder), QStringList());
        }
        qInfo("a save takes %lld ms; after 20 kills: %d old, %d new, %d broken (named, with the old file's copy "
              "kept); %d left a temporary file",
              saveMs, whole[0], whole[1], whole[2], leftBehind);
    }

    // A save in place killed at each of its steps (the child stops there
    // and waits for the kill): the next start names the file only when it
    // is broken, with the whole old copy, and removes every other copy; the
    // start after keeps the copy of the broken file, named no more, and the
    // next save of the file removes it.
    void killedAtEachStepInPlace_data()
    {
        QTest::addColumn<QByteArray>("stop");
        QTest::addColumn<char>("after");   // 'O' old, 'N' new, 0 broken
        QTest::newRow("before the first byte") << QByteArray("write 1") << 'O';
        QTest::newRow("after the first megabyte") << QByteArray("write 2") << char(0);
        QTest::newRow("after the last byte") << QByteArray("sync 1") << 'N';
        QTest::newRow("synced, before the record says so") << QByteArray("close 1") << 'N';
    }
    void killedAtEachStepInPlace()
    {
        QFETCH(QByteArray, stop);
        QFETCH(char, after);
        constexpr int blocks = 3;
        const QString path = folder + "/page.htm";
        put(path, bigFile('O', blocks));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CORVANE_SAVE_CHILD", path);
        environment.insert("CORVANE_SAVE_IN_PLACE", "1");
        environment.insert("CORVANE_SAVE_BLOCKS", QString::number(blocks));
        environment.insert("CORVANE_SAVE_STOP", stop);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const auto ended = qScopeGuard([&] { child.kill(); child.waitForFinished(); });
        for (const QByteArray expected : {"go\n", "stopped\n"}) {
            while (!child.canReadLine())
                QVERIFY(child.waitForReadyRead(60000));
            QCOMPARE(child.readLine(), expected);
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(wholeBigFile(path, blocks), after);

        TidySafetyCopies();
        const QList<SafetyCopy> copies = UnreportedSafetyCopies();
        QCOMPARE(copies.size(), after ? 0 : 1);
        QCOMPARE(safetyCopies().size(), after ? 0 : 2);   // the copy and its record
        if (after)
            return;
        QCOMPARE(copies[0].original, path);
        QCOMPARE(wholeBigFile(copies[0].copy, blocks), 'O');
        MarkSafetyCopiesReported(copies);
        TidySafetyCopies();
        QVERIFY(UnreportedSafetyCopies().isEmpty());
        QCOMPARE(safetyCopies().size(), 2);
        QCOMPARE(wholeBigFile(copies[0].copy, blocks), 'O');
        QVERIFY(WriteFileSafely(path, "saved again").ok());
        QCOMPARE(safetyCopies(), QStringList());
    }

    // The temporary files of other writers: the next write in the folder
    // removes those of a process of this host that is gone (or whose number
    // another process took since), and keeps those of a running writer, of
    // another host and the untagged kind of less than a day.
    void leftoverTemporariesOfStoppedWriters()
    {
        // This process's tag, as its own temporary file shows it.
        QByteArray host;
        {
            SafeFileWriter writer(folder + "/probe.htm");
            QVERIFY(writer.Open());
            const QStringList mine = temporaries(folder);
            QCOMPARE(mine.size(), 1);
            QVERIFY2(mine[0].contains(QString("-%1@").arg(::getpid())), qPrintable(mine[0]));
            host = mine[0].section('@', 1).toLatin1();
        }
        QCOMPARE(temporaries(folder), QStringList());
        QProcess gone;
        gone.start("sh", {"-c", "exit 0"});
        QVERIFY(gone.waitForStarted());
        const qint64 gonePid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QProcess running;
        running.start("sleep", {"30"});
        QVERIFY(running.waitForStarted());
        const auto stop = qScopeGuard([&] { running.kill(); running.waitForFinished(); });
        const QByteArray live = QByteArray::number(running.processId());

        struct Planted {
            QByteArray name;
            int hoursOld;
            bool removed;
        };
        const QList<Planted> planted = {
            {".crvsave-aaaaaaaa-" + QByteArray::number(gonePid) + "@" + host, 0, true},
            {".crvsave-bbbbbbbb-" + live + "@" + host, 0, false},
            {".crvsave-cccccccc-" + live + "@" + host, 1, true},   // the number was taken since
            {".crvsave-dddddddd-" + QByteArray::number(gonePid) + "@other-" + host, 0, false},
            {".crvsave-eeeeeeee-" + QByteArray::number(::getpid()) + "@" + host, 0, false},
            {".crvsave-ffffffff", 0, false},
            {".crvsave-gggggggg", 25, true},
            {".crvsave-hhhhhhhh-notanumber@" + host, 25, false},
        };
        QStringList kept;
        for (const Planted& file : planted) {
            const QString name = QString::fromLatin1(file.name);
            put(folder + "/" + name, "partial");
            if (file.hoursOld) {
                QFile planted(folder + "/" + name);
                QVERIFY(planted.open(QIODevice::ReadWrite));
                QVERIFY(planted.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * file.hoursOld),
                                            QFileDevice::FileModificationTime));
            }
            if (!file.removed)
                kept << name;
        }
        QVERIFY(WriteFileSafely(folder + "/page.htm", "page").ok());
        std::sort(kept.begin(), kept.end());
        QCOMPARE(temporaries(folder), kept);
        QCOMPARE(readAll(folder + "/page.htm"), QByteArray("page"));
    }

    // The safety copies the next start finds: a copy is named when its save
    // never finished and its file is neither as the copy nor whole with the
    // new bytes its record holds (the record of an earlier version holds the
    // path alone). The start removes the others and the partial copies of
    // stopped writers, keeps those of a running instance, and keeps a named
    // copy, named no more, while its file is still broken. The file saved
    // again, or put back as the copy, its copy goes.
    void theStartTidiesTheSafetyCopies()
    {
        QProcess gone;
        gone.start("sh", {"-c", "exit 0"});
        QVERIFY(gone.waitForStarted());
        const QByteArray goneTag = QByteArray::number(gone.processId());
        QVERIFY(gone.waitForFinished());
        QProcess running;
        running.start("sleep", {"30"});
        QVERIFY(running.waitForStarted());
        const auto stop = qScopeGuard([&] { running.kill(); running.waitForFinished(); });
        const QByteArray liveTag = QByteArray::number(running.processId());
        // This host's name, from a temporary file of this process.
        QByteArray host;
        {
            SafeFileWriter writer(folder + "/probe.htm");
            QVERIFY(writer.Open());
            host = temporaries(folder).value(0).section('@', 1).toLatin1();
        }
        const QString copies = SafetyCopyFolder();
        QVERIFY(QDir().mkpath(copies));
        const QByteArray cut = "new, cut sh";
        struct Planted {
            const char* file;
            QByteArray writer;       // pid, or "" for the untagged kind
            const char* record;      // ending, or "" for none
            QByteArray fileHolds;
            QByteArray newBytes;     // what the record says the save wrote; "" for a path alone
            bool named;
            bool kept;
        };
        const QList<Planted> planted = {
            {"broken.htm", goneTag, ".origin", cut, "new, cut short", true, true},
            {"brokenpath.htm", goneTag, ".origin", cut, "", true, true},
            {"untouched.htm", goneTag, ".origin", "old bytes", "new, cut short", false, false},
            {"whole.htm", goneTag, ".origin", "new and whole", "new and whole", false, false},
            {"finished.htm", goneTag, ".done", cut, "new, cut short", false, false},
            {"named.htm", goneTag, ".reported", cut, "new, cut short", false, true},
            {"namedpath.htm", goneTag, ".reported", cut, "", false, true},
            {"namedrestored.htm", goneTag, ".reported", "old bytes", "new, cut short", false, false},
            {"namedwhole.htm", goneTag, ".reported", "new and whole", "new and whole", false, false},
            {"norecord.htm", goneTag, "", cut, "", false, false},
            {"old.htm", "", "", cut, "", false, false},
            {"oldbroken.htm", "", ".origin", cut, "", true, true},
            {"running.htm", liveTag, ".origin", cut, "new, cut short", false, true},
            {"runningcopy.htm", liveTag, "", cut, "", false, true},
        };
        QStringList expectedNamed, expectedKept;
        QMap<QString, QString> copyOf;
        for (const Planted& p : planted) {
            const QString original = folder + "/" + p.file;
            put(original, p.fileHolds);
            QString copy = copies + "/20261213-101010-abcdefgh";
            if (!p.writer.isEmpty())
                copy += "-" + p.writer + "@" + host;
            copy += QString(" ") + p.file;
            copyOf[p.file] = copy;
            put(copy, "old bytes");
            QByteArray record = QFile::encodeName(original);
            if (!p.newBytes.isEmpty())
                record += '\0' + QByteArray::number(p.newBytes.size()) + ' '
                          + ContentHash::HexOf(p.newBytes) + '\n';
            if (*p.record)
                put(copy + p.record, record);
            if (p.named)
                expectedNamed << original + " | " + copy;
            if (p.kept) {
                expectedKept << QFileInfo(copy).fileName();
                if (*p.record)
                    expectedKept << QFileInfo(copy).fileName() + p.record;
            }
        }
        put(copies + "/.crvsave-abcdefgh-" + goneTag + "@" + host, "a partial copy");
        put(copies + "/.crvsave-bcdefghi-" + liveTag + "@" + host, "a copy being made");
        put(copies + "/20261213-101010-zzzzzzzz-" + goneTag + "@" + host + " gone.htm.origin", "/gone.htm");
        expectedKept << ".crvsave-bcdefghi-" + liveTag + "@" + host;
        auto left = [&] {
            QStringList names = QDir(copies).entryList(QDir::Files | QDir::Hidden);
            std::sort(names.begin(), names.end());
            return names;
        };

        TidySafetyCopies();
        QStringList named;
        const QList<SafetyCopy> found = UnreportedSafetyCopies();
        for (const SafetyCopy& copy : found)
            named << copy.original + " | " + copy.copy;
        std::sort(expectedNamed.begin(), expectedNamed.end());
        std::sort(named.begin(), named.end());
        QCOMPARE(named, expectedNamed);
        std::sort(expectedKept.begin(), expectedKept.end());
        QCOMPARE(left(), expectedKept);

        // Named at this start, kept at the next while their files are broken.
        MarkSafetyCopiesReported(found);
        TidySafetyCopies();
        QVERIFY(UnreportedSafetyCopies().isEmpty());
        QCOMPARE(left().size(), expectedKept.size());

        // Saved again, or put back as the copy by hand: the copy goes at once,
        // or at the next start. A running instance's copy stays.
        QVERIFY(WriteFileSafely(folder + "/broken.htm", "saved again").ok());
        QVERIFY(WriteFileSafely(folder + "/running.htm", "saved again").ok());
        put(folder + "/named.htm", "old bytes");
        QVERIFY(!QFileInfo::exists(copyOf["broken.htm"]));
        QVERIFY(QFileInfo::exists(copyOf["named.htm"]));
        TidySafetyCopies();
        for (const char* file : {"broken.htm", "named.htm"})
            for (const QString& name : left())
                QVERIFY2(!name.startsWith(QFileInfo(copyOf[file]).fileName()), qPrintable(name));
        QCOMPARE(left().size(), expectedKept.size() - 4);
        QVERIFY(QFileInfo::exists(copyOf["running.htm"]));
    }
};

CORVANE_TEST_MAIN(TestSafeWriter)
#include "test_safewriter.moc"
