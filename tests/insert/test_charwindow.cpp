// The special characters window on a running main window: opened from its
// menu item and toolbar button, clicked with the mouse, inserting into
// whichever document is active.

#include "DialogSession.h"

#include "core/AppHost.h"
#include "core/Folders.h"
#include "core/MenuItemNames.h"
#include "editor/DocumentTable.h"
#include "insert/SpecialCharactersWindow.h"

#include <QTabWidget>

class TestCharWindow : public QObject {
    Q_OBJECT
    DialogSession s;

    static SpecialCharactersWindow* window() { return SpecialCharactersWindow::Current(); }
    // A click (press and release) on a page's picture, where a user clicks.
    void clickPicture(int page, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* picture = window()->findChild<QWidget*>(SpecialCharactersWindow::PagePicture(page));
        QVERIFY(picture && picture->isVisible());
        QTest::mouseClick(picture, button, Qt::NoModifier, point);
    }
    void openFromToolbar()
    {
        QAction* button = s.toolbarButton(Gui::child<QToolBar>(*s.session.window, MainToolbars::InsertToolbar),
                                          "Special Characters");
        QVERIFY(button && button->isEnabled());
        button->trigger();
        QVERIFY(window() && window()->isVisible());
    }

private slots:
    void init()
    {
        s.reset();
        Settings::Save("Miscellaneous", "SaveWarning", "off");
    }
    void cleanup()
    {
        if (window())
            delete window();
        s.finish();
    }

