#include "core/Ui.h"
#include "core/UiBackend.h"
#include "core/WindowChromeHost.h"

#include "core/DialogParts.h"
#include "core/KeysBackToOpener.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace {

UiBackend* currentBackend = nullptr;

// The window of the innermost Ui::OwnerScope.
QPointer<QWidget>& scopedOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

QWidget* dialogParent()
{
    // A program without widgets (one that only reads and writes settings)
    // has no window to put a message over.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* owner = scopedOwner(); owner && owner->isVisible())
        return owner;
    // A message belongs to the window that asked for it: a modeless tool
    // window that is active keeps its message over it, and stays in front
    // of the main window once the message is answered.
    QWidget* main = HostChrome().MainWidget();
    QWidget* active = QApplication::activeWindow();
    // A pop-up menu that asked stands for the window it belongs to.
    if (active && active->windowType() == Qt::Popup && active->parentWidget())
        active = active->parentWidget()->window();
    if (active && active != main && active->isVisible() && !active->isMinimized() && !active->inherits("QToolBar")
        && (active->windowType() == Qt::Window || active->windowType() == Qt::Dialog || active->windowType() == Qt::Tool))
        return active;
    if (main)
        return main;
    return active;
}

// The room a window manager's title bar takes beside the title: the window's
// icon and its buttons.
constexpr int kTitleBarRoom = 150;

// The file dialogs' size at least, in pixels.
constexpr int kFileDialogWidth = 860;
constexpr int kFileDialogHeight = 520;

// The name filter of a program picker (kProgramsFilter of the common dialog).
const QString kProgramsNameFilter = QStringLiteral("Programs (*)");

// What a file dialog lists under "Programs": folders, and the files this
// user may run.
class ProgramsOnly : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetProgramsOnly(bool on)
    {
        if (on == on_)
            return;
        on_ = on;
        invalidateFilter();
    }
    // The file list keeps its own order (folders first, names without letter case).
    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!on_ || !files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool on_ = false;
};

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
    ApplyDialogHints(box);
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
    // "Programs" lists the executable files (and every folder, to reach them).
    auto* programs = new ProgramsOnly(&dialog);
    dialog.setProxyModel(programs);
    const auto listFor = [programs](const QString& nameFilter) {
        programs->SetProgramsOnly(nameFilter == kProgramsNameFilter);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, listFor);
    listFor(dialog.selectedNameFilter());
    // Wide enough for the size, type and date columns beside the names,
    // which take the room they need; the names have the rest.
    if (const QScreen* screen = dialog.screen()) {
        const QRect area = screen->availableGeometry();
        dialog.resize(std::min(area.width() * 9 / 10, std::max(dialog.sizeHint().width(), kFileDialogWidth)),
                      std::min(area.height() * 9 / 10, std::max(dialog.sizeHint().height(), kFileDialogHeight)));
    }
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    ApplyDialogHints(dialog);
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
    QColorDialog dialog(initial, dialogParent());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    ApplyDialogHints(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> UiBackend::FontDialog(const QFont& initial, const QString& title)
{
    QFontDialog dialog(initial, dialogParent());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    ApplyDialogHints(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

int UiBackend::ExecDialog(QDialog& dialog)
{
    return dialog.exec();
}

QString UiBackend::InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    ApplyDialogHints(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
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
    return currentBackend ? *currentBackend : real;
}

void SetBackend(UiBackend* backend)
{
    currentBackend = backend;
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    const KeysBackToOpener keysBack(nullptr, dialogParent());
    return Backend().MessageBox(MessageRequest{prompt, style, title.isEmpty() ? kAppTitle : title});
}

int ExecDialog(QDialog& dialog)
{
    ApplyDialogHints(dialog);
    const KeysBackToOpener keysBack(&dialog);
    return Backend().ExecDialog(dialog);
}

QWidget* DialogParent()
{
    return dialogParent();
}

OwnerScope::OwnerScope(QWidget* owner) : previous_(scopedOwner())
{
    scopedOwner() = owner ? owner->window() : nullptr;
}

OwnerScope::~OwnerScope()
{
    scopedOwner() = previous_;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok)
{
    bool accepted = false;
    const KeysBackToOpener keysBack(nullptr, dialogParent());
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
