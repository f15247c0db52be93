// The pop-up menus of the side bar's file list and folder list, owned by the
// document window; the main window pops up those of the active window.

#include "core/DialogNames.h"
#include "editor/FileListCommands.h"
#include "editor/DocumentWindow.h"
#include "editor/MenuItems.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QMenu>

// Fills the document window's file list pop-up menu and adds New Folder to its folder list menu.
// Each item is made through the window's AddItem with a menu item id and caption, and its lambda
// calls one of the file list commands. The lambdas that need the window hold a reference to it, so
// the window must outlive its menus. The four Show items are made checkable here, and
// SetFileListView sets which one carries the check. The image viewer and link check items also go
// through NamedItem with a dialog name.
void BuildFileListMenus(DocumentWindow& form)
{
    QMenu* menu = form.fileListMenu();
    form.AddItem(menu, MenuItem::FileListOpen, QStringLiteral("Open file(s)..."), [] { OpenSelectedListedFiles(); });
    QMenu* show = form.AddSubmenu(menu, MenuItem::FileListShowMenu, QStringLiteral("&Show"));
    QAction* views[] = {
        form.AddItem(show, MenuItem::FileListShowHtml, QStringLiteral("&HTML Files"),
                     [&form] { SetFileListView(form, QStringLiteral("html")); }),
        form.AddItem(show, MenuItem::FileListShowImages, QStringLiteral("&Images"),
                     [&form] { SetFileListView(form, QStringLiteral("image")); }),
        form.AddItem(show, MenuItem::FileListShowBoth, QStringLiteral("&Both HTML and Images"),
                     [&form] { SetFileListView(form, QStringLiteral("both")); }),
        form.AddItem(show, MenuItem::FileListShowAllFiles, QStringLiteral("&All Files"),
                     [&form] { SetFileListView(form, QStringLiteral("all")); })};
    for (QAction* item : views)
        item->setCheckable(true);
    NamedItem(form.AddItem(menu, MenuItem::FileListViewImage, QStringLiteral("&View with Image Viewer..."),
                           [&form] { ViewListedPicture(form); }),
              DialogName::ImageViewer);
    form.AddSeparator(menu);
    form.AddItem(menu, MenuItem::FileListCopy, QStringLiteral("&Copy..."), [] { ShowCopyDialog(); });
    form.AddItem(menu, MenuItem::FileListMove, QStringLiteral("&Move..."), [] { ShowMoveDialog(); });
    form.AddItem(menu, MenuItem::FileListRename, QStringLiteral("&Rename..."), [] { ShowRenameDialog(); });
    form.AddItem(menu, MenuItem::FileListDelete, QStringLiteral("&Delete..."), [] { DeleteSelectedListedFiles(); });
    form.AddSeparator(menu);
    NamedItem(form.AddItem(menu, MenuItem::FileListCheckLinks, QStringLiteral("Check &Links..."), [] { CheckLinksOfListedPage(); }),
              DialogName::SiteManager);
    form.AddItem(menu, MenuItem::FileListProperties, QStringLiteral("&Properties..."),
                 [&form] { ShowListedFileProperties(form); });

    form.AddItem(form.folderListMenu(), MenuItem::NewFolder, QStringLiteral("&New Folder..."),
                 [] { ShowNewFolderDialog(); });
}
