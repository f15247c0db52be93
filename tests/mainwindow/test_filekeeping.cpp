// Files keep their bytes: line-break kinds, final line breaks, NUL and other
// control bytes and encodings come back unchanged after open and save, and
// after an edit, its undo and a save; a save that would re-encode asks first.

#include "MainWindowSession.h"
#include "Utf16File.h"

#include "core/AppHost.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/TextCodec.h"
#include "editor/DocumentFiles.h"
#include "core/MenuItemNames.h"
#include "editor/NewDocuments.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The first bytes of a real program: its header holds NUL bytes.
QByteArray smallBinary()
{
    return readBytes(QCoreApplication::applicationFilePath()).left(48 * 1024);
}

// Types a character as the keyboard sends it, whatever the character.
void typeCharacter(const QString& character)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, character, Qt::NoModifier);
}
} // namespace

class TestFileKeeping : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

    // File > Open in the first window, as the user opens a file.
    DocumentWindow* openThroughTheMenu(const QString& path)
    {
        ui().answerFile({path});
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DocumentWindow* form = session.active();
        if (!form || form->Caption() != path)
            return nullptr;
        form->activateWindow();
        form->textControl()->setFocus();
        return form;
    }
    void save(DocumentWindow* form) { form->Action(MenuItem::Save)->trigger(); }

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        session.start();
    }
    void cleanup() { session.stop(); }

    // Open, save with no edit; then type, undo and save: every file comes
    // back byte for byte (a mixed one with its line breaks as they were).
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");   // empty: the bytes themselves
        QTest::newRow("UTF-8, CR LF") << QByteArray("<p>\xC3\x87" "a a \xC3\xA9t\xC3\xA9</p>\r\n<p>\xE4\xBA\x8C</p>\r\n") << QByteArray();
        QTest::newRow("UTF-8, LF") << QByteArray("<p>\xC3\xA9</p>\n<b>x</b>\n") << QByteArray();
        QTest::newRow("UTF-8, CR") << QByteArray("<p>\xC3\xA9</p>\r<b>x</b>\r") << QByteArray();
        QTest::newRow("Windows-1252, CR LF") << QByteArray("<p>Caf\xE9 \x93q\x94 \x80</p>\r\nx\r\n") << QByteArray();
        QTest::newRow("Windows-1252, LF") << QByteArray("<p>Caf\xE9 \x93q\x94</p>\nx\n") << QByteArray();
        QTest::newRow("Windows-1252, CR") << QByteArray("<p>Caf\xE9 \x93q\x94</p>\rx\r") << QByteArray();
        QTest::newRow("no final line break") << QByteArray("<p>a</p>\r\n<p>b</p>") << QByteArray();
        QTest::newRow("LF, no final line break") << QByteArray("a\nb") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("a lone line break") << QByteArray("\r\n") << QByteArray();
        QTest::newRow("mixed, first LF") << QByteArray("a\nb\r\nc\rd\r\n") << QByteArray();
        QTest::newRow("control bytes") << QByteArray("a\x01\x02\x1B[0m\tb\x7F\x0C\r\n") << QByteArray();
        QTest::newRow("a small binary with NUL bytes") << smallBinary() << QByteArray();
        QTest::newRow("LF lines, then a NUL byte") << QByteArray("a\nb\n\0c\n", 7) << QByteArray();
        QTest::newRow("LF lines, then a byte that is not UTF-8") << QByteArray("a\nb\n\xE9\n") << QByteArray();
        QTest::newRow("UTF-8 with one invalid byte") << QByteArray("<p>caf\xC3\xA9 \xFF</p>\r\n") << QByteArray();
        QTest::newRow("UTF-16 LE, CR LF") << Utf16File(u"<p>Caf\u00e9 \u201cq\u201d \u4e8c \U0001F600</p>\r\nx\r\n") << QByteArray();
        QTest::newRow("UTF-16 BE, LF") << Utf16File(u"<p>Caf\u00e9</p>\n<b>x</b>\n", true) << QByteArray();
        QTest::newRow("UTF-16 LE, CR, no final line break") << Utf16File(u"a\rb") << QByteArray();
        QTest::newRow("UTF-16 BE, mixed, first CR") << Utf16File(u"a\rb\nc\r\n", true) << QByteArray();
        QTest::newRow("UTF-16 LE, a mark alone") << Utf16File(u"") << QByteArray();
        QTest::newRow("UTF-16 LE with a NUL character") << Utf16File(QStringView(u"a\0\nb\r\n", 6)) << QByteArray();
        QTest::newRow("UTF-16 of an odd length") << QByteArray("\xFF\xFE<\0p\0>", 7) << QByteArray();
        QTest::newRow("UTF-16 with a lone surrogate") << QByteArray("\xFE\xFF\0<\xD8\x3D\0>", 8) << QByteArray();
    }
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        if (expected.isEmpty())
            expected = bytes;
        const QString path = folder + "/page.htm";
        writeBytes(path, bytes);
        DocumentWindow* form = openThroughTheMenu(path);
        QVERIFY(form);
        TextControl* box = form->textControl();
        const QByteArray opened = box->Utf8Text();
        save(form);
        QCOMPARE(readBytes(path), expected);

        QTest::keyClicks(QApplication::focusWidget(), "xy");
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        QVERIFY(box->Utf8Text() != opened);
        for (int i = 0; i < 3 && box->Utf8Text() != opened; ++i)
            form->Action(MenuItem::Undo)->trigger();
        QCOMPARE(box->Utf8Text(), opened);
        save(form);
        QCOMPARE(readBytes(path), expected);
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
    }

    // The size read-out is the number of bytes a save writes, edit after
    // edit, in every format: typing, accented letters and characters the
    // encoding lacks, line breaks typed, pasted and deleted, and undo.
    void sizeFollowsEdits_data() { roundTrip_data(); }
    void sizeFollowsEdits()
    {
        QFETCH(QByteArray, bytes);
        const QString path = folder + "/page.htm";
        writeBytes(path, bytes);
        DocumentWindow* form = openThroughTheMenu(path);
        QVERIFY(form);
        TextControl* box = form->textControl();
        const auto shown = [&] { return session.window->statusPanels()->Text(3); };
        const auto saved = [&] { return Str(EncodeDocument(box->Utf8View(), form->Format()).size()) + " bytes"; };
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); };
        const std::vector<std::function<void()>> steps = {
            [&] { QTest::keyClicks(QApplication::focusWidget(), "xy"); },
            [&] { typeCharacter(QString::fromUtf8("\xC3\xA9")); },        // in Windows-1252
            [&] { typeCharacter(QString::fromUtf8("\xE2\x86\x92")); },    // not in it: a reference
            [&] { key(Qt::Key_Return); },
            [&] { key(Qt::Key_Backspace); },                                  // the CR LF just typed
            [&] { key(Qt::Key_End, Qt::ControlModifier); key(Qt::Key_Backspace); },
            [&] { key(Qt::Key_Home, Qt::ControlModifier); key(Qt::Key_Delete); },
            [&] { key(Qt::Key_Down); key(Qt::Key_Home); key(Qt::Key_Backspace); },   // the line break before the line
            [&] {
                QApplication::clipboard()->setText(QString::fromUtf8("p\nq\r\nr\rs \xE2\x82\xAC"));
                key(Qt::Key_V, Qt::ControlModifier);
            },
            [&] { key(Qt::Key_A, Qt::ControlModifier); typeCharacter("z"); },
            [&] { form->Action(MenuItem::Undo)->trigger(); },
            [&] { form->Action(MenuItem::Undo)->trigger(); },
            [&] { form->Action(MenuItem::Undo)->trigger(); },
        };
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i]();
            QVERIFY2(shown() == saved(), qPrintable(QString("step %1: %2, a save writes %3").arg(i).arg(shown(), saved())));
        }
    }

    // A file that mixes kinds of line break keeps them; a line break typed
    // into it is of the kind of its first. Typed just after a lone CR, an LF
    // would make one CR LF of the two, and the line typed would not be
    // there: it goes before the CR, which ends the new empty line.
    void aMixedFileTypesTheKindOfItsFirstLineBreak_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("typed");
        QTest::newRow("first LF") << QByteArray("a\nb\r\nc\r") << QByteArray("a\nb\r\nc\n\rz");
        QTest::newRow("first CR") << QByteArray("a\rb\n") << QByteArray("a\rb\n\rz");
        QTest::newRow("first CR LF") << QByteArray("a\r\nb\n") << QByteArray("a\r\nb\n\r\nz");
        QTest::newRow("UTF-16 BE, first LF") << Utf16File(u"a\nb\r", true) << Utf16File(u"a\nb\n\rz", true);
    }
    void aMixedFileTypesTheKindOfItsFirstLineBreak()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, typed);
        const QString path = folder + "/mixed.htm";
        writeBytes(path, bytes);
        DocumentWindow* form = openThroughTheMenu(path);
        QVERIFY(form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "z");
        save(form);
        QCOMPARE(readBytes(path), typed);
    }

    // What opening says once: a binary file in a message, mixed line breaks
    // and a file that is not UTF-8 in the status bar.
    void openingNotes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("binary");
        QTest::newRow("mixed") << QByteArray("a\nb\r\n") << "they are kept as they are, and a new one is LF, the kind of its first" << false;
        QTest::newRow("not UTF-8") << QByteArray("caf\xE9\r\n") << "not valid UTF-8; it was read as Windows-1252" << false;
        QTest::newRow("NUL bytes") << QByteArray("GIF89a\0\0\x01", 9) << "" << true;
        QTest::newRow("plain UTF-8") << QByteArray("caf\xC3\xA9\r\n") << "" << false;
        QTest::newRow("UTF-16 LE") << Utf16File(u"caf\u00e9\r\n") << "" << false;
        QTest::newRow("UTF-16 BE") << Utf16File(u"caf\u00e9\r\n", true) << "" << false;
    }
    void openingNotes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        QFETCH(bool, binary);
        const QString path = folder + "/file.htm";
        writeBytes(path, bytes);
        QVERIFY(openThroughTheMenu(path));
        const QString shown = session.window->statusPanels()->Text(1);
        if (status.isEmpty())
            QVERIFY2(!shown.contains("line break") && !shown.contains("UTF-8"), qPrintable(shown));
        else
            QVERIFY2(shown.contains(status), qPrintable(shown));
        QStringList messages;
        for (const MessageRequest& message : ui().messages)
            messages << message.prompt;
        QCOMPARE(messages.filter("looks like a binary file").size(), binary ? 1 : 0);
    }

    // A page in UTF-16 opens as its text, not as a binary file, and an edit
    // is saved in UTF-16 after its mark, in the page's byte order.
    void utf16PagesOpenAsText_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("little-endian") << false;
        QTest::newRow("big-endian") << true;
    }
    void utf16PagesOpenAsText()
    {
        QFETCH(bool, bigEndian);
        const QString path = folder + "/page.htm";
        writeBytes(path, Utf16File(u"<p>Caf\u00e9 \U0001F600</p>\r\n", bigEndian));
        DocumentWindow* form = openThroughTheMenu(path);
        QVERIFY(form);
        QCOMPARE(form->textControl()->Text(), QStringView(u"<p>Caf\u00e9 \U0001F600</p>").toString());
        QCOMPARE(form->Encoding(), bigEndian ? TextEncoding::Utf16Be : TextEncoding::Utf16Le);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "ok ");
        typeCharacter(QString::fromUtf8("\xE2\x86\x92"));
        save(form);
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(readBytes(path), Utf16File(u"<p>Caf\u00e9 \U0001F600</p>\r\nok \u2192\r\n", bigEndian));
    }

    // A note is said of the file it was found in: opened next, a UTF-8 file
    // or a new page does not stand under "not valid UTF-8".
    void openingNotesBelongToTheirFile_data()
    {
        QTest::addColumn<bool>("newPage");
        QTest::newRow("next file") << false;
        QTest::newRow("new page") << true;
    }
    void openingNotesBelongToTheirFile()
    {
        QFETCH(bool, newPage);
        const QString old = folder + "/old.htm";
        writeBytes(old, "caf\xE9\r\n");
        QVERIFY(openThroughTheMenu(old));
        const auto shown = [&] { return session.window->statusPanels()->Text(1); };
        QVERIFY2(shown().contains("not valid UTF-8"), qPrintable(shown()));
        if (newPage) {
            ui().onDialog(TemplatesDialog::WindowName, [](QDialog& dialog) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(TemplatesDialog::OkButton), Qt::LeftButton);
                return dialog.result();
            });
            session.active()->Action(MenuItem::NewDocument)->trigger();
            QVERIFY(session.active()->IsUntitled());
        } else {
            const QString next = folder + "/next.htm";
            writeBytes(next, "caf\xC3\xA9\r\n");
            QVERIFY(openThroughTheMenu(next));
        }
        QCOMPARE(shown(), QString("Press F1 for Help"));
    }

    // Keys typed while a file is being read wait in the event queue and come
    // in as its page is first shown. They are the user's change: the window
    // they went to is modified, and closing it asks (they were dropped).
    void keysTypedWhileOpeningCount_data()
    {
        QTest::addColumn<bool>("newPage");
        QTest::newRow("File > Open") << false;
        QTest::newRow("File > New") << true;
    }
    void keysTypedWhileOpeningCount()
    {
        QFETCH(bool, newPage);
        prefs.ColorTags = 1;
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>page</p>\r\n");
        // The keys come when the event queue next runs after the new window shows.
        QMdiArea* area = session.window->mdiArea();
        const QList<QMdiSubWindow*> before = area->subWindowList();
        auto typed = std::make_shared<bool>(false);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(area, &QMdiArea::subWindowActivated, this, [=](QMdiSubWindow* frame) {
            if (!frame || before.contains(frame))
                return;
            disconnect(*connection);
            QMetaObject::invokeMethod(qApp, [typed] {
                *typed = qobject_cast<TextControl*>(QApplication::focusWidget()) != nullptr;
                QTest::keyClicks(QApplication::focusWidget(), "typed");
            }, Qt::QueuedConnection);
        });
        if (newPage) {
            ui().onDialog(TemplatesDialog::WindowName, [](QDialog& dialog) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(TemplatesDialog::OkButton), Qt::LeftButton);
                return dialog.result();
            });
            session.active()->Action(MenuItem::NewDocument)->trigger();
        } else {
            QVERIFY(openThroughTheMenu(path));
        }
        QCoreApplication::processEvents();
        QVERIFY(*typed);
        DocumentWindow* typedInto = nullptr;
        for (QWidget* window : Host().DocumentWindowsInOrder())
            if (auto* form = qobject_cast<DocumentWindow*>(window); form && form->textControl()->Text().contains("typed"))
                typedInto = form;
        QVERIFY(typedInto);
        QVERIFY(typedInto->IsModified());
        QVERIFY(Documents().Slot(typedInto->Tag()).Modified);
        ui().clear();
        ui().answerMessage(MbCancel);
        typedInto->Action(MenuItem::CloseDocument)->trigger();
        QVERIFY(ui().lastMessage().contains("has changed"));
        QVERIFY(typedInto->textControl()->Text().contains("typed"));
    }

    // File > Close chosen while a file is being opened closes it as its page
    // first shows: the window stays closed, and the menu bar is the one of
    // the document left active (it was left empty, and the keys meant for a
    // menu went into the text).
    void closedAsItOpens()
    {
        prefs.ColorTags = 1;
        writeBytes(folder + "/first.htm", "<p>first</p>\r\n");
        DocumentWindow* first = openThroughTheMenu(folder + "/first.htm");
        QVERIFY(first);
        const QString path = folder + "/second.htm";
        writeBytes(path, "<p>second</p>\r\n");
        QMdiArea* area = session.window->mdiArea();
        const QList<QMdiSubWindow*> before = area->subWindowList();
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(area, &QMdiArea::subWindowActivated, this, [=](QMdiSubWindow* frame) {
            if (!frame || before.contains(frame))
                return;
            disconnect(*connection);
            QPointer<QMdiSubWindow> opening(frame);
            QMetaObject::invokeMethod(qApp, [opening] {
                if (auto* form = opening ? qobject_cast<DocumentWindow*>(opening->widget()) : nullptr)
                    form->Action(MenuItem::CloseDocument)->trigger();
            }, Qt::QueuedConnection);
        });
        ui().answerFile({path});
        first->Action(MenuItem::OpenDocuments)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!IsDocumentOpen(path, false));
        QCOMPARE(session.active(), first);
        QStringList menus;
        for (QAction* menu : session.window->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus.value(0), QString("&File"));
        QVERIFY(session.window->menuBar()->actions().contains(first->fileMenu()->menuAction()));
    }

    // A character the document's encoding lacks: Yes saves as UTF-8, No
    // writes a character reference, Cancel saves nothing.
    void reencodingQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Yes") << int(MbYes) << QByteArray("<p>caf\xC3\xA9 \xE2\x86\x92</p>\n");
        QTest::newRow("No") << int(MbNo) << QByteArray("<p>caf\xE9 &#8594;</p>\n");
        QTest::newRow("Cancel") << int(MbCancel) << QByteArray("<p>caf\xE9 </p>\n");
    }
    void reencodingQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, expected);
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>caf\xE9 </p>\n");
        DocumentWindow* form = openThroughTheMenu(path);
        QVERIFY(form);
        form->textControl()->setSelStart(8);
        typeCharacter(QString::fromUtf8("\xE2\x86\x92"));
        QCOMPARE(form->textControl()->Text(), QString::fromUtf8("<p>café →</p>"));
        ui().clear();
        ui().answerMessage(answer);
        save(form);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].style, int(MbYesNoCancel | MbExclamation));
        QVERIFY(ui().lastMessage().contains(QString::fromUtf8("\"\xE2\x86\x92\"")));
        QVERIFY(ui().lastMessage().contains("&#8594;"));
        QCOMPARE(readBytes(path), expected);
        QCOMPARE(Documents().Slot(form->Tag()).Modified, answer == MbCancel);
        QCOMPARE(session.window->toolbars()->SaveEnabled(), answer == MbCancel);
        QCOMPARE(form->Encoding(), answer == MbYes ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        // Saved as UTF-8, the next save has nothing to ask.
        ui().clear();
        save(form);
        QCOMPARE(ui().messages.size(), answer == MbYes ? 0 : 1);
    }

    // Nothing to ask when the encoding holds every character.
    void noQuestionWhenNothingWouldChange_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Windows-1252, a letter it has") << QByteArray("caf\xE9\r\n") << QString::fromUtf8("\xE2\x82\xAC") << QByteArray("\x80" "caf\xE9\r\n");
        QTest::newRow("UTF-8, any character") << QByteArray("caf\xC3\xA9\r\n") << QString::fromUtf8("\xE2\x86\x92") << QByteArray("\xE2\x86\x92" "caf\xC3\xA9\r\n");
    }
    void noQuestionWhenNothingWouldChange()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        const QString path = folder + "/page.htm";
        writeBytes(path, bytes);
        DocumentWindow* form = openThroughTheMenu(path);
        QVERIFY(form);
        typeCharacter(typed);
        ui().clear();
        save(form);
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(readBytes(path), expected);
    }

    // Closing a modified window: Yes to saving, then Cancel to the encoding
    // question keeps the window open and its text unsaved.
    void cancellingTheQuestionKeepsAClosingWindow()
    {
        const QString path = folder + "/page.htm";
        writeBytes(path, "caf\xE9\r\n");
        DocumentWindow* form = openThroughTheMenu(path);
        QVERIFY(form);
        typeCharacter(QString::fromUtf8("\xE2\x86\x92"));
        ui().answerMessage(MbYes);      // save the changes?
        ui().answerMessage(MbCancel);   // the encoding question
        form->Action(MenuItem::CloseDocument)->trigger();
        QCOMPARE(ui().messages.size(), 2);
        QVERIFY(IsDocumentOpen(path, false));
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        QCOMPARE(readBytes(path), QByteArray("caf\xE9\r\n"));
    }

    // New documents are UTF-8 with CR LF line breaks and one final line break.
    void newDocumentsUseCrLf()
    {
        DocumentWindow* form = session.active();
        form->activateWindow();
        form->textControl()->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "a");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "b");
        typeCharacter(QString::fromUtf8("\xC3\xA9"));
        ui().answerFile({folder + "/new.htm"});
        save(form);
        const QByteArray text = form->textControl()->Utf8Text();
        QVERIFY(text.contains("a\r\nb\xC3\xA9"));
        QCOMPARE(readBytes(folder + "/new.htm"), text + "\r\n");
    }
};

CORVANE_TEST_MAIN(TestFileKeeping)
#include "test_filekeeping.moc"
