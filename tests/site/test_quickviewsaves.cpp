// Quick View's Save against another writer of the page it shows: another
// program, another instance's document window and another instance's Quick
// View (real processes: this program started again with --instance) write
// the page while Quick View shows it, under the page's own name, a hard link
// or a symbolic link. Save then asks as a document's save asks; No writes
// nothing and keeps the edit on screen, Yes writes Quick View's text.

#include "AnotherWriter.h"
#include "MainWindowSession.h"
#include "SiteFixtures.h"

#include "core/DialogNames.h"
#include "core/FileControls.h"
#include "core/MenuItemNames.h"
#include "core/SafeWriter.h"
#include "core/SaveLock.h"
#include "core/Ui.h"
#include "site/QuickViewWindow.h"
#include "site/SiteManager.h"
#include "site/SiteState.h"

#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>

#include <cstdio>
#include <unistd.h>

namespace {

ScriptedUi& ui() { return TestEnvironment::current().ui(); }

const QByteArray kPage("<p>the page</p>\r\n");

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

void clickFile(SiteManager& window, const QString& name)
{
    auto* list = Gui::child<SiteFileList>(window, SiteManager::FileList);
    const auto found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

// The site manager on the folder, from the main window's menu.
SiteManager& openSiteManager(MainWindowSession& session, const QString& folder)
{
    Settings::Save("Directory", "WorkingDirectory", folder);
    session.start();
    session.active()->Action(MenuItem::SiteManager)->trigger();
    return *SiteManager::Instance();
}

// Quick View shown and active, the focus in its text box.
void focusQuickView(QuickViewWindow& view)
{
    Gui::showActive(view);
    Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
}

// Alt+S in the widget that has the focus: the Save button's access key,
// which clicks the button a moment later.
void pressSave(QuickViewWindow& view)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    auto* save = Gui::child<QPushButton>(view, QuickViewWindow::SaveButton);
    QVERIFY(QTest::qWaitFor([save] { return !save->isDown(); }, 5000));
}

// An instance: --instance <window> <file> <letter>. With the window
// "document" it opens the file from its command line, types the letter at
// the text's start and presses Ctrl+S; with "quickview" it opens the site
// manager on the file's folder, clicks the file, opens Quick View with
// Shift+F10 and Q, types the letter at the start and presses Alt+S. It then
// says each message it showed ("message <text>") and "saved" when the file
// begins with the letter.
int runInstance(const QStringList& arguments)
{
    // The instances of one user share the runtime folder.
    qputenv("XDG_RUNTIME_DIR", qgetenv("CORVANE_SHARED_RUNTIME"));
    DriveListBox::SetVolumeSource([] { return QList<Volume>{{"/", "", true}}; });
    const QString window = arguments.value(2);
    const QString file = arguments.value(3);
    const QString letter = arguments.value(4);
    MainWindowSession session;
    if (window == "document") {
        session.start(file);
        if (!ActiveForm() || ActiveForm()->Caption() != file || !QApplication::focusWidget()) {
            say("error: the page did not open with the focus in it");
            return 2;
        }
        QTest::keyClicks(QApplication::focusWidget(), letter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    } else {
        SiteManager& manager = openSiteManager(session, QFileInfo(file).absolutePath());
        QApplication::setActiveWindow(&manager);
        clickFile(manager, QFileInfo(file).fileName());
        ui().onDialog(QuickViewWindow::WindowName, [&letter](QDialog& dialog) {
            auto& view = static_cast<QuickViewWindow&>(dialog);
            focusQuickView(view);
            QTest::keyClicks(QApplication::focusWidget(), letter);
            pressSave(view);
            return int(QDialog::Rejected);
        });
        if (SiteFixtures::chooseFunction(Qt::Key_Q) != MenuItem::SiteFunctionsMenu || !ui().dialogsShown.contains(QuickViewWindow::WindowName)) {
            say("error: Quick View did not open");
            return 2;
        }
    }
    for (const MessageRequest& message : ui().messages)
        say("message " + QString(message.prompt).replace("\r\n", "|"));
    if (SiteFixtures::bytesOf(file).startsWith(letter.toUtf8()))
        say("saved");
    std::_Exit(0);
}

// What an instance said until it ended.
QStringList runToTheEnd(const QString& window, const QString& file, const QString& letter)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CORVANE_SHARED_RUNTIME", qgetenv("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {"--instance", window, file, letter});
    if (!process.waitForFinished(60000))
        process.kill();
    QStringList said;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            said << QString::fromUtf8(line.trimmed());
    return said;
}

} // namespace

