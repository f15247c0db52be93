// The layout catalogue wizard from the frame chooser's "Custom-made Frames
// templates", and the inline frame dialog from the special effects chooser.

#include "FramesSession.h"

#include "core/Colorize.h"
#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/Twips.h"
#include "core/UpDown.h"
#include "frames/FrameLayoutCatalogue.h"
#include "frames/InlineFrameDialog.h"
#include "effects/SpecialEffectsChooser.h"
#include "mainwindow/HelpWindow.h"
#include "core/MenuItemNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace Gui;

namespace {
// The environment's scripted UI: it records each message shown and feeds the file dialogs the
// answers queued with answerFile and cancelFile, in the order they were queued.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
const QString crlf = "\r\n";
// The message the wizard shows when a shown frame address is empty.
const QString urlMessage = "Please enter a URL for each frame.";

// The wizard's controls of a frame (TopSlot to SideSlot), by their names.
QLabel* previewBox(FrameLayoutCatalogue& wizard, int slot)
{
    // Controls are found by object name, so each helper returns the one control of the given slot,
    // TopSlot to SideSlot.
    return child<QLabel>(wizard, FrameLayoutCatalogue::PreviewBox(slot));
}
QComboBox* urlBox(FrameLayoutCatalogue& wizard, int slot)
{
    return child<QComboBox>(wizard, FrameLayoutCatalogue::UrlBox(slot));
}
QLineEdit* nameBox(FrameLayoutCatalogue& wizard, int slot)
{
    return child<QLineEdit>(wizard, FrameLayoutCatalogue::NameBox(slot));
}
QToolButton* browseButton(FrameLayoutCatalogue& wizard, int slot)
{
    return child<QToolButton>(wizard, FrameLayoutCatalogue::BrowseButton(slot));
}

// What the wizard shows: the step's parts that are visible.
QString panel(FrameLayoutCatalogue& wizard)
{
    // Built from what is visible rather than from Step(), so a step that showed two groups would
    // give for example "urls,names". This is only meaningful while the wizard is on screen.
    QStringList parts;
    if (child<QListWidget>(wizard, FrameLayoutCatalogue::LayoutList)->isVisible())
        parts << "layouts";
    if (child<QGroupBox>(wizard, FrameLayoutCatalogue::UrlGroup)->isVisible())
        parts << "urls";
    if (child<QGroupBox>(wizard, FrameLayoutCatalogue::NameGroup)->isVisible())
        parts << "names";
    if (child<QLabel>(wizard, FrameLayoutCatalogue::DoneLabel)->isVisible())
        parts << "done";
    return parts.join(',');
}

QString shownRows(FrameLayoutCatalogue& wizard)
{
    QString rows;
    // Gives one character per slot, in slot order; '1' only when both the address box and the name
    // box are not hidden. isHidden reads each widget's own flag, so rows can be read on the
    // layouts step even though their groups are not shown. Layout 3 gives "0101".
    for (int slot = 0; slot < kFrameSlots; ++slot)
        rows += !urlBox(wizard, slot)->isHidden() && !nameBox(wizard, slot)->isHidden() ? '1' : '0';
    return rows;
}
} // namespace

// Drives the frame layout catalogue wizard and the inline frame dialog through a FramesSession.
// Each test sets steps for the windows it expects and then opens them. Values the steps capture
// are compared after the modal windows have closed.
class TestFrameLayoutCatalogue : public QObject {
    Q_OBJECT
    FramesSession fx;

    // The chooser's "Custom-made Frames templates" (Enter: the default
    // button), then the wizard's steps.
    void wizard(std::function<void(FrameLayoutCatalogue&)> steps, bool button = false)
    {
        // Enter presses the chooser's default button, which opens the catalogue. dialog is unused
        // and only fits the step signature.
        fx.steps[DialogName::FrameChooser] = [](QDialog& dialog) { QTest::keyClick(focused(), Qt::Key_Return); Q_UNUSED(dialog); };
        // The cast relies on the window name: only the catalogue is registered under
        // FrameLayoutCatalogue.
        fx.steps[DialogName::FrameLayoutCatalogue] = [steps](QDialog& dialog) { steps(static_cast<FrameLayoutCatalogue&>(dialog)); };
        // button chooses the Insert toolbar's Frames button over the Frame Wizard menu item; both
        // paths reach the same chooser.
        if (button)
            fx.openThroughButton();
        else
            fx.openThroughMenu();
    }

