// Every file the program writes, against the disk's failures played through
// the safe writer's fault plan: a full disk at the first write and at the
// final flush, a read-only folder (written in place after a safety copy),
// the two together, and a symbolic link planted under a fixed name. After
// each, the file is byte-identical to the old one or to the one a faultless
// run writes, and the user has been told the truth.

#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/FileControls.h"
#include "core/Folders.h"
#include "core/SafeWriter.h"
#include "editor/DocumentFiles.h"
#include "editor/SpellEngine.h"
#include "mainwindow/AutoSave.h"
#include "mainwindow/EditWithEntry.h"
#include "site/GlobalReplaceWindow.h"
#include "site/HtmlTidy.h"
#include "site/QuickViewWindow.h"
#include "site/SiteCheck.h"
#include "site/SiteState.h"
#include "stats/AccessLog.h"
#include "stats/StatsReport.h"
#include "styles/StyleMarkup.h"
#include "tables/TableGridEditor.h"
#include "tables/TableMarkup.h"
#include "core/MenuItemNames.h"

#include <QPushButton>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <cerrno>
#include <functional>
#include <map>

using Step = WriteFaults::Step;

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The bytes each put() target starts with. A faultless run must write something different from
// these, so the final check can tell the old file from the new one.
const QByteArray kOld = "<p>the old file, as it was</p>\r\n";

// A spelling dictionary that knows no word, so that the one word is added.
class EmptyDictionary : public SpellDictionary {
public:
    bool IsLoaded() const override { return true; }
    bool Check(const QString&) override { return false; }
    QStringList Suggest(const QString&) override { return {}; }
    void Add(const QString&) override {}
};

// LinkUnderFixedName gets a row only for writers that give a fixedName. The other four faults get
// a row for every writer.
enum Fault { FullDiskAtFirstWrite, FullDiskAtFlush, ReadOnlyFolder, ReadOnlyFolderFullDisk, LinkUnderFixedName };

// One writer: what it writes, how it is set going, what it says.
struct Writer {
    // std::map::operator[] default-constructs an entry before the brace list is assigned to it, so
    // this constructor is needed.
    Writer() = default;
    // Only setup and run are given by most entries. The defaults let a brace list stop after run,
    // or after any later argument.
    Writer(std::function<QString()> setUp, std::function<QString()> go, std::function<QString()> linkName = {},
           std::function<bool()> savedState = {}, bool quiet = false)
        : setup(std::move(setUp)), run(std::move(go)), fixedName(std::move(linkName)), saved(std::move(savedState)),
          silent(quiet)
    {
    }
    // The scene of a run; the target, holding its old bytes, is returned.
    std::function<QString()> setup;
    // The run, as the user sets it going; returns a failure the writer hands
    // back instead of showing it ("" when none).
    std::function<QString()> run;
    // The name of the program's own under which a link may be planted ("" when none).
    std::function<QString()> fixedName;
    // The document's saved state after the run, for the writers that save one.
    std::function<bool()> saved;
    // When true, the disk-full wording check is skipped. The symbolic-link wording check still
    // applies.
    bool silent = false;   // says nothing on a failure (backups, as they always were)
};

} // namespace

