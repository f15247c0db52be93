#pragma once
// How the core reaches the main window and the active document.
//
// The core owns this interface; the main window implements every method and
// registers itself at start-up. Until then (and in tests of the core alone)
// NullAppHost (core/NullAppHost.h) answers: no active document, no status bar.
//
// The methods are grouped by role, each in a header of its own: documents
// (core/DocumentHost.h), the file list (core/FileListHost.h), the main
// window's chrome (core/WindowChromeHost.h) and help (core/HelpHost.h). A unit
// that uses one role includes that header and calls HostDocuments(),
// HostFileList(), HostChrome() or HostHelp(); this header is for the code
// that implements or installs a host.

#include "core/DocumentHost.h"
#include "core/FileListHost.h"
#include "core/HelpHost.h"
#include "core/WindowChromeHost.h"

class AppHost : public DocumentHost, public FileListHost, public WindowChromeHost, public HelpHost {
public:
    ~AppHost() override = default;
};

AppHost& Host();
void SetHost(AppHost* host);   // nullptr restores the host that does nothing
