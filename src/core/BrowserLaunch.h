#pragma once
// Shows a file in the user's browser #1 or #2: the program of the settings
// key "Browser" or "Browser2" of section "Apps"; when it is unset, the
// desktop's default browser, remembered; when there is none, the program the
// user picks. The file reaches the program as one argument, never through a
// shell. With "Override" on, browser #1 is the program the desktop opens the
// file with.

#include <QString>

// browserKey: "Browser" or "Browser2". Nothing happens for an empty path.
void ShowFileInBrowser(const QString& browserKey, const QString& path);

// The program part of a browser command ("firefox %u" gives "firefox").
QString BrowserProgramOf(const QString& command);
