#include "core/DialogRegistry.h"

#include <QHash>

namespace Dialogs {
namespace {
QHash<QString, std::function<void()>>& registry()
{
    static QHash<QString, std::function<void()>> openers;
    return openers;
}
} // namespace

void Register(const QString& name, std::function<void()> opener)
{
    registry().insert(name, std::move(opener));
}

bool IsRegistered(const QString& name)
{
    return registry().contains(name);
}

bool Open(const QString& name)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd() || !*it)
        return false;
    const auto opener = *it;   // a copy: the opener may register others while it runs
    opener();
    return true;
}

void Clear()
{
    registry().clear();
}

} // namespace Dialogs
