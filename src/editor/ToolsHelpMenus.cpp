// The document window's Tools and Help menus.

#include "editor/Form2.h"
#include "editor/InsertMenus.h"
#include "editor/MenuItems.h"

#include <QMenu>

void BuildToolsMenu(Form2& form)
{
    QMenu* menu = form.ToolsMenu;
    form.AddItem(menu, QStringLiteral("mnuColorize"), QStringLiteral("&Refresh Tag Colors"), [&form] { mnuColorize_Click(form); },
                 QKeySequence(Qt::Key_F2));
    form.AddItem(menu, QStringLiteral("mnuRepeat"), QStringLiteral("Repeat &Last Command"), [] { mnuRepeat_Click(); },
                 QKeySequence(Qt::Key_F9));
    DialogItem(form, menu, QStringLiteral("HTMLCnvrt"), QStringLiteral("Con&vert to HTML List/Table..."), QStringLiteral("Convert"));
}

void BuildHelpMenu(Form2&)
{
}
