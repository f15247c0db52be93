// The jump menu builder and its item dialog, driven as a user drives them:
// adding, editing, moving and removing items, every refusal, Done and Cancel.

#include "SpecialEffectsSession.h"

#include "core/CommonDialog.h"
#include "core/DialogParts.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "effects/JumpMenuBuilder.h"
#include "mainwindow/HelpWindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <deque>

using namespace Gui;

namespace {
// This is a shortcut to the running test's scripted user interface, which records messages, shown
// dialogs and file requests and supplies the answers to file requests.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// These are the twenty dashes the builder gives a separator row. A separator's address is empty.
const QString separator = "--------------------";
// The builder's buttons that act on the chosen row.
constexpr QLatin1StringView rowButtons[] = {JumpMenuBuilder::EditItemButton, JumpMenuBuilder::RemoveItemButton,
                                            JumpMenuBuilder::MoveUpButton, JumpMenuBuilder::MoveDownButton};
} // namespace

// The builder is driven through EffectsSession: each window that opens is handed to the step
// registered under its window name, so a test scripts the user before the window opens.
class TestJumpMenuBuilder : public QObject {
    Q_OBJECT
    EffectsSession fx;
    // What the user does in each item dialog that opens, in order.
    std::deque<std::function<int(JumpMenuItemDialog&)>> itemSteps;
    QStringList itemDialogTexts;   // text and address shown when each item dialog opened

    // Opens the builder from Insert > Special Effects and hands it to the user's steps.
    // What the builder handed back when it closed.
    DialogArg::HandedBackCode handedBack;

    // This needs a started session, which init provides, and loads a minimal page first when no
    // page is active. The builder's step runs the test's steps and then reads HandedBack while the
    // dialog still exists, so handedBack keeps the result after the dialog closes.
    void runBuilder(std::function<int(JumpMenuBuilder&)> steps)
    {
        if (!fx.session.active())
            fx.page("<HTML><BODY>\r\n</BODY></HTML>", 14);
        // init does not clear this, so it is reset here; otherwise a run that hands back nothing
        // would keep an earlier test's code.
        handedBack = {};
        fx.steps[JumpMenuBuilder::WindowName] = [this, steps](QDialog& dialog) {
            auto& builder = static_cast<JumpMenuBuilder&>(dialog);
            const int result = steps(builder);
            handedBack = builder.HandedBack();
            return result;
        };
        // The chooser picks the jump menu entry, which is what opens the builder.
        fx.inChooser = [](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, "Dropdown/Jumpto Menu"); };
        fx.openThroughMenu();
        // A failure here marks the test failed but returns only from this helper.
        QVERIFY(ui().dialogsShown.contains(JumpMenuBuilder::WindowName));
    }

    // Types a text and an address into a fresh item dialog and presses OK.
    void addStep(const QString& text, const QString& url)
    {
        // The text and address are captured by value, because the step runs later, when an item
        // dialog opens.
        itemSteps.push_back([text, url](JumpMenuItemDialog& item) {
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemBox), text);
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemAddressBox), url);
            // The dialog's result becomes the step's return value and goes back to the session.
            click(child<QPushButton>(item, DialogPart::OkButton));
            return item.result();
        });
    }

    // Each item is written as text|address, so a separator shows as the dashes followed by a bare
    // bar.
    static QStringList rows(JumpMenuBuilder& builder)
    {
        QStringList all;
        for (const JumpMenuItem& item : builder.Items())
            all << item.text + "|" + item.url;
        return all;
    }

