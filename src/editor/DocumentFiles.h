#pragma once
// Opening and saving documents.
//
// The document file format: the document's whole text followed by one line
// break. A file keeps the encoding, the kind of line break (CR LF, LF or CR)
// and the final line break, or its lack, that it was read with (see
// TextCodec), so that opening and saving gives back every byte. Files are
// written through the core's safe writer: a failed write leaves the old file
// whole. A document remembers its file's stamp; a save over a file that
// another program changed since asks first.

#include "core/RegularFile.h"
#include "core/SafeWriter.h"
#include "core/TextCodec.h"

#include <QByteArray>
#include <QString>

class CommonDialog;
class Form2;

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

// The whole file, read once: only a regular file, and none too large to hold.
FileError ReadFileBytes(const QString& path, QByteArray* bytes, FileStamp* stamp = nullptr);
DocumentFile ReadDocumentFile(const QString& path);
// Writes the text (UTF-8 with CR LF line breaks, as the control holds it) in
// the format; characters its encoding lacks become character references.
FileError WriteDocumentFile(const QString& path, QByteArrayView utf8, const FileFormat& format,
                            const WriteOptions& options = {});
// Writes a text and one CR LF in the encoding (backup copies): a text the
// encoding cannot hold is written as UTF-8 and the encoding is changed accordingly.
FileError WriteDocumentFile(const QString& path, const QString& text, TextEncoding& encoding,
                            const WriteOptions& options = {});

// Before saving a window's text over its own file: when another program
// changed the file since it was opened or saved, asks whether to replace it.
// True when the save may go on.
bool ConfirmReplacingChangedFile(const Form2& form, const QString& file);

// Before a save: when the format's encoding cannot hold a character of the
// text, asks whether to save as UTF-8 (Yes), to write those characters as
// numeric character references (No, the format is kept) or not to save
// (Cancel: false). True, asking nothing, when the encoding holds every character.
bool ConfirmEncodingForSave(QByteArrayView utf8, FileFormat& format);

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

// The filter last chosen in the Open dialog; 0 until one was chosen.
extern int OpenFilterIndex;

void OpenDocumentsDialog();
// Opens one file in a new document window (a template as a new untitled
// page), or brings its window to the front. Returns the window, or nothing
// when the file could not be opened (the user has been told).
Form2* OpenDocumentFile(const QString& file);

QString GetSaveAsFileName();
// Saves the active document under the file name; false when it failed.
bool SaveDocumentAs(const QString& file);
// Saves a given document window.
bool SaveDocumentWindow(Form2& form, const QString& file);
void FileSave_Click(Form2& form);
void FileSaveAs_Click(Form2& form);

// Colours a document window's text (Refresh Tag Colors): script comments
// for a caption ending in "cgi" or ".pl", tags otherwise.
void ColorizeDocument(Form2& form);
// The same for a text just opened, created or imported, as it is shown: the
// window shows the page at once and colours the rest between events.
void ColorizeNewText(Form2& form);

// Closes the active window when it is the untouched first untitled document.
void CloseReplaceableFirstWindow();
