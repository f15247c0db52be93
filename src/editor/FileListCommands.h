#pragma once
// The commands of the side bar's file and folder menus, which every document
// window owns, and the opening of listed files that the file list's
// double-click shares with them. They reach the file list through the host.

#include <QString>

class Form2;

// Opens a file of the file list as a document: the untouched first blank
// document is closed first when asked, the file is recorded among the recent
// files, and a style sheet opens with the style manager.
void OpenListedFile(const QString& path, bool replaceUntouchedFirst);
