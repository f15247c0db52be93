/*
 * Keeps one table for the whole process that maps names to askers. Each Register form wraps its
 * opener as an asker that returns an empty QVariant, and a later registration under the same name
 * replaces the earlier one. Open and Ask call a copy of the entry they find. An empty entry counts
 * as absent for both, though IsRegistered still reports its name.
 */
#include "core/DialogRegistry.h"

#include <QAction>
#include <QHash>

namespace Dialogs {
namespace {
QHash<QString, Asker>& registry()
{
    // This function-local static is built on first use.
    static QHash<QString, Asker> askers;
    return askers;
}
} // namespace

void Register(const QString& name, Opener opener)
{
    if (!opener) {
        // A null opener stores an empty asker: IsRegistered is then true, yet Open returns false
        // and Ask returns nothing.
        registry().insert(name, Asker());
        return;
    }
    registry().insert(name, [opener = std::move(opener)](const QVariant& argument) {
        opener(argument);
        return QVariant();
    });
}

void Register(const QString& name, std::function<void()> opener)
{
    registry().insert(name, [opener = std::move(opener)](const QVariant&) {
        opener();
        return QVariant();
    });
}

void Register(const QString& name, Asker asker)
{
    registry().insert(name, std::move(asker));
}

bool IsRegistered(const QString& name)
{
    return registry().contains(name);
}

bool Open(const QString& name, const QVariant& argument)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd() || !*it)
        return false;
    const Asker asker = *it;   // a copy: the opener may register others while it runs
    asker(argument);
    return true;
}

QVariant Ask(const QString& name, const QVariant& argument)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd() || !*it)
        return {};
    const Asker asker = *it;
    return asker(argument);
}

void Clear()
{
    registry().clear();
}

QHash<QString, Asker> Registered()
{
    // The table is returned as a copy, so changing the result leaves the registry as it is.
    return registry();
}

void SetNameOf(QAction* action, const QString& name)
{
    // NameOf reads this property back; an action without it gives an empty name.
    action->setProperty("registryName", name);
}

QString NameOf(const QAction* action)
{
    return action->property("registryName").toString();
}

} // namespace Dialogs