    // Insert > Special Effects, "Inline Frame", then the dialog's steps.
    // What the inline frame dialog handed back when it closed.
    DialogArg::HandedBackCode handedBack;

    void inlineFrame(std::function<void(InlineFrameDialog&)> steps)
    {
        // The "Inline Frame" row is found by its index in the chooser's own entry list, so the
        // test follows any reordering of that list. Next then opens the inline frame dialog.
        fx.steps[SpecialEffectsChooser::WindowName] = [](QDialog& dialog) {
            auto& chooser = static_cast<SpecialEffectsChooser&>(dialog);
            clickRow(child<QListWidget>(chooser, SpecialEffectsChooser::EffectList),
                     static_cast<int>(SpecialEffectsChooser::Entries().indexOf("Inline Frame")));
            click(child<QPushButton>(chooser, DialogPart::NextButton));
        };
        // Cleared before each opening, so a cancelled dialog leaves it empty rather than holding
        // an earlier test's code.
        handedBack = {};
        fx.steps[DialogName::InlineFrame] = [this, steps](QDialog& dialog) {
            auto& frame = static_cast<InlineFrameDialog&>(dialog);
            steps(frame);
            // Read inside the step, while the dialog object still exists.
            handedBack = frame.HandedBack();
        };
        // The special effects chooser is opened from the menu; its step and then the inline frame
        // step run in turn.
        fx.session.chooseMenuItem(MenuItem::SpecialEffects);
    }

private slots:
    // Each test starts from cleared steps, results and captures, and a freshly started session.
    void init()
    {
        fx.reset();
        fx.session.start();
    }
    void cleanup()
    {
        // Back to 0, so a colouring slice and callback set by one test do not reach the next.
        SetColorizeSliceForTesting(0);
        fx.finish();
    }

