// The special effects chooser: opened from the Insert menu and the toolbar,
// it runs the chosen effect (recording stand-ins here) and inserts what the
// effect hands back.

#include "SpecialEffectsSession.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"

#include "core/DialogParts.h"
#include "core/Insertion.h"
#include "editor/DocumentFiles.h"
#include "editor/SaveWarningDialog.h"
#include "mainwindow/FindBox.h"
#include "mainwindow/HelpWindow.h"
#include "effects/BackgroundSoundDialog.h"
#include "effects/ClockWizard.h"
#include "effects/GreetingWizard.h"
#include "effects/JumpMenuBuilder.h"
#include "effects/MarqueeDialog.h"
#include "effects/SpecialEffectsChooser.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Gui;

namespace {
// Shortcut to the scripted user interface of the running test environment, which records the
// dialogs shown and the messages given.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
const QString crlf = "\r\n";
// A minimal page with one empty line in its body; each test starts from it, and most compare
// against it to show that nothing was inserted.
const QString page = "<HTML><HEAD></HEAD><BODY>\r\n\r\n</BODY></HTML>";
// 27 is the 25 characters of <HTML><HEAD></HEAD><BODY> plus the first CR LF.
const int inBody = 27;   // between the two line breaks of the body
} // namespace

class TestSpecialEffects : public QObject {
    Q_OBJECT
    EffectsSession fx;
    // The save warning is entered when the UI has shown it, just before the effect's name, so its
    // order against the effect can be checked.
    QStringList opened;                    // effect windows opened, with the save warnings before them
    // Keyed by effect window name, as SpecialEffectsChooser::DialogFor returns it; an effect with
    // no entry hands back nothing.
    QHash<QString, std::pair<QString, QString>> handBack;   // what each stand-in leaves: head, body

    // Stand-ins for the six effect windows: each notes that it opened and
    // hands back what the test asks (an effect that inserts itself writes
    // into the document instead).
    void registerStandIns(const QStringList& names)
    {
        for (const QString& name : names) {
            // The lambda captures name by value, so each registered asker keeps its own effect
            // name after the loop moves on.
            Dialogs::Register(name, Dialogs::Asker([this, name](const QVariant&) {
                if (ui().dialogsShown.contains(SaveWarningDialog::WindowName))
                    opened << SaveWarningDialog::WindowName;
                opened << name;
                // An empty QVariant is what a cancelled effect gives, and the chooser then inserts
                // nothing.
                if (!handBack.contains(name))
                    return QVariant();
                const auto [head, body] = handBack.value(name);
                // These two effects write into the document themselves through
                // InsertHeadAndBodyCode and hand back nothing, so the chooser adds no second copy;
                // h and b are mutable copies of the const bindings.
                if (name == BackgroundSoundDialog::WindowName || name == GreetingWizard::WindowName) {
                    QString h = head;
                    QString b = body;
                    InsertHeadAndBodyCode(h, b);
                    return QVariant();
                }
                // The other four hand their head and body back for the chooser to insert.
                return DialogArg::HandBack({head, body});
            }));
        }
    }

private slots:
    void init()
    {
        fx.reset();
        opened.clear();
        handBack.clear();
        Dialogs::Clear();
        registerStandIns({BackgroundSoundDialog::WindowName, ClockWizard::WindowName, JumpMenuBuilder::WindowName,
                          DialogName::InlineFrame, MarqueeDialog::WindowName, GreetingWizard::WindowName});
        fx.session.start();
    }
    void cleanup() { fx.finish(); }

