// The side bar on a running main window: the file list opens pages and
// inserts pictures, files dragged onto documents become markup, bars and
// the side bar are dragged and dropped, the error pane, and the layout kept
// from one start to the next.

#include "SideBarFixture.h"

#include "core/AppHost.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/FileControls.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/NewDocuments.h"
#include "editor/SaveWarningDialog.h"
#include "mainwindow/ShortcutBar.h"
#include "core/MenuItemNames.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using namespace SideBarFixture;

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The viewport of the document's text, where these tests aim their drops and clicks.
QWidget* textOf(DocumentWindow* form) { return form->textControl()->viewport(); }

// Selects characters of the active document with the keys.
void selectWithKeys(DocumentWindow* form, int from, int length)
{
    // Same key scheme as a user: the document is activated and focused, then from Right presses
    // and length Shift+Right presses; on "<p>Go</p>", from 3 and length 2 select "Go".
    QApplication::setActiveWindow(form->window());
    form->textControl()->setFocus();
    keyIntoFocus(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < from; ++i)
        keyIntoFocus(Qt::Key_Right);
    for (int i = 0; i < length; ++i)
        keyIntoFocus(Qt::Key_Right, Qt::ShiftModifier);
}
} // namespace

class TestSideBar : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // A fresh folder per test, named after the test function and made in init; start() stores it
    // as the working directory.
    QString root;

    MainWindow& start(const QString& tagCase = "upper", bool newDocument = false)
    {
        // Working folder, tag case and whether to start with a blank document are stored before
        // the window starts, then the File tab is clicked because the side bar opens on its Tools
        // page.
        Settings::Save("Directory", "WorkingDirectory", root);
        Settings::Save("Miscellaneous", "TagCase", tagCase);
        Settings::Save("Miscellaneous", "StartNewDoc", newDocument ? "1" : "0");
        MainWindow& window = session.start();
        ClickTab(window, "File");
        return window;
    }

    // Opens a page of the list by double-click, as the user does.
    DocumentWindow* openListed(MainWindow& window, const QString& name)
    {
        // The returned document is whichever one became active after the double-click, whether
        // newly opened or not.
        DoubleClickFile(window, name);
        return session.active();
    }

