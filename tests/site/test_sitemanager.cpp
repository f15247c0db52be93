// The site manager window, opened as the user opens it: its two layouts,
// the stored placement, the file click on pages and pictures, the result
// list's handlers and the menu items and button that open it.

#include "GuiDriver.h"
#include "MainWindowSession.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "SiteFixtures.h"
#include "../mainwindow/SideBarFixture.h"

#include "core/FileControls.h"
#include "core/ProjectList.h"
#include "core/Runtime.h"
#include "core/ScreenArea.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "site/PageAnalysis.h"
#include "mainwindow/MainToolbars.h"
#include "site/SiteManager.h"
#include "site/SiteState.h"
#include "site/SiteFiles.h"
#include "site/SiteWidgets.h"
#include "core/MenuItemNames.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QThread>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include <cstring>
#include <memory>

using SiteFixtures::put;

namespace {
// Opens the site manager as a user does, through the main window's menu, the Tools toolbar and the
// side bar. It checks both forms of the window: the full window, a single instance whose placement
// is stored under SiteQuorvel, and the single-page Check Links window. The single-page window is
// handed to the scripted UI as a dialog, or shown modeless from the side bar. init gives each test
// fresh settings and a new fixture site, start saves that site as the working folder before the
// session opens, and cleanup deletes any open site manager before the session stops. SlowSvgFiles
// takes over the disk reads so that a check can be caught while it reads one picture. Timers act
// for the user meanwhile: a check processes events, so they fire while the click or trigger that
// began it has not yet returned.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The item of a list, clicked as the user clicks it.
void clickFile(SiteManager& window, const QString& name)
{
    // The file list must hold an item of exactly this name.
    const auto found = Gui::child<SiteFileList>(window, SiteManager::FileList)->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    // The click goes to the viewport, where the list takes mouse input, at the centre of the
    // item's rectangle in the viewport's coordinates.
    const QPoint at = Gui::child<SiteFileList>(window, SiteManager::FileList)->visualItemRect(found.front()).center();
    QTest::mouseClick(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport(), Qt::LeftButton, {}, at);
}

void closePopupSoon()
{
    // The close waits for the event loop, so it reaches a popup opened by the click that follows,
    // whose own loop would otherwise keep that click from returning.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
}

// The tip that shows, read as one line ("" when none shows), and whether it
// lies within its screen: a value longer than the screen is wide wraps.
QString tipShown()
{
    return QToolTip::isVisible() ? QToolTip::text().remove('\n') : QString();
}
bool tipWithinTheScreen()
{
    // The tip is a top-level widget of class QTipLabel, found by its class name; with none visible
    // the answer is false.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return window->screen() && window->screen()->geometry().contains(window->frameGeometry());
    return false;
}

QStringList rowsOf(QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // Four column texts and then column 1's user-role data, joined by " | "; an empty column
        // still leaves its separators, as in "gone.htm | Broken Link |  | 86 | 2".
        rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3),
                            item->data(1, Qt::UserRole).toString()}.join(" | ");
    }
    return rows;
}

// An SVG file that takes long to read: read as it goes, a few IDs ("g0",
// "g1"...) at a time after a short wait, until a cap of reads far beyond
// what a test waits for (a test may lower it: the rest of the file comes at
// once). The reads are counted, and every file read whole or as it goes is
// noted.
class SlowSvgFiles : public SiteFiles {
public:
    // 4000 reads of 5 ms each make the 20 s.
    static constexpr int kCap = 4000;   // reads: some 20 s
    // Only this path reads slowly; Stream hands every other path to the usual disk reading.
    QString path;
    // Counts readData calls across the Devices of this object, so a test can wait for a number of
    // reads and then check that no further read came.
    int reads = 0;
    // Setting it to the current count makes the next read give out the rest of the file and then
    // end it.
    int cap = kCap;
    // Each path asked for, in order, whether streamed or read in pieces.
    QStringList read;
    std::unique_ptr<QIODevice> Stream(const QString& p) override
    {
        // Noted before the choice, so the slow path is noted too.
        read << p;
        if (p != path)
            return SiteFiles::Stream(p);
        return std::make_unique<Device>(this);
    }
    FileReading ReadInPieces(const QString& p, QByteArray* bytes, const ReadingPause& pause) override
    {
        read << p;
        // Only noted; reading in pieces is never slowed.
        return SiteFiles::ReadInPieces(p, bytes, pause);
    }

private:
    class Device : public QIODevice {
    public:
        // Opened unbuffered, so each read by the reader reaches readData and is counted and
        // delayed.
        explicit Device(SlowSvgFiles* files) : files_(files) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
        // Sequential: there is no size and no seeking, and the reader reads until it gets 0.
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char* data, qint64 size) override
        {
            int& reads = files_->reads;
            const int cap = files_->cap;
            // End of stream, once the cap is reached and everything pending, the closing tag
            // included, has been handed out.
            if (reads >= cap && pending_.isEmpty())
                return 0;
            // The wait that makes every read slow.
            QThread::msleep(5);
            ++reads;
            // The first read starts the document.
            if (next_ == 0)
                pending_ = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
            // Appends elements with rising IDs, g0, g1 and on across reads, until the pending
            // bytes reach the smaller of the asked size and 4096, or the cap is reached.
            while (pending_.size() < qMin<qint64>(size, 4096) && reads < cap)
                pending_ += "<g id=\"g" + QByteArray::number(next_++) + "\"/>\n";
            // The closing tag is added once, on the read that reaches the cap.
            if (reads >= cap && !ended_) {
                pending_ += "</svg>\n";
                ended_ = true;
            }
            // At most the asked size is handed out; the rest stays pending for the next call.
            const qint64 given = qMin<qint64>(size, pending_.size());
            std::memcpy(data, pending_.constData(), size_t(given));
            pending_.remove(0, given);
            return given;
        }
        // Read-only: every write fails.
        qint64 writeData(const char*, qint64) override { return -1; }

    private:
        SlowSvgFiles* files_;
        qint64 next_ = 0;
        bool ended_ = false;
        QByteArray pending_;
    };
};

// Counts the paints of the widgets of one window.
class WindowPaints : public QObject {
public:
    // A guarded pointer, so a window deleted meanwhile reads as null and stops the counting.
    QPointer<QWidget> window;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Installed on the application, it sees the paints of all widgets and counts those whose
        // top-level window is the watched one.
        if (event->type() == QEvent::Paint && window && widget && widget->window() == window)
            ++paints;
        // Never consumes the event, so the painting itself goes on.
        return false;
    }
};

// A page name far wider than the single-page window.
const QString kLongName = "a-page-whose-name-is-far-too-long-to-be-shown-whole-in-the-status-bar-of-the-window.htm";

QSize threeQuartersOfTheScreen()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Three quarters of the primary screen's size, computed in units 15 times finer and rounded
    // half to even there; the window's stored size is kept in those units.
    return QSize(int(RoundHalfEven(0.75 * screen.width() * 15) / 15), int(RoundHalfEven(0.75 * screen.height() * 15) / 15));
}
} // namespace

class TestSiteManager : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // The fixture site folder, a new one for each test function, made by init.
    QString site;

    // The main window on the fixture site, with a blank document open.
    void start()
    {
        // Saved before the session starts, so the full window opens on this folder.
        Settings::Save("Directory", "WorkingDirectory", site);
        session.start();
        QVERIFY(session.active());
    }

    // The main window on the page drawing.htm of the links given, whose
    // picture big.svg reads slowly through 'files'.
    void startOnASlowDrawing(SlowSvgFiles& files, const QByteArray& links)
    {
        put(site, "drawing.htm", "<title>Drawing</title>" + links);
        put(site, "big.svg", "<svg><g id=\"g5\"/></svg>");
        files.path = site + "/big.svg";
        // From here every file read goes through files, which must outlive the replacement; the
        // tests put ReplaceDiskFiles(nullptr) back while files is still in scope.
        ReplaceDiskFiles(&files);
        start();
    }

    // Check Links on a page from the side bar's file list, as the user asks for it.
    void checkLinksFromTheSideBar(const QString& page)
    {
        // Right-clicks the page in the side bar's file list, which pops up its menu.
        SideBarFixture::RightClickFile(*session.window, page);
        QMenu* menu = SideBarFixture::Files(*session.window).LastPopup();
        QVERIFY2(menu && menu->isVisible(), "no menu popped up");
        QVERIFY(Gui::chooseMenuItem(menu, MenuItem::FileListCheckLinks));
    }

    SiteManager& openFullWindow()
    {
        session.active()->Action(MenuItem::SiteManager)->trigger();
        SiteManager* window = SiteManager::Instance();
        // The caller takes a reference, so the test ends here: QVERIFY cannot return from a
        // function that returns a value.
        if (!window)
            qFatal("no site manager");
        return *window;
    }

