#include "core/DialogRegistry.h"

#include <QAction>
#include <QHash>

namespace Dialogs {
namespace {
QHash<QString, Opener>& registry()
{
    static QHash<QString, Opener> openers;
    return openers;
}
} // namespace

void Register(const QString& name, Opener opener)
{
    registry().insert(name, std::move(opener));
}

void Register(const QString& name, std::function<void()> opener)
{
    registry().insert(name, [opener = std::move(opener)](const QVariant&) { opener(); });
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
    const Opener opener = *it;   // a copy: the opener may register others while it runs
    opener(argument);
    return true;
}

void Clear()
{
    registry().clear();
}

QHash<QString, Opener> Registered()
{
    return registry();
}

void SetNameOf(QAction* action, const QString& name)
{
    action->setProperty("registryName", name);
}

QString NameOf(const QAction* action)
{
    return action->property("registryName").toString();
}

} // namespace Dialogs
