// The style builder in a running main window, opened as the user opens it:
// Format > Cascading Style Sheets > Add Style... and Insert Inline Style...;
// the selector page's checks, the colour, font and image choosers, the
// builder's modes for the style manager, and the preview page.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "TestDesktop.h"

#include "core/CommonDialog.h"
#include "core/Folders.h"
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
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Shows the dialog as the modal loop would, so that keys reach its focus.
bool showActive(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const bool ok = QTest::qWaitForWindowActive(&dialog);
    return ok;
}

void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void click(QWidget* widget)
{
    // Near the left edge: a check box or an option reacts to its box and its caption only.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
}

const QString Page = "<html>\r\n<head>\r\n<title>T</title>\r\n</head>\r\n<body>\r\n<p>word</p>\r\n</body>\r\n</html>";
} // namespace

class TestStyleBuilderDialog : public QObject {
    Q_OBJECT
    MainWindowSession session;

    QAction* item(const QString& name)
    {
        QAction* action = session.active()->Action(name);
        return action;
    }

private slots:
    void init()
    {
        TestEnvironment::current().reset();
    }
    void cleanup()
    {
        session.stop();
        Dialogs::Clear();
        ReleasePageStyles();
    }

    // Add Style...: "H1" chosen by keys, Next, "Verdana" typed, OK.
    void addStyleToPage()
    {
        TextControl* box = session.document(TestEnvironment::current().root() + "/page.htm", Page, 0);
        QAction* add = item("mnuCSSsub(0)");
        QVERIFY(add && add->isEnabled());
        QCOMPARE(add->text(), QString("&Add Style..."));
        QString checks;
        ui().onDialog("frmCSS", [&checks](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            if (css.windowTitle() != "Add Style" || css.property("HelpContextID").toInt() != 56
                || child<QStackedWidget>(css, "pages")->currentWidget() != child<QWidget>(css, "picAddCSS")
                || child<QPushButton>(css, "cmdOK")->isVisible()
                || child<QPushButton>(css, "cmdNextPrevious")->text() != "&Next >>"
                || !child<QRadioButton>(css, "optCSSElementType(0)")->isChecked()
                || child<QLineEdit>(css, "txtCSSElementName")->isEnabled()
                || QApplication::focusWidget() != child<QListWidget>(css, "lstHTMLElements"))
                checks += "start;";
            type("H1");
            // Tab walks the buttons in the order they stand: Next, Cancel, Help.
            QStringList walk;
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walk << QApplication::focusWidget()->objectName();
            }
            if (walk != QStringList{"cmdNextPrevious", "cmdCancel2", "cmdHelp"})
                checks += "tabs " + walk.join(',') + ";";
            // Help stands with OK and Cancel, at the right end of the row.
            if (child<QPushButton>(css, "cmdHelp")->x() < child<QPushButton>(css, "cmdCancel2")->x()
                || child<QPushButton>(css, "cmdCancel2")->x() < child<QPushButton>(css, "cmdNextPrevious")->x())
                checks += "help placed;";
            for (int i = 0; i < 2; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            if (child<QStackedWidget>(css, "pages")->currentWidget() != child<QTabWidget>(css, "TabStrip1")
                || !child<QPushButton>(css, "cmdOK")->isVisible()
                || child<QPushButton>(css, "cmdNextPrevious")->text() != "<< &Previous"
                || QApplication::focusWidget() != child<QComboBox>(css, "cmbFont"))
                checks += "next;";
            type("Verdana");
            click(child<QPushButton>(css, "cmdOK"));
            return css.result();
        });
        add->trigger();
        QCOMPARE(checks, QString());
        QCOMPARE(ui().dialogsShown, QStringList{"frmCSS"});
        QCOMPARE(box->Text(), QString("<html>\r\n<head>\r\n<title>T</title>\r\n\r\n<STYLE type=\"text/css\">\r\nH1\r\n{\r\n"
                                      "\tfont-family:Verdana;\r\n}\r\n\r\n\r\n</STYLE>\r\n\r\n</head>\r\n<body>\r\n<p>word</p>"
                                      "\r\n</body>\r\n</html>"));
        QVERIFY(Documents().Slot(session.active()->Tag()).Modified);
    }

