#pragma once
// The backend behind core/Ui.h: what a message box, a file, colour, font or
// input dialog, one of our modal dialogs, opening an address and starting a
// program come to. The real one shows and starts them; tests install a
// scripted one that answers and records instead. Only the code that installs
// or implements a backend includes this header.

#include "core/MessageBoxCodes.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QUrl;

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
} // namespace Ui
