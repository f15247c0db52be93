// Typing into a document window: the modified flag and the read-outs, block
// indent and outdent with Tab, the indentation kept after Enter, Ctrl+Space
// and Ctrl+comma, the typing colours, the Edit menu's commands, the context
// menu and Refresh Tag Colors.

#include "MainWindowSession.h"

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/TypingAids.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>

namespace {
// Two distinct non-zero colour values that are saved into the settings and passed to ColorizeTags.
// colorsOf maps them to 't' and 'q', so they must differ from each other and from 0, which reads
// as black.
constexpr std::int32_t kTagColor = 0x0000C0;
constexpr std::int32_t kQuoteColor = 0x008000;

// Builds a string with one letter per character of the text, so a test can compare colours against
// a literal of the same length. For example, "<b>x" coloured by ColorizeTags reads "tttk".
QString colorsOf(TextControl* box)
{
    // One letter per character: t tag colour, q quote colour, k black, ? other.
    QString out;
    for (int i = 0; i < box->TextLength(); ++i) {
        // A character's colour is reached through its style index and the format of that style,
        // not read from the character directly.
        const std::int32_t color = box->FormatOfStyle(box->StyleAt(i)).color;
        out += color == kTagColor ? u't' : color == kQuoteColor ? u'q' : color == 0 ? u'k' : u'?';
    }
    return out;
}
} // namespace

// Qt Test runs each private slot as a test. Slots with a matching _data slot run once per row. All
// tests share one MainWindowSession, and document() is what starts it for each test.
class TestTyping : public QObject {
    Q_OBJECT
    MainWindowSession session;

    // The first document of a fresh session holding the text, not modified, with the focus.
    // One main window for all rows of a table.
    TextControl* document(const QString& text, int caret = -1)
    {
        // currentDataTag is non-null only while a row of a _data table runs. Table rows therefore
        // reuse the session's window and get a new blank document each time, while plain tests
        // start a fresh session.
        if (QTest::currentDataTag()) {
            session.startForTable();
            NewBlankDocument();
        } else {
            session.start();
        }
        DocumentWindow* form = session.active();
        TextControl* box = form->textControl();
        box->setText(text);
        // The default caret of -1 puts the caret after the last character; for example,
        // document("abc") leaves SelStart at 3.
        box->setSelStart(caret < 0 ? box->TextLength() : caret);
        // The flag is cleared after setText, so each test sees only the changes its own keys make.
        // The Save-button and Modified checks depend on this.
        form->SetModified(false);
        // Key clicks sent to QApplication::focusWidget() reach the box only because it holds the
        // focus here.
        box->setFocus();
        return box;
    }
    // These are status bar panels: the tests read 1 for the hint, 3 for the byte count and 4 for
    // the caret's line.
    QString panel(int n) const { return session.window->statusPanels()->Text(n); }

private slots:
    // Runs before every test function and every data row, so settings saved by one test do not
    // reach the next.
    void init()
    {
        session.leaveOtherTables();
        TestEnvironment::current().reset();
    }
    // Runs after every function or row. cleanupTestCase runs once after the last test and stops
    // the session.
    void cleanup() { session.endRow(); }
    void cleanupTestCase() { session.stop(); }

    // Alt with a letter is a menu's access key: one that no menu owns types
    // nothing into the page (the letter went in, and marked the page changed).
    void anAltKeyThatNoMenuOwnsTypesNothing()
    {
        TextControl* box = document("abc");
        // Neither Alt+Q nor Alt+Shift+7 belongs to a menu, so both go to the text box and must be
        // swallowed there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(box->Text(), QString("abc"));
        QVERIFY(!Documents().Slot(session.active()->Tag()).Modified);
        // Alt with a key that is no text still does its work.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), "x");
        // The caret began at 3, the end of "abc". Alt+Shift+Left selected "c", and typing replaced
        // that selection, so the text is "abx".
        QCOMPARE(box->Text(), QString("abx"));   // Alt+Shift+Left took the "c" into a block
    }

