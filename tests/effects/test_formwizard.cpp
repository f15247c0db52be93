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

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using Steps::child;

class TestFormWizard : public QObject, public DialogSession {
    Q_OBJECT

    void openWizard() { session.active()->Action(MenuItem::FormWizard)->trigger(); }
    static PictureLabelButton* palette(QDialog& d, int type) { return child<PictureLabelButton>(d, QString("Pellwick1(%1)").arg(type)); }
    // The mouse moved over a point of a widget of the dialog (its middle by default).
    static void moveOnto(QDialog& d, QWidget* widget, QPoint at = {})
    {
        QTest::mouseMove(d.windowHandle(), widget->mapTo(&d, at.isNull() ? widget->rect().center() : at));
    }
    static bool shown(QDialog& d, const QString& name) { return child(d, name)->isVisibleTo(&d); }

private slots:
    void init() { reset(); }
    void cleanup() { finish(); }

    void openedByTheMenuAndTheToolbar()
    {
        MainWindow& window = session.start();
        QAction* item = session.active()->Action(MenuItem::FormWizard);
        QCOMPARE(item->text(), QString("&Form Wizard..."));
        QVERIFY(item->isEnabled());
        QAction* button = window.toolbars()->Button(Gui::child<QToolBar>(window, "tbrInsert"), "Form Wizard");
        QVERIFY(button && button->isEnabled());
        button->trigger();
        QCOMPARE(ui().dialogsShown, QStringList{"FormElement"});
    }

