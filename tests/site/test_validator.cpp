// The validator and cleaner, opened from Tools > Validate HTML and the Tools
// toolbar: validation into the main window's error pane, cleaning a saved
// page into a new file, and the pages, buttons and boxes on the way.

#include "MainWindowSession.h"
#include "GuiDriver.h"
#include "SiteFixtures.h"
#include "Utf16File.h"

#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "mainwindow/ErrorPane.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainToolbars.h"
#include "core/TextCodec.h"
#include "core/UpDown.h"
#include "site/ValidatorWizard.h"
#include "core/MenuItemNames.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

using SiteFixtures::bytesOf;
using SiteFixtures::put;

namespace {

// Every helper reaches the scripted UI through the current test environment, so the messages,
// queued answers and file requests it records carry across tests unless init() clears them first.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The page's lines end in CR LF, while both cleaned texts below end theirs in LF. Tests compare
// page.html against these bytes afterwards to show that neither validating nor cleaning writes to
// the page's own file.
const QByteArray kPage = "<html>\r\n<head><title>T</title></head>\r\n<body>\r\n<p>One<br>two</p>\r\n"
                         "<img src=\"a.gif\">\r\n</body>\r\n</html>\r\n";

// The page cleaned with "Format as XHTML", an indent of 3, the wrap column
// 80 and the alternative text "Picture".
const QByteArray kCleanedXhtml = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                                 "   <title>T</title>\n</head>\n<body>\n   <p>One<br />\n"
                                 "   two</p><img src=\"a.gif\" alt=\"Picture\" />\n</body>\n</html>\n";
// The page cleaned with every box unticked.
const QByteArray kCleanedHtml = "<!DOCTYPE html>\n<html>\n<head>\n<title>T</title>\n</head>\n<body>\n"
                                "<p>One<br>\ntwo</p>\n<img src=\"a.gif\">\n</body>\n</html>\n";

// Gives the object name of the stacked widget's current page, for comparison with
// ValidatorWizard::Page(n). The page index is not CurrentPage: CurrentPage 1 shows Page(0),
// CurrentPage 2 shows Page(1) when validating and Page(2) when cleaning, and CurrentPage 3 and 4
// show Page(3) and Page(4).
QString pageShown(const ValidatorWizard& wizard)
{
    return Gui::child<QStackedWidget>(wizard, ValidatorWizard::Pages)->currentWidget()->objectName();
}

// Joins the heading and its text with " | " so that one QCOMPARE checks both labels and a failure
// prints both.
QString headings(const ValidatorWizard& wizard)
{
    return Gui::child<QLabel>(wizard, ValidatorWizard::HeadingLabel)->text() + " | " + Gui::child<QLabel>(wizard, ValidatorWizard::HeadingTextLabel)->text();
}

// The same button reads "&Next >>" or "&Done" depending on the page, so next() also finishes the
// wizard on a last page.
void next(ValidatorWizard& wizard) { Gui::click(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)); }
void previous(ValidatorWizard& wizard) { Gui::click(Gui::child<QPushButton>(wizard, ValidatorWizard::PreviousButton)); }

} // namespace

// The wizard is modal. The dialog handler registered in initTestCase runs the current `step`
// inside it, so each test sets `step`, opens the wizard and then checks what it left behind.
class TestValidator : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // A new folder for each test, named after the test function. Pages and cleaned files go there,
    // and the refusal tests list its files to show that nothing new was written.
    QString folder;
    // The checks run while the wizard is open. The dialog handler calls this if it is set and then
    // closes whatever it leaves open.
    std::function<void(ValidatorWizard&)> step;
    // Set by the dialog handler, so a caller can prove that the wizard really opened rather than
    // the check being skipped.
    bool ran = false;

    // The pane's text and whether it shows.
    QString paneText() const
    {
        // Reads the "plainText" property, so this works with any widget type that has that name.
        // When the pane is missing it returns "<no pane>", which makes a failed comparison say so.
        QWidget* text = session.window->findChild<QWidget*>(ErrorPane::ErrorsBox);
        return text ? text->property("plainText").toString() : QString("<no pane>");
    }
    bool paneShown() const
    {
        // A pane that was never created counts as hidden.
        QWidget* pane = session.window->findChild<QWidget*>(ErrorPane::ControlName);
        return pane && pane->isVisible();
    }

    // A saved page open in a document window.
    DocumentWindow* openPage(const QByteArray& bytes = kPage, const QString& name = "page.html")
    {
        // The bytes are written exactly as given, so the encoding tests control every byte of the
        // page that the editor opens.
        put(folder, name, bytes);
        return OpenDocumentFile(folder + "/" + name);
    }

    // Opens the wizard with Tools > Validate HTML and runs the step in it.
    void runFromMenu(const std::function<void(ValidatorWizard&)>& check)
    {
        // The menu item comes from the active window. Its caption, with the & accelerator, and its
        // enabled state are checked before it is used.
        QAction* item = session.active()->Action(MenuItem::ValidateHtml);
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        QCOMPARE(item->text(), QString("&Validate HTML..."));
        // `step` has to be in place before trigger(), because the handler runs it while the modal
        // wizard is open. `ran` is reset so that the check after trigger() can only pass if the
        // wizard opened during this call.
        step = check;
        ran = false;
        item->trigger();
        QVERIFY(ran);
    }

    // The step sets up a cleaning run: page 2 of the clean mode.
    static void toSettings(ValidatorWizard& wizard)
    {
        // ModeOption(1) is the cleaning choice. In that mode, Next on page 1 goes to stack page 2
        // and skips Page(1), the validation result page.
        Gui::click(Gui::child<QRadioButton>(wizard, ValidatorWizard::ModeOption(1)));
        next(wizard);
        QCOMPARE(pageShown(wizard), ValidatorWizard::Page(2));
    }

