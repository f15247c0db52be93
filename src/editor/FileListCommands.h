#pragma once
// The commands of the side bar's file and folder menus, which every document
// window owns, and the opening of listed files that the file list's
// double-click shares with them. They reach the main window's file list
// through the host: its folder, its selected files in list order, its current
// file. A file that fails does not stop a loop: it goes on with the next, and
// one message at the end says which files failed and why.

#include <QString>

class Form2;

// Opens a file of the file list as a document: the untouched first blank
// document is closed first when asked, the file is recorded among the recent
// files, and a style sheet opens with the style manager.
void OpenListedFile(const QString& path, bool replaceUntouchedFirst);

// File operations of the list. Copy and Move never replace a file of the
// same name in the target folder; Move deletes the source only after its
// copy is complete. Rename keeps the file in its folder: a name that is
// taken, empty or holds a "/" fails. Each returns "" when it succeeded, else
// why it failed ("File not found", "Permission denied", "a file of that name
// is already there"...), for the message that reports it.
QString CopyListedFile(const QString& source, const QString& targetFolder);
QString MoveListedFile(const QString& source, const QString& targetFolder);
QString RenameListedFile(const QString& source, const QString& newName);
QString DeleteListedFile(const QString& path);

// The message after a file command for the files it could not handle: one
// line per file ("<path>: <reason>"), under "The file could not be <done>:"
// or "These files could not be <done>:". Nothing when the list is empty.
void ReportFileFailures(const QString& done, const QStringList& failures);

// The menus' commands.
void mnuRightFileOpen_Click();
void mnuRightFileView_Click(Form2& form);
void mnuRightFileProps_Click(Form2& form);
void mnuFileCopy_Click();
void mnuFileMove_Click();
void mnuRename_Click();
void mnuFileDelete_Click();
void mnuVerify_Click();
void mnuRightFileMenu2NewFolder_Click();
// A view of the file list ("html", "image", "both", "all"): its pattern, the
// "FileList" setting, and this window's check marks.
void SetFileListView(Form2& form, const QString& view);
