// The frame chooser and the frameset builder from the user's side: the
// Frame Wizard menu item or the Frames button, "Do-it-yourself", the bars
// moved, the cells filled in one after the other, and the page's text.

#include "FramesSession.h"
#include "core/DialogNames.h"

#include "core/UpDown.h"
#include "frames/FrameControls.h"
#include "frames/FramesetBuilder.h"
#include "mainwindow/HelpWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

using namespace Gui;

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// The scripted UI of the current environment: it holds the messages shown so far and the answers
// queued for file dialogs, which are used up in the order the dialogs open.
const QString crlf = "\r\n";
// The generated text ends each line with CR LF and indents five blanks for each level of nesting;
// in2 is the indent for cells inside a nested row.
const QString in1 = "     ";
const QString in2 = in1 + in1;
// The block every expected frameset ends with: an empty line, the NOFRAMES body with its
// placeholder sentence, another empty line and the closing FRAMESET.
const QString tail = crlf + crlf + "<NOFRAMES>" + crlf + "<BODY>" + crlf + in1
                     + "Enter HTML code and text here to be read by browsers that can't display frames" + crlf + "</BODY>"
                     + crlf + "</NOFRAMES>" + crlf + crlf + "</FRAMESET>";
// The message expected when Next is pressed while no bar marks a boundary.
const QString emptyLayout = "No Frames have been created.  Use the Scrollbars to create frame boundaries.";

// Clicks the tool button named which inside the UpDown times times; three "up" clicks on the
// margin width box give the "3" that shows up in MARGINWIDTH below.
void clickArrow(UpDown* arrows, const char* which, int times)
{
    for (int i = 0; i < times; ++i)
        click(arrows->findChild<QToolButton*>(which));
}
} // namespace

// Each test sets fx.steps, keyed by dialog name, to run when that dialog shows, then opens the
// wizard; fx records the dialogs shown, their results, the new page and its text and caret for the
// checks after the dialogs close.
class TestFramesetBuilder : public QObject {
    Q_OBJECT
    FramesSession fx;

    // The chooser's "Do-it-yourself", then the builder's steps.
    void build(std::function<void(FramesetBuilder&)> inBuilder, bool button = false)
    {
        // Every builder test passes the chooser the same way, so its builder step always runs.
        fx.steps[DialogName::FrameChooser] = [](QDialog& dialog) { click(child<QPushButton>(dialog, FrameChooser::DoItYourselfButton)); };
        // fx.steps keeps this lambda after build returns, so inBuilder is captured by value rather
        // than by reference.
        fx.steps[FramesetBuilder::WindowName] = [inBuilder](QDialog& dialog) { inBuilder(static_cast<FramesetBuilder&>(dialog)); };
        if (button)
            fx.openThroughButton();
        else
            fx.openThroughMenu();
    }

private slots:
    void init()
    {
        // Resets the fixture before starting the session, so no step, result or page is left over
        // from the previous test.
        fx.reset();
        fx.session.start();
    }
    void cleanup() { fx.finish(); }