private slots:
    void initTestCase()
    {
        // Registered once for the whole class. The handler shows the wizard active, runs the
        // test's step, closes the wizard with Escape on the focused widget if the step left it
        // open, waits for it to close, and returns its result as the dialog's result.
        ui().onDialog(ValidatorWizard::WindowName, [this](QDialog& dialog) {
            auto& wizard = static_cast<ValidatorWizard&>(dialog);
            Gui::showActive(wizard);
            ran = true;
            if (step)
                step(wizard);
            // Without this Escape, a step that only looks at pages would leave the modal wizard
            // open and the test would never return.
            if (wizard.isVisible())
                QTest::keyClick(Gui::focused(), Qt::Key_Escape);
            Gui::closedOver(wizard);
            return wizard.result();
        });
    }

    void init()
    {
        // Each test starts from default settings and empty message, answer and request lists, so
        // lastMessage() and messages.size() see only that test's messages. StartNewDoc is saved
        // before session.start() so the session reads it when it starts.
        TestEnvironment::current().resetSettings();
        ui().messages.clear();
        ui().messageAnswers.clear();
        ui().fileAnswers.clear();
        ui().fileRequests.clear();
        ui().dialogsShown.clear();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
    }
    // Each test gets a fresh session, so windows and documents from one test do not reach the
    // next.
    void cleanup() { session.stop(); }

    // The wizard as it opens, from the menu and from the toolbar button.
    void opensOnTheFirstPage()
    {
        // The toolbar button is looked up by name in the Tools toolbar. The mouse click below goes
        // through its QToolButton widget rather than calling the action directly.
        openPage();
        QAction* button = session.window->toolbars()->Button(Gui::child<QToolBar>(*session.window, MainToolbars::ToolsToolbar), "Validate");
        QVERIFY(button && button->isEnabled());
        step = [&](ValidatorWizard& wizard) {
            QCOMPARE(wizard.windowTitle(), QString("HTML Validator"));
            // CurrentPage counts from 1, while the stack shows Page(0).
            QCOMPARE(wizard.CurrentPage, 1);
            QCOMPARE(pageShown(wizard), ValidatorWizard::Page(0));
            QCOMPARE(headings(wizard), QString("Step 1: Validate and Clean your HTML | Choose whether you wish to "
                                               "validate your HTML and find errors or if you want Corvane to "
                                               "clean/reformat your HTML."));
            QVERIFY(Gui::child<QRadioButton>(wizard, ValidatorWizard::ModeOption(0))->isChecked());
            QVERIFY(!Gui::child<QPushButton>(wizard, ValidatorWizard::PreviousButton)->isEnabled());
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Next >>"));
            // Next holds the focus when the wizard opens, so Return moves on.
            QCOMPARE(Gui::focused(), Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton));
            // The picture and the text of a choice select it.
            Gui::click(wizard.findChild<QWidget*>(ValidatorWizard::CleanTextLabel));
            QVERIFY(Gui::child<QRadioButton>(wizard, ValidatorWizard::ModeOption(1))->isChecked());
            Gui::click(wizard.findChild<QWidget*>(ValidatorWizard::ValidatePicture));
            QVERIFY(Gui::child<QRadioButton>(wizard, ValidatorWizard::ModeOption(0))->isChecked());
            Gui::click(wizard.findChild<QWidget*>(ValidatorWizard::CleanPicture));
            QVERIFY(Gui::child<QRadioButton>(wizard, ValidatorWizard::ModeOption(1))->isChecked());
            Gui::click(wizard.findChild<QWidget*>(ValidatorWizard::ValidateTextLabel));
            QVERIFY(Gui::child<QRadioButton>(wizard, ValidatorWizard::ModeOption(0))->isChecked());
            // Saves a picture of the wizard under the given name.
            Gui::grab(&wizard, "frmValidate-1");
        };
        ran = false;
        auto* tool = qobject_cast<QToolButton*>(Gui::child<QToolBar>(*session.window, MainToolbars::ToolsToolbar)->widgetForAction(button));
        QVERIFY(tool);
        // Clicks 4 pixels in from the tool button's left edge, at half its height.
        QTest::mouseClick(tool, Qt::LeftButton, Qt::NoModifier, QPoint(4, tool->height() / 2));
        QVERIFY(ran);
        // Exactly one dialog was shown, the wizard. Choosing a mode without validating leaves the
        // error pane hidden.
        QCOMPARE(ui().dialogsShown, QStringList{ValidatorWizard::WindowName});
        QVERIFY(!paneShown());
    }

    // The text as it stands in the editor is checked, unsaved edits
    // included; the document and its file stay as they are. Going back and
    // on again checks again and replaces the pane's text.
    void validatesTheEditedText()
    {
        DocumentWindow* form = openPage();
        TextControl* box = form->textControl();
        box->setFocus();
        box->setSelStart(static_cast<int>(box->Text().indexOf("two")));
        typeIntoFocus("<b>");
        // Kept so the edit can be restored after the step replaces the text, to show that the
        // document stays modified.
        const QString edited = box->Text();
        QVERIFY(form->IsModified());
        runFromMenu([&](ValidatorWizard& wizard) {
            next(wizard);
            QCOMPARE(wizard.CurrentPage, 2);
            QCOMPARE(pageShown(wizard), ValidatorWizard::Page(1));
            QCOMPARE(headings(wizard), QString("Validation complete! | The validation of your HTML is complete!"));
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Done"));
            QVERIFY(Gui::child<QPushButton>(wizard, ValidatorWizard::PreviousButton)->isEnabled());
            QVERIFY(paneShown());
            QStringList lines = paneText().split('\n');
            QVERIFY2(lines.contains("line 4 column 11 - Warning: missing </b> before </p>"), qPrintable(paneText()));
            QVERIFY(lines.contains("line 5 column 1 - Warning: <img> lacks \"alt\" attribute"));
            Gui::grab(&wizard, "frmValidate-validated");

            // The document changes while the wizard shows, for the sake of the test.
            box->setText("<p>only <i>this</p>");
            // Going back to page 1 puts "&Next >>" back. The next Next validates again from the
            // editor's current text. "<p>only " is 8 characters, so the <i> warning is at column
            // 9.
            previous(wizard);
            QCOMPARE(wizard.CurrentPage, 1);
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Next >>"));
            next(wizard);
            lines = paneText().split('\n');
            QVERIFY2(lines.contains("line 1 column 9 - Warning: missing </i> before </p>"), qPrintable(paneText()));
            // No trace of the first run's <b> warning is left: the second validation replaces the
            // pane's text rather than adding to it.
            QVERIFY(!paneText().contains("<b>"));
            next(wizard);   // Done
            QVERIFY(!wizard.isVisible());
            QCOMPARE(wizard.result(), int(QDialog::Accepted));
        });
        // The file still holds kPage and no message appeared, so validation read the editor's text
        // and did not save it.
        box->setText(edited);
        QVERIFY(form->IsModified());
        QCOMPARE(bytesOf(folder + "/page.html"), kPage);
        QVERIFY(ui().messages.isEmpty());
        QVERIFY(paneShown());
        // The pane's close button hides it.
        Gui::click(session.window->findChild<QWidget*>(ErrorPane::CloseButton));
        QVERIFY(!paneShown());
    }

    // Ticks, keys and a file name: the cleaned file holds exactly the page
    // cleaned with those settings; the document is untouched.
    void cleansIntoANewFile()
    {
        DocumentWindow* form = openPage();
        // Kept to show afterwards that cleaning leaves the editor's text as it was.
        const QString text = form->textControl()->Text();
        runFromMenu([&](ValidatorWizard& wizard) {
            toSettings(wizard);
            QCOMPARE(headings(wizard), QString("Step 2: Specify settings for HTML cleaning | Specify the settings "
                                               "below to indicate how your HTML will be cleaned and reformatted."));
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Next >>"));
            // Each of these boxes stays disabled until its check box is ticked. Indent units start
            // as Tabs, and the wrap column and indent count start empty.
            for (QWidget* box : {static_cast<QWidget*>(Gui::child<QLineEdit>(wizard, ValidatorWizard::AltTextBox)), static_cast<QWidget*>(Gui::child<QLineEdit>(wizard, ValidatorWizard::WrapColumnBox)),
                                 static_cast<QWidget*>(Gui::child<QLineEdit>(wizard, ValidatorWizard::IndentCountBox)), static_cast<QWidget*>(Gui::child<QComboBox>(wizard, ValidatorWizard::IndentUnitsBox))})
                QVERIFY(!box->isEnabled());
            QCOMPARE(Gui::child<QComboBox>(wizard, ValidatorWizard::IndentUnitsBox)->currentText(), QString("Tabs"));
            QVERIFY(Gui::child<QLineEdit>(wizard, ValidatorWizard::WrapColumnBox)->text().isEmpty() && Gui::child<QLineEdit>(wizard, ValidatorWizard::IndentCountBox)->text().isEmpty());

            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::FormatXhtmlCheck));
            // Ticking the alt text check box moves the focus to its box, which is why typeHere()
            // types "Picture" there.
            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::AltTextCheck));
            QCOMPARE(Gui::focused(), Gui::child<QLineEdit>(wizard, ValidatorWizard::AltTextBox));
            Gui::typeHere("Picture");
            // Ticking wrap fills in 80 and focuses the column box. Ticking indent fills in 1 and
            // enables the units.
            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::WrapCheck));
            QCOMPARE(Gui::child<QLineEdit>(wizard, ValidatorWizard::WrapColumnBox)->text(), QString("80"));
            QCOMPARE(Gui::focused(), Gui::child<QLineEdit>(wizard, ValidatorWizard::WrapColumnBox));
            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::IndentCheck));
            QCOMPARE(Gui::child<QLineEdit>(wizard, ValidatorWizard::IndentCountBox)->text(), QString("1"));
            QVERIFY(Gui::child<QComboBox>(wizard, ValidatorWizard::IndentUnitsBox)->isEnabled());
            // Two clicks on the up button take the count from 1 to 3, the three-space indent seen
            // in kCleanedXhtml.
            Gui::click(Gui::child<UpDown>(wizard, ValidatorWizard::IndentUpDown)->findChild<QWidget*>(UpDown::UpButton));
            Gui::click(Gui::child<UpDown>(wizard, ValidatorWizard::IndentUpDown)->findChild<QWidget*>(UpDown::UpButton));
            QCOMPARE(Gui::child<QLineEdit>(wizard, ValidatorWizard::IndentCountBox)->text(), QString("3"));
            QVERIFY(Gui::choose(Gui::child<QComboBox>(wizard, ValidatorWizard::IndentUnitsBox), "Spaces"));
            Gui::grab(&wizard, "frmValidate-settings");

            next(wizard);
            QCOMPARE(wizard.CurrentPage, 3);
            QCOMPARE(pageShown(wizard), ValidatorWizard::Page(3));
            QCOMPARE(headings(wizard), QString("Step 3: Specify a filename for your cleaned HTML page | In the box "
                                               "below, specify the filename where you wish to save the cleaned HTML."));
            QCOMPARE(Gui::focused(), Gui::child<QLineEdit>(wizard, ValidatorWizard::FileNameBox));
            Gui::typeHere(folder + "/clean.html");
            Gui::grab(&wizard, "frmValidate-filename");
            // Return in the file name box acts as Next: it writes the cleaned file and moves on to
            // the last page.
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            QCOMPARE(wizard.CurrentPage, 4);
            QCOMPARE(pageShown(wizard), ValidatorWizard::Page(4));
            QCOMPARE(Gui::child<QLabel>(wizard, ValidatorWizard::HeadingLabel)->text(), QString("HTML cleaning/reformatting is complete!"));
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Done"));
            // The last page names the full path that was written.
            QCOMPARE(Gui::child<QLabel>(wizard, ValidatorWizard::CleanedFileLabel)->text(), "The cleaned Web page is " + folder + "/clean.html");
            Gui::grab(&wizard, "frmValidate-cleaned");
            next(wizard);
            QVERIFY(!wizard.isVisible());
        });
        // The written bytes equal kCleanedXhtml exactly. The editor, its modified flag and
        // page.html are unchanged, no message appeared, and cleaning never shows the error pane.
        QCOMPARE(bytesOf(folder + "/clean.html"), kCleanedXhtml);
        QCOMPARE(form->textControl()->Text(), text);
        QVERIFY(!form->IsModified());
        QCOMPARE(bytesOf(folder + "/page.html"), kPage);
        QVERIFY(ui().messages.isEmpty());
        QVERIFY(!paneShown());
    }

    // A page in Windows-1252 is cleaned into Windows-1252: the curly quotes,
    // dashes and euro signs of its script and of its <% %> block keep their
    // bytes as those of its text do (they came out as control characters),
    // and a character the code page lacks stays a reference. A page in
    // UTF-16 is cleaned into UTF-16 in its byte order, after its mark.
    void cleansAPageInItsOwnEncoding_data()
    {
        // The page uses CR LF and holds bytes above 0x7F in its title, script, server block and
        // paragraph, plus the hex reference &#x263a;. The cleaned text writes that reference in
        // decimal: 0x263a is 2*4096 + 6*256 + 3*16 + 10 = 9786.
        const QByteArray page = "<html><head><title>Caf\xe9</title>\r\n"
                                "<script>alert(\"\x93hi\x94 \x80\");</script></head>\r\n"
                                "<body><% Response.Write(\"It\x92s \x96 \x80 5\") %>\r\n"
                                "<p>caf\xe9 \x93q\x94 &#x263a;</p></body></html>\r\n";
        const QByteArray cleaned = "<!DOCTYPE html>\n<html>\n<head>\n<title>Caf\xe9</title>\n\n"
                                   "<script>\nalert(\"\x93hi\x94 \x80\");\n</script>\n</head>\n<body>\n"
                                   "<% Response.Write(\"It\x92s \x96 \x80 5\") %>\n"
                                   "<p>caf\xe9 \x93q\x94 &#9786;</p>\n</body>\n</html>\n";
        // Each row gives the page's bytes and the exact bytes expected in clean.html.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("cleaned");
        QTest::newRow("Windows-1252") << page << cleaned;
        // UTF-16 holds the smiling face itself.
        const QString text = DecodeWindows1252(page), cleanedText = DecodeWindows1252(cleaned).replace("&#9786;", "\u263a");
        // Both texts are written again through Utf16File. The second argument true gives the
        // big-endian row.
        QTest::newRow("UTF-16 LE") << Utf16File(text) << Utf16File(cleanedText);
        QTest::newRow("UTF-16 BE") << Utf16File(text, true) << Utf16File(cleanedText, true);
        // Broken in one place, a lone surrogate, it is read as a browser
        // reads it: that place is U+FFFD in the cleaned page.
        QString broken = text, cleanedBroken = cleanedText;
        // U+D800 is a high surrogate. Here the letter "c" follows it instead of a low surrogate,
        // so it stands alone, and the expected cleaned text holds U+FFFD at that same place.
        broken.replace("<p>", "<p>" + QString(QChar(0xD800)));
        cleanedBroken.replace("<p>", "<p>" + QString(QChar(0xFFFD)));
        QTest::newRow("UTF-16 LE, a lone surrogate") << Utf16File(broken) << Utf16File(cleanedBroken);
    }
    void cleansAPageInItsOwnEncoding()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, cleaned);
        openPage(page);
        // Only the lone-surrogate row expects the extra sentence on the last page and the editor's
        // warning when the page is opened.
        const bool broken = QTest::currentDataTag() == QByteArray("UTF-16 LE, a lone surrogate");
        runFromMenu([&](ValidatorWizard& wizard) {
            toSettings(wizard);
            next(wizard);
            QCOMPARE(Gui::focused(), Gui::child<QLineEdit>(wizard, ValidatorWizard::FileNameBox));
            Gui::typeHere(folder + "/clean.html");
            QTest::keyClick(Gui::focused(), Qt::Key_Return);
            QCOMPARE(wizard.CurrentPage, 4);
            // The last page says where a broken place became U+FFFD.
            const QString said = Gui::child<QLabel>(wizard, ValidatorWizard::CleanedFileLabel)->text();
            if (broken)
                QCOMPARE(said, "The cleaned Web page is " + folder + "/clean.html\n\nThe page's UTF-16 was broken (a lone "
                               "surrogate or an odd last byte) at one place: the cleaned page holds the replacement "
                               "character U+FFFD there.");
            else
                QCOMPARE(said, "The cleaned Web page is " + folder + "/clean.html");
            next(wizard);
        });
        // The cleaned file is compared byte for byte, byte-order mark included, and the page's own
        // file is unchanged.
        QCOMPARE(bytesOf(folder + "/clean.html"), cleaned);
        QCOMPARE(bytesOf(folder + "/page.html"), page);
        // The editor keeps the bytes of broken UTF-16, and says so.
        if (QTest::currentDataTag() == QByteArray("UTF-16 LE, a lone surrogate"))
            QVERIFY(ui().lastMessage().startsWith("This file looks like a binary file"));
        else
            QVERIFY(ui().messages.isEmpty());
    }

    // A page in broken UTF-16, which the editor holds byte for byte, is
    // validated as the cleaning reads it: as UTF-16 with U+FFFD at the broken
    // place, the same report as the same page in UTF-8 gives, with no
    // warnings about the NUL bytes of its Windows-1252 reading.
    void validatesAPageInBrokenUtf16AsItIsCleaned_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("little-endian") << false;
        QTest::newRow("big-endian") << true;
    }
    void validatesAPageInBrokenUtf16AsItIsCleaned()
    {
        QFETCH(bool, bigEndian);
        // "<b>two</p>" gives the "missing </b>" warning. U+DC00 is a low surrogate with no high
        // surrogate before it, so it stands alone. `replaced` carries U+FFFD in its place and
        // serves as the UTF-8 reference.
        const QString text = QStringLiteral("<html><head><title>t</title></head><body>\r\n<p>one <b>two</p>\r\n"
                                            "<img src=\"a.gif\">\r\n</body></html>\r\n");
        QString broken = text, replaced = text;
        broken.replace("one", "one" + QString(QChar(0xDC00)));
        replaced.replace("one", "one" + QString(QChar(0xFFFD)));
        QStringList reports;
        // The UTF-8 page goes first, then the broken UTF-16 page. Each is written to its own file,
        // page0.html and page1.html, named from the reports collected so far. The step validates,
        // keeps the pane's text and clicks Done.
        for (const QByteArray& page : {replaced.toUtf8(), Utf16File(broken, bigEndian)}) {
            openPage(page, QStringLiteral("page%1.html").arg(reports.size()));
            runFromMenu([&](ValidatorWizard& wizard) {
                next(wizard);
                reports << paneText();
                next(wizard);
            });
        }
        // The first report must hold the warning, so the equality below cannot pass with two empty
        // or failed reports.
        QVERIFY2(reports[0].contains("missing </b>"), qPrintable(reports[0]));
        QCOMPARE(reports[1], reports[0]);
    }

    // "Format as XHTML" ticked for one run and unticked for the next: the
    // second run writes HTML. The file of the first run is replaced after a Yes.
    void everyCleaningTakesTheBoxesAsTheyAre()
    {
        openPage();
        runFromMenu([&](ValidatorWizard& wizard) {
            toSettings(wizard);
            // Format as XHTML is ticked for the first run only, so the first file holds XHTML's
            // "<br />".
            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::FormatXhtmlCheck));
            next(wizard);
            Gui::typeHere("clean.html");   // beside the page
            next(wizard);
            QCOMPARE(pageShown(wizard), ValidatorWizard::Page(4));
            QVERIFY(bytesOf(folder + "/clean.html").contains("<br />"));

            // From the last page, Previous goes to page 3 and then page 2, and the button keeps
            // "&Done" on both.
            previous(wizard);
            QCOMPARE(wizard.CurrentPage, 3);
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Done"));
            previous(wizard);
            QCOMPARE(wizard.CurrentPage, 2);
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Done"));
            QVERIFY(Gui::child<QCheckBox>(wizard, ValidatorWizard::FormatXhtmlCheck)->isChecked());
            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::FormatXhtmlCheck));
            next(wizard);
            QCOMPARE(wizard.CurrentPage, 3);
            QCOMPARE(Gui::child<QLineEdit>(wizard, ValidatorWizard::FileNameBox)->text(), QString("clean.html"));
            // The answer is queued before the click that raises the replace question. After No,
            // the wizard stays on page 3 and the first run's file keeps its "<br />".
            ui().answerMessage(MbNo);
            next(wizard);   // Done still moves on: it cleans again, after the question
            QCOMPARE(ui().lastMessage(), ReplaceFileQuestion(folder + "/clean.html"));
            QCOMPARE(ui().messages.back().style, int(MbYesNo | MbQuestion));
            QCOMPARE(wizard.CurrentPage, 3);
            QVERIFY(bytesOf(folder + "/clean.html").contains("<br />"));
            // After Yes the file is written again and the wizard moves to page 4. Two messages in
            // total means the replace question was asked once per attempt.
            ui().answerMessage(MbYes);
            next(wizard);
            QCOMPARE(wizard.CurrentPage, 4);
            QCOMPARE(ui().messages.size(), 2);
            // Back to page 1 only puts "&Next >>" back.
            previous(wizard);
            previous(wizard);
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Done"));
            previous(wizard);
            QCOMPARE(wizard.CurrentPage, 1);
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Next >>"));
            QVERIFY(!Gui::child<QPushButton>(wizard, ValidatorWizard::PreviousButton)->isEnabled());
        });
        QCOMPARE(bytesOf(folder + "/clean.html"), kCleanedHtml);
    }

    // What keeps the wizard on the file name page: no name, an untitled
    // document, a page whose name is not valid UTF-8 (told as Open tells it),
    // the page's own file, a file that cannot be written.
    void refusals_data()
    {
        // The placeholders <folder>, <name> and <page> are filled in by refusals(), since the
        // folder is only known when the test runs.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("document");   // "saved", "untitled", "name not UTF-8"
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << "saved" << "Please specify a filename to save the cleaned Web page.";
        QTest::newRow("untitled document") << "<folder>/clean.html" << "untitled" << "File must be saved before cleaning.";
        QTest::newRow("page name not UTF-8")
            << "<folder>/clean.html" << "name not UTF-8"
            << "<page> cannot be opened: its name is not valid UTF-8 text, and Corvane opens only files whose names "
               "are. Rename the file and open it again.";
        // The same file spelt another way. With a folder of /tmp/r, the typed name becomes
        // /tmp/r/../r/page.html, which names page.html, so the refusal has to catch names spelt
        // this way too.
        QTest::newRow("the page itself")
            << "<folder>/../<name>/page.html" << "saved"
            << "The cleaned Web page cannot replace the page being cleaned.  Please specify another filename.";
        QTest::newRow("missing folder") << "<folder>/nowhere/clean.html" << "saved"
                                        << "Error#  76: Path not found\r\nThe folder of <folder>/nowhere/clean.html does "
                                           "not exist. Nothing was written.";
        QTest::newRow("a folder") << "<folder>" << "saved"
                                  << "Error#  75: Path/File access error\r\n<folder> is a folder. Nothing was written.";
        QTest::newRow("a page another window shows") << "<folder>/other.html" << "saved" << "Document is already open.";
    }
    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, document);
        QFETCH(QString, message);
        // <name> is the folder's last component, which the "the page itself" row needs to climb
        // out and back in.
        typed.replace("<folder>", folder).replace("<name>", QFileInfo(folder).fileName());
        message.replace("<folder>", folder);
        // The other page is opened before page.html, so it is shown by a second window.
        if (typed.endsWith("/other.html")) {
            put(folder, "other.html", "<p>shown</p>");
            QVERIFY(OpenDocumentFile(folder + "/other.html"));
        }
        DocumentWindow* form = openPage();
        if (document == "untitled")
            NewBlankDocument();
        if (document == "name not UTF-8") {
            // The window of a page whose name the system gave in bytes that
            // are not UTF-8: U+FFFD stands in their place, and the name no
            // longer reaches the file.
            QDir(folder).mkdir("odd");
            put(folder + "/odd", "x", kPage);
            // The page is renamed with raw bytes that are not valid UTF-8. The window's caption is
            // set from those bytes, so the expected message uses the caption as the editor shows
            // it.
            const QByteArray raw = QFile::encodeName(folder) + "/odd/bad\xFF\xFE.html";
            QCOMPARE(std::rename(QFile::encodeName(folder + "/odd/x").constData(), raw.constData()), 0);
            form->setCaption(QString::fromLocal8Bit(raw));
            message.replace("<page>", form->Caption());
        }
        runFromMenu([&](ValidatorWizard& wizard) {
            toSettings(wizard);
            next(wizard);
            Gui::typeHere(typed);
            next(wizard);
            // Exactly one message. The wizard stays on page 3 with its own heading and "&Next >>",
            // and the focus is back in the file name box for another try.
            QCOMPARE(ui().lastMessage(), message);
            QCOMPARE(ui().messages.size(), 1);
            QCOMPARE(wizard.CurrentPage, 3);
            QCOMPARE(pageShown(wizard), ValidatorWizard::Page(3));
            QCOMPARE(Gui::child<QLabel>(wizard, ValidatorWizard::HeadingLabel)->text(), QString("Step 3: Specify a filename for your cleaned HTML page"));
            QCOMPARE(Gui::child<QPushButton>(wizard, ValidatorWizard::NextButton)->text(), QString("&Next >>"));
            QCOMPARE(Gui::focused(), Gui::child<QLineEdit>(wizard, ValidatorWizard::FileNameBox));
        });
        // page.html is untouched. QDir::Files lists no folders, so the "odd" folder of the UTF-8
        // row is left out and each row must leave no new file behind.
        QCOMPARE(bytesOf(folder + "/page.html"), kPage);
        if (typed.endsWith("/other.html")) {
            QCOMPARE(bytesOf(folder + "/other.html"), QByteArray("<p>shown</p>"));
            QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"other.html", "page.html"}));
        } else {
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"page.html"});
        }
    }

    // An indent count libtidy cannot use is mended on the settings page.
    void indentCountOutOfRange()
    {
        openPage();
        runFromMenu([&](ValidatorWizard& wizard) {
            toSettings(wizard);
            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::IndentCheck));
            // 5000 is outside 0 to 100, so Next shows the message and stays on page 2 with the
            // focus in the count box. An emptied box is then accepted.
            Gui::typeInto(Gui::child<QLineEdit>(wizard, ValidatorWizard::IndentCountBox), "5000");
            next(wizard);
            QCOMPARE(ui().lastMessage(), QString("Please specify an indent of 0 to 100 characters."));
            QCOMPARE(wizard.CurrentPage, 2);
            QCOMPARE(pageShown(wizard), ValidatorWizard::Page(2));
            QCOMPARE(Gui::focused(), Gui::child<QLineEdit>(wizard, ValidatorWizard::IndentCountBox));
            Gui::typeInto(Gui::child<QLineEdit>(wizard, ValidatorWizard::IndentCountBox), "");
            next(wizard);
            QCOMPARE(wizard.CurrentPage, 3);
            Gui::typeHere("clean.html");
            next(wizard);
            QCOMPARE(wizard.CurrentPage, 4);
        });
        // An emptied count indents by 2.
        QVERIFY2(bytesOf(folder + "/clean.html").contains("\n  <title>T</title>\n"), bytesOf(folder + "/clean.html"));
    }

    // The help button and F1 open the validator's page; Cancel closes the
    // wizard, and the next opening starts afresh.
    void helpAndCancel()
    {
        // The help topic has to resolve to a help file that exists on disk.
        QVERIFY(HelpWindow::PageFor(kValidateHelpTopic).endsWith("/1003.html"));
        QVERIFY(QFile::exists(HelpWindow::PageFor(kValidateHelpTopic)));
        openPage();
        runFromMenu([&](ValidatorWizard& wizard) {
            Gui::click(Gui::child<QPushButton>(wizard, ValidatorWizard::HelpButton));
            auto* help = session.window->findChild<HelpWindow*>(HelpWindow::WindowName);
            QVERIFY(help);
            QCOMPARE(help->Topic(), kValidateHelpTopic);
            // The help window is hidden and the wizard made active again, so the F1 that follows
            // goes to the wizard's focused widget, here on the settings page.
            help->hide();
            QApplication::setActiveWindow(&wizard);
            toSettings(wizard);
            Gui::click(Gui::child<QCheckBox>(wizard, ValidatorWizard::FormatXhtmlCheck));
            QTest::keyClick(Gui::focused(), Qt::Key_F1);
            QVERIFY(help->isVisible());
            QCOMPARE(help->Topic(), kValidateHelpTopic);
            QApplication::setActiveWindow(&wizard);
            // Cancel closes the wizard with Rejected. The second opening shows page 1, validation
            // chosen and XHTML unticked: nothing from the cancelled run is kept.
            Gui::click(Gui::child<QPushButton>(wizard, ValidatorWizard::CancelButton));
            QVERIFY(!wizard.isVisible());
            QCOMPARE(wizard.result(), int(QDialog::Rejected));
        });
        runFromMenu([&](ValidatorWizard& wizard) {
            QCOMPARE(wizard.CurrentPage, 1);
            QVERIFY(Gui::child<QRadioButton>(wizard, ValidatorWizard::ModeOption(0))->isChecked());
            QVERIFY(!Gui::child<QCheckBox>(wizard, ValidatorWizard::FormatXhtmlCheck)->isChecked());
        });
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"page.html"});
        QVERIFY(!paneShown());
    }

    // The browse button fills the box; a cancelled browse empties it.
    void browseForTheFileName()
    {
        openPage();
        runFromMenu([&](ValidatorWizard& wizard) {
            toSettings(wizard);
            next(wizard);
            // The picked name is queued before the browse click. The box takes it and gets the
            // focus. The request asked for three filters, with the first one selected.
            ui().answerFile({folder + "/picked.html"});
            Gui::click(Gui::child<QToolButton>(wizard, ValidatorWizard::BrowseFileNameButton));
            QCOMPARE(Gui::child<QLineEdit>(wizard, ValidatorWizard::FileNameBox)->text(), folder + "/picked.html");
            QCOMPARE(Gui::focused(), Gui::child<QLineEdit>(wizard, ValidatorWizard::FileNameBox));
            const FileDialogRequest& request = ui().fileRequests.back();
            QCOMPARE(request.filterIndex, 1);
            QCOMPARE(request.filters.size(), 3);
            // A cancelled browse empties the box rather than keeping the name picked before.
            ui().cancelFile();
            Gui::click(Gui::child<QToolButton>(wizard, ValidatorWizard::BrowseFileNameButton));
            QVERIFY(Gui::child<QLineEdit>(wizard, ValidatorWizard::FileNameBox)->text().isEmpty());
        });
    }
};

CORVANE_TEST_MAIN(TestValidator)
#include "test_validator.moc"
