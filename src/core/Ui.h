#pragma once
// Everything that waits for the user or leaves the program goes through here:
// message boxes, the file, colour and font dialogs, our own modal dialogs,
// opening a file or address with its program, and starting outside programs.
// All of it goes through a backend (core/UiBackend.h) that tests replace.

#include "core/MessageBoxCodes.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;
class QUrl;

namespace Ui {
// The message box with the application's title unless one is given.
int MsgBox(const QString& prompt, int style = MbOkOnly, const QString& title = QString());
// The width a message box (or a small window) takes at least, so that its
// title bar shows the whole title.
int MessageBoxWidthForTitle(const QString& title);
int ExecDialog(QDialog& dialog);
// The window a message or a file, colour, font or input dialog belongs to:
// the open modal dialog, else the active tool window (the site manager,
// Global Find and Replace...) that asked for it, else the main window.
QWidget* DialogParent();
// While one lives, the messages and dialogs asked for belong to the given
// window (unless a modal dialog is open over it), whichever window the
// window system has made active meanwhile: a tool window's messages stay
// over it, and it stays in front once they are answered.
class OwnerScope {
public:
    explicit OwnerScope(QWidget* owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    QPointer<QWidget> previous_;
};
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok = nullptr);
bool OpenUrl(const QUrl& url);
bool OpenFile(const QString& path);
// Starts a program with an argument list; never through a shell.
bool StartProgram(const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {});
} // namespace Ui
