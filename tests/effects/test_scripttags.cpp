// The script tags dialog on a running main window, from Insert > Scripting.

#include "DialogSession.h"
#include "ModalDialogSteps.h"

#include "core/DialogParts.h"
#include "core/SettingsStore.h"
#include "mainwindow/HelpWindow.h"
#include "core/MenuItemNames.h"
#include "effects/ScriptTagsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

using Steps::child;

// Each test stores its settings, builds a document, then registers a handler for the dialog's
// window name before open() chooses the menu item, so the handler is ready when the dialog
// appears. The handler returns the dialog's result, or -1 when Steps::show fails. Checks inside it
// go through expect(), which collects failures into problems for the test body to report after
// open() returns.
class TestScriptTags : public QObject, public DialogSession {
    Q_OBJECT

    void open() { session.chooseMenuItem(MenuItem::ScriptTags); }

private slots:
    // reset() and finish() run around every test so stored settings and windows from one test do
    // not reach the next.
    void init() { reset(); }
    void cleanup() { finish(); }

    void theWorkedExample()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The document holds AB with the caret at 1, between A and B, which is where the block
        // lands.
        TextControl* box = document("AB", 1);
        ui().onDialog(ScriptTagsDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "Script tags", "caption");
            auto* language = child<QComboBox>(d, ScriptTagsDialog::LanguageBox);
            // At opening the language is JavaScript, Run at server is disabled and the source box
            // enabled; choosing JScript below enables the check so it can be ticked.
            expect(language->currentText() == "JavaScript" && !child(d, ScriptTagsDialog::RunAtServerCheck)->isEnabled()
                       && child(d, ScriptTagsDialog::SourceBox)->isEnabled(),
                   "the state at opening");
            Steps::grab(d, "frmScriptTags");
            expect(Steps::choose(language, "JScript"), "JScript chosen");
            Steps::tick(child<QCheckBox>(d, ScriptTagsDialog::RunAtServerCheck));
            // The blanks around the file name are trimmed in the written SRC value.
            Steps::typeInto(d, ScriptTagsDialog::SourceBox, " lib/menu.js ");
            Steps::click(child(d, DialogPart::OkButton));
            return d.result();
        });
        open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // The block opens with two CR LF pairs, then the tag with TYPE built as text/ plus the
        // language, then an opening HTML comment on its own line.
        const QString start = "\r\n\r\n<SCRIPT TYPE=\"text/JScript\" LANGUAGE=\"JScript\" RUNAT=\"Server\" SRC=\"lib/menu.js\">\r\n<!--\r\n";
        QCOMPARE(box->Text(), "A" + start + "\r\n\r\n//-->\r\n</SCRIPT>\r\n\r\nB");
        // The caret waits at the first empty line inside the comment.
        QCOMPARE(box->SelStart(), int(1 + start.size()));
        QCOMPARE(box->SelLength(), 0);
    }

    // The dialog opens with the focus in the language list, its focus mark
    // showing.
    void opensWithTheFocusMarkShowing()
    {
        // No TagCase is saved here; only the focus and its mark are checked, and Cancel leaves the
        // document alone.
        document("AB", 1);
        ui().onDialog(ScriptTagsDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expectFocus(ScriptTagsDialog::LanguageBox, "focus at opening");
            expect(Gui::focusShowsItsMark(), "the focus mark shows");
            Steps::grab(d, "frmScriptTags-opening");
            Steps::click(child(d, DialogPart::CancelButton));
            return d.result();
        });
        open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }

    void theDefaultsInLowerCase()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        TextControl* box = document("AB", 1);
        ui().onDialog(ScriptTagsDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::click(child(d, DialogPart::OkButton));
            return d.result();
        });
        open();
        // The project's tag-case rule lower-cases the type and language values.
        QCOMPARE(box->Text(), QString("A\r\n\r\n<script type=\"text/javascript\" language=\"javascript\">\r\n<!--\r\n\r\n\r\n//-->\r\n"
                                      "</script>\r\n\r\nB"));
    }

    // The source box follows the language: VBScript empties and disables it and enables Run at
    // server; JavaScript brings it back empty and disables Run at server without clearing its
    // tick. Because the tick stays, the final JavaScript1.2 tag still carries RUNAT, and its TYPE
    // leaves out the 1.2.
    void theLanguageRule()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // An empty document with the caret at 0 is enough, as only the tag text is checked.
        TextControl* box = document("", 0);
        ui().onDialog(ScriptTagsDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            auto* language = child<QComboBox>(d, ScriptTagsDialog::LanguageBox);
            auto* runAt = child<QCheckBox>(d, ScriptTagsDialog::RunAtServerCheck);
            auto* src = child<QLineEdit>(d, ScriptTagsDialog::SourceBox);
            Steps::typeInto(src, "x.vbs");
            Steps::choose(language, "VBScript");
            expect(src->text().isEmpty() && !src->isEnabled() && runAt->isEnabled(), "VBScript: no external file");
            Steps::tick(runAt);
            Steps::choose(language, "JavaScript");
            expect(src->isEnabled() && src->text().isEmpty(), "JavaScript: the file box again, empty");
            expect(!runAt->isEnabled() && runAt->isChecked(), "a disabled box keeps its tick");
            Steps::choose(language, "JavaScript1.2");
            Steps::click(child(d, DialogPart::OkButton));
            return d.result();
        });
        open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QVERIFY(box->Text().contains("<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript1.2\" RUNAT=\"Server\">"));
    }

    void intoTheHead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        const QString block = "\r\n\r\n<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n\r\n//-->\r\n</SCRIPT>\r\n\r\n";
        // With the head check ticked and a head present, the block goes just before </head> and
        // the selected Sel stays where it was.
        QTest::newRow("before the head's end, selection left alone")
            << "<html><head><title>T</title></head><body>Sel</body></html>"
            << "<html><head><title>T</title>" + block + "</head><body>Sel</body></html>";
        // Without a head the block goes at the selection, and the selected Sel is placed inside
        // the comment, on the line where the caret would otherwise wait.
        QTest::newRow("no head: the selection is wrapped")
            << "<p>Sel</p>"
            << "<p>\r\n\r\n<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript\">\r\n<!--\r\nSel\r\n\r\n//-->\r\n</SCRIPT>\r\n\r\n</p>";
    }
    void intoTheHead()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The selection covers the three letters of Sel, starting where they are found in the
        // page.
        TextControl* box = document(page, int(page.indexOf("Sel")), 3);
        ui().onDialog(ScriptTagsDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::tick(child<QCheckBox>(d, ScriptTagsDialog::InsertIntoHeadCheck));
            Steps::click(child(d, DialogPart::OkButton));
            return d.result();
        });
        open();
        QCOMPARE(box->Text(), expected);
    }

    void enterPressesNoButton()
    {
        TextControl* box = document("AB", 1);
        ui().onDialog(ScriptTagsDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::click(child(d, ScriptTagsDialog::SourceBox));
            Steps::press(Qt::Key_Return);
            // Enter in the source box presses no button: the dialog stays open and its result is
            // still 0.
            expect(d.isVisible() && d.result() == 0, "still open");
            // A list without a choice is refused (the list always has one for a user).
            child<QComboBox>(d, ScriptTagsDialog::LanguageBox)->setCurrentIndex(-1);
            Steps::click(child(d, DialogPart::OkButton));
            expect(ui().lastMessage() == "Please select a language." && d.isVisible(), "no language");
            // Help opens topic 25 in the main window's help window, checked after the dialog
            // closes; Cancel then leaves AB unchanged.
            Steps::click(child(d, DialogPart::HelpButton));
            Steps::click(child(d, DialogPart::CancelButton));
            return d.result();
        });
        open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), QString("AB"));
        QCOMPARE(session.window->findChild<HelpWindow*>()->Topic(), 25);
    }

    // Esc closes the dialog like Cancel: nothing is written.
    void escCancels()
    {
        TextControl* box = document("AB", 1);
        bool closed = false;
        ui().onDialog(ScriptTagsDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            Steps::click(child(d, ScriptTagsDialog::SourceBox));
            QTest::keyClicks(QApplication::focusWidget(), "x.js");
            Steps::press(Qt::Key_Escape);
            // Whether the dialog closed is recorded inside the handler, while it can still be
            // inspected; the typed x.js must not reach the document.
            closed = !d.isVisible() && d.result() == QDialog::Rejected;
            return d.result();
        });
        open();
        QVERIFY(closed);
        QCOMPARE(box->Text(), QString("AB"));
    }
};

CORVANE_TEST_MAIN(TestScriptTags)
#include "test_scripttags.moc"
