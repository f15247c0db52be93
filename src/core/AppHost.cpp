/*
 * Keeps the installed host in a file-level pointer, falling back to one NullAppHost made on first
 * use; the four role accessors return that same object through its base classes.
 */
#include "core/AppHost.h"

#include "core/NullAppHost.h"

namespace {
AppHost& nullHost()
{
    static NullAppHost host;
    return host;
}
AppHost* currentHost = nullptr;
} // namespace

AppHost& Host()
{
    return currentHost ? *currentHost : nullHost();
}

void SetHost(AppHost* host)
{
    currentHost = host;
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
