// A double quotation mark, an ampersand and angle brackets typed into the
// dialogs that write attributes, each opened from its menu item: the
// quotation mark is written "&quot;" ("%22" in an address) so that it cannot
// end the attribute, and everything else goes in as typed. An end tag typed
// into a text area, a title, a style rule or an inline frame's text cannot
// end that element. Edit Tag shows
// the value again as it was typed and OK writes the tag back unchanged.
// A tag that a quotation mark has broken is not handed to a dialog at all.

#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "editor/InsertMenus.h"
#include "editor/NewDocuments.h"
#include "effects/AppletDialog.h"
#include "effects/AppletMarkup.h"
#include "effects/FormWizard.h"
#include "effects/FormMarkup.h"
#include "effects/JumpMenuCode.h"
#include "effects/MarqueeCode.h"
#include "effects/MarqueeDialog.h"
#include "effects/MultimediaObjectDialog.h"
#include "effects/ObjectMarkup.h"
#include "effects/ScriptTagsMarkup.h"
#include "effects/SpecialEffectsChooser.h"
#include "effects/XmlDeclaration.h"
#include "frames/IframeCode.h"
#include "insert/AnchorDialog.h"
#include "insert/EmailLinkDialog.h"
#include "insert/HorizontalLineDialog.h"
#include "insert/HyperlinkDialog.h"
#include "insert/ListMarkup.h"
#include "insert/TextFormatDialog.h"
#include "insert/WebWizardSteps.h"
#include "mainwindow/ToolbarCommands.h"
#include "page/Hotspots.h"
#include "page/ImageDialog.h"
#include "page/MetaTagLines.h"
#include "page/PagePropertiesDialog.h"
#include "styles/StyleBuilderDialog.h"
#include "styles/StyleMarkup.h"
#include "tables/CellPropertiesDialog.h"
#include "tables/TableGridEditor.h"
#include "tables/TableWizard.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>

namespace {
// Every test reaches the scripted UI through this one object: handlers registered with onDialog
// stay on it until cleanup clears them, and the message and dialog counts used below are read from
// it.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// What a user types: a quotation mark, an ampersand and both angle brackets.
const QString kTyped = "a\"b<&>c";
// The page is cut at the start of the body: each test puts the caret at kBefore.size(), so
// whatever a dialog inserts lands between kBefore and kAfter. Lines end in "\r\n" because the
// expected pages are compared character by character.
const QString kBefore = "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
const QString kAfter = "\r\n</BODY>\r\n</HTML>";

// The parameter is taken by value, so replace works on a copy. Every "%V%" becomes kTyped, e.g.
// "x%V%y" gives "xa\"b<&>cy"; text without the marker comes back unchanged.
QString withTyped(QString text)
{
    return text.replace("%V%", kTyped);
}

// Steps in a dialog, one a line: "tab:<tab strip>:<index>", "type:<box>:<text>",
// "paste:<box>:<text>" (over what the box holds), "row:<list>:<text>" (a click
// on that row), "tool:<toolbar>:<button>" or "click:<button>"; %V% stands for
// the typed value. The rows build them with the functions below from the
// windows' object-name constants.
QString tab(const QString& tabs, int index) { return QStringList{"tab", tabs, QString::number(index)}.join(':'); }
// The fields are joined with ':'. The text may itself hold ':' because runSteps joins everything
// after the second field back together.
QString type(const QString& box, const QString& text) { return QStringList{"type", box, text}.join(':'); }
QString paste(const QString& box, const QString& text) { return QStringList{"paste", box, text}.join(':'); }
QString row(const QString& list, const QString& text) { return QStringList{"row", list, text}.join(':'); }
QString tool(const QString& toolbar, const QString& button) { return QStringList{"tool", toolbar, button}.join(':'); }
// Only two fields: runSteps reads the button's name from parts[1], and its text is then empty.
QString click(const QString& button) { return QStringList{"click", button}.join(':'); }

// What the user does in one window of several: "<window>|<step>|<step>...".
QString in(const QString& window, const QStringList& steps) { return QStringList{window, steps.join('|')}.join('|'); }

// "<box>=<text>": the text a box shows.
QString showing(const QString& box, const QString& text) { return box + '=' + text; }

// Steps run strictly in the order given, and the order matters. In the hyperlink row, tab 1 is
// selected before the status box is typed into, and the OK click comes last so that all boxes are
// filled when the dialog writes.
void runSteps(QDialog& dialog, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QStringList parts = step.split(':');
        // This restores the text after the kind and name even if it held ':'. For "click:X",
        // parts.mid(2) is empty and text is "".
        const QString text = parts.mid(2).join(':');
        if (parts[0] == "tab") {
            // The third field is the tab's index on the named tab strip.
            Gui::clickTab(Gui::child<QTabWidget>(dialog, parts[1]), parts[2].toInt());
        } else if (parts[0] == "type") {
            // %V% is expanded only here and in the shownAgain check, not in paste steps.
            Gui::typeInto(Gui::child(dialog, parts[1]), withTyped(text));
        } else if (parts[0] == "paste") {
            // A paste step puts its text on the clipboard as it stands, without expanding %V%.
            QGuiApplication::clipboard()->setText(text);
            // The click gives the box focus. Ctrl+A then selects what it holds, and Ctrl+V
            // replaces it by the clipboard. The keys go to the focused widget, so the click must
            // come first.
            Gui::click(Gui::child(dialog, parts[1]));
            QTest::keyClick(Gui::focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Gui::focused(), Qt::Key_V, Qt::ControlModifier);
        } else if (parts[0] == "row") {
            auto* list = Gui::child<QListWidget>(dialog, parts[1]);
            // Only the first row whose text matches exactly is clicked.
            Gui::clickRow(list, list->row(list->findItems(text, Qt::MatchExactly).value(0)));
        } else if (parts[0] == "tool") {
            auto* bar = Gui::child<QToolBar>(dialog, parts[1]);
            // The button is the widget the toolbar made for the action whose object name is the
            // step's text.
            Gui::click(bar->widgetForAction(Gui::child<QAction>(*bar, text)));
        } else {
            // This branch takes "click" steps and any kind not tested above.
            Gui::click(Gui::child(dialog, parts[1]));
        }
    }
}

