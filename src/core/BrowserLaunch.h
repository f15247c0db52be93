#pragma once
// Showing a file in the user's browser and opening files and addresses with
// the desktop's programs.
//
// Browser #1 and #2 are the programs of the settings keys "Browser" and
// "Browser2" of section "Apps". An unset one (empty or the mark
// SettingsKeys::Apps::UnsetProgram) is looked up as the desktop's default
// browser in the classes root, or asked for, and stored. With "Override"
// "0", browser #1 is whatever the desktop opens the file with. A browser
// receives the file as one argument, never through a shell.

#include <QString>

class QWidget;

// Steps after the file is on disk (the document preview and the site manager
// call it): finds the browser of the key ("Browser" or "Browser2"), storing
// what it finds or what the user picks, and shows the file. A browser that
// cannot be started offers the Preferences. Nothing happens for an empty path.
void ShowFileInBrowser(const QString& browserKey, const QString& path);

// The program of a browser command: its first word, quotes removed
// ("\"/opt/My Browser/run\" --new-window %u" gives "/opt/My Browser/run").
QString BrowserProgramOf(const QString& command);

// Opens a file, or a web or mail address, with the desktop's program for it.
// The result is not reported.
void ShellOpenDocument(QWidget* owner, const QString& pathOrAddress);

// Offers the Preferences after a stored program failed to start: Yes opens
// them modally. browser: the browser's wording, else the helper programs'.
void OfferProgramSettings(bool browser);

// Shows a page the program has just written (the statistics page, the table
// and style previews) as the document preview shows a page with browser #1:
// the browser of the Preferences when one is set there ("Override" not "0"),
// otherwise the desktop's handler, when the desktop has a default browser.
// When neither starts, a message says where the page was written (pageName
// begins it: "The statistics page"). Nothing is asked or stored. Returns
// whether a program was started.
bool ShowWrittenPageInBrowser(const QString& path, const QString& pageName);
