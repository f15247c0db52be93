// What a new user meets first: where the keys go after start-up, a new page
// and an opened file; the first window on a small screen; the first-run
// folders; the status bar's read-outs.

#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/Folders.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/NewDocuments.h"
#include "mainwindow/WindowArrange.h"
#include "core/MenuItemNames.h"
#include "page/PagePropertiesDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QTimer>
#include <QStatusBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// The window manager makes a window active once it is shown, and the
// window under a dialog once the dialog has closed.
void activate(QWidget* window)
{
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

// The Templates dialog as the user sees it: shown, a template clicked (or
// none), OK clicked.
void answerTemplates(const QString& name)
{
    ui().onDialog(TemplatesDialog::WindowName, [name](QDialog& dialog) {
        Gui::showActive(dialog);
        auto& templates = static_cast<TemplatesDialog&>(dialog);
        if (!name.isEmpty()) {
            QListWidget* list = Gui::child<QListWidget>(templates, TemplatesDialog::TemplateList);
            const auto found = list->findItems(name, Qt::MatchExactly);
            if (!found.isEmpty())
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
        }
        Gui::click(dialog.findChild<QPushButton*>(TemplatesDialog::OkButton));
        Gui::closedOver(dialog);
        return dialog.result();
    });
}

void clickToolbarButton(QToolBar* bar, QAction* action)
{
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    QVERIFY(button);
    // The left part of a button with a drop-down arrow.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->height() / 2, button->height() / 2));
}

enum Path { StartNewPage, StartCommandLine, StartRecentFile, FileNewNoTemplate, FileNewTemplate, NewButton, FileOpen, OpenButton };
} // namespace