class TestQuickViewSaves : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

    QString page() const { return folder + "/page.htm"; }

    // The page, and the other name of the row ("link.htm" a symbolic link,
    // "hard.htm" a hard link).
    void putPage(const QString& otherName)
    {
        SiteFixtures::put(folder, "page.htm", kPage);
        if (otherName == "link.htm")
            QVERIFY(QFile::link("page.htm", folder + "/link.htm"));
        else if (otherName == "hard.htm")
            QCOMPARE(::link(QFile::encodeName(page()).constData(), QFile::encodeName(folder + "/hard.htm").constData()), 0);
    }
    // The page, for a save that places it the way named (AddWaysOfPlacing):
    // renamed over it, or written in place in a folder that takes no new
    // file, or through one of its two names.
    void putPageToBePlaced(const QString& way)
    {
        putPage(way == "hard link" ? "hard.htm" : "page.htm");
        if (way == "read-only folder")
            WriteFaults::Fail(WriteFaults::Step::CreateTemporary, 0, EACCES, folder);
    }

    // Quick View of the page, opened from the site manager's Functions menu
    // with the keyboard; the handler works in it while it is shown.
    void quickViewThePage(const std::function<void(QuickViewWindow&)>& handler)
    {
        SiteManager& window = openSiteManager(session, folder);
        QApplication::setActiveWindow(&window);
        clickFile(window, "page.htm");
        bool shown = false;
        ui().onDialog(QuickViewWindow::WindowName, [&handler, &shown](QDialog& dialog) {
            auto& view = static_cast<QuickViewWindow&>(dialog);
            shown = true;
            focusQuickView(view);
            handler(view);
            view.hide();
            return int(QDialog::Rejected);
        });
        QCOMPARE(SiteFixtures::chooseFunction(Qt::Key_Q), QString(MenuItem::SiteFunctionsMenu));
        QVERIFY(shown);
    }

    QString question() const
    {
        return page() + " has been changed by another program since it was opened. Replace it with this document?";
    }

