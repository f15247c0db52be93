#pragma once
// What the GUI tests of the insertion dialogs share: a running main window
// with one document, the scripted dialogs, and small checks that collect
// what went wrong inside a dialog handler (a handler cannot use QVERIFY).

#include "../mainwindow/MainWindowSession.h"
#include "GuiDriver.h"

#include "core/DialogRegistry.h"
#include "core/SettingsStore.h"
#include "mainwindow/HelpWindow.h"

#include <QDir>
#include <QTabBar>
#include <QTabWidget>

inline ScriptedUi& ui()
{
    return TestEnvironment::current().ui();
}

template <typename T = QWidget>
T* child(const QObject& parent, const QString& name)
{
    T* widget = parent.findChild<T*>(name);
    if (!widget)
        qFatal("no child %s of %s", qPrintable(name), qPrintable(parent.objectName()));
    return widget;
}

inline QString focusedName()
{
    return Gui::focused() ? Gui::focused()->objectName() : QString();
}

// Clicks the tab of a tab strip as a user does.
inline void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCoreApplication::processEvents();
}

// Saves a picture of the widget into the folder named by CORVANE_SHOTS, when
// it is set, for a person to look at.
inline void grabShot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

class InsertSession {
public:
    MainWindowSession session;
    QStringList problems;

    // The active document (a new one at the first call) holding the text,
    // with the given part selected.
    RichTextBox* document(const QString& text, qsizetype selStart = 0, qsizetype selLength = 0)
    {
        if (!session.window)
            session.start();
        RichTextBox* box = session.active()->RichTextBox1;
        box->setText(text);
        box->setSelStart(int(selStart));
        box->setSelLength(int(selLength));
        return box;
    }
    QAction* menuItem(const QString& name) { return session.active()->Action(name); }
    QAction* toolbarButton(QToolBar* bar, const QString& key) { return session.window->Toolbars->Button(bar, key); }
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
        expect(focusedName() == name, what + " (focus in " + focusedName() + ")");
    }
    QString report() const { return problems.join(", "); }

    // Before each test: an empty settings store, no save warning, nothing scripted.
    void reset()
    {
        TestEnvironment::current().resetSettings();
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        ui().clear();
        problems.clear();
    }
    // After each test.
    void finish()
    {
        ui().dialogHandlers.clear();
        session.stop();
    }
};
