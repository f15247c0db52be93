// The windows of the start: the start screen, the tip of the day, the About
// box, and the desktop's "Edit with Corvane" entry written on the first run.

#include "ModalDialogSteps.h"
#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/ClickLabel.h"
#include "core/DialogNames.h"
#include "core/Folders.h"
#include "core/MenuItemNames.h"
#include "insert/BeginnerWizard.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/EditWithEntry.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/StartScreen.h"
#include "mainwindow/TipOfTheDay.h"
#include "mainwindow/TipOfTheDayDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {
// Drives the start-up windows through a MainWindowSession with a scripted UI. For each window
// name, handle registers a handler that shows the dialog, runs whatever step the test has put in
// menuStep, tipStep or aboutStep, hides the dialog and reports its result. Tests store settings
// under Miscellaneous, start the session, then check the stored values and the list of dialogs
// shown. initTestCase writes a 21-line tips file, which the tip tests reach through TakeNextTip
// and SetResourceFolder. cleanup clears the steps, stops the session and empties the resource
// folder, so no state passes from one test to the next.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

QString misc(const char* key)
{
    // The placeholder default lets a test tell a missing key from an empty value, as the tip
    // table's first row and the MainMenuBox checks need.
    return Settings::Read("Miscellaneous", QString::fromLatin1(key), "<missing>");
}
} // namespace

class TestStartScreens : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // The folder holding tips.txt; it is made once in initTestCase and shared by every test.
    QString fixture;
    // Stays empty unless a test sets it, in which case the handler only shows and hides the
    // window.
    std::function<void(StartScreen&)> menuStep;
    std::function<void(TipOfTheDayDialog&)> tipStep;
    std::function<void(AboutBox&)> aboutStep;

    template <typename Window>
    static void handle(QLatin1StringView name, std::function<void(Window&)>& step)
    {
        // The handler captures the step member by reference, so the step a test sets later is the
        // one that runs when the window opens.
        ui().onDialog(name, [&step](QDialog& dialog) {
            Gui::showActive(dialog);
            // With no step, the dialog closes with whatever result it already has.
            if (step)
                step(static_cast<Window&>(dialog));
            // The dialog is hidden before Gui::closedOver runs, and the handler hands back the
            // dialog's result.
            dialog.hide();
            Gui::closedOver(dialog);
            return dialog.result();
        });
    }

