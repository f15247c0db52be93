// The digital clock wizard, driven as a user drives it: its headings and
// page skips, the date-format check, the look page's dialogs, Cancel.

#include "SpecialEffectsSession.h"

#include "core/Colors.h"
#include "core/CommonDialog.h"
#include "core/DialogParts.h"
#include "core/SettingsStore.h"
#include "core/UpDown.h"
#include "core/ClickLabel.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/Twips.h"
#include "effects/ClockWizard.h"
#include "mainwindow/HelpWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace Gui;

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

QString heading(ClockWizard& wizard)
{
    return child<QLabel>(wizard, DialogPart::HeadingLabel)->text();
}
} // namespace

class TestClockWizard : public QObject {
    Q_OBJECT
    EffectsSession fx;

    // What the wizard handed back when it closed.
    DialogArg::HandedBackCode handedBack;

    // Opens the wizard from Insert > Special Effects and hands it to the user's steps.
    void runWizard(std::function<int(ClockWizard&)> steps)
    {
        // The caret index 14 is the length of "<HTML><BODY>\r\n" (6 + 6 + 2), so the caret stands
        // on the empty line inside the body, where a finished clock would be inserted.
        fx.page("<HTML><BODY>\r\n</BODY></HTML>", 14);
        // Cleared before every run, so a test whose wizard never opens cannot see what an earlier
        // run handed back.
        handedBack = {};
        // The session looks the steps up by window name when the wizard is shown. The user's steps
        // run first, and only then is HandedBack read, so handedBack holds what the wizard offered
        // as it closed, whether by Cancel or by Done.
        fx.steps[ClockWizard::WindowName] = [this, steps](QDialog& dialog) {
            auto& wizard = static_cast<ClockWizard&>(dialog);
            const int result = steps(wizard);
            handedBack = wizard.HandedBack();
            return result;
        };
        // In the chooser the steps pick the "Digital Clock" entry, and that entry opens the
        // wizard.
        fx.inChooser = [](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, "Digital Clock"); };
        fx.openThroughMenu();
        // If the wizard never showed, the steps never ran, and the empty handedBack checks in
        // later tests would pass for the wrong reason.
        QVERIFY(ui().dialogsShown.contains(ClockWizard::WindowName));
    }

