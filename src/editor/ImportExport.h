#pragma once
// Bringing text in other than by Open, and writing it out with other line ends:
// Import Text File (a plain text becomes an untitled page), Open Mac file and
// Open UNIX file (CR-only or LF-only line ends become CR LF), Insert File (a
// file's text at the caret) and Save As Mac or UNIX format.
//
// Files are decoded as the editor decodes them (TextCodec); the conversions
// work on the decoded text. Exports are written through the core's safe
// writer in the document's encoding; a character that encoding lacks brings
// up the question a save asks (UTF-8, character references or nothing). Only
// regular files are read.

#include "core/TextCodec.h"
#include "core/WriteResult.h"

#include <QByteArray>
#include <QString>

class DocumentWindow;

// The file dialogs' filters.
inline constexpr const char* kImportTextFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";
inline constexpr const char* kOpenMacFilter =
    "All Files (*.*)|*.*|Mac HTML Files (*.htm, *.html, *.shtml)|*.htm;*.html;*.shtml|CGI Files (*.cgi, *.pl)|*.cgi;*.pl|"
    "Cascading Style Sheets (*.css)|*.css|JavaScript Files (*.js)|*.js|XML Files (*.dtd, *.xml, *.xsl)|*.dtd;*.xml;*.xsl|"
    "Text Files (*.txt)|*.txt";
inline constexpr const char* kOpenUnixFilter =
    "All Files (*.*)|*.*|UNIX HTML Files (*.htm, *.html, *.shtml)|*.htm;*.html;*.shtml|CGI Files (*.cgi, *.pl)|*.cgi;*.pl|"
    "Cascading Style Sheets (*.css)|*.css|JavaScript Files (*.js)|*.js|XML Files (*.dtd, *.xml, *.xsl)|*.dtd;*.xml;*.xsl|"
    "Text Files (*.txt)|*.txt";
inline constexpr const char* kExportFilter =
    "All Files (*.*)|*.*|HTML Files (*.htm, *.html, *.shtml)|*.htm;*.html;*.shtml|CGI Files (*.cgi, *.pl)|*.cgi;*.pl|"
    "Cascading Style Sheets (*.css)|*.css|JavaScript Files (*.js)|*.js|XML Files (*.dtd, *.xml, *.xsl)|*.dtd;*.xml;*.xsl|"
    "Text Files (*.txt)|*.txt";
inline constexpr const char* kInsertFileFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html|ASP Files (*.asp)|*.asp|"
    "XML Files (*.dtd, *.xml, *.xsl)|*.dtd;*.xml;*.xsl";

// ---- the conversions, on texts --------------------------------------------

// Import Text File: ">" becomes "&gt;", then "<" becomes "&lt;", then every
// line break, whatever its kind (CR LF, a lone CR, a lone LF), becomes "<BR>"
// and CR LF. Nothing else changes.
QString TextFileToPage(const QString& text);
// Every line-end character (CR or LF) becomes CR LF.
QString ConvertLineEnds(const QString& text, QChar lineEnd);
// The content of an exported file: the text with every line break (CR LF,
// and a lone CR or LF of a text kept with its file's line breaks) made the
// format's own (CR for "Mac", LF for "UNIX"). A document's text lacks its
// file's final line break: one more follows, so that the whole file ends
// with it. A text kept as read (FileFormat::verbatim) holds the end of its
// file as it was, and nothing is added.
QString ExportFileText(const QString& text, const QString& kind, bool keptAsRead);
// The export of a page in broken UTF-16 (its bytes start with a UTF-16 byte
// order mark), which the editor reads byte for byte as Windows-1252: every
// line break of its UTF-16 (the code units CR LF, a lone CR, a lone LF) made
// the format's own code unit, every other byte as it is, its broken places
// (a lone surrogate, an odd last byte) too.
QByteArray ExportBrokenUtf16(const QByteArray& page, const QString& kind);

// Writes bytes through the core's safe writer. A file without write
// permission bits is not replaced. On a failure the old file is whole and the
// result says why.
WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);
// The message of a failed export or stripped file: "Error encountered while
// trying to open file." and the reason.
QString WriteErrorText(const WriteResult& result);
// The bytes of a text in a document's encoding; a text that encoding cannot
// hold is written as UTF-8 rather than lose characters.
QByteArray EncodeForDocument(const QString& text, TextEncoding encoding);

// ---- the commands -----------------------------------------------------------

void ChooseAndImportTextFile();
// Opens the text file as a new, modified, untitled page.
void ImportTextFile(const QString& file);
// Open Mac file ("Mac") or Open UNIX file ("UNIX") with its dialog.
void ImportForeignFile(const QString& kind);
// Opens the file in a new document window, each line-end character turned
// into CR LF. Returns the window, or nothing when the file could not be read.
DocumentWindow* OpenConvertedFile(const QString& file, QChar lineEnd);
// Save As Mac format ("Mac") or UNIX format ("UNIX") with its dialog. The
// document keeps its caption, modified flag and encoding, whatever the
// answer to the encoding question.
void ExportFile(DocumentWindow& form, const QString& kind);
// File > Insert File: a file's whole text in place of the selection.
void InsertFileAtCaret(DocumentWindow& form);

// The document window's File > Import/Export submenu and Insert File item.
void BuildImportExportItems(DocumentWindow& form);
