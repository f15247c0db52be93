#pragma once
// How the site tools reach the files of a site: existence, length, contents
// (whole, the first bytes that tell a file's kind, or read as it goes), date
// and the canonical path. The disk is the default; tests replace single
// answers (a file that exists but cannot be read) or count what is read by
// deriving from it, and may put such files in the disk's place for the site
// manager's windows (ReplaceDiskFiles). A replacement that answers
// ReadInPieces for a file answers Stream for it too.

#include "core/RegularFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Asked now and then while a check reads one file (a page's tags, an SVG
// file's IDs, as it goes), so that however long the file takes the window
// repaints and a stop is heard at once: the event loop may run there, and
// true ends the reading unfinished (the check ends with it). Once true it
// stays true.
using ReadingPause = std::function<bool()>;

// How a reading in pieces ended.
enum class FileReading { Read, Unreadable, Stopped };

class SiteFiles {
public:
    virtual ~SiteFiles() = default;
    // True when the file can be opened for reading (FileExists).
    virtual bool Exists(const QString& path);
    // Why the file cannot be opened for reading (none when it can): not
    // there, a folder, a device or a named pipe, not the user's to read.
    virtual ReadResult OpenProblem(const QString& path);
    // True for a folder: a link to it finds its index page.
    virtual bool IsFolder(const QString& path);
    // The length in bytes, -1 when it cannot be read (GetFileLength).
    virtual qint64 Length(const QString& path);
    // The whole file (a regular file of up to kLargestReadFile bytes), read
    // kReadPieceBytes at a time with pause asked after each piece: Stopped
    // when it said stop, and *bytes is then as it was.
    virtual FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause);
    // The whole file at once (ReadInPieces without a pause), or nothing
    // when it cannot be opened.
    std::optional<QByteArray> Read(const QString& path);
    // The first bytes of the file, at most size of them, whatever its
    // length; nothing when it cannot be opened.
    virtual std::optional<QByteArray> ReadHead(const QString& path, qsizetype size);
    // The whole file, when it is no longer than limit, and its stamp as it
    // was opened (what a save of the file compares later).
    virtual ReadResult ReadStamped(const QString& path, qint64 limit, QByteArray* bytes, FileStamp* stamp);
    // The file opened for reading from its first byte, to be read as it
    // goes (an SVG file's IDs); nothing when it cannot be read, by the same
    // rules as Read but for the length: what is read as it goes may be of
    // any length.
    virtual std::unique_ptr<QIODevice> Stream(const QString& path);
    virtual QDateTime Modified(const QString& path);
    // The path with symbolic links, "." and ".." resolved; the path itself
    // when the file does not exist.
    virtual QString Canonical(const QString& path);
};

// The files on disk, or the files a test put in their place.
SiteFiles& DiskFiles();
// Tests: the files DiskFiles answers with from now on (null: the disk again).
void ReplaceDiskFiles(SiteFiles* files);

// A folder with exactly one "/" at its end ("/" stays "/").
QString FolderWithSlash(const QString& folder);
// The folder part of a full path, up to and including its last "/".
QString FolderOfPath(const QString& path);
// The file's date and time in the system's short date and long time format.
QString FileDateText(const QDateTime& when);
