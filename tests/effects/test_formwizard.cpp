// The form field window on a running main window: the Form Wizard from the
// Insert menu with its form step, palette, attribute page and option editor,
// and the single-field dialog the shortcut bar opens.

#include "DialogSession.h"
#include "KeyboardUser.h"
#include "core/DialogNames.h"
#include "ModalDialogSteps.h"

#include "core/DialogRegistry.h"
#include "core/Folders.h"
#include "core/SettingsStore.h"
#include "effects/FormWizard.h"
#include "effects/PictureLabelButton.h"
#include "mainwindow/HelpWindow.h"
#include "core/MenuItemNames.h"
#include "mainwindow/MainToolbars.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using Steps::child;

// Each test registers a handler with ui().onDialog before triggering the window; the handler
// drives the dialog step by step and returns its result, while expect and expectFocus collect
// failures in problems, which the test checks once the window has closed.
class TestFormWizard : public QObject, public DialogSession {
    Q_OBJECT

    void openWizard() { session.active()->Action(MenuItem::FormWizard)->trigger(); }
    // Finds the palette button for a field type number by the object name
    // FormWizard::FieldTypeButton gives it.
    static PictureLabelButton* palette(QDialog& d, int type) { return child<PictureLabelButton>(d, FormWizard::FieldTypeButton(type)); }
    // The mouse moved over a point of a widget of the dialog (its middle by default).
    static void moveOnto(QDialog& d, QWidget* widget, QPoint at = {})
    {
        // The move is sent to the dialog's window handle, so the point is mapped into dialog
        // coordinates first; a null point stands for the widget's centre.
        QTest::mouseMove(d.windowHandle(), widget->mapTo(&d, at.isNull() ? widget->rect().center() : at));
    }
    // isVisibleTo(&d) judges visibility relative to the dialog, so a widget counts as shown
    // whenever it and its parents up to the dialog are not hidden.
    static bool shown(QDialog& d, const QString& name) { return child(d, name)->isVisibleTo(&d); }

private slots:
    // Each test starts from a reset environment and is finished afterwards, so the handlers and
    // messages of one test do not reach the next.
    void init() { reset(); }
    void cleanup() { finish(); }

