// The global find and replace window, opened from the Edit menus.

#include "MainWindowSession.h"
#include "core/DialogNames.h"

#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SafeWriter.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/FindState.h"
#include "mainwindow/HelpWindow.h"
#include "site/GlobalReplaceWindow.h"
#include "GuiDriver.h"
#include "Utf16File.h"
#include "AnotherWriter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMultiHash>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <cerrno>
#include <unistd.h>

#include "core/FileControls.h"
#include "core/MenuItemNames.h"

namespace {
// Drives the global find and replace window through its real widgets in a session of the main
// window: it opens the window from either Edit menu, types into the find and replace boxes, clicks
// files, buttons and tabs, and then checks the files on disk, the result rows, the report file and
// the messages asked of the scripted UI. Helpers find the window's controls by its name constants;
// rows() flattens the result list and prompts() lists the messages in the order they came. init
// resets settings, the scripted UI and the find state, gives each test a folder, and fixes the
// clock and an English locale; cleanup clears write faults, deletes the window, stops the session
// and undoes clock and locale.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

QStringList rows(const GlobalReplaceWindow& window)
{
    // Each row becomes its path, " |", and its second column; counts there carry a leading space
    // (" | 2") while refusal texts do not ("path |File could not be opened").
    QStringList texts;
    for (int i = 0; i < Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->topLevelItemCount(); ++i)
        texts << Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->topLevelItem(i)->text(0) + " |" + Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->topLevelItem(i)->text(1);
    return texts;
}

QStringList prompts()
{
    // The prompts in the order they were asked, so a test can compare a whole run's messages at
    // once.
    QStringList texts;
    for (const MessageRequest& message : ui().messages)
        texts << message.prompt;
    return texts;
}

// Clicks the files in the list, Ctrl held from the second on.
void selectFiles(GlobalReplaceWindow& window, const QStringList& names)
{
    // The first name is clicked plainly, which selects only it; later names are Ctrl-clicked to
    // add them.
    bool first = true;
    for (const QString& name : names) {
        // Exactly one item must carry the name, or the click would land on the wrong file.
        const auto found = Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        const QPoint at = Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->visualItemRect(found.front()).center();
        QTest::mouseClick(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier, at);
        first = false;
    }
    // The selection must hold as many names as were clicked, catching a click that toggled one
    // off.
    QCOMPARE(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->SelectedNames().size(), names.size());
}

// On the box itself: the check box is wider than its caption.
void clickCheckBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

void showTab(GlobalReplaceWindow& window, int index)
{
    // The tab is clicked on its bar as a user would, rather than set by index.
    QTabBar* bar = Gui::child<QTabWidget>(window, GlobalReplaceWindow::Tabs)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(Gui::child<QTabWidget>(window, GlobalReplaceWindow::Tabs)->currentIndex(), index);
}

void doubleClickRow(GlobalReplaceWindow& window, int row)
{
    // A single click selects the row first; the double click then opens its file.
    QTreeWidgetItem* item = Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->topLevelItem(row);
    const QPoint at = Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->visualItemRect(item).center();
    QTest::mouseClick(Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The summary of a replace run; without a folder, no report was written.
QString replaceDone(int changed, int unchanged, const QString& reportFolder)
{
    // A file count of 1 takes "file was" and 1 unchanged takes "was": replaceDone(1, 0, folder)
    // gives "1 file was changed, 0 were not."; callers pass the folder with a trailing slash.
    return QString("Replacing the text in all selected files is complete: %1 %2 changed, %3 %4 not.\r\n\r\nYou can "
                   "view the Replace results by clicking on the 'Results' tab")
               .arg(changed)
               .arg(changed == 1 ? "file was" : "files were")
               .arg(unchanged)
               .arg(unchanged == 1 ? "was" : "were")
           + (reportFolder.isEmpty() ? QString(".") : ", and in the report file \"Global Replace Report.txt\" in " + reportFolder);
}
// A search's summary names no report, since a search writes none.
const QString kFindDone = "Search for text in all files is complete.\r\n\r\nYou can view the Find results by clicking "
                          "on the 'Results' tab.";
} // namespace

// session holds the main window for each test; folder is the test's own folder of pages.
class TestGlobalReplaceWindow : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

    void startWithoutDocument()
    {
        // With StartNewDoc off the main window comes up with no document, so open() uses the main
        // window's Edit menu.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        // The window's folder list starts from this directory, as opensFromEitherEditMenu checks.
        prefs.WorkingDirectory = folder;
    }

    void startWithDocument()
    {
        // Default settings start with a new document, so open() uses the document window's Edit
        // menu.
        session.start();
        prefs.WorkingDirectory = folder;
    }

    // Edit > Global Find and Replace of the document window, or of the main
    // window while no document is open.
    GlobalReplaceWindow& open()
    {
        QAction* item = session.active() ? session.active()->Action(MenuItem::GlobalFindAndReplace)
                                         : session.window->FrameAction(MenuItem::Numbered(MenuItem::MainWindowEditItem, 0));
        // Without the menu item or the window no later step makes sense, so the whole run stops.
        if (!item || !item->isEnabled())
            qFatal("the menu item is missing or disabled");
        item->trigger();
        GlobalReplaceWindow* window = GlobalReplaceWindow::Instance();
        if (!window || !window->isVisible())
            qFatal("the window did not open");
        // Activating the window sends key clicks and focus checks to it rather than to the main
        // window.
        QApplication::setActiveWindow(window);
        return *window;
    }

    // Types the texts and clicks Find or Replace.
    void run(GlobalReplaceWindow& window, const QString& find, const QString& replacement, QPushButton* button)
    {
        // Both boxes are cleared first, since the window may have opened with a selection or an
        // earlier run's text in them.
        Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox)->clear();
        QTest::keyClicks(Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox), find);
        Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox)->clear();
        QTest::keyClicks(Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox), replacement);
        // The click starts the run; its messages are answered by the scripted UI before the call
        // returns.
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        // The page is written straight to disk in the test's folder, and its full path is returned
        // for later compares.
        const QString path = folder + "/" + name;
        writeBytes(path, bytes);
        return path;
    }

