#pragma once
// The commands of the side bar's file and folder menus, which every document
// window owns, and the opening of listed files that the file list's
// double-click shares with them. They reach the main window's file list
// through the host: its folder, its selected files in list order, its current
// file. A file that fails does not stop a loop: it goes on with the next, and
// one message at the end says which files failed and why.

#include "editor/ListedFileOperations.h"

#include <QString>

class DocumentWindow;

// Opens a file of the file list as a document: the untouched first blank
// document is closed first when asked, the file is recorded among the recent
// files, and a style sheet opens with the style manager.
void OpenListedFile(const QString& path, bool replaceUntouchedFirst);

// The menus' commands.
void OpenSelectedListedFiles();
void ViewListedPicture(DocumentWindow& form);
void ShowListedFileProperties(DocumentWindow& form);
void ShowCopyDialog();
void ShowMoveDialog();
void ShowRenameDialog();
void DeleteSelectedListedFiles();
void CheckLinksOfListedPage();
void ShowNewFolderDialog();
// A view of the file list ("html", "image", "both", "all"): its pattern, the
// "FileList" setting, and this window's check marks.
void SetFileListView(DocumentWindow& form, const QString& view);
