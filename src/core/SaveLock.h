#pragma once
// One save of a file at a time among the instances of the program a user
// runs: a save takes the file's lock before it compares the file with what
// the document last read or wrote, and holds it until the new file is in
// place and its stamp taken, so that the check and the write are one step
// against another instance saving the same file. A second save waits, then
// finds the file changed and asks.
//
// The lock is an advisory lock (flock) on a file of the user's runtime
// folder (XDG_RUNTIME_DIR; Qt's fallback when it is not set), named after a
// hash of the file's canonical path, never a file beside the user's page.
// The system lets it go when its holder ends, so a killed instance leaves
// nothing that blocks; the holder removes the lock file when it is done.
// Where no lock can be made (no runtime folder), the save goes on without
// one, as it always did.

#include <QByteArray>
#include <QString>

class SaveLock {
public:
    // Takes the lock of the file, waiting while another instance holds it,
    // at most SaveLockWait() milliseconds.
    explicit SaveLock(const QString& file);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // True when another instance held the file's lock the whole wait: the
    // file must not be checked nor written now.
    bool Busy() const { return busy_; }

private:
    int fd_ = -1;
    QByteArray lockPath_;
    bool busy_ = false;
};

// The lock file of a file (tests hold it from another process).
QString SaveLockFile(const QString& file);
// How long a save waits for another instance's save of its file: 10 s
// unless a test sets it (0 restores it).
int SaveLockWait();
void SetSaveLockWait(int milliseconds);