    // The same on a style sheet appends the rule at its end; a custom ID name.
    void addStyleToStyleSheet()
    {
        TextControl* box = session.document(TestEnvironment::current().root() + "/site.css", "P {color:red}", 0);
        ui().onDialog("frmCSS", [](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            click(child<QRadioButton>(css, "optCSSElementType(1)"));
            type("nav");
            click(child<QRadioButton>(css, "optCSStype(1)"));
            click(child<QPushButton>(css, "cmdNextPrevious"));
            type("Verdana");
            click(child<QCheckBox>(css, "chkBold"));
            click(child<QPushButton>(css, "cmdOK"));
            return css.result();
        });
        item("mnuCSSsub(0)")->trigger();
        QCOMPARE(box->Text(), QString("P {color:red}\r\n#nav\r\n{\r\n\tfont-family:Verdana;\r\n\tfont-weight:bold;\r\n}\r\n"));
    }

    void insertInlineStyle_data()
    {
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        const int word = Page.indexOf("word");
        QTest::newRow("word selected") << word << 4 << Page.left(word) + "<span style=\"font-style:italic;\">word</span>" + Page.mid(word + 4);
        const int insideP = Page.indexOf("<p>") + 2;
        QTest::newRow("caret after <p") << insideP << 0 << Page.left(insideP) + " style=\"font-style:italic;\" " + Page.mid(insideP);
        QTest::newRow("caret after <p>") << insideP + 1 << 0
                                          << Page.left(insideP + 1) + "<span style=\"font-style:italic;\"></span>" + Page.mid(insideP + 1);
    }
    void insertInlineStyle()
    {
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        Settings::Save("Miscellaneous", "TagCase", "upper");   // inline markup is lower case all the same
        TextControl* box = session.document("Untitled:1", Page, selStart, selLength);
        QAction* inlineItem = item("mnuCSSsub(2)");
        QVERIFY(inlineItem->isEnabled());
        QCOMPARE(inlineItem->text(), QString("&Insert Inline Style..."));
        QString checks;
        ui().onDialog("frmCSS", [&checks](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            if (css.windowTitle() != "Insert Inline Style" || css.property("HelpContextID").toInt() != 57
                || !child<QPushButton>(css, "cmdOK")->isVisible()
                || child<QPushButton>(css, "cmdNextPrevious")->isVisible()
                || child<QStackedWidget>(css, "pages")->currentWidget() != child<QTabWidget>(css, "TabStrip1"))
                checks += "mode;";
            click(child<QCheckBox>(css, "chkItalic"));
            click(child<QPushButton>(css, "cmdOK"));
            return css.result();
        });
        inlineItem->trigger();
        QCOMPARE(checks, QString());
        QCOMPARE(box->Text(), expected);
        QVERIFY(box->CanUndo());   // the undo history is kept
    }

    void selectorPageChecksAndPrevious()
    {
        TextControl* box = session.document("Untitled:1", Page, 0);
        QStringList seen;
        ui().onDialog("frmCSS", [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            auto* list = child<QListWidget>(css, "lstHTMLElements");
            auto* nameBox = child<QLineEdit>(css, "txtCSSElementName");
            auto* next = child<QPushButton>(css, "cmdNextPrevious");
            auto onSelectorPage = [&css] {
                return child<QStackedWidget>(css, "pages")->currentWidget() == child<QWidget>(css, "picAddCSS")
                       && child<QPushButton>(css, "cmdOK")->isHidden();
            };
            // The list has the focus; nothing in it looks chosen.
            QCoreApplication::processEvents();
            seen << QString::number(QApplication::focusWidget() == list && !list->currentIndex().isValid());
            click(next);   // nothing chosen in the list
            seen << ui().lastMessage() << QString::number(onSelectorPage());
            QTest::keyClicks(list, "P");
            click(child<QRadioButton>(css, "optCSSElementType(1)"));
            // The list keeps its choice while disabled; the name box takes the focus.
            seen << QString::number(!list->isEnabled() && list->selectedItems().size() == 1)
                 << QString::number(QApplication::focusWidget() == nameBox);
            click(next);   // no name typed
            seen << ui().lastMessage() << QString::number(QApplication::focusWidget() == nameBox);
            type(" ");
            click(child<QRadioButton>(css, "optCSStype(1)"));
            click(next);   // a blank passes
            click(next);   // Previous
            seen << QString::number(onSelectorPage()) << next->text() << nameBox->text()
                 << QString::number(child<QRadioButton>(css, "optCSSElementType(1)")->isChecked()
                                    && child<QRadioButton>(css, "optCSStype(1)")->isChecked())
                 << list->selectedItems().value(0)->text();
            click(child<QPushButton>(css, "cmdCancel2"));
            return css.result();
        });
        item("mnuCSSsub(0)")->trigger();
        QCOMPARE(seen, QStringList({"1", "Please select an HTML element from the list below.", "1", "1", "1",
                                    "Please enter the name of the CSS style in the text box below.", "1", "1",
                                    "&Next >>", " ", "1", "P"}));
        QCOMPARE(box->Text(), Page);   // Cancel writes nothing
    }

