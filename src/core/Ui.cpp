#include "core/Ui.h"

#include "core/AppHost.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace {

UiBackend* current = nullptr;

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* main = Host().MainWindow())
        return main;
    return QApplication::activeWindow();
}

// The room a window manager's title bar takes beside the title: the window's
// icon and its buttons.
constexpr int kTitleBarRoom = 150;

} // namespace

int Ui::MessageBoxWidthForTitle(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

int UiBackend::MessageBox(const MessageRequest& request)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(request.title);
    box.setText(request.prompt);
    switch (request.style & 0x70) {
    case MbCritical: box.setIcon(QMessageBox::Critical); break;
    case MbQuestion: box.setIcon(QMessageBox::Question); break;
    case MbExclamation: box.setIcon(QMessageBox::Warning); break;
    case MbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // A message is plain text: a tag it names ("<HTML></HTML> tags") is
    // shown, not taken as markup.
    box.setTextFormat(Qt::PlainText);
    struct ButtonSpec { QMessageBox::StandardButton button; int result; };
    std::vector<ButtonSpec> buttons;
    switch (request.style & 0x7) {
    case MbOkCancel: buttons = {{QMessageBox::Ok, MbOk}, {QMessageBox::Cancel, MbCancel}}; break;
    case MbAbortRetryIgnore: buttons = {{QMessageBox::Abort, MbAbort}, {QMessageBox::Retry, MbRetry}, {QMessageBox::Ignore, MbIgnore}}; break;
    case MbYesNoCancel: buttons = {{QMessageBox::Yes, MbYes}, {QMessageBox::No, MbNo}, {QMessageBox::Cancel, MbCancel}}; break;
    case MbYesNo: buttons = {{QMessageBox::Yes, MbYes}, {QMessageBox::No, MbNo}}; break;
    case MbRetryCancel: buttons = {{QMessageBox::Retry, MbRetry}, {QMessageBox::Cancel, MbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, MbOk}}; break;
    }
    for (const auto& spec : buttons)
        box.addButton(spec.button);
    // Wide enough for the whole title (a message box sizes itself to its text).
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(Ui::MessageBoxWidthForTitle(request.title), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const int defaultIndex = (request.style & MbDefaultButton3) ? 2 : (request.style & MbDefaultButton2) ? 1 : 0;
    if (defaultIndex < static_cast<int>(buttons.size()))
        box.setDefaultButton(buttons[static_cast<size_t>(defaultIndex)].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& spec : buttons)
        if (spec.button == clicked)
            return spec.result;
    // Closed with Esc or the close box: Cancel where there is one, else the first button.
    for (const auto& spec : buttons)
        if (spec.result == MbCancel)
            return MbCancel;
    return buttons.front().result;
}

FileDialogResult UiBackend::FileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(dialogParent(), request.title, request.initialFolder);
    dialog.setNameFilters(request.filters.isEmpty() ? QStringList{QStringLiteral("All Files (*)")} : request.filters);
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog.selectNameFilter(request.filters[request.filterIndex]);
    switch (request.mode) {
    case FileDialogRequest::Open: dialog.setFileMode(QFileDialog::ExistingFile); break;
    case FileDialogRequest::OpenMany: dialog.setFileMode(QFileDialog::ExistingFiles); break;
    case FileDialogRequest::Save:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (!request.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        break;
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    FileDialogResult result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    if (result.accepted) {
        result.files = dialog.selectedFiles();
        result.filterIndex = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter()));
        if (result.filterIndex < 0)
            result.filterIndex = request.filterIndex;
    }
    return result;
}

std::optional<QColor> UiBackend::ColorDialog(const QColor& initial, const QString& title)
{
    const QColor color = QColorDialog::getColor(initial, dialogParent(), title);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QFont> UiBackend::FontDialog(const QFont& initial, const QString& title)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, dialogParent(), title);
    if (!ok)
        return std::nullopt;
    return font;
}

int UiBackend::ExecDialog(QDialog& dialog)
{
    return dialog.exec();
}

QString UiBackend::InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok)
{
    return QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal, defaultText, ok);
}

bool UiBackend::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool UiBackend::StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

namespace Ui {

UiBackend& Backend()
{
    static UiBackend real;
    return current ? *current : real;
}

void SetBackend(UiBackend* backend)
{
    current = backend;
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return Backend().MessageBox(MessageRequest{prompt, style, title.isEmpty() ? kAppTitle : title});
}

int ExecDialog(QDialog& dialog)
{
    return Backend().ExecDialog(dialog);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok)
{
    bool accepted = false;
    const QString text = Backend().InputBox(prompt, title.isEmpty() ? kAppTitle : title, defaultText, &accepted);
    if (ok)
        *ok = accepted;
    return accepted ? text : QString();
}

bool OpenUrl(const QUrl& url)
{
    return Backend().OpenUrl(url);
}

bool OpenFile(const QString& path)
{
    return Backend().OpenUrl(QUrl::fromLocalFile(path));
}

bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    return Backend().StartProgram(program, arguments, workingFolder);
}

} // namespace Ui
