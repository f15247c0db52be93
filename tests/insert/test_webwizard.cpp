// The web wizard on a running main window: opened from both Help menus and
// at start-up, its screens, its six steps in and out of order, and the image
// browse.

#include "DialogSession.h"
#include "core/DialogNames.h"

#include "core/Folders.h"
#include "core/MenuItemNames.h"
#include "core/SharedState.h"
#include "insert/BeginnerWizard.h"
#include "insert/WebWizardSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>

using Gui::child;

namespace {
// Returns the scripted UI of the current test environment, so every handler, message and file
// answer below goes through that one object.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// The exact text that allSixSteps expects the wizard to leave in its document. The lines are
// joined by CRLF with none after the closing tag, and the title, text, link and image are the
// values typed on screens 3 to 7.
const QString kSixteenLines = "<HTML>\r\n"
                              "\r\n"
                              "<HEAD>\r\n"
                              "<TITLE> My Birds </TITLE>\r\n"
                              "</HEAD>\r\n"
                              "\r\n"
                              "<BODY>\r\n"
                              "I like birds.\r\n"
                              "<BR><BR><A HREF=\"http://www.example.org/birds.html\">Birds</A>\r\n"
                              "<BR><BR><IMG SRC=\"bird.gif\"><BR><BR>\r\n"
                              "\r\n"
                              "\r\n"
                              "</BODY>\r\n"
                              "\r\n"
                              "\r\n"
                              "</HTML>";
} // namespace

// Each slot drives the wizard through a DialogSession. s.expect records failed checks into
// s.problems, because QVERIFY returns early and would not fit a handler that must return the
// dialog's result. Each test then checks those problems after the wizard closes.
class TestWebWizard : public QObject {
    Q_OBJECT
    DialogSession s;

    // Fetches a named push button of the wizard dialog through Gui::child; every click on the
    // wizard's buttons goes through it.
    static QPushButton* button(QDialog& d, const QString& name) { return child<QPushButton>(d, name); }
private slots:
    void init()
    {
        s.reset();
        Settings::Save("Miscellaneous", "SaveWarning", "off");
    }
    // Dialogs::Clear runs after finish, so a registration made by one test, such as the start
    // screen in stepsOutOfOrder, cannot reach the next one.
    void cleanup()
    {
        s.finish();
        Dialogs::Clear();   // the start screen's stand-in goes too
    }

    // The wizard has two Help entries: item 5 is reached through s.menuItem, and item 2 is looked
    // up among the main window's actions by its name. Both must exist and be enabled with a blank
    // document open.
    void theMenuItems()
    {
        s.document("");
        QVERIFY(s.menuItem(MenuItem::Numbered(MenuItem::HelpItem, 5))->isEnabled());
        QAction* own = s.session.window->findChild<QAction*>(MenuItem::Numbered(MenuItem::HelpItem, 2));
        QVERIFY(own && own->isEnabled());
    }

