// Opening and saving documents, new documents from their skeletons, page
// templates and the recent-file list.

#include "AnotherWriter.h"
#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/CommonDialog.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SafeWriter.h"
#include "core/SaveLock.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/NewDocuments.h"
#include "editor/RecentFiles.h"
#include "core/MenuItemNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Every test reaches the scripted user interface through this: answers are queued on it before the
// step that asks, and the messages, dialogs and file requests it recorded are read back
// afterwards.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
const QString crlf = "\r\n";

// Reads RecentFile1 to RecentFile<n> from the Startup section, newest first; a key that is absent
// reads as "Not Used". For example, after D, C, B and A are recorded, recentList(4) gives A, B, C,
// D.
QStringList recentList(int n)
{
    QStringList list;
    // Counts from 1 because the keys are numbered from 1.
    for (int i = 1; i <= n; ++i)
        list << Settings::Read("Startup", QString("RecentFile%1").arg(i), "Not Used");
    return list;
}

// The first line of the HTML skeleton and of the default new page; the tests check for it with
// startsWith, so it must match character for character.
const QString kDoctype = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" "
                         "\"http://www.w3.org/TR/REC-html40/loose.dtd\">";
} // namespace

// The session lives as long as the test object. cleanup only ends the row, and the session is
// stopped once, in cleanupTestCase. Each test therefore starts the window it needs with start,
// startEmpty or start(path).
class TestDocumentFiles : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // Set in init for each test function, from its name, so files from one test never show up in
    // another.
    QString folder;