class TestFirstUse : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
    }
    void cleanup()
    {
        session.stop();
        SetAvailableArea(QRect());
    }

    // Typing right after the step lands in the active document, never in the find box.
    void keysGoToTheDocument_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("caption");
        QTest::newRow("start-up, a new page") << int(StartNewPage) << "Untitled:1";
        QTest::newRow("start-up, the command-line file") << int(StartCommandLine) << "page.htm";
        QTest::newRow("start-up, the most recent file") << int(StartRecentFile) << "page.htm";
        QTest::newRow("File > New, OK") << int(FileNewNoTemplate) << "Untitled:2";
        QTest::newRow("File > New, a template, OK") << int(FileNewTemplate) << "Untitled:2";
        QTest::newRow("the New button") << int(NewButton) << "Untitled:2";
        QTest::newRow("File > Open") << int(FileOpen) << "page.htm";
        QTest::newRow("the Open button") << int(OpenButton) << "page.htm";
    }
    void keysGoToTheDocument()
    {
        QFETCH(int, path);
        QFETCH(QString, caption);
        const QString page = folder + "/page.htm";
        writeBytes(page, "<p>page</p>\r\n");
        if (path == StartRecentFile) {
            Settings::Save("Miscellaneous", "StartNewDoc", "0");
            Settings::Save("Miscellaneous", "OpenMRUDoc", "1");
            Settings::Save("Startup", "RecentFile1", page);
        }
        MainWindow& window = session.start(path == StartCommandLine ? page : QString());
        activate(&window);
        MainToolbars& bars = *window.toolbars();
        if (path >= FileNewNoTemplate) {
            // The user was in the find box before.
            Gui::click(Gui::child<FindBox>(window, FindBox::ControlName));
            QCOMPARE(QApplication::focusWidget(), Gui::child<FindBox>(window, FindBox::ControlName)->focusWidget());
        }
        switch (path) {
        case FileNewNoTemplate:
        case FileNewTemplate:
            answerTemplates(path == FileNewTemplate ? "Home Page.cvt" : QString());
            session.active()->Action(MenuItem::NewDocument)->trigger();
            break;
        case NewButton:
            // A new page opens the page properties dialog first; the user closes it.
            ui().onDialog(PagePropertiesDialog::WindowName, [](QDialog& dialog) {
                Gui::showActive(dialog);
                QTest::keyClick(&dialog, Qt::Key_Escape);
                Gui::closedOver(dialog);
                return int(QDialog::Rejected);
            });
            clickToolbarButton(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), bars.Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "New"));
            break;
        case FileOpen:
        case OpenButton:
            ui().answerFile({page});
            if (path == FileOpen)
                session.active()->Action(MenuItem::OpenDocuments)->trigger();
            else
                clickToolbarButton(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), bars.Button(Gui::child<QToolBar>(window, MainToolbars::FileToolbar), "Open"));
            activate(&window);   // the file dialog has closed
            break;
        default:
            break;
        }
        DocumentWindow* form = session.active();
        QVERIFY(form);
        QVERIFY2(form->Caption().endsWith(caption), qPrintable(form->Caption()));
        const QString before = form->textControl()->Text();
        typeIntoFocus("xyz");
        QCOMPARE(form->textControl()->Text().size(), before.size() + 3);
        QVERIFY(form->textControl()->Text().contains("xyz"));
        QVERIFY(Gui::child<FindBox>(window, FindBox::ControlName)->currentText().isEmpty());
    }

    // A screen smaller than the window was, or a first start on a screen with
    // a panel along its top: the window, its frame and its status bar lie
    // within the screen's available area.
    void windowFitsASmallerScreen_data()
    {
        QTest::addColumn<QStringList>("stored");   // left, top, width, height in twips; empty: a first start
        QTest::addColumn<QRect>("expected");       // the frame; empty: anywhere within the area
        const QRect area(0, 40, 640, 440);
        QTest::newRow("first start") << QStringList{} << area;
        QTest::newRow("larger than the screen") << QStringList{"1500", "0", "18000", "15000"} << area;
        QTest::newRow("off the right edge") << QStringList{"9000", "9000", "6000", "3000"} << QRect();
        QTest::newRow("fits as it is") << QStringList{"1500", "1500", "6000", "3000"} << QRect();
    }
    void windowFitsASmallerScreen()
    {
        QFETCH(QStringList, stored);
        QFETCH(QRect, expected);
        const QRect area(0, 40, 640, 440);
        SetAvailableArea(area);
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        if (!stored.isEmpty()) {
            Settings::Save("Window", "LeftXCoord", stored[0]);
            Settings::Save("Window", "LeftYCoord", stored[1]);
            Settings::Save("Window", "WindowXSize", stored[2]);
            Settings::Save("Window", "WindowYSize", stored[3]);
        }
        MainWindow& window = session.start();
        QCoreApplication::processEvents();
        const QRect frame = window.frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        if (expected.isValid())
            QCOMPARE(frame, expected);
        const int twips = window.TwipsPerPixel();
        if (stored.value(0) == "1500" && stored.value(2) == "6000")
            QCOMPARE(QRect(window.pos(), window.size()), QRect(1500 / twips, 1500 / twips, 6000 / twips, 3000 / twips));
        QStatusBar* status = window.statusBar();
        QVERIFY(status->isVisible());
        QVERIFY(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    }

    // The first run takes the home folder as the working folder and the image
    // folder; folders set before are kept.
    void firstRunFoldersAreTheHomeFolder()
    {
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        const QString home = QDir::homePath();
        QCOMPARE(Settings::Read("Miscellaneous", "Path"), home);
        QCOMPARE(prefs.WorkingDirectory, home);
        QCOMPARE(prefs.ImageDirectory, home);
        QCOMPARE(QDir::currentPath(), home);
        QCOMPARE(shared.LastSaveFolder, home);
        session.stop();

        TestEnvironment::current().resetSettings();
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        Settings::Save("Directory", "WorkingDirectory", folder);
        session.start();
        QCOMPARE(prefs.WorkingDirectory, folder);
        QCOMPARE(prefs.ImageDirectory, home);
        QCOMPARE(QDir::currentPath(), folder);
    }

    // The size panel gives the bytes a save writes: the text in the file's
    // encoding with the file's line breaks, the final one and a byte order
    // mark included; typing changes it by the bytes of what is typed.
    void sizePanelCountsTheBytesASaveWrites_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("typedBytes");   // what "é" takes in the file
        QTest::newRow("UTF-8, CR LF") << QByteArray("<p>a</p>\r\n<p>b</p>\r\n") << 2;
        QTest::newRow("UTF-8, LF") << QByteArray("<p>a</p>\n<p>b</p>\n<p>c</p>\n") << 2;
        QTest::newRow("UTF-8, CR, no final break") << QByteArray("a\rb\rc") << 2;
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF<p>\xC3\xA9t\xC3\xA9</p>\r\n") << 2;
        QTest::newRow("Windows-1252, LF") << QByteArray("<p>caf\xE9</p>\n<p>\x80</p>\n") << 1;
        QTest::newRow("NUL bytes") << QByteArray("MZ\x00\x01\r\nab\ncd\x00", 12) << 2;
        QTest::newRow("empty") << QByteArray() << 2;
    }
    void sizePanelCountsTheBytesASaveWrites()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, typedBytes);
        const QString page = folder + "/page.htm";
        writeBytes(page, bytes);
        MainWindow& window = session.start();
        activate(&window);
        ui().answerFile({page});
        ui().answerMessage(MbOk);   // the note on a binary file
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        activate(&window);
        QCOMPARE(session.active()->Caption(), page);
        QCOMPARE(window.statusPanels()->Text(3), Str(bytes.size()) + " bytes");

        // "é" from the keyboard, to the widget with the focus.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"), Qt::NoModifier);
        QCOMPARE(window.statusPanels()->Text(3), Str(bytes.size() + typedBytes) + " bytes");
        session.active()->Action(MenuItem::Save)->trigger();
        QCOMPARE(QFileInfo(page).size(), bytes.size() + typedBytes);
    }

    // A key repaints the size and line panels alone: the status bar is not
    // laid out again and its other panels are not repainted. Once the event
    // loop has run, the size panel shows the bytes a save then writes.
    void typingRepaintsOnlyTheReadOuts()
    {
        const QString page = folder + "/page.htm";
        writeBytes(page, "<p>a</p>\r\n");
        MainWindow& window = session.start();
        activate(&window);
        ui().answerFile({page});
        session.active()->Action(MenuItem::OpenDocuments)->trigger();
        activate(&window);
        QCoreApplication::processEvents();

        struct Watch : QObject {
            QObject* bar = nullptr;
            QMap<QObject*, int> paints;
            int layouts = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::LayoutRequest && watched == bar)
                    ++layouts;
                if (event->type() == QEvent::Paint)
                    ++paints[watched];
                return false;
            }
        } watch;
        watch.bar = window.statusBar();
        window.statusBar()->installEventFilter(&watch);
        for (int panel = 1; panel <= 6; ++panel)
            window.statusPanels()->Panel(panel)->installEventFilter(&watch);

        // Growing past ten and a hundred bytes, and onto new lines.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        for (int i = 0; i < 120; ++i) {
            if (i % 40 == 39)
                QTest::keyClick(focus, Qt::Key_Return);
            else
                QTest::keyClick(focus, char('a' + i % 26));
            QCoreApplication::processEvents();
        }
        QCOMPARE(watch.layouts, 0);
        for (int panel : {1, 2, 5, 6})
            QCOMPARE(watch.paints.value(window.statusPanels()->Panel(panel)), 0);
        QVERIFY(watch.paints.value(window.statusPanels()->Panel(3)) > 0);
        QCOMPARE(window.statusPanels()->Text(4), QString("Line:  4"));

        const QString shown = window.statusPanels()->Panel(3)->text();
        session.active()->Action(MenuItem::Save)->trigger();
        QCOMPARE(shown, Str(QFileInfo(page).size()) + " bytes");
        QCOMPARE(QFileInfo(page).size(), qint64(10 + 117 + 3 * 2));
    }

    // The size counted is the size written, whatever the format.
    void encodedSizeIsTheSizeWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("lineEnd");
        QTest::addColumn<bool>("finalBreak");
        QTest::addColumn<bool>("verbatim");
        const QString mixed = QString::fromUtf8("caf\xC3\xA9\r\n\xE2\x82\xAC \xE2\x86\x92 \xF0\x9F\x98\x80\r\n\r\nend");
        const int utf8 = int(TextEncoding::Utf8), bom = int(TextEncoding::Utf8Bom), cp1252 = int(TextEncoding::Windows1252);
        const int crlf = int(LineEnd::CrLf), lf = int(LineEnd::Lf), cr = int(LineEnd::Cr);
        QTest::newRow("UTF-8 CR LF") << mixed << utf8 << crlf << true << false;
        QTest::newRow("UTF-8 LF") << mixed << utf8 << lf << true << false;
        QTest::newRow("UTF-8 CR, no final break") << mixed << utf8 << cr << false << false;
        QTest::newRow("byte order mark, LF") << mixed << bom << lf << true << false;
        QTest::newRow("Windows-1252 CR LF, references") << mixed << cp1252 << crlf << true << false;
        QTest::newRow("Windows-1252 LF, references") << mixed << cp1252 << lf << false << false;
        QTest::newRow("verbatim with lone breaks") << QString("a\rb\nc\r\n") + QChar(0) << utf8 << lf << true << true;
        QTest::newRow("verbatim Windows-1252") << QString::fromUtf8("\xC3\xA9\n") + QChar(0) << cp1252 << cr << false << true;
        QTest::newRow("empty") << QString() << utf8 << crlf << true << false;
    }
    void encodedSizeIsTheSizeWritten()
    {
        QFETCH(QString, text);
        QFETCH(int, encoding);
        QFETCH(int, lineEnd);
        QFETCH(bool, finalBreak);
        QFETCH(bool, verbatim);
        FileFormat format;
        format.encoding = TextEncoding(encoding);
        format.lineEnd = LineEnd(lineEnd);
        format.finalBreak = finalBreak;
        format.verbatim = verbatim;
        const QByteArray utf8 = text.toUtf8();
        QCOMPARE(EncodedDocumentSize(utf8, format), EncodeDocument(utf8, format).size());
    }

    // Closing the last document empties the size and line panels; the
    // message panel shows its first hint again.
    void panelsEmptyWhenTheLastDocumentCloses()
    {
        MainWindow& window = session.start();
        activate(&window);
        typeIntoFocus("abc");
        QVERIFY(!window.statusPanels()->Text(3).isEmpty());
        QVERIFY(!window.statusPanels()->Text(4).isEmpty());
        window.SetStatusText("Saved.");
        ui().answerMessage(MbNo);   // do not save the changes
        session.active()->Action(MenuItem::CloseDocument)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.DocumentWindowsInOrder().isEmpty());
        QCOMPARE(window.statusPanels()->Text(3), QString());
        QCOMPARE(window.statusPanels()->Text(4), QString());
        QCOMPARE(window.statusPanels()->Text(1), QString("Press F1 for Help"));
    }

    // A message box is wide enough for its whole title beside the title
    // bar's buttons, however short its text.
    void messageBoxShowsItsWholeTitle()
    {
        const QString title = "Corvane 2002 - Validate your HTML - Transfer/Publish files";
        int width = 0;
        QTimer::singleShot(0, [&width] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        UiBackend real;
        QCOMPARE(real.MessageBox(MessageRequest{"Done.", MbOkOnly, title}), int(MbOk));
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        QVERIFY2(width >= metrics.horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
        QVERIFY(width >= Ui::MessageBoxWidthForTitle(title));
    }

    // The data folder names the program once; files an earlier version left
    // in the doubled folder move up, without replacing one of the same name.
    void userDataFolderIsNamedOnce()
    {
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        const QString expected = data + "/Corvane";
        QDir(expected).removeRecursively();
        QDir().mkpath(expected + "/Corvane");
        writeBytes(expected + "/Corvane/Backup of Untitled 1.htm", "kept");
        writeBytes(expected + "/Corvane/custom.dic", "old");
        writeBytes(expected + "/custom.dic", "new");
        QCOMPARE(UserDataFolder(), expected);
        QCOMPARE(UserDataPath("cssprev.htm"), expected + "/cssprev.htm");
        QCOMPARE(readBytes(expected + "/Backup of Untitled 1.htm"), QByteArray("kept"));
        QCOMPARE(readBytes(expected + "/custom.dic"), QByteArray("new"));
        QCOMPARE(readBytes(expected + "/Corvane/custom.dic"), QByteArray("old"));
        QDir(expected).removeRecursively();
    }
};

CORVANE_TEST_MAIN(TestFirstUse)
#include "test_firstuse.moc"
