#pragma once
// Reading files the user names: pages, logs, inserted files, link targets.
//
// Only regular files are read. A device (/dev/zero), a named pipe or a folder
// is refused without waiting on it, and a file larger than the job can use is
// refused before anything is read into memory. Symbolic links are followed.
// A file's stamp (size and modification time) tells whether another program
// changed it since it was read or written.

#include "core/FileStamp.h"

#include <QByteArray>
#include <QString>
#include <functional>

// A page, a list or an inserted file: 1 GB.
inline constexpr qint64 kLargestReadFile = qint64(1) << 30;
// How much of a page the link checks read from its file, or convert,
// between two askings of their pause: a few milliseconds' work, so that a
// stop ends the reading of a page of any size at once.
inline constexpr qsizetype kReadPieceBytes = 4 * 1024 * 1024;

enum class ReadProblem {
    None,
    NotFound,        // no such file (or folder on the way)
    NoPermission,
    IsFolder,
    NotRegularFile,  // a device, a named pipe or a socket
    TooLarge,        // larger than the limit: nothing was read
    Other,           // an input/output error
};

struct ReadResult {
    ReadProblem problem = ReadProblem::None;
    int systemError = 0;
    bool ok() const { return problem == ReadProblem::None; }
};

class QFile;
// The whole file, read once; its stamp as it was opened, when asked for.
ReadResult ReadRegularFile(const QString& path, QByteArray* bytes, qint64 limit = kLargestReadFile,
                           FileStamp* stamp = nullptr);
// ReadRegularFile a piece of pieceSize bytes at a time, pause asked after
// each piece: a pause that answers true ends the
// reading there, *stopped is set and *bytes is left as it was (the result is
// ok). What a reading that must end when asked, however large the file,
// uses.
ReadResult ReadRegularFileInPieces(const QString& path, QByteArray* bytes, qsizetype pieceSize,
                                   const std::function<bool()>& pause, bool* stopped, qint64 limit = kLargestReadFile);
// The first bytes of a regular file, at most size of them (all of a shorter
// file), whatever the file's length: what its kind is told by.
ReadResult ReadRegularFileHead(const QString& path, qsizetype size, QByteArray* bytes);
// A regular file opened to be read as it goes (into file, which must not be
// open), under the rules of ReadRegularFile and its limit on the file's
// length: what a reading that never holds the whole file uses. The file
// closes its descriptor.
ReadResult OpenRegularFile(const QString& path, QFile* file, qint64 limit = kLargestReadFile);
// A regular file that can be opened for reading (checked without blocking
// on a pipe).
bool IsReadableRegularFile(const QString& path);
// A name that reached the program from the system in bytes that are not
// valid UTF-8 ("bad\xFF\xFE.htm") holds U+FFFD in their place and can no
// longer name the file: such a file cannot be opened. The sentence that says
// so for a path of that kind that names nothing; "" for any other path.
QString UnencodableNameText(const QString& path);
// What is said of a file that Corvane does not open for its size (larger
// than kLargestReadFile): "It is larger than 1 GB, too large for Corvane to
// open."
QString TooLargeToOpenText();
// "<file> is larger than 1 GB." and the like, for a message.
QString ReadProblemText(const ReadResult& result, const QString& path, qint64 limit = kLargestReadFile);

// The file's stamp (core/FileStamp.h) as its name finds it now.
FileStamp StampOf(const QString& path);
// The test of every save over a file that was read (or last written) with
// the stamp known: true when the file is there and its stamp differs, that
// is, another writer changed it since. A file that is gone, and a stamp of
// no file, lose nothing when the file is written anew.
bool FileChangedSince(const QString& path, const FileStamp& known);
// True when both names lead to one file on the disk (its device and inode):
// the same name, a symbolic link, another spelling or a hard link.
bool IsOneFileOnDisk(const QString& path, const QString& other);
