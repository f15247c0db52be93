#pragma once
// The table of open documents: one slot per document window, numbered from 1.
// A closed slot is reused (the lowest first) before the table grows. Each
// slot lists the window and follows its document: the slot is closed when the
// document closes, and keeps the document's modified state.

#include "editor/Document.h"

#include <QPointer>
#include <QString>
#include <vector>

class DocumentWindow;

struct DocumentSlot {
    bool Closed = false;     // the slot's document was closed; the slot is free
    bool Modified = false;   // the document's text differs from its file
};

class DocumentTable {
public:
    // The slot for a new document window: the lowest closed slot (marked in
    // use again) or a new one at the end.
    int FindFreeDocumentSlot();
    // True when at least one slot is in use.
    bool AnyDocumentsOpen() const;
    // The highest slot number; 0 while the table was never allocated.
    int UpperBound() const { return static_cast<int>(slots_.size()) - 1 < 0 ? 0 : static_cast<int>(slots_.size()) - 1; }
    bool IsValid(int n) const { return n >= 1 && n < static_cast<int>(slots_.size()); }

    DocumentSlot& Slot(int n);
    DocumentWindow* Window(int n) const;
    // Lists the window in slot n; the slot follows the window's document from now on.
    void SetWindow(int n, DocumentWindow* window);
    // The open document windows in slot order.
    std::vector<DocumentWindow*> OpenWindows() const;

    void Clear();

private:
    std::vector<DocumentSlot> slots_;       // element 0 unused
    std::vector<QPointer<DocumentWindow>> windows_;  // parallel to slots_
    DocumentSlot scratch_;                  // answers for slot numbers outside the table
};

DocumentTable& Documents();

// The slot number of the most recently created document window.
int FindFreeDocumentSlot();
bool AnyDocumentsOpen();
// True when a document window shows the file, under this name or another
// one; that window is brought to the front when asked.
bool IsDocumentOpen(const QString& file, bool bringToFront);
// The window that shows the file, under this name or another one; null when none does.
DocumentWindow* DocumentWindowFor(const QString& file);
// A new document window in the first free slot, loaded but not yet shown.
DocumentWindow* CreateDocumentWindow();
// Opens a new empty untitled document window ("Untitled:" and its slot) and
// makes it the active document.
DocumentWindow* NewBlankDocument();

// The active document window, or nothing.
DocumentWindow* ActiveForm();
