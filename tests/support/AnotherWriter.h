#pragma once
// Another program that writes a page the moment a save of this program has
// put it in place, as a formatter or a sync client woken by the save does
// (WriteFaults::Before, Step::Placed), or while the save writes it, just
// before its new bytes take the page's place (Step::Placing): played
// through the safe writer's seam.
//
// It writes in place (the file keeps its inode, and the tests give it bytes
// as long as the ones it replaces, so it keeps its size) and leaves the file
// a time later in the same second than the file had, as a write made a few
// milliseconds later gets (here, microseconds after, a coarse clock could
// give it the file's own time, which no stamp can tell apart). Of all a
// stamp compares, only that time tells the other write from what was there.

#include "core/RegularFile.h"
#include "core/WriteFaults.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// What the other program found and did.
struct AnotherWrite {
    bool written = false;
    QByteArray placed;     // the file as the save put it in place
    FileStamp placedStamp;
};

// The ways a save puts a page in place, as a test's rows of "way": renamed
// from a temporary file, or written in place (a folder it may not create a
// file in, a page of several names).
inline void AddWaysOfPlacing()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("renamed into place") << "renamed";
    QTest::newRow("in place, a read-only folder") << "read-only folder";
    QTest::newRow("in place, a hard link") << "hard link";
}

// Writes the bytes over the file in place, as another program does: the
// file keeps its inode, and its time is a little later in the same second
// than it was (see above).
inline void WriteInPlaceLater(const QString& file, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CLOEXEC);
    QVERIFY2(fd >= 0, qPrintable(file));
    struct stat info {};
    QCOMPARE(::fstat(fd, &info), 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    QCOMPARE(::ftruncate(fd, bytes.size()), 0);
    timespec later = info.st_mtim;
    later.tv_nsec += std::min<long>(20'000'000, 999'999'999 - later.tv_nsec);
    if (later.tv_nsec == info.st_mtim.tv_nsec) {
        later.tv_sec += 1;
        later.tv_nsec = 0;
    }
    const timespec times[2] = {{0, UTIME_OMIT}, later};
    QCOMPARE(::futimens(fd, times), 0);
    ::close(fd);
}

// From now on, the first time the step is taken for a file of the folder,
// the other program writes the files given (each its bytes, in place). What
// it found: the first file's bytes and stamp just before it wrote.
inline std::shared_ptr<AnotherWrite> WriteOnceAt(WriteFaults::Step step, const QString& folder,
                                                 const QList<QPair<QString, QByteArray>>& files)
{
    auto write = std::make_shared<AnotherWrite>();
    WriteFaults::Before(
        step,
        [write, files] {
            if (write->written || files.isEmpty())
                return;
            write->written = true;
            QFile placed(files.front().first);
            if (placed.open(QIODevice::ReadOnly))
                write->placed = placed.readAll();
            write->placedStamp = StampOf(files.front().first);
            for (const auto& [file, bytes] : files)
                WriteInPlaceLater(file, bytes);
        },
        folder);
    return write;
}

// From now on, the first time a save puts a file of the page's folder in
// place, the other program writes its bytes over the page.
inline std::shared_ptr<AnotherWrite> WriteOverThePageOnceSaved(const QString& page, const QByteArray& theirs)
{
    return WriteOnceAt(WriteFaults::Step::Placed, QFileInfo(page).absolutePath(), {{page, theirs}});
}

// From now on, the first time a write is about to put a file of the page's
// folder in place (its rename, or its first byte written in place), the
// other program writes its bytes over the page: after the save's check,
// while the new bytes were being written.
inline std::shared_ptr<AnotherWrite> WriteOverThePageBeforeItIsPlaced(const QString& page, const QByteArray& theirs)
{
    return WriteOnceAt(WriteFaults::Step::Placing, QFileInfo(page).absolutePath(), {{page, theirs}});
}

inline char* toString(const FileStamp& stamp)
{
    return QTest::toString(QStringLiteral("%1 bytes, %2 ns, device %3, inode %4%5")
                               .arg(stamp.size)
                               .arg(stamp.modifiedNs)
                               .arg(stamp.device)
                               .arg(stamp.inode)
                               .arg(stamp.exists ? "" : " (no file)"));
}
