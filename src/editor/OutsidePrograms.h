#pragma once
// The active document in a browser, and the FTP and graphics programs.

#include <QString>

// Shows the active document in browser #1 ("Browser") or #2 ("Browser2").
// An untitled page is saved first; a saved page with unsaved changes is
// shown from a copy of its text written beside it (so that its relative
// links hold) under a new hidden name, which is removed when the program
// ends; the page itself stays modified. The browser is found as
// ShowFileInBrowser finds it.
void PreviewInBrowser(const QString& key);

// Starts the FTP program ("FTP", letter case ignored) or the graphics program
// (any other kind). The first time, the user is asked for the program, which
// is stored.
void RunHelperApp(const QString& kind);

// The preview copies made so far, and their removal (done when the program ends).
QStringList PreviewFiles();
void RemovePreviewFiles();
