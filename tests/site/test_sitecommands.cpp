// The site manager's file commands and Quick View, used as the user uses
// them: the buttons and the Functions menu, a double-click on a result row,
// Save in Quick View.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "core/DialogNames.h"
#include "SiteFixtures.h"
#include "Utf16File.h"

#include "core/ClassesRoot.h"
#include "core/TextControl.h"
#include "core/FileControls.h"
#include "core/FilePropertiesDialog.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "site/LinkedFileKind.h"
#include "site/QuickViewWindow.h"
#include "site/SiteFiles.h"
#include "site/SiteManager.h"
#include "site/SiteState.h"
#include "core/MenuItemNames.h"

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

using SiteFixtures::bytesOf;
using SiteFixtures::put;

namespace {
// Every helper and test reaches the scripted interface through the current test environment.
// Messages, dialog handlers, file answers and started programs set or recorded there belong to the
// running test, and init clears them before each test.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Finds the file by its exact listed name and clicks the centre of its row. The click goes to the
// viewport because item views take mouse events there, and visualItemRect gives viewport
// coordinates. A missing name fails the test, and QVERIFY2 returns from this helper without
// clicking.
void clickFile(SiteManager& window, const QString& name)
{
    const auto found = Gui::child<SiteFileList>(window, SiteManager::FileList)->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    QTest::mouseClick(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport(), Qt::LeftButton, {}, Gui::child<SiteFileList>(window, SiteManager::FileList)->visualItemRect(found.front()).center());
}

// Matches the link text exactly in column 0 of the Check Links result list. When several rows hold
// the same link, the first found is returned. No match gives nullptr, which clickRow and
// doubleClickRow turn into a failure naming the link.
QTreeWidgetItem* row(SiteManager& window, const QString& link)
{
    const auto found = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->findItems(link, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

// Clicks the centre of the row that shows the link, which makes it the current row for menu
// commands such as Quick View that act on the selected result.
void clickRow(SiteManager& window, const QString& link)
{
    QTreeWidgetItem* item = row(window, link);
    QVERIFY2(item, qPrintable(link));
    const QPoint at = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->visualItemRect(item).center();
    QTest::mouseClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
}

// Like a user's double-click: a single click first selects the row, then the double-click lands at
// the same point. The handler therefore sees a selected row as well as the double-click event.
void doubleClickRow(SiteManager& window, const QString& link)
{
    QTreeWidgetItem* item = row(window, link);
    QVERIFY2(item, qPrintable(link));
    const QPoint at = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->visualItemRect(item).center();
    QTest::mouseClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
}

// What Quick View showed when it opened.
struct Seen {
    // Set only by the dialog handler, so false after a command means Quick View never opened.
    bool shown = false;
    // The window title; the tests expect "Quick View  - " with two spaces, then the file's full
    // path.
    QString caption;
    // The text selected in the text box as the window opened. A double-clicked row selects its
    // link; the menu's Quick View selects nothing.
    QString selected;
    // Whether Save could be clicked. The tests expect it off for pictures, described files and
    // pages open in the editor.
    bool saveEnabled = false;
    // True when the text box is not hidden; false when a picture or a notice takes its place.
    bool textVisible = false;
    // Size of the picture preview label's pixmap; the picture test compares it with the saved
    // picture's 64 by 48.
    QSize picture;
    QString notice;   // the notice in place of a file not shown; "" when hidden
};

// The disk's files, with what the site tools read of each counted.
class CountedFiles : public SiteFiles {
public:
    // Bytes handed back per path, summed over every call of all three readers. A failed whole read
    // adds nothing, and a head read that returns no bytes adds nothing.
    QHash<QString, qint64> bytesRead;
    // Calls per path of the two readers that take a whole file, counted whether or not they
    // succeed. Head reads are not counted, so a described file must show zero here.
    QHash<QString, int> readWhole;
    // Reads through the real disk, then counts the call. Only a read that ends as
    // FileReading::Read adds the bytes' size.
    FileReading ReadInPieces(const QString& path, QByteArray* bytes, const ReadingPause& pause) override
    {
        const FileReading read = SiteFiles::ReadInPieces(path, bytes, pause);
        ++readWhole[path];
        bytesRead[path] += read == FileReading::Read ? bytes->size() : 0;
        return read;
    }
    // A head read: it adds the bytes it got to bytesRead but is not counted as a whole read. This
    // lets a test cap the bytes taken from a file that Quick View only describes.
    std::optional<QByteArray> ReadHead(const QString& path, qsizetype size) override
    {
        std::optional<QByteArray> bytes = SiteFiles::ReadHead(path, size);
        bytesRead[path] += bytes ? bytes->size() : 0;
        return bytes;
    }
    // Reads up to limit bytes with the file's stamp and counts as a whole read. The bytes are
    // added only when the result is ok.
    ReadResult ReadStamped(const QString& path, qint64 limit, QByteArray* bytes, FileStamp* stamp) override
    {
        const ReadResult result = SiteFiles::ReadStamped(path, limit, bytes, stamp);
        ++readWhole[path];
        bytesRead[path] += result.ok() ? bytes->size() : 0;
        return result;
    }
};

// Lines of text, the given number of bytes of them.
QByteArray textOf(qint64 size)
{
    // The buffer is reserved once, so a 40 MB text grows without reallocations.
    QByteArray text;
    text.reserve(size);
    for (int line = 1; text.size() < size; ++line)
        text += "line " + QByteArray::number(line) + " of a plain text file\n";
    text.truncate(size);
    return text;
}
} // namespace

// The test fixture. Each test writes its files into a fresh folder, starts the main window session
// and opens the site manager on that folder. It then drives the manager through clicks, menu
// actions and keys, and answers Quick View, which the scripted interface intercepts as a dialog,
// from a handler.
class TestSiteCommands : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // The fresh folder for the running test, named after the test function by init. start saves it
    // as the working directory so the site manager lists it.
    QString site;

    // The working directory is saved first and beforeStart runs before session.start. Settings or
    // dialog registrations that a test makes there are therefore in place when the session and the
    // site manager come up. The returned reference relies on the menu action having created the
    // site manager instance.
    SiteManager& start(const std::function<void()>& beforeStart = {})
    {
        Settings::Save("Directory", "WorkingDirectory", site);
        if (beforeStart)
            beforeStart();
        session.start();
        session.active()->Action(MenuItem::SiteManager)->trigger();
        return *SiteManager::Instance();
    }

    // Quick View's state as it opens; then the handler's own steps.
    Seen* watchQuickView(std::function<void(QuickViewWindow&)> then = {})
    {
        auto* seen = new Seen;
        seen_.reset(seen);
        // Everything is recorded before then runs. The Seen therefore shows the window as it
        // opened, before the handler edits, saves or closes anything.
        ui().onDialog(QuickViewWindow::WindowName, [seen, then](QDialog& dialog) {
            auto& view = static_cast<QuickViewWindow&>(dialog);
            seen->shown = true;
            seen->caption = view.windowTitle();
            seen->selected = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->SelText();
            seen->saveEnabled = Gui::child<QPushButton>(view, QuickViewWindow::SaveButton)->isEnabled();
            seen->textVisible = !Gui::child<TextControl>(view, QuickViewWindow::TextBox)->isHidden();
            seen->picture = Gui::child<QLabel>(view, QuickViewWindow::PicturePreview)->pixmap().size();
            // The notice is read only while its label is visible, so a hidden notice leaves the
            // empty string that the tests take to mean text was shown.
            if (!Gui::child<QLabel>(view, QuickViewWindow::NoticeLabel)->isHidden())
                seen->notice = Gui::child<QLabel>(view, QuickViewWindow::NoticeLabel)->text();
            if (then)
                then(view);
            // Rejected is returned to the scripted interface as the dialog's result once the
            // handler's own steps are done.
            return int(QDialog::Rejected);
        });
        return seen;
    }
    std::unique_ptr<Seen> seen_;

private slots:
    // DriveListBox gets a fixed list with one volume at "/" for the whole run, so drive lookups do
    // not depend on the machine's disks.
    void initTestCase()
    {
        DriveListBox::SetVolumeSource([] { return QList<Volume>{{"/", "", true}}; });
    }
    // Settings, the scripted interface and siteState are reset before the folder is made, so no
    // test sees another's answers, messages or site state.
    void init()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        siteState = SiteState{};
        site = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    // The site manager is deleted before the session stops. Dialog registrations are cleared,
    // since commandsFollowTheRegistry registers its own handlers. ReplaceDiskFiles(nullptr) puts
    // the real disk back behind the site tools in case a test's own guard did not run.
    void cleanup()
    {
        if (SiteManager* open = SiteManager::Instance())
            delete open;
        session.stop();
        Dialogs::Clear();
        ReplaceDiskFiles(nullptr);
    }

    // Pages in several encodings and line break kinds. Each page holds one link to gone.htm, a
    // file never written, so Check Links lists it as the row the test double-clicks.
    void aDoubleClickSelectsTheLinkInQuickView_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("CR LF") << QByteArray("<html>\r\n<!-- one -->\r\n<p>text</p><a href=\"gone.htm\">x</a>\r\n");
        QTest::newRow("LF and a letter") << QByteArray("<html>\n<!-- one --><!-- two -->\n<p>Caf\xC3\xA9 \xE2\x82\xAC</p>\n"
                                                       "<a href=\"gone.htm\">x</a>\n");
        QTest::newRow("Windows-1252") << QByteArray("<p>Caf\xE9</p>\r<!-- c --><a href=\"gone.htm\">x</a>\r");
        QTest::newRow("UTF-16 LE") << Utf16File(u"<p>Caf\u00e9 \U0001F600</p>\n<!-- c -->\n<a href=\"gone.htm\">x</a>\n");
        QTest::newRow("UTF-16 BE") << Utf16File(u"<p>Caf\u00e9 \u20ac</p>\r\n<!-- c --><a href=\"gone.htm\">x</a>\r\n", true);
        // "<!--" sits inside an attribute value, followed later by a real comment.
        QTest::newRow("a comment opened in a value") << QByteArray("<p title=\"<!--\">x</p>\r\n<a href=\"gone.htm\">x</a><!-- -->\r\n");
        // Shown as the check read it, U+FFFD at the broken places.
        QTest::newRow("broken UTF-16 LE") << Utf16File(u"<p>before") + QByteArray("\x3D\xD8", 2)
                                                 + Utf16File(u"</p>\n<!-- c --><a href=\"gone.htm\">x</a>\n").mid(2);
        // A trailing byte "z" leaves the big-endian text one byte short of whole code units.
        QTest::newRow("broken UTF-16 BE, an odd last byte") << Utf16File(u"<p>Caf\u00e9</p>\r\n<a href=\"gone.htm\">x</a>\r\n", true) + "z";
        QTest::newRow("mixed line breaks") << QByteArray("<p>a</p>\n<!-- c -->\r\n<p>b</p>\r<a href=\"gone.htm\">x</a>\n");
        // The length is given so the NUL stays in the page; the 47 bytes are the whole literal.
        QTest::newRow("a NUL, LF lines") << QByteArray("<p>a\0b</p>\n<!-- c -->\n<a href=\"gone.htm\">x</a>\n", 47);
    }
    // The double-clicked row opens Quick View with its link selected and Save on, without any
    // message. The menu's Quick View then opens the same window again. The still-registered
    // handler overwrites the Seen, which is how the empty selection is checked.
    void aDoubleClickSelectsTheLinkInQuickView()
    {
        QFETCH(QByteArray, page);
        put(site, "page.htm", page);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        const Seen* seen = watchQuickView();
        doubleClickRow(window, "gone.htm");
        QVERIFY(seen->shown);
        QCOMPARE(seen->selected, QString("gone.htm"));
        QCOMPARE(seen->caption, "Quick View  - " + site + "/page.htm");
        QVERIFY(seen->saveEnabled);
        QVERIFY(ui().messages.isEmpty());
        // The menu's Quick View selects nothing.
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QCOMPARE(seen->selected, QString());
    }