    // It opens on layout 0 with the top and main rows; "Side frame only"
    // shows the main and side rows, each in its own place.
    void layoutsAndRows()
    {
        // Filled inside the step and compared once the wizard has closed.
        QString title, heading, text, rows0, rows3, rows8;
        QRect topBox, mainBox;
        QRect main3, side3, main8, side8;
        bool previousEnabled = true;
        int topFrameWidth = 0;
        wizard([&](FrameLayoutCatalogue& w) {
            title = w.windowTitle();
            heading = child<QLabel>(w, FrameLayoutCatalogue::HeadingLabel)->text();
            text = child<QLabel>(w, FrameLayoutCatalogue::InstructionLabel)->text();
            previousEnabled = child<QPushButton>(w, FrameLayoutCatalogue::PreviousButton)->isEnabled();
            QCOMPARE(child<QListWidget>(w, FrameLayoutCatalogue::LayoutList)->count(), 10);
            QCOMPARE(child<QListWidget>(w, FrameLayoutCatalogue::LayoutList)->currentRow(), 0);
            QCOMPARE(panel(w), QString("layouts"));
            rows0 = shownRows(w);
            topBox = previewBox(w, TopSlot)->geometry();
            mainBox = previewBox(w, MainSlot)->geometry();
            // The expected width of the top and main preview boxes, converted from twips at the
            // wizard's own resolution so the check holds at any screen density.
            topFrameWidth = TwipsToPixelsX(&w, 3560);
            QVERIFY(!previewBox(w, BottomSlot)->isVisible() && !previewBox(w, SideSlot)->isVisible());

            // Row 3 is "Side frame only". Clicking the row switches the preview boxes at once,
            // before any Next.
            clickRow(child<QListWidget>(w, FrameLayoutCatalogue::LayoutList), 3);
            rows3 = shownRows(w);
            QVERIFY(previewBox(w, SideSlot)->isVisible() && !previewBox(w, TopSlot)->isVisible());
            // The side box's position and size, each converted from twips on its own axis.
            QCOMPARE(previewBox(w, SideSlot)->geometry(), QRect(TwipsToPixelsX(&w, 120), TwipsToPixelsY(&w, 240),
                                                                TwipsToPixelsX(&w, 615), TwipsToPixelsY(&w, 3100)));
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            // Lets pending layout and focus events run before geometries and the focus are read.
            QCoreApplication::processEvents();
            main3 = urlBox(w, MainSlot)->geometry();
            side3 = urlBox(w, SideSlot)->geometry();
            QVERIFY(urlBox(w, SideSlot)->isVisible() && !urlBox(w, BottomSlot)->isVisible());
            // The top row is not used: the focus stays on the button.
            QCOMPARE(focused(), child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            click(child<QPushButton>(w, FrameLayoutCatalogue::PreviousButton));
            QCOMPARE(panel(w), QString("layouts"));
            // Layout 8 uses all four slots, so all rows show.
            clickRow(child<QListWidget>(w, FrameLayoutCatalogue::LayoutList), 8);
            rows8 = shownRows(w);
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            QCoreApplication::processEvents();
            main8 = urlBox(w, MainSlot)->geometry();
            side8 = urlBox(w, SideSlot)->geometry();
            // Cancel from the URL step ends the wizard without writing anything.
            click(child<QPushButton>(w, FrameLayoutCatalogue::CancelButton));
        });
        QCOMPARE(title, QString("Custom-Made Frames"));
        QCOMPARE(heading, QString("Custom-made Frames"));
        QCOMPARE(text, FrameLayoutCatalogue::StepText(0));
        QVERIFY(!previousEnabled);
        QCOMPARE(rows0, QString("1100"));
        QCOMPARE(topBox.width(), topFrameWidth);
        QCOMPARE(mainBox.width(), topFrameWidth);
        QCOMPARE(rows3, QString("0101"));
        QCOMPARE(rows8, QString("1111"));
        // The side address lies more than one row height below the main one: the hidden bottom row
        // keeps its place. The equal geometries of layouts 3 and 8 show that rows do not move
        // between layouts.
        QVERIFY(side3.top() > main3.bottom() + main3.height());   // the bottom row's place stays free
        QCOMPARE(main3, main8);
        QCOMPARE(side3, side8);
        // After Cancel the page text is unchanged and the focus is back in the page.
        QCOMPARE(fx.page->Text(), fx.pageText);
        QCOMPARE(focused(), fx.page);
    }

    // An empty shown address stops Next with the message and takes the
    // focus; an empty hidden one does not count. Next three times and
    // Previous twice come back to the addresses as typed.
    void addressesAreRequired()
    {
        QStringList messages;
        QString afterNext, afterBack, nextCaption, doneCaption;
        QString urls;
        QWidget* focusAfterMessage = nullptr;
        QWidget* mainBox = nullptr;
        wizard([&](FrameLayoutCatalogue& w) {
            // Next on layout 0 with nothing typed goes to the URL step, where the focus is on the
            // first shown address, the top one.
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            QCOMPARE(focused(), urlBox(w, TopSlot));
            QCOMPARE(child<QLabel>(w, FrameLayoutCatalogue::InstructionLabel)->text(), FrameLayoutCatalogue::StepText(1));
            typeHere("banner.htm");
            // The main address is still empty, so Next shows the message, stays on step 1 and
            // moves the focus to that empty box.
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            messages << ui().lastMessage();
            focusAfterMessage = focused();
            mainBox = urlBox(w, MainSlot);
            QCOMPARE(w.Step(), 1);
            QCOMPARE(panel(w), QString("urls"));
            // typeHere types into the focused box, which is the main address after the message.
            typeHere(" ");                       // a blank is an address
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            QCOMPARE(panel(w), QString("names"));
            QCOMPARE(focused(), nameBox(w, TopSlot));
            // Names are optional: Next from the names step with all names empty reaches the done
            // step.
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            doneCaption = child<QPushButton>(w, FrameLayoutCatalogue::NextButton)->text();
            afterNext = panel(w);
            // Two Previous lead from done back through names to urls. The caption reads "Done" on
            // the last step and "&Next >>" elsewhere.
            click(child<QPushButton>(w, FrameLayoutCatalogue::PreviousButton));
            click(child<QPushButton>(w, FrameLayoutCatalogue::PreviousButton));
            afterBack = panel(w);
            nextCaption = child<QPushButton>(w, FrameLayoutCatalogue::NextButton)->text();
            urls = urlBox(w, TopSlot)->currentText() + "|" + urlBox(w, MainSlot)->currentText();
            // Escape rejects the wizard, which the result check below expects.
            QTest::keyClick(focused(), Qt::Key_Escape);
        });
        QCOMPARE(messages, QStringList{urlMessage});
        // Exactly one message in the whole run: the single blank typed into the main address
        // passed.
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(focusAfterMessage, mainBox);
        QCOMPARE(doneCaption, QString("Done"));
        QCOMPARE(afterNext, QString("done"));
        QCOMPARE(afterBack, QString("urls"));
        QCOMPARE(nextCaption, QString("&Next >>"));
        QCOMPARE(urls, QString("banner.htm| "));
        QCOMPARE(fx.results.value(DialogName::FrameLayoutCatalogue), int(QDialog::Rejected));
        QCOMPARE(fx.page->Text(), fx.pageText);
    }

    // Done writes the frameset at the caret and colours the whole page with
    // colouring switched off, while the wizard is still open; the focus is
    // in the page afterwards.
    void doneInsertsAndColours()
    {
        // Colouring is switched off and a known tag colour is saved, to show that Done still
        // colours the page in that colour.
        Settings::Save("ColoredTags", "ColorTags", "off");
        Settings::Save("ColoredTags", "HTMLTagColor", "192");
        // Started again after the settings were saved.
        fx.session.start();
        bool openWhileColouring = false;
        int yields = 0;
        // In slot order: top, main, bottom, side.
        const QString files[4] = {"banner.htm", "home.htm", "footer.htm", "menu.htm"};
        wizard(
            [&](FrameLayoutCatalogue& w) {
                clickRow(child<QListWidget>(w, FrameLayoutCatalogue::LayoutList), 9);
                click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
                for (int slot = 0; slot < kFrameSlots; ++slot)
                    typeInto(urlBox(w, slot), files[slot]);
                click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
                typeInto(nameBox(w, MainSlot), " content ");
                click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
                QCOMPARE(child<QLabel>(w, FrameLayoutCatalogue::DoneLabel)->text(),
                         QString("Default frame sizes have been used.  They can be edited in the HTML "
                                 "code by changing the existing percentages or by specifying dimensions "
                                 "in pixels.\n\nOther frame properties can be added.  Check the help "
                                 "file for other properties that you can use."));
                // Colouring runs in slices of 256 with the callback between them. The callback
                // counts the yields and records whether the wizard is still visible at that
                // moment.
                SetColorizeSliceForTesting(256, [&] {
                    ++yields;
                    openWhileColouring = w.isVisible();
                });
                click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));   // Done
                // Reset inside the step, because the callback captures locals of this step.
                SetColorizeSliceForTesting(0);
            },
            true);
        QCOMPARE(fx.results.value(DialogName::FrameLayoutCatalogue), int(QDialog::Accepted));
        // The same text the writer makes for these fields; " content " comes out trimmed.
        const QString frameset = CatalogueFramesetText(9, {files[0], files[1], files[2], files[3]}, {"", " content ", "", ""});
        QVERIFY(frameset.contains("<FRAME SRC=\"home.htm\" NAME=\"content\">"));
        // expectedWith puts the frameset at the caret the chooser saw when it opened.
        QCOMPARE(fx.page->Text(), fx.expectedWith(frameset));
        QVERIFY(yields > 0);
        QVERIFY(openWhileColouring);
        TextControl* box = fx.page;
        // The page's own tags and the new ones are coloured.
        QCOMPARE(box->FormatOfStyle(box->StyleAt(box->Text().indexOf("<HTML>"))).color, 192);
        QCOMPARE(box->FormatOfStyle(box->StyleAt(box->Text().indexOf("<NOFRAMES>"))).color, 192);
        QCOMPARE(focused(), box);
        // The caret ends just after the inserted frameset.
        QCOMPARE(box->SelStart(), fx.caret + frameset.size());
    }

    // Typed addresses and names go in as typed, but for a double quotation
    // mark ("%22" in an address, "&quot;" in a name); a remembered address
    // that starts like the typed one does not complete it.
    void typedValuesAsTyped()
    {
        // A remembered address that begins with the text typed below.
        Settings::Save("Favorite URLs", "URL3", "index.html#links");
        fx.session.start();
        QString completed;
        wizard([&](FrameLayoutCatalogue& w) {
            clickRow(child<QListWidget>(w, FrameLayoutCatalogue::LayoutList), 9);
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            typeInto(urlBox(w, TopSlot), "index.html");
            // Read straight after typing: the box still holds "index.html", not the remembered
            // "index.html#links".
            completed = urlBox(w, TopSlot)->currentText();
            typeInto(urlBox(w, MainSlot), "a\"b<&>c.htm");
            typeInto(urlBox(w, BottomSlot), "f.htm");
            typeInto(urlBox(w, SideSlot), "s.htm");
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            typeInto(nameBox(w, MainSlot), "x\"y<&>z");
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));   // Done
        });
        QCOMPARE(completed, QString("index.html"));
        QCOMPARE(fx.results.value(DialogName::FrameLayoutCatalogue), int(QDialog::Accepted));
        // &, < and > go in as typed; only the quote is changed.
        QVERIFY(fx.page->Text().contains("<FRAME SRC=\"a%22b<&>c.htm\" NAME=\"x&quot;y<&>z\">"));
        QVERIFY(fx.page->Text().contains("<FRAME SRC=\"index.html\" NAME="));
    }

    // The keys alone: a layout picked in the list, Enter for Next, Tab from
    // box to box, Enter from a box that the next step hides, Enter for Done.
    void keysAlone()
    {
        wizard([&](FrameLayoutCatalogue& w) {
            QCOMPARE(focused(), child<QListWidget>(w, FrameLayoutCatalogue::LayoutList));
            // Three Downs from row 0 select row 3.
            QTest::keyClick(focused(), Qt::Key_Down);
            QTest::keyClick(focused(), Qt::Key_Down);
            QTest::keyClick(focused(), Qt::Key_Down);   // "Side frame only"
            // Enter triggers Next. Layout 3 has no top frame, so the focus lands on Next instead
            // of an address.
            QTest::keyClick(focused(), Qt::Key_Return);
            QCOMPARE(focused(), child<QPushButton>(w, FrameLayoutCatalogue::NextButton));   // no top frame in this layout
            QTest::keyClick(focused(), Qt::Key_Tab);     // Cancel
            // From Next, Tab passes Cancel and reaches the main address.
            QTest::keyClick(focused(), Qt::Key_Tab);     // the main frame's address
            typeHere("home.htm");
            // Two Tabs reach the side frame's address; the bottom row is hidden in this layout.
            QTest::keyClick(focused(), Qt::Key_Tab);
            QTest::keyClick(focused(), Qt::Key_Tab);
            typeHere("menu.htm");
            QTest::keyClick(focused(), Qt::Key_Return);
            QCOMPARE(focused(), child<QPushButton>(w, FrameLayoutCatalogue::NextButton));   // no top frame's name either
            QTest::keyClick(focused(), Qt::Key_Tab);
            QTest::keyClick(focused(), Qt::Key_Tab);     // the main frame's name
            typeHere("nav");
            // Enter from the name box moves on to the done step.
            QTest::keyClick(focused(), Qt::Key_Return);
            QCOMPARE(panel(w), QString("done"));
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        QCOMPARE(fx.results.value(DialogName::FrameLayoutCatalogue), int(QDialog::Accepted));
        // Top and bottom are empty because layout 3 never uses them.
        QCOMPARE(fx.page->Text(), fx.expectedWith(CatalogueFramesetText(3, {"", "home.htm", "", "menu.htm"}, {"", "nav", "", ""})));
    }

    // A browsed page enters as its bare file name on the untitled page and
    // becomes the working folder; a cancelled dialog changes nothing. The
    // next opening starts afresh.
    void browseAndStartAfresh()
    {
        // A new empty folder, so the browsed file path is known.
        const QString folder = TestEnvironment::current().newFolder("site");
        Settings::Save("Favorite URLs", "URL1", "http://one.example/");
        fx.session.start();
        // A folder other than the browsed one, so both the dialog's starting folder and the change
        // after browsing can be seen.
        prefs.WorkingDirectory = "/nowhere/";
        // Answers are used in order: the first Browse gets news.htm and the second is cancelled.
        ui().answerFile({folder + "/news.htm"});
        ui().cancelFile();
        QString browsed, afterCancel, workingFolder, helpPage;
        QStringList list;
        wizard([&](FrameLayoutCatalogue& w) {
            click(child<QPushButton>(w, FrameLayoutCatalogue::NextButton));
            // The address list is read before browsing; it holds the remembered addresses, with
            // the saved URL1 first.
            for (int i = 0; i < urlBox(w, MainSlot)->count(); ++i)
                list << urlBox(w, MainSlot)->itemText(i);
            click(browseButton(w, MainSlot));
            // The page is untitled, so the browsed file enters as its bare name, not its full
            // path.
            browsed = urlBox(w, MainSlot)->currentText();
            QCOMPARE(focused(), urlBox(w, MainSlot));
            workingFolder = prefs.WorkingDirectory;
            click(browseButton(w, MainSlot));
            afterCancel = urlBox(w, MainSlot)->currentText();
            // F1 opens help, which is then found among the main window's children.
            QTest::keyClick(focused(), Qt::Key_F1);
            if (auto* help = fx.session.window->findChild<HelpWindow*>())
                helpPage = HelpWindow::PageFor(help->Topic());
            click(child<QPushButton>(w, FrameLayoutCatalogue::CancelButton));
        });
        QCOMPARE(browsed, QString("news.htm"));
        QCOMPARE(afterCancel, QString("news.htm"));
        QCOMPARE(workingFolder, folder + "/");
        // The first file request started in the working folder set before browsing.
        QCOMPARE(ui().fileRequests.first().initialFolder, QString("/nowhere/"));
        QCOMPARE(list.size(), 20);
        QCOMPARE(list.first(), QString("http://one.example/"));
        QVERIFY(helpPage.endsWith("help/803.html"));

        QString again;
        fx.shown.clear();
        wizard([&](FrameLayoutCatalogue& w) {
            again = QString::number(w.Step()) + panel(w) + urlBox(w, MainSlot)->currentText();
            click(child<QPushButton>(w, FrameLayoutCatalogue::CancelButton));
        });
        // Step 0, only the layouts panel and an empty main address: nothing from the first opening
        // carries over.
        QCOMPARE(again, QString("0layouts"));
    }

    // The inline frame dialog: the two messages, Cancel after a failed OK
    // handing nothing back, and a finished element inserted by the
    // special effects chooser.
    void inlineFrameMessagesAndCancel()
    {
        // document() makes a new document. The caret at 14 sits just after "<HTML><BODY>\r\n" (12
        // characters plus CR LF).
        fx.document()->textControl()->setText("<HTML><BODY>\r\n</BODY></HTML>");
        fx.session.active()->textControl()->setSelStart(14);
        QStringList messages;
        QWidget* afterFirst = nullptr;
        QWidget* afterSecond = nullptr;
        QString codesAtOpen = "?";
        inlineFrame([&](InlineFrameDialog& d) {
            // Before OK the handed-back head and body are both empty.
            codesAtOpen = d.HandedBack().head + d.HandedBack().body;
            // OK with nothing filled in shows the URL message and puts the focus in the address
            // box.
            click(child<QPushButton>(d, InlineFrameDialog::OkButton));
            messages << ui().lastMessage();
            // The box is stored only when it has the focus, so checking it afterwards checks where
            // the focus went.
            afterFirst = focused() == child<QComboBox>(d, InlineFrameDialog::AddressBox) ? child<QComboBox>(d, InlineFrameDialog::AddressBox) : nullptr;
            typeHere("page.htm");
            typeInto(child<QLineEdit>(d, InlineFrameDialog::HeightBox), "200");
            // With an address and a height but no width, the second message puts the focus in the
            // width box.
            click(child<QPushButton>(d, InlineFrameDialog::OkButton));
            messages << ui().lastMessage();
            afterSecond = focused() == child<QLineEdit>(d, InlineFrameDialog::WidthBox) ? child<QLineEdit>(d, InlineFrameDialog::WidthBox) : nullptr;
            QCOMPARE(d.windowTitle(), QString());
            QCOMPARE(child<QLabel>(d, InlineFrameDialog::HeadingLabel)->text(), QString("Inline Frame"));
            QCOMPARE(child<QComboBox>(d, InlineFrameDialog::AlignmentBox)->currentText(), QString("None"));
            // No favourite addresses are saved in this test, so the address list is empty.
            QCOMPARE(child<QComboBox>(d, InlineFrameDialog::AddressBox)->count(), 0);
            click(child<QPushButton>(d, InlineFrameDialog::CancelButton));
        });
        QCOMPARE(codesAtOpen, QString());
        QCOMPARE(messages, QStringList({"Please enter Source URL in the box below.",
                                        "Please enter Frame width and height in the appropriate box below."}));
        QVERIFY(afterFirst);
        QVERIFY(afterSecond);
        QCOMPARE(fx.results.value(DialogName::InlineFrame), int(QDialog::Rejected));
        // Cancel after a failed OK hands nothing back and leaves the text as it was.
        QVERIFY(handedBack.isEmpty());
        QCOMPARE(fx.session.active()->textControl()->Text(), QString("<HTML><BODY>\r\n</BODY></HTML>"));
    }

    void inlineFrameInserted()
    {
        // Lower-case tags are expected below.
        prefs.TagCase = 0;
        const QString folder = TestEnvironment::current().newFolder("pages");
        const QString shortcut = folder + "/Example.url";
        // An internet shortcut file; its URL line is the address the favourites button should
        // enter.
        writeBytes(shortcut, "[InternetShortcut]\r\nURL=http://www.example.com/\r\n");
        TextControl* box = fx.document()->textControl();
        const QString before = "<HTML><BODY>\r\n";
        const QString after = "</BODY></HTML>";
        box->setText(before + after);
        // The caret at the end of the first part, 14 characters in.
        box->setSelStart(static_cast<int>(before.size()));
        // Answered in the order of the four clicks: the shortcut, a cancel, page.htm, a cancel.
        ui().answerFile({shortcut});
        ui().cancelFile();
        ui().answerFile({folder + "/page.htm"});
        ui().cancelFile();
        QStringList addresses;
        inlineFrame([&](InlineFrameDialog& d) {
            click(child<QToolButton>(d, InlineFrameDialog::FavoritesButton));   // the shortcut's address
            addresses << child<QComboBox>(d, InlineFrameDialog::AddressBox)->currentText();
            click(child<QToolButton>(d, InlineFrameDialog::FavoritesButton));   // cancelled: kept
            addresses << child<QComboBox>(d, InlineFrameDialog::AddressBox)->currentText();
            click(child<QToolButton>(d, InlineFrameDialog::BrowseButton));   // the bare file name
            addresses << child<QComboBox>(d, InlineFrameDialog::AddressBox)->currentText();
            click(child<QToolButton>(d, InlineFrameDialog::BrowseButton));   // cancelled: kept
            addresses << child<QComboBox>(d, InlineFrameDialog::AddressBox)->currentText();
            QCOMPARE(focused(), child<QComboBox>(d, InlineFrameDialog::AddressBox));
            typeInto(child<QLineEdit>(d, InlineFrameDialog::WidthBox), "300");
            typeInto(child<QLineEdit>(d, InlineFrameDialog::HeightBox), "200");
            typeInto(child<QLineEdit>(d, InlineFrameDialog::AlternativeTextBox), "Inline page");
            // One click on the up arrow makes the horizontal space 1, as hspace="1" in the element
            // shows.
            click(child<UpDown>(d, InlineFrameDialog::HorizontalSpaceUpDown)->findChild<QToolButton*>("up"));
            QVERIFY(choose(child<QComboBox>(d, InlineFrameDialog::AlignmentBox), "Center"));
            // Ticks the border box, which gives frameborder="1".
            click(child<QCheckBox>(d, InlineFrameDialog::FrameBorderCheck));
            click(child<QPushButton>(d, InlineFrameDialog::OkButton));
        });
        QCOMPARE(addresses, QStringList({"http://www.example.com/", "http://www.example.com/", "page.htm", "page.htm"}));
        const QString element = "<iframe src=\"page.htm\" height=\"200\" width=\"300\" hspace=\"1\" frameborder=\"1\" "
                                "scrolling=\"no\" align=\"center\">\r\nInline page\r\n</iframe>";
        QCOMPARE(handedBack.body, element);
        QVERIFY(handedBack.head.isEmpty());
        // The element goes in at the caret, preceded by a CR LF.
        QCOMPARE(box->Text(), before + crlf + element + after);
    }

    // The inline frame dialog's tab order and help.
    void inlineFrameTabOrder()
    {
        fx.document()->textControl()->setText("<HTML><BODY>\r\n</BODY></HTML>");
        QStringList order;
        int helpTopic = -1;
        QList<int> layoutTops;
        inlineFrame([&](InlineFrameDialog& d) {
            // The layout fields stand in the order Tab reaches them.
            for (QWidget* field : {child(d, InlineFrameDialog::HorizontalSpaceBox), child(d, InlineFrameDialog::VerticalSpaceBox), child(d, InlineFrameDialog::AlignmentBox)})
                layoutTops << field->mapTo(&d, QPoint()).y();
            child<QComboBox>(d, InlineFrameDialog::AddressBox)->setFocus();
            // Starting from the address box, fourteen Tabs visit each of the fourteen fields once,
            // recording each one's object name.
            for (int i = 0; i < 14; ++i) {
                order << focused()->objectName();
                QTest::keyClick(focused(), Qt::Key_Tab);
            }
            click(child<QPushButton>(d, InlineFrameDialog::HelpButton));
            helpTopic = fx.session.window->findChild<HelpWindow*>()->Topic();
            // reject closes the dialog without an element.
            d.reject();
        });
        QCOMPARE(helpTopic, InlineFrameDialog::kHelpTopic);
        // The help topic's page is checked by the end of its path.
        QVERIFY(HelpWindow::PageFor(InlineFrameDialog::kHelpTopic).endsWith("help/804.html"));
        QCOMPARE(order, QStringList({InlineFrameDialog::AddressBox, InlineFrameDialog::BrowseButton, InlineFrameDialog::FavoritesButton, InlineFrameDialog::WidthBox, InlineFrameDialog::HeightBox, InlineFrameDialog::AlternativeTextBox, InlineFrameDialog::HorizontalSpaceBox, InlineFrameDialog::VerticalSpaceBox,
                                     InlineFrameDialog::AlignmentBox, InlineFrameDialog::FrameBorderCheck, InlineFrameDialog::ScrollBarsCheck, InlineFrameDialog::OkButton, InlineFrameDialog::CancelButton, InlineFrameDialog::HelpButton}));
        QVERIFY2(layoutTops[0] < layoutTops[1] && layoutTops[1] < layoutTops[2], qPrintable(QDebug::toString(layoutTops)));
    }
};

CORVANE_TEST_MAIN(TestFrameLayoutCatalogue)
#include "test_framelayoutcatalogue.moc"
