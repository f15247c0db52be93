#pragma once
// How the core reaches the main window and the active document.
//
// The core owns this interface; the main window implements it and registers
// itself at start-up. Until then (and in tests of the core alone) a host that
// does nothing answers: no active document, no status bar.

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

    // Panel 1 of the main window's status bar.
    virtual void SetStatusText(const QString&) {}

    // The side bar: shown or hidden with the File List ticks, docked left or right.
    virtual void ShowSideBar(bool) {}
    virtual void DockSideBar(bool /*left*/) {}
    // Rebuilds the Custom group of the shortcut bar from the stored buttons.
    virtual void LoadCustomButtons() {}
};

AppHost& Host();
void SetHost(AppHost* host);   // nullptr restores the host that does nothing
