// Menu levels in real document windows: which items of the Insert and Format
// menus each level hides, that only new windows follow a change, storing the
// level, and the custom-level dialog.

#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/CustomMenuDialog.h"
#include "core/MenuItemNames.h"
#include "core/MenuLevels.h"
#include "core/Preferences.h"
#include "core/PreferencesStore.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "site/SiteManager.h"

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The items of a numbered group, in the order given.
QStringList numbered(QLatin1StringView group, std::initializer_list<int> indexes)
{
    // Builds one name per index through MenuItem::Numbered, keeping the order given, so
    // numbered(MenuItem::ParagraphItem, {2, 5, 6}) yields three names; an empty index list yields
    // an empty list.
    QStringList items;
    for (int index : indexes)
        items << MenuItem::Numbered(group, index);
    return items;
}

// Hidden as the menus are designed, whatever the level.
const QStringList designedHidden = numbered(MenuItem::LogicalStyle, {0, 1, 2, 3, 6, 7, 8, 11, 12, 14})
                                   + numbered(MenuItem::ParagraphItem, {2, 5, 6})
                                   + numbered(MenuItem::StructureTag, {0});

// The items that beginner hides beyond intermediate: the beginner row expects beginnerOnly +
// rarelyUsed + designedHidden, the intermediate row only rarelyUsed + designedHidden. Named
// separators such as "sep4" and "sep51" count because collectHidden lists any hidden action that
// has an object name.
const QStringList beginnerOnly = QStringList{MenuItem::LogicalStylesMenu, MenuItem::SoundOrMultimediaObject,
                                             MenuItem::ImageMapWizard, MenuItem::TableWizard, MenuItem::SpecialEffects,
                                             "sep4", MenuItem::JavaApplet, MenuItem::ScriptingMenu}
                                 + numbered(MenuItem::PhysicalStyle, {3, 4})
                                 + QStringList{MenuItem::TableMenu, MenuItem::FormWizard, MenuItem::StyleSheetsMenu,
                                               "sep51", MenuItem::FrameWizard}
                                 + numbered(MenuItem::ParagraphItem, {4, 8, 9}) + QStringList{MenuItem::InsertAnchor};

// Hidden by both beginner and intermediate. It repeats items of designedHidden (paragraph items 2,
// 5 and 6, structure tag 0, several logical styles), so the expected lists are passed through
// sorted() to drop the duplicates. Logical styles 9 and 16 are left out on purpose, which
// beginnerStillHasEmphasisInTheIntermediateMenus checks.
const QStringList rarelyUsed = numbered(MenuItem::StructureTag, {0, 1, 5, 6, 7})
                               + numbered(MenuItem::ParagraphItem, {2, 5, 6})
                               + numbered(MenuItem::LogicalStyle, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17})
                               + numbered(MenuItem::PhysicalStyle, {2}) + numbered(MenuItem::OtherTagsItem, {2, 3});

// Six items, expected with designedHidden when all seven custom groups are stored "off"; the rows
// with a single group off expect only part of this list.
const QStringList everyCustomGroup = {MenuItem::Numbered(MenuItem::OtherTagsItem, 0), MenuItem::FormWizard,
                                      MenuItem::TableMenu, MenuItem::SpecialEffects, MenuItem::JavaApplet,
                                      MenuItem::ScriptingMenu};

// The captions of one menu (and of each submenu) that share an access key:
// "where: Alt+X: caption, caption". Only items the menu shows count.
void collectAccessKeyClashes(const QString& where, const QList<QAction*>& actions, QStringList& clashes)
{
    // QMap keeps the keys sorted, so the report lists clashes in the same order on every run.
    QMap<QString, QStringList> captionsByKey;
    for (QAction* action : actions) {
        // Separators, hidden items and items without a caption are skipped, so a hidden item may
        // share a key with a visible one without counting as a clash.
        if (action->isSeparator() || !action->isVisible() || action->text().isEmpty())
            continue;
        // mnemonic() gives an empty sequence for a caption with no '&', so such items take part in
        // no clash.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!key.isEmpty())
            captionsByKey[key.toString()] << action->text();
        // A submenu is checked as a menu of its own, with its path built from the captions with
        // '&' removed, such as "main window > File". Its keys are not compared with its parent's
        // keys.
        if (QMenu* submenu = action->menu())
            collectAccessKeyClashes(where + " > " + QString(action->text()).remove(u'&'), submenu->actions(), clashes);
    }
    // Only keys held by two or more captions are reported, for example "main window: Alt+F: &File,
    // &Format".
    for (auto it = captionsByKey.cbegin(); it != captionsByKey.cend(); ++it)
        if (it.value().size() > 1)
            clashes << where + ": " + it.key() + ": " + it.value().join(", ");
}