    void theWindow()
    {
        s.document("");
        QVERIFY(s.menuItem(MenuItem::SpecialCharacters)->isEnabled());
        s.menuItem(MenuItem::SpecialCharacters)->trigger();
        SpecialCharactersWindow* w = window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Special Characters"));
        QVERIFY(w->windowFlags() & Qt::Tool);
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(s.session.window.get()));
        QVERIFY(w->minimumSize() == w->maximumSize());
        QCOMPARE(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs)->count(), 3);
        QCOMPARE(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs)->tabText(0), QString(" Vowels "));
        QCOMPARE(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs)->tabText(1), QString(" Various "));
        QCOMPARE(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs)->tabText(2), QString(" Math "));
        QCOMPARE(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs)->currentIndex(), 0);
        for (int page = 1; page <= 3; ++page) {
            Gui::clickTab(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs), page - 1);
            Gui::grab(w, QString("Vowels-%1").arg(page));
            // Every page's picture box is 6420 by 2550 twips, whatever its picture's size.
            QCOMPARE(Gui::child<CharacterPicture>(*w, SpecialCharactersWindow::PagePicture(page))->size(),
                     QSize(428, 170));
            QVERIFY(Gui::child<CharacterPicture>(*w, SpecialCharactersWindow::PagePicture(page))->isVisible());
        }
    }

    void clicksInsertIntoTheDocument()
    {
        const QString page = "<BODY>\r\nold text\r\n</BODY>";
        TextControl* box = s.document(page, 8, 3);
        openFromToolbar();
        // A first click outside the grid has nothing to insert: the selection
        // stays (it was deleted), the document takes the focus.
        clickPicture(1, {0, 10});
        QCOMPARE(box->Text(), page);
        QCOMPARE(box->SelText(), QString("old"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        clickPicture(1, {37, 10});
        QCOMPARE(box->Text(), QString("<BODY>\r\n&Aacute; text\r\n</BODY>"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        // Another page, a click below its last row: the last chosen text again.
        Gui::clickTab(Gui::child<QTabWidget>(*window(), SpecialCharactersWindow::PageTabs), 2);
        clickPicture(3, {10, 163});
        QCOMPARE(box->Text(), QString("<BODY>\r\n&Aacute;&Aacute; text\r\n</BODY>"));
        // The right button inserts too; each click is one undo step.
        clickPicture(3, {10, 10}, Qt::RightButton);
        QCOMPARE(box->Text(), QString("<BODY>\r\n&Aacute;&Aacute;<FONT FACE=\"Symbol\">A</FONT> text\r\n</BODY>"));
        box->Undo();
        QCOMPARE(box->Text(), QString("<BODY>\r\n&Aacute;&Aacute; text\r\n</BODY>"));
        QVERIFY(!box->CanUndo());
        // A blank cell chooses the empty text, which leaves the selection as it is.
        Gui::clickTab(Gui::child<QTabWidget>(*window(), SpecialCharactersWindow::PageTabs), 1);
        box->setSelStart(8);
        box->setSelLength(8);
        clickPicture(2, {160, 30});
        QCOMPARE(box->Text(), QString("<BODY>\r\n&Aacute;&Aacute; text\r\n</BODY>"));
        QCOMPARE(box->SelLength(), 8);
        QCOMPARE(window()->ChosenChar(), QString());
        // Beside and below the picture, in the wide white margins of pages 2
        // and 3, a click repeats the last character.
        clickPicture(2, {30, 30});
        QCOMPARE(window()->ChosenChar(), QString("&#161;"));
        clickPicture(2, {400, 30});
        clickPicture(2, {100, 160});
        Gui::clickTab(Gui::child<QTabWidget>(*window(), SpecialCharactersWindow::PageTabs), 2);
        clickPicture(3, {420, 10});
        QCOMPARE(box->Text(), QString("<BODY>\r\n&#161;&#161;&#161;&#161;&Aacute; text\r\n</BODY>"));
    }

    void theActiveDocumentReceives()
    {
        TextControl* first = s.document("one");
        first->setSelStart(3);
        DocumentWindow* firstForm = s.session.active();
        openFromToolbar();
        clickPicture(1, {10, 30});
        DocumentWindow* second = NewBlankDocument();
        QCOMPARE(s.session.active(), second);
        clickPicture(1, {50, 30});
        QCOMPARE(second->textControl()->Text(), QString("&aacute;"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second->textControl()));
        Host().ActivateDocumentWindow(firstForm);
        QCOMPARE(s.session.active(), firstForm);
        clickPicture(1, {10, 60});
        QCOMPARE(first->Text(), QString("one&agrave;&Egrave;"));
        QCOMPARE(second->textControl()->Text(), QString("&aacute;"));
    }

    void aSecondOpeningKeepsTheState()
    {
        s.document("");
        openFromToolbar();
        SpecialCharactersWindow* w = window();
        Gui::clickTab(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs), 2);
        clickPicture(3, {10, 140});
        QCOMPARE(w->ChosenChar(), QString("&lt;"));
        s.menuItem(MenuItem::SpecialCharacters)->trigger();
        QCOMPARE(window(), w);
        QCOMPARE(Gui::child<QTabWidget>(*w, SpecialCharactersWindow::PageTabs)->currentIndex(), 2);
        QCOMPARE(w->ChosenChar(), QString("&lt;"));
        // Closed, it is released: the next one starts afresh.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window());
        openFromToolbar();
        QCOMPARE(Gui::child<QTabWidget>(*window(), SpecialCharactersWindow::PageTabs)->currentIndex(), 0);
        QVERIFY(window()->ChosenChar().isEmpty());
    }

    // From the keyboard: the page's picture holds the focus and frames a
    // character; the arrows move the frame, Enter and Space insert, Ctrl+Tab
    // turns the page, Esc closes the window.
    void theKeyboard()
    {
        TextControl* box = s.document("");
        s.menuItem(MenuItem::SpecialCharacters)->trigger();
        const auto activate = [] {
            window()->activateWindow();
            QApplication::setActiveWindow(window());
            QCoreApplication::processEvents();
        };
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        activate();
        QCOMPARE(QApplication::focusWidget(), Gui::child(*window(), SpecialCharactersWindow::PagePicture(1)));
        Gui::grab(window(), "Vowels-focus");
        press(Qt::Key_Enter);
        QCOMPARE(box->Text(), QString("&Agrave;"));
        // The document's window comes forward with the focus in its text.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        activate();
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        QCOMPARE(box->Text(), QString("&Agrave;&aacute;"));
        // Up from the last character reaches the nearest one in the row above.
        activate();
        press(Qt::Key_End);
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        QCOMPARE(box->Text(), QString("&Agrave;&aacute;&Yacute;"));
        activate();
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Gui::child<QTabWidget>(*window(), SpecialCharactersWindow::PageTabs)->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), Gui::child(*window(), SpecialCharactersWindow::PagePicture(2)));
        press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Gui::child<QTabWidget>(*window(), SpecialCharactersWindow::PageTabs)->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), Gui::child(*window(), SpecialCharactersWindow::PagePicture(1)));
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Gui::child<QTabWidget>(*window(), SpecialCharactersWindow::PageTabs)->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), Gui::child(*window(), SpecialCharactersWindow::PagePicture(3)));
        press(Qt::Key_Space);
        QCOMPARE(box->Text(), QString("&Agrave;&aacute;&Yacute;<FONT FACE=\"Symbol\">A</FONT>"));
        activate();
        press(Qt::Key_Escape);
        QVERIFY(!window() || !window()->isVisible());
    }

    void helpTopic()
    {
        s.document("");
        openFromToolbar();
        window()->activateWindow();
        QApplication::setActiveWindow(window());
        QCOMPARE(QApplication::focusWidget(), Gui::child(*window(), SpecialCharactersWindow::PagePicture(1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(s.helpTopicShown(), 54);
        QVERIFY(QFile::exists(ResourcePath("help/54.html")));
    }
};

CORVANE_TEST_MAIN(TestCharWindow)
#include "test_charwindow.moc"
