#pragma once
// The safe writer's own parts, shared by its three units: the single writer
// (SafeWriter.cpp), the batch (SafeWriteBatch.cpp) and the leftovers and
// safety copies (SafeWriterLeftovers.cpp). Nothing else includes this. It needs nothing
// of the writer's header (core/SafeWriter.h), which names its state only.

#include "core/WriteFaults.h"
#include "core/WriteResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

#include <sys/stat.h>

namespace SafeWriting {

// ---- the plan of failures (SafeWriter.cpp) --------------------------------------------

// The error the plan makes this step fail with; 0 when it goes ahead.
int planned(WriteFaults::Step step);

// The file the steps taken meanwhile belong to.
class PlanTarget {
public:
    explicit PlanTarget(const QByteArray& target);
    ~PlanTarget();
    PlanTarget(const PlanTarget&) = delete;
    PlanTarget& operator=(const PlanTarget&) = delete;

private:
    QByteArray previous_;
};

// The safety copy is the program's own bookkeeping: the plan plays the
// user's disk, and a failed copy is played as one step of its own.
class PlanSuspended {
public:
    PlanSuspended();
    ~PlanSuspended();
    PlanSuspended(const PlanSuspended&) = delete;
    PlanSuspended& operator=(const PlanSuspended&) = delete;
};

// ---- system calls, each checked (SafeWriter.cpp) ---------------------------------------

WriteProblem problemFor(int error);
QByteArray folderOf(const QByteArray& path);
// Writes everything or fails with errno set.
bool writeAll(int fd, const char* data, qsizetype size);
bool syncFile(int fd);
// The stamp of the bytes written through the descriptor, from its own
// status; false with errno set.
bool stampWritten(int fd, FileStamp* stamp);
// Closes the descriptor in every case; false (errno set) when the close reported a failure.
bool closeFile(int& fd);
// The folder's entries on the disk: after a rename. A folder that cannot be
// synced (some file systems refuse) keeps the rename all the same.
void syncFolder(const QByteArray& folder);
QByteArray randomName(const char* prefix);

inline constexpr qsizetype kBufferSize = 1024 * 1024;

// ---- temporary files and leftovers (SafeWriterLeftovers.cpp) ---------------------------

// A new file of a name of its own in the folder, mode as a new file gets:
// ".crvsave-", eight random letters, '-' and the writer's tag. Leftovers of
// writers that are gone are removed first.
int createTemporary(const QByteArray& folder, QByteArray* path);

// While one lives (a batch), each folder's leftovers are looked for once:
// the folders swept are kept in the set given.
class OneSweepPerFolder {
public:
    explicit OneSweepPerFolder(QSet<QByteArray>* swept);
    ~OneSweepPerFolder();
    OneSweepPerFolder(const OneSweepPerFolder&) = delete;
    OneSweepPerFolder& operator=(const OneSweepPerFolder&) = delete;

private:
    QSet<QByteArray>* outer_;
};

// ---- safety copies (SafeWriterLeftovers.cpp) --------------------------------------------

// The copy of the old file, synced, in the data folder; false when it could
// not be made (errno set). Until its writer removes it or lets go of it, no
// other write of this process removes it.
bool makeSafetyCopy(const QByteArray& target, const struct stat& old, QString* copy);
// Its record, before the file's first byte changes: the file's path and the
// size and hash of the bytes it will hold; false when it could not be
// written (errno set).
bool recordNewBytes(const QString& copy, const QByteArray& target, QByteArrayView bytes);
void removeSafetyCopy(const QString& copy);
// The copy outlives its save (the old bytes could not be put back): the next
// save of its file may remove it.
void letGoOfSafetyCopy(const QString& copy);
// After the files were written anew: removes the copies that earlier saves
// of them left (a stopped or failed save), except copies of saves still at work.
void removeSafetyCopiesOf(const QList<QByteArray>& targets);
// Records that the file's new bytes are whole and synced: a stop from here on
// leaves nothing to name.
void markSafetyCopyFinished(const QString& copy);
// Puts the old bytes back into the file from its copy; false when that failed too.
bool restoreFromCopy(const QByteArray& target, const QString& copy, qint64 size, bool noFollow);

// The state of one SafeFileWriter.
struct FileState {
    WriteOptions options;
    QByteArray target;      // the file replaced: the name asked for, links followed
    QByteArray temporary;   // empty when written in place
    int fd = -1;
    bool opened = false;
    bool finished = false;  // committed or cancelled
    bool inPlace = false;
    struct stat old {};
    QByteArray buffer;
    qint64 written = 0;     // bytes handed to the file
    bool touched = false;   // in place: the file's bytes may have changed
    // In place: the copy of the old file (its record beside it).
    QString copy;
};

} // namespace SafeWriting