// Runs each writer once with no faults to learn its new bytes, then again under one fault. It then
// checks the file's bytes, leftover safety copies and temporaries, the saved state and what the
// user was told.
class TestSaveFaults : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // A fresh "work" folder that init() makes for every row.
    QString folder;
    // The writers are keyed by name. Iterating the std::map makes the data rows come out in name
    // order.
    std::map<QString, Writer> writers;
    // Kept here so the window made by Quick View save's setup still exists when its run clicks
    // Save. cleanup() releases it.
    std::unique_ptr<QuickViewWindow> quickView;

    // No document stays from a run before; the window holds one fresh document.
    DocumentWindow* freshDocument(const QString& text)
    {
        // The session is started only on the first call. Later calls reuse its window.
        if (!session.window)
            session.startEmpty();
        // Each open document is marked unmodified before it is closed, so no save question stands
        // in the way of the close.
        for (DocumentWindow* form : Documents().OpenWindows()) {
            form->SetModified(false);
            form->closeWindow();
        }
        // Flushing deferred deletes destroys the closed windows now, before the new blank document
        // is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DocumentWindow* form = NewBlankDocument();
        form->textControl()->setText(text);
        // Setting the text is followed by clearing the modified flag, so the document begins each
        // run clean.
        form->SetModified(false);
        return form;
    }

    // The file holds kOld, and "<b>new</b>" is inserted at position 0. A save of this document
    // therefore writes "<b>new</b><p>the old file, as it was</p>\r\n".
    DocumentWindow* openModified(const QString& path)
    {
        freshDocument(QString());
        writeBytes(path, kOld);
        DocumentWindow* form = OpenDocumentFile(path);
        form->textControl()->setSelStart(0);
        form->textControl()->setSelText("<b>new</b>");
        return form;
    }

    // Any earlier file or planted link is removed first, so kOld is written as a plain file. The
    // path is returned so that a setup can hand it back as its target.
    QString put(const QString& path)
    {
        // The parent folder is created first because targets such as site/a.htm or the user-data
        // files may sit in folders that do not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        writeBytes(path, kOld);
        return path;
    }

    QString page() const { return folder + "/page.htm"; }

    // Each setup returns the target holding old bytes. Each run returns failure text that the
    // writer hands back rather than shows. Entries that give a third function can have a link
    // planted under that name. Entries that give a fourth have their saved state checked.
    void defineWriters()
    {
        // Save writes page.htm. The saved state is that the active document is no longer modified.
        writers["Save"] = {[this] {
                               openModified(page());
                               return page();
                           },
                           [this] {
                               session.chooseMenuItem(MenuItem::Save);
                               return QString();
                           },
                           {},
                           [] { return !ActiveForm()->IsModified(); }};
        // Answers are queued in the order the dialogs ask: the file name first, then Yes to
        // replace the existing file.
        writers["Save As over another file"] = {[this] {
                                                    freshDocument("<p>saved as</p>");
                                                    // The document is marked modified so the later check
                                                    // that it is no longer modified has meaning, since
                                                    // freshDocument cleared the flag.
                                                    ActiveForm()->SetModified(true);
                                                    ui().answerFile({folder + "/other.htm"});
                                                    ui().answerMessage(MbYes);   // replace it
                                                    return put(folder + "/other.htm");
                                                },
                                                [this] {
                                                    session.chooseMenuItem(MenuItem::SaveAs);
                                                    return QString();
                                                },
                                                {},
                                                [] { return !ActiveForm()->IsModified(); }};
        // The Yes answers the save question that closing a modified document asks. Success is
        // judged by the page no longer being open.
        writers["the close question's Yes"] = {[this] {
                                                   openModified(page());
                                                   ui().answerMessage(MbYes);
                                                   return page();
                                               },
                                               [] {
                                                   ActiveForm()->closeWindow();
                                                   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                                   return QString();
                                               },
                                               {},
                                               [this] { return !IsDocumentOpen(page(), false); }};
        // The target is the backup beside the page, and the link name is the same path. The writer
        // is silent, so only a link row checks its wording.
        writers["autosave backup"] = {[this] {
                                          openModified(page());
                                          return put(folder + "/Backup of page.htm");
                                      },
                                      [] {
                                          SaveBackupCopies();
                                          return QString();
                                      },
                                      [this] { return folder + "/Backup of page.htm"; },
                                      {},
                                      true};
        // The document text holds a CRLF between the two paragraphs. There is no saved-state check
        // for this writer.
        writers["Save As UNIX format"] = {[this] {
                                              freshDocument("<p>a</p>\r\n<p>b</p>");
                                              ui().answerFile({folder + "/unix.htm"});
                                              ui().answerMessage(MbYes);
                                              return put(folder + "/unix.htm");
                                          },
                                          [this] {
                                              session.chooseMenuItem(MenuItem::SaveAsUnixFormat);
                                              return QString();
                                          }};
        // Four answers are queued in order: OK to the first message, the file name, Yes to
        // replace, and No to viewing the result.
        writers["HTML stripper"] = {[this] {
                                        freshDocument("<p>Hello</p>");
                                        ui().answerMessage(MbOk);
                                        ui().answerFile({folder + "/stripped.txt"});
                                        ui().answerMessage(MbYes);   // replace it
                                        ui().answerMessage(MbNo);    // view it? no
                                        return put(folder + "/stripped.txt");
                                    },
                                    [this] {
                                        session.chooseMenuItem(MenuItem::StripTags);
                                        return QString();
                                    }};
        // dirty.htm is the input and clean.htm the target. A result that is not ok returns its
        // failure text, which counts as what the user was told.
        writers["validator's cleaned page"] = {[this] {
                                                   writeBytes(folder + "/dirty.htm", "<p>dirty<b>page</p>");
                                                   return put(folder + "/clean.htm");
                                               },
                                               [this] {
                                                   const TidyResult result =
                                                       HtmlTidy().ProcessFile(folder + "/dirty.htm", folder + "/clean.htm");
                                                   return result.ok ? QString() : result.failure();
                                               }};
        // The report file is put with old bytes and serves as the link name. Replacing "old" with
        // "new" turns kOld's "the old file" into "the new file", so a.htm's bytes differ.
        writers["global replace"] = {[this] {
                                         freshDocument(QString());
                                         QFile::remove(folder + "/site/" + kGlobalReplaceReportName);
                                         put(folder + "/site/" + kGlobalReplaceReportName);
                                         const QString target = put(folder + "/site/a.htm");
                                         ui().answerMessage(MbYes);   // replace in all selected files?
                                         return target;
                                     },
                                     [this] {
                                         // A fresh window is built for each run. It points at the
                                         // site folder, selects all its files and replaces "old"
                                         // with "new".
                                         GlobalReplaceWindow window;
                                         Gui::child<DirListBox>(window, GlobalReplaceWindow::FolderList)->setPath(folder + "/site");
                                         Gui::child<FileListBox>(window, GlobalReplaceWindow::FileList)->selectAll();
                                         Gui::child<QLineEdit>(window, GlobalReplaceWindow::FindBox)->setText("old");
                                         Gui::child<QLineEdit>(window, GlobalReplaceWindow::ReplaceBox)->setText("new");
                                         window.StartFindReplace("Replace");
                                         return QString();
                                     },
                                     [this] { return folder + "/site/" + kGlobalReplaceReportName; }};
        // The word list starts as "alpha\n". The run adds "zorblax" through the always-rejecting
        // dictionary and the Add decision.
        writers["personal word list"] = {[] {
                                             QFile::remove(UserDictionaryPath());
                                             writeBytes(UserDictionaryPath(), "alpha\n");
                                             return UserDictionaryPath();
                                         },
                                         [] {
                                             MarkupSpellEngine engine(std::make_shared<EmptyDictionary>(), [](const SpellQuestion&) {
                                                 SpellDecision decision;
                                                 decision.action = SpellDecision::Add;
                                                 return decision;
                                             });
                                             engine.RegisterUserDictionary(UserDictionaryPath());
                                             engine.CheckText("zorblax");
                                             engine.ShowDialog();
                                             return QString();
                                         }};
        // The error text filled in by WriteStatsPage is returned when the write reports failure.
        writers["statistics page"] = {[this] { return put(StatsPagePath()); },
                                      [] {
                                          QString error;
                                          return WriteStatsPage(StatsPagePath(), AccessLogCounts(), &error) ? QString() : error;
                                      }};
        writers["table preview"] = {[this] { return put(UserDataPath(kTablePreviewFile)); },
                                    [] {
                                        TableGridEditor table;
                                        table.PreviewTable();
                                        return QString();
                                    }};
        writers["style preview"] = {[this] { return put(StylePreviewPath()); },
                                    [] {
                                        ShowStylePreview("<html><body>preview</body></html>");
                                        return QString();
                                    }};
        // Written at the first start, which asks nothing and says nothing.
        writers["Edit with entry"] = {[] {
                                          QFile::remove(EditWithEntryPath());
                                          writeBytes(EditWithEntryPath(), "[Desktop Entry]\nName=old\n");
                                          return EditWithEntryPath();
                                      },
                                      [] { return SetRegistryForEditWithCV() ? QString() : QString("not written"); },
                                      {},
                                      {},
                                      true};
        // The settings store is pointed at this file, which holds Key=old. A false Sync returns
        // the store's last failure text.
        writers["settings file"] = {[this] {
                                        const QString file = folder + "/settings.ini";
                                        QFile::remove(file);
                                        writeBytes(file, "[Section]\nKey=old\n");
                                        Settings::UseFile(file);
                                        Settings::Read("Section", "Key");
                                        return file;
                                    },
                                    [] {
                                        Settings::Save("Section", "Key", "new");
                                        return Settings::Sync() ? QString() : Settings::LastFailureText();
                                    }};
        // index.htm is overwritten after put() with a page linking to gone.htm, so the check has a
        // broken link to report. LinkReport.txt is both the target and the link name.
        writers["site check report"] = {[this] {
                                            writeBytes(put(folder + "/site/index.htm"), "<title>t</title><a href=\"gone.htm\">");
                                            QFile::remove(folder + "/site/LinkReport.txt");
                                            return put(folder + "/site/LinkReport.txt");
                                        },
                                        [this] {
                                            const SiteCheckResult result = CheckSite(folder + "/site", "index.htm");
                                            return result.reportsWritten ? QString() : SiteCheckMessage(result);
                                        },
                                        [this] { return folder + "/site/LinkReport.txt"; }};
        // The current file is the page, and the Quick View text box holds "<p>new</p>". The run
        // clicks the window's Save button.
        writers["Quick View save"] = {[this] {
                                          shared.CurrentFile = put(page());
                                          siteState.QuickViewFile = QuickViewPage();
                                          quickView = std::make_unique<QuickViewWindow>();
                                          Gui::child<TextControl>(*quickView, QuickViewWindow::TextBox)->setText("<p>new</p>");
                                          quickView->show();
                                          return page();
                                      },
                                      [this] {
                                          QTest::mouseClick(Gui::child<QPushButton>(*quickView, QuickViewWindow::SaveButton), Qt::LeftButton);
                                          return QString();
                                      }};
    }

