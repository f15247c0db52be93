// The document: the signals its windows and the main window's buttons follow
// (modified, saved, closed), a save on closing, reloading its file, a new
// document in the slot of one closed with unsaved changes, and what a save
// comes to when nobody is asked anything.

#include "MainWindowSession.h"

#include "core/CommonDialog.h"
#include "core/SafeWriter.h"
#include "core/SettingsStore.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "mainwindow/MainToolbars.h"
#include "core/MenuItemNames.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>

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
