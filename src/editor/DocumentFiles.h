#pragma once
// Opening and saving documents.
//
// The document file format: the document's whole text followed by one CR LF.
// Reading drops exactly one trailing CR LF (after lone CR and LF have become
// CR LF), so that saving and opening again gives back the same text. Files are
// written through QSaveFile: a failed write leaves the old file whole.

#include "core/TextCodec.h"

#include <QString>

class CommonDialog;
class Form2;

// The file-error numbers and texts shown to the user.
struct FileError {
    int number = 0;       // 0: no error
    QString description;
    bool ok() const { return number == 0; }
};
FileError FileErrorFor(int number);

struct DocumentFile {
    FileError error;
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The text of a document file as the document shows it.
QString DocumentTextFromFileText(const QString& fileText);
DocumentFile ReadDocumentFile(const QString& path);
// Writes the text and one CR LF in the encoding; a text the encoding cannot
// hold is written as UTF-8 and the encoding is changed accordingly.
FileError WriteDocumentFile(const QString& path, const QString& text, TextEncoding& encoding);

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

// Colours a document window's text when it is opened, created or imported:
// script comments for a caption ending in "cgi" or ".pl", tags otherwise.
void ColorizeDocument(Form2& form);

// Closes the active window when it is the untouched first untitled document.
void CloseReplaceableFirstWindow();
