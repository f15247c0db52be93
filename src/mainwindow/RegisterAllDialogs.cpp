/*
 * Calls each library's registration function in turn. This gives every dialog name its handler in
 * the registry before any main window builds the menus and toolbar buttons that look those names
 * up.
 */
#include "mainwindow/RegisterAllDialogs.h"

#include "core/RegisterCore.h"
#include "editor/RegisterEditor.h"
#include "styles/RegisterStyles.h"
#include "insert/RegisterInsert.h"
#include "page/RegisterPage.h"
#include "tables/RegisterTables.h"
#include "frames/RegisterFrames.h"
#include "effects/RegisterEffects.h"
#include "site/RegisterSite.h"
#include "stats/RegisterStats.h"
#include "mainwindow/RegisterMainWindow.h"

void RegisterAllDialogs()
{
    RegisterCoreDialogs();
    RegisterEditorDialogs();
    RegisterStylesDialogs();
    RegisterInsertDialogs();
    RegisterPageDialogs();
    RegisterTablesDialogs();
    RegisterFramesDialogs();
    RegisterEffectsDialogs();
    RegisterSiteDialogs();
    RegisterStatsDialogs();
    RegisterMainWindowDialogs();
}
