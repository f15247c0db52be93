// The main window's toolbars: what each button writes into the document,
// which dialog or command it opens, the buttons that follow whether a
// document is open, the Save button, the frameset page, visibility and the
// right-click menu.

#include "MainWindowSession.h"

#include "core/DialogArgs.h"
#include "core/Colorize.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/FindState.h"
#include "editor/SaveWarningDialog.h"
#include "mainwindow/ToolbarIcons.h"
#include "core/MenuItemNames.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QCursor>
#include <QTimer>

#include <algorithm>

namespace {
// Gives the scripted user interface of the running test environment; tests queue answers on it for
// message boxes, file dialogs, colour choices and named dialogs, and then read back what was
// shown.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// The document's own line break, built into expected texts so that comparisons match exactly; the
// paste test shows a lone "\n" or "\r" turning into this pair.
const QString crlf = "\r\n";

// The commands and dialogs of other parts of the program, replaced by
// recorders: each call is noted as the name and its argument.
QStringList opened;
// A stand-in that notes its opening and hands back what it is given.
void registerRecorder(const QString& name, const QVariant& handBack = {})
{
    // Each call appends to opened either the bare name, or "name(argument)" when the argument is
    // valid, and then returns handBack unchanged. For example, the Browser2 button gives the
    // preview name followed by "(Browser2)".
    Dialogs::Register(name, Dialogs::Asker([name, handBack](const QVariant& argument) {
        // An invalid QVariant, such as the one a button passes when it has no argument, leaves off
        // the parentheses, so expected lists can hold plain dialog names.
        opened << (argument.isValid() ? name + "(" + argument.toString() + ")" : name);
        return handBack;
    }));
}
// Every command a toolbar button can open. Tests that need all buttons usable register a recorder
// for each name here, because a document alone does not switch on a button whose command is not
// registered.
const QStringList allCommands = {DialogName::PrintDocument, DialogName::FindReplace, DialogName::TextFormat, DialogName::PageProperties, DialogName::Hyperlink, DialogName::Image,
                                  DialogName::Anchor, DialogName::SpecialCharacters, DialogName::TableWizard, DialogName::FrameChooser, DialogName::FormWizard, DialogName::BulletedList, DialogName::NumberedList,
                                  DialogName::SpecialEffects, DialogName::PreviewInBrowser, DialogName::SpellCheck, DialogName::VerifyLinks, DialogName::ValidatorWizard,
                                  DialogName::RunOutsideProgram, DialogName::HorizontalLine};

// Finds a toolbar by its object name and returns null if there is none; callers pass the pointer
// on without checking it.
QToolBar* bar(MainWindow& window, const QString& name)
{
    return window.findChild<QToolBar*>(name);
}

// The picture of a toolbar button as it is on the screen.
QImage buttonPicture(QToolBar* toolbar, QAction* action)
{
    // widgetForAction gives null for an action with no widget. The empty image returned then makes
    // darkest report 255 and mostSaturated report 0, because their loops never run.
    QWidget* button = toolbar->widgetForAction(action);
    // Converting to ARGB32 makes pixel() return full colour values whatever format grab()
    // produced.
    return button ? button->grab().toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

// The lowest grey level over all pixels. It starts at 255 (white), so only darker ink lowers it;
// an image without pixels reports 255.
int darkest(const QImage& image)
{
    int value = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            value = std::min(value, qGray(image.pixel(x, y)));
    return value;
}

// The highest HSV saturation over all pixels. Greys have saturation 0, so a picture drawn only in
// greys stays near 0.
int mostSaturated(const QImage& image)
{
    int saturation = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            saturation = std::max(saturation, QColor(image.pixel(x, y)).hsvSaturation());
    return saturation;
}
} // namespace

// A Qt Test object: each private slot is a test, init and cleanup run around every test, and each
// "_data" slot supplies the named rows for the test of the same name.
class TestToolbars : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // A fresh folder for each test, named after the test function and set in init; files the tests
    // write go there.
    QString folder;

    // A blank document holding the text, with the given part selected.
    TextControl* document(const QString& text, int selStart, int selLength)
    {
        // Each call opens a further blank document, which then receives the text and the
        // selection. For example, ("one two", 4, 3) selects "two", and ("one two", 7, 0) puts the
        // caret after the last character.
        DocumentWindow* form = NewBlankDocument();
        TextControl* box = form->textControl();
        box->setText(text);
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        return box;
    }

    // A click on the toolbar button, or the item of a button's drop-down menu.
    void click(MainWindow& window, const QString& toolbar, const QString& key)
    {
        // A button is looked up first, and the drop-down menu items are searched only when no
        // button has the key, so a key such as "BRClearLeft" reaches its menu item.
        QToolBar* b = bar(window, toolbar);
        if (QAction* button = window.toolbars()->Button(b, key)) {
            // A failed QVERIFY2 returns from this helper only; the calling test then goes on and
            // fails at its own next check.
            QVERIFY2(button->isEnabled(), qPrintable(toolbar + " " + key));
            auto* tool = qobject_cast<QToolButton*>(b->widgetForAction(button));
            QVERIFY2(tool && tool->isVisible(), qPrintable(toolbar + " " + key));
            // The click lands 4 pixels from the left edge, on the main part of the button rather
            // than the drop-down arrow at the right. A button with a menu therefore runs its own
            // action rather than opening the menu.
            QTest::mouseClick(tool, Qt::LeftButton, Qt::NoModifier, QPoint(4, tool->height() / 2));
            return;
        }
        // Menu items are triggered directly instead of through the popup, so no menu event loop is
        // needed; enabled is still required so that a disabled item fails the test.
        QAction* item = window.toolbars()->MenuItem(b, key);
        QVERIFY2(item && item->isEnabled(), qPrintable(toolbar + " " + key));
        item->trigger();
    }

private slots:
    // Every test starts from the same ground. The environment, the dialog registry, the recorder
    // log and the application state are reset, a new folder is made, and the clock is fixed at 5
    // March 2002, 15:07, so date-stamped text is predictable.
    void init()
    {
        session.leaveOtherTables();
        TestEnvironment::current().reset();
        Dialogs::Clear();
        opened.clear();
        ResetApplicationState();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        // The frameset test expects exactly this moment in its "Created on" comment, written as
        // 03:07 PM.
        SetClock([] { return QDateTime(QDate(2002, 3, 5), QTime(15, 7)); });
    }
    // The registry is cleared again and the clock is given an empty function, so no recorder or
    // fixed time carries over into the next test.
    void cleanup()
    {
        session.endRow();
        Dialogs::Clear();
        SetClock({});
    }
    // Runs once after the last test and stops the shared session.
    void cleanupTestCase() { session.stop(); }

