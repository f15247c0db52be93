#pragma once
// Opening and saving documents: the commands of the File menu, the Open
// dialog, and the document windows they make. The steps on one document
// (reading its bytes in, saving, reloading) are the Document's.

#include "editor/DocumentIO.h"

#include <QString>

class Document;
class DocumentWindow;

// The filter last chosen in the Open dialog; 0 until one was chosen.
extern int OpenFilterIndex;

void OpenDocumentsDialog();
// Opens one file in a new document window (a template as a new untitled
// page), or brings its window to the front. Returns the window, or nothing
// when the file could not be opened (the user has been told).
DocumentWindow* OpenDocumentFile(const QString& file);

// Saves the document under the file, asking the questions the save raises (a
// file another program changed, characters the encoding lacks) and telling
// the user why it was refused or failed. False when nothing was saved.
bool SaveDocumentTo(Document& document, const QString& file);
// The words of a save over a file that another writer may have changed, for
// every window that writes back a file it read: another instance of the
// program kept saving the file all the while the save waited (the message),
// and the question before a save replaces a change made since the file was
// read (true for Yes).
QString StillSavingMessage(const QString& file);
bool AskToReplaceChangedFile(const QString& file);
// Saves the active document under the file name; false when it failed.
bool SaveDocumentAs(const QString& file);
// Saves a given document window.
bool SaveDocumentWindow(DocumentWindow& form, const QString& file);
// File > Save: under the document's own file; Save As for an untitled document.
void SaveDocument(DocumentWindow& form);
// File > Save As: asks for a name (the Save As dialog) and saves under it.
void SaveDocumentUnderNewName(DocumentWindow& form);
// The click on recent-file item n of a document window's File menu.
void OpenRecentFile(DocumentWindow& form, int index);

// Colours a document window's text (Refresh Tag Colors): script comments
// for a caption ending in "cgi" or ".pl", tags otherwise.
void ColorizeDocument(DocumentWindow& form);
// The same for a text just opened, created or imported, as it is shown: the
// window shows the page at once and colours the rest between events.
void ColorizeNewText(DocumentWindow& form);

// Closes the active window when it is the untouched first untitled document.
void CloseReplaceableFirstWindow();