private slots:
    void init()
    {
        // Settings reset, startup boxes off, recorded UI and registered dialog recorders cleared,
        // and a new folder made, so nothing from an earlier test applies.
        TestEnvironment::current().resetSettings();
        Settings::Save("Miscellaneous", "MainMenuBox", "off");
        Settings::Save("Miscellaneous", "TipOfTheDay", "off");
        ui().clear();
        Dialogs::Clear();
        root = MakeFolder(QTest::currentTestFunction());
    }
    void cleanup()
    {
        session.stop();
        // The volume source set by the not-ready-drive test is cleared so later tests see no fake
        // drives.
        DriveListBox::SetVolumeSource({});
    }

    void startsAtTheWorkingFolderOnTheToolsPage()
    {
        MainWindow& window = session.start();
        SideBar& bar = Bar(window);
        QVERIFY(bar.isVisible());
        // With nothing stored, the side bar shows tab index 1, the Tools page, and the error pane
        // stays hidden.
        QCOMPARE(Gui::child<QTabWidget>(bar, SideBar::PageTabs)->currentIndex(), 1);
        QCOMPARE(Gui::child<QLabel>(bar, SideBar::TitleLabel)->text(), QString(" Tools"));
        QVERIFY(!window.errorPane()->isVisible());
        Settings::Save("Directory", "WorkingDirectory", root);
        session.stop();

        MainWindow& again = session.start();
        // After a restart, the folder list and file list both start at the stored working folder.
        QCOMPARE(Gui::child<DirListBox>(Files(again), FileListPane::FolderList)->Path(), root);
        QCOMPARE(Gui::child<SideBarFileList>(Files(again), SideBarFileList::ControlName)->Path(), root);
        // The "both" view: pages and pictures, no text files or style sheets.
        QStringList names;
        for (int i = 0; i < Gui::child<SideBarFileList>(Files(again), SideBarFileList::ControlName)->count(); ++i)
            names << Gui::child<SideBarFileList>(Files(again), SideBarFileList::ControlName)->item(i)->text();
        // The default view lists pages and pictures only; at the root that leaves "a.htm" and
        // "page.htm".
        QCOMPARE(names, (QStringList{"a.htm", "page.htm"}));
        ClickTab(again, "File");
        QCOMPARE(Gui::child<QLabel>(Bar(again), SideBar::TitleLabel)->text(), QString(" File List"));
    }

    void doubleClickOpensAPageAndInsertsAPicture()
    {
        MainWindow& window = start("lower", true);
        // StartNewDoc "1" gives one untitled blank document at start.
        QCOMPARE(session.active()->Caption(), QString("Untitled:1"));
        DocumentWindow* page = openListed(window, "page.htm");
        // The first click showed the image viewer's hint, once.
        QCOMPARE(ui().messages.size(), 1);
        QVERIFY(ui().lastMessage().startsWith("Corvane lets you preview your images with the Image viewer.\r\n\r\n"));
        // Showing the hint stores "0", which keeps it from showing again.
        QCOMPARE(Settings::Read("Miscellaneous", "PicViewerFirstTime"), QString("0"));
        // The untouched blank document made way for the page.
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        QCOMPARE(page->Caption(), root + "/page.htm");
        QCOMPARE(Settings::Read("Startup", "RecentFile1"), root + "/page.htm");
        // Save is disabled because the opened page has not changed.
        QVERIFY(!window.toolbars()->SaveEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->textControl()));

        // "all" is stored before entering img so the list shows every file there, including the
        // .bmp.
        Settings::Save("Miscellaneous", "FileList", "all");
        QVERIFY(OpenFolder(window, "img"));
        QCOMPARE(Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->Path(), root + "/img");
        DoubleClickFile(window, "dot.gif");
        // The picture goes in at the caret at the page's start, its path relative to the page's
        // folder and its size in pixels, as an undoable edit.
        QCOMPARE(page->textControl()->Text(), QString("<img src=\"img/dot.gif\" width=\"3\" height=\"2\"><p>Go</p>"));
        QCOMPARE(page->textControl()->CanUndo(), true);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->textControl()));
        // Neither opened nor inserted: a .bmp picture, nor a .jpeg.
        DoubleClickFile(window, "scan.bmp");
        QCOMPARE(page->textControl()->Text(), QString("<img src=\"img/dot.gif\" width=\"3\" height=\"2\"><p>Go</p>"));
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        QCOMPARE(ui().messages.size(), 1);
    }

    void aTouchedBlankDocumentStays()
    {
        MainWindow& window = start("upper", true);
        QApplication::setActiveWindow(&window);
        session.active()->textControl()->setFocus();
        typeIntoFocus("x");
        // A typed character marks the blank document as touched, so opening a page keeps it and
        // two windows remain.
        openListed(window, "a.htm");
        QCOMPARE(window.DocumentWindowsInOrder().size(), 2);
        Settings::Save("Miscellaneous", "FileList", "all");
        OpenFolder(window, "img");
        // Back to the root folder, entered by its folder name, so the style sheet is listed.
        OpenFolder(window, QFileInfo(root).fileName());
        // A style sheet opens with the style manager.
        QList<QVariant> modes;
        Dialogs::Register(DialogName::StyleManager, [&modes](const QVariant& mode) { modes << mode; });
        DocumentWindow* sheet = openListed(window, "main.css");
        QCOMPARE(sheet->Caption(), root + "/main.css");
        QCOMPARE(modes.size(), 1);
        // A style sheet opens as a document and also calls the style manager once with mode 1.
        QCOMPARE(DialogArg::ModeOf(modes.front()), std::optional<int>(1));
        QVERIFY(!sheet->Action(MenuItem::Numbered(MenuItem::StyleItem, 1)) || !sheet->Action(MenuItem::Numbered(MenuItem::StyleItem, 1))->isEnabled());
    }

    void filesDroppedOnADocument()
    {
        MainWindow& window = start("upper");
        DocumentWindow* page = openListed(window, "page.htm");
        // A page from a sub-folder dropped on the selected "Go".
        selectWithKeys(page, 3, 2);
        QVERIFY(OpenFolder(window, "sub"));
        ClickFile(window, "b.shtml");
        QVERIFY(Drop(textOf(page), QPoint(40, 10), SideBarRules::kFileDrag));
        // The link is relative to the page ("sub/b.shtml") and upper case per TagCase; the caret
        // goes to 31, after "</A>": "<p>" 3, the start tag 22, "Go" 2, "</A>" 4.
        QCOMPARE(page->textControl()->Text(), QString("<p><A HREF=\"sub/b.shtml\">Go</A></p>"));
        QCOMPARE(page->textControl()->SelStart(), 31);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->textControl()));

        // A style sheet, whatever the tag case, at the caret.
        OpenFolder(window, QFileInfo(root).fileName());
        Settings::Save("Miscellaneous", "FileList", "all");
        // Refresh and ApplyFileListSetting make the list follow the "all" just stored, so main.css
        // is listed.
        Files(window).Refresh();
        Files(window).ApplyFileListSetting();
        ClickFile(window, "main.css");
        keyIntoFocus(Qt::Key_Home, Qt::ControlModifier);
        // The text is focused before Ctrl+Home so the caret goes to the start of the page and the
        // link tag is inserted there.
        page->textControl()->setFocus();
        keyIntoFocus(Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(Drop(textOf(page), QPoint(40, 10), SideBarRules::kFileDrag));
        QVERIFY(page->textControl()->Text().startsWith("<link rel=\"StyleSheet\" href=\"main.css\"><p>"));

        // A .jpeg inserts nothing and the text keeps the focus.
        const QString before = page->textControl()->Text();
        ClickFile(window, "x.jpeg");
        QVERIFY(Drop(textOf(page), QPoint(40, 10), SideBarRules::kFileDrag));
        QCOMPARE(page->textControl()->Text(), before);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->textControl()));
        // No save warning appears for a page that is already saved.
        QVERIFY(!ui().dialogsShown.contains(SaveWarningDialog::WindowName));
    }

    void anUntitledDocumentGetsTheBareName()
    {
        // The warning is off so the first drop goes straight in.
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        MainWindow& window = start("lower", true);
        DocumentWindow* blank = session.active();
        blank->textControl()->setText(QString());
        ClickFile(window, "a.htm");
        QVERIFY(Drop(textOf(blank), QPoint(40, 10), SideBarRules::kFileDrag));
        // An untitled document has no folder to be relative to, so the link names the file alone;
        // the caret lands at 16, after "<a href="a.htm">", between the tags.
        QCOMPARE(blank->textControl()->Text(), QString("<a href=\"a.htm\"></a>"));
        QCOMPARE(blank->textControl()->SelStart(), 16);   // between the tags
        QVERIFY(!ui().dialogsShown.contains(SaveWarningDialog::WindowName));

        // With the warning on, it comes first.
        Settings::Save("Miscellaneous", "SaveWarning", "on");
        QVERIFY(Drop(textOf(blank), QPoint(40, 10), SideBarRules::kFileDrag));
        // Exactly one warning is shown for the second drop.
        QCOMPARE(ui().dialogsShown.count(SaveWarningDialog::WindowName), 1);
    }

    void aDropOnAnotherDocumentActivatesIt()
    {
        MainWindow& window = start("upper");
        DocumentWindow* first = openListed(window, "page.htm");
        DocumentWindow* second = openListed(window, "a.htm");
        QCOMPARE(session.active(), second);
        second->Action(MenuItem::Numbered(MenuItem::WindowArrangement, 2))->trigger();   // tiled side by side
        ClickFile(window, "page.htm");
        QApplication::setActiveWindow(&window);
        // The caret is put at 0 so the link goes in before "<p>Go</p>".
        first->textControl()->setSelStart(0);
        QVERIFY(Drop(textOf(first), QPoint(10, 10), SideBarRules::kFileDrag));
        // The drop makes the target document active; the other document's text is left alone.
        QCOMPARE(session.active(), first);
        QCOMPARE(first->textControl()->Text(), QString("<A HREF=\"page.htm\"></A><p>Go</p>"));
        QCOMPARE(second->textControl()->Text(), QString("<p>A</p>"));
    }

    void barsAndTheSideBarAreDropped()
    {
        Settings::Save("Miscellaneous", "AlignFileListLeft", "1");
        // The window size is stored in twips so the window is wide enough for the drops below.
        Settings::Save("Window", "WindowXSize", "15000");
        Settings::Save("Window", "WindowYSize", "12000");
        MainWindow& window = start();
        SideBar& bar = Bar(window);
        const int tpp = window.TwipsPerPixel();
        // AlignFileListLeft "1" docks the bar left at x 0.
        QVERIFY(bar.DockedLeft());
        QCOMPARE(bar.x(), 0);

        // The splitter bar dropped on the drive list: left-docked, the drop's x.
        QVERIFY(Drop(Gui::child<DriveListBox>(Files(window), FileListPane::DriveList), QPoint(2400 / tpp, 5), SideBarRules::kVsplitter));
        // Left-docked, the drop's x on the drive list becomes the bar's width in twips, and the
        // splitter sits 50 twips inside the bar's right edge.
        QCOMPARE(bar.Width(), float(2400));
        QCOMPARE(bar.width(), 2400 / tpp);
        QCOMPARE(Gui::child<DragBar>(bar, SideBarRules::kVsplitter)->x(), (2400 - 50) / tpp);
        // At 600 twips or less nothing changes.
        QVERIFY(Drop(Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName), QPoint(600 / tpp, 5), SideBarRules::kVsplitter));
        QCOMPARE(bar.Width(), float(2400));
        // Dropped on the window area, beyond half the window's width: ignored.
        QMdiArea* area = window.mdiArea();
        Drop(area->viewport(), QPoint(area->width() - 5, 50), SideBarRules::kVsplitter);
        QCOMPARE(bar.Width(), float(2400));
        // A drop on the tab strip or on the toolbars does nothing.
        Drop(Gui::child<QTabWidget>(bar, SideBar::PageTabs)->tabBar(), QPoint(3, 3), SideBarRules::kVsplitter);
        // A side bar drop on the toolbars leaves it docked left and its width unchanged.
        Drop(&window, window.toolbars()->Toolbars().first()->geometry().center(), SideBarRules::kSideBar);
        QCOMPARE(bar.Width(), float(2400));
        QVERIFY(bar.DockedLeft());

        // The side bar dropped near the right edge docks there; the side is stored.
        Drop(area->viewport(), QPoint(area->width() - 10, 40), SideBarRules::kSideBar);
        QVERIFY(!bar.DockedLeft());
        // Docking right stores "0" for AlignFileListLeft.
        QCOMPARE(Settings::Read("Miscellaneous", "AlignFileListLeft"), QString("0"));
        QVERIFY(bar.x() > area->x());
        // Right-docked, the splitter moves to the bar's left edge.
        QCOMPARE(Gui::child<DragBar>(bar, SideBarRules::kVsplitter)->x(), 0);
        // Right-docked, a drop inside it narrows it by x.
        QVERIFY(Drop(Gui::child<DriveListBox>(Files(window), FileListPane::DriveList), QPoint(300 / tpp, 5), SideBarRules::kVsplitter));
        // A right-docked bar loses the drop's x from its width: 2400 − 300 = 2100.
        QCOMPARE(bar.Width(), float(2400 - 300));

        // The file list's splitter: on the folder list below 200 twips nothing, at 300 the split.
        Drop(Gui::child<DirListBox>(Files(window), FileListPane::FolderList), QPoint(5, 195 / tpp), SideBarRules::kHsplitter);
        // A drop at 195 twips is below the 200 limit, so the folder list keeps its height of 2955.
        QCOMPARE(Files(window).CurrentSplit().folderListHeight, float(2955));
        Drop(Gui::child<DirListBox>(Files(window), FileListPane::FolderList), QPoint(5, 300 / tpp), SideBarRules::kHsplitter);
        // The file list's top follows the split at 415 twips below it: 300 gives 715 here, and 600
        // gives 1015 in the restart test.
        QCOMPARE(Files(window).CurrentSplit().folderListHeight, float(300));
        QCOMPARE(Files(window).CurrentSplit().fileListTop, float(715));
        QCOMPARE(Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->y(), 715 / tpp);

        // The side bar dropped on a document's text, near its left edge, docks left again.
        DocumentWindow* page = openListed(window, "page.htm");
        const QString text = page->textControl()->Text();
        Drop(textOf(page), QPoint(1900 / tpp, 30), SideBarRules::kSideBar);
        QVERIFY(bar.DockedLeft());
        QCOMPARE(Settings::Read("Miscellaneous", "AlignFileListLeft"), QString("1"));
        // Dropping the side bar on a document's text docks the bar and inserts nothing.
        QCOMPARE(page->textControl()->Text(), text);
    }

    void errorPane()
    {
        Settings::Save("Window", "WindowXSize", "15000");
        Settings::Save("Window", "WindowYSize", "12000");
        MainWindow& window = start();
        ErrorPane& pane = *window.errorPane();
        QVERIFY(!pane.isVisible());
        QCOMPARE(Gui::child<DragBar>(pane, SideBarRules::kErrorTitle)->text(), QString(" Error/Warning List"));
        // The errors are passed with CR LF breaks and shown with plain LF breaks in the text box.
        Host().ShowErrorList("line 1 column 1 - Warning: missing <!DOCTYPE> declaration\r\nline 2 - Error: <x> is not recognized");
        QVERIFY(pane.isVisible());
        QCOMPARE(Gui::child<QPlainTextEdit>(pane, ErrorPane::ErrorsBox)->toPlainText(),
                 QString("line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 2 - Error: <x> is not recognized"));
        // The shown pane ends above the status bar.
        QVERIFY(pane.y() + pane.height() <= window.statusBar()->y());

        // The title dropped on the error text: the pane ends where the title was dropped.
        const int tpp = window.TwipsPerPixel();
        QVERIFY(Drop(Gui::child<QPlainTextEdit>(pane, ErrorPane::ErrorsBox), QPoint(10, 300 / tpp), SideBarRules::kErrorTitle));
        // The pane starts 1550 twips high; a drop 300 twips down inside its text takes 300 off,
        // leaving 1250.
        QCOMPARE(pane.PaneHeight(), float(1550 - 300));
        QCOMPARE(pane.height(), 1250 / tpp);
        // So that less than 500 would remain: ignored.
        QVERIFY(Drop(Gui::child<QPlainTextEdit>(pane, ErrorPane::ErrorsBox), QPoint(10, 800 / tpp), SideBarRules::kErrorTitle));
        QCOMPARE(pane.PaneHeight(), float(1250));
        Gui::click(Gui::child<QToolButton>(pane, ErrorPane::CloseButton));
        QVERIFY(!pane.isVisible());
    }

    void layoutSurvivesARestart()
    {
        Settings::Save("Miscellaneous", "AlignFileListLeft", "1");
        MainWindow& window = start();
        const int tpp = window.TwipsPerPixel();
        // Width 2700, split at 600 and right docking are set by drops, then the ASP tab is shown
        // and the side bar hidden through the main view item.
        Drop(Gui::child<DriveListBox>(Files(window), FileListPane::DriveList), QPoint(2700 / tpp, 5), SideBarRules::kVsplitter);
        Drop(Gui::child<DirListBox>(Files(window), FileListPane::FolderList), QPoint(5, 600 / tpp), SideBarRules::kHsplitter);
        Drop(window.mdiArea()->viewport(), QPoint(window.mdiArea()->width() - 10, 40), SideBarRules::kSideBar);
        ClickTab(window, "ASP");
        window.FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0))->trigger();
        QVERIFY(!Bar(window).isVisible());
        QVERIFY(session.close());
        // Closing stores the width, the file list's top (600 + 415 = 1015), the tab and the hidden
        // state.
        QCOMPARE(Settings::Read("Window", "FileListWidth"), QString("2700"));
        QCOMPARE(Settings::Read("Window", "File1Top"), QString("1015"));
        // The stored tab is one more than the tab's index: "3" comes back as index 2.
        QCOMPARE(Settings::Read("Window", "SideBarTab"), QString("3"));
        QCOMPARE(Settings::Read("Miscellaneous", "ShowFileList"), QString("no"));

        MainWindow& again = session.start();
        SideBar& bar = Bar(again);
        // After the restart the bar starts hidden, unticked, right-docked, on the ASP page with
        // its width and split restored; triggering the view item shows and ticks it again.
        QVERIFY(!bar.isVisible());
        QVERIFY(!again.FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0))->isChecked());
        QCOMPARE(bar.Width(), float(2700));
        QVERIFY(!bar.DockedLeft());
        QCOMPARE(Gui::child<QTabWidget>(bar, SideBar::PageTabs)->currentIndex(), 2);
        QCOMPARE(Gui::child<QLabel>(bar, SideBar::TitleLabel)->text(), QString(" ASP Tree"));
        QCOMPARE(Files(again).CurrentSplit().fileListTop, float(1015));
        again.FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0))->trigger();
        QVERIFY(bar.isVisible());
        QVERIFY(again.FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0))->isChecked());
    }

    void closeCrossAndViewMenuKeepTheTicks()
    {
        MainWindow& window = start();
        DocumentWindow* page = openListed(window, "page.htm");
        QVERIFY(page->Action(MenuItem::ViewFileList)->isChecked());
        // The close cross hides the bar, unticks the document's and main window's view items and
        // stores "no".
        Gui::click(Gui::child<QToolButton>(Bar(window), SideBar::CloseButton));
        QVERIFY(!Bar(window).isVisible());
        QVERIFY(!page->Action(MenuItem::ViewFileList)->isChecked());
        QVERIFY(!window.FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0))->isChecked());
        QCOMPARE(Settings::Read("Miscellaneous", "ShowFileList"), QString("no"));
        // Triggering the document's item shows the bar again and ticks both menus.
        page->Action(MenuItem::ViewFileList)->trigger();
        QVERIFY(Bar(window).isVisible());
        QVERIFY(page->Action(MenuItem::ViewFileList)->isChecked());
        QVERIFY(window.FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0))->isChecked());
        // A window opened later sets its tick from the side bar's state.
        Gui::click(Gui::child<QToolButton>(Bar(window), SideBar::CloseButton));
        NewBlankDocument();
        // The new window's tick starts unset because the bar was hidden before it opened.
        QVERIFY(!session.active()->Action(MenuItem::ViewFileList)->isChecked());
    }

    // The cross hides the side bar and nothing else: the document that was
    // active stays active and the next keys go into it, wherever the focus
    // was (its text, or a list of the side bar).
    void theCloseCrossKeepsTheActiveDocument_data()
    {
        // The two rows differ only in where the focus is when the cross is clicked.
        QTest::addColumn<bool>("focusInFileList");
        QTest::newRow("focus in the text") << false;
        QTest::newRow("focus in the file list") << true;
    }
    void theCloseCrossKeepsTheActiveDocument()
    {
        QFETCH(bool, focusInFileList);
        MainWindow& window = start();
        DocumentWindow* first = openListed(window, "a.htm");
        DocumentWindow* second = openListed(window, "page.htm");
        QVERIFY(first != second && session.active() == second);
        QApplication::setActiveWindow(&window);
        // A click in the second document's text gives it the focus; the file list click then moves
        // it out of the text for the second row.
        QTest::mouseClick(textOf(second), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(Gui::focused(), static_cast<QWidget*>(second->textControl()));
        if (focusInFileList)
            ClickFile(window, "page.htm");
        Gui::click(Gui::child<QToolButton>(Bar(window), SideBar::CloseButton));
        // Queued events run so any focus change from hiding the bar has happened before the
        // checks.
        QCoreApplication::processEvents();
        QVERIFY(!Bar(window).isVisible());
        QCOMPARE(session.active(), second);
        if (focusInFileList)
            QCOMPARE(Gui::focused(), static_cast<QWidget*>(second->textControl()));
        // The keys must reach the second document, which gets "X" at its start, while the first
        // document is unchanged.
        keyIntoFocus(Qt::Key_Home, Qt::ControlModifier);
        typeIntoFocus("X");
        QCOMPARE(second->textControl()->Text(), QString("X<p>Go</p>"));
        QCOMPARE(first->textControl()->Text(), QString("<p>A</p>"));
    }

    void rightClicksPopTheActiveDocumentsMenus()
    {
        MainWindow& window = start();
        // No document open: no menu.
        ClickFile(window, "a.htm");
        // With no document open, a right click pops no menu.
        RightClickFile(window, "a.htm");
        QVERIFY(!Files(window).LastPopup());
        DocumentWindow* page = openListed(window, "page.htm");
        RightClickFile(window, "page.htm");
        // With a page open, the file list pops that document's file list menu, and the folder list
        // its folder list menu; each is hidden again so no open menu is left behind.
        QCOMPARE(Files(window).LastPopup(), page->fileListMenu());
        QVERIFY(page->fileListMenu()->isVisible());
        page->fileListMenu()->hide();
        QTest::mouseClick(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(Files(window).LastPopup(), page->folderListMenu());
        page->folderListMenu()->hide();
    }

    void anOpenImageViewerShowsAClickedPicture()
    {
        // The viewer hint is marked as shown and all files are listed, so the clicks cause no
        // message and the .bmp is listed.
        Settings::Save("Miscellaneous", "PicViewerFirstTime", "0");
        Settings::Save("Miscellaneous", "FileList", "all");
        QStringList shown;
        Dialogs::Register(DialogName::ImageViewer, [&shown](const QVariant& path) { shown << path.toString(); });
        MainWindow& window = start();
        OpenFolder(window, "img");
        ClickFile(window, "dot.gif");
        // Without an open viewer a picture click calls nothing.
        QVERIFY(shown.isEmpty());   // no viewer open
        // A shown top-level widget titled "Image Viewer" counts as an open viewer, so picture
        // clicks then pass their full paths, .bmp included, while a page click passes nothing.
        QWidget viewer;
        viewer.setWindowTitle("Image Viewer");
        viewer.show();
        QApplication::setActiveWindow(&window);   // the user comes back to the side bar
        ClickFile(window, "dot.gif");
        ClickFile(window, "scan.bmp");
        OpenFolder(window, QFileInfo(root).fileName());
        ClickFile(window, "a.htm");   // not a picture
        QCOMPARE(shown, (QStringList{root + "/img/dot.gif", root + "/img/scan.bmp"}));
        // The file list keeps the focus after these clicks.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)));
        QVERIFY(ui().messages.isEmpty());
    }

    void statusHintOverTheFileList()
    {
        MainWindow& window = start();
        QTest::mouseMove(Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->viewport(), QPoint(10, 10));
        // Hovering over the file list puts the hint in status panel 1.
        QCOMPARE(window.statusPanels()->Text(1), QString("Drag and drop files into document, doubleclick to open, or right-click for more."));
    }

    void aDriveThatIsNotReady()
    {
        // Two fake volumes: the root, ready, and a CD drive that is not ready.
        DriveListBox::SetVolumeSource([] {
            return QList<Volume>{{"/", QString(), true}, {"/media/cdrom", "CD", false}};
        });
        MainWindow& window = start();
        Gui::child<DriveListBox>(Files(window), FileListPane::DriveList)->Refresh();
        // Entries show the path, two spaces and the label in brackets; choosing the not-ready one
        // shows a message and leaves the folder list on the working folder.
        QVERIFY(Gui::choose(Gui::child<DriveListBox>(Files(window), FileListPane::DriveList), "/media/cdrom  [CD]"));
        QCOMPARE(ui().lastMessage(), QString("Drive not ready."));
        QCOMPARE(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->Path(), root);
    }
};

CORVANE_TEST_MAIN(TestSideBar)
#include "test_sidebar.moc"