private slots:
    void initTestCase()
    {
        // Handlers are registered here and again in init, after each environment reset.
        handle<StartScreen>(StartScreen::WindowName, menuStep);
        handle<TipOfTheDayDialog>(TipOfTheDayDialog::WindowName, tipStep);
        handle<AboutBox>(AboutBox::WindowName, aboutStep);
        // A tips file of numbered lines.
        fixture = TestEnvironment::current().newFolder("fixture");
        QByteArray tips;
        // Writes the lines "Tip number 1" to "Tip number 21", each ending in CRLF, so a shown
        // tip's text carries its stored number.
        for (int n = 1; n <= 21; ++n)
            tips += "Tip number " + QByteArray::number(n) + "\r\n";
        writeBytes(fixture + "/tips.txt", tips);
    }

    void init()
    {
        // Resets the environment and the dialog registry, then registers the three handlers again.
        TestEnvironment::current().reset();
        Dialogs::Clear();
        handle<StartScreen>(StartScreen::WindowName, menuStep);
        handle<TipOfTheDayDialog>(TipOfTheDayDialog::WindowName, tipStep);
        handle<AboutBox>(AboutBox::WindowName, aboutStep);
    }

    void cleanup()
    {
        // Steps are cleared before the next test, so a lambda capturing a finished test's locals
        // is never called.
        menuStep = {};
        tipStep = {};
        aboutStep = {};
        session.stop();
        // Empties the resource folder again after the tip tests set it.
        SetResourceFolder(QString());
    }

    void tipTable_data()
    {
        // stored is DailyTipNumber before the call, shown is the tip returned, and next is the
        // number stored afterwards.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::newRow("none stored") << "<missing>" << "Tip number 1" << "2";
        QTest::newRow("7") << "7" << "Tip number 7" << "8";
        QTest::newRow("19") << "19" << "Tip number 19" << "20";
        QTest::newRow("20 starts again") << "20" << "Tip number 1" << "2";
        QTest::newRow("25") << "25" << "Tip number 1" << "2";
        // 6.5 shows tip 6 and stores 7.
        QTest::newRow("a fraction is rounded") << "6.5" << "Tip number 6" << "7";
        // A value that is not a number, below 1 or past 16 bits shows no tip. The stored number
        // becomes 1, except for −3, which goes up by one to −2.
        QTest::newRow("not a number") << "abc" << "" << "1";
        QTest::newRow("below 1") << "-3" << "" << "-2";
        QTest::newRow("past 16 bits") << "40000" << "" << "1";
    }
    void tipTable()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        // Rows marked <missing> leave the key unset.
        if (stored != "<missing>")
            Settings::Save("Miscellaneous", "DailyTipNumber", stored);
        QCOMPARE(TakeNextTip(fixture + "/tips.txt"), shown);
        QCOMPARE(misc("DailyTipNumber"), next);
    }

    void shortAndMissingTipFiles()
    {
        writeBytes(fixture + "/three.txt", "one\r\ntwo\r\nthree\r\n");
        Settings::Save("Miscellaneous", "DailyTipNumber", "7");
        // A stored 7 on a three-line file gives its last line, and a missing file gives no text.
        // Both calls still move the number on, from 7 to 9.
        QCOMPARE(TakeNextTip(fixture + "/three.txt"), QString("three"));
        QCOMPARE(TakeNextTip(fixture + "/none.txt"), QString());
        QCOMPARE(misc("DailyTipNumber"), QString("9"));
        // A bare LF also splits lines.
        QCOMPARE(TipLines("a\nb"), (QStringList{"a", "b"}));
    }

    // The start shows the next tip; ticked, the close box turns the tip off.
    void theTipAtStartUp()
    {
        SetResourceFolder(fixture);
        Settings::Save("Miscellaneous", "TipOfTheDay", "on");
        Settings::Save("Miscellaneous", "DailyTipNumber", "7");
        tipStep = [](TipOfTheDayDialog& tip) {
            QCOMPARE(tip.windowTitle(), QString("Tip Of The Day"));
            QCOMPARE(Gui::child<QPlainTextEdit>(tip, TipOfTheDayDialog::TipsBox)->toPlainText(), QString("Tip number 7"));
            QCOMPARE(Gui::child<QLabel>(tip, TipOfTheDayDialog::HeadingLabel)->font().family(), QString("Times New Roman"));
            Steps::grab(tip, TipOfTheDayDialog::WindowName);
            Gui::click(Gui::child<QCheckBox>(tip, TipOfTheDayDialog::DontShowAgainCheck));
            tip.close();
        };
        session.start();
        // The start shows only the tip, the number moves from 7 to 8, and the ticked box stores
        // off.
        QCOMPARE(ui().dialogsShown, QStringList{TipOfTheDayDialog::WindowName});
        QCOMPARE(misc("DailyTipNumber"), QString("8"));
        QCOMPARE(misc("TipOfTheDay"), QString("off"));
        session.stop();
        // With off stored, a second start shows no tip, so dialogsShown keeps its single entry.
        session.start();
        QVERIFY(ui().dialogsShown.size() == 1);   // not shown again

        // OK without the tick leaves it on.
        Settings::Save("Miscellaneous", "TipOfTheDay", "On");
        tipStep = [](TipOfTheDayDialog& tip) { Gui::click(Gui::child<QPushButton>(tip, TipOfTheDayDialog::OkButton)); };
        session.start();
        // The stored spelling "On" is kept as it was, and the number moves on again, to 9.
        QCOMPARE(misc("TipOfTheDay"), QString("On"));
        QCOMPARE(misc("DailyTipNumber"), QString("9"));
    }

    // By keys: OK has the focus; Tab walks the tip, the box and back to OK
    // in the order they stand, and Enter closes with the box ticked.
    void theTipByKeys()
    {
        SetResourceFolder(fixture);
        Settings::Save("Miscellaneous", "TipOfTheDay", "on");
        QStringList walked;
        tipStep = [&walked](TipOfTheDayDialog& tip) {
            // walked records the focus when the dialog opens and again after each of three Tabs.
            // Space ticks the box when the focus reaches it.
            walked << Gui::focusedName();
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(Gui::focused(), Qt::Key_Tab);
                walked << Gui::focusedName();
                if (Gui::focused() == Gui::child<QCheckBox>(tip, TipOfTheDayDialog::DontShowAgainCheck))
                    QTest::keyClick(Gui::focused(), Qt::Key_Space);
            }
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
        };
        session.start();
        QCOMPARE(walked, (QStringList{TipOfTheDayDialog::OkButton, TipOfTheDayDialog::TipsBox, TipOfTheDayDialog::DontShowAgainCheck,
                                      TipOfTheDayDialog::OkButton}));
        // Enter on OK keeps the tick, so off is stored.
        QCOMPARE(misc("TipOfTheDay"), QString("off"));
    }

    void forBeginnersStartsTheWizard()
    {
        QStringList opened;
        // Each opening of the beginner wizard appends its window name to opened.
        Dialogs::Register(DialogName::BeginnerWizard, [&opened] { opened << BeginnerWizard::WindowName; });
        // An empty MainMenuBox still shows the start screen, and StartNewDoc 1 opens a new page at
        // start.
        Settings::Save("Miscellaneous", "MainMenuBox", "");
        Settings::Save("Miscellaneous", "StartNewDoc", "1");
        menuStep = [](StartScreen& screen) {
            QCOMPARE(screen.windowTitle(), QString("Corvane Main Menu"));
            Steps::grab(screen, StartScreen::WindowName);
            Gui::click(Gui::child<QPushButton>(screen, StartScreen::BeginnersButton));
        };
        session.start();
        QCOMPARE(opened, QStringList{BeginnerWizard::WindowName});
        QVERIFY(session.active());
        // The new page holds a single space, and MainMenuBox stays empty afterwards.
        QCOMPARE(session.active()->textControl()->Text(), QString(" "));
        QCOMPARE(misc("MainMenuBox"), QString(""));

        // Without a new page at start there is no wizard.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        opened.clear();
        session.start();
        QVERIFY(opened.isEmpty());
    }

    // The help buttons leave the start screen open; the ticked box turns it
    // off, also through the close box.
    void helpButtonsAndTheBox()
    {
        Settings::Save("Miscellaneous", "MainMenuBox", "ON");
        QPointer<HelpWindow> help;
        // help is a guarded pointer, so the test can still close the help window after the start
        // screen is gone.
        menuStep = [&help](StartScreen& screen) {
            Gui::click(Gui::child<QPushButton>(screen, StartScreen::TutorialButton));
            help = screen.Help();
            QVERIFY(help && help->isVisible());
            // Tutorial opens topic 10, and How To switches the same window to topic 40 while the
            // start screen stays visible.
            QCOMPARE(help->Topic(), 10);
            // A window of its own: the start screen does not block it.
            QVERIFY(!help->parentWidget());
            Gui::click(Gui::child<QPushButton>(screen, StartScreen::HowToButton));
            QCOMPARE(help->Topic(), 40);
            QVERIFY(screen.isVisible());
            Gui::click(Gui::child<QCheckBox>(screen, StartScreen::DontShowAgainCheck));
            screen.close();
        };
        session.start();
        // Ticking the box and leaving through the close box stores off. The next start shows no
        // start screen, so dialogsShown keeps one entry.
        QCOMPARE(misc("MainMenuBox"), QString("off"));
        QVERIFY(help);
        help->close();
        session.stop();
        session.start();
        QCOMPARE(ui().dialogsShown, QStringList{StartScreen::WindowName});
    }

    void aboutBoxFromBothHelpMenus()
    {
        aboutStep = [](AboutBox& about) {
            QCOMPARE(about.windowTitle(), QString("About Corvane 2002"));
            QCOMPARE(Gui::child<QLabel>(about, AboutBox::VersionLabel)->text(), QString("Version 2002.05"));
            // A dialog of a fixed size: Close in its title bar, neither minimise nor maximise.
            QCOMPARE(about.windowType(), Qt::Dialog);
            QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            Steps::grab(about, AboutBox::WindowName);
            // Clicking the address label opens the web address, which the scripted UI records in
            // openedUrls.
            Gui::click(Gui::child<ClickLabel>(about, AboutBox::AddressLabel));
            Gui::click(Gui::child<QPushButton>(about, AboutBox::OkButton));
        };
        MainWindow& window = session.start();
        // Item 5 of the frame's Help menu and item 10 of a blank document's Help menu both open
        // the same About box.
        QAction* frameItem = window.FrameAction(MenuItem::Numbered(MenuItem::HelpItem, 5));
        QVERIFY(frameItem && frameItem->isEnabled());
        frameItem->trigger();
        QCOMPARE(ui().openedUrls, QList<QUrl>{QUrl("http://www.corvane.example/")});
        NewBlankDocument()->Action(MenuItem::Numbered(MenuItem::HelpItem, 10))->trigger();
        QCOMPARE(ui().dialogsShown, (QStringList{AboutBox::WindowName, AboutBox::WindowName}));
    }

    // The first start writes a valid entry; later starts leave it alone.
    void theEditWithEntry()
    {
        const QString path = EditWithEntryPath();
        // Removing the entry first makes this start write it, and FirstRun is stored as no
        // afterwards.
        QFile::remove(path);
        session.start();
        QCOMPARE(misc("FirstRun"), QString("no"));
        QVERIFY(QFileInfo::exists(path));
        const QString text = QString::fromUtf8(readBytes(path));
        QVERIFY(text.contains("Name=Edit with Corvane\n"));
        // The Exec line holds the quoted program path followed by %f.
        QVERIFY(text.contains("Exec=" + DesktopExecArgument(QCoreApplication::applicationFilePath()) + " %f\n"));
        QVERIFY(text.contains("MimeType=text/html;"));
        // When desktop-file-validate is installed, it checks the written file, and its output
        // becomes the failure message.
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (validator.isEmpty())
            QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
        QProcess check;
        check.start(validator, {path});
        QVERIFY(check.waitForFinished(10000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
        session.stop();
        // With FirstRun stored as no, a start after removal does not write the entry again.
        QFile::remove(path);
        session.start();
        QVERIFY(!QFileInfo::exists(path));
    }

    void execArguments_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // Every path is put in double quotes. Dollar signs, double quotes and backslashes each get
        // a backslash, and every backslash is then doubled again. A per cent sign is doubled.
        QTest::newRow("plain") << "/usr/bin/corvane" << "\"/usr/bin/corvane\"";
        QTest::newRow("blank") << "/opt/my apps/corvane" << "\"/opt/my apps/corvane\"";
        QTest::newRow("dollar") << "/opt/$x/corvane" << "\"/opt/\\\\$x/corvane\"";
        QTest::newRow("quote") << "/opt/a\"b/corvane" << "\"/opt/a\\\\\"b/corvane\"";
        QTest::newRow("backslash") << "/opt/a\\b/corvane" << "\"/opt/a\\\\\\\\b/corvane\"";
        QTest::newRow("per cent") << "/opt/100%/corvane" << "\"/opt/100%%/corvane\"";
    }
    void execArguments()
    {
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(DesktopExecArgument(path), written);
        // A path containing a line break gives no entry text at all.
        QVERIFY(EditWithDesktopEntry("/opt/a\nb").isEmpty());
    }
};

CORVANE_TEST_MAIN(TestStartScreens)
#include "test_startscreens.moc"
