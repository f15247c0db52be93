// The main window's life and the document windows it holds: start-up with
// and without a first document, the layout stored and restored, the close
// question with its three answers, slots, the command line and the keys.

#include "MainWindowSession.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Folders.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SafeWriter.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"

#include "editor/NewDocuments.h"
#include "mainwindow/CommandLine.h"
#include "mainwindow/HelpWindow.h"
#include "GuiDriver.h"
#include "core/MenuItemNames.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Every message box, file dialog and opened link in these tests goes through the current
// environment's scripted interface: answers are queued on it before the action that asks, and what
// was shown is read back from its lists afterwards.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The exact close question for one caption, with its CRLF break; for a caption of folder +
// "/page.htm" it reads "The text in [<folder>/page.htm] has changed." then the save question on a
// second line.
QString question(const QString& caption)
{
    return "The text in [" + caption + "] has changed.\r\nDo you want to save the changes?";
}

// Typed into the document's text control, where the keys go once it has the focus.
void type(DocumentWindow* form, const QString& text)
{
    // The form's top-level window is made active first, so that the focus set next is the
    // application's focus widget, where the typed keys are sent.
    QApplication::setActiveWindow(form->window());
    form->textControl()->setFocus();
    typeIntoFocus(text);
}
} // namespace

// Each private slot is one Qt Test function. init runs before each function and each data row,
// giving it a reset environment and a folder named after the function. cleanup stops whatever
// session that function started.
class TestMainWindow : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // The folder made for the running test function; the page paths in the tests are built from
    // it.
    QString folder;

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        // Data rows of one function get a folder of the same name, since the name comes from the
        // function and not the row.
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    void cleanup() { session.stop(); }

    // A main window destroyed with document windows still open (as a
    // program that quits without closing them): they go after it and reach
    // none of its handlers, which would run on a half-destroyed window.
    void destroyedWithDocumentWindowsOpen()
    {
        // "0" starts the main window without a blank first document, so the two windows counted
        // below are the two made here.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        DocumentWindow* first = NewBlankDocument();
        DocumentWindow* second = NewBlankDocument();
        QVERIFY(first && second);
        QMdiArea* area = session.window->mdiArea();
        // Both new documents sit in the main window's MDI area, and the teardown below has to get
        // past them.
        QCOMPARE(area->subWindowList().size(), 2);
        // Connected after the main window's handler, so it runs after it: a
        // connection still there while the window goes is one that just ran.
        const QObject* window = session.window.get();
        bool reachedTheWindow = false;
        // Connected with the area as context, so this lambda is dropped together with the area.
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [&] {
            // With a null slot, disconnect removes every connection from the area's signal to the
            // window and returns true only if there was one. So a true result here means the
            // window was still connected when an activation fired.
            if (QObject::disconnect(area, SIGNAL(subWindowActivated(QMdiSubWindow*)), window, nullptr))
                reachedTheWindow = true;
        });
        // Destroying the main window while both document windows are still open; any
        // subWindowActivated emitted on the way runs the lambda.
        session.window.reset();
        QVERIFY(!reachedTheWindow);
    }

    void freshStartOpensAnUntitledPage()
    {
        MainWindow& window = session.start();
        // The frame's caption, and the start of its window title.
        QCOMPARE(window.MainCaption(), QString("Corvane 2002"));
        QVERIFY(window.windowTitle().startsWith("Corvane 2002"));
        QVERIFY(window.isVisible());
        // With StartNewDoc left as the reset environment has it, the start opens exactly one
        // document window.
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        DocumentWindow* form = session.active();
        QVERIFY(form);
        QCOMPARE(form->Caption(), QString("Untitled:1"));
        // The first untitled page takes slot 1, matching the ":1" in its caption, and an untouched
        // page is not marked modified.
        QVERIFY(!Documents().Slot(1).Modified);
        // Save stays disabled until the document changes.
        QVERIFY(!window.toolbars()->SaveEnabled());
        QVERIFY(window.toolbars()->DocumentButtonsOn());
        // The document's menus are the application's.
        QCOMPARE(window.menuBar()->actions().first()->objectName(), QString("FileMenu"));
        // The first start records that the first run is over, and stores the home folder as the
        // path.
        QCOMPARE(Settings::Read("Miscellaneous", "FirstRun"), QString("no"));
        QCOMPARE(Settings::Read("Miscellaneous", "Path"), QDir::homePath());
    }

    void withoutAFirstDocumentTheFrameMenusShow()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        QCOMPARE(window.DocumentWindowsInOrder().size(), 0);
        QVERIFY(!window.toolbars()->DocumentButtonsOn());
        QStringList menus;
        for (QAction* action : window.menuBar()->actions())
            menus << action->objectName();
        // With no document open, the menu bar holds exactly the frame's four menus, in this order.
        QCOMPARE(menus, (QStringList{MenuItem::FileMenu, MenuItem::EditMenu, MenuItem::ViewMenu, MenuItem::HelpMenu}));

        // A document replaces them; closing the last one brings them back.
        NewBlankDocument();
        QCOMPARE(window.menuBar()->actions().first()->objectName(), QString("FileMenu"));
        QVERIFY(window.toolbars()->DocumentButtonsOn());
        // Closing deletes the window through a deferred delete, so posted deletions are run before
        // the menus are checked.
        session.active()->Action(MenuItem::CloseDocument)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.menuBar()->actions().first()->objectName(), QString(MenuItem::FileMenu));
        QVERIFY(!window.toolbars()->DocumentButtonsOn());
    }

    void layoutIsStoredAndRestored()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        // Stored position and size are in twips. The negative top is expected back as 0, so the
        // window opens at the screen's top edge.
        Settings::Save("Window", "LeftXCoord", "1500");
        Settings::Save("Window", "LeftYCoord", "-120");
        Settings::Save("Window", "WindowXSize", "9000");
        Settings::Save("Window", "WindowYSize", "6000");
        MainWindow& window = session.start();
        const int twips = window.TwipsPerPixel();
        // Pixels are twips divided by TwipsPerPixel with integer division; at 15, for example,
        // 1500 gives x 100 and 9000 by 6000 gives 600 by 400.
        QCOMPARE(window.pos(), QPoint(1500 / twips, 0));
        QCOMPARE(window.size(), QSize(9000 / twips, 6000 / twips));

        window.move(50, 60);
        window.resize(600, 400);
        QVERIFY(session.close());
        // On close, each pixel value is multiplied back into twips: 50 pixels at 15 twips per
        // pixel are stored as 750.
        QCOMPARE(Settings::Read("Window", "LeftXCoord"), QString::number(50 * twips));
        QCOMPARE(Settings::Read("Window", "LeftYCoord"), QString::number(60 * twips));
        QCOMPARE(Settings::Read("Window", "WindowXSize"), QString::number(600 * twips));
        QCOMPARE(Settings::Read("Window", "WindowYSize"), QString::number(400 * twips));

        // Multiplying and then dividing by the same factor is exact, so the second start gets back
        // the very pixels that were set.
        MainWindow& again = session.start();
        QCOMPARE(again.pos(), QPoint(50, 60));
        QCOMPARE(again.size(), QSize(600, 400));
    }

    // A settings file that cannot be written is told in one message, once:
    // at the exit, or before it when a change could not be written and no
    // write has succeeded since.
    void settingsFailureIsToldOnce_data()
    {
        // readOnlyFile picks how the write fails: the settings file made read-only, or a write in
        // its folder failing with ENOSPC. changedBefore adds a setting change before the exit.
        QTest::addColumn<bool>("readOnlyFile");
        QTest::addColumn<bool>("changedBefore");
        QTest::newRow("read-only file") << true << false;
        QTest::newRow("full disk") << false << false;
        QTest::newRow("read-only file, a change before") << true << true;
        QTest::newRow("full disk, a change before") << false << true;
    }
    void settingsFailureIsToldOnce()
    {
        QFETCH(bool, readOnlyFile);
        QFETCH(bool, changedBefore);
        session.start();
        // Synced while the file is still writable, so the settings file exists and holds no
        // pending change before the failure is set up.
        QVERIFY(Settings::Sync());
        const QString file = Settings::FileName();
        if (readOnlyFile)
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        else
            WriteFaults::Fail(WriteFaults::Step::Write, 0, ENOSPC, QFileInfo(file).absolutePath());
        // Messages from the start are dropped, so the count below holds only the failure messages.
        ui().clear();
        if (changedBefore) {
            Settings::Save("Miscellaneous", "SearchKeyword 1", "table");
            // Runs the events the change left behind, so a failed write caused by the change
            // happens before the close.
            QCoreApplication::processEvents();
        }
        QVERIFY(session.close());
        // A few event rounds after the close let any message posted late show up before the count.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The fault and the permissions are undone before the checks: a failing QCOMPARE returns
        // at once and would otherwise leave them in place for the next test.
        WriteFaults::Clear();
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // One message in every row, whether the failure was met by the change, by the exit, or by
        // both.
        QCOMPARE(ui().messages.size(), 1);
        QVERIFY2(ui().lastMessage().startsWith("The preferences could not be saved.\r\n") && ui().lastMessage().contains(file),
                 qPrintable(ui().lastMessage()));
    }

    void firstStartSizeIsTheScreen()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        // With no size stored, the frame, border included, fills the available part of its screen.
        QCOMPARE(window.frameGeometry(), window.screen()->availableGeometry());
        session.stop();
        Settings::Save("Window", "WindowXSize", "5000");
        Settings::Save("Window", "WindowYSize", "4000");
        MainWindow& other = session.start();
        // Once a size is stored it wins over the screen, again as twips divided by TwipsPerPixel.
        QCOMPARE(other.size(), QSize(5000 / other.TwipsPerPixel(), 4000 / other.TwipsPerPixel()));
    }

    void closeQuestionAnswers_data()
    {
        // answer is the reply queued for the close question, closed is what session.close() must
        // return, and fileAfter is the page's bytes afterwards.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::newRow("Yes saves") << int(MbYes) << true << QByteArray("<p>old</p>typed\r\n");
        QTest::newRow("No discards") << int(MbNo) << true << QByteArray("<p>old</p>\r\n");
        QTest::newRow("Cancel keeps the window") << int(MbCancel) << false << QByteArray("<p>old</p>\r\n");
    }
    void closeQuestionAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QByteArray, fileAfter);
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>old</p>\r\n");
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start(path);
        DocumentWindow* form = session.active();
        QVERIFY(form);
        // The caret goes to the end of the page, so the typed word is appended. The loaded text
        // lacks the file's final CRLF: "<p>old</p>\r\n" loads as "<p>old</p>", becomes
        // "<p>old</p>typed", and Yes writes "<p>old</p>typed\r\n".
        form->textControl()->setSelStart(form->textControl()->TextLength());
        type(form, "typed");
        QVERIFY(Documents().Slot(form->Tag()).Modified);

        // Queued before the close, so the close question gets it as its reply.
        ui().answerMessage(answer);
        QCOMPARE(session.close(), closed);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].prompt, question(path));
        QCOMPARE(ui().messages[0].title, QString("Corvane 2002"));
        // Yes, No and Cancel buttons with the question icon.
        QCOMPARE(ui().messages[0].style, int(MbYesNoCancel | MbQuestion));
        QCOMPARE(readBytes(path), fileAfter);
        if (!closed) {
            // Cancel keeps the window with its edited text and its modified mark, and the file is
            // left unwritten.
            QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
            QCOMPARE(form->textControl()->Text(), QString("<p>old</p>typed"));
            QVERIFY(Documents().Slot(form->Tag()).Modified);
        }
    }

    void unmodifiedWindowsCloseWithoutAQuestion()
    {
        MainWindow& window = session.start();
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        QVERIFY(session.close());
        // An unmodified page closes without any question.
        QVERIFY(ui().messages.isEmpty());
    }

    void yesOnAnUntitledDocumentAsksForAName()
    {
        session.start();
        DocumentWindow* form = session.active();
        type(form, "x");
        // The Save As dialog cancelled: the window stays, modified.
        ui().answerMessage(MbYes);
        // Yes leads to the Save As dialog because the page has no name. Cancelling that dialog
        // stops the whole close.
        ui().cancelFile();
        QVERIFY(!session.close());
        QCOMPARE(ui().fileRequests.back().title, QString("Save As"));
        QVERIFY(Documents().Slot(form->Tag()).Modified);

        const QString path = folder + "/new.htm";
        const QString text = form->textControl()->Text();
        QVERIFY(text.contains('x'));
        ui().answerMessage(MbYes);
        // On the second try the dialog is answered with a path, and the save writes the text plus
        // the final CRLF.
        ui().answerFile({path});
        QVERIFY(session.close());
        QCOMPARE(readBytes(path), (text + "\r\n").toUtf8());
    }

    // A save chosen in the close question that fails keeps the window with its
    // text and modified mark, stops the exit, and tells the user.
    void failedSaveKeepsTheWindowOpen()
    {
        const QString path = folder + "/locked.htm";
        writeBytes(path, "locked\r\n");
        // Read and write bits are set only for the owner, so saving the page fails.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start(path);
        DocumentWindow* form = session.active();
        type(form, "more");
        ui().answerMessage(MbYes);
        QVERIFY(!session.close());
        // Two messages: the close question, then the read-only error with its exclamation icon.
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages[1].prompt, QString("Error#  75: Path/File access error\r\nRead-only file.  File not saved."));
        QCOMPARE(ui().messages[1].style, int(MbExclamation));
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        QCOMPARE(form->Caption(), path);
        QCOMPARE(readBytes(path), QByteArray("locked\r\n"));
        // Write permission is given back so that the folder can be cleared afterwards.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void closeAllGoesOnPastACancel()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        // With no first document, these three take slots 1 to 3. Only the first and third are
        // typed into, so only they ask.
        DocumentWindow* first = NewBlankDocument();
        DocumentWindow* second = NewBlankDocument();
        DocumentWindow* third = NewBlankDocument();
        type(first, "a");
        type(third, "c");
        Q_UNUSED(second);
        // The replies are used in order, one for each modified window that asks, in the order the
        // windows are closed.
        ui().answerMessage(MbCancel);   // the first keeps its window
        ui().answerMessage(MbNo);       // the third is discarded
        third->Action(MenuItem::CloseAll)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The unmodified second window closes without a question and the third is discarded, so
        // only the cancelled first page remains.
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        QCOMPARE(session.active()->Caption(), QString("Untitled:1"));
        QCOMPARE(ui().messages.size(), 2);
    }

    void slotsAreReusedByNewWindows()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        NewBlankDocument();
        DocumentWindow* second = NewBlankDocument();
        NewBlankDocument();
        // Closing the second window frees slot 2.
        second->Action(MenuItem::CloseDocument)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A new window takes the lowest free slot, 2. The next one finds 1 to 3 taken and takes 4,
        // which becomes the newest document number.
        QCOMPARE(NewBlankDocument()->Caption(), QString("Untitled:2"));
        QCOMPARE(NewBlankDocument()->Caption(), QString("Untitled:4"));
        QCOMPARE(shared.NewestDocument, 4);
    }

    void commandLineIsOneWholePath()
    {
        const QString path = folder + "/my page.htm";
        writeBytes(path, "<b>hi</b>");
        // A name with a space, passed as one argument, is opened as one path.
        MainWindow& window = session.start(path);
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        QCOMPARE(session.active()->Caption(), path);
        QCOMPARE(session.active()->textControl()->Text(), QString("<b>hi</b>"));
        session.stop();

        // Quotes around the path are not stripped, so the quoted name names no file: a message is
        // shown and no document window opens.
        session.start('"' + path + '"');
        QCOMPARE(ui().lastMessage(), QString("Document doesn't exist"));
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), 0);
        QVERIFY(!session.window->toolbars()->DocumentButtonsOn());
    }

    // A file whose name is not valid UTF-8 reaches the program with U+FFFD
    // in place of its bytes and cannot be named again: the start says so
    // plainly rather than that it does not exist.
    void aNameThatIsNotUtf8IsToldPlainly()
    {
        const QByteArray raw = QFile::encodeName(folder) + "/bad\xFF\xFE.htm";
        // The raw bytes are given straight to open(), which QFile would not do with a name that is
        // not valid UTF-8. O_EXCL makes the call fail if the file already exists, so a valid
        // descriptor shows this call created it.
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // As main() reads its argument.
        const QString shown = QString::fromLocal8Bit(raw);
        // The program receives the decoded name, so the name it is given differs from the bytes on
        // disk.
        session.start(shown);
        QCOMPARE(ui().lastMessage(), shown + " cannot be opened: its name is not valid UTF-8 text, and Corvane opens "
                                             "only files whose names are. Rename the file and open it again.");
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), 0);
    }

    // A name without a folder is the file in the folder the program was
    // started in, not one of that name in the working folder.
    void relativeCommandLineIsFoundFromTheStartingFolder()
    {
        const QString working = TestEnvironment::current().newFolder("working");
        writeBytes(working + "/my page.htm", "<i>other</i>");
        writeBytes(folder + "/my page.htm", "<b>mine</b>");
        // The stored working folder holds a file of the same name, so opening the right one shows
        // which folder the relative name was resolved from.
        Settings::Save("Directory", "WorkingDirectory", working);
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        // The relative name is resolved at start from the current folder, so the current folder is
        // put back right after, before any check that could return early.
        session.start("./my page.htm");
        QDir::setCurrent(before);
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), 1);
        QCOMPARE(session.active()->Caption(), folder + "/my page.htm");
        QCOMPARE(session.active()->textControl()->Text(), QString("<b>mine</b>"));
    }

    // Qt takes its own options from the command line: a file named like one
    // of them, or any name after "--", is still the file to open.
    void commandLineNamesThatLookLikeOptions_data()
    {
        // arguments are the words after the program's name; forQt is what ArgumentsForQt hands to
        // Qt; leftByQt is what Qt gives back unused; name is the file name built from what
        // remains.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::addColumn<QStringList>("leftByQt");
        QTest::addColumn<QString>("name");
        QTest::newRow("one word") << QStringList{"page.htm"} << QStringList() << QStringList() << "page.htm";
        QTest::newRow("words of one name") << QStringList{"my", "page.htm"} << QStringList() << QStringList() << "my page.htm";
        QTest::newRow("an existing file named like an option")
            << QStringList{"<folder>/-reverse"} << QStringList() << QStringList() << "<folder>/-reverse";
        QTest::newRow("after --") << QStringList{"--", "-reverse"} << QStringList() << QStringList() << "-reverse";
        // Only the first "--" ends the options; a later one is a word of the name, joined with
        // single spaces.
        QTest::newRow("-- twice") << QStringList{"--", "a", "--", "b"} << QStringList() << QStringList() << "a -- b";
        QTest::newRow("a Qt option and its value, then a page")
            << QStringList{"-style", "fusion", "page.htm"} << QStringList{"-style", "fusion"} << QStringList() << "page.htm";
        // Qt is handed "-nothing" but leaves it unused, so it is kept as the first word of the
        // name.
        QTest::newRow("an option Qt does not know is part of the name")
            << QStringList{"-nothing", "page.htm"} << QStringList{"-nothing"} << QStringList{"-nothing"} << "-nothing page.htm";
    }
    void commandLineNamesThatLookLikeOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        QFETCH(QStringList, leftByQt);
        QFETCH(QString, name);
        // The file really exists in the test folder, so the row naming it can also be opened
        // below.
        writeBytes(folder + "/-reverse", "<b>reversed?</b>");
        arguments.replaceInStrings("<folder>", folder);
        name.replace("<folder>", folder);
        QCOMPARE(ArgumentsForQt(arguments), forQt);
        QCOMPARE(CommandLineFileName(arguments, leftByQt), name);
        // Only the row that names the existing file starts a session, to show that the file opens
        // with its text.
        if (arguments.first().endsWith("/-reverse")) {
            session.start(name);
            QCOMPARE(session.active()->Caption(), folder + "/-reverse");
            QCOMPARE(session.active()->textControl()->Text(), QString("<b>reversed?</b>"));
        }
    }

    void typingMarksTheDocumentAndShowsItsSize()
    {
        MainWindow& window = session.start();
        DocumentWindow* form = session.active();
        // The text is emptied and marked unmodified, so the typing below alone marks the page and
        // sets the size.
        form->textControl()->setText("");
        form->SetModified(false);
        type(form, "<p>");
        QTest::keyClick(form->textControl(), Qt::Key_Return);
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        QVERIFY(window.toolbars()->SaveEnabled());
        // If each line break counts as CRLF, "<p>" and the Return give 3 + 2 bytes, and the final
        // break a save adds brings the total to 7.
        QCOMPARE(window.statusPanels()->Text(3), QString(" 7 bytes"));   // and the final line break a save adds
        QCOMPARE(window.statusPanels()->Text(4), QString("Line:  2"));
    }

    // The line panel shows where the caret is in a new page (the skeleton
    // leaves it in the body) and follows the document that becomes active.
    void theLinePanelFollowsNewAndActivatedDocuments()
    {
        MainWindow& window = session.start();
        DocumentWindow* first = session.active();
        TextControl* text = first->textControl();
        const QString line = "Line: " + Str(text->LineFromChar(text->SelStart()) + 1);
        QVERIFY(text->LineFromChar(text->SelStart()) > 5);
        QCOMPARE(window.statusPanels()->Text(4), line);
        // File > New, OK with no template chosen: a second new page, the same line.
        ui().onDialog(TemplatesDialog::WindowName, [](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(TemplatesDialog::OkButton), Qt::LeftButton);
            return dialog.result();
        });
        first->textControl()->setSelStart(0);
        first->Action(MenuItem::NewDocument)->trigger();
        DocumentWindow* second = session.active();
        QVERIFY(second != first);
        QCOMPARE(window.statusPanels()->Text(4), line);
        // Back to the first page, whose caret is on its first line.
        first->Action(MenuItem::Numbered(MenuItem::WindowMove, 0))->trigger();
        QCOMPARE(session.active(), first);
        QCOMPARE(window.statusPanels()->Text(4), QString("Line:  1"));
    }

    void escapeAsksAColouringPassToStop()
    {
        session.start();
        DocumentWindow* form = session.active();
        form->textControl()->setFocus();
        QTest::keyClick(form->textControl(), Qt::Key_Escape);
        // Escape sets the cancel flag, and the next ordinary key clears it again.
        QCOMPARE(shared.CancelColorizing, 1);
        QTest::keyClick(form->textControl(), Qt::Key_A);
        QCOMPARE(shared.CancelColorizing, 0);
    }

    void wordWrapFollowsTheCheckMark()
    {
        session.start();
        DocumentWindow* form = session.active();
        const int twips = TextControl::kTwipsPerPixel;
        QVERIFY(form->Action(MenuItem::WordWrap)->isChecked());
        // With wrapping on, the right margin is the text control's width in twips less 300; at 15
        // twips per pixel, a 500-pixel control gives 7200.
        QCOMPARE(form->textControl()->RightMargin(), form->textControl()->width() * twips - 300);
        form->Action(MenuItem::WordWrap)->trigger();
        // With wrapping off, the margin is the form's width plus 60000 twips. Turning wrap off
        // changes the preference in memory but writes no setting.
        QCOMPARE(form->textControl()->RightMargin(), form->width() * twips + 60000);
        QCOMPARE(prefs.WordWrap, 0);
        QCOMPARE(Settings::Read("Miscellaneous", "WordWrap", "unset"), QString("unset"));
    }

    void loadTicksFollowTheStore()
    {
        Settings::Save("Miscellaneous", "FileList", "Both");
        Settings::Save("Toolbars", "Format", "off");
        session.start();
        DocumentWindow* form = session.active();
        // "Both" in any letter case is the view the file list shows, and its item is ticked.
        for (QAction* item : {form->Action(MenuItem::FileListShowHtml), form->Action(MenuItem::FileListShowImages), form->Action(MenuItem::FileListShowAllFiles)})
            QVERIFY(!item->isChecked());
        // The setting is "Both", and it ticks only the Both item among the file list views.
        QVERIFY(form->Action(MenuItem::FileListShowBoth)->isChecked());
        // No Toolbars setting is stored for the file toolbar, and it is ticked; Format is stored
        // as "off" and is unticked.
        QVERIFY(form->Action(MenuItem::FileToolbar)->isChecked());
        QVERIFY(!form->Action(MenuItem::FormatToolbar)->isChecked());
        QVERIFY(form->Action(MenuItem::ViewFileList)->isChecked());
    }

    void documentHelpMenu()
    {
        MainWindow& window = session.start();
        DocumentWindow* form = session.active();
        form->Action(MenuItem::Numbered(MenuItem::HelpItem, 6))->trigger();
        auto* help = window.findChild<HelpWindow*>(HelpWindow::WindowName);
        QVERIFY(help && help->isVisible());
        // The document's Help item 6 opens the help window on topic 10.
        QCOMPARE(help->Topic(), 10);
        // The window keeps the topic: F1 in it opens the tutorial again.
        help->hide();
        form->textControl()->setFocus();
        QTest::keyClick(form->textControl(), Qt::Key_F1);
        QVERIFY(help->isVisible());
        QCOMPARE(help->Topic(), 10);

        ui().answerMessage(MbNo);
        form->Action(MenuItem::Numbered(MenuItem::HelpItem, 9))->trigger();
        // Item 9 asks first; the queued No leaves it without opening any link.
        QCOMPARE(ui().lastMessage(), QString("You must be connected to the Internet to check for updates.\r\n\r\nWould you like to continue?"));
        QVERIFY(ui().openedUrls.isEmpty());
        ui().answerMessage(MbYes);
        form->Action(MenuItem::Numbered(MenuItem::HelpItem, 3))->trigger();
        // With Yes queued, Help item 3 on the document opens exactly one link.
        QCOMPARE(ui().openedUrls.size(), 1);
    }

    void checkLinksNeedsASavedPage()
    {
        QString checked;
        bool pageCheck = false;
        // Stands in for the site manager dialog, recording what it was asked to check. A page
        // check is a site check that is not modeless.
        Dialogs::Register(DialogName::SiteManager, [&](const QVariant& argument) {
            const auto check = DialogArg::SiteCheckOf(argument);
            pageCheck = check && !check->modeless;
            checked = check ? check->page : QString("(the whole site manager)");
        });
        const QString path = folder + "/page.htm";
        writeBytes(path, "<a href=\"x.htm\">x</a>");
        session.start();
        session.active()->Action(MenuItem::CheckLinks)->trigger();
        // An untitled page gets a message and never reaches the dialog.
        QCOMPARE(ui().lastMessage(), QString("File must be saved before verifying links."));
        QVERIFY(checked.isEmpty());
        OpenDocumentFile(path)->Action(MenuItem::CheckLinks)->trigger();
        QCOMPARE(checked, path);
        // The saved page's folder becomes the current folder, ending with a slash.
        QCOMPARE(shared.CurrentFolder, folder + "/");
        QVERIFY(pageCheck);
        // The handler is removed because it refers to locals that end with this function.
        Dialogs::Clear();
    }

    void helpTopicsOpenTheirPages()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        MainWindow& window = session.start();
        // On the frame, Help item 3 is the tutorial, which opens the help window.
        window.FrameAction(MenuItem::Numbered(MenuItem::HelpItem, 3))->trigger();   // Help > Tutorial
        auto* help = window.findChild<QDialog*>(HelpWindow::WindowName);
        QVERIFY(help && help->isVisible());
        QVERIFY(QFile::exists(ResourcePath("help/10.html")));
        // Each listed topic's page has to exist among the resources.
        for (int topic : {0, 10, 33, 40, 42})
            QVERIFY2(QFile::exists(ResourcePath(QString("help/%1.html").arg(topic))), qPrintable(QString::number(topic)));
        // The page stands in a margin, and a Close button below it closes the window.
        Gui::grab(help, HelpWindow::WindowName);
        auto* page = help->findChild<QTextBrowser*>();
        // The page keeps a margin of at least 6 pixels on the left and top, and 7 on the right.
        QVERIFY(page->geometry().left() >= 6 && page->geometry().top() >= 6);
        QVERIFY(page->geometry().right() <= help->width() - 7);
        auto* close = help->findChild<QPushButton*>(HelpWindow::CloseButton);
        QVERIFY(close && close->isVisible());
        QCOMPARE(close->text(), QString("&Close"));
        // The Close button lies wholly below the page, and clicking it hides the window.
        QVERIFY(close->geometry().top() > page->geometry().bottom());
        Gui::click(close);
        QVERIFY(!help->isVisible());
    }
};

CORVANE_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
