// The document window's View menu (the Toolbars submenu kept in step across
// windows, the other items) and its Window menu (arrangements, moving to the
// next or previous window, the list of open windows).

#include "MainWindowSession.h"

#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/ViewMenus.h"
#include "mainwindow/WindowArrange.h"
#include "core/MenuItemNames.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

namespace {
// Finds the QMdiSubWindow that frames a document window by casting its parent widget. qobject_cast
// yields null when the parent is something else, and every caller here dereferences the result
// straight away.
QMdiSubWindow* frameOf(DocumentWindow* form)
{
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}
} // namespace

// Every slot starts its own session. init and cleanup bracket each one so that no test sees
// toolbar, file-list or dialog state left by another.
class TestWindowMenus : public QObject {
    Q_OBJECT
    MainWindowSession session;

    // Saving StartNewDoc as "0" before start() makes the session open with no document, so each
    // test counts only the windows it creates. RTFCascaded is set after start and affects the
    // windows opened afterwards; cascadeLeavesEveryWindowReadable skips this helper because it
    // needs the default maximised windows.
    MainWindow& startEmpty()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        prefs.RTFCascaded = 1;   // document windows open in their normal state
        return window;
    }

private slots:
    // Resets the settings store, the scripted UI and the dialog registry before each test, so
    // saved toolbar and file-list values start from their defaults.
    void init()
    {
        TestEnvironment::current().resetSettings();
        TestEnvironment::current().ui().clear();
        Dialogs::Clear();
    }
    void cleanup()
    {
        // Stopping the session here lets the next test start afresh. Clearing the dialogs also
        // drops handlers such as the one in viewMenuItems, whose lambda holds a reference to a
        // local list that no longer exists.
        session.stop();
        Dialogs::Clear();
    }

    // The toolbar item acts as one shared state. Toggling it in any window shows or hides the main
    // window's toolbar, writes "on" or "off" under Toolbars/File, and moves every window's tick,
    // including windows opened while the toolbar was off.
    void toolbarItemsStayInStepAcrossWindows()
    {
        MainWindow& window = startEmpty();
        DocumentWindow* first = NewBlankDocument();
        DocumentWindow* second = NewBlankDocument();
        // With the reset settings from init, the File toolbar starts shown, so both items start
        // ticked.
        QVERIFY(first->Action(MenuItem::FileToolbar)->isChecked());
        QVERIFY(second->Action(MenuItem::FileToolbar)->isChecked());

        first->Action(MenuItem::FileToolbar)->trigger();
        QVERIFY(Gui::child<QToolBar>(window, MainToolbars::FileToolbar)->isHidden());
        QCOMPARE(Settings::Read("Toolbars", "File"), QString("off"));
        QVERIFY(!first->Action(MenuItem::FileToolbar)->isChecked());
        QVERIFY(!second->Action(MenuItem::FileToolbar)->isChecked());
        // The other toolbars are not touched.
        QVERIFY(second->Action(MenuItem::ToolsToolbar)->isChecked());
        QVERIFY(!Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar)->isHidden());

        // A window opened now starts with the item unticked.
        DocumentWindow* third = NewBlankDocument();
        // A window created while the toolbar is hidden takes its tick from the current state, not
        // from a default.
        QVERIFY(!third->Action(MenuItem::FileToolbar)->isChecked());

        // Toggling back from the second window, not the first, shows that any window's item drives
        // the same state.
        second->Action(MenuItem::FileToolbar)->trigger();
        QVERIFY(!Gui::child<QToolBar>(window, MainToolbars::FileToolbar)->isHidden());
        QCOMPARE(Settings::Read("Toolbars", "File"), QString("on"));
        // The third window is included because it was opened while the toolbar was off and must
        // still follow the change.
        for (DocumentWindow* form : {first, second, third})
            QVERIFY(form->Action(MenuItem::FileToolbar)->isChecked());
    }

    // Each row gives the menu item's object name, the object name of the main window's toolbar,
    // and the key under the Toolbars section of the settings.
    void eachItemDrivesItsOwnToolbar_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("key");
        QTest::newRow("File") << QString(MenuItem::FileToolbar) << QString(MainToolbars::FileToolbar) << "File";
        QTest::newRow("Tools") << QString(MenuItem::ToolsToolbar) << QString(MainToolbars::ToolsToolbar) << "Tools";
        QTest::newRow("Format") << QString(MenuItem::FormatToolbar) << QString(MainToolbars::FormatToolbar) << "Format";
        QTest::newRow("Insert") << QString(MenuItem::InsertToolbar) << QString(MainToolbars::InsertToolbar) << "Insert";
    }
    // Besides hiding its own toolbar, each item's choice must outlive a restart.
    void eachItemDrivesItsOwnToolbar()
    {
        QFETCH(QString, item);
        QFETCH(QString, toolbar);
        QFETCH(QString, key);
        MainWindow& window = startEmpty();
        DocumentWindow* form = NewBlankDocument();
        form->Action(item)->trigger();
        QVERIFY(window.findChild<QToolBar*>(toolbar)->isHidden());
        QCOMPARE(Settings::Read("Toolbars", key), QString("off"));
        // The session is stopped inside the test and started again. init does not run in between,
        // so the saved "off" is still in the settings when the second start reads them.
        session.stop();
        // The next start keeps it hidden.
        MainWindow& again = startEmpty();
        // findChild returns null when no toolbar has that name, so a wrong name crashes here
        // rather than failing the check.
        QVERIFY(again.findChild<QToolBar*>(toolbar)->isHidden());
    }

    void viewMenuItems()
    {
        QStringList previews;
        // The registered handler appends the argument each preview call passes, so the two browser
        // items can be told apart by the value they send.
        Dialogs::Register(DialogName::PreviewInBrowser, [&previews](const QVariant& which) { previews << which.toString(); });
        MainWindow& window = startEmpty();
        DocumentWindow* first = NewBlankDocument();
        DocumentWindow* second = NewBlankDocument();
        QStringList names;
        // Separators are recorded as "-", so the expected list pins where each separator sits as
        // well as the order of the named items.
        for (QAction* action : second->viewMenu()->actions())
            names << (action->isSeparator() ? QString("-") : action->objectName());
        QCOMPARE(names, (QStringList{MenuItem::ViewWithBrowser1, MenuItem::ViewWithBrowser2, "-", MenuItem::ViewFileList,
                                     MenuItem::ToolbarsMenu, "-", MenuItem::Preferences}));
        QCOMPARE(second->Action(MenuItem::ViewWithBrowser1)->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(second->Action(MenuItem::ViewWithBrowser2)->shortcut(), QKeySequence(Qt::Key_F6));
        QVERIFY(second->Action(MenuItem::Preferences)->isEnabled());
        second->Action(MenuItem::ViewWithBrowser1)->trigger();
        second->Action(MenuItem::ViewWithBrowser2)->trigger();
        // Item 1 passes "Browser" and item 2 passes "Browser2", in the order they were triggered.
        QCOMPARE(previews, (QStringList{"Browser", "Browser2"}));

        // File List turns the side bar over; every window's mark follows.
        const bool shown = prefs.ShowFileList;
        second->Action(MenuItem::ViewFileList)->trigger();
        QCOMPARE(prefs.ShowFileList, !shown);
        QCOMPARE(first->Action(MenuItem::ViewFileList)->isChecked(), !shown);
        QCOMPARE(second->Action(MenuItem::ViewFileList)->isChecked(), !shown);
        // The setting is stored as "yes" or "no" and shows the new state: starting from shown, it
        // reads "no".
        QCOMPARE(Settings::Read("Miscellaneous", "ShowFileList"), QString(shown ? "no" : "yes"));
        Q_UNUSED(window);
    }

    // Pins both the object names, built by Numbered from a base name and an index, and the
    // captions of every Window menu item in order.
    void windowMenuItems()
    {
        startEmpty();
        DocumentWindow* form = NewBlankDocument();
        QStringList items;
        for (QAction* action : form->windowMenu()->actions())
            items << (action->isSeparator() ? QString("-") : action->objectName() + "=" + action->text());
        const auto item = [](const QString& name, const char* caption) { return name + '=' + caption; };
        using MenuItem::Numbered;
        // The captions carry their shortcut text after padding spaces, and '&' marks each access
        // key. Indices 0 to 3 are the four arrangements, and 0 and 1 are the two moves used in the
        // tests below.
        QCOMPARE(items, (QStringList{item(Numbered(MenuItem::WindowArrangement, 0), "&Cascade"),
                                     item(Numbered(MenuItem::WindowArrangement, 1), "Tile &Horizontally"),
                                     item(Numbered(MenuItem::WindowArrangement, 2), "Tile &Vertically"),
                                     item(Numbered(MenuItem::WindowArrangement, 3), "&Arrange Icons"), "-",
                                     item(Numbered(MenuItem::WindowMove, 0), "Move to &Previous document    Ctrl+Tab"),
                                     item(Numbered(MenuItem::WindowMove, 1), "Move to &Next document          Shift+Ctrl+Tab"),
                                     "-", item(MenuItem::CloseAll, "Cl&ose All")}));
    }

    // The open windows are listed by caption, the active one ticked; an
    // item brings its window to the front.
    void windowList()
    {
        // The file name contains '&' to check that the list escapes it as "&&", so it shows
        // literally instead of marking an access key.
        const QString path = TestEnvironment::current().newFolder("list") + "/R&D.htm";
        // The file must exist on disk for OpenDocumentFile to open it as the second window.
        writeBytes(path, "x\r\n");
        startEmpty();
        DocumentWindow* first = NewBlankDocument();
        DocumentWindow* second = OpenDocumentFile(path);
        DocumentWindow* third = NewBlankDocument();
        // The list is filled explicitly, as it is when the menu opens, before its entries are read
        // from the third window's menu.
        FillWindowList(*third);
        QStringList entries;
        QAction* secondItem = nullptr;
        for (QAction* action : third->windowMenu()->actions()) {
            // Only the list entries are kept. Their object names are WindowList followed by '('
            // and a number, as produced by Numbered.
            if (!action->objectName().startsWith(QString(MenuItem::WindowList) + '('))
                continue;
            // " *" marks the ticked entry, so "&3 Untitled:3 *" in the expected list says the
            // newest window is the active one.
            entries << action->text() + (action->isChecked() ? " *" : "");
            // Entry number 2 is the second window opened, so the numbering starts at 1 and follows
            // opening order: "&1", "&2", "&3".
            if (action->objectName() == MenuItem::Numbered(MenuItem::WindowList, 2))
                secondItem = action;
        }
        QString escaped = path;
        escaped.replace("&", "&&");
        // Each caption is prefixed with its number as an access key. The opened file shows its
        // full path, with its '&' doubled.
        QCOMPARE(entries, (QStringList{"&1 Untitled:1", "&2 " + escaped, "&3 Untitled:3 *"}));
        // Triggering the second entry must make the second window the active one.
        secondItem->trigger();
        QCOMPARE(session.active(), second);
        // Rebuilt, not added to, when the menu opens again.
        FillWindowList(*second);
        int count = 0;
        for (QAction* action : second->windowMenu()->actions())
            count += action->objectName().startsWith(QString(MenuItem::WindowList) + '(');
        // Three entries, one per open window, after filling the list a second time.
        QCOMPARE(count, 3);
        Q_UNUSED(first);
    }

    void moveToTheNextAndPreviousWindow()
    {
        MainWindow& window = startEmpty();
        DocumentWindow* first = NewBlankDocument();
        window.findChild<QMdiArea*>()->setFocus();
        // A single window stays active.
        first->Action(MenuItem::Numbered(MenuItem::WindowMove, 0))->trigger();
        QCOMPARE(session.active(), first);
        DocumentWindow* second = NewBlankDocument();
        DocumentWindow* third = NewBlankDocument();
        QCOMPARE(session.active(), third);
        // Windows were opened first, second, third. Item 0 steps forward through that order and
        // wraps from third to first, then goes on to second. Item 1 steps backward: from second to
        // first, then from first it wraps to third.
        third->Action(MenuItem::Numbered(MenuItem::WindowMove, 0))->trigger();
        QCOMPARE(session.active(), first);
        first->Action(MenuItem::Numbered(MenuItem::WindowMove, 0))->trigger();
        QCOMPARE(session.active(), second);
        second->Action(MenuItem::Numbered(MenuItem::WindowMove, 1))->trigger();
        QCOMPARE(session.active(), first);
        first->Action(MenuItem::Numbered(MenuItem::WindowMove, 1))->trigger();
        QCOMPARE(session.active(), third);
    }

    // The keys named in those items do the same: Ctrl+Tab steps through
    // every document in the window order (not back and forth between the
    // last two), Shift+Ctrl+Tab the other way.
    void ctrlTabStepsLikeTheMenuItems()
    {
        MainWindow& window = startEmpty();
        // Making the main window active lets the key events sent to the focus widget reach the
        // document windows.
        QApplication::setActiveWindow(&window);
        DocumentWindow* first = NewBlankDocument();
        DocumentWindow* second = NewBlankDocument();
        DocumentWindow* third = NewBlankDocument();
        QCOMPARE(session.active(), third);
        QList<DocumentWindow*> seen;
        // Four presses from the third window give first, second, third, first. The third press
        // returning to the third window shows the keys cycle through every window rather than
        // toggling between two.
        for (int i = 0; i < 4; ++i) {
            keyIntoFocus(Qt::Key_Tab, Qt::ControlModifier);
            seen << session.active();
        }
        QCOMPARE(seen, (QList<DocumentWindow*>{first, second, third, first}));
        // After the last step, keyboard focus sits in the activated document's text control, not
        // on the frame.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first->textControl()));
        seen.clear();
        for (int i = 0; i < 3; ++i) {
            // Qt reports Tab with Shift as Key_Backtab, so that key is sent with both modifiers
            // held.
            keyIntoFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            seen << session.active();
        }
        // Starting from the first window, the reverse order visits third, second, first.
        QCOMPARE(seen, (QList<DocumentWindow*>{third, second, first}));
        // The keys type nothing into the text.
        QVERIFY(first->textControl()->Text().isEmpty());
    }

    void tileAndCascade()
    {
        MainWindow& window = startEmpty();
        QList<DocumentWindow*> forms;
        for (int i = 0; i < 3; ++i)
            forms << NewBlankDocument();
        // Processing events lets the new subwindows settle before the viewport's rectangle is read
        // and compared.
        QApplication::processEvents();
        const QRect area = window.mdiArea()->viewport()->rect();

        // Arrangement 2 places the windows side by side. Each must span the full height of the
        // viewport.
        forms[0]->Action(MenuItem::Numbered(MenuItem::WindowArrangement, 2))->trigger();   // side by side
        // left tracks where the next frame must begin, one pixel after the previous frame's right
        // edge (QRect's right is left + width - 1). Ending at the area's right + 1 proves there is
        // no gap and no overlap.
        int left = area.left();
        for (DocumentWindow* form : forms) {
            const QRect g = frameOf(form)->geometry();
            QCOMPARE(g.top(), area.top());
            QCOMPARE(g.height(), area.height());
            QCOMPARE(g.left(), left);
            left = g.right() + 1;
        }
        QCOMPARE(left, area.right() + 1);

        // One window is maximised first to check that tiling brings it back to its normal state.
        frameOf(forms[1])->showMaximized();
        forms[0]->Action(MenuItem::Numbered(MenuItem::WindowArrangement, 1))->trigger();   // one above the other
        int top = area.top();
        for (DocumentWindow* form : forms) {
            QVERIFY(!frameOf(form)->isMaximized());
            const QRect g = frameOf(form)->geometry();
            QCOMPARE(g.left(), area.left());
            QCOMPARE(g.width(), area.width());
            QCOMPARE(g.top(), top);
            top = g.bottom() + 1;
        }
    }

    // Cascade from the Window menu: maximised windows (as they open by
    // default) come back to their normal state, each large enough to read and
    // edit, stepped so that every title bar shows, the active one in front.
    void cascadeLeavesEveryWindowReadable()
    {
        // startEmpty is not used, so RTFCascaded keeps its default and the windows open maximised.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        QList<DocumentWindow*> forms;
        for (int i = 0; i < 3; ++i)
            forms << NewBlankDocument();
        // The middle window is made active, so the test can check that cascading keeps a window
        // other than the newest active and in front.
        window.ActivateDocumentWindow(forms[1]);
        QApplication::processEvents();
        QVERIFY(frameOf(forms[1])->isMaximized());
        const QRect area = window.mdiArea()->viewport()->rect();

        // Arrangement 0 is Cascade.
        session.active()->Action(MenuItem::Numbered(MenuItem::WindowArrangement, 0))->trigger();
        QApplication::processEvents();
        QCOMPARE(session.active(), forms[1]);
        QList<QRect> placed;
        // The active window is checked last because it is expected to be the last step of the
        // cascade: lowest, furthest right and in front.
        for (DocumentWindow* form : {forms[0], forms[2], forms[1]}) {
            QMdiSubWindow* frame = frameOf(form);
            QVERIFY(!frame->isMaximized() && !frame->isMinimized());
            const QRect g = frame->geometry();
            // Each frame must be at least half the viewport's width and height. The message prints
            // both sizes when the check fails.
            QVERIFY2(g.width() >= area.width() / 2 && g.height() >= area.height() / 2,
                     qPrintable(QString("%1 x %2 in %3 x %4").arg(g.width()).arg(g.height()).arg(area.width()).arg(area.height())));
            QVERIFY(area.contains(g));
            // The text control must keep at least a third of the viewport's height, so the
            // document can still be edited.
            QVERIFY(form->textControl()->height() >= area.height() / 3);
            if (!placed.isEmpty()) {
                // Below and right of the one before, by at least a title bar.
                QVERIFY(g.top() - placed.last().top() >= frame->widget()->geometry().top());
                QVERIFY(g.left() > placed.last().left());
            }
            placed << g;
        }
        // The active window is in front: the area's top child at its middle.
        const QPoint middle = frameOf(forms[1])->geometry().center();
        // childAt returns the topmost widget at that point. It may be the frame itself or any
        // widget inside it.
        QWidget* under = window.mdiArea()->viewport()->childAt(middle);
        QVERIFY(under && (under == frameOf(forms[1]) || frameOf(forms[1])->isAncestorOf(under)));
    }

    // Each row gives the window count, the area and the expected rectangles. The step used for
    // every row is 30 pixels.
    void cascadeRects_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QList<QRect>>("expected");
        QTest::newRow("one fills the area") << 1 << QRect(0, 0, 300, 240) << QList<QRect>{QRect(0, 0, 300, 240)};
        // Three windows of 240 x 180 each, the area less two steps in each direction (300 - 60,
        // 240 - 60), placed 30 apart from the area's corner at (10, 20).
        QTest::newRow("three stepped") << 3 << QRect(10, 20, 300, 240)
                                       << QList<QRect>{QRect(10, 20, 240, 180), QRect(40, 50, 240, 180), QRect(70, 80, 240, 180)};
        // Two thirds of 240 down: two steps at most; the fourth starts again at the corner.
        QTest::newRow("a long cascade starts again") << 4 << QRect(0, 0, 300, 150)
                                                     << QList<QRect>{QRect(0, 0, 270, 120), QRect(30, 30, 270, 120),
                                                                     QRect(0, 0, 270, 120), QRect(30, 30, 270, 120)};
        // A 60 x 60 area is too small to step, so both windows keep the whole area at the corner
        // instead of shrinking below it.
        QTest::newRow("a tiny area keeps them whole") << 2 << QRect(0, 0, 60, 60)
                                                      << QList<QRect>{QRect(0, 0, 60, 60), QRect(0, 0, 60, 60)};
    }
    void cascadeRects()
    {
        QFETCH(int, count);
        QFETCH(QRect, area);
        QFETCH(QList<QRect>, expected);
        // In the long row, windows of 270 x 120 (the area less one step) leave room for two places
        // only, so the third and fourth repeat (0, 0) and (30, 30).
        QCOMPARE(CascadeRects(count, area, 30), expected);
    }

    void arrangeIconsMovesOnlyMinimisedWindows()
    {
        MainWindow& window = startEmpty();
        DocumentWindow* normal = NewBlankDocument();
        DocumentWindow* a = NewBlankDocument();
        DocumentWindow* b = NewBlankDocument();
        QApplication::processEvents();
        frameOf(a)->showMinimized();
        frameOf(b)->showMinimized();
        // The minimised frames are moved to scattered points so the arrangement must really place
        // them. The normal window gets a fixed geometry, to show it is left where it is.
        frameOf(a)->move(40, 10);
        frameOf(b)->move(5, 30);
        frameOf(normal)->setGeometry(20, 20, 200, 150);
        normal->Action(MenuItem::Numbered(MenuItem::WindowArrangement, 3))->trigger();
        const QRect area = window.mdiArea()->viewport()->rect();
        QCOMPARE(frameOf(normal)->geometry(), QRect(20, 20, 200, 150));
        // The first icon sits at the viewport's left edge with its bottom on the last row (bottom
        // + 1 - height). The second follows directly to its right, even though it had been moved
        // further left than the first.
        QCOMPARE(frameOf(a)->pos(), QPoint(area.left(), area.bottom() + 1 - frameOf(a)->height()));
        QCOMPARE(frameOf(b)->pos(), QPoint(area.left() + frameOf(a)->width(), area.bottom() + 1 - frameOf(b)->height()));
    }

    void tileRects_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("horizontally");
        QTest::addColumn<QList<QRect>>("expected");
        const QRect area(0, 0, 100, 50);
        // Zero windows give an empty list.
        QTest::newRow("none") << 0 << true << QList<QRect>{};
        QTest::newRow("one fills the area") << 1 << false << QList<QRect>{area};
        // Side by side: 100 / 3 gives widths of 33 and 33, and the last takes the remainder, 34,
        // so the widths add up to the full 100.
        QTest::newRow("three side by side") << 3 << false
                                            << QList<QRect>{QRect(0, 0, 33, 50), QRect(33, 0, 33, 50), QRect(66, 0, 34, 50)};
        // Stacked with horizontally set: 50 / 3 leaves 2 over, which goes to the later windows as
        // 16, 17, 17, ending exactly at 50.
        QTest::newRow("three one above the other") << 3 << true
                                                   << QList<QRect>{QRect(0, 0, 100, 16), QRect(0, 16, 100, 17), QRect(0, 33, 100, 17)};
    }
    void tileRects()
    {
        QFETCH(int, count);
        QFETCH(bool, horizontally);
        QFETCH(QList<QRect>, expected);
        QCOMPARE(TileRects(count, QRect(0, 0, 100, 50), horizontally), expected);
    }

    void iconPlacesWrapIntoRowsAbove()
    {
        const QList<QSize> icons(5, QSize(40, 20));
        // Five 40 x 20 icons in a width of 100: two fit per row, since a third would need 120. The
        // rows begin at the bottom (200 - 20 = 180) and each new row sits 20 above the one before.
        const QList<QPoint> places = IconPlaces(icons, QRect(0, 0, 100, 200));
        QCOMPARE(places, (QList<QPoint>{QPoint(0, 180), QPoint(40, 180), QPoint(0, 160), QPoint(40, 160), QPoint(0, 140)}));
    }
};

CORVANE_TEST_MAIN(TestWindowMenus)
#include "test_windowmenus.moc"
