// The page in a browser (View > View page with Browser 1 and 2, the Tools
// toolbar) and the FTP and graphics programs (Tools menu, toolbar): which
// file is shown, which program gets it, and what is stored on the way.

#include "MainWindowSession.h"

#include "core/ClassesRoot.h"
#include "core/Preferences.h"
#include "core/PreferencesDialog.h"
#include "core/SafeWriter.h"
#include "editor/DocumentFiles.h"
#include "editor/OutsidePrograms.h"
#include "core/MenuItemNames.h"

#include <QDir>
#include <QFileInfo>
#include <QToolBar>

#include <cerrno>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

QString stored(const char* key)
{
    // The "<missing>" default tells an absent key apart from one stored as empty text, which the
    // cancelled-browser check relies on.
    return Settings::Read("Apps", QString::fromLatin1(key), "<missing>");
}

void setBrowserCommand(MemoryClassesRoot& root, const QString& command)
{
    ClassesRoot::Key key = 0;
    // Opens the key with creation on, then writes the command as its default value in the
    // in-memory classes root.
    root.OpenKey("http\\shell\\open\\command", true, &key);
    SetRegistryValue(key, QString(), Registry::REG_SZ, command);
    root.CloseKey(key);
}

// Both lines are joined with "\r\n", and the message has to match exactly.
const QString kNotFound = "Browser statement not found in the Preferences.\r\n"
                          "Select the file/path of the browser you wish to use.";
} // namespace

class TestOutsidePrograms : public QObject {
    Q_OBJECT
    MainWindowSession session;
    MemoryClassesRoot* root = nullptr;
    QString folder;

    // A saved page with the text, in a window of its own.
    DocumentWindow* savedPage(const QString& name, const QString& text)
    {
        // The page is written in UTF-8 with a "\r\n" line ending.
        writeBytes(folder + "/" + name, text.toUtf8() + "\r\n");
        DocumentWindow* form = OpenDocumentFile(folder + "/" + name);
        // qFatal stops the whole run, because this helper cannot fail a single test the way
        // QVERIFY does.
        if (!form)
            qFatal("cannot open %s", qPrintable(name));
        return form;
    }

