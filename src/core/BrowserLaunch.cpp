/*
 * Starts browsers and desktop handlers. ShowFileInBrowser reads a key's stored program, fills an
 * unset one from the classes root's http open command or a file pick and saves it, then lets the
 * desktop open the file or starts the program with the path as its only argument.
 * ShowWrittenPageInBrowser tries the same routes but never asks or stores. The classes-root lookup
 * hands back its answer in shared.ClassesRootValue, so callers read or clear that field around
 * GetClassesRootValue.
 */
#include "core/BrowserLaunch.h"

#include "core/FilePicker.h"
#include "core/ClassesRoot.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
namespace Apps = SettingsKeys::Apps;

bool isUnset(const QString& program)
{
    return program.isEmpty() || Apps::ProgramUnset(program);
}

// The default browser from the classes root, or what the user picks ("" when
// the choice is cancelled).
QString findBrowser()
{
    // The lookup writes shared.ClassesRootValue only when it finds a value; the first word of that
    // command is then taken as the program and written back in its place.
    GetClassesRootValue(QStringLiteral("http\\shell\\open\\command"), QString());
    const QString program = BrowserProgramOf(shared.ClassesRootValue);
    if (!program.isEmpty()) {
        shared.ClassesRootValue = program;
        return program;
    }
    Ui::MsgBox(QStringLiteral("Browser statement not found in the Preferences.\r\n"
                              "Select the file/path of the browser you wish to use."));
    FilePicker file;
    // A cancelled pick gives "".
    return file.BrowseForFile(FilePicker::Programs);
}
} // namespace

QString BrowserProgramOf(const QString& command)
{
    // splitCommand keeps quoted words whole; a blank command gives "".
    const QStringList parts = QProcess::splitCommand(command.trimmed());
    return parts.isEmpty() ? QString() : parts.front();
}

void ShellOpenDocument(QWidget* owner, const QString& pathOrAddress)
{
    Q_UNUSED(owner);
    if (pathOrAddress.isEmpty())
        return;
    // A drive path such as C:\x parses with a one-letter scheme and so opens as a file, as does
    // any existing file whose name looks like an address.
    const QUrl url(pathOrAddress);
    // An address has a scheme of two letters or more; anything else is a file.
    if (url.scheme().size() > 1 && !QFileInfo::exists(pathOrAddress))
        Ui::OpenUrl(url);
    else
        Ui::OpenFile(pathOrAddress);
}

void OfferProgramSettings(bool browser)
{
    const QString prompt = browser
        ? QStringLiteral("Could not locate browser using the specified path/filename found in the Preferences.  "
                         "Check your Preference settings.  Would you like to view your settings now?")
        : QStringLiteral("Could not locate external program using the specified path/filename found in the "
                         "Preferences.  Check your Preferences settings.  Would you like to view your settings now?");
    const QString title = browser ? QStringLiteral("Incorrect Browser path/filename") : QStringLiteral("Incorrect path/filename");
    if (Ui::MsgBox(prompt, MbYesNo, title) == MbYes)
        Dialogs::Open(DialogName::Preferences);
}

void ShowFileInBrowser(const QString& browserKey, const QString& path)
{
    if (path.isEmpty())
        return;
    // Only the "Browser" key is browser #1; the override test below concerns it alone.
    const bool first = browserKey == Apps::Browser;
    QString program = Apps::Program(browserKey);
    if (isUnset(program)) {
        // Found or chosen, the browser is stored; a cancelled choice stores
        // "", so that the next preview asks again.
        program = findBrowser();
        // Stored under the key even when empty; prefs is updated only for the two known keys.
        Settings::Save(Apps::Section, browserKey, program);
        if (first)
            prefs.Browser = program;
        else if (browserKey == Apps::Browser2)
            prefs.Browser2 = program;
    }
    // Without an override, the stored program is not used for browser #1: the desktop opens the
    // path.
    if (first && !Apps::BrowserOverridden()) {
        ShellOpenDocument(HostChrome().MainWidget(), path);
        return;
    }
    if (program.isEmpty())
        return;
    // Lets pending events run before the external program is started.
    QCoreApplication::processEvents();
    if (!Ui::StartProgram(program, {path}))
        OfferProgramSettings(true);
}

bool ShowWrittenPageInBrowser(const QString& path, const QString& pageName)
{
    const QString program = Apps::Program(Apps::Browser);
    const bool ownBrowser = Apps::BrowserOverridden();
    // Falls through to the desktop when no override is set, the program is unset or it fails to
    // start.
    if (ownBrowser && !isUnset(program) && Ui::StartProgram(program, {path}))
        return true;
    // The desktop's handler opens a page only when the desktop has a browser:
    // without one it fails where nobody sees it.
    shared.ClassesRootValue.clear();
    GetClassesRootValue(QStringLiteral("http\\shell\\open\\command"), QString());
    const bool desktopBrowser = !BrowserProgramOf(shared.ClassesRootValue).isEmpty();
    shared.ClassesRootValue.clear();
    if (desktopBrowser && Ui::OpenFile(path))
        return true;
    Ui::MsgBox(pageName + QStringLiteral(" has been written to ") + path
                   + QStringLiteral(", but no Web browser could be started to show it.  Open the file with your "
                                    "browser, or set Browser #1 in the Preferences."),
               MbExclamation);
    return false;
}