private slots:
    void init()
    {
        // Settings, the scripted UI and the find state are reset so nothing from the previous test
        // carries over.
        TestEnvironment::current().resetSettings();
        ui().clear();
        // The find state is shared with the editor: it holds the last find text and the Match Case
        // flag the window reads and sets.
        findState = FindState{};
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A fixed clock makes the report head's time line known, as replacesInTheSelectedFiles
        // compares it whole.
        SetClock([] { return QDateTime(QDate(2003, 7, 1), QTime(15, 4, 5)); });
    }
    void cleanup()
    {
        // Any write fault still armed, for instance by a test whose check returned before its own
        // Clear, is cleared before the session stops.
        WriteFaults::Clear();
        // Deleting the one instance makes the next test's open() build the window anew.
        delete GlobalReplaceWindow::Instance();
        session.stop();
        SetClock({});
        QLocale::setDefault(QLocale::c());
    }

    // The window, its texts and the find box's first text, from each menu.
    void opensFromEitherEditMenu()
    {
        // Four files and a subfolder; only three entries appear, a.htm first and d.js last, and
        // the subfolder not at all.
        file("a.htm", "x");
        file("b.HTML", "x");
        file("c.txt", "x");
        file("d.js", "x");
        QDir(folder).mkdir("sub");
        startWithoutDocument();
        // The remembered text is set before opening from the main window; the find box still opens
        // empty there.
        findState.LastFindText = "remembered";
        GlobalReplaceWindow& window = open();
        QCOMPARE(window.windowTitle(), QString("Global Find and Replace"));
        // The tab captions are padded with spaces, and the check expects them exactly so.
        QCOMPARE(Gui::child<QTabWidget>(window, GlobalReplaceWindow::Tabs)->tabText(0), QString("     Find and Replace     "));
        QCOMPARE(Gui::child<QTabWidget>(window, GlobalReplaceWindow::Tabs)->tabText(1), QString("     Results     "));
        QCOMPARE(Gui::child<QTabWidget>(window, GlobalReplaceWindow::Tabs)->currentIndex(), 0);
        QCOMPARE(Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox)->text(), QString());
        // Find and Replace stay disabled until the find box holds text, as the typed "x" below
        // shows.
        QVERIFY(!Gui::child<QPushButton>(window, GlobalReplaceWindow::FindButton)->isEnabled());
        QVERIFY(!Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton)->isEnabled());
        QCOMPARE(Gui::child<DirListBox>(window, GlobalReplaceWindow::FolderList)->Path(), folder);
        QCOMPARE(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->findItems("*", Qt::MatchWildcard).size(), 3);
        QCOMPARE(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->item(0)->text(), QString("a.htm"));
        QCOMPARE(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->item(2)->text(), QString("d.js"));
        // Extended selection lets selectFiles add files with Ctrl and aLongRunKeepsItsOrder extend
        // with Shift.
        QCOMPARE(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->headerItem()->text(0), QString("Filename"));
        QCOMPARE(Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->headerItem()->text(1), QString("# of instances"));
        QCOMPARE(QApplication::focusWidget(), Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox));
        QTest::keyClicks(QApplication::focusWidget(), "x");
        QVERIFY(Gui::child<QPushButton>(window, GlobalReplaceWindow::FindButton)->isEnabled());
        // F1 opens the window's help page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // The help window is a child of the main window, looked up by its name.
        auto* help = session.window->findChild<HelpWindow*>(HelpWindow::WindowName);
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Topic(), kGlobalReplaceHelpTopic);
        QVERIFY(HelpWindow::PageFor(kGlobalReplaceHelpTopic).endsWith("/210.html"));
        help->hide();
        // A second opening shows the same window.
        QCOMPARE(&open(), &window);
        // Escape closes the window and the instance goes away with it.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!GlobalReplaceWindow::Instance());

        // From a document without a selection: the last search text, selected.
        NewBlankDocument();
        GlobalReplaceWindow& second = open();
        QCOMPARE(Gui::child<QLineEdit>(second, GlobalReplaceWindow::FindBox)->text(), QString("remembered"));
        QCOMPARE(Gui::child<QLineEdit>(second, GlobalReplaceWindow::FindBox)->selectedText(), QString("remembered"));
        QTest::mouseClick(Gui::child<QPushButton>(second, GlobalReplaceWindow::CancelButton), Qt::LeftButton);
        QVERIFY(!GlobalReplaceWindow::Instance());

        // From a document with a selection: the selection.
        session.active()->textControl()->setText("<p>Hello</p>");
        session.active()->textControl()->setSelStart(3);
        session.active()->textControl()->setSelLength(5);
        GlobalReplaceWindow& third = open();
        QCOMPARE(Gui::child<QLineEdit>(third, GlobalReplaceWindow::FindBox)->text(), QString("Hello"));
        // Match Case is off at every opening and sets the shared flag.
        findState.FindMatchCase = 1;
        // The Close button ends this opening like Cancel and Escape do.
        QTest::mouseClick(Gui::child<QPushButton>(third, GlobalReplaceWindow::CloseButton), Qt::LeftButton);
        GlobalReplaceWindow& fourth = open();
        QVERIFY(!Gui::child<QCheckBox>(fourth, GlobalReplaceWindow::MatchCaseCheck)->isChecked());
        QCOMPARE(findState.FindMatchCase, 0);
        // Clicking the box sets the shared flag back to 1 at once.
        clickCheckBox(Gui::child<QCheckBox>(fourth, GlobalReplaceWindow::MatchCaseCheck));
        QCOMPARE(findState.FindMatchCase, 1);
    }

    // Made as small as it goes, every control stays readable: whole
    // captions, boxes a few words wide, lists a few lines high.
    void aSmallWindowStaysReadable()
    {
        file("a.htm", "x");
        startWithoutDocument();
        GlobalReplaceWindow& window = open();
        for (int tab : {0, 1}) {
            showTab(window, tab);
            // Resizing to 1 by 1 lets the layout's minimum sizes decide every control's size.
            window.resize(1, 1);
            QCoreApplication::processEvents();
            // A picture of each smallest tab is saved for looking at by eye.
            Gui::grab(&window, QString("GlobalReplace-smallest-%1").arg(tab));
            const int character = window.fontMetrics().averageCharWidth();
            const int line = window.fontMetrics().lineSpacing();
            // Only the current tab's page is checked; the other page's controls are not laid out
            // while hidden.
            for (QWidget* control : Gui::child<QTabWidget>(window, GlobalReplaceWindow::Tabs)->currentWidget()->findChildren<QWidget*>()) {
                const QString name = control->objectName();
                // Unnamed widgets and Qt's internal ones are skipped, as are controls hidden in
                // the window.
                if (name.isEmpty() || name.startsWith("qt_") || !control->isVisibleTo(&window))
                    continue;
                // A label needs the height its width calls for, and either wraps or is as wide as
                // its text.
                if (auto* label = qobject_cast<QLabel*>(control))
                    QVERIFY2(label->height() >= label->heightForWidth(label->width())
                                 && (label->wordWrap() || label->width() >= label->sizeHint().width()), qPrintable(name));
                else if (qobject_cast<QAbstractButton*>(control))
                    QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(name));
                else if (qobject_cast<QLineEdit*>(control))
                    QVERIFY2(control->width() >= 20 * character, qPrintable(name));
                else if (qobject_cast<QAbstractItemView*>(control))
                    QVERIFY2(control->width() >= 12 * character && control->height() >= 5 * line, qPrintable(name));
            }
        }
    }

    void asksForFilesAndConfirmation()
    {
        const QString a = file("a.htm", "<b>x</b>\r\n");
        startWithDocument();
        GlobalReplaceWindow& window = open();
        // Find with no file selected only asks for files; no run starts.
        run(window, "<b>", "<strong>", Gui::child<QPushButton>(window, GlobalReplaceWindow::FindButton));
        QCOMPARE(prompts(), QStringList{"Please select one or more files."});
        // The message comes up over the window that asked, not the main window.
        QCOMPARE(ui().messageOwners.last(), &window);
        // The Results tab's caption, set for a search even though none ran.
        QCOMPARE(Gui::child<QLabel>(window, GlobalReplaceWindow::ResultsLabel)->text(), QString("Listed below are the results for your global search.\r\n\r\n"
                                                "Doubleclick a file to open it and Corvane will highlight the text "
                                                "you are searching for."));
        selectFiles(window, {"a.htm"});
        // The No answer is queued before the click, so the confirmation gets it.
        ui().answerMessage(MbNo);
        QTest::mouseClick(Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton), Qt::LeftButton);
        QCOMPARE(ui().messages.back().prompt,
                 QString("Are you sure you want to replace the specified text in all selected files?"));
        // Only the low bits of the style are compared, those compared with MbYesNo.
        QCOMPARE(ui().messages.back().style & 7, int(MbYesNo));
        QCOMPARE(ui().messageOwners.last(), &window);
        // After No, the page keeps its bytes, no report is made, and the result list stays empty.
        QCOMPARE(readBytes(a), QByteArray("<b>x</b>\r\n"));
        QVERIFY(!QFile::exists(folder + "/Global Replace Report.txt"));
        QCOMPARE(Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->topLevelItemCount(), 0);
        // The caption switches to the replace text, following the button clicked even though the
        // run was declined.
        QCOMPARE(Gui::child<QLabel>(window, GlobalReplaceWindow::ResultsLabel)->text(), QString("Listed below are the results for your global replace.\r\n\r\n"
                                                "Doubleclick a file to open it in Corvane."));
    }

    // A run's messages belong to the window, whichever window the window
    // system has made active meanwhile (under a real display, the main window
    // when a message box closes before the window comes back): answering the
    // last one leaves the window in front, with the Results tab it points to.
    void aRunsMessagesStayOverTheWindow()
    {
        file("a.htm", "<b>x</b>\r\n");
        startWithDocument();
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"a.htm"});
        // Each button in turn, with the main window made active before each run, as a display does
        // when a message box closes.
        for (QLatin1StringView button : {GlobalReplaceWindow::FindButton, GlobalReplaceWindow::ReplaceButton}) {
            ui().clear();
            QApplication::setActiveWindow(session.window.get());
            run(window, "<b>", "<strong>", Gui::child<QPushButton>(window, button));
            // Find asks one message, its summary; Replace asks two, the confirmation and the
            // summary, and goes on without a queued answer.
            QCOMPARE(prompts().size(), button == GlobalReplaceWindow::FindButton ? 1 : 2);
            for (const QPointer<QWidget>& owner : ui().messageOwners)
                QCOMPARE(owner.data(), static_cast<QWidget*>(&window));
        }
        // The last run was the replace: one file changed, the report named in the folder.
        QCOMPARE(prompts().last(), replaceDone(1, 0, folder + "/"));
    }

    // A message box's closing leaves no window active for a moment under a
    // window manager. Once a run's last message is answered the keys come
    // back to the window, whichever Edit menu opened it: the next keys reach
    // it, not the page, whose selected text they would replace.
    void theKeysComeBackAfterARunsLastMessage_data()
    {
        QTest::addColumn<bool>("document");   // opened from the document window's Edit menu, else the main window's
        QTest::addColumn<QString>("button");
        // Four rows: each Edit menu with each button.
        for (bool document : {true, false})
            for (QLatin1StringView button : {GlobalReplaceWindow::FindButton, GlobalReplaceWindow::ReplaceButton})
                QTest::addRow("%s, %s", document ? "document window's menu" : "main window's menu",
                              button == GlobalReplaceWindow::FindButton ? "Find" : "Replace")
                    << document << QString(button);
    }
    void theKeysComeBackAfterARunsLastMessage()
    {
        QFETCH(bool, document);
        QFETCH(QString, button);
        file("a.htm", "<b>x</b>\r\n");
        if (document)
            startWithDocument();
        else
            startWithoutDocument();
        // Only in the document case is a page opened, holding "selected text" with 8 characters
        // selected.
        TextControl* page = document ? session.document("selected text", 0, 8) : nullptr;
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"a.htm"});
        // After each message the hook shows and closes a real message box, leaving no window
        // active for a moment.
        ui().afterMessage = &Gui::messageBoxShownAndClosed;
        run(window, "<b>", "<strong>", Gui::child<QPushButton>(window, button));
        QCOMPARE(prompts().size(), button == GlobalReplaceWindow::FindButton ? 1 : 2);
        QCOMPARE(prompts().last(), button == GlobalReplaceWindow::FindButton ? kFindDone : replaceDone(1, 0, folder + "/"));
        // Activation may arrive through later events, so the check retries until the window is
        // active.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&window));
        QVERIFY(window.isAncestorOf(QApplication::focusWidget()));
        // Typing "y" into the focus must reach the window; had it reached the page, the selected
        // "selected" would have become "y".
        typeIntoFocus("y");
        if (page)
            QCOMPARE(page->Text(), QString("selected text"));
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&window));
    }

    // A replace run rewrites the files with hits and nothing else, lists a
    // count per file and appends its block to the report.
    void replacesInTheSelectedFiles()
    {
        // With case ignored "<B>" matches "<b>", while the closing "</B>" and "</b>" do not,
        // giving 2 hits.
        const QString a = file("a.htm", "<B>one</B> <b>two</b>\r\n");
        // A marked UTF-8 page with LF line ends and an é keeps every byte but the hit.
        const QString b = file("b.html", "\xEF\xBB\xBF<p>caf\xC3\xA9</p>\n<b>\n");
        const QString c = file("c.htm", "nothing here");
        // An empty page and one without hits are still listed, with 0.
        const QString d = file("d.htm", "");
        // e.htm has a hit but is not selected, so it must not change.
        const QString e = file("e.htm", "<b>not chosen</b>");
        const QString report = folder + "/Global Replace Report.txt";
        writeBytes(report, "earlier\r\n");
        startWithDocument();
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"a.htm", "b.html", "c.htm", "d.htm"});
        run(window, "<b>", "<strong>", Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton));

        QCOMPARE(readBytes(a), QByteArray("<strong>one</B> <strong>two</b>\r\n"));
        QCOMPARE(readBytes(b), QByteArray("\xEF\xBB\xBF<p>caf\xC3\xA9</p>\n<strong>\n"));
        QCOMPARE(readBytes(c), QByteArray("nothing here"));
        QCOMPARE(readBytes(e), QByteArray("<b>not chosen</b>"));
        // Rows follow the list order and hold each page's full path.
        QCOMPARE(rows(window), QStringList({a + " | 2", b + " | 1", c + " | 0", d + " | 0"}));
        // After a replace the count column's heading says Replaced.
        QCOMPARE(Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->headerItem()->text(1), QString("# of Instances Replaced"));
        const QByteArray stars(82, '*');
        // The block follows the earlier text after two CR LFs, with each page's full path in
        // UTF-8.
        QCOMPARE(readBytes(report),
                 "earlier\r\n\r\n\r\n" + stars + "\r\nGLOBAL REPLACE REPORT FOR Tuesday, Jul 1 2003 at 03:04:05 PM\r\n"
                     + stars + "\r\nREPLACE THIS TEXT: <b>\r\nWITH THIS TEXT: <strong>\r\n\r\n"
                     + (" 2   " + a + "\r\n 1   " + b + "\r\n 0   " + c + "\r\n 0   " + d + "\r\n").toUtf8());
        QCOMPARE(prompts(), QStringList({"Are you sure you want to replace the specified text in all selected files?",
                                         replaceDone(2, 2, folder + "/")}));
        // A replace run leaves the first tab showing; the summary points to the Results tab.
        QCOMPARE(Gui::child<QTabWidget>(window, GlobalReplaceWindow::Tabs)->currentIndex(), 0);
        // The run stores the searched folder, with a trailing slash, as the shared current folder.
        QCOMPARE(shared.CurrentFolder, folder + "/");
        QCOMPARE(findState.LastFindText, QString("<b>"));

        // With Match Case only the exact text; a search changes nothing and leaves the report alone.
        const QByteArray reportAfterReplace = readBytes(report);
        ui().clear();
        clickCheckBox(Gui::child<QCheckBox>(window, GlobalReplaceWindow::MatchCaseCheck));
        QVERIFY(Gui::child<QCheckBox>(window, GlobalReplaceWindow::MatchCaseCheck)->isChecked());
        QCOMPARE(findState.FindMatchCase, 1);
        // With Match Case only the exact "</B>" counts: a.htm still holds one, the other pages
        // none.
        run(window, "</B>", "", Gui::child<QPushButton>(window, GlobalReplaceWindow::FindButton));
        QCOMPARE(rows(window), QStringList({a + " | 1", b + " | 0", c + " | 0", d + " | 0"}));
        // After a search the heading says Found.
        QCOMPARE(Gui::child<QTreeWidget>(window, GlobalReplaceWindow::ResultList)->headerItem()->text(1), QString("# of Instances Found"));
        QCOMPARE(prompts(), QStringList{kFindDone});
        QCOMPARE(readBytes(a), QByteArray("<strong>one</B> <strong>two</b>\r\n"));
        // The search leaves the page and the report as they were.
        QCOMPARE(readBytes(report), reportAfterReplace);
    }

    // Two lines selected across a line break of a CR LF page are found in
    // pages of every kind of line break, and the replacement's line breaks go
    // in in each page's own kind (in a mixed page, that of the break
    // matched); a page without the two lines keeps every byte.
    void aLineBreakOfTheFindTextMatchesAnyKind()
    {
        // A page's name, its bytes before the replace and its expected bytes after.
        struct Page {
            QString name;
            QByteArray before;
            QByteArray after;
        };
        const QList<Page> pages = {
            {"a.htm", "<p>one</p>\r\n<p>two</p>\r\n", "<li>one</li>\r\n<li>two</li>\r\n"},
            {"b.htm", "<p>one</p>\n<p>two</p>\n", "<li>one</li>\n<li>two</li>\n"},
            {"c.htm", "<p>one</p>\r<p>two</p>\r", "<li>one</li>\r<li>two</li>\r"},
            {"d.htm", "<p>zero</p>\r\n<p>one</p>\n<p>two</p>\r", "<p>zero</p>\r\n<li>one</li>\n<li>two</li>\r"},
            {"e.htm", QByteArray("<p>one</p>\n<p>two</p>").append('\0').append('\n'),
             QByteArray("<li>one</li>\n<li>two</li>").append('\0').append('\n')},
            {"f.htm", Utf16File(u"<p>one</p>\n<p>two</p>\n"), Utf16File(u"<li>one</li>\n<li>two</li>\n")},
            {"g.htm", Utf16File(u"<p>one</p>\r<p>two</p>\r", true), Utf16File(u"<li>one</li>\r<li>two</li>\r", true)},
            {"h.htm", "<p>one</p>\n\n<p>two</p>\n", "<p>one</p>\n\n<p>two</p>\n"},
        };
        QStringList names;
        for (const Page& page : pages) {
            file(page.name, page.before);
            names << page.name;
        }
        // The CR LF page whose two lines become the find text.
        const QString source = file("lines.txt", "<p>one</p>\r\n<p>two</p>\r\n");
        startWithDocument();
        // The two lines selected on the CR LF page go into the find box as
        // the window opens; the replacement is pasted.
        DocumentWindow* form = OpenDocumentFile(source);
        QVERIFY(form);
        // The main window is made active and the page focused, so the keys below select in the
        // page.
        QApplication::setActiveWindow(session.window.get());
        form->textControl()->setFocus();
        // Ctrl+Home, Shift+Down and Shift+End select both lines without the final line end.
        keyIntoFocus(Qt::Key_Home, Qt::ControlModifier);
        keyIntoFocus(Qt::Key_Down, Qt::ShiftModifier);
        keyIntoFocus(Qt::Key_End, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        GlobalReplaceWindow& window = open();
        selectFiles(window, names);
        auto* findBox = Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox);
        auto* replaceBox = Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox);
        // The replacement is pasted so its CR LF reaches the box, which keeps it as the compare
        // after shows.
        QApplication::clipboard()->setText("<li>one</li>\r\n<li>two</li>");
        QTest::mouseClick(replaceBox, Qt::LeftButton);
        keyIntoFocus(Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(findBox->text(), QString("<p>one</p>\r\n<p>two</p>"));
        QCOMPARE(replaceBox->text(), QString("<li>one</li>\r\n<li>two</li>"));

        QStringList found;
        // One hit for each page that changes, none for the page that stays.
        for (const Page& page : pages)
            found << folder + "/" + page.name + (page.before == page.after ? " | 0" : " | 1");
        ui().clear();
        QTest::mouseClick(Gui::child<QPushButton>(window, GlobalReplaceWindow::FindButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(rows(window), found);
        ui().clear();
        QTest::mouseClick(Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(rows(window), found);
        // Seven pages changed and one did not.
        QCOMPARE(prompts().last(), replaceDone(7, 1, folder + "/"));
        for (const Page& page : pages)
            QVERIFY2(readBytes(folder + "/" + page.name) == page.after, qPrintable(page.name));
    }

    // Files that are open, read-only or gone are told about, skipped and reported with 0.
    void skipsFilesItMayNotChange()
    {
        const QString open1 = file("a.htm", "<b>open</b>");
        const QString readOnly = file("b.htm", "<b>locked</b>");
        const QString gone = file("c.htm", "<b>gone</b>");
        const QString fine = file("d.htm", "<b>fine</b>");
        // The page may only be read, so its write is refused.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        startWithDocument();
        // A page open in the editor is refused before its file is read.
        QVERIFY(OpenDocumentFile(open1));
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"a.htm", "b.htm", "c.htm", "d.htm"});
        // The file is removed after it was listed and selected, so the run meets a name with no
        // file.
        QFile::remove(gone);
        ui().clear();
        run(window, "<b>", "<i>", Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton));
        // One message per refused file, in list order, between the confirmation and the summary.
        QCOMPARE(prompts(), QStringList({"Are you sure you want to replace the specified text in all selected files?",
                                         open1 + "  is already open in Corvane.  Replace operation cannot be "
                                                 "performed on this file.",
                                         "Read only file.  Use Save As to save the file.", "Can't open file: " + gone,
                                         replaceDone(1, 3, folder + "/")}));
        // An open page and a missing one could not be opened, the read-only one could not be
        // saved.
        QCOMPARE(rows(window), QStringList({open1 + " |File could not be opened", readOnly + " |File could not be saved",
                                            gone + " |File could not be opened", fine + " | 1"}));
        QCOMPARE(readBytes(open1), QByteArray("<b>open</b>"));
        QCOMPARE(readBytes(readOnly), QByteArray("<b>locked</b>"));
        QCOMPARE(readBytes(fine), QByteArray("<i>fine</b>"));
        const QByteArray report = readBytes(folder + "/Global Replace Report.txt");
        // Refused pages are reported with 0, in list order.
        QVERIFY(report.endsWith((" 0   " + open1 + "\r\n 0   " + readOnly + "\r\n 0   " + gone + "\r\n 1   " + fine + "\r\n").toUtf8()));

        // A search reads an open file from disk like any other.
        ui().clear();
        // A search reads the open page's file from disk, so its hit is counted.
        run(window, "<b>", "", Gui::child<QPushButton>(window, GlobalReplaceWindow::FindButton));
        QCOMPARE(rows(window).first(), open1 + " | 1");
    }

    // A run over more files than are read ahead of it: rows, report lines
    // and messages come in the order of the list with refused files among
    // them, and a file met again under a second name (a hard link, written
    // in place) is read after its first write, as one file after the other.
    void aLongRunKeepsItsOrder()
    {
        // Seventy files, more than the run reads ahead of its writes.
        constexpr int kFiles = 70;
        // Positions of the special files among the seventy.
        const int openOne = 5, readOnly = 17, latin = 33, gone = 50, linkA = 60, linkB = 61;
        QStringList names, paths;
        for (int i = 0; i < kFiles; ++i) {
            // Names padded to two digits, so the list order is the index order.
            names << QString("f%1.htm").arg(i, 2, 10, QChar('0'));
            paths << folder + "/" + names.last();
            // This page holds a lone 0xE9, so it reads as Windows-1252, which cannot hold the
            // arrow.
            if (i == latin)
                file(names.last(), "<b>caf\xE9</b>");
            else if (i == linkA)
                file(names.last(), "<b>x</b>");
            else if (i == linkB)
                QCOMPARE(::link(QFile::encodeName(paths[linkA]).constData(), QFile::encodeName(paths.last()).constData()), 0);
            else
                file(names.last(), QByteArray("<b>x</b>").repeated(i % 4));
        }
        QFile::setPermissions(paths[readOnly], QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        startWithDocument();
        QVERIFY(OpenDocumentFile(paths[openOne]));
        GlobalReplaceWindow& window = open();
        // The first file clicked, the last one shift-clicked.
        QListWidgetItem* first = Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->item(0);
        QTest::mouseClick(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->viewport(), Qt::LeftButton, Qt::NoModifier, Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->visualItemRect(first).center());
        QListWidgetItem* last = Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->item(kFiles - 1);
        // The last item is scrolled into view so its centre lies inside the viewport for the
        // click.
        Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->scrollToItem(last);
        QTest::mouseClick(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->viewport(), Qt::LeftButton, Qt::ShiftModifier, Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->visualItemRect(last).center());
        QCOMPARE(Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->SelectedNames(), names);
        // The file is removed after selection, so the run meets a name with no file.
        QFile::remove(paths[gone]);
        ui().clear();
        // The arrow, which Windows-1252 lacks, as a keyboard layout types it.
        Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox)->clear();
        QTest::keyClicks(Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox), "<b>");
        Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox)->clear();
        QTest::keyClicks(Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox), "<b>");
        // A key event with no key code but the arrow as its text, as a keyboard layout types a
        // character without a key of its own.
        QTest::sendKeyEvent(QTest::Click, Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox), Qt::Key_unknown, QString(QChar(0x2192)), Qt::NoModifier);
        QCOMPARE(Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox)->text(), QString("<b>") + QChar(0x2192));
        QTest::mouseClick(Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton), Qt::LeftButton);

        QStringList expectedRows;
        QStringList expectedPrompts = {"Are you sure you want to replace the specified text in all selected files?"};
        QByteArray expectedLines;
        int changed = 0;
        for (int i = 0; i < kFiles; ++i) {
            // The Windows-1252 page and the two linked names hold one "<b>" each; every other page
            // holds i % 4.
            int count = i == latin || i == linkA || i == linkB ? 1 : i % 4;
            QString row = Str(count);
            if (i == openOne || i == gone)
                row = "File could not be opened";
            else if (i == readOnly || i == latin)
                row = "File could not be saved";
            if (i == openOne)
                expectedPrompts << paths[i] + "  is already open in Corvane.  Replace operation cannot be performed on this file.";
            else if (i == readOnly)
                expectedPrompts << "Read only file.  Use Save As to save the file.";
            else if (i == latin)
                expectedPrompts << paths[i] + "  cannot hold the replacement text in its character set.  Replace "
                                              "operation cannot be performed on this file.";
            else if (i == gone)
                expectedPrompts << "Can't open file: " + paths[i];
            // Refusal rows have no leading space, so their count becomes 0: the read-only f17 has
            // 1 hit but reports 0.
            if (!row.startsWith(' '))
                count = 0;
            // Only pages with a count left above 0 count as changed in the summary.
            changed += count > 0;
            expectedRows << paths[i] + " |" + row;
            expectedLines += (Str(count) + "   " + paths[i] + "\r\n").toUtf8();
        }
        expectedPrompts << replaceDone(changed, kFiles - changed, folder + "/");
        QCOMPARE(prompts(), expectedPrompts);
        QCOMPARE(rows(window), expectedRows);
        QVERIFY(readBytes(folder + "/Global Replace Report.txt").endsWith(expectedLines));
        for (int i = 0; i < kFiles; ++i) {
            if (i == openOne || i == readOnly || i == gone || i == latin || i == linkA || i == linkB)
                continue;
            // Each "<b>" became "<b>" and the arrow in UTF-8, i % 4 times over.
            QCOMPARE(readBytes(paths[i]), QByteArray("<b>\xE2\x86\x92x</b>").repeated(i % 4));
        }
        QCOMPARE(readBytes(paths[openOne]), QByteArray("<b>x</b>"));
        QCOMPARE(readBytes(paths[readOnly]), QByteArray("<b>x</b>"));
        QCOMPARE(readBytes(paths[latin]), QByteArray("<b>caf\xE9</b>"));
        // The second name saw the first name's write.
        QCOMPARE(readBytes(paths[linkB]), QByteArray("<b>\xE2\x86\x92\xE2\x86\x92x</b>"));
        QCOMPARE(readBytes(paths[linkA]), readBytes(paths[linkB]));
    }

    // The files of a run are written in one batch: a full disk or a failed
    // sync is told plainly, the file is left whole, its row and report line
    // say it was not saved, and the other files are written. A disk too full
    // for any file and for the report: the summary says nothing was changed
    // and names no report.
    void failedWritesAreToldAndLeaveTheFilesWhole_data()
    {
        // Rows give the write step to fail, which use of it fails, the errno, and the messages
        // expected for a.htm and b.htm.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reasonA");
        QTest::addColumn<QString>("reasonB");
        const QString room = "There is not enough room on the disk to save <file>. The file on disk has not been changed.";
        // Only the first write fails: a.htm is refused and b.htm is written.
        QTest::newRow("full disk at the first file") << int(WriteFaults::Step::Write) << 1 << ENOSPC << room << QString();
        // The batch's sync fails, so both pages fail with the same message.
        QTest::newRow("the batch's sync fails")
            << int(WriteFaults::Step::Sync) << 1 << EIO
            << "<file> could not be written (Input/output error). The file on disk has not been changed." << "same";
        // An nth of 0 fails every write, the report's too.
        QTest::newRow("full disk for every file and the report") << int(WriteFaults::Step::Write) << 0 << ENOSPC << room << "same";
    }
    void failedWritesAreToldAndLeaveTheFilesWhole()
    {
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(int, error);
        QFETCH(QString, reasonA);
        QFETCH(QString, reasonB);
        const QString a = file("a.htm", "<b>a</b>");
        const QString b = file("b.htm", "<b>b</b>");
        const QString report = folder + "/Global Replace Report.txt";
        writeBytes(report, "earlier\r\n");
        startWithDocument();
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"a.htm", "b.htm"});
        ui().clear();
        // The fault is armed for writes in this folder only.
        WriteFaults::Fail(WriteFaults::Step(step), nth, error, folder);
        run(window, "<b>", "<i>", Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton));
        // Cleared right after the run, so later checks and cleanup write normally.
        WriteFaults::Clear();
        // "same" as the second reason means b.htm fails with a.htm's message.
        const bool bFails = reasonB == "same";
        const bool reportWritten = nth != 0;
        QStringList expected = {"Are you sure you want to replace the specified text in all selected files?",
                                QString(reasonA).replace("<file>", a)};
        if (bFails)
            expected << QString(reasonA).replace("<file>", b);
        // With the report unwritten, a message of its own says so and gives the reason for the
        // report path.
        if (!reportWritten)
            expected << "No file was changed, and the report could not be written.\r\n" + QString(reasonA).replace("<file>", report);
        // Without a written report the summary names no folder.
        expected << replaceDone(bFails ? 0 : 1, bFails ? 2 : 1, reportWritten ? folder + "/" : QString());
        QCOMPARE(prompts(), expected);
        // The first failure message, right after the confirmation, is shown as an exclamation.
        QCOMPARE(ui().messages[1].style, int(MbExclamation));
        QCOMPARE(readBytes(a), QByteArray("<b>a</b>"));
        QCOMPARE(readBytes(b), bFails ? QByteArray("<b>b</b>") : QByteArray("<i>b</b>"));
        QCOMPARE(rows(window), QStringList({a + " |File could not be saved", b + (bFails ? " |File could not be saved" : " | 1")}));
        if (reportWritten)
            QVERIFY(readBytes(report).endsWith((" 0   " + a + "\r\n" + (bFails ? " 0   " : " 1   ") + b + "\r\n").toUtf8()));
        else
            QCOMPARE(readBytes(report), QByteArray("earlier\r\n"));
        // No temporary file of the run's writes is left behind in the folder.
        QCOMPARE(QDir(folder).entryList({".crvsave-*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // Another program writes files of a run while the run writes them: a
    // page just before its new text takes its place (the first and the
    // third placed), two pages while their new texts wait for the renames
    // (the moment the first is about to be renamed), or the report just
    // before it is written. Each file it wrote is left as it made it,
    // whichever way the run puts pages in place: a page's row and report
    // line say so and the closing message counts and names it (the first
    // ten of more); the report is named in a message of its own. The other
    // pages are replaced.
    void filesChangedDuringTheRunAreLeftAsTheyAre_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("pages");         // a, b, c...
        QTest::addColumn<QString>("changes");   // file@the placing it comes before, counted from 1
        // Here "a@1 c@3" means a.htm is written by the other program before the first placing and
        // c.htm before the third.
        QTest::newRow("renamed, each just before its rename") << "renamed" << 4 << "a@1 c@3";
        // Both writes come before the first placing, while both new texts wait for their renames.
        QTest::newRow("renamed, while the new texts wait") << "renamed" << 4 << "a@1 c@1";
        // Failing every temporary file with EACCES makes the run write pages in place.
        QTest::newRow("in place, a read-only folder") << "read-only folder" << 4 << "a@1 c@3";
        // Each page has a second name in a subfolder, so the pages are written in place.
        QTest::newRow("in place, hard links") << "hard link" << 4 << "a@1 c@3";
        // The fifth placing is the report's, after the four pages.
        QTest::newRow("renamed, the report") << "renamed" << 4 << "report@5";
        QTest::newRow("in place, the report") << "read-only folder" << 4 << "report@5";
        // Twelve of thirteen pages changed, more than the summary lists by name.
        QTest::newRow("renamed, twelve of thirteen while they wait")
            << "renamed" << 13 << "a@1 b@1 c@1 d@1 e@1 f@1 g@1 h@1 i@1 j@1 k@1 m@1";
    }
    void filesChangedDuringTheRunAreLeftAsTheyAre()
    {
        QFETCH(QString, way);
        QFETCH(int, pages);
        QFETCH(QString, changes);
        // The page as written, the other program's text, and the page after the replace.
        const QByteArray page("<p>a needle</p>\r\n"), theirs("<P>A NEEDLE</P>\r\n"), replaced("<p>a pin</p>\r\n");
        QStringList names, files;
        for (int i = 0; i < pages; ++i) {
            // Names run a, b, c and so on, one letter per page.
            names << QString(QChar(u'a' + i));
            files << names.last() + ".htm";
        }
        for (const QString& name : names)
            file(name + ".htm", page);
        const QString report = folder + "/Global Replace Report.txt";
        writeBytes(report, "earlier\r\n");
        const QString links = folder + "/links";
        // A second name for each page in a subfolder; both names must read the same afterwards.
        if (way == "hard link") {
            QVERIFY(QDir().mkpath(links));
            for (const QString& name : names)
                QCOMPARE(::link(QFile::encodeName(folder + "/" + name + ".htm").constData(),
                                QFile::encodeName(links + "/" + name + ".htm").constData()),
                         0);
        }
        if (way == "read-only folder")
            WriteFaults::Fail(WriteFaults::Step::CreateTemporary, 0, EACCES, folder);
        // The other program's writes, by the placing they come before.
        QMultiHash<int, QString> writes;
        QStringList changed;
        for (const QString& change : changes.split(' ')) {
            const QString name = change.section('@', 0, 0);
            // Each entry maps a placing number to the path the other program writes just before
            // it.
            writes.insert(change.section('@', 1).toInt(), name == "report" ? report : folder + "/" + name + ".htm");
            changed << name;
        }
        int placings = 0;
        QStringList written;
        // Before each placing the hook counts it and makes the other program's writes planned for
        // that number.
        WriteFaults::Before(
            WriteFaults::Step::Placing,
            [&] {
                for (const QString& path : writes.values(++placings)) {
                    WriteInPlaceLater(path, path == report ? QByteArray("EARLIER\r\n") : theirs);
                    written << path;
                }
            },
            folder);
        startWithDocument();
        GlobalReplaceWindow& window = open();
        selectFiles(window, files);
        ui().clear();
        run(window, "needle", "pin", Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton));
        WriteFaults::Clear();
        // Every planned write must have happened, so each row's scenario really ran.
        QCOMPARE(written.size(), changed.size());

        QStringList expectedRows, leftAlone;
        QString expectedLines;
        for (const QString& name : names) {
            const QString path = folder + "/" + name + ".htm";
            const bool left = changed.contains(name);
            // A page the other program wrote keeps its text; every other page is replaced.
            QCOMPARE(readBytes(path), left ? theirs : replaced);
            if (way == "hard link")
                QCOMPARE(readBytes(links + "/" + name + ".htm"), readBytes(path));
            expectedRows << path + (left ? " |Changed by another program during the replace; left as it is" : " | 1");
            // A left page's report line shows 0 and says why.
            expectedLines += left ? " 0   " + path + "   changed by another program during the replace; left as it is\r\n"
                                  : " 1   " + path + "\r\n";
            if (left)
                leftAlone << path;
        }
        QCOMPARE(rows(window), expectedRows);
        const bool reportLeft = changed.contains("report");
        QStringList expected = {"Are you sure you want to replace the specified text in all selected files?"};
        // When the report was written by the other program it keeps that text, and a message of
        // its own says the report was not written.
        if (reportLeft) {
            expected << "The replacements were made, but the report could not be written.\r\n" + report
                            + " was changed by another program while Corvane was writing it. It is left as that "
                              "program made it; Corvane's new text was not written.";
            QCOMPARE(readBytes(report), QByteArray("EARLIER\r\n"));
        } else {
            QVERIFY(readBytes(report).startsWith("earlier\r\n"));
            QVERIFY(readBytes(report).endsWith(expectedLines.toUtf8()));
        }
        const qsizetype changedFiles = names.size() - leftAlone.size();
        // Thirteen pages with twelve left give "1 file was changed, 12 were not.", the first ten
        // left paths, and "and 2 more.".
        QString done = "Replacing the text in all selected files is complete: " + QString::number(changedFiles)
                       + (changedFiles == 1 ? " file was changed, " : " files were changed, ") + QString::number(leftAlone.size())
                       + (leftAlone.size() == 1 ? " was not." : " were not.");
        if (!leftAlone.isEmpty())
            done += "\r\n\r\n" + QString::number(leftAlone.size())
                    + " files were changed by another program during the replace; left as they are:\r\n"
                    + leftAlone.first(std::min<qsizetype>(leftAlone.size(), 10)).join("\r\n")
                    + (leftAlone.size() > 10 ? "\r\nand " + QString::number(leftAlone.size() - 10) + " more." : QString());
        // The report is named only when it was written.
        done += "\r\n\r\nYou can view the Replace results by clicking on the 'Results' tab"
                + (reportLeft ? QString(".") : ", and in the report file \"Global Replace Report.txt\" in " + folder + "/");
        expected << done;
        QCOMPARE(prompts(), expected);
        // No temporary files are left in the folder and no safety copies in their folder.
        QCOMPARE(QDir(folder).entryList({".crvsave-*"}, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(SafetyCopyFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A file met again under another name in the same run (a symbolic link
    // to it, a hard link) is read after the run's first write of it: the
    // new text that waits for its rename, or the file written in place. Both
    // replacements go in, one after the other, and no other program is
    // named.
    void aSecondNameSeesTheFirstNamesWrite_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("a symbolic link") << true;
        QTest::newRow("a hard link") << false;
    }
    void aSecondNameSeesTheFirstNamesWrite()
    {
        QFETCH(bool, symbolic);
        const QString a = file("a.htm", "<p>x</p>\r\n");
        const QString b = folder + "/b.htm";
        // A relative link target, resolved in the folder beside it.
        if (symbolic)
            QVERIFY(QFile::link("a.htm", b));
        else
            QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
        startWithDocument();
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"a.htm", "b.htm"});
        ui().clear();
        // a.htm's one "x" becomes "xx"; read after that write, b.htm shows two, which become
        // "xxxx".
        run(window, "x", "xx", Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton));
        QCOMPARE(rows(window), QStringList({a + " | 1", b + " | 2"}));
        QCOMPARE(readBytes(a), QByteArray("<p>xxxx</p>\r\n"));
        QCOMPARE(readBytes(b), readBytes(a));
        // The symbolic link stays a link; the write goes to the file it names.
        QCOMPARE(QFileInfo(b).isSymLink(), symbolic);
        QCOMPARE(prompts(), QStringList({"Are you sure you want to replace the specified text in all selected files?",
                                         replaceDone(2, 0, folder + "/")}));
        QCOMPARE(QDir(folder).entryList({".crvsave-*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A link under the report's name is refused before anything changes.
    void aLinkUnderTheReportNameIsRefused()
    {
        const QString a = file("a.htm", "<b>a</b>");
        const QString outside = TestEnvironment::current().newFolder("outside") + "/mine.txt";
        writeBytes(outside, "mine");
        QVERIFY(QFile::link(outside, folder + "/Global Replace Report.txt"));
        startWithDocument();
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"a.htm"});
        ui().clear();
        run(window, "<b>", "<i>", Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton));
        // Only the confirmation and the refusal are asked.
        QCOMPARE(prompts().size(), 2);
        QCOMPARE(prompts().last(), "Can't open file: " + folder + "/Global Replace Report.txt\r\n" + folder
                                       + "/Global Replace Report.txt is a symbolic link; Corvane does not write through a "
                                         "link of this name. Nothing was written.");
        // The refusal comes before any page is written, and the link's target keeps its bytes.
        QCOMPARE(readBytes(a), QByteArray("<b>a</b>"));
        QCOMPARE(readBytes(outside), QByteArray("mine"));
    }

    // After a search the opened result shows every occurrence in red, bold
    // and two points larger, uncoloured otherwise and not modified.
    void searchResultOpensHighlighted()
    {
        const QString page = file("page.htm", "<A HREF=\"x\">x</A>\r\n<a href=\"y\">y</a>\r\n");
        startWithDocument();
        // Tag colouring is on, yet the opened result must show only the hits coloured.
        prefs.ColorTags = 1;
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"page.htm"});
        // With case ignored both "HREF" and "href" are hits.
        run(window, "href", "", Gui::child<QPushButton>(window, GlobalReplaceWindow::FindButton));
        showTab(window, 1);
        ui().clear();
        // Opening a search result searches the document, which reports when it is done.
        doubleClickRow(window, 0);
        QCOMPARE(prompts(), QStringList{"Corvane has finished searching the document."});
        DocumentWindow* form = session.active();
        QVERIFY(form);
        QCOMPARE(form->Caption(), page);
        TextControl* box = form->textControl();
        // The text box shows the page without its final line end.
        QCOMPARE(box->Text(), QString("<A HREF=\"x\">x</A>\r\n<a href=\"y\">y</a>"));
        QCOMPARE(prefs.ColorTags, 1);
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
        const auto formatAt = [box](int start, int length) {
            box->setSelStart(start);
            box->setSelLength(length);
            return QString("%1 %2 %3").arg(box->SelColor()).arg(box->SelBold()).arg(box->SelSize());
        };
        // Hits are coloured 255, bold, and two points larger than the editor font.
        const QString hit = QString("255 1 %1").arg(EditorFontSize() + 2);
        // "HREF" starts at 3; the second "href" at 22, after the first line's 17 characters, its
        // CR LF and "<a ".
        QCOMPARE(formatAt(3, 4), hit);
        QCOMPARE(formatAt(22, 4), hit);
        QCOMPARE(formatAt(0, 3), QString("0 0 0"));
        // The 15 characters from 7 up to the second hit keep no colour, weight or size.
        QCOMPARE(formatAt(7, 15), QString("0 0 0"));

        // The same row again: the document is open; a deleted file is not there.
        ui().clear();
        // A second double-click on the same row finds the document already open.
        doubleClickRow(window, 0);
        QCOMPARE(prompts(), QStringList{"Document is already open in Corvane."});
        form->close();
        // Once the page is closed and deleted, the row points at nothing.
        QFile::remove(page);
        ui().clear();
        doubleClickRow(window, 0);
        QCOMPARE(prompts(), QStringList{"File does not exist."});
    }

    void replaceResultOpensAsUsual()
    {
        const QString page = file("page.htm", "<p>old</p>\r\n");
        startWithDocument();
        prefs.ColorTags = 1;
        GlobalReplaceWindow& window = open();
        selectFiles(window, {"page.htm"});
        run(window, "old", "new", Gui::child<QPushButton>(window, GlobalReplaceWindow::ReplaceButton));
        showTab(window, 1);
        ui().clear();
        doubleClickRow(window, 0);
        // Opening a replace result asks no message.
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(session.active()->Caption(), page);
        QCOMPARE(session.active()->textControl()->Text(), QString("<p>new</p>"));
        // Coloured as every opened page is.
        QVERIFY(prefs.HTMLTagColor != 0);
        session.active()->textControl()->setSelStart(0);
        session.active()->textControl()->setSelLength(3);
        // The tag is coloured like any opened page, and no hit format is applied.
        QCOMPARE(session.active()->textControl()->SelColor(), prefs.HTMLTagColor);
        session.active()->textControl()->setSelStart(3);
        session.active()->textControl()->setSelLength(3);
        QCOMPARE(session.active()->textControl()->SelBold(), false);
        QCOMPARE(session.active()->textControl()->SelSize(), 0);
    }

    // From the site manager the window runs modally.
    void modalWhenAsked()
    {
        startWithDocument();
        bool shown = false;
        // The hook runs when the named dialog shows, records whether it is modal or the window's
        // instance, and rejects it.
        ui().onDialog(GlobalReplaceWindow::WindowName, [&shown](QDialog& dialog) {
            shown = dialog.isModal() || GlobalReplaceWindow::Instance() == &dialog;
            return int(QDialog::Rejected);
        });
        // The second argument asks for a modal opening.
        QVERIFY(Dialogs::Open(DialogName::GlobalReplace, true));
        QVERIFY(shown);
        // Once rejected the window is gone.
        QVERIFY(!GlobalReplaceWindow::Instance());
    }
};

CORVANE_TEST_MAIN(TestGlobalReplaceWindow)
#include "test_globalreplacewindow.moc"
