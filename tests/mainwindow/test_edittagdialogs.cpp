// Edit > Edit Tag with the real dialogs: each kind of tag opens its window,
// OK writes the tag back once, in the old tag's place, and the text around it
// stays as it was; closed without OK, the window leaves the caret where it was.

#include "MainWindowSession.h"

#include "core/MenuItemNames.h"
#include "core/Preferences.h"
#include "editor/EditTag.h"
#include "editor/NewDocuments.h"
#include "effects/AppletDialog.h"
#include "effects/AppletParameterDialog.h"
#include "insert/HorizontalLineDialog.h"
#include "insert/HyperlinkDialog.h"
#include "insert/TextFormatDialog.h"
#include "page/ImageDialog.h"
#include "page/PagePropertiesDialog.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The dialog's default button, as Enter would press it.
bool pressDefaultButton(QDialog& dialog)
{
    // Takes the first push button that is default, visible and enabled and clicks it; any button
    // failing one of those three tests is passed over.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    // No such button: the callers turn this false into a test failure that names the dialog.
    return false;
}
} // namespace

// One main-window session serves every test here. It is started once in initTestCase and stopped
// in cleanupTestCase, and each test makes its own blank document and closes it before returning.
class TestEditTagDialogs : public QObject {
    Q_OBJECT
    MainWindowSession session;

private slots:
    void initTestCase()
    {
        // These settings are saved before session.start() so the session reads them. With upper
        // tag case the tags the dialogs write are expected to match the upper-case tags in the
        // expected strings.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        Settings::Save("Miscellaneous", "TagCase", "upper");
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        session.start();
    }
    void cleanupTestCase() { session.stop(); }

