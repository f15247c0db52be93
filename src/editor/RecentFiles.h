#pragma once
// The recent-file list (section "Startup", "RecentFile1" newest) and the
// recent-file and recent-project items of the File menus of the main window
// and of every open document window.

#include <QString>

class QWidget;

bool IsInRecentFileMenu(const QString& file);
void SaveRecentFileList(const QString& file);
void LoadRecentFileMenu();
// Puts the file at the top unless it is listed already, then refreshes the menus.
void RecordRecentFile(const QString& file);
// The recent-project items (1 to 5) from section "Projects".
void LoadProjectMenu();
// Makes the stored project n the working and image folders.
void OpenRecentProject(int n);

// A style sheet that was opened gets the style manager in the mode, and its
// document loses the two style items that do not apply to a style sheet.
void ShowStyleManagerFor(QWidget& window, int mode);

// Menu captions show "&" as itself.
QString MenuCaptionFor(const QString& path);
