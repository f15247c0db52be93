// The style builder in a running main window, opened as the user opens it:
// Format > Cascading Style Sheets > Add Style... and Insert Inline Style...;
// the selector page's checks, the colour, font and image choosers, the
// builder's modes for the style manager, and the preview page.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "TestDesktop.h"

#include "core/CommonDialog.h"
#include "core/Folders.h"
#include "core/MenuItemNames.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "mainwindow/HelpWindow.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"
#include "styles/StyleList.h"
#include "styles/StyleMarkup.h"
#include "styles/StyleBuilderDialog.h"
#include "core/ColorSwatch.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

using Gui::child;

namespace {
// Drives the style builder as a user would, through the main window's Format menu items and the
// style manager's entry point ShowStyleBuilder. Each case registers a handler with the scripted UI
// under the dialog's window name, then triggers the menu item or calls ShowStyleBuilder. The
// handler runs while the dialog is up: it makes the dialog active so keys reach its focus, finds
// children by object name, records findings in a captured string or list, and returns the dialog's
// result. After the trigger returns, the case compares those findings, the document text and the
// page styles.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Shows the dialog as the modal loop would, so that keys reach its focus.
bool showActive(QDialog& dialog)
{
    dialog.show();
    // Without an active window, keystrokes sent through QApplication::focusWidget() go nowhere. If
    // activation still fails, every handler returns -1 at once, so its later checks never run and
    // show up as mismatches after the trigger.
    QApplication::setActiveWindow(&dialog);
    const bool ok = QTest::qWaitForWindowActive(&dialog);
    return ok;
}

// Keys go to whatever holds the focus at that moment, so the focus steps around each call decide
// which field receives the text.
void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// The x offset is min(8, width/2): a 100-pixel button is clicked at x=8 and a 10-pixel swatch at
// x=5, so the point stays inside narrow widgets.
void click(QWidget* widget)
{
    // Near the left edge: a check box or an option reacts to its box and its caption only.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
}

// Lines end in CRLF, as the editor's text does; insertInlineStyle_data splices its expected texts
// into this string by index, so editing it moves those offsets.
const QString Page = "<html>\r\n<head>\r\n<title>T</title>\r\n</head>\r\n<body>\r\n<p>word</p>\r\n</body>\r\n</html>";
} // namespace

// The session keeps one main window per case; cleanup stops it, so each case starts from a fresh
// window.
class TestStyleBuilderDialog : public QObject {
    Q_OBJECT
    MainWindowSession session;

    // Looks the action up by name in the active window. The text checks below show that StyleItem
    // index 0 is Add Style and index 2 is Insert Inline Style.
    QAction* item(const QString& name)
    {
        QAction* action = session.active()->Action(name);
        return action;
    }

private slots:
    // Runs before every case, so handlers, queued answers and recorded messages from one case do
    // not reach the next.
    void init()
    {
        TestEnvironment::current().reset();
    }
    void cleanup()
    {
        // The session is stopped before the dialog registry and page style collection are cleared,
        // because the manager cases create that collection and later cases must not find it.
        session.stop();
        Dialogs::Clear();
        ReleasePageStyles();
    }

