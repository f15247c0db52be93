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

DocumentHost& HostDocuments()
{
    return Host();
}

FileListHost& HostFileList()
{
    return Host();
}

WindowChromeHost& HostChrome()
{
    return Host();
}

HelpHost& HostHelp()
{
    return Host();
}
