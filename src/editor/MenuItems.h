#pragma once
// Helpers for building menus: the document window's and the main window's own.

#include "core/DialogRegistry.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QVariant>
#include <functional>

// An item owned by owner at the end of menu, named for menu levels and tests,
// that runs onClick when chosen.
inline QAction* AddMenuItem(QObject* owner, QMenu* menu, const QString& name, const QString& caption,
                            std::function<void()> onClick, const QKeySequence& shortcut = {})
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (onClick)
        QObject::connect(action, &QAction::triggered, owner, [onClick = std::move(onClick)] { onClick(); });
    menu->addAction(action);
    return action;
}

// An item that opens a dialog of another part of the program by its name
// (core/DialogNames.h). Until that dialog is registered the item is
// disabled. proceed runs first (a save warning); the dialog opens only when
// it answers true, and receives the argument.
inline QAction* GuardedDialogItem(QObject& owner, QMenu* menu, const QString& name, const QString& caption,
                                  const QString& dialog, std::function<bool()> proceed, const QVariant& argument = {},
                                  const QKeySequence& shortcut = {})
{
    QAction* item = AddMenuItem(
        &owner, menu, name, caption,
        [dialog, proceed = std::move(proceed), argument] {
            if (proceed && !proceed())
                return;
            Dialogs::Open(dialog, argument);
        },
        shortcut);
    Dialogs::SetNameOf(item, dialog);
    item->setEnabled(Dialogs::IsRegistered(dialog));
    return item;
}

// The same item whose first step (a mode to set) always lets the dialog open.
inline QAction* DialogItem(QObject& owner, QMenu* menu, const QString& name, const QString& caption, const QString& dialog,
                           std::function<void()> before = {}, const QVariant& argument = {},
                           const QKeySequence& shortcut = {})
{
    std::function<bool()> proceed;
    if (before)
        proceed = [before = std::move(before)] {
            before();
            return true;
        };
    return GuardedDialogItem(owner, menu, name, caption, dialog, std::move(proceed), argument, shortcut);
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
