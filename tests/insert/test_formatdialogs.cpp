// The horizontal line dialog, the three list builders and the text format
// dialog on a running main window, opened from their menu items, toolbar
// buttons and Edit Tag.

#include "DialogSession.h"

#include "core/ColorSwatch.h"
#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/Folders.h"
#include "core/MenuItemNames.h"
#include "core/SharedState.h"
#include "core/UpDown.h"
#include "insert/BulletedListDialog.h"
#include "insert/DefinitionListDialog.h"
#include "insert/HorizontalLineDialog.h"
#include "insert/NumberedListDialog.h"
#include "insert/TextFormatDialog.h"
#include "page/ImageDialog.h"
#include "styles/StyleBuilderDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

using Gui::child;

namespace {
// Shortcut to the scripted UI of the running test environment; each test registers a handler with
// onDialog before the command that opens that dialog, and the handler drives the dialog and
// returns its result.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// Shared page: "The" starts at index 27 (6+6+7+6 characters of tags plus the CRLF), and "Note" at
// 31, the two caret positions the tests take from it.
const QString kBody = "<HTML><HEAD></HEAD><BODY>\r\nThe Note here\r\n</BODY></HTML>";
} // namespace

// Each private slot is one test; dialog handlers cannot stop the test, so they record failures
// with s.expect, and the test checks s.problems with QVERIFY2 once the triggering command returns.
class TestFormatDialogs : public QObject {
    Q_OBJECT
    DialogSession s;

private slots:
    // Runs before every test so settings, scripted answers and recorded problems do not carry over
    // from the previous one.
    void init()
    {
        s.reset();
        // Keeps the save warning switched off for the whole test.
        Settings::Save("Miscellaneous", "SaveWarning", "off");
    }
    // Drops the dialog handlers and stops the main window after every test.
    void cleanup() { s.finish(); }

