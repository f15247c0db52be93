/*
 * Keeps the recent-file list in the settings and mirrors it, with the stored projects, into the
 * File menus of the host and of each document window. RecordRecentFile is the usual way in: it
 * pushes a new file onto the stored list, then rebuilds both sets of menu items. Items are found
 * on each window by numbered object name, where number 0 is the group's separator, and their
 * captions double each "&". OpenRecentProject and ShowStyleManagerFor act on the preferences and
 * the dialog registry.
 */
#include "editor/RecentFiles.h"

#include "core/AppHost.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/ProjectList.h"
#include "core/TextControl.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QDir>
#include <QWidget>

namespace {
namespace Startup = SettingsKeys::Startup;

// A menu item of a document window, by name.
QAction* itemOf(QWidget* window, const QString& name)
{
    return window->findChild<QAction*>(name);
}

// Shows the group's separator and the numbered item, which keeps the raw path as its data while
// its caption is escaped. A window without these items is passed over.
void showRecentItem(QWidget* window, int index, const QString& path)
{
    if (QAction* separator = itemOf(window, MenuItem::Numbered(MenuItem::RecentFile, 0)))
        separator->setVisible(true);
    if (QAction* item = itemOf(window, MenuItem::Numbered(MenuItem::RecentFile, index))) {
        item->setText(MenuCaptionFor(path));
        item->setData(path);
        item->setVisible(true);
    }
}
} // namespace

// "a&b" becomes "a&&b", which Qt shows as "a&b" and not as a mnemonic on "b".
QString MenuCaptionFor(const QString& path)
{
    QString caption = path;
    return caption.replace(u'&', QLatin1String("&&"));
}

// Compared exactly with the caption the host reports for each slot from 1 to NumberOfMRUFiles.
bool IsInRecentFileMenu(const QString& file)
{
    for (int i = 1; i <= prefs.NumberOfMRUFiles; ++i)
        if (Host().RecentFileCaption(i) == file)
            return true;
    return false;
}

void SaveRecentFileList(const QString& file)
{
    const int n = prefs.NumberOfMRUFiles;
    // Runs from the oldest slot down, so each value moves to i+1 before slot i is overwritten.
    // With n = 4: slot 3 goes to 4, slot 2 to 3, slot 1 to 2, then the file goes into slot 1. An
    // unused slot is skipped, and the slot above it keeps its old value.
    for (int i = n - 1; i >= 1; --i) {
        if (const std::optional<QString> value = Startup::UsedRecentFile(i))
            Settings::Save(Startup::Section, Startup::RecentFile(i + 1), *value);
    }
    Settings::Save(Startup::Section, Startup::RecentFile(1), file);
}

void LoadRecentFileMenu()
{
    // The menus have ten places.
    const int n = std::min(prefs.NumberOfMRUFiles, 10);
    for (int i = 1; i <= n; ++i) {
        const std::optional<QString> value = Startup::UsedRecentFile(i);
        // An unused slot leaves its items as they were; they are not hidden.
        if (!value)
            continue;
        Host().SetRecentFileItem(i, *value);
        for (QWidget* window : Host().DocumentWindowsInOrder())
            showRecentItem(window, i, *value);
    }
}

void RecordRecentFile(const QString& file)
{
    if (!IsInRecentFileMenu(file))
        SaveRecentFileList(file);
    // The menus are rebuilt even when the file was already listed; the stored order does not
    // change then.
    LoadRecentFileMenu();
    LoadProjectMenu();
}

void LoadProjectMenu()
{
    // The first five projects; the items of free slots are hidden, so a
    // removed project leaves no item behind.
    bool any = false;
    for (int n = 1; n <= 5; ++n) {
        // The list is read from storage again for each slot, so a blank name marks a free slot.
        const QString name = ProjectList(ProjectList::Stored()).At(n).name;
        const bool used = !name.isEmpty();
        any = any || used;
        Host().SetRecentProjectItem(n, name, used);
        for (QWidget* window : Host().DocumentWindowsInOrder()) {
            if (QAction* item = itemOf(window, MenuItem::Numbered(MenuItem::RecentProject, n))) {
                if (used)
                    item->setText(MenuCaptionFor(name));
                item->setVisible(used);
            }
        }
    }
    // The separator is shown only while at least one of the five slots is used.
    for (QWidget* window : Host().DocumentWindowsInOrder())
        if (QAction* separator = itemOf(window, MenuItem::Numbered(MenuItem::RecentProject, 0)))
            separator->setVisible(any);
}

void OpenRecentProject(int n)
{
    const Project project = ProjectList(ProjectList::Stored()).At(n);
    prefs.WorkingDirectory = project.folder;
    prefs.ImageDirectory = project.imageFolder;
    // The folder offered by Save As follows the new working folder.
    shared.LastSaveFolder = prefs.WorkingDirectory;
    Host().SetFileListFolder(prefs.WorkingDirectory);
    Host().RefreshFileList();
}

void ShowStyleManagerFor(QWidget& window, int mode)
{
    // Only the given window loses the two items, and that happens before the dialog opens.
    for (int i : {1, 2})
        if (QAction* item = itemOf(&window, MenuItem::Numbered(MenuItem::StyleItem, i)))
            item->setEnabled(false);
    Dialogs::Open(DialogName::StyleManager, DialogArg::Mode(mode));
}
