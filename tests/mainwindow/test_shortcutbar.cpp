// The shortcut bar on the side bar's Tools page: its groups and items, the
// group kept from one start to the next, the items clicked on a running main
// window (tag pairs, snippets, dialogs, help, custom buttons).

#include "SideBarFixture.h"

#include "core/AppHost.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/Insertion.h"
#include "core/MenuItemNames.h"
#include "core/PreferencesDialog.h"
#include "core/SettingsStore.h"
#include "editor/NewDocuments.h"
#include "effects/FormWizard.h"
#include "effects/ScriptTagsDialog.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/ShortcutBar.h"
#include "mainwindow/ShortcutBarItems.h"

#include <QKeySequence>
#include <QToolButton>

using namespace SideBarFixture;

namespace {
// Shorthand for the current environment's scripted UI; these tests clear it in init, prime it with
// file answers and read back the messages and links it recorded.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The bar is looked up by its control name under the given window's side bar on every call, so a
// restarted window's bar is found afresh rather than kept from an earlier start.
ShortcutBar& bar(MainWindow& window) { return *Gui::child<ShortcutBar>(*window.sideBar(), ShortcutBar::ControlName); }

// Groups and items are numbered from 1, so the loop runs through ItemCount inclusive and returns
// the keys in the order the group shows them.
QStringList keysOf(ShortcutBar& b, int group)
{
    QStringList keys;
    for (int i = 1; i <= b.ItemCount(group); ++i)
        keys << b.ItemKey(group, i);
    return keys;
}

// A click on the group's header, then on the item, as the user does.
void clickItem(MainWindow& window, const QString& group, const QString& key)
{
    // A header is clicked only for the group whose key matches and only when that group is not
    // already shown, so a shown group gets no extra header click before its item.
    ShortcutBar& b = bar(window);
    for (int g = 1; g <= b.GroupCount(); ++g)
        if (b.GroupKey(g) == group && b.CurrentGroup() != g)
            Gui::click(b.GroupButton(g));
    // If no group had the key, the current group is unchanged and this comparison fails before any
    // item is clicked.
    QCOMPARE(b.CurrentGroupKey(), group);
    // ItemButton takes a position within the shown group, so the item's position in the current
    // group is also the index of its button.
    for (int i = 1; i <= b.ItemCount(b.CurrentGroup()); ++i)
        if (b.ItemKey(b.CurrentGroup(), i) == key) {
            Gui::click(b.ItemButton(i));
            return;
        }
    // Reached only when the shown group has no item with the key.
    QFAIL(qPrintable("no item " + key));
}
} // namespace

class TestShortcutBar : public QObject {
    Q_OBJECT
    MainWindowSession session;

    // TagCase is stored before the window starts so the started window reads it; the snippet rows
    // compare "lower" and "upper" through this parameter.
    MainWindow& start(const QString& tagCase = "upper")
    {
        Settings::Save("Miscellaneous", "TagCase", tagCase);
        return session.startForTable();
    }

    // A blank document holding the text, the given characters selected with the keys.
    TextControl* document(const QString& text, int from = -1, int length = 0)
    {
        // Ctrl+End first puts the caret at the end of the text; with a start given, Ctrl+Home and
        // Right presses place the caret and Shift+Right extends the selection, e.g. text "x" with
        // from 0 and length 1 selects "x". The window is activated and the box focused first
        // because the keys go to whichever widget has the focus.
        DocumentWindow* form = NewBlankDocument();
        TextControl* box = form->textControl();
        box->setText(text);
        QApplication::setActiveWindow(form->window());
        box->setFocus();
        keyIntoFocus(Qt::Key_End, Qt::ControlModifier);
        if (from >= 0) {
            keyIntoFocus(Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < from; ++i)
                keyIntoFocus(Qt::Key_Right);
            for (int i = 0; i < length; ++i)
                keyIntoFocus(Qt::Key_Right, Qt::ShiftModifier);
        }
        return box;
    }

private slots:
    // Other tables are left, settings reset, the main menu box and tip of the day switched off and
    // the scripted UI's records cleared before each test, so nothing stored or recorded by one
    // test reaches the next.
    void init()
    {
        session.leaveOtherTables();
        TestEnvironment::current().resetSettings();
        Settings::Save("Miscellaneous", "MainMenuBox", "off");
        Settings::Save("Miscellaneous", "TipOfTheDay", "off");
        ui().clear();
    }
    void cleanup() { session.endRow(); }