private slots:
    // Resetting fx and clearing both queues keeps one test's steps and records out of the next.
    void init()
    {
        fx.reset();
        itemSteps.clear();
        itemDialogTexts.clear();
        fx.session.start();
        // Every item dialog goes through the queued steps; with none left it is cancelled.
        fx.steps[JumpMenuItemDialog::WindowName] = [this](QDialog& dialog) {
            auto& item = static_cast<JumpMenuItemDialog&>(dialog);
            // The boxes are read before any step types, so each entry is what the dialog showed on
            // opening: a bare bar for a new item, or the row's text and address for an edit.
            itemDialogTexts << child<QLineEdit>(item, JumpMenuItemDialog::MenuItemBox)->text() + "|"
                                   + child<QLineEdit>(item, JumpMenuItemDialog::MenuItemAddressBox)->text();
            if (itemSteps.empty()) {
                click(child<QPushButton>(item, DialogPart::CancelButton));
                return item.result();
            }
            // Each step is used once, in the order the dialogs open.
            auto step = std::move(itemSteps.front());
            itemSteps.pop_front();
            return step(item);
        };
    }
    void cleanup() { fx.finish(); }

    // A fresh builder shows its heading, the self target among four choices, the first display
    // option and its help topic. The row buttons are off and nothing is handed back.
    void loadsEmpty()
    {
        runBuilder([](JumpMenuBuilder& builder) {
            // QCOMPARE and QVERIFY return void on failure, but these steps must return an int, so
            // the checks sit in lambdas that are called at once.
            [&] {
                QCOMPARE(child<QLabel>(builder, DialogPart::HeadingLabel)->text(), QString("Dropdown Menu"));
                QCOMPARE(child<QComboBox>(builder, JumpMenuBuilder::TargetBox)->currentText(), QString("self"));
                QCOMPARE(child<QComboBox>(builder, JumpMenuBuilder::TargetBox)->count(), 4);
                QVERIFY(child<QRadioButton>(builder, JumpMenuBuilder::DisplayOption(0))->isChecked());
                QCOMPARE(builder.property("HelpContextID").toInt(), JumpMenuBuilder::kHelpTopic);
                QVERIFY(HelpWindow::PageFor(JumpMenuBuilder::kHelpTopic).endsWith("help/312.html"));
                for (QLatin1StringView button : rowButtons)
                    QVERIFY(!child(builder, button)->isEnabled());
                QVERIFY(builder.HandedBack().isEmpty());
            }();
            // Done on an empty list is refused and the builder stays open.
            click(child<QPushButton>(builder, JumpMenuBuilder::DoneButton));
            [&] {
                QCOMPARE(ui().lastMessage(), QString("Please enter 1 or more menu items in the list below."));
                QVERIFY(builder.isVisible());
            }();
            // The empty-list refusals of the buttons that are disabled here.
            builder.editMenuItem();
            builder.removeMenuItem();
            click(child<QPushButton>(builder, JumpMenuBuilder::CancelButton));
            return builder.result();
        });
        // There are three messages: the Done refusal, then the edit refusal and the remove
        // refusal.
        QCOMPARE(ui().messages.size(), 3);
        QCOMPARE(ui().messages[1].prompt,
                 QString("The list of menu items is empty.  Please add a menu item before editing it."));
        QCOMPARE(ui().messages[2].prompt,
                 QString("The list of Menu items is empty.  Please add a menu item before removing it."));
        // Cancel hands back nothing.
        QVERIFY(handedBack.isEmpty());
    }

    // The item dialog refuses empty boxes and puts "http://" before "www.".
    void itemDialogChecks()
    {
        // OK with both boxes empty is refused and focus goes to the text box. Once the text is
        // filled, OK is refused for the address and focus moves to the address box.
        itemSteps.push_back([](JumpMenuItemDialog& item) {
            click(child<QPushButton>(item, DialogPart::OkButton));
            [&] { QCOMPARE(focused(), child<QLineEdit>(item, JumpMenuItemDialog::MenuItemBox)); }();
            typeHere("Home");
            click(child<QPushButton>(item, DialogPart::OkButton));
            [&] { QCOMPARE(focused(), child<QLineEdit>(item, JumpMenuItemDialog::MenuItemAddressBox)); }();
            typeHere("WWW.Example.com");
            click(child<QPushButton>(item, DialogPart::OkButton));
            return item.result();
        });
        // The second dialog is cancelled, so its item is not added.
        itemSteps.push_back([](JumpMenuItemDialog& item) {
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemBox), "Not added");
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemAddressBox), "x.htm");
            click(child<QPushButton>(item, DialogPart::CancelButton));
            return item.result();
        });
        QStringList result;
        bool buttonsOn = false;
        runBuilder([&](JumpMenuBuilder& builder) {
            // The builder's window title is empty.
            [&] { QCOMPARE(builder.windowTitle(), QString()); }();
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            result = rows(builder);
            buttonsOn = true;
            // Once the list holds a row, all four row buttons are enabled.
            for (QLatin1StringView button : rowButtons)
                buttonsOn = buttonsOn && child(builder, button)->isEnabled();
            click(child<QPushButton>(builder, JumpMenuBuilder::CancelButton));
            return builder.result();
        });
        // Both messages come from the first dialog; cancelling the second brings none.
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages[0].prompt, QString("Enter menu item text in the text input box or click Cancel."));
        QCOMPARE(ui().messages[1].prompt, QString("Enter a Web page URL in the text input box or click Cancel."));
        QCOMPARE(result, QStringList{"Home|http://WWW.Example.com"});
        QVERIFY(buttonsOn);
        // Each Add opened the item dialog with empty boxes.
        QCOMPARE(itemDialogTexts, (QStringList{"|", "|"}));
        QVERIFY(handedBack.isEmpty());
    }

    // Selection, the refusals in their order, moving, editing in place, removing.
    void editingTheList()
    {
        // The three queued steps serve the two Add clicks and then the double-click edit.
        addStep("Home", "index.htm");
        addStep("News", "news.htm");
        // The edit: the dialog shows the row, the user changes its text.
        itemSteps.push_back([](JumpMenuItemDialog& item) {
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemBox), "Start");
            click(child<QPushButton>(item, DialogPart::OkButton));
            return item.result();
        });
        QStringList seen;
        QStringList messages;
        runBuilder([&](JumpMenuBuilder& builder) {
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            // A separator opens no dialog, so the second Add uses the second queued step.
            click(child<QPushButton>(builder, JumpMenuBuilder::AddSeparatorButton));
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            seen << rows(builder).join(", ");
            // Nothing selected: every row command refuses.
            for (QLatin1StringView button : rowButtons)
                click(child(builder, button));
            // A click in the address list selects the row in both lists.
            clickRow(child<QListWidget>(builder, JumpMenuBuilder::ItemAddressList), 1);
            // Selecting row 1 in the address list makes it the current row of the text list too.
            seen << QString::number(child<QListWidget>(builder, JumpMenuBuilder::ItemTextList)->currentRow());
            // Row 1 is the separator, so editing is refused without opening the item dialog.
            click(child<QPushButton>(builder, JumpMenuBuilder::EditItemButton));            // the separator
            clickRow(child<QListWidget>(builder, JumpMenuBuilder::ItemTextList), 0);
            // Row 0 can't move up and row 2 can't move down. Both refusals use the same texts as
            // with nothing selected, and the list is left unchanged.
            click(child<QToolButton>(builder, JumpMenuBuilder::MoveUpButton));          // the first row
            clickRow(child<QListWidget>(builder, JumpMenuBuilder::ItemTextList), 2);
            click(child<QToolButton>(builder, JumpMenuBuilder::MoveDownButton));        // the last row
            // These are all seven messages shown so far, in order.
            for (const MessageRequest& message : ui().messages)
                messages << message.prompt;
            seen << rows(builder).join(", ");
            // Row 2 is still chosen. Moving it up swaps it with the separator, and the selection
            // follows it to row 1.
            click(child<QToolButton>(builder, JumpMenuBuilder::MoveUpButton));          // News above the separator
            seen << rows(builder).join(", ") + " @" + QString::number(builder.SelectedRow());
            clickRow(child<QListWidget>(builder, JumpMenuBuilder::ItemTextList), 0);
            // Home at row 0 moves below News, and the selection follows it to row 1.
            click(child<QToolButton>(builder, JumpMenuBuilder::MoveDownButton));        // Home below News
            seen << rows(builder).join(", ") + " @" + QString::number(builder.SelectedRow());
            // The double-click opens the dialog on Home|index.htm. Only the text is changed, to
            // Start, so the address stays index.htm.
            doubleClickRow(child<QListWidget>(builder, JumpMenuBuilder::ItemAddressList), 1);  // edit Home in place
            seen << rows(builder).join(", ") + " @" + QString::number(builder.SelectedRow());
            clickRow(child<QListWidget>(builder, JumpMenuBuilder::ItemTextList), 1);
            // After row 1 is removed, the row that followed moves into its place and stays chosen
            // at index 1.
            click(child<QPushButton>(builder, JumpMenuBuilder::RemoveItemButton));   // a middle row: the next one is selected
            seen << rows(builder).join(", ") + " @" + QString::number(builder.SelectedRow());
            // Removing the last row leaves nothing chosen, which reads as -1.
            click(child<QPushButton>(builder, JumpMenuBuilder::RemoveItemButton));   // the last row: nothing selected
            seen << rows(builder).join(", ") + " @" + QString::number(builder.SelectedRow());
            // While rows remain, the edit button stays enabled even with nothing chosen.
            seen << (child<QPushButton>(builder, JumpMenuBuilder::EditItemButton)->isEnabled() ? "on" : "off");
            clickRow(child<QListWidget>(builder, JumpMenuBuilder::ItemTextList), 0);
            // Removing the only row empties the list and turns every row button off.
            click(child<QPushButton>(builder, JumpMenuBuilder::RemoveItemButton));   // the only row: the buttons go off
            QString state = QString::number(builder.RowCount()) + " ";
            for (QLatin1StringView button : rowButtons)
                state += child(builder, button)->isEnabled() ? "on" : "off";
            seen << state;
            click(child<QPushButton>(builder, JumpMenuBuilder::CancelButton));
            return builder.result();
        });
        QCOMPARE(messages, (QStringList{"Select a menu item from the list in order to edit it.",
                                        "Select a menu item from the list in order to remove it.",
                                        "Select an item in the Menu item list.  You cannot move the first menu item upward.",
                                        "Select an item in the Menu item list.  You cannot move the last menu item downward.",
                                        "The separator can't be edited.  It can only be added or removed.",
                                        "Select an item in the Menu item list.  You cannot move the first menu item upward.",
                                        "Select an item in the Menu item list.  You cannot move the last menu item downward."}));
        QCOMPARE(seen, (QStringList{
                           "Home|index.htm, " + separator + "|, News|news.htm",
                           "1",
                           "Home|index.htm, " + separator + "|, News|news.htm",
                           "Home|index.htm, News|news.htm, " + separator + "| @1",
                           "News|news.htm, Home|index.htm, " + separator + "| @1",
                           "News|news.htm, Start|index.htm, " + separator + "| @1",
                           "News|news.htm, " + separator + "| @1",
                           "News|news.htm @-1",
                           "on",
                           "0 offoffoffoff",
                       }));
        // Three item dialogs opened: two for the adds, with empty boxes, and one for the
        // double-click edit. The refused separator edit opened none.
        QCOMPARE(itemDialogTexts, (QStringList{"|", "|", "Home|index.htm"}));
        QVERIFY(handedBack.isEmpty());
    }

    // Browse gives the page's address relative to the saved document.
    void browseForAPage()
    {
        // The document sits in site and the page to be chosen sits in site/pages.
        const QString folder = TestEnvironment::current().newFolder("browse");
        QDir(folder).mkpath("site/pages");
        writeBytes(folder + "/site/index.htm", "<HTML><BODY></BODY></HTML>");
        writeBytes(folder + "/site/pages/news.htm", "news");
        // The document is opened from disk so that the builder has a saved location to relate
        // addresses to.
        QVERIFY(OpenDocumentFile(folder + "/site/index.htm"));
        // The next file request is answered with the news page.
        ui().answerFile({folder + "/site/pages/news.htm"});
        itemSteps.push_back([](JumpMenuItemDialog& item) {
            typeInto(child<QLineEdit>(item, JumpMenuItemDialog::MenuItemBox), "News");
            // Browse puts the chosen page into the address box and moves focus there.
            click(child<QPushButton>(item, JumpMenuItemDialog::BrowseAddressButton));
            [&] { QCOMPARE(focused(), child<QLineEdit>(item, JumpMenuItemDialog::MenuItemAddressBox)); }();
            click(child<QPushButton>(item, DialogPart::OkButton));
            return item.result();
        });
        QStringList result;
        runBuilder([&](JumpMenuBuilder& builder) {
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            result = rows(builder);
            click(child<QPushButton>(builder, JumpMenuBuilder::CancelButton));
            return builder.result();
        });
        // The address is relative to the document's folder, which gives pages/news.htm.
        QCOMPARE(result, QStringList{"News|pages/news.htm"});
        QCOMPARE(ui().fileRequests.size(), 1);
        // Exactly one file request was made, and it was titled Browse.
        QCOMPARE(ui().fileRequests[0].title, QString("Browse"));
    }

    // Done with the list, the display style and the target.
    void doneWritesTheCode_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QString>("target");    // picked from the list, or typed with a leading "="
        QTest::addColumn<QString>("expectedTarget");
        // An empty target leaves the default, self.
        QTest::newRow("drop-down, self") << false << "" << "self";
        QTest::newRow("all items, new window") << true << "blank - Open in new window" << "blank - Open in new window";
        QTest::newRow("typed frame") << false << "=main" << "main";
        // A target typed as blanks only falls back to self.
        QTest::newRow("blank typed") << true << "=  " << "self";
    }
    void doneWritesTheCode()
    {
        QFETCH(bool, showAll);
        QFETCH(QString, target);
        QFETCH(QString, expectedTarget);
        addStep("Home", "index.htm");
        addStep("Mail", "www.example.com/mail");
        runBuilder([&](JumpMenuBuilder& builder) {
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            click(child<QPushButton>(builder, JumpMenuBuilder::AddSeparatorButton));
            click(child<QPushButton>(builder, JumpMenuBuilder::AddItemButton));
            if (showAll)
                click(child<QRadioButton>(builder, JumpMenuBuilder::DisplayOption(1)));
            if (target.startsWith('='))
                typeInto(child<QComboBox>(builder, JumpMenuBuilder::TargetBox), target.mid(1));
            else if (!target.isEmpty())
                [&] { QVERIFY(choose(child<QComboBox>(builder, JumpMenuBuilder::TargetBox), target)); }();
            click(child<QPushButton>(builder, JumpMenuBuilder::DoneButton));
            return builder.result();
        });
        // The builder hands back exactly what JumpMenuCode makes from the same items, target and
        // style. The separator goes in with an empty address and the Mail address with its added
        // prefix.
        const EffectCode expected = JumpMenuCode(
            {{"Home", "index.htm"}, {separator, ""}, {"Mail", "http://www.example.com/mail"}}, expectedTarget, showAll);
        QCOMPARE(handedBack.head, expected.head);
        QCOMPARE(handedBack.body, expected.body);
        // A valid list brings no message.
        QVERIFY(ui().messages.isEmpty());
        // The default target is the window itself, which has no frame of that name.
        if (expectedTarget == "self")
            QVERIFY(handedBack.head.contains("\r\n    window.location = form.elements[0].options[i].value;\r\n")
                    && !handedBack.head.contains("frames["));
    }
};

CORVANE_TEST_MAIN(TestJumpMenuBuilder)
#include "test_jumpmenubuilder.moc"