    void listsAndTabs()
    {
        session.document("Untitled:1", Page, 0);
        QStringList seen;
        ui().onDialog("frmCSS", [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            auto* list = child<QListWidget>(css, "lstHTMLElements");
            auto* font = child<QComboBox>(css, "cmbFont");
            auto* tile = child<QComboBox>(css, "cmbBGImageTile");
            auto* tabStrip = child<QTabWidget>(css, "TabStrip1");
            seen << QString::number(list->count()) << list->item(0)->text() << font->itemText(0) << font->itemText(4)
                 << font->currentText() << child<QComboBox>(css, "cmbFontSizeUnits")->currentText()
                 << child<QComboBox>(css, "cmbWidthUnits")->currentText()
                 << QString::number(child<QComboBox>(css, "cmbLetterSpacing")->count())
                 << child<QComboBox>(css, "cmbZIndex")->currentText() << QString::number(tile->isEnabled());
            QStringList tabs;
            for (int i = 0; i < tabStrip->count(); ++i)
                tabs << tabStrip->tabText(i);
            seen << tabs.join('|');
            type("A");
            click(child<QPushButton>(css, "cmdNextPrevious"));
            const QList<QWidget*> first = {font, child<QComboBox>(css, "cmbVertAlign"),
                                           child<QLineEdit>(css, "txtBGColor"), child<QLineEdit>(css, "txtWidth")};
            for (int tab : {1, 2, 3, 0}) {
                tabStrip->setCurrentIndex(tab);
                seen << QString::number(QApplication::focusWidget() == first[tab]);
            }
            // The preview page has no field to focus; no field of a hidden page keeps the focus.
            tabStrip->setCurrentIndex(4);
            QWidget* focus = QApplication::focusWidget();
            seen << QString::number(!child<QWidget>(css, "Picture1(0)")->isAncestorOf(focus) && focus != font);
            // Typing one character into the image box enables the tiling list, emptying it keeps it so.
            tabStrip->setCurrentIndex(2);
            auto* image = child<QLineEdit>(css, "txtBGImage");
            image->setFocus();
            type("x");
            QTest::keyClick(image, Qt::Key_Backspace);
            seen << QString::number(tile->isEnabled());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            click(child<QPushButton>(css, "cmdCancel2"));
            return css.result();
        });
        item("mnuCSSsub(0)")->trigger();
        QCOMPARE(seen, QStringList({"106", "A", "Arial", "MS Sans Serif", "", "pt", "px", "16", "", "0",
                                    " Text Style | Text Layout | Background | Positioning | Preview ",
                                    "1", "1", "1", "1", "1", "1"}));
        auto* help = session.window->findChild<HelpWindow*>("HelpWindow");
        QVERIFY(help);
        QCOMPARE(help->Topic(), 56);
    }