    void workedExample_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("form");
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
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        TextControl* box = document("A\r\nB", 3);
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "Form Wizard", "caption");
            expectFocus("txtFormName", "focus at opening");
            Steps::grab(d, "FormElement-step1");
            Steps::type("order");
            Steps::tick(child<QCheckBox>(d, "Check4"));
            expectFocus("Text7", "focus after the mail option");
            Steps::type("ADDRESS");
            Steps::click(child(d, "Command4"));
            Steps::click(palette(d, 0));
            expectFocus("txtFieldLabel", "focus after Text box");
            Steps::type("Name: ");
            Steps::typeInto(d, "txtName", "n");
            Steps::grab(d, "FormElement-textbox");
            Steps::click(child(d, "cmdInsertFormField"));
            expect(child<QLineEdit>(d, "txtName")->text().isEmpty() && Steps::focusedName() == "txtFieldLabel",
                   "boxes emptied for the next field");
            // A text area's default text stands alone between its tags.
            Steps::click(palette(d, 1));
            Steps::typeInto(d, "txtFieldLabel", "Note: ");
            Steps::typeInto(d, "txtName", "c");
            Steps::typeInto(d, "txtValue", "Hello");
            Steps::typeInto(d, "txtRows", "3");
            Steps::typeInto(d, "txtColumns", "20");
            Steps::click(child(d, "cmdInsertFormField"));
            Steps::click(palette(d, 8));
            expectFocus("txtName", "focus after Submit button");
            Steps::typeInto(d, "txtValue", "Send");
            Steps::click(child(d, "cmdInsertFormField"));
            Steps::click(child(d, "cmdDone"));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), "A\r\n" + form + "B");
        QCOMPARE(ui().messages.size(), 1);
        // The folder named is where the instructions really are.
        const QString folder = ResourcePath("forms");
        QCOMPARE(ui().lastMessage(), QString("To implement this Form correctly, please refer to the Forms topic found in "
                                             "the Corvane help file\r\nor read the instruct.html file found in the ")
                                         + folder + " directory.");
        QVERIFY(QFileInfo(folder + "/instruct.html").isFile());
        QCOMPARE(session.window->focusWidget(), static_cast<QWidget*>(box));
    }

    void theFormStepsMessages()
    {
        TextControl* box = document("AB", 1);
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            auto next = [&] { Steps::click(child(d, "Command4")); };
            Steps::typeInto(d, "Text2", "x.cgi");
            next();
            expect(ui().lastMessage() == "Choose a Form Method.", "no method");
            Steps::tick(child<QRadioButton>(d, "Option3"));
            expectFocus("Text2", "a method sends the focus to the action");
            expect(!shown(d, "lblOptional2"), "the action is no longer optional");
            Steps::typeInto(d, "Text2", "");
            next();
            expect(ui().lastMessage() == "Input a Form Action in the text box.", "no action");
            expectFocus("Text2", "focus on the action");
            auto* mail = child<QCheckBox>(d, "Check4");
            Steps::tick(mail);
            expect(child<QLineEdit>(d, "Text2")->text() == "formmail.cgi", "the mail script's action");
            expect(child<QRadioButton>(d, "Option4")->isChecked(), "POST chosen");
            next();
            expect(ui().lastMessage() == "Enter your email address in the box below.", "no address");
            expectFocus("Text7", "focus on the address");
            Steps::type("me@example.org");
            Steps::tick(mail);
            expect(child<QLineEdit>(d, "Text2")->text().isEmpty(), "unticked: no action");
            expect(!child<QRadioButton>(d, "Option3")->isChecked() && !child<QRadioButton>(d, "Option4")->isChecked(),
                   "unticked: no method");
            expect(!shown(d, "Text7") && child<QLineEdit>(d, "Text7")->text() == "me@example.org", "address kept hidden");
            expect(shown(d, "Picture1") && ui().messages.size() == 3, "the form step stays");
            Steps::click(child(d, "cmdCancel1"));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("AB"));
    }

    void anEmptyFormWithoutFields()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("AB", 1);
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            const int width = d.width();
            Steps::click(child(d, "Command4"));
            // Like the other wizards: the page with Done, Cancel and Help at
            // once; Insert Form Field comes with a field type.
            expect(!shown(d, "Picture1") && shown(d, "Picture4") && shown(d, "Picture2"), "palette and page");
            expect(shown(d, "cmdDone") && shown(d, "cmdCancel2") && shown(d, "cmdHelp2") && !shown(d, "cmdInsertFormField"),
                   "the buttons before a field type");
            Steps::grab(d, "FormElement-no-type-yet");
            expect(d.width() == width, "the window keeps its width at Next");
            Steps::click(palette(d, 0));
            expect(d.width() == width, "and when a field type is chosen");
            expect(shown(d, "cmdInsertFormField"), "Insert Form Field with a field type");
            Steps::click(palette(d, 7));
            Steps::click(child(d, "cmdDone"));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("A<form>\r\n</form>B"));
    }

    void theArrangementFollowsTheType()
    {
        document("", 0);
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::click(child(d, "Command4"));
            Steps::click(palette(d, 0));
            Steps::typeInto(d, "txtName", "abc");
            Steps::click(palette(d, 6));
            expect(child<QLineEdit>(d, "txtName")->text() == "abc", "Image keeps the typed name");
            expect(!shown(d, "txtFieldLabel") && !shown(d, "lblValue") && shown(d, "txtSrc"), "Image rows");
            expect(shown(d, "lblRequired(0)") && shown(d, "lblRequired(2)") && !shown(d, "lblOptional(4)"), "Image markers");
            expect(child<QLabel>(d, "lblTitle")->text() == " Image", "Image title");
            Steps::grab(d, "FormElement-image");
            Steps::click(palette(d, 8));
            expect(shown(d, "lblOptional(4)") && !shown(d, "lblRequired(0)"), "Submit: name optional");
            expect(child<QLabel>(d, "lblValue")->text() == "Button text:" && shown(d, "lblRequired(1)"),
                   "Submit: button text required");
            Steps::click(palette(d, 9));
            expect(!shown(d, "txtName") && shown(d, "txtValue") && !shown(d, "txtSize") && !shown(d, "txtSrc"),
                   "Reset: the Value row only");
            Steps::click(palette(d, 2));
            expect(child<QLabel>(d, "lblValue")->text() == "Multiple:" && shown(d, "chkMultiple") && !shown(d, "txtValue"),
                   "Dropdown: the Multiple box");
            expect(child(d, "chkMultiple")->toolTip() == "Allows users to select multiple menu items", "Dropdown hint");
            Steps::grab(d, "FormElement-dropdown");
            Steps::click(child(d, "cmdCancel2"));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    void hoverLooks()
    {
        document("", 0);
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::click(child(d, "Command4"));
            Steps::click(palette(d, 1));   // chosen and latched by the click, then unlatched by the window
            moveOnto(d, palette(d, 3));
            expect(palette(d, 3)->Hovered(), "hover look on the button under the mouse");
            palette(d, 3)->setLatched(true);
            moveOnto(d, palette(d, 4));
            expect(palette(d, 3)->Hovered() && palette(d, 4)->Hovered(), "a latched button keeps its hover look");
            moveOnto(d, palette(d, 5));
            expect(!palette(d, 4)->Hovered() && palette(d, 5)->Hovered(), "the next button ends the hover look");
            expect(palette(d, 1)->LookFlag() && !palette(d, 3)->LookFlag(), "only the chosen type looks chosen");
            QWidget* panel = child(d, "Picture4");
            moveOnto(d, panel, QPoint(panel->width() / 2, panel->height() - 4));
            expect(!palette(d, 3)->Hovered() && !palette(d, 5)->Hovered(), "the panel ends every hover look");
            Steps::click(child(d, "cmdCancel2"));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    void theOptionEditor()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("", 0);
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            auto& form = static_cast<FormWizard&>(d);
            Steps::click(child(d, "Command4"));
            Steps::click(palette(d, 2));
            Steps::typeInto(d, "txtName", "m");
            Steps::click(child(d, "cmdInsertFormField"));
            expect(child<QLabel>(d, "lblMaxLength")->text() == "Option:" && Steps::focusedName() == "txtMaxlength",
                   "the option editor");
            expect(!child(d, "cmdDone")->isEnabled() && shown(d, "cmdInsertMenuItem") && !shown(d, "txtName"),
                   "editor buttons");
            Steps::grab(d, "FormElement-options");
            Steps::typeInto(d, "txtSrc", "v");
            Steps::click(child(d, "cmdInsertMenuItem"));
            expect(ui().lastMessage() == "Please enter required attribute.", "an empty item is refused");
            expect(child<QLineEdit>(d, "txtSrc")->text().isEmpty() && Steps::focusedName() == "txtMaxlength",
                   "the option boxes emptied");
            Steps::click(palette(d, 4));
            expect(ui().lastMessage() == "Please finish creating the Pulldown menu", "palette refused");
            expect(form.CurrentFieldType() == 2 && shown(d, "cmdInsertMenuItem") && !palette(d, 4)->LookFlag(),
                   "the editor stays, the button plain");
            Steps::typeInto(d, "txtMaxlength", "One");
            Steps::click(child(d, "cmdInsertMenuItem"));
            Steps::click(child(d, "cmdDropdownDone"));
            expect(child(d, "cmdDone")->isEnabled() && shown(d, "chkMultiple") && !shown(d, "cmdDropdownDone"),
                   "back to the dropdown menu");
            Steps::click(child(d, "cmdDone"));
            return d.result();
        });
        openWizard();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("<form>\r\n\t<select name=\"m\" id=\"m\"><br>\r\n\r\n\t<option>One\r\n</select>\r\n</form>"));
    }

    void oneFieldInPlaceOfTheSelection()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("aXYZb", 1, 3);
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "Insert Form Field", "caption");
            expect(!shown(d, "Picture1") && !shown(d, "Picture4") && !shown(d, "cmdDone"), "the field page alone");
            expect(palette(d, 0)->LookFlag() && palette(d, 0)->CaptionColor() == palette(d, 0)->HoverColor(),
                   "the type's button chosen");
            expectFocus("txtFieldLabel", "focus in the label");
            Steps::grab(d, "FormElement-single");
            Steps::type("Name: ");
            Steps::typeInto(d, "txtName", "user");
            Steps::typeInto(d, "txtSize", "20");
            Steps::click(child(d, "cmdInsertFormField"));
            expect(!d.isVisible(), "closed after the field");
            return d.result();
        });
        QVERIFY(Dialogs::Open(DialogName::FormWizard, 0));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("aName: <input type=\"text\" name=\"user\" id=\"user\" size=\"20\">b"));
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
        ui().onDialog("FormElement", [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            if (onFieldPage) {
                Steps::click(child(d, "Command4"));
                Steps::click(palette(d, 0));
                Steps::typeInto(d, "txtName", "q");
                Steps::click(child(d, "cmdInsertFormField"));
                Steps::click(child(d, "cmdHelp2"));
                Steps::click(child(d, "cmdCancel2"));
            } else {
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
        QCOMPARE(help->Topic(), 23);
        QVERIFY(HelpWindow::PageFor(23).endsWith("/23.html"));
    }

    // With the wizard's own event loop running, as for a user: after Done
    // and its message the next keys go into the page, after the form.
    void keysGoBackToThePageAfterDone()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("AB", 1);
        ui().onDialog("FormElement", [](QDialog& d) { return d.exec(); });
        KeyboardUser user;
        // Enter is Next; Alt+D Done with Form, from the field type palette.
        user.waitForActive("FormElement").press(Qt::Key_Return).press(Qt::Key_D, Qt::AltModifier);
        user.waitUntilClosed("FormElement").type("X");
        user.start();
        openWizard();
        QVERIFY2(user.finish(), qPrintable(user.problems.join("\n")));
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(box->Text(), QString("A<form>\r\n</form>XB"));
    }
};

CORVANE_TEST_MAIN(TestFormWizard)
#include "test_formwizard.moc"
