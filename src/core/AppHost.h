#pragma once
// How the core reaches the main window and the active document.
//
// The core owns this interface; the main window implements it and registers
// itself at start-up. Until then (and in tests of the core alone) a host that
// does nothing answers: no active document, no status bar.

#include <QList>
#include <QString>

class QWidget;
class RichTextBox;

class AppHost {
public:
    virtual ~AppHost() = default;

    virtual QWidget* MainWindow() { return nullptr; }
    // The active document window and its text control, or nothing.
    virtual QWidget* ActiveDocument() { return nullptr; }
    virtual RichTextBox* ActiveTextBox() { return nullptr; }
    virtual QString ActiveCaption() { return {}; }

    // Panel 1 of the main window's status bar; panels are numbered from 1.
    virtual void SetStatusText(const QString& text) { SetStatusPanel(1, text); }
    virtual void SetStatusPanel(int /*panel*/, const QString& /*text*/) {}
    virtual QString MainCaption() { return {}; }

    // Documents in the main window: a new document window joins the window
    // area; the toolbar buttons that need a document follow whether one is open.
    virtual void AddDocumentWindow(QWidget* /*window*/) {}
    virtual void ActivateDocumentWindow(QWidget* /*window*/) {}
    virtual QList<QWidget*> DocumentWindowsInOrder() { return {}; }
    virtual void SetSaveButtonEnabled(bool) {}
    virtual void EnableDocumentButtons() {}
    virtual void DisableDocumentButtons() {}
    // Shows or hides one of the toolbars that can be hidden, by its key in
    // the settings section "Toolbars": "File", "Format", "Insert", "Tools".
    virtual void ShowToolbar(const QString& /*key*/, bool /*visible*/) {}
    // Arranges the document windows: 0 cascade, 1 tile horizontally (one
    // above the other), 2 tile vertically (side by side), 3 line up the
    // icons of minimised windows.
    virtual void Arrange(int /*arrangement*/) {}
    // Activates the next document window in the window area's order, or
    // the previous one; a single window stays active.
    virtual void SwitchDocumentWindow(bool /*next*/) {}
    // The recent-file items of the main window's own File menu, 1 to 10.
    virtual QString RecentFileCaption(int /*index*/) { return {}; }
    virtual void SetRecentFileItem(int /*index*/, const QString& /*caption*/) {}
    // The recent-project items of the main window's own File menu, 1 to 5.
    virtual void SetRecentProjectItem(int /*index*/, const QString& /*caption*/, bool /*visible*/) {}
    // Refreshes the side bar's file list (a new file shows in it).
    virtual void RefreshFileList() {}
    // Closes the main window, which closes every document first.
    virtual void CloseMainWindow() {}
    // Opens the help window on a topic number (0: contents).
    virtual void ShowHelpTopic(int /*topic*/) {}

    // The side bar: shown or hidden with the File List ticks, docked left or right.
    virtual void ShowSideBar(bool) {}
    virtual void DockSideBar(bool /*left*/) {}
    // Rebuilds the Custom group of the shortcut bar from the stored buttons.
    virtual void LoadCustomButtons() {}
};

AppHost& Host();
void SetHost(AppHost* host);   // nullptr restores the host that does nothing
