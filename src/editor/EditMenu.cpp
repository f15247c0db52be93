// The document window's Edit menu.

#include "core/Preferences.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"

#include <QAction>
#include <QMenu>

void BuildEditMenu(Form2& form)
{
    QMenu* menu = form.EditMenu;
    form.mnuWordWrap = form.AddItem(menu, QStringLiteral("mnuWordWrap"), QStringLiteral("&Word Wrap"), [&form] {
        // The check mark is the window's state; the preference follows it for
        // windows opened later, and the store is not written.
        const bool wrap = form.mnuWordWrap->isChecked();   // the click has turned the mark over
        prefs.WordWrap = wrap ? 1 : 0;
        form.ApplyWordWrap();
    });
    form.mnuWordWrap->setCheckable(true);
}
