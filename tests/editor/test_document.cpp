// The document: the signals its windows and the main window's buttons follow
// (modified, saved, closed), a save on closing, reloading its file, a new
// document in the slot of one closed with unsaved changes, what a save
// comes to when nobody is asked anything, and the line breaks written into a
// file kept as read.

#include "MainWindowSession.h"
#include "Utf16File.h"

#include "core/CommonDialog.h"
#include "core/SafeWriter.h"
#include "core/SettingsStore.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "insert/BulletedListDialog.h"
#include "mainwindow/MainToolbars.h"
#include "core/MenuItemNames.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QToolBar>

#include <cerrno>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The keys go to the document's text, as when the user clicks into it.
void focusText(MainWindow& window, DocumentWindow* form)
{
    QApplication::setActiveWindow(&window);
    form->textControl()->setFocus();
}
}

class TestDocument : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

private slots:
    void init()
    {
        session.leaveOtherTables();
        TestEnvironment::current().reset();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        MainCommonDialog() = CommonDialog{};
    }
    void cleanup() { session.endRow(); }
    void cleanupTestCase() { session.stop(); }

    // Typing in a new page, then closing it with Yes to the save question
    // and a name in the Save As dialog: the file is written, takes the
    // caption, heads the recent-file list, and the document buttons go off
    // with the last document.
    void closingWithYesSavesAndRecordsTheFile()
    {
        const QString path = folder + "/page.htm";
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = NewBlankDocument();
        Document& document = form->document();
        QSignalSpy modified(&document, &Document::modifiedChanged);
        QSignalSpy caption(&document, &Document::captionChanged);
        QSignalSpy saved(&document, &Document::saved);
        QSignalSpy closed(&document, &Document::closed);

        focusText(window, form);
        typeIntoFocus("<p>x</p>");
        QVERIFY(document.IsModified());
        QCOMPARE(modified.last().at(0).toBool(), true);
        QVERIFY(window.toolbars()->SaveEnabled());
        QCOMPARE(Settings::Read("Startup", "RecentFile1", "Not Used"), QString("Not Used"));

        ui().answerMessage(MbYes);
        ui().answerFile({path});
        session.chooseMenuItem(MenuItem::CloseDocument);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(readBytes(path), QByteArray("<p>x</p>\r\n"));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), path);
        QCOMPARE(caption.last().at(0).toString(), path);
        QCOMPARE(modified.last().at(0).toBool(), false);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(Settings::Read("Startup", "RecentFile1", "Not Used"), path);
        QVERIFY(!AnyDocumentsOpen());
        QVERIFY(!window.toolbars()->DocumentButtonsOn());
        QVERIFY(!window.toolbars()->SaveEnabled());
    }

    // A file kept with its line breaks as they are (mixed kinds, a NUL, a
    // page in broken UTF-16 read byte for byte, UTF-16 holding a NUL),
    // opened with File > Open: every line break the program writes into it is
    // of the kind of its first: Enter typed, a list from its dialog, Insert
    // File, the toolbar's Paste. Saved, the file is the old one with the new
    // text after it.
    void lineBreaksWrittenAreOfTheFilesFirstKind_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::addColumn<bool>("utf16");   // the text is written as UTF-16 (little-endian)
        const QByteArray lone("\x3D\xD8", 2);   // a high surrogate without its pair, little-endian
        QTest::newRow("mixed, LF first") << QByteArray("<p>a</p>\n<p>b</p>\r\n") << QByteArray("\n") << false;
        QTest::newRow("mixed, CR first") << QByteArray("<p>a</p>\r<p>b</p>\n") << QByteArray("\r") << false;
        QTest::newRow("a NUL, LF lines") << QByteArray("<p>a\0b</p>\n<p>c</p>\n", 19) << QByteArray("\n") << false;
        QTest::newRow("a NUL, Windows-1252, CR lines") << QByteArray("<p>\xE9\0</p>\r", 10) << QByteArray("\r") << false;
        // Read byte for byte: its first line break is the byte LF.
        QTest::newRow("broken UTF-16, LF lines") << Utf16File(u"<p>a</p>\n") + lone + Utf16File(u"\n").mid(2) + "X"
                                                 << QByteArray("\n") << false;
        QTest::newRow("UTF-16 with a NUL, LF lines") << Utf16File(QStringLiteral("<p>a") + QChar(0) + QStringLiteral("</p>\n"))
                                                     << QByteArray("\n") << true;
    }
    void lineBreaksWrittenAreOfTheFilesFirstKind()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, lineBreak);
        QFETCH(bool, utf16);
        Settings::Save("Miscellaneous", "TagCase", "lower");
        MainWindow& window = session.startEmpty();
        const QString path = folder + "/page.htm";
        const QString part = folder + "/part.htm";
        writeBytes(path, file);
        writeBytes(part, "<b>x</b>\r\n<i>y</i>\n");
        ui().answerFile({path});
        window.FrameAction(MenuItem::OpenDocuments)->trigger();
        DocumentWindow* form = ActiveForm();
        QVERIFY(form && form->Caption() == path);
        QVERIFY(form->Format().verbatim);
        focusText(window, form);
        keyIntoFocus(Qt::Key_End, Qt::ControlModifier);

        // Enter, then a word.
        keyIntoFocus(Qt::Key_Return);
        typeIntoFocus("end");
        // A bulleted list from its dialog (Insert menu).
        ui().onDialog(BulletedListDialog::WindowName, [](QDialog& dialog) {
            Gui::showActive(dialog);
            Gui::typeInto(Gui::child(dialog, BulletedListDialog::ListItemBox), "One");
            Gui::click(Gui::child(dialog, BulletedListDialog::AddListItemButton));
            Gui::typeHere("Two");
            Gui::click(Gui::child(dialog, BulletedListDialog::DoneButton));
            return dialog.result();
        });
        session.chooseMenuItem(MenuItem::BulletedList);
        QVERIFY(ui().dialogsShown.contains(BulletedListDialog::WindowName));
        // Insert File.
        ui().answerFile({part});
        session.chooseMenuItem(MenuItem::InsertFile);
        // The toolbar's Paste.
        QApplication::clipboard()->setText("p1\r\np2\rp3\n");
        session.clickToolbarButton(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "Paste");
        session.chooseMenuItem(MenuItem::Save);

        QString added = "\r\nend\r\n<ul>\r\n\t<li> One\r\n\t<li> Two\r\n</ul><b>x</b>\r\n<i>y</i>\r\np1\r\np2\r\np3\r\n";
        added.replace("\r\n", QString::fromLatin1(lineBreak));
        QCOMPARE(readBytes(path), file + (utf16 ? Utf16File(added).mid(2) : added.toLatin1()));
        // Nothing said but what opening a file holding a NUL says.
        for (const MessageRequest& message : ui().messages)
            QVERIFY2(message.prompt.startsWith("This file looks like a binary file"), qPrintable(message.prompt));
    }

    // Reload takes the file as another program left it: its text, encoding
    // and line breaks, unmodified, and its new stamp, so the next save asks
    // nothing. A file that is gone leaves the document as it was.
    void reloadTakesTheFileAsItIsNow()
    {
        const QString path = folder + "/page.htm";
        writeBytes(path, "<p>old</p>\r\n");
        MainWindow& window = session.startEmpty();
        DocumentWindow* form = OpenDocumentFile(path);
        QVERIFY(form);
        Document& document = form->document();
        form->textControl()->setSelStart(0);
        typeIntoFocus("mine");
        writeBytes(path, "<p>caf\xE9</p>\n<p>2</p>\n");

        QVERIFY(document.Reload().ok());
        QCOMPARE(form->textControl()->Text(), QString::fromUtf8("<p>caf\u00E9</p>\r\n<p>2</p>"));
        QCOMPARE(document.Format().encoding, TextEncoding::Windows1252);
        QCOMPARE(document.Format().lineEnd, LineEnd::Lf);
        QVERIFY(!document.IsModified());
        QVERIFY(!window.toolbars()->SaveEnabled());

        form->textControl()->setSelStart(0);
        typeIntoFocus("x");
        ui().messages.clear();
        session.chooseMenuItem(MenuItem::Save);
        QCOMPARE(ui().messages.size(), 0);
        QCOMPARE(readBytes(path), QByteArray("x<p>caf\xE9</p>\n<p>2</p>\n"));

        typeIntoFocus("y");
        QFile::remove(path);
        QCOMPARE(document.Reload().number, 53);
        QVERIFY(form->textControl()->Text().startsWith("xy<p>"));
        QVERIFY(document.IsModified());
    }

    // A document closed with unsaved changes (No to the save question) frees
    // its slot; a new document there starts unmodified and closes without asking.
    void aNewDocumentInAFreedSlotStartsUnmodified()
    {
        MainWindow& window = session.startEmpty();
        DocumentWindow* first = NewBlankDocument();
        const int slot = first->Tag();
        focusText(window, first);
        typeIntoFocus("typed");
        QVERIFY(Documents().Slot(slot).Modified);
        ui().answerMessage(MbNo);
        session.chooseMenuItem(MenuItem::CloseDocument);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Documents().Slot(slot).Closed);

        DocumentWindow* second = NewBlankDocument();
        QCOMPARE(second->Tag(), slot);
        QVERIFY(!second->IsModified());
        QVERIFY(!Documents().Slot(slot).Modified);
        QVERIFY(window.toolbars()->DocumentButtonsOn());
        QVERIFY(!window.toolbars()->SaveEnabled());
        ui().messages.clear();
        session.chooseMenuItem(MenuItem::CloseDocument);
        QCOMPARE(ui().messages.size(), 0);
        QVERIFY(!AnyDocumentsOpen());
    }

    // Document::Save shows nothing and asks nothing: each outcome comes back
    // to the caller, and a question stops the save before a byte is written.
    void savingThroughTheDocumentReturnsItsOutcome()
    {
        const QString path = folder + "/page.htm";
        session.startEmpty();
        Document& document = NewBlankDocument()->document();
        document.Text()->setText("<p>x</p>");
        document.SetModified(true);
        const auto nothingShown = [] { return ui().messages.isEmpty() && ui().fileRequests.isEmpty(); };

        QCOMPARE(document.Save(QString()).kind, SaveOutcome::NoFile);

        // A full disk: the writer's account comes back, the file is as it was.
        writeBytes(path, "old\r\n");
        WriteFaults::Fail(WriteFaults::Step::Write, 1, ENOSPC, folder);
        SaveOutcome outcome = document.Save(path);
        WriteFaults::Clear();
        QCOMPARE(outcome.kind, SaveOutcome::Failed);
        QCOMPARE(outcome.write.problem, WriteProblem::NoRoom);
        QCOMPARE(outcome.write.path, path);
        QVERIFY(outcome.write.unchanged);
        QCOMPARE(readBytes(path), QByteArray("old\r\n"));
        QVERIFY(document.IsModified());
        QVERIFY(document.IsUntitled());

        QVERIFY(document.Save(path).written());
        QCOMPARE(readBytes(path), QByteArray("<p>x</p>\r\n"));
        QCOMPARE(document.Caption(), path);
        QVERIFY(!document.IsModified());

        // Another document may not save over the file this one shows.
        Document& other = NewBlankDocument()->document();
        other.Text()->setText("other");
        QCOMPARE(other.Save(path).kind, SaveOutcome::ShownByAnotherDocument);
        QCOMPARE(readBytes(path), QByteArray("<p>x</p>\r\n"));

        // Another program rewrote the file: asked, then replaced with the answer.
        writeBytes(path, "theirs, longer\r\n");
        QCOMPARE(document.Save(path).kind, SaveOutcome::ChangedOnDisk);
        QCOMPARE(readBytes(path), QByteArray("theirs, longer\r\n"));
        SaveAnswers replace;
        replace.replaceChangedFile = true;
        QVERIFY(document.Save(path, replace).written());
        QCOMPARE(readBytes(path), QByteArray("<p>x</p>\r\n"));

        // A character Windows-1252 lacks: asked, then saved as each answer says.
        FileFormat format;
        format.encoding = TextEncoding::Windows1252;
        document.SetFormat(format);
        document.Text()->setText(QString::fromUtf8("\u00E9 \u4E8C"));
        outcome = document.Save(path);
        QCOMPARE(outcome.kind, SaveOutcome::EncodingLacksCharacter);
        QCOMPARE(outcome.lacking, U'\u4E8C');
        QCOMPARE(readBytes(path), QByteArray("<p>x</p>\r\n"));
        SaveAnswers answers;
        answers.lacking = SaveAnswers::Lacking::WriteReferences;
        QVERIFY(document.Save(path, answers).written());
        QCOMPARE(readBytes(path), QByteArray("\xE9 &#20108;\r\n"));
        QCOMPARE(document.Format().encoding, TextEncoding::Windows1252);
        answers.lacking = SaveAnswers::Lacking::SaveAsUtf8;
        QVERIFY(document.Save(path, answers).written());
        QCOMPARE(readBytes(path), QByteArray("\xC3\xA9 \xE4\xBA\x8C\r\n"));
        QCOMPARE(document.Format().encoding, TextEncoding::Utf8);

        QVERIFY(nothingShown());
    }
};

CORVANE_TEST_MAIN(TestDocument)
#include "test_document.moc"
