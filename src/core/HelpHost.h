#pragma once
// The help window, as a window's Help button or menu item opens it. One of
// the roles of the host (core/AppHost.h).

class HelpHost {
public:
    virtual ~HelpHost() = default;

    // Opens the help window on a topic number (0: contents).
    virtual void ShowHelpTopic(int topic) = 0;
};

// The current host's help.
HelpHost& HostHelp();