private slots:
    // The writers are defined once, before the data function reads them to build rows.
    void initTestCase() { defineWriters(); }
    void init()
    {
        folder = TestEnvironment::current().newFolder("work");
        // Faults are cleared before the environment reset, and the new folder is made first, so
        // each row starts with no fault plan.
        WriteFaults::Clear();
        TestEnvironment::current().reset();
        session.leaveOtherTables();
    }
    // Faults are cleared here too, so a row that stopped early leaves no fault plan for the next
    // row or test.
    void cleanup()
    {
        WriteFaults::Clear();
        quickView.reset();
        session.endRow();
        TestEnvironment::current().reset();
    }

    // Each writer gets four rows, plus a fifth when it has a fixedName.
    void everyWriterAgainstEveryFault_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("fault");
        for (const auto& [name, writer] : writers) {
            QTest::newRow(qPrintable(name + ", full disk at the first write")) << name << int(FullDiskAtFirstWrite);
            QTest::newRow(qPrintable(name + ", full disk at the flush")) << name << int(FullDiskAtFlush);
            QTest::newRow(qPrintable(name + ", read-only folder")) << name << int(ReadOnlyFolder);
            QTest::newRow(qPrintable(name + ", read-only folder and full disk")) << name << int(ReadOnlyFolderFullDisk);
            if (writer.fixedName)
                QTest::newRow(qPrintable(name + ", link under its name")) << name << int(LinkUnderFixedName);
        }
    }
    void everyWriterAgainstEveryFault()
    {
        QFETCH(QString, writer);
        QFETCH(int, fault);
        const Writer& w = writers.at(writer);
        session.startForTable();

        // The bytes a faultless run writes.
        QString target = w.setup();
        QCOMPARE(w.run(), QString());
        const QByteArray newBytes = readBytes(target);
        // Empty new bytes would make the old-versus-new comparisons below meaningless.
        QVERIFY2(!newBytes.isEmpty(), "the faultless run wrote nothing");
        // Faults and scripted answers left by the first pass are dropped before the fault pass.
        WriteFaults::Clear();
        ui().clear();

        // Setup is run again to put old bytes back and re-queue the dialog answers.
        target = w.setup();
        const QByteArray oldBytes = readBytes(target);
        QVERIFY(oldBytes != newBytes);
        // Every fault in the plan is limited to paths under the target's folder.
        const QString under = QFileInfo(target).absolutePath();
        QString outside;
        switch (Fault(fault)) {
        case FullDiskAtFirstWrite:
            WriteFaults::Fail(Step::Write, 1, ENOSPC, under);
            break;
        case FullDiskAtFlush:
            WriteFaults::Fail(Step::Close, 1, ENOSPC, under);
            break;
        case ReadOnlyFolder:
            WriteFaults::Fail(Step::CreateTemporary, 0, EACCES, under);
            break;
        // The temporary file cannot be made, and then the in-place write finds the disk full, so
        // the old bytes must survive.
        case ReadOnlyFolderFullDisk:
            WriteFaults::Fail(Step::CreateTemporary, 0, EACCES, under);
            WriteFaults::Fail(Step::Write, 1, ENOSPC, under);
            break;
        // No fault plan is set for this case. A file outside the work folder is linked under the
        // writer's fixed name, and the run must leave it reading "precious".
        case LinkUnderFixedName: {
            outside = TestEnvironment::current().newFolder("outside") + "/precious.txt";
            writeBytes(outside, "precious");
            QFile::remove(w.fixedName());
            QVERIFY(QFile::link(outside, w.fixedName()));
            break;
        }
        }
        // Only messages shown after this index come from the fault run.
        const qsizetype shownBefore = ui().messages.size();
        QString told = w.run();
        // Faults are cleared before the file is read back, so the checks themselves are not
        // affected.
        WriteFaults::Clear();
        for (qsizetype i = shownBefore; i < ui().messages.size(); ++i)
            told += ui().messages[i].prompt + "\n";

        // Only the read-only folder alone is expected to end with the new bytes. Every other fault
        // expects the old bytes, except for the link cases below.
        const bool written = fault == ReadOnlyFolder;
        const QByteArray after = readBytes(target);
        if (written) {
            QVERIFY2(after == newBytes, "the file is not the one a faultless run writes");
        } else if (fault == LinkUnderFixedName) {
            QCOMPARE(readBytes(outside), QByteArray("precious"));
            QVERIFY(QFileInfo(w.fixedName()).isSymLink());
            // When the target is itself the link name, the file read back is reached through the
            // link, so its bytes are not compared.
            QVERIFY2(after == oldBytes || after == newBytes || target == w.fixedName(), "the file is neither old nor new");
        } else {
            QVERIFY2(after == oldBytes, qPrintable("the file changed: " + after.left(80)));
        }
        // No safety copy outlives a save, and no temporary file stays.
        QCOMPARE(UnreportedSafetyCopies().size(), 0);
        QCOMPARE(QDir(under).entryList({".crvsave-*"}, QDir::Files | QDir::Hidden), QStringList());
        // For writers that report a saved state, the document counts as saved exactly when the
        // file was written.
        if (w.saved)
            QCOMPARE(w.saved(), written);

        // The truth: a failure is said, naming the file, unless the writer is a silent one.
        if (written) {
            QVERIFY2(!told.contains("could not") && !told.contains("not enough room"), qPrintable(told));
        } else if (fault == LinkUnderFixedName) {
            // Silent writers must also name the link, because this branch comes before the silent
            // test.
            QVERIFY2(told.contains(w.fixedName()) && told.contains("symbolic link"), qPrintable(told));
        } else if (!w.silent) {
            // Each fault that reaches here involves ENOSPC, so the text must name the target and
            // say the disk lacks room.
            QVERIFY2(told.contains(target) && told.contains("not enough room on the disk"), qPrintable(told));
        }
    }
};

CORVANE_TEST_MAIN(TestSaveFaults)
#include "test_savefaults.moc"