private slots:
    // The session is reset before it starts, so the dialogs shown, the messages and any queued
    // answers from one test never reach the next.
    void init()
    {
        fx.reset();
        fx.session.start();
    }
    void cleanup() { fx.finish(); }

    // The wizard's first state, before any user step: option 0 is checked, Previous is off, no
    // date format is selected and the look page holds its stock values.
    void loadsWithItsDefaults()
    {
        runWizard([](ClockWizard& wizard) {
            // QCOMPARE and QVERIFY return with no value when they fail, and the steps function
            // returns an int. The checks therefore sit in a void lambda that is called at once. A
            // failure ends only the checks, and the steps still go on to Cancel and close the
            // wizard.
            [&] {
                QCOMPARE(heading(wizard), QString("Digital Clock - Step 1: Select Date and/or Time"));
                QCOMPARE(child<QLabel>(wizard, ClockWizard::SubHeadingLabel)->text(),
                         QString("From the choices below, select the item you wish to be displayed on your Web page: "
                                 "date only, time only or both."));
                QVERIFY(child<QRadioButton>(wizard, ClockWizard::DateTimeOption(0))->isChecked());
                QVERIFY(!child<QPushButton>(wizard, DialogPart::PreviousButton)->isEnabled());
                QCOMPARE(child<QPushButton>(wizard, DialogPart::NextButton)->text(), QString("&Next >>"));
                // All 12 date formats start unselected, so pressing Next on the date page without
                // a pick raises the message tested in dateFormatMessageKeepsTheStep.
                QCOMPARE(child<QListWidget>(wizard, ClockWizard::DateFormatList)->count(), 12);
                QVERIFY(child<QListWidget>(wizard, ClockWizard::DateFormatList)->selectedItems().isEmpty());
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontBox)->currentText(), QString("Arial"));
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontBox)->count(), 10);
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontStyleBox)->currentText(), QString("Normal"));
                // The size list holds 18 entries, and 12 is current.
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontSizeBox)->count(), 18);
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontSizeBox)->currentText(), QString("12"));
                QCOMPARE(child<QLineEdit>(wizard, ClockWizard::PaddingBox)->text(), QString("2"));
                QCOMPARE(child<ColorSwatch>(wizard, ClockWizard::BackgroundColorSwatch)->caption(),
                         QString("Click to Select Color"));
                QCOMPARE(child<ColorSwatch>(wizard, ClockWizard::FontColorSwatch)->toolTip(),
                         QString("Click here to select a color"));
                QCOMPARE(wizard.property("HelpContextID").toInt(), ClockWizard::kHelpTopic);
                QVERIFY(HelpWindow::PageFor(ClockWizard::kHelpTopic).endsWith("help/311.html"));
                // Nothing to hand back before anything is chosen.
                QVERIFY(wizard.HandedBack().isEmpty());
            }();
            // Cancel closes the wizard, and its result goes back to the session through the steps
            // function.
            click(child<QPushButton>(wizard, DialogPart::CancelButton));
            return wizard.result();
        });
        // A cancelled wizard hands back neither head code nor body code.
        QVERIFY(handedBack.head.isEmpty());
        QVERIFY(handedBack.body.isEmpty());
    }

    // The headings along each walk; the option labels choose their options.
    void headingsFollowTheChoice_data()
    {
        QTest::addColumn<QString>("label");
        // There are four headings: after two Next clicks and after two Previous clicks. The second
        // one differs by choice: "both" still has the time page to go, while a single choice
        // reaches the look page.
        QTest::addColumn<QStringList>("headings");   // after Next, Next, Previous, Previous (and Next)
        QTest::newRow("date only") << QString(ClockWizard::DateTimeLabels[0])
                                   << QStringList{"Digital Clock - Step 2: Set Date format",
                                                  "Digital Clock - Step 3: Set clock properties",
                                                  "Digital Clock - Step 2: Set Date format",
                                                  "Digital Clock - Step 1: Select Date and/or Time"};
        QTest::newRow("time only") << QString(ClockWizard::DateTimeLabels[1])
                                   << QStringList{"Digital Clock - Step 2: Set Time format",
                                                  "Digital Clock - Step 3: Set clock properties",
                                                  "Digital Clock - Step 2: Set Time format",
                                                  "Digital Clock - Step 1: Select Date and/or Time"};
        QTest::newRow("both") << QString(ClockWizard::DateTimeLabels[2])
                              << QStringList{"Digital Clock - Step 2: Set Date format",
                                             "Digital Clock - Step 3: Set Time format",
                                             "Digital Clock - Step 2: Set Date format",
                                             "Digital Clock - Step 1: Select Date and/or Time"};
    }
    // Each row walks forward two pages and back two pages, recording every heading along the way.
    void headingsFollowTheChoice()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, headings);
        QStringList seen;
        bool timeBeforeDateEnabled = false;
        QString lastCaption;
        runWizard([&](ClockWizard& wizard) {
            // The label is found by its object name, which is the option's label string, and
            // clicking it selects that option.
            click(wizard.findChild<QLabel*>(label));
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            seen << heading(wizard);
            // The time-before-date box is read wherever page 3 shows. The expected value below
            // holds that it is enabled only when date and time are both chosen.
            if (wizard.CurrentPage() == 3)
                timeBeforeDateEnabled = child<QCheckBox>(wizard, ClockWizard::ShowTimeBeforeDateCheck)->isEnabled();
            // On the date page a format must be picked first. Without it, Next stays on the page
            // and raises a message, and the check that no messages were shown would fail.
            if (wizard.CurrentPage() == 2)
                clickRow(child<QListWidget>(wizard, ClockWizard::DateFormatList), 4);
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            seen << heading(wizard);
            if (wizard.CurrentPage() == 3)
                timeBeforeDateEnabled = child<QCheckBox>(wizard, ClockWizard::ShowTimeBeforeDateCheck)->isEnabled();
            // The caption is read on the last page reached going forward. It reads "&Done" when
            // that page is the look page and "&Next >>" when "both" still has a page to go.
            lastCaption = child<QPushButton>(wizard, DialogPart::NextButton)->text();
            click(child<QPushButton>(wizard, DialogPart::PreviousButton));
            seen << heading(wizard);
            click(child<QPushButton>(wizard, DialogPart::PreviousButton));
            seen << heading(wizard);
            click(child<QPushButton>(wizard, DialogPart::CancelButton));
            return wizard.result();
        });
        QCOMPARE(seen, headings);
        QVERIFY(ui().messages.isEmpty());
        // A row is expected to show the box enabled only when its label is the third one, for both
        // date and time.
        QCOMPARE(timeBeforeDateEnabled, label == ClockWizard::DateTimeLabels[2]);
        QCOMPARE(lastCaption, label == ClockWizard::DateTimeLabels[2] ? QString("&Next >>") : QString("&Done"));
        QVERIFY(handedBack.isEmpty());
    }

    // A date to show needs a format: the wizard stays on the date page with
    // its step. The message comes up over the wizard, and when it closes
    // (leaving no window active for a moment, as a window manager does) the
    // keys come back to the wizard's list of formats.
    void dateFormatMessageKeepsTheStep_data()
    {
        // The option is an index into DateTimeOption. Only the rows that show a date are listed,
        // because the time-only walk never reaches the date page.
        QTest::addColumn<int>("option");
        QTest::newRow("date only") << 0;
        QTest::newRow("both") << 2;
    }
    void dateFormatMessageKeepsTheStep()
    {
        QFETCH(int, option);
        runWizard([&](ClockWizard& wizard) {
            click(child<QRadioButton>(wizard, ClockWizard::DateTimeOption(option)));
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            // The answer is set just before the Next that lacks a format. The message box is then
            // shown and closed as a user would close it, with no window active for a moment before
            // focus comes back.
            ui().afterMessage = &Gui::messageBoxShownAndClosed;
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            [&] {
                QCOMPARE(ui().lastMessage(), QString("Please select a Date format from the list below."));
                // The message is owned by the wizard, so it comes up over the wizard and not over
                // the page.
                QCOMPARE(ui().messageOwners.last().data(), static_cast<QWidget*>(&wizard));
                // QTRY_COMPARE polls, because the wizard becomes active again only after the
                // window manager reacts to the message closing.
                QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&wizard));
                QCOMPARE(focused(), child(wizard, ClockWizard::DateFormatList));
                QCOMPARE(heading(wizard), QString("Digital Clock - Step 2: Set Date format"));
                // The stack's StepPage(1) is the widget that CurrentPage counts as page 2. It is
                // also step 2, so the date page did not move on.
                QCOMPARE(child<QStackedWidget>(wizard, ClockWizard::Pages)->currentWidget(),
                         child(wizard, ClockWizard::StepPage(1)));
                QCOMPARE(wizard.CurrentPage(), 2);
                QCOMPARE(wizard.CurrentStep(), 2);
            }();
            // Picking row 0 satisfies the check, so the next Next moves on without a second
            // message.
            clickRow(child<QListWidget>(wizard, ClockWizard::DateFormatList), 0);
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            [&] {
                QCOMPARE(heading(wizard), option == 0 ? QString("Digital Clock - Step 3: Set clock properties")
                                                      : QString("Digital Clock - Step 3: Set Time format"));
            }();
            click(child<QPushButton>(wizard, DialogPart::CancelButton));
            return wizard.result();
        });
        // Exactly one message means the check fired once and did not fire again after a format was
        // picked.
        QCOMPARE(ui().messages.size(), 1);
    }

    // The look page: colours and fonts from the shared dialogs, typed size
    // and padding, the arrows of the padding box; Done writes the code.
    void lookPageAndDone()
    {
        // Answers are used in the order the dialogs open: the font colour swatch is clicked first,
        // then the background swatch, then More Fonts. Swapping the clicks would swap the colours.
        ui().answerColor(QColor(0x12, 0x34, 0x56));   // font colour
        ui().answerColor(QColor(255, 255, 0));         // background
        ui().answerFont(QFont("Verdana", 14));
        ClockSettings expected;
        runWizard([&](ClockWizard& wizard) {
            click(child<QRadioButton>(wizard, ClockWizard::DateTimeOption(2)));
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            // Row 4 is the format whose text, "11/28/01", appears in expected.dateFormat below.
            clickRow(child<QListWidget>(wizard, ClockWizard::DateFormatList), 4);   // 11/28/01
            click(child<QCheckBox>(wizard, ClockWizard::DayOfWeekCheck));
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            click(child<QCheckBox>(wizard, ClockWizard::ShowSecondsCheck));
            // This box can be clicked only because "both" was chosen; headingsFollowTheChoice
            // shows it disabled otherwise.
            click(child<QCheckBox>(wizard, ClockWizard::ShowTimeBeforeDateCheck));
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            click(child<ColorSwatch>(wizard, ClockWizard::FontColorSwatch));
            click(child<ColorSwatch>(wizard, ClockWizard::BackgroundColorSwatch));
            click(child<QPushButton>(wizard, ClockWizard::MoreFontsButton));
            [&] {
                // The answered colours become upper-case hex: 0x12, 0x34, 0x56 gives "#123456",
                // and 255, 255, 0 gives "#FFFF00".
                QCOMPARE(wizard.FontColorHex(), QString("#123456"));
                QCOMPARE(wizard.BackgroundColorHex(), QString("#FFFF00"));
                // Once a background colour is chosen, the swatch drops its "Click to Select Color"
                // caption.
                QVERIFY(child<ColorSwatch>(wizard, ClockWizard::BackgroundColorSwatch)->caption().isEmpty());
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontBox)->currentText(), QString("Verdana"));
                // The font dialog's Verdana is not among the 10 stock fonts, so it is added to the
                // font box, which then counts 11.
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontBox)->count(), 11);
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontSizeBox)->currentText(), QString("14"));
            }();
            [&] { QVERIFY(choose(child<QComboBox>(wizard, ClockWizard::FontStyleBox), "Bold Italic")); }();
            // The typed size 16 replaces the 14 that the font dialog set, and 16 is what
            // expected.fontSize holds.
            typeInto(child<QComboBox>(wizard, ClockWizard::FontSizeBox), "16");
            // Padding is taken as typed, units and all, and written out as "5px".
            typeInto(child<QLineEdit>(wizard, ClockWizard::PaddingBox), "5px");
            click(child<QPushButton>(wizard, DialogPart::NextButton));   // Done
            return wizard.result();
        });
        expected.show = ClockShows::Both;
        expected.dateFormat = "11/28/01";
        expected.dayOfWeek = true;
        expected.showSeconds = true;
        expected.timeBeforeDate = true;
        expected.fontColorHex = "#123456";
        expected.backgroundColorHex = "#FFFF00";
        expected.fontStyle = "Bold Italic";
        expected.font = "Verdana";
        expected.fontSize = "16";
        expected.padding = "5px";
        // The reference code comes from the same settings. The heads are compared line by line on
        // CRLF, so a mismatch names the line that differs.
        const EffectCode code = CreateCode(expected);
        QCOMPARE(handedBack.head.split("\r\n"), code.head.split("\r\n"));
        QCOMPARE(handedBack.body, code.body);
        // The body starts with the layer, which carries the background colour.
        QVERIFY(handedBack.body.startsWith("<LAYER ID='lyrClock' bgcolor='#FFFF00'></LAYER>\r\n"));
    }

    // Typed look values stand in a script string: they never end it, nor the script.
    void typedValuesStayInTheScriptString()
    {
        runWizard([&](ClockWizard& wizard) {
            // With the default option, date only, Next goes to the date page. Picking row 2 then
            // lets the second Next reach the look page.
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            clickRow(child<QListWidget>(wizard, ClockWizard::DateFormatList), 2);
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            // The padding text holds a double quote and a closing script tag, and both must stay
            // inside the generated script string.
            typeInto(child<QLineEdit>(wizard, ClockWizard::PaddingBox), "4\"</script>");
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            return wizard.result();
        });
        // In the script string the quote becomes \" and "</" becomes "<\/". In this C++ literal,
        // "\\\"" is backslash-quote and "<\\/script>" is <\/script>.
        QVERIFY(handedBack.head.contains("\r\n       strClock = \"<span style=';font-family:Arial;font-size:12pt;"
                                         "padding:4\\\"<\\/script>'>\" + strClock + \"</span>\"\r\n"));
        // The head contains exactly one closing SCRIPT tag, matched in any case, so the typed tag
        // did not become a second one.
        QCOMPARE(handedBack.head.count("</SCRIPT>", Qt::CaseInsensitive), 1);
        // In the body the typed text stands inside a single-quoted style attribute, where it is
        // written as typed.
        QVERIFY(handedBack.body.contains("style=';font-family:Arial;font-size:12pt;padding:4\"</script>'>"));
    }

    // Cancelled colour and font dialogs change nothing; the arrows step the padding.
    void cancelledDialogsAreSilent()
    {
        // No colour or font answer is queued here. The checks below expect both dialogs to leave
        // every value as it was.
        runWizard([&](ClockWizard& wizard) {
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            clickRow(child<QListWidget>(wizard, ClockWizard::DateFormatList), 2);
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            click(child<ColorSwatch>(wizard, ClockWizard::BackgroundColorSwatch));
            click(child<QPushButton>(wizard, ClockWizard::MoreFontsButton));
            click(child<UpDown>(wizard, ClockWizard::PaddingUpDown)->findChild<QWidget*>("up"));
            // The padding starts at 2, as loadsWithItsDefaults shows, so two clicks on the up
            // arrow give 4.
            click(child<UpDown>(wizard, ClockWizard::PaddingUpDown)->findChild<QWidget*>("up"));
            [&] {
                QCOMPARE(child<ColorSwatch>(wizard, ClockWizard::BackgroundColorSwatch)->caption(),
                         QString("Click to Select Color"));
                QVERIFY(wizard.BackgroundColorHex().isEmpty());
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontBox)->currentText(), QString("Arial"));
                QCOMPARE(child<QComboBox>(wizard, ClockWizard::FontSizeBox)->currentText(), QString("12"));
                QCOMPARE(child<QLineEdit>(wizard, ClockWizard::PaddingBox)->text(), QString("4"));
            }();
            click(child<QPushButton>(wizard, DialogPart::NextButton));
            return wizard.result();
        });
        QVERIFY(ui().messages.isEmpty());
        // With no background chosen, the layer's bgcolor stays empty. The span carries the stock
        // font, the stock size and the padding stepped to 4.
        QVERIFY(handedBack.body.startsWith("<LAYER ID='lyrClock' bgcolor=''></LAYER>\r\n<SPAN ID='spnClock' "
                                         "style=';font-family:Arial;font-size:12pt;padding:4'>"));
    }
};

CORVANE_TEST_MAIN(TestClockWizard)
#include "test_clockwizard.moc"
