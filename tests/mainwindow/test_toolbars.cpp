// The main window's toolbars: what each button writes into the document,
// which dialog or command it opens, the buttons that follow whether a
// document is open, the Save button, the frameset page, visibility and the
// right-click menu.

#include "MainWindowSession.h"

#include "core/Colorize.h"
#include "core/DialogRegistry.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/FindState.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
const QString crlf = "\r\n";

// The commands and dialogs of other parts of the program, replaced by
// recorders: each call is noted as the name and its argument.
QStringList opened;
void registerRecorder(const QString& name, std::function<void()> also = {})
{
    Dialogs::Register(name, [name, also](const QVariant& argument) {
        opened << (argument.isValid() ? name + "(" + argument.toString() + ")" : name);
        if (also)
            also();
    });
}
const QStringList allCommands = {"PrintDocument", "frmFindReplace", "FormatChar", "BGCOLOR", "frmHyperlink", "frmImage",
                                  "Anchor1", "Vowels", "TableSizeForm", "Frames", "FormElement", "Bulleted", "Numbered",
                                  "frmSpecialEffects", "PreviewInBrowser", "SpellCheck", "VerifyLinks", "frmValidate",
                                  "RunHelperApp", "frmHorizLine"};

QToolBar* bar(MDIForm1& window, const QString& name)
{
    return window.findChild<QToolBar*>(name);
}
} // namespace

class TestToolbars : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

    MDIForm1& startEmpty()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        return session.start();
    }

    // A blank document holding the text, with the given part selected.
    RichTextBox* document(const QString& text, int selStart, int selLength)
    {
        Form2* form = NewBlankDocument();
        RichTextBox* box = form->RichTextBox1;
        box->setText(text);
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        return box;
    }

    void click(MDIForm1& window, const QString& toolbar, const QString& key)
    {
        QAction* button = window.ToolbarButton(bar(window, toolbar), key);
        if (!button)
            button = window.ToolbarMenuItem(bar(window, toolbar), key);
        QVERIFY2(button, qPrintable(toolbar + " " + key));
        QVERIFY2(button->isEnabled(), qPrintable(toolbar + " " + key));
        button->trigger();
    }

