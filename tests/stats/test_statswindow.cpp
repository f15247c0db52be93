// The statistics wizard, opened from the document window's Tools menu.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "TestDesktop.h"

#include "core/DialogNames.h"
#include "core/Folders.h"
#include "core/SettingsStore.h"
#include "mainwindow/HelpWindow.h"
#include "stats/AccessLog.h"
#include "stats/StatisticsWizard.h"
#include "stats/StatsReport.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {
// Every helper and test goes through the scripted UI of the current test environment. It records
// messages, opened URLs, started programs, file requests and dialogs, and init resets the
// environment before each test.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// A single access-log line that the analyzer counts. The tests write it into log files, and
// analysesLogsAndOpensThePage also feeds it straight to AccessLogAnalyzer to build the expected
// page. In aLogOfAnotherLayoutIsNamedSo it is the only one of five lines in the expected layout.
const QByteArray kLine = "14:253   05 GET / Mozilla/4.7 [en] (X11; I; Linux 2.2.12 i686) dialup7.example.net";

// Key presses go to whichever widget has application focus, so the tests also check that focus
// lands where a keyboard user needs it.
QWidget* focused() { return QApplication::focusWidget(); }

// Shows the wizard as its modal run would and gives it the focus.
void showWizard(StatisticsWizard& wizard)
{
    wizard.show();
    // Showing the wizard alone does not make it active under test; both calls are needed so that
    // focused() returns the wizard's widgets. If the window never becomes active, QVERIFY fails
    // the test and returns from this helper only.
    QApplication::setActiveWindow(&wizard);
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
}

void press(Qt::Key key) { QTest::keyClick(focused(), key); }

QString headings(const StatisticsWizard& wizard)
{
    // Joins the heading and its subheading with " | " so that one QCOMPARE checks both labels
    // against strings written in that form.
    return Gui::child<QLabel>(wizard, StatisticsWizard::HeadingLabel)->text() + " | " + Gui::child<QLabel>(wizard, StatisticsWizard::HeadingTextLabel)->text();
}
} // namespace

