// Saves that meet another process: the figures of two corners where a page
// could be lost.
//
// 1. Two instances of the program (this benchmark started again) open one
//    page of 50 MB, under one name or under two (B opens a hard link to it);
//    A types "A" and B types "B" at its start; Ctrl+S in A and 0.2 s later
//    in B, or in both at once. An edit is lost without a word when both
//    saves report success with no question: the page can hold only one of
//    them.
// 2. A save in place (as in a folder the user may not write in) of a 50 MB
//    page, killed at a random point: how many pages are broken, old or new,
//    how many the next start names (broken and whole), and whether the
//    start after still keeps the copy of each broken page.
//
// Arguments: [tries of 1, default 5] [kills of 2, default 100] [disk]. The
// pages go to /dev/shm where it has room, so that the syncs are quick, or
// with "disk" to the temporary folder, where a sync takes the disk's time.

#include "BenchSupport.h"

#include "core/Folders.h"
#include "core/SafeWriter.h"
#include "core/UiBackend.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <tuple>
#include <unistd.h>

namespace {

constexpr qsizetype kPageBytes = 50 * 1024 * 1024;
constexpr qsizetype kBlock = 1024 * 1024;

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

QByteArray heard()
{
    char line[256] = {};
    return std::fgets(line, sizeof line, stdin) ? QByteArray(line).trimmed() : QByteArray();
}

// Messages are answered No (the question of a page changed by another
// program) and counted.
class CountingUi : public UiBackend {
public:
    QStringList shown;
    int MessageBox(const MessageRequest& request) override
    {
        shown << request.prompt;
        return MbNo;
    }
};

// An instance: opens the page, types its letter at the start, says "ready",
// presses Ctrl+S when it hears "save", then says what came of it: "asked",
// "busy" (another instance still saving), "saved" or "nothing".
int runInstance(const QString& page, const QString& letter)
{
    qputenv("XDG_RUNTIME_DIR", qgetenv("CORVANE_SHARED_RUNTIME"));
    Bench::Isolation isolation;
    int argc = 1;
    char name[] = "instance";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                           {QStringLiteral("ColoredTags/ColorTags"), QStringLiteral("off")}});
    CountingUi ui;
    Ui::SetBackend(&ui);
    DocumentWindow* form = OpenDocumentFile(page);
    QApplication::processEvents();
    if (!form || !QApplication::focusWidget())
        return 2;
    QTest::keyClicks(QApplication::focusWidget(), letter);
    say("ready");
    if (heard() != "save")
        return 2;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    const QString said = ui.shown.join(u'\n');
    say(said.contains(QLatin1String("changed by another program")) ? "asked"
        : said.contains(QLatin1String("still saving"))             ? "busy"
        : !said.isEmpty()                                          ? "message"
        : !form->IsModified()                                      ? "saved"
                                                                   : "nothing");
    std::_Exit(0);
}

QByteArray block(char letter, int index)
{
    QByteArray bytes(kBlock, letter);
    const QByteArray mark = QByteArray::number(index).rightJustified(8, '0');
    bytes.replace(0, mark.size(), mark);
    return bytes;
}

// A save in place of the big page of 'N's, as in a read-only folder.
int runInPlaceSave(const QString& page)
{
    WriteFaults::Fail(WriteFaults::Step::CreateTemporary, 0, EACCES);
    SafeFileWriter writer(page);
    say("go");
    bool ok = writer.Open();
    for (int i = 0; ok && i < kPageBytes / kBlock; ++i)
        ok = writer.Write(block('N', i));
    ok = ok && writer.Commit();
    std::_Exit(ok ? 0 : 3);
}

