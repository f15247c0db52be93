// The Java applet and applet parameter dialogs on a running main window:
// from the Insert menu, and through the Edit Tag entries on APPLET and PARAM
// tags selected in the document.

#include "DialogSession.h"
#include "core/AlignChooser.h"
#include "core/DialogNames.h"
#include "ModalDialogSteps.h"

#include "core/DialogRegistry.h"
#include "core/SettingsStore.h"
#include "effects/AppletDialog.h"
#include "effects/AppletParameterDialog.h"
#include "mainwindow/HelpWindow.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

using Steps::child;

namespace {
// Most tests open this page; "Text" follows the line break after the BODY tag, and the tests find
// the caret offset with indexOf("Text").
const QString kPage = QStringLiteral("<HTML><HEAD></HEAD><BODY>\r\nText\r\n</BODY></HTML>");
}

// Each slot drives a real dialog through handlers registered with ui().onDialog; checks inside a
// handler go to problems through expect and expectFocus, and each test verifies problems is empty
// once the dialog has returned.
class TestAppletDialogs : public QObject, public DialogSession {
    Q_OBJECT

    // The parameter dialog answers with a name and a value, or with nothing.
    void answerParameter(const QString& name, const QString& value)
    {
        // Registered before the parameter dialog opens; parameterLinesAddedAndReplaced calls this
        // again before each Insert Parameter click, so every opening of the dialog gets the answer
        // set last.
        ui().onDialog(AppletParameterDialog::WindowName, [this, name, value](QDialog& d) {
            // When the dialog cannot be shown, -1 is its result and no step runs.
            if (!Steps::show(d))
                return -1;
            expectFocus(AppletParameterDialog::NameBox, "the parameter dialog starts in its name box");
            // Typed into the name box, since the focus check above expects it there.
            Steps::type(name);
            Steps::typeInto(d, AppletParameterDialog::ValueBox, value);
            Steps::grab(d, "Parametr");
            // The dialog's result after Insert is handed back; with an empty value the applet
            // dialog keeps its lines unchanged (see parameterLinesAddedAndReplaced).
            Steps::click(child(d, AppletParameterDialog::InsertButton));
            return d.result();
        });
    }
    // The parameter lines in list order, compared with whole PARAM tags or counted.
    static QStringList lines(QDialog& d)
    {
        QStringList texts;
        auto* list = child<QListWidget>(d, AppletDialog::ParameterList);
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Clicks the centre of tab 1 on the tab bar instead of setting the index, so the focus that
    // follows a user's click can be checked (the width box, in theWorkedExampleFromTheMenu).
    static void layoutTab(QDialog& d)
    {
        auto* tabs = child<QTabWidget>(d, AppletDialog::PageTabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    }

private slots:
    // Every test starts from reset() and ends with finish(), so handlers and settings from one
    // slot do not reach the next.
    void init() { reset(); }
    void cleanup() { finish(); }

    // The same dialog steps under both tag cases; in the lower row the alignment item "Middle" is
    // written as "middle" and the PARAM line is lower case too.
    void theWorkedExampleFromTheMenu_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("applet");
        QTest::newRow("upper") << true
                               << "<APPLET CODE=\"Clock.class\" CODEBASE=\"classes\" ALT=\"Clock\" ALIGN=\"Middle\" WIDTH=\"200\" "
                                  "HEIGHT=\"100\" HSPACE=\"5\">\r\n\t<PARAM NAME=\"speed\" VALUE=\"10\">\r\n</APPLET>";
        QTest::newRow("lower") << false
                               << "<applet code=\"Clock.class\" codebase=\"classes\" alt=\"Clock\" align=\"middle\" width=\"200\" "
                                  "height=\"100\" hspace=\"5\">\r\n\t<param name=\"speed\" value=\"10\">\r\n</applet>";
    }
    void theWorkedExampleFromTheMenu()
    {
        QFETCH(bool, upper);
        QFETCH(QString, applet);
        // The TagCase setting is read when the markup is written, so it must be saved before the
        // action is triggered.
        Settings::Save("Miscellaneous", "TagCase", upper ? "upper" : "lower");
        TextControl* box = document(kPage, kPage.indexOf("Text"));
        // The word is replaced by itself so the undo history already holds an edit when the dialog
        // opens; the checks after a refused OK and after Undo depend on it.
        box->setSelLength(4);
        box->setSelText("Text");   // an edit the user could still undo
        // The caret goes back in front of "Text": the expected page has the applet inserted right
        // before that word, with no line break between </APPLET> and "Text".
        box->setSelStart(int(kPage.indexOf("Text")));
        // The answer must be in place before Insert Parameter is clicked inside the applet dialog.
        answerParameter("speed", "10");
        // Captures by reference are safe only because the handler runs during trigger() further
        // down, while box is still alive.
        ui().onDialog(AppletDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(d.windowTitle() == "Java Applet", "caption");
            expect(child<QTabWidget>(d, AppletDialog::PageTabs)->tabText(0) == " Applet Properties ", "first tab");
            expectFocus(AppletDialog::ClassFileBox, "focus at opening");
            Steps::click(child(d, AppletDialog::OkButton));
            // OK with an empty class file is refused with a message, and the dialog stays open.
            expect(ui().lastMessage() == "Please enter Applet name in the box below.", "no class file");
            expectFocus(AppletDialog::ClassFileBox, "focus after the message");
            expect(box->CanUndo(), "a refused OK keeps the undo history");
            // The focus is still in the class file box, so the class name goes there.
            Steps::type("Clock.class");
            Steps::typeInto(d, AppletDialog::AltTextBox, "Clock");
            Steps::typeInto(d, AppletDialog::CodeBaseBox, "classes");
            Steps::click(child(d, AppletDialog::InsertParameterButton));
            // Makes the applet dialog active again once the parameter dialog has closed over it.
            Steps::show(d);   // back from the parameter dialog
            expect(lines(d).size() == 1, "one parameter line");
            Steps::grab(d, "Applet-properties");
            layoutTab(d);
            expectFocus(AppletDialog::WidthBox, "the Layout tab starts in the width");
            Steps::type("200");
            Steps::typeInto(d, AppletDialog::HeightBox, "100");
            // Five clicks on the up arrow of the horizontal space.
            for (int i = 0; i < 5; ++i)
                Steps::click(child(*child(d, AppletDialog::HspaceUpDown), "up"));
            // The box starts empty and five clicks give 5, so each click steps the value by one.
            expect(child<QLineEdit>(d, AppletDialog::HspaceBox)->text() == "5", "the up-down control steps the box");
            // Steps::choose reports whether the item was found and chosen.
            expect(Steps::choose(child<QComboBox>(d, AppletDialog::AlignBox), "Middle"), "Middle chosen");
            expect(child<QLabel>(d, AlignPreviewFrame::ExplanationLabel)->text() == "Aligns the middle of the applet with the middle of the baseline text.",
                   "the explanation");
            Steps::grab(d, "Applet-layout");
            Steps::click(child(d, AppletDialog::OkButton));
            return d.result();
        });
        // The whole dialog script above runs inside this call; only after it returns are the
        // problems and the page checked.
        session.active()->Action(MenuItem::JavaApplet)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(box->Text(), "<HTML><HEAD></HEAD><BODY>\r\n" + applet + "Text\r\n</BODY></HTML>");
        // Exactly one message: the one from the refused OK.
        QCOMPARE(ui().messages.size(), 1);
        // Undo takes back the applet alone.
        box->Undo();
        QCOMPARE(box->Text(), kPage);
    }

