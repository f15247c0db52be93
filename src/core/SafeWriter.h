#pragma once
// The one way the program writes a file.
//
// The new bytes go to a new temporary file in the target's folder; every
// write and the final close are checked, the file is synced to the disk and
// only then renamed over the target. On any failure the temporary file is
// removed, the target is left exactly as it was and the caller is told why.
// A temporary file's name carries its writer's process id and host
// (".crvsave-<8 letters>-<pid>@<host>"); before making one, the writer
// removes from the folder those a stopped process of this host left.
//
// Where no temporary file can be made beside the target (a folder the user
// may not write in, holding a file he may), or where the target has more than
// one name (a hard link, which a rename would split), the old file is first
// copied to the per-user data folder ("Safety copies") and synced. The new
// bytes are held until Commit; then the copy's record says what the file
// will hold (its size and a hash of the new bytes), and only then is the
// target written in place, checked and synced, and the copy removed. A
// failed write puts the old bytes back from the copy. A copy that outlives
// its save (a crash, or bytes that could not be put back) is named by the
// next start when the file is neither as it was nor whole with its new
// bytes, and kept until the program writes the file again or the file is as
// the copy.
//
// A target that is a symbolic link is written through: the link stays and
// the file it leads to gets the new bytes. A file of a fixed name that the
// program writes beside the user's files (backups, reports, previews) is
// never written through a link: WriteOptions::fixedName refuses it. A file
// without write permission (its mode bits, or the system's answer) is
// refused rather than replaced through a new one.
//
// Given the stamp of the target as the caller saw it (WriteOptions::
// expected), the writer looks at the target once more just before its new
// bytes take its place (before the rename; in place, after the safety copy
// and before the first byte): a file another program changed meanwhile is
// left as that program made it, the temporary file or the copy removed, and
// the caller told (WriteProblem::ChangedOnDisk). What lies between that look
// and the rename is the system's own instant; a stamp cannot tell a rewrite
// of the same size within one tick of the disk's clock (a whole second on
// some file systems).
//
// A write that succeeded gives the stamp of the bytes it wrote
// (WriteResult::stamp), from its own descriptor: the temporary file's,
// before the rename, or the file's right after its write in place.
//
// A batch (SafeWriteBatch) writes the temporary files of many targets, syncs
// the disk once and then renames them all: each target is whole, old or new,
// whenever the program is stopped.

#include "core/WriteFaults.h"   // the failures tests play (WriteFaults::Fail)
#include "core/WriteResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

// The host's name as the names of files the program leaves behind carry it
// (letters, digits, '.' and '-'; anything else as '_').
const QByteArray& HostForFileNames();

// Whether the process that left a file can no longer be at work on it: it
// ran on this host and is gone, or its number now belongs to a process that
// began after the file was last written (seconds since the epoch). A file of
// another host, or of a process that cannot be told, is someone else's.
bool ProcessOfThisHostGone(qint64 pid, const QByteArray& host, qint64 lastWritten);

// Writes one file, as a stream of bytes: Open, Write as often as needed,
// Commit. Destroyed before Commit, nothing changes.
namespace SafeWriting {
struct FileState;
}

class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path, const WriteOptions& options = {});
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool Open();
    bool Write(const char* data, qsizetype size);
    bool Write(QByteArrayView bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes, checks, syncs and replaces the target. False when any step
    // failed; Result() says why and whether the old file is whole.
    bool Commit();
    // Drops what was written; the target stays (or is put back) as it was.
    void Cancel();
    const WriteResult& Result() const { return result_; }
    // True when the target is written in place after a safety copy.
    bool InPlace() const;

private:
    friend class SafeWriteBatch;
    // The first half of Commit for a batch: the temporary file is complete
    // and closed, not yet synced nor renamed.
    bool finishUnsynced();
    // The second half: renames it over the target.
    bool replaceTarget(bool syncFolder);
    // Writes the whole file at once, without the buffer's copy.
    bool writeWhole(QByteArrayView bytes);
    // In place: records the new bytes in the safety copy's record, writes
    // them over the file, syncs it and drops the copy.
    bool commitInPlace(QByteArrayView bytes);
    // Drops the write and records the failed step's error.
    bool failWith(int error);
    // Just before the new bytes take the target's place: whether the target
    // is still as the caller saw it (always, when no stamp was given).
    bool targetAsExpected();
    // Drops the write: another program changed the target.
    bool refuseChanged();
    std::unique_ptr<SafeWriting::FileState> d_;
    WriteResult result_;
};

// Writes the whole file at once.
WriteResult WriteFileSafely(const QString& path, QByteArrayView bytes, const WriteOptions& options = {});

// The sentence a message gives for a failed write: the reason, naming the
// file, and what became of the file on disk ("There is not enough room on the
// disk to save /site/a.htm. The file on disk has not been changed.").
QString WriteFailureText(const WriteResult& result);
// The program's file-error number for it: 61 a full disk, 70 no permission,
// 76 a missing folder, 75 the rest (a read-only file, a folder...).
int WriteErrorNumber(const WriteResult& result);

class SafeWriteBatch {
public:
    SafeWriteBatch();
    ~SafeWriteBatch();   // cancels what was not committed
    SafeWriteBatch(const SafeWriteBatch&) = delete;
    SafeWriteBatch& operator=(const SafeWriteBatch&) = delete;

    // Writes the new bytes of a target to a temporary file beside it and
    // replaces nothing yet. A target that can only be written in place is
    // written now, whole or not at all. False when this file failed:
    // LastResult() says why, and its old file is whole.
    bool Add(const QString& path, QByteArrayView bytes, const WriteOptions& options = {});
    const WriteResult& LastResult() const { return last_; }
    // The temporary file that holds the new bytes of the file added at the
    // index (from 0) until Commit renames it: what a reader who must see
    // that write first reads meanwhile. Empty when that file was written in
    // place at once, or not at all.
    QString StagedFile(qsizetype index) const;
    // Syncs the disk once for every file added, then renames each over its
    // target. The results of the files added, in order (failed Adds
    // included); the batch is empty afterwards. The old files the renames
    // replaced are let go on a worker thread, where the system frees their
    // space, while descriptors are to spare (half the process's limit).
    QList<WriteResult> Commit();

private:
    struct Member;
    QList<Member*> members_;
    WriteResult last_;
    QSet<QByteArray> sweptFolders_;
};

// Waits until the old files of every committed batch are let go (for
// benchmarks and tests: nothing else needs to wait for it).
void WaitForReleasedFiles();

// ---- safety copies -------------------------------------------------------------------

// The folder of the safety copies, in the per-user data folder.
QString SafetyCopyFolder();
// The copies whose save was never finished and whose file is neither as it
// was nor whole with the bytes the save was writing, not yet named, each as
// "the file" and "its copy". Copies of another instance still at work are
// left out.
struct SafetyCopy {
    QString original;
    QString copy;
};
QList<SafetyCopy> UnreportedSafetyCopies();
// The message the start shows for them; "" when there are none.
QString SafetyCopiesMessage(const QList<SafetyCopy>& copies);
// They are named once. A copy stays, named no more, while its file is still
// broken; it goes when the program writes the file again (any writer of
// this process, after its write succeeded) or the file is as the copy.
void MarkSafetyCopiesReported(const QList<SafetyCopy>& copies);
// At the start, before the copies are named: removes what stopped processes
// left in the folder (partial temporary files, copies without a record,
// copies whose save finished, whose file is as it was or holds exactly the
// new bytes of the record).
void TidySafetyCopies();
