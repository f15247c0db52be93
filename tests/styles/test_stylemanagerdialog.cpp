// The style manager in a running main window, opened through Format >
// Cascading Style Sheets: listing and selecting rules, editing, removing and
// adding them through the builder, writing back on OK (and nothing on
// Cancel), applying a class or ID style, a page or a style sheet without
// styles, the opening for a new style sheet, and the preview page.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "TestDesktop.h"

#include "core/Folders.h"
#include "core/SettingsStore.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainToolbars.h"
#include "mainwindow/MainWindow.h"
#include "styles/StyleRule.h"
#include "styles/StyleMarkup.h"
#include "styles/StyleBuilderDialog.h"
#include "styles/StyleManagerDialog.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

using Gui::child;

namespace {
// Each slot loads a page or style sheet into a running main window and registers handlers with the
// scripted UI, keyed by dialog window name. It then triggers a menu or toolbar action. When the
// manager or builder dialog appears, its handler shows it active, drives it by mouse clicks and
// key presses, and appends what it reads from named child widgets to a seen list. After the dialog
// closes, the slot compares that list and the document text with the expected strings. Those
// strings are built from shared page pieces, so each expectation shows exactly which bytes a
// change may touch. Message boxes are answered in advance through answerMessage and read back with
// lastMessage.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Shows the dialog, makes it the active window and waits for activation; false means it never
// became active, and the handlers then return -1 instead of clicking into a window that has no
// focus.
bool showActive(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog);
}

void click(QWidget* widget)
{
    // Clicks at x = min(8, width/2), centred vertically: near the left edge of a wide widget (a
    // 120-pixel line edit is clicked at x 8, on its text) and in the middle of a narrow one (10
    // pixels gives x 5).
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
}