// Recurses into every submenu, including one whose own item is hidden, so the items inside it are
// visited too. Only the hidden items of that submenu are listed; unnamed actions never are.
void collectHidden(QMenu* menu, QStringList& hidden)
{
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() && !action->objectName().isEmpty())
            hidden << action->objectName();
        if (action->menu())
            collectHidden(action->menu(), hidden);
    }
}

// The named items of the Insert and Format menus that are hidden, sorted.
QStringList hiddenItems(DocumentWindow* form)
{
    QStringList hidden;
    collectHidden(form->insertMenu(), hidden);
    collectHidden(form->formatMenu(), hidden);
    // Sorting and then removing duplicates lists an item found in both menus only once, and it
    // makes the comparison independent of menu order.
    hidden.sort();
    hidden.removeDuplicates();
    return hidden;
}

QStringList sorted(QStringList list)
{
    // Puts an expected list in the same form as hiddenItems' result, so overlapping groups such as
    // rarelyUsed and designedHidden compare equal after the duplicates are dropped.
    list.sort();
    list.removeDuplicates();
    return list;
}
} // namespace

// A click where the user clicks: on a box's check mark, in a button's middle.
static void clickOn(QAbstractButton* button)
{
    // A check box is hit 6 pixels from its left edge at half its height, which is where its
    // indicator sits. Any other button is hit in the middle of its rectangle.
    const QPoint at = qobject_cast<QCheckBox*>(button) ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// The session is started inside each test, after that test has stored its settings, and is stopped
// in cleanup. Qt Test runs cleanup even after a failed check, so no window outlives its test.
class TestMenuLevels : public QObject {
    Q_OBJECT
    MainWindowSession session;

private slots:
    void init()
    {
        TestEnvironment::current().reset();
    }
    void cleanup() { session.stop(); }

    void levelsHideTheirGroups_data()
    {
        QTest::addColumn<QString>("level");
        // A space-separated list. Each of the seven groups is stored "off" when this text contains
        // its name and "on" when it does not.
        QTest::addColumn<QString>("groups");   // custom: the stored "off" groups
        QTest::addColumn<QStringList>("hidden");
        // With no level stored, only the items hidden by design stay hidden, the same as advanced.
        QTest::newRow("nothing stored") << "<none>" << "" << designedHidden;
        QTest::newRow("beginner") << "beginner" << "" << (beginnerOnly + rarelyUsed + designedHidden);
        QTest::newRow("intermediate") << "intermediate" << "" << (rarelyUsed + designedHidden);
        QTest::newRow("advanced") << "advanced" << "" << designedHidden;
        // The level text is matched case for case: "Beginner" hides no more than advanced does.
        QTest::newRow("Beginner, capital letter") << "Beginner" << "" << designedHidden;
        QTest::newRow("custom, every group off")
            << "custom" << "StructMenu FormsMenu TablesMenu IEMenu JavaMenu AnchorMenu NetscapeMenu"
            << (everyCustomGroup + designedHidden);
        QTest::newRow("custom, tables off") << "custom" << "TablesMenu" << (QStringList{MenuItem::TableMenu} + designedHidden);
        QTest::newRow("custom, Java off") << "custom" << "JavaMenu"
                                          << (QStringList{MenuItem::JavaApplet, MenuItem::ScriptingMenu} + designedHidden);
    }
    void levelsHideTheirGroups()
    {
        QFETCH(QString, level);
        QFETCH(QString, groups);
        QFETCH(QStringList, hidden);
        if (level != "<none>")
            Settings::Save("Menu", "MenuSystem", level);
        // All seven groups are written for a custom row. For the "JavaMenu" row, JavaMenu is "off"
        // and the other six are "on". The group names do not contain one another, so the substring
        // test picks out only the groups that are named.
        if (level == "custom")
            for (const char* group : {"StructMenu", "AnchorMenu", "FormsMenu", "TablesMenu", "NetscapeMenu", "IEMenu", "JavaMenu"})
                Settings::Save("Menu", group, groups.contains(group) ? "off" : "on");
        // The settings have to be stored before start, because a window takes its level when it is
        // created.
        session.start();
        // The window opened at start, a new blank window and a window opened from a file must all
        // hide the same items.
        QCOMPARE(hiddenItems(session.active()), sorted(hidden));
        // Every new window gets the same menus, however it was made.
        QCOMPARE(hiddenItems(NewBlankDocument()), sorted(hidden));
        const QString file = TestEnvironment::current().newFolder("levels") + "/page.htm";
        writeBytes(file, "<p>x</p>");
        QCOMPARE(hiddenItems(OpenDocumentFile(file)), sorted(hidden));
    }

    // No menu gives one access key to two of its items: the menu bars and
    // every menu and submenu of the main window with no document open and of
    // a document window (its pop-up menus too), at the level that shows most.
    void noMenuRepeatsAnAccessKey()
    {
        // Advanced is used because it shows the most items, and only visible items are checked for
        // clashes.
        Settings::Save("Menu", "MenuSystem", "advanced");
        // With StartNewDoc set to "0", start opens no document, so the first pass sees the bar of
        // the main window alone.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        QVERIFY(!session.active());
        QStringList clashes;
        collectAccessKeyClashes("main window", session.window->menuBar()->actions(), clashes);
        // The number of menus on the bare bar. The next check needs a document window to add menus
        // to this same bar before the bar is scanned again.
        const int mainWindowMenus = static_cast<int>(session.window->menuBar()->actions().size());
        DocumentWindow* form = NewBlankDocument();
        QVERIFY(session.window->menuBar()->actions().size() > mainWindowMenus);
        collectAccessKeyClashes("document window", session.window->menuBar()->actions(), clashes);
        // These pop-up menus are not on the bar, so they are checked on their own, labelled by
        // object name.
        for (QMenu* popup : {form->fileListMenu(), form->folderListMenu()})
            collectAccessKeyClashes("document window, " + popup->objectName(), popup->actions(), clashes);

        // Every other window with a menu bar, opened from its menu item: its
        // bar, and the pop-up menus it keeps off the bar.
        form->Action(MenuItem::SiteManager)->trigger();
        QStringList windowsWithBars;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The main window was already covered through its bar, and windows that are not shown
            // are skipped.
            if (top == session.window.get() || !top->isVisible())
                continue;
            for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
                windowsWithBars << top->objectName();
                collectAccessKeyClashes(top->objectName(), bar->actions(), clashes);
            }
            for (QMenu* popup : top->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
                collectAccessKeyClashes(top->objectName() + ", " + popup->objectName(), popup->actions(), clashes);
        }
        // This fails if any other visible window has a menu bar, or if the Site Manager has two
        // bars, since its name would then be listed twice.
        QCOMPARE(windowsWithBars, QStringList{SiteManager::WindowName});
        // On failure, every clash is printed, one per line.
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("\n")));
    }

    // Intermediate hides logical styles 0 to 8, 10 to 15 and 17, but it keeps the logical styles
    // menu and styles 9 and 16, which rarelyUsed leaves out.
    void beginnerStillHasEmphasisInTheIntermediateMenus()
    {
        Settings::Save("Menu", "MenuSystem", "intermediate");
        session.start();
        DocumentWindow* form = session.active();
        QVERIFY(form->Action(MenuItem::LogicalStylesMenu)->isVisible());
        QVERIFY(form->Action(MenuItem::Numbered(MenuItem::LogicalStyle, 9))->isVisible());
        QVERIFY(form->Action(MenuItem::Numbered(MenuItem::LogicalStyle, 16))->isVisible());
    }

    void onlyNewWindowsFollowAChangedLevel()
    {
        session.start();
        DocumentWindow* first = session.active();
        // The level is changed in memory only. The window that is already open keeps its menus,
        // and only the window made after the change follows the new level.
        prefs.MenuSystem = "beginner";
        DocumentWindow* second = NewBlankDocument();
        QVERIFY(first->Action(MenuItem::TableMenu)->isVisible());
        QVERIFY(!second->Action(MenuItem::TableMenu)->isVisible());
        // A hidden group's keys are gone with it.
        second->textControl()->setText("x");
        second->textControl()->setFocus();
        // Ctrl+T must not change the text in the beginner window, where the table group is hidden.
        QTest::keyClick(second->textControl(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(second->textControl()->Text(), QString("x"));
    }

    void saveMenuSettings_data()
    {
        // Each row maps an option number to a stored level: 6 to beginner, 5 to intermediate, 3 to
        // advanced and 4 to custom. With 0, no option is chosen and the earlier level is kept.
        QTest::addColumn<int>("option");   // 6, 5, 3, 4 or 0 for none
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Minimal") << 6 << "" << "beginner";
        QTest::newRow("Typical") << 5 << "beginner" << "intermediate";
        QTest::newRow("Maximum") << 3 << "" << "advanced";
        QTest::newRow("Custom") << 4 << "" << "custom";
        QTest::newRow("none selected keeps the level") << 0 << "advanced" << "advanced";
    }
    void saveMenuSettings()
    {
        QFETCH(int, option);
        QFETCH(QString, before);
        QFETCH(QString, stored);
        // Starting from default preferences with only TablesMenu set shows what is written for
        // groups that were never set.
        prefs = Preferences{};
        prefs.MenuSystem = before;
        prefs.TablesMenu = "off";
        MenuLevelOptions options;
        // At most one flag is true; all four stay false for option 0.
        options.beginner = option == 6;
        options.intermediate = option == 5;
        options.advanced = option == 3;
        options.custom = option == 4;
        SaveMenuSettings(options);
        QCOMPARE(prefs.MenuSystem, stored);
        QCOMPARE(Settings::Read("Menu", "MenuSystem", "<missing>"), stored);
        const bool custom = stored == "custom";
        // A group value is stored only when the level is custom. Otherwise the key stays absent
        // and reads back as "<missing>".
        QCOMPARE(Settings::Read("Menu", "TablesMenu", "<missing>"), custom ? QString("off") : QString("<missing>"));
        if (custom) {
            // Groups never set are stored as empty texts, which hide nothing when read back.
            for (const char* group : {"StructMenu", "AnchorMenu", "FormsMenu", "NetscapeMenu", "IEMenu", "JavaMenu"})
                QCOMPARE(Settings::Read("Menu", group, "<missing>"), QString());
            // After reloading, custom hides only the table menu: the empty groups count as shown,
            // and the list holds no item that is hidden by design.
            LoadSettings();
            QCOMPARE(sorted(HiddenMenuItems(prefs.MenuSystem)), QStringList{MenuItem::TableMenu});
        }
    }

    // Starting values cover every case: "on" and "" give a checked box, "off" gives an unchecked
    // one, and other text such as "maybe" is also checked. AnchorMenu has no box, so it must keep
    // "x".
    void customDialogStartsFromTheCurrentGroups()
    {
        prefs = Preferences{};
        prefs.StructMenu = "on";
        prefs.FormsMenu = "";      // never set: shown
        prefs.TablesMenu = "off";
        prefs.IEMenu = "off";
        prefs.JavaMenu = "maybe";  // anything but "off" shows
        prefs.AnchorMenu = "x";
        // The handler returns -1, -2 or -3 without clicking anything when the title, the captions
        // or the starting states differ. The dialog is then left unconfirmed, StructMenu keeps
        // "on", and the checks below fail.
        ui().onDialog(CustomMenuDialog::WindowName, [](QDialog& dialog) {
            auto& custom = static_cast<CustomMenuDialog&>(dialog);
            if (custom.windowTitle() != "Custom Menu Settings"
                || custom.findChild<QGroupBox*>()->title() != "Include these items in your Custom menus")
                return -1;
            auto box = [&custom](QLatin1StringView name) { return Gui::child<QCheckBox>(custom, name); };
            const QList<std::pair<QCheckBox*, QString>> boxes = {
                {box(CustomMenuDialog::StructureCheck), "Structure Tags"}, {box(CustomMenuDialog::FormsCheck), "Forms"}, {box(CustomMenuDialog::TablesCheck), "Tables"},
                {box(CustomMenuDialog::EffectsCheck), "Special Effects"}, {box(CustomMenuDialog::JavaCheck), "Java/JavaScript"}};
            for (const auto& [check, caption] : boxes)
                if (check->text() != caption)
                    return -2;
            // Expected states: structure, forms and Java are checked; tables and special effects
            // are not. Effects follows IEMenu, whose value is "off".
            if (!box(CustomMenuDialog::StructureCheck)->isChecked() || !box(CustomMenuDialog::FormsCheck)->isChecked() || box(CustomMenuDialog::TablesCheck)->isChecked()
                || box(CustomMenuDialog::EffectsCheck)->isChecked() || !box(CustomMenuDialog::JavaCheck)->isChecked())
                return -3;
            // The user turns tables on and structure tags off, and confirms.
            clickOn(box(CustomMenuDialog::TablesCheck));
            clickOn(box(CustomMenuDialog::StructureCheck));
            clickOn(Gui::child<QPushButton>(custom, CustomMenuDialog::OkButton));
            return custom.result();
        });
        ShowCustomMenuDialog();
        QVERIFY(ui().dialogsShown.contains(CustomMenuDialog::WindowName));
        // Each group with a box is rewritten as "on" or "off" after OK, so "" and "maybe" both
        // become "on". AnchorMenu, which has no box, keeps "x".
        QCOMPARE(prefs.StructMenu, QString("off"));
        QCOMPARE(prefs.FormsMenu, QString("on"));
        QCOMPARE(prefs.TablesMenu, QString("on"));
        QCOMPARE(prefs.IEMenu, QString("off"));
        QCOMPARE(prefs.JavaMenu, QString("on"));
        QCOMPARE(prefs.AnchorMenu, QString("x"));
        // Only the variables change; the store is written by the Preferences dialog.
        QVERIFY(!Settings::Contains("Menu", "StructMenu"));
    }

    void customDialogConfirmedEmptyOrCancelled()
    {
        prefs = Preferences{};
        prefs.TablesMenu = "on";
        ui().onDialog(CustomMenuDialog::WindowName, [](QDialog& dialog) {
            auto& custom = static_cast<CustomMenuDialog&>(dialog);
            // Cancel leaves every group as it was: TablesMenu stays "on" and StructMenu stays
            // empty.
            clickOn(Gui::child<QPushButton>(custom, CustomMenuDialog::CancelButton));
            return custom.result();
        });
        ShowCustomMenuDialog();
        QCOMPARE(prefs.TablesMenu, QString("on"));
        QVERIFY(prefs.StructMenu.isEmpty());

        ui().onDialog(CustomMenuDialog::WindowName, [](QDialog& dialog) {
            auto& custom = static_cast<CustomMenuDialog&>(dialog);
            // Only checked boxes are clicked, so every box ends unchecked whatever its starting
            // state.
            for (QLatin1StringView name : {CustomMenuDialog::StructureCheck, CustomMenuDialog::FormsCheck, CustomMenuDialog::TablesCheck, CustomMenuDialog::EffectsCheck, CustomMenuDialog::JavaCheck})
                if (QCheckBox* box = Gui::child<QCheckBox>(custom, name); box->isChecked())
                    clickOn(box);
            clickOn(Gui::child<QPushButton>(custom, CustomMenuDialog::OkButton));
            return custom.result();
        });
        ShowCustomMenuDialog();
        // A dialog confirmed with every box cleared is accepted, and it stores "off" for all five
        // groups.
        for (const QString* group : {&prefs.StructMenu, &prefs.FormsMenu, &prefs.TablesMenu, &prefs.IEMenu, &prefs.JavaMenu})
            QCOMPARE(*group, QString("off"));
    }
};

CORVANE_TEST_MAIN(TestMenuLevels)
#include "test_menulevels.moc"
