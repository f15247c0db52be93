#pragma once
// How the core reaches the main window and the active document.
//
// The core owns this interface; the main window implements every method and
// registers itself at start-up. Until then (and in tests of the core alone)
// NullAppHost (core/NullAppHost.h) answers: no active document, no status bar.

#include <QList>
#include <QString>

class QWidget;
class RichTextBox;

class AppHost {
public:
    virtual ~AppHost() = default;

    virtual QWidget* MainWindow() = 0;
    // The active document window and its text control, or nothing.
    virtual QWidget* ActiveDocument() = 0;
    virtual RichTextBox* ActiveTextBox() = 0;
    virtual QString ActiveCaption() = 0;

    // Panel 1 of the main window's status bar; panels are numbered from 1.
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    virtual QString MainCaption() = 0;

    // Documents in the main window: a new document window joins the window
    // area (the main window then follows its modified state, which sets the
    // Save button); the toolbar buttons that need a document follow whether
    // one is open.
    virtual void AddDocumentWindow(QWidget* window) = 0;
    virtual void ActivateDocumentWindow(QWidget* window) = 0;
    virtual QList<QWidget*> DocumentWindowsInOrder() = 0;
    virtual void EnableDocumentButtons() = 0;
    virtual void DisableDocumentButtons() = 0;
    // Shows or hides one of the toolbars that can be hidden, by its key in
    // the settings section "Toolbars": "File", "Format", "Insert", "Tools".
    virtual void ShowToolbar(const QString& key, bool visible) = 0;
    // Arranges the document windows: 0 cascade, 1 tile horizontally (one
    // above the other), 2 tile vertically (side by side), 3 line up the
    // icons of minimised windows.
    virtual void Arrange(int arrangement) = 0;
    // Activates the next document window in the window area's order, or
    // the previous one; a single window stays active.
    virtual void SwitchDocumentWindow(bool next) = 0;
    // The recent-file items of the main window's own File menu, 1 to 10.
    virtual QString RecentFileCaption(int index) = 0;
    virtual void SetRecentFileItem(int index, const QString& caption) = 0;
    // The recent-project items of the main window's own File menu, 1 to 5.
    virtual void SetRecentProjectItem(int index, const QString& caption, bool visible) = 0;
    // Refreshes the side bar's file list (a new file shows in it).
    virtual void RefreshFileList() = 0;
    // Closes the main window, which closes every document first.
    virtual void CloseMainWindow() = 0;
    // Opens the help window on a topic number (0: contents).
    virtual void ShowHelpTopic(int topic) = 0;

    // The side bar: shown or hidden with the File List ticks, docked left or right.
    virtual void ShowSideBar(bool shown) = 0;
    virtual void DockSideBar(bool left) = 0;
    // Rebuilds the Custom group of the shortcut bar from the stored buttons.
    virtual void LoadCustomButtons() = 0;
    // The error-list pane at the bottom of the main window: its text becomes
    // the given text (the validator's errors and warnings) and it is shown.
    virtual void ShowErrorList(const QString& text) = 0;
};

AppHost& Host();
void SetHost(AppHost* host);   // nullptr restores the host that does nothing