private slots:
    // Runs before every row. It undoes whatever an earlier row left in the environment, the shared
    // Open and Save As state and the clock.
    void init()
    {
        session.leaveOtherTables();
        TestEnvironment::current().reset();
        // A new folder for each test function, named after it; every path in the tests below is
        // built from it.
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        // Clears the remembered common-dialog state, so that an earlier Save As cannot change the
        // folder or filter that the next file request starts with.
        MainCommonDialog() = CommonDialog{};
        // With this at 0, the first Open in a test is the first-time case, which
        // openDialogOpensSeveralFilesInOrder expects to come up with filter index 1.
        OpenFilterIndex = 0;
        // A fixed clock, so the "Created on" comment in the skeletons is always the same; the
        // skeleton rows expect it to show 03:07 PM.
        SetClock([] { return QDateTime(QDate(2002, 3, 5), QTime(15, 7)); });
    }
    // Stops the session once, after the last test.
    void cleanupTestCase() { session.stop(); }
    // Runs after every row. It puts back the real clock and removes every injected write fault, so
    // a fault armed in one row cannot make a save fail in the next.
    void cleanup()
    {
        session.endRow();
        SetClock({});
        WriteFaults::Clear();
    }

    // Opening and saving an unchanged file gives back every byte.
    void roundTripKeepsTheBytes_data()
    {
        // Each row is a file's exact bytes; opening the file and saving it unchanged must give
        // back exactly those bytes.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << QByteArray("<p>Ça a été à Zürich – “quoted”</p>\r\n<p>二</p>\r\n");
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF<p>é</p>\r\n");
        // The second mark is the text's first character, U+FEFF.
        QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\"abc abc\"\r\n");
        // A single-byte code page: the save must write the same bytes back, not the text's UTF-8
        // form.
        QTest::newRow("Windows-1252") << QByteArray("<p>Caf\xE9 cr\xE8me br\xFBl\xE9\x65 \x80 \x93\x94</p>\r\n");
        // The file ends in two CR LF: reading drops one, and saving adds it back.
        QTest::newRow("text ending in CR LF") << QByteArray("<p>a</p>\r\n\r\n");
        // An empty document's file, since saving always ends the text with one CR LF.
        QTest::newRow("empty") << QByteArray("\r\n");
    }
    // Runs each row through the whole window path: open, check, then Save from the document's own
    // action.
    void roundTripKeepsTheBytes()
    {
        QFETCH(QByteArray, bytes);
        const QString path = folder + "/page.htm";
        writeBytes(path, bytes);
        // Starts with no document, so the opened file is the only window.
        session.startEmpty();
        DocumentWindow* form = OpenDocumentFile(path);
        QVERIFY(form);
        // A file with a name gets its full path as its caption, and Save writes there without
        // asking.
        QCOMPARE(form->Caption(), path);
        // Only an edit marks the document modified; loading the file does not.
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
        // The text as the program reads it holds every character the control holds.
        QCOMPARE(form->textControl()->Text().toUtf8(), form->textControl()->Utf8Text());
        form->Action(MenuItem::Save)->trigger();
        // Compares bytes, not text, so a changed encoding, mark or line end shows up.
        QCOMPARE(readBytes(path), bytes);
    }

    // Each row maps a file's bytes to the text ReadDocumentFile returns.
    void readingDropsOneTrailingLineBreak_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Only the last line break is dropped; the one before it stays part of the text.
        QTest::newRow("two CR LF") << QByteArray("abc\r\n\r\n") << "abc\r\n";
        QTest::newRow("none") << QByteArray("abc") << "abc";
        // No bytes at all read as empty text with no error.
        QTest::newRow("empty file") << QByteArray() << "";
        // Lone LF line ends become CR LF first, so that saving adds no blank line.
        QTest::newRow("UNIX line ends") << QByteArray("a\nb\n") << "a\r\nb";
    }
    // Calls ReadDocumentFile directly, with no window, so only the reading is checked.
    void readingDropsOneTrailingLineBreak()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString path = folder + "/file.txt";
        writeBytes(path, bytes);
        const DocumentFile file = ReadDocumentFile(path);
        // Must be checked before text() is compared, or a failed read would look like a wrong
        // result.
        QVERIFY(file.error.ok());
        QCOMPARE(file.text(), text);
    }

    // Calls WriteDocumentFile directly. Its encoding argument is a variable because the call can
    // change it, as the second write shows.
    void savingWritesTheTextAndOneLineBreak()
    {
        const QString path = folder + "/abc.txt";
        TextEncoding encoding = TextEncoding::Utf8;
        QVERIFY(WriteDocumentFile(path, "abc", encoding).ok());
        // The three letters plus the one CR LF that every save adds.
        QCOMPARE(readBytes(path), QByteArray("abc\r\n"));
        // A Windows-1252 document with a letter the code page lacks is kept whole, in UTF-8.
        encoding = TextEncoding::Windows1252;
        QVERIFY(WriteDocumentFile(path, QString::fromUtf8("é 二"), encoding).ok());
        // The write changed the caller's encoding to UTF-8, so a later save of the same document
        // also writes UTF-8.
        QCOMPARE(encoding, TextEncoding::Utf8);
        // The text's UTF-8 bytes followed by CR LF.
        QCOMPARE(readBytes(path), QByteArray("\xC3\xA9 \xE4\xBA\x8C\r\n"));
    }

    // A failed save loses nothing: the old file stays whole, the document
    // stays modified under its caption, and the user is told.
    void failedSavesLoseNothing_data()
    {
        // true makes the file itself read-only; false points the save at a folder that does not
        // exist.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only file") << true << "Error#  75: Path/File access error\r\nRead-only file.  File not saved.";
        QTest::newRow("missing folder") << false
                                        << "Error#  76: Path not found\r\nThe folder of <target> does not exist. "
                                           "Nothing was written.";
    }
    // Makes one save fail in either way and checks that the file, the document's state, its
    // caption and the message are exactly as before the save.
    void failedSavesLoseNothing()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, message);
        const QString path = folder + "/page.htm";
        writeBytes(path, "old\r\n");
        session.startEmpty();
        DocumentWindow* form = OpenDocumentFile(path);
        // Typing into the document marks it modified, and a failed save must leave it that way.
        form->textControl()->setSelText("new ");
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        QString target = path;
        if (readOnly)
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        else
            target = folder + "/missing/page.htm";
        // SaveDocumentWindow returns false when nothing was saved; the message expected below is
        // shown before it returns.
        QVERIFY(!SaveDocumentWindow(*form, target));
        // The row's message holds <target> because the missing-folder path is only known here.
        QCOMPARE(ui().lastMessage(), QString(message).replace("<target>", target));
        QCOMPARE(ui().messages.back().style, int(MbExclamation));
        // The old bytes are still there whole.
        QCOMPARE(readBytes(path), QByteArray("old\r\n"));
        QVERIFY(Documents().Slot(form->Tag()).Modified);
        // The caption stays the old path even though the save aimed at another target.
        QCOMPARE(form->Caption(), path);
        // Gives write permission back, so the file is not left read-only after the test.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A file another program rewrote since it was opened is not replaced
    // without a question; No saves nothing and keeps the document modified.
    void aFileChangedByAnotherProgramAsksFirst_data()
    {
        // The answer to the replace question. The closing row also answers Yes to the close
        // question first.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closing");
        QTest::newRow("Save, No") << int(MbNo) << false;
        QTest::newRow("Save, Yes") << int(MbYes) << false;
        QTest::newRow("the close question's Yes, then No") << int(MbNo) << true;
    }
    // The other program's write comes after the document was opened and before anything is saved,
    // so the save checks the file and asks.
    void aFileChangedByAnotherProgramAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, closing);
        const QString path = folder + "/page.htm";
        writeBytes(path, "old\r\n");
        session.startEmpty();
        DocumentWindow* form = OpenDocumentFile(path);
        form->textControl()->setSelText("mine ");
        // The file now holds different, longer bytes than it did when it was opened.
        writeBytes(path, "theirs, longer\r\n");
        // Clears what was recorded before, so the message counts below cover only this save or
        // close.
        ui().clear();
        const QString question =
            path + " has been changed by another program since it was opened. Replace it with this document?";
        // Closing asks two questions in turn, "save the changes?" and then the replace question,
        // so two answers are queued in that order.
        if (closing) {
            ui().answerMessage(MbYes);   // save the changes? yes
            ui().answerMessage(answer);
            form->closeWindow();
            QCOMPARE(ui().messages.size(), 2);
            // Saying No to the replace question stops the close, so the window stays open with the
            // edits in it.
            QVERIFY(IsDocumentOpen(path, false));   // kept open, nothing lost
        } else {
            ui().answerMessage(answer);
            session.chooseMenuItem(MenuItem::Save);
            QCOMPARE(ui().messages.size(), 1);
        }
        // The last message is always the replace question, in both the close and the Save cases.
        QCOMPARE(ui().lastMessage(), question);
        QCOMPARE(ui().messages.back().style, int(MbYesNo | MbExclamation));
        // Yes writes "mine old": "mine " was typed at the caret, which was at the start. No keeps
        // the other program's bytes.
        QCOMPARE(readBytes(path), answer == MbYes ? QByteArray("mine old\r\n") : QByteArray("theirs, longer\r\n"));
        // The document stays modified unless its text reached the file.
        QCOMPARE(form->IsModified(), answer != MbYes);

        // Saved, the file is the document's again: the next save asks nothing.
        if (answer == MbYes) {
            // The caret goes back to the start, so the second edit lands in front: "again mine
            // old".
            form->textControl()->setSelStart(0);
            form->textControl()->setSelText("again ");
            ui().clear();
            session.chooseMenuItem(MenuItem::Save);
            QVERIFY(ui().messages.isEmpty());
            // After a save that was answered Yes, the file is the document's own again, so this
            // save writes without asking.
            QCOMPARE(readBytes(path), QByteArray("again mine old\r\n"));
        }
    }

    // Another program writes the page in place the moment Ctrl+S put it
    // there (a formatter or a sync client woken by the save): the next
    // Ctrl+S asks before it writes over that, whichever way the save wrote
    // the page; No keeps the other program's bytes, Yes writes the document.
    void aWriteJustAfterTheSaveIsAskedAbout_data() { AddWaysOfPlacing(); }
    // Each row is one way the save may put the page in place. The other program's write comes
    // right after a save succeeded and before the next save.
    void aWriteJustAfterTheSaveIsAskedAbout()
    {
        QFETCH(QString, way);
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>the page</p>\r\n");
        // Gives the page a second name, the row where one file has two names.
        if (way == "hard link")
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + "/second.htm").constData()),
                     0);
        // Makes creating a temporary file in this folder fail with EACCES, as it would in a folder
        // without write permission.
        if (way == "read-only folder")
            WriteFaults::Fail(WriteFaults::Step::CreateTemporary, 0, EACCES, folder);
        session.start(path);
        DocumentWindow* form = session.active();
        QVERIFY(form && form->Caption() == path);
        // The key clicks below go to the focused widget, so the text control must hold the focus.
        QCOMPARE(QApplication::focusWidget(), form->textControl());
        // Different bytes from anything the document will hold, so a save that wrote over them
        // would show in the compare.
        const QByteArray theirs("A<P>THE PAGE</P>\r\n");
        const auto write = WriteOverThePageOnceSaved(path, theirs);

        // One letter makes the document modified, so Ctrl+S has something to save.
        QTest::keyClicks(QApplication::focusWidget(), "A");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // Gives the save, and the write that follows it, time to run before the checks.
        QTest::qWait(20);
        // The first Ctrl+S asks nothing, because the page was unchanged since it was opened.
        QCOMPARE(ui().messages.size(), 0);
        QVERIFY(write->written);
        // What the save put in place: the typed A in front of the page.
        QCOMPARE(write->placed, QByteArray("A<p>the page</p>\r\n"));
        QVERIFY(!form->IsModified());

        // The second Ctrl+S finds the other program's bytes and asks. The queued No keeps those
        // bytes, and the document stays modified.
        QTest::keyClicks(QApplication::focusWidget(), "B");
        ui().answerMessage(MbNo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(20);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(),
                 path + " has been changed by another program since it was opened. Replace it with this document?");
        // Still exactly the other program's bytes.
        QCOMPARE(readBytes(path), theirs);
        QVERIFY(form->IsModified());

        // A third Ctrl+S asks again; Yes writes the document, which now holds both typed letters.
        ui().clear();
        ui().answerMessage(MbYes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(20);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(readBytes(path), QByteArray("AB<p>the page</p>\r\n"));
        QVERIFY(!form->IsModified());
    }

    // Another program writes the page while Ctrl+S, or Yes to the close
    // question, is writing it: after the save's check, just before its new
    // bytes take the page's place. The save asks as it asks about a change
    // made before, whichever way it puts the page in place: No keeps the
    // other program's bytes and the document modified and open (and the next
    // Ctrl+S asks again), Yes writes the document.
    void aWriteWhileTheSaveWritesIsAskedAbout_data()
    {
        // Three ways of placing the page, times Ctrl+S or closing, times No or Yes: twelve rows,
        // named like "renamed, Ctrl+S, No".
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<int>("answer");
        for (const char* way : {"renamed", "read-only folder", "hard link"})
            for (const bool closing : {false, true})
                for (const int answer : {int(MbNo), int(MbYes)})
                    QTest::addRow("%s, %s, %s", way, closing ? "closing it, Yes to saving" : "Ctrl+S",
                                  answer == MbYes ? "Yes" : "No")
                        << QString(way) << closing << answer;
    }
    // The other program's write lands between the save's check and the moment its new bytes take
    // the page's place. The same question must still come up.
    void aWriteWhileTheSaveWritesIsAskedAbout()
    {
        QFETCH(QString, way);
        QFETCH(bool, closing);
        QFETCH(int, answer);
        const QString path = folder + "/page.htm", second = folder + "/second.htm";
        const QByteArray page("<p>the page</p>\r\n");
        writeBytes(path, page);
        if (way == "hard link")
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
        if (way == "read-only folder")
            WriteFaults::Fail(WriteFaults::Step::CreateTemporary, 0, EACCES, folder);
        session.start(path);
        // A QPointer, because closing with Yes can delete the window; a deleted window reads as
        // null instead of leaving a dangling pointer.
        QPointer<DocumentWindow> form = session.active();
        QVERIFY(form && form->Caption() == path);
        QCOMPARE(QApplication::focusWidget(), form->textControl());
        const QByteArray theirs("<P>THE PAGE</P>\r\n");
        // Unlike the test before, this write is set to run before the save's bytes are placed.
        const auto write = WriteOverThePageBeforeItIsPlaced(path, theirs);
        const QString question =
            path + " has been changed by another program since it was opened. Replace it with this document?";

        QTest::keyClicks(QApplication::focusWidget(), "A");
        // Closing answers two questions in order: save the changes, then the replace question.
        if (closing) {
            ui().answerMessage(MbYes);   // save the changes? yes
            ui().answerMessage(answer);
            session.chooseMenuItem(MenuItem::CloseDocument);
        } else {
            ui().answerMessage(answer);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        }
        // Lets the queued save and the other program's write run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(write->written);
        // When the other program wrote, the page still held its old bytes; the save had not put
        // its own in place yet.
        QCOMPARE(write->placed, page);
        // Closing shows the close question as well, so there is one more message than for Ctrl+S.
        QCOMPARE(ui().messages.size(), closing ? 2 : 1);
        QCOMPARE(ui().lastMessage(), question);
        QCOMPARE(ui().messages.back().style, int(MbYesNo | MbExclamation));
        // Yes writes the document, the typed A in front of the page; No keeps the other program's
        // bytes.
        QCOMPARE(readBytes(path), answer == MbYes ? "A" + page : theirs);
        if (way == "hard link")
            QCOMPARE(readBytes(second), readBytes(path));
        // No temporary file named ".crvsave-*" is left in the folder in any row.
        QCOMPARE(QDir(folder).entryList({".crvsave-*"}, QDir::Files | QDir::Hidden), QStringList());
        // No safety copy is left either: neither answer leaves a partly written page behind.
        QCOMPARE(QDir(SafetyCopyFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        if (answer == MbYes) {
            // With Yes, a close goes ahead and the window is gone; a Ctrl+S leaves it open.
            QCOMPARE(IsDocumentOpen(path, false), !closing);
            if (closing)
                return;
            // Yes from Ctrl+S leaves the document saved, so its state and the page agree again.
            QVERIFY(!form->IsModified());
            // Saved, the page is the document's: the next Ctrl+S asks nothing.
            ui().clear();
            QTest::keyClicks(QApplication::focusWidget(), "B");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(ui().messages.size(), 0);
            QCOMPARE(readBytes(path), "AB" + page);
            return;
        }
        // With No, the window must still exist, be open, be the active one and be modified.
        QVERIFY(form);
        QVERIFY(IsDocumentOpen(path, false));
        QCOMPARE(session.active(), form.data());
        QVERIFY(form->IsModified());
        // The page is still the other program's: the next Ctrl+S asks again.
        ui().clear();
        ui().answerMessage(MbNo);
        // Puts the focus back in the text, so the Ctrl+S below reaches the document.
        form->textControl()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(), question);
        // The second No also leaves the other program's bytes in place.
        QCOMPARE(readBytes(path), theirs);
        QVERIFY(form->IsModified());
    }

    // Another instance holds the page's save lock all the while a save
    // waits for it: nothing is written, the user is told, and the document
    // stays modified, and open when the save came from closing it. Once the
    // lock is let go, Ctrl+S saves without a question.
    void aSaveLockHeldThroughTheWaitWritesNothing_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("Ctrl+S") << false;
        QTest::newRow("closing it, Yes to saving") << true;
    }
    // The lock is taken here, as another instance would hold it, for longer than the save will
    // wait.
    void aSaveLockHeldThroughTheWaitWritesNothing()
    {
        QFETCH(bool, closing);
        const QString path = folder + "/page.htm";
        const QByteArray page("<p>the page</p>\r\n");
        writeBytes(path, page);
        session.start(path);
        DocumentWindow* form = session.active();
        QVERIFY(form && form->Caption() == path);
        QTest::keyClicks(QApplication::focusWidget(), "A");
        // How long a save waits for the lock. The scope guard sets it back to 0 however the test
        // ends, so later tests do not wait.
        SetSaveLockWait(300);
        const auto restoreWait = qScopeGuard([] { SetSaveLockWait(0); });
        {
            // Held until the end of the block. The save, and the time it spends waiting, all
            // happen while this test holds the lock.
            const SaveLock held(path);
            // Not busy means this test got the lock, so the save is the one that finds it taken.
            QVERIFY(!held.Busy());
            if (closing) {
                ui().answerMessage(MbYes);
                session.chooseMenuItem(MenuItem::CloseDocument);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            }
            // Waits inside the block, while the lock is still held.
            QTest::qWait(20);
        }
        // Closing adds the close question, so there are two messages for it and one for Ctrl+S.
        QCOMPARE(ui().messages.size(), closing ? 2 : 1);
        QCOMPARE(ui().lastMessage(), "Another instance of Corvane is still saving " + path
                                         + ". This document has not been saved; save it again when that save has "
                                           "finished.");
        // The page is unchanged: nothing was written.
        QCOMPARE(readBytes(path), page);
        QVERIFY(IsDocumentOpen(path, false));
        // Even a close that was answered Yes leaves the window open and active, because its save
        // failed.
        QCOMPARE(session.active(), form);
        QVERIFY(form->IsModified());

        // The lock was let go when the block ended, so this Ctrl+S saves without any question.
        ui().clear();
        form->textControl()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(20);
        QCOMPARE(ui().messages.size(), 0);
        QCOMPARE(readBytes(path), "A" + page);
        QVERIFY(!form->IsModified());
    }

    // Only regular files open: a device, a named pipe and a folder are
    // refused at once with the program's message.
    void specialFilesDoNotOpen_data()
    {
        // The rows use <folder> because the test's folder is only known when the test runs.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("/dev/zero") << "/dev/zero" << "/dev/zero is a device or a named pipe, not a file.";
        QTest::newRow("named pipe") << "<folder>/pipe.htm" << "<folder>/pipe.htm is a device or a named pipe, not a file.";
        QTest::newRow("folder") << "<folder>/sub" << "<folder>/sub is a folder, not a file.";
    }
    void specialFilesDoNotOpen()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        file.replace("<folder>", folder);
        reason.replace("<folder>", folder);
        // A named pipe, made for every row; only the named-pipe row opens it.
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe.htm").constData(), 0600), 0);
        QDir(folder).mkdir("sub");
        session.startEmpty();
        // Opening a FIFO for reading waits for a writer, and /dev/zero never ends; the timer turns
        // a hang in either case into a failed check.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!OpenDocumentFile(file));
        QVERIFY(timer.elapsed() < 5000);
        // The message names the file and then says why it was refused.
        QCOMPARE(ui().lastMessage(), " 75 Can't open file: " + file + "\r\n" + reason);
        // A refused file leaves no window behind.
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), 0);
    }

    // A save in place that never finished (the program was stopped, or the
    // old bytes could not be put back) left the old file's copy: the next
    // start names the broken file, once; the one after keeps the copy and
    // says nothing, and saving the file removes it.
    void safetyCopiesAreNamedAtTheNextStart()
    {
        // Makes a save fail halfway through writing in place, then checks how the next two starts
        // and the next save deal with what was left behind.
        const QString path = folder + "/page.htm";
        writeBytes(path, "old\r\n");
        // The second megabyte does not fit, and the old bytes cannot be put back.
        WriteFaults::Fail(WriteFaults::Step::CreateTemporary, 0, EACCES);
        WriteFaults::Fail(WriteFaults::Step::Write, 2, ENOSPC);
        WriteFaults::Fail(WriteFaults::Step::Write, 3, ENOSPC);
        // 1536 × 1024 bytes, one and a half megabytes, so the write needs more than one step and a
        // later step can fail.
        const WriteResult failed = WriteFileSafely(path, QByteArray(1536 * 1024, 'n'));
        // Cleared before the session starts, so the program's own writes work normally.
        WriteFaults::Clear();
        // The file was changed by the failed save.
        QVERIFY(!failed.unchanged);
        // The first start after the failure shows one message, naming the file and its copy.
        session.startEmpty();
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(),
                 "Corvane was stopped while it wrote these files in place, or could not put their old contents back "
                 "after a failed save. Each may be incomplete. A copy of each as it was before that save is kept "
                 "until Corvane saves the file again:\r\n\r\n"
                     + path + "\r\n    copy: " + failed.safetyCopy);
        session.stop();
        ui().clear();
        // The second start keeps the copy and says nothing about it.
        session.start(path);
        QVERIFY(ui().messages.isEmpty());
        // The copy still holds the file's bytes from before that save.
        QCOMPARE(readBytes(failed.safetyCopy), QByteArray("old\r\n"));
        typeIntoFocus("x");
        session.chooseMenuItem(MenuItem::Save);
        QVERIFY(ui().messages.isEmpty());
        // The file was left holding its first megabyte, and the document opened that. With x typed
        // at the start, a whole save gives "x" plus 1024 × 1024 bytes of n.
        QCOMPARE(readBytes(path), "x" + QByteArray(1024 * 1024, 'n'));
        // Saving the file in full removes its safety copy.
        QCOMPARE(QDir(SafetyCopyFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        session.stop();
    }

    // Save stays on until a save actually writes the document.
    void saveButtonGoesOffOnlyAfterASave()
    {
        MainWindow& window = session.start();
        DocumentWindow* form = session.active();
        form->textControl()->setSelText("x");
        QVERIFY(window.toolbars()->SaveEnabled());
        // Queues a cancel for the next file dialog. Save on an untitled document asks for a name,
        // and the cancel leaves it untitled and Save still on.
        ui().cancelFile();
        form->Action(MenuItem::Save)->trigger();
        QVERIFY(window.toolbars()->SaveEnabled());
        QVERIFY(form->IsUntitled());
        // Queues this path as the answer to the next file dialog.
        ui().answerFile({folder + "/saved.htm"});
        form->Action(MenuItem::SaveAs)->trigger();
        QVERIFY(!window.toolbars()->SaveEnabled());
        QCOMPARE(form->Caption(), folder + "/saved.htm");
        // The folder is remembered with a trailing slash, which is also how the next Save As
        // request receives it.
        QCOMPARE(shared.LastSaveFolder, folder + "/");
        QCOMPARE(recentList(1).first(), folder + "/saved.htm");
        // The next Save As starts in that folder, with the web-page filter.
        ui().cancelFile();
        form->Action(MenuItem::SaveAs)->trigger();
        QCOMPARE(ui().fileRequests.back().initialFolder, folder + "/");
        QCOMPARE(ui().fileRequests.back().filterIndex, 1);
    }

    void openDialogOpensSeveralFilesInOrder()
    {
        // Each file holds its own name, so it is not empty.
        for (const char* name : {"a.htm", "b.htm", "c.htm"})
            writeBytes(folder + "/" + name, name);
        MainWindow& window = session.start();
        // The 1 chooses the dialog's filter, which is remembered for later requests.
        ui().answerFile({folder + "/a.htm", folder + "/b.htm", folder + "/c.htm"}, 1);
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        // The untouched first page made way for the files.
        QStringList captions;
        // Taken before the deferred deletes run, when the replaced first page may still be listed;
        // the list is cleared and built again below.
        for (QWidget* w : window.DocumentWindowsInOrder())
            captions << static_cast<DocumentWindow*>(w)->Caption();
        // Runs the pending deleteLater calls, so the untouched first page is really gone before
        // the windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        captions.clear();
        for (QWidget* w : window.DocumentWindowsInOrder())
            captions << static_cast<DocumentWindow*>(w)->Caption();
        QCOMPARE(captions, (QStringList{folder + "/a.htm", folder + "/b.htm", folder + "/c.htm"}));
        // The last file opened ends up as the active window.
        QCOMPARE(session.active()->Caption(), folder + "/c.htm");
        QCOMPARE(prefs.WorkingDirectory, folder + "/");
        QCOMPARE(ui().fileRequests.front().filterIndex, 1);   // "Web page files" the first time
        // Each opened file goes to the top of the recent list, so the order is reversed: c, b, a.
        QCOMPARE(recentList(3), (QStringList{folder + "/c.htm", folder + "/b.htm", folder + "/a.htm"}));

        // The second of three already open: the first opens, the third does not.
        writeBytes(folder + "/d.htm", "d");
        writeBytes(folder + "/e.htm", "e");
        // b is already open. The test expects d to open and e not to.
        ui().answerFile({folder + "/d.htm", folder + "/b.htm", folder + "/e.htm"});
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        QCOMPARE(ui().lastMessage(), QString("Document is already open."));
        QVERIFY(IsDocumentOpen(folder + "/d.htm", false));
        // Opening stops at the file that is already open, so the files after it in the list are
        // not opened.
        QVERIFY(!IsDocumentOpen(folder + "/e.htm", false));
        QCOMPARE(ui().fileRequests.back().filterIndex, 1);   // the filter chosen last
    }

    // One file under two names is one document: the Open dialog says so and
    // the file list's opening brings the open window forward.
    void oneFileUnderAnotherNameOpensOnce_data()
    {
        // Each row is another name for page.htm, inside the test folder.
        QTest::addColumn<QString>("other");
        QTest::newRow("a link to it") << "link.htm";
        QTest::newRow("through a linked folder") << "linked/page.htm";
        QTest::newRow("a longer spelling") << "sub/../page.htm";
        QTest::newRow("a hard link to it") << "hard.htm";
    }
    // Every row must end with one window, still captioned with the name it was first opened under.
    void oneFileUnderAnotherNameOpensOnce()
    {
        QFETCH(QString, other);
        writeBytes(folder + "/page.htm", "page");
        // sub must exist for "sub/../page.htm" to lead back to the page.
        QDir().mkpath(folder + "/sub");
        QFile::link(folder + "/page.htm", folder + "/link.htm");
        // A link to the folder itself, so "linked/page.htm" leads to the same page.
        QFile::link(folder, folder + "/linked");
        // A second name for the same file on the file system.
        QCOMPARE(::link(QFile::encodeName(folder + "/page.htm").constData(), QFile::encodeName(folder + "/hard.htm").constData()), 0);
        MainWindow& window = session.start(folder + "/page.htm");
        ui().answerFile({folder + "/" + other});
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        QCOMPARE(ui().lastMessage(), QString("Document is already open."));
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        // Opening by the other name returns the open window instead of making a new one.
        QCOMPARE(OpenDocumentFile(folder + "/" + other), session.active());
        QCOMPARE(window.DocumentWindowsInOrder().size(), 1);
        QCOMPARE(session.active()->Caption(), folder + "/page.htm");

        // Nor does another document's Save As put a second window on it.
        DocumentWindow* untitled = NewBlankDocument();
        untitled->textControl()->setSelText("new");
        ui().answerFile({folder + "/" + other});
        untitled->Action(MenuItem::SaveAs)->trigger();
        QCOMPARE(ui().lastMessage(), QString("Document is already open."));
        // The refused Save As leaves the blank document untitled and modified, and the file
        // untouched.
        QVERIFY(untitled->IsUntitled());
        QVERIFY(Documents().Slot(untitled->Tag()).Modified);
        QCOMPARE(readBytes(folder + "/page.htm"), QByteArray("page"));
    }

    // Unlike the untouched first page that made way for opened files, a first page with typing in
    // it stays, so there are two windows.
    void aTypedInFirstPageStays()
    {
        writeBytes(folder + "/a.htm", "a");
        MainWindow& window = session.start();
        session.active()->textControl()->setSelText("mine");
        OpenDocumentFile(folder + "/a.htm");
        QCOMPARE(window.DocumentWindowsInOrder().size(), 2);
    }

    void openingMessages()
    {
        session.startEmpty();
        // A path that does not exist gives this message and no window.
        QVERIFY(!OpenDocumentFile(folder + "/none.htm"));
        QCOMPARE(ui().lastMessage(), QString("Document doesn't exist"));
        writeBytes(folder + "/x.htm", "x");
        DocumentWindow* first = OpenDocumentFile(folder + "/x.htm");
        // Opening the same path again returns the same window instead of a second one.
        QCOMPARE(OpenDocumentFile(folder + "/x.htm"), first);   // brought to the front
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), 1);
        // Captions compare exactly: another letter case is another document.
        QVERIFY(!IsDocumentOpen(folder + "/X.htm", false));
    }

    void templatesOpenAsUntitledPages()
    {
        // An upper-case extension still opens as a template.
        const QString path = folder + "/mine.CVT";
        writeBytes(path, "<p>template</p>\r\n");
        session.startEmpty();
        DocumentWindow* form = OpenDocumentFile(path);
        // A template opens untitled, its caption numbered by the window's tag.
        QCOMPARE(form->Caption(), QString("Untitled:%1").arg(form->Tag()));
        // Reading dropped the trailing CR LF, as it does for every file.
        QCOMPARE(form->textControl()->Text(), QString("<p>template</p>"));
        // Save asks for a name, so the template is never overwritten.
        form->textControl()->setSelText("x");
        // Save on the untitled page asks for a name; the cancel leaves the template file as it
        // was.
        ui().cancelFile();
        form->Action(MenuItem::Save)->trigger();
        QCOMPARE(ui().fileRequests.back().title, QString("Save As"));
        QCOMPARE(readBytes(path), QByteArray("<p>template</p>\r\n"));
    }

    void templatesDialog()
    {
        MainWindow& window = session.startEmpty();
        // Clicks the named template in the list and then OK. If the template is missing, it
        // rejects the dialog, so the checks on the new page fail.
        ui().onDialog(TemplatesDialog::WindowName, [](QDialog& dialog) {
            auto& templates = static_cast<TemplatesDialog&>(dialog);
            QListWidget* list = Gui::child<QListWidget>(templates, TemplatesDialog::TemplateList);
            const auto found = list->findItems("Home Page.cvt", Qt::MatchExactly);
            if (found.isEmpty())
                return int(QDialog::Rejected);
            // Clicks at the middle of the item's rectangle, as a mouse would.
            const QRect place = list->visualItemRect(found.first());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
            QTest::mouseClick(templates.findChild<QPushButton*>(TemplatesDialog::OkButton), Qt::LeftButton);
            return dialog.result();
        });
        // New from the main window's menu.
        window.FrameAction(MenuItem::NewDocument)->trigger();
        DocumentWindow* form = session.active();
        QVERIFY(form);
        // The first untitled document of this session is numbered 1.
        QCOMPARE(form->Caption(), QString("Untitled:1"));
        QVERIFY(form->textControl()->Text().contains("Welcome to my home page"));

        // OK with nothing selected starts a new HTML page.
        ui().onDialog(TemplatesDialog::WindowName, [](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(TemplatesDialog::OkButton), Qt::LeftButton);
            return dialog.result();
        });
        // The second untitled document is numbered 2.
        session.active()->Action(MenuItem::NewDocument)->trigger();
        QCOMPARE(session.active()->Caption(), QString("Untitled:2"));
        QVERIFY(session.active()->textControl()->Text().startsWith(kDoctype));

        // Shown, the list takes the focus with nothing selected, and Enter
        // makes the default new page; Down selects the first template, then
        // the next, and Enter opens the one shown selected.
        for (const int downs : {0, 1, 2}) {
            QStringList shownSelected;
            // The handler records which items the list shows selected before Enter is pressed, for
            // each number of Down presses.
            ui().onDialog(TemplatesDialog::WindowName, [&shownSelected, downs](QDialog& dialog) {
                // A dialog whose size can change: Close and Maximise, no Minimise.
                if (dialog.windowType() != Qt::Dialog || !(dialog.windowFlags() & Qt::WindowMaximizeButtonHint)
                    || (dialog.windowFlags() & Qt::WindowMinimizeButtonHint))
                    return -1;
                // Showing the dialog gives the focus to the list, which the key clicks go to.
                Gui::showActive(dialog);
                auto& templates = static_cast<TemplatesDialog&>(dialog);
                // Each Down press moves the selection one item further.
                for (int i = 0; i < downs; ++i)
                    QTest::keyClick(Gui::focused(), Qt::Key_Down);
                for (const QListWidgetItem* item : Gui::child<QListWidget>(templates, TemplatesDialog::TemplateList)->selectedItems())
                    shownSelected << item->text();
                // Enter presses the default button.
                QTest::keyClick(Gui::focused(), Qt::Key_Return);
                // Returning the dialog's result passes on what Enter chose.
                return dialog.result();
            });
            session.active()->Action(MenuItem::NewDocument)->trigger();
            const QString text = session.active()->textControl()->Text();
            // 0 presses: nothing selected, the default page. 1: the first template. 2: the second
            // template.
            switch (downs) {
            case 0:
                QCOMPARE(shownSelected, QStringList());
                QVERIFY(text.startsWith(kDoctype));
                QVERIFY(text.contains("<title>document title should be typed here</title>", Qt::CaseInsensitive));
                break;
            case 1:
                QCOMPARE(shownSelected, QStringList{"Home Page.cvt"});
                QVERIFY(text.contains("Welcome to my home page"));
                break;
            default:
                QCOMPARE(shownSelected, QStringList{"Two Columns.cvt"});
                QVERIFY(text.contains("<TITLE>Two Columns</TITLE>"));
            }
        }
    }

    // The skeletons, byte for byte, and where the caret lands.
    void skeletons_data()
    {
        // Each row gives the kind, the tag-case setting, the expected lines (joined with CR LF)
        // and how far the caret is from the end.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tagCase");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("stepBack");
        // The date as the fixed clock makes it, as the upper-case skeleton writes it.
        const QString date = "March 05, 2002 ";
        // A stepBack of 22 counts back over "</HTML>" (7), CR LF (2), "</BODY>" (7) and three CR
        // LF (6). That puts the caret on the first of the three blank lines inside the body.
        QTest::newRow("HTML upper") << "HTML" << "upper" << QStringList{
            kDoctype, "", "<HTML>", "", "<HEAD>", "\t<TITLE>Document Title should be typed here</TITLE>",
            "\t<META Name=\"Generator\" Value=\"" + GeneratorText() + "\">", "</HEAD>", "", "",
            "<!-- Created on " + date + " at 03:07 PM -->", "", "<BODY>", "", "", "", "</BODY>", "</HTML>"} << 22;
        // The lower-case setting also lowers the generator text and the "created on" comment, not
        // just the tags.
        QTest::newRow("HTML lower") << "HTML" << "lower" << QStringList{
            kDoctype, "", "<html>", "<head>", "\t<title>document title should be typed here</title>",
            "\t<meta name=\"generator\" value=\"" + GeneratorText().toLower() + "\">", "</head>", "", "",
            "<!-- created on march 05, 2002 at 03:07 pm -->", "", "<body>", "", "", "", "</body>", "</html>"} << 22;
        // Same end lines and the same 22, so the caret is on the first blank line in the body.
        QTest::newRow("ASP") << "ASP" << "upper" << QStringList{
            "<%@ Language=VBScript %>", "<html>", "<head>",
            "\t\t<meta name=\"generator\" Content=\"Corvane created by Halvern Software\">", "</head>", "", "<body>",
            "", "", "", "</body>", "</html>"} << 22;
        // A stepBack of 38 is "</xsl:stylesheet>" (17), "</xsl:template>" (15) and three CR LF
        // (6): the first blank line inside the template.
        QTest::newRow("XSL") << "XSL" << "upper" << QStringList{
            "<?xml version=\"1.0\" ?>", "<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/TR/WD-xsl\">", "",
            "<xsl:template match=\"/\">", "", "", "</xsl:template>", "</xsl:stylesheet>"} << 38;
        // An unknown kind gives one empty line, and the caret stays at 0.
        QTest::newRow("other kind") << "plain" << "upper" << QStringList{""} << 0;
    }
    void skeletons()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tagCase);
        QFETCH(QStringList, lines);
        QFETCH(int, stepBack);
        // Tag case is read from the settings, so it must be saved before the document is made.
        Settings::Save("Miscellaneous", "TagCase", tagCase);
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = NewDocument(kind);
        const QString text = lines.join(crlf);
        QCOMPARE(form->textControl()->Text(), text);
        // Caret position = length − stepBack; for example, for "other kind" it is 0 − 0.
        QCOMPARE(form->textControl()->SelStart(), text.size() - stepBack);
        // A new skeleton counts as unmodified, so Save stays off.
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
        QVERIFY(!window.toolbars()->SaveEnabled());
        QCOMPARE(shared.NewDocumentTitle, QString("Document Title should be typed here"));
        // This counter is back at 0 once the document has been made.
        QCOMPARE(shared.CreatingNewDocument, 0);
    }

    void blankNewPagesStayEmpty()
    {
        // This setting empties only the HTML page; the ASP skeleton is still filled in.
        Settings::Save("Miscellaneous", "BlankNewDoc", "1");
        session.startEmpty();
        QCOMPARE(NewDocument("HTML")->textControl()->Text(), QString());
        QVERIFY(NewDocument("ASP")->textControl()->Text().startsWith("<%@ Language=VBScript %>"));
    }

    void recentFileList()
    {
        MainWindow& window = session.startEmpty();
        // With no recent files, the first recent item is hidden.
        QVERIFY(!window.FrameAction(MenuItem::Numbered(MenuItem::RecentFile, 0))->isVisible());
        // Recorded from D to A, so A is the newest.
        for (const char* name : {"D", "C", "B", "A"})
            RecordRecentFile(folder + "/" + name);
        QCOMPARE(recentList(4), (QStringList{folder + "/A", folder + "/B", folder + "/C", folder + "/D"}));
        QVERIFY(window.FrameAction(MenuItem::Numbered(MenuItem::RecentFile, 0))->isVisible());

        // X goes to the top and the others move down one.
        RecordRecentFile(folder + "/X");
        QCOMPARE(recentList(4), (QStringList{folder + "/X", folder + "/A", folder + "/B", folder + "/C"}));
        // A file that is listed keeps its place.
        RecordRecentFile(folder + "/B");
        QCOMPARE(recentList(4), (QStringList{folder + "/X", folder + "/A", folder + "/B", folder + "/C"}));

        // The menus of the main window and of every document window show the list.
        DocumentWindow* form = NewBlankDocument();
        // Reloads the menus, so the new document window's items show the list too.
        LoadRecentFileMenu();
        for (int i = 1; i <= 4; ++i) {
            // The captions and the item data follow the list order, item i showing entry i.
            QCOMPARE(window.RecentFileCaption(i), recentList(4)[i - 1]);
            QCOMPARE(form->Action(MenuItem::Numbered(MenuItem::RecentFile, i))->data().toString(), recentList(4)[i - 1]);
        }
        // With four entries, the fifth item stays hidden.
        QVERIFY(!form->Action(MenuItem::Numbered(MenuItem::RecentFile, 5))->isVisible());
    }

    // The second entry is "Not Used", a gap that shifting the list does not copy down.
    void emptyEntriesAreNotCopiedDown()
    {
        session.startEmpty();
        Settings::Save("Startup", "RecentFile1", "A");
        Settings::Save("Startup", "RecentFile2", "Not Used");
        Settings::Save("Startup", "RecentFile3", "C");
        Settings::Save("Startup", "RecentFile4", "D");
        // X goes to slot 1 and A moves to slot 2. The gap in slot 2 is not copied down, so slot 3
        // keeps C, and slot 4 receives C from slot 3: X, A, C, C.
        SaveRecentFileList("X");
        QCOMPARE(recentList(4), (QStringList{"X", "A", "C", "C"}));
    }

    // Opened documents come up coloured when tag colouring is on; the pass
    // neither marks them modified nor leaves anything for Undo.
    void openedDocumentsAreColoured_data()
    {
        // Each row is a file name, the colouring setting, and whether the probed character should
        // come up coloured.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("coloured");
        QTest::newRow("page, colouring on") << "page.htm" << "on" << true;
        QTest::newRow("page, colouring off") << "page.htm" << "off" << false;
        QTest::newRow("Perl script") << "tool.pl" << "on" << true;
    }
    void openedDocumentsAreColoured()
    {
        QFETCH(QString, name);
        QFETCH(QString, setting);
        QFETCH(bool, coloured);
        Settings::Save("ColoredTags", "ColorTags", setting);
        // A "#" comment on the first line and a tag on the second: the Perl row probes the
        // comment, the page rows probe the tag.
        writeBytes(folder + "/" + name, "# note\r\n<B>bold</B> text\r\n");
        session.startEmpty();
        DocumentWindow* form = OpenDocumentFile(folder + "/" + name);
        TextControl* text = form->textControl();
        const bool script = name.endsWith(".pl");
        const int probe = script ? 0 : 8;   // the "#" of the comment, or the "<" of the tag
        // A style of 0 means not coloured.
        QCOMPARE(text->StyleAt(probe) != 0, coloured);
        QVERIFY(!Documents().Slot(form->Tag()).Modified);
        // Colouring neither marks the document modified nor adds a step for Undo.
        QVERIFY(!text->CanUndo());
        QVERIFY(text->isVisible());
        // This counter is back at 0 when opening returns.
        QCOMPARE(shared.ColorizingTags, 0);
        if (coloured && !script)
            QCOMPARE(text->FormatOfStyle(text->StyleAt(probe)).color, prefs.HTMLTagColor);
    }

    void recentFileItemOpensItsFile()
    {
        // The "&" in the name tests how the item's text is shown.
        const QString path = folder + "/a & b.htm";
        writeBytes(path, "<p>ab</p>");
        MainWindow& window = session.startEmpty();
        RecordRecentFile(path);
        // The "&" is doubled in the item's text, so Qt shows it as a plain "&" and not as a
        // shortcut marker.
        QCOMPARE(window.FrameAction(MenuItem::Numbered(MenuItem::RecentFile, 1))->text(), folder + "/a && b.htm");
        window.FrameAction(MenuItem::Numbered(MenuItem::RecentFile, 1))->trigger();
        QCOMPARE(session.active()->Caption(), path);
        // From a document window's menu, a file that is already open comes to the front.
        DocumentWindow* other = NewBlankDocument();
        LoadRecentFileMenu();
        other->Action(MenuItem::Numbered(MenuItem::RecentFile, 1))->trigger();
        QCOMPARE(session.active()->Caption(), path);
        // The file that was already open came to the front; no second window was made for it.
        QCOMPARE(window.DocumentWindowsInOrder().size(), 2);
    }
};

CORVANE_TEST_MAIN(TestDocumentFiles)
#include "test_documentfiles.moc"