// The text a box of a dialog shows.
QString shown(QDialog& dialog, const QString& name)
{
    // The box is read according to its widget type. Any other type gives an empty string, so the
    // comparison against the expected text then fails.
    QWidget* box = Gui::child(dialog, name);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    return QString();
}
} // namespace

// All tests share one running main-window session. Each test opens its own blank document through
// newPage, and cleanup closes it again, so no test sees another's page.
class TestTypedValues : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // This is the current test's document window, or null between tests. cleanup closes it and
    // resets it.
    DocumentWindow* form = nullptr;

    // Opens the window of the menu item and runs each window's steps
    // ("<window>|<step>|<step>..."); returns whether every window came.
    bool throughWindows(const QString& menuItem, const QStringList& windows)
    {
        // The names of the windows whose handlers ran. The handlers capture it by reference, so
        // the count is only right for windows that open while the trigger at the end of this
        // function runs.
        QStringList ran;
        for (const QString& window : windows) {
            // The first field is the window's name; the rest are its steps.
            const QStringList steps = window.split('|');
            // One handler is registered per window before anything opens. The steps are captured
            // by value, so they do not depend on this loop's variables.
            ui().onDialog(steps[0], [&ran, steps](QDialog& d) {
                Gui::showActive(d);
                runSteps(d, steps.mid(1));
                ran << steps[0];
                Gui::closedOver(d);
                // The handler returns the dialog's result, which the steps' final button click has
                // settled.
                return d.result();
            });
        }
        // The menu item opens the first window. Later windows open from inside earlier ones, e.g.
        // the wizard leads to the grid editor, whose toolbar opens the cell properties.
        session.active()->Action(menuItem)->trigger();
        // This is true only if as many handlers ran as windows were listed. A handler that ran
        // twice would also count twice.
        return ran.size() == windows.size();
    }

    // A new document window holding the text, the caret at the offset.
    TextControl* newPage(const QString& text, qsizetype caret)
    {
        // The window is kept in form so that cleanup can close it.
        form = NewBlankDocument();
        TextControl* box = form->textControl();
        box->setText(text);
        // The caret is set after the text because the offset indexes the new text. setSelStart
        // takes an int, hence the cast from qsizetype.
        box->setSelStart(int(caret));
        return box;
    }