    void parameterLinesAddedAndReplaced()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // The expected text shows where the applet goes: an empty line after "<BODY>\r\n", then
        // the element and a line break before "Text".
        TextControl* box = document(kPage, 3);   // the caret in the HEAD: the applet goes after the BODY tag
        ui().onDialog(AppletDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            auto* list = child<QListWidget>(d, AppletDialog::ParameterList);
            // Opens the parameter dialog with the answer registered last, then brings the applet
            // dialog back to the front.
            auto insert = [&] {
                Steps::click(child(d, AppletDialog::InsertParameterButton));
                Steps::show(d);
            };
            answerParameter("a", "1");
            insert();
            answerParameter("b", "2");
            insert();
            // A missing value is refused, the focus back in the name box.
            answerParameter("c", "");
            insert();
            expect(ui().lastMessage() == "Enter a parameter name and value.", "the parameter message");
            expect(lines(d).size() == 2, "nothing added after the message");
            // With the first line selected, Insert... replaces it; the next one appends.
            Steps::click(list->viewport());
            // Selects the first line with a real click on its centre.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            // With a line selected, the next answer replaces that line instead of appending, and
            // the selection is cleared afterwards.
            answerParameter("A", "one");
            insert();
            expect(list->selectedItems().isEmpty(), "nothing selected afterwards");
            // Appended, since nothing is selected any more: the lines now stand as A, b, d.
            answerParameter("d", "4");
            insert();
            // A double-click replaces the line clicked.
            const QPoint second = list->visualItemRect(list->item(1)).center();
            // The answer must be registered before the double-click, because the double-click
            // itself opens the parameter dialog; the single click selects the row first.
            answerParameter("B", "two");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
            Steps::show(d);
            expect(lines(d) == QStringList({"<PARAM NAME=\"A\" VALUE=\"one\">", "<PARAM NAME=\"B\" VALUE=\"two\">",
                                            "<PARAM NAME=\"d\" VALUE=\"4\">"}),
                   "lines: " + lines(d).join(" | "));
            // A class file is needed, or OK would be refused as in theWorkedExampleFromTheMenu.
            Steps::typeInto(d, AppletDialog::ClassFileBox, "x.class");
            Steps::click(child(d, AppletDialog::OkButton));
            return d.result();
        });
        session.active()->Action(MenuItem::JavaApplet)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // Every PARAM line is written on its own line, indented with a tab, between the start and
        // end tags.
        QCOMPARE(box->Text(), QString("<HTML><HEAD></HEAD><BODY>\r\n\r\n<APPLET CODE=\"x.class\">\r\n\t<PARAM NAME=\"A\" VALUE=\"one\">\r\n"
                                      "\t<PARAM NAME=\"B\" VALUE=\"two\">\r\n\t<PARAM NAME=\"d\" VALUE=\"4\">\r\n</APPLET>\r\nText\r\n"
                                      "</BODY></HTML>"));
    }

    void browsingGivesARelativePath()
    {
        // The page is saved into this folder first, so a class file picked under classes/ can be
        // written relative to the page.
        const QString folder = TestEnvironment::current().newFolder("site");
        QDir().mkpath(folder + "/classes");
        session.start();
        // The queued file answer is taken by the Save As dialog triggered next.
        ui().answerFile({folder + "/page.htm"});
        session.active()->Action(MenuItem::SaveAs)->trigger();
        document(kPage, 0);
        ui().onDialog(AppletDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            // Queued for the Browse button, which must turn folder/classes/Clock.class into
            // classes/Clock.class.
            ui().answerFile({folder + "/classes/Clock.class"});
            Steps::click(child(d, AppletDialog::BrowseButton));
            expect(child<QLineEdit>(d, AppletDialog::ClassFileBox)->text() == "classes/Clock.class", "relative path");
            expectFocus(AppletDialog::ClassFileBox, "focus after browsing");
            // The next file dialog is cancelled, and the box must keep its earlier path.
            ui().cancelFile();
            Steps::click(child(d, AppletDialog::BrowseButton));
            expect(child<QLineEdit>(d, AppletDialog::ClassFileBox)->text() == "classes/Clock.class",
                   "a cancelled browse changes nothing");
            // Checks the filter at the selected index of the last file request, not the first one
            // in the list.
            expect(ui().fileRequests.back().filters.value(ui().fileRequests.back().filterIndex).startsWith("Java Class files"),
                   "the class files are offered first");
            // Opens the help window; its topic is checked after the dialog has closed.
            Steps::click(child(d, AppletDialog::HelpButton));
            Steps::click(child(d, AppletDialog::CancelButton));
            return d.result();
        });
        session.active()->Action(MenuItem::JavaApplet)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QCOMPARE(session.window->findChild<HelpWindow*>()->Topic(), 29);
    }

    // Edit Tag on an APPLET start tag right after the BODY tag, with the
    // parameter dialog used in between: the start tag is rewritten, keeping
    // what the dialog does not show, and the new parameter follows it on a
    // line of its own; no empty line is added.
    void editTagOnAnApplet()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        // Mixed case, an unquoted WIDTH and two attributes the dialog has no box for (name and
        // archive).
        const QString start = "<APPLET code=\"Old.class\" name=\"clock\" align=\"bottom\" WIDTH=10 archive=\"a.jar\">";
        const QString rest = "\r\n\t<PARAM NAME=\"x\" VALUE=\"1\">\r\n</APPLET>\r\n</BODY>";
        const QString page = "<BODY>" + start + rest;
        // Offset 6 is just past "<BODY>", so the selection covers exactly the APPLET start tag.
        TextControl* box = document(page, 6, int(start.size()));
        // EditTagMode is set before the dialog opens and must be 0 again once it has finished.
        shared.EditTagMode = 1;
        answerParameter("y", "2");
        ui().onDialog(AppletDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            expect(child<QLineEdit>(d, AppletDialog::ClassFileBox)->text() == "Old.class", "class file read");
            // "bottom" in the tag is matched to the list item "Bottom(Default)".
            expect(child<QComboBox>(d, AppletDialog::AlignBox)->currentText() == "Bottom(Default)",
                   "bottom chooses the default item");
            Steps::click(child(d, AppletDialog::InsertParameterButton));
            Steps::show(d);
            layoutTab(d);
            Steps::typeInto(d, AppletDialog::WidthBox, "20");
            Steps::click(child(d, AppletDialog::OkButton));
            return d.result();
        });
        // The tag text is handed over without its leading "<", as Dialogs::Open receives it here.
        QVERIFY(Dialogs::Open(DialogName::EditTagApplet, start.mid(1)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // Known attributes are rewritten in upper case in the order CODE, ALIGN, WIDTH; name and
        // archive follow as they stood; the new PARAM line comes before the rest of the page,
        // which keeps its own line break and the old x parameter.
        QCOMPARE(box->Text(), "<BODY><APPLET CODE=\"Old.class\" ALIGN=\"Bottom\" WIDTH=\"20\" name=\"clock\" archive=\"a.jar\">\r\n"
                              "\t<PARAM NAME=\"y\" VALUE=\"2\">" + rest);
        QCOMPARE(shared.EditTagMode, 0);
    }

    void editTagKeepsAnAlignmentTheListLacks()
    {
        Settings::Save("Miscellaneous", "TagCase", "lower");
        const QString start = "<applet code=\"a.class\" align=\"Center\">";
        // Offset 8 is past "<body>\r\n", the start of the APPLET tag.
        TextControl* box = document("<body>\r\n" + start + "</applet></body>", 8, int(start.size()));
        shared.EditTagMode = 1;
        ui().onDialog(AppletDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            // "Center" is not an item of the list, so nothing is chosen, yet the alignment
            // survives OK unchanged.
            expect(child<QComboBox>(d, AppletDialog::AlignBox)->currentIndex() == -1, "nothing chosen");
            Steps::click(child(d, AppletDialog::OkButton));
            return d.result();
        });
        QVERIFY(Dialogs::Open(DialogName::EditTagApplet, start.mid(1)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // Only the start tag is replaced: no line break comes between it and the end tag.
        QCOMPARE(box->Text(), QString("<body>\r\n<applet code=\"a.class\" align=\"Center\"></applet></body>"));
    }

    void editTagOnAParameter()
    {
        Settings::Save("Miscellaneous", "TagCase", "upper");
        const QString tag = "<param name=\"speed\" value=\"10\">";
        const QString page = "<BODY>\r\n<APPLET CODE=\"a.class\">\r\n\t" + tag + "\r\n</APPLET>";
        // Selects exactly the lower-case PARAM tag inside the applet.
        TextControl* box = document(page, int(page.indexOf(tag)), int(tag.size()));
        shared.EditTagMode = 1;
        ui().onDialog(AppletParameterDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            // Name and value are read from the quoted lower-case attributes.
            expect(child<QLineEdit>(d, AppletParameterDialog::NameBox)->text() == "speed"
                   && child<QLineEdit>(d, AppletParameterDialog::ValueBox)->text() == "10",
                   "name and value read");
            Steps::typeInto(d, AppletParameterDialog::ValueBox, "20");
            Steps::click(child(d, AppletParameterDialog::InsertButton));
            return d.result();
        });
        QVERIFY(Dialogs::Open(DialogName::EditTagAppletParameter, tag.mid(1)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        // The whole tag is rewritten in upper case, with only the value changed.
        QCOMPARE(box->Text(), QString("<BODY>\r\n<APPLET CODE=\"a.class\">\r\n\t<PARAM NAME=\"speed\" VALUE=\"20\">\r\n</APPLET>"));
        QCOMPARE(shared.EditTagMode, 0);
        // One Undo restores the page as it was, lower-case tag included.
        box->Undo();
        QCOMPARE(box->Text(), page);
    }

    void theAlignmentPreview()
    {
        document(kPage, 0);
        ui().onDialog(AppletDialog::WindowName, [&](QDialog& d) {
            if (!Steps::show(d))
                return -1;
            layoutTab(d);
            auto* combo = child<QComboBox>(d, AppletDialog::AlignBox);
            // Before any item is chosen, the preview shows no red box.
            expect(combo->currentIndex() == -1 && !child(d, AlignPreviewFrame::RedBoxLabel)->isVisibleTo(&d), "an empty preview at first");
            // Left shows the left blue box and both legends, but no red box.
            Steps::choose(combo, "Left");
            expect(!child(d, AlignPreviewFrame::RedBoxLabel)->isVisibleTo(&d) && child(d, AlignPreviewFrame::LeftBlueBoxLabel)->isVisibleTo(&d)
                       && child(d, AlignPreviewFrame::RedLegendLabel)->isVisibleTo(&d) && child(d, AlignPreviewFrame::BlueLegendLabel)->isVisibleTo(&d),
                   "Left: the legends stay without the red box");
            Steps::grab(d, "Applet-left");
            Steps::choose(combo, "None");
            // None hides the explanation and the blue box again.
            expect(!child(d, AlignPreviewFrame::ExplanationLabel)->isVisibleTo(&d) && !child(d, AlignPreviewFrame::LeftBlueBoxLabel)->isVisibleTo(&d), "None empties it");
            Steps::click(child(d, AppletDialog::CancelButton));
            return d.result();
        });
        session.active()->Action(MenuItem::JavaApplet)->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }
};

CORVANE_TEST_MAIN(TestAppletDialogs)
#include "test_appletdialogs.moc"