// 'O' the whole old page, 'N' the whole new one, 0 broken.
char pageState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != kPageBytes)
        return 0;
    char letter = 0;
    for (int i = 0; i < kPageBytes / kBlock; ++i) {
        const QByteArray bytes = file.read(kBlock);
        if (i == 0)
            letter = bytes.size() > 8 ? bytes[8] : char(0);
        if (bytes != block(letter, i))
            return 0;
    }
    return letter == 'O' || letter == 'N' ? letter : 0;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString lineFrom(QProcess& process, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return {};
        process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// B opens the page under its own name, or under a hard link to it, and saves
// the given time after A.
void twoInstances(const QString& folder, int tries, bool hardLink, int apartMs)
{
    const QString page = folder + QStringLiteral("/shared.htm");
    const QString second = hardLink ? folder + QStringLiteral("/second name.htm") : page;
    const QByteArray original = Bench::GenerateHtml(kPageBytes).toUtf8() + "\r\n";
    int lost = 0, asked = 0, busy = 0, other = 0;
    for (int run = 0; run < tries; ++run) {
        QFile::remove(page);
        QFile::remove(second);
        writeFile(page, original);
        if (hardLink && ::link(QFile::encodeName(page).constData(), QFile::encodeName(second).constData()) != 0) {
            Bench::Require(false, QStringLiteral("the hard link was made"));
            return;
        }
        QProcess a, b;
        for (auto [process, letter, name] : {std::tuple{&a, "A", page}, std::tuple{&b, "B", second}}) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("CORVANE_SHARED_RUNTIME"), qgetenv("XDG_RUNTIME_DIR"));
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--instance"), name, QString::fromLatin1(letter)});
        }
        const bool ready = lineFrom(a, 120000) == QLatin1String("ready") && lineFrom(b, 120000) == QLatin1String("ready");
        Bench::Require(ready, QStringLiteral("the two instances opened the page"));
        if (!ready)
            return;
        // QProcess hands what is written to the instance only when it is
        // waited on: each word goes out at once, or B would hear it only
        // when A's save had ended.
        a.write("save\n");
        a.waitForBytesWritten();
        QThread::msleep(apartMs);
        b.write("save\n");
        b.waitForBytesWritten();
        const QString aSaid = lineFrom(a, 120000), bSaid = lineFrom(b, 120000);
        a.waitForFinished();
        b.waitForFinished();
        const QByteArray start = [&] {
            QFile file(page);
            return file.open(QIODevice::ReadOnly) ? file.read(1) : QByteArray();
        }();
        // Both told their users the page was saved: one edit is gone.
        const bool bothSaved = aSaid == QLatin1String("saved") && bSaid == QLatin1String("saved");
        lost += bothSaved;
        asked += bSaid == QLatin1String("asked") || aSaid == QLatin1String("asked");
        busy += bSaid == QLatin1String("busy") || aSaid == QLatin1String("busy");
        other += !bothSaved && aSaid != QLatin1String("saved") && bSaid != QLatin1String("saved");
        Bench::Print(QStringLiteral("  try %1: A %2, B %3, the page begins with %4")
                         .arg(run + 1)
                         .arg(aSaid, bSaid, QString::fromLatin1(start)));
        Bench::Require(aSaid == QLatin1String("saved") || bSaid == QLatin1String("saved"),
                       QStringLiteral("an instance saved the page"));
        Bench::Require(!bothSaved, QStringLiteral("no edit lost without a word"));
    }
    Bench::Print(QStringLiteral("two instances saving one page of %1 %2, %3: %4 tries, %5 edits lost without a word, "
                                "%6 second saves asked first, %7 told the other was still saving; %8 with neither saved")
                     .arg(Bench::Megabytes(kPageBytes))
                     .arg(hardLink ? QStringLiteral("under two names (a hard link)") : QStringLiteral("under one name"))
                     .arg(apartMs > 0 ? QStringLiteral("%1 s apart").arg(apartMs / 1000.0) : QStringLiteral("at once"))
                     .arg(tries)
                     .arg(lost)
                     .arg(asked)
                     .arg(busy)
                     .arg(other));
}