private slots:
    void init()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        Dialogs::Clear();
        opened.clear();
        findState = FindState{};
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        SetClock([] { return QDateTime(QDate(2002, 3, 5), QTime(15, 7)); });
    }
    void cleanup()
    {
        session.stop();
        Dialogs::Clear();
        SetClock({});
    }

    void insertButtons_data()
    {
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
        QTest::newRow("Bold wraps the selection") << "tbrFormat" << "Bold" << 0 << 0 << 0 << "one <b>two</b>" << 7 << true;
        QTest::newRow("Bold in upper case") << "tbrFormat" << "Bold" << 1 << 0 << 0 << "one <B>two</B>" << 7 << true;
        QTest::newRow("Italic") << "tbrFormat" << "Italic" << 0 << 0 << 0 << "one <i>two</i>" << -1 << true;
        QTest::newRow("Underline") << "tbrFormat" << "Underline" << 1 << 0 << 0 << "one <U>two</U>" << -1 << true;
        QTest::newRow("Align Left") << "tbrFormat" << "Align Left" << 0 << 0 << 0 << "one <p align=\"left\">two</p>" << -1 << true;
        QTest::newRow("Align Center in lower case with P") << "tbrFormat" << "Align Center" << 0 << 0 << 0
                                                           << "one <p align=\"center\">two</p>" << -1 << true;
        QTest::newRow("Align Center in upper case with DIV") << "tbrFormat" << "Align Center" << 1 << 1 << 0
                                                             << "one <DIV ALIGN=\"Center\">two</DIV>" << -1 << true;
        QTest::newRow("Align Right with DIV") << "tbrFormat" << "Align Right" << 0 << 1 << 0
                                              << "one <div align=\"right\">two</div>" << -1 << true;
        QTest::newRow("Justify") << "tbrFormat" << "Justify" << 1 << 0 << 0 << "one <P ALIGN=\"Justify\">two</P>" << -1 << true;
        QTest::newRow("Indent") << "tbrFormat" << "Indent" << 0 << 0 << 0 << "one <blockquote>two</blockquote>" << -1 << true;
        QTest::newRow("Comment") << "tbrFormat" << "Comment" << 1 << 0 << 0 << "one <!--two-->" << -1 << true;
        QTest::newRow("Comment at the caret") << "tbrFormat" << "Comment" << 1 << 0 << 0 << "one two<!---->" << 11 << false;
        QTest::newRow("BR with a line break") << "tbrFormat" << "BR" << 0 << 0 << 1 << "one <br>" + crlf << 10 << true;
        QTest::newRow("BR without a line break") << "tbrFormat" << "BR" << 1 << 0 << 0 << "one <BR>" << 8 << true;
        QTest::newRow("Clear=All with a line break") << "tbrFormat" << "BRClearAll" << 0 << 0 << 1
                                                     << "one <br clear=\"all\">" + crlf << -1 << true;
        QTest::newRow("Clear=Left in upper case") << "tbrFormat" << "BRClearLeft" << 1 << 0 << 0
                                                  << "one <BR CLEAR=\"Left\">" << -1 << true;
        QTest::newRow("Clear=Right") << "tbrFormat" << "BRClearRight" << 0 << 0 << 0 << "one <br clear=\"right\">" << -1 << true;
        QTest::newRow("HR without its dialog") << "tbrFormat" << "HR" << 0 << 0 << 0 << "one <hr>" << -1 << true;
    }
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
        MDIForm1& window = startEmpty();
        prefs.TagCase = tagCase;
        prefs.useDIVtag = useDiv;
        prefs.BRcarriageReturn = brReturn;
        prefs.HRPropsBox = 0;
        RichTextBox* box = selected ? document("one two", 4, 3) : document("one two", 7, 0);
        click(window, toolbar, key);
        QCOMPARE(box->Text(), expected);
        if (caret >= 0)
            QCOMPARE(box->SelStart(), caret);
        // Undo takes back exactly the tag.
        if (brReturn == 0) {
            box->Undo();
            QCOMPARE(box->Text(), QString("one two"));
        }
    }

    void horizontalLineDialog()
    {
        registerRecorder("frmHorizLine", [] { shared.BodyCode = "<HR WIDTH=\"50%\">"; });
        MDIForm1& window = startEmpty();
        prefs.HRPropsBox = 1;
        prefs.TagCase = 1;
        RichTextBox* box = document("<BODY>" + crlf + "x" + crlf + "</BODY>", 9, 0);
        click(window, "tbrFormat", "HR");
        QCOMPARE(opened, QStringList{"frmHorizLine"});
        QVERIFY2(box->Text().contains("<HR WIDTH=\"50%\">"), qPrintable(box->Text()));

        // Cancelled: both codes stay empty and nothing goes in.
        Dialogs::Register("frmHorizLine", [] {});
        const QString before = box->Text();
        click(window, "tbrFormat", "HR");
        QCOMPARE(box->Text(), before);
    }

    // Buttons whose dialogs and commands belong to other parts of the
    // program open them through the registry, by name, with what they need.
    void commandButtons_data()
    {
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Format") << "tbrFormat" << "Format" << QStringList{"FormatChar"};
        QTest::newRow("Page Properties") << "tbrInsert" << "Page Properties" << QStringList{"BGCOLOR"};
        QTest::newRow("Anchor") << "tbrInsert" << "Anchor" << QStringList{"Anchor1"};
        QTest::newRow("Special Characters") << "tbrInsert" << "Special Characters" << QStringList{"Vowels"};
        QTest::newRow("Table Wizard") << "tbrInsert" << "Table Wizard" << QStringList{"TableSizeForm"};
        QTest::newRow("Form Wizard") << "tbrInsert" << "Form Wizard" << QStringList{"FormElement"};
        QTest::newRow("Bulleted List") << "tbrInsert" << "Bulleted List" << QStringList{"Bulleted"};
        QTest::newRow("Numbered List") << "tbrInsert" << "Numbered List" << QStringList{"Numbered"};
        QTest::newRow("Special Effects") << "tbrSpecialEffects" << "Special Effects" << QStringList{"frmSpecialEffects"};
        QTest::newRow("Browser1") << "tbrTools" << "Browser1" << QStringList{"PreviewInBrowser(Browser)"};
        QTest::newRow("Browser2") << "tbrTools" << "Browser2" << QStringList{"PreviewInBrowser(Browser2)"};
        QTest::newRow("Spellcheck") << "tbrTools" << "Spellcheck" << QStringList{"SpellCheck"};
        QTest::newRow("Check Links") << "tbrTools" << "Check Links" << QStringList{"VerifyLinks"};
        QTest::newRow("Validate") << "tbrTools" << "Validate" << QStringList{"frmValidate"};
        QTest::newRow("FTP") << "tbrTools" << "FTP" << QStringList{"RunHelperApp(FTP)"};
        QTest::newRow("keys ignore letter case") << "tbrInsert" << "table wizard" << QStringList{"TableSizeForm"};
    }
    void commandButtons()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        for (const QString& name : allCommands)
            registerRecorder(name);
        MDIForm1& window = startEmpty();
        NewBlankDocument();
        click(window, toolbar, key);
        QCOMPARE(opened, expected);
    }

    void linksAndImagesOfferToSaveFirst_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("warned");
        QTest::newRow("Hyperlink, warning on") << "Hyperlink" << "frmHyperlink" << "on" << true;
        QTest::newRow("Image, warning empty") << "Image" << "frmImage" << "" << true;
        QTest::newRow("Hyperlink, warning off") << "Hyperlink" << "frmHyperlink" << "off" << false;
    }
    void linksAndImagesOfferToSaveFirst()
    {
        QFETCH(QString, key);
        QFETCH(QString, dialog);
        QFETCH(QString, setting);
        QFETCH(bool, warned);
        registerRecorder(dialog);
        Settings::Save("Miscellaneous", "SaveWarning", setting);
        MDIForm1& window = startEmpty();
        NewBlankDocument();
        click(window, "tbrInsert", key);
        QCOMPARE(ui().dialogsShown.contains("Save_warning"), warned);
        QCOMPARE(opened, QStringList{dialog});
    }

    // With no document only New (with its menu), Open, the find box and FTP
    // can be used; a document switches the rest on, as far as the commands
    // they need are there.
    void documentButtonsFollowTheDocuments()
    {
        registerRecorder("FormatChar");
        registerRecorder("RunHelperApp");
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>x</p>\r\n");
        MDIForm1& window = startEmpty();
        auto enabled = [&window](const QString& toolbar) {
            QString states;
            QToolBar* b = bar(window, toolbar);
            for (int n = 1; window.ToolbarButton(b, n); ++n)
                states += window.ToolbarButton(b, n)->isEnabled() ? '1' : '0';
            return states;
        };
        QVERIFY(!window.DocumentButtonsEnabled());
        QCOMPARE(enabled("tbrFile"), QString("11000000001"));
        QCOMPARE(enabled("tbrFormat"), QString("00000000000000"));
        QCOMPARE(enabled("tbrInsert"), QString("0000000000"));
        QCOMPARE(enabled("tbrSpecialEffects"), QString("0"));
        QCOMPARE(enabled("tbrTools"), QString("000000001"));
        QVERIFY(window.cboFind->isEnabled());

        NewBlankDocument();
        QVERIFY(window.DocumentButtonsEnabled());
        // Save waits for a change; Print and Find wait for their commands.
        QCOMPARE(enabled("tbrFile"), QString("11001111101"));
        QCOMPARE(enabled("tbrFormat"), QString("11111111111111"));
        const QChar frames = Dialogs::IsRegistered("Frames") ? u'1' : u'0';
        QCOMPARE(enabled("tbrInsert"), QString("000000") + frames + "000");
        QCOMPARE(enabled("tbrSpecialEffects"), QString(Dialogs::IsRegistered("frmSpecialEffects") ? "1" : "0"));
        QCOMPARE(enabled("tbrTools"), QString("001110001"));

        session.active()->FileClose_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.DocumentButtonsEnabled());
        QCOMPARE(enabled("tbrFormat"), QString("00000000000000"));
        QCOMPARE(enabled("tbrFile"), QString("11000000001"));

        // Opening a file switches them on as well; a command that has since
        // arrived is usable.
        registerRecorder("frmHyperlink");
        QVERIFY(OpenDocumentFile(path));
        QVERIFY(window.DocumentButtonsEnabled());
        QCOMPARE(enabled("tbrInsert"), QString("010000") + frames + "000");
        QVERIFY(!window.SaveButtonEnabled());
    }

    void startingWithoutADocumentWithEveryCommand()
    {
        for (const QString& name : allCommands)
            registerRecorder(name);
        MDIForm1& window = startEmpty();
        for (QToolBar* b : {window.tbrFormat, window.tbrInsert, window.tbrSpecialEffects})
            for (int n = 1; window.ToolbarButton(b, n); ++n)
                QVERIFY(!window.ToolbarButton(b, n)->isEnabled());
        QVERIFY(window.ToolbarButton(window.tbrTools, "FTP")->isEnabled());
        NewBlankDocument();
        for (QToolBar* b : {window.tbrFormat, window.tbrInsert, window.tbrSpecialEffects, window.tbrTools})
            for (int n = 1; window.ToolbarButton(b, n); ++n)
                QVERIFY(window.ToolbarButton(b, n)->isEnabled());
    }

    void buttonsAsDesigned()
    {
        MDIForm1& window = startEmpty();
        QAction* save = window.ToolbarButton(window.tbrFile, 3);
        QCOMPARE(save->data().toString(), QString("Save"));
        QCOMPARE(save->toolTip(), QString("Save (Ctrl-S)"));
        QCOMPARE(window.ToolbarButton(window.tbrFormat, "BR")->text(), QString("Line Break"));
        QCOMPARE(window.ToolbarButton(window.tbrFormat, 12)->data().toString(), QString("BR"));
        QCOMPARE(window.ToolbarButton(window.tbrInsert, 7)->toolTip(), QString("Frame Wizard"));
        QCOMPARE(window.ToolbarButton(window.tbrTools, 9)->data().toString(), QString("FTP"));
        QCOMPARE(window.ToolbarButton(window.tbrSpecialEffects, 1)->iconText(), QString(" Special Effects  "));
        QCOMPARE(window.cboFind->toolTip(), QString("Type and press the Enter key to find text in the document"));
        QStringList newItems;
        for (QAction* item : window.ToolbarButton(window.tbrFile, "New")->menu()->actions())
            newItems << item->text() + "=" + item->data().toString();
        QCOMPARE(newItems, (QStringList{"HTML document=HTML", "ASP document=ASP", "CSS document=CSS",
                                        "XML document=XML", "XSL document=XSL"}));
        QCOMPARE(window.ToolbarButton(window.tbrFormat, "BR")->menu()->actions().size(), 3);
    }

    void newButtonAndItsMenu()
    {
        registerRecorder("BGCOLOR");
        MDIForm1& window = startEmpty();
        prefs.ShowPageProps = 1;
        click(window, "tbrFile", "New");
        QVERIFY(session.active());
        QVERIFY(session.active()->RichTextBox1->Text().startsWith("<!DOCTYPE HTML PUBLIC"));
        QCOMPARE(opened, QStringList{"BGCOLOR"});
        QVERIFY(!window.SaveButtonEnabled());

        click(window, "tbrFile", "ASP");
        QVERIFY(session.active()->RichTextBox1->Text().startsWith("<%@ Language=VBScript %>"));
        QCOMPARE(opened, QStringList{"BGCOLOR"});
        QCOMPARE(window.DocumentWindowsInOrder().size(), 2);
    }

    void saveButton()
    {
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>old</p>\r\n");
        MDIForm1& window = startEmpty();
        Form2* form = OpenDocumentFile(path);
        form->RichTextBox1->setSelStart(10);
        form->RichTextBox1->setSelText("new");
        QVERIFY(window.SaveButtonEnabled());
        click(window, "tbrFile", "Save");
        QCOMPARE(readBytes(path), QByteArray("<p>old</p>new\r\n"));
        QVERIFY(!window.SaveButtonEnabled());
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
    }

    // The Save As dialog cancelled: nothing is saved and the button stays on,
    // since the changes are still unsaved.
    void cancelledSaveKeepsTheButtonOn()
    {
        MDIForm1& window = startEmpty();
        Form2* form = NewBlankDocument();
        form->RichTextBox1->setSelText("typed");
        QVERIFY(window.SaveButtonEnabled());
        ui().cancelFile();
        click(window, "tbrFile", "Save");
        QCOMPARE(ui().fileRequests.size(), 1);
        QCOMPARE(ui().fileRequests[0].title, QString("Save As"));
        QVERIFY(window.SaveButtonEnabled());
        QVERIFY(Documents().Slot(form->Tag()).Modified);
    }

    void cutCopyPaste()
    {
        MDIForm1& window = startEmpty();
        RichTextBox* box = document("hello world", 0, 5);
        click(window, "tbrFile", "Cut");
        QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
        QCOMPARE(box->Text(), QString(" world"));
        box->setSelStart(6);
        click(window, "tbrFile", "Paste");
        QCOMPARE(box->Text(), QString(" worldhello"));
        box->setSelStart(1);
        box->setSelLength(5);
        click(window, "tbrFile", "Copy");
        QCOMPARE(QApplication::clipboard()->text(), QString("world"));
        QCOMPARE(box->Text(), QString(" worldhello"));
        // Pasted line breaks become the document's own.
        QApplication::clipboard()->setText("a\nb\rc");
        box->setSelStart(0);
        click(window, "tbrFile", "Paste");
        QCOMPARE(box->Text(), "a" + crlf + "b" + crlf + "c worldhello");
    }

    void printAsksFirst()
    {
        registerRecorder("PrintDocument");
        MDIForm1& window = startEmpty();
        NewBlankDocument();
        ui().answerMessage(MbNo);
        click(window, "tbrFile", "Print");
        QCOMPARE(ui().lastMessage(), QString("Do you want to print this entire HTML document?"));
        QCOMPARE(ui().messages.back().style, int(MbYesNo));
        QVERIFY(opened.isEmpty());
        ui().answerMessage(MbYes);
        click(window, "tbrFile", "Print");
        QCOMPARE(opened, QStringList{"PrintDocument"});
    }

    void findButtonOpensTheFindWindow()
    {
        QVariantMap argument;
        Dialogs::Register("frmFindReplace", [&argument](const QVariant& value) { argument = value.toMap(); });
        MDIForm1& window = startEmpty();
        findState.LastFindText = "earlier";
        findState.NewSearch = false;
        document("find abc here", 5, 3);
        click(window, "tbrFile", "Find");
        QCOMPARE(argument.value("txtFind").toString(), QString("abc"));
        QCOMPARE(argument.value("selectAll").toBool(), false);
        QVERIFY(findState.NewSearch);

        session.active()->RichTextBox1->setSelLength(0);
        click(window, "tbrFile", "Find");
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
        MDIForm1& window = startEmpty();
        RichTextBox* box = document("ab", 1, 0);
        if (chosen)
            ui().answerColor(QColor(255, 0, 0));
        click(window, "tbrTools", "Color Picker");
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
        MDIForm1& window = startEmpty();
        RichTextBox* box = document("<b>x</b>" + crlf + "# note" + crlf + "y", 0, 0);
        session.active()->setCaption(caption);
        Documents().Slot(session.active()->Tag()).Modified = false;
        const int plain = box->StyleAt(0);
        QCOMPARE(box->StyleAt(12), plain);
        click(window, "tbrTools", "Color Tags");
        QCOMPARE(box->StyleAt(0) != plain, tagsColored);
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
        QTest::newRow("long title") << QString(300, 'T');
    }
    void framesStartsAFramesetPage()
    {
        QFETCH(QString, title);
        QString textAtOpen;
        int caretAtOpen = -1;
        Dialogs::Register("Frames", [&] {
            textAtOpen = ActiveForm()->RichTextBox1->Text();
            caretAtOpen = ActiveForm()->RichTextBox1->SelStart();
        });
        MDIForm1& window = startEmpty();
        NewBlankDocument();   // the button, as every Insert button, needs a document
        prefs.ColorTags = 1;
        shared.NewDocumentTitle = title;
        click(window, "tbrInsert", "Frames");

        const QString comment = "<!-- Created on March 05, 2002  at 03:07 PM -->";
        const QString expected =
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\" \"http://www.w3.org/TR/REC-html40/frameset.dtd\">" + crlf
            + crlf + "<HTML>" + crlf + crlf + "<HEAD>" + crlf + "\t<TITLE>" + title + "</TITLE>" + crlf + "</HEAD>" + crlf + crlf
            + comment + crlf + crlf + crlf + crlf + crlf + "</HTML>";
        QCOMPARE(textAtOpen, expected);
        QCOMPARE(caretAtOpen, static_cast<int>(expected.indexOf(comment) + comment.size() + 2));
        Form2* form = session.active();
        QCOMPARE(form->RichTextBox1->LineFromChar(caretAtOpen), 9);
        QVERIFY(qobject_cast<QMdiSubWindow*>(form->parentWidget())->isMaximized());
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
        QVERIFY(!window.SaveButtonEnabled());
        QVERIFY(form->RichTextBox1->StyleAt(2) != form->RichTextBox1->StyleAt(expected.indexOf("\t")));
    }

    void hiddenToolbarsAtStartUp()
    {
        Settings::Save("Toolbars", "Format", "OFF");
        Settings::Save("Toolbars", "Insert", "of");
        Settings::Save("Toolbars", "Tools", "off");
        MDIForm1& window = startEmpty();
        QVERIFY(!window.tbrFile->isHidden());
        QVERIFY(window.tbrFormat->isHidden());
        QVERIFY(!window.tbrInsert->isHidden());
        QVERIFY(window.tbrTools->isHidden());
        QVERIFY(!window.tbrSpecialEffects->isHidden());
    }

    // The toolbars keep their places when one of them is hidden.
    void hidingDoesNotMoveTheOthers()
    {
        MDIForm1& window = startEmpty();
        QApplication::processEvents();
        const QPoint effects = window.tbrSpecialEffects->pos();
        const QPoint tools = window.tbrTools->pos();
        window.ShowToolbar("Insert", false);
        QApplication::processEvents();
        QCOMPARE(window.tbrSpecialEffects->pos(), effects);
        QCOMPARE(window.tbrTools->pos(), tools);
        QVERIFY(window.tbrInsert->isHidden());
        window.ShowToolbar("Insert", true);
        QVERIFY(!window.tbrInsert->isHidden());
    }

    void rightClickShowsTheToolbarsMenu()
    {
        MDIForm1& window = startEmpty();
        QVERIFY(!window.ShowToolbarMenu(QPoint(10, 10)));

        Form2* form = NewBlankDocument();
        QMenu* menu = form->Action("mnuViewToolbars")->menu();
        for (QWidget* target : {static_cast<QWidget*>(window.tbrFormat), window.Picture1}) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(target, &event);
            QVERIFY(menu->isVisible());
            menu->hide();
        }
        // The Special Effects toolbar has no such menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), window.tbrSpecialEffects->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(window.tbrSpecialEffects, &event);
        QVERIFY(!menu->isVisible());

        // Its items work as from the View menu.
        form->mnuViewToolbarTools->trigger();
        QVERIFY(window.tbrTools->isHidden());
        QCOMPARE(Settings::Read("Toolbars", "Tools"), QString("off"));
    }

    void theStripTakesNoDrops()
    {
        MDIForm1& window = startEmpty();
        QVERIFY(!window.Picture1->acceptDrops());
        for (QToolBar* b : window.Picture1->findChildren<QToolBar*>())
            QVERIFY(!b->acceptDrops());
    }
};

CORVANE_TEST_MAIN(TestToolbars)
#include "test_toolbars.moc"