    // Add Style...: "H1" chosen by keys, Next, "Verdana" typed, OK.
    void addStyleToPage()
    {
        // An .htm document with the caret at 0, so Add Style writes a style element into the
        // page's head.
        TextControl* box = session.document(TestEnvironment::current().root() + "/page.htm", Page, 0);
        QAction* add = item(MenuItem::Numbered(MenuItem::StyleItem, 0));
        QVERIFY(add && add->isEnabled());
        QCOMPARE(add->text(), QString("&Add Style..."));
        QString checks;
        // The handler must be registered before trigger: the dialog runs inside trigger, and the
        // handler is the only code that sees it open.
        ui().onDialog(StyleBuilderDialog::WindowName, [&checks](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            // The dialog opens on the selector page with help context 56: OK hidden, the Next
            // button shown, the first kind option checked, the custom name box disabled and the
            // element list focused. Each failed condition adds a label, so an empty string after
            // trigger means that every condition held.
            if (css.windowTitle() != "Add Style" || css.property("HelpContextID").toInt() != 56
                || child<QStackedWidget>(css, StyleBuilderDialog::Pages)->currentWidget()
                       != child<QWidget>(css, StyleBuilderDialog::SelectorPage)
                || child<QPushButton>(css, StyleBuilderDialog::OkButton)->isVisible()
                || child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton)->text() != "&Next >>"
                || !child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(0))->isChecked()
                || child<QLineEdit>(css, StyleBuilderDialog::CustomNameBox)->isEnabled()
                || QApplication::focusWidget() != child<QListWidget>(css, StyleBuilderDialog::ElementList))
                checks += "start;";
            // Typing into the focused list picks the element by keyboard search.
            type("H1");
            // Tab walks the buttons in the order they stand: Next, Cancel, Help.
            QStringList walk;
            // Records the focus after each of three Tabs from the list, which gives the button
            // order the walk takes.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walk << QApplication::focusWidget()->objectName();
            }
            if (walk != QStringList{StyleBuilderDialog::NextPreviousButton, StyleBuilderDialog::CancelButton, StyleBuilderDialog::HelpButton})
                checks += "tabs " + walk.join(',') + ";";
            // Help stands with OK and Cancel, at the right end of the row.
            const int help = child<QPushButton>(css, StyleBuilderDialog::HelpButton)->x();
            const int cancel = child<QPushButton>(css, StyleBuilderDialog::CancelButton)->x();
            // Next, Cancel and Help must stand left to right, with Help rightmost.
            if (help < cancel || cancel < child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton)->x())
                checks += "help placed;";
            // Two Shift+Tabs from Help go back to Next, and Space presses it.
            for (int i = 0; i < 2; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // After Next, the property tabs are shown, OK appears, the same button is relabelled
            // Previous, and the font box takes the focus, so the following typing goes into it.
            if (child<QStackedWidget>(css, StyleBuilderDialog::Pages)->currentWidget()
                    != child<QTabWidget>(css, StyleBuilderDialog::PropertyTabs)
                || !child<QPushButton>(css, StyleBuilderDialog::OkButton)->isVisible()
                || child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton)->text() != "<< &Previous"
                || QApplication::focusWidget() != child<QComboBox>(css, StyleBuilderDialog::FontBox))
                checks += "next;";
            type("Verdana");
            click(child<QPushButton>(css, StyleBuilderDialog::OkButton));
            // The handler's return value becomes the dialog's modal result as trigger sees it.
            return css.result();
        });
        add->trigger();
        QCOMPARE(checks, QString());
        QCOMPARE(ui().dialogsShown, QStringList{StyleBuilderDialog::WindowName});
        // The rule goes into a new STYLE element just before </head>, in the block layout: the
        // selector, a brace line, tab-indented declarations and CRLF blank lines around it.
        QCOMPARE(box->Text(), QString("<html>\r\n<head>\r\n<title>T</title>\r\n\r\n<STYLE type=\"text/css\">\r\nH1\r\n{\r\n"
                                      "\tfont-family:Verdana;\r\n}\r\n\r\n\r\n</STYLE>\r\n\r\n</head>\r\n<body>\r\n<p>word</p>"
                                      "\r\n</body>\r\n</html>"));
        // Inserting the rule also marks the document's slot as modified.
        QVERIFY(Documents().Slot(session.active()->Tag()).Modified);
    }

    // The same on a style sheet appends the rule at its end; a custom ID name.
    void addStyleToStyleSheet()
    {
        // On a .css document no style element is written; the rule is appended after the existing
        // text.
        TextControl* box = session.document(TestEnvironment::current().root() + "/site.css", "P {color:red}", 0);
        ui().onDialog(StyleBuilderDialog::WindowName, [](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            // Option 1 is the custom name; choosing it moves the focus to the name box, so "nav"
            // is typed there.
            click(child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(1)));
            type("nav");
            // Custom type option 1 makes an ID, so the selector becomes "#nav".
            click(child<QRadioButton>(css, StyleBuilderDialog::CustomTypeOption(1)));
            click(child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton));
            type("Verdana");
            // Bold comes out after font-family: the declarations follow a fixed field order, not
            // the order the fields were set in.
            click(child<QCheckBox>(css, StyleBuilderDialog::BoldCheck));
            click(child<QPushButton>(css, StyleBuilderDialog::OkButton));
            return css.result();
        });
        item(MenuItem::Numbered(MenuItem::StyleItem, 0))->trigger();
        QCOMPARE(box->Text(), QString("P {color:red}\r\n#nav\r\n{\r\n\tfont-family:Verdana;\r\n\tfont-weight:bold;\r\n}\r\n"));
    }

    void insertInlineStyle_data()
    {
        // Each row gives a caret or selection and the full text expected after an italic inline
        // style has been inserted.
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        const int word = Page.indexOf("word");
        // With text selected, the selection is wrapped in a span carrying the style attribute.
        QTest::newRow("word selected") << word << 4 << Page.left(word) + "<span style=\"font-style:italic;\">word</span>" + Page.mid(word + 4);
        // Page.indexOf("<p>") + 2 puts the caret between "<p" and ">", inside the open tag, where
        // a style attribute with a space on each side is inserted.
        const int insideP = Page.indexOf("<p>") + 2;
        QTest::newRow("caret after <p") << insideP << 0 << Page.left(insideP) + " style=\"font-style:italic;\" " + Page.mid(insideP);
        // One position later the caret is past ">", so an empty span is inserted instead of an
        // attribute.
        QTest::newRow("caret after <p>") << insideP + 1 << 0
                                          << Page.left(insideP + 1) + "<span style=\"font-style:italic;\"></span>" + Page.mid(insideP + 1);
    }
    void insertInlineStyle()
    {
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "TagCase", "upper");   // inline markup is lower case all the same
        // The selection start and length from the row are set on an untitled document.
        TextControl* box = session.document("Untitled:1", Page, selStart, selLength);
        QAction* inlineItem = item(MenuItem::Numbered(MenuItem::StyleItem, 2));
        QVERIFY(inlineItem->isEnabled());
        QCOMPARE(inlineItem->text(), QString("&Insert Inline Style..."));
        QString checks;
        ui().onDialog(StyleBuilderDialog::WindowName, [&checks](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            // Inline mode opens straight on the property tabs with help context 57: OK shown, the
            // Next/Previous button hidden.
            if (css.windowTitle() != "Insert Inline Style" || css.property("HelpContextID").toInt() != 57
                || !child<QPushButton>(css, StyleBuilderDialog::OkButton)->isVisible()
                || child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton)->isVisible()
                || child<QStackedWidget>(css, StyleBuilderDialog::Pages)->currentWidget()
                       != child<QTabWidget>(css, StyleBuilderDialog::PropertyTabs))
                checks += "mode;";
            // Italic alone produces the declaration "font-style:italic;" that each row expects.
            click(child<QCheckBox>(css, StyleBuilderDialog::ItalicCheck));
            click(child<QPushButton>(css, StyleBuilderDialog::OkButton));
            return css.result();
        });
        inlineItem->trigger();
        QCOMPARE(checks, QString());
        QCOMPARE(box->Text(), expected);
        QVERIFY(box->CanUndo());   // the undo history is kept
    }

    void selectorPageChecksAndPrevious()
    {
        // The handler fills seen in order, and the final comparison matches its entries one by
        // one.
        TextControl* box = session.document("Untitled:1", Page, 0);
        QStringList seen;
        ui().onDialog(StyleBuilderDialog::WindowName, [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            auto* list = child<QListWidget>(css, StyleBuilderDialog::ElementList);
            auto* nameBox = child<QLineEdit>(css, StyleBuilderDialog::CustomNameBox);
            auto* next = child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton);
            // The selector page counts as shown only while OK is also hidden, so a half-switched
            // page fails the check.
            auto onSelectorPage = [&css] {
                return child<QStackedWidget>(css, StyleBuilderDialog::Pages)->currentWidget()
                           == child<QWidget>(css, StyleBuilderDialog::SelectorPage)
                       && child<QPushButton>(css, StyleBuilderDialog::OkButton)->isHidden();
            };
            // The list has the focus, with a frame round it for its mark;
            // nothing in it looks chosen.
            QCoreApplication::processEvents();
            // The first two entries: the list has the focus with no current item, and the focus
            // frame is drawn.
            seen << QString::number(QApplication::focusWidget() == list && !list->currentIndex().isValid())
                 << QString::number(Gui::focusShowsItsMark());
            QCoreApplication::processEvents();
            // Events are processed again first, so a selection set late by focus handling would
            // show up here.
            seen << QString::number(!list->currentIndex().isValid() && list->selectedItems().isEmpty());
            Gui::grab(&css, "frmCSS-addstyle-opening");
            // With no element chosen, Next shows the element message and stays on the selector
            // page.
            click(next);   // nothing chosen in the list
            seen << ui().lastMessage() << QString::number(onSelectorPage());
            // Keys go straight to the list, so "P" is chosen although the focus may be elsewhere.
            QTest::keyClicks(list, "P");
            click(child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(1)));
            // The list keeps its choice while disabled; the name box takes the focus.
            seen << QString::number(!list->isEnabled() && list->selectedItems().size() == 1)
                 << QString::number(QApplication::focusWidget() == nameBox);
            // With the custom option and an empty name, Next shows the name message and puts the
            // focus back on the name box.
            click(next);   // no name typed
            seen << ui().lastMessage() << QString::number(QApplication::focusWidget() == nameBox);
            // A single space counts as a name, so the next Next goes on to the property tabs.
            type(" ");
            click(child<QRadioButton>(css, StyleBuilderDialog::CustomTypeOption(1)));
            click(next);   // a blank passes
            // The same button, now labelled Previous, returns to the selector page.
            click(next);   // Previous
            // Going back keeps the typed space, both options and the list's choice of "P", and the
            // button reads "&Next >>" again.
            seen << QString::number(onSelectorPage()) << next->text() << nameBox->text()
                 << QString::number(child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(1))->isChecked()
                                    && child<QRadioButton>(css, StyleBuilderDialog::CustomTypeOption(1))->isChecked())
                 << list->selectedItems().value(0)->text();
            click(child<QPushButton>(css, StyleBuilderDialog::CancelButton));
            return css.result();
        });
        item(MenuItem::Numbered(MenuItem::StyleItem, 0))->trigger();
        QCOMPARE(seen, QStringList({"1", "1", "1", "Please select an HTML element from the list below.", "1", "1", "1",
                                    "Please enter the name of the CSS style in the text box below.", "1", "1",
                                    "&Next >>", " ", "1", "P"}));
        // Cancel leaves the document text exactly as it was.
        QCOMPARE(box->Text(), Page);   // Cancel writes nothing
    }

    void listsAndTabs()
    {
        session.document("Untitled:1", Page, 0);
        QStringList seen;
        ui().onDialog(StyleBuilderDialog::WindowName, [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            auto* list = child<QListWidget>(css, StyleBuilderDialog::ElementList);
            auto* font = child<QComboBox>(css, StyleBuilderDialog::FontBox);
            auto* tile = child<QComboBox>(css, StyleBuilderDialog::BackgroundTileBox);
            auto* tabStrip = child<QTabWidget>(css, StyleBuilderDialog::PropertyTabs);
            // Default state before any input: 106 elements with "A" first, the first and fifth
            // font names, an empty current font, pt and px units, 16 letter-spacing entries, an
            // empty z-index, and the tiling list disabled.
            seen << QString::number(list->count()) << list->item(0)->text() << font->itemText(0) << font->itemText(4)
                 << font->currentText() << child<QComboBox>(css, StyleBuilderDialog::FontSizeUnitsBox)->currentText()
                 << child<QComboBox>(css, StyleBuilderDialog::WidthUnitsBox)->currentText()
                 << QString::number(child<QComboBox>(css, StyleBuilderDialog::LetterSpacingBox)->count())
                 << child<QComboBox>(css, StyleBuilderDialog::ZIndexBox)->currentText() << QString::number(tile->isEnabled());
            QStringList tabs;
            for (int i = 0; i < tabStrip->count(); ++i)
                tabs << tabStrip->tabText(i);
            // The tab captions carry a space on each side, as the expected joined string shows.
            seen << tabs.join('|');
            type("A");
            click(child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton));
            // The field that should take the focus when each property tab is opened, indexed by
            // tab.
            const QList<QWidget*> first = {font, child<QComboBox>(css, StyleBuilderDialog::VerticalAlignBox),
                                           child<QLineEdit>(css, StyleBuilderDialog::BackgroundColorBox),
                                           child<QLineEdit>(css, StyleBuilderDialog::WidthBox)};
            // Tab 0 comes last, so returning to the first tab is checked as well as leaving it.
            for (int tab : {1, 2, 3, 0}) {
                tabStrip->setCurrentIndex(tab);
                seen << QString::number(QApplication::focusWidget() == first[tab]);
            }
            // The preview page has no field to focus; no field of a hidden page keeps the focus.
            tabStrip->setCurrentIndex(4);
            // After switching to the preview tab, the focus must not stay on the first tab's
            // fields, the font box included.
            QWidget* focus = QApplication::focusWidget();
            seen << QString::number(!child<QWidget>(css, StyleBuilderDialog::PropertyPage(0))->isAncestorOf(focus) && focus != font);
            // Typing one character into the image box enables the tiling list, emptying it keeps it so.
            tabStrip->setCurrentIndex(2);
            auto* image = child<QLineEdit>(css, StyleBuilderDialog::BackgroundImageBox);
            image->setFocus();
            // One character followed by a backspace enables the tiling list, and the emptied box
            // leaves it enabled.
            type("x");
            QTest::keyClick(image, Qt::Key_Backspace);
            seen << QString::number(tile->isEnabled());
            // F1 on a field opens the help window on the dialog's own topic, 56, not a topic for
            // each tab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            click(child<QPushButton>(css, StyleBuilderDialog::CancelButton));
            return css.result();
        });
        item(MenuItem::Numbered(MenuItem::StyleItem, 0))->trigger();
        // The six "1" entries are the four tab-focus checks, the preview-tab check and the tiling
        // list being enabled.
        QCOMPARE(seen, QStringList({"106", "A", "Arial", "MS Sans Serif", "", "pt", "px", "16", "", "0",
                                    " Text Style | Text Layout | Background | Positioning | Preview ",
                                    "1", "1", "1", "1", "1", "1"}));
        auto* help = session.window->findChild<HelpWindow*>(HelpWindow::WindowName);
        QVERIFY(help);
        QCOMPARE(help->Topic(), 56);
    }

    // The colour swatches, the font dialog and the image browser.
    void choosers()
    {
        // A site folder with an images subfolder, so the chosen image can be written relative to
        // the page.
        const QString folder = TestEnvironment::current().newFolder("site");
        QDir(folder).mkpath("images");
        // Lower tag case makes the colour digits from the colour dialog lower case: "abcdef".
        Settings::Save("Miscellaneous", "TagCase", "lower");
        session.document(folder + "/page.htm", Page, 0);
        // Set elsewhere so the case can show that only a chosen file replaces it.
        prefs.ImageDirectory = "/elsewhere";
        QStringList seen;
        ui().onDialog(StyleBuilderDialog::WindowName, [&seen, folder](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            // Queues the colour that the next colour dialog returns; the box gets the digits
            // without "#", the swatch caption stays empty and the box takes the focus.
            ui().answerColor(QColor(0xAB, 0xCD, 0xEF));
            click(child<ColorSwatch>(css, StyleBuilderDialog::FontColorSwatch));
            seen << child<QLineEdit>(css, StyleBuilderDialog::FontColorBox)->text()
                 << child<ColorSwatch>(css, StyleBuilderDialog::FontColorSwatch)->caption()
                 << QString::number(QApplication::focusWidget() == child<QLineEdit>(css, StyleBuilderDialog::FontColorBox));
            // With no colour queued, the dialog is cancelled and the box and caption stay empty.
            click(child<ColorSwatch>(css, StyleBuilderDialog::BackgroundColorSwatch));   // cancelled
            seen << child<QLineEdit>(css, StyleBuilderDialog::BackgroundColorBox)->text()
                 << child<ColorSwatch>(css, StyleBuilderDialog::BackgroundColorSwatch)->caption();
            // The tag case is read when a colour is picked: switched to 1 here, the same colour
            // arrives as "ABCDEF".
            prefs.TagCase = 1;
            ui().answerColor(QColor(0xAB, 0xCD, 0xEF));
            click(child<ColorSwatch>(css, StyleBuilderDialog::BackgroundColorSwatch));
            seen << child<QLineEdit>(css, StyleBuilderDialog::BackgroundColorBox)->text();
            // The box takes at most six characters, so "12" leaves it at "ABCDEF".
            type("12");   // at most six characters typed
            seen << child<QLineEdit>(css, StyleBuilderDialog::BackgroundColorBox)->text();

            ui().answerFont(QFont("DejaVu Serif"));
            // The chosen font's family becomes the font box text, and a cancelled font dialog
            // keeps it.
            click(child<QPushButton>(css, StyleBuilderDialog::MoreFontsButton));
            seen << child<QComboBox>(css, StyleBuilderDialog::FontBox)->currentText();
            click(child<QPushButton>(css, StyleBuilderDialog::MoreFontsButton));   // cancelled
            seen << child<QComboBox>(css, StyleBuilderDialog::FontBox)->currentText();

            // A cancelled file dialog changes neither the image box nor ImageDirectory.
            ui().cancelFile();
            click(child<QToolButton>(css, StyleBuilderDialog::BrowseImageButton));
            seen << child<QLineEdit>(css, StyleBuilderDialog::BackgroundImageBox)->text() << prefs.ImageDirectory;
            // The chosen file is written relative to the page's folder, "images/back.gif";
            // ImageDirectory becomes the file's folder, and the tiling list is enabled.
            ui().answerFile({folder + "/images/back.gif"});
            click(child<QToolButton>(css, StyleBuilderDialog::BrowseImageButton));
            seen << child<QLineEdit>(css, StyleBuilderDialog::BackgroundImageBox)->text() << prefs.ImageDirectory
                 << QString::number(child<QComboBox>(css, StyleBuilderDialog::BackgroundTileBox)->isEnabled());
            click(child<QPushButton>(css, StyleBuilderDialog::CancelButton));
            return css.result();
        });
        // Index 2 opens the dialog in inline mode, so no selector page comes first.
        item(MenuItem::Numbered(MenuItem::StyleItem, 2))->trigger();
        QCOMPARE(seen, QStringList({"abcdef", "", "1", "", "", "ABCDEF", "ABCDEF", "DejaVu Serif", "DejaVu Serif",
                                    "", "/elsewhere", "images/back.gif", folder + "/images", "1"}));
        // The font dialog is opened with screen fonts only.
        QCOMPARE(MainCommonDialog().Flags, int(CommonDialog::CF_SCREENFONTS));
    }

    // Mode 5 from the style manager: a new style joins the collection and the
    // manager's list; an existing name (any letter case) asks first and keeps
    // the dialog open.
    void addToManagerList()
    {
        session.document("Untitled:1", Page, 0);
        // "P" is live and ".gone" is marked Removed, so the cases below can see how each status is
        // treated when a name is reused.
        CreatePageStyles();
        ParseStyleDefinition("P", "color:red");
        ParseStyleDefinition(".gone", "color:green")->Status = StyleRule::Removed;
        QListWidget list;
        // Sorted, so the final name order shows the order the list keeps, not the order of
        // addition.
        list.setSortingEnabled(true);
        AddStyleName(&list, "P");

        // Registers a handler that picks an element or types a custom class name, enters Arial,
        // then presses OK once for each answer, recording the message and whether the dialog is
        // still visible. Mode 5 is entered through ShowStyleBuilder with the given list.
        auto addNamed = [&list](const QString& custom, const QString& element, QList<int> answers, QStringList& seen) {
            ui().onDialog(StyleBuilderDialog::WindowName, [&seen, custom, element, answers](QDialog& dialog) {
                auto& css = static_cast<StyleBuilderDialog&>(dialog);
                if (!showActive(css))
                    return -1;
                if (custom.isEmpty()) {
                    type(element);
                } else {
                    click(child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(1)));
                    type(custom);
                }
                click(child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton));
                type("Arial");
                for (int answer : answers) {
                    // One queued answer for the overwrite question that this OK may raise.
                    ui().messageAnswers.assign(1, answer);
                    click(child<QPushButton>(css, StyleBuilderDialog::OkButton));
                    seen << ui().lastMessage() << QString::number(css.isVisible());
                    ui().messages.clear();
                }
                ui().messageAnswers.clear();
                // A dialog still open after the answers is cancelled, so ShowStyleBuilder can
                // return.
                if (css.isVisible())
                    click(child<QPushButton>(css, StyleBuilderDialog::CancelButton));
                return css.result();
            });
            ShowStyleBuilder(5, &list);
        };

        QStringList seen;
        // "P" already exists: the question is asked on each OK, and after Yes the rule holds the
        // new declarations and is marked Changed.
        addNamed("", "P", {MbNo, MbYes}, seen);
        QCOMPARE(seen, QStringList({"A style with this name already exists.  Would you like to overwrite it?", "1",
                                    "A style with this name already exists.  Would you like to overwrite it?", "1"}));
        QCOMPARE(PageStyles->Item("P")->Definition, QString("font-family:Arial;"));
        QCOMPARE(PageStyles->Item("P")->Status, int(StyleRule::Changed));
        QCOMPARE(CSSMode, 5);

        seen.clear();
        // A new class name raises no message, closes the dialog, stores ".note" and makes it the
        // current style.
        addNamed("note", "", {MbOk}, seen);
        QCOMPARE(seen, QStringList({"", "0"}));
        QCOMPARE(PageStyles->Item(".note")->Definition, QString("font-family:Arial;"));
        QCOMPARE(PageStyles->Item(".note")->Status, int(StyleRule::Changed));
        QCOMPARE(CurrentStyle, PageStyles->Item(".note"));

        seen.clear();
        addNamed("NOTE", "", {MbNo}, seen);   // differs only in letter case
        QCOMPARE(seen, QStringList({"A style with this name already exists.  Would you like to overwrite it?", "1"}));

        seen.clear();
        addNamed("gone", "", {MbOk}, seen);   // removed in the manager: added again without a question
        QCOMPARE(seen, QStringList({"", "0"}));
        QCOMPARE(PageStyles->Item(".gone")->Status, int(StyleRule::Changed));
        // Three rules: re-adding ".gone" reuses the removed rule instead of adding a second one.
        QCOMPARE(PageStyles->Count(), 3);
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text();
        // Each name appears once, sorted; "P" was not added twice by its overwrite.
        QCOMPARE(names, QStringList({".gone", ".note", "P"}));
    }

    // Mode 2: the selected style's values in the fields, kept as read unless changed.
    void editManagerStyle()
    {
        session.document("Untitled:1", Page, 0);
        CreatePageStyles();
        ParseStyleDefinition(".a", "font-weight:normal; color:#ff0000; background-repeat:repeat-x; margin:0");
        QListWidget list;
        // Mode 2 edits the list's selected item, so the item is selected before the builder opens.
        AddStyleName(&list, ".a")->setSelected(true);
        QStringList seen;
        ui().onDialog(StyleBuilderDialog::WindowName, [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            // Edit mode: the title names the style, the Next button is hidden, the element list is
            // empty, a normal weight leaves bold unticked, repeat-x shows as "horizontally" and
            // the size units stay empty.
            seen << css.windowTitle()
                 << QString::number(child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton)->isVisible())
                 << QString::number(child<QListWidget>(css, StyleBuilderDialog::ElementList)->count())
                 << QString::number(child<QCheckBox>(css, StyleBuilderDialog::BoldCheck)->isChecked())
                 << child<QLineEdit>(css, StyleBuilderDialog::FontColorBox)->text()
                 << child<QComboBox>(css, StyleBuilderDialog::BackgroundTileBox)->currentText()
                 << child<QComboBox>(css, StyleBuilderDialog::FontSizeUnitsBox)->currentText();
            click(child<QCheckBox>(css, StyleBuilderDialog::ItalicCheck));
            click(child<QPushButton>(css, StyleBuilderDialog::OkButton));
            return css.result();
        });
        ShowStyleBuilder(2, &list);
        // The colour box holds the digits; the rule gets its "#" back as it is written.
        QCOMPARE(seen, QStringList({"Editing Style: .a", "0", "0", "0", "ff0000", "horizontally", ""}));
        // Known declarations come first in field order, with the normal weight kept as read and
        // italic added; the unknown "margin:0" follows them, ending the text with CRLF.
        QCOMPARE(PageStyles->Item(".a")->Definition,
                 QString("color:#ff0000;font-weight:normal;font-style:italic;background-repeat:repeat-x;margin:0;\r\n"));
        QCOMPARE(PageStyles->Item(".a")->Status, int(StyleRule::Changed));
    }

    // Preview writes the page to the preview file, opens it and stays.
    void preview()
    {
        session.document("Untitled:1", Page, 0);
        bool stayed = false;
        // Gives the desktop a default browser, so opening the preview is recorded in openedUrls.
        const TestDesktop desktop;   // with a default browser
        ui().onDialog(StyleBuilderDialog::WindowName, [&stayed](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            click(child<QRadioButton>(css, StyleBuilderDialog::SelectorKindOption(1)));
            // A name full of markup characters, to see how the preview file writes it.
            type("a<b\"&>");
            click(child<QPushButton>(css, StyleBuilderDialog::NextPreviousButton));
            type("Arial");
            child<QTabWidget>(css, StyleBuilderDialog::PropertyTabs)->setCurrentIndex(4);
            // The preview button writes and opens the preview file without closing the dialog.
            click(child<QPushButton>(css, StyleBuilderDialog::PreviewButton));
            stayed = css.isVisible();
            click(child<QPushButton>(css, StyleBuilderDialog::CancelButton));
            return css.result();
        });
        item(MenuItem::Numbered(MenuItem::StyleItem, 0))->trigger();
        QVERIFY(stayed);
        // Exactly one URL is opened: the local preview file.
        QCOMPARE(ui().openedUrls, QList<QUrl>{QUrl::fromLocalFile(StylePreviewPath())});
        QCOMPARE(StylePreviewPath(), UserDataPath("cssprev.htm"));
        // The file holds BuilderPreviewPage's output plus a final CRLF; the name is escaped only
        // inside the class attribute.
        QCOMPARE(readBytes(StylePreviewPath()),
                 QByteArray("<html><head><style>\r\n.a<b\"&> {\tfont-family:Arial;}</style></head><body>"
                            "<span class=\"a&lt;b&quot;&amp;&gt;\">This is a preview of your style</span></body></html>\r\n"));
        // Previewing does not touch the document.
        QCOMPARE(session.active()->textControl()->Text(), Page);
    }

    void helpPages()
    {
        // The help contexts 56 and 57 that the dialog uses must each have a page among the
        // resources.
        for (const char* topic : {"help/56.html", "help/57.html"})
            QVERIFY2(QFile::exists(ResourcePath(topic)), topic);
    }
};

// Q_OBJECT is declared in this .cpp, so the generated moc file has to be included after the class.
CORVANE_TEST_MAIN(TestStyleBuilderDialog)
#include "test_stylebuilderdialog.moc"
