#pragma once
// What a write through the safe writer (core/SafeWriter) came to, and the
// options it takes: small, for the code that only passes them on or reports
// them.

#include "core/FileStamp.h"

#include <QString>
#include <optional>

enum class WriteProblem {
    None,
    NoRoom,          // the disk or the user's quota is full
    ReadOnlyFile,    // the file's permissions forbid writing: it is not replaced
    ReadOnlyDisk,    // the disk is mounted read-only
    NoPermission,    // the file may not be created or written here
    FolderMissing,   // the folder does not exist (or a part of the path is not a folder)
    IsFolder,        // the name is a folder's
    NotRegularFile,  // a device, a named pipe or a socket
    SymbolicLink,    // a fixed-name file that is a symbolic link
    NameTooLong,
    SafetyCopy,      // the copy of the old file could not be made: nothing was written
    ChangedOnDisk,   // another program changed the file since the caller saw it: it is left as that program made it
    Other,           // an input/output error or any other
};

struct WriteResult {
    WriteProblem problem = WriteProblem::None;
    int systemError = 0;     // errno of the failed step, 0 when none
    QString path;            // the file asked for
    bool existed = false;    // the file was there before
    // After a failure: the file on disk is as it was. False only when a
    // write in place failed and the old bytes could not be put back; they
    // are then in safetyCopy.
    bool unchanged = true;
    QString safetyCopy;
    // Once written: the stamp of the bytes written, from the writer's own
    // descriptor: the temporary file's status before its rename (which
    // keeps its size, time and inode), or the file's right after its write
    // in place. Never the name's afterwards, where another program may
    // already have written.
    FileStamp stamp;
    bool ok() const { return problem == WriteProblem::None; }
    // The system's words for the failed step ("No space left on device").
    QString SystemText() const;
};

struct WriteOptions {
    // A file of a fixed name written beside the user's files: a symbolic
    // link under that name is refused, never followed.
    bool fixedName = false;
    // The file as the caller last saw it (read it, or checked it), links
    // followed: when given, the new bytes take its place only while it is
    // still so, looked at just before the rename or before the first byte
    // is written in place. A file that is there and differs, or that is
    // there where the stamp says none was, is left as it is
    // (WriteProblem::ChangedOnDisk); so is one written in place whose name
    // no longer leads to the file the writer holds. A file gone since loses
    // nothing: a new one is renamed in.
    std::optional<FileStamp> expected;
};
