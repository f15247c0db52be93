// The offer to save an untitled document before a path-bearing insertion.

#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/DialogNames.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/SaveWarningDialog.h"
#include "core/MenuItemNames.h"

#include <QCheckBox>
#include <QToolBar>
#include <QLabel>
#include <QPushButton>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Insert > HyperLink, which offers the save first; its dialog is a recorder.
void insertHyperlink(DocumentWindow* form)
{
    // QVERIFY inside this void helper returns only from the helper. The failure is still recorded
    // for the test.
    QAction* item = form->Action(MenuItem::Hyperlink);
    QVERIFY(item && item->isEnabled());
    item->trigger();
}

// A click on a button of the dialog.
void clickButton(QDialog& dialog, QLatin1StringView name)
{
    // The button is found by its object name among the dialog's children.
    auto* button = dialog.findChild<QPushButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}
}

// Checks when the save offer before Insert > HyperLink appears, what its box and buttons do, and
// that Esc cancels the command from both the menu and the toolbar.
class TestSaveWarning : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;
    // Counts each time the Hyperlink dialog recorder is opened.
    int hyperlinkOpened = 0;

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        Dialogs::Clear();
        // The recorder is registered first and the counter is zeroed after, so every row starts at
        // zero.
        Dialogs::Register(DialogName::Hyperlink, [this] { ++hyperlinkOpened; });
        hyperlinkOpened = 0;
    }
    void cleanup() { session.stop(); }

    // Only a missing value, "on" or an empty value shows the offer for untitled documents. The
    // "On" row expects no offer, so the value is matched case-sensitively.
    void shownOnlyForUntitledDocumentsWhileOn_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<bool>("shown");
        QTest::newRow("missing, untitled") << "<missing>" << true << true;
        QTest::newRow("on, untitled") << "on" << true << true;
        QTest::newRow("empty, untitled") << "" << true << true;
        QTest::newRow("on, saved page") << "on" << false << false;
        QTest::newRow("off") << "off" << true << false;
        QTest::newRow("no") << "no" << true << false;
        QTest::newRow("On") << "On" << true << false;
    }
    void shownOnlyForUntitledDocumentsWhileOn()
    {
        QFETCH(QString, setting);
        QFETCH(bool, untitled);
        QFETCH(bool, shown);
        if (setting != "<missing>")
            Settings::Save("Miscellaneous", "SaveWarning", setting);
        session.start();
        // Save As with a queued file name gives the document a title before the insertion.
        if (!untitled) {
            ui().answerFile({folder + "/page.htm"});
            session.active()->Action(MenuItem::SaveAs)->trigger();
        }
        insertHyperlink(session.active());
        QCOMPARE(ui().dialogsShown.contains(SaveWarningDialog::WindowName), shown);
    }

    void theDialogsTextsAndTheBox()
    {
        session.start();
        // Negative return values mark which check failed. The click at x=6, halfway down the box's
        // height, ticks the box before the dialog is rejected.
        ui().onDialog(SaveWarningDialog::WindowName, [](QDialog& dialog) {
            auto& warning = static_cast<SaveWarningDialog&>(dialog);
            if (warning.windowTitle() != "Warning: Save document")
                return -1;
            if (Gui::child<QLabel>(warning, SaveWarningDialog::AdviceLabel)->text() != "Corvane advises you to save your document before inserting any images, "
                                          "hyperlinks or objects.\r\n\r\nClick 'YES' to save your document or click "
                                          "'NO' to proceed without saving.")
                return -2;
            QCheckBox* dontShowAgain = Gui::child<QCheckBox>(warning, SaveWarningDialog::DontShowAgainCheck);
            QTest::mouseClick(dontShowAgain, Qt::LeftButton, Qt::NoModifier, QPoint(6, dontShowAgain->height() / 2));
            warning.reject();   // Esc or the close box
            return warning.result();
        });
        insertHyperlink(session.active());
        // Ticking the box and rejecting the dialog stores "off", so the second insertion shows no
        // dialog.
        QCOMPARE(Settings::Read("Miscellaneous", "SaveWarning"), QString("off"));
        ui().dialogsShown.clear();
        insertHyperlink(session.active());
        QVERIFY(ui().dialogsShown.isEmpty());
    }

    void yesSavesTheDocumentFirst()
    {
        session.start();
        ui().onDialog(SaveWarningDialog::WindowName, [](QDialog& dialog) {
            clickButton(dialog, SaveWarningDialog::YesButton);   // Yes
            return dialog.result();
        });
        // Save As cancelled: still untitled, and the next check warns again.
        ui().cancelFile();
        insertHyperlink(session.active());
        QVERIFY(session.active()->IsUntitled());
        QVERIFY(Settings::Read("Miscellaneous", "SaveWarning", "unset") == "unset");

        // The second insertion saves under new.htm, so the caption becomes that path. The offer
        // was shown once per insertion, two times in all.
        ui().answerFile({folder + "/new.htm"});
        insertHyperlink(session.active());
        QCOMPARE(session.active()->Caption(), folder + "/new.htm");
        QVERIFY(QFile::exists(folder + "/new.htm"));
        QCOMPARE(ui().dialogsShown.size(), 2);
    }

    // Esc in the warning cancels the command: from the menu and from the
    // toolbar nothing opens and the page stays as it was; No goes on.
    void escapeCancelsTheCommand_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("opened");
        QTest::newRow("Esc") << "Esc" << 0;
        QTest::newRow("Alt+N") << "Alt+N" << 1;
        QTest::newRow("Alt+Y, Save As cancelled") << "Alt+Y" << 1;
    }
    void escapeCancelsTheCommand()
    {
        QFETCH(QString, key);
        QFETCH(int, opened);
        session.start();
        const QString before = session.active()->textControl()->Text();
        ui().onDialog(SaveWarningDialog::WindowName, [key](QDialog& dialog) {
            // The dialog is shown and made active. It must hold the focus, or the handler returns
            // -1 before any key is sent.
            Gui::showActive(dialog);
            if (!dialog.isAncestorOf(Gui::focused()))
                return -1;
            if (key == "Esc")
                QTest::keyClick(Gui::focused(), Qt::Key_Escape);
            else
                QTest::keyClick(Gui::focused(), key == "Alt+N" ? Qt::Key_N : Qt::Key_Y, Qt::AltModifier);
            // A button's access key clicks it a moment later.
            (void)QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 1000);
            return dialog.isVisible() ? -1 : dialog.result();
        });
        insertHyperlink(session.active());
        QCOMPARE(hyperlinkOpened, opened);
        // The Hyperlink button on the Insert toolbar takes the same path, so the count doubles: 0
        // for Esc, 2 otherwise.
        QToolBar* insert = session.window->findChild<QToolBar*>(MainToolbars::InsertToolbar);
        QVERIFY(insert);
        session.window->toolbars()->Button(insert, "Hyperlink")->trigger();
        QCOMPARE(hyperlinkOpened, 2 * opened);
        // Each trigger showed the warning once. The document stays untitled and its text is
        // unchanged.
        QCOMPARE(ui().dialogsShown.count(SaveWarningDialog::WindowName), 2);
        QVERIFY(session.active()->IsUntitled());
        QCOMPARE(session.active()->textControl()->Text(), before);
    }
};

CORVANE_TEST_MAIN(TestSaveWarning)
#include "test_savewarning.moc"
