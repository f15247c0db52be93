#pragma once
// Everything that waits for the user or leaves the program goes through here:
// message boxes, the file, colour and font dialogs, our own modal dialogs,
// opening a file or address with its program, and starting outside programs.
// Tests install a scripted backend that answers and records instead.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;
class QUrl;

inline const QString kAppTitle = QStringLiteral("Corvane 2002");

// Message box styles and answers, numbered as the program's messages use them.
enum MsgBoxStyle : int {
    MbOkOnly = 0, MbOkCancel = 1, MbAbortRetryIgnore = 2, MbYesNoCancel = 3, MbYesNo = 4, MbRetryCancel = 5,
    MbCritical = 16, MbQuestion = 32, MbExclamation = 48, MbInformation = 64,
    MbDefaultButton2 = 256, MbDefaultButton3 = 512,
};
enum MsgBoxResult : int { MbOk = 1, MbCancel = 2, MbAbort = 3, MbRetry = 4, MbIgnore = 5, MbYes = 6, MbNo = 7 };

struct MessageRequest {
    QString prompt;
    int style = MbOkOnly;
    QString title;
};

struct FileDialogRequest {
    enum Mode { Open, OpenMany, Save };
    Mode mode = Open;
    QString title;
    QString initialFolder;
    QString fileName;
    QStringList filters;      // Qt form: "Description (*.a *.b)"
    int filterIndex = 0;      // 0-based
    // Save: the dialog itself asks before a chosen file is replaced; off when
    // the caller asks (CommonDialog with OFN_OVERWRITEPROMPT).
    bool confirmOverwrite = true;
};

struct FileDialogResult {
    bool accepted = false;
    QStringList files;        // full paths
    int filterIndex = 0;      // 0-based, the filter in use when the dialog closed
};

class UiBackend {
public:
    virtual ~UiBackend() = default;
    virtual int MessageBox(const MessageRequest& request);
    virtual FileDialogResult FileDialog(const FileDialogRequest& request);
    virtual std::optional<QColor> ColorDialog(const QColor& initial, const QString& title);
    virtual std::optional<QFont> FontDialog(const QFont& initial, const QString& title);
    // Runs one of our own modal dialogs; returns its result code.
    virtual int ExecDialog(QDialog& dialog);
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok);
    virtual bool OpenUrl(const QUrl& url);
    virtual bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder);
};

namespace Ui {
UiBackend& Backend();
void SetBackend(UiBackend* backend);   // nullptr restores the real one

// The message box with the application's title unless one is given.
int MsgBox(const QString& prompt, int style = MbOkOnly, const QString& title = QString());
// The width a message box takes at least, so that its title bar shows the whole title.
int MessageBoxWidthForTitle(const QString& title);
int ExecDialog(QDialog& dialog);
// The window a message or a file, colour, font or input dialog belongs to:
// the open modal dialog, else the active tool window (the site manager,
// Global Find and Replace...) that asked for it, else the main window.
QWidget* DialogParent();
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok = nullptr);
bool OpenUrl(const QUrl& url);
bool OpenFile(const QString& path);
// Starts a program with an argument list; never through a shell.
bool StartProgram(const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {});
} // namespace Ui
