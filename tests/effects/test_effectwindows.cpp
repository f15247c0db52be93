// The special effects from the user's side: Insert > Special Effects (or
// the toolbar button), the effect chosen, its window filled in and
// finished, and the page's text compared.

#include "KeyboardUser.h"
#include "SpecialEffectsSession.h"

#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/UpDown.h"
#include "core/ClickLabel.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/Twips.h"
#include "effects/BackgroundSoundDialog.h"
#include "effects/ClockWizard.h"
#include "effects/GreetingWizard.h"
#include "effects/JumpMenuBuilder.h"
#include "effects/MarqueeDialog.h"
#include "effects/SpecialEffectsChooser.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace Gui;

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// The expected page texts are built as before + inserted code + after, with CRLF between the head
// and body code.
const QString crlf = "\r\n";
const QString before = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n<P>one</P>\r\n";
const QString after = "\r\n</BODY></HTML>";
} // namespace

class TestEffectWindows : public QObject {
    Q_OBJECT
    EffectsSession fx;

    // Runs one effect on a page whose caret stands between "before" and
    // "after"; returns the page's text afterwards.
    QString runEffect(const QString& entry, const QString& window, std::function<int(QDialog&)> steps,
                      bool toolbar = false)
    {
        // The caret sits at before.size(), which is the end of "<P>one</P>\r\n", so inserted code
        // lands between before and after.
        TextControl* box = fx.page(before + after, static_cast<int>(before.size()));
        fx.steps[window] = std::move(steps);
        fx.inChooser = [entry](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, entry); };
        // Both ways of opening lead to the same chooser. The flag lets a test start from the
        // toolbar button instead of the menu.
        if (toolbar)
            fx.openThroughToolbar();
        else
            fx.openThroughMenu();
        // QVERIFY and QCOMPARE return with no value on failure, which cannot compile in a function
        // returning QString. The void lambda holds them, and the page text is still returned.
        [&] {
            QVERIFY(ui().dialogsShown.contains(window));
            // After the effect window and the chooser close, the focus must be back in the page's
            // text control.
            QCOMPARE(QApplication::focusWidget(), box);
        }();
        return box->Text();
    }

