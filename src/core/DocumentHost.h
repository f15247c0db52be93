#pragma once
// The main window's documents, as the core and the libraries above it reach
// them: the active document, the window area and its order. One of the roles
// of the host (core/AppHost.h); a unit that only needs documents includes
// this header alone.

#include <QList>
#include <QString>

class QWidget;
class TextControl;

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The active document window and its text control, or nothing.
    virtual QWidget* ActiveDocument() = 0;
    virtual TextControl* ActiveTextBox() = 0;
    virtual QString ActiveCaption() = 0;

    // A new document window joins the window area (the main window then
    // follows its modified state, which sets the Save button).
    virtual void AddDocumentWindow(QWidget* window) = 0;
    virtual void ActivateDocumentWindow(QWidget* window) = 0;
    virtual QList<QWidget*> DocumentWindowsInOrder() = 0;
    // Arranges the document windows: 0 cascade, 1 tile horizontally (one
    // above the other), 2 tile vertically (side by side), 3 line up the
    // icons of minimised windows.
    virtual void Arrange(int arrangement) = 0;
    // Activates the next document window in the window area's order, or
    // the previous one; a single window stays active.
    virtual void SwitchDocumentWindow(bool next) = 0;
};

// The current host's documents.
DocumentHost& HostDocuments();