    // With a blank document open, every insertion command covered below must be reachable.
    void theCommandsAreEnabled()
    {
        s.document("");
        // QVERIFY2 carries the item's name, so a failure says which of the five menu items was
        // disabled.
        for (const QLatin1StringView name : {MenuItem::NumberedList, MenuItem::BulletedList, MenuItem::DescriptiveList,
                                             MenuItem::FormatText, MenuItem::HorizontalLine})
            QVERIFY2(s.menuItem(name)->isEnabled(), qPrintable(QString(name)));
        // Insert toolbar buttons are looked up by their key text.
        for (const char* key : {"Numbered List", "Bulleted List"})
            QVERIFY2(
                s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::InsertToolbar), key)->isEnabled(),
                key);
        // Format toolbar buttons, including the HR button used by the keyboard-free horizontal
        // line test.
        for (const char* key : {"Format", "HR"})
            QVERIFY2(
                s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::FormatToolbar), key)->isEnabled(),
                key);
        // Both Edit Tag entries must be registered, since editTagOnAFontTag reaches the text
        // format dialog through Dialogs::Open.
        for (const QLatin1StringView name : {DialogName::EditTagHorizontalLine, DialogName::EditTagTextFormat})
            QVERIFY2(Dialogs::IsRegistered(name), qPrintable(QString(name)));
    }

    // ---- horizontal line -------------------------------------------------------------

    void aHorizontalLine()
    {
        // HRPropsBox is 1 here, so the dialog is expected to appear from the menu item.
        Settings::Save("Miscellaneous", "HRPropsBox", "1");
        // Upper tag case is set, yet the expected rule below is written in lower case.
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // Caret at 27, just before "The", with nothing selected.
        const int caret = int(kBody.indexOf("The"));
        TextControl* box = s.document(kBody, caret);
        // First run: the defaults are checked (heading text, thickness "1") and accepted with OK
        // unchanged.
        ui().onDialog(HorizontalLineDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(child<QLabel>(d, DialogPart::HeadingLabel)->text() == "Horizontal Line", "heading");
            s.expect(child<QLineEdit>(d, HorizontalLineDialog::ThicknessBox)->text() == "1", "thickness 1");
            Gui::grab(&d, "frmHorizLine");
            Gui::click(child(d, HorizontalLineDialog::OkButton));
            // Returning the dialog's own result passes OK or Cancel back to the command.
            return d.result();
        });
        s.menuItem(MenuItem::HorizontalLine)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // The rule is inserted at the caret, 27, so the text reads "...<BODY>\r\n<hr
        // size=\"1\">The Note here...".
        QCOMPARE(box->Text(), QString(kBody).insert(caret, "<hr size=\"1\">"));

        // Second run on a fresh copy of the page, caret again before "The".
        box->setText(kBody);
        box->setSelStart(caret);
        ui().onDialog(HorizontalLineDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The up arrow is a child of the up-down control, not of the dialog; two clicks take
            // the thickness from 1 to 3.
            auto* up = child<QToolButton>(*child(d, HorizontalLineDialog::ThicknessUpDown), UpDown::UpButton);
            Gui::click(up);
            Gui::click(up);
            s.expect(child<QLineEdit>(d, HorizontalLineDialog::ThicknessBox)->text() == "3",
                     "the arrows step the thickness");
            Gui::typeInto(child(d, HorizontalLineDialog::LengthBox), "50%");
            // Gui::choose reports whether "Center" was found in the alignment list.
            s.expect(Gui::choose(child<QComboBox>(d, HorizontalLineDialog::AlignBox), "Center"), "alignment chosen");
            Gui::click(child(d, HorizontalLineDialog::NoShadingCheck));
            Gui::click(child(d, HorizontalLineDialog::OkButton));
            return d.result();
        });
        // Same dialog, this time from the Format toolbar's HR button.
        s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::FormatToolbar), "HR")->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // Attributes come out in the order size, width, align, noshade, with noshade written bare
        // and the alignment value in lower case.
        QCOMPARE(box->Text(), QString(kBody).insert(caret, "<hr size=\"3\" width=\"50%\" align=\"center\" noshade>"));
    }

    void aHorizontalLineByKeys()
    {
        // Tab walks the fields in the order they stand: thickness, length,
        // alignment, then the shading box below them.
        Settings::Save("Miscellaneous", "HRPropsBox", "1");
        const int caret = int(kBody.indexOf("The"));
        TextControl* box = s.document(kBody, caret);
        ui().onDialog(HorizontalLineDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The thickness box must hold the focus when the dialog opens, or the typed text below
            // goes elsewhere.
            s.expectFocus(HorizontalLineDialog::ThicknessBox, "at opening");
            // Ctrl+A selects the default "1" so typing "3" replaces it instead of making "13".
            QTest::keyClick(Gui::focused(), Qt::Key_A, Qt::ControlModifier);
            Gui::typeHere("3");
            QTest::keyClick(Gui::focused(), Qt::Key_Tab);
            s.expectFocus(HorizontalLineDialog::LengthBox, "after the thickness");
            Gui::typeHere("50%");
            QTest::keyClick(Gui::focused(), Qt::Key_Tab);
            s.expectFocus(HorizontalLineDialog::AlignBox, "after the length");
            // Typing into the focused alignment combo selects "Right", which appears as
            // align="right".
            Gui::typeHere("Right");
            QTest::keyClick(Gui::focused(), Qt::Key_Tab);
            s.expectFocus(HorizontalLineDialog::NoShadingCheck, "after the alignment");
            // Space ticks the shading box; Return then acts as OK, since the rule is inserted
            // afterwards.
            QTest::keyClick(Gui::focused(), Qt::Key_Space);
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            return d.result();
        });
        s.menuItem(MenuItem::HorizontalLine)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QCOMPARE(box->Text(), QString(kBody).insert(caret, "<hr size=\"3\" width=\"50%\" align=\"right\" noshade>"));
    }

    // The Edit Tag run is repeated once accepting with OK and once with Cancel.
    void editTagOnAHorizontalLine_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void editTagOnAHorizontalLine()
    {
        // Right after the BODY start tag: the rule is replaced, not doubled.
        QFETCH(bool, ok);
        // HRPropsBox is 0 here, and the dialog is still expected to open through Edit Tag.
        Settings::Save("Miscellaneous", "HRPropsBox", "0");
        // The tag mixes upper-case names with a lower-case class attribute that the dialog has no
        // field for.
        const QString tag = "<HR WIDTH=\"50%\" noshade class=\"thin\">";
        const QString page = "<HTML><BODY>" + tag + "\r\nText</BODY></HTML>";
        // "<HTML><BODY>" is 12 characters, so 14 puts the caret two characters into the HR tag.
        TextControl* box = s.document(page, 14);   // the caret inside the rule
        ui().onDialog(HorizontalLineDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The tag has no SIZE, so the thickness box is left empty rather than filled with the
            // default 1.
            s.expect(child<QLineEdit>(d, HorizontalLineDialog::ThicknessBox)->text().isEmpty(), "no thickness");
            s.expect(child<QLineEdit>(d, HorizontalLineDialog::LengthBox)->text() == "50%", "length");
            s.expect(child<QCheckBox>(d, HorizontalLineDialog::NoShadingCheck)->isChecked(), "no shading");
            Gui::typeInto(child(d, HorizontalLineDialog::LengthBox), "75%");
            Gui::click(child(d, ok ? HorizontalLineDialog::OkButton : HorizontalLineDialog::CancelButton));
            return d.result();
        });
        // Edit Tag opens the horizontal line dialog for the tag around the caret.
        s.menuItem(MenuItem::EditTag)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // With OK the old tag is replaced in place: lower-case names, width 75%, noshade kept, and
        // class="thin" carried over at the end; with Cancel the page is unchanged.
        QCOMPARE(box->Text(), ok ? QString("<HTML><BODY><hr width=\"75%\" noshade class=\"thin\">\r\nText</BODY></HTML>") : page);
        // EditTagMode must be back at 0 after the dialog, whichever button closed it.
        QCOMPARE(shared.EditTagMode, 0);
    }

    // ---- lists -------------------------------------------------------------------------

    void aNumberedList()
    {
        // Upper tag case, so OL, TYPE, START and LI appear in capitals below.
        Settings::Save("Miscellaneous", "TagCase", "upper");
        const QString page = "<BODY>\r\nApples and more\r\n</BODY>";
        // "<BODY>\r\n" is 8 characters, so the selection (8, 6) is "Apples".
        TextControl* box = s.document(page, 8, 6);
        ui().onDialog(NumberedListDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(d.windowTitle() == "Numbered (Ordered) List", "caption");
            s.expect(child<QPlainTextEdit>(d, NumberedListDialog::ListItemBox)->toPlainText() == "Apples",
                     "the selection is the first item");
            // Done stays disabled until the list holds at least one item.
            s.expect(!child(d, NumberedListDialog::DoneButton)->isEnabled(), "Done waits for an item");
            s.expect(child<QComboBox>(d, NumberedListDialog::NumberTypeBox)->currentText() == "Numbers (default)",
                     "number type");
            s.expectFocus(NumberedListDialog::ListItemBox, "at opening");
            // Add takes "Apples" into the list and empties the item box, which the refusal check
            // below relies on.
            Gui::click(child(d, NumberedListDialog::AddItemButton));
            s.expect(child(d, NumberedListDialog::DoneButton)->isEnabled(), "Done after the first item");
            s.expectFocus(NumberedListDialog::ListItemBox, "after Add");
            // Adding with the item box empty is expected to be refused with this message, with the
            // focus on ListItemBox.
            s.expectRefusal(d, NumberedListDialog::AddItemButton, "Please enter text for a Numbered List item.",
                            NumberedListDialog::ListItemBox);
            Gui::typeHere("Pears");
            s.expect(Gui::choose(child<QComboBox>(d, NumberedListDialog::NumberTypeBox), "Uppercase letters (A)"),
                     "type chosen");
            // A start of 0 is refused at Done, and the focus goes to the start box, which is why
            // "3" is then typed at the focus.
            Gui::typeInto(child(d, NumberedListDialog::StartNumberBox), "0");
            s.expectRefusal(d, NumberedListDialog::DoneButton, "The Start value must be equal to or greater than 1.",
                            NumberedListDialog::StartNumberBox);
            Gui::typeHere("3");
            Gui::grab(&d, "Numbered");
            Gui::click(child(d, NumberedListDialog::DoneButton));
            return d.result();
        });
        s.menuItem(MenuItem::NumberedList)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // The list replaces the selected "Apples", framed by CRLFs, each item on its own line
        // after a tab; " and more" follows it.
        const QString list = "\r\n<OL TYPE=\"A\" START=\"3\">\r\n\t<LI> Apples\r\n\t<LI> Pears\r\n</OL>\r\n";
        QCOMPARE(box->Text(), "<BODY>\r\n" + list + " and more\r\n</BODY>");
        // The caret lands after the list: 8 plus the list's 61 characters gives 69.
        QCOMPARE(box->SelStart(), int(8 + list.size()));
    }

    void aBulletedList()
    {
        // Lower tag case, so ul, type and li are written in lower case.
        Settings::Save("Miscellaneous", "TagCase", "lower");
        // Index 8 is "x", so the selection (9, 2) is " y", which the list replaces.
        TextControl* box = s.document("<BODY>\r\nx y\r\n</BODY>", 9, 2);
        ui().onDialog(BulletedListDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto* item = child<QPlainTextEdit>(d, BulletedListDialog::ListItemBox);
            // The item box is emptied first so the Add refusal can be checked.
            Gui::typeInto(item, "");
            s.expectRefusal(d, BulletedListDialog::AddListItemButton, "Please enter text for a Bulleted List item.",
                            BulletedListDialog::ListItemBox);
            Gui::typeHere("One");
            // Return inside the item box starts a new line within the same item, giving
            // "One\r\nline".
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            Gui::typeHere("line");
            Gui::click(child(d, BulletedListDialog::AddListItemButton));
            // "Two" is left in the box without Add, and Done still takes it as the last item.
            Gui::typeHere("Two");
            // The second bullet option yields type="circle".
            Gui::click(child(d, BulletedListDialog::BulletTypeOption(1)));
            Gui::grab(&d, "Bulleted");
            Gui::click(child(d, BulletedListDialog::DoneButton));
            return d.result();
        });
        s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::InsertToolbar), "Bulleted List")
            ->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QCOMPARE(box->Text(), QString("<BODY>\r\nx\r\n<ul type=\"circle\">\r\n\t<li> One\r\nline\r\n\t<li> Two\r\n</ul>\r\n</BODY>"));
    }

    void aDefinitionList()
    {
        // Upper tag case for DL, DT and DD.
        Settings::Save("Miscellaneous", "TagCase", "upper");
        TextControl* box = s.document("<BODY>\r\nold\r\n</BODY>", 8, 3);
        ui().onDialog(DefinitionListDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // Unlike the numbered list, the selected "old" is not copied into the topic box.
            s.expect(child<QLineEdit>(d, DefinitionListDialog::ListTopicBox)->text().isEmpty(),
                     "the selection is not offered");
            s.expectFocus(DefinitionListDialog::ListTopicBox, "at opening");
            s.expectRefusal(d, DefinitionListDialog::AddListItemButton,
                            "Please enter text for a Descriptive list Topic.", DefinitionListDialog::ListTopicBox);
            // Bold on an empty topic inserts an empty <B></B> pair and returns the focus to the
            // topic box.
            Gui::click(child(d, DefinitionListDialog::BoldButton));
            s.expectFocus(DefinitionListDialog::ListTopicBox, "after Bold");
            s.expect(child<QLineEdit>(d, DefinitionListDialog::ListTopicBox)->text() == "<B></B>",
                     "Bold on an empty topic");
            // With a topic but no description, Add is refused and the focus goes to the
            // description box, where "Meaning" is then typed.
            s.expectRefusal(d, DefinitionListDialog::AddListItemButton,
                            "Please enter text for the Descriptive list Text.",
                            DefinitionListDialog::ListDescriptionBox);
            Gui::typeHere("Meaning");
            Gui::click(child(d, DefinitionListDialog::AddListItemButton));
            s.expectFocus(DefinitionListDialog::ListTopicBox, "after Add");
            Gui::typeHere("Last");
            // Italic wraps the typed "Last" as <I>Last</I>.
            Gui::click(child(d, DefinitionListDialog::ItalicButton));
            Gui::grab(&d, "Descriptive");
            // Done keeps the unadded topic "Last" with an empty DD after it.
            Gui::click(child(d, DefinitionListDialog::DoneButton));
            return d.result();
        });
        s.menuItem(MenuItem::DescriptiveList)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // "old" is replaced by the list, with a blank line on each side.
        QCOMPARE(box->Text(), QString("<BODY>\r\n\r\n<DL>\r\n\t<DT> <B></B>\r\n\t\t<DD> Meaning\r\n\t<DT> <I>Last</I>\r\n\t\t<DD> "
                                      "\r\n</DL>\r\n\r\n</BODY>"));
    }

    // Items added before Cancel are discarded along with the dialog.
    void cancelAfterAddsInsertsNothing()
    {
        const QString page = "<BODY>\r\nApples\r\n</BODY>";
        TextControl* box = s.document(page, 8, 6);
        ui().onDialog(NumberedListDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            Gui::click(child(d, NumberedListDialog::AddItemButton));
            Gui::typeHere("Pears");
            Gui::click(child(d, NumberedListDialog::AddItemButton));
            Gui::click(child(d, DialogPart::CancelButton));
            return d.result();
        });
        s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::InsertToolbar), "Numbered List")
            ->trigger();
        QCOMPARE(box->Text(), page);
        // The selection survives too, still covering "Apples".
        QCOMPARE(box->SelText(), QString("Apples"));
    }

    // ---- text format -----------------------------------------------------------------------

    void theWorkedExample_data()
    {
        // Each row sets the tag case and gives the expected start and end tags wrapped around
        // "Note".
        QTest::addColumn<QString>("tagCase");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("upper") << "upper" << "<FONT FACE=\"Arial\" COLOR=\"#FF0000\" SIZE=\"3\"><B><SUP>" << "</SUP></B></FONT>";
        // Lower case applies to the values as well: "arial" and "#ff0000".
        QTest::newRow("lower") << "lower" << "<font face=\"arial\" color=\"#ff0000\" size=\"3\"><b><sup>" << "</sup></b></font>";
    }
    void theWorkedExample()
    {
        QFETCH(QString, tagCase);
        QFETCH(QString, start);
        QFETCH(QString, end);
        Settings::Save("Miscellaneous", "TagCase", tagCase);
        // note is 31; the selection (31, 4) covers "Note".
        const int note = int(kBody.indexOf("Note"));
        TextControl* box = s.document(kBody, note, 4);
        ui().onDialog(TextFormatDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            s.expect(d.windowTitle() == "Format Text", "caption");
            auto* faces = child<QComboBox>(d, TextFormatDialog::FaceBox);
            // The face list has eleven fixed entries, checked at positions 0, 5 and 10.
            s.expect(faces->count() == 11 && faces->itemText(0) == "Arial" && faces->itemText(5) == "MS Sans Serif"
                         && faces->itemText(10) == "Wingdings",
                     "the eleven faces in order");
            // No recent face is stored at this point, so the face box starts empty.
            s.expect(faces->currentText().isEmpty(), "no recent face");
            s.expect(child<QComboBox>(d, TextFormatDialog::SizeBox)->currentText() == "Default", "size Default");
            Gui::typeInto(faces, "Arial");
            s.expect(Gui::choose(child<QComboBox>(d, TextFormatDialog::SizeBox), "3"), "size chosen");
            // The colour is typed without a "#", and the output adds one.
            Gui::typeInto(child(d, TextFormatDialog::TextColorBox), "FF0000");
            Gui::click(child(d, TextFormatDialog::BoldCheck));
            s.expect(Gui::choose(child<QComboBox>(d, TextFormatDialog::PositionBox), "Superscript"), "position chosen");
            Gui::grab(&d, "FormatChar");
            Gui::click(child(d, TextFormatDialog::OkButton));
            return d.result();
        });
        // Upper case runs from the menu item and lower case from the toolbar button, so both
        // routes are covered.
        if (tagCase == "upper")
            s.menuItem(MenuItem::FormatText)->trigger();
        else
            s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::FormatToolbar), "Format")->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        // FONT wraps B, which wraps SUP, and the end tags close in the reverse order.
        QCOMPARE(box->Text(), QString(kBody).replace("Note", start + "Note" + end));
        // The selection still covers only "Note", not the added tags.
        QCOMPARE(box->SelText(), QString("Note"));
        // Accepting with a face stores it as the recent face.
        QCOMPARE(Settings::Read("Font", "RecentFontName"), QString("Arial"));
        // One Undo removes the whole change, so the insertion is a single undo step.
        box->Undo();
        QCOMPARE(box->Text(), kBody);
    }

    void theExampleAndTheRecentFace()
    {
        // A stored recent face, which the dialog should show on opening.
        Settings::Save("Font", "RecentFontName", "Courier");
        const int note = int(kBody.indexOf("Note"));
        // Caret before "Note" at 31, with no selection.
        TextControl* box = s.document(kBody, note);
        // Point size of the example label, which previews the chosen face and size.
        auto pointSize
            = [](QDialog& d) { return child<QLabel>(d, TextFormatDialog::ExampleLabel)->font().pointSize(); };
        ui().onDialog(TextFormatDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            auto* faces = child<QComboBox>(d, TextFormatDialog::FaceBox);
            s.expect(faces->currentText() == "Courier", "the recent face");
            s.expect(pointSize(d) == 12, "Courier New 12 at first");
            s.expect(Gui::choose(child<QComboBox>(d, TextFormatDialog::SizeBox), "3"), "size chosen");
            // Choosing size 3 from the list shows the example at 11 points.
            s.expect(pointSize(d) == 11, "size 3 shows 11 points");
            s.expect(Gui::choose(faces, "Arial"), "face picked");
            s.expect(child<QLabel>(d, TextFormatDialog::ExampleLabel)->font().family() == "Arial" && pointSize(d) == 11,
                     "a picked face leaves the size");
            Gui::typeInto(faces, "Arial");
            // Typing the face instead gives 4 times the size number: 4 × 3 = 12 points.
            s.expect(pointSize(d) == 12, "a typed face: four times the size number");
            // The next font dialog is scripted to answer Times New Roman, which More Fonts puts
            // into the face box.
            ui().answerFont(QFont("Times New Roman"));
            Gui::click(child(d, TextFormatDialog::MoreFontsButton));
            s.expect(faces->currentText() == "Times New Roman", "more fonts");
            // The colour dialog is scripted to answer pure blue.
            ui().answerColor(QColor(0, 0, 255));
            Gui::click(child(d, TextFormatDialog::TextColorSwatch));
            // The swatch fills the box with "0000FF", without "#", and leaves its own caption
            // empty.
            s.expect(child<QLineEdit>(d, TextFormatDialog::TextColorBox)->text() == "0000FF"
                         && child<ColorSwatch>(d, TextFormatDialog::TextColorSwatch)->caption().isEmpty(),
                     "colour picked");
            s.expectFocus(TextFormatDialog::TextColorBox, "after picking a colour");
            s.expect(child<QLabel>(d, TextFormatDialog::ExampleLabel)->palette().color(QPalette::WindowText)
                         == QColor(0, 0, 255),
                     "example colour");
            Gui::click(child(d, TextFormatDialog::CancelButton));
            return d.result();
        });
        s.menuItem(MenuItem::FormatText)->trigger();
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QCOMPARE(box->Text(), kBody);
        // Cancel writes nothing, so the recent face is still Courier.
        QCOMPARE(Settings::Read("Font", "RecentFontName"), QString("Courier"));   // Cancel writes nothing

        ui().onDialog(TextFormatDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // Second run: the face is emptied and only Italic is checked.
            Gui::typeInto(child(d, TextFormatDialog::FaceBox), "");
            Gui::click(child(d, TextFormatDialog::ItalicCheck));
            Gui::click(child(d, TextFormatDialog::OkButton));
            return d.result();
        });
        s.menuItem(MenuItem::FormatText)->trigger();
        // With no selection, an empty <I></I> pair is inserted at 31.
        QCOMPARE(box->Text(), QString(kBody).insert(note, "<I></I>"));
        // The caret ends between the tags: 31 + 3 ("<I>") = 34.
        QCOMPARE(box->SelStart(), note + 3);
        QCOMPARE(Settings::Read("Font", "RecentFontName"), QString("Courier"));   // no face, nothing written
    }

    // In every row the expected tag equals the input tag, class attribute and the emptied face
    // included.
    void editTagOnAFontTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("expected");
        QTest::newRow("face and colour")
            << "<FONT FACE=\"Arial\" COLOR=\"#00FF00\" class=\"Big\">" << false << "<FONT FACE=\"Arial\" COLOR=\"#00FF00\" class=\"Big\">";
        QTest::newRow("a colour name") << "<FONT COLOR=\"red\">" << false << "<FONT COLOR=\"red\">";
        QTest::newRow("everything emptied") << "<FONT FACE=\"Arial\">" << true << "<FONT FACE=\"Arial\">";
    }
    void editTagOnAFontTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, clear);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "TagCase", "upper");
        Settings::Save("Font", "RecentFontName", "Symbol");
        const QString page = "<BODY>" + tag + "Hi</FONT></BODY>";
        // "<BODY>" is 6 characters, so the selection covers exactly the FONT start tag.
        TextControl* box = s.document(page, 6, tag.size());
        // EditTagMode is set to 1 before the dialog opens and must read 0 again at the end.
        shared.EditTagMode = 1;
        ui().onDialog(TextFormatDialog::WindowName, [&](QDialog& d) {
            Gui::showActive(d);
            // The face comes from the tag's FACE attribute, not the stored recent face "Symbol".
            const QString face = tag.contains("Arial") ? "Arial" : "";
            s.expect(child<QComboBox>(d, TextFormatDialog::FaceBox)->currentText() == face, "face read");
            s.expect(child<QComboBox>(d, TextFormatDialog::SizeBox)->currentText().isEmpty(), "no size");
            // A named colour is shown as written; a hex colour loses its "#".
            const QString color = tag.contains("red") ? "red" : tag.contains("#00FF00") ? "00FF00" : "";
            s.expect(child<QLineEdit>(d, TextFormatDialog::TextColorBox)->text() == color, "colour read without its #");
            Gui::click(child(d, TextFormatDialog::BoldCheck));   // no start tag without its end tag on this path
            if (clear)
                Gui::typeInto(child(d, TextFormatDialog::FaceBox), "");
            Gui::click(child(d, TextFormatDialog::OkButton));
            return d.result();
        });
        // The Edit Tag entry is opened with the tag text minus its leading "<"; Open must report
        // success.
        QVERIFY(Dialogs::Open(DialogName::EditTagTextFormat, tag.mid(1)));
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
        QCOMPARE(box->Text(), "<BODY>" + expected + "Hi</FONT></BODY>");
        QCOMPARE(shared.EditTagMode, 0);
    }

    // The font dialog has its caption, whatever file dialog was shown last:
    // Format > Text's "more" after Insert > Image's Browse, the style
    // builder's "more" after Save As UNIX format.
    void theFontDialogKeepsItsCaption()
    {
        // Any document will do; only dialog captions are recorded here.
        s.document(kBody);
        // Insert Image's Browse raises a file dialog, which is recorded in fileRequests.
        ui().onDialog(ImageDialog::WindowName, [](QDialog& d) {
            Gui::showActive(d);
            Gui::click(child(d, ImageDialog::BrowseImageButton));   // the file dialog is cancelled
            Gui::click(child(d, ImageDialog::CancelButton));
            return d.result();
        });
        s.menuItem(MenuItem::Image)->trigger();
        // Registers a handler that presses a dialog's More Fonts button and then cancels that
        // dialog.
        const auto moreFonts = [](const QString& window, const QString& button, const QString& cancel) {
            ui().onDialog(window, [button, cancel](QDialog& d) {
                Gui::showActive(d);
                Gui::click(child(d, button));   // the font dialog is cancelled
                Gui::click(child(d, cancel));
                return d.result();
            });
        };
        moreFonts(TextFormatDialog::WindowName, TextFormatDialog::MoreFontsButton, TextFormatDialog::CancelButton);
        s.menuItem(MenuItem::FormatText)->trigger();
        // Save As UNIX format raises the second recorded file request.
        s.menuItem(MenuItem::SaveAsUnixFormat)->trigger();
        moreFonts(StyleBuilderDialog::WindowName, StyleBuilderDialog::MoreFontsButton, StyleBuilderDialog::CancelButton);
        // The style menu entry numbered 2, for which the style builder handler above is
        // registered.
        s.menuItem(MenuItem::Numbered(MenuItem::StyleItem, 2))->trigger();
        // Two file requests: Image's Browse and Save As UNIX format.
        QCOMPARE(ui().fileRequests.size(), 2);
        QCOMPARE(ui().fileRequests.back().title, QString("Save UNIX File As..."));
        // Both font dialogs carry the caption "Font", despite the file dialogs shown before each.
        QCOMPARE(ui().fontTitles, QStringList({"Font", "Font"}));
    }

    void helpTopics()
    {
        s.document("");
        // Each dialog name paired with the help topic that F1 must open for it.
        const QList<std::pair<QLatin1StringView, int>> topics = {{HorizontalLineDialog::WindowName, 504},
                                                                 {NumberedListDialog::WindowName, 6},
                                                                 {BulletedListDialog::WindowName, 5},
                                                                 {DefinitionListDialog::WindowName, 7},
                                                                 {TextFormatDialog::WindowName, 10}};
        for (const auto& entry : topics) {
            // Named copies: clang 14 does not capture structured bindings in a lambda.
            const QString name = entry.first;
            const int topic = entry.second;
            // The handler captures by reference; name and topic outlive it because Open returns
            // within the same iteration.
            ui().onDialog(name, [&](QDialog& d) {
                Gui::showActive(d);
                // F1 goes to whichever widget holds the focus, as it would for a user.
                QTest::keyClick(Gui::focused(), Qt::Key_F1);
                s.expect(s.helpTopicShown() == topic, QString(name) + " topic");
                s.expect(QFile::exists(ResourcePath(QString("help/%1.html").arg(topic))), QString(name) + " page");
                // The dialog is closed as rejected without clicking any button.
                return QDialog::Rejected;
            });
            QVERIFY(Dialogs::Open(name));
        }
        QVERIFY2(s.problems.isEmpty(), qPrintable(s.report()));
    }
};

// Entry point for this test class; the .moc include after it is needed because TestFormatDialogs,
// a Q_OBJECT class, is declared in this .cpp file.
CORVANE_TEST_MAIN(TestFormatDialogs)
#include "test_formatdialogs.moc"
