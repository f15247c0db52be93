#pragma once
// One save of a file at a time among the instances of the program a user
// runs: a save takes the file's lock before it compares the file with what
// the document last read or wrote, and holds it until the new file is in
// place and its stamp taken, so that the check and the write are one step
// against another instance saving the same file under any of its names. A
// second save waits, then finds the file changed and asks.
//
// The lock is two advisory locks (flock) on files of the user's runtime
// folder (XDG_RUNTIME_DIR; Qt's fallback when it is not set), never files
// beside the user's page, taken in this order:
//
// - the name lock, named after the folder that holds the file (by device
//   and inode) and the file's name in it, symbolic links to the file
//   followed: every name that leads to that entry (a symbolic link, "..",
//   another mount of the folder) meets it, and it stays the same when a
//   save renames a new file over the old one, or makes the file;
// - the file lock, named after the file itself (device and inode), when
//   the file is there: hard links, whose names lie in other entries, meet
//   here. A file of several names is written in place (core/SafeWriter),
//   so its inode outlives the save.
//
// Once both are held, the name is looked up again: when it no longer leads
// to the entry and the file the locks were named after (another program
// replaced it while this save waited), both are let go and taken anew.
//
// The system lets a lock go when its holder ends, so a killed instance
// leaves nothing that blocks; the holder removes its lock files when it is
// done. Where no lock can be made (no runtime folder), the save goes on
// without one, as it always did.

#include <QByteArray>
#include <QString>

class SaveLock {
public:
    // Takes the lock of the file, waiting while another instance holds it,
    // at most 10 s (or what SetSaveLockWait set) in all.
    explicit SaveLock(const QString& file);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // True when another instance held the file's lock the whole wait: the
    // file must not be checked nor written now.
    bool Busy() const { return busy_; }

private:
    struct Held {
        int fd = -1;
        QByteArray path;   // the lock file, removed when let go
    };
    Held name_, file_;
    bool busy_ = false;
};

// The folder of the lock files ("" without a runtime folder); tests check
// that a save leaves nothing there.
QString SaveLockFolder();
// Tests: how long a save waits for another instance's save of its file (0
// restores the 10 s).
void SetSaveLockWait(int milliseconds);