private slots:
    void init()
    {
        fx.reset();
        fx.session.start();
    }
    void cleanup() { fx.finish(); }

    void digitalClock()
    {
        // This single answer is used by the background swatch, the only colour dialog these steps
        // open. It becomes "#000080" in the settings.
        ui().answerColor(QColor(0, 0, 128));
        const QString text = runEffect("Digital Clock", ClockWizard::WindowName, [](QDialog& dialog) {
            auto& wizard = static_cast<ClockWizard&>(dialog);
            // Here the option is picked through its ClickLabel, found by the label string, rather
            // than through the radio button.
            click(child<ClickLabel>(wizard, ClockWizard::DateTimeLabels[2]));            // both
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            // Row 0 is the format that the settings below give as "November 28, 2001".
            clickRow(child<QListWidget>(wizard, ClockWizard::DateFormatList), 0);
            click(child<QCheckBox>(wizard, ClockWizard::DayOfWeekCheck));
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            click(child<QCheckBox>(wizard, ClockWizard::ShowAmPmCheck));
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            click(child<ColorSwatch>(wizard, ClockWizard::BackgroundColorSwatch));
            [&] { QVERIFY(choose(child<QComboBox>(wizard, ClockWizard::FontBox), "Times New Roman")); }();
            [&] { QVERIFY(choose(child<QComboBox>(wizard, ClockWizard::FontStyleBox), "Bold")); }();
            [&] { QVERIFY(choose(child<QComboBox>(wizard, ClockWizard::FontSizeBox), "10")); }();
            click(child<QPushButton>(wizard, DialogPart::NextButton));            // Done
            return wizard.result();
        });
        ClockSettings settings;
        settings.show = ClockShows::Both;
        settings.dateFormat = "November 28, 2001";
        settings.dayOfWeek = true;
        settings.showAMPM = true;
        settings.backgroundColorHex = "#000080";
        settings.font = "Times New Roman";
        settings.fontStyle = "Bold";
        settings.fontSize = "10";
        const EffectCode code = CreateCode(settings);
        // The head code, a CRLF and then the body code are inserted at the caret in one piece.
        QCOMPARE(text, before + code.head + crlf + code.body + after);
        QVERIFY(text.contains(" strClock = strDayName + ', ' + strMonthName + ' ' + intWeekday + ', ' + intYear + "
                              "' &nbsp; ' + intHours + ':' + intMinutes + ' ' + strAMPM\r\n"));
        // The style lists background, weight, family and size in that order, followed by the
        // padding, which stays at its stock value of 2.
        QVERIFY(text.contains("<SPAN ID='spnClock' style=';background-color:#000080;font-weight:bold;"
                              "font-family:Times New Roman;font-size:10pt;padding:2'>"));
    }

    void digitalClockCancelled()
    {
        const QString text = runEffect("Digital Clock", ClockWizard::WindowName, [](QDialog& dialog) {
            auto& wizard = static_cast<ClockWizard&>(dialog);
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            clickRow(child<QListWidget>(wizard, ClockWizard::DateFormatList), 3);
            click(child<QPushButton>(wizard, DialogPart::CancelButton));
            return wizard.result();
        }, true);
        QCOMPARE(text, before + after);
        // The chooser still ends Accepted, because an entry was chosen there even though the
        // wizard was cancelled.
        QCOMPARE(fx.chooserResult, int(QDialog::Accepted));
    }

    void jumpMenu()
    {
        // The items, typed into the item dialog one after the other.
        QStringList items = {"Home", "index.htm", "Products", "www.example.com/products"};
        // The item dialog opens once for each Add Item click. Each opening takes two items, a name
        // and then an address, so the list order must match the click order.
        fx.steps[JumpMenuItemDialog::WindowName] = [&items](QDialog& dialog) {
            auto& item = static_cast<JumpMenuItemDialog&>(dialog);
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemBox), items.takeFirst());
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemAddressBox), items.takeFirst());
            click(child<QPushButton>(item, DialogPart::OkButton));
            return item.result();
        };
        const QString text = runEffect("Dropdown/Jumpto Menu", JumpMenuBuilder::WindowName, [](QDialog& dialog) {
            auto& builder = static_cast<JumpMenuBuilder&>(dialog);
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            // The separator between the two items comes out as an option with value "#" and a row
            // of dashes.
            click(child<QPushButton>(builder, JumpMenuBuilder::AddSeparatorButton));
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            click(child<QRadioButton>(builder, JumpMenuBuilder::DisplayOption(1)));
            // The typed target "main" names the frame in window.parent.frames['main'].
            typeInto(child<QComboBox>(builder, JumpMenuBuilder::TargetBox), "main");
            click(child<QPushButton>(builder, JumpMenuBuilder::DoneButton));
            return builder.result();
        }, true);
        QCOMPARE(text, before
                           + "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\nfunction JumpTo(form)\r\n{\r\n"
                             "   i = form.elements[0].selectedIndex;\r\n"
                             "    window.parent.frames['main'].location = form.elements[0].options[i].value;\r\n"
                             "}\r\n//-->\r\n</SCRIPT>\r\n"
                             "<FORM METHOD=POST ACTION=\"#\" onSubmit=\"return false\">\r\n"
                             "    <SELECT SIZE=\"3\">\r\n"
                             "          <OPTION VALUE=\"index.htm\">Home\r\n"
                             "          <OPTION VALUE=\"#\">--------------------\r\n"
                             "          <OPTION VALUE=\"http://www.example.com/products\">Products\r\n"
                             "\r\n"
                             "    </SELECT>\r\n"
                             "  <INPUT TYPE=Submit NAME=\"Submit\" VALUE=\"Go to\" onClick=\"JumpTo(this.form)\">\r\n"
                             "</FORM>"
                           + after);
    }

    void marquee_data()
    {
        // The tagCase column sets prefs.TagCase. As the rows show, 1 writes upper-case tags and
        // attributes, and 0 writes lower case.
        QTest::addColumn<int>("tagCase");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("element");
        QTest::newRow("only a text, upper case")
            << 1 << 0 << "<MARQUEE DIRECTION=\"Right\" BEHAVIOR=Scroll LOOP=Infinite>Hello</MARQUEE>";
        QTest::newRow("lower case, size, colour, no loop")
            << 0 << 1
            << "<marquee direction=\"left\" behavior=alternate width=\"200\" height=\"50\" "
               "bgcolor=\"#ff0000\">Big News</marquee>";
        QTest::newRow("alignment taken back, typed loop, spaces")
            << 1 << 2
            << "<MARQUEE DIRECTION=\"Right\" BEHAVIOR=Slide LOOP=5 VSPACE=\"2\" HSPACE=\"10\" SCROLLAMOUNT=\"1\" "
               "SCROLLDELAY=\"20\">Hi</MARQUEE>";
        // The row sets ALIGN=Top and clears the loop box, and the element then has no LOOP
        // attribute.
        QTest::newRow("an emptied loop box writes no LOOP")
            << 1 << 3 << "<MARQUEE DIRECTION=\"Right\" ALIGN=Top BEHAVIOR=Scroll>Hi</MARQUEE>";
    }
    void marquee()
    {
        QFETCH(int, tagCase);
        QFETCH(int, variant);
        QFETCH(QString, element);
        prefs.TagCase = tagCase;
        // The red answer is used only by variant 1's background swatch. It is shown as "FF0000" in
        // the box and written as "#ff0000" in lower case.
        ui().answerColor(QColor(255, 0, 0));
        const QString text = runEffect("Scrolling Marquee", MarqueeDialog::WindowName, [variant](QDialog& dialog) {
            auto& marquee = static_cast<MarqueeDialog&>(dialog);
            switch (variant) {
            case 0:
                // OK without a text: the message, the dialog stays; the text
                // box has the focus again.
                click(child<QPushButton>(marquee, MarqueeDialog::OkButton));
                [&] {
                    QCOMPARE(ui().lastMessage(), QString("Please enter text to be marqueed in the box below."));
                    QVERIFY(marquee.isVisible());
                    QCOMPARE(focused(), child<QLineEdit>(marquee, MarqueeDialog::MarqueeTextBox));
                }();
                typeHere("Hello");
                break;
            case 1:
                typeInto(child<QLineEdit>(marquee, MarqueeDialog::MarqueeTextBox), "Big News");
                [&] { QVERIFY(choose(child<QComboBox>(marquee, MarqueeDialog::DirectionBox), "Right to Left")); }();
                [&] { QVERIFY(choose(child<QComboBox>(marquee, MarqueeDialog::BehaviorBox), "Alternate")); }();
                // Choosing "None" for the loop leaves the LOOP attribute out, as in the lower-case
                // row.
                [&] { QVERIFY(choose(child<QComboBox>(marquee, MarqueeDialog::LoopBox), "None")); }();
                typeInto(child<QLineEdit>(marquee, MarqueeDialog::WidthBox), "200");
                typeInto(child<QLineEdit>(marquee, MarqueeDialog::HeightBox), "50");
                click(child<ColorSwatch>(marquee, MarqueeDialog::BackgroundSwatch));
                [&] {
                    QCOMPARE(child<QLineEdit>(marquee, MarqueeDialog::BackgroundBox)->text(), QString("FF0000"));
                    QVERIFY(child<ColorSwatch>(marquee, MarqueeDialog::BackgroundSwatch)->caption().isEmpty());
                }();
                break;
            case 2:
                typeInto(child<QLineEdit>(marquee, MarqueeDialog::MarqueeTextBox), "Hi");
                [&] { QVERIFY(choose(child<QComboBox>(marquee, MarqueeDialog::AlignBox), "Bottom(Default)")); }();
                // Choosing an alignment and then "None" writes no ALIGN at all.
                [&] { QVERIFY(choose(child<QComboBox>(marquee, MarqueeDialog::AlignBox), "None")); }();
                [&] { QVERIFY(choose(child<QComboBox>(marquee, MarqueeDialog::BehaviorBox), "Slide")); }();
                typeInto(child<QComboBox>(marquee, MarqueeDialog::LoopBox), "5");
                click(child<UpDown>(marquee, MarqueeDialog::VspaceUpDown)->findChild<QWidget*>("up"));
                // After two clicks each, the vertical space reads 2 and the scroll delay reads 20,
                // while one click on scroll amount gives 1. These are the values in the "spaces"
                // row.
                click(child<UpDown>(marquee, MarqueeDialog::VspaceUpDown)->findChild<QWidget*>("up"));
                typeInto(child<QLineEdit>(marquee, MarqueeDialog::HspaceBox), "10");
                click(child<UpDown>(marquee, MarqueeDialog::ScrollAmountUpDown)->findChild<QWidget*>("up"));
                click(child<UpDown>(marquee, MarqueeDialog::ScrollDelayUpDown)->findChild<QWidget*>("up"));
                click(child<UpDown>(marquee, MarqueeDialog::ScrollDelayUpDown)->findChild<QWidget*>("up"));
                break;
            case 3:
                typeInto(child<QLineEdit>(marquee, MarqueeDialog::MarqueeTextBox), "Hi");
                [&] { QVERIFY(choose(child<QComboBox>(marquee, MarqueeDialog::AlignBox), "Top")); }();
                // The loop box is emptied by typing, which removes the LOOP attribute.
                typeInto(child<QComboBox>(marquee, MarqueeDialog::LoopBox), "");
                break;
            }
            click(child<QPushButton>(marquee, MarqueeDialog::OkButton));
            // The element alone, for the body: no head code.
            [&] { QVERIFY(marquee.HandedBack().head.isEmpty()); }();
            return marquee.result();
        });
        QCOMPARE(text, before + element + after);
    }

    // On a wizard's second page Tab walks the button row as it stands:
    // Previous, Next, Cancel, Help.
    void wizardButtonsByTab_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("digital clock") << "Digital Clock" << QString(ClockWizard::WindowName);
        QTest::newRow("personal greeting") << "Personal Greeting" << QString(GreetingWizard::WindowName);
    }
    void wizardButtonsByTab()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        const QStringList row = {DialogPart::PreviousButton, DialogPart::NextButton, DialogPart::CancelButton, DialogPart::HelpButton};
        QStringList walked;
        const QString text = runEffect(entry, window, [&](QDialog& wizard) {
            // Return presses the default button, Next, and so moves on to the second page.
            QTest::keyClick(focused(), Qt::Key_Return);   // Next
            QWidget* start = focused();
            // The loop stops after twelve Tabs at most, once all four buttons are seen, or when
            // focus returns to where it started. A broken focus chain therefore cannot loop
            // forever.
            for (int i = 0; i < 12 && walked.size() < row.size(); ++i) {
                QTest::keyClick(focused(), Qt::Key_Tab);
                // Only the four button names are recorded, so other controls along the way are
                // ignored. Still, the buttons must come up in exactly the row's order.
                if (row.contains(focusedName()))
                    walked << focusedName();
                if (focused() == start)
                    break;
            }
            // Esc closes the wizard without output, and the page text is then expected unchanged.
            QTest::keyClick(focused(), Qt::Key_Escape);
            return wizard.result();
        });
        QCOMPARE(walked, row);
        QCOMPARE(text, before + after);
    }

    // A step walked with the keys shows the focus mark on the control that
    // has the focus as it opens: the clock's first step (at opening, and
    // back to it), the greeting's third page (Next clicked or Enter pressed).
    // Moves: the names of the controls clicked, "Enter" for the key.
    void stepsOpenWithTheFocusMarkShowing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("focus");
        const QString next = DialogPart::NextButton;
        // Without any moves, the focus on opening must be on the first date/time option.
        QTest::newRow("clock opening") << "Digital Clock" << QString(ClockWizard::WindowName) << QStringList{}
                                       << ClockWizard::DateTimeOption(0);
        // Option 1 is chosen, then Next and Previous. Coming back to the first step, the focus
        // must return to option 1 and not to option 0.
        QTest::newRow("clock back to its first step")
            << "Digital Clock" << QString(ClockWizard::WindowName)
            << QStringList{ClockWizard::DateTimeOption(1), next, DialogPart::PreviousButton}
            << ClockWizard::DateTimeOption(1);
        QTest::newRow("greeting, Next clicked") << "Personal Greeting" << QString(GreetingWizard::WindowName)
                                                << QStringList{next, next} << QString(GreetingWizard::VisitsCheck);
        QTest::newRow("greeting, Enter pressed") << "Personal Greeting" << QString(GreetingWizard::WindowName)
                                                 << QStringList{"Enter", "Enter"} << QString(GreetingWizard::VisitsCheck);
    }
    void stepsOpenWithTheFocusMarkShowing()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QStringList, moves);
        QFETCH(QString, focus);
        QString focusedThere;
        bool markShows = false;
        const QString text = runEffect(entry, window, [&](QDialog& wizard) {
            for (const QString& move : moves) {
                // "Enter" presses Return on the focused widget, and any other move is the object
                // name of a control to click.
                if (move == "Enter")
                    QTest::keyClick(focused(), Qt::Key_Return);
                else
                    click(child(wizard, move));
            }
            // The focused name is read before the picture is taken, so it records the focus that
            // the step opened with.
            focusedThere = focusedName();
            grab(&wizard, window + "-" + QTest::currentDataTag());
            markShows = focusShowsItsMark();
            click(child(wizard, DialogPart::CancelButton));
            return wizard.result();
        });
        QCOMPARE(focusedThere, focus);
        QVERIFY(markShows);
        QCOMPARE(text, before + after);
    }

    void personalGreeting()
    {
        const QString page = "<HTML><HEAD></HEAD><BODY></BODY></HTML>";
        // The caret is at 0, outside the body. The expected text shows the head code going into
        // HEAD and the body code into BODY, not at the caret.
        TextControl* box = fx.page(page, 0);   // the caret outside the body
        QStringList seen;
        fx.steps[GreetingWizard::WindowName] = [&seen](QDialog& dialog) {
            auto& wizard = static_cast<GreetingWizard&>(dialog);
            seen << child<QLabel>(wizard, DialogPart::HeadingLabel)->text();
            // The request text is selected and has the focus: typing replaces it.
            [&] { QCOMPARE(focused(), child<QLineEdit>(wizard, GreetingWizard::FormTextBox)); }();
            // The selected request text is deleted, so the Next that follows finds the box empty.
            QTest::keyClick(focused(), Qt::Key_Delete);
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            // The empty request gives its message and keeps page 1, with Previous still off.
            seen << ui().lastMessage() << QString::number(wizard.CurrentPage())
                 << (child<QPushButton>(wizard, DialogPart::PreviousButton)->isEnabled() ? "previous on" : "previous off");
            // The text holds a double quote and a closing script tag. typeHere types into the
            // focused box, which is the form text box again after the message.
            typeHere("What's your \"name\"? </script>");
            [&] { QVERIFY(choose(child<QComboBox>(wizard, GreetingWizard::AskMethodBox), "Web page Form")); }();
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            // The greeting is emptied so that the next Next shows the greeting message and stays
            // on page 2.
            typeInto(child<QLineEdit>(wizard, GreetingWizard::GreetingBox), "");
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            seen << ui().lastMessage() << QString::number(wizard.CurrentPage());
            typeHere("Hello</b>,");
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            // On the last page the Next button reads "&Done". Pressing it finishes the wizard.
            seen << child<QPushButton>(wizard, DialogPart::NextButton)->text();
            click(child<QCheckBox>(wizard, GreetingWizard::LastVisitCheck));
            click(child<QPushButton>(wizard, DialogPart::NextButton));   // Done
            return wizard.result();
        };
        fx.inChooser = [](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, "Personal Greeting", true); };
        fx.openThroughMenu();
        QCOMPARE(seen, (QStringList{"Personalize your Web page",
                                    "Please enter text for the name entry form in the box below.", "1", "previous off",
                                    "Please enter text for the greeting in the box below.", "2", "&Done"}));
        // The reference code is built from the same typed texts and choices.
        const EffectCode code = CreateHTMLcode({"What's your \"name\"? </script>", "Hello</b>,", false, false, true});
        // The head code follows "<HTML><HEAD>" and a CRLF. The body code follows "<BODY>" and two
        // CRLFs.
        QCOMPARE(box->Text(), "<HTML><HEAD>\r\n" + code.head + "</HEAD><BODY>\r\n\r\n" + code.body + "</BODY></HTML>");
        // Typed text never ends the script it stands in.
        QVERIFY(code.head.contains("document.write('<form>What\\'s your \"name\"? <\\/script><input type=text"));
        QVERIFY(code.head.contains("document.write('Hello<\\/b>, ' + htmlEscape(getCookie('HalvernUsername')) + '! ');"));
        // Every SCRIPT that opens is closed once, so no typed tag ends a script early or opens a
        // new one.
        QCOMPARE(box->Text().count("</SCRIPT>", Qt::CaseInsensitive), box->Text().count("<SCRIPT", Qt::CaseInsensitive));
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void personalGreetingCancelled()
    {
        const QString text = runEffect("Personal Greeting", GreetingWizard::WindowName, [](QDialog& dialog) {
            auto& wizard = static_cast<GreetingWizard&>(dialog);
            // The request text is left as it is, so Next passes with no message, and Previous
            // returns to StepPage(0).
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            click(child<QPushButton>(wizard, DialogPart::PreviousButton));
            [&] { QCOMPARE(child<QStackedWidget>(wizard, GreetingWizard::Pages)->currentWidget(),
                           child(wizard, GreetingWizard::StepPage(0))); }();
            click(child<QPushButton>(wizard, DialogPart::CancelButton));
            return wizard.result();
        });
        QCOMPARE(text, before + after);
        // Because the first page's text was never cleared, no message is expected.
        QVERIFY(ui().messages.isEmpty());
    }

    // With the windows' own event loops running, as for a user: an effect
    // chosen with the keys and closed with Esc closes the chooser too, and
    // the next keys go into the page at the caret.
    void keysGoBackToThePageAfterEsc_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("window");
        // The windows are listed in the chooser's entry order, so row n opens windows[n]. The
        // row's name is taken from that same entry.
        const QStringList windows = {BackgroundSoundDialog::WindowName, ClockWizard::WindowName, JumpMenuBuilder::WindowName,
                                     DialogName::InlineFrame, MarqueeDialog::WindowName, GreetingWizard::WindowName};
        for (int row = 0; row < 6; ++row)
            QTest::newRow(qPrintable(SpecialEffectsChooser::Entries().at(row))) << row << windows[row];
    }
    void keysGoBackToThePageAfterEsc()
    {
        QFETCH(int, row);
        QFETCH(QString, window);
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        // Every window runs its own exec loop here, rather than scripted steps, so the keys from
        // KeyboardUser arrive as user input.
        for (const QString& name : QStringList{SpecialEffectsChooser::WindowName, BackgroundSoundDialog::WindowName,
                                               ClockWizard::WindowName, JumpMenuBuilder::WindowName, DialogName::InlineFrame,
                                               MarqueeDialog::WindowName, GreetingWizard::WindowName})
            ui().onDialog(name, [](QDialog& dialog) { return dialog.exec(); });
        TextControl* box = fx.page(before + after, static_cast<int>(before.size()));
        KeyboardUser user;
        // The keys are queued in order. Once the chooser is active, Home goes to the first entry,
        // Down moves row times, and Return opens the effect. Once that window is active, Esc
        // closes it.
        user.waitForActive(SpecialEffectsChooser::WindowName).press(Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            user.press(Qt::Key_Down);
        user.press(Qt::Key_Return).waitForActive(window).press(Qt::Key_Escape);
        // Once the chooser has closed, "X" is typed, and it should land in the page at the caret.
        user.waitUntilClosed(SpecialEffectsChooser::WindowName).type("X");
        // The user is started before the menu opens. The exec loops keep openThroughMenu from
        // returning until both windows have closed, so keys queued only after it returned would
        // never reach them.
        user.start();
        fx.openThroughMenu();
        QVERIFY2(user.finish(), qPrintable(user.problems.join("\n")));
        // Only the chooser and the chosen effect window were shown, so Esc did not reopen the
        // chooser or open anything else.
        QCOMPARE(ui().dialogsShown, (QStringList{SpecialEffectsChooser::WindowName, window}));
        QCOMPARE(box->Text(), before + "X" + after);
    }
};

CORVANE_TEST_MAIN(TestEffectWindows)
#include "test_effectwindows.moc"
