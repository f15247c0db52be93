#pragma once
// The windows of later subsystems, opened by name.
//
// Menus, toolbar buttons and shortcut-bar items of the editor and the main
// window open dialogs they cannot link against (the dialogs' libraries sit
// above them). Each dialog registers its opener here when the program starts;
// a command whose dialog is not registered is disabled.

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class QAction;

namespace Dialogs {

// An opener receives what the caller passes (a mode, a file...), or nothing.
using Opener = std::function<void(const QVariant& argument)>;
// An asker is an opener that hands a result back to its caller (markup to
// insert, see DialogArg::HandBack), or nothing when it was cancelled.
using Asker = std::function<QVariant(const QVariant& argument)>;
void Register(const QString& name, Opener opener);
void Register(const QString& name, std::function<void()> opener);
void Register(const QString& name, Asker asker);
bool IsRegistered(const QString& name);
// Opens the named dialog; false when nothing is registered under that name.
bool Open(const QString& name, const QVariant& argument = {});
// Opens the named dialog and returns what it hands back; nothing when it
// hands nothing back or nothing is registered under that name.
QVariant Ask(const QString& name, const QVariant& argument = {});
void Clear();
// Every opener by its name (tests keep their recording openers across a
// fresh registration of the real windows).
QHash<QString, Asker> Registered();

// The name a menu item or toolbar button opens, kept on the action so that
// the catalogue of names can be checked against what is registered.
void SetNameOf(QAction* action, const QString& name);
QString NameOf(const QAction* action);

} // namespace Dialogs