    void opensWithNothingChosen()
    {
        // fx.page opens the page with the caret at inBody and returns its text box.
        TextControl* box = fx.page(page, inBody);
        QStringList entries;
        bool noneSelected = false;
        bool noFocusMark = false;
        bool allEnabled = true;
        QString heading, text;
        fx.inChooser = [&](SpecialEffectsChooser& chooser) {
            auto* list = child<QListWidget>(chooser, SpecialEffectsChooser::EffectList);
            for (int i = 0; i < list->count(); ++i) {
                entries << list->item(i)->text();
                allEnabled = allEnabled && (list->item(i)->flags() & Qt::ItemIsEnabled);
            }
            noneSelected = list->selectedItems().isEmpty();
            // The list has the focus, and no entry looks chosen: it bears no focus mark.
            QCoreApplication::processEvents();
            noFocusMark = QApplication::focusWidget() == list && !list->currentIndex().isValid();
            heading = child<QLabel>(chooser, DialogPart::HeadingLabel)->text();
            text = child<QLabel>(chooser, DialogPart::HeadingTextLabel)->text();
            // Next with nothing chosen: the message, and the chooser stays.
            click(child<QPushButton>(chooser, DialogPart::NextButton));
            // The checks run in a lambda called at once: a failing QCOMPARE or QVERIFY returns
            // only from it, so the choice below still runs and the chooser can close.
            [&] {
                QCOMPARE(ui().lastMessage(), QString("Please select a special effect from the list below."));
                QVERIFY(chooser.isVisible());
                QCOMPARE(chooser.property("HelpContextID").toInt(), SpecialEffectsChooser::kHelpTopic);
                QVERIFY(HelpWindow::PageFor(SpecialEffectsChooser::kHelpTopic).endsWith("help/310.html"));
            }();
            // A choice afterwards goes on as usual.
            EffectsSession::choose(chooser, "Scrolling Marquee");
        };
        // The chooser steps run inside this call; the values they recorded are checked once it
        // returns.
        fx.openThroughMenu();
        QCOMPARE(entries, (QStringList{"Background Sound", "Digital Clock", "Dropdown/Jumpto Menu", "Inline Frame",
                                       "Scrolling Marquee", "Personal Greeting"}));
        QVERIFY(allEnabled);
        QVERIFY(noneSelected);
        QVERIFY(noFocusMark);
        QCOMPARE(heading, QString("Special Effects"));
        QCOMPARE(text, QString("Select a special effect from the list below.  Click the 'Next >>' button to continue."));
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(opened, QStringList{MarqueeDialog::WindowName});
        QCOMPARE(fx.chooserResult, int(QDialog::Accepted));
        QCOMPARE(box->Text(), page);
    }

