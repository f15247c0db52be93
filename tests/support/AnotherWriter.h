#pragma once
// Another program that writes a page the moment a save of this program has
// put it in place, as a formatter or a sync client woken by the save does:
// played through the safe writer's seam (WriteFaults::Before, Step::Placed).
//
// It writes in place (the file keeps its inode and its size: its bytes are
// as long as the save's) and leaves the file a time later in the same second
// than the save's, as a write made a few milliseconds later gets (here,
// microseconds after the save, a coarse clock could give it the save's own
// time, which no stamp can tell apart). Of all a save's stamp compares, only
// that time tells the other write from the save's.

#include "core/RegularFile.h"
#include "core/WriteFaults.h"

#include <QFile>
#include <QFileInfo>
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

// From now on, the first time a save puts a file of the page's folder in
// place, the other program writes its bytes over the page.
inline std::shared_ptr<AnotherWrite> WriteOverThePageOnceSaved(const QString& page, const QByteArray& theirs)
{
    auto write = std::make_shared<AnotherWrite>();
    WriteFaults::Before(
        WriteFaults::Step::Placed,
        [write, page, theirs] {
            if (write->written)
                return;
            write->written = true;
            QFile placed(page);
            if (placed.open(QIODevice::ReadOnly))
                write->placed = placed.readAll();
            write->placedStamp = StampOf(page);
            const int fd = ::open(QFile::encodeName(page).constData(), O_WRONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            struct stat info {};
            QCOMPARE(::fstat(fd, &info), 0);
            QCOMPARE(::write(fd, theirs.constData(), size_t(theirs.size())), ssize_t(theirs.size()));
            QCOMPARE(::ftruncate(fd, theirs.size()), 0);
            timespec later = info.st_mtim;
            later.tv_nsec += std::min<long>(20'000'000, 999'999'999 - later.tv_nsec);
            if (later.tv_nsec == info.st_mtim.tv_nsec) {
                later.tv_sec += 1;
                later.tv_nsec = 0;
            }
            const timespec times[2] = {{0, UTIME_OMIT}, later};
            QCOMPARE(::futimens(fd, times), 0);
            ::close(fd);
        },
        QFileInfo(page).absolutePath());
    return write;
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
