// What a new user meets first: where the keys go after start-up, a new page
// and an opened file; the first window on a small screen; the first-run
// folders; the status bar's read-outs.

#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/NewDocuments.h"
#include "mainwindow/WindowArrange.h"

#include <QDir>
#include <QListWidget>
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
    ui().onDialog("Templates", [name](QDialog& dialog) {
        Gui::showActive(dialog);
        auto& templates = static_cast<Templates&>(dialog);
        if (!name.isEmpty()) {
            const auto found = templates.File1->findItems(name, Qt::MatchExactly);
            if (!found.isEmpty())
                QTest::mouseClick(templates.File1->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  templates.File1->visualItemRect(found.first()).center());
        }
        Gui::click(dialog.findChild<QPushButton*>("Command1"));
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
        TestEnvironment::current().resetSettings();
        ui().clear();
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
        MDIForm1& window = session.start(path == StartCommandLine ? page : QString());
        activate(&window);
        MainToolbars& bars = *window.Toolbars;
        if (path >= FileNewNoTemplate) {
            // The user was in the find box before.
            Gui::click(bars.cboFind);
            QCOMPARE(QApplication::focusWidget(), bars.cboFind->focusWidget());
        }
        switch (path) {
        case FileNewNoTemplate:
        case FileNewTemplate:
            answerTemplates(path == FileNewTemplate ? "Home Page.cvt" : QString());
            session.active()->Action("mnuNewFile")->trigger();
            break;
        case NewButton:
            // A new page opens the page properties dialog first; the user closes it.
            ui().onDialog("BGCOLOR", [](QDialog& dialog) {
                Gui::showActive(dialog);
                QTest::keyClick(&dialog, Qt::Key_Escape);
                Gui::closedOver(dialog);
                return int(QDialog::Rejected);
            });
            clickToolbarButton(bars.tbrFile, bars.Button(bars.tbrFile, "New"));
            break;
        case FileOpen:
        case OpenButton:
            ui().answerFile({page});
            if (path == FileOpen)
                session.active()->Action("FileOpen")->trigger();
            else
                clickToolbarButton(bars.tbrFile, bars.Button(bars.tbrFile, "Open"));
            activate(&window);   // the file dialog has closed
            break;
        default:
            break;
        }
        Form2* form = session.active();
        QVERIFY(form);
        QVERIFY2(form->Caption().endsWith(caption), qPrintable(form->Caption()));
        const QString before = form->RichTextBox1->Text();
        typeIntoFocus("xyz");
        QCOMPARE(form->RichTextBox1->Text().size(), before.size() + 3);
        QVERIFY(form->RichTextBox1->Text().contains("xyz"));
        QVERIFY(bars.cboFind->currentText().isEmpty());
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
        MDIForm1& window = session.start();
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
};

CORVANE_TEST_MAIN(TestFirstUse)
#include "test_firstuse.moc"
