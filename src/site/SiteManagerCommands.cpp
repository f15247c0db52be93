// The commands of the site manager's buttons and menus: the browser, the
// editor, Quick View, the graphics program, the properties of a file, global
// find and replace, the preferences and Exit.

#include "site/SiteManager.h"
#include "core/DialogNames.h"

#include "core/BrowserLaunch.h"
#include "core/SettingsKeys.h"
#include "core/DialogRegistry.h"
#include "core/FilePropertiesDialog.h"
#include "core/PagePaths.h"
#include "core/RegularFile.h"
#include "core/SharedState.h"
#include "core/TextCodec.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "site/LinkedFileKind.h"
#include "site/QuickViewChoice.h"
#include "site/SiteFiles.h"
#include "site/SiteState.h"

#include <QAction>
#include <QFile>
#include <QToolButton>

namespace {
const QString kAlreadyOpen = QStringLiteral("Document is already open in Corvane.");

// Says why the current file cannot be opened, when it cannot: "File does not
// exist." for one that is not there, else what it is (a folder, a device or
// a named pipe, a file the user may not read) as a save of it would name it.
// True when it said so.
bool tellUnreadable(const QString& file)
{
    const ReadResult opened = DiskFiles().OpenProblem(file);
    if (opened.ok())
        return false;
    if (opened.problem == ReadProblem::NotFound)
        Ui::MsgBox(QStringLiteral("File does not exist."));
    else
        Ui::MsgBox(ReadProblemText(opened, file), MbExclamation);
    return true;
}

// Opens a file in a new document window and brings the main window forward.
void openInEditor(const QString& file)
{
    if (OpenDocumentFile(file)) {
        if (QWidget* main = HostChrome().MainWidget()) {
            main->raise();
            main->activateWindow();
        }
    }
}
} // namespace

void SiteManager::enableCommands()
{
    // A command whose window is not part of the program is off.
    const bool replace = Dialogs::IsRegistered(DialogName::GlobalReplace);
    replaceButton->setEnabled(replace);
    globalReplaceItem->setEnabled(replace);
    preferencesItem->setEnabled(Dialogs::IsRegistered(DialogName::Preferences));
    openGraphicsItem->setEnabled(Dialogs::IsRegistered(DialogName::RunOutsideProgram));
    quickViewItem->setEnabled(Dialogs::IsRegistered(DialogName::QuickView));
}

// View with Browser, button: the file list's selection.
void SiteManager::viewSelectedInBrowser()
{
    if (refuseWhileBusy())
        return;
    const QString name = fileList->SelectedName();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Select a file in order to view it with browser."));
        return;
    }
    shared.CurrentFolder = FolderWithSlash(folderList->Path());
    shared.CurrentFile = shared.CurrentFolder + name;
    ShowFileInBrowser(SettingsKeys::Apps::Browser, shared.CurrentFile);
}

// View with Browser, Functions menu: the current file.
void SiteManager::viewCurrentInBrowser()
{
    if (refuseWhileBusy())
        return;
    ShowFileInBrowser(SettingsKeys::Apps::Browser, shared.CurrentFile);
}

// Open in Editor, button: the file list's selection.
void SiteManager::editSelectedFile()
{
    if (refuseWhileBusy())
        return;
    shared.CurrentFolder = FolderWithSlash(folderList->Path());
    shared.CurrentFile = shared.CurrentFolder + fileList->SelectedName();
    // A picture opened as text would be damaged by a save.
    if (IsPictureName(shared.CurrentFile))
        return;
    if (IsDocumentOpen(shared.CurrentFile, false)) {
        Ui::MsgBox(kAlreadyOpen);
        return;
    }
    openInEditor(shared.CurrentFile);
}

// Open with Corvane, Functions menu: the current file.
void SiteManager::editCurrentFile()
{
    if (refuseWhileBusy())
        return;
    if (tellUnreadable(shared.CurrentFile))
        return;
    if (IsPictureName(shared.CurrentFile))
        return;
    if (IsDocumentOpen(shared.CurrentFile, false)) {
        Ui::MsgBox(kAlreadyOpen);
        return;
    }
    openInEditor(shared.CurrentFile);
}

// Quick View from the Functions menu selects nothing.
void SiteManager::quickViewCurrentFile()
{
    if (refuseWhileBusy())
        return;
    siteState.QuickViewPosition = -1;
    siteState.QuickViewLength = 0;
    runQuickView();
}

void SiteManager::runQuickView()
{
    const QString file = shared.CurrentFile;
    if (tellUnreadable(file))
        return;
    siteState.QuickViewFile = QuickViewPage();
    // What the file is and how large, told before it is read: only a page
    // or a text that the text box takes is read whole.
    SiteFiles& files = DiskFiles();
    QuickViewChoice choice = ChooseQuickView(file, files);
    if (choice.shows == QuickViewShows::Text) {
        if (IsDocumentOpen(file, false))
            Ui::MsgBox(QStringLiteral("Document is already open in Corvane.  You will be allowed to view but not edit this document."));
        // A regular file only; its stamp is taken as it is read, for Save.
        QByteArray bytes;
        FileStamp stamp;
        const ReadResult read = files.ReadStamped(file, kQuickViewLargestText, &bytes, &stamp);
        if (read.problem == ReadProblem::TooLarge)
            choice = TooLargeTextNotice(file, stamp.size);   // it grew since its size was taken
        else if (!read.ok())
            choice.shows = QuickViewShows::Unreadable;
        else
            siteState.QuickViewFile = QuickViewPage(std::move(bytes), stamp);
    }
    if (choice.shows == QuickViewShows::Unreadable) {
        Ui::MsgBox(QStringLiteral("Can't open file: ") + file);
        return;
    }
    siteState.QuickViewShown = choice;
    Dialogs::Open(DialogName::QuickView);
}

void SiteManager::openGraphicsEditor()
{
    if (refuseWhileBusy())
        return;
    Dialogs::Open(DialogName::RunOutsideProgram, QStringLiteral("GraphicsProgram"));
}

// Properties: the file list's selection, whatever row was clicked.
void SiteManager::showSelectedProperties()
{
    if (refuseWhileBusy())
        return;
    ShowFileProperties(FolderWithSlash(fileList->Path()) + fileList->SelectedName(), this);
}

// Global find and replace, modal over the site manager.
void SiteManager::openGlobalReplace()
{
    if (refuseWhileBusy())
        return;
    Dialogs::Open(DialogName::GlobalReplace, QStringLiteral("modal"));
}

void SiteManager::openPreferences()
{
    if (refuseWhileBusy())
        return;
    Dialogs::Open(DialogName::Preferences);
}

void SiteManager::exitWindow()
{
    close();
}
