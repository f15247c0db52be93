#pragma once
// The main window itself and what it carries around the documents: its
// caption, the status bar, the toolbars, its own recent-file and project
// items, the side bar and the error pane. One of the roles of the host
// (core/AppHost.h).

#include <QString>

class QWidget;

class WindowChromeHost {
public:
    virtual ~WindowChromeHost() = default;

    virtual QWidget* MainWidget() = 0;
    virtual QString MainCaption() = 0;
    // Closes the main window, which closes every document first.
    virtual void CloseMainWindow() = 0;

    // Panel 1 of the status bar; panels are numbered from 1.
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetStatusPanel(int panel, const QString& text) = 0;

    // Shows or hides one of the toolbars that can be hidden, by its key in
    // the settings section "Toolbars": "File", "Format", "Insert", "Tools".
    virtual void ShowToolbar(const QString& key, bool visible) = 0;

    // The recent-file items of the main window's own File menu, 1 to 10.
    virtual QString RecentFileCaption(int index) = 0;
    virtual void SetRecentFileItem(int index, const QString& caption) = 0;
    // The recent-project items of the main window's own File menu, 1 to 5.
    virtual void SetRecentProjectItem(int index, const QString& caption, bool visible) = 0;

    // The side bar: shown or hidden with the File List ticks, docked left or right.
    virtual void ShowSideBar(bool shown) = 0;
    virtual void DockSideBar(bool left) = 0;
    // Rebuilds the Custom group of the shortcut bar from the stored buttons.
    virtual void LoadCustomButtons() = 0;
    // Shows the validator's error and warning list in the pane above the status bar.
    virtual void ShowErrorList(const QString& text) = 0;
};

// The current host's main window.
WindowChromeHost& HostChrome();
