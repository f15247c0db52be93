#include "mainwindow/ApplicationState.h"

#include "core/CommonDialog.h"
#include "core/PreferencesDialog.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"
#include "editor/OutsidePrograms.h"
#include "editor/Printing.h"
#include "editor/SpellEngine.h"
#include "editor/FindReplaceWindow.h"
#include "effects/AppletDialog.h"
#include "insert/SpecialCharactersWindow.h"
#include "mainwindow/AutoSave.h"
#include "site/GlobalReplaceWindow.h"
#include "site/SiteManager.h"
#include "site/SiteState.h"
#include "site/ImageViewerWindow.h"
#include "styles/StyleRule.h"
#include "tables/TableModel.h"

#include <QWidget>

void ResetApplicationState()
{
    // The windows that live on beyond their opener, each its module's one
    // instance: a fresh start has none of them open.
    for (QWidget* window : std::initializer_list<QWidget*>{
             PreferencesDialog::Instance(), FindReplaceWindow::Instance(), AppletDialog::Current(), SpecialCharactersWindow::Current(),
             SiteManager::Instance(true), SiteManager::Instance(false), ImageViewerWindow::Instance(), GlobalReplaceWindow::Instance()})
        delete window;

    // Core: the preference variables, the shared variables and the file
    // dialogs, which keep what their last user set (folder, filter, name).
    prefs = Preferences{};
    shared = SharedState{};
    CmnDlg() = CommonDialog{};
    MainCommonDialog() = CommonDialog{};

    // Editor: the find state, the document table, the filter the Open dialog
    // chose last, the last print job, the spelling dictionary (words added
    // or ignored in this run) and the copies previews made.
    findState = FindState{};
    Documents().Clear();
    OpenFilterIndex = 0;
    ResetLastPrintJob();
    ResetSharedSpellDictionary();
    RemovePreviewFiles();

    // The table wizard's model, the page's style collection and the style
    // dialogs' mode, the site check's results.
    tableModel = TableModel{};
    ReleasePageStyles();
    CSSMode = 0;
    siteState = SiteState{};

    // Main window: the backup links told of.
    ResetBackupWarnings();
}
