// The document window's View and Window menus.

#include "editor/Form2.h"

#include <QAction>
#include <QMenu>

void BuildViewMenu(Form2& form)
{
    QMenu* menu = form.OptionsMenu;
    form.mnuFileList = form.AddItem(menu, QStringLiteral("mnuFileList"), QStringLiteral("File &List"));
    form.mnuFileList->setCheckable(true);
    QMenu* toolbars = form.AddSubmenu(menu, QStringLiteral("mnuViewToolbars"), QStringLiteral("&Toolbars"));
    form.mnuViewToolbarFile = form.AddItem(toolbars, QStringLiteral("mnuViewToolbarFile"), QStringLiteral("File"));
    form.mnuViewToolbarTools = form.AddItem(toolbars, QStringLiteral("mnuViewToolbarTools"), QStringLiteral("Tools"));
    form.mnuViewToolbarFormat = form.AddItem(toolbars, QStringLiteral("mnuViewToolbarFormat"), QStringLiteral("Format"));
    form.mnuViewToolbarInsert = form.AddItem(toolbars, QStringLiteral("mnuViewToolbarInsert"), QStringLiteral("Insert"));
    for (QAction* item : {form.mnuViewToolbarFile, form.mnuViewToolbarTools, form.mnuViewToolbarFormat, form.mnuViewToolbarInsert})
        item->setCheckable(true);
}

void BuildWindowMenu(Form2& form)
{
    form.AddItem(form.Windowmenu, QStringLiteral("mnuCloseAll"), QStringLiteral("Cl&ose All"), [&form] { form.mnuCloseAll_Click(); });
}
