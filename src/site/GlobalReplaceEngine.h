#pragma once
// Finding and replacing one text in many files, without widgets: counting
// and replacing in a file's text, reading and writing the files so that no
// byte away from a replacement changes, and the report of a replace run.

#include "core/TextCodec.h"

#include <QDateTime>
#include <QString>

// The files the global find and replace lists.
inline const QString kGlobalReplacePattern = QStringLiteral("*.asp;*.dtd;*.html;*.htm;*.js;*.cgi;*.pl;*.shtml;*.xml;*.xsl");
inline const QString kGlobalReplaceReportName = QStringLiteral("Global Replace Report.txt");

// The occurrences of find in text, taken from left to right without
// overlapping; letter case ignored unless matchCase. An empty find text
// occurs nowhere.
qsizetype CountOccurrences(const QString& text, const QString& find, bool matchCase);

// Replaces the occurrences as CountOccurrences takes them: each search
// resumes right after the text put in for the previous one, so the
// replacement is never searched again. Returns the number replaced.
qsizetype ReplaceOccurrences(QString& text, const QString& find, const QString& replacement, bool matchCase);

// A file as the editor reads it: UTF-8 when valid (a byte order mark kept),
// otherwise Windows-1252; line ends untouched.
struct ReplaceFile {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};
// False when the file cannot be opened or read (a folder, a missing file, no permission).
bool ReadReplaceFile(const QString& path, ReplaceFile* file);

enum class ReplaceWriteResult {
    Written,
    ReadOnly,         // the file may not be written: it is left as it was
    NotRepresentable, // the text holds a character the file's encoding lacks: left as it was
    Failed,           // the write failed: the old file is whole
};
// Writes the text back in the file's encoding through a new file that
// replaces the old one only once it is complete. error: the system's reason.
ReplaceWriteResult WriteReplaceFile(const QString& path, const ReplaceFile& file, QString* error = nullptr);

// The report: a block head per replace run, a line per file, both ended by CR LF.
QString ReplaceReportHead(const QDateTime& when, const QString& find, const QString& replacement);
QString ReplaceReportLine(qsizetype count, const QString& path);

// The report file of one run, appended to and never truncated. It keeps the
// encoding the file already has (UTF-8 for a new file).
class ReplaceReport {
public:
    explicit ReplaceReport(const QString& path);
    QString Path() const { return path_; }
    // False when the file cannot be written.
    bool Append(const QString& text);

private:
    QString path_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};
