// The catalogue of dialog and command names: every menu item and toolbar
// button that opens a window or command by its name finds it registered, or
// finds the name in the list of those not built yet. The list shrinks as
// windows land: a name that has been registered must leave it.

#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/DialogRegistry.h"
#include "mainwindow/ShortcutBar.h"
#include "mainwindow/SideBar.h"

#include <QMap>
#include <QMenu>
#include <QToolBar>

namespace {

// Named by menu items or toolbar buttons, not registered by any part of the program yet.
const QStringList notYetBuilt = {};

void collect(const QList<QAction*>& actions, const QString& where, QMap<QString, QStringList>& namedBy)
{
    for (QAction* action : actions) {
        const QString name = Dialogs::NameOf(action);
        const QString item = where + " > " + (action->objectName().isEmpty() ? action->text() : action->objectName());
        if (!name.isEmpty())
            namedBy[name] << item;
        if (QMenu* menu = action->menu())
            collect(menu->actions(), item, namedBy);
    }
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
    MainWindowSession session;

private slots:
    void init()
    {
        TestEnvironment::current().resetSettings();
        Dialogs::Clear();
    }
    void cleanup() { session.stop(); }

    void everyNamedCommandIsRegisteredOrNotBuiltYet()
    {
        MainWindow& window = session.start();   // with its first document
        DocumentWindow* form = session.active();
        QVERIFY(form);

        QMap<QString, QStringList> namedBy;
        for (QMenu* menu : window.FrameMenus())
            collect(menu->actions(), "main window " + menu->objectName(), namedBy);
        QList<QMenu*> documentMenus = form->MenuBarMenus();
        documentMenus << form->fileListMenu() << form->folderListMenu();
        for (QMenu* menu : documentMenus)
            collect(menu->actions(), "document " + menu->objectName(), namedBy);
        for (QToolBar* bar : window.toolbars()->Toolbars())
            collect(bar->actions(), bar->objectName(), namedBy);
        collect(Gui::child<ShortcutBar>(*window.sideBar(), ShortcutBar::ControlName)->ItemActions(), "shortcut bar", namedBy);
        QVERIFY(namedBy.size() > 30);

        QStringList missing;
        for (auto it = namedBy.cbegin(); it != namedBy.cend(); ++it)
            if (!Dialogs::IsRegistered(it.key()) && !notYetBuilt.contains(it.key()))
                missing << it.key() + " (" + it.value().join(", ") + ")";
        QVERIFY2(missing.isEmpty(), qPrintable("neither registered nor listed as not built yet: " + missing.join("; ")));

        for (const QString& name : notYetBuilt) {
            QVERIFY2(!Dialogs::IsRegistered(name), qPrintable(name + " is registered now: take it off the list"));
            QVERIFY2(namedBy.contains(name), qPrintable(name + " is named by no menu item or button: take it off the list"));
        }
    }
};

CORVANE_TEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
