#include "core/AppHost.h"

namespace {
AppHost& nullHost()
{
    static AppHost host;
    return host;
}
AppHost* current = nullptr;
} // namespace

AppHost& Host()
{
    return current ? *current : nullHost();
}

void SetHost(AppHost* host)
{
    current = host;
}
