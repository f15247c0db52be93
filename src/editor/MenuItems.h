#pragma once
// Helpers for building the document window's menus.

#include "core/DialogRegistry.h"
#include "editor/Form2.h"

#include <QAction>
#include <QVariant>
#include <functional>

// An item that opens a dialog of another part of the program by its name.
// Until that dialog is registered the item is disabled. before runs first
// (a save warning, a mode to set); argument gives what the dialog receives.
inline QAction* DialogItem(Form2& form, QMenu* menu, const QString& name, const QString& caption, const QString& dialog,
                           std::function<void()> before = {}, std::function<QVariant()> argument = {},
                           const QKeySequence& shortcut = {})
{
    QAction* item = form.AddItem(
        menu, name, caption,
        [dialog, before = std::move(before), argument = std::move(argument)] {
            if (before)
                before();
            Dialogs::Open(dialog, argument ? argument() : QVariant());
        },
        shortcut);
    item->setEnabled(Dialogs::IsRegistered(dialog));
    return item;
}
