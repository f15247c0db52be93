#include "editor/RecentFiles.h"

#include "core/AppHost.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/RichTextBox.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"

#include <QAction>
#include <QDir>

namespace {
namespace Startup = SettingsKeys::Startup;
namespace Projects = SettingsKeys::Projects;

bool isNotUsed(const QString& value)
{
    return value.left(8) == QLatin1String(kNotUsed);
}

void showRecentItem(Form2& form, int index, const QString& path)
{
    if (QAction* separator = form.Action(QStringLiteral("mnuRecentFile(0)")))
        separator->setVisible(true);
    if (QAction* item = form.Action(QStringLiteral("mnuRecentFile(%1)").arg(index))) {
        item->setText(MenuCaptionFor(path));
        item->setData(path);
        item->setVisible(true);
    }
}
} // namespace

QString MenuCaptionFor(const QString& path)
{
    QString caption = path;
    return caption.replace(u'&', QLatin1String("&&"));
}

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
    for (int i = n - 1; i >= 1; --i) {
        const QString value = Settings::Read(Startup::Section, Startup::RecentFile(i), kNotUsed);
        if (!isNotUsed(value))
            Settings::Save(Startup::Section, Startup::RecentFile(i + 1), value);
    }
    Settings::Save(Startup::Section, Startup::RecentFile(1), file);
}

void LoadRecentFileMenu()
{
    // The menus have ten places.
    const int n = std::min(prefs.NumberOfMRUFiles, 10);
    for (int i = 1; i <= n; ++i) {
        const QString value = Settings::Read(Startup::Section, Startup::RecentFile(i), kNotUsed);
        if (isNotUsed(value))
            continue;
        Host().SetRecentFileItem(i, value);
        for (Form2* form : Documents().OpenWindows())
            showRecentItem(*form, i, value);
    }
}

void RecordRecentFile(const QString& file)
{
    if (!IsInRecentFileMenu(file))
        SaveRecentFileList(file);
    LoadRecentFileMenu();
    LoadProjectMenu();
}

void LoadProjectMenu()
{
    // The first five projects; the items of free slots are hidden, so a
    // removed project leaves no item behind.
    bool any = false;
    for (int n = 1; n <= 5; ++n) {
        const QString name = Settings::Read(Projects::Section, Projects::ProjectName(n), QString());
        const bool used = !name.isEmpty();
        any = any || used;
        Host().SetRecentProjectItem(n, name, used);
        for (Form2* form : Documents().OpenWindows()) {
            if (QAction* item = form->Action(QStringLiteral("mnuProjectRecent(%1)").arg(n))) {
                if (used)
                    item->setText(MenuCaptionFor(name));
                item->setVisible(used);
            }
        }
    }
    for (Form2* form : Documents().OpenWindows())
        if (QAction* separator = form->Action(QStringLiteral("mnuProjectRecent(0)")))
            separator->setVisible(any);
}

void OpenRecentProject(int n)
{
    prefs.WorkingDirectory = Settings::Read(Projects::Section, Projects::ProjectFolder(n), QString());
    prefs.ImageDirectory = Settings::Read(Projects::Section, Projects::ImageFolder(n), QString());
    shared.LastSaveFolder = prefs.WorkingDirectory;
    Host().SetFileListFolder(prefs.WorkingDirectory);
    Host().RefreshFileList();
}

void ShowStyleManagerFor(Form2& form, int mode)
{
    for (int i : {1, 2})
        if (QAction* item = form.Action(QStringLiteral("mnuCSSsub(%1)").arg(i)))
            item->setEnabled(false);
    Dialogs::Open(DialogName::frmCSSManager, DialogArg::Mode(mode));
}

void mnuRecentFile_Click(Form2& form, int index)
{
    QAction* item = form.Action(QStringLiteral("mnuRecentFile(%1)").arg(index));
    if (!item)
        return;
    shared.FileToOpen = item->data().toString();
    CloseReplaceableFirstWindow();
    OpenDocumentFile(shared.FileToOpen);
    Form2* active = ActiveForm();
    if (active)
        active->RichTextBox1->setFocus();
    LoadRecentFileMenu();
    if (active && active->Caption().toLower().endsWith(QLatin1String(".css")))
        ShowStyleManagerFor(*active, 1);
}