    // Every entry opens its window, from the menu and the toolbar, by a
    // click and Next or by a double-click; the chooser then closes and the
    // focus goes to the text.
    void eachEntryOpensItsWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<bool>("doubleClick");
        const QStringList dialogs = {BackgroundSoundDialog::WindowName, ClockWizard::WindowName, JumpMenuBuilder::WindowName,
                                     DialogName::InlineFrame, MarqueeDialog::WindowName, GreetingWizard::WindowName};
        // Entries() and dialogs are paired by index, so both must list the six effects in the same
        // order; each entry yields one menu row using Next and one toolbar row using a
        // double-click.
        for (int i = 0; i < 6; ++i) {
            const QString entry = SpecialEffectsChooser::Entries().at(i);
            QTest::addRow("%s, menu, Next", qPrintable(entry)) << entry << dialogs[i] << false << false;
            QTest::addRow("%s, toolbar, double-click", qPrintable(entry)) << entry << dialogs[i] << true << true;
        }
    }
    void eachEntryOpensItsWindow()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        QFETCH(bool, toolbar);
        QFETCH(bool, doubleClick);
        // With the warning off, no save warning comes before Background Sound, so opened holds
        // only the effect.
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        TextControl* box = fx.page(page, inBody);
        fx.inChooser = [&](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, entry, doubleClick); };
        if (toolbar)
            fx.openThroughToolbar();
        else
            fx.openThroughMenu();
        // The chooser is shown once and closed, and the focus is back in the text box.
        QCOMPARE(ui().dialogsShown.count(SpecialEffectsChooser::WindowName), 1);
        QCOMPARE(opened, QStringList{dialog});
        QVERIFY(!fx.chooserOpenAfterSteps);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->Text(), page);   // a cancelled effect inserts nothing
        QVERIFY(ui().messages.isEmpty());
    }

    // What the effects hand back and where it lands.
    void insertsWhatTheEffectLeaves_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // At the caret, jump menu, clock and inline frame each insert head, CR LF, body: a head
        // already ending in CR LF, as for the clock, gives an empty line, and an empty head, as
        // for the frame, leaves just the CR LF before the body.
        QTest::newRow("jump menu: script, CR LF and form in one insertion")
            << "Dropdown/Jumpto Menu" << "<SCRIPT>x</SCRIPT>" << "<FORM></FORM>"
            << "<HTML><HEAD></HEAD><BODY>\r\n<SCRIPT>x</SCRIPT>\r\n<FORM></FORM>\r\n</BODY></HTML>";
        QTest::newRow("clock: the same") << "Digital Clock" << "<SCRIPT>c</SCRIPT>\r\n" << "<SPAN></SPAN>\r\n"
                                         << "<HTML><HEAD></HEAD><BODY>\r\n<SCRIPT>c</SCRIPT>\r\n\r\n<SPAN></SPAN>"
                                            "\r\n\r\n</BODY></HTML>";
        QTest::newRow("inline frame: CR LF and its element")
            << "Inline Frame" << "" << "<IFRAME SRC=\"a.htm\"></IFRAME>"
            << "<HTML><HEAD></HEAD><BODY>\r\n\r\n<IFRAME SRC=\"a.htm\"></IFRAME>\r\n</BODY></HTML>";
        // The marquee writes its body alone at the caret; a non-empty head goes right after
        // <HEAD>, preceded by CR LF.
        QTest::newRow("marquee: the element alone")
            << "Scrolling Marquee" << "" << "<MARQUEE>Hi</MARQUEE>"
            << "<HTML><HEAD></HEAD><BODY>\r\n<MARQUEE>Hi</MARQUEE>\r\n</BODY></HTML>";
        QTest::newRow("marquee: a head part goes into the head")
            << "Scrolling Marquee" << "<STYLE></STYLE>" << "<MARQUEE>Hi</MARQUEE>"
            << "<HTML><HEAD>\r\n<STYLE></STYLE></HEAD><BODY>\r\n<MARQUEE>Hi</MARQUEE>\r\n</BODY></HTML>";
        // The self-inserting effects split the same way: body at the caret, a non-empty head after
        // <HEAD> with a CR LF before it.
        QTest::newRow("sound: inserts itself") << "Background Sound" << "" << "<BGSOUND SRC=\"a.wav\">"
                                               << "<HTML><HEAD></HEAD><BODY>\r\n<BGSOUND SRC=\"a.wav\">\r\n</BODY></HTML>";
        QTest::newRow("greeting: inserts itself")
            << "Personal Greeting" << "<SCRIPT>g</SCRIPT>" << "<SCRIPT>s</SCRIPT>"
            << "<HTML><HEAD>\r\n<SCRIPT>g</SCRIPT></HEAD><BODY>\r\n<SCRIPT>s</SCRIPT>\r\n</BODY></HTML>";
    }
    void insertsWhatTheEffectLeaves()
    {
        QFETCH(QString, entry);
        QFETCH(QString, head);
        QFETCH(QString, body);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        handBack[SpecialEffectsChooser::DialogFor(entry)] = {head, body};
        TextControl* box = fx.page(page, inBody);
        fx.inChooser = [&](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, entry); };
        fx.openThroughMenu();
        QCOMPARE(box->Text(), expected);
        QCOMPARE(QApplication::focusWidget(), box);
        // Head and body part go as they came: in one step.
        box->Undo();
        QCOMPARE(box->Text(), page);
    }

    // A cancelled effect inserts nothing.
    void cancelledEffectInsertsNothing()
    {
        TextControl* box = fx.page(page, inBody);
        // Four effects that hand their code back run one after another on the same page; none has
        // a hand-back set, so each behaves as cancelled. No SaveWarning is stored, yet none of
        // them is preceded by a warning.
        for (const QString entry : {"Digital Clock", "Dropdown/Jumpto Menu", "Inline Frame", "Scrolling Marquee"}) {
            fx.inChooser = [&](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, entry); };
            fx.openThroughMenu();
            // Cancelling the effect does not cancel the chooser: it still ends Accepted.
            QCOMPARE(fx.chooserResult, int(QDialog::Accepted));
        }
        QCOMPARE(box->Text(), page);
        QCOMPARE(opened,
                 (QStringList{ClockWizard::WindowName, JumpMenuBuilder::WindowName, DialogName::InlineFrame,
                              MarqueeDialog::WindowName}));
    }

    void cancelInsertsNothingAndLeavesTheFocus()
    {
        fx.page(page, inBody);
        fx.inChooser = [&](SpecialEffectsChooser& chooser) {
            // Row 1 is selected first, so Cancel is shown to discard a choice already made.
            clickRow(child<QListWidget>(chooser, SpecialEffectsChooser::EffectList), 1);
            click(child<QPushButton>(chooser, DialogPart::CancelButton));
        };
        fx.openThroughToolbar();
        QVERIFY(opened.isEmpty());
        QCOMPARE(fx.chooserResult, int(QDialog::Rejected));
        // After Cancel the focus is on the main window's find box, not on the text box as after an
        // effect.
        QCOMPARE(QApplication::focusWidget(), Gui::child<FindBox>(*fx.session.window, FindBox::ControlName));
    }

    // The save warning comes before the background sound only, for an
    // untitled page, while the setting is "on" or missing.
    void saveWarning_data()
    {
        QTest::addColumn<QString>("entry");
        // An empty stored setting warns like on; only off or a saved page keeps the warning away.
        QTest::addColumn<QString>("setting");   // "-": not stored
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("warned");
        QTest::newRow("sound, on") << "Background Sound" << "on" << false << true;
        QTest::newRow("sound, missing") << "Background Sound" << "-" << false << true;
        QTest::newRow("sound, empty") << "Background Sound" << "" << false << true;
        QTest::newRow("sound, off") << "Background Sound" << "off" << false << false;
        QTest::newRow("sound, saved page") << "Background Sound" << "on" << true << false;
        // Rows for entries 1 to 5, every effect except Background Sound, expect no warning even
        // with the setting on.
        for (int i = 1; i < 6; ++i)
            QTest::addRow("%s, on", qPrintable(SpecialEffectsChooser::Entries().at(i)))
                << SpecialEffectsChooser::Entries().at(i) << "on" << false << false;
    }
    void saveWarning()
    {
        QFETCH(QString, entry);
        QFETCH(QString, setting);
        QFETCH(bool, saved);
        QFETCH(bool, warned);
        if (setting != "-")
            Settings::Save("Miscellaneous", "SaveWarning", setting);
        fx.page(page, inBody);
        if (saved) {
            // answerFile queues the path for a file prompt, and saving gives the page a name, so
            // it is no longer untitled.
            const QString path = TestEnvironment::current().newFolder("saved") + "/page.htm";
            ui().answerFile({path});
            QVERIFY(SaveDocumentAs(path));
        }
        fx.inChooser = [&](SpecialEffectsChooser& chooser) { EffectsSession::choose(chooser, entry); };
        ui().onDialog(SaveWarningDialog::WindowName, [](QDialog&) { return SaveWarningDialog::NoAnswer; });   // No: go on unsaved
        fx.openThroughMenu();
        const QString dialog = SpecialEffectsChooser::DialogFor(entry);
        QCOMPARE(opened, (warned ? QStringList{SaveWarningDialog::WindowName, dialog} : QStringList{dialog}));
    }

    // Effects whose windows are not part of the program are shown disabled.
    void unregisteredEffectsAreDisabled()
    {
        fx.session.stop();
        fx.session.start();
        // The background sound and inline frame windows are missing.
        const auto all = Dialogs::Registered();
        Dialogs::Clear();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            if (it.key() != DialogName::InlineFrame && it.key() != BackgroundSoundDialog::WindowName)
                Dialogs::Register(it.key(), it.value());
        TextControl* box = fx.page(page, inBody);
        QStringList enabled;
        fx.inChooser = [&](SpecialEffectsChooser& chooser) {
            auto* list = child<QListWidget>(chooser, SpecialEffectsChooser::EffectList);
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->flags() & Qt::ItemIsEnabled)
                    enabled << list->item(i)->text();
            // A click on a disabled entry chooses nothing.
            EffectsSession::choose(chooser, "Inline Frame");
            // Checked in a lambda so a failure still lets Cancel below close the chooser.
            [&] { QVERIFY(chooser.isVisible()); }();
            click(child<QPushButton>(chooser, DialogPart::CancelButton));
        };
        fx.openThroughMenu();
        QCOMPARE(enabled, (QStringList{"Digital Clock", "Dropdown/Jumpto Menu", "Scrolling Marquee", "Personal Greeting"}));
        // The message comes from the attempt on the disabled entry: nothing got selected, so Next
        // was refused.
        QCOMPARE(ui().lastMessage(), QString("Please select a special effect from the list below."));
        QVERIFY(opened.isEmpty());
        QCOMPARE(box->Text(), page);
    }
};

CORVANE_TEST_MAIN(TestSpecialEffects)
#include "test_specialeffects.moc"