    void openedByTheMenuAndTheToolbar()
    {
        MainWindow& window = session.start();
        QAction* item = session.active()->Action(MenuItem::FormWizard);
        QCOMPARE(item->text(), QString("&Form Wizard..."));
        QVERIFY(item->isEnabled());
        // The Insert toolbar's "Form Wizard" button must be enabled and open the same window as
        // the menu item, recorded by name in dialogsShown.
        QAction* button = window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::InsertToolbar), "Form Wizard");
        QVERIFY(button && button->isEnabled());
        button->trigger();
        QCOMPARE(ui().dialogsShown, QStringList{FormWizard::WindowName});
    }

    void workedExample_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("form");
        // ADDRESS is the address typed in the wizard and becomes the recipient's value; the form
        // closes with no line break, so "B" follows "</form>" directly.
        QTest::newRow("lower") << false
                               << "<form method=\"POST\" ACTION=\"formmail.cgi\" name=\"order\" id=\"order\">\r\n"
                                  "\t<input type=\"hidden\" name=\"subject\" value=\"Form Submission\">\r\n"
                                  "\t<input type=\"hidden\" name=\"recipient\" value=\"ADDRESS\">\r\n"
                                  "\tName: <input type=\"text\" name=\"n\" id=\"n\"><br>\r\n"
                                  "\tNote: <textarea  name=\"c\" id=\"c\" rows=\"3\" cols=\"20\">Hello</textarea><br>\r\n"
                                  "\t<input type=\"submit\" value=\"Send\"><br>\r\n"
                                  "</form>";
        QTest::newRow("upper") << true
                               << "<FORM method=\"POST\" ACTION=\"formmail.cgi\" name=\"order\" id=\"order\">\r\n"
                                  "\t<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
                                  "\t<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"ADDRESS\">\r\n"
                                  "\tName: <INPUT TYPE=\"TEXT\" NAME=\"n\" ID=\"n\"><br>\r\n"
                                  "\tNote: <TEXTAREA  NAME=\"c\" ID=\"c\" ROWS=\"3\" COLS=\"20\">Hello</TEXTAREA><br>\r\n"
                                  "\t<INPUT TYPE=\"SUBMIT\" VALUE=\"Send\"><br>\r\n"
                                  "</FORM>";
    }
    void workedExample()
    {
        QFETCH(bool, upper);
        QFETCH(QString, form);
        // The wizard reads the tag case from the saved setting Miscellaneous/TagCase rather than
        // from prefs.
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        // The caret at 3 sits after "A\r\n", which is why the form lands between that line break
        // and "B".
        TextControl* box = document("A\r\nB", 3);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            // If the dialog does not show, the handler returns -1 at once instead of driving steps
            // on a window that is not there.
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "Form Wizard", "caption");
            expectFocus(FormWizard::FormNameBox, "focus at opening");
            Steps::grab(d, "FormElement-step1");
            Steps::type("order");
            // Ticking the mail option moves the focus into the address box, so the next type goes
            // there.
            Steps::tick(child<QCheckBox>(d, FormWizard::MailScriptCheck));
            expectFocus(FormWizard::EmailBox, "focus after the mail option");
            Steps::type("ADDRESS");
            Steps::click(child(d, FormWizard::NextButton));
            // Palette button 0 is the text box; choosing it puts the focus in the label box.
            Steps::click(palette(d, 0));
            expectFocus(FormWizard::FieldLabelBox, "focus after Text box");
            Steps::type("Name: ");
            // typeInto fills a named box, while type sends keys to whichever widget has the focus.
            Steps::typeInto(d, FormWizard::NameBox, "n");
            Steps::grab(d, "FormElement-textbox");
            Steps::click(child(d, FormWizard::InsertFieldButton));
            // After each Insert Form Field the boxes are emptied and the focus goes back to the
            // label, ready for the next field.
            expect(child<QLineEdit>(d, FormWizard::NameBox)->text().isEmpty()
                   && Steps::focusedName() == FormWizard::FieldLabelBox,
                   "boxes emptied for the next field");
            // A text area's default text stands alone between its tags.
            Steps::click(palette(d, 1));
            Steps::typeInto(d, FormWizard::FieldLabelBox, "Note: ");
            Steps::typeInto(d, FormWizard::NameBox, "c");
            Steps::typeInto(d, FormWizard::ValueBox, "Hello");
            Steps::typeInto(d, FormWizard::RowsBox, "3");
            Steps::typeInto(d, FormWizard::ColumnsBox, "20");
            Steps::click(child(d, FormWizard::InsertFieldButton));
            // Submit shows no label row, since labels appear only for types up to the radio
            // button, so the focus starts in the name box.
            Steps::click(palette(d, 8));
            expectFocus(FormWizard::NameBox, "focus after Submit button");
            // Only a value is given, so the submit line carries no name or id, as in the expected
            // form.
            Steps::typeInto(d, FormWizard::ValueBox, "Send");
            Steps::click(child(d, FormWizard::InsertFieldButton));
            Steps::click(child(d, FormWizard::DoneButton));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), "A\r\n" + form + "B");
        // Exactly one message is shown, the instructions message checked below.
        QCOMPARE(ui().messages.size(), 1);
        // The folder named is where the instructions really are.
        const QString folder = ResourcePath("forms");
        QCOMPARE(ui().lastMessage(), QString("To implement this Form correctly, please refer to the Forms topic found in "
                                             "the Corvane help file\r\nor read the instruct.html file found in the ")
                                         + folder + " directory.");
        // The message's folder must really hold instruct.html.
        QVERIFY(QFileInfo(folder + "/instruct.html").isFile());
        // When the wizard closes, the focus returns to the document's text box.
        QCOMPARE(session.window->focusWidget(), static_cast<QWidget*>(box));
    }

    // The field page opens with the focus on the palette's first button,
    // its focus mark showing, whether Next was clicked or pressed.
    void theFieldPageOpensWithTheFocusMarkShowing_data()
    {
        // Both ways of leaving the form step must land the focus on palette button 0 with its
        // focus mark drawn.
        QTest::addColumn<bool>("click");
        QTest::newRow("Next clicked") << true;
        QTest::newRow("Enter pressed") << false;
    }
    void theFieldPageOpensWithTheFocusMarkShowing()
    {
        QFETCH(bool, click);
        document("AB", 1);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::type("order");
            if (click)
                Steps::click(child(d, FormWizard::NextButton));
            else
                Steps::press(Qt::Key_Return);
            expectFocus(FormWizard::FieldTypeButton(0), "focus on the field page");
            expect(Gui::focusShowsItsMark(), "the focus mark shows");
            Steps::grab(d, click ? "FormElement-fieldpage-clicked" : "FormElement-fieldpage-keys");
            Steps::click(child(d, FormWizard::FieldPageCancelButton));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    void theFormStepsMessages()
    {
        // Each refused Next shows a message and keeps the form step; the checks come in order:
        // method, then action, then address.
        TextControl* box = document("AB", 1);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            auto next = [&] { Steps::click(child(d, FormWizard::NextButton)); };
            Steps::typeInto(d, FormWizard::ActionBox, "x.cgi");
            next();
            // An action without a method is refused first.
            expect(ui().lastMessage() == "Choose a Form Method.", "no method");
            // Choosing GET moves the focus to the action box and hides its optional marker, since
            // a method makes the action required.
            Steps::tick(child<QRadioButton>(d, FormWizard::GetOption));
            expectFocus(FormWizard::ActionBox, "a method sends the focus to the action");
            expect(!shown(d, FormWizard::ActionOptionalLabel), "the action is no longer optional");
            // Emptying the action with a method chosen is refused next.
            Steps::typeInto(d, FormWizard::ActionBox, "");
            next();
            expect(ui().lastMessage() == "Input a Form Action in the text box.", "no action");
            expectFocus(FormWizard::ActionBox, "focus on the action");
            auto* mail = child<QCheckBox>(d, FormWizard::MailScriptCheck);
            // Ticking the mail script fills the action with "formmail.cgi" and chooses POST.
            Steps::tick(mail);
            expect(child<QLineEdit>(d, FormWizard::ActionBox)->text() == "formmail.cgi", "the mail script's action");
            expect(child<QRadioButton>(d, FormWizard::PostOption)->isChecked(), "POST chosen");
            // With the mail script but an empty address, Next asks for the address and focuses its
            // box.
            next();
            expect(ui().lastMessage() == "Enter your email address in the box below.", "no address");
            expectFocus(FormWizard::EmailBox, "focus on the address");
            Steps::type("me@example.org");
            // Unticking clears the action and both methods and hides the address box, but keeps
            // the typed address.
            Steps::tick(mail);
            expect(child<QLineEdit>(d, FormWizard::ActionBox)->text().isEmpty(), "unticked: no action");
            expect(!child<QRadioButton>(d, FormWizard::GetOption)->isChecked()
                   && !child<QRadioButton>(d, FormWizard::PostOption)->isChecked(),
                   "unticked: no method");
            expect(!shown(d, FormWizard::EmailBox)
                   && child<QLineEdit>(d, FormWizard::EmailBox)->text() == "me@example.org", "address kept hidden");
            // Three messages, one per refused Next, and the form step is still on screen.
            expect(shown(d, FormWizard::FormStepPage) && ui().messages.size() == 3, "the form step stays");
            Steps::click(child(d, FormWizard::FormStepCancelButton));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // Cancel on the form step leaves the document untouched.
        QCOMPARE(box->Text(), QString("AB"));
    }

    void anEmptyFormWithoutFields()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("AB", 1);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            const int width = d.width();
            // With no method, action, name or mail, Next passes straight to the field page.
            Steps::click(child(d, FormWizard::NextButton));
            // Like the other wizards: the page with Done, Cancel and Help at
            // once; Insert Form Field comes with a field type.
            expect(!shown(d, FormWizard::FormStepPage) && shown(d, FormWizard::PalettePanel)
                   && shown(d, FormWizard::FieldPage), "palette and page");
            expect(shown(d, FormWizard::DoneButton) && shown(d, FormWizard::FieldPageCancelButton)
                   && shown(d, FormWizard::FieldPageHelpButton) && !shown(d, FormWizard::InsertFieldButton),
                   "the buttons before a field type");
            Steps::grab(d, "FormElement-no-type-yet");
            // Neither Next nor choosing a type may resize the window.
            expect(d.width() == width, "the window keeps its width at Next");
            Steps::click(palette(d, 0));
            expect(d.width() == width, "and when a field type is chosen");
            expect(shown(d, FormWizard::InsertFieldButton), "Insert Form Field with a field type");
            // Choosing hidden (7) and then Done without Insert Form Field inserts no field, only
            // the empty form.
            Steps::click(palette(d, 7));
            Steps::click(child(d, FormWizard::DoneButton));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("A<form>\r\n</form>B"));
    }

    void theArrangementFollowsTheType()
    {
        document("", 0);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::click(child(d, FormWizard::NextButton));
            Steps::click(palette(d, 0));
            // Switching type keeps what was typed in the name box.
            Steps::typeInto(d, FormWizard::NameBox, "abc");
            Steps::click(palette(d, 6));
            expect(child<QLineEdit>(d, FormWizard::NameBox)->text() == "abc", "Image keeps the typed name");
            // Image shows no label or value row but a source row.
            expect(!shown(d, FormWizard::FieldLabelBox) && !shown(d, FormWizard::ValueLabel)
                   && shown(d, FormWizard::SourceBox), "Image rows");
            expect(shown(d, FormWizard::RequiredLabel(0)) && shown(d, FormWizard::RequiredLabel(2))
                   && !shown(d, FormWizard::OptionalLabel(4)), "Image markers");
            expect(child<QLabel>(d, FormWizard::TitleLabel)->text() == " Image", "Image title");
            Steps::grab(d, "FormElement-image");
            // Submit, as in Arrangement(Submit): the name row is optional and the value row,
            // captioned "Button text:", required.
            Steps::click(palette(d, 8));
            expect(shown(d, FormWizard::OptionalLabel(4)) && !shown(d, FormWizard::RequiredLabel(0)),
                   "Submit: name optional");
            expect(child<QLabel>(d, FormWizard::ValueLabel)->text() == "Button text:"
                   && shown(d, FormWizard::RequiredLabel(1)),
                   "Submit: button text required");
            // Reset shows the value row alone, matching Arrangement(Reset).rows.
            Steps::click(palette(d, 9));
            expect(!shown(d, FormWizard::NameBox) && shown(d, FormWizard::ValueBox) && !shown(d, FormWizard::SizeBox)
                   && !shown(d, FormWizard::SourceBox),
                   "Reset: the Value row only");
            // The dropdown's value row is captioned "Multiple:" and holds the check box in place
            // of a value box.
            Steps::click(palette(d, 2));
            expect(child<QLabel>(d, FormWizard::ValueLabel)->text() == "Multiple:"
                   && shown(d, FormWizard::MultipleCheck) && !shown(d, FormWizard::ValueBox),
                   "Dropdown: the Multiple box");
            expect(child(d, FormWizard::MultipleCheck)->toolTip() == "Allows users to select multiple menu items",
                   "Dropdown hint");
            Steps::grab(d, "FormElement-dropdown");
            Steps::click(child(d, FormWizard::FieldPageCancelButton));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    // Hovered follows the mouse over palette buttons, LookFlag marks the chosen type only, and a
    // latched button keeps its hover look when the mouse leaves.
    void hoverLooks()
    {
        document("", 0);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::click(child(d, FormWizard::NextButton));
            Steps::click(palette(d, 1));   // chosen and latched by the click, then unlatched by the window
            moveOnto(d, palette(d, 3));
            expect(palette(d, 3)->Hovered(), "hover look on the button under the mouse");
            // The button is latched directly here to test that rule apart from clicking.
            palette(d, 3)->setLatched(true);
            moveOnto(d, palette(d, 4));
            expect(palette(d, 3)->Hovered() && palette(d, 4)->Hovered(), "a latched button keeps its hover look");
            moveOnto(d, palette(d, 5));
            // Moving to another button ends the hover look of the unlatched button left behind.
            expect(!palette(d, 4)->Hovered() && palette(d, 5)->Hovered(), "the next button ends the hover look");
            expect(palette(d, 1)->LookFlag() && !palette(d, 3)->LookFlag(), "only the chosen type looks chosen");
            QWidget* panel = child(d, FormWizard::PalettePanel);
            // A point at the panel's middle, 4 pixels above its bottom edge, ends every hover
            // look, latched or not.
            moveOnto(d, panel, QPoint(panel->width() / 2, panel->height() - 4));
            expect(!palette(d, 3)->Hovered() && !palette(d, 5)->Hovered(), "the panel ends every hover look");
            Steps::click(child(d, FormWizard::FieldPageCancelButton));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    void theOptionEditor()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("", 0);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            // The cast gives access to CurrentFieldType, which the dialog base class does not
            // have.
            auto& form = static_cast<FormWizard&>(d);
            Steps::click(child(d, FormWizard::NextButton));
            Steps::click(palette(d, 2));
            Steps::typeInto(d, FormWizard::NameBox, "m");
            // Inserting a dropdown start switches the page to the option editor: the max length
            // box is relabelled "Option:" and takes the option's text, Done is disabled and Insert
            // Menu Item appears.
            Steps::click(child(d, FormWizard::InsertFieldButton));
            expect(child<QLabel>(d, FormWizard::MaxLengthLabel)->text() == "Option:"
                   && Steps::focusedName() == FormWizard::MaxLengthBox,
                   "the option editor");
            expect(!child(d, FormWizard::DoneButton)->isEnabled() && shown(d, FormWizard::InsertMenuItemButton)
                   && !shown(d, FormWizard::NameBox),
                   "editor buttons");
            Steps::grab(d, "FormElement-options");
            // The source box holds the option's value; an item with a value but no option text is
            // refused and both option boxes are emptied.
            Steps::typeInto(d, FormWizard::SourceBox, "v");
            Steps::click(child(d, FormWizard::InsertMenuItemButton));
            expect(ui().lastMessage() == "Please enter required attribute.", "an empty item is refused");
            expect(child<QLineEdit>(d, FormWizard::SourceBox)->text().isEmpty()
                   && Steps::focusedName() == FormWizard::MaxLengthBox,
                   "the option boxes emptied");
            // While the editor is open the palette refuses another type with a message, the
            // dropdown stays the current type and the clicked button does not take the chosen
            // look.
            Steps::click(palette(d, 4));
            expect(ui().lastMessage() == "Please finish creating the Pulldown menu", "palette refused");
            expect(form.CurrentFieldType() == 2 && shown(d, FormWizard::InsertMenuItemButton)
                   && !palette(d, 4)->LookFlag(),
                   "the editor stays, the button plain");
            // An option with text but no value becomes a plain "<option>One".
            Steps::typeInto(d, FormWizard::MaxLengthBox, "One");
            Steps::click(child(d, FormWizard::InsertMenuItemButton));
            // Dropdown Done appends the menu's end, re-enables Done and returns to the dropdown
            // page with its Multiple box.
            Steps::click(child(d, FormWizard::DropdownDoneButton));
            expect(child(d, FormWizard::DoneButton)->isEnabled() && shown(d, FormWizard::MultipleCheck)
                   && !shown(d, FormWizard::DropdownDoneButton),
                   "back to the dropdown menu");
            Steps::click(child(d, FormWizard::DoneButton));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // The select line is a wizard line, its "<br>\r\n" then the option's leading "\r\n" making
        // the empty line, and "</select>" is not indented.
        QCOMPARE(box->Text(), QString("<form>\r\n\t<select name=\"m\" id=\"m\"><br>\r\n\r\n\t<option>One\r\n</select>\r\n</form>"));
    }

    void oneFieldInPlaceOfTheSelection()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        // The selection covers "XYZ", which the inserted field replaces.
        TextControl* box = document("aXYZb", 1, 3);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "Insert Form Field", "caption");
            expect(!shown(d, FormWizard::FormStepPage) && !shown(d, FormWizard::PalettePanel)
                   && !shown(d, FormWizard::DoneButton), "the field page alone");
            // In single-field mode the requested type's button starts chosen, with its caption
            // drawn in its hover colour.
            expect(palette(d, 0)->LookFlag() && palette(d, 0)->CaptionColor() == palette(d, 0)->HoverColor(),
                   "the type's button chosen");
            expectFocus(FormWizard::FieldLabelBox, "focus in the label");
            Steps::grab(d, "FormElement-single");
            Steps::type("Name: ");
            Steps::typeInto(d, FormWizard::NameBox, "user");
            Steps::typeInto(d, FormWizard::SizeBox, "20");
            Steps::click(child(d, FormWizard::InsertFieldButton));
            // One Insert Form Field closes the window, and the field goes in as plain text,
            // without the wizard's tab or "<br>".
            expect(!d.isVisible(), "closed after the field");
            return d.result();
        });
        // Opening by dialog name with type 0 gives the single text box field, as the shortcut bar
        // does, instead of the full wizard.
        QVERIFY(Dialogs::Open(DialogName::FormWizard, 0));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("aName: <input type=\"text\" name=\"user\" id=\"user\" size=\"20\">b"));
        // No instructions message follows a single field.
        QVERIFY(ui().messages.isEmpty());
    }

    void cancelInsertsNothing_data()
    {
        QTest::addColumn<bool>("onFieldPage");
        QTest::newRow("form step") << false;
        QTest::newRow("field page") << true;
    }
    void cancelInsertsNothing()
    {
        QFETCH(bool, onFieldPage);
        TextControl* box = document("AB", 1);
        ui().onDialog(FormWizard::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            if (onFieldPage) {
                Steps::click(child(d, FormWizard::NextButton));
                Steps::click(palette(d, 0));
                Steps::typeInto(d, FormWizard::NameBox, "q");
                // A field inserted on the field page is still discarded when the wizard is
                // cancelled.
                Steps::click(child(d, FormWizard::InsertFieldButton));
                Steps::click(child(d, FormWizard::FieldPageHelpButton));
                Steps::click(child(d, FormWizard::FieldPageCancelButton));
            } else {
                // On the form step F1 opens help and Escape cancels.
                Steps::press(Qt::Key_F1);
                Steps::press(Qt::Key_Escape);
            }
            return d.result();
        });
        openWizard();
        QCOMPARE(box->Text(), QString("AB"));
        // Help (the button or F1) opened the window's own page.
        auto* help = session.window->findChild<HelpWindow*>();
        QVERIFY(help);
        // The help button and F1 both open the same help topic, whose page ends in "/23.html".
        QCOMPARE(help->Topic(), 23);
        QVERIFY(HelpWindow::PageFor(23).endsWith("/23.html"));
    }

    // With the wizard's own event loop running, as for a user: after Done
    // and its message the next keys go into the page, after the form.
    void keysGoBackToThePageAfterDone()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("AB", 1);
        // The handler runs the dialog's own exec loop, so keys reach it as a user's would, not
        // through scripted steps.
        ui().onDialog(FormWizard::WindowName, [](QDialog& d) { return d.exec(); });
        KeyboardUser user;
        // Enter is Next; Alt+D Done with Form, from the field type palette.
        user.waitForActive(FormWizard::WindowName).press(Qt::Key_Return).press(Qt::Key_D, Qt::AltModifier);
        // Once the wizard has closed, "X" is typed and must land in the document just after the
        // inserted form.
        user.waitUntilClosed(FormWizard::WindowName).type("X");
        // The key sequence is started before openWizard, because the modal exec does not return
        // until the wizard closes.
        user.start();
        openWizard();
        QVERIFY2(user.finish(), qPrintable(user.problems.join("\n")));
        QCOMPARE(ui().messages.size(), 1);
        // One message after Done, and the "X" sits between the form and "B".
        QCOMPARE(box->Text(), QString("A<form>\r\n</form>XB"));
    }
};

CORVANE_TEST_MAIN(TestFormWizard)
#include "test_formwizard.moc"
