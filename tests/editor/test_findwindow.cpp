// The find and replace window on a running main window, opened and driven
// the user's way: the Edit menu's items and their keys, keys typed into the
// box that has the focus, clicks on the buttons.

#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/AppHost.h"
#include "core/Runtime.h"
#include "editor/FindReplace.h"
#include "editor/FindState.h"
#include "editor/FindReplaceWindow.h"
#include "editor/NewDocuments.h"
#include "core/MenuItemNames.h"
#include "mainwindow/MainToolbars.h"

#include <QGroupBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// Gives the scripted user interface of the current test environment; the tests read its recorded
// messages, such as the finished-searching notice and the Replace All count, instead of seeing
// real message boxes.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
}

// Each private slot is one test run by Qt Test; init resets the environment before each and
// cleanup stops the session after it, so every test starts its own main window on its first call
// to document().
class TestFindWindow : public QObject {
    Q_OBJECT
    MainWindowSession session;

    // The main window with one document holding the text, the caret at the
    // offset (and the length selected), the focus in the document's text.
    TextControl* document(const QString& text, int selStart = 0, int selLength = 0)
    {
        // The session is started only on the first call in a test; a later call, as in the test of
        // the active document, adds a second document to the same main window.
        if (!session.window) {
            // Written before start() so that the starting session already reads it.
            Settings::Save("Miscellaneous", "StartNewDoc", "0");
            session.start();
        }
        DocumentWindow* form = NewBlankDocument();
        TextControl* box = form->textControl();
        box->setText(text);
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        // Cleared after the text is set, so that a later IsModified check shows only what the find
        // and replace commands did.
        form->SetModified(false);
        // The focus must be in the text so that the Ctrl+F, F3, Ctrl+Z and Ctrl+Y keys typed next
        // reach the document's shortcuts.
        focusDocument();
        return box;
    }

    // The user clicks back into the active document.
    void focusDocument()
    {
        // What the window system has to say about a window that closed comes first.
        QCoreApplication::processEvents();
        // Making the main window active first lets setFocus take effect; the QCOMPARE then ends
        // the helper, and marks the test failed, if the focus landed anywhere else.
        QApplication::setActiveWindow(session.window.get());
        session.active()->textControl()->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(session.active()->textControl()));
    }

    void menu(QLatin1StringView item)
    {
        // Looks the item up by name on the active document; QVERIFY2 fails with that name if the
        // item is missing or disabled, and the events processed after trigger() let the window the
        // item opens show before the caller looks for it.
        QAction* action = session.active()->Action(item);
        QVERIFY2(action && action->isEnabled(), item.data());
        action->trigger();
        QCoreApplication::processEvents();
    }

    static FindReplaceWindow* window()
    {
        // Null when no find window exists, for example after Cancel or the close box. A visible
        // window is made active so that the keys and focus checks that follow concern it;
        // theWindowFollowsTheActiveDocument calls window() again for that alone.
        FindReplaceWindow* w = FindReplaceWindow::Instance();
        if (w && w->isVisible())
            QApplication::setActiveWindow(w);
        return w;
    }

    static QString selected(TextControl* box) { return box->SelText(); }