void killedInPlaceSaves(const QString& folder, int kills)
{
    const QString page = folder + QStringLiteral("/big.htm");
    QByteArray old;
    old.reserve(kPageBytes);
    for (int i = 0; i < kPageBytes / kBlock; ++i)
        old += block('O', i);
    auto startChild = [&](QProcess& child) {
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--in-place"), page});
        return child.waitForStarted() && child.waitForReadyRead(30000) && child.readLine() == "go\n";
    };
    writeFile(page, old);
    QElapsedTimer timer;
    {
        QProcess child;
        Bench::Require(startChild(child), QStringLiteral("the saving process started"));
        timer.start();
        child.waitForFinished(120000);
        Bench::Require(child.exitCode() == 0 && pageState(page) == 'N', QStringLiteral("a whole save in place"));
    }
    const qint64 saveMs = std::max<qint64>(timer.elapsed(), 5);
    int pages[3] = {};        // old, new, broken
    int named[3] = {};        // of them, named by the next start
    int keptAfter[3] = {};    // of them, with the copy still kept at the start after
    for (int run = 0; run < kills; ++run) {
        writeFile(page, old);
        QProcess child;
        if (!startChild(child)) {
            Bench::Require(false, QStringLiteral("the saving process started"));
            return;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(quint64(saveMs * 1500)));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        const char state = pageState(page);
        const int kind = state == 'O' ? 0 : state == 'N' ? 1 : 2;
        ++pages[kind];
        TidySafetyCopies();
        const QList<SafetyCopy> copies = UnreportedSafetyCopies();
        named[kind] += int(copies.size());
        MarkSafetyCopiesReported(copies);
        TidySafetyCopies();
        const QStringList left = QDir(SafetyCopyFolder()).entryList(QDir::Files | QDir::Hidden);
        keptAfter[kind] += left.isEmpty() ? 0 : 1;
        QDir(SafetyCopyFolder()).removeRecursively();
    }
    Bench::Print(QStringLiteral("%1 kills during saves in place of a page of %2 (a save takes %3 ms): %4 broken pages, "
                                "%5 of them named, %6 with the copy still kept at the start after; %7 whole pages "
                                "(%8 old, %9 new), %10 of them named")
                     .arg(kills)
                     .arg(Bench::Megabytes(kPageBytes))
                     .arg(saveMs)
                     .arg(pages[2])
                     .arg(named[2])
                     .arg(keptAfter[2])
                     .arg(pages[0] + pages[1])
                     .arg(pages[0])
                     .arg(pages[1])
                     .arg(named[0] + named[1]));
    Bench::Require(pages[0] + pages[1] + pages[2] == kills, QStringLiteral("every kill counted"));
}

} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--instance") && argc > 3)
        return runInstance(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (mode == QLatin1String("--in-place") && argc > 2)
        return runInPlaceSave(QString::fromLocal8Bit(argv[2]));

    Bench::Isolation isolation;
    // The instances share this run's runtime folder, as one user's do.
    const QString runtime = isolation.Path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QCoreApplication app(argc, argv);
    // The safety copies are found where the program keeps them.
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    const int tries = argc > 1 ? std::max(0, atoi(argv[1])) : 5;
    const int kills = argc > 2 ? std::max(0, atoi(argv[2])) : 100;

    const bool onDisk = argc > 3 && QByteArray(argv[3]) == "disk";
    QTemporaryDir memory(QStringLiteral("/dev/shm/corvane-bench-XXXXXX"));
    const bool inMemory =
        !onDisk && memory.isValid() && QStorageInfo(memory.path()).bytesAvailable() > 1024LL * 1024 * 1024;
    QTemporaryDir disk;
    const QString folder = inMemory ? memory.path() : disk.path();
    // The safety copies beside the pages.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    Bench::Print(QStringLiteral("pages in %1").arg(inMemory ? QStringLiteral("memory (/dev/shm)") : folder));

    if (tries > 0) {
        twoInstances(folder, tries, false, 200);
        twoInstances(folder, tries, false, 0);
        twoInstances(folder, tries, true, 0);
    }
    if (kills > 0)
        killedInPlaceSaves(folder, kills);
    Bench::Require(tries + kills > 0, QStringLiteral("something to do"));
    return Bench::ExitCode();
}