    // Both ways in open the chooser on a new, untitled frameset page; the
    // chooser closed any other way opens nothing.
    void menuAndButtonOpenTheChooser_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Insert > Frame Wizard") << false;
        QTest::newRow("the Frames button") << true;
    }
    void menuAndButtonOpenTheChooser()
    {
        QFETCH(bool, button);
        // Kept so the check below can tell that the wizard made a new page instead of writing into
        // the document already open.
        DocumentWindow* first = fx.document();
        QString caption, defaultButton, heading;
        // Starting values that fail the comparisons below if the chooser step never runs.
        bool catalogueEnabled = false;
        int helpTopic = -1;
        fx.steps[DialogName::FrameChooser] = [&](QDialog& dialog) {
            auto& chooser = static_cast<FrameChooser&>(dialog);
            caption = chooser.windowTitle();
            heading = child<QGroupBox>(chooser, FrameChooser::ChoiceGroup)->title();
            catalogueEnabled = child<QPushButton>(chooser, FrameChooser::CustomMadeButton)->isEnabled();
            // Names whichever of the two buttons is the default, with Custom-made checked first;
            // an empty string means neither is.
            defaultButton = child<QPushButton>(chooser, FrameChooser::CustomMadeButton)->isDefault() ? QString(FrameChooser::CustomMadeButton)
                            : child<QPushButton>(chooser, FrameChooser::DoItYourselfButton)->isDefault()
                                ? QString(FrameChooser::DoItYourselfButton)
                                : QString();
            // F1 goes to whatever holds focus; the help window is looked up afterwards, and
            // helpTopic stays -1 if none opened.
            QTest::keyClick(focused(), Qt::Key_F1);
            if (auto* help = fx.session.window->findChild<HelpWindow*>())
                helpTopic = help->Topic();
            // The help window may now be active, so the chooser is made active again before Escape
            // is sent, or the key would not reach it.
            QApplication::setActiveWindow(&chooser);
            // Escape rejects the chooser, which the Rejected result checked below confirms, and so
            // no builder opens.
            QTest::keyClick(focused(), Qt::Key_Escape);
        };
        if (button)
            fx.openThroughButton();
        else
            fx.openThroughMenu();
        // Only the chooser was shown; cancelling it never leads on to the builder.
        QCOMPARE(fx.shown, QStringList{DialogName::FrameChooser});
        QVERIFY(fx.page && fx.page != first->textControl());
        QVERIFY(fx.pageText.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\""));
        // The caret sits just before the four empty lines and </HTML>, which is where a finished
        // frameset gets inserted.
        QVERIFY(fx.pageText.mid(fx.caret).startsWith(crlf + crlf + crlf + crlf + "</HTML>"));
        QVERIFY(Host().ActiveCaption().startsWith("Untitled"));
        QCOMPARE(caption, QString(DialogName::FrameChooser));
        QCOMPARE(heading, QString("How do you want to make your Frames?"));
        // Custom-made is enabled only when the layout catalogue dialog is registered, and it is
        // then the default; otherwise Do-it-yourself is the default.
        QCOMPARE(catalogueEnabled, Dialogs::IsRegistered(DialogName::FrameLayoutCatalogue));
        QCOMPARE(defaultButton, QString(catalogueEnabled ? FrameChooser::CustomMadeButton : FrameChooser::DoItYourselfButton));
        QCOMPARE(helpTopic, FrameChooser::kHelpTopic);
        QVERIFY(HelpWindow::PageFor(FrameChooser::kHelpTopic).endsWith("help/801.html"));
        QCOMPARE(fx.results.value(DialogName::FrameChooser), int(QDialog::Rejected));
        // Cancelling leaves the new page exactly as it was first written.
        QCOMPARE(fx.page->Text(), fx.pageText);
    }

    // Next with no boundary, also with a bar moved and moved back: the
    // message, and the layout page stays.
    void emptyLayoutIsRefused()
    {
        QStringList messages;
        int pageAfter = -1;
        int helpTopic = -1;
        build([&](FramesetBuilder& builder) {
            QCOMPARE(builder.windowTitle(), QString("Frame Wizard"));
            QCOMPARE(child<QStackedWidget>(builder, FramesetBuilder::Pages)->currentIndex(), 0);
            click(child<QPushButton>(builder, FramesetBuilder::NextButton));
            // lastMessage is read after each Next, so a press that shows nothing would repeat the
            // previous message; the size check below catches that.
            messages << ui().lastMessage();
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::FirstColumnBar), 20));
            QCOMPARE(child<FramePreview>(builder, FramesetBuilder::Preview)->LinePosition(1), 900);
            // Back at 0 the line lies at 0 again, so the layout counts as empty once more.
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::FirstColumnBar), 0));
            QCOMPARE(child<FramePreview>(builder, FramesetBuilder::Preview)->LinePosition(1), 0);
            click(child<QPushButton>(builder, FramesetBuilder::NextButton));
            messages << ui().lastMessage();
            pageAfter = child<QStackedWidget>(builder, FramesetBuilder::Pages)->currentIndex();
            // Help opens the builder's page.
            click(child<QPushButton>(builder, FramesetBuilder::HelpButton));
            helpTopic = fx.session.window->findChild<HelpWindow*>()->Topic();
            click(child<QPushButton>(builder, FramesetBuilder::CancelButton));
        });
        QCOMPARE(messages, QStringList({emptyLayout, emptyLayout}));
        // Exactly the two refusals were shown, and nothing else.
        QCOMPARE(ui().messages.size(), 2);
        // Both refusals left the builder on the layout page, index 0.
        QCOMPARE(pageAfter, 0);
        QCOMPARE(helpTopic, FramesetBuilder::kHelpTopic);
        QVERIFY(HelpWindow::PageFor(FramesetBuilder::kHelpTopic).endsWith("help/802.html"));
        QCOMPARE(fx.results.value(FramesetBuilder::WindowName), int(QDialog::Rejected));
        QCOMPARE(fx.page->Text(), fx.pageText);
    }

    // Two rows and three columns: the preview follows the bars, the cells
    // run from Frame 1 to Frame 6, the address and name are emptied between
    // cells while the scrolling, Resizeable and margins stay, and the
    // frameset lands at the caret of the frameset page; Undo takes back
    // exactly the frameset.
    void twoRowsByThreeColumns()
    {
        QStringList captions;
        QStringList carried;
        build([&](FramesetBuilder& builder) {
            // Row bar 40 and column bars 70 and 30 give ROWS "40%,*" and, once the column bars are
            // sorted, COLS "30%,40%,*": 30, then 70 - 30 = 40, then the rest.
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::SecondRowBar), 40));
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::FirstColumnBar), 70));
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::SecondColumnBar), 30));
            QCOMPARE(child<FramePreview>(builder, FramesetBuilder::Preview)->LinePosition(5), 40 * 35);
            QCOMPARE(child<FramePreview>(builder, FramesetBuilder::Preview)->LinePosition(1), 70 * 45);
            QCOMPARE(child<FramePreview>(builder, FramesetBuilder::Preview)->LinePosition(2), 30 * 45);
            QCOMPARE(child<FramePreview>(builder, FramesetBuilder::Preview)->LinePosition(4), 0);
            // Checking the border box gives FRAMEBORDER="1"; the spacing "2" is written twice, as
            // FRAMESPACING and as BORDER.
            click(child<QCheckBox>(builder, FramesetBuilder::FrameBorderCheck));
            typeInto(child<QLineEdit>(builder, FramesetBuilder::SpacingBox), "2");
            click(child<QPushButton>(builder, FramesetBuilder::NextButton));
            QCOMPARE(child<QStackedWidget>(builder, FramesetBuilder::Pages)->currentIndex(), 1);
            // Next opens the cell page with focus in the address box, so typeHere below types the
            // address.
            QCOMPARE(focused(), child<QComboBox>(builder, FramesetBuilder::UrlBox));
            for (int cell = 1; cell <= 6; ++cell) {
                captions << child<QLabel>(builder, FramesetBuilder::CellCaptionLabel)->text();
                // Read before cell 2's address is typed, so this shows what the builder carried
                // over from cell 1.
                if (cell == 2)
                    carried << child<QComboBox>(builder, FramesetBuilder::UrlBox)->currentText()
                            << child<QLineEdit>(builder, FramesetBuilder::NameBox)->text()
                            << child<QComboBox>(builder, FramesetBuilder::ScrollingBox)->currentText()
                            << (child<QCheckBox>(builder, FramesetBuilder::ResizeableCheck)->isChecked() ? "checked" : "unchecked")
                            << child<QLineEdit>(builder, FramesetBuilder::MarginHeightBox)->text() << child<QLineEdit>(builder, FramesetBuilder::MarginWidthBox)->text();
                typeHere(QString("page%1.htm").arg(cell));
                // Resizeable starts unchecked (an untouched cell gets NORESIZE), so this click
                // makes cell 1 resizeable; its other settings carry on into every later cell.
                if (cell == 1) {
                    typeInto(child<QLineEdit>(builder, FramesetBuilder::NameBox), "menu");
                    QVERIFY(choose(child<QComboBox>(builder, FramesetBuilder::ScrollingBox), "No"));
                    click(child<QCheckBox>(builder, FramesetBuilder::ResizeableCheck));
                    typeInto(child<QLineEdit>(builder, FramesetBuilder::MarginHeightBox), "4");
                    clickArrow(child<UpDown>(builder, FramesetBuilder::MarginWidthUpDown), "up", 3);
                } else if (cell == 2) {
                    click(child<QCheckBox>(builder, FramesetBuilder::ResizeableCheck));   // cell 2 and the rest may not be resized
                } else if (cell == 6) {
                    typeInto(child<QLineEdit>(builder, FramesetBuilder::NameBox), "main");
                }
                // Each press stores the cell and moves to the next one; pressing it for the last
                // cell accepts the dialog and writes the frameset.
                click(child<QPushButton>(builder, FramesetBuilder::EnterCellButton));
                // After the sixth cell the dialog has closed, so focus is checked only between
                // cells.
                if (cell < 6)
                    QCOMPARE(focused(), child<QComboBox>(builder, FramesetBuilder::UrlBox));
            }
        });
        QCOMPARE(captions, QStringList({"Frame 1", "Frame 2", "Frame 3", "Frame 4", "Frame 5", "Frame 6"}));
        // Cell 2 started with the address and name emptied, the rest kept.
        QCOMPARE(carried, QStringList({"", "", "No", "checked", "4", "3"}));
        QCOMPARE(fx.results.value(FramesetBuilder::WindowName), int(QDialog::Accepted));
        // One row boundary and the border and spacing settings go on the outer FRAMESET.
        QString frameset = "<FRAMESET ROWS=\"40%,*\" FRAMEBORDER=\"1\" FRAMESPACING=\"2\" BORDER=\"2\">";
        // Index 0 is unused, so row * 3 + column selects the cell tag for rows 0 and 1 and columns
        // 1 to 3.
        const QString cells[7] = {
            "",
            "<FRAME SRC=\"page1.htm\" NAME=\"menu\" SCROLLING=\"No\" MARGINHEIGHT=\"4\" MARGINWIDTH=\"3\">",
            "<FRAME SRC=\"page2.htm\" SCROLLING=\"No\" NORESIZE MARGINHEIGHT=\"4\" MARGINWIDTH=\"3\">",
            "<FRAME SRC=\"page3.htm\" SCROLLING=\"No\" NORESIZE MARGINHEIGHT=\"4\" MARGINWIDTH=\"3\">",
            "<FRAME SRC=\"page4.htm\" SCROLLING=\"No\" NORESIZE MARGINHEIGHT=\"4\" MARGINWIDTH=\"3\">",
            "<FRAME SRC=\"page5.htm\" SCROLLING=\"No\" NORESIZE MARGINHEIGHT=\"4\" MARGINWIDTH=\"3\">",
            "<FRAME SRC=\"page6.htm\" NAME=\"main\" SCROLLING=\"No\" NORESIZE MARGINHEIGHT=\"4\" MARGINWIDTH=\"3\">",
        };
        for (int row = 0; row < 2; ++row) {
            // With both rows and columns, each row is a nested FRAMESET COLS whose cells are
            // indented twice.
            frameset += crlf + in1 + "<FRAMESET COLS=\"30%,40%,*\">";
            for (int column = 1; column <= 3; ++column)
                frameset += crlf + in2 + cells[row * 3 + column];
            frameset += crlf + in1 + "</FRAMESET>";
        }
        frameset += tail;
        QCOMPARE(fx.page->Text(), fx.expectedWith(frameset));
        // The caret ends right after the inserted block, and the next check puts focus back on the
        // page.
        QCOMPARE(fx.page->SelStart(), fx.caret + frameset.size());
        QCOMPARE(focused(), fx.page);
        // A single Undo takes out the whole frameset, not just the last piece of it.
        fx.page->Undo();
        QCOMPARE(fx.page->Text(), fx.pageText);
    }

    // Two rows of two cells from the Frames button with the keys alone:
    // the bars, Enter for Next and for each cell, Esc to cancel after the
    // first cell.
    void cancelAfterACellWritesNothing()
    {
        QString captionBefore;
        QString bars;
        build([&](FramesetBuilder& builder) {
            // The bars from the keyboard: right and down move towards 100.
            QCOMPARE(focused(), child<QScrollBar>(builder, FramesetBuilder::FirstColumnBar));
            // Five Right presses and one Left leave the first column bar at 4, one unit per arrow
            // key.
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(focused(), Qt::Key_Right);
            QTest::keyClick(focused(), Qt::Key_Left);
            // Two Tabs go from the first column bar past the second one to the first row bar, as
            // the tab order test confirms.
            QTest::keyClick(focused(), Qt::Key_Tab);
            QTest::keyClick(focused(), Qt::Key_Tab);
            // PageDown moves 10 and Down 1, so the first row bar reads 11; a column at 4 and a row
            // at 11 make two rows of two cells.
            QTest::keyClick(focused(), Qt::Key_PageDown);
            QTest::keyClick(focused(), Qt::Key_Down);
            bars = QString("%1 %2")
                       .arg(child<QScrollBar>(builder, FramesetBuilder::FirstColumnBar)->value())
                       .arg(child<QScrollBar>(builder, FramesetBuilder::FirstRowBar)->value());
            // Return presses the default button, Next here and Enter Frame Cell Properties on the
            // cell page.
            QTest::keyClick(focused(), Qt::Key_Return);   // Next
            typeHere("a.htm");
            QTest::keyClick(focused(), Qt::Key_Return);   // Enter Frame Cell Properties
            captionBefore = child<QLabel>(builder, FramesetBuilder::CellCaptionLabel)->text();
            typeHere("b.htm");
            // Escape cancels the whole builder, and the cell already entered is thrown away with
            // it.
            QTest::keyClick(focused(), Qt::Key_Escape);
        }, true);
        QCOMPARE(bars, QString("4 11"));
        QCOMPARE(captionBefore, QString("Frame 2"));
        QCOMPARE(fx.results.value(FramesetBuilder::WindowName), int(QDialog::Rejected));
        QCOMPARE(fx.page->Text(), fx.pageText);
    }

    // The address from the file dialog enters as the bare file name (the
    // page is untitled); a cancelled file dialog keeps the box; the
    // favourites: a picked shortcut gives its address, a cancel keeps the box.
    void addressOfACell()
    {
        // The shortcut file holds an InternetShortcut section with a URL line; picking it in the
        // favourites dialog gives that URL.
        const QString folder = TestEnvironment::current().newFolder("site/pages");
        const QString shortcut = folder + "/Example.url";
        writeBytes(shortcut, "[InternetShortcut]\r\nURL=http://www.example.com/\r\n");
        // Favourites are written as URLn keys; the session is started again so the builder's
        // address list includes them.
        Settings::Save("Favorite URLs", "URL2", "http://two.example/");
        Settings::Save("Favorite URLs", "URL20", "last.htm");
        fx.session.start();
        // Queued answers are used up in order: the first Browse picks news.htm, the second is
        // cancelled, the first Favorites picks the shortcut and the second is cancelled.
        ui().answerFile({folder + "/news.htm"});
        ui().cancelFile();
        ui().answerFile({shortcut});
        ui().cancelFile();
        QStringList seen;
        QStringList list;
        build([&](FramesetBuilder& builder) {
            // One row boundary is enough for Next to open the cell page.
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::FirstRowBar), 60));
            click(child<QPushButton>(builder, FramesetBuilder::NextButton));
            for (int i = 0; i < child<QComboBox>(builder, FramesetBuilder::UrlBox)->count(); ++i)
                list << child<QComboBox>(builder, FramesetBuilder::UrlBox)->itemText(i);
            click(child<QToolButton>(builder, FramesetBuilder::BrowseButton));
            seen << child<QComboBox>(builder, FramesetBuilder::UrlBox)->currentText();
            QCOMPARE(focused(), child<QComboBox>(builder, FramesetBuilder::UrlBox));
            click(child<QToolButton>(builder, FramesetBuilder::BrowseButton));
            seen << child<QComboBox>(builder, FramesetBuilder::UrlBox)->currentText();
            click(child<QToolButton>(builder, FramesetBuilder::FavoritesButton));
            seen << child<QComboBox>(builder, FramesetBuilder::UrlBox)->currentText();
            click(child<QToolButton>(builder, FramesetBuilder::FavoritesButton));
            seen << child<QComboBox>(builder, FramesetBuilder::UrlBox)->currentText();
            QCOMPARE(focused(), child<QComboBox>(builder, FramesetBuilder::UrlBox));
            click(child<QPushButton>(builder, FramesetBuilder::CancelButton));
        });
        QCOMPARE(seen, QStringList({"news.htm", "news.htm", "http://www.example.com/", "http://www.example.com/"}));
        // The list always has 20 entries, with key URLn landing at index n - 1: URL2 at 1, URL20
        // at 19, and index 0 empty.
        QCOMPARE(list.size(), 20);
        QCOMPARE(list.at(0), QString());
        QCOMPARE(list.at(1), QString("http://two.example/"));
        QCOMPARE(list.at(19), QString("last.htm"));
        // The first file request, from Browse, offers HTML files as the second filter and selects
        // it.
        QCOMPARE(ui().fileRequests.first().filters.value(1), QString("HTML files (*.html *.htm)"));
        QCOMPARE(ui().fileRequests.first().filterIndex, 1);
    }

    // A double quotation mark typed into the address or the name cannot end
    // the attribute: "%22" in the address, "&quot;" in the name; the rest as
    // typed. A remembered address that starts like the typed one does not
    // complete it.
    void typedValuesAsTyped()
    {
        // The saved favourite begins with "index.html", the text typed below.
        Settings::Save("Favorite URLs", "URL3", "index.html#links");
        fx.session.start();
        build([&](FramesetBuilder& builder) {
            // A row bar at 50 makes two cells in one column, so both FRAME tags sit one level
            // deep.
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::FirstRowBar), 50));
            click(child<QPushButton>(builder, FramesetBuilder::NextButton));
            typeHere("index.html");
            QCOMPARE(child<QComboBox>(builder, FramesetBuilder::UrlBox)->currentText(), QString("index.html"));
            // typeInto replaces the box's text: "index.html" typed above goes, and cell 1 gets
            // this address.
            typeInto(child<QComboBox>(builder, FramesetBuilder::UrlBox), "a\"b<&>c.htm");
            typeInto(child<QLineEdit>(builder, FramesetBuilder::NameBox), "x\"y<&>z");
            click(child<QPushButton>(builder, FramesetBuilder::EnterCellButton));
            typeHere("index.html");
            click(child<QPushButton>(builder, FramesetBuilder::EnterCellButton));
        });
        QCOMPARE(fx.results.value(FramesetBuilder::WindowName), int(QDialog::Accepted));
        // With the border box unchecked and spacing left empty, FRAMEBORDER is "0" and neither
        // FRAMESPACING nor BORDER is written; < and & stay as typed.
        const QString frameset = "<FRAMESET ROWS=\"50%,*\" FRAMEBORDER=\"0\">" + crlf + in1
                                 + "<FRAME SRC=\"a%22b<&>c.htm\" NAME=\"x&quot;y<&>z\" NORESIZE>" + crlf + in1
                                 + "<FRAME SRC=\"index.html\" NORESIZE>" + tail;
        QCOMPARE(fx.page->Text(), fx.expectedWith(frameset));
    }

    // The tab orders of both pages.
    void tabOrders()
    {
        QStringList layoutOrder, cellOrder;
        build([&](FramesetBuilder& builder) {
            // Focus is put on the first bar by hand, so the walk starts from a known widget
            // whatever got focus first.
            child<QScrollBar>(builder, FramesetBuilder::FirstColumnBar)->setFocus();
            for (int i = 0; i < 9; ++i) {
                layoutOrder << focused()->objectName();
                QTest::keyClick(focused(), Qt::Key_Tab);
            }
            // A bar is moved so that Next is accepted instead of refused.
            QVERIFY(scrollTo(child<QScrollBar>(builder, FramesetBuilder::FirstColumnBar), 50));
            click(child<QPushButton>(builder, FramesetBuilder::NextButton));
            // The cell page opens with focus in the address box, and eleven Tabs visit each of its
            // controls once.
            for (int i = 0; i < 11; ++i) {
                QWidget* widget = focused();
                cellOrder << widget->objectName();
                QTest::keyClick(widget, Qt::Key_Tab);
            }
            // Rejected directly, since the test only records focus and needs no frameset.
            builder.reject();
        });
        QCOMPARE(layoutOrder, QStringList({FramesetBuilder::FirstColumnBar, FramesetBuilder::SecondColumnBar, FramesetBuilder::FirstRowBar, FramesetBuilder::SecondRowBar, FramesetBuilder::FrameBorderCheck, FramesetBuilder::SpacingBox,
                                           FramesetBuilder::NextButton, FramesetBuilder::CancelButton, FramesetBuilder::HelpButton}));
        QCOMPARE(cellOrder, QStringList({FramesetBuilder::UrlBox, FramesetBuilder::BrowseButton, FramesetBuilder::FavoritesButton, FramesetBuilder::NameBox, FramesetBuilder::ScrollingBox, FramesetBuilder::ResizeableCheck, FramesetBuilder::MarginHeightBox, FramesetBuilder::MarginWidthBox,
                                         FramesetBuilder::EnterCellButton, FramesetBuilder::CellCancelButton, FramesetBuilder::CellHelpButton}));
    }
};

CORVANE_TEST_MAIN(TestFramesetBuilder)
#include "test_framesetbuilder.moc"
