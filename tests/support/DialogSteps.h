#pragma once
// Our modal dialogs driven by steps that a test sets for each window, by its
// name, before the window opens. The handlers are registered once with
// ScriptedUi::onDialog (a running handler must not be replaced) and forward
// to the steps: each dialog is shown and made active, its steps run (a
// dialog without steps is cancelled), and once it has closed the window
// under it is active again.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "TestEnvironment.h"

#include "core/CommonDialog.h"
#include "core/DialogRegistry.h"
#include "core/SettingsStore.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <initializer_list>

class DialogSteps {
public:
    QHash<QString, std::function<void(QDialog&)>> steps;   // by window name
    QStringList shown;                                     // the windows opened, in order
    QHash<QString, int> results;                           // the result each window closed with
    // Called as a window opens, before it is shown (what the window met).
    std::function<void(const QString& window, QDialog& dialog)> opening;

    void handle(std::initializer_list<const char*> windows)
    {
        for (const char* name : windows)
            handleWindow(QLatin1String(name));
    }
    void handle(std::initializer_list<QLatin1StringView> windows)
    {
        for (QLatin1StringView name : windows)
            handleWindow(name);
    }

    // Registers the handler that shows the window and runs its steps (or cancels it).
    void handleWindow(const QString& window)
    {
        TestEnvironment::current().ui().onDialog(window, [this, window](QDialog& dialog) {
            shown << window;
            if (opening)
                opening(window, dialog);
            Gui::showActive(dialog);
            if (const auto step = steps.value(window))
                step(dialog);
            else
                dialog.reject();
            Gui::closedOver(dialog);
            results[window] = dialog.result();
            return dialog.result();
        });
    }

    // No steps, nothing shown yet.
    void clear()
    {
        steps.clear();
        shown.clear();
        results.clear();
    }
};

// A main window whose dialogs a test drives with DialogSteps; each test
// starts from an empty settings store, nothing scripted, the shared common
// dialog as new and no first document.
class StepsSession : public DialogSteps {
public:
    MainWindowSession session;

    static ScriptedUi& ui() { return TestEnvironment::current().ui(); }

    // Before a test; the caller registers its windows' handlers after it.
    void resetSteps()
    {
        TestEnvironment::current().reset();
        CmnDlg() = CommonDialog{};
        clear();
        Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("StartNewDoc"), QStringLiteral("0"));
    }
    // After a test: the main window closes and no dialog stays registered.
    void finish()
    {
        session.stop();
        Dialogs::Clear();
    }
};
