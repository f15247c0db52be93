#pragma once
// What GUI tests of our dialogs share: a running main window with one
// document, the scripted dialogs, and checks that collect what went wrong
// inside a dialog handler (where QVERIFY cannot stop the test) for the test
// to report once the dialog has closed. A test class derives from it next
// to QObject, or holds one.

#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/SettingsStore.h"
#include "mainwindow/HelpWindow.h"

class DialogSession {
public:
    MainWindowSession session;
    QStringList problems;
    // How the focus is named in expectFocus (Gui::focusedControlName counts
    // an editable list's text box as the list).
    QString (*focusName)() = &Gui::focusedName;

    static ScriptedUi& ui() { return TestEnvironment::current().ui(); }

    TextControl* document(const QString& text, qsizetype selStart = 0, qsizetype selLength = 0)
    {
        return session.document(text, selStart, selLength);
    }
    QAction* menuItem(const QString& name) { return session.active()->Action(name); }
    QAction* toolbarButton(QToolBar* bar, const QString& key) { return session.window->toolbars()->Button(bar, key); }
    int helpTopicShown()
    {
        HelpWindow* help = session.window->findChild<HelpWindow*>();
        return help ? help->Topic() : -1;
    }

    void expect(bool condition, const QString& what)
    {
        if (!condition)
            problems << what;
    }
    void expectFocus(const QString& name, const QString& what)
    {
        expect(focusName() == name, what + " (focus in " + focusName() + ")");
    }
    QString report() const { return problems.join(", "); }

    // Clicks a button, found by its name, that the dialog must refuse: one
    // message with the text, the dialog still open, the focus in the control.
    void expectRefusal(QDialog& dialog, const QString& button, const QString& message, const QString& focus)
    {
        const qsizetype shown = ui().messages.size();
        Gui::click(Gui::child(dialog, button));
        expect(ui().messages.size() == shown + 1 && ui().lastMessage() == message, "message " + message);
        expect(dialog.isVisible(), "open after " + message);
        expectFocus(focus, "after " + message);
    }

    // Before each test: an empty settings store, nothing scripted, no problems.
    void reset()
    {
        TestEnvironment::current().reset();
        problems.clear();
    }
    // After each test: the handlers go, and the main window closes.
    void finish()
    {
        ui().dialogHandlers.clear();
        session.stop();
    }
};