    // On a long page the item is scrolled into view as Quick View shows it.
    void quickViewShowsTheItemAtTheEndOfALongPage()
    {
        // 20000 lines put the link far below the first screen of the text box.
        QByteArray page = "<html><body>\r\n";
        for (int i = 0; i < 20000; ++i)
            page += "<p>line " + QByteArray::number(i) + " of a long page</p>\r\n";
        page += "<a href=\"gone.htm\">x</a>\r\n</body></html>\r\n";
        put(site, "long.htm", page);
        SiteManager& window = start();
        clickFile(window, "long.htm");
        long y = -1;
        int height = 0;
        // The window is shown and given 100 ms so that layout and scrolling happen. The selection
        // start is then turned into a y position in viewport pixels. y starts at -1, so the check
        // fails if the handler never ran.
        const Seen* seen = watchQuickView([&y, &height](QuickViewWindow& view) {
            Gui::showActive(view);
            QTest::qWait(100);
            const long start = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
            y = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start);
            height = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->viewport()->height();
        });
        doubleClickRow(window, "gone.htm");
        QCOMPARE(seen->selected, QString("gone.htm"));
        // A y from 0 up to but not including the viewport height means the selected link is on
        // screen.
        QVERIFY2(y >= 0 && y < height, qPrintable(QStringLiteral("%1 of %2").arg(y).arg(height)));
    }

    void savingAnUnchangedPageLeavesItByteForByte()
    {
        // CR LF line breaks and a final break, so any rewrite of line breaks would show in the
        // byte comparison.
        const QByteArray page = "<html>\r\n<!-- c -->\r\n<a href=\"gone.htm\">x</a>\r\n</html>\r\n";
        put(site, "page.htm", page);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        // Save is clicked with the double-clicked link still selected and nothing typed.
        watchQuickView([](QuickViewWindow& view) { QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton); });
        doubleClickRow(window, "gone.htm");
        QCOMPARE(bytesOf(site + "/page.htm"), page);
        QVERIFY(ui().messages.isEmpty());
    }

    void anEditedPageIsSavedInItsEncoding()
    {
        // The page is in Windows-1252, with one byte for the accented letter, and has no final
        // line break.
        put(site, "page.htm", "<p>Caf\xE9</p>\r\n<a href=\"gone.htm\">x</a>");
        SiteManager& window = start();
        clickFile(window, "page.htm");
        watchQuickView([](QuickViewWindow& view) {
            // The window is shown and activated and the text box focused, so keyClicks through the
            // focus widget reach the text box.
            view.show();
            QApplication::setActiveWindow(&view);
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
            QVERIFY(QApplication::focusWidget() == Gui::child<TextControl>(view, QuickViewWindow::TextBox));
            // Typing replaces the selected link, so only the href value changes. The accented byte
            // and the CR LF must come back as they were.
            QTest::keyClicks(QApplication::focusWidget(), "new");   // replaces the selected link
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
        });
        doubleClickRow(window, "gone.htm");
        // The page had no final line break, and gets none.
        QCOMPARE(bytesOf(site + "/page.htm"), QByteArray("<p>Caf\xE9</p>\r\n<a href=\"new\">x</a>"));
    }

    // Every window that shows a file's text and writes it back writes an
    // unedited file back byte for byte, and an edit changes only the bytes
    // edited. Quick View: Save with nothing edited (opened from the menu),
    // and after the link of a double-clicked row was typed over. The
    // document window: File > Open, Save; then one letter typed at the end
    // of the text, Save.
    void filesAreWrittenBackAsTheyWere_data()
    {
        // Each row gives the file, the link and its replacement as the file's own bytes, and the
        // expected file after an edit at the end. An empty link marks a picture, which has no text
        // edit and no Save.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("link");     // "gone.htm" as the file holds it; empty: a picture
        QTest::addColumn<QByteArray>("mended");   // "new.htm" as the file holds it
        QTest::addColumn<QByteArray>("typedAtTheEnd");   // the file after an "X" typed at the end of the text in the editor
        const QByteArray lone("\x3D\xD8", 2);   // a high surrogate without its pair, little-endian
        // The length 36 keeps the NUL and covers the whole literal.
        const QByteArray nulPage("<p>a\0b</p>\n<a href=\"gone.htm\">x</a>\n", 36);
        QTest::newRow("a page with a NUL") << "nul.html" << nulPage << QByteArray("gone.htm") << QByteArray("new.htm")
                                           << nulPage + "X";
        // The .mid(2) drops the two bytes each Utf16File puts before its text, so only the first
        // piece of the file keeps them. The lone surrogate then sits between whole code units.
        const QByteArray brokenLe = Utf16File(u"<p>before") + lone + Utf16File(u"</p>\r\n<a href=\"gone.htm\">x</a>\r\n").mid(2);
        QTest::newRow("broken UTF-16 LE, a lone surrogate") << "page.htm" << brokenLe << Utf16File(u"gone.htm").mid(2)
                                                            << Utf16File(u"new.htm").mid(2) << brokenLe + "X";
        const QByteArray brokenBe = Utf16File(u"<p>before</p>\n<a href=\"gone.htm\">x</a>\n", true) + "z";
        QTest::newRow("broken UTF-16 BE, an odd last byte") << "page.htm" << brokenBe << Utf16File(u"gone.htm", true).mid(2)
                                                            << Utf16File(u"new.htm", true).mid(2) << brokenBe + "X";
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage picture(8, 6, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            picture.save(&buffer, "PNG");
        }
        // The editor appends the X to the picture's raw bytes.
        QTest::newRow("a PNG") << "picture.png" << png << QByteArray() << QByteArray() << png + "X";
        // With one kind of line break the X lands before the file's final break. With mixed
        // breaks, two rows below, it lands after the final "\n".
        QTest::newRow("UTF-8, CR LF") << "page.htm" << QByteArray("<p>caf\xC3\xA9</p>\r\n<a href=\"gone.htm\">x</a>\r\n")
                                      << QByteArray("gone.htm") << QByteArray("new.htm")
                                      << QByteArray("<p>caf\xC3\xA9</p>\r\n<a href=\"gone.htm\">x</a>X\r\n");
        QTest::newRow("UTF-8, LF") << "page.htm" << QByteArray("<p>caf\xC3\xA9</p>\n<a href=\"gone.htm\">x</a>\n")
                                   << QByteArray("gone.htm") << QByteArray("new.htm")
                                   << QByteArray("<p>caf\xC3\xA9</p>\n<a href=\"gone.htm\">x</a>X\n");
        QTest::newRow("UTF-8, CR") << "page.htm" << QByteArray("<p>caf\xC3\xA9</p>\r<a href=\"gone.htm\">x</a>\r")
                                   << QByteArray("gone.htm") << QByteArray("new.htm")
                                   << QByteArray("<p>caf\xC3\xA9</p>\r<a href=\"gone.htm\">x</a>X\r");
        QTest::newRow("UTF-8, mixed line breaks") << "page.htm" << QByteArray("<p>a</p>\n<p>b</p>\r\n<a href=\"gone.htm\">x</a>\r<p>c</p>\n")
                                                  << QByteArray("gone.htm") << QByteArray("new.htm")
                                                  << QByteArray("<p>a</p>\n<p>b</p>\r\n<a href=\"gone.htm\">x</a>\r<p>c</p>\nX");
        QTest::newRow("Windows-1252") << "page.htm" << QByteArray("<p>Caf\xE9 \x93q\x94 \x80</p>\r\n<a href=\"gone.htm\">x</a>")
                                      << QByteArray("gone.htm") << QByteArray("new.htm")
                                      << QByteArray("<p>Caf\xE9 \x93q\x94 \x80</p>\r\n<a href=\"gone.htm\">x</a>X");
        QTest::newRow("UTF-16 LE, whole") << "page.htm" << Utf16File(u"<p>Caf\u00e9 \U0001F600</p>\n<a href=\"gone.htm\">x</a>\n")
                                          << Utf16File(u"gone.htm").mid(2) << Utf16File(u"new.htm").mid(2)
                                          << Utf16File(u"<p>Caf\u00e9 \U0001F600</p>\n<a href=\"gone.htm\">x</a>X\n");
    }
    // Each row is written back three ways and compared with the file's bytes after each. First
    // Quick View of a Check Links row with nothing edited, then Quick View after typing over a
    // double-clicked link, then the document window with and without an edit.
    void filesAreWrittenBackAsTheyWere()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, link);
        QFETCH(QByteArray, mended);
        QFETCH(QByteArray, typedAtTheEnd);
        put(site, name, file);
        // index.htm links to the file, so Check Links lists a row named after it, and the menu's
        // Quick View views that row's file.
        put(site, "index.htm", "<a href=\"" + name.toUtf8() + "\">the file</a>");
        const QString path = site + "/" + name;
        SiteManager& window = start();

        // Quick View of the file a Check Links row names, nothing edited:
        // Save writes the file as it was.
        clickFile(window, "index.htm");
        clickRow(window, name);
        const Seen* seen = watchQuickView([](QuickViewWindow& view) {
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
        });
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QVERIFY(seen->shown);
        // Only a text file can be saved; for the PNG row Save must be off.
        QCOMPARE(seen->saveEnabled, !link.isEmpty());
        QCOMPARE(bytesOf(path), file);

        // Quick View, the link of a row typed over: only its bytes change.
        if (!link.isEmpty()) {
            // The file itself is clicked so that its own gone.htm link becomes a row to
            // double-click.
            clickFile(window, name);
            watchQuickView([](QuickViewWindow& view) {
                view.show();
                QApplication::setActiveWindow(&view);
                Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
                QTest::keyClicks(QApplication::focusWidget(), "new.htm");   // replaces the selected link
                QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
                view.hide();
            });
            doubleClickRow(window, "gone.htm");
            QByteArray expected = file;
            // The link must occur once, so the byte replace below changes exactly the edited
            // bytes.
            QCOMPARE(expected.count(link), 1);
            QCOMPARE(bytesOf(path), expected.replace(link, mended));
            // The file is put back as it was for the document window checks.
            put(site, name, file);
        }
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().lastMessage()));
        // The site manager is closed before the editor phase.
        delete SiteManager::Instance();

        // The document window: File > Open, Save; then an edit, Save.
        ui().answerFile({path});
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        DocumentWindow* form = session.active();
        QVERIFY(form && form->Caption() == path);
        form->activateWindow();
        // The main window is activated so the text control can take the focus that the key events
        // below are sent to.
        QApplication::setActiveWindow(session.window.get());
        form->textControl()->setFocus();
        QCOMPARE(QApplication::focusWidget(), form->textControl());
        form->Action(MenuItem::Save)->trigger();
        QCOMPARE(bytesOf(path), file);
        // Ctrl+End moves to the end of the text and the X is typed there; the row's typedAtTheEnd
        // shows where that falls in the bytes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "X");
        form->Action(MenuItem::Save)->trigger();
        QCOMPARE(bytesOf(path), typedAtTheEnd);
    }

    // A page in broken UTF-16 whose broken place an edit covers, the edited
    // text still showing its U+FFFD (a paste that holds one): Save says that
    // it becomes U+FFFD and asks; No writes nothing. Where the user typed
    // over the U+FFFD itself, or deleted it, nothing broken is written and
    // nothing is asked; and two edits around a broken place are two edits:
    // the bytes between them, the broken place's among them, are kept, and
    // nothing is asked.
    void aBrokenPlaceIsWrittenOnlyAfterAQuestion_data()
    {
        // Each row has a broken UTF-16 LE page, an edit made in Quick View, the answer queued for
        // a question, and the bytes expected on disk.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("answer");   // 0: nothing asked
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray lone("\x3D\xD8", 2);
        // The page holds one lone high surrogate after "<p>a", which the text box shows as U+FFFD.
        const QByteArray page = Utf16File(u"<p>a") + lone + Utf16File(u"b</p><a href=\"gone.htm\">x</a>").mid(2);
        // With Yes, the paste's U+FFFD is written as a whole character and the lone surrogate is
        // gone.
        const QByteArray pasted = Utf16File(u"<p>x\uFFFDy</p><a href=\"gone.htm\">x</a>");
        QTest::newRow("a paste over it that shows it, No") << page << "paste" << int(MbNo) << page;
        QTest::newRow("a paste over it that shows it, Yes") << page << "paste" << int(MbYes) << pasted;
        QTest::newRow("two edits around it") << page << "around" << 0
                                             << Utf16File(u"<div><p>a") + lone + Utf16File(u"b</p><a href=\"gone.htm\">x</a></div>").mid(2);
        // The line holds an accented letter, a euro sign, the lone surrogate and "!".
        const QByteArray line = Utf16File(u"<p>caf\u00e9 5 \u20ac") + lone + Utf16File(u"!</p>\n<a href=\"gone.htm\">x</a>\n").mid(2);
        QTest::newRow("two letters replaced before it, typed after it on its line")
            << line << "one line" << 0 << Utf16File(u"<p>cafe 5 EUR") + lone + Utf16File(u"!</p> more\n<a href=\"gone.htm\">x</a>\n").mid(2);
        QTest::newRow("typed over") << page << "over" << 0 << Utf16File(u"<p>aqb</p><a href=\"gone.htm\">x</a>");
        QTest::newRow("deleted") << page << "delete" << 0 << Utf16File(u"<p>ab</p><a href=\"gone.htm\">x</a>");
        QTest::newRow("all typed over") << page << "all" << 0 << Utf16File(u"<p>new</p>");
    }
    // After the edit Save is clicked. When a question is expected it must be the single
    // BrokenPlacesQuestion(1) message naming U+FFFD; otherwise no message may appear. Either way
    // the page's bytes are compared with the row's.
    void aBrokenPlaceIsWrittenOnlyAfterAQuestion()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, edit);
        QFETCH(int, answer);
        QFETCH(QByteArray, bytes);
        put(site, "page.htm", page);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        watchQuickView([edit, answer](QuickViewWindow& view) {
            view.show();
            QApplication::setActiveWindow(&view);
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
            QWidget* text = QApplication::focusWidget();
            // Ctrl+Home puts the caret at the start of the text, so each edit counts characters
            // from there.
            QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
            // Moves the caret right the given number of times; with Shift it extends the selection
            // instead.
            const auto right = [text](int times, Qt::KeyboardModifiers modifiers = {}) {
                for (int i = 0; i < times; ++i)
                    QTest::keyClick(text, Qt::Key_Right, modifiers);
            };
            if (edit == "around") {
                QTest::keyClicks(text, "<div>");
                QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(text, "</div>");
            } else if (edit == "one line") {
                // Shift+Left selects the accented letter and "e" replaces it. After " 5 ",
                // Shift+Right selects the euro sign and "EUR" replaces it. End then goes to the
                // end of that line for " more". The U+FFFD between "EUR" and "!" is left
                // untouched, so its original bytes are expected.
                right(7);   // past "<p>caf\u00e9"
                QTest::keyClick(text, Qt::Key_Left, Qt::ShiftModifier);
                QTest::keyClicks(text, "e");
                right(3);   // past " 5 "
                QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
                QTest::keyClicks(text, "EUR");
                QTest::keyClick(text, Qt::Key_End);
                QTest::keyClicks(text, " more");
            } else if (edit == "paste") {
                // The selection covers "a", the U+FFFD and "b", and the paste replaces all three
                // with text that itself holds a U+FFFD.
                right(3);   // past "<p>"
                right(3, Qt::ShiftModifier);   // "a", the U+FFFD, "b"
                QApplication::clipboard()->setText(QStringLiteral("x\uFFFDy"));
                QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            } else if (edit == "over" || edit == "delete") {
                // Shift+Right selects the U+FFFD itself, which "q" replaces or Backspace deletes.
                right(4);   // past "<p>a"
                QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
                if (edit == "over")
                    QTest::keyClicks(text, "q");
                else
                    QTest::keyClick(text, Qt::Key_Backspace);
            } else {
                // Ctrl+A selects all, so the whole page, broken place included, is typed over.
                QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(text, "<p>new</p>");
            }
            // The answer is queued before Save so the question Save asks is answered at once.
            if (answer != 0)
                ui().answerMessage(answer);
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
            view.hide();
        });
        doubleClickRow(window, "gone.htm");
        if (answer != 0) {
            QCOMPARE(ui().messages.size(), 1);
            QCOMPARE(ui().lastMessage(), BrokenPlacesQuestion(1));
            QVERIFY(ui().lastMessage().contains("U+FFFD"));
        } else {
            QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().lastMessage()));
        }
        QCOMPARE(bytesOf(site + "/page.htm"), bytes);
    }

    // A page kept with its line breaks as they are (a NUL, broken UTF-16 as
    // the check read it, UTF-16 holding a NUL): Enter typed in Quick View
    // and a paste put in the kind of its first line break, and Save writes
    // the page with that text after it.
    void quickViewWritesTheFirstKindOfLineBreak_data()
    {
        // The file and the bytes that Save must add after it, in the file's own encoding and first
        // kind of line break.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("added");
        const QByteArray link = "<a href=\"gone.htm\">x</a>";
        // The added bytes trace the edit: Return gives the first kind of break "\n", then "end".
        // The pasted "p1\r\np2\r" becomes "p1\np2\n", giving "\nendp1\np2\n".
        QTest::newRow("a NUL, LF lines") << QByteArray("<p>a\0b</p>\n", 12) + link + "\n" << QByteArray("\nendp1\np2\n");
        QTest::newRow("broken UTF-16 LE, LF lines")
            << Utf16File(u"<p>a</p>\n<a href=\"gone.htm\">x</a>") + QByteArray("\x3D\xD8", 2) + Utf16File(u"\n").mid(2)
            << Utf16File(u"\nendp1\np2\n").mid(2);
        QTest::newRow("broken UTF-16 BE, CR lines")
            << Utf16File(u"<p>a</p>\r<a href=\"gone.htm\">x</a>", true) + QByteArray("\xDC\x00", 2) + Utf16File(u"\r", true).mid(2)
            << Utf16File(u"\rendp1\rp2\r", true).mid(2);
        QTest::newRow("UTF-16 with a NUL, LF lines")
            << Utf16File(QStringLiteral("<p>a") + QChar(0) + QStringLiteral("</p>\n<a href=\"gone.htm\">x</a>\n"))
            << Utf16File(u"\nendp1\np2\n").mid(2);
    }
    // The edit is made after the last character, so the original bytes must come back unchanged
    // followed by exactly the added text.
    void quickViewWritesTheFirstKindOfLineBreak()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, added);
        put(site, "page.htm", file);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        watchQuickView([](QuickViewWindow& view) {
            view.show();
            QApplication::setActiveWindow(&view);
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
            QWidget* text = QApplication::focusWidget();
            QCOMPARE(text, Gui::child<TextControl>(view, QuickViewWindow::TextBox));
            // Ctrl+End goes past the file's final line break, so Return starts a new line there.
            QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, "end");
            QApplication::clipboard()->setText("p1\r\np2\r");
            QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
            view.hide();
        });
        doubleClickRow(window, "gone.htm");
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().lastMessage()));
        QCOMPARE(bytesOf(site + "/page.htm"), file + added);
    }

    void leavingAChangedPageAsks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("escape");   // Esc in the text, else Exit
        const QByteArray page = "<a href=\"gone.htm\">x</a>";
        QTest::newRow("unchanged") << QString() << -1 << page << true << false;
        QTest::newRow("changed, save") << QString("new") << int(MbYes) << QByteArray("<a href=\"new\">x</a>") << true << false;
        QTest::newRow("changed, drop") << QString("new") << int(MbNo) << page << true << false;
        QTest::newRow("changed, stay") << QString("new") << int(MbCancel) << page << false << false;
        QTest::newRow("unchanged, Esc") << QString() << -1 << page << true << true;
        QTest::newRow("changed, Esc, drop") << QString("new") << int(MbNo) << page << true << true;
    }
    void leavingAChangedPageAsks()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QByteArray, file);
        QFETCH(bool, closed);
        QFETCH(bool, escape);
        put(site, "page.htm", "<a href=\"gone.htm\">x</a>");
        SiteManager& window = start();
        clickFile(window, "page.htm");
        // Read inside the handler after Exit or Esc, before the handler hides the window itself.
        bool stillOpen = false;
        watchQuickView([&](QuickViewWindow& view) {
            view.show();
            QApplication::setActiveWindow(&view);
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setFocus();
            if (!typed.isEmpty())
                QTest::keyClicks(QApplication::focusWidget(), typed);   // replaces the selected link
            // An answer is queued only for the rows that expect the save question.
            if (answer >= 0)
                ui().answerMessage(answer);
            if (escape)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::ExitButton), Qt::LeftButton);
            // Cancel keeps the window visible; Yes and No close it, and an unchanged page closes
            // with no question.
            stillOpen = view.isVisible();
            view.hide();
        });
        doubleClickRow(window, "gone.htm");
        // Exactly one question when the page was changed and none otherwise, worded with the
        // page's full path and CR LF between its lines.
        QCOMPARE(ui().messages.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0)
            QCOMPARE(ui().lastMessage(), "The text in [" + site + "/page.htm] has changed.\r\nDo you want to save the changes?");
        QCOMPARE(stillOpen, !closed);
        QCOMPARE(bytesOf(site + "/page.htm"), file);
    }

    void aReadOnlyFileIsLeftWhole()
    {
        const QByteArray page = "<a href=\"gone.htm\">x</a>";
        put(site, "page.htm", page);
        // The page is left readable but not writable by anyone.
        QFile::setPermissions(site + "/page.htm", QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        SiteManager& window = start();
        clickFile(window, "page.htm");
        watchQuickView([](QuickViewWindow& view) {
            // setSelText replaces the selected link directly, without keyboard focus, so Save has
            // a change to write.
            Gui::child<TextControl>(view, QuickViewWindow::TextBox)->setSelText("changed");
            QTest::mouseClick(Gui::child<QPushButton>(view, QuickViewWindow::SaveButton), Qt::LeftButton);
        });
        doubleClickRow(window, "gone.htm");
        QCOMPARE(ui().messages.size(), 1);
        // The refused save reports one exclamation message and leaves the page's bytes untouched.
        QCOMPARE(ui().lastMessage(), QString("Error#  75: Path/File access error\r\nRead-only file.  File not saved."));
        QCOMPARE(ui().messages.back().style, int(MbExclamation));
        QCOMPARE(bytesOf(site + "/page.htm"), page);
    }

    void aPageOpenInTheEditorCanOnlyBeViewed()
    {
        put(site, "page.htm", "<a href=\"gone.htm\">x</a>");
        SiteManager& window = start();
        // The page is opened in a document window before Quick View, so Quick View warns and opens
        // it for viewing only.
        QVERIFY(OpenDocumentFile(site + "/page.htm"));
        clickFile(window, "page.htm");
        const Seen* seen = watchQuickView();
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QCOMPARE(ui().lastMessage(),
                 QString("Document is already open in Corvane.  You will be allowed to view but not edit this document."));
        QVERIFY(seen->shown);
        QVERIFY(!seen->saveEnabled);

        // Opening it again in the editor is refused, from the button and from the menu.
        ui().clear();
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::EditorButton), Qt::LeftButton);
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        // Both the editor button and the menu item are refused, one message each. The window count
        // staying at two shows neither opened a further window.
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().lastMessage(), QString("Document is already open in Corvane."));
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), 2);
    }

    // The page is open and edited in a document window under the row's
    // name: under any name of the same file Quick View says so and turns
    // Save off; a copy of the page is another file.
    void aPageOpenInTheEditorUnderAnyNameCanOnlyBeViewed_data()
    {
        // The file list's page.htm is viewed while the editor holds the same file under another
        // name, or holds a copy. samePage tells whether that name is the same file.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("samePage");
        QTest::newRow("the same name") << "page.htm" << true;
        QTest::newRow("a symbolic link") << "link.htm" << true;
        QTest::newRow("a hard link") << "hard.htm" << true;
        QTest::newRow("a copy") << "copy.htm" << false;
    }
    void aPageOpenInTheEditorUnderAnyNameCanOnlyBeViewed()
    {
        QFETCH(QString, name);
        QFETCH(bool, samePage);
        const QByteArray page = "<a href=\"gone.htm\">x</a>";
        put(site, "page.htm", page);
        // The symbolic link uses the relative target "page.htm" in the same folder, and the hard
        // link is a second name for the same file.
        if (name == "link.htm")
            QVERIFY(QFile::link("page.htm", site + "/link.htm"));
        else if (name == "hard.htm")
            QCOMPARE(::link(QFile::encodeName(site + "/page.htm").constData(), QFile::encodeName(site + "/hard.htm").constData()), 0);
        else if (name == "copy.htm")
            put(site, "copy.htm", page);
        SiteManager& window = start();
        // The editor opens the row's name, but Quick View below is always of page.htm.
        DocumentWindow* form = OpenDocumentFile(site + "/" + name);
        QVERIFY(form);
        form->textControl()->setFocus();
        // Typing makes the editor's document modified before Quick View opens.
        QTest::keyClicks(form->textControl(), "edit");
        QVERIFY(form->IsModified());
        QApplication::setActiveWindow(&window);
        clickFile(window, "page.htm");
        const Seen* seen = watchQuickView();
        // Quick View is chosen by its key Q. The helper answers with the name of the menu it used,
        // which must be the site Functions menu.
        QCOMPARE(SiteFixtures::chooseFunction(Qt::Key_Q), QString(MenuItem::SiteFunctionsMenu));
        QVERIFY(seen->shown);
        QCOMPARE(ui().messages.size(), samePage ? 1 : 0);
        if (samePage)
            QCOMPARE(ui().lastMessage(),
                     QString("Document is already open in Corvane.  You will be allowed to view but not edit this document."));
        QCOMPARE(seen->saveEnabled, !samePage);
    }

    // A file linked from a page, opened from its Check Links row with
    // Shift+F10 and Quick View: at once, whatever the file, without a false
    // message. A file that is no page, picture or text, and a text too large
    // for the text box, are described and read no further than their first
    // bytes (a name that tells the kind: not at all); Esc closes the window.
    void quickViewAnswersAtOnceWhateverTheFile_data()
    {
        // Each row names the file, how it is made, the notice Quick View must show and the most
        // bytes both readers may take of it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");   // "sparse:", "zeros:" or "text:" and a length, "png:" and a width, or "elf"
        QTest::addColumn<QString>("notice");    // "": shown as text
        QTest::addColumn<qint64>("mostRead");   // of the file, by Check Links and Quick View together
        // One head for Check Links and one for Quick View. A name whose extension tells the kind
        // is read not at all, and the large text only once.
        const qint64 heads = 2 * kLinkedFileHeadBytes;
        const QString notShown = " and is not a page, a text file or a picture. Quick View shows pages, text files and pictures.";
        const QString tooLarge = ": too large for Quick View, which shows pages and text files of up to 4 MB, and pictures. "
                                 "Open with Corvane shows it whole.";
        // Sizes in the notices divide by 1024: 943,718,400 bytes is 900.0 MB and 3,000 bytes is
        // 2.9 kB.
        QTest::newRow("900 MB, sparse, an extension") << "disk.img" << "sparse:943718400"
                                                      << "disk.img is 900.0 MB (943,718,400 bytes)" + notShown << heads;
        QTest::newRow("900 MB, sparse, no extension") << "disk" << "sparse:943718400"
                                                      << "disk is 900.0 MB (943,718,400 bytes)" + notShown << heads;
        QTest::newRow("5 GB, sparse, a known extension") << "backup.iso" << "sparse:5368709120"
                                                         << "backup.iso is 5.0 GB (5,368,709,120 bytes)" + notShown << qint64(0);
        QTest::newRow("5 GB, sparse, an unknown extension") << "backup.vdi" << "sparse:5368709120"
                                                            << "backup.vdi is 5.0 GB (5,368,709,120 bytes)" + notShown << heads;
        QTest::newRow("5 GB, sparse, no extension") << "backup" << "sparse:5368709120"
                                                    << "backup is 5.0 GB (5,368,709,120 bytes)" + notShown << heads;
        QTest::newRow("100 MB of zeros") << "zeros.bin" << "zeros:104857600"
                                         << "zeros.bin is 100.0 MB (104,857,600 bytes)" + notShown << heads;
        QTest::newRow("a large text") << "server.log" << "text:41943040"
                                      << "server.log is 40.0 MB (41,943,040 bytes)" + tooLarge << qint64(kLinkedFileHeadBytes);
        QTest::newRow("a large page") << "archive.htm" << "sparse:67108864"
                                      << "archive.htm is 64.0 MB (67,108,864 bytes)" + tooLarge << qint64(0);
        const QString noPicture = " and holds no picture that Quick View can read. Quick View shows pages, text files and pictures.";
        QTest::newRow("a picture's name on a text") << "photo.jpg" << "text:3000"
                                                    << "photo.jpg is 2.9 kB (3,000 bytes)" + noPicture << heads;
        QTest::newRow("a PNG's header without its pixels") << "short.png" << "png:40" << "short.png is 68 bytes" + noPicture
                                                           << heads;
        QTest::newRow("a small binary") << "tool" << "elf" << "tool is 4.0 kB (4,096 bytes)" + notShown << heads;
        // A small text is shown: besides the two heads, the whole 3000 bytes may be read once.
        QTest::newRow("a small text without an extension") << "notes" << "text:3000" << QString() << heads + 3000;
    }
    void quickViewAnswersAtOnceWhateverTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(QString, notice);
        QFETCH(qint64, mostRead);
        const QString path = site + "/" + name;
        // The length is the part after the colon. The "elf" row has none and gets 0, which its
        // branch does not use.
        const qint64 length = content.section(':', 1).toLongLong();
        QByteArray text;
        if (content.startsWith("sparse:")) {
            SiteFixtures::putSparse(site, name, length);
        } else if (content.startsWith("zeros:")) {
            put(site, name, QByteArray(length, '\0'));
        } else if (content.startsWith("text:")) {
            text = textOf(length);
            put(site, name, text);
        } else if (content.startsWith("png:")) {
            put(site, name, SiteFixtures::pngHeader(quint32(length), 30));
        } else {
            // An 8-byte header padded to 4,096 bytes of 0x01.
            QByteArray elf("\x7F" "ELF\x02\x01\x01\x00", 8);
            elf.resize(4096, '\x01');
            put(site, name, elf);
        }
        put(site, "index.htm", "<title>Downloads</title><a href=\"" + name.toUtf8() + "\">get</a>");
        // The counting readers replace the disk for the site tools. The guard is declared after
        // files, so it runs first and the reader is removed before files is destroyed.
        CountedFiles files;
        ReplaceDiskFiles(&files);
        const auto restore = qScopeGuard([] { ReplaceDiskFiles(nullptr); });
        SiteManager& window = start();
        // The site manager is made active so that focus, and the key Q below, reach its widgets.
        QApplication::setActiveWindow(&window);
        clickFile(window, "index.htm");
        clickRow(window, name);
        // The result list must hold the focus, so Quick View acts on the clicked row.
        QVERIFY(QApplication::focusWidget() == Gui::child<QTreeWidget>(window, SiteManager::ResultList));
        QString shownText;
        bool closedByEscape = false;
        const Seen* seen = watchQuickView([&shownText, &closedByEscape](QuickViewWindow& view) {
            // The text is taken before the window is shown, as Quick View filled it.
            shownText = Gui::child<TextControl>(view, QuickViewWindow::TextBox)->Text();
            Gui::showActive(view);
            // Esc goes to the focus widget, or to the window when nothing has focus. The window
            // must be hidden afterwards for closedByEscape to be set.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view, Qt::Key_Escape);
            closedByEscape = !view.isVisible();
            view.hide();
        });
        QCOMPARE(SiteFixtures::chooseFunction(Qt::Key_Q), QString(MenuItem::SiteFunctionsMenu));
        QVERIFY(seen->shown);
        QCOMPARE(seen->caption, "Quick View  - " + path);
        QCOMPARE(ui().messages.size(), 0);
        QCOMPARE(seen->notice, notice);
        QCOMPARE(seen->textVisible, notice.isEmpty());
        QCOMPARE(seen->saveEnabled, notice.isEmpty());
        QVERIFY(closedByEscape);
        // bytesRead caps what Check Links and Quick View took together. For "disk.img" that is two
        // heads at most, although the file is 900 MB.
        QVERIFY2(files.bytesRead.value(path) <= mostRead, qPrintable(QString::number(files.bytesRead.value(path))));
        // A shown text is read whole exactly once; a described file is never read whole.
        QCOMPARE(files.readWhole.value(path), notice.isEmpty() ? 1 : 0);
        if (notice.isEmpty()) {
            // The text as a document shows it: CR LF lines, the final break dropped.
            QByteArray lines = text;
            if (lines.endsWith('\n'))
                lines.chop(1);
            QCOMPARE(shownText.replace("\r\n", "\n").toUtf8(), lines);
        }
    }

    // The pictures a browser shows and the program reads: GIF, JPEG, PNG,
    // BMP and ICO files, by their names or, when a name does not tell, by
    // their first bytes.
    void aPictureIsShownWithoutSave_data()
    {
        // Each row gives a name and the QImage format it is saved in. The upper case and mixed
        // case extensions, and the name without one, check how the kind is told.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG, upper case") << "photo.JPG" << QByteArray("JPG");
        QTest::newRow("PNG") << "picture.png" << QByteArray("PNG");
        QTest::newRow("BMP") << "picture.Bmp" << QByteArray("BMP");
        QTest::newRow("ICO") << "favicon.ico" << QByteArray("ICO");
        QTest::newRow("PNG, by its first bytes") << "logo" << QByteArray("PNG");
    }
    void aPictureIsShownWithoutSave()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        // The picture is saved in the row's format and its bytes are kept, to prove that viewing
        // writes nothing.
        QVERIFY(picture.save(site + "/" + name, format.constData()));
        const QByteArray bytes = bytesOf(site + "/" + name);
        put(site, "index.htm", "<img src=\"" + name.toUtf8() + "\">");
        SiteManager& window = start();
        // The picture a Check Links row names.
        clickFile(window, "index.htm");
        clickRow(window, name);
        const Seen* seen = watchQuickView();
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QVERIFY(seen->shown);
        QVERIFY(!seen->saveEnabled);
        QVERIFY(!seen->textVisible);
        QCOMPARE(seen->picture, QSize(64, 48));
        QCOMPARE(bytesOf(site + "/" + name), bytes);
        // The editor refusal is checked once, on the JPEG row only.
        if (format != "JPG")
            return;
        // The editor does not take a picture, from the menu or the button.
        clickFile(window, name);
        const int before = session.window->DocumentWindowsInOrder().size();
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::EditorButton), Qt::LeftButton);
        // Neither the menu item nor the button opens a document window or shows a message for the
        // picture.
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), before);
        QVERIFY(ui().messages.isEmpty());
    }

    void theCommandsMessages()
    {
        put(site, "page.htm", "<title>p</title>");
        SiteManager& window = start();
        // With no file selected the browser button only asks for a selection and starts no
        // program.
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QCOMPARE(ui().lastMessage(), QString("Select a file in order to view it with browser."));
        QVERIFY(ui().started.isEmpty());
        // The current file is set to a path that does not exist, so both commands below find no
        // file.
        shared.CurrentFile = site + "/gone.htm";
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        QCOMPARE(ui().lastMessage(), QString("File does not exist."));
        Gui::child<QAction>(window, MenuItem::SiteQuickView)->trigger();
        QCOMPARE(ui().lastMessage(), QString("File does not exist."));
        // Three messages in all, and Quick View's window is never shown.
        QCOMPARE(ui().messages.size(), 3);
        QVERIFY(!ui().dialogsShown.contains(QuickViewWindow::WindowName));

        // Open with Corvane opens the page in a document window of its own.
        clickFile(window, "page.htm");
        Gui::child<QAction>(window, MenuItem::SiteOpenWithEditor)->trigger();
        QCOMPARE(session.active()->Caption(), site + "/page.htm");
    }

    // The file list's page became something else since it was listed:
    // Quick View and Open with Corvane name what it is, in the words of a
    // save of it, and open nothing. The user may not read a file of mode
    // 000, but the super-user may: that answer comes through the files'
    // seam, as the disk gives it to a user.
    void aPageThatBecameNoFileIsNamed_data()
    {
        // What the page becomes after it is listed, and the message expected for it, with %1
        // replaced by the page's path.
        QTest::addColumn<QString>("became");
        QTest::addColumn<QString>("said");   // %1: the page's path
        QTest::newRow("a named pipe") << "pipe" << "%1 is a device or a named pipe, not a file.";
        QTest::newRow("a folder") << "folder" << "%1 is a folder, not a file.";
        QTest::newRow("mode 000") << "mode 000" << "You may not read %1.";
    }
    void aPageThatBecameNoFileIsNamed()
    {
        QFETCH(QString, became);
        QFETCH(QString, said);
        put(site, "page.htm", "<title>p</title>");
        const QString path = site + "/page.htm";
        // Reports page.htm as not readable with EACCES and asks the real disk about any other
        // file. It is installed only for the mode 000 row, because a super-user could still read
        // the file.
        struct NotTheUsers : SiteFiles {
            ReadResult OpenProblem(const QString& file) override
            {
                return file.endsWith("/page.htm") ? ReadResult{ReadProblem::NoPermission, EACCES} : SiteFiles::OpenProblem(file);
            }
        } files;
        SiteManager& window = start();
        QApplication::setActiveWindow(&window);
        // The page is clicked while it is still a file, so the list holds it before it changes.
        clickFile(window, "page.htm");
        const auto restore = qScopeGuard([] { ReplaceDiskFiles(nullptr); });
        if (became == "mode 000") {
            QVERIFY(QFile::setPermissions(path, {}));
            ReplaceDiskFiles(&files);
        } else {
            // The file is removed and a named pipe or a folder is made at the same path.
            QVERIFY(QFile::remove(path));
            if (became == "pipe")
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            else
                QVERIFY(QDir().mkdir(path));
        }
        const Seen* seen = watchQuickView();
        const int windows = session.window->DocumentWindowsInOrder().size();
        // Quick View is chosen by Q and gets a message; Open with the editor is then chosen by C
        // from the file list.
        QCOMPARE(SiteFixtures::chooseFunction(Qt::Key_Q), QString(MenuItem::SiteFunctionsMenu));
        // The message gone, the file list has the focus again.
        QApplication::setActiveWindow(&window);
        Gui::child<SiteFileList>(window, SiteManager::FileList)->setFocus();
        QCOMPARE(SiteFixtures::chooseFunction(Qt::Key_C), QString(MenuItem::SiteFunctionsMenu));
        QVERIFY(!seen->shown);
        QCOMPARE(session.window->DocumentWindowsInOrder().size(), windows);
        // Two messages, one per command, each naming the path and shown as an exclamation.
        QCOMPARE(ui().messages.size(), 2);
        for (const MessageRequest& message : ui().messages) {
            QCOMPARE(message.prompt, said.arg(path));
            QCOMPARE(message.style, int(MbExclamation));
        }
    }

    void theBrowserGetsTheFileAsOneArgument()
    {
        // The name holds spaces and double quotes, which must reach the browser unaltered as one
        // argument.
        put(site, "my \"quoted\" page.htm", "<title>q</title>");
        put(site, "other.htm", "<title>o</title>");
        // The browser and Override are saved before start, so the session reads them.
        SiteManager& window = start([] {
            Settings::Save("Apps", "Browser", "/opt/web/browser");
            Settings::Save("Apps", "Override", "1");
        });
        clickFile(window, "my \"quoted\" page.htm");
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QCOMPARE(ui().started.size(), 1);
        QCOMPARE(ui().started[0].program, QString("/opt/web/browser"));
        // The file's full path is the only argument, with its quotes as they are in the name.
        QCOMPARE(ui().started[0].arguments, QStringList{site + "/my \"quoted\" page.htm"});
        // The menu item takes the current file, without the selection test.
        shared.CurrentFile = site + "/other.htm";
        Gui::child<QAction>(window, MenuItem::SiteViewWithBrowser)->trigger();
        QCOMPARE(ui().started.size(), 2);
        QCOMPARE(ui().started[1].arguments, QStringList{site + "/other.htm"});
    }

    void anUnsetBrowserIsFoundOrAskedFor()
    {
        put(site, "page.htm", "<title>p</title>");
        // Registry::SetRoot points registry lookups at root, which holds no http command yet, so
        // no browser is found and the user is asked.
        MemoryClassesRoot root;
        Registry::SetRoot(&root);
        SiteManager& window = start([] { Settings::Save("Apps", "Override", "1"); });
        clickFile(window, "page.htm");
        // The file dialog's answer is queued before the click that asks for it.
        ui().answerFile({"/usr/local/bin/viewer"});
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].prompt, QString("Browser statement not found in the Preferences.\r\n"
                                                  "Select the file/path of the browser you wish to use."));
        QCOMPARE(ui().started.back().program, QString("/usr/local/bin/viewer"));
        // The chosen browser is started and saved as the Apps setting.
        QCOMPARE(Settings::Read("Apps", "Browser"), QString("/usr/local/bin/viewer"));

        // The desktop's browser, when there is one, is taken and remembered.
        Settings::Save("Apps", "Browser", "c:\\");
        // The setting and prefs both get "c:\\", so the browser is looked up again rather than
        // started.
        prefs.Browser = "c:\\";
        ClassesRoot::Key key = 0;
        root.OpenKey("http\\shell\\open\\command", true, &key);
        // The command value is a quoted program path followed by %u. The browser taken must be the
        // path inside the quotes, without them and without %u.
        SetRegistryValue(key, QString(), Registry::REG_SZ, "\"/opt/my browser/run\" %u");
        ui().clear();
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(ui().started.back().program, QString("/opt/my browser/run"));
        QCOMPARE(Settings::Read("Apps", "Browser"), QString("/opt/my browser/run"));
        // With Override "0", the desktop opens the file.
        Settings::Save("Apps", "Override", "0");
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::BrowserButton), Qt::LeftButton);
        // With Override "0" no program is started here; the desktop is asked to open the file's
        // URL.
        QCOMPARE(ui().openedUrls.back(), QUrl::fromLocalFile(site + "/page.htm"));
        Registry::SetRoot(nullptr);
    }

    void propertiesOfTheSelectedFile()
    {
        // A 1500-byte page, so the Size value must end with the grouped count "(1,500 bytes)".
        put(site, "page.htm", QByteArray(1500, 'x'));
        SiteManager& window = start();
        clickFile(window, "page.htm");
        QString size;
        ui().onDialog(FilePropertiesDialog::WindowName, [&size](QDialog& dialog) {
            size = static_cast<FilePropertiesDialog&>(dialog).Value("Size:");
            return int(QDialog::Accepted);
        });
        Gui::child<QAction>(window, MenuItem::SiteFileProperties)->trigger();
        QVERIFY2(size.endsWith("(1,500 bytes)"), qPrintable(size));
    }

    void commandsFollowTheRegistry()
    {
        QStringList opened;
        SiteManager& window = start([&opened] {
            // Handlers are registered before start, so the site manager enables the commands that
            // use them and each call records the argument it was given.
            Dialogs::Register(DialogName::GlobalReplace, [&opened](const QVariant& how) { opened << "GlobalReplace(" + how.toString() + ")"; });
            Dialogs::Register(DialogName::RunOutsideProgram, [&opened](const QVariant& kind) { opened << "RunHelperApp(" + kind.toString() + ")"; });
        });
        QVERIFY(Gui::child<QToolButton>(window, SiteManager::ReplaceButton)->isEnabled());
        QVERIFY(Gui::child<QAction>(window, MenuItem::GlobalFindAndReplace)->isEnabled());
        QVERIFY(Gui::child<QAction>(window, MenuItem::SiteOpenWithGraphicsEditor)->isEnabled());
        // The Preferences action is enabled only when the Preferences dialog is registered.
        QCOMPARE(Gui::child<QAction>(window, MenuItem::SitePreferences)->isEnabled(), Dialogs::IsRegistered(DialogName::Preferences));
        QTest::mouseClick(Gui::child<QToolButton>(window, SiteManager::ReplaceButton), Qt::LeftButton);
        Gui::child<QAction>(window, MenuItem::GlobalFindAndReplace)->trigger();
        Gui::child<QAction>(window, MenuItem::SiteOpenWithGraphicsEditor)->trigger();
        // The button and the menu item both call GlobalReplace with "modal", and the graphics
        // command calls RunOutsideProgram with "GraphicsProgram".
        QCOMPARE(opened, (QStringList{"GlobalReplace(modal)", "GlobalReplace(modal)", "RunHelperApp(GraphicsProgram)"}));
        window.close();
        // Deferred deletes are sent so the closed site manager is gone before a new one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Without their windows the commands are off.
        Dialogs::Clear();
        session.stop();
        Settings::Save("Directory", "WorkingDirectory", site);
        session.start();
        // Registered is read after the session starts, so it holds the session's own
        // registrations. Only the site manager and Quick View are registered again.
        const auto real = Dialogs::Registered();
        Dialogs::Clear();
        Dialogs::Register(DialogName::SiteManager, real.value(DialogName::SiteManager));
        Dialogs::Register(DialogName::QuickView, real.value(DialogName::QuickView));
        session.active()->Action(MenuItem::SiteManager)->trigger();
        SiteManager& bare = *SiteManager::Instance();
        // Without their dialogs, Replace and the graphics editor command are off, while Quick View
        // stays on.
        QVERIFY(!Gui::child<QToolButton>(bare, SiteManager::ReplaceButton)->isEnabled());
        QVERIFY(!Gui::child<QAction>(bare, MenuItem::GlobalFindAndReplace)->isEnabled());
        QVERIFY(!Gui::child<QAction>(bare, MenuItem::SiteOpenWithGraphicsEditor)->isEnabled());
        QVERIFY(Gui::child<QAction>(bare, MenuItem::SiteQuickView)->isEnabled());
    }
};

CORVANE_TEST_MAIN(TestSiteCommands)
#include "test_sitecommands.moc"