    // The colour swatches, the font dialog and the image browser.
    void choosers()
    {
        const QString folder = TestEnvironment::current().newFolder("site");
        QDir(folder).mkpath("images");
        Settings::Save("Miscellaneous", "TagCase", "lower");
        session.document(folder + "/page.htm", Page, 0);
        prefs.ImageDirectory = "/elsewhere";
        QStringList seen;
        ui().onDialog("frmCSS", [&seen, folder](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            ui().answerColor(QColor(0xAB, 0xCD, 0xEF));
            click(child<ColorSwatch>(css, "Label10"));
            seen << child<QLineEdit>(css, "txtFontColor")->text() << child<ColorSwatch>(css, "Label10")->caption()
                 << QString::number(QApplication::focusWidget() == child<QLineEdit>(css, "txtFontColor"));
            click(child<ColorSwatch>(css, "Label14"));   // cancelled
            seen << child<QLineEdit>(css, "txtBGColor")->text() << child<ColorSwatch>(css, "Label14")->caption();
            prefs.TagCase = 1;
            ui().answerColor(QColor(0xAB, 0xCD, 0xEF));
            click(child<ColorSwatch>(css, "Label14"));
            seen << child<QLineEdit>(css, "txtBGColor")->text();
            type("12");   // at most six characters typed
            seen << child<QLineEdit>(css, "txtBGColor")->text();

            ui().answerFont(QFont("DejaVu Serif"));
            click(child<QPushButton>(css, "cmdMoreFonts"));
            seen << child<QComboBox>(css, "cmbFont")->currentText();
            click(child<QPushButton>(css, "cmdMoreFonts"));   // cancelled
            seen << child<QComboBox>(css, "cmbFont")->currentText();

            ui().cancelFile();
            click(child<QToolButton>(css, "cmdBrowse"));
            seen << child<QLineEdit>(css, "txtBGImage")->text() << prefs.ImageDirectory;
            ui().answerFile({folder + "/images/back.gif"});
            click(child<QToolButton>(css, "cmdBrowse"));
            seen << child<QLineEdit>(css, "txtBGImage")->text() << prefs.ImageDirectory
                 << QString::number(child<QComboBox>(css, "cmbBGImageTile")->isEnabled());
            click(child<QPushButton>(css, "cmdCancel2"));
            return css.result();
        });
        item("mnuCSSsub(2)")->trigger();
        QCOMPARE(seen, QStringList({"abcdef", "", "1", "", "", "ABCDEF", "ABCDEF", "DejaVu Serif", "DejaVu Serif",
                                    "", "/elsewhere", "images/back.gif", folder + "/images", "1"}));
        QCOMPARE(MainCommonDialog().Flags, int(CommonDialog::CF_SCREENFONTS));
    }

    // Mode 5 from the style manager: a new style joins the collection and the
    // manager's list; an existing name (any letter case) asks first and keeps
    // the dialog open.
    void addToManagerList()
    {
        session.document("Untitled:1", Page, 0);
        CreatePageStyles();
        ParseStyleDefinition("P", "color:red");
        ParseStyleDefinition(".gone", "color:green")->Status = StyleRule::Removed;
        QListWidget list;
        list.setSortingEnabled(true);
        AddStyleName(&list, "P");

        auto addNamed = [&list](const QString& custom, const QString& element, QList<int> answers, QStringList& seen) {
            ui().onDialog("frmCSS", [&seen, custom, element, answers](QDialog& dialog) {
                auto& css = static_cast<StyleBuilderDialog&>(dialog);
                if (!showActive(css))
                    return -1;
                if (custom.isEmpty()) {
                    type(element);
                } else {
                    click(child<QRadioButton>(css, "optCSSElementType(1)"));
                    type(custom);
                }
                click(child<QPushButton>(css, "cmdNextPrevious"));
                type("Arial");
                for (int answer : answers) {
                    ui().messageAnswers.assign(1, answer);
                    click(child<QPushButton>(css, "cmdOK"));
                    seen << ui().lastMessage() << QString::number(css.isVisible());
                    ui().messages.clear();
                }
                ui().messageAnswers.clear();
                if (css.isVisible())
                    click(child<QPushButton>(css, "cmdCancel2"));
                return css.result();
            });
            ShowStyleBuilder(5, &list);
        };

        QStringList seen;
        addNamed("", "P", {MbNo, MbYes}, seen);
        QCOMPARE(seen, QStringList({"A style with this name already exists.  Would you like to overwrite it?", "1",
                                    "A style with this name already exists.  Would you like to overwrite it?", "1"}));
        QCOMPARE(PageStyles->Item("P")->Definition, QString("font-family:Arial;"));
        QCOMPARE(PageStyles->Item("P")->Status, int(StyleRule::Changed));
        QCOMPARE(CSSMode, 5);

        seen.clear();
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
        QCOMPARE(PageStyles->Count(), 3);
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text();
        QCOMPARE(names, QStringList({".gone", ".note", "P"}));
    }