private slots:
    void initTestCase()
    {
        DriveListBox::SetVolumeSource([] { return QList<Volume>{{"/", "", true}}; });
    }
    void init()
    {
        TestEnvironment::current().reset();
        siteState = SiteState{};
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    void cleanup()
    {
        delete SiteManager::Instance();
        session.stop();
        Dialogs::Clear();
        SetSaveLockWait(0);
        WriteFaults::Clear();
    }

    // B's Quick View shows page.htm; another writer writes the page under
    // the row's name; B types a letter or not, and presses Alt+S.
    void saveAsksBeforeWritingOverAnotherWritersChange_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        for (const char* writer : {"another program", "another instance's document window", "another instance's Quick View"})
            for (const char* name : {"page.htm", "hard.htm", "link.htm"})
                for (const bool edited : {false, true})
                    for (const int answer : {int(MbNo), int(MbYes)})
                        QTest::addRow("%s, %s, %s, %s", writer,
                                      name == QByteArray("page.htm") ? "same name"
                                      : name == QByteArray("hard.htm") ? "hard link"
                                                                       : "symbolic link",
                                      edited ? "one edit" : "nothing edited", answer == MbYes ? "Yes" : "No")
                            << QString(writer) << QString(name) << edited << answer;
    }
    void saveAsksBeforeWritingOverAnotherWritersChange()
    {
        QFETCH(QString, writer);
        QFETCH(QString, name);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        putPage(name);
        const QString written = folder + '/' + name;
        QByteArray theirs;
        QStringList said;
        QStringList messages, messagesAfter;
        bool stillOpen = false;
        QString shown;
        quickViewThePage([&](QuickViewWindow& view) {
            if (writer == "another program") {
                theirs = "<p>changed by another program</p>\n";
                QFile file(written);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));   // in place, through any link
                file.write(theirs);
            } else {
                const bool document = writer.contains("document");
                theirs = (document ? "D" : "Q") + kPage;
                said = runToTheEnd(document ? "document" : "quickview", written, document ? "D" : "Q");
                QCOMPARE(said, QStringList{"saved"});
            }
            QCOMPARE(SiteFixtures::bytesOf(page()), theirs);
            if (edited)
                QTest::keyClicks(QApplication::focusWidget(), "B");
            ui().answerMessage(answer);
            pressSave(view);
            for (const MessageRequest& message : ui().messages)
                messages << message.prompt;
            stillOpen = view.isVisible();
            shown = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->Text();
            // Saved once, the page is Quick View's: a second Save asks
            // nothing. Not saved, it asks again (No again).
            ui().clear();
            ui().answerMessage(MbNo);
            pressSave(view);
            for (const MessageRequest& message : ui().messages)
                messagesAfter << message.prompt;
        });
        QCOMPARE(messages, QStringList{question()});
        QVERIFY(stillOpen);
        const QByteArray ours = (edited ? "B" : "") + kPage;
        QCOMPARE(shown, QString::fromUtf8(ours).chopped(2));
        if (answer == MbNo) {
            // Nothing written: the other writer's bytes, byte for byte.
            QCOMPARE(SiteFixtures::bytesOf(page()), theirs);
            QCOMPARE(messagesAfter, QStringList{question()});
        } else {
            QCOMPARE(SiteFixtures::bytesOf(page()), ours);
            QCOMPARE(messagesAfter, QStringList());
        }
        QCOMPARE(SiteFixtures::bytesOf(written), SiteFixtures::bytesOf(page()));
        QCOMPARE(QDir(SaveLockFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Another program writes the page in place the moment Quick View's Save
    // put it there (a formatter or a sync client woken by the save): the
    // next Save asks before it writes over that, whichever way the save
    // wrote the page, and No keeps the other program's bytes.
    void aWriteJustAfterTheSaveIsAskedAbout_data() { AddWaysOfPlacing(); }
    void aWriteJustAfterTheSaveIsAskedAbout()
    {
        QFETCH(QString, way);
        putPageToBePlaced(way);
        const QByteArray theirs = "A<P>THE PAGE</P>\r\n";
        std::shared_ptr<AnotherWrite> write;
        QStringList messagesFirst, messagesAfter;
        QByteArray afterNo;
        quickViewThePage([&](QuickViewWindow& view) {
            write = WriteOverThePageOnceSaved(page(), theirs);
            QTest::keyClicks(QApplication::focusWidget(), "A");
            pressSave(view);
            for (const MessageRequest& message : ui().messages)
                messagesFirst << message.prompt;
            ui().clear();
            QTest::keyClicks(QApplication::focusWidget(), "B");
            ui().answerMessage(MbNo);
            pressSave(view);
            for (const MessageRequest& message : ui().messages)
                messagesAfter << message.prompt;
            afterNo = SiteFixtures::bytesOf(page());
        });
        QCOMPARE(messagesFirst, QStringList());
        QVERIFY(write && write->written);
        QCOMPARE(write->placed, "A" + kPage);
        QCOMPARE(messagesAfter, QStringList{question()});
        QCOMPARE(afterNo, theirs);
        QCOMPARE(SiteFixtures::bytesOf(page()), theirs);
    }

    // Another program writes the page while Quick View's Save is writing
    // it (after the save's check, just before the new bytes take the page's
    // place): Save asks as for a change made before, whichever way it puts
    // the page in place. No keeps the other program's bytes and the edit on
    // screen, and the next Save asks again; Yes writes Quick View's text.
    void aWriteWhileSaveWritesIsAskedAbout_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        for (const char* way : {"renamed", "read-only folder", "hard link"})
            for (const int answer : {int(MbNo), int(MbYes)})
                QTest::addRow("%s, %s", way, answer == MbYes ? "Yes" : "No") << QString(way) << answer;
    }
    void aWriteWhileSaveWritesIsAskedAbout()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        putPageToBePlaced(way);
        const QByteArray theirs = "<P>THE PAGE</P>\r\n";
        std::shared_ptr<AnotherWrite> write;
        QStringList messagesFirst, messagesAfter;
        QByteArray afterFirst;
        bool stillOpen = false;
        QString shown;
        quickViewThePage([&](QuickViewWindow& view) {
            write = WriteOverThePageBeforeItIsPlaced(page(), theirs);
            auto* save = Gui::child<QPushButton>(view, QuickViewWindow::SaveButton);
            QTest::keyClicks(QApplication::focusWidget(), "A");
            ui().answerMessage(answer);
            QTest::mouseClick(save, Qt::LeftButton);
            for (const MessageRequest& message : ui().messages)
                messagesFirst << message.prompt;
            afterFirst = SiteFixtures::bytesOf(page());
            stillOpen = view.isVisible();
            shown = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->Text();
            // Saved, the page is Quick View's: a second Save asks nothing.
            // Not saved, it asks again (No again).
            ui().clear();
            ui().answerMessage(MbNo);
            QTest::mouseClick(save, Qt::LeftButton);
            for (const MessageRequest& message : ui().messages)
                messagesAfter << message.prompt;
        });
        QVERIFY(write && write->written);
        QCOMPARE(write->placed, kPage);
        QCOMPARE(messagesFirst, QStringList{question()});
        QVERIFY(stillOpen);
        QCOMPARE(shown, QString("A<p>the page</p>"));
        const QByteArray ours = "A" + kPage;
        QCOMPARE(afterFirst, answer == MbYes ? ours : theirs);
        QCOMPARE(messagesAfter, answer == MbYes ? QStringList() : QStringList{question()});
        QCOMPARE(SiteFixtures::bytesOf(page()), answer == MbYes ? ours : theirs);
        if (way == "hard link")
            QCOMPARE(SiteFixtures::bytesOf(folder + "/hard.htm"), SiteFixtures::bytesOf(page()));
        QCOMPARE(QDir(folder).entryList({".crvsave-*"}, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(SafetyCopyFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Leaving with an edit after another program changed the page: Yes to
    // saving the changes, then No to replacing the other change: nothing is
    // written and Quick View stays open with the edit. Leaving again without
    // saving closes it.
    void leavingAfterAnotherProgramsChangeKeepsBoth()
    {
        putPage("page.htm");
        const QByteArray theirs = "<p>changed by another program</p>\n";
        QStringList messages;
        bool openAfterSaving = false, openAfterDropping = true;
        QString shown;
        quickViewThePage([&](QuickViewWindow& view) {
            SiteFixtures::put(folder, "page.htm", theirs);
            QTest::keyClicks(QApplication::focusWidget(), "B");
            ui().answerMessage(MbYes);   // save the changes
            ui().answerMessage(MbNo);    // but not over the other change
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            openAfterSaving = view.isVisible();
            shown = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->Text();
            for (const MessageRequest& message : ui().messages)
                messages << message.prompt;
            ui().answerMessage(MbNo);    // leave without saving
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::ExitButton), Qt::LeftButton);
            openAfterDropping = view.isVisible();
        });
        QCOMPARE(messages, (QStringList{"The text in [" + page() + "] has changed.\r\nDo you want to save the changes?",
                                        question()}));
        QVERIFY(openAfterSaving);
        QCOMPARE(shown, QString("B<p>the page</p>"));
        QVERIFY(!openAfterDropping);
        QCOMPARE(SiteFixtures::bytesOf(page()), theirs);
    }

    // Another instance holds the page's save lock all the while Save waits
    // for it: nothing is written, Quick View says so, the edit stays.
    void saveWaitsForTheSaveLock()
    {
        putPage("page.htm");
        SetSaveLockWait(300);
        QStringList messages;
        bool stillOpen = false;
        quickViewThePage([&](QuickViewWindow& view) {
            QTest::keyClicks(QApplication::focusWidget(), "B");
            {
                const SaveLock held(folder + "/page.htm");
                QVERIFY(!held.Busy());
                pressSave(view);
            }
            for (const MessageRequest& message : ui().messages)
                messages << message.prompt;
            stillOpen = view.isVisible();
        });
        QCOMPARE(messages, QStringList{"Another instance of Corvane is still saving " + page()
                                       + ". This document has not been saved; save it again when that save has finished."});
        QVERIFY(stillOpen);
        QCOMPARE(SiteFixtures::bytesOf(page()), kPage);
    }
};

int main(int argc, char* argv[])
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TestEnvironment environment;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (arguments.value(1) == "--instance")
        return runInstance(arguments);
    TestQuickViewSaves test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_quickviewsaves.moc"
