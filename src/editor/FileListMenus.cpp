// The pop-up menus of the side bar's file list and folder list, owned by the
// document window.

#include "editor/Form2.h"

#include <QAction>
#include <QMenu>

void BuildFileListMenus(Form2& form)
{
    QMenu* show = form.AddSubmenu(form.mnuRightFileMenu, QStringLiteral("mnuFileView"), QStringLiteral("&Show"));
    form.mnuHTMLview = form.AddItem(show, QStringLiteral("mnuHTMLview"), QStringLiteral("&HTML Files"));
    form.mnuImageview = form.AddItem(show, QStringLiteral("mnuImageview"), QStringLiteral("&Images"));
    form.mnuBothview = form.AddItem(show, QStringLiteral("mnuBothview"), QStringLiteral("&Both HTML and Images"));
    form.mnuAllFileview = form.AddItem(show, QStringLiteral("mnuAllFileview"), QStringLiteral("&All Files"));
    for (QAction* item : {form.mnuHTMLview, form.mnuImageview, form.mnuBothview, form.mnuAllFileview})
        item->setCheckable(true);
}
