// The pop-up menus of the side bar's file list and folder list, owned by the
// document window; the main window pops up those of the active window.

#include "core/DialogNames.h"
#include "editor/FileListCommands.h"
#include "editor/DocumentWindow.h"
#include "editor/MenuItems.h"

#include <QAction>
#include <QMenu>

void BuildFileListMenus(DocumentWindow& form)
{
    QMenu* menu = form.fileListMenu();
    form.AddItem(menu, QStringLiteral("mnuRightFileOpen"), QStringLiteral("Open file(s)..."), [] { OpenSelectedListedFiles(); });
    QMenu* show = form.AddSubmenu(menu, QStringLiteral("mnuFileView"), QStringLiteral("&Show"));
    QAction* views[] = {
        form.AddItem(show, QStringLiteral("mnuHTMLview"), QStringLiteral("&HTML Files"),
                     [&form] { SetFileListView(form, QStringLiteral("html")); }),
        form.AddItem(show, QStringLiteral("mnuImageview"), QStringLiteral("&Images"),
                     [&form] { SetFileListView(form, QStringLiteral("image")); }),
        form.AddItem(show, QStringLiteral("mnuBothview"), QStringLiteral("&Both HTML and Images"),
                     [&form] { SetFileListView(form, QStringLiteral("both")); }),
        form.AddItem(show, QStringLiteral("mnuAllFileview"), QStringLiteral("&All Files"),
                     [&form] { SetFileListView(form, QStringLiteral("all")); })};
    for (QAction* item : views)
        item->setCheckable(true);
    NamedItem(form.AddItem(menu, QStringLiteral("mnuRightFileView"), QStringLiteral("&View with Image Viewer..."),
                           [&form] { ViewListedPicture(form); }),
              DialogName::frmPicViewer);
    form.AddSeparator(menu);
    form.AddItem(menu, QStringLiteral("mnuFileCopy"), QStringLiteral("&Copy..."), [] { ShowCopyDialog(); });
    form.AddItem(menu, QStringLiteral("mnuFileMove"), QStringLiteral("&Move..."), [] { ShowMoveDialog(); });
    form.AddItem(menu, QStringLiteral("mnuRename"), QStringLiteral("&Rename..."), [] { ShowRenameDialog(); });
    form.AddItem(menu, QStringLiteral("mnuFileDelete"), QStringLiteral("&Delete..."), [] { DeleteSelectedListedFiles(); });
    form.AddSeparator(menu);
    NamedItem(form.AddItem(menu, QStringLiteral("mnuVerify"), QStringLiteral("Check &Links..."), [] { CheckLinksOfListedPage(); }),
              DialogName::SiteMngr);
    form.AddItem(menu, QStringLiteral("mnuRightFileProps"), QStringLiteral("&Properties..."),
                 [&form] { ShowListedFileProperties(form); });

    form.AddItem(form.folderListMenu(), QStringLiteral("mnuRightFileMenu2NewFolder"), QStringLiteral("&New Folder..."),
                 [] { ShowNewFolderDialog(); });
}