    void insertButtons_data()
    {
        // The toolbars by their object names.
        const QString format = MainToolbars::FormatToolbar;
        // tagCase 1 writes tags in upper case, and attribute values capitalised as in "Center";
        // useDiv 1 aligns with DIV instead of P; brReturn 1 adds a line break after BR.
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("tagCase");
        QTest::addColumn<int>("useDiv");
        QTest::addColumn<int>("brReturn");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");   // -1: not checked
        QTest::addColumn<bool>("selected");

        // The document holds "one two" with "two" selected, or with the
        // caret at its end and nothing selected.
        QTest::newRow("Bold wraps the selection") << format << "Bold" << 0 << 0 << 0 << "one <b>two</b>" << 7 << true;
        // The caret is expected at 7, just after "<B>": the start "one " is 4 characters and the
        // tag is 3, so the caret sits before the wrapped text.
        QTest::newRow("Bold in upper case") << format << "Bold" << 1 << 0 << 0 << "one <B>two</B>" << 7 << true;
        QTest::newRow("Italic") << format << "Italic" << 0 << 0 << 0 << "one <i>two</i>" << -1 << true;
        QTest::newRow("Underline") << format << "Underline" << 1 << 0 << 0 << "one <U>two</U>" << -1 << true;
        QTest::newRow("Align Left") << format << "Align Left" << 0 << 0 << 0 << "one <p align=\"left\">two</p>" << -1 << true;
        QTest::newRow("Align Center in lower case with P") << format << "Align Center" << 0 << 0 << 0
                                                           << "one <p align=\"center\">two</p>" << -1 << true;
        QTest::newRow("Align Center in upper case with DIV") << format << "Align Center" << 1 << 1 << 0
                                                             << "one <DIV ALIGN=\"Center\">two</DIV>" << -1 << true;
        QTest::newRow("Align Right with DIV") << format << "Align Right" << 0 << 1 << 0
                                              << "one <div align=\"right\">two</div>" << -1 << true;
        QTest::newRow("Justify") << format << "Justify" << 1 << 0 << 0 << "one <P ALIGN=\"Justify\">two</P>" << -1 << true;
        QTest::newRow("Indent") << format << "Indent" << 0 << 0 << 0 << "one <blockquote>two</blockquote>" << -1 << true;
        QTest::newRow("Comment") << format << "Comment" << 1 << 0 << 0 << "one <!--two-->" << -1 << true;
        // With nothing selected, an empty comment goes in at the caret, and the caret moves to 11:
        // 7 for "one two" plus 4 for "<!--", between the opening and the closing.
        QTest::newRow("Comment at the caret") << format << "Comment" << 1 << 0 << 0 << "one two<!---->" << 11 << false;
        // BR replaces the selection rather than wrapping it. "one " (4) plus "<br>" (4) plus CRLF
        // (2) leaves the caret at 10, at the very end.
        QTest::newRow("BR with a line break") << format << "BR" << 0 << 0 << 1 << "one <br>" + crlf << 10 << true;
        // Without the line break the text ends after "<BR>", so the caret sits at 4 + 4 = 8.
        QTest::newRow("BR without a line break") << format << "BR" << 1 << 0 << 0 << "one <BR>" << 8 << true;
        QTest::newRow("Clear=All with a line break") << format << "BRClearAll" << 0 << 0 << 1
                                                     << "one <br clear=\"all\">" + crlf << -1 << true;
        QTest::newRow("Clear=Left in upper case") << format << "BRClearLeft" << 1 << 0 << 0
                                                  << "one <BR CLEAR=\"Left\">" << -1 << true;
        QTest::newRow("Clear=Right") << format << "BRClearRight" << 0 << 0 << 0 << "one <br clear=\"right\">" << -1 << true;
        // With HRPropsBox at 0 the rule goes straight in, replacing the selection as BR does.
        QTest::newRow("HR without its dialog") << format << "HR" << 0 << 0 << 0 << "one <hr>" << -1 << true;
    }
    // The preferences are set after the window has started and before the document is made, so the
    // click reads them as each row gives them.
    void insertButtons()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, key);
        QFETCH(int, tagCase);
        QFETCH(int, useDiv);
        QFETCH(int, brReturn);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        QFETCH(bool, selected);
        MainWindow& window = session.startEmpty();
        prefs.TagCase = tagCase;
        prefs.useDIVtag = useDiv;
        prefs.BRcarriageReturn = brReturn;
        // Keeps HR on its direct path here; horizontalLineDialog sets this to 1 to reach the
        // dialog.
        prefs.HRPropsBox = 0;
        // Selected rows hold "two" as the selection (start 4, length 3); the others put the caret
        // at the end of the text with nothing selected.
        TextControl* box = selected ? document("one two", 4, 3) : document("one two", 7, 0);
        click(window, toolbar, key);
        QCOMPARE(box->Text(), expected);
        if (caret >= 0)
            QCOMPARE(box->SelStart(), caret);
        // Undo takes back exactly the tag.
        if (brReturn == 0) {
            // Only rows without the added line break check undo; a single undo must restore the
            // original text exactly.
            box->Undo();
            QCOMPARE(box->Text(), QString("one two"));
        }
    }

    void horizontalLineDialog()
    {
        // The dialog's answer is a pair of codes; the second is the HR tag the button inserts.
        registerRecorder(DialogName::HorizontalLine, DialogArg::HandBack({QString(), "<HR WIDTH=\"50%\">"}));
        MainWindow& window = session.startEmpty();
        prefs.HRPropsBox = 1;
        prefs.TagCase = 1;
        // The caret sits at 9, just after "x": "<BODY>" is 6 characters, CRLF is 2, and "x" is 1.
        TextControl* box = document("<BODY>" + crlf + "x" + crlf + "</BODY>", 9, 0);
        click(window, MainToolbars::FormatToolbar, "HR");
        // Upper-case tags and HRPropsBox 1 send HR to the registered dialog, which is recorded
        // without an argument.
        QCOMPARE(opened, QStringList{DialogName::HorizontalLine});
        QVERIFY2(box->Text().contains("<HR WIDTH=\"50%\">"), qPrintable(box->Text()));

        // Cancelled: both codes stay empty and nothing goes in.
        Dialogs::Register(DialogName::HorizontalLine, [] {});
        // This time the dialog is registered with a lambda that returns nothing, so the button
        // gets back an invalid value, and the text must stay exactly as it was.
        const QString before = box->Text();
        click(window, MainToolbars::FormatToolbar, "HR");
        QCOMPARE(box->Text(), before);
    }

    // Buttons whose dialogs and commands belong to other parts of the
    // program open them through the registry, by name, with what they need.
    void commandButtons_data()
    {
        // The toolbars by their object names.
        const QString format = MainToolbars::FormatToolbar, insert = MainToolbars::InsertToolbar, effects = MainToolbars::SpecialEffectsToolbar, tools = MainToolbars::ToolsToolbar;
        // expected is the whole log of recorder calls after one click, so any extra or missing
        // call fails the row.
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Format") << format << "Format" << QStringList{DialogName::TextFormat};
        QTest::newRow("Page Properties") << insert << "Page Properties" << QStringList{DialogName::PageProperties};
        QTest::newRow("Anchor") << insert << "Anchor" << QStringList{DialogName::Anchor};
        QTest::newRow("Special Characters") << insert << "Special Characters" << QStringList{DialogName::SpecialCharacters};
        QTest::newRow("Table Wizard") << insert << "Table Wizard" << QStringList{DialogName::TableWizard};
        QTest::newRow("Form Wizard") << insert << "Form Wizard" << QStringList{DialogName::FormWizard};
        QTest::newRow("Bulleted List") << insert << "Bulleted List" << QStringList{DialogName::BulletedList};
        QTest::newRow("Numbered List") << insert << "Numbered List" << QStringList{DialogName::NumberedList};
        QTest::newRow("Special Effects") << effects << "Special Effects" << QStringList{DialogName::SpecialEffects};
        // Both browser buttons open the same preview command; only the argument differs, "Browser"
        // for the first button and "Browser2" for the second.
        QTest::newRow("Browser1") << tools << "Browser1" << QStringList{QString(DialogName::PreviewInBrowser) + "(Browser)"};
        QTest::newRow("Browser2") << tools << "Browser2" << QStringList{QString(DialogName::PreviewInBrowser) + "(Browser2)"};
        QTest::newRow("Spellcheck") << tools << "Spellcheck" << QStringList{DialogName::SpellCheck};
        QTest::newRow("Check Links") << tools << "Check Links" << QStringList{DialogName::VerifyLinks};
        QTest::newRow("Validate") << tools << "Validate" << QStringList{DialogName::ValidatorWizard};
        // FTP goes through the command for outside programs, with "FTP" as its argument.
        QTest::newRow("FTP") << tools << "FTP" << QStringList{QString(DialogName::RunOutsideProgram) + "(FTP)"};
        // The lower-case key still finds the "Table Wizard" button, so Button matches keys without
        // regard to letter case.
        QTest::newRow("keys ignore letter case") << insert << "table wizard" << QStringList{DialogName::TableWizard};
    }
    void commandButtons()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        // Every command is registered before the window starts, and a blank document is opened, so
        // each button under test is enabled when click asserts it.
        for (const QString& name : allCommands)
            registerRecorder(name);
        MainWindow& window = session.startEmpty();
        NewBlankDocument();
        click(window, toolbar, key);
        QCOMPARE(opened, expected);
    }

    void linksAndImagesOfferToSaveFirst_data()
    {
        // setting is written to Miscellaneous/SaveWarning before the window starts; only the "off"
        // row expects no warning.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("warned");
        QTest::newRow("Hyperlink, warning on") << "Hyperlink" << QString(DialogName::Hyperlink) << "on" << true;
        QTest::newRow("Image, warning empty") << "Image" << QString(DialogName::Image) << "" << true;
        QTest::newRow("Hyperlink, warning off") << "Hyperlink" << QString(DialogName::Hyperlink) << "off" << false;
    }
    void linksAndImagesOfferToSaveFirst()
    {
        QFETCH(QString, key);
        QFETCH(QString, dialog);
        QFETCH(QString, setting);
        QFETCH(bool, warned);
        registerRecorder(dialog);
        // Written before startEmpty, so the value is already stored when the window starts.
        Settings::Save("Miscellaneous", "SaveWarning", setting);
        MainWindow& window = session.startEmpty();
        NewBlankDocument();
        // Answering No continues without saving, so in every row the link or image dialog still
        // opens exactly once.
        ui().onDialog(SaveWarningDialog::WindowName, [](QDialog&) { return SaveWarningDialog::NoAnswer; });   // No: go on unsaved
        click(window, MainToolbars::InsertToolbar, key);
        // warned checks only whether the save warning was shown at all; the dialog log is checked
        // on its own below.
        QCOMPARE(ui().dialogsShown.contains(SaveWarningDialog::WindowName), warned);
        QCOMPARE(opened, QStringList{dialog});
    }

    // With no document only New (with its menu), Open, the find box and FTP
    // can be used; a document switches the rest on, as far as the commands
    // they need are there.
    void documentButtonsFollowTheDocuments()
    {
        // Before startup these two are registered; after startup the registry is cleared and
        // filled again, so only what is registered then can switch buttons on.
        registerRecorder(DialogName::TextFormat);
        registerRecorder(DialogName::RunOutsideProgram);
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>x</p>\r\n");
        MainWindow& window = session.startEmpty();
        // Only the two recorded commands: the windows registered at start are left out.
        Dialogs::Clear();
        registerRecorder(DialogName::TextFormat);
        // Registered under this literal name, not a DialogName constant. The FTP place still reads
        // 1 in the Tools strings below.
        registerRecorder("RunHelperApp");
        // One mark per place: 1 on, 0 off, - a separator, f the find box.
        auto enabled = [&window](const QString& toolbar) {
            QString states;
            QToolBar* b = bar(window, toolbar);
            // Places are numbered from 1, and the loop stops at the first index for which Button
            // returns null. Separators and the find box are marked before enabled is looked at.
            for (int n = 1; QAction* place = window.toolbars()->Button(b, n); ++n)
                states += place->isSeparator() ? '-' : b->widgetForAction(place) == Gui::child<FindBox>(window, FindBox::ControlName) ? 'f'
                        : place->isEnabled() ? '1' : '0';
            return states;
        };
        QVERIFY(!window.toolbars()->DocumentButtonsOn());
        // The File strings read New, Open, Save and Print, then a separator, then Cut, Copy and
        // Paste, another separator, Find, and the find box.
        QCOMPARE(enabled(MainToolbars::FileToolbar), QString("1100-000-0f"));
        QCOMPARE(enabled(MainToolbars::FormatToolbar), QString("0000-00000-000"));
        // All ten Insert places stay off even after a document opens, because none of their
        // commands is registered at this point.
        QCOMPARE(enabled(MainToolbars::InsertToolbar), QString("0000000000"));
        QCOMPARE(enabled(MainToolbars::SpecialEffectsToolbar), QString("0"));
        // The Tools strings read Browser1 and Browser2, a separator, then Color Tags, Color
        // Picker, Spellcheck, Check Links, Validate and FTP; only FTP works without a document.
        QCOMPARE(enabled(MainToolbars::ToolsToolbar), QString("00-000001"));
        QVERIFY(Gui::child<FindBox>(window, FindBox::ControlName)->isEnabled());

        NewBlankDocument();
        QVERIFY(window.toolbars()->DocumentButtonsOn());
        // Save waits for a change; Print and Find wait for their commands.
        QCOMPARE(enabled(MainToolbars::FileToolbar), QString("1100-111-0f"));
        QCOMPARE(enabled(MainToolbars::FormatToolbar), QString("1111-11111-111"));
        QCOMPARE(enabled(MainToolbars::InsertToolbar), QString("0000000000"));
        QCOMPARE(enabled(MainToolbars::SpecialEffectsToolbar), QString("0"));
        // Color Tags and Color Picker switch on with a document; the browser buttons, Spellcheck,
        // Check Links and Validate wait for their commands.
        QCOMPARE(enabled(MainToolbars::ToolsToolbar), QString("00-110001"));

        session.active()->Action(MenuItem::CloseDocument)->trigger();
        // The closed window is deleted through deleteLater; delivering the deferred deletes first
        // makes the buttons see that no document is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.toolbars()->DocumentButtonsOn());
        QCOMPARE(enabled(MainToolbars::FormatToolbar), QString("0000-00000-000"));
        QCOMPARE(enabled(MainToolbars::FileToolbar), QString("1100-000-0f"));

        // Opening a file switches them on as well; a command that has since
        // arrived is usable.
        registerRecorder(DialogName::Hyperlink);
        // Hyperlink was registered after startup, yet its place (second on Insert) is on once a
        // file opens, so registrations made later are picked up when the document buttons switch
        // on.
        QVERIFY(OpenDocumentFile(path));
        QVERIFY(window.toolbars()->DocumentButtonsOn());
        QCOMPARE(enabled(MainToolbars::InsertToolbar), QString("0100000000"));
        // A file just opened and left unchanged does not switch on Save.
        QVERIFY(!window.toolbars()->SaveEnabled());
    }

    // Even with every command registered, no document keeps the Format, Insert and Special Effects
    // places off, while FTP alone on Tools works.
    void startingWithoutADocumentWithEveryCommand()
    {
        for (const QString& name : allCommands)
            registerRecorder(name);
        MainWindow& window = session.startEmpty();
        for (QToolBar* b : {Gui::child<QToolBar>(window, MainToolbars::FormatToolbar), Gui::child<QToolBar>(window, MainToolbars::InsertToolbar), Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar)})
            for (int n = 1; QAction* place = window.toolbars()->Button(b, n); ++n)
                QVERIFY(place->isSeparator() || !place->isEnabled());
        QVERIFY(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar), "FTP")->isEnabled());
        NewBlankDocument();
        // With a document, every place on these four toolbars is enabled, separators included,
        // since a separator action also reports enabled.
        for (QToolBar* b : {Gui::child<QToolBar>(window, MainToolbars::FormatToolbar), Gui::child<QToolBar>(window, MainToolbars::InsertToolbar), Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar), Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar)})
            for (int n = 1; window.toolbars()->Button(b, n); ++n)
                QVERIFY(window.toolbars()->Button(b, n)->isEnabled());
    }

    void buttonsAsDesigned()
    {
        MainWindow& window = session.startEmpty();
        // Place 3 on File is Save, after New and Open; data() holds the key that Button looks
        // buttons up by.
        QAction* save = window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), 3);
        QCOMPARE(save->data().toString(), QString("Save"));
        QCOMPARE(save->toolTip(), QString("Save (Ctrl-S)"));
        QCOMPARE(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FormatToolbar), "BR")->text(), QString("Line Break"));
        // Place 12 on Format is BR: four places, a separator at 5, places 6 to 10, a separator at
        // 11, then BR.
        QCOMPARE(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FormatToolbar), 12)->data().toString(), QString("BR"));
        // Place 7 on Insert is the Frames button, after Page Properties, Hyperlink, Image, Anchor,
        // Special Characters and Table Wizard.
        QCOMPARE(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::InsertToolbar), 7)->toolTip(), QString("Frame Wizard"));
        // Place 9 on Tools is FTP: two browsers, a separator at 3, then five tools at 4 to 8.
        QCOMPARE(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar), 9)->data().toString(), QString("FTP"));
        // The surrounding spaces are part of the expected text and are compared exactly.
        QCOMPARE(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar), 1)->iconText(), QString(" Special Effects  "));
        QCOMPARE(Gui::child<FindBox>(window, FindBox::ControlName)->toolTip(), QString("Type and press the Enter key to find text in the document"));
        QStringList newItems;
        // Each item of the New drop-down is recorded as its text, then "=", then the data key that
        // click uses to reach it.
        for (QAction* item : window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "New")->menu()->actions())
            newItems << item->text() + "=" + item->data().toString();
        QCOMPARE(newItems, (QStringList{"HTML document=HTML", "ASP document=ASP", "CSS document=CSS",
                                        "XML document=XML", "XSL document=XSL"}));
        // The BR drop-down holds three items; the BRClear rows of insertButtons reach them through
        // click's menu branch.
        QCOMPARE(window.toolbars()->Button(Gui::child<QToolBar>(window, MainToolbars::FormatToolbar), "BR")->menu()->actions().size(), 3);
    }

    // Every button shows the icon theme's picture for its action (Breeze
    // where the desktop's theme has none), our own where no theme has one.
    void buttonsShowThemeIcons_data()
    {
        // The toolbars by their object names.
        const QString file = MainToolbars::FileToolbar, format = MainToolbars::FormatToolbar, insert = MainToolbars::InsertToolbar, effects = MainToolbars::SpecialEffectsToolbar, tools = MainToolbars::ToolsToolbar;
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("icon");
        // Each row gives a toolbar, a button key and the theme icon name expected for that button;
        // the two browser buttons share one icon.
        const std::tuple<QString, const char*, const char*> rows[] = {
            {file, "New", "document-new"}, {file, "Open", "document-open"}, {file, "Save", "document-save"},
            {file, "Print", "document-print"}, {file, "Cut", "edit-cut"}, {file, "Copy", "edit-copy"},
            {file, "Paste", "edit-paste"}, {file, "Find", "edit-find"},
            {format, "Bold", "format-text-bold"}, {format, "Italic", "format-text-italic"},
            {format, "Underline", "format-text-underline"}, {format, "Format", "format-text-color"},
            {format, "Align Left", "format-justify-left"}, {format, "Align Center", "format-justify-center"},
            {format, "Align Right", "format-justify-right"}, {format, "Justify", "format-justify-fill"},
            {format, "Indent", "format-indent-more"}, {format, "BR", "key-enter"},
            {format, "HR", "insert-horizontal-rule"}, {format, "Comment", "edit-comment"},
            {insert, "Page Properties", "document-properties"}, {insert, "Hyperlink", "insert-link"},
            {insert, "Image", "insert-image"}, {insert, "Anchor", "anchor"},
            {insert, "Special Characters", "accessories-character-map"}, {insert, "Table Wizard", "insert-table"},
            {insert, "Frames", "view-split-left-right"}, {insert, "Form Wizard", "view-form"},
            {insert, "Bulleted List", "format-list-unordered"}, {insert, "Numbered List", "format-list-ordered"},
            {effects, "Special Effects", "tools-wizard"},
            {tools, "Browser1", "internet-web-browser"}, {tools, "Browser2", "internet-web-browser"},
            {tools, "Color Tags", "format-text-code"}, {tools, "Color Picker", "color-picker"},
            {tools, "Spellcheck", "tools-check-spelling"}, {tools, "Check Links", "link"},
            {tools, "Validate", "dialog-ok-apply"}, {tools, "FTP", "cloud-upload"},
        };
        // Rows are named after the button keys, so a failure names the button.
        for (const auto& [toolbar, key, icon] : rows)
            QTest::newRow(key) << toolbar << QString(key) << QString(icon);
    }
    void buttonsShowThemeIcons()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, key);
        QFETCH(QString, icon);
        MainWindow& window = session.startEmpty();
        // The fallback theme must be Breeze and some theme must be set before the icon names mean
        // anything.
        QCOMPARE(QIcon::fallbackThemeName(), QString("breeze"));
        QVERIFY(!QIcon::themeName().isEmpty());
        // "document-new" serves as a probe: without it the theme is taken as not installed and the
        // row is skipped rather than failed.
        if (!QIcon::hasThemeIcon("document-new"))
            QSKIP("the Breeze icon theme is not installed");
        QAction* button = window.toolbars()->Button(bar(window, toolbar), key);
        QVERIFY(button);
        // icon().name() is the name the icon was looked up under in the theme, so a picture of our
        // own would show up here as a different name.
        QCOMPARE(button->icon().name(), icon);
        // The icon must also give a real pixmap at the toolbar size, not only carry a name.
        QVERIFY(!button->icon().pixmap(ToolbarIcons::kSize).isNull());
    }

    // Where no theme has a picture, ours stands in: a picture, not a word.
    void ownPicturesWhereNoThemeHasOne()
    {
        // A name no theme has forces the picture of our own, passed as the second argument.
        const QIcon icon = ToolbarIcons::ThemeIcon({"no-such-icon-anywhere"}, ToolbarIcons::Printer);
        QVERIFY(!icon.isNull());
        // An icon that did not come from a theme carries an empty name, which tells it apart from
        // the theme icons checked above.
        QVERIFY(icon.name().isEmpty());
        const QImage picture = icon.pixmap(ToolbarIcons::kSize).toImage().convertToFormat(QImage::Format_ARGB32);
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inked += qAlpha(picture.pixel(x, y)) > 0;
        // More than an eighth of the pixels must carry ink; for a 24×24 picture that means more
        // than 72 of 576. A lone word or a few strokes would fall short.
        QVERIFY(inked > picture.width() * picture.height() / 8);
    }

    // Disabled buttons are drawn grey and faint: a dark picture turns light,
    // a coloured one loses its colour.
    void disabledButtonsAreGrey()
    {
        MainWindow& window = session.startEmpty();
        // PreviewInBrowser is registered after startup, and Refresh makes the toolbars take it
        // into account; Browser1 still stays off until a document opens.
        registerRecorder(DialogName::PreviewInBrowser);
        window.toolbars()->Refresh();
        QToolBar* format = Gui::child<QToolBar>(window, MainToolbars::FormatToolbar);
        QToolBar* tools = Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar);
        QAction* boldButton = window.toolbars()->Button(format, "Bold");
        QAction* browser = window.toolbars()->Button(tools, "Browser1");
        QVERIFY(!boldButton->isEnabled() && !browser->isEnabled());
        // The same two buttons are grabbed while off and again while on, so the only difference
        // between the pictures is the enabled state.
        const QImage boldOff = buttonPicture(format, boldButton);
        const QImage browserOff = buttonPicture(tools, browser);

        NewBlankDocument();
        QVERIFY(boldButton->isEnabled() && browser->isEnabled());
        const QImage boldOn = buttonPicture(format, boldButton);
        const QImage browserOn = buttonPicture(tools, browser);

        // The thresholds leave a gap: Bold must be darker than 90 when on and lighter than 130
        // when off. The browser icon must be saturated above 60 when on and below 20 when off.
        QVERIFY2(darkest(boldOn) < 90, qPrintable(QString::number(darkest(boldOn))));
        QVERIFY2(darkest(boldOff) > 130, qPrintable(QString::number(darkest(boldOff))));
        QVERIFY(mostSaturated(browserOn) > 60);
        QVERIFY2(mostSaturated(browserOff) < 20, qPrintable(QString::number(mostSaturated(browserOff))));
    }

    void newButtonAndItsMenu()
    {
        registerRecorder(DialogName::PageProperties);
        MainWindow& window = session.startEmpty();
        // With ShowPageProps set, New opens Page Properties right after creating the HTML
        // document.
        prefs.ShowPageProps = 1;
        click(window, MainToolbars::FileToolbar, "New");
        QVERIFY(session.active());
        QVERIFY(session.active()->textControl()->Text().startsWith("<!DOCTYPE HTML PUBLIC"));
        QCOMPARE(opened, QStringList{DialogName::PageProperties});
        // A fresh document from New is unmodified, so Save stays off.
        QVERIFY(!window.toolbars()->SaveEnabled());

        // "ASP" is not a button key, so click triggers the New drop-down item directly.
        click(window, MainToolbars::FileToolbar, "ASP");
        QVERIFY(session.active()->textControl()->Text().startsWith("<%@ Language=VBScript %>"));
        // The log still holds one entry, so creating the ASP document did not open Page Properties
        // again.
        QCOMPARE(opened, QStringList{DialogName::PageProperties});
        QCOMPARE(window.DocumentWindowsInOrder().size(), 2);
    }

    // A button framed under the pointer loses the frame once the pointer
    // has left, also when its drop-down menu took the pointer meanwhile
    // (the leaving is then told to the menu, not to the button).
    void noButtonStaysFramedOnceThePointerLeft_data()
    {
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("menuItem");   // chosen from the button's drop-down
        QTest::newRow("line break drop-down") << QString(MainToolbars::FormatToolbar) << "BR" << "BRClearLeft";
        QTest::newRow("new document drop-down") << QString(MainToolbars::FileToolbar) << "New" << "HTML";
    }
    void noButtonStaysFramedOnceThePointerLeft()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, key);
        QFETCH(QString, menuItem);
        MainWindow& window = session.startEmpty();
        TextControl* box = document("<BODY>\r\n</BODY>", 6, 0);
        // The window is made active so that hover and enter/leave events reach the toolbar
        // buttons.
        QApplication::setActiveWindow(&window);
        QToolBar* b = bar(window, toolbar);
        auto* button = qobject_cast<QToolButton*>(b->widgetForAction(window.toolbars()->Button(b, key)));
        QVERIFY(button);
        // The pointer comes over the button's arrow and clicks.
        const QPoint at(button->width() - 4, button->height() / 2);
        // The real cursor is moved as well as the synthetic mouse move, so underMouse follows the
        // true pointer position.
        QCursor::setPos(button->mapToGlobal(at));
        QTest::mouseMove(button, at);
        QVERIFY(button->underMouse());
        // The drop-down menu belongs to the button's default action; it is the menu whose item the
        // timer chooses.
        QMenu* menu = button->defaultAction()->menu();
        QVERIFY(menu);
        bool chosen = false;
        // The menu shows under the pointer (running its own event loop); its
        // item is clicked there.
        QTimer::singleShot(0, menu, [&] {
            // A failing QTRY_VERIFY here returns only from the lambda; chosen then stays false and
            // the check after the click fails.
            QTRY_VERIFY(menu->isVisible());
            chosen = Gui::chooseMenuItem(menu, menuItem);
        });
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(chosen);
        // The pointer moves on into the page.
        QWidget* page = box->viewport();
        // Moving both the real cursor and the synthetic pointer onto the page sends the leave that
        // must clear the button's hover frame.
        QCursor::setPos(page->mapToGlobal(page->rect().center()));
        QTest::mouseMove(page, page->rect().center());
        QTRY_VERIFY(!button->underMouse());
    }

    void saveButton()
    {
        const QString path = folder + "/page.htm";
        // The file is 12 bytes; position 10 is before the CRLF, so "new" lands between "</p>" and
        // the line break.
        writeBytes(path, "<p>old</p>\r\n");
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = OpenDocumentFile(path);
        form->textControl()->setSelStart(10);
        form->textControl()->setSelText("new");
        // The typed change switches Save on before the click.
        QVERIFY(window.toolbars()->SaveEnabled());
        click(window, MainToolbars::FileToolbar, "Save");
        QCOMPARE(readBytes(path), QByteArray("<p>old</p>new\r\n"));
        QVERIFY(!window.toolbars()->SaveEnabled());
        // Saving both switches Save off and clears the Modified flag in the document's slot.
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
    }

    // The Save As dialog cancelled: nothing is saved and the button stays on,
    // since the changes are still unsaved.
    void cancelledSaveKeepsTheButtonOn()
    {
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = NewBlankDocument();
        // A new blank document has no file yet, so Save has to ask for a name through Save As.
        form->textControl()->setSelText("typed");
        QVERIFY(window.toolbars()->SaveEnabled());
        // The next file request is answered with cancel.
        ui().cancelFile();
        click(window, MainToolbars::FileToolbar, "Save");
        // Exactly one request, titled "Save As", shows that the click asked once and did not
        // retry.
        QCOMPARE(ui().fileRequests.size(), 1);
        QCOMPARE(ui().fileRequests[0].title, QString("Save As"));
        QVERIFY(window.toolbars()->SaveEnabled());
        QVERIFY(Documents().Slot(form->Tag()).Modified);
    }

    void cutCopyPaste()
    {
        MainWindow& window = session.startEmpty();
        // The selection covers "hello", from 0 to 5.
        TextControl* box = document("hello world", 0, 5);
        click(window, MainToolbars::FileToolbar, "Cut");
        QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
        QCOMPARE(box->Text(), QString(" world"));
        // Position 6 is the end of " world", so the paste appends "hello" there.
        box->setSelStart(6);
        click(window, MainToolbars::FileToolbar, "Paste");
        QCOMPARE(box->Text(), QString(" worldhello"));
        // Start 1 with length 5 selects "world"; copying leaves the text as it was.
        box->setSelStart(1);
        box->setSelLength(5);
        click(window, MainToolbars::FileToolbar, "Copy");
        QCOMPARE(QApplication::clipboard()->text(), QString("world"));
        QCOMPARE(box->Text(), QString(" worldhello"));
        // Pasted line breaks become the document's own.
        QApplication::clipboard()->setText("a\nb\rc");
        box->setSelStart(0);
        click(window, MainToolbars::FileToolbar, "Paste");
        QCOMPARE(box->Text(), "a" + crlf + "b" + crlf + "c worldhello");
    }

    void printAsksFirst()
    {
        registerRecorder(DialogName::PrintDocument);
        MainWindow& window = session.startEmpty();
        NewBlankDocument();
        // The answer is queued before the click; answering No must leave the print command
        // unopened.
        ui().answerMessage(MbNo);
        click(window, MainToolbars::FileToolbar, "Print");
        QCOMPARE(ui().lastMessage(), QString("Do you want to print this entire HTML document?"));
        // The question is asked with Yes and No buttons.
        QCOMPARE(ui().messages.back().style, int(MbYesNo));
        QVERIFY(opened.isEmpty());
        ui().answerMessage(MbYes);
        click(window, MainToolbars::FileToolbar, "Print");
        QCOMPARE(opened, QStringList{DialogName::PrintDocument});
    }

    void findButtonOpensTheFindWindow()
    {
        QVariantMap argument;
        // The lambda keeps the argument map the button passes; it is captured by reference and
        // stays alive for the whole test.
        Dialogs::Register(DialogName::FindReplace, [&argument](const QVariant& value) { argument = value.toMap(); });
        MainWindow& window = session.startEmpty();
        findState.LastFindText = "earlier";
        findState.NewSearch = false;
        // The selection at 5 with length 3 is "abc", and it becomes the search text.
        document("find abc here", 5, 3);
        click(window, MainToolbars::FileToolbar, "Find");
        QCOMPARE(argument.value("txtFind").toString(), QString("abc"));
        QCOMPARE(argument.value("selectAll").toBool(), false);
        // The click sets NewSearch back to true, after it was set false above.
        QVERIFY(findState.NewSearch);

        // With nothing selected, the last search text "earlier" is offered instead, with selectAll
        // set.
        session.active()->textControl()->setSelLength(0);
        click(window, MainToolbars::FileToolbar, "Find");
        QCOMPARE(argument.value("txtFind").toString(), QString("earlier"));
        QCOMPARE(argument.value("selectAll").toBool(), true);
    }

    void colorPicker_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pure red") << true << "a#FF0000b";
        QTest::newRow("cancelled") << false << "ab";
    }
    void colorPicker()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, expected);
        MainWindow& window = session.startEmpty();
        // The caret at 1 lies between "a" and "b".
        TextControl* box = document("ab", 1, 0);
        if (chosen)
            ui().answerColor(QColor(255, 0, 0));
        click(window, MainToolbars::ToolsToolbar, "Color Picker");
        // Red goes in as "#FF0000", in upper-case hex, at the caret.
        QCOMPARE(box->Text(), expected);
    }

    // Refresh Tag Colors: tags of pages, "#" comments of scripts (the ending
    // compared without letter case).
    void colorTags_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("tagsColored");
        QTest::addColumn<bool>("commentColored");
        QTest::newRow("page") << "/web/page.htm" << true << false;
        QTest::newRow("Perl script in capitals") << "/web/script.PL" << false << true;
        QTest::newRow("CGI script") << "/web/form.Cgi" << false << true;
    }
    void colorTags()
    {
        QFETCH(QString, caption);
        QFETCH(bool, tagsColored);
        QFETCH(bool, commentColored);
        MainWindow& window = session.startEmpty();
        // The text is laid out as "<b>x</b>" at 0–7, CRLF at 8–9, "# note" at 10–15, CRLF at 16–17
        // and "y" at 18; position 12 is inside the comment and 18 is plain text.
        TextControl* box = document("<b>x</b>" + crlf + "# note" + crlf + "y", 0, 0);
        // Only the caption's ending decides between page and script: ".PL" and ".Cgi" both count
        // as scripts.
        session.active()->setCaption(caption);
        // The document is marked unmodified first, so the final check shows that colouring does
        // not count as a change.
        session.active()->SetModified(false);
        const int plain = box->StyleAt(0);
        // Before the click, the comment has the same style as the start of the text.
        QCOMPARE(box->StyleAt(12), plain);
        click(window, MainToolbars::ToolsToolbar, "Color Tags");
        QCOMPARE(box->StyleAt(0) != plain, tagsColored);
        // Comment colouring is detected by comparing position 12 with position 18, the "y" line.
        QCOMPARE(box->StyleAt(12) != box->StyleAt(18), commentColored);
        QVERIFY(box->isVisible());
        QVERIFY(!Documents().Slot(session.active()->Tag()).Modified);
    }

    // Frames: a maximised new page holding the frameset skeleton, unmodified,
    // the caret at the start of its tenth line, then the frames dialog.
    void framesStartsAFramesetPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("short title") << "Frames";
        // 300 characters check that a long title goes into TITLE whole.
        QTest::newRow("long title") << QString(300, 'T');
    }
    void framesStartsAFramesetPage()
    {
        QFETCH(QString, title);
        QString textAtOpen;
        int caretAtOpen = -1;
        // The frames dialog records the text and the caret as they are when it opens, before it
        // could change anything.
        Dialogs::Register(DialogName::FrameChooser, [&] {
            textAtOpen = ActiveForm()->textControl()->Text();
            caretAtOpen = ActiveForm()->textControl()->SelStart();
        });
        MainWindow& window = session.startEmpty();
        NewBlankDocument();   // the button, as every Insert button, needs a document
        // ColorTags is on, so the new page is coloured; the last check relies on this.
        prefs.ColorTags = 1;
        // The title for the new page's TITLE element.
        shared.NewDocumentTitle = title;
        click(window, MainToolbars::InsertToolbar, "Frames");

        // The date and time come from the clock fixed in init.
        const QString comment = "<!-- Created on March 05, 2002  at 03:07 PM -->";
        const QString expected =
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\" \"http://www.w3.org/TR/REC-html40/frameset.dtd\">" + crlf
            + crlf + "<HTML>" + crlf + crlf + "<HEAD>" + crlf + "\t<TITLE>" + title + "</TITLE>" + crlf + "</HEAD>" + crlf + crlf
            + comment + crlf + crlf + crlf + crlf + crlf + "</HTML>";
        QCOMPARE(textAtOpen, expected);
        // The caret sits at the start of the line after the comment: the comment's index plus its
        // length plus 2 for its CRLF.
        QCOMPARE(caretAtOpen, static_cast<int>(expected.indexOf(comment) + comment.size() + 2));
        DocumentWindow* form = session.active();
        // Counting lines from 0 (doctype, blank, HTML, blank, HEAD, TITLE, /HEAD, blank, comment),
        // the caret line is 9, the tenth line.
        QCOMPARE(form->textControl()->LineFromChar(caretAtOpen), 9);
        QVERIFY(qobject_cast<QMdiSubWindow*>(form->parentWidget())->isMaximized());
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
        QVERIFY(!window.toolbars()->SaveEnabled());
        // Position 2 is inside "<!DOCTYPE" and the tab is plain text; their styles differ only if
        // the page was coloured.
        QVERIFY(form->textControl()->StyleAt(2) != form->textControl()->StyleAt(expected.indexOf("\t")));
    }

    // Hand-edited values: a toolbar is hidden by "off" in any letter case,
    // and its View > Toolbars item is ticked exactly when it is shown.
    void hiddenToolbarsAtStartUp()
    {
        // The values are written before startup; "of" is not "off", so Insert stays shown.
        Settings::Save("Toolbars", "File", "On");
        Settings::Save("Toolbars", "Format", "OFF");
        Settings::Save("Toolbars", "Insert", "of");
        Settings::Save("Toolbars", "Tools", "off");
        MainWindow& window = session.startEmpty();
        QVERIFY(!Gui::child<QToolBar>(window, MainToolbars::FileToolbar)->isHidden());
        QVERIFY(Gui::child<QToolBar>(window, MainToolbars::FormatToolbar)->isHidden());
        QVERIFY(!Gui::child<QToolBar>(window, MainToolbars::InsertToolbar)->isHidden());
        QVERIFY(Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar)->isHidden());
        // Special Effects has no stored value and is shown.
        QVERIFY(!Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar)->isHidden());
        DocumentWindow* form = NewBlankDocument();
        // The ticks are read from a document's actions, because the View menu comes with a
        // document window.
        QCOMPARE(form->Action(MenuItem::FileToolbar)->isChecked(), true);
        QCOMPARE(form->Action(MenuItem::FormatToolbar)->isChecked(), false);
        QCOMPARE(form->Action(MenuItem::InsertToolbar)->isChecked(), true);
        QCOMPARE(form->Action(MenuItem::ToolsToolbar)->isChecked(), false);
    }

    // The toolbars keep their places when one of them is hidden.
    void hidingDoesNotMoveTheOthers()
    {
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = NewBlankDocument();
        // Pending layout events are processed so the positions are read after the toolbars have
        // settled.
        QApplication::processEvents();
        const QPoint effects = Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar)->pos();
        const QPoint tools = Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar)->pos();
        form->Action(MenuItem::InsertToolbar)->trigger();   // View > Toolbars > Insert
        QApplication::processEvents();
        QCOMPARE(Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar)->pos(), effects);
        QCOMPARE(Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar)->pos(), tools);
        QVERIFY(Gui::child<QToolBar>(window, MainToolbars::InsertToolbar)->isHidden());
        // A second trigger of the same item shows the toolbar again.
        form->Action(MenuItem::InsertToolbar)->trigger();
        QVERIFY(!Gui::child<QToolBar>(window, MainToolbars::InsertToolbar)->isHidden());
    }

    void rightClickShowsTheToolbarsMenu()
    {
        MainWindow& window = session.startEmpty();
        // Without a document the toolbars menu cannot be shown, so the call reports false.
        QVERIFY(!window.ShowToolbarMenu(QPoint(10, 10)));

        DocumentWindow* form = NewBlankDocument();
        // The menu that appears on right-click is this document's Toolbars submenu.
        QMenu* menu = form->Action(MenuItem::ToolbarsMenu)->menu();
        // The right-click is tried both on the Format toolbar and on the Strip widget.
        for (QWidget* target : {static_cast<QWidget*>(Gui::child<QToolBar>(window, MainToolbars::FormatToolbar)), Gui::child<QWidget>(window, MainToolbars::Strip)}) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(target, &event);
            QVERIFY(menu->isVisible());
            // The menu is hidden after each right-click, so the next one must show it afresh.
            menu->hide();
        }
        // The Special Effects toolbar has no such menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar)->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(Gui::child<QToolBar>(window, MainToolbars::SpecialEffectsToolbar), &event);
        QVERIFY(!menu->isVisible());

        // Its items work as from the View menu.
        form->Action(MenuItem::ToolsToolbar)->trigger();
        QVERIFY(Gui::child<QToolBar>(window, MainToolbars::ToolsToolbar)->isHidden());
        // Hiding stores "off" in lower case under Toolbars/Tools.
        QCOMPARE(Settings::Read("Toolbars", "Tools"), QString("off"));
    }
};

CORVANE_TEST_MAIN(TestToolbars)
#include "test_toolbars.moc"