    // Each row gives the window to expect, the text before and after the tag, and the tag name
    // counted afterwards. The text before and after must survive unchanged.
    void okWritesTheTagOnceInItsPlace_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("tagName");
        // The tag sits inside a paragraph, between "one " and " two", with CR LF line breaks
        // around it. A rewrite that spills past the tag would therefore break the startsWith or
        // endsWith check.
        const QString head = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n<P>one ";
        const QString tail = " two</P>\r\n</BODY></HTML>";
        QTest::newRow("IMG") << QString(ImageDialog::WindowName) << head << "<IMG SRC=\"x.gif\" WIDTH=\"3\" HEIGHT=\"2\">" << tail << "<IMG";
        // The end tag and any content go into the after column. Only the start tag is what the
        // dialog rewrites, and endsWith then proves the content and end tag were kept. The FONT
        // and A rows follow the same idea.
        QTest::newRow("APPLET") << QString(AppletDialog::WindowName) << head << "<APPLET CODE=\"A.class\" WIDTH=\"10\" HEIGHT=\"20\">"
                                << "\r\n</APPLET>" + tail << "<APPLET";
        QTest::newRow("PARAM") << QString(AppletParameterDialog::WindowName) << head << "<PARAM NAME=\"speed\" VALUE=\"5\">" << tail << "<PARAM";
        QTest::newRow("A") << QString(HyperlinkDialog::WindowName) << head << "<A HREF=\"page.htm\">more</A>" << tail << "<A ";
        QTest::newRow("FONT") << QString(TextFormatDialog::WindowName) << head << "<FONT COLOR=\"#FF0000\">" << "red</FONT>" + tail << "<FONT";
        QTest::newRow("HR") << QString(HorizontalLineDialog::WindowName) << head << "<HR WIDTH=\"50%\">" << tail << "<HR";
    }
    void okWritesTheTagOnceInItsPlace()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, before);
        QFETCH(QString, element);
        QFETCH(QString, after);
        QFETCH(QString, tagName);
        DocumentWindow* form = NewBlankDocument();
        QVERIFY(form);
        TextControl* box = form->textControl();
        box->setText(before + element + after);
        // For example, with the IMG row the caret lands just after "<IM", inside the start tag.
        box->setSelStart(int(before.size()) + 3);   // the caret inside the start tag
        bool shown = false;
        ui().onDialog(dialog, [&](QDialog& d) {
            shown = true;
            d.show();
            QApplication::setActiveWindow(&d);
            // QVERIFY returns with no value on failure, so it cannot sit directly in a handler
            // that returns the result. This void lambda invoked in place gives it a function to
            // return from.
            [&] { QVERIFY2(pressDefaultButton(d), qPrintable(dialog)); }();
            // Hands back whatever result code the button press left on the dialog.
            return d.result();
        });
        // The checks that follow rely on the handler having already run by the time this call
        // returns.
        session.active()->Action(MenuItem::EditTag)->trigger();
        QVERIFY2(shown, qPrintable(dialog));
        const QString text = box->Text();
        QVERIFY2(text.startsWith(before), qPrintable(text));
        QVERIFY2(text.endsWith(after), qPrintable(text));
        // The old tag left in place beside a new copy would count 2, and a lost tag would count 0.
        // The trailing space in the "<A " row means only a tag named A is counted.
        QCOMPARE(text.count(tagName, Qt::CaseInsensitive), 1);
        // The edit-tag mode must be back to 0 once the command has finished.
        QCOMPARE(shared.EditTagMode, 0);
        // The edit marked the document as modified, so clearing that flag lets the close go ahead
        // without a save question.
        form->SetModified(false);
        form->close();
    }

    // A "<" inside an earlier tag's value starts no tag: the caret in the
    // image tag edits the image.
    void aLessThanInAnEarlierValueStartsNoTag()
    {
        DocumentWindow* form = NewBlankDocument();
        QVERIFY(form);
        TextControl* box = form->textControl();
        // The first "<" in the A tag's value comes before the IMG tag, and BORDER's value holds
        // another "<".
        box->setText("<A HREF=\"<=\"><IMG SRC=\" \" BORDER=\"<=\" ISMAP></A>");
        // Position 35 is 13 (the length of the A start tag) plus 22. That puts the caret just
        // after the "<" inside BORDER's value, so a plain backward search for "<" would stop
        // inside the value.
        box->setSelStart(35);
        QString opened;
        ui().onDialog(ImageDialog::WindowName, [&](QDialog& d) {
            // The selection at the moment the dialog shows is the tag the command picked.
            opened = box->SelText();
            d.show();
            QApplication::setActiveWindow(&d);
            [&] { QVERIFY(pressDefaultButton(d)); }();
            return d.result();
        });
        session.active()->Action(MenuItem::EditTag)->trigger();
        QCOMPARE(opened, QString("<IMG SRC=\" \" BORDER=\"<=\" ISMAP>"));
        // The image written once in its place (with the name the dialog gives it), the link around it kept.
        const QString name = ParseTag(box->Text().mid(14), "NAME");
        // ParseTag is given the text from index 14, just past the IMG tag's "<", to read the NAME
        // attribute the dialog wrote.
        QVERIFY(!name.isEmpty());
        // The whole text is compared, so the link around the image and the image's other
        // attributes must come back exactly in this order.
        QCOMPARE(box->Text(), "<A HREF=\"<=\"><IMG SRC=\" \" NAME=\"" + name + "\"  ID=\"" + name
                                  + "\" ALT=\"\" BORDER=\"<=\" ISMAP></A>");
        form->SetModified(false);
        form->close();
    }

    // An attribute the dialog has no box for comes back as written (the
    // PARAM dialog dropped every attribute but NAME and VALUE).
    void okKeepsTheAttributesNotShown_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("kept");
        QTest::newRow("IMG") << QString(ImageDialog::WindowName) << "<IMG SRC=\"x.gif\" CLASS=\"pic\">" << " CLASS=\"pic\"";
        QTest::newRow("APPLET") << QString(AppletDialog::WindowName) << "<APPLET CODE=\"A.class\" NAME=\"clock\">\r\n</APPLET>" << " NAME=\"clock\"";
        QTest::newRow("PARAM") << QString(AppletParameterDialog::WindowName) << "<PARAM NAME=\"speed\" VALUE=\"5\" VALUETYPE=\"data\" ID=\"p1\">"
                               << " VALUETYPE=\"data\" ID=\"p1\"";
        QTest::newRow("A") << QString(HyperlinkDialog::WindowName) << "<A HREF=\"page.htm\" CLASS=\"nav\">more</A>" << " CLASS=\"nav\"";
        QTest::newRow("FONT") << QString(TextFormatDialog::WindowName) << "<FONT COLOR=\"#FF0000\" CLASS=\"big\">red</FONT>" << " CLASS=\"big\"";
        QTest::newRow("HR") << QString(HorizontalLineDialog::WindowName) << "<HR WIDTH=\"50%\" CLASS=\"rule\">" << " CLASS=\"rule\"";
    }
    void okKeepsTheAttributesNotShown()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, element);
        QFETCH(QString, kept);
        const QString before = "<BODY>\r\n";
        DocumentWindow* form = NewBlankDocument();
        QVERIFY(form);
        TextControl* box = form->textControl();
        box->setText(before + element + "\r\n</BODY>");
        // The before text is 8 characters, so this puts the caret 3 characters into the start tag.
        box->setSelStart(int(before.size()) + 3);
        ui().onDialog(dialog, [&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            [&] { QVERIFY2(pressDefaultButton(d), qPrintable(dialog)); }();
            return d.result();
        });
        session.active()->Action(MenuItem::EditTag)->trigger();
        const QString text = box->Text();
        // Exactly 1: an attribute dropped counts 0, and one written twice counts 2.
        QVERIFY2(text.count(kept) == 1, qPrintable(text));
        QVERIFY2(text.endsWith("\r\n</BODY>"), qPrintable(text));
        form->SetModified(false);
        form->close();
    }

    // The tag is selected while its window shows; Cancel, Esc or the close
    // box put the caret back where the author left it (here just after the
    // start tag), or the two characters after it selected backwards as they
    // were, caret first, so that typing goes there and not in place of the
    // tag.
    void closedWithoutOkPutsTheCaretBack_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<int>("selectedBefore");
        // Seven kinds of tag, times three ways of closing, times two caret states, give 42 rows.
        // The BODY tag with the page properties window appears only here.
        const std::pair<QString, const char*> kinds[] = {
            {ImageDialog::WindowName, "<IMG SRC=\"x.gif\">"},
            {AppletDialog::WindowName, "<APPLET CODE=\"A.class\">"},
            {AppletParameterDialog::WindowName, "<PARAM NAME=\"speed\" VALUE=\"5\">"},
            {HyperlinkDialog::WindowName, "<A HREF=\"page.htm\">more</A>"},
            {TextFormatDialog::WindowName, "<FONT COLOR=\"#FF0000\">"},
            {HorizontalLineDialog::WindowName, "<HR WIDTH=\"50%\">"},
            {PagePropertiesDialog::WindowName, "<BODY TEXT=\"red\">"},
        };
        for (const auto& [dialog, element] : kinds)
            for (const char* closing : {"Cancel", "Esc", "close box"})
                for (int selected : {0, 2})
                    QTest::addRow("%s, %s, %s", qPrintable(dialog), closing, selected ? "backward selection" : "caret")
                        << dialog << element << closing << selected;
    }
    void closedWithoutOkPutsTheCaretBack()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, element);
        QFETCH(QString, closing);
        QFETCH(int, selectedBefore);
        const QString before = "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n<P>one ";
        const QString after = " two</P>\r\n</HTML>";
        DocumentWindow* form = NewBlankDocument();
        QVERIFY(form);
        TextControl* box = form->textControl();
        box->setText(before + element + after);
        // The caret goes just after the start tag's first ">". For the A row that is just before
        // "more".
        const int caret = int(before.size() + element.indexOf('>') + 1);
        // When selectedBefore is 2, the caret is first put two characters further on, so the
        // Shift+Left presses below select backwards.
        box->setSelStart(caret + selectedBefore);
        box->setFocus();
        for (int i = 0; i < selectedBefore; ++i)
            keyIntoFocus(Qt::Key_Left, Qt::ShiftModifier);
        // Caret first, anchor second: a backward selection has the caret at the lower end.
        QCOMPARE(caretAndAnchor(box), std::pair(caret, caret + selectedBefore));
        QString selected;
        ui().onDialog(dialog, [&](QDialog& d) {
            Gui::showActive(d);
            selected = box->SelText();
            if (closing == "Cancel") {
                // The '&' is stripped so that a mnemonic label such as "&Cancel" still matches
                // "Cancel".
                for (QPushButton* button : d.findChildren<QPushButton*>())
                    if (button->text().remove('&') == "Cancel" && button->isVisible())
                        Gui::click(button);
            } else if (closing == "Esc") {
                QTest::keyClick(Gui::focused(), Qt::Key_Escape);
            } else {
                d.close();   // as the title bar's close box does
            }
            Gui::closedOver(d);
            return d.result();
        });
        session.active()->Action(MenuItem::EditTag)->trigger();
        // The last window shown must be the expected dialog, not some other one.
        QCOMPARE(ui().dialogsShown.last(), dialog);
        QVERIFY(!selected.isEmpty());
        QCOMPARE(shared.EditTagMode, 0);
        // Both the caret and the anchor must come back exactly as they were before the command.
        QCOMPARE(caretAndAnchor(box), std::pair(caret, caret + selectedBefore));
        typeIntoFocus("X");
        // The X replaces the two selected characters, or is inserted at the caret when nothing is
        // selected. The tag itself must stay unchanged either way.
        QCOMPARE(box->Text(), QString(before + element + after).replace(caret, selectedBefore, "X"));
        form->SetModified(false);
        form->close();
    }
};

CORVANE_TEST_MAIN(TestEditTagDialogs)
#include "test_edittagdialogs.moc"
