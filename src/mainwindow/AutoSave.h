#pragma once
// Autosave: a minute counter driven by the main window's timer and, each
// time it reaches the interval of the preferences, a backup copy of every
// modified document.

#include <QString>

// One minute has passed: the counter goes up by one. True when a backup
// pass is due, which sets the counter back to 0: the counter has reached the
// interval or gone past it (an interval lowered below the count still gives
// the next backup at the next minute). An interval of 0 or less is off.
bool AutoSaveTick(int& counter, int interval);

// Where the backup of a document goes: "Backup of " and the file name in the
// file's folder. An untitled document ("Untitled:" and its slot) has no
// folder: its backup goes to the per-user data folder as
// "Backup of Untitled <slot>.htm".
QString BackupPathFor(const QString& caption);

// Writes the text of every modified document window, followed by CR LF and
// in the document's encoding, to its backup path, replacing an earlier copy.
// The document's own file and its modified mark are not touched; a backup
// that cannot be written is skipped, and said once until it is written again
// (a symbolic link under the backup's name is never followed). Returns the
// number written.
int SaveBackupCopies();