private slots:
    void initTestCase()
    {
        // These are saved before session.start so that the session starts with them. No document
        // opens at start. The upper tag case matches the expected "<A HREF", "<IMG" and "<FONT",
        // and without the save warning the document windows close without asking.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        Settings::Save("Miscellaneous", "TagCase", "upper");
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        session.start();
    }
    void cleanupTestCase() { session.stop(); }
    // The handlers are cleared after every test, including failed ones, because their captured
    // references point into the ended test's stack.
    void cleanup()
    {
        // No dialog handler outlives its test: each holds references to the test's own values.
        ui().clear();
        if (form) {
            // The document is marked unmodified first, so closing it does not ask whether to save.
            form->SetModified(false);
            form->close();
            form = nullptr;
        }
    }

    void throughTheDialogAndBackThroughEditTag_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("written");       // the whole page afterwards
        QTest::addColumn<QString>("editedTag");     // where Edit Tag is used, "" for nowhere
        QTest::addColumn<QStringList>("shownAgain"); // box=text the dialog shows for the tag
        QTest::addColumn<QString>("okButton");
        QTest::addColumn<QString>("afterEdit");     // the page after Edit Tag's OK, "" for as written
        QTest::addColumn<QString>("editDialog");    // the dialog Edit Tag opens for the tag

        // In the address the quotation mark becomes "%22", and in the status text and the title it
        // becomes "&quot;"; the "<", "&" and ">" stay in both. On Edit Tag, the address box shows
        // the encoded address "a%22b<&>c", while the status and tool-tip boxes show the value as
        // typed. An empty afterEdit means OK leaves the page exactly as written.
        QTest::newRow("hyperlink")
            << QString(MenuItem::Hyperlink) << QString(HyperlinkDialog::WindowName)
            << QStringList{type(HyperlinkDialog::LinkTextBox, "Go"), type(HyperlinkDialog::AddressBox, "%V%"),
                           tab(HyperlinkDialog::PageTabs, 1), type(HyperlinkDialog::StatusOverBox, "%V%"),
                           type(HyperlinkDialog::ToolTipBox, "%V%"), click(HyperlinkDialog::OkButton)}
            << kBefore
                   + "<A HREF=\"a%22b<&>c\" OnMouseOver=\"window.status='a&quot;b<&>c'; return true\" "
                     "OnMouseOut=\"window.status=' '; return true\" TITLE=\"a&quot;b<&>c\">Go</A>"
                   + kAfter
            << "<A HREF"
            << QStringList{showing(HyperlinkDialog::AddressBox, "a%22b<&>c"), showing(HyperlinkDialog::StatusOverBox, "%V%"),
                           showing(HyperlinkDialog::ToolTipBox, "%V%"), showing(HyperlinkDialog::LinkTextBox, "Go")}
            << QString(HyperlinkDialog::OkButton) << "" << QString(HyperlinkDialog::WindowName);
        // An empty editedTag skips the Edit Tag part, so the remaining columns are left empty.
        QTest::newRow("anchor") << QString(MenuItem::InsertAnchor) << QString(AnchorDialog::WindowName)
                                << QStringList{type(AnchorDialog::AnchorNameBox, "%V%"), type(AnchorDialog::AnchoredTextBox, "Top"),
                                               click(AnchorDialog::OkButton)}
                                << kBefore + "<A NAME=\"a&quot;b<&>c\">Top</A>" + kAfter << "" << QStringList{} << "" << "" << "";
        // In a mailto address "<" and ">" become "%3C" and "%3E" as well. In the subject the
        // ampersand also becomes "%26", so that it cannot start another parameter. Edit Tag opens
        // the hyperlink dialog on the link and shows the whole encoded address in its address box.
        QTest::newRow("e-mail link")
            << QString(MenuItem::EmailLink) << QString(EmailLinkDialog::WindowName)
            << QStringList{type(EmailLinkDialog::AddressBox, "%V%"), type(EmailLinkDialog::LinkTextBox, "Mail"),
                           type(EmailLinkDialog::SubjectBox, "%V%"), click(DialogPart::OkButton)}
            << kBefore + "<A HREF=\"mailto:a%22b%3C&%3Ec?subject=a%22b%3C%26%3Ec\">Mail</A>" + kAfter << "<A HREF"
            << QStringList{showing(HyperlinkDialog::AddressBox, "mailto:a%22b%3C&%3Ec?subject=a%22b%3C%26%3Ec")}
            << QString(HyperlinkDialog::OkButton) << "" << QString(HyperlinkDialog::WindowName);
        // %NAME% is replaced in the test by the name the page actually got. The two blanks before
        // ID belong to the expected output.
        QTest::newRow("image") << QString(MenuItem::Image) << QString(ImageDialog::WindowName)
                               << QStringList{type(ImageDialog::ImageFileBox, "%V%"), tab(ImageDialog::PageTabs, 1),
                                              type(ImageDialog::AltTextBox, "%V%"), click(ImageDialog::OkButton)}
                               << kBefore + "<IMG SRC=\"a%22b<&>c\" NAME=\"%NAME%\"  ID=\"%NAME%\" ALT=\"a&quot;b<&>c\" BORDER=\"0\">"
                                      + kAfter
                               << "<IMG"
                               << QStringList{showing(ImageDialog::ImageFileBox, "a%22b<&>c"), showing(ImageDialog::AltTextBox, "%V%")} << QString(ImageDialog::OkButton) << ""
                               << QString(ImageDialog::WindowName);
        QTest::newRow("applet") << QString(MenuItem::JavaApplet) << QString(AppletDialog::WindowName)
                                << QStringList{type(AppletDialog::ClassFileBox, "A.class"), type(AppletDialog::AltTextBox, "%V%"),
                                               click(AppletDialog::OkButton)}
                                << kBefore + "<APPLET CODE=\"A.class\" ALT=\"a&quot;b<&>c\">\r\n</APPLET>" + kAfter
                                << "<APPLET"
                                << QStringList{showing(AppletDialog::ClassFileBox, "A.class"), showing(AppletDialog::AltTextBox, "%V%")} << QString(AppletDialog::OkButton) << ""
                                << QString(AppletDialog::WindowName);
        // No Edit Tag round for this row.
        QTest::newRow("multimedia object")
            << QString(MenuItem::SoundOrMultimediaObject) << QString(MultimediaObjectDialog::WindowName)
            << QStringList{type(MultimediaObjectDialog::FileBox, "%V%"), type(MultimediaObjectDialog::AltTextBox, "%V%"),
                           click(MultimediaObjectDialog::OkButton)}
            << kBefore + "<EMBED SRC=\"a%22b<&>c\" ALT=\"a&quot;b<&>c\">" + kAfter << "" << QStringList{} << "" << "" << "";
        QTest::newRow("text format") << QString(MenuItem::FormatText) << QString(TextFormatDialog::WindowName)
                                     << QStringList{type(TextFormatDialog::FaceBox, "%V%"), click(TextFormatDialog::OkButton)}
                                     << kBefore + "<FONT FACE=\"a&quot;b<&>c\"></FONT>" + kAfter << "<FONT"
                                     << QStringList{showing(TextFormatDialog::FaceBox, "%V%")} << QString(TextFormatDialog::OkButton)
                                     << "" << QString(TextFormatDialog::WindowName);
        // The length box's value is written as the width, and this tag comes out in lower case
        // despite the TagCase setting.
        QTest::newRow("horizontal line")
            << QString(MenuItem::HorizontalLine) << QString(HorizontalLineDialog::WindowName)
            << QStringList{type(HorizontalLineDialog::LengthBox, "%V%"), click(HorizontalLineDialog::OkButton)}
            << kBefore + "<hr size=\"1\" width=\"a&quot;b<&>c\">" + kAfter << "<hr"
            << QStringList{showing(HorizontalLineDialog::LengthBox, "%V%")} << QString(HorizontalLineDialog::OkButton) << ""
            << QString(HorizontalLineDialog::WindowName);
        // The background image box is on the tab with index 2. After Edit Tag's OK the body tag
        // gains two blanks before ">", so afterEdit differs from written here.
        QTest::newRow("page properties")
            << QString(MenuItem::PageProperties) << QString(PagePropertiesDialog::WindowName)
            << QStringList{tab(PagePropertiesDialog::PageTabs, 2), type(PagePropertiesDialog::BackgroundImageBox, "%V%"),
                           click(PagePropertiesDialog::OkButton)}
            << "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY BACKGROUND=\"a%22b<&>c\">\r\n" + kAfter
            << "<BODY" << QStringList{showing(PagePropertiesDialog::BackgroundImageBox, "a%22b<&>c")} << QString(PagePropertiesDialog::OkButton)
            // What the dialog does not show is written back as the reader left it: two blanks.
            << "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY BACKGROUND=\"a%22b<&>c\"  >\r\n" + kAfter
            << QString(PagePropertiesDialog::WindowName);
    }
    void throughTheDialogAndBackThroughEditTag()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, dialog);
        QFETCH(QStringList, steps);
        QFETCH(QString, written);
        QFETCH(QString, editedTag);
        QFETCH(QStringList, shownAgain);
        QFETCH(QString, okButton);
        QFETCH(QString, afterEdit);
        QFETCH(QString, editDialog);
        // The caret is at the start of kAfter, just before "\r\n</BODY>".
        TextControl* box = newPage(kBefore + kAfter, kBefore.size());
        bool ran = false;
        // Unlike throughWindows, the dialog is left open by the handler, which only runs the
        // steps; the row's last step clicks OK.
        ui().onDialog(dialog, [&](QDialog& d) {
            Gui::showActive(d);
            runSteps(d, steps);
            ran = true;
            return d.result();
        });
        session.active()->Action(menuItem)->trigger();
        // This fails when the named dialog never opened for the menu item.
        QVERIFY(ran);
        // The image's name is made from the clock.
        const QString name = QRegularExpression("NAME=\"(img\\d+)\"").match(box->Text()).captured(1);
        written.replace("%NAME%", name);
        QCOMPARE(box->Text(), written);

        if (!editedTag.isEmpty()) {
            // Twice: the second edit changes nothing either.
            for (int round = 0; round < 2; ++round) {
                QStringList seen;
                ui().onDialog(editDialog, [&](QDialog& d) {
                    Gui::showActive(d);
                    for (const QString& entry : shownAgain)
                        seen << entry.section('=', 0, 0) + '=' + shown(d, entry.section('=', 0, 0));
                    // OK is clicked with nothing changed, so any difference in the page afterwards
                    // comes from reading and rewriting the tag.
                    Gui::click(Gui::child(d, okButton));
                    return d.result();
                });
                // The caret goes two characters into the tag, past "<A" or "<I", so that Edit Tag
                // finds the tag around it.
                box->setSelStart(int(box->Text().indexOf(editedTag)) + 2);
                session.active()->Action(MenuItem::EditTag)->trigger();
                QStringList expected;
                for (const QString& entry : shownAgain)
                    expected << withTyped(entry);
                QCOMPARE(seen, expected);
                // Both rounds compare against the same page, so the first rewrite must already be
                // stable.
                QCOMPARE(box->Text(), afterEdit.isEmpty() ? written : afterEdit);
                // The shared edit mode must be back to 0 once the dialog has closed.
                QCOMPARE(shared.EditTagMode, 0);
            }
        }
    }

    // A colour typed as web pages write it, with its "#", into a colour box
    // of each window: the box drops the "#", so that all six digits fit and
    // the markup has one "#".
    void aColourTypedWithItsHash_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("windows");   // "<window>|<step>|<step>...": what the user does in each
        QTest::addColumn<QString>("written");       // the whole page afterwards
        // One row and one column, then past the wizard's first three steps, so that each table row
        // only adds its own colour and final click.
        const QStringList wizard{type(TableWizard::RowsBox, "1"), type(TableWizard::ColumnsBox, "1"),
                                 click(TableWizard::StepOneNextButton), click(TableWizard::StepTwoNextButton),
                                 click(TableWizard::StepThreeNextButton)};
        // %1 takes the table's attributes, %2 the cell's attributes and %3 the cell's content. arg
        // with three strings fills them in order, and an empty string leaves that place bare.
        const QString table = "<TABLE BORDER=\"0\"%1>\r\n\t<TR>\r\n\t\t<TD%2>%3</TD></TR>\r\n</TABLE>\r\n";
        // The colour typed with "#" comes out as BGCOLOR="#FFFFCC", with one "#".
        QTest::newRow("table wizard")
            << QString(MenuItem::TableWizard) 
            << QStringList{in(DialogName::TableWizard,
                              wizard + QStringList{type(TableWizard::BackgroundColorBox, "#FFFFCC"), click(TableWizard::FinishButton)}),
                           in(TableGridEditor::WindowName, {click(TableGridEditor::DoneButton)})}
            << kBefore + table.arg(" BGCOLOR=\"#FFFFCC\"", "", "") + kAfter;
        // The grid editor's ChangeSize tool opens the cell properties, so three windows run and
        // the colour lands in the cell's attributes (%2).
        QTest::newRow("grid editor cell colour")
            << QString(MenuItem::TableWizard)
            << QStringList{in(DialogName::TableWizard, wizard + QStringList{click(TableWizard::FinishButton)}),
                           in(TableGridEditor::WindowName, {tool(TableGridEditor::Toolbar, "ChangeSize"), click(TableGridEditor::DoneButton)}),
                           in(CellPropertiesDialog::WindowName,
                              {type(CellPropertiesDialog::BackgroundColorBox, "#CCFFCC"), click(CellPropertiesDialog::OkButton)})}
            << kBefore + table.arg("", " BGCOLOR=\"#CCFFCC\"", "") + kAfter;
        // The font colour typed in the grid editor becomes a FONT element inside the cell (%3).
        QTest::newRow("grid editor font colour")
            << QString(MenuItem::TableWizard)
            << QStringList{in(DialogName::TableWizard, wizard + QStringList{click(TableWizard::FinishButton)}),
                           in(TableGridEditor::WindowName,
                              {type(TableGridEditor::FontColorBox, "#FF0000"), click(TableGridEditor::DoneButton)})}
            << kBefore + table.arg("", "", "<FONT COLOR=\"#FF0000\"></FONT>") + kAfter;
        // The effect is picked from the chooser's list and Next opens the marquee dialog, the
        // second window.
        QTest::newRow("marquee")
            << QString(MenuItem::SpecialEffects)
            << QStringList{in(SpecialEffectsChooser::WindowName,
                              {row(SpecialEffectsChooser::EffectList, "Scrolling Marquee"), click(DialogPart::NextButton)}),
                           in(MarqueeDialog::WindowName, {type(MarqueeDialog::MarqueeTextBox, "News"),
                                                          type(MarqueeDialog::BackgroundBox, "#FF0000"),
                                                          click(MarqueeDialog::OkButton)})}
            << kBefore + "<MARQUEE DIRECTION=\"Right\" BEHAVIOR=Scroll LOOP=Infinite BGCOLOR=\"#FF0000\">News</MARQUEE>"
                   + kAfter;
        QTest::newRow("style builder")
            << MenuItem::Numbered(MenuItem::StyleItem, 2) 
            << QStringList{in(StyleBuilderDialog::WindowName,
                              {type(StyleBuilderDialog::FontColorBox, "#FF0000"), click(StyleBuilderDialog::OkButton)})}
            << kBefore + "<span style=\"color:#FF0000;\"></span>" + kAfter;
        // A three-digit colour stays as three digits; it is not widened to six.
        QTest::newRow("style builder, three digits")
            << MenuItem::Numbered(MenuItem::StyleItem, 2) 
            << QStringList{in(StyleBuilderDialog::WindowName,
                              {type(StyleBuilderDialog::FontColorBox, "#F00"), click(StyleBuilderDialog::OkButton)})}
            << kBefore + "<span style=\"color:#F00;\"></span>" + kAfter;
        QTest::newRow("text format") << QString(MenuItem::FormatText) 
                                     << QStringList{in(TextFormatDialog::WindowName,
                                                       {type(TextFormatDialog::FaceBox, "Arial"), type(TextFormatDialog::TextColorBox, "#00FF00"),
                                                        click(TextFormatDialog::OkButton)})}
                                     << kBefore + "<FONT FACE=\"Arial\" COLOR=\"#00FF00\"></FONT>" + kAfter;
        // Pasting replaces the box's content through the clipboard rather than typing it, and the
        // "#" is still dropped, giving the same markup as typing.
        QTest::newRow("text format, pasted") << QString(MenuItem::FormatText)
                                             
                                             << QStringList{in(TextFormatDialog::WindowName,
                                                               {type(TextFormatDialog::FaceBox, "Arial"),
                                                                paste(TextFormatDialog::TextColorBox, "#00FF00"),
                                                                click(TextFormatDialog::OkButton)})}
                                             << kBefore + "<FONT FACE=\"Arial\" COLOR=\"#00FF00\"></FONT>" + kAfter;
        // The background colour box is on the tab with index 1; the colour goes into the body tag.
        QTest::newRow("page properties")
            << QString(MenuItem::PageProperties) 
            << QStringList{in(PagePropertiesDialog::WindowName,
                              {tab(PagePropertiesDialog::PageTabs, 1), type(PagePropertiesDialog::BackgroundColorBox, "#FF0000"),
                               click(PagePropertiesDialog::OkButton)})}
            << "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FF0000\">\r\n" + kAfter;
    }
    void aColourTypedWithItsHash()
    {
        QFETCH(QString, menuItem);
        QFETCH(QStringList, windows);
        QFETCH(QString, written);
        TextControl* box = newPage(kBefore + kAfter, kBefore.size());
        QVERIFY(throughWindows(menuItem, windows));
        QCOMPARE(box->Text(), written);
    }

    // Text typed into an element that only its own end tag ends: that end
    // tag typed into it is written "&lt;/..." (in a style block "<\/"), so
    // that a browser shows it rather than ending the element there; the
    // rest stays as typed.
    void typedTextCannotEndItsElement_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<QString>("written");
        // Only the end tag is escaped: "</textarea>" becomes "&lt;/textarea>", while the "&" and
        // "<b>" stay as typed. The typed end tag is lower case and the element upper case, so the
        // match ignores case.
        QTest::newRow("form wizard text area")
            << QString(MenuItem::FormWizard)
            << QStringList{in(FormWizard::WindowName,
                              {click(FormWizard::NextButton), click(FormWizard::FieldTypeButton(1)), type(FormWizard::NameBox, "c"),
                               type(FormWizard::ValueBox, "a </textarea> & <b>"), type(FormWizard::RowsBox, "3"),
                               type(FormWizard::ColumnsBox, "20"), click(FormWizard::InsertFieldButton), click(FormWizard::DoneButton)})}
            << kBefore + "<FORM>\r\n\t<TEXTAREA  NAME=\"c\" ID=\"c\" ROWS=\"3\" COLS=\"20\">a &lt;/textarea> & <b></TEXTAREA><br>\r\n"
                         "</FORM>" + kAfter;
        // The title's end tag typed in the title box is escaped the same way.
        QTest::newRow("page title")
            << QString(MenuItem::PageProperties) 
            << QStringList{in(PagePropertiesDialog::WindowName,
                              {type(PagePropertiesDialog::TitleBox, "a </title> & <b>"), click(PagePropertiesDialog::OkButton)})}
            << "<HTML>\r\n<HEAD>\r\n<TITLE>a &lt;/title> & <b></TITLE>\r\n</HEAD>\r\n<BODY>\r\n" + kAfter;
        // In a style block the end tag's slash gets a backslash, giving "<\/Style>"; the doubled
        // backslash in the C++ literal stands for one.
        QTest::newRow("style rule")
            << MenuItem::Numbered(MenuItem::StyleItem, 0)
            << QStringList{in(StyleBuilderDialog::WindowName,
                              {click(StyleBuilderDialog::SelectorKindOption(1)), type(StyleBuilderDialog::CustomNameBox, "x"),
                               click(StyleBuilderDialog::NextPreviousButton), type(StyleBuilderDialog::FontBox, "a</Style>b"),
                               click(StyleBuilderDialog::OkButton)})}
            << "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n\r\n<STYLE type=\"text/css\">\r\n.x\r\n{\r\n"
               "\tfont-family:a<\\/Style>b;\r\n}\r\n\r\n\r\n</STYLE>\r\n\r\n</HEAD>\r\n<BODY>\r\n" + kAfter;
    }
    void typedTextCannotEndItsElement()
    {
        QFETCH(QString, menuItem);
        QFETCH(QStringList, windows);
        QFETCH(QString, written);
        TextControl* box = newPage(kBefore + kAfter, kBefore.size());
        QVERIFY(throughWindows(menuItem, windows));
        QCOMPARE(box->Text(), written);
    }

    // The other generators of attributes, each with what its window hands it.
    void theOtherGenerators_data()
    {
        // The tag case is set here because the markup below is built while the data function runs,
        // before the test function.
        prefs.TagCase = 1;
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("expected");
        const QString v = kTyped;
        InlineFrameFields frame;
        frame.url = v;
        frame.width = v;
        // The address gets "%22" and the width gets "&quot;", as in the dialog rows.
        QTest::newRow("inline frame") << InlineFrameElement(frame)
                                      << "<IFRAME SRC=\"a%22b<&>c\" WIDTH=\"a&quot;b<&>c\" FRAMEBORDER=\"0\" "
                                         "SCROLLING=\"NO\">\r\n\r\n</IFRAME>";
        QTest::newRow("background sound") << ObjectMarkup::BgSound(v, v)
                                          << "<BGSOUND SRC=\"a%22b<&>c\" LOOP=\"a&quot;b<&>c\">";
        QTest::newRow("applet parameter") << AppletMarkup::ParamLine(v, v)
                                          << "<PARAM NAME=\"a&quot;b<&>c\" VALUE=\"a&quot;b<&>c\">";
        // The action is written as an address, with "%22". The name, id and hidden recipient value
        // are written as attributes, with "&quot;".
        QTest::newRow("form start") << FormMarkup::FormStart(v, FormMarkup::Post, v, true, v)
                                    << "<FORM method=\"POST\" ACTION=\"a%22b<&>c\" name=\"a&quot;b<&>c\" "
                                       "id=\"a&quot;b<&>c\">\r\n\t<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form "
                                       "Submission\">\r\n\t<INPUT TYPE=\"hidden\" NAME=\"recipient\" "
                                       "VALUE=\"a&quot;b<&>c\">\r\n";
        FormMarkup::FieldInput field;
        field.label = field.name = field.value = v;
        // The label is written before the input as page text, so it keeps its quotation mark; only
        // the attributes are escaped.
        QTest::newRow("form field") << FormMarkup::FieldText(FormMarkup::TextBox, field)
                                    << "a\"b<&>c<INPUT TYPE=\"TEXT\" NAME=\"a&quot;b<&>c\" ID=\"a&quot;b<&>c\" "
                                       "VALUE=\"a&quot;b<&>c\">";
        QTest::newRow("script file") << ScriptTags::StartText("JavaScript", false, v)
                                     << "\r\n\r\n<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript\" "
                                        "SRC=\"a%22b<&>c\">\r\n<!--\r\n";
        QTest::newRow("jump menu item") << JumpMenuCode({{v, v}}, "self", false).body.split("\r\n").at(2)
                                        << "          <OPTION VALUE=\"a&quot;b<&>c\">a\"b<&>c";
        MarqueeSettings marquee;
        marquee.text = v;
        marquee.width = v;
        // The marquee text is element content and stays as typed; the width is an attribute and is
        // escaped.
        QTest::newRow("marquee") << MarqueeElement(marquee)
                                 << "<MARQUEE DIRECTION=\"Right\" BEHAVIOR=Scroll LOOP=Infinite WIDTH=\"a&quot;b<&>c\">"
                                    "a\"b<&>c</MARQUEE>";
        HotspotState spot;
        // The shape is given with its own quotation marks and is written SHAPE="Rect", with no
        // doubled or escaped marks.
        spot.HotspotShape = "\"Rect\"";
        QTest::newRow("image map area") << AreaLine(spot, v, v, true)
                                        << "<AREA SHAPE=\"Rect\" COORDS=\"0,0 0,0\" HREF=\"a%22b<&>c\" "
                                           "TARGET=\"a&quot;b<&>c\">\r\n";
        // The refresh target's URL is escaped inside Content with "&quot;", not "%22".
        QTest::newRow("META lines") << PageProperties::BuildMetaLines({v, v, true, "5", v}, true).joined()
                                    << "<META Name=\"description\" Content=\"a&quot;b<&>c\">\r\n"
                                       "<META Name=\"keywords\" Content=\"a&quot;b<&>c\">\r\n"
                                       "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL=a&quot;b<&>c\">\r\n";
        QTest::newRow("numbered list start") << NumberedList("", "", v, true)
                                             << "\r\n<OL START=\"a&quot;b<&>c\">\r\n</OL>\r\n";
        // The version is written as an attribute with "&quot;", and the style sheet's href as an
        // address with "%22".
        QTest::newRow("XML style sheet") << XmlDeclaration(v, false, v)
                                         << "<?xml version=\"a&quot;b<&>c\" standalone=\"no\"?>\r\n<?xml-stylesheet "
                                            "type=\"text/xsl\" href=\"a%22b<&>c\"?>\r\n\r\n";
        QTest::newRow("web wizard link") << WebWizard::LinkText(v, v)
                                         << "<A HREF=\"a%22b<&>c\">a\"b<&>c</A>\r\n<BR><BR>";
        // An end tag typed into an element that only its end tag ends.
        const QString endTitle = "a </title> & </TITLE >";
        // A fixed time is passed to both frameset generators, so their output does not depend on
        // the clock.
        const QDateTime when(QDate(2002, 3, 5), QTime(21, 7));
        // This generator writes the title with a blank on each side.
        QTest::newRow("web wizard title") << WebWizard::HeadText(endTitle)
                                          << "<HEAD>\r\n<TITLE> a &lt;/title> & &lt;/TITLE > </TITLE>\r\n</HEAD>";
        QTest::newRow("frame wizard title") << FramesetPageText(endTitle, when).split("\r\n").at(4)
                                            << "<TITLE>a &lt;/title> & &lt;/TITLE ></TITLE>";
        QTest::newRow("frames button title") << FramesetSkeleton(endTitle, when).split("\r\n").at(5)
                                             << "\t<TITLE>a &lt;/title> & &lt;/TITLE ></TITLE>";
        InlineFrameFields framed;
        framed.url = "p.htm";
        // The alternative text holds markup of its own. The "<a>" element and "<b>" stay, and only
        // "</IFrame>" is escaped, since only that could end the frame early.
        framed.alternativeText = "See <a href=\"p.htm\">p</a> </IFrame> <b>";
        QTest::newRow("inline frame text") << InlineFrameElement(framed)
                                           << "<IFRAME SRC=\"p.htm\" FRAMEBORDER=\"0\" SCROLLING=\"NO\">\r\n"
                                              "See <a href=\"p.htm\">p</a> &lt;/IFrame> <b>\r\n</IFRAME>";
        // The quotation marks inside the style value become "&quot;", so that they cannot end the
        // style attribute.
        QTest::newRow("inline style") << InlineStyleMarkup("font-family:\"A B\"", "", "")
                                      << "<span style=\"font-family:&quot;A B&quot;\"></span>";
    }
    void theOtherGenerators()
    {
        QFETCH(QString, markup);
        QFETCH(QString, expected);
        QCOMPARE(markup, expected);
    }

    // An old tag whose value held a bare quotation mark cannot be read
    // cleanly: Edit Tag selects it, says why, and opens no dialog, so that
    // nothing it did not show is changed.
    void aBrokenTagIsOnlySelected_data()
    {
        QTest::addColumn<QString>("tag");
        // Each value holds bare quotation marks, so the tag's attributes cannot be read back
        // unambiguously.
        QTest::newRow("IMG") << "<IMG SRC=\"x.gif\" ALT=\"Ada \"the\" Countess\" WIDTH=\"5\" HEIGHT=\"6\" BORDER=\"1\">";
        QTest::newRow("A") << "<A HREF=\"x.htm\" TITLE=\"say \"hi\"\">link</A>";
        QTest::newRow("APPLET") << "<APPLET CODE=\"A.class\" ALT=\"5\" inch\">";
        // A repeated attribute, in different letter case, also counts as broken.
        QTest::newRow("twice the same attribute") << "<FONT FACE=\"Arial\" face=\"Times\">";
    }
    void aBrokenTagIsOnlySelected()
    {
        QFETCH(QString, tag);
        const QString page = kBefore + tag + kAfter;
        // The caret is two characters into the tag, as in the Edit Tag rounds above.
        TextControl* box = newPage(page, kBefore.size() + 2);
        // Counts are taken first so that the checks below see only what Edit Tag adds.
        const qsizetype messages = ui().messages.size();
        const qsizetype dialogs = ui().dialogsShown.size();
        session.active()->Action(MenuItem::EditTag)->trigger();
        // No dialog opened, so nothing the user could not see is rewritten.
        QCOMPARE(ui().dialogsShown.size(), dialogs);
        QCOMPARE(ui().messages.size(), messages + 1);
        QVERIFY(ui().lastMessage().startsWith("This tag cannot be edited in a dialog"));
        QCOMPARE(box->Text(), page);
        // The selection starts at the tag's "<" and covers exactly the tag, leaving the page text
        // unchanged.
        QCOMPARE(box->SelStart(), int(kBefore.size()));
        QCOMPARE(box->SelText(), tag);
        QCOMPARE(shared.EditTagMode, 0);
    }

    // A "<" or ">" typed into a value belongs to the tag that holds it:
    // Edit Tag takes that tag, with the caret anywhere after its start.
    void anglesInsideValuesBelongToTheirTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caretAfter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The caret goes just after the last occurrence of caretAfter in the tag. ">" puts it
        // after the whole tag, and "<2" puts it inside the ALT value.
        QTest::newRow("caret after the tag") << "<IMG SRC=\"x.gif\" ALT=\"1<2 or 3>2\">" << ">" << QString(ImageDialog::AltTextBox) << "1<2 or 3>2";
        QTest::newRow("caret inside the value") << "<IMG SRC=\"x.gif\" ALT=\"1<2 or 3>2\">" << "<2" << QString(ImageDialog::AltTextBox) << "1<2 or 3>2";
        // The closing "/>" follows the quote that ends the value, so the ">" inside the value does
        // not end the tag.
        QTest::newRow("a closing slash after the quote") << "<IMG ALT=\"a<b>\"/>" << "/>" << QString(ImageDialog::AltTextBox) << "a<b>";
        QTest::newRow("link text after a title with angles")
            << "<A HREF=\"x.htm\" TITLE=\"<b>\">link</A>" << "li" << QString(HyperlinkDialog::ToolTipBox) << "<b>";
        // The address holds angles too, and the tool-tip box shows "&quot;" decoded into quotation
        // marks.
        QTest::newRow("angles in the address too")
            << "<A HREF=\"a%22b<&>.htm\" TITLE=\"Say &quot;hi&quot; <b>\">link</A>" << "li" << QString(HyperlinkDialog::ToolTipBox)
            << "Say \"hi\" <b>";
    }
    void anglesInsideValuesBelongToTheirTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, caretAfter);
        QFETCH(QString, field);
        QFETCH(QString, value);
        // For the "/>" row, lastIndexOf gives the tag's length minus 2, and adding 2 puts the
        // caret at kBefore.size() plus the tag's length, right after the tag.
        TextControl* box = newPage(kBefore + tag + kAfter, kBefore.size() + tag.lastIndexOf(caretAfter) + caretAfter.size());
        QString seen;
        QString selected;
        // Tags starting "<A" open the hyperlink dialog; every other row here is an image.
        const QString dialog = tag.startsWith("<A") ? QString(HyperlinkDialog::WindowName) : QString(ImageDialog::WindowName);
        ui().onDialog(dialog, [&](QDialog& d) {
            Gui::showActive(d);
            seen = shown(d, field);
            // The selection is read while the dialog is open; it shows which tag Edit Tag took.
            selected = box->SelText();
            // Escape closes the dialog without OK, so nothing is written back.
            QTest::keyClick(Gui::focused(), Qt::Key_Escape);
            return d.result();
        });
        session.active()->Action(MenuItem::EditTag)->trigger();
        QCOMPARE(selected, tag);
        QCOMPARE(seen, value);
    }
};

// The moc include that follows supplies the code Q_OBJECT needs for this class.
CORVANE_TEST_MAIN(TestTypedValues)
#include "test_typedvalues.moc"
