#pragma once
// Reading and writing a document's file, and the file errors shown to the user.
//
// The document file format: the document's whole text followed by one line
// break. A file keeps the encoding, the kind of line break (CR LF, LF or CR)
// and the final line break, or its lack, that it was read with (see
// TextCodec), so that opening and saving gives back every byte. Files are
// written through the core's safe writer: a failed write leaves the old file
// whole.

#include "core/RegularFile.h"
#include "core/TextCodec.h"
#include "core/WriteResult.h"

#include <QByteArray>
#include <QString>
#include <functional>

class CommonDialog;

// The file-error numbers and texts shown to the user.
struct FileError {
    int number = 0;       // 0: no error
    QString description;
    // The reason, naming the file, and what became of the file on disk; for
    // a read-only file "Read-only file.  File not saved.".
    QString detail;
    bool ok() const { return number == 0; }
};
FileError FileErrorFor(int number);
FileError FileErrorFor(const WriteResult& result);
FileError FileErrorFor(const ReadResult& result, const QString& path);
// "Error#  61: Disk full" and, on the next line, the detail.
QString FileErrorMessage(const FileError& error);

struct DocumentFile {
    FileError error;
    QByteArray utf8;      // the text as the text control holds it
    FileFormat format;
    FileNotes notes;
    QString text() const { return Utf8ToText(utf8); }
};

// A name that reached the program in bytes that are not valid UTF-8 and so
// names no file (UnencodableNameText): says so, in the one message of every
// command that opens a file the user names, and returns true. False, saying
// nothing, for any other name.
bool TellNameIsNotUtf8(const QString& path);

// The whole file, read once: only a regular file, and none too large to hold.
FileError ReadFileBytes(const QString& path, QByteArray* bytes, FileStamp* stamp = nullptr);
DocumentFile ReadDocumentFile(const QString& path);
// Writes the text (UTF-8 with CR LF line breaks, as the control holds it) in
// the format; characters its encoding lacks become character references.
FileError WriteDocumentFile(const QString& path, QByteArrayView utf8, const FileFormat& format,
                            const WriteOptions& options = {});
// The same, with the writer's own account of a failure.
WriteResult WriteDocumentBytes(const QString& path, QByteArrayView utf8, const FileFormat& format,
                               const WriteOptions& options = {});
// A write of bytes over the file a window read (or last wrote) with the
// stamp known, as a document's save makes it: the file's save lock
// (core/SaveLock) is held from the check until the new file is in place, and
// the bytes are written only while the file is as the stamp says
// (FileChangedSince), or when replaceChanged says the user agreed. The
// writer is handed the file's stamp as that check found it
// (WriteOptions::expected) and looks again just before it puts the new bytes
// in place: a change another program makes while the bytes are written is
// met there, the file is left as that program made it, and the outcome is
// the same as for a change made before. The new stamp is the writer's own of
// the bytes it wrote: a program that writes the file the moment it is in
// place has changed it since.
struct StampedWrite {
    enum Kind {
        Written,
        SavedByAnotherInstance,   // another instance held the lock the whole wait: nothing was written
        ChangedOnDisk,            // another writer changed the file since, or while it was written: nothing was written
        Failed,                   // write says why, and what became of the file on disk
    };
    Kind kind = Written;
    WriteResult write;
    FileStamp stamp;   // once written: the stamp of the bytes written (WriteResult::stamp)
};
// The write itself (write), made under the lock once the check has passed
// with the options it must give the safe writer, returns the writer's
// account; a document writes its text that way without a copy of the whole
// file. Every save over a file read before goes through here: a document's
// and Quick View's.
StampedWrite WriteOverStamp(const QString& path, const std::function<WriteResult(const WriteOptions&)>& write,
                            const FileStamp& known, bool replaceChanged);
// The bytes, through the safe writer.
StampedWrite WriteOverStamp(const QString& path, QByteArrayView bytes, const FileStamp& known, bool replaceChanged);
// Writes a text and one CR LF in the encoding (backup copies): a text the
// encoding cannot hold is written as UTF-8 and the encoding is changed accordingly.
FileError WriteDocumentFile(const QString& path, const QString& text, TextEncoding& encoding,
                            const WriteOptions& options = {});

// Before a save: when the format's encoding cannot hold a character of the
// text, asks whether to save as UTF-8 (Yes), to write those characters as
// numeric character references (No, the format is kept) or not to save
// (Cancel: false). True, asking nothing, when the encoding holds every character.
bool ConfirmEncodingForSave(QByteArrayView utf8, FileFormat& format);
// The question itself, naming the first character the encoding lacks: MbYes, MbNo or MbCancel.
int AskHowToSaveLackingCharacter(char32_t first);

// What the status bar says about a file that was just opened: line breaks
// of mixed kinds, a file read as Windows-1252; empty when there is nothing to say.
QString OpeningNotes(const FileFormat& format, const FileNotes& notes);

// The common dialog of the main window, shared by the Open and Save As dialogs.
CommonDialog& MainCommonDialog();
inline constexpr const char* kDocumentFilter =
    "All Files (*.*)|*.*|Web page files (*.html, *.htm, *.shtml, *.asp)|*.html;*.htm;*.shtml;*.asp|"
    "HTML Files (*.htm, *.html, *.shtml)|*.htm;*.html;*.shtml|ASP Files (*.asp)|*.asp|"
    "CGI Files (*.cgi, *.pl)|*.cgi;*.pl|Cascading Style Sheets (*.css)|*.css|Cold Fusion Files (*.cfm)|*.cfm|"
    "JavaScript Files (*.js)|*.js|XML Files (*.dtd, *.xml, *.xsl)|*.dtd;*.xml;*.xsl|"
    "Corvane Template (*.cvt)|*.cvt|Text Files (*.txt)|*.txt";

// The folder of a file, ending in "/": where the Open and Save As dialogs start next time.
QString FolderOfFile(const QString& path);
// Asks for the name to save a document under (the Save As dialog); empty when cancelled.
QString GetSaveAsFileName();
