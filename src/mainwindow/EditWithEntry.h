#pragma once
// The "Edit with Corvane" entry that the desktop's file managers offer for
// HTML, ASP and JavaScript files: a per-user desktop entry, written on the
// first run. It only adds the program to the "Open with" choices; the user's
// default programs are never changed.

#include <QString>

// The MIME types the entry offers the program for.
QString EditWithMimeTypes();
// A path quoted as one argument of a desktop entry's Exec line.
QString DesktopExecArgument(const QString& path);
// The entry's text for the program's absolute path; "" when the path cannot
// stand in an Exec line (it holds a line break or another control character).
QString EditWithDesktopEntry(const QString& programPath);
// Where the entry is written: the per-user applications folder.
QString EditWithEntryPath();
// Writes (or replaces) the entry for the running program. False when it
// could not be written.
bool SetRegistryForEditWithCV();