private slots:
    void init()
    {
        // Runs before each test; with cleanup stopping the session after each, no test begins with
        // the previous test's main window.
        TestEnvironment::current().reset();
    }
    void cleanup() { session.stop(); }

    void ctrlFTakesTheSelectionAndEnterFindsWhileTheWindowKeepsTheFocus()
    {
        // In this text "abc" starts at 0, the second "abc" at 9 (after "abc\r\nxyz ") and "ABC" at
        // 14; the selection of the first three characters is what Ctrl+F copies into the Find box.
        TextControl* box = document("abc\r\nxyz abc\r\nABC", 0, 3);
        keyIntoFocus(Qt::Key_F, Qt::ControlModifier);
        FindReplaceWindow* w = window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(session.window.get()));
        QCOMPARE(w->windowTitle(), QString("Find/Replace"));
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)->text(), QString("abc"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)));
        // The Find page, Down, Match Case clear.
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->currentIndex(), 0);
        QVERIFY(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)->isHidden() && Gui::child<QLabel>(*w, FindReplaceWindow::ReplaceLabel)->isHidden());
        QVERIFY(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton)->isHidden() && Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->isHidden());
        QVERIFY(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(1))->isChecked());
        QVERIFY(!Gui::child<QCheckBox>(*w, FindReplaceWindow::MatchCaseCheck)->isChecked());
        // A new search is the state in which the first Enter below finds the occurrence already
        // selected at 0 instead of going on to 9.
        QVERIFY(findState.NewSearch);

        // Emptied, the buttons go off; typed into, they come on.
        keyIntoFocus(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selected the whole Find box because it has the focus, so Delete leaves it empty.
        keyIntoFocus(Qt::Key_Delete);
        QVERIFY(!Gui::child<QPushButton>(*w, FindReplaceWindow::FindNextButton)->isEnabled() && !Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton)->isEnabled() && !Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->isEnabled());
        typeIntoFocus("ABC");
        QVERIFY(Gui::child<QPushButton>(*w, FindReplaceWindow::FindNextButton)->isEnabled() && Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton)->isEnabled() && Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->isEnabled());

        // A new search finds the selected occurrence itself, then the next ones.
        keyIntoFocus(Qt::Key_Return);
        // Match Case is clear, so "ABC" matches the lowercase "abc" selected at 0, and the next
        // two Enters reach 9 and 14.
        QCOMPARE(box->SelStart(), 0);
        QCOMPARE(box->SelLength(), 3);
        keyIntoFocus(Qt::Key_Return);
        QCOMPARE(box->SelStart(), 9);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)));
        // Both the current and the remembered search text take what was typed.
        QCOMPARE(findState.FindText, QString("ABC"));
        QCOMPARE(findState.LastFindText, QString("ABC"));
        keyIntoFocus(Qt::Key_Return);
        QCOMPARE(box->SelStart(), 14);
        keyIntoFocus(Qt::Key_Return);
        // A fourth Enter finds nothing past 14: the message is shown, the selection stays on the
        // last hit and the focus stays in the Find box.
        QCOMPARE(ui().lastMessage(), kFinishedSearching);
        QCOMPARE(box->SelStart(), 14);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)));

        // Match Case and Up, clicked.
        Gui::click(Gui::child<QCheckBox>(*w, FindReplaceWindow::MatchCaseCheck));
        QCOMPARE(findState.FindMatchCase, 1);
        Gui::click(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(0)));
        QCOMPARE(findState.FindDirection, 0);
        // Searching up from the hit at 14 with Match Case set, "abc" finds 9 and then 0; the text
        // itself is never changed by finding.
        Gui::typeInto(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox), "abc");
        keyIntoFocus(Qt::Key_Return);
        QCOMPARE(box->SelStart(), 9);
        keyIntoFocus(Qt::Key_Return);
        QCOMPARE(box->SelStart(), 0);
        QCOMPARE(box->Text(), QString("abc\r\nxyz abc\r\nABC"));
    }

    void ctrlFWithoutASelectionOffersTheLastTextSelected()
    {
        document("text");
        // With nothing selected the Find box is filled from LastFindText with all of it selected,
        // so the typed letters replace it rather than add to it.
        findState.LastFindText = "older";
        keyIntoFocus(Qt::Key_F, Qt::ControlModifier);
        FindReplaceWindow* w = window();
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)->text(), QString("older"));
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)->selectedText(), QString("older"));
        typeIntoFocus("new");
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)->text(), QString("new"));
    }

    void replaceFindsAndReplacesInTurn()
    {
        // The first "one" is at 4, just after the selected "zzz", and the others at 9 and 17.
        TextControl* box = document("zzz one\r\none two one", 0, 3);
        menu(MenuItem::Replace);
        FindReplaceWindow* w = window();
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->currentIndex(), 1);
        QVERIFY(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)->isVisible() && Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton)->isVisible() && Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->isVisible());
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)->text(), QString("zzz"));
        // Text was selected: the Replace box comes first.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)));
        typeIntoFocus("1");
        Gui::typeInto(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox), "one");

        // The selection is not the search text; Replace replaces it anyway.
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton));
        // "zzz" becomes "1" and the caret stands right after it at 1; the find window stays
        // active, so the next clicks need no refocusing.
        QCOMPARE(box->Text(), QString("1 one\r\none two one"));
        QCOMPARE(box->SelStart(), 1);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        // Nothing selected: it finds; then it replaces; and so on.
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton));
        // With nothing selected the button only finds: "one" at 2, just after "1 ".
        QCOMPARE(selected(box), QString("one"));
        QCOMPARE(box->SelStart(), 2);
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton));
        QCOMPARE(box->Text(), QString("1 1\r\none two one"));
        // Enter in the Replace box does what the button does.
        Gui::click(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox));
        keyIntoFocus(Qt::Key_Return);
        // After "1 1\r\n", five characters, the next "one" starts at 5.
        QCOMPARE(box->SelStart(), 5);
        QCOMPARE(selected(box), QString("one"));
        keyIntoFocus(Qt::Key_Return);
        QCOMPARE(box->Text(), QString("1 1\r\n1 two one"));

        // Replace All from there: the one that is left.
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton));
        // Only the last "one" remains, so the count in the message is 1.
        QCOMPARE(box->Text(), QString("1 1\r\n1 two 1"));
        QCOMPARE(ui().lastMessage(), ReplaceAllMessage(1));
        // One Undo takes back the whole Replace All but not the single replacements made before
        // it.
        session.active()->Action(MenuItem::Undo)->trigger();
        QCOMPARE(box->Text(), QString("1 1\r\n1 two one"));
    }

    void replaceAllFromTheMenuWithTheWindowsPage()
    {
        // Nothing is selected, so this time the focus starts in the Find box.
        TextControl* box = document("<B>x</B>\r\n<b>y</b>\r\n<B>z</B>");
        menu(MenuItem::Replace);
        FindReplaceWindow* w = window();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)));
        typeIntoFocus("<b>");
        Gui::typeInto(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox), "<strong>");
        // Replace All deletes the hits when the Replace box is emptied again.
        Gui::typeInto(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox), "");
        // An empty replacement leaves Replace All enabled, unlike the empty search text in the
        // first test, which turned every button off.
        QVERIFY(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->isEnabled());
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton));
        // Match Case is clear, so "<B>" and "<b>" are all three hits and all are removed.
        QCOMPARE(box->Text(), QString("x</B>\r\ny</b>\r\nz</B>"));
        QCOMPARE(ui().lastMessage(), ReplaceAllMessage(3));
        // The caret stands after the last replacement, and the status bar says its line.
        QCOMPARE(box->SelStart(), int(QString("x</B>\r\ny</b>\r\n").size()));
        QCOMPARE(session.window->statusPanels()->Text(4), QString("Line:  3"));
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));

        // Ctrl+F while the window is open keeps its page.
        focusDocument();
        keyIntoFocus(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(window(), w);
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->currentIndex(), 1);
        // A click on the Find tab hides the replacing controls.
        Gui::clickAt(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs), Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->tabRect(0).center());
        QVERIFY(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)->isHidden() && Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->isHidden());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)));
        // Ctrl+Tab and Shift+Ctrl+Tab turn the page, as in the other tabbed windows.
        keyIntoFocus(Qt::Key_Tab, Qt::ControlModifier);
        // Turning the page leaves the focus in the Find box, which both pages show.
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->currentIndex(), 1);
        QVERIFY(!Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)->isHidden());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)));
        keyIntoFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->currentIndex(), 0);
        QVERIFY(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)->isHidden());
    }

    // Replace All of many hits, with Match Case, then Ctrl+Z and Ctrl+Y to
    // the document: the text byte for byte, the caret and its line, and the
    // modified mark after each.
    void replaceAllThenUndoAndRedoByKeys()
    {
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QString("<p>A cat, a Cat and the cat<b>cat</b>.</p>\r\n") + (i % 9 == 0 ? QString(300, u'.') + " cat\r\n" : QString());
        // The expected text, caret and count come from the editor's own replace-all and hit
        // functions, so the window's command is checked against them rather than against a
        // hand-written result.
        const ReplaceAllResult expected = ReplaceAllInText(text, "cat", "dog-X", 0, 1, true, 0, true);
        QCOMPARE(expected.count, 40 * 3 + 5);
        const QList<TextHit> hits = ReplaceAllHits(text, "cat", 0, 1, true, 0, true);
        // The status bar's line: the CR LF pairs before the caret plus one, so a caret in the
        // third line counts two pairs and gives 3.
        const auto line = [](const QString& in, qsizetype caret) {
            return QString("Line: ") + Str(QStringView(in).left(caret).count(QString("\r\n")) + 1);
        };
        TextControl* box = document(text);

        menu(MenuItem::Replace);
        FindReplaceWindow* w = window();
        typeIntoFocus("cat");
        Gui::typeInto(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox), "dog-X");
        Gui::click(Gui::child<QCheckBox>(*w, FindReplaceWindow::MatchCaseCheck));
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton));
        QCOMPARE(ui().lastMessage(), ReplaceAllMessage(expected.count));
        QCOMPARE(box->Utf8Text(), expected.text.toUtf8());
        QCOMPARE(box->SelStart(), int(expected.caret));
        QVERIFY(session.active()->IsModified());
        QCOMPARE(session.window->statusPanels()->Text(4), line(expected.text, expected.caret));
        // The window is closed with Cancel first so that Ctrl+Z and Ctrl+Y go to the document.
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::CancelButton));

        // Two rounds show that undo and redo can be repeated and land the same way each time.
        for (int round = 0; round < 2; ++round) {
            // Undo: the text as it was, the caret after the last hit.
            focusDocument();
            // Cleared before each key so that the IsModified check proves the key itself marked
            // the document.
            session.active()->SetModified(false);
            keyIntoFocus(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box->Utf8Text(), text.toUtf8());
            // After undo the caret lands after the last hit's original three letters.
            QCOMPARE(box->SelStart(), int(hits.back().start + 3));
            QVERIFY(session.active()->IsModified());
            QCOMPARE(session.window->statusPanels()->Text(4), line(text, hits.back().start + 3));
            // Redo: the replaced text again, the caret after the first copy.
            session.active()->SetModified(false);
            keyIntoFocus(Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(box->Utf8Text(), expected.text.toUtf8());
            // After redo it lands after the first replacement's five letters, "dog-X".
            QCOMPARE(box->SelStart(), int(hits.front().start + 5));
            QVERIFY(session.active()->IsModified());
            QCOMPARE(session.window->statusPanels()->Text(4), line(expected.text, hits.front().start + 5));
        }
    }

    void cancelKeepsTheTextForF3AndTheCloseBoxDoesNot()
    {
        // "WXY" is at 4, "wxy" at 8 and "WxY" at 13, after the CR LF.
        TextControl* box = document("abc WXY wxy\r\nWxY");
        findState.FindText = "before";
        keyIntoFocus(Qt::Key_F, Qt::ControlModifier);
        FindReplaceWindow* w = window();
        typeIntoFocus("zz");
        // The close box drops the typed "zz"; flushing the deferred deletes lets Instance() report
        // that the window is gone.
        w->close();   // the close box
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindReplaceWindow::Instance());
        QCOMPARE(findState.FindText, QString("before"));

        focusDocument();
        keyIntoFocus(Qt::Key_F, Qt::ControlModifier);
        w = window();
        QVERIFY(w);
        typeIntoFocus("wxy");
        Gui::click(Gui::child<QCheckBox>(*w, FindReplaceWindow::MatchCaseCheck));
        Gui::click(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(0)));
        // Cancel, unlike the close box, keeps the typed text as the search text.
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::CancelButton));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindReplaceWindow::Instance());
        QCOMPARE(findState.FindText, QString("wxy"));

        // F3 searches down and ignores letter case, whatever the window said.
        focusDocument();
        // Down and without letter case from the start of the text: "WXY" at 4, then "wxy" at 8,
        // then "WxY"; F3 opens no window.
        keyIntoFocus(Qt::Key_F3);
        QCOMPARE(box->SelStart(), 4);
        QCOMPARE(selected(box), QString("WXY"));
        keyIntoFocus(Qt::Key_F3);
        QCOMPARE(box->SelStart(), 8);
        keyIntoFocus(Qt::Key_F3);
        QCOMPARE(selected(box), QString("WxY"));
        QVERIFY(!FindReplaceWindow::Instance());

        // Opened again, it starts afresh.
        keyIntoFocus(Qt::Key_F, Qt::ControlModifier);
        w = window();
        QVERIFY(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(1))->isChecked());
        QVERIFY(!Gui::child<QCheckBox>(*w, FindReplaceWindow::MatchCaseCheck)->isChecked());
        QCOMPARE(findState.FindMatchCase, 0);
        QCOMPARE(findState.FindDirection, 1);
        // Esc is Cancel.
        keyIntoFocus(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindReplaceWindow::Instance());
        QCOMPARE(findState.FindText, QString("WxY"));
    }

    void theWindowFollowsTheActiveDocument()
    {
        // "two" is at 4 and 8; the first Enter finds the one at 4.
        TextControl* first = document("one two two");
        keyIntoFocus(Qt::Key_F, Qt::ControlModifier);
        FindReplaceWindow* w = window();
        typeIntoFocus("two");
        keyIntoFocus(Qt::Key_Return);
        QCOMPARE(first->SelStart(), 4);

        // document() puts the focus in the new text, so window() is called again only to make the
        // find window active before its button is clicked.
        TextControl* second = document("x\r\ntwo");
        QVERIFY(second != first);
        QCOMPARE(Host().ActiveTextBox(), second);
        window();
        Gui::click(Gui::child<QPushButton>(*w, FindReplaceWindow::FindNextButton));
        // In "x\r\ntwo" the hit is at 3; the first document keeps its selection at 4, so the
        // search went to the active document only.
        QCOMPARE(second->SelStart(), 3);
        QCOMPARE(selected(second), QString("two"));
        QCOMPARE(first->SelStart(), 4);
    }

    void f3WithoutSearchTextOpensTheWindow()
    {
        document("text");
        // With no search text F3 opens the window on the Find page instead of showing a message.
        keyIntoFocus(Qt::Key_F3);
        FindReplaceWindow* w = window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->currentIndex(), 0);
        QVERIFY(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)->isHidden());
        QVERIFY(ui().messages.isEmpty());
    }

    void toolbarFindOpensTheWindowWithTheSelection()
    {
        document("find abc here", 5, 3);
        // The tool button is reached through its action on the File toolbar and clicked with the
        // mouse, so the command goes the toolbar's way, not the menu's.
        QToolBar* bar = session.window->findChild<QToolBar*>(MainToolbars::FileToolbar);
        QAction* find = session.window->toolbars()->Button(bar, "Find");
        QVERIFY(find && find->isEnabled());
        QTest::mouseClick(qobject_cast<QToolButton*>(bar->widgetForAction(find)), Qt::LeftButton);
        FindReplaceWindow* w = window();
        QVERIFY(w);
        // The selection at 5 of length 3 is "abc", which also enables Find Next.
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)->text(), QString("abc"));
        QVERIFY(Gui::child<QPushButton>(*w, FindReplaceWindow::FindNextButton)->isEnabled());
    }

    void captionsAccessKeysAndTooltips()
    {
        document("text");
        menu(MenuItem::Find);
        FindReplaceWindow* w = window();
        // Each tab caption has six blanks on each side. In the labels "&" marks the access key,
        // and the Find label's buddy is the Find box, so that key moves the focus there.
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->tabText(0), QString("      Find      "));
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->tabText(1), QString("      Replace      "));
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->tabToolTip(0), QString("Find text"));
        QCOMPARE(Gui::child<QTabBar>(*w, FindReplaceWindow::PageTabs)->tabToolTip(1), QString("Replace text"));
        QCOMPARE(Gui::child<QLabel>(*w, FindReplaceWindow::FindLabel)->text(), QString("Fi&nd:"));
        QCOMPARE(Gui::child<QLabel>(*w, FindReplaceWindow::FindLabel)->buddy(), static_cast<QWidget*>(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)));
        QCOMPARE(Gui::child<QLabel>(*w, FindReplaceWindow::ReplaceLabel)->text(), QString("Re&place:"));
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::FindBox)->toolTip(), QString("This is the text to be found"));
        QCOMPARE(Gui::child<QLineEdit>(*w, FindReplaceWindow::ReplaceBox)->toolTip(), QString("This is the text that will replace the found text"));
        QCOMPARE(Gui::child<QGroupBox>(*w, FindReplaceWindow::DirectionGroup)->title(), QString("Direction"));
        QCOMPARE(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(0))->text(), QString("&Up"));
        QCOMPARE(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(0))->toolTip(), QString("Search for text above the current cursor location"));
        QCOMPARE(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(1))->text(), QString("&Down"));
        QCOMPARE(Gui::child<QRadioButton>(*w, FindReplaceWindow::DirectionOption(1))->toolTip(), QString("Search for text below the current cursor location"));
        QCOMPARE(Gui::child<QCheckBox>(*w, FindReplaceWindow::MatchCaseCheck)->text(), QString("Match &Case"));
        QCOMPARE(Gui::child<QCheckBox>(*w, FindReplaceWindow::MatchCaseCheck)->toolTip(), QString("Specifies a case-sensitive search"));
        QCOMPARE(Gui::child<QPushButton>(*w, FindReplaceWindow::FindNextButton)->text(), QString("&Find Next"));
        QCOMPARE(Gui::child<QPushButton>(*w, FindReplaceWindow::FindNextButton)->toolTip(), QString("Click here to find the next instance of the text"));
        QCOMPARE(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton)->text(), QString("&Replace"));
        QCOMPARE(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceButton)->toolTip(), QString("Click here to replace the currently selected 'found' text"));
        QCOMPARE(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->text(), QString("Replace &All"));
        QCOMPARE(Gui::child<QPushButton>(*w, FindReplaceWindow::ReplaceAllButton)->toolTip(), QString("Click here to replace all instances of the 'found' text"));
        QCOMPARE(Gui::child<QPushButton>(*w, FindReplaceWindow::CancelButton)->text(), QString("&Cancel"));
        // The help topic is read from a dynamic property of the window.
        QCOMPARE(w->property("HelpContextID").toInt(), kFindReplaceHelpTopic);
        QCOMPARE(session.active()->Action(MenuItem::Find)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(session.active()->Action(MenuItem::FindNext)->shortcut(), QKeySequence(Qt::Key_F3));
    }
};

CORVANE_TEST_MAIN(TestFindWindow)
#include "test_findwindow.moc"
