#pragma once
// Where the program finds its own read-only files and where it writes.
//
// The program folder is the folder of the executable. Read-only program files
// (help pages, tips, templates, images) live in its "resources" folder in the
// build tree, or in share/corvane/resources after installation. Everything the
// program writes goes to the per-user data folder or to unique temporary files.

#include <QString>

QString ProgramFolder();
QString ResourceFolder();
QString ResourcePath(const QString& relativePath);
QString UserDataFolder();   // created when missing
QString UserDataPath(const QString& fileName);

// Tests point the resource folder somewhere else; an empty text restores the default.
void SetResourceFolder(const QString& folder);

// Joins a folder and a name with exactly one "/" between them.
QString JoinPath(const QString& folder, const QString& name);
