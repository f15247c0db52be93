#include "core/AppHost.h"

#include "core/NullAppHost.h"

namespace {
AppHost& nullHost()
{
    static NullAppHost host;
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