    // Five groups: captions equal keys, only the first group has display mode 0 and the others 1,
    // and the counts 5, 5, 12, 9 and 1 give 32 items in all.
    void groupsAndItems()
    {
        MainWindow& window = session.start();
        ShortcutBar& b = bar(window);
        QCOMPARE(b.GroupCount(), 5);
        QStringList groups;
        QList<int> counts;
        for (int g = 1; g <= 5; ++g) {
            groups << b.GroupKey(g);
            counts << b.ItemCount(g);
            QCOMPARE(b.GroupCaption(g), b.GroupKey(g));
            QCOMPARE(b.DisplayMode(g), g == 1 ? 0 : 1);
        }
        QCOMPARE(groups, (QStringList{"Help", "Tables", "Forms", "Scripting", "Custom"}));
        QCOMPARE(counts, (QList<int>{5, 5, 12, 9, 1}));
        QCOMPARE(b.CurrentGroup(), 1);   // nothing stored: Help
        QCOMPARE(keysOf(b, 1), (QStringList{"HowToUse", "HowToCreate", "HowToUpload", "HTMLReference", "HelpfulWebSites"}));
        QCOMPARE(keysOf(b, 4), (QStringList{"Script tags", "JSFunction", "JSIfElse", "JSForNext", "JSDoWhile", "JSswitch",
                                            "ASP%", "ASP%=", "IncludeFile"}));
        // The shown texts carry leading spaces by group: two in Tables and Forms, one in Scripting
        // and Custom, none in Help.
        QCOMPARE(b.Item(2, 3)->text(), QString("  Table Heading <TH>"));
        QCOMPARE(b.Item(3, 1)->text(), QString("  Text input box"));
        QCOMPARE(b.Item(3, 12)->text(), QString("  Form Wizard..."));
        QCOMPARE(b.Item(4, 1)->text(), QString(" Script tags <SCRIPT>..."));
        QCOMPARE(b.Item(4, 9)->text(), QString(" <!--#include file"));
        QCOMPARE(b.Item(1, 3)->text(), QString("How to upload your Web page to the Internet"));
        QCOMPARE(b.Item(5, 1)->text(), QString(" Add custom button..."));
        // Every item shows a picture.
        for (int g = 1; g <= 5; ++g) {
            // The header is clicked first because ItemButton only reaches the buttons of the group
            // now shown.
            Gui::click(b.GroupButton(g));
            for (int i = 1; i <= b.ItemCount(g); ++i)
                QVERIFY2(!b.ItemButton(i)->icon().isNull(), qPrintable(b.ItemKey(g, i)));
        }
    }

    void theGroupIsKept()
    {
        // "3" is a 1-based position, so the bar opens on the third group, Forms; clicking the
        // fourth header and closing stores "4".
        Settings::Save("Miscellaneous", "DefaultShortcutBarGroup", "3");
        MainWindow& window = session.start();
        QCOMPARE(bar(window).CurrentGroupKey(), QString("Forms"));
        Gui::click(bar(window).GroupButton(4));
        QVERIFY(session.close());
        QCOMPARE(Settings::Read("Miscellaneous", "DefaultShortcutBarGroup"), QString("4"));

        // A position that names no group leaves Help.
        Settings::Save("Miscellaneous", "DefaultShortcutBarGroup", "9");
        MainWindow& again = session.start();
        QCOMPARE(bar(again).CurrentGroupKey(), QString("Help"));
        // Stored also when the window closes minimised, while its layout is not.
        Gui::click(bar(again).GroupButton(2));
        // A width is stored before the minimised close; reading it back unchanged shows that the
        // group is written on that close but the layout is not.
        Settings::Save("Window", "FileListWidth", "4000");
        again.showMinimized();
        QVERIFY(session.close());
        QCOMPARE(Settings::Read("Miscellaneous", "DefaultShortcutBarGroup"), QString("2"));
        QCOMPARE(Settings::Read("Window", "FileListWidth"), QString("4000"));
    }