    void trigger(const QString& item) { session.chooseMenuItem(item); }

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        Dialogs::Clear();
        // Each test gets a folder named after its test function, so files from one test never meet
        // another's.
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        root = new MemoryClassesRoot;
        // The fresh in-memory root is installed before start, so the session reads browser
        // commands from it alone.
        Registry::SetRoot(root);
        session.start();
    }

    void cleanup()
    {
        // The session is stopped before the root is removed and deleted. RemovePreviewFiles then
        // deletes any preview copies the test left behind.
        session.stop();
        Registry::SetRoot(nullptr);
        delete root;
        RemovePreviewFiles();
    }

    void browserTwoGetsTheFileAsOneArgument()
    {
        Settings::Save("Apps", "Browser2", "/opt/second/browser");
        // With Override "0", browser #2 is still started from its stored path.
        Settings::Save("Apps", "Override", "0");
        savedPage("my $HOME page.htm", "<html></html>");
        trigger(MenuItem::ViewWithBrowser2);
        QCOMPARE(ui().started.size(), 1);
        QCOMPARE(ui().started[0].program, QString("/opt/second/browser"));
        // The whole path, with its spaces and "$HOME", reaches the program as one argument.
        QCOMPARE(ui().started[0].arguments, QStringList{folder + "/my $HOME page.htm"});
        QVERIFY(ui().openedUrls.isEmpty());

        // The Tools toolbar's button does the same.
        QToolBar* tools = Gui::child<QToolBar>(*session.window, MainToolbars::ToolsToolbar);
        // The toolbar's "Browser2" button starts the same program a second time.
        QTest::mouseClick(tools->widgetForAction(session.window->toolbars()->Button(tools, "Browser2")), Qt::LeftButton);
        QCOMPARE(ui().started.size(), 2);
        // With "Override" "1", browser #1 is the stored program, on F5.
        Settings::Save("Apps", "Override", "1");
        Settings::Save("Apps", "Browser", "/opt/first/browser");
        trigger(MenuItem::ViewWithBrowser1);
        QCOMPARE(ui().started.back().program, QString("/opt/first/browser"));
        QCOMPARE(session.active()->Action(MenuItem::ViewWithBrowser1)->shortcut(), QKeySequence(Qt::Key_F5));
    }

    // Browser #1 unset, "Override" "0": the desktop's browser is stored as
    // its bare program, and the desktop opens the page.
    void theDefaultBrowserIsStoredBare()
    {
        // The stored browser must be the quoted path without its quotes and without the arguments
        // that follow it.
        setBrowserCommand(*root, "\"/opt/My Browser/run\" --new-window %u");
        savedPage("page.htm", "<p>x</p>");
        trigger(MenuItem::ViewWithBrowser1);
        QCOMPARE(stored("Browser"), QString("/opt/My Browser/run"));
        QCOMPARE(prefs.Browser, QString("/opt/My Browser/run"));
        QCOMPARE(shared.ClassesRootValue, QString("/opt/My Browser/run"));
        // The page is opened as a file URL through the desktop, and no process is started.
        QCOMPARE(ui().openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder + "/page.htm")});
        QVERIFY(ui().started.isEmpty());
        QVERIFY(ui().messages.isEmpty());
    }

    void noBrowserFoundAsksForOne()
    {
        // With nothing stored and an empty classes root, the user is told, asked for a file, and
        // the chosen file is stored and started.
        savedPage("page.htm", "<p>x</p>");
        ui().answerFile({"/usr/local/bin/viewer"});
        trigger(MenuItem::ViewWithBrowser2);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].prompt, kNotFound);
        QCOMPARE(ui().fileRequests.size(), 1);
        QCOMPARE(stored("Browser2"), QString("/usr/local/bin/viewer"));
        QCOMPARE(ui().started.back().program, QString("/usr/local/bin/viewer"));

        // A cancelled choice stores "", starts nothing, and the next preview asks again.
        ui().clear();
        Settings::Save("Apps", "Browser", "c:\\");
        Settings::Save("Apps", "Override", "1");
        // The stored "c:\\" is not taken as a browser: the message appears, and with no answer
        // given to the file request, the choice is cancelled.
        trigger(MenuItem::ViewWithBrowser1);
        QCOMPARE(stored("Browser"), QString());
        QVERIFY(ui().started.isEmpty());
        trigger(MenuItem::ViewWithBrowser1);
        // The second trigger asks again, which brings the total to two messages.
        QCOMPARE(ui().messages.size(), 2);
    }

    // A browser that cannot be started offers the Preferences.
    void aBrowserThatFailsOffersThePreferences()
    {
        Settings::Save("Apps", "Browser2", "/gone/browser");
        // Starting this program fails, which brings up the Yes/No question. Answering Yes opens
        // the Preferences dialog.
        ui().failingPrograms << "/gone/browser";
        savedPage("page.htm", "<p>x</p>");
        ui().answerMessage(MbYes);
        trigger(MenuItem::ViewWithBrowser2);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].title, QString("Incorrect Browser path/filename"));
        QCOMPARE(ui().messages[0].prompt, QString("Could not locate browser using the specified path/filename found in "
                                                  "the Preferences.  Check your Preference settings.  Would you like to "
                                                  "view your settings now?"));
        QCOMPARE(ui().messages[0].style, int(MbYesNo));
        QVERIFY(ui().dialogsShown.contains(PreferencesDialog::WindowName));
    }

    // A modified page is shown from a new hidden copy beside it; the page stays modified.
    void aModifiedPageIsShownFromACopyBesideIt()
    {
        Settings::Save("Apps", "Browser2", "/opt/second/browser");
        // The \xe9 byte makes the page Latin-1. The preview copy must keep that byte unchanged.
        const QByteArray latin1("<p>caf\xe9</p>\r\n");
        writeBytes(folder + "/index.htm", latin1);
        // A file with a similar name is placed beside the page to show that the preview never
        // overwrites or removes it.
        writeBytes(folder + "/crvntemp.htm", "keep me");
        DocumentWindow* form = OpenDocumentFile(folder + "/index.htm");
        QVERIFY(form);
        form->textControl()->setFocus();
        QTest::keyClick(form->textControl(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form->textControl(), "!");
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        trigger(MenuItem::ViewWithBrowser2);
        // A second preview writes a second copy, so the two paths differ.
        trigger(MenuItem::ViewWithBrowser2);
        QCOMPARE(ui().started.size(), 2);
        const QString first = ui().started[0].arguments.value(0);
        const QString second = ui().started[1].arguments.value(0);
        QVERIFY(first != second);
        QCOMPARE(QFileInfo(first).absolutePath(), folder);
        QVERIFY(QFileInfo(first).fileName().startsWith('.'));
        QVERIFY(first.endsWith(".htm"));
        // The copy has the typed "!" and keeps the page's line ending, while the page on disk
        // stays unchanged and still counts as modified.
        QCOMPARE(readBytes(first), QByteArray("<p>caf\xe9</p>!\r\n"));
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        QCOMPARE(readBytes(folder + "/index.htm"), latin1);
        QCOMPARE(readBytes(folder + "/crvntemp.htm"), QByteArray("keep me"));
        QCOMPARE(PreviewFiles().size(), 2);
        // When the program ends the copies go.
        RemovePreviewFiles();
        QVERIFY(!QFileInfo::exists(first) && !QFileInfo::exists(second));
        // Only index.htm and crvntemp.htm remain; hidden files are counted too.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // A copy that cannot be written beside the page is told, and leaves
    // nothing behind; the browser is not started on an old or broken copy.
    void aPreviewCopyThatCannotBeWritten()
    {
        Settings::Save("Apps", "Browser2", "/opt/second/browser");
        writeBytes(folder + "/index.htm", "<p>page</p>\r\n");
        DocumentWindow* form = OpenDocumentFile(folder + "/index.htm");
        QVERIFY(form);
        // The inserted text makes the page modified, so the preview has to write a copy.
        form->textControl()->setSelText("!");
        // The write in this folder fails with ENOSPC.
        WriteFaults::Fail(WriteFaults::Step::Write, 1, ENOSPC, folder);
        trigger(MenuItem::ViewWithBrowser2);
        // The fault is cleared straight after the trigger, so later writes in the test succeed.
        WriteFaults::Clear();
        QVERIFY(ui().started.isEmpty());
        QCOMPARE(ui().messages.size(), 1);
        // The message names the folder and the hidden copy, whose name starts with ".crvntemp-".
        QVERIFY(ui().lastMessage().startsWith("Error#  61: Disk full\r\nThe page could not be written for the browser in "
                                              + folder + "\r\nThere is not enough room on the disk to save " + folder
                                              + "/.crvntemp-"));
        // The half-written copy is removed, and PreviewFiles tracks nothing.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"index.htm"});
        QVERIFY(PreviewFiles().isEmpty());
    }

    void anUntitledPageIsSavedFirst()
    {
        Settings::Save("Apps", "Browser2", "/opt/second/browser");
        DocumentWindow* form = NewBlankDocument();
        form->textControl()->setText("<b>new</b>");
        // Cancelled: nothing shown, the focus back in the page.
        trigger(MenuItem::ViewWithBrowser2);
        QCOMPARE(ui().lastMessage(), QString("Save the document in order to view it using a browser."));
        QVERIFY(ui().started.isEmpty());
        ui().answerFile({folder + "/new page.htm"});
        trigger(MenuItem::ViewWithBrowser2);
        // The page is saved under the chosen name with "\r\n" added, and the browser gets that
        // saved path.
        QCOMPARE(form->Caption(), folder + "/new page.htm");
        QCOMPARE(readBytes(folder + "/new page.htm"), QByteArray("<b>new</b>\r\n"));
        QCOMPARE(ui().started.back().arguments, QStringList{folder + "/new page.htm"});
    }

    void anEmptyDocumentHasNothingToShow()
    {
        // With no text, nothing is asked for and nothing is started or opened.
        NewBlankDocument()->textControl()->setText(QString());
        trigger(MenuItem::ViewWithBrowser1);
        QCOMPARE(ui().lastMessage(), QString("Open a document in order to link to browser."));
        QVERIFY(ui().started.isEmpty() && ui().openedUrls.isEmpty() && ui().fileRequests.isEmpty());
    }

    void helperProgramAskedForOnce_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // The key is the name under "Apps" where the chosen program is stored, and the title is
        // matched as it stands.
        QTest::newRow("FTP") << QString(MenuItem::OpenFtpClient) << "FTPClient"
                             << "FTP Client statement not found in the Preferences.\r\n"
                                "Select the file/path of the FTP Client you wish to use."
                             << "Select FTP Client...";
        QTest::newRow("graphics") << QString(MenuItem::OpenGraphicsApplication) << "ImageMapper"
                                  << "Graphics program statement not found in the Preferences.\r\n"
                                     "Select the file/path of the Graphics program you wish to use."
                                  << "Select Grphics program...";
    }
    void helperProgramAskedForOnce()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, message);
        QFETCH(QString, title);
        DocumentWindow* form = NewBlankDocument();
        form->textControl()->setFocus();
        trigger(item);
        QCOMPARE(ui().lastMessage(), message);
        QCOMPARE(ui().fileRequests.size(), 1);
        const FileDialogRequest request = ui().fileRequests[0];
        QCOMPARE(request.title, title);
        // Programs first, then every file; nothing of Windows.
        QCOMPARE(request.filters, (QStringList{"Programs (*)", "All Files (*)"}));
        // Index 0 selects the "Programs" filter first.
        QCOMPARE(request.filterIndex, 0);
        QCOMPARE(request.mode, FileDialogRequest::Open);
        // Unlike a cancelled browser, a cancelled helper program stores nothing, so the key is
        // still absent.
        QCOMPARE(Settings::Read("Apps", key, "<missing>"), QString("<missing>"));
        QVERIFY(ui().started.isEmpty());

        ui().answerFile({"/usr/bin/the program"});
        trigger(item);
        QCOMPARE(Settings::Read("Apps", key), QString("/usr/bin/the program"));
        QCOMPARE(ui().started.size(), 1);
        QCOMPARE(ui().started[0].program, QString("/usr/bin/the program"));
        // A helper program is started with no arguments, not with the page.
        QVERIFY(ui().started[0].arguments.isEmpty());
        // From now on it starts without a question.
        ui().messages.clear();
        trigger(item);
        QCOMPARE(ui().started.size(), 2);
        QVERIFY(ui().messages.isEmpty());
    }

    void storedHelperPrograms()
    {
        // An empty path asks nothing and starts nothing.
        Settings::Save("Apps", "FTPClient", "");
        QToolBar* tools = Gui::child<QToolBar>(*session.window, MainToolbars::ToolsToolbar);
        QTest::mouseClick(tools->widgetForAction(session.window->toolbars()->Button(tools, "FTP")), Qt::LeftButton);
        QVERIFY(ui().messages.isEmpty() && ui().started.isEmpty() && ui().fileRequests.isEmpty());
        // One that fails asks whether to view the settings; No opens nothing.
        Settings::Save("Apps", "FTPClient", "/gone/ftp");
        ui().failingPrograms << "/gone/ftp";
        // Answering No leaves the Preferences dialog closed. The title and wording differ from the
        // browser's message.
        ui().answerMessage(MbNo);
        QTest::mouseClick(tools->widgetForAction(session.window->toolbars()->Button(tools, "FTP")), Qt::LeftButton);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].title, QString("Incorrect path/filename"));
        QCOMPARE(ui().messages[0].prompt, QString("Could not locate external program using the specified path/filename "
                                                  "found in the Preferences.  Check your Preferences settings.  Would you "
                                                  "like to view your settings now?"));
        QVERIFY(!ui().dialogsShown.contains(PreferencesDialog::WindowName));
    }
};

CORVANE_TEST_MAIN(TestOutsidePrograms)
#include "test_outsideprograms.moc"
