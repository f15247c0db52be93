// The find box on the File toolbar (searching down the active document and
// remembering five words across runs) and the status bar's panels.

#include "MainWindowSession.h"

#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "editor/FindState.h"
#include "mainwindow/FindBox.h"
#include "mainwindow/StatusPanels.h"
#include "mainwindow/ToolbarCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Tests read the messages this scripted user interface has shown through it, and queue answers for
// the message boxes a step will raise.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
// Document text is built with CR LF breaks, so each break counts as two characters in the
// selection positions checked below.
const QString crlf = "\r\n";

// Collects every item text in order, empty ones included, so a test can compare the whole
// five-entry list at once.
QStringList listOf(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Reads the keys "SearchKeyword 1" to "SearchKeyword 5". The "<unset>" default tells a missing key
// apart from a stored empty word.
QStringList storedWords()
{
    QStringList words;
    for (int n = 1; n <= 5; ++n)
        words << Settings::Read("Miscellaneous", QString("SearchKeyword %1").arg(n), "<unset>");
    return words;
}

// Writes only as many keys as there are words, numbered from 1. With four words, as at start-up
// below, the fifth key is left as it was.
void storeWords(const QStringList& words)
{
    for (int n = 1; n <= words.size(); ++n)
        Settings::Save("Miscellaneous", QString("SearchKeyword %1").arg(n), words[n - 1]);
}
} // namespace

class TestFindBox : public QObject {
    Q_OBJECT
    MainWindowSession session;

    // A click on the find box, as the user gives it the focus.
    static void clickFindBox(MainWindow& window)
    {
        // The window must be active for the click to give the box keyboard focus.
        QApplication::setActiveWindow(&window);
        FindBox* box = Gui::child<FindBox>(window, FindBox::ControlName);
        // The click goes a third of the way across, away from the drop-down arrow at the right. It
        // goes to the child widget under that point if there is one, with the point mapped into
        // that child's coordinates.
        const QPoint at(box->width() / 3, box->height() / 2);
        QWidget* target = box->childAt(at) ? box->childAt(at) : box;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(box, at));
        // The step fails unless focus ends up reported on the find box itself.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    }

    // Enter, where the window system sends it: to the widget with the focus.
    static void pressEnter() { keyIntoFocus(Qt::Key_Return); }

    // The user's path: a click on the box, its text selected and typed over, Enter.
    static void search(MainWindow& window, const QString& word)
    {
        clickFindBox(window);
        // Ctrl+A selects whatever the box holds, so the typed word replaces it. An empty word is
        // produced by deleting that selection.
        keyIntoFocus(Qt::Key_A, Qt::ControlModifier);
        if (word.isEmpty())
            keyIntoFocus(Qt::Key_Delete);
        else
            typeIntoFocus(word);
        pressEnter();
    }

private slots:
    void init()
    {
        // Each test starts from reset settings and application state. The clock is fixed at 9:05
        // AM on 1 July 2003, which the clock panel and date stamp checks below rely on.
        session.leaveOtherTables();
        TestEnvironment::current().reset();
        ResetApplicationState();
        SetClock([] { return QDateTime(QDate(2003, 7, 1), QTime(9, 5)); });
    }
    void cleanupTestCase() { session.stop(); }
    void cleanup()
    {
        session.endRow();
        // Clears the fixed clock so it does not carry over.
        SetClock({});
    }

