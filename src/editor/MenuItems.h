#pragma once
// Helpers for building the document window's menus.

#include "core/DialogRegistry.h"
#include "editor/Form2.h"

#include <QAction>
#include <QVariant>
#include <functional>

// An item that opens a dialog of another part of the program by its name
// (core/DialogNames.h). Until that dialog is registered the item is
// disabled. before runs first (a save warning, a mode to set); the dialog
// receives the argument.
inline QAction* DialogItem(Form2& form, QMenu* menu, const QString& name, const QString& caption, const QString& dialog,
                           std::function<void()> before = {}, const QVariant& argument = {},
                           const QKeySequence& shortcut = {})
{
    QAction* item = form.AddItem(
        menu, name, caption,
        [dialog, before = std::move(before), argument] {
            if (before)
                before();
            Dialogs::Open(dialog, argument);
        },
        shortcut);
    Dialogs::SetNameOf(item, dialog);
    item->setEnabled(Dialogs::IsRegistered(dialog));
    return item;
}

// An item with steps of its own that opens the named dialog among them:
// named for the catalogue, and disabled until that dialog is registered
// unless it can do without it.
inline QAction* NamedItem(QAction* item, const QString& dialog, bool needsDialog = true)
{
    Dialogs::SetNameOf(item, dialog);
    if (needsDialog)
        item->setEnabled(Dialogs::IsRegistered(dialog));
    return item;
}
