#pragma once
// The keys go back to the window a modal window was opened over once it has
// closed. Held while the modal window runs; when it ends and no window that
// takes keys is active, it asks the window system to activate that window
// (or, when it has gone too, the modal window still open, else the main
// window). A window system leaves no window active, or activates one that is
// closing too, when a window closes right after another (an effect window
// and then its chooser, a wizard's last message and then the wizard). Every
// modal window of ours, message box and common dialog runs under one
// (core/Ui.cpp, core/CommonDialog.cpp).

#include <QPointer>

class QWidget;

class KeysBackToOpener {
public:
    // A modal window of ours (modal) was opened over the modal window open
    // now, else the active window, else its parent's window. A message box
    // or a file, colour, font or input dialog (no modal window of ours)
    // belongs to the owner it comes up over (Ui::DialogParent): the keys go
    // back there even when the window system made another window active
    // meanwhile (a tool window's run that ends with a message after its
    // first message box closed).
    explicit KeysBackToOpener(const QWidget* modal, QWidget* owner = nullptr);
    ~KeysBackToOpener();
    KeysBackToOpener(const KeysBackToOpener&) = delete;
    KeysBackToOpener& operator=(const KeysBackToOpener&) = delete;

private:
    QPointer<QWidget> opener_;
    QPointer<const QWidget> modal_;
    // Without widgets (a program that only reads and writes settings) there
    // are no windows to give the keys to.
    bool hasWindows_ = false;
};