    void snippets_data()
    {
        // Each row gives the item to click, the tag case, the selection made before the click, and
        // the expected text, caret and selection length afterwards.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tagCase");
        QTest::addColumn<int>("from");     // -1: nothing selected, the caret at the end
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected");

        const QString forHead = "for (var i = startvalue; i <= maxvalue; i++)\r\n{\r\n\t";
        // forHead is 50 characters ("for (var i = startvalue; i <= maxvalue; i++)" is 44, then CR
        // LF, brace, CR LF, tab), so the caret ends just after the tab inside the braces; the
        // lower-case row gives the same text, since script snippets ignore the tag case.
        QTest::newRow("JSForNext") << "Scripting" << "JSForNext" << "upper" << -1 << 0 << forHead + "\r\n}" << int(forHead.size()) << 0;
        QTest::newRow("JSForNext lower") << "Scripting" << "JSForNext" << "lower" << -1 << 0 << forHead + "\r\n}" << int(forHead.size()) << 0;
        // "function functionName()" is 23 characters and CR LF, brace, CR LF, tab add 6, so the
        // selected x sits at 29 and stays selected inside the body.
        QTest::newRow("JSFunction around x") << "Scripting" << "JSFunction" << "upper" << 0 << 1
                                             << "function functionName()\r\n{\r\n\tx\r\n}" << 29 << 1;
        // "if (condition)" is 14 characters plus the same 6, so the caret lands at 20, in the
        // first branch.
        QTest::newRow("JSIfElse") << "Scripting" << "JSIfElse" << "upper" << -1 << 0
                                  << "if (condition)\r\n{\r\n\t\r\n} else if {\r\n\r\n} else {\r\n\r\n}" << 20 << 0;
        // "do {" plus CR LF and a tab puts the caret at 7.
        QTest::newRow("JSDoWhile") << "Scripting" << "JSDoWhile" << "upper" << -1 << 0 << "do {\r\n\t\r\n} while(condition)" << 7 << 0;
        const QString switchText = "switch(expression)\r\n{\r\n\tcase label1:\r\n\t\t\r\n\t\tbreak;\r\n\r\n\tcase label2:\r\n\t\t\r\n"
                                   "\t\tbreak;\r\n\r\n\tdefault:\r\n\t\t\r\n}";
        // For switch the caret goes after the whole snippet; with x selected, the snippet goes in
        // before it and x stays selected right after it.
        QTest::newRow("JSswitch") << "Scripting" << "JSswitch" << "upper" << -1 << 0 << switchText << int(switchText.size()) << 0;
        QTest::newRow("JSswitch before x") << "Scripting" << "JSswitch" << "upper" << 0 << 1 << switchText + "x"
                                           << int(switchText.size()) << 1;
        // "<!--#include file=" plus the opening quote is 19 characters, so the caret sits between
        // the two quotes.
        QTest::newRow("IncludeFile") << "Scripting" << "IncludeFile" << "lower" << -1 << 0 << "<!--#include file=\"\" -->" << 19 << 0;
        QTest::newRow("ASP% ") << "Scripting" << "ASP%" << "upper" << -1 << 0 << "<%%>" << 2 << 0;
        // "<%=" is 3 characters, so the wrapped x starts at 3 and stays selected.
        QTest::newRow("ASP%= around x") << "Scripting" << "ASP%=" << "lower" << 0 << 1 << "<%=x%>" << 3 << 1;
        // Tag pairs follow the tag case: lower gives "<td>", upper "<TH>", and the caret or
        // selection starts right after the start tag (4 or 7).
        QTest::newRow("TD lower") << "Tables" << "TD" << "lower" << -1 << 0 << "<td></td>" << 4 << 0;
        QTest::newRow("TH around x") << "Tables" << "TH" << "upper" << 0 << 1 << "<TH>x</TH>" << 4 << 1;
        QTest::newRow("TABLE lower") << "Tables" << "TABLE" << "lower" << -1 << 0 << "<table></table>" << 7 << 0;
    }