    // Mode 2: the selected style's values in the fields, kept as read unless changed.
    void editManagerStyle()
    {
        session.document("Untitled:1", Page, 0);
        CreatePageStyles();
        ParseStyleDefinition(".a", "font-weight:normal; color:#ff0000; background-repeat:repeat-x; margin:0");
        QListWidget list;
        AddStyleName(&list, ".a")->setSelected(true);
        QStringList seen;
        ui().onDialog("frmCSS", [&seen](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            seen << css.windowTitle() << QString::number(child<QPushButton>(css, "cmdNextPrevious")->isVisible())
                 << QString::number(child<QListWidget>(css, "lstHTMLElements")->count())
                 << QString::number(child<QCheckBox>(css, "chkBold")->isChecked())
                 << child<QLineEdit>(css, "txtFontColor")->text()
                 << child<QComboBox>(css, "cmbBGImageTile")->currentText()
                 << child<QComboBox>(css, "cmbFontSizeUnits")->currentText();
            click(child<QCheckBox>(css, "chkItalic"));
            click(child<QPushButton>(css, "cmdOK"));
            return css.result();
        });
        ShowStyleBuilder(2, &list);
        // The colour box holds the digits; the rule gets its "#" back as it is written.
        QCOMPARE(seen, QStringList({"Editing Style: .a", "0", "0", "0", "ff0000", "horizontally", ""}));
        QCOMPARE(PageStyles->Item(".a")->Definition,
                 QString("color:#ff0000;font-weight:normal;font-style:italic;background-repeat:repeat-x;margin:0;\r\n"));
        QCOMPARE(PageStyles->Item(".a")->Status, int(StyleRule::Changed));
    }

    // Preview writes the page to the preview file, opens it and stays.
    void preview()
    {
        session.document("Untitled:1", Page, 0);
        bool stayed = false;
        const TestDesktop desktop;   // with a default browser
        ui().onDialog("frmCSS", [&stayed](QDialog& dialog) {
            auto& css = static_cast<StyleBuilderDialog&>(dialog);
            if (!showActive(css))
                return -1;
            click(child<QRadioButton>(css, "optCSSElementType(1)"));
            type("a<b\"&>");
            click(child<QPushButton>(css, "cmdNextPrevious"));
            type("Arial");
            child<QTabWidget>(css, "TabStrip1")->setCurrentIndex(4);
            click(child<QPushButton>(css, "cmdPreview"));
            stayed = css.isVisible();
            click(child<QPushButton>(css, "cmdCancel2"));
            return css.result();
        });
        item("mnuCSSsub(0)")->trigger();
        QVERIFY(stayed);
        QCOMPARE(ui().openedUrls, QList<QUrl>{QUrl::fromLocalFile(StylePreviewPath())});
        QCOMPARE(StylePreviewPath(), UserDataPath("cssprev.htm"));
        QCOMPARE(readBytes(StylePreviewPath()),
                 QByteArray("<html><head><style>\r\n.a<b\"&> {\tfont-family:Arial;}</style></head><body>"
                            "<span class=\"a&lt;b&quot;&amp;&gt;\">This is a preview of your style</span></body></html>\r\n"));
        QCOMPARE(session.active()->textControl()->Text(), Page);
    }

    void helpPages()
    {
        for (const char* topic : {"help/56.html", "help/57.html"})
            QVERIFY2(QFile::exists(ResourcePath(topic)), topic);
    }
};

CORVANE_TEST_MAIN(TestStyleBuilderDialog)
#include "test_stylebuilderdialog.moc"