    void typingMarksTheDocumentAndShowsSizeAndLine()
    {
        TextControl* box = document("");
        // Save is disabled at first because document() cleared the modified flag.
        QVERIFY(!session.window->toolbars()->SaveEnabled());
        QTest::keyClicks(box, "ab");
        QVERIFY(Documents().Slot(session.active()->Tag()).Modified);
        QVERIFY(session.window->toolbars()->SaveEnabled());
        // The bytes a save writes: the final line break of a new page included.
        QCOMPARE(panel(3), QString(" 4 bytes"));
        // After "ab", Return and "c" the text is "ab\r\nc", 5 characters, plus 2 for the final
        // break a save adds, which gives 7.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "c");
        QCOMPARE(panel(3), QString(" 7 bytes"));   // a line break counts two
        // The line number is 1-based and padded to two places.
        QCOMPARE(panel(4), QString("Line:  2"));
        // Moving the caret shows its line when the key comes up.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(panel(4), QString("Line:  1"));
    }

    void tabWithoutABlockTypesATab_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        // The text is "abc\r\nde". With the caret at 1, Tab inserts a tab in front of "b".
        QTest::newRow("Tab, nothing selected") << int(Qt::Key_Tab) << 1 << 0 << "a\tbc\r\nde";
        // The selection "bc" (1 to 3) lies within one line, so Tab replaces it with a tab instead
        // of indenting a block.
        QTest::newRow("Tab, selection in one line") << int(Qt::Key_Tab) << 1 << 2 << "a\t\r\nde";
        // Shift+Tab without a multi-line selection types a tab exactly as Tab does.
        QTest::newRow("Shift+Tab, nothing selected") << int(Qt::Key_Backtab) << 1 << 0 << "a\tbc\r\nde";
        QTest::newRow("Shift+Tab, selection in one line") << int(Qt::Key_Backtab) << 1 << 2 << "a\t\r\nde";
    }
    void tabWithoutABlockTypesATab()
    {
        QFETCH(int, key);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        TextControl* box = document("abc\r\nde", selStart);
        box->setSelLength(selLength);
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so the click is sent in that form.
        QTest::keyClick(box, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(box->Text(), expected);
        QCOMPARE(box->SelLength(), 0);
        // In every row the caret lands just after the new tab, at 2, with nothing selected.
        QCOMPARE(box->SelStart(), 2);
    }

    void blockIndentAndOutdent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<bool>("outdent");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("newLength");
        QTest::newRow("indent three lines") << "a\r\nb\r\nc\r\nd" << 0 << 9 << false << "\ta\r\n\tb\r\n\tc\r\n\td" << 12;
        // Outdent removes one leading tab from each of the first three lines, so the selection
        // shrinks from 12 to 9.
        QTest::newRow("outdent three lines") << "\ta\r\n\tb\r\n\tc\r\n\td" << 0 << 12 << true << "a\r\nb\r\nc\r\n\td" << 9;
        // A line with no leading tab is left as it is, while the other two lines lose theirs. The
        // text length goes from 9 to 7, and so does the selection.
        QTest::newRow("outdent, first line without tab") << "a\r\n\tb\r\n\tc" << 0 << 9 << true << "a\r\nb\r\nc" << 7;
        // selStart 4 is between "a" and "b". The block starts at that line's start, 3, and the new
        // selection "\tab\r\n\tcd" is 8 long.
        QTest::newRow("indent from the middle of a line") << "x\r\nab\r\ncd" << 4 << 5 << false << "x\r\n\tab\r\n\tcd" << 8;
    }
    void blockIndentAndOutdent()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(bool, outdent);
        QFETCH(QString, expected);
        QFETCH(int, newLength);
        TextControl* box = document(text, selStart);
        box->setSelLength(selLength);
        if (outdent)
            QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);   // what Qt makes of Shift+Tab
        else
            QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->Text(), expected);
        // The selection moves back to the start of the line holding the old selStart; in the last
        // row 4 becomes 3.
        QCOMPARE(box->SelStart(), LineStartBefore(text, selStart));
        QCOMPARE(box->SelLength(), newLength);
        QVERIFY(Documents().Slot(session.active()->Tag()).Modified);
        // One Undo takes the whole block operation back.
        session.active()->Action(MenuItem::Undo)->trigger();
        QCOMPARE(box->Text(), text);
    }

    void blockIndentKeepsTheColours()
    {
        TextControl* box = document("<b>x</b>\r\n<i>y</i>\r\nz");
        // Only the tag colour is set; the other colours passed are 0.
        ColorizeTags(box, kTagColor, 0, 0, 0, 0);
        const QString before = colorsOf(box);
        box->setSelStart(0);
        // The 18 characters cover "<b>x</b>\r\n<i>y</i>" and stop at the second line break, so "z"
        // is not indented.
        box->setSelLength(18);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->Text(), QString("\t<b>x</b>\r\n\t<i>y</i>\r\nz"));
        QString after = colorsOf(box);
        // In the new text the tabs sit at 0 and 11. Removing 11 first leaves index 0 unchanged for
        // the second removal.
        after.remove(11, 1).remove(0, 1);   // the two tabs
        QCOMPARE(after, before);
    }

    void enterKeepsTheIndentation_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("autotab");
        QTest::addColumn<QString>("expected");
        // The two leading tabs are repeated on the new line.
        QTest::newRow("two tabs") << "\t\tabc" << true << "\t\tabc\r\n\t\t";
        // Only leading tabs are copied; a tab later in the line adds nothing.
        QTest::newRow("tab in the middle") << "ab\tc" << true << "ab\tc\r\n";
        QTest::newRow("no tab") << "abc" << true << "abc\r\n";
        // With the setting off, Enter adds only the line break.
        QTest::newRow("switched off") << "\t\tabc" << false << "\t\tabc\r\n";
    }
    void enterKeepsTheIndentation()
    {
        QFETCH(QString, line);
        QFETCH(bool, autotab);
        QFETCH(QString, expected);
        // The setting is written before the document is made and before Enter is pressed.
        Settings::Save("Miscellaneous", "EnableAutotab", autotab ? "yes" : "no");
        TextControl* box = document(line);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->Text(), expected);
        QCOMPARE(box->SelStart(), box->TextLength());
        QTest::keyClicks(box, "x");
        // The caret sits after the copied tabs, so typed text continues the indented line.
        QCOMPARE(box->Text(), expected + "x");
    }

    void ctrlSpaceTypesANonBreakingSpace()
    {
        // With lower tag case the entity is typed as "&nbsp;".
        Settings::Save("Miscellaneous", "TagCase", "lower");
        // The caret at 4 with length 4 selects "word", which the entity replaces. The caret ends
        // at 4 + 6 = 10.
        TextControl* box = document("one word two", 4);
        box->setSelLength(4);
        QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(box->Text(), QString("one &nbsp; two"));
        QCOMPARE(box->SelStart(), 10);
        // Undo takes back exactly the insertion.
        session.active()->Action(MenuItem::Undo)->trigger();
        QCOMPARE(box->Text(), QString("one word two"));
    }

    void ctrlCommaTypesAspDelimiters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("newLength");
        const int ctrl = int(Qt::ControlModifier), ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        // "<%%>" goes in at 2, and the caret lands between the delimiters at 4.
        QTest::newRow("Ctrl+comma") << int(Qt::Key_Comma) << ctrl << 0 << "ab<%%>cd" << 4 << 0;
        // A selected "cd" is wrapped instead of replaced, and it stays selected at 4 with length
        // 2.
        QTest::newRow("Ctrl+comma, word selected") << int(Qt::Key_Comma) << ctrl << 2 << "ab<%cd%>" << 4 << 2;
        // Shift adds "=" after the opening delimiter, so the caret lands at 5.
        QTest::newRow("Ctrl+Shift+comma") << int(Qt::Key_Comma) << ctrlShift << 0 << "ab<%=%>cd" << 5 << 0;
        // Some layouts report Ctrl+Shift+comma as Key_Less; that key must do the same as
        // Ctrl+Shift+comma.
        QTest::newRow("Ctrl+Shift+comma as Ctrl+<") << int(Qt::Key_Less) << ctrlShift << 2 << "ab<%=cd%>" << 5 << 2;
    }
    void ctrlCommaTypesAspDelimiters()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        QFETCH(int, selStart);
        QFETCH(int, newLength);
        TextControl* box = document("abcd", 2);
        box->setSelLength(selLength);
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->Text(), expected);
        QCOMPARE(box->SelStart(), selStart);
        QCOMPARE(box->SelLength(), newLength);
    }

    void typingColoursFollowTagsAndQuotes_data()
    {
        QTest::addColumn<QString>("colorTags");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("colors");
        QTest::newRow("tag with a quoted value")
            << "on" << "<a href=\"x\">t" << "ttttttttqqqtk";
        QTest::newRow("apostrophes") << "on" << "<i id='b'>c" << "ttttttqqqtk";
        // Quotes outside a tag are plain text and stay black.
        QTest::newRow("quotes in plain text") << "on" << "say \"hi\"" << "kkkkkkkk";
        QTest::newRow("colouring off") << "off" << "<a href=\"x\">t" << "kkkkkkkkkkkkk";
    }
    void typingColoursFollowTagsAndQuotes()
    {
        QFETCH(QString, colorTags);
        QFETCH(QString, typed);
        QFETCH(QString, colors);
        // All three colour settings are saved before the document opens and before any key is
        // typed.
        Settings::Save("ColoredTags", "ColorTags", colorTags);
        Settings::Save("ColoredTags", "HTMLTagColor", QString::number(kTagColor));
        Settings::Save("ColoredTags", "QuoteTagColor", QString::number(kQuoteColor));
        TextControl* box = document("");
        QTest::keyClicks(box, typed);
        QCOMPARE(box->Text(), typed);
        QCOMPARE(colorsOf(box), colors);
    }

    void keysDoNothingWhileTheFindBoxHasTheFocus()
    {
        TextControl* box = document("\t\tabc");
        // While this shared flag is set, Enter inserts only a plain line break and the leading
        // tabs are not copied.
        shared.FindBoxHasFocus = true;
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->Text(), QString("\t\tabc\r\n"));
        // Coming back into the text ends that state.
        box->clearFocus();
        box->setFocus();
        QVERIFY(!shared.FindBoxHasFocus);
        // With the caret at 5, the end of "\t\tabc", Enter now copies the two tabs. This adds
        // "\r\n\t\t" ahead of the break typed earlier.
        box->setSelStart(5);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->Text(), QString("\t\tabc\r\n\t\t\r\n"));
    }

    void undoTakesBackAnInsertionWhole()
    {
        // Upper tag case makes the inserted tags "<B>" and "</B>".
        Settings::Save("Miscellaneous", "TagCase", "upper");
        TextControl* box = document("");
        QTest::keyClicks(box, "abc");
        box->setSelStart(1);
        box->setSelLength(1);
        // The first physical-style item wraps the selected "b" in bold tags.
        session.active()->Action(MenuItem::Numbered(MenuItem::PhysicalStyle, 0))->trigger();
        QCOMPARE(box->Text(), QString("a<B>b</B>c"));
        // One Undo removes both tags together.
        session.active()->Action(MenuItem::Undo)->trigger();
        QCOMPARE(box->Text(), QString("abc"));
        // The typing before the insertion is out of reach.
        session.active()->Action(MenuItem::Undo)->trigger();
        QCOMPARE(box->Text(), QString("abc"));
    }

    void cutCopyPasteAndSelectAll()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        TextControl* box = document("one two three", 4);
        DocumentWindow* form = session.active();
        // Caret 4 with length 3 selects "two".
        box->setSelLength(3);
        form->Action(MenuItem::Copy)->trigger();
        QCOMPARE(clipboard->text(), QString("two"));
        QCOMPARE(box->Text(), QString("one two three"));
        form->Action(MenuItem::Cut)->trigger();
        QCOMPARE(clipboard->text(), QString("two"));
        // Cut removes only "two", leaving the two spaces that were around it.
        QCOMPARE(box->Text(), QString("one  three"));
        box->setSelStart(0);
        box->setSelLength(3);
        // Paste replaces the selected "one" with "two" and leaves the caret after it, at 3.
        form->Action(MenuItem::Paste)->trigger();
        QCOMPARE(box->Text(), QString("two  three"));
        QCOMPARE(box->SelStart(), 3);

        // Nothing selected: Copy and Cut empty the clipboard.
        form->Action(MenuItem::Copy)->trigger();
        QVERIFY(clipboard->text().isEmpty());
        // The clipboard is filled first, so an empty clipboard afterwards shows that Cut emptied
        // it.
        clipboard->setText("x");
        form->Action(MenuItem::Cut)->trigger();
        QVERIFY(clipboard->text().isEmpty());
        QCOMPARE(box->Text(), QString("two  three"));
        // An empty clipboard pastes nothing and removes the selection.
        box->setSelLength(1);
        form->Action(MenuItem::Paste)->trigger();
        QCOMPARE(box->Text(), QString("two three"));

        form->Action(MenuItem::SelectAll)->trigger();
        QCOMPARE(box->SelStart(), 0);
        // Select All covers the whole text, from 0 to TextLength.
        QCOMPARE(box->SelLength(), box->TextLength());
    }

    void pastedTextTakesTheFormatAtTheCaret()
    {
        TextControl* box = document("<b>", 3);
        ColorizeTags(box, kTagColor, 0, 0, 0, 0);
        box->setSelStart(3);
        // Setting the caret's colour to black means the pasted text takes black, not the tag
        // colour of the "<b>" before it.
        box->setSelColor(0);
        QGuiApplication::clipboard()->setText("plain\r\ntext");
        session.active()->Action(MenuItem::Paste)->trigger();
        QCOMPARE(box->Text(), QString("<b>plain\r\ntext"));
        // The colours read "ttt" for "<b>" and then 11 black characters: "plain" (5), the line
        // break (2) and "text" (4).
        QCOMPARE(colorsOf(box), QString("tttkkkkkkkkkkk"));
    }

    void editMenuOrderAndCaptions()
    {
        session.start();
        QStringList items;
        // Separators are recorded as "-" and other items as objectName=text, so a single list
        // compare checks both the order and the captions.
        for (QAction* action : session.active()->editMenu()->actions())
            items << (action->isSeparator() ? QString("-") : action->objectName() + "=" + action->text());
        // Builds the expected objectName=caption entry for one item.
        const auto item = [](QLatin1StringView name, const char* caption) { return QString(name) + '=' + caption; };
        QCOMPARE(items, (QStringList{item(MenuItem::Undo, "&Undo"), "-", item(MenuItem::EditTag, "&Edit Tag..."), "-",
                                     item(MenuItem::Cut, "Cu&t                 Ctrl-X"),
                                     item(MenuItem::Copy, "&Copy              Ctrl-C"),
                                     item(MenuItem::Paste, "&Paste             Ctrl-V"),
                                     item(MenuItem::SelectAll, "&Select All       Ctrl-A"), "-",
                                     item(MenuItem::Find, "&Find..."), item(MenuItem::FindNext, "Find &Next"),
                                     item(MenuItem::Replace, "&Replace..."),
                                     item(MenuItem::GlobalFindAndReplace, "&Global Find and Replace..."), "-",
                                     item(MenuItem::WordWrap, "&Word Wrap")}));
        // The key names in the captions are text: the items carry no shortcut.
        for (QLatin1StringView name : {MenuItem::Undo, MenuItem::Cut, MenuItem::Copy, MenuItem::Paste, MenuItem::SelectAll})
            QVERIFY(session.active()->Action(name)->shortcut().isEmpty());
        // These items must be enabled; the item's name is passed as the failure message.
        for (QLatin1StringView name :
             {MenuItem::EditTag, MenuItem::Find, MenuItem::FindNext, MenuItem::Replace, MenuItem::GlobalFindAndReplace})
            QVERIFY2(session.active()->Action(name)->isEnabled(), name.data());
    }

    void rightClickShowsTheEditMenuAndMovingShowsTheHint()
    {
        TextControl* box = document("abc\r\ndef\r\nghi", 12);
        DocumentWindow* form = session.active();
        // The panel is set to something else first, so the hint can only come from the mouse move.
        session.window->SetStatusPanel(1, "other");
        QTest::mouseMove(box->viewport(), QPoint(20, 5));
        QCOMPARE(panel(1), QString("Press F1 for Help"));
        // A right click opens the document's Edit menu.
        QTest::mouseClick(box->viewport(), Qt::RightButton, {}, QPoint(20, 5));
        QVERIFY(form->editMenu()->isVisible());
        QCOMPARE(box->SelStart(), 12);   // the right button leaves the caret
        form->editMenu()->hide();
        // A click shows the caret's new line.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 3));
        QCOMPARE(box->LineFromChar(box->SelStart()), 0);
        QCOMPARE(panel(4), QString("Line:  1"));
    }

    void wordWrapFollowsTheCheckMarkOnly()
    {
        TextControl* box = document("text");
        DocumentWindow* form = session.active();
        // Word Wrap starts out checked.
        QVERIFY(form->Action(MenuItem::WordWrap)->isChecked());
        form->Action(MenuItem::WordWrap)->trigger();
        QVERIFY(!form->Action(MenuItem::WordWrap)->isChecked());
        // With wrap off, the right margin is the form's width in twips plus 60000.
        QCOMPARE(box->RightMargin(), form->width() * TextControl::kTwipsPerPixel + 60000);
        QCOMPARE(prefs.WordWrap, 0);
        form->Action(MenuItem::WordWrap)->trigger();
        // With wrap on, the margin is the box's width in twips minus 300.
        QCOMPARE(box->RightMargin(), box->width() * TextControl::kTwipsPerPixel - 300);
        QCOMPARE(prefs.WordWrap, 1);
        // prefs.WordWrap follows the check mark, but nothing is written to the settings store.
        QVERIFY(!Settings::Contains("Miscellaneous", "WordWrap"));
    }

    void refreshTagColorsChoosesThePass_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("scriptColouring");
        // The .pl and .cgi endings get the script pass.
        QTest::newRow(".pl") << "/site/cgi/form.pl" << true;
        QTest::newRow(".cgi") << "/site/cgi/form.cgi" << true;
        // The ending is compared with its letter case, so ".PL" gets the page pass.
        QTest::newRow(".PL, letter case counts") << "/site/cgi/form.PL" << false;
        QTest::newRow("page") << "/site/index.htm" << false;
    }
    void refreshTagColorsChoosesThePass()
    {
        QFETCH(QString, caption);
        QFETCH(bool, scriptColouring);
        // Colouring while typing is off, so any colour found afterwards comes from the command.
        Settings::Save("ColoredTags", "ColorTags", "off");   // the command colours all the same
        Settings::Save("ColoredTags", "HTMLTagColor", QString::number(kTagColor));
        // Index 0 is the "#" of the script line and index 8 is the "<" of "<b>". The caret is
        // placed at 3 so the test can check that it stays there.
        TextControl* box = document("# note\r\n<b>x</b>", 3);
        DocumentWindow* form = session.active();
        form->setCaption(caption);
        QCOMPARE(form->Action(MenuItem::RefreshTagColors)->shortcut(), QKeySequence(Qt::Key_F2));
        form->Action(MenuItem::RefreshTagColors)->trigger();
        const std::int32_t hashColor = box->FormatOfStyle(box->StyleAt(0)).color;
        const std::int32_t tagColor = box->FormatOfStyle(box->StyleAt(8)).color;
        // The script pass gives "#" a colour other than black and leaves the tag without the tag
        // colour. The page pass does the opposite.
        QCOMPARE(hashColor != 0, scriptColouring);
        QCOMPARE(tagColor == kTagColor, !scriptColouring);
        QVERIFY(box->isVisible());
        QCOMPARE(box->SelStart(), 3);
        // Recolouring does not mark the document changed.
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
    }

    // While F2 colours a long page the user may turn to another document and
    // type there: that document is changed, and closing it asks.
    void typingInAnotherDocumentDuringThePassCounts()
    {
        TextControl* other = document("<b>one</b>");
        DocumentWindow* otherForm = session.active();
        DocumentWindow* long_ = NewBlankDocument();
        QString text;
        // The long page is 200 copies of a 9-character piece, 1800 characters in all.
        for (int i = 0; i < 200; ++i)
            text += "<I>a</I> ";
        long_->textControl()->setText(text);
        long_->SetModified(false);
        int yields = 0;
        // The callback runs each time the colouring pass yields, and on the second yield it types
        // into the other document.
        SetColorizeSliceForTesting(100, [&] {
            if (++yields == 2)
                QTest::keyClicks(other, "typed");
        });
        long_->Action(MenuItem::RefreshTagColors)->trigger();
        // The test hook is reset with 0, so later tests colour without it.
        SetColorizeSliceForTesting(0);
        QVERIFY(yields >= 2);
        QVERIFY(other->Text().startsWith("<b>one</b>typed"));
        QVERIFY(otherForm->IsModified());
        QVERIFY(Documents().Slot(otherForm->Tag()).Modified);
        // The page being coloured is not marked changed, even though the other document is.
        QVERIFY(!long_->IsModified());
    }

    // F2 on the second window must leave that window active and its text box focused.
    void refreshTagColorsKeepsItsWindowActive()
    {
        document("<b>one</b>");
        DocumentWindow* second = NewBlankDocument();
        second->textControl()->setText("<i>two</i>");
        second->textControl()->setFocus();
        QCOMPARE(session.active(), second);
        second->Action(MenuItem::RefreshTagColors)->trigger();
        QCOMPARE(session.active(), second);
        QVERIFY(second->textControl()->hasFocus());
    }
};

// The .moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
CORVANE_TEST_MAIN(TestTyping)
#include "test_typing.moc"
