#pragma once
// The file operations of the side bar's file list, shared by its menu
// commands and the Copy, Move and Rename dialog.

#include <QString>
#include <QStringList>

// File operations of the list. Copy and Move never replace a file of the
// same name in the target folder; Move deletes the source only after its
// copy is complete. Rename keeps the file in its folder: a name that is
// taken, empty or holds a "/" fails. Each returns "" when it succeeded, else
// why it failed ("File not found", "Permission denied", "a file of that name
// is already there"...), for the message that reports it. Copy, Move and
// Rename also give the path a failure concerns, for that message: the file
// that already has the name (in the target folder), else the source.
QString CopyListedFile(const QString& source, const QString& targetFolder, QString* concerned = nullptr);
QString MoveListedFile(const QString& source, const QString& targetFolder, QString* concerned = nullptr);
QString RenameListedFile(const QString& source, const QString& newName, QString* concerned = nullptr);
QString DeleteListedFile(const QString& path);

// The message after a file command for the files it could not handle: one
// line per file ("<path>: <reason>"), under "The file could not be <done>:"
// or "These files could not be <done>:". Nothing when the list is empty.
void ReportFileFailures(const QString& done, const QStringList& failures);