class TestStatsWindow : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // A per-test folder named after the test function and created in init. Logs are written here,
    // and the "<folder>" placeholders in the pathChecks rows are replaced with it.
    QString folder;

    // Opens the wizard through Tools > Web page statistics and hands it to the check.
    void runWizard(const std::function<void(StatisticsWizard&)>& check)
    {
        session.start();
        // The menu item must exist and be enabled, or the test stops here before any dialog is
        // shown.
        QAction* item = session.active()->Action(MenuItem::WebPageStatistics);
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        bool ran = false;
        // The handler registered under the wizard's dialog name runs when triggering the item
        // shows the wizard. It hands wizard.result() back to the scripted UI as the dialog's
        // outcome.
        ui().onDialog(DialogName::StatisticsWizard, [&](QDialog& dialog) {
            // The cast holds only because the dialog registered under this name is a
            // StatisticsWizard.
            auto& wizard = static_cast<StatisticsWizard&>(dialog);
            showWizard(wizard);
            check(wizard);
            // A failing QCOMPARE inside check returns only from check, so ran is still set.
            // QVERIFY(ran) proves only that the handler ran; the failure itself is already
            // recorded by QTest.
            ran = true;
            // Most checks leave the wizard open, so Escape ends its modal run. Checks that close
            // it themselves, as escapeCloses does, get no second Escape.
            if (wizard.isVisible())
                press(Qt::Key_Escape);
            return wizard.result();
        });
        item->trigger();
        // ran is checked right after trigger returns, so the handler must have run within the
        // trigger call.
        QVERIFY(ran);
    }

    QString writeLog(const QString& name, const QByteArray& text)
    {
        // The name may contain a blank, as "other log.txt" does, so paths with spaces pass through
        // the wizard unchanged.
        const QString path = folder + "/" + name;
        writeBytes(path, text);
        return path;
    }

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        // Each test function gets its own folder, so logs from earlier tests are never read by
        // mistake.
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        // The page is removed so that every QFile::exists(StatsPagePath()) check sees only a page
        // written during this test.
        QFile::remove(StatsPagePath());
    }
    // The session is stopped after each test, so the next test's runWizard starts from a new
    // session.
    void cleanup() { session.stop(); }

    // Next with Enter, the path typed with blanks around it, Enter runs the
    // analysis; the page is written and opened, and the window stays for a
    // second run over another log.
    void analysesLogsAndOpensThePage()
    {
        const TestDesktop desktop;   // with a default browser
        // This log ends in CRLF, while the second uses LF and starts with a comment line. Together
        // they show that both line endings are accepted and that a comment line is not counted as
        // a hit.
        const QString first = writeLog("accesslog.txt", kLine + "\r\n");
        const QString second = writeLog("other log.txt", "# two lines\n" + kLine + "\n" + kLine + "\n");
        runWizard([&](StatisticsWizard& wizard) {
            QCOMPARE(wizard.windowTitle(), QString("Web Page Statistics"));
            QCOMPARE(headings(wizard), QString("Web page statistics | Corvane lets you analyze the traffic to your Web page."));
            QVERIFY(!Gui::child<QPushButton>(wizard, StatisticsWizard::PreviousButton)->isEnabled());
            QCOMPARE(focused(), Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton));
            press(Qt::Key_Return);
            QCOMPARE(wizard.CurrentStep, 1);
            QCOMPARE(Gui::child<QStackedWidget>(wizard, StatisticsWizard::Pages)->currentWidget()->objectName(), QString(StatisticsWizard::LogFilePage));
            QCOMPARE(Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton)->text(), QString("View Statistics"));
            QCOMPARE(focused(), Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox));
            // The blanks around the path must be trimmed by the wizard; otherwise the file would
            // not be found.
            QTest::keyClicks(focused(), "  " + first + " ");
            press(Qt::Key_Return);

            // With the desktop's default browser and no Preferences override, the page is opened
            // once as a local-file URL.
            QCOMPARE(ui().openedUrls, QList<QUrl>{QUrl::fromLocalFile(StatsPagePath())});
            // The expected page is built by running the analyzer over the one line and rendering
            // its counts with StatsPageText, so the test does not hard-code the HTML. The CRLF in
            // the file must not change those counts.
            QCOMPARE(readBytes(StatsPagePath()), StatsPageText([] {
                         AccessLogAnalyzer analyzer;
                         analyzer.CountLine(std::string_view(kLine.constData(), static_cast<std::size_t>(kLine.size())));
                         return analyzer.Counts();
                     }()));
            // The percentage-bar image used by the page is placed in the user data folder
            // alongside it.
            QVERIFY(QFile::exists(UserDataPath("percntbar.gif")));
            QVERIFY(ui().messages.isEmpty());
            QVERIFY(wizard.isVisible());
            QCOMPARE(wizard.CurrentStep, 1);
            QCOMPARE(Gui::child<QLabel>(wizard, StatisticsWizard::HeadingLabel)->text(), QString("Analyzing your Web page statistics"));

            // Selecting everything first makes the typed path replace the first one instead of
            // being appended to it.
            Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox)->selectAll();
            QTest::keyClicks(Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox), second);
            // A second click on the "View Statistics" button runs the analysis again in the same
            // window; the page is written to the same path and opened a second time.
            QTest::mouseClick(Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton), Qt::LeftButton);
            QCOMPARE(ui().openedUrls.size(), 2);
            // Two copies of the line give a total of 2, which shows that the "# two lines" line
            // was skipped.
            QVERIFY(readBytes(StatsPagePath()).contains("Total Hits:  2<BR><BR>"));
            QCOMPARE(wizard.CurrentStep, 1);
            QVERIFY(wizard.isVisible());
        });
        // The wizard was shown only once, so both analyses happened in the same window.
        QCOMPARE(ui().dialogsShown, QStringList{DialogName::StatisticsWizard});
    }

    // The page is shown as the document preview shows one: browser #1 of the
    // Preferences when it is set there, else the desktop's default browser;
    // with neither, a message says where the page is.
    void thePageGoesToTheBrowserOfThePreferences_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("desktopBrowser");
        QTest::addColumn<QString>("shownWith");
        // Override "1" stores /opt/browser/run as Browser #1, and that program must be started.
        // With "0", the stored "default browser" text must be ignored. An empty desktopBrowser
        // means the desktop offers no browser, and an empty shownWith expects the message.
        QTest::newRow("browser #1") << "1" << "" << "/opt/browser/run";
        QTest::newRow("browser #1 before the desktop's") << "1" << "firefox %u" << "/opt/browser/run";
        QTest::newRow("the desktop's browser") << "0" << "firefox %u" << "desktop";
        QTest::newRow("no browser at all") << "0" << "" << "";
    }
    void thePageGoesToTheBrowserOfThePreferences()
    {
        QFETCH(QString, override);
        QFETCH(QString, desktopBrowser);
        QFETCH(QString, shownWith);
        const TestDesktop desktop(desktopBrowser);
        // Browser is read only when Override is "1"; rows with "0" check that nothing is started.
        Settings::Save("Apps", "Browser", override == "1" ? "/opt/browser/run" : "default browser");
        Settings::Save("Apps", "Override", override);
        const QString log = writeLog("accesslog.txt", kLine + "\r\n");
        runWizard([&](StatisticsWizard&) {
            // Keyboard only: Enter moves to the path page, the path is typed into the focused box,
            // and Enter runs the analysis.
            press(Qt::Key_Return);
            QTest::keyClicks(focused(), log);
            press(Qt::Key_Return);
            // The page is written in every row, even when no browser can show it.
            QVERIFY(QFile::exists(StatsPagePath()));
            if (shownWith == "desktop") {
                QCOMPARE(ui().openedUrls, QList<QUrl>{QUrl::fromLocalFile(StatsPagePath())});
                QVERIFY(ui().started.isEmpty());
            } else if (!shownWith.isEmpty()) {
                QCOMPARE(ui().started.size(), 1);
                QCOMPARE(ui().started.front().program, shownWith);
                QCOMPARE(ui().started.front().arguments, QStringList{StatsPagePath()});
                QVERIFY(ui().openedUrls.isEmpty());
            } else {
                QVERIFY(ui().started.isEmpty() && ui().openedUrls.isEmpty());
                QCOMPARE(ui().messages.size(), 1);
                QCOMPARE(ui().lastMessage(), "The statistics page has been written to " + StatsPagePath()
                                                 + ", but no Web browser could be started to show it.  Open the "
                                                   "file with your browser, or set Browser #1 in the Preferences.");
                // Returns early to skip the final no-message check, because this row expects
                // exactly one message.
                return;
            }
            QVERIFY(ui().messages.isEmpty());
        });
    }

    void pathChecks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("focusInPathBox");
        // Only the empty row checks focus; it must go back to the path box so the user can type at
        // once.
        QTest::newRow("empty") << "" << "Please enter the Access Log path and filename." << int(MbExclamation) << true;
        // An upper-case scheme is still taken for a Web address, so the check does not depend on
        // letter case.
        QTest::newRow("web address")
            << "HTTP://site/log"
            << "Please enter the path and filename of the Access Log found on your computer's hard drive."
            << int(MbExclamation) << false;
        QTest::newRow("missing file") << "<folder>/missing.txt"
                                      << "File not found.  Please enter the correct path and filename in the box below."
                                      << int(MbOkOnly) << false;
        // The folder exists but cannot be opened as a file; the message names the full path.
        QTest::newRow("a folder") << "<folder>" << "Can't open file: <folder>" << int(MbOkOnly) << false;
    }
    void pathChecks()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QFETCH(int, style);
        QFETCH(bool, focusInPathBox);
        // The placeholder is filled into both the path and the expected message, so rows stay
        // independent of where the folder is.
        path.replace("<folder>", folder);
        message.replace("<folder>", folder);
        runWizard([&](StatisticsWizard& wizard) {
            // Clicks are used here instead of keys, so the mouse route through Next is covered.
            // This first click moves to the path page.
            QTest::mouseClick(Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton), Qt::LeftButton);
            QTest::keyClicks(Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox), path);
            QTest::mouseClick(Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton), Qt::LeftButton);
            QCOMPARE(ui().lastMessage(), message);
            QCOMPARE(ui().messages.back().style, style);
            // Exactly one message, no page, no URL, and the wizard stays open so the path can be
            // corrected.
            QCOMPARE(ui().messages.size(), 1);
            if (focusInPathBox)
                QCOMPARE(focused(), Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox));
            QVERIFY(ui().openedUrls.isEmpty());
            QVERIFY(!QFile::exists(StatsPagePath()));
            QVERIFY(wizard.isVisible());
        });
    }

    // A log of another layout gives no statistics page, and says why.
    void aLogOfAnotherLayoutIsNamedSo()
    {
        const TestDesktop desktop;
        QByteArray log;
        // Four lines in a different layout, each with its own address, followed by one valid line.
        // Even with one good line, no page is written.
        for (int i = 0; i < 4; ++i)
            log += "10.0.0." + QByteArray::number(i) + " - - [03/Mar/2026:09:15:02 +0000] \"GET / HTTP/1.1\" 200 512 \"-\" "
                   "\"Mozilla/5.0 (X11; Linux x86_64)\"\n";
        log += kLine + "\n";
        const QString path = writeLog("combined.log", log);
        runWizard([&](StatisticsWizard& wizard) {
            press(Qt::Key_Return);
            QTest::keyClicks(focused(), path);
            press(Qt::Key_Return);
            QCOMPARE(ui().messages.size(), 1);
            // Only the start of the message is fixed: the count "4 of 5", followed by two CRLF
            // pairs before the rest.
            QVERIFY(ui().lastMessage().startsWith("4 of 5 lines are not in the expected layout.\r\n\r\n"));
            QCOMPARE(ui().messages.back().style, int(MbExclamation));
            QVERIFY(ui().openedUrls.isEmpty());
            QVERIFY(!QFile::exists(StatsPagePath()));
            QVERIFY(wizard.isVisible());
        });
    }

    void previousKeepsThePath()
    {
        runWizard([&](StatisticsWizard& wizard) {
            press(Qt::Key_Return);
            // The path need not exist, because Previous is clicked and no analysis is run.
            QTest::keyClicks(focused(), "/logs/accesslog.txt");
            QTest::mouseClick(Gui::child<QPushButton>(wizard, StatisticsWizard::PreviousButton), Qt::LeftButton);
            QCOMPARE(wizard.CurrentStep, 0);
            QCOMPARE(Gui::child<QStackedWidget>(wizard, StatisticsWizard::Pages)->currentWidget()->objectName(), QString(StatisticsWizard::IntroductionPage));
            // Going back restores the "&Next >>" label, mnemonic included, in place of "View
            // Statistics".
            QCOMPARE(Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton)->text(), QString("&Next >>"));
            QVERIFY(!Gui::child<QPushButton>(wizard, StatisticsWizard::PreviousButton)->isEnabled());
            QCOMPARE(headings(wizard), QString("Web page statistics | Corvane lets you analyze the traffic to your Web page."));
            QTest::mouseClick(Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton), Qt::LeftButton);
            // The typed path survives going back and forward within one opening.
            QCOMPARE(Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox)->text(), QString("/logs/accesslog.txt"));
            QCOMPARE(headings(wizard), QString("Analyzing your Web page statistics | Follow the instructions below to "
                                               "analyze your collected Web page visitor data.  The resulting statistics "
                                               "will be presented to you in a series of charts in your Web browser."));
            QVERIFY(ui().messages.isEmpty());
        });
    }

    void browseFillsOrEmptiesThePath()
    {
        runWizard([&](StatisticsWizard& wizard) {
            press(Qt::Key_Return);
            // The queued answer is consumed by the next file dialog, which the Browse click opens.
            ui().answerFile({folder + "/accesslog.txt"});
            QTest::mouseClick(wizard.findChild<QWidget*>(StatisticsWizard::BrowseButton), Qt::LeftButton);
            QCOMPARE(Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox)->text(), folder + "/accesslog.txt");
            QCOMPARE(focused(), Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox));
            const FileDialogRequest& request = ui().fileRequests.back();
            QCOMPARE(request.title, QString("Browse"));
            // The request is checked for its title, a filter index of 1 and two filters.
            QCOMPARE(request.filterIndex, 1);
            QCOMPARE(request.filters.size(), 2);
            // After a cancelled dialog the path box is emptied rather than keeping the earlier
            // choice.
            ui().cancelFile();
            QTest::mouseClick(wizard.findChild<QWidget*>(StatisticsWizard::BrowseButton), Qt::LeftButton);
            QCOMPARE(Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox)->text(), QString());
        });
    }

    // The help button and F1 open the page on gathering the log.
    void helpExplainsTheLog()
    {
        QVERIFY(QFile::exists(HelpWindow::PageFor(kStatsHelpTopic)));
        // The help page for the topic exists as a file named after the topic with .html.
        QVERIFY(HelpWindow::PageFor(kStatsHelpTopic).endsWith(QString("/%1.html").arg(kStatsHelpTopic)));
        runWizard([&](StatisticsWizard& wizard) {
            QTest::mouseClick(Gui::child<QPushButton>(wizard, StatisticsWizard::HelpButton), Qt::LeftButton);
            // The help window is found by name under the main window, so the F1 check below reuses
            // the same window.
            auto* help = session.window->findChild<HelpWindow*>(HelpWindow::WindowName);
            QVERIFY(help);
            QCOMPARE(help->Topic(), kStatsHelpTopic);
            help->hide();
            // Hiding the help and reactivating the wizard ensures that F1 reaches the wizard and
            // reopens that same help window.
            QApplication::setActiveWindow(&wizard);
            QTest::keyClick(Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox), Qt::Key_F1);
            QVERIFY(help->isVisible());
            QCOMPARE(help->Topic(), kStatsHelpTopic);
        });
    }

    // Esc closes the window from either page; the next opening starts afresh.
    void escapeCloses()
    {
        runWizard([&](StatisticsWizard& wizard) {
            press(Qt::Key_Escape);
            QVERIFY(!wizard.isVisible());
            // Escape on the first page rejects the dialog.
            QCOMPARE(wizard.result(), int(QDialog::Rejected));
        });
        runWizard([&](StatisticsWizard& wizard) {
            // A new opening starts on the first page with an empty path; nothing carries over from
            // the previous run.
            QCOMPARE(wizard.CurrentStep, 0);
            QTest::mouseClick(Gui::child<QPushButton>(wizard, StatisticsWizard::NextButton), Qt::LeftButton);
            QCOMPARE(Gui::child<QLineEdit>(wizard, StatisticsWizard::LogPathBox)->text(), QString());
            // Escape from the path page closes the window too.
            press(Qt::Key_Escape);
            QVERIFY(!wizard.isVisible());
        });
    }
};

CORVANE_TEST_MAIN(TestStatsWindow)
#include "test_statswindow.moc"