private slots:
    void initTestCase()
    {
        // A single volume, so the drive list is the same on every machine.
        DriveListBox::SetVolumeSource([] { return QList<Volume>{{"/", "", true}}; });
    }

    void init()
    {
        TestEnvironment::current().resetSettings();
        ui().clear();
        // The site state is shared program state; clearing it keeps one test's totals and
        // positions out of the next.
        siteState = SiteState{};
        // Each test function gets its own folder, named after it.
        site = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        // index.htm is 132 bytes and links a page, a missing page and the 100-byte picture. The
        // closing quotes of a.htm, gone.htm and pic.gif fall at 61, 86 and 115, as the rows report
        // them, and gone.htm itself starts at index 77.
        put(site, "index.htm", "<html><head><title>Home</title></head><body>\r\n"
                               "<a href=\"a.htm\">A</a> <a href=\"gone.htm\">gone</a>\r\n"
                               "<img src=\"pic.gif\"></body></html>\r\n");
        put(site, "a.htm", "<title>Page A</title>");
        put(site, "pic.gif", QByteArray(100, 'g'));
        // Neither a page nor a picture, so the file list leaves it out.
        put(site, "notes.txt", "not listed");
    }
    void cleanup()
    {
        // Undoes any screen area a test set.
        SetAvailableArea(QRect());
        // Both forms of the window, full and single-page, are deleted before the session stops, so
        // none outlives its test.
        for (const bool full : {false, true})
            if (SiteManager* open = SiteManager::Instance(full))
                delete open;
        session.stop();
    }

    void theCommandsAreEnabled()
    {
        start();
        DocumentWindow* form = session.active();
        QVERIFY(form->Action(MenuItem::SiteManager)->isEnabled());
        QVERIFY(form->Action(MenuItem::CheckLinks)->isEnabled());
        QToolBar* tools = session.window->findChild<QToolBar*>(MainToolbars::ToolsToolbar);
        QVERIFY(session.window->toolbars()->Button(tools, "Check Links")->isEnabled());
        // An untitled document cannot be checked.
        session.window->toolbars()->Button(tools, "Check Links")->trigger();
        QCOMPARE(ui().lastMessage(), QString("File must be saved before verifying links."));
        QVERIFY(!SiteManager::Instance());
        form->Action(MenuItem::CheckLinks)->trigger();
        // The menu item gives the same refusal: a second message, and still no window.
        QCOMPARE(ui().messages.size(), 2);
        QVERIFY(!SiteManager::Instance());
    }

    void theFullWindowOpensOnTheWorkingFolder()
    {
        start();
        SiteManager& window = openFullWindow();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QCOMPARE(window.windowTitle(), QString("Site Quorvel"));
        // At the screen's corner, three quarters of the screen, the pane as designed.
        QCOMPARE(window.pos(), QPoint(0, 0));
        QCOMPARE(window.size(), threeQuartersOfTheScreen());
        QCOMPARE(window.Layout().filePane.width, 2300);
        QCOMPARE(window.Layout().fileList.top, 1905);
        QCOMPARE(window.Layout().folderList.height, 1440);
        QCOMPARE(Gui::child<DirListBox>(window, SiteManager::FolderList)->Path(), site);
        QStringList names;
        for (int i = 0; i < Gui::child<SiteFileList>(window, SiteManager::FileList)->count(); ++i)
            names << Gui::child<SiteFileList>(window, SiteManager::FileList)->item(i)->text();
        // Sorted, with notes.txt left out.
        QCOMPARE(names, (QStringList{"a.htm", "index.htm", "pic.gif"}));
        for (QWidget* w : {static_cast<QWidget*>(Gui::child<QWidget>(window, SiteManager::ButtonBar)), static_cast<QWidget*>(Gui::child<SiteFileList>(window, SiteManager::FileList)),
                           static_cast<QWidget*>(Gui::child<DirListBox>(window, SiteManager::FolderList)), static_cast<QWidget*>(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton))})
            QVERIFY(w->isVisible());
        // The full window shows its View menu but neither the Functions menu nor Print, and its
        // labels start empty.
        QVERIFY(Gui::child<QMenu>(window, MenuItem::SiteViewMenu)->menuAction()->isVisible());
        QVERIFY(!Gui::child<QMenuBar>(window, SiteManager::MenuBar)->actions().contains(Gui::child<QMenu>(window, MenuItem::SiteFunctionsMenu)->menuAction()));
        QVERIFY(!Gui::child<QAction>(window, MenuItem::SitePrint)->isVisible());
        QVERIFY(Gui::child<QLabel>(window, SiteManager::TitleValueLabel)->text().isEmpty());
        QVERIFY(!Gui::child<QLabel>(window, SiteManager::CurrentFileValueLabel)->isVisible());
        QCOMPARE(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->topLevelItemCount(), 0);

        // Closing writes the placement back, each number with its leading blank.
        Gui::child<QAction>(window, MenuItem::SiteExit)->trigger();
        // Exit deletes the window later, so deferred deletes must run before it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!SiteManager::Instance());
        const QSize size = threeQuartersOfTheScreen();
        QCOMPARE(Settings::Read("SiteQuorvel", "LeftXCoord"), QString(" 0"));
        QCOMPARE(Settings::Read("SiteQuorvel", "LeftYCoord"), QString(" 0"));
        // Sizes are stored as the pixel sizes times 15.
        QCOMPARE(Settings::Read("SiteQuorvel", "WindowXSize"), Str(size.width() * 15));
        QCOMPARE(Settings::Read("SiteQuorvel", "WindowYSize"), Str(size.height() * 15));
        QCOMPARE(Settings::Read("SiteQuorvel", "FileListWidth"), QString(" 2300"));
        QCOMPARE(Settings::Read("SiteQuorvel", "File1Top"), QString(" 1905"));
    }

    void itClosesWithTheMainWindow()
    {
        start();
        QPointer<SiteManager> window = &openFullWindow();
        // Moved to (30, 45), which the close stores as 30 × 15 = 450 and 45 × 15 = 675.
        window->move(30, 45);
        QVERIFY(session.window->close());
        // Events and then deferred deletes must run before the site manager is gone.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QCOMPARE(Settings::Read("SiteQuorvel", "LeftXCoord"), QString(" 450"));
        QCOMPARE(Settings::Read("SiteQuorvel", "LeftYCoord"), QString(" 675"));
    }

    // Closing the program while Check Site runs ends the check with it (it
    // went on unseen to its end), and the old reports stay as they were.
    void closingTheProgramEndsACheck()
    {
        QByteArray links;
        // 300 pages that each link all 300 keep Check Site running well past the 50 ms timer.
        for (int i = 0; i < 300; ++i)
            links += "<a href=\"p" + QByteArray::number(i) + ".htm\">x</a>\r\n";
        for (int i = 0; i < 300; ++i)
            put(site, QString("p%1.htm").arg(i), "<title>p</title>" + links);
        put(site, "index.htm", "<title>Home</title>" + links);
        put(site, "LinkReport.txt", "the last check's report");
        start();
        QPointer<SiteManager> window = &openFullWindow();
        // The page chosen here is where Check Site starts.
        clickFile(*window, "index.htm");
        // Clears what the click produced, so only the check's messages count.
        ui().clear();
        bool closed = false;
        // Fires while the click below is still running the check, which processes events as it
        // goes.
        QTimer::singleShot(50, [&] { closed = session.window->close(); });
        QTest::mouseClick(Gui::child<QPushButton>(*window, SiteManager::CheckSiteButton), Qt::LeftButton);
        QVERIFY(closed);
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().messages.value(0).prompt));
        // The old report is left as it was.
        QCOMPARE(SiteFixtures::bytesOf(site + "/LinkReport.txt"), QByteArray("the last check's report"));
        QVERIFY(!QFile::exists(site + "/BrokenLinks.txt"));
    }

    // The side bar's check leaves the program usable: closing it while the
    // check reads a long picture ends the check and closes its window too.
    void closingTheProgramEndsTheSideBarsCheck()
    {
        SlowSvgFiles files;
        startOnASlowDrawing(files, "<a href=\"big.svg#g5\">5</a>");
        bool closed = false;
        QTimer user;
        user.setInterval(10);
        // Waits until the picture has been read five times, so the check is reading it, before the
        // user closes the program.
        connect(&user, &QTimer::timeout, this, [&] {
            if (files.reads < 5)
                return;
            user.stop();
            closed = session.window->close();
        });
        user.start();
        checkLinksFromTheSideBar("drawing.htm");
        // The side bar's check runs from the event loop, so the wait polls until the timer has
        // acted.
        QTRY_VERIFY(closed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Put back before files goes out of scope.
        ReplaceDiskFiles(nullptr);
        // The check stopped long before the picture's cap of reads.
        QVERIFY(files.reads < SlowSvgFiles::kCap);
        // Either no single-page window is left, or it is hidden.
        QVERIFY(!SiteManager::Instance(false) || !SiteManager::Instance(false)->isVisible());
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().messages.value(0).prompt));
    }

    // However long one file takes to read, the window repaints meanwhile,
    // and Esc, its Cancel button or its close box ends the check at once:
    // Check Site writes no reports and shows no message, and the rows found
    // before stay; a window closed closes once the check has ended.
    void aLongReadIsCancelled_data()
    {
        QTest::addColumn<bool>("site");
        QTest::addColumn<QString>("how");
        for (const bool site : {true, false}) {
            const char* check = site ? "Check Site" : "Check Links";
            QTest::addRow("%s, Esc", check) << site << "Esc";
            QTest::addRow("%s, Cancel", check) << site << "Cancel";
            QTest::addRow("%s, the close box", check) << site << "close";
        }
    }
    void aLongReadIsCancelled()
    {
        QFETCH(bool, site);
        QFETCH(QString, how);
        // Check Site reaches the picture on the second page; the click that
        // chooses the main page analyses only that.
        const QByteArray links = "<title>Drawing</title><a href=\"gone.htm\">gone</a><a href=\"big.svg#g5\">5</a>";
        put(this->site, "index.htm", site ? QByteArray("<title>Home</title><a href=\"drawing.htm\">d</a>") : links);
        put(this->site, "drawing.htm", links);
        // Never read as it is on disk: the slow device serves this path.
        put(this->site, "big.svg", "<svg/>");
        put(this->site, "LinkReport.txt", "the last check's report");
        SlowSvgFiles files;
        files.path = this->site + "/big.svg";
        ReplaceDiskFiles(&files);
        start();

        // Once the picture is being read: the window has repainted meanwhile,
        // and the user ends the check.
        WindowPaints paints;
        // On the application, so the paints of all the window's widgets reach the counter.
        qApp->installEventFilter(&paints);
        int readsAtTheEnd = -1;
        int paintsWhileReading = 0;
        // The reads that earlier checks used up; the waits below count from here.
        int readsBefore = 0;   // of the checks before
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            SiteManager* window = SiteManager::Instance();
            // Until the window exists and this check has begun reading, the paint count starts
            // over, so only paints made during the read count.
            if (!window || files.reads == readsBefore) {
                paints.paints = 0;
                return;
            }
            paints.window = window;
            // 40 reads, some 200 ms at 5 ms each, before the user acts.
            if (files.reads < readsBefore + 40)
                return;
            user.stop();
            paintsWhileReading = paints.paints;
            readsAtTheEnd = files.reads;
            // Esc goes to the widget that has the focus, as a key press would.
            if (how == "Esc")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else if (how == "Cancel")
                QTest::mouseClick(Gui::child<QPushButton>(*window, SiteManager::CancelButton), Qt::LeftButton);
            else
                window->close();
        });
        user.start();

        QStringList seen;
        auto look = [&seen](SiteManager& window) {
            seen << window.StatusText() << rowsOf(Gui::child<QTreeWidget>(window, SiteManager::ResultList)).join(" / ")
                 << Gui::child<QLabel>(window, SiteManager::TitleValueLabel)->text()
                 << Gui::child<QLabel>(window, SiteManager::SummaryLabel)->text()
                 << QString::number(Gui::child<QPushButton>(window, SiteManager::CancelButton)->isVisible())
                 << QString::number(window.AnalysisBusy);
        };
        QPointer<SiteManager> window;
        if (site) {
            window = &openFullWindow();
            // Made active, so the focus and Esc reach this window.
            QApplication::setActiveWindow(window);
            clickFile(*window, "index.htm");
            // Choosing the page analyses it alone and reads no picture.
            QCOMPARE(files.reads, 0);
            ui().clear();
            QTest::mouseClick(Gui::child<QPushButton>(*window, SiteManager::CheckSiteButton), Qt::LeftButton);
            // A closed window is deleted later; after this, a close leaves the pointer null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (window) {
                look(*window);
                QVERIFY(Gui::child<QPushButton>(*window, SiteManager::CheckSiteButton)->isEnabled());
                // The next check is cancelled alike.
                QCOMPARE(files.reads, readsAtTheEnd);
                // The second check waits 40 reads counted from here, and is then cancelled with
                // the button.
                readsBefore = files.reads;
                how = "Cancel";
                user.start();
                QTest::mouseClick(Gui::child<QPushButton>(*window, SiteManager::CheckSiteButton), Qt::LeftButton);
                QCOMPARE(files.reads, readsAtTheEnd);
                QCOMPARE(window->StatusText(), QString("Check cancelled."));
            }
        } else {
            DocumentWindow* form = OpenDocumentFile(this->site + "/drawing.htm");
            QVERIFY(form);
            // The scripted UI hands over the dialog once the check has ended, cancelled; a window
            // closed during the check never comes here.
            ui().onDialog(SiteManager::WindowName, [&look](QDialog& dialog) {
                look(static_cast<SiteManager&>(dialog));
                return int(QDialog::Accepted);
            });
            form->Action(MenuItem::CheckLinks)->trigger();
        }
        qApp->removeEventFilter(&paints);
        ReplaceDiskFiles(nullptr);

        QVERIFY2(readsAtTheEnd > 0, "the check ended before the user could end it");
        QVERIFY2(paintsWhileReading > 0, "the window did not repaint while the picture was read");
        // Not one read more.
        QCOMPARE(files.reads, readsAtTheEnd);
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().messages.value(0).prompt));
        QCOMPARE(SiteFixtures::bytesOf(this->site + "/LinkReport.txt"), QByteArray("the last check's report"));
        QVERIFY(!QFile::exists(this->site + "/BrokenLinks.txt"));
        if (how == "close") {
            QVERIFY(seen.isEmpty());
            // A closed full window is deleted or at least hidden; a closed single-page window
            // leaves no instance.
            QVERIFY(site ? !window || !window->isVisible() : !SiteManager::Instance(false));
            return;
        }
        // The row differs by form: Check Site names the page that holds the link and gives no
        // position. Check Links gives the position, gone.htm's start plus 9, here 31 + 9 = 40, as
        // 77 + 9 = 86 is in index.htm.
        const QString gone = site ? "gone.htm | Broken Link | " + this->site + "/drawing.htm |  | 2"
                                  : "gone.htm | Broken Link |  | " + QString::number(links.indexOf("gone.htm\"") + 9) + " | 2";
        // What the check came to: the errors and pages so far, or the page's
        // title without its weight.
        const QStringList labels = site ? QStringList{" 1 Errors in Site", "Number of pages in site:  2"}
                                        : QStringList{"Drawing", "Document weight (file size including images, etc.):"};
        // The status, the one row found so far, the two labels, a hidden Cancel button and an idle
        // window.
        QCOMPARE(seen, (QStringList{"Check cancelled.", gone} + labels + QStringList{"0", "0"}));
    }

    void theStoredPlacementIsUsed()
    {
        // Values with a leading blank and without one are both read: 1500 / 15 = 100 and 300 / 15
        // = 20.
        Settings::Save("SiteQuorvel", "LeftXCoord", " 1500");
        Settings::Save("SiteQuorvel", "LeftYCoord", "300");
        // The stored width of 5000 is not used, and the window takes the default width; the height
        // 4999 gives 4999 / 15 = 333.
        Settings::Save("SiteQuorvel", "WindowXSize", " 5000");
        Settings::Save("SiteQuorvel", "WindowYSize", " 4999");
        // The stored pane width is used: the bar is at 3000 - 50 = 2950 and the lists to the right
        // start at 3015. The stored top of 0 is not used, and the file list stays at 1905.
        Settings::Save("SiteQuorvel", "FileListWidth", " 3000");
        Settings::Save("SiteQuorvel", "File1Top", "0");
        start();
        SiteManager& window = openFullWindow();
        QCOMPARE(window.pos(), QPoint(100, 20));
        QCOMPARE(window.width(), threeQuartersOfTheScreen().width());
        QCOMPARE(window.height(), 4999 / 15);
        QCOMPARE(window.Layout().filePane.width, 3000);
        QCOMPARE(window.Layout().verticalSplitter.left, 2950);
        QCOMPARE(window.Layout().resultList.left, 3015);
        QCOMPARE(window.Layout().fileList.top, 1905);
        // 3000 / 15 = 200 pixels.
        QCOMPARE(Gui::child<QWidget>(window, SiteManager::FilePane)->width(), 200);

        // Opening it again brings the same window forward.
        session.active()->Action(MenuItem::SiteManager)->trigger();
        // No second window is made.
        QCOMPARE(SiteManager::Instance(), &window);
    }

    // The links column is as wide as its values need; a value too long for
    // a column shows whole in a tip.
    void theLinksColumnFitsItsValues()
    {
        const QByteArray longer = "my%20folder/nothere/page.htm";
        // 300 letters and .htm, too long for any column.
        const QByteArray longest = QByteArray(300, 'y') + ".htm";
        put(site, "index.htm", "<title>Home</title><a href=\"a.htm\">A</a><a href=\"" + longer + "\">x</a><a href=\"" + longest
                                   + "\">y</a>");
        start();
        SiteManager& window = openFullWindow();
        clickFile(window, "index.htm");
        QTreeWidget* list = Gui::child<QTreeWidget>(window, SiteManager::ResultList);
        QCOMPARE(list->topLevelItemCount(), 3);
        // Row 1 is the middle link, which must show whole.
        const QModelIndex fits = list->model()->index(1, 0);
        QCOMPARE(fits.data().toString(), QString(longer));
        QVERIFY(list->visualRect(fits).width() >= list->sizeHintForIndex(fits).width());

        const QModelIndex cut = list->model()->index(2, 0);
        QVERIFY(list->visualRect(cut).width() < list->sizeHintForIndex(cut).width());
        const QPoint at = list->visualRect(cut).center();
        // A tooltip help event sent straight to the viewport shows the tip at once, with no hover
        // delay.
        QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &hover);
        QCOMPARE(tipShown(), QString(longest));
        QVERIFY(tipWithinTheScreen());
    }

    // On a screen smaller than the stored or default size (a large scale or
    // font), the windows, Check Site and the information panel stay on it.
    void theWindowsStayWithinTheScreen()
    {
        // A 933 by 666 area, far smaller than the stored placement of 23640 / 15 = 1576 by 17175 /
        // 15 = 1145 at (200, 100).
        const QRect screen(0, 0, 933, 666);
        SetAvailableArea(screen);
        Settings::Save("SiteQuorvel", "LeftXCoord", " 3000");
        Settings::Save("SiteQuorvel", "LeftYCoord", " 1500");
        Settings::Save("SiteQuorvel", "WindowXSize", " 23640");
        Settings::Save("SiteQuorvel", "WindowYSize", " 17175");
        start();
        SiteManager& window = openFullWindow();
        QVERIFY(screen.contains(window.frameGeometry()));
        // The Check Site button and the information frame must lie on the area too, not just the
        // window's frame.
        for (QWidget* part : {static_cast<QWidget*>(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton)), static_cast<QWidget*>(Gui::child<QGroupBox>(window, SiteManager::InformationGroup))})
            QVERIFY(screen.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())));

        QRect single;
        // The single-page window's frame, as the scripted UI receives it.
        ui().onDialog(SiteManager::WindowName, [&single](QDialog& dialog) {
            single = dialog.frameGeometry();
            return int(QDialog::Accepted);
        });
        // Smaller still for the single-page window.
        SetAvailableArea(QRect(0, 0, 400, 300));
        OpenDocumentFile(site + "/index.htm")->Action(MenuItem::CheckLinks)->trigger();
        QVERIFY(QRect(0, 0, 400, 300).contains(single));
    }

    void checkLinksAnalysesTheSavedPageAsItOpens()
    {
        start();
        DocumentWindow* form = OpenDocumentFile(site + "/index.htm");
        QVERIFY(form);
        QStringList seen;
        // Read as the window is handed over; by then the page has been analysed.
        ui().onDialog(SiteManager::WindowName, [&seen](QDialog& dialog) {
            auto& window = static_cast<SiteManager&>(dialog);
            seen << window.windowTitle() << window.StatusText() << Gui::child<QLabel>(window, SiteManager::CurrentFileValueLabel)->text() << Gui::child<QLabel>(window, SiteManager::TitleValueLabel)->text()
                 << Gui::child<QLabel>(window, SiteManager::SummaryLabel)->text() << Gui::child<QLabel>(window, SiteManager::DownloadValueLabel)->text() << rowsOf(Gui::child<QTreeWidget>(window, SiteManager::ResultList));
            seen << QString::number(Gui::child<QWidget>(window, SiteManager::FilePane)->isVisible()) << QString::number(Gui::child<QMenuBar>(window, SiteManager::MenuBar)->actions().contains(Gui::child<QMenu>(window, MenuItem::SiteFunctionsMenu)->menuAction()));
            return int(QDialog::Accepted);
        });
        form->Action(MenuItem::CheckLinks)->trigger();
        // The weight is index.htm's 132 bytes plus pic.gif's 100 bytes; in this form the pane is
        // hidden and the menu bar lacks the Functions menu.
        QCOMPARE(seen, (QStringList{"Site Quorvel", "", site + "/index.htm", "Home",
                                    "Document weight (file size including images, etc.):  232 bytes", " 0 minutes  0 seconds",
                                    "a.htm | OK | Page A | 61 | 1", "gone.htm | Broken Link |  | 86 | 2",
                                    "pic.gif | OK | Image | 115 | 3", "0", "0"}));
        // The dialog has closed and leaves no instance.
        QVERIFY(!SiteManager::Instance());
        // The single-page window keeps nothing.
        QVERIFY(!Settings::Contains("SiteQuorvel", "WindowXSize"));

        // The Tools toolbar's button does the same.
        seen.clear();
        QToolBar* tools = session.window->findChild<QToolBar*>(MainToolbars::ToolsToolbar);
        session.window->toolbars()->Button(tools, "Check Links")->trigger();
        QCOMPARE(seen.value(2), site + "/index.htm");
        // One dialog for each of the two checks.
        QCOMPARE(ui().dialogsShown, (QStringList{SiteManager::WindowName, SiteManager::WindowName}));
    }

    // A page over 1 GB that the page checked links, with and without a
    // fragment, is not read: its rows say why, and no message stops the
    // check.
    void aLinkedPageOverOneGigabyteIsSaidSo()
    {
        // A sparse file one byte over the read limit, so no gigabyte is written.
        SiteFixtures::putSparse(site, "dump.htm", kLargestReadFile + 1);
        const QByteArray page = "<title>Home</title><a href=\"dump.htm\">all</a> <a href=\"dump.htm#part\">part</a> "
                                "<a href=\"a.htm\">A</a>";
        put(site, "index.htm", page);
        start();
        DocumentWindow* form = OpenDocumentFile(site + "/index.htm");
        QVERIFY(form);
        QStringList rows;
        ui().onDialog(SiteManager::WindowName, [&rows](QDialog& dialog) {
            QCoreApplication::processEvents();
            rows = rowsOf(Gui::child<QTreeWidget>(dialog, SiteManager::ResultList));
            return int(QDialog::Accepted);
        });
        form->Action(MenuItem::CheckLinks)->trigger();
        const QString why = "It is larger than 1 GB, too large for Corvane to open.";
        // The position expected for a link, taken from the first closing quote closingQuotes finds
        // for that href in the page.
        const auto at = [&page](const QString& value) {
            return QString::number(SiteFixtures::closingQuotes(QString::fromUtf8(page), "href=\"" + value + "\"").value(0));
        };
        // The row of the link with a fragment has no position.
        QCOMPARE(rows, (QStringList{"dump.htm | OK | " + why + " | " + at("dump.htm") + " | 1",
                                    "dump.htm#part | OK | " + why + " |  | 1", "a.htm | OK | Page A | " + at("a.htm") + " | 1"}));
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().messages.value(0).prompt));
    }

    // A check cancelled once it has read a further page leaves the caption
    // naming the page analysed last, for itself and for the next check;
    // not the title of the page it came to, nor "None" for a page without
    // one.
    void aCancelledCheckLeavesTheCaption_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("a further page with a title") << QByteArray("Further");
        QTest::newRow("a further page without one") << QByteArray();
    }
    void aCancelledCheckLeavesTheCaption()
    {
        QFETCH(QByteArray, title);
        // The further page links the slow picture, so each check is cancelled while it reads the
        // second page.
        put(site, "index.htm", "<title>Home</title><a href=\"further.htm\">f</a>");
        put(site, "further.htm", "<title>" + title + "</title><a href=\"big.svg#g5\">5</a>");
        put(site, "big.svg", "<svg/>");
        SlowSvgFiles files;
        files.path = site + "/big.svg";
        ReplaceDiskFiles(&files);
        start();
        SiteManager& window = openFullWindow();
        clickFile(window, "index.htm");
        QStringList captions;
        int readsBefore = 0;
        // Once the picture linked from the further page is being read, Cancel.
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            // Five reads of the picture in this check, then Cancel.
            if (files.reads < readsBefore + 5)
                return;
            user.stop();
            captions << window.windowTitle();
            QTest::mouseClick(Gui::child<QPushButton>(window, SiteManager::CancelButton), Qt::LeftButton);
        });
        // Two checks; each notes the caption while it reads the further page and again after the
        // cancel.
        for (int check = 0; check < 2; ++check) {
            readsBefore = files.reads;
            user.start();
            QTest::mouseClick(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(window.StatusText(), QString("Check cancelled."));
            captions << window.windowTitle();
        }
        ReplaceDiskFiles(nullptr);
        // All four captions name the start page Home, whether the further page has a title or has
        // none.
        QCOMPARE(captions, QStringList(4, "Site Quorvel - Home"));
    }

    // Check Links opens the single-page window beside the full one: the full
    // window stays open with its results, from the menu and from the side
    // bar's check alike.
    void checkLinksLeavesTheFullWindowAsItWas()
    {
        start();
        QPointer<SiteManager> full = &openFullWindow();
        clickFile(*full, "index.htm");
        const QStringList results = rowsOf(Gui::child<QTreeWidget>(*full, SiteManager::ResultList));
        QCOMPARE(results.size(), 3);
        DocumentWindow* form = OpenDocumentFile(site + "/a.htm");
        QVERIFY(form);
        QStringList checked;
        ui().onDialog(SiteManager::WindowName, [&checked, &full](QDialog& dialog) {
            auto& window = static_cast<SiteManager&>(dialog);
            // "1" when the dialog is not the full window.
            checked << Gui::child<QLabel>(window, SiteManager::CurrentFileValueLabel)->text() << QString::number(&window != full.data());
            return int(QDialog::Accepted);
        });
        form->Action(MenuItem::CheckLinks)->trigger();
        QCOMPARE(checked, (QStringList{site + "/a.htm", "1"}));
        // The single-page dialog is deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(full && full->isVisible());
        QCOMPARE(SiteManager::Instance(true), full.data());
        QCOMPARE(rowsOf(Gui::child<QTreeWidget>(*full, SiteManager::ResultList)), results);

        // The side bar's check opens a modeless single-page window; a second one replaces it.
        shared.CurrentFolder = site + "/";
        // Opens the single-page window as the side bar does, modeless.
        QVERIFY(Dialogs::Open(DialogName::SiteManager, DialogArg::SiteCheck(site + "/a.htm", true)));
        QPointer<SiteManager> page = SiteManager::Instance(false);
        QVERIFY(page && page != full && page->isVisible());
        // While it is open, Instance() with no argument returns it.
        QCOMPARE(SiteManager::Instance(), page.data());
        QVERIFY(Dialogs::Open(DialogName::SiteManager, DialogArg::SiteCheck(site + "/a.htm", true)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first single-page window is deleted once deferred deletes run.
        QVERIFY(!page);
        QVERIFY(SiteManager::Instance(false) && SiteManager::Instance(false) != full.data());
        QVERIFY(full && full->isVisible());
        QCOMPARE(rowsOf(Gui::child<QTreeWidget>(*full, SiteManager::ResultList)), results);
        // The full window asked for again comes forward, the same window.
        session.active()->Action(MenuItem::SiteManager)->trigger();
        QCOMPARE(SiteManager::Instance(true), full.data());
        // Closes the second single-page window this test opened.
        SiteManager::Instance(false)->close();
    }

    // The side bar's Check Links checks its page in a window beside the
    // program. Once that check is cancelled, asking for the page's links
    // again, from the side bar or from the document's Tools menu, checks the
    // page anew in place of only bringing the cancelled window forward.
    void aCancelledCheckIsAskedForAgain_data()
    {
        QTest::addColumn<bool>("fromTheSideBar");
        QTest::newRow("the side bar's Check Links") << true;
        QTest::newRow("Tools > Check Links") << false;
    }
    void aCancelledCheckIsAskedForAgain()
    {
        QFETCH(bool, fromTheSideBar);
        SlowSvgFiles files;
        startOnASlowDrawing(files, "<a href=\"gone.htm\">gone</a><a href=\"big.svg#g5\">5</a>");
        // Once the picture is being read, the user cancels the check.
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            // The single-page window, once it is reading the picture.
            SiteManager* window = SiteManager::Instance(false);
            if (!window || files.reads < 5)
                return;
            user.stop();
            QTest::mouseClick(Gui::child<QPushButton>(*window, SiteManager::CancelButton), Qt::LeftButton);
        });
        user.start();
        checkLinksFromTheSideBar("drawing.htm");
        QPointer<SiteManager> cancelled = SiteManager::Instance(false);
        QVERIFY(cancelled && cancelled->isVisible());
        // The cancel comes from the timer, so the wait polls for it.
        QTRY_COMPARE(cancelled->StatusText(), QString("Check cancelled."));
        QCOMPARE(cancelled->windowModality(), Qt::NonModal);
        QCOMPARE(cancelled->StatusText(), QString("Check cancelled."));
        // A cancelled check leaves the download time as "---".
        QCOMPARE(Gui::child<QLabel>(*cancelled, SiteManager::DownloadValueLabel)->text(), QString("---"));
        const int readsAtTheCancel = files.reads;

        // Asked again, the page is checked again, to its end.
        auto look = [](SiteManager& window) {
            return QStringList{window.StatusText(), Gui::child<QLabel>(window, SiteManager::CurrentFileValueLabel)->text(),
                               rowsOf(Gui::child<QTreeWidget>(window, SiteManager::ResultList)).join(" / "),
                               Gui::child<QLabel>(window, SiteManager::DownloadValueLabel)->text()};
        };
        QStringList seen;
        ReplaceDiskFiles(nullptr);   // the picture now reads at once
        if (fromTheSideBar) {
            checkLinksFromTheSideBar("drawing.htm");
            SiteManager* again = SiteManager::Instance(false);
            // A new window, not the cancelled one brought forward.
            QVERIFY(again && again != cancelled);
            // The side bar's check runs from events: the wait lasts until there are rows and the
            // window is idle.
            QTRY_VERIFY(Gui::child<QTreeWidget>(*again, SiteManager::ResultList)->topLevelItemCount() > 0 && again->AnalysisBusy == 0);
            seen = look(*again);
        } else {
            DocumentWindow* form = OpenDocumentFile(site + "/drawing.htm");
            QVERIFY(form);
            ui().onDialog(SiteManager::WindowName, [&seen, &look](QDialog& dialog) {
                seen = look(static_cast<SiteManager&>(dialog));
                return int(QDialog::Accepted);
            });
            form->Action(MenuItem::CheckLinks)->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(readsAtTheCancel > 0);
        // The cancelled window has been deleted.
        QVERIFY2(!cancelled, "the cancelled window stayed");
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen.mid(0, 2), (QStringList{QString(), site + "/drawing.htm"}));
        // The new check reached its end: it has the missing page's row and a download time.
        QVERIFY2(seen[2].contains("gone.htm | Broken Link") && seen[3] != "---", qPrintable(seen.join(" # ")));
        if (SiteManager* open = SiteManager::Instance(false))
            open->close();
    }

    // A page asked for from the side bar while the side bar's check of
    // another reads a long picture waits, and the same window, brought to
    // the front, says so, within its status bar (a long name shortened, the
    // full paths in the tip). Once that check ends, read to its end or
    // cancelled, the window checks the page that waited: its rows and labels
    // are that page's. Of several pages the one asked for last is checked;
    // the page being checked is not checked twice; closing the window drops
    // the page that waited.
    void aPageAskedForMeanwhileIsCheckedNext_data()
    {
        QTest::addColumn<QStringList>("asked");     // while drawing.htm is checked; "Tools > ": the document's menu
        QTest::addColumn<QString>("end");           // of that check: "read", "Cancel" or "close"
        QTest::addColumn<QString>("meanwhile");     // the status bar until it ends (a pattern)
        QTest::addColumn<QString>("shown");         // the page the window shows at last ("" once closed)
        QTest::addColumn<QStringList>("read");      // the pages and pictures read, in order
        // Escaped because this column holds a pattern.
        const QString bNext = QRegularExpression::escape("Still checking drawing.htm; b.htm will be checked next.");
        const QString checking = QRegularExpression::escape("Verifying Links");
        const QStringList drawing{"drawing.htm", "big.svg"};
        const QStringList drawingThenB = drawing + QStringList{"b.htm", "b.svg"};
        QTest::newRow("B asked") << QStringList{"b.htm"} << "read" << bNext << "b.htm" << drawingThenB;
        QTest::newRow("the same page asked again")
            << QStringList{"drawing.htm"} << "read" << checking << "drawing.htm" << drawing;
        QTest::newRow("B asked from its document's Tools menu")
            << QStringList{"Tools > b.htm"} << "read" << bNext << "b.htm" << drawingThenB;
        QTest::newRow("B, then C asked") << QStringList{"b.htm", "c.htm"} << "read"
                                         << QRegularExpression::escape("Still checking drawing.htm; c.htm will be checked next.") << "c.htm"
                                         << drawing + QStringList{"c.htm"};
        QTest::newRow("B, then the same page asked")
            << QStringList{"b.htm", "drawing.htm"} << "read" << checking << "drawing.htm" << drawing;
        QTest::newRow("B asked, the check cancelled") << QStringList{"b.htm"} << "Cancel" << bNext << "b.htm" << drawingThenB;
        QTest::newRow("B asked, the window closed") << QStringList{"b.htm"} << "close" << bNext << QString() << drawing;
        // A long name is shortened in the middle: it keeps its start and its .htm, with an
        // ellipsis between them.
        QTest::newRow("a page of a long name asked")
            << QStringList{kLongName} << "read" << "^Still checking drawing\\.htm; a-\\S*…\\S*\\.htm will be checked next\\.$"
            << kLongName << drawing + QStringList{kLongName};
    }
    void aPageAskedForMeanwhileIsCheckedNext()
    {
        QFETCH(QStringList, asked);
        QFETCH(QString, end);
        QFETCH(QString, meanwhile);
        QFETCH(QString, shown);
        QFETCH(QStringList, read);
        put(site, "b.htm", "<title>Page B</title><a href=\"b.svg#x\">x</a> <a href=\"gone.htm\">g</a>");
        put(site, "b.svg", "<svg><g id=\"x\"/></svg>");
        put(site, "c.htm", "<title>Page C</title><a href=\"a.htm\">A</a>");
        put(site, kLongName, "<title>Long</title><a href=\"a.htm\">A</a>");
        SlowSvgFiles files;
        startOnASlowDrawing(files, "<a href=\"big.svg#g5\">5</a>");
        // b.htm is opened only for rows that ask through the document's Tools menu.
        DocumentWindow* document = asked.first().startsWith("Tools > ") ? OpenDocumentFile(site + "/b.htm") : nullptr;

        // Once the picture is being read the user asks for the pages; a
        // little later, the check having gone on, the check ends.
        QPointer<SiteManager> window;
        QStringList seen;
        QSize openedAs;
        int readsAsked = -1;
        bool ended = false;
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            if (files.reads < 5)
                return;
            // The first pass, at five reads, notes the window, its size and the read count, and
            // then asks for the pages.
            if (readsAsked < 0) {
                window = SiteManager::Instance(false);
                openedAs = window->size();
                readsAsked = files.reads;
                for (const QString& page : asked) {
                    if (page.startsWith("Tools > "))
                        document->Action(MenuItem::CheckLinks)->trigger();
                    else
                        checkLinksFromTheSideBar(page);
                }
                return;
            }
            // The second pass waits five more reads, so the check went on after the pages were
            // asked for.
            if (files.reads < readsAsked + 5)
                return;
            user.stop();
            ended = true;
            SiteManager* open = SiteManager::Instance(false);
            if (!open)
                return;
            const QLabel* panel = Gui::child<QLabel>(*open, SiteManager::StatusPanel);
            // A snapshot while the check still runs: the status, whether the window is the same
            // one, the busy count, the panel's tip, whether the size is unchanged, and whether the
            // status text fits its panel.
            seen << open->StatusText() << QString::number(open == window.data()) << QString::number(open->AnalysisBusy)
                 << panel->toolTip() << QString::number(open->size() == openedAs)
                 << QString::number(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width());
            if (end == "read")
                files.cap = files.reads;   // the rest of the picture comes at once
            else if (end == "Cancel")
                QTest::mouseClick(Gui::child<QPushButton>(*open, SiteManager::CancelButton), Qt::LeftButton);
            else
                open->close();
        });
        user.start();
        checkLinksFromTheSideBar("drawing.htm");
        // Polls until the check has ended and the window, if still there, is idle.
        QTRY_VERIFY(ended && (!window || window->AnalysisBusy == 0));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReplaceDiskFiles(nullptr);

        QCOMPARE(seen.size(), 6);
        QVERIFY2(QRegularExpression(meanwhile).match(seen[0]).hasMatch(), qPrintable(seen[0]));
        // Only the page asked for last waits.
        const QString waits = QString(asked.last()).remove("Tools > ");
        // Asking for the page being checked leaves nothing waiting, so there is no tip.
        const QString tip = waits == "drawing.htm"
                                ? QString()
                                : "Still checking " + site + "/drawing.htm; " + site + "/" + waits + " will be checked next.";
        QCOMPARE(seen.mid(1), (QStringList{"1", "1", tip, "1", "1"}));
        QStringList wanted;
        // Only these files count, in the order they were read. For "B, then C" that is
        // drawing.htm, big.svg and c.htm: b.htm is never read, and the a.htm that c.htm links is
        // left out.
        for (const QString& path : files.read)
            if (QStringList{"drawing.htm", "big.svg", "b.htm", "b.svg", "c.htm", kLongName}.contains(QFileInfo(path).fileName()))
                wanted << QFileInfo(path).fileName();
        QCOMPARE(wanted, read);
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().messages.value(0).prompt));
        if (shown.isEmpty()) {
            QVERIFY(!window);
            QVERIFY(!SiteManager::Instance(false));
            return;
        }
        QVERIFY(window && window->isVisible());
        QCOMPARE(SiteManager::Instance(false), window.data());
        // Each page's title, then its rows' first two columns.
        const QMap<QString, QStringList> rows{
            {"drawing.htm", {"Drawing", "big.svg#g5 | OK"}},
            {"b.htm", {"Page B", "b.svg#x | OK", "gone.htm | Broken Link"}},
            {"c.htm", {"Page C", "a.htm | OK"}},
            {kLongName, {"Long", "a.htm | OK"}}};
        QStringList listed{Gui::child<QLabel>(*window, SiteManager::TitleValueLabel)->text()};
        QTreeWidget* list = Gui::child<QTreeWidget>(*window, SiteManager::ResultList);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
        QCOMPARE(listed, rows.value(shown));
        QCOMPARE(Gui::child<QLabel>(*window, SiteManager::CurrentFileValueLabel)->text(), site + "/" + shown);
        QCOMPARE(window->windowTitle(), QString("Site Quorvel"));
        QCOMPARE(window->StatusText(), QString());
        // The page shown also becomes the program's current file.
        QCOMPARE(shared.CurrentFile, site + "/" + shown);
        window->close();
    }

    // The result list's columns fit their values at the first fill: no link
    // or status is cut while the title column is wide and empty.
    void theColumnsShowTheirValuesWhole()
    {
        // A page with no title, in a subfolder.
        put(site, "sub/p663.html", "<p>no title here</p>");
        put(site, "links.htm", "<html><head><title>Links</title></head><body>\r\n"
                               "<a href=\"sub/p663.html\">x</a> <a href=\"a-page-that-has-gone-missing.htm\">y</a>\r\n"
                               "</body></html>\r\n");
        start();
        DocumentWindow* form = OpenDocumentFile(site + "/links.htm");
        QVERIFY(form);
        QStringList cut;
        int rows = 0;
        ui().onDialog(SiteManager::WindowName, [&cut, &rows](QDialog& dialog) {
            auto& window = static_cast<SiteManager&>(dialog);
            // Shown and active before the widths are measured.
            Gui::showActive(dialog);
            QTreeWidget* list = Gui::child<QTreeWidget>(window, SiteManager::ResultList);
            rows = list->topLevelItemCount();
            for (int row = 0; row < rows; ++row)
                for (int column : {0, 1, 2}) {
                    const QString value = list->topLevelItem(row)->text(column);
                    // Column 0 is allowed room for its icon plus 4 pixels.
                    const int icon = column == 0 ? list->iconSize().width() + 4 : 0;
                    // A value counts as cut when its text is wider than its column.
                    if (list->columnWidth(column) < list->fontMetrics().horizontalAdvance(value) + icon)
                        cut << value;
                }
            Gui::grab(&window, "CheckLinks");
            return int(QDialog::Accepted);
        });
        form->Action(MenuItem::CheckLinks)->trigger();
        QCOMPARE(rows, 2);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // Check Links on a page in a folder of the site reads a link from the
    // root ("/root.htm") from the site's folder, as Check Site does: the
    // folder the site manager shows, or the page's project's; without
    // either, the page's own folder.
    void checkLinksReadsRootLinksFromTheSite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("row");
        QTest::newRow("the site manager's folder") << "manager" << "/root.htm | OK | Root";
        QTest::newRow("the project's folder") << "project" << "/root.htm | OK | Root";
        QTest::newRow("neither") << "" << "/root.htm | Broken Link | ";
    }
    void checkLinksReadsRootLinksFromTheSite()
    {
        QFETCH(QString, site);
        QFETCH(QString, row);
        put(this->site, "root.htm", "<title>Root</title>");
        put(this->site, "sub/in.htm", "<title>In</title><a href=\"/root.htm\">r</a>");
        // The stored project list.
        ProjectList projects(ProjectList::Stored());
        // Every row has this project; the "neither" row shows that it gives sub/in.htm no site
        // folder.
        projects.Create({"Another", this->site + "/sub/deeper", this->site});
        if (site == "project")
            projects.Create({"Site", this->site, this->site});
        start();
        // The full window makes its folder, the working folder, the site.
        if (site == "manager")
            openFullWindow();
        DocumentWindow* form = OpenDocumentFile(this->site + "/sub/in.htm");
        QVERIFY(form);
        QStringList rows;
        ui().onDialog(SiteManager::WindowName, [&rows](QDialog& dialog) {
            rows = rowsOf(Gui::child<QTreeWidget>(dialog, SiteManager::ResultList));
            return int(QDialog::Accepted);
        });
        form->Action(MenuItem::CheckLinks)->trigger();
        QCOMPARE(rows.size(), 1);
        // Link, status and title only.
        QCOMPARE(rows[0].section(" | ", 0, 2), row);
    }

    // At its size, and narrower, a window shows a long link cut (whole in a
    // tip, wrapped within the screen) and the link's status beside it, never
    // out of view.
    void theStatusStaysInViewBesideALongLink_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("Check Links") << false;
        QTest::newRow("the full window") << true;
    }
    void theStatusStaysInViewBesideALongLink()
    {
        QFETCH(bool, full);
        // Longer than the window is wide, so the link cell is cut.
        const QByteArray longest = "a/much/longer/path/to/a/page/that/is/not/there/" + QByteArray(400, 'y') + ".htm";
        put(site, "index.htm", "<title>Home</title><a href=\"a.htm\">A</a><a href=\"" + longest + "\">y</a>");
        start();
        QStringList seen;
        auto look = [&seen, &longest](SiteManager& window) {
            QTreeWidget* list = Gui::child<QTreeWidget>(window, SiteManager::ResultList);
            QCOMPARE(list->topLevelItemCount(), 2);
            const QModelIndex status = list->model()->index(1, 1);
            QCOMPARE(status.data().toString(), QString("Broken Link"));
            const QRect statusRect = list->visualRect(status);
            // "1" when the status cell lies within the viewport and shows whole.
            seen << QString::number(statusRect.left() >= 0 && statusRect.right() < list->viewport()->width()
                                    && statusRect.width() >= list->sizeHintForIndex(status).width());
            const QModelIndex cut = list->model()->index(1, 0);
            const QPoint at = list->visualRect(cut).center();
            QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &hover);
            seen << tipShown() << QString::number(tipWithinTheScreen());
            QToolTip::hideText();
        };
        // At its size, and made narrower.
        auto lookTwice = [&look](SiteManager& window) {
            look(window);
            // Four fifths as wide, then laid out again.
            window.resize(window.width() * 4 / 5, window.height());
            QCoreApplication::processEvents();
            look(window);
        };
        if (full) {
            SiteManager& window = openFullWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            clickFile(window, "index.htm");
            lookTwice(window);
        } else {
            DocumentWindow* form = OpenDocumentFile(site + "/index.htm");
            QVERIFY(form);
            ui().onDialog(SiteManager::WindowName, [&lookTwice](QDialog& dialog) {
                Gui::showActive(dialog);
                Gui::grab(&dialog, "CheckLinksLongLink");
                lookTwice(static_cast<SiteManager&>(dialog));
                return int(QDialog::Accepted);
            });
            form->Action(MenuItem::CheckLinks)->trigger();
        }
        // The same for both looks: the status in view, and the link whole in a tip that stays on
        // the screen.
        QCOMPARE(seen, (QStringList{"1", QString(longest), "1", "1", QString(longest), "1"}));
    }

    // Shift+F10 opens the Functions menu over either list, as the menu key does.
    void theFunctionsOpenFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("the file list") << QString(SiteManager::FileList);
        QTest::newRow("the result list") << QString(SiteManager::ResultList);
    }
    void theFunctionsOpenFromTheKeyboard()
    {
        QFETCH(QString, list);
        start();
        SiteManager& window = openFullWindow();
        // Made active, so the keys reach it.
        QApplication::setActiveWindow(&window);
        clickFile(window, "index.htm");
        if (list == SiteManager::ResultList) {
            QTreeWidget* results = Gui::child<QTreeWidget>(window, SiteManager::ResultList);
            // Row 1 is gone.htm; clicking it gives the result list the focus.
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->topLevelItem(1)).center());
        }
        QCOMPARE(QApplication::focusWidget(), Gui::child<QWidget>(window, list));
        QString opened;
        // Records which popup opened and closes it, so the key press returns.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup->objectName();
                popup->close();
            }
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(opened, QString(MenuItem::SiteFunctionsMenu));
        // The menu acts on the entry that had the focus.
        QCOMPARE(shared.CurrentFile, site + (list == SiteManager::FileList ? "/index.htm" : "/gone.htm"));
    }

    void theSideBarsCheckOpensModeless()
    {
        start();
        checkLinksFromTheSideBar("a.htm");
        SiteManager* window = SiteManager::Instance();
        QVERIFY(window && window->isVisible() && !window->isModal());
        QVERIFY(ui().dialogsShown.isEmpty());
        // The page is checked once the program's events run.
        QTRY_COMPARE(Gui::child<QLabel>(*window, SiteManager::TitleValueLabel)->text(), QString("Page A"));
        // (7415 - 120) / 15 = 486 pixels.
        QCOMPARE(window->width(), (7415 - 120) / 15);
        window->close();
    }

    void aPageClickAnalysesIt()
    {
        start();
        SiteManager& window = openFullWindow();
        clickFile(window, "index.htm");
        QCOMPARE(shared.CurrentFile, site + "/index.htm");
        QCOMPARE(window.ResultListMode, QString("Page"));
        QCOMPARE(window.AnalysisBusy, 0);
        QCOMPARE(window.StatusText(), QString("Done!"));
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::TitleLabel)->text(), QString("File Title:"));
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::CurrentFileValueLabel)->text(), site + "/index.htm");
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::TitleValueLabel)->text(), QString("Home"));
        // Sizes carry a leading blank.
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::SizeValueLabel)->text(), QString(" 132 bytes"));
        QCOMPARE(rowsOf(Gui::child<QTreeWidget>(window, SiteManager::ResultList)).size(), 3);
        QCOMPARE(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->headerItem()->text(2), QString("Title"));
        QVERIFY(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton)->isEnabled());
        QVERIFY(!Gui::child<BusyIndicator>(window, SiteManager::BusyAnimation)->isVisible());
    }

    void theWeightOfAPageWithItsPictures()
    {
        // The 20-byte img tag and 2680 blanks make a 2700-byte page.
        put(site, "weight.htm", "<img src=\"half.gif\">" + QByteArray(2700 - 20, ' '));
        put(site, "half.gif", QByteArray(2700, 'g'));
        start();
        SiteManager& window = openFullWindow();
        clickFile(window, "weight.htm");
        // 2700 + 2700 = 5400 with its picture.
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::SummaryLabel)->text(), QString("Document weight (file size including images, etc.):  5400 bytes"));
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::SizeValueLabel)->text(), QString(" 2700 bytes"));
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::DownloadValueLabel)->text(), QString(" 0 minutes  2 seconds"));
        // A page with no title shows None.
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::TitleValueLabel)->text(), QString("None"));
        QCOMPARE(siteState.TotalBytes, 2700);
    }

    void aPictureIsShownInPlaceOfTheList()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // An upper-case extension still counts as a picture.
        QVERIFY(picture.save(site + "/photo.JPG", "JPG"));
        start();
        SiteManager& window = openFullWindow();
        clickFile(window, "index.htm");
        clickFile(window, "photo.JPG");
        QVERIFY(Gui::child<QScrollArea>(window, SiteManager::PictureArea)->isVisible());
        QVERIFY(!Gui::child<QTreeWidget>(window, SiteManager::ResultList)->isVisible());
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::PicturePreview)->pixmap().size(), QSize(40, 30));
        // A picture disables Check Site.
        QVERIFY(!Gui::child<QPushButton>(window, SiteManager::CheckSiteButton)->isEnabled());
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::CurrentFileValueLabel)->text(), site + "/photo.JPG");
        QVERIFY(Gui::child<QLabel>(window, SiteManager::TitleLabel)->text().isEmpty());
        QVERIFY(Gui::child<QLabel>(window, SiteManager::SummaryLabel)->text().isEmpty());
        QCOMPARE(Gui::child<QLabel>(window, SiteManager::SizeValueLabel)->text(), SizeLine(QFileInfo(site + "/photo.JPG").size()));
        QCOMPARE(window.AnalysisBusy, 0);
        // The next page enables Check Site again.
        clickFile(window, "a.htm");
        QVERIFY(Gui::child<QPushButton>(window, SiteManager::CheckSiteButton)->isEnabled());
        QVERIFY(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->isVisible());
        QVERIFY(!Gui::child<QScrollArea>(window, SiteManager::PictureArea)->isVisible());
    }

    void aRightClickWithoutASelectionAsksForOne()
    {
        start();
        SiteManager& window = openFullWindow();
        QApplication::setActiveWindow(&window);
        closePopupSoon();
        // 4 pixels above the viewport's bottom, below the three items, so the click hits none of
        // them.
        const QPoint below(10, Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport()->height() - 4);
        QTest::mouseClick(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport(), Qt::RightButton, {}, below);
        QCOMPARE(ui().lastMessage(), QString("Select a file in order to view it with browser."));
        // The message comes up over the site manager, which asked for it.
        QCOMPARE(ui().messageOwners.last(), &window);
        // With a file selected the right click makes it the current file.
        clickFile(window, "a.htm");
        // Cleared so that the right click must set it again.
        shared.CurrentFile.clear();
        ui().clear();
        closePopupSoon();
        QTest::mouseClick(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport(), Qt::RightButton, {}, below);
        QVERIFY(ui().messages.isEmpty());
        QCOMPARE(shared.CurrentFile, site + "/a.htm");
    }

    void rowClicksChooseTheFileAndDoubleClicksItsPlace()
    {
        QStringList opened;
        // A QuickView dialog that only records the current file and the position and length it is
        // given.
        Dialogs::Register(DialogName::QuickView, [&opened] {
            opened << shared.CurrentFile << QString::number(siteState.QuickViewPosition)
                   << QString::number(siteState.QuickViewLength);
        });
        start();
        SiteManager& window = openFullWindow();
        clickFile(window, "index.htm");
        QTreeWidgetItem* gone = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->topLevelItem(1);
        const QPoint at = Gui::child<QTreeWidget>(window, SiteManager::ResultList)->visualItemRect(gone).center();
        QTest::mouseClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(shared.CurrentFile, site + "/gone.htm");
        QTest::mouseDClick(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport(), Qt::LeftButton, {}, at);
        // The analysed page, at the value's first character: 86 - 8 - 1.
        QCOMPARE(opened, (QStringList{site + "/index.htm", "77", "8"}));
        QCOMPARE(QString::fromLatin1(SiteFixtures::bytesOf(site + "/index.htm").mid(77, 8)), QString("gone.htm"));
        // Removes that registration.
        Dialogs::Clear();
    }

    void hintsWaitWhileTheWindowIsBusy()
    {
        start();
        SiteManager& window = openFullWindow();
        auto move = [](QWidget* w) {
            // Sent straight to the widget, so no real pointer is needed.
            QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(w, &event);
        };
        move(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport());
        QCOMPARE(window.StatusText(),
                 QString("Click on an HTML file to analyze or to view an image.  Right-click to view/edit."));
        move(Gui::child<QTreeWidget>(window, SiteManager::ResultList)->viewport());
        QCOMPARE(window.StatusText(), QString("Double-click on an HTML file to edit an error.  Right-click for more options."));
        // Marked busy by hand: while busy, the hints give way to the status text that was set.
        window.AnalysisBusy = 1;
        window.SetStatusText("Verifying Links...");
        move(Gui::child<SiteFileList>(window, SiteManager::FileList)->viewport());
        QCOMPARE(window.StatusText(), QString("Verifying Links..."));
        window.AnalysisBusy = 0;
        // The frame has no hint, so moving over it clears the status.
        move(Gui::child<QGroupBox>(window, SiteManager::InformationGroup));
        QCOMPARE(window.StatusText(), QString());
    }
};

CORVANE_TEST_MAIN(TestSiteManager)
#include "test_sitemanager.moc"
