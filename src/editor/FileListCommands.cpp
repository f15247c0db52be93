/*
 * The side bar's file-list commands: opening, viewing, copying, moving, renaming and deleting
 * listed files, checking a page's links, making a folder and switching the list's view. Each reads
 * the list's folder, current file and selection through HostFileList, joins them into full paths,
 * and passes the work to the document table, the dialog registry or the copy/move and new-folder
 * dialogs.
 */
#include "editor/FileListCommands.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/FileListHost.h"
#include "core/FileListNames.h"
#include "core/FilePropertiesDialog.h"
#include "core/Folders.h"
#include "core/TextControl.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/CopyMoveDialog.h"
#include "editor/NewFolderDialog.h"
#include "editor/DocumentWindow.h"
#include "editor/RecentFiles.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace {

// The current file's full path in the list's folder, or "" when no file is current, which callers
// take as nothing to do.
QString currentPath()
{
    const QString name = HostFileList().FileListCurrentFile();
    return name.isEmpty() ? QString() : JoinPath(HostFileList().FileListFolder(), name);
}

void showFileFunct(CopyMoveDialog::Operation operation)
{
    // Copy, Move and Rename all need a current file; without one the dialog is not opened at all.
    if (HostFileList().FileListCurrentFile().isEmpty()) {
        Ui::MsgBox(QStringLiteral("No file is selected."));
        return;
    }
    CopyMoveDialog dialog(operation, HostChrome().MainWidget());
    dialog.prepareForOperation();
    Ui::ExecDialog(dialog);
}

} // namespace

void OpenListedFile(const QString& path, bool replaceUntouchedFirst)
{
    // Only the first file of a batch may replace the untouched first window; each later file opens
    // in a window of its own.
    if (replaceUntouchedFirst)
        CloseReplaceableFirstWindow();
    OpenDocumentFile(path);
    RecordRecentFile(path);
    DocumentWindow* active = ActiveForm();
    // A style sheet, told by its caption (the full path) ending ".css" in any letter case, also
    // opens the style manager for that window.
    if (active && active->Caption().right(4).toLower() == QLatin1String(".css"))
        ShowStyleManagerFor(*active, 1);
}

void OpenSelectedListedFiles()
{
    const QString folder = HostFileList().FileListFolder();
    bool first = true;
    for (const QString& name : HostFileList().FileListSelection()) {
        // Names that are not editable are skipped without using up the first-file flag, so the
        // first editable file still gets to replace the window.
        if (!IsEditableFileName(name))
            continue;
        OpenListedFile(JoinPath(folder, name), first);
        first = false;
    }
}

void ViewListedPicture(DocumentWindow& form)
{
    const QString path = currentPath();
    if (!path.isEmpty())
        Dialogs::Open(DialogName::ImageViewer, path);
    // The focus goes back to the text whether or not a picture was shown.
    form.textControl()->setFocus();
}

void ShowListedFileProperties(DocumentWindow& form)
{
    const QString path = currentPath();
    if (!path.isEmpty())
        ShowFileProperties(path, &form);
}

void ShowCopyDialog()
{
    showFileFunct(CopyMoveDialog::Operation::Copy);
}

void ShowMoveDialog()
{
    showFileFunct(CopyMoveDialog::Operation::Move);
}

void ShowRenameDialog()
{
    showFileFunct(CopyMoveDialog::Operation::Rename);
}

void DeleteSelectedListedFiles()
{
    if (HostFileList().FileListCurrentFile().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Nothing is selected"));
        return;
    }
    const QString folder = HostFileList().FileListFolder();
    QStringList failures;
    // Each selected file is asked about on its own, with No as the default button; No skips only
    // that file. The list is refreshed before the gathered failures are reported, so deleted files
    // are already gone from it.
    for (const QString& name : HostFileList().FileListSelection()) {
        const QString file = JoinPath(folder, name);
        const int answer = Ui::MsgBox(QStringLiteral("Are you sure you want to delete ") + file,
                                      MbYesNo | MbCritical | MbDefaultButton2, QStringLiteral("Delete File"));
        if (answer != MbYes)
            continue;
        const QString failure = DeleteListedFile(file);
        if (!failure.isEmpty())
            failures << file + QStringLiteral(": ") + failure;
    }
    HostFileList().RefreshFileList();
    ReportFileFailures(QStringLiteral("deleted"), failures);
}

void CheckLinksOfListedPage()
{
    const QString name = HostFileList().FileListCurrentFile();
    // Only pages, by their endings exactly as written.
    if (!name.endsWith(QLatin1String("htm")) && !name.endsWith(QLatin1String("html"))) {
        Ui::MsgBox(QStringLiteral("Corvane can't verify this type of file."));
        return;
    }
    shared.CurrentFolder = HostFileList().FileListFolder();
    // A trailing "/" lets the name be appended directly: "/site" and "a.htm" give "/site/a.htm".
    if (!shared.CurrentFolder.endsWith(u'/'))
        shared.CurrentFolder += u'/';
    // Beside the main window: the side bar stays usable while the page is checked.
    Dialogs::Open(DialogName::SiteManager, DialogArg::SiteCheck(shared.CurrentFolder + name, true));
}

void ShowNewFolderDialog()
{
    NewFolderDialog dialog(HostChrome().MainWidget());
    dialog.showFileListFolder();
    Ui::ExecDialog(dialog);
}

void SetFileListView(DocumentWindow& form, const QString& view)
{
    const std::optional<QString> pattern = FileListPatternFor(view);
    // A view with no pattern changes nothing: not the list, the setting or the check marks.
    if (!pattern)
        return;
    HostFileList().SetFileListPattern(*pattern);
    Settings::Save(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::FileList, view);
    const std::pair<const char*, QLatin1StringView> items[] = {{"html", MenuItem::FileListShowHtml},
                                                               {"image", MenuItem::FileListShowImages},
                                                               {"both", MenuItem::FileListShowBoth},
                                                               {"all", MenuItem::FileListShowAllFiles}};
    // Exactly the item whose value equals the view is checked and the other three are cleared:
    // "image" checks only the Images item. An item not found by name is skipped.
    for (const auto& [value, name] : items)
        if (QAction* item = form.Action(name))
            item->setChecked(view == QLatin1String(value));
}
