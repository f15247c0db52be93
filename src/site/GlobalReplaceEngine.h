#pragma once
// Finding and replacing one text in many files, without widgets: counting
// and replacing in a file's text, reading and writing the files so that no
// byte away from a replacement changes, and the report of a replace run.

#include "core/RegularFile.h"
#include "core/TextCodec.h"
#include "core/WriteResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class SafeFileWriter;
class SafeWriteBatch;

// The files the global find and replace lists.
inline const QString kGlobalReplacePattern = QStringLiteral("*.asp;*.dtd;*.html;*.htm;*.js;*.cgi;*.pl;*.shtml;*.xml;*.xsl");
inline const QString kGlobalReplaceReportName = QStringLiteral("Global Replace Report.txt");

// The occurrences of find in text, taken from left to right without
// overlapping; letter case ignored unless matchCase. A line break of the
// find text (CR LF, a lone CR or a lone LF) matches one whole line break of
// the text of any kind, as the editor's Find matches it (FindWholeHit), so
// that a file is searched as its CR LF twin would be. An empty find text
// occurs nowhere.
qsizetype CountOccurrences(const QString& text, const QString& find, bool matchCase);

// Replaces the occurrences as CountOccurrences takes them: each search
// resumes right after the text put in for the previous one, so the
// replacement is never searched again. Returns the number replaced. Each
// line break of the replacement is written in the text's own kind: that of
// the hit's line break of the same rank (its last one past them), or, for
// a hit without one, the text's first kind (CR LF when it has none); in a
// text of one kind, that kind. Where a lone CR would come to stand just
// before a lone LF (one CR LF, a line gone), the two runs of line breaks
// there trade places as an edit in the editor leaves them
// (LineBreaks::JoinedAt): the text keeps its CR LF twin's lines.
qsizetype ReplaceOccurrences(QString& text, const QString& find, const QString& replacement, bool matchCase);

// A file as the editor reads it (EncodingOf: UTF-16 after its byte order
// mark, UTF-8 when valid, a byte order mark kept, otherwise Windows-1252);
// line ends untouched.
struct ReplaceFile {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    FileStamp stamp;   // the file as it was read: its identity on the disk
};
// False when the file cannot be opened or read (a folder, a device, a named
// pipe, a missing file, no permission, a file too large to hold). The file's
// status is taken once, as it is read.
bool ReadReplaceFile(const QString& path, ReplaceFile* file);

enum class ReplaceWriteResult {
    Written,
    ReadOnly,         // the file may not be written: it is left as it was
    NotRepresentable, // the text holds a character the file's encoding lacks: left as it was
    Failed,           // the write failed: the old file is whole
    ChangedOnDisk,    // another program changed the file since it was read: left as that program made it
};
// Writes the text back in the file's encoding through the safe writer, only
// over the file as it was read (its stamp). failure: why it failed.
ReplaceWriteResult WriteReplaceFile(const QString& path, const ReplaceFile& file, WriteResult* failure = nullptr);

// One file of a run made ready for the window: read, its occurrences
// counted and, in a replace that found any, its new bytes in the file's
// encoding. What the window then does with it (refusing an open file,
// writing, the messages) stays with the window.
struct PreparedReplaceFile {
    bool read = false;            // false: it could not be opened or read
    FileStamp stamp;              // the file as it was read
    qsizetype count = 0;
    bool representable = true;    // false: the file's encoding lacks a character of the new text
    QByteArray bytes;             // the new file: a replace with hits only
};
// The count and the bytes are those of the decoded text searched with
// CountOccurrences or ReplaceOccurrences and encoded back; where a search on
// the file's own bytes finds exactly the same (case matched, or ignored for
// a find text of ASCII without a line break), the bytes are searched and
// nothing is decoded. A file without a hit keeps every byte.
PreparedReplaceFile PrepareReplaceFile(const QString& path, const QString& find, const QString& replacement,
                                       bool matchCase, bool replace);
// The same for a file's bytes already read.
PreparedReplaceFile PrepareReplaceBytes(const QByteArray& bytes, const QString& find, const QString& replacement,
                                        bool matchCase, bool replace);
// Writes the new bytes through the safe writer: into the batch, where they
// wait beside the file until it is committed (one sync, then the renames),
// or at once without one. They take the file's place only while it is as
// it was read (its stamp): a file another program changed meanwhile, whether
// before it was handed over, while it waited or just before its rename, is
// left as that program made it (ChangedOnDisk, or that result of the batch).
ReplaceWriteResult WritePreparedFile(SafeWriteBatch* batch, const QString& path, const PreparedReplaceFile& file,
                                     WriteResult* failure = nullptr);

// Prepares the files of a run on a few threads of its own, ahead of the
// caller, who takes them in the run's order. Preparing touches nothing
// shared: each file is read, decoded, searched and encoded on its own. A
// small window of files waits ready, so that memory stays bounded.
class ReplacePreparer {
public:
    ReplacePreparer(const QStringList& paths, const QString& find, const QString& replacement, bool matchCase,
                    bool replace);
    ~ReplacePreparer();
    ReplacePreparer(const ReplacePreparer&) = delete;
    ReplacePreparer& operator=(const ReplacePreparer&) = delete;
    // The file of the next index, waiting for it when needed; indexes are
    // taken from 0 up, each once.
    PreparedReplaceFile Take(qsizetype index);

private:
    void work();
    const QStringList paths_;
    const QString find_;
    const QString replacement_;
    const bool matchCase_;
    const bool replace_;
    // Each file's result, and whether it is there: a thread writes a slot
    // once, then the caller takes it, with no lock between them.
    std::vector<PreparedReplaceFile> results_;
    std::unique_ptr<std::atomic<bool>[]> ready_;
    std::atomic<qsizetype> next_ = 0;    // the next file a thread takes up
    std::atomic<qsizetype> taken_ = 0;   // the files the caller took
    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> threads_;
};

// The report: a block head per replace run, a line per file, both ended by CR LF.
QString ReplaceReportHead(const QDateTime& when, const QString& find, const QString& replacement);
QString ReplaceReportLine(qsizetype count, const QString& path);
// The line of a file another program changed during the run, which the run
// left as it was: its count is 0, and it says why.
QString ReplaceReportLineChanged(const QString& path);
// What is said of such a file, in its report line and the closing message.
inline const QString kChangedDuringReplace =
    QStringLiteral("changed by another program during the replace; left as it is");

// The report file of one run: opened once, the run's text added to its old
// text and written whole at the end, never truncated. It keeps the encoding
// the file already has (UTF-8 for a new file). Its name is a fixed one
// beside the user's files: a symbolic link under it is refused. A report
// another program changed during the run is left as that program made it.
class ReplaceReport {
public:
    explicit ReplaceReport(const QString& path);
    ~ReplaceReport();
    QString Path() const { return path_; }
    // Reads the old report and makes ready to write it anew; false when it
    // cannot be written (a link, a folder, a full disk...): Failure() says why.
    bool Begin();
    void Append(const QString& text);
    // Writes the old text and everything appended; false when that failed,
    // and the old report is then whole.
    bool Finish();
    const WriteResult& Failure() const { return failure_; }

private:
    QString path_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::unique_ptr<SafeFileWriter> writer_;
    QByteArray pending_;
    WriteResult failure_;
};
