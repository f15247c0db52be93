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
    QMenu* menu = form.mnuRightFileMenu;
    form.AddItem(menu, QStringLiteral("mnuRightFileOpen"), QStringLiteral("Open file(s)..."), [] { mnuRightFileOpen_Click(); });
    QMenu* show = form.AddSubmenu(menu, QStringLiteral("mnuFileView"), QStringLiteral("&Show"));
    form.mnuHTMLview = form.AddItem(show, QStringLiteral("mnuHTMLview"), QStringLiteral("&HTML Files"),
                                    [&form] { SetFileListView(form, QStringLiteral("html")); });
    form.mnuImageview = form.AddItem(show, QStringLiteral("mnuImageview"), QStringLiteral("&Images"),
                                     [&form] { SetFileListView(form, QStringLiteral("image")); });
    form.mnuBothview = form.AddItem(show, QStringLiteral("mnuBothview"), QStringLiteral("&Both HTML and Images"),
                                    [&form] { SetFileListView(form, QStringLiteral("both")); });
    form.mnuAllFileview = form.AddItem(show, QStringLiteral("mnuAllFileview"), QStringLiteral("&All Files"),
                                       [&form] { SetFileListView(form, QStringLiteral("all")); });
    for (QAction* item : {form.mnuHTMLview, form.mnuImageview, form.mnuBothview, form.mnuAllFileview})
        item->setCheckable(true);
    NamedItem(form.AddItem(menu, QStringLiteral("mnuRightFileView"), QStringLiteral("&View with Image Viewer..."),
                           [&form] { mnuRightFileView_Click(form); }),
              DialogName::frmPicViewer);
    form.AddSeparator(menu);
    form.AddItem(menu, QStringLiteral("mnuFileCopy"), QStringLiteral("&Copy..."), [] { mnuFileCopy_Click(); });
    form.AddItem(menu, QStringLiteral("mnuFileMove"), QStringLiteral("&Move..."), [] { mnuFileMove_Click(); });
    form.AddItem(menu, QStringLiteral("mnuRename"), QStringLiteral("&Rename..."), [] { mnuRename_Click(); });
    form.AddItem(menu, QStringLiteral("mnuFileDelete"), QStringLiteral("&Delete..."), [] { mnuFileDelete_Click(); });
    form.AddSeparator(menu);
    NamedItem(form.AddItem(menu, QStringLiteral("mnuVerify"), QStringLiteral("Check &Links..."), [] { mnuVerify_Click(); }),
              DialogName::SiteMngr);
    form.AddItem(menu, QStringLiteral("mnuRightFileProps"), QStringLiteral("&Properties..."),
                 [&form] { mnuRightFileProps_Click(form); });

    form.AddItem(form.mnuRightFileMenu2, QStringLiteral("mnuRightFileMenu2NewFolder"), QStringLiteral("&New Folder..."),
                 [] { mnuRightFileMenu2NewFolder_Click(); });
}