    void rememberSearchWord_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("word");
        // An empty expected list means RememberSearchWord returns no value: the list is left as it
        // is.
        QTest::addColumn<QStringList>("after");   // empty: unchanged
        QTest::newRow("a remembered word moves to the front")
            << QStringList{"img", "table", "font", "", ""} << "table" << QStringList{"table", "img", "font", "", ""};
        // The word is compared with the newest entry ignoring case, so "TABLE" after "table"
        // changes nothing.
        QTest::newRow("the newest word again, other case: unchanged")
            << QStringList{"table", "img", "", "", ""} << "TABLE" << QStringList{};
        QTest::newRow("a sixth word drops the oldest")
            << QStringList{"e", "d", "c", "b", "a"} << "f" << QStringList{"f", "e", "d", "c", "b"};
        // Any older entry equal but for case is removed, and the new spelling goes to the front.
        QTest::newRow("an older entry equal but for case goes")
            << QStringList{"a", "Body", "c", "", ""} << "BODY" << QStringList{"BODY", "a", "c", "", ""};
        // A list shorter than five is padded with empty strings up to five.
        QTest::newRow("a short list is filled to five")
            << QStringList{"a"} << "b" << QStringList{"b", "a", "", "", ""};
    }
    void rememberSearchWord()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, word);
        QFETCH(QStringList, after);
        const std::optional<QStringList> result = RememberSearchWord(before, word);
        // A result is expected exactly when the row gives an expected list.
        QCOMPARE(result.has_value(), !after.isEmpty());
        if (result)
            QCOMPARE(*result, after);
    }

    void startUpFillsFiveEntries()
    {
        MainWindow& window = session.startEmpty();
        // With no stored words the box still holds five entries, all empty, and shows no text.
        QCOMPARE(listOf(Gui::child<FindBox>(window, FindBox::ControlName)), (QStringList{"", "", "", "", ""}));
        QCOMPARE(Gui::child<FindBox>(window, FindBox::ControlName)->currentText(), QString());
        // Stopping lets the next start read the words stored just below.
        session.stop();

        storeWords({"img", "table", "", "font"});
        MainWindow& again = session.startEmpty();
        // Stored positions are kept, including the empty third one; the unset fifth key becomes an
        // empty entry.
        QCOMPARE(listOf(Gui::child<FindBox>(again, FindBox::ControlName)), (QStringList{"img", "table", "", "font", ""}));
        QCOMPARE(Gui::child<FindBox>(again, FindBox::ControlName)->currentText(), QString());
    }

    // Enter finds the next occurrence down the active document, ignoring
    // case; the words are remembered and kept across a restart.
    void enterFindsDownTheDocument()
    {
        storeWords({"img", "table", "font", "", ""});
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = NewBlankDocument();
        TextControl* text = form->textControl();
        text->setText("<table>" + crlf + "<TD>x</TD>" + crlf + "</Table>");
        text->setSelStart(0);

        search(window, "table");
        // The match ignores case: "table" is found at 1, just after "<".
        QCOMPARE(text->SelStart(), 1);
        QCOMPARE(text->SelLength(), 5);
        QCOMPARE(findState.FindText, QString("table"));
        QCOMPARE(findState.LastFindText, QString("table"));
        QCOMPARE(listOf(Gui::child<FindBox>(window, FindBox::ControlName)), (QStringList{"table", "img", "font", "", ""}));
        QCOMPARE(storedWords(), (QStringList{"table", "img", "font", "", ""}));
        QCOMPARE(Gui::child<FindBox>(window, FindBox::ControlName)->currentText(), QString("table"));

        // Enter again goes on to the next one, whatever its letter case.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Gui::child<FindBox>(window, FindBox::ControlName)));
        // Focus stays in the box, so a second Enter continues from the current selection.
        // "</Table>" starts at 21 (7 + 2 + 10 + 2), so its "T" is at 23.
        pressEnter();
        QCOMPARE(text->SelStart(), 23);
        QCOMPARE(text->SelLength(), 5);
        QVERIFY(ui().messages.isEmpty());

        // No further match: the search does not wrap, a message is shown, and the selection stays
        // at 23.
        pressEnter();
        QCOMPARE(ui().lastMessage(), QString("Corvane has finished searching the document."));
        QCOMPARE(text->SelStart(), 23);

        // The newest word typed in capitals: found, the list stays.
        text->setSelStart(0);
        // "TABLE" matches the newest word ignoring case, so the stored list keeps "table", while
        // the box shows the text as typed.
        search(window, "TABLE");
        QCOMPARE(text->SelStart(), 1);
        QCOMPARE(Gui::child<FindBox>(window, FindBox::ControlName)->currentText(), QString("TABLE"));
        QCOMPARE(storedWords().first(), QString("table"));

        // This answer is queued before closing, for the prompt to save the changed document.
        ui().answerMessage(MbNo);   // the document's changes are not saved
        QVERIFY(session.close());
        // The words are still stored after closing, and the next start lists them again.
        QCOMPARE(Settings::Read("Miscellaneous", "SearchKeyword 1"), QString("table"));
        MainWindow& again = session.startEmpty();
        QCOMPARE(listOf(Gui::child<FindBox>(again, FindBox::ControlName)), (QStringList{"table", "img", "font", "", ""}));
    }

    // The word searched is the word typed: no completion into a listed word.
    void aTypedWordIsNotCompleted()
    {
        storeWords({"table", "", "", "", ""});
        MainWindow& window = session.startEmpty();
        TextControl* text = NewBlankDocument()->textControl();
        text->setText("<tab><table>");
        text->setSelStart(0);
        // The box lists "table", yet "tab" is searched as typed: it is found at 1 with length 3,
        // and stored as a new word ahead of "table".
        search(window, "tab");
        QCOMPARE(findState.FindText, QString("tab"));
        QCOMPARE(Gui::child<FindBox>(window, FindBox::ControlName)->currentText(), QString("tab"));
        QCOMPARE(text->SelStart(), 1);
        QCOMPARE(text->SelLength(), 3);
        QCOMPARE(storedWords(), (QStringList{"tab", "table", "", "", ""}));
    }

    // With the caret at 0, the first search finds a match that starts at the caret itself.
    void theFirstSearchFindsAWordAtTheVeryStart()
    {
        MainWindow& window = session.startEmpty();
        TextControl* text = NewBlankDocument()->textControl();
        text->setText("table first");
        text->setSelStart(0);
        search(window, "table");
        QCOMPARE(text->SelStart(), 0);
        QCOMPARE(text->SelLength(), 5);
    }

    void sixWordsKeepTheNewestFive()
    {
        MainWindow& window = session.startEmpty();
        NewBlankDocument()->textControl()->setText("a b c d e f");
        for (const QString& word : QStringList{"a", "b", "c", "d", "e", "f"})
            search(window, word);
        // No words were stored, so the list started as five empty entries. Six new words push "a"
        // off the end.
        QCOMPARE(storedWords(), (QStringList{"f", "e", "d", "c", "b"}));
        QCOMPARE(listOf(Gui::child<FindBox>(window, FindBox::ControlName)), (QStringList{"f", "e", "d", "c", "b"}));
    }

    void emptyBoxIgnoresEnter()
    {
        storeWords({"img", "", "", "", ""});
        MainWindow& window = session.startEmpty();
        NewBlankDocument()->textControl()->setText("img");
        // An empty box makes Enter do nothing: no message is shown, no find text is set, and the
        // list is unchanged.
        search(window, "");
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(findState.FindText, QString());
        QCOMPARE(listOf(Gui::child<FindBox>(window, FindBox::ControlName)), (QStringList{"img", "", "", "", ""}));
    }

    void withoutADocumentTheWordIsStillRemembered()
    {
        MainWindow& window = session.startEmpty();
        // With no document open, nothing is searched and no message is shown, but the word is
        // still remembered.
        search(window, "lonely");
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(storedWords().first(), QString("lonely"));
    }

    void focusFlag()
    {
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = NewBlankDocument();
        clickFindBox(window);
        // The shared flag follows the focus: it is set by the click in the box and cleared by the
        // click in the editor.
        QVERIFY(shared.FindBoxHasFocus);
        QTest::mouseClick(form->textControl()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->textControl()));
        QVERIFY(!shared.FindBoxHasFocus);
    }

    // ---- the status bar --------------------------------------------------

    // The fixed panels fit the widest text each can show (a ten-digit size,
    // a ten-digit line, any time of the day) in the application's font,
    // also when that font grows after the window is made.
    void panelsAsDesigned_data()
    {
        QTest::addColumn<double>("fontScale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("a font 1.5 times larger") << 1.5;
    }
    void panelsAsDesigned()
    {
        QFETCH(double, fontScale);
        MainWindow& window = session.startEmpty();
        // The application font is scaled before any check, and events are processed so the widgets
        // receive the change. The destructor restores the original font even when a failed check
        // returns early.
        struct FontScale {
            const QFont original = QApplication::font();
            explicit FontScale(double scale)
            {
                QFont font = original;
                font.setPointSizeF(original.pointSizeF() * scale);
                QApplication::setFont(font);
                QCoreApplication::processEvents();
            }
            ~FontScale() { QApplication::setFont(original); }
        } scaled(fontScale);
        // The size panel must have taken on the current application font.
        QCOMPARE(window.statusPanels()->Panel(3)->font().pointSizeF(), QApplication::font().pointSizeF());
        // Indexed by panel number, so widest[2] holds the clock panel's candidate texts.
        QStringList widest[7];
        // All 1440 minutes of the day, since the widest time depends on its digits.
        for (int hour = 0; hour < 24; ++hour)
            for (int minute = 0; minute < 60; ++minute)
                widest[2] << TimeTextShortHour(QTime(hour, minute));
        for (char digit = '0'; digit <= '9'; ++digit) {
            // Ten copies of each digit, since digit widths can differ; for '0' the number starts
            // with 1, giving 1000000000 instead of zero.
            const long long number = ((digit == '0' ? QString("1") : QString(1, QChar(digit))) + QString(9, QChar(digit))).toLongLong();
            widest[3] << Str(number) + " bytes";
            widest[4] << "Line: " + Str(number);
        }
        widest[5] << "CAPS";
        widest[6] << "INS";
        // Each panel's contents width must fit the advance of every candidate in its own font
        // metrics. The failure message gives both widths.
        for (int panel = 2; panel <= 6; ++panel) {
            const QLabel* label = window.statusPanels()->Panel(panel);
            for (const QString& text : widest[panel])
                QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text),
                         qPrintable(QString("panel %1, %2 pixels wide, shows \"%3\" in %4 pixels")
                                        .arg(panel).arg(label->contentsRect().width()).arg(text)
                                        .arg(label->fontMetrics().horizontalAdvance(text))));
        }

        QCOMPARE(window.statusPanels()->Text(1), QString("Press F1 for Help"));
        // The fixed 9:05 is shown without a leading zero on the hour.
        QCOMPARE(window.statusPanels()->Text(2), QString("9:05 AM"));
        QCOMPARE(window.statusPanels()->Text(5), QString("CAPS"));
        QCOMPARE(window.statusPanels()->Text(6), QString("INS"));
        QCOMPARE(window.statusPanels()->Panel(2)->toolTip(), QString("Double-click to insert current time and date"));
        QCOMPARE(window.statusPanels()->Panel(5)->toolTip(), QString("CapsLock"));
        QCOMPARE(window.statusPanels()->Panel(6)->toolTip(), QString("Insert/Overwrite"));
    }

    void doubleClickOnTheClockInsertsDateAndTime_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("expected");
        // The date stamp replaces the selected "old", giving "[July 01, 2003   9:05 AM]". "[]"
        // marks a panel whose double-click must leave "[old]" untouched.
        QTest::newRow("clock") << 2 << "[July 01, 2003   9:05 AM]";
        QTest::newRow("CAPS") << 5 << "[]";
        QTest::newRow("text panel") << 1 << "[]";
    }
    void doubleClickOnTheClockInsertsDateAndTime()
    {
        QFETCH(int, panel);
        QFETCH(QString, expected);
        MainWindow& window = session.startEmpty();
        TextControl* text = NewBlankDocument()->textControl();
        text->setText("[old]");
        text->setSelStart(1);
        text->setSelLength(3);
        text->EmptyUndoBuffer();
        QTest::mouseDClick(window.statusPanels()->Panel(panel), Qt::LeftButton);
        QCOMPARE(text->Text(), expected == "[]" ? QString("[old]") : expected);
        if (panel == 2)
            QCOMPARE(DateTimeStamp(QDateTime(QDate(2002, 3, 5), QTime(15, 7))), QString("March 05, 2002   3:07 PM"));
    }

    void keyPanelsFollowTheKeys()
    {
        MainWindow& window = session.startEmpty();
        TextControl* text = NewBlankDocument()->textControl();
        QApplication::setActiveWindow(&window);
        text->setFocus();
        QCOMPARE(QApplication::focusWidget(), text);
        // The CAPS panel is shown disabled while Caps Lock is off.
        QVERIFY(!window.statusPanels()->Panel(5)->isEnabled());
        QTest::keyClick(text, Qt::Key_A, Qt::NoModifier);   // "a"
        QVERIFY(!window.statusPanels()->CapsLockOn());
        QTest::keyClick(text, Qt::Key_CapsLock);
        QVERIFY(window.statusPanels()->CapsLockOn());
        QVERIFY(window.statusPanels()->Panel(5)->isEnabled());
        // A capital typed without Shift says Caps Lock is on; with Shift, off.
        QTest::keyClick(text, 'B', Qt::ShiftModifier);
        QVERIFY(!window.statusPanels()->CapsLockOn());
        QTest::keyClick(text, 'C', Qt::NoModifier);
        QVERIFY(window.statusPanels()->CapsLockOn());

        // The INS panel is enabled in insert mode. Insert switches to overwrite, and the update
        // lands once events are processed.
        QVERIFY(window.statusPanels()->Panel(6)->isEnabled());
        QTest::keyClick(text, Qt::Key_Insert);
        QCoreApplication::processEvents();
        QVERIFY(!window.statusPanels()->Panel(6)->isEnabled());
        const QString before = text->Text();
        text->setSelStart(0);
        QTest::keyClick(text, 'x');
        // In overwrite mode, typing at 0 replaces a character, so the length stays the same.
        QCOMPARE(text->Text().size(), before.size());   // overwriting
        QTest::keyClick(text, Qt::Key_Insert);
        QCoreApplication::processEvents();
        QVERIFY(window.statusPanels()->Panel(6)->isEnabled());
    }
};

CORVANE_TEST_MAIN(TestFindBox)
#include "test_findbox.moc"