    void allSixSteps()
    {
        s.document("");
        // The handler is registered before the menu trigger below and runs when the wizard's
        // window appears; its return value is the dialog's result code.
        ui().onDialog(BeginnerWizard::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(d.windowTitle() == "Web Wizard", "caption");
            auto* title = child<QLabel>(d, BeginnerWizard::TitleLabel);
            s.expect(title->text() == "Web Wizard!" && title->font().bold() && title->font().italic()
                         && title->font().pointSize() == 30,
                     "the title");
            // Screen 1 has nothing before it, so Previous must be disabled there.
            s.expect(child<QLabel>(d, BeginnerWizard::IntroductionLabel)->isVisible()
                         && !button(d, BeginnerWizard::PreviousButton)->isEnabled(),
                     "screen 1");
            Gui::grab(&d, "WebWiz-1");
            Gui::click(button(d, BeginnerWizard::NextButton));
            // Screen 2: clicking the HTML button writes its tags and disables the button, which is
            // how a finished step shows.
            Gui::click(button(d, BeginnerWizard::HtmlButton));
            s.expect(!button(d, BeginnerWizard::HtmlButton)->isEnabled(), "the HTML step done");
            Gui::click(button(d, BeginnerWizard::NextButton));
            s.expectFocus(BeginnerWizard::TitleBox, "screen 3");
            // typeHere types into whatever has focus, so the title goes into the box the step
            // above just checked.
            Gui::typeHere("My Birds");
            Gui::click(button(d, BeginnerWizard::HeadButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            Gui::click(button(d, BeginnerWizard::BodyButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            s.expectFocus(BeginnerWizard::TextBox, "screen 5");
            Gui::typeHere("I like birds.");
            Gui::click(button(d, BeginnerWizard::TextButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            s.expectFocus(BeginnerWizard::HypertextBox, "screen 6");
            auto* site = child<QComboBox>(d, BeginnerWizard::LinkAddressBox);
            // The address list starts at the scheme text alone, with twenty entries to choose
            // from.
            s.expect(site->currentText() == "http://" && site->count() == 20, "the address list");
            const QString example = child<QLabel>(d, BeginnerWizard::LinkLabel)->text();
            // The example label pads the anchor with 38 blanks, which this checks inside the
            // label's text.
            s.expect(example.contains(QString(38, ' ') + "<A HREF=\"" + WebWizard::kExampleSite),
                     "the blanks before the example");
            Gui::grab(&d, "WebWiz-6");
            Gui::typeHere("Birds");
            // The link text goes into the focused hypertext box and the address into the combo
            // box; both end up in the link line of kSixteenLines.
            Gui::typeInto(site, "http://www.example.org/birds.html");
            Gui::click(button(d, BeginnerWizard::LinkButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            // Screen 7: the file name typed here becomes the IMG SRC value.
            Gui::typeInto(child(d, BeginnerWizard::ImageFileBox), "bird.gif");
            Gui::click(button(d, BeginnerWizard::ImageButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            // Screen 8 is the last one, so Next must be disabled there.
            s.expect(child<QLabel>(d, BeginnerWizard::FinishLabel)->isVisible()
                         && !button(d, BeginnerWizard::NextButton)->isEnabled(),
                     "screen 8");
            // Going back re-enables Next and shows screen 7 again, where the image step, already
            // done, keeps its button disabled.
            Gui::click(button(d, BeginnerWizard::PreviousButton));
            s.expect(button(d, BeginnerWizard::NextButton)->isEnabled()
                         && child<QLabel>(d, BeginnerWizard::ImageLabel)->isVisible(),
                     "back to screen 7");
            s.expect(!button(d, BeginnerWizard::ImageButton)->isEnabled(), "a done step stays greyed");
            Gui::click(button(d, BeginnerWizard::ExitButton));
            return d.result();
        });
        // Opening the wizard from Help item 5 runs the handler above; its recorded problems are
        // checked only after it returns.
        s.menuItem(MenuItem::Numbered(MenuItem::HelpItem, 5))->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // The wizard made a new document of its own.
        QCOMPARE(s.session.active()->textControl()->Text(), kSixteenLines);
    }

    // Each later step clicked before the HTML step is refused: a message names the missing tags,
    // focus returns to the step's input box, and the page's single blank is left as it was. This
    // wizard is opened through start-up rather than a menu.
    void stepsOutOfOrder()
    {
        // Stays null until the handler runs, so the QVERIFY(box) after start-up proves that the
        // wizard opened.
        TextControl* box = nullptr;
        ui().onDialog(BeginnerWizard::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The active document while the wizard shows is the new page that start-up made.
            box = s.session.active()->textControl();
            struct Try {
                int nexts;
                QLatin1StringView button;
                QString message;
                QLatin1StringView focus;
            };
            // The rows are in screen order, so the loop only ever moves forward with Next to reach
            // each button.
            const QList<Try> tries = {
                {2, BeginnerWizard::HeadButton,
                 "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
                 BeginnerWizard::TitleBox},
                {4, BeginnerWizard::TextButton,
                 "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.",
                 BeginnerWizard::TextBox},
                {5, BeginnerWizard::LinkButton,
                 "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.",
                 BeginnerWizard::HypertextBox},
                {6, BeginnerWizard::ImageButton,
                 "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.",
                 BeginnerWizard::ImageFileBox},
            };
            for (const Try& t : tries) {
                // Clicks Next until the screen holding this row's button is shown.
                while (!child(d, t.button)->isVisible())
                    Gui::click(button(d, BeginnerWizard::NextButton));
                Gui::click(button(d, t.button));
                // lastMessage is the text of the latest message box shown through the scripted UI.
                s.expect(ui().lastMessage() == t.message, QString(t.button) + " message");
                s.expectFocus(t.focus, t.button);
                // The button staying enabled means the step was not marked done; the text still
                // being one blank means nothing was written.
                s.expect(button(d, t.button)->isEnabled() && box->Text() == " ", QString(t.button) + " wrote nothing");
            }
            // HTML done, HEAD not: the BODY step refuses.
            while (!button(d, BeginnerWizard::HtmlButton)->isVisible())
                Gui::click(button(d, BeginnerWizard::PreviousButton));
            // From screen 2, HTML is done here, and then two Nexts skip the HEAD step on screen 3
            // and reach BODY on screen 4.
            Gui::click(button(d, BeginnerWizard::HtmlButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            Gui::click(button(d, BeginnerWizard::BodyButton));
            s.expect(ui().lastMessage() == "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags "
                                           "before inserting the BODY tags.",
                     "BODY message");
            s.expect(button(d, BeginnerWizard::BodyButton)->isEnabled(), "BODY still open");
            // Two steps back from screen 4 lands on screen 2.
            Gui::click(button(d, BeginnerWizard::PreviousButton));
            Gui::click(button(d, BeginnerWizard::PreviousButton));
            s.expect(!button(d, BeginnerWizard::HtmlButton)->isEnabled(), "going back shows the HTML step done");
            Gui::click(button(d, BeginnerWizard::ExitButton));
            return d.result();
        });
        // Through the start-up path: a new page whose text is a single blank.
        Settings::Save("Miscellaneous", "StartNewDoc", "1");
        // With the start screen set to show, the StartScreen registration below only sets
        // shared.StartWithWizard, so start-up goes on to open the wizard.
        Settings::Save("Miscellaneous", "MainMenuBox", "on");   // the start screen shows
        Dialogs::Register(DialogName::StartScreen, [] { shared.StartWithWizard = 1; });
        // The wizard handler runs during this start-up; the checks below follow it.
        s.session.start();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QVERIFY(box);
        // Exit keeps what was written: the HTML step replaced the blank.
        QCOMPARE(box->Text(), WebWizard::HtmlText());
    }

    // The order messages name their tags: the real message box shows them as
    // text, not as markup that hides them.
    void orderMessagesShowTheirTags()
    {
        // Both are filled by the timer callback from the message box that is actually shown. If no
        // box appears they stay at these values, and the comparisons fail.
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        s.document("");
        ui().onDialog(BeginnerWizard::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // Two Nexts reach screen 3, where HEAD is refused because the HTML step is not done.
            Gui::click(button(d, BeginnerWizard::NextButton));
            Gui::click(button(d, BeginnerWizard::NextButton));
            // A zero-delay timer fires once the modal message box's own event loop runs. It reads
            // the box's internal label, qt_msgbox_label, and presses OK so that the click below
            // can return.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                shown = label ? label->text() : QString();
                format = label ? label->textFormat() : Qt::AutoText;
                Gui::grab(box, "WebWiz-order-message");
                box->button(QMessageBox::Ok)->click();
            });
            // The real backend is set only around this one click, so a real QMessageBox appears.
            // The scripted UI is restored right after for the rest of the test.
            UiBackend real;
            Ui::SetBackend(&real);
            Gui::click(button(d, BeginnerWizard::HeadButton));
            Ui::SetBackend(&ui());
            Gui::click(button(d, BeginnerWizard::ExitButton));
            return d.result();
        });
        s.menuItem(MenuItem::Numbered(MenuItem::HelpItem, 5))->trigger();
        QCOMPARE(shown, QString("Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title."));
        // Plain text format keeps the tag names in the message visible instead of having them read
        // as markup.
        QCOMPARE(format, Qt::PlainText);
    }

    // With no new document at start-up, the wizard is opened from Help item 2. Afterwards an
    // untitled document exists that the wizard created.
    void browsingForAnImage()
    {
        const QString folder = TestEnvironment::current().newFolder("images");
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        s.session.start();
        QVERIFY(!s.session.active());
        ui().onDialog(BeginnerWizard::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // Advances until the Browse button's screen, screen 7, is shown.
            while (!child(d, BeginnerWizard::BrowseButton)->isVisible())
                Gui::click(button(d, BeginnerWizard::NextButton));
            // Queues the path that the next file dialog returns; the mixed-case name checks that
            // the returned name is kept as it is.
            ui().answerFile({folder + "/Bird.GIF"});
            Gui::click(button(d, BeginnerWizard::BrowseButton));
            s.expect(child<QLineEdit>(d, BeginnerWizard::ImageFileBox)->text() == "Bird.GIF",
                     "the bare name for the untitled page");
            // fileRequests records each file dialog that was opened; filterIndex picks which of
            // its filters starts selected.
            const FileDialogRequest request = ui().fileRequests.back();
            s.expect(request.filters.value(request.filterIndex).startsWith("Graphics Files"), "graphics offered first");
            // The next file dialog is cancelled, and the box empties rather than keeping Bird.GIF.
            ui().cancelFile();
            Gui::click(button(d, BeginnerWizard::BrowseButton));
            s.expect(child<QLineEdit>(d, BeginnerWizard::ImageFileBox)->text().isEmpty(),
                     "a cancelled browse empties the box");
            Gui::grab(&d, "WebWiz-7");
            Gui::click(button(d, BeginnerWizard::ExitButton));
            return d.result();
        });
        s.session.window->findChild<QAction*>(MenuItem::Numbered(MenuItem::HelpItem, 2))->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QVERIFY(s.session.active());
        QVERIFY(s.session.active()->Caption().startsWith("Untitled"));
    }

    void helpTopic()
    {
        s.document("");
        ui().onDialog(BeginnerWizard::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // F1 on the focused control must open help topic 24; the handler then returns Rejected
            // without using any wizard button.
            QTest::keyClick(Gui::focused(), Qt::Key_F1);
            s.expect(s.helpTopicShown() == 24, "topic 24");
            return QDialog::Rejected;
        });
        QVERIFY(Dialogs::Open(DialogName::BeginnerWizard));
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QVERIFY(QFile::exists(ResourcePath("help/24.html")));
    }
};

CORVANE_TEST_MAIN(TestWebWizard)
#include "test_webwizard.moc"