QListWidgetItem* entry(QListWidget* list, const QString& name)
{
    // Only an exact text match counts, so "P" never finds "DIV P" or "H1, P"; with duplicate texts
    // the first listed wins, and no match gives nullptr.
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// A click on a list entry, as the user selects it.
void select(QListWidget* list, const QString& name)
{
    QListWidgetItem* item = entry(list, name);
    // Clicking the viewport at the item's centre makes the selection go through the list's own
    // mouse handling and selection signals, as a user's click would, rather than through
    // setCurrentItem.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The manager's list and the buttons of a dialog, found by their object names.
QListWidget* styleList(QDialog& manager)
{
    // Looked up by object name, so the tests depend on the dialog's exported names, not on its
    // layout.
    return child<QListWidget>(manager, StyleManagerDialog::StyleList);
}

QPushButton* button(QDialog& dialog, const QString& name)
{
    return child<QPushButton>(dialog, name);
}

QStringList names(const QListWidget* list)
{
    // Texts in list order; the expectations show the list sorted rather than in document order,
    // for example Styled holds .a, P, #b but the list reads "#b .a P".
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Every page piece uses CRLF line ends, and the block opens with a text/css STYLE tag that the
// written rules must follow.
const QString Head = "<html>\r\n<head>\r\n<style type=\"text/css\">\r\n";
const QString RuleA = ".a {color:red; font-weight:bold;}";
const QString RuleP = "P\r\n{\r\n\tcolor:red;\r\n}";
const QString RuleB = "#b {font-size:12pt; margin:0}";
const QString Tail = "\r\n</style>\r\n</head>\r\n<body>\r\n<p>hi there</p>\r\n</body>\r\n</html>";
// Rule order in the page is .a, blank line, P, #b; expected results are rebuilt from these same
// pieces, so a test can show that one rule changed and the rest stayed byte for byte.
const QString Styled = Head + "\r\n" + RuleA + "\r\n\r\n" + RuleP + "\r\n" + RuleB + Tail;
// A page with a head but no STYLE block, used where the document has no rules at all.
const QString Plain = "<html>\r\n<head>\r\n<title>T</title>\r\n</head>\r\n<body>\r\n<p>hi there</p>\r\n</body>\r\n</html>";
} // namespace

// One session object serves every slot; init resets the scripted environment and cleanup stops the
// session and clears the dialogs, so each slot starts with a fresh window and no leftover
// handlers.
class TestStyleManagerDialog : public QObject {
    Q_OBJECT
    MainWindowSession session;

    // Opens the manager by its menu item with the handler driving it.
    void open(const QString& item, std::function<int(StyleManagerDialog&)> handler)
    {
        // The handler runs when a dialog of this window name is shown; it returns -1 without
        // driving the manager if the window never became active, and otherwise returns the test
        // handler's result.
        ui().onDialog(StyleManagerDialog::WindowName, [handler](QDialog& dialog) {
            auto& manager = static_cast<StyleManagerDialog&>(dialog);
            if (!showActive(manager))
                return -1;
            return handler(manager);
        });
        QAction* action = session.active()->Action(item);
        // The action must exist and be enabled before it is triggered; the item name is printed on
        // failure.
        QVERIFY2(action && action->isEnabled(), qPrintable(item));
        action->trigger();
    }
    void manage(std::function<int(StyleManagerDialog&)> handler)
    {
        // Item 4 under the style menu is the manager in edit mode; listAndSelection checks its
        // text, "Style &Manager...".
        open(MenuItem::Numbered(MenuItem::StyleItem, 4), std::move(handler));
    }
    void apply(std::function<int(StyleManagerDialog&)> handler)
    {
        // Item 1 opens the same dialog in apply mode, where Add, Edit, Remove and OK are hidden
        // and help context 58 is used.
        open(MenuItem::Numbered(MenuItem::StyleItem, 1), std::move(handler));
    }

private slots:
    void init()
    {
        // Clears handlers, prepared answers and recorded messages left by the slot before.
        TestEnvironment::current().reset();
    }
    void cleanup()
    {
        // Stopping the session releases the window and its page styles, which listAndSelection
        // checks through PageStyles.
        session.stop();
        Dialogs::Clear();
    }

    // Checks the state before any selection: no Edit, Remove or Apply; Add and OK visible; apply
    // page hidden; help context 55; the double-click tooltip. It then checks the definitions and
    // button states after each selection, and that Cancel leaves the page as it was.
    void listAndSelection()
    {
        TextControl* box = session.document("/w/page.htm", Styled);
        QCOMPARE(session.active()->Action(MenuItem::Numbered(MenuItem::StyleItem, 4))->text(), QString("Style &Manager..."));
        QStringList seen;
        manage([&seen](StyleManagerDialog& m) {
            seen << names(styleList(m)).join(' ') << child<QLabel>(m, StyleManagerDialog::HeadingLabel)->text()
                 << QString::number(button(m, StyleManagerDialog::EditButton)->isEnabled()
                                    || button(m, StyleManagerDialog::RemoveButton)->isEnabled()
                                    || button(m, StyleManagerDialog::ApplyButton)->isEnabled())
                 << QString::number(button(m, StyleManagerDialog::AddButton)->isVisible()
                                    && button(m, StyleManagerDialog::OkButton)->isVisible()
                                    && child<QWidget>(m, StyleManagerDialog::ApplyPage)->isHidden())
                 << QString::number(m.property("HelpContextID").toInt()) << styleList(m)->toolTip();
            // The buttons beside the list are at least 100 pixels wide.
            QStringList widths;
            // Each entry is the button's minimum width, with "!" appended when the actual width is
            // under 100, so the expected "100" five times pins both values.
            for (QLatin1StringView name : {StyleManagerDialog::AddButton, StyleManagerDialog::EditButton,
                                           StyleManagerDialog::RemoveButton, StyleManagerDialog::ApplyButton,
                                           StyleManagerDialog::PreviewButton})
                widths << QString::number(button(m, name)->minimumWidth())
                              + (button(m, name)->width() >= 100 ? "" : "!");
            seen << widths.join(' ');
            // The definition box shows the declarations reformatted, one per line with four spaces
            // of indent: "{color:red; font-weight:bold;}" becomes "\n    color:red;\n
            // font-weight:bold;\n    ".
            select(styleList(m), ".a");
            seen << child<QPlainTextEdit>(m, StyleManagerDialog::DefinitionBox)->toPlainText()
                 << QString::number(button(m, StyleManagerDialog::EditButton)->isEnabled()
                                    && button(m, StyleManagerDialog::RemoveButton)->isEnabled()
                                    && button(m, StyleManagerDialog::ApplyButton)->isEnabled());
            // The type selector P fills the definition box but leaves Apply disabled, while .a
            // enabled all three buttons.
            select(styleList(m), "P");
            seen << child<QPlainTextEdit>(m, StyleManagerDialog::DefinitionBox)->toPlainText()
                 << QString::number(button(m, StyleManagerDialog::ApplyButton)->isEnabled());
            // F1 goes to whichever widget holds focus; the help window that opens must show topic
            // 55, the dialog's HelpContextID.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            click(button(m, StyleManagerDialog::CancelButton));
            return m.result();
        });
        auto* help = session.window->findChild<HelpWindow*>(HelpWindow::WindowName);
        QVERIFY(help);
        QCOMPARE(help->Topic(), 55);
        QCOMPARE(seen, QStringList({"#b .a P", "Cascading Style Sheet Manager", "0", "1", "55", "Doubleclick to edit",
                                    "100 100 100 100 100", "\n    color:red;\n    font-weight:bold;\n    ", "1", "\n    color:red;\n    ", "0"}));
        QCOMPARE(box->Text(), Styled);
        QVERIFY(!PageStyles);   // released with the window
    }

    // Editing P in the builder must rewrite only P's rule, in the builder's layout, while .a and
    // #b stay as written.
    void editChangesOnlyThatRule()
    {
        TextControl* box = session.document("/w/page.htm", Styled);
        QStringList seen;
        ui().onDialog(StyleBuilderDialog::WindowName, [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            // The builder opens with P's current colour, "red", read from the rule.
            seen << css.windowTitle() << child<QLineEdit>(css, StyleBuilderDialog::FontColorBox)->text();
            click(child<QLineEdit>(css, StyleBuilderDialog::FontColorBox));
            // Ctrl+A selects the existing colour so the typed text replaces it instead of being
            // appended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "blue");
            click(button(css, StyleBuilderDialog::OkButton));
            return css.result();
        });
        manage([&seen](StyleManagerDialog& m) {
            select(styleList(m), "P");
            click(button(m, StyleManagerDialog::EditButton));
            // The manager's definition box already shows the builder's change before OK writes the
            // page.
            seen << child<QPlainTextEdit>(m, StyleManagerDialog::DefinitionBox)->toPlainText();
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        QCOMPARE(seen, QStringList({"Editing Style: P", "red", "\n    color:blue;\n    "}));
        // The rewritten rule has the same layout as RuleP, selector then braces on their own lines
        // with a tab indent, and sits where P stood.
        QCOMPARE(box->Text(), Head + "\r\n" + RuleA + "\r\n\r\nP\r\n{\r\n\tcolor:blue;\r\n}\r\n" + RuleB + Tail);
    }

    // A double-click edits as Edit does, but not in apply mode.
    void doubleClickEdits()
    {
        session.document("/w/page.htm", Styled);
        int builders = 0;
        // The builder is only counted and rejected, never shown or driven.
        ui().onDialog(StyleBuilderDialog::WindowName, [&builders](QDialog&) { ++builders; return int(QDialog::Rejected); });
        auto doubleClick = [](QListWidget* list, const QString& name) {
            const QPoint at = list->visualItemRect(entry(list, name)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            // A single click first selects the entry, and the double-click then lands on the same
            // point.
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        };
        manage([&](StyleManagerDialog& m) {
            doubleClick(styleList(m), "#b");
            click(button(m, StyleManagerDialog::CancelButton));
            return m.result();
        });
        // One builder after the double-click in edit mode; the count staying at one after apply
        // mode shows the double-click opened nothing there.
        QCOMPARE(builders, 1);
        apply([&](StyleManagerDialog& m) {
            doubleClick(styleList(m), "#b");
            click(button(m, StyleManagerDialog::CancelButton));
            return m.result();
        });
        QCOMPARE(builders, 1);
    }

    void removeAskedFirst_data()
    {
        QTest::addColumn<int>("answer");
        // The confirmation is answered Yes in one row and No in the other.
        QTest::newRow("yes") << int(MbYes);
        QTest::newRow("no") << int(MbNo);
    }
    void removeAskedFirst()
    {
        QFETCH(int, answer);
        TextControl* box = session.document("/w/page.htm", Styled);
        QStringList seen;
        manage([&](StyleManagerDialog& m) {
            select(styleList(m), ".a");
            // The answer is set before Remove is clicked, because the scripted UI answers the
            // message box while the click is being handled.
            ui().answerMessage(answer);
            click(button(m, StyleManagerDialog::RemoveButton));
            seen << ui().lastMessage() << names(styleList(m)).join(' ')
                 << child<QPlainTextEdit>(m, StyleManagerDialog::DefinitionBox)->toPlainText();
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        if (answer == MbYes) {
            // With Yes, .a leaves the list and the definition box is emptied; in the page only
            // RuleA's text goes, so Head + "\r\n" + "" + "\r\n\r\n" leaves Head followed by three
            // CRLFs.
            QCOMPARE(seen, QStringList({"Are you sure you want to delete the selected style?", "#b P", ""}));
            QCOMPARE(box->Text(), Head + "\r\n\r\n\r\n" + RuleP + "\r\n" + RuleB + Tail);
        } else {
            QCOMPARE(seen, QStringList({"Are you sure you want to delete the selected style?", "#b .a P",
                                        "\n    color:red;\n    font-weight:bold;\n    "}));
            // With No, nothing changes in the list, the box or the page.
            QCOMPARE(box->Text(), Styled);
        }
    }

    // The rule removed is the rule chosen in the list: "P" is not "DIV P"
    // nor "H1, P", which come first and end in the same name.
    void removeTakesTheListedRule()
    {
        // All three selectors end in P and the two longer ones come first in the page.
        const QString rules = "DIV P {color:blue}\r\nH1, P {margin:0}\r\nP {color:red}\r\n";
        TextControl* box = session.document("/w/page.htm", Head + rules + Tail);
        QStringList seen;
        manage([&](StyleManagerDialog& m) {
            seen << names(styleList(m)).join('|');
            select(styleList(m), "P");
            seen << child<QPlainTextEdit>(m, StyleManagerDialog::DefinitionBox)->toPlainText();
            ui().answerMessage(MbYes);
            click(button(m, StyleManagerDialog::RemoveButton));
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        // The definition keeps the source's missing final semicolon: "{color:red}" shows as "\n
        // color:red" with no trailing indent.
        QCOMPARE(seen, QStringList({"DIV P|H1, P|P", "\n    color:red"}));
        // Only "P {color:red}" is deleted; the CRLF after it stays, which gives two CRLFs after
        // the H1, P rule.
        QCOMPARE(box->Text(), Head + "DIV P {color:blue}\r\nH1, P {margin:0}\r\n\r\n" + Tail);
    }

    // Style sheets as their authors write them: a selector grouped over two
    // lines, braces inside comments, two STYLE blocks, an at-rule and a rule
    // ended by ";" on one line. The list names each rule by its whole
    // selector, and editing or removing "P" changes the rule the list showed
    // as "P" and no other byte.
    void rulesAsTheirAuthorWroteThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("remove");   // else P's colour becomes green
        QTest::addColumn<QString>("written");
        // Wraps a sheet in the page's STYLE block; the style-sheet row uses bare text instead.
        auto page = [](const QString& sheet) { return Head + sheet + Tail; };
        struct Case {
            const char* name;
            QString file;
            QString text;
            QString listed;
            QString edited;
            QString removed;
        };
        // The builder's layout for P after the edit; in each edited case only the brace block is
        // replaced, and the selector text before it, trailing space included, stays as written.
        const QString green = "{\r\n\tcolor:green;\r\n}";
        const QList<Case> cases = {
            {"grouped over two lines", "page.htm", page("H1,\r\nP { color: red }\r\nH2 { color: blue }\r\nP {color:red}"),
             "H1, P|H2|P", page("H1,\r\nP { color: red }\r\nH2 { color: blue }\r\nP " + green),
             page("H1,\r\nP { color: red }\r\nH2 { color: blue }\r\n")},
            {"links grouped over two lines", "page.htm",
             page("A:link,\r\nA:visited { color: red }\r\nP {color:red}\r\nA:visited {color:blue}"),
             "A:link, A:visited|A:visited|P",
             page("A:link,\r\nA:visited { color: red }\r\nP " + green + "\r\nA:visited {color:blue}"),
             page("A:link,\r\nA:visited { color: red }\r\n\r\nA:visited {color:blue}")},
            {"a rule inside a comment", "page.htm", page("/* P { color: red } */\r\nH1 {color:blue}\r\nP {color:red}"),
             "H1|P", page("/* P { color: red } */\r\nH1 {color:blue}\r\nP " + green),
             page("/* P { color: red } */\r\nH1 {color:blue}\r\n")},
            {"a brace in a comment before the rule", "page.htm", page("/* } */ P {color:red}\r\nH1 {color:blue}"), "H1|P",
             page("/* } */ P " + green + "\r\nH1 {color:blue}"), page("/* } */ \r\nH1 {color:blue}")},
            {"the rule in a second STYLE block", "page.htm",
             page("H1 {color:blue}\r\n</style>\r\n<style type=\"text/css\">\r\nP {color:red}"), "H1|P",
             page("H1 {color:blue}\r\n</style>\r\n<style type=\"text/css\">\r\nP " + green),
             page("H1 {color:blue}\r\n</style>\r\n<style type=\"text/css\">\r\n")},
            {"an at-rule on the same line", "page.htm", page("@import url(a.css); P {color:red}"), "P",
             page("@import url(a.css); P " + green), page("@import url(a.css); ")},
            {"rules ended by a semicolon, one line", "page.htm", page("A{color:red};P{color:blue}"), "A|P",
             page("A{color:red};P" + green), page("A{color:red};")},
            {"a style sheet on one line", "site.css", "@import url(a.css); A{color:red};P{color:blue}", "A|P",
             "@import url(a.css); A{color:red};P" + green, "@import url(a.css); A{color:red};"},
        };
        // Each case becomes two rows sharing the text and list: one edits P to green, one removes
        // P.
        for (const Case& c : cases) {
            QTest::addRow("%s, edited", c.name) << c.file << c.text << c.listed << false << c.edited;
            QTest::addRow("%s, removed", c.name) << c.file << c.text << c.listed << true << c.removed;
        }
    }
    void rulesAsTheirAuthorWroteThem()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, listed);
        QFETCH(bool, remove);
        QFETCH(QString, written);
        // The file name decides the kind of document: page.htm is read as a page, and site.css as
        // a style sheet whose whole text is the sheet.
        TextControl* box = session.document(TestEnvironment::current().root() + "/" + file, text);
        QStringList seen;
        ui().onDialog(StyleBuilderDialog::WindowName, [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            seen << css.windowTitle();
            click(child<QLineEdit>(css, StyleBuilderDialog::FontColorBox));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "green");
            click(button(css, StyleBuilderDialog::OkButton));
            return css.result();
        });
        manage([&](StyleManagerDialog& m) {
            seen << names(styleList(m)).join('|');
            // Without a "P" entry the manager is cancelled, so the text stays unchanged and the
            // comparisons below report the difference.
            if (!entry(styleList(m), "P")) {
                click(button(m, StyleManagerDialog::CancelButton));
                return m.result();
            }
            select(styleList(m), "P");
            if (remove) {
                ui().answerMessage(MbYes);
                click(button(m, StyleManagerDialog::RemoveButton));
            } else {
                click(button(m, StyleManagerDialog::EditButton));
            }
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        // The builder title is seen only in the edit rows, since removal opens no builder.
        QCOMPARE(seen, remove ? QStringList{listed} : QStringList({listed, "Editing Style: P"}));
        QCOMPARE(box->Text(), written);
    }

    // The rules one OK rewrites are one undo step: one Undo gives back the
    // page as it was (it took back only the last rule written).
    void oneUndoTakesBackTheWholeOk()
    {
        TextControl* box = session.document("/w/page.htm", Styled);
        // Two removals under one OK, so the page is rewritten twice in that OK.
        manage([&](StyleManagerDialog& m) {
            for (const char* name : {".a", "#b"}) {
                select(styleList(m), name);
                ui().answerMessage(MbYes);
                click(button(m, StyleManagerDialog::RemoveButton));
            }
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        // Removing #b leaves its preceding CRLF, and removing .a leaves the blank lines around it.
        QCOMPARE(box->Text(), Head + "\r\n\r\n\r\n" + RuleP + "\r\n" + Tail);
        session.active()->Action(MenuItem::Undo)->trigger();
        // One Undo must restore the text as it was before OK, not only the rule removed last.
        QCOMPARE(box->Text(), Styled);
    }

    void addNewAndExisting()
    {
        TextControl* box = session.document("/w/page.htm", Styled);
        QStringList seen;
        int builder = 0;
        ui().onDialog(StyleBuilderDialog::WindowName, [&](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            seen << css.windowTitle();
            // The first builder adds a new class rule; the second tries to add P, which already
            // exists.
            if (builder++ == 0) {
                // Selector kind option 1 produces the class selector ".new" from the typed name
                // "new".
                click(child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(1)));
                QTest::keyClicks(QApplication::focusWidget(), "new");
                click(button(css, StyleBuilderDialog::NextPreviousButton));
                QTest::keyClicks(QApplication::focusWidget(), "Arial");
                click(button(css, StyleBuilderDialog::OkButton));
            } else {
                QTest::keyClicks(QApplication::focusWidget(), "P");
                click(button(css, StyleBuilderDialog::NextPreviousButton));
                // Answering No to the overwrite question must keep the builder open, which the
                // recorded "1" for isVisible shows; Cancel then closes it without writing
                // anything.
                ui().answerMessage(MbNo);
                click(button(css, StyleBuilderDialog::OkButton));
                seen << ui().lastMessage() << QString::number(css.isVisible());
                click(button(css, StyleBuilderDialog::CancelButton));
            }
            return css.result();
        });
        manage([&](StyleManagerDialog& m) {
            click(button(m, StyleManagerDialog::AddButton));
            // The new class appears in the sorted list between .a and P before OK is pressed.
            seen << names(styleList(m)).join(' ');
            click(button(m, StyleManagerDialog::AddButton));
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        QCOMPARE(seen, QStringList({"Add Style", "#b .a .new P", "Add Style",
                                    "A style with this name already exists.  Would you like to overwrite it?", "1"}));
        // The new rule stands first in the block, right after the start tag.
        QCOMPARE(box->Text(), Head.chopped(2) + "\r\n.new\r\n{\r\n\tfont-family:Arial;\r\n}\r\n" + "\r\n\r\n" + RuleA + "\r\n\r\n" + RuleP + "\r\n"
                                  + RuleB + Tail);
    }

    void okUnchangedAndCancel()
    {
        // The page opens with a selection of 3 characters starting at offset 5, to check that the
        // manager leaves it alone.
        TextControl* box = session.document("/w/page.htm", Styled, 5, 3);
        manage([](StyleManagerDialog& m) {
            select(styleList(m), "P");
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        QCOMPARE(box->Text(), Styled);
        // OK with nothing changed writes nothing, so the document is not marked modified.
        QVERIFY(!Documents().Slot(session.active()->Tag()).Modified);

        manage([](StyleManagerDialog& m) {
            select(styleList(m), ".a");
            ui().answerMessage(MbYes);
            click(button(m, StyleManagerDialog::RemoveButton));
            // Cancel drops a removal already made in the dialog, and the selection keeps its start
            // and length.
            click(button(m, StyleManagerDialog::CancelButton));
            return m.result();
        });
        QCOMPARE(box->Text(), Styled);
        QCOMPARE(box->SelStart(), 5);
        QCOMPARE(box->SelLength(), 3);
    }

    void applyStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("option");
        // Each row gives the selector, the apply option index, the text the caret is placed
        // before, the selection length and the markup that must replace the selection.
        QTest::addColumn<QString>("at");        // text the caret or selection is placed by
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("class around the selection") << ".a" << 0 << "hi" << 2 << "<span class=\"a\">hi</span>";
        // The caret is placed just before the ">" of the P tag, so the ID attribute lands inside
        // that tag.
        QTest::newRow("id inside a tag") << "#b" << 2 << ">hi" << 0 << " id=\"b\" ";
        QTest::newRow("id, div around") << "#b" << 1 << "hi" << 2 << "<div id=\"b\">hi</div>";
        QTest::newRow("class, empty span") << ".a" << 2 << "hi" << 0 << "<span class=\"a\"></span>";
    }
    void applyStyle()
    {
        QFETCH(QString, style);
        QFETCH(int, option);
        QFETCH(QString, at);
        QFETCH(int, selLength);
        QFETCH(QString, inserted);
        Settings::Save("Miscellaneous", "TagCase", "upper");   // applied markup is lower case all the same
        // The first occurrence of each anchor is in the body's "<p>hi there", since no rule or
        // head text contains "hi".
        const int place = Styled.indexOf(at);
        TextControl* box = session.document("/w/page.htm", Styled, place, selLength);
        QStringList seen;
        apply([&](StyleManagerDialog& m) {
            seen << QString::number(button(m, StyleManagerDialog::AddButton)->isHidden()
                                    && button(m, StyleManagerDialog::EditButton)->isHidden()
                                    && button(m, StyleManagerDialog::RemoveButton)->isHidden()
                                    && button(m, StyleManagerDialog::OkButton)->isHidden())
                 << QString::number(m.property("HelpContextID").toInt());
            select(styleList(m), style);
            click(button(m, StyleManagerDialog::ApplyButton));
            seen << child<QLabel>(m, StyleManagerDialog::HeadingLabel)->text()
                 << QString::number(child<QWidget>(m, StyleManagerDialog::ApplyPage)->isVisible());
            // OK without a chosen option shows a message and leaves the apply page open.
            click(button(m, StyleManagerDialog::ApplyOkButton));   // no option chosen
            seen << ui().lastMessage() << QString::number(child<QWidget>(m, StyleManagerDialog::ApplyPage)->isVisible());
            click(child<QRadioButton>(m, StyleManagerDialog::ApplyOption(option)));
            click(button(m, StyleManagerDialog::ApplyOkButton));
            return m.result();
        });
        // Apply mode hides the four buttons and uses help context 58; after Apply, the heading
        // changes and the apply page is shown.
        QCOMPARE(seen, QStringList({"1", "58", "Apply a Style", "1", "Please select a method to apply this style.", "1"}));
        // The inserted markup replaces exactly selLength characters at the caret position, and the
        // rest of the page is kept.
        QCOMPARE(box->Text(), Styled.left(place) + inserted + Styled.mid(place + selLength));
    }

    void applyWithoutStyles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no style block") << Plain;
        QTest::newRow("empty block") << "<html><head><style></style></head></html>";
        // A STYLE block that holds only comment markers counts as having no rules.
        QTest::newRow("block without rules") << "<html><head><style>\r\n<!-- -->\r\n</style></head></html>";
    }
    void applyWithoutStyles()
    {
        QFETCH(QString, text);
        TextControl* box = session.document("/w/page.htm", text);
        // Answering No to the offer of adding styles means the manager is never shown.
        ui().answerMessage(MbNo);
        apply([](StyleManagerDialog& m) { return m.result(); });
        QCOMPARE(ui().lastMessage(),
                 QString("There are no styles to apply in this document.  Would you like to add styles to this document?"));
        QVERIFY(!ui().dialogsShown.contains(StyleManagerDialog::WindowName));

        ui().answerMessage(MbYes);
        QStringList seen;
        // Answering Yes opens the manager in edit mode instead: Add and OK visible, CSSMode 1,
        // help 55, and an empty list.
        apply([&seen](StyleManagerDialog& m) {
            seen << QString::number(button(m, StyleManagerDialog::AddButton)->isVisible()
                                    && button(m, StyleManagerDialog::OkButton)->isVisible())
                 << QString::number(CSSMode) << QString::number(m.property("HelpContextID").toInt())
                 << QString::number(styleList(m)->count());
            click(button(m, StyleManagerDialog::CancelButton));
            return m.result();
        });
        QCOMPARE(seen, QStringList({"1", "1", "55", "0"}));
        // Cancelling in that manager leaves the page as it was.
        QCOMPARE(box->Text(), text);
    }

    // A style sheet: its whole text is read, Apply is hidden, a new rule goes
    // at its end; the preview shows every rule, removed ones too.
    void styleSheet()
    {
        // The selector ".n<1" carries a "<" so the preview has to escape it.
        const QString sheet = "P {color:red}\r\n.n<1 {color:blue}";
        TextControl* box = session.document(TestEnvironment::current().root() + "/site.css", sheet);
        ui().onDialog(StyleBuilderDialog::WindowName, [](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            click(child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(1)));
            QTest::keyClicks(QApplication::focusWidget(), "z");
            click(button(css, StyleBuilderDialog::NextPreviousButton));
            QTest::keyClicks(QApplication::focusWidget(), "Arial");
            click(button(css, StyleBuilderDialog::OkButton));
            return css.result();
        });
        QStringList seen;
        const TestDesktop desktop;   // with a default browser
        manage([&seen](StyleManagerDialog& m) {
            // A style sheet lists its rules the same sorted way and hides Apply.
            seen << names(styleList(m)).join(' ') << QString::number(button(m, StyleManagerDialog::ApplyButton)->isHidden());
            select(styleList(m), "P");
            ui().answerMessage(MbYes);
            click(button(m, StyleManagerDialog::RemoveButton));
            // Preview is clicked after P was removed in the dialog and before the new rule is
            // added.
            click(button(m, StyleManagerDialog::PreviewButton));
            click(button(m, StyleManagerDialog::AddButton));
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        QCOMPARE(seen, QStringList({".n<1 P", "1"}));
        // Removing P leaves its CRLF; the new rule goes at the end, preceded by a CRLF because the
        // sheet did not end with one.
        QCOMPARE(box->Text(), "\r\n.n<1 {color:blue}\r\n.z\r\n{\r\n\tfont-family:Arial;\r\n}\r\n");
        // The preview is written to a local file and opened through the desktop, once.
        QCOMPARE(ui().openedUrls, QList<QUrl>{QUrl::fromLocalFile(StylePreviewPath())});
        // The preview rules drop the space before each brace and include P, which was already
        // removed; the sample span uses the class name without its dot, with "<" escaped as "&lt;"
        // both in the attribute and in the text.
        QCOMPARE(readBytes(StylePreviewPath()),
                 QByteArray("<html><head><style>\r\nP{color:red}\r\n.n<1{color:blue}\r\n</style></head><body>"
                            "<span class=\"n&lt;1\">This is a preview of .n&lt;1</span><br><br>\r\n"
                            "<hr>Body text<br><br><p>Paragraph text<p><a href=#>Hyperlink text</a><br><br>"
                            "<ul><li>Bulleted List item 1<li>Bulleted List item 2</ul><br> <ol><li>Numbered List item 1"
                            "<li>Numbered List item 2</ol><br><table border=1><tr><th>Table header</th></tr><tr><td>"
                            "Table data</td></tr></table></body></html>\r\n"));
        // Apply Style is refused for a style sheet before the manager opens.
        ui().clear();
        // The action is triggered directly, not through open, because no dialog may appear.
        session.active()->Action(MenuItem::Numbered(MenuItem::StyleItem, 1))->trigger();
        QCOMPARE(ui().lastMessage(),
                 QString("You cannot apply a style to a CSS document.  Use the Style Manager to add or edit a style."));
        QVERIFY(ui().dialogsShown.isEmpty());
    }

    // A new style-sheet document opens the manager at once; its rules are
    // written as a style sheet's, without a style block.
    void newStyleSheetDocument()
    {
        // The session starts with no document; the toolbar creates one.
        session.start();
        ui().onDialog(StyleBuilderDialog::WindowName, [](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            QTest::keyClicks(QApplication::focusWidget(), "BODY");
            click(button(css, StyleBuilderDialog::NextPreviousButton));
            QTest::keyClicks(QApplication::focusWidget(), "Arial");
            click(button(css, StyleBuilderDialog::OkButton));
            return css.result();
        });
        ui().onDialog(StyleManagerDialog::WindowName, [](QDialog& dialog) {
            auto& m = static_cast<StyleManagerDialog&>(dialog);
            if (!showActive(m))
                return -1;
            click(button(m, StyleManagerDialog::AddButton));
            click(button(m, StyleManagerDialog::OkButton));
            return m.result();
        });
        // The CSS entry of the File toolbar's menu makes a new style-sheet document, and the
        // manager opens without a separate menu action.
        QAction* cssDocument =
            session.window->toolbars()->MenuItem(Gui::child<QToolBar>(*session.window, MainToolbars::FileToolbar), "CSS");
        QVERIFY(cssDocument);
        cssDocument->trigger();
        QVERIFY(ui().dialogsShown.contains(StyleManagerDialog::WindowName));
        // The builder typed "BODY" straight into the focused selector field; the rule is written
        // as bare sheet text, with no STYLE block around it.
        QCOMPARE(session.active()->textControl()->Text(), QString("\r\nBODY\r\n{\r\n\tfont-family:Arial;\r\n}\r\n"));
    }

    void helpPages()
    {
        // The two topics match the help contexts used in edit mode (55) and apply mode (58).
        for (const char* topic : {"help/55.html", "help/58.html"})
            QVERIFY2(QFile::exists(ResourcePath(topic)), topic);
    }
};

CORVANE_TEST_MAIN(TestStyleManagerDialog)
#include "test_stylemanagerdialog.moc"