    void snippets()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, tagCase);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selected);
        MainWindow& window = start(tagCase);
        // The document holds "x" only for rows that select something; otherwise it starts empty.
        TextControl* box = document(from < 0 ? QString() : QString("x"), from, length);
        clickItem(window, group, key);
        QCOMPARE(box->Text(), text);
        QCOMPARE(box->SelStart(), caret);
        QCOMPARE(box->SelLength(), selected);
        // After the click the focus must be back in the text, not on the bar's button.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    }

    // A word typed into an opened page and selected with Shift+Left is still
    // selected once the window's events have run after an item's pair wraps
    // it, also when the pair's texts hold line breaks and when the page
    // keeps its mixed breaks as read: the next pair (Ctrl+B) goes around it,
    // and a key typed then replaces it.
    void aWrappedWordStaysSelected_data()
    {
        // Each pair item gets two rows, one for an all CR LF page and one for a page kept with
        // mixed breaks.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("kept");
        const std::pair<const char*, const char*> pairs[] = {
            {"Scripting", "JSFunction"}, {"Scripting", "JSIfElse"}, {"Scripting", "JSForNext"},
            {"Scripting", "JSDoWhile"},  {"Scripting", "ASP%"},     {"Tables", "TH"},
        };
        for (const auto& [group, key] : pairs) {
            QTest::addRow("%s, CR LF page", key) << group << key << false;
            QTest::addRow("%s, page kept with mixed breaks", key) << group << key << true;
        }
    }
    void aWrappedWordStaysSelected()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(bool, kept);
        MainWindow& window = start("lower");
        const QString path = TestEnvironment::current().newFolder("wrapped") + "/page.htm";
        // The kept page has a lone LF after its first line and CR CR LF after its second; the
        // other page uses CR LF throughout.
        writeBytes(path, kept ? QByteArray("<p>one</p>\n<p>two</p>\r\r\n") : QByteArray("<p>one</p>\r\n<p>two</p>\r\n\r\n"));
        ui().answerFile({path});
        window.FrameAction(MenuItem::OpenDocuments)->trigger();
        DocumentWindow* form = ActiveForm();
        QVERIFY(form && form->Caption() == path);
        // The mixed page must open in verbatim format, or the rows marked kept would test nothing
        // different.
        QCOMPARE(form->Format().verbatim, kept);
        TextControl* box = form->textControl();
        // The item's group shown, then back to the page: at the end of its
        // first line (before its lone LF in the kept page), a word selected.
        ShortcutBar& b = bar(window);
        // The group is shown here, before the word is selected, so the later clickItem only clicks
        // the item and no header click comes between the selection and the pair.
        for (int g = 1; g <= b.GroupCount(); ++g)
            if (b.GroupKey(g) == group && b.CurrentGroup() != g)
                Gui::click(b.GroupButton(g));
        QApplication::setActiveWindow(form->window());
        box->setFocus();
        // Ctrl+Home then End puts the caret at the end of "<p>one</p>"; the typed Q is then
        // selected with Shift+Left.
        keyIntoFocus(Qt::Key_Home, Qt::ControlModifier);
        keyIntoFocus(Qt::Key_End);
        typeIntoFocus("Q");
        keyIntoFocus(Qt::Key_Left, Qt::ShiftModifier);
        const QByteArray before = box->Utf8Text();

        clickItem(window, group, key);
        // The short wait lets queued events run; the selection must survive them.
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QCOMPARE(box->SelText(), QString("Q"));
        // Ctrl+B is the second pair and must wrap the still-selected Q in "<b>" and "</b>".
        keyIntoFocus(Qt::Key_B, Qt::ControlModifier);
        QTest::qWait(20);
        QCOMPARE(box->SelText(), QString("Q"));
        // Both pairs went in around it, the item's line breaks the page's first kind.
        const std::optional<ShortcutPair> pair = ShortcutTagPair(key);
        QVERIFY(pair);
        const QString around = box->WithTypedLineBreaks(ApplyTagCase(pair->start, false)) + "<b>Q</b>"
                             + box->WithTypedLineBreaks(ApplyTagCase(pair->end, false));
        const QByteArray wrapped = box->Utf8Text();
        QCOMPARE(wrapped, QByteArray(before).replace("Q", around.toUtf8()));
        // The typed key replaces the selected Q, leaving "<b>Z</b>".
        typeIntoFocus("Z");
        QTest::qWait(20);
        QCOMPARE(box->Utf8Text(), QByteArray(wrapped).replace("<b>Q</b>", "<b>Z</b>"));
    }

    void repeatAfterAPair()
    {
        MainWindow& window = start("lower");
        TextControl* box = document(QString());
        clickItem(window, "Tables", "TD");
        QCOMPARE(box->Text(), QString("<td></td>"));
        // F9 repeats the last pair at the caret, which sits after "<td>": the text becomes
        // "<td><td></td></td>" and the caret 8, after the second start tag.
        keyIntoFocus(Qt::Key_F9);
        QCOMPARE(box->Text(), QString("<td><td></td></td>"));
        QCOMPARE(box->SelStart(), 8);
    }

    void customButtons()
    {
        // Buttons are stored by number; button 7 gets no end tag, so it inserts a single text.
        Settings::Save("CustomButtons", "ButtonName3", "Bold Red");
        Settings::Save("CustomButtons", "ButtonStartTag3", "<FONT COLOR=\"RED\"><B>");
        Settings::Save("CustomButtons", "ButtonEndTag3", "</B></FONT>");
        Settings::Save("CustomButtons", "ButtonName7", "Rule");
        Settings::Save("CustomButtons", "ButtonStartTag7", "<HR SIZE=\"2\">");
        MainWindow& window = start("lower");
        ShortcutBar& b = bar(window);
        // The Add custom button item comes first, then the stored buttons in number order, each
        // shown by its stored name.
        QCOMPARE(keysOf(b, 5), (QStringList{"Add custom button", "CustomButton3", "CustomButton7"}));
        QCOMPARE(b.Item(5, 2)->text(), QString("Bold Red"));
        QCOMPARE(b.Item(5, 3)->text(), QString("Rule"));

        // Two texts wrap the selection exactly as stored.
        TextControl* box = document("x", 0, 1);
        clickItem(window, "Custom", "CustomButton3");
        QCOMPARE(box->Text(), QString("<FONT COLOR=\"RED\"><B>x</B></FONT>"));
        QCOMPARE(box->SelText(), QString("x"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));

        // One text goes in alone, the caret after it; F9 repeats the pair before it.
        box->setText(QString());
        // The TD click gives F9 a pair to repeat; its output is cleared before the custom button
        // is clicked.
        clickItem(window, "Tables", "TD");
        box->setText(QString());
        clickItem(window, "Custom", "CustomButton7");
        QCOMPARE(box->Text(), QString("<HR SIZE=\"2\">"));
        // "<HR SIZE="2">" is 13 characters, so the caret ends just after it.
        QCOMPARE(box->SelStart(), 13);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        keyIntoFocus(Qt::Key_F9);
        // F9 repeats the TD pair and not the custom text, so "<td></td>" follows the rule.
        QCOMPARE(box->Text(), QString("<HR SIZE=\"2\"><td></td>"));

        // The host's reload follows the stored buttons.
        Settings::Save("CustomButtons", "ButtonName3", "");
        Settings::Save("CustomButtons", "ButtonName12", "Twelve");
        Host().LoadCustomButtons();
        QCOMPARE(keysOf(b, 5), (QStringList{"Add custom button", "CustomButton7", "CustomButton12"}));

        // A name holding "&" is shown as typed: the "&" is not taken as an
        // access key (which hid it and underlined the next character).
        Settings::Save("CustomButtons", "ButtonName4", "Q & A");
        Settings::Save("CustomButtons", "ButtonName5", "R&D");
        Host().LoadCustomButtons();
        // After the reload the Custom group holds Add custom button, buttons 4, 5, 7 and 12, so
        // positions 2 and 3 are "Q & A" and "R&D"; clicking an item there makes sure that group is
        // the one shown.
        clickItem(window, "Custom", "CustomButton4");
        for (int i = 2; i <= 3; ++i) {
            const QString shown = b.ItemButton(i)->text();
            // mnemonic() is empty only when no single "&" marks an access key, so the shown text
            // must double each "&", e.g. "R&&D", which turns back into the stored "R&D" once "&&"
            // is replaced.
            QVERIFY2(QKeySequence::mnemonic(shown).isEmpty(), qPrintable(shown));
            QCOMPARE(QString(shown).replace("&&", "&"), b.Item(5, i)->text());
        }
        QCOMPARE(b.Item(5, 2)->text(), QString("Q & A"));
    }

    void dialogsAndHelp()
    {
        QList<std::pair<QString, QVariant>> opened;
        // Each dialog name is registered with a recorder that appends the name and its argument
        // instead of showing anything.
        for (const QString& name : {QString(DialogName::Preferences), QString(DialogName::TableWizard),
                                   QString(DialogName::FormWizard), QString(DialogName::ScriptTags)})
            Dialogs::Register(name, [&opened, name](const QVariant& argument) { opened.append({name, argument}); });
        MainWindow& window = start();

        // No document: the Tables items do nothing, silently; Add custom button and help still act.
        clickItem(window, "Tables", "TD");
        clickItem(window, "Tables", "TableWizard");
        QVERIFY(opened.isEmpty());
        QVERIFY(ui().messages.isEmpty());
        // Add custom button opens the preferences dialog in mode 3 even without a document.
        clickItem(window, "Custom", "Add custom button");
        clickItem(window, "Custom", "Add custom button");
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[1].first, QString(PreferencesDialog::WindowName));
        QCOMPARE(DialogArg::ModeOf(opened[1].second), std::optional<int>(3));
        clickItem(window, "Help", "HTMLReference");
        HelpWindow* help = window.findChild<HelpWindow*>();
        QVERIFY(help && help->isVisible());
        // The HTML reference opens the help window on topic 33.
        QCOMPARE(help->Topic(), 33);
        clickItem(window, "Help", "HelpfulWebSites");
        QCOMPARE(ui().openedUrls.size(), 1);
        // Helpful web sites opens a local file under resources, and that file must exist.
        QVERIFY(ui().openedUrls.front().toLocalFile().endsWith("/resources/helpfulsites.html"));
        QVERIFY(QFile::exists(ui().openedUrls.front().toLocalFile()));

        // With a document: the dialogs by name, a form field with its type.
        opened.clear();
        DocumentWindow* form = NewBlankDocument();
        clickItem(window, "Help", "HowToUpload");
        // With a document open, help sets the document's context id and the help window to the
        // same topic, 42.
        QCOMPARE(form->HelpContextID, 42);
        QCOMPARE(help->Topic(), 42);
        clickItem(window, "Tables", "TableWizard");
        clickItem(window, "Forms", "Password box");
        clickItem(window, "Forms", "JavaScript button");
        clickItem(window, "Forms", "FormWizard");
        clickItem(window, "Scripting", "Script tags");
        // Five clicks, five dialogs: Password box and JavaScript button both open the form wizard
        // with modes 3 and 10, while the Form Wizard item opens it with no argument at all.
        QCOMPARE(opened.size(), 5);
        QCOMPARE(opened[0].first, QString(DialogName::TableWizard));
        QCOMPARE(opened[1].first, QString(FormWizard::WindowName));
        QCOMPARE(DialogArg::ModeOf(opened[1].second), std::optional<int>(3));
        QCOMPARE(DialogArg::ModeOf(opened[2].second), std::optional<int>(10));
        QCOMPARE(opened[3].first, QString(FormWizard::WindowName));
        QVERIFY(!opened[3].second.isValid());
        QCOMPARE(opened[4].first, QString(ScriptTagsDialog::WindowName));
    }

    void aSplitterDroppedOnTheBar()
    {
        Settings::Save("Miscellaneous", "AlignFileListLeft", "1");
        MainWindow& window = session.start();
        // Drop positions are in pixels while the side bar's Width is in twips, hence the product
        // with TwipsPerPixel.
        const int tpp = window.TwipsPerPixel();
        QVERIFY(Drop(&bar(window), QPoint(167, 40), SideBarRules::kVsplitter));
        QCOMPARE(window.sideBar()->Width(), float(167 * tpp));
        // Dropping the error pane's title on the shortcut bar leaves the width as set by the
        // splitter drop.
        QVERIFY(Drop(&bar(window), QPoint(120, 40), SideBarRules::kErrorTitle));
        QCOMPARE(window.sideBar()->Width(), float(167 * tpp));
    }
};

CORVANE_TEST_MAIN(TestShortcutBar)
#include "test_shortcutbar.moc"
