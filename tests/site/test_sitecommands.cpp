// The site manager's file commands and Quick View, used as the user uses
// them: the buttons and the Functions menu, a double-click on a result row,
// Save in Quick View.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "core/DialogNames.h"
#include "SiteFixtures.h"
#include "Utf16File.h"

#include "core/ClassesRoot.h"
#include "core/TextControl.h"
#include "core/FileControls.h"
#include "core/FilePropertiesDialog.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "site/QuickViewWindow.h"
#include "site/SiteManager.h"
#include "site/SiteState.h"
#include "core/MenuItemNames.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>

using SiteFixtures::bytesOf;
using SiteFixtures::put;

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

void clickFile(SiteManager& window, const QString& name)
{
    const auto found = Gui::child<SiteFileList>(window, SiteManager::FileList)->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    QTest::mouseClick(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport(), Qt::LeftButton, {}, Gui::child<SiteFileList>(window, SiteManager::FileList)->visualItemRect(found.front()).center());
}

QTreeWidgetItem* row(SiteManager& window, const QString& link)
{
    const auto found = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->findItems(link, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

void doubleClickRow(SiteManager& window, const QString& link)
{
    QTreeWidgetItem* item = row(window, link);
    QVERIFY2(item, qPrintable(link));
    const QPoint at = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->visualItemRect(item).center();
    QTest::mouseClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
}

// What Quick View showed when it opened.
struct Seen {
    bool shown = false;
    QString caption;
    QString selected;
    bool saveEnabled = false;
    bool textVisible = false;
    QSize picture;
};
} // namespace

class TestSiteCommands : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString site;

    SiteManager& start(const std::function<void()>& beforeStart = {})
    {
        Settings::Save("Directory", "WorkingDirectory", site);
        if (beforeStart)
            beforeStart();
        session.start();
        session.active()->Action(MenuItem::SiteManager)->trigger();
        return *SiteManager::Instance();
    }

    // Quick View's state as it opens; then the handler's own steps.
    Seen* watchQuickView(std::function<void(QuickViewWindow&)> then = {})
    {
        auto* seen = new Seen;
        seen_.reset(seen);
        ui().onDialog(QuickViewWindow::WindowName, [seen, then](QDialog& dialog) {
            auto& view = static_cast<QuickViewWindow&>(dialog);
            seen->shown = true;
            seen->caption = view.windowTitle();
            seen->selected = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->SelText();
            seen->saveEnabled = Gui::child<QPushButton>(view, QuickViewWindow::SaveButton)->isEnabled();
            seen->textVisible = !Gui::child<TextControl>(view, QuickViewWindow::TextBox)->isHidden();
            seen->picture = Gui::child<QLabel>(view, QuickViewWindow::PicturePreview)->pixmap().size();
            if (then)
                then(view);
            return int(QDialog::Rejected);
        });
        return seen;
    }
    std::unique_ptr<Seen> seen_;

private slots:
    void initTestCase()
    {
        DriveListBox::SetVolumeSource([] { return QList<Volume>{{"/", "", true}}; });
    }
    void init()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        siteState = SiteState{};
        site = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    void cleanup()
    {
        if (SiteManager* open = SiteManager::Instance())
            delete open;
        session.stop();
        Dialogs::Clear();
    }

    void aDoubleClickSelectsTheLinkInQuickView_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("CR LF") << QByteArray("<html>\r\n<!-- one -->\r\n<p>text</p><a href=\"gone.htm\">x</a>\r\n");
        QTest::newRow("LF and a letter") << QByteArray("<html>\n<!-- one --><!-- two -->\n<p>Caf\xC3\xA9 \xE2\x82\xAC</p>\n"
                                                       "<a href=\"gone.htm\">x</a>\n");
        QTest::newRow("Windows-1252") << QByteArray("<p>Caf\xE9</p>\r<!-- c --><a href=\"gone.htm\">x</a>\r");
        QTest::newRow("UTF-16 LE") << Utf16File(u"<p>Caf\u00e9 \U0001F600</p>\n<!-- c -->\n<a href=\"gone.htm\">x</a>\n");
        QTest::newRow("UTF-16 BE") << Utf16File(u"<p>Caf\u00e9 \u20ac</p>\r\n<!-- c --><a href=\"gone.htm\">x</a>\r\n", true);
        QTest::newRow("a comment opened in a value") << QByteArray("<p title=\"<!--\">x</p>\r\n<a href=\"gone.htm\">x</a><!-- -->\r\n");
    }
    void aDoubleClickSelectsTheLinkInQuickView()
    {
        QFETCH(QByteArray, page);
        put(site, "page.htm", page);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        const Seen* seen = watchQuickView();
        doubleClickRow(window, "gone.htm");
        QVERIFY(seen->shown);
        QCOMPARE(seen->selected, QString("gone.htm"));
        QCOMPARE(seen->caption, "Quick View  - " + site + "/page.htm");
        QVERIFY(seen->saveEnabled);
        QVERIFY(ui().messages.isEmpty());
        // The menu's Quick View selects nothing.
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QCOMPARE(seen->selected, QString());
    }

    // On a long page the item is scrolled into view as Quick View shows it.
    void quickViewShowsTheItemAtTheEndOfALongPage()
    {
        QByteArray page = "<html><body>\r\n";
        for (int i = 0; i < 20000; ++i)
            page += "<p>line " + QByteArray::number(i) + " of a long page</p>\r\n";
        page += "<a href=\"gone.htm\">x</a>\r\n</body></html>\r\n";
        put(site, "long.htm", page);
        SiteManager& window = start();
        clickFile(window, "long.htm");
        long y = -1;
        int height = 0;
        const Seen* seen = watchQuickView([&y, &height](QuickViewWindow& view) {
            Gui::showActive(view);
            QTest::qWait(100);
            const long start = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
            y = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start);
            height = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->viewport()->height();
        });
        doubleClickRow(window, "gone.htm");
        QCOMPARE(seen->selected, QString("gone.htm"));
        QVERIFY2(y >= 0 && y < height, qPrintable(QStringLiteral("%1 of %2").arg(y).arg(height)));
    }

    void savingAnUnchangedPageLeavesItByteForByte()
    {
        const QByteArray page = "<html>\r\n<!-- c -->\r\n<a href=\"gone.htm\">x</a>\r\n</html>\r\n";
        put(site, "page.htm", page);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        watchQuickView([](QuickViewWindow& view) { QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton); });
        doubleClickRow(window, "gone.htm");
        QCOMPARE(bytesOf(site + "/page.htm"), page);
        QVERIFY(ui().messages.isEmpty());
    }

    void anEditedPageIsSavedInItsEncoding()
    {
        put(site, "page.htm", "<p>Caf\xE9</p>\r\n<a href=\"gone.htm\">x</a>");
        SiteManager& window = start();
        clickFile(window, "page.htm");
        watchQuickView([](QuickViewWindow& view) {
            view.show();
            QApplication::setActiveWindow(&view);
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
            QVERIFY(QApplication::focusWidget() == Gui::child<TextControl>(view, QuickViewWindow::TextBox));
            QTest::keyClicks(QApplication::focusWidget(), "new");   // replaces the selected link
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
        });
        doubleClickRow(window, "gone.htm");
        // The page had no final line break, and gets none.
        QCOMPARE(bytesOf(site + "/page.htm"), QByteArray("<p>Caf\xE9</p>\r\n<a href=\"new\">x</a>"));
    }

    void leavingAChangedPageAsks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("escape");   // Esc in the text, else Exit
        const QByteArray page = "<a href=\"gone.htm\">x</a>";
        QTest::newRow("unchanged") << QString() << -1 << page << true << false;
        QTest::newRow("changed, save") << QString("new") << int(MbYes) << QByteArray("<a href=\"new\">x</a>") << true << false;
        QTest::newRow("changed, drop") << QString("new") << int(MbNo) << page << true << false;
        QTest::newRow("changed, stay") << QString("new") << int(MbCancel) << page << false << false;
        QTest::newRow("unchanged, Esc") << QString() << -1 << page << true << true;
        QTest::newRow("changed, Esc, drop") << QString("new") << int(MbNo) << page << true << true;
    }
    void leavingAChangedPageAsks()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QByteArray, file);
        QFETCH(bool, closed);
        QFETCH(bool, escape);
        put(site, "page.htm", "<a href=\"gone.htm\">x</a>");
        SiteManager& window = start();
        clickFile(window, "page.htm");
        bool stillOpen = false;
        watchQuickView([&](QuickViewWindow& view) {
            view.show();
            QApplication::setActiveWindow(&view);
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
            if (!typed.isEmpty())
                QTest::keyClicks(QApplication::focusWidget(), typed);   // replaces the selected link
            if (answer >= 0)
                ui().answerMessage(answer);
            if (escape)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::ExitButton), Qt::LeftButton);
            stillOpen = view.isVisible();
            view.hide();
        });
        doubleClickRow(window, "gone.htm");
        QCOMPARE(ui().messages.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0)
            QCOMPARE(ui().lastMessage(), "The text in [" + site + "/page.htm] has changed.\r\nDo you want to save the changes?");
        QCOMPARE(stillOpen, !closed);
        QCOMPARE(bytesOf(site + "/page.htm"), file);
    }

    void aReadOnlyFileIsLeftWhole()
    {
        const QByteArray page = "<a href=\"gone.htm\">x</a>";
        put(site, "page.htm", page);
        QFile::setPermissions(site + "/page.htm", QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        watchQuickView([](QuickViewWindow& view) {
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setSelText("changed");
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
        });
        doubleClickRow(window, "gone.htm");
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(), QString("Error#  75: Path/File access error\r\nRead-only file.  File not saved."));
        QCOMPARE(ui().messages.back().style, int(MbExclamation));
        QCOMPARE(bytesOf(site + "/page.htm"), page);
    }

    void aPageOpenInTheEditorCanOnlyBeViewed()
    {
        put(site, "page.htm", "<a href=\"gone.htm\">x</a>");
        SiteManager& window = start();
        QVERIFY(OpenDocumentFile(site + "/page.htm"));
        clickFile(window, "page.htm");
        const Seen* seen = watchQuickView();
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QCOMPARE(ui().lastMessage(),
                 QString("Document is already open in Corvane.  You will be allowed to view but not edit this document."));
        QVERIFY(seen->shown);
        QVERIFY(!seen->saveEnabled);

        // Opening it again in the editor is refused, from the button and from the menu.
        ui().clear();
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::EditorButton), Qt::LeftButton);
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().lastMessage(), QString("Document is already open in Corvane."));
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), 2);
    }

    void aPictureIsShownWithoutSave()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QVERIFY(picture.save(site + "/photo.JPG", "JPG"));
        SiteManager& window = start();
        clickFile(window, "photo.JPG");
        const Seen* seen = watchQuickView();
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QVERIFY(seen->shown);
        QVERIFY(!seen->saveEnabled);
        QVERIFY(!seen->textVisible);
        QCOMPARE(seen->picture, QSize(64, 48));
        // The editor does not take a picture, from the menu or the button.
        const int before = session.window->DocumentWindowsInOrder().size();
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::EditorButton), Qt::LeftButton);
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), before);
        QVERIFY(ui().messages.isEmpty());
    }

    void theCommandsMessages()
    {
        put(site, "page.htm", "<title>p</title>");
        SiteManager& window = start();
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QCOMPARE(ui().lastMessage(), QString("Select a file in order to view it with browser."));
        QVERIFY(ui().started.isEmpty());
        shared.CurrentFile = site + "/gone.htm";
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        QCOMPARE(ui().lastMessage(), QString("File does not exist."));
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QCOMPARE(ui().lastMessage(), QString("File does not exist."));
        QCOMPARE(ui().messages.size(), 3);
        QVERIFY(!ui().dialogsShown.contains(QuickViewWindow::WindowName));

        // Open with Corvane opens the page in a document window of its own.
        clickFile(window, "page.htm");
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        QCOMPARE(session.active()->Caption(), site + "/page.htm");
    }

    void theBrowserGetsTheFileAsOneArgument()
    {
        put(site, "my \"quoted\" page.htm", "<title>q</title>");
        put(site, "other.htm", "<title>o</title>");
        SiteManager& window = start([] {
            Settings::Save("Apps", "Browser", "/opt/web/browser");
            Settings::Save("Apps", "Override", "1");
        });
        clickFile(window, "my \"quoted\" page.htm");
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QCOMPARE(ui().started.size(), 1);
        QCOMPARE(ui().started[0].program, QString("/opt/web/browser"));
        QCOMPARE(ui().started[0].arguments, QStringList{site + "/my \"quoted\" page.htm"});
        // The menu item takes the current file, without the selection test.
        shared.CurrentFile = site + "/other.htm";
        Gui::child<QAction>(window, MenuItem::SiteViewWithBrowser)->trigger();
        QCOMPARE(ui().started.size(), 2);
        QCOMPARE(ui().started[1].arguments, QStringList{site + "/other.htm"});
    }

    void anUnsetBrowserIsFoundOrAskedFor()
    {
        put(site, "page.htm", "<title>p</title>");
        MemoryClassesRoot root;
        Registry::SetRoot(&root);
        SiteManager& window = start([] { Settings::Save("Apps", "Override", "1"); });
        clickFile(window, "page.htm");
        ui().answerFile({"/usr/local/bin/viewer"});
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].prompt, QString("Browser statement not found in the Preferences.\r\n"
                                                  "Select the file/path of the browser you wish to use."));
        QCOMPARE(ui().started.back().program, QString("/usr/local/bin/viewer"));
        QCOMPARE(Settings::Read("Apps", "Browser"), QString("/usr/local/bin/viewer"));

        // The desktop's browser, when there is one, is taken and remembered.
        Settings::Save("Apps", "Browser", "c:\\");
        prefs.Browser = "c:\\";
        ClassesRoot::Key key = 0;
        root.OpenKey("http\\shell\\open\\command", true, &key);
        SetRegistryValue(key, QString(), Registry::REG_SZ, "\"/opt/my browser/run\" %u");
        ui().clear();
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(ui().started.back().program, QString("/opt/my browser/run"));
        QCOMPARE(Settings::Read("Apps", "Browser"), QString("/opt/my browser/run"));
        // With Override "0", the desktop opens the file.
        Settings::Save("Apps", "Override", "0");
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QCOMPARE(ui().openedUrls.back(), QUrl::fromLocalFile(site + "/page.htm"));
        Registry::SetRoot(nullptr);
    }

    void propertiesOfTheSelectedFile()
    {
        put(site, "page.htm", QByteArray(1500, 'x'));
        SiteManager& window = start();
        clickFile(window, "page.htm");
        QString size;
        ui().onDialog(FilePropertiesDialog::WindowName, [&size](QDialog& dialog) {
            size = static_cast<FilePropertiesDialog&>(dialog).Value("Size:");
            return int(QDialog::Accepted);
        });
        Gui::child<QAction>(window, MenuItem::SiteFileProperties)->trigger();
        QVERIFY2(size.endsWith("(1,500 bytes)"), qPrintable(size));
    }

    void commandsFollowTheRegistry()
    {
        QStringList opened;
        SiteManager& window = start([&opened] {
            Dialogs::Register(DialogName::GlobalReplace, [&opened](const QVariant& how) { opened << "GlobalReplace(" + how.toString() + ")"; });
            Dialogs::Register(DialogName::RunOutsideProgram, [&opened](const QVariant& kind) { opened << "RunHelperApp(" + kind.toString() + ")"; });
        });
        QVERIFY(Gui::child<QToolButton>(window, SiteManager::ReplaceButton)->isEnabled());
        QVERIFY(Gui::child<QAction>(window, MenuItem::GlobalFindAndReplace)->isEnabled());
        QVERIFY(Gui::child<QAction>(window, MenuItem::SiteOpenWithGraphicsEditor)->isEnabled());
        QCOMPARE(Gui::child<QAction>(window, MenuItem::SitePreferences)->isEnabled(), Dialogs::IsRegistered(DialogName::Preferences));
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::ReplaceButton), Qt::LeftButton);
        Gui::child<QAction>(window, MenuItem::GlobalFindAndReplace)->trigger();
        Gui::child<QAction>(window, MenuItem::SiteOpenWithGraphicsEditor)->trigger();
        QCOMPARE(opened, (QStringList{"GlobalReplace(modal)", "GlobalReplace(modal)", "RunHelperApp(GraphicsProgram)"}));
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Without their windows the commands are off.
        Dialogs::Clear();
        session.stop();
        Settings::Save("Directory", "WorkingDirectory", site);
        session.start();
        const auto real = Dialogs::Registered();
        Dialogs::Clear();
        Dialogs::Register(DialogName::SiteManager, real.value(DialogName::SiteManager));
        Dialogs::Register(DialogName::QuickView, real.value(DialogName::QuickView));
        session.active()->Action(MenuItem::SiteManager)->trigger();
        SiteManager& bare = *SiteManager::Instance();
        QVERIFY(!Gui::child<QToolButton>(bare, SiteManager::ReplaceButton)->isEnabled());
        QVERIFY(!Gui::child<QAction>(bare, MenuItem::GlobalFindAndReplace)->isEnabled());
        QVERIFY(!Gui::child<QAction>(bare, MenuItem::SiteOpenWithGraphicsEditor)->isEnabled());
        QVERIFY(Gui::child<QAction>(bare, MenuItem::SiteQuickView)->isEnabled());
    }
};

CORVANE_TEST_MAIN(TestSiteCommands)
#include "test_sitecommands.moc"
