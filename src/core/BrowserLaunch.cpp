#include "core/BrowserLaunch.h"
#include "core/DialogNames.h"

#include "core/CFile.h"
#include "core/ClassesRoot.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "core/Ui.h"

#include <QProcess>
#include <QUrl>

namespace {
const QString kApps = QStringLiteral("Apps");

bool isUnset(const QString& program)
{
    return program.isEmpty() || program == QLatin1String(kUnsetProgram);
}

QString& programFor(const QString& key)
{
    return key == QLatin1String("Browser2") ? prefs.Browser2 : prefs.Browser;
}

// The default browser's program from the classes root, or "".
QString defaultBrowser()
{
    ClassesRoot::Key key = 0;
    if (Registry::Root().OpenKey(QStringLiteral("http\\shell\\open\\command"), false, &key) != Registry::kSuccess)
        return QString();
    QVariant command;
    const long status = QueryRegistryValue(key, QString(), command);
    Registry::Root().CloseKey(key);
    return status == Registry::kSuccess ? BrowserProgramOf(command.toString()) : QString();
}
} // namespace

QString BrowserProgramOf(const QString& command)
{
    const QStringList parts = QProcess::splitCommand(command.trimmed());
    return parts.isEmpty() ? QString() : parts.front();
}

void ShowFileInBrowser(const QString& browserKey, const QString& path)
{
    if (path.isEmpty())
        return;
    QString& program = programFor(browserKey);
    if (isUnset(program)) {
        QString found = defaultBrowser();
        if (found.isEmpty()) {
            Ui::MsgBox(QStringLiteral("Browser statement not found in Windows Registry."));
            Ui::MsgBox(QStringLiteral("Select the file/path of the browser you wish to use."));
            CFile file;
            found = file.BrowseForFile(CFile::Programs);
            if (found.isEmpty())
                return;
        }
        program = found;
        Settings::Save(kApps, browserKey, program);
    }
    if (browserKey == QLatin1String("Browser") && Settings::Read(kApps, QStringLiteral("Override"), "0") != QLatin1String("0")) {
        Ui::OpenUrl(QUrl::fromLocalFile(path));
        return;
    }
    if (Ui::StartProgram(program, {path}))
        return;
    const int answer = Ui::MsgBox(QStringLiteral("Could not locate browser using the specified path/filename found in the "
                                                 "Windows Registry.  Check your Preference settings.  Would you like to "
                                                 "view your settings now?"),
                                  MbYesNo, QStringLiteral("Incorrect Browser path/filename"));
    if (answer == MbYes)
        Dialogs::Open(DialogName::OptionsFrm);
}
