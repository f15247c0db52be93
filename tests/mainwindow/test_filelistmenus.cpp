// The file and folder menus of the side bar, each command reached by a right
// click on the list and a click on its item: open, the views, copy, move,
// rename, delete, new folder, check links, the image viewer and properties.

#include "SideBarFixture.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/FileControls.h"
#include "core/FilePropertiesDialog.h"
#include "core/SettingsStore.h"
#include "editor/CopyMoveDialog.h"
#include "editor/NewFolderDialog.h"
#include "core/MenuItemNames.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace SideBarFixture;

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// One handler per dialog name, forwarding to the step the test sets.
std::function<int(QDialog&)> fileFunctStep;
// The handlers in initTestCase call through these two variables, so a test swaps the dialog
// behaviour by assigning a new step, with no need to register again; init sets both back to a
// plain reject.
std::function<int(QDialog&)> newFolderStep;

// Collects the texts of the side bar file list in row order, so comparisons also check the order
// in which the list shows the files.
QStringList listed(MainWindow& window)
{
    QStringList names;
    for (int i = 0; i < Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->count(); ++i)
        names << Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->item(i)->text();
    return names;
}

// Double-clicks a folder in a dialog's folder list.
bool enterFolder(DirListBox* dirs, const QString& name)
{
    // Compares the trimmed row text, so padding around a folder name in the list does not stop the
    // match; returns false when no row matches, and the copy and move step then rejects the
    // dialog.
    for (int row = 0; row < dirs->count(); ++row)
        if (dirs->item(row)->text().trimmed() == name) {
            Gui::doubleClickRow(dirs, row);
            return true;
        }
    return false;
}
} // namespace

// Each test function builds its own folder in init, opens a window on it through start, and has
// the session stopped in cleanup, so no window or setting carries over to the next test.
class TestFileListMenus : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // Path of the folder made for the running test function, named after that function, and
    // written as the working directory before each window starts.
    QString root;

    // A running window on the fixture folder with every file listed and a page open.
    MainWindow& start(bool untitledFirst = false)
    {
        // The settings are saved before session.start so the new window reads them as it starts;
        // with untitledFirst the start-up document stays the untitled one, otherwise notes.txt is
        // opened as the active page.
        Settings::Save("Directory", "WorkingDirectory", root);
        Settings::Save("Miscellaneous", "FileList", "all");
        Settings::Save("Miscellaneous", "StartNewDoc", untitledFirst ? "1" : "0");
        MainWindow& window = session.start();
        ClickTab(window, "File");
        if (!untitledFirst)
            DoubleClickFile(window, "notes.txt");
        return window;
    }

    // A right click on the file and a click on the menu item.
    void command(MainWindow& window, const QString& file, const QString& item)
    {
        // A failing QVERIFY2 here returns from command only; the calling test carries on but is
        // already marked failed, so its later checks just add detail.
        RightClickFile(window, file);
        QMenu* menu = Files(window).LastPopup();
        QVERIFY2(menu && menu->isVisible(), "no menu popped up");
        QVERIFY2(Gui::chooseMenuItem(menu, item), qPrintable(item + " not chosen"));
    }

    // The first name gets a plain click, which makes it the current and only selected entry; the
    // others are added with Ctrl held; names must not be empty, because front() is called
    // unchecked.
    void select(MainWindow& window, const QStringList& names)
    {
        ClickFile(window, names.front());
        for (const QString& name : names.mid(1))
            ClickFile(window, name, Qt::ControlModifier);
    }

private slots:
    // Registered once for the whole class; init restores these handlers after each reset, so they
    // stay in force for every test function.
    void initTestCase()
    {
        ui().onDialog(CopyMoveDialog::WindowName, [](QDialog& dialog) { return fileFunctStep(dialog); });
        ui().onDialog(NewFolderDialog::WindowName, [](QDialog& dialog) { return newFolderStep(dialog); });
    }
    void init()
    {
        TestEnvironment::current().resetSettings();
        Settings::Save("Miscellaneous", "MainMenuBox", "off");
        Settings::Save("Miscellaneous", "TipOfTheDay", "off");
        Settings::Save("Miscellaneous", "PicViewerFirstTime", "0");
        // clear() resets the recorded messages and queued answers, and the handlers are copied out
        // first and put back afterwards so those from initTestCase stay registered.
        const auto handlers = ui().dialogHandlers;
        ui().clear();
        ui().dialogHandlers = handlers;
        Dialogs::Clear();
        // By default a copy, move, rename or new folder dialog is simply rejected, so a test that
        // does not expect one changes nothing on disk.
        fileFunctStep = [](QDialog&) { return int(QDialog::Rejected); };
        newFolderStep = fileFunctStep;
        root = MakeFolder(QTest::currentTestFunction());
    }
    void cleanup()
    {
        // The volume source is reset because aDriveThatCannotBeRead replaces it with a fixed list
        // of drives.
        session.stop();
        DriveListBox::SetVolumeSource({});
    }

    // From an untitled start, page.htm, x.jpeg and a.htm are selected; only the two pages open, in
    // list order, a.htm then page.htm, and the window list then holds those two alone.
    void openOpensEveryPageInListOrder()
    {
        MainWindow& window = start(true);
        QCOMPARE(session.active()->Caption(), QString("Untitled:1"));
        select(window, {"page.htm", "x.jpeg", "a.htm"});
        command(window, "a.htm", MenuItem::FileListOpen);
        QStringList captions;
        for (QWidget* form : window.DocumentWindowsInOrder())
            captions << static_cast<DocumentWindow*>(form)->Caption();
        QCOMPARE(captions, (QStringList{root + "/a.htm", root + "/page.htm"}));
        // The page opened last, page.htm, becomes the first recent file, and a.htm moves to second
        // place.
        QCOMPARE(Settings::Read("Startup", "RecentFile1"), root + "/page.htm");
        QCOMPARE(Settings::Read("Startup", "RecentFile2"), root + "/a.htm");
        QVERIFY(!window.toolbars()->SaveEnabled());
        QVERIFY(ui().messages.isEmpty());
    }

    // The three answers are used one per file in selection order: Yes deletes a.htm, No keeps
    // main.css, Yes deletes page.htm.
    void deleteAsksForEachFile()
    {
        MainWindow& window = start();
        select(window, {"a.htm", "main.css", "page.htm"});
        ui().answerMessage(MbYes);
        ui().answerMessage(MbNo);
        ui().answerMessage(MbYes);
        command(window, "page.htm", MenuItem::FileListDelete);
        QCOMPARE(ui().messages.size(), 3);
        const MessageRequest& first = ui().messages.front();
        QCOMPARE(first.prompt, "Are you sure you want to delete " + root + "/a.htm");
        QCOMPARE(first.title, QString("Delete File"));
        // The default button is the second one, No, so a stray Enter on the prompt keeps the file.
        QCOMPARE(first.style, MbYesNo | MbCritical | MbDefaultButton2);
        QCOMPARE(ui().messages[1].prompt, "Are you sure you want to delete " + root + "/main.css");
        QVERIFY(!QFile::exists(root + "/a.htm"));
        QVERIFY(QFile::exists(root + "/main.css"));
        QVERIFY(!QFile::exists(root + "/page.htm"));
        // The list is read again after deleting, so a.htm and page.htm are gone from it while
        // main.css stays.
        QCOMPARE(listed(window), (QStringList{"main.css", "notes.txt", "x.jpeg"}));

        // A file that cannot be deleted (here: gone meanwhile) is named, with the reason.
        ui().messages.clear();
        select(window, {"main.css", "x.jpeg"});
        QFile::remove(root + "/x.jpeg");
        command(window, "main.css", MenuItem::FileListDelete);
        // Two prompts and the one error message, which names x.jpeg, the file that was removed
        // behind the list's back.
        QCOMPARE(ui().messages.size(), 3);
        QCOMPARE(ui().lastMessage(), "The file could not be deleted:\r\n\r\n" + root + "/x.jpeg: File not found");
        QVERIFY(!QFile::exists(root + "/main.css"));
    }

    // The first step records how the shared copy and move dialog looks in rename form, then types
    // a name and clicks OK.
    void renameInPlace()
    {
        MainWindow& window = start();
        QString title, label1, label2;
        bool label3Shown = true, textShown = false, listsShown = true;
        // Captured by reference, so later parts of this test change the name the step types
        // without writing a new step.
        QString typedName = "renamed.htm";
        fileFunctStep = [&](QDialog& dialog) {
            auto& f = static_cast<CopyMoveDialog&>(dialog);
            Gui::showActive(dialog);
            title = f.windowTitle();
            label1 = Gui::child<QLabel>(f, CopyMoveDialog::HeadingLabel)->text();
            label2 = Gui::child<QLabel>(f, CopyMoveDialog::TargetLabel)->text();
            label3Shown = Gui::child<QLabel>(f, CopyMoveDialog::FolderLabel)->isVisible();
            const QLineEdit* newName = Gui::child<QLineEdit>(f, CopyMoveDialog::NewNameBox);
            // True only when the box is visible and its whole text is selected, so typing replaces
            // the old name at once.
            textShown = newName->isVisible() && newName->selectedText() == newName->text();
            listsShown = Gui::child<DriveListBox>(f, CopyMoveDialog::DriveBox)->isVisible() || Gui::child<DirListBox>(f, CopyMoveDialog::FolderList)->isVisible();
            Gui::typeInto(Gui::child<QLineEdit>(f, CopyMoveDialog::NewNameBox), typedName);
            Gui::click(Gui::child<QPushButton>(f, CopyMoveDialog::OkButton));
            return f.result();
        };
        ClickFile(window, "a.htm");
        command(window, "a.htm", MenuItem::FileListRename);
        QCOMPARE(title, QString("Rename File"));
        QCOMPARE(label1, QString("Rename:   a.htm"));
        QCOMPARE(label2, QString("To:"));
        QVERIFY(!label3Shown);
        QVERIFY(textShown);
        QVERIFY(!listsShown);
        QVERIFY(QFile::exists(root + "/renamed.htm"));
        QVERIFY(!QFile::exists(root + "/a.htm"));
        QVERIFY(listed(window).contains("renamed.htm"));

        // A name that is taken changes nothing; the message names the file
        // that has it, and the dialog stays open for another name.
        typedName = "page.htm";
        bool stillOpen = false;
        // The earlier step is wrapped: it still clicks OK with the taken name, then the dialog's
        // visibility is read, and the dialog is rejected so it does not stay open.
        auto renameStep = fileFunctStep;
        fileFunctStep = [&](QDialog& dialog) {
            const int result = renameStep(dialog);
            stillOpen = dialog.isVisible();
            dialog.reject();
            return result;
        };
        ClickFile(window, "renamed.htm");
        command(window, "renamed.htm", MenuItem::FileListRename);
        // Both files keep their contents: renamed.htm still holds what a.htm held, and page.htm
        // its own text.
        QCOMPARE(readBytes(root + "/renamed.htm"), QByteArray("<p>A</p>\r\n"));
        QCOMPARE(readBytes(root + "/page.htm"), QByteArray("<p>Go</p>\r\n"));
        QCOMPARE(ui().lastMessage(), "The file could not be renamed:\r\n\r\n" + root
                                         + "/page.htm: a file of that name is already there");
        QCOMPARE(ui().messages.last().style, int(MbExclamation));
        QVERIFY(stillOpen);

        // Enter in the box renames the current file only.
        fileFunctStep = [](QDialog& dialog) {
            auto& f = static_cast<CopyMoveDialog&>(dialog);
            Gui::showActive(dialog);
            Gui::typeInto(Gui::child<QLineEdit>(f, CopyMoveDialog::NewNameBox), "entered.htm");
            QTest::keyClick(Gui::child<QLineEdit>(f, CopyMoveDialog::NewNameBox), Qt::Key_Return);
            return f.result();
        };
        select(window, {"main.css", "page.htm"});
        command(window, "page.htm", MenuItem::FileListRename);
        QVERIFY(QFile::exists(root + "/entered.htm"));
        QVERIFY(QFile::exists(root + "/main.css"));
        QVERIFY(!QFile::exists(root + "/page.htm"));

        // OK with several files selected renames the file the dialog names,
        // not the first of the selection, and tells of no failure.
        ui().messages.clear();
        label1.clear();
        typedName = "chosen.htm";
        fileFunctStep = [&](QDialog& dialog) {
            auto& f = static_cast<CopyMoveDialog&>(dialog);
            Gui::showActive(dialog);
            label1 = Gui::child<QLabel>(f, CopyMoveDialog::HeadingLabel)->text();
            Gui::typeInto(Gui::child<QLineEdit>(f, CopyMoveDialog::NewNameBox), typedName);
            Gui::click(Gui::child<QPushButton>(f, CopyMoveDialog::OkButton));
            return f.result();
        };
        // Of the three selected files, main.css is right-clicked last and so is the current entry
        // the dialog names.
        select(window, {"entered.htm", "notes.txt", "main.css"});
        command(window, "main.css", MenuItem::FileListRename);
        QCOMPARE(label1, QString("Rename:   main.css"));
        QCOMPARE(readBytes(root + "/chosen.htm"), QByteArray("p { color: red }\r\n"));
        QVERIFY(!QFile::exists(root + "/main.css"));
        // entered.htm still holds page.htm's text from the Enter rename, so nothing else in the
        // selection was touched.
        QCOMPARE(readBytes(root + "/entered.htm"), QByteArray("<p>Go</p>\r\n"));
        QVERIFY(QFile::exists(root + "/notes.txt"));
        QVERIFY2(ui().messages.isEmpty(), qPrintable(ui().lastMessage()));
    }

    void copyAndMove()
    {
        QDir(root).mkdir("target");
        writeBytes(root + "/gone.htm", "<p>gone</p>\r\n");
        MainWindow& window = start();
        QString title, label1, label2, label3;
        // The step rejects unless the dialog is in its copy or move form, with no name box shown,
        // opens on the root folder, and can enter target; only then is OK clicked.
        fileFunctStep = [&](QDialog& dialog) {
            auto& f = static_cast<CopyMoveDialog&>(dialog);
            Gui::showActive(dialog);
            title = f.windowTitle();
            label1 = Gui::child<QLabel>(f, CopyMoveDialog::HeadingLabel)->text();
            label2 = Gui::child<QLabel>(f, CopyMoveDialog::TargetLabel)->text();
            // label3 stays empty when the folder label is hidden, so the Directory check shows the
            // label is visible in this form.
            label3 = Gui::child<QLabel>(f, CopyMoveDialog::FolderLabel)->isVisible() ? Gui::child<QLabel>(f, CopyMoveDialog::FolderLabel)->text() : QString();
            DirListBox* folders = Gui::child<DirListBox>(f, CopyMoveDialog::FolderList);
            if (Gui::child<QLineEdit>(f, CopyMoveDialog::NewNameBox)->isVisible() || folders->Path() != root || !enterFolder(folders, "target"))
                return int(QDialog::Rejected);
            Gui::click(Gui::child<QPushButton>(f, CopyMoveDialog::OkButton));
            return f.result();
        };
        select(window, {"a.htm", "main.css"});
        command(window, "main.css", MenuItem::FileListCopy);
        QCOMPARE(title, QString("Copy File"));
        QCOMPARE(label1, QString("Copy File to the specified directory below:"));
        QCOMPARE(label2, QString("Drive:"));
        QCOMPARE(label3, QString("Directory:"));
        QCOMPARE(readBytes(root + "/target/a.htm"), QByteArray("<p>A</p>\r\n"));
        QCOMPARE(readBytes(root + "/target/main.css"), QByteArray("p { color: red }\r\n"));
        QVERIFY(QFile::exists(root + "/a.htm") && QFile::exists(root + "/main.css"));

        // A file of the same name in the target: both stay as they were, and
        // the message names the file that has the name; the other file of the
        // selection is moved.
        writeBytes(root + "/target/page.htm", "other\r\n");
        // page.htm meets a file of the same name in target while x.jpeg does not, so the move goes
        // on past the clash.
        select(window, {"page.htm", "x.jpeg"});
        command(window, "page.htm", MenuItem::FileListMove);
        QCOMPARE(title, QString("Move File"));
        QCOMPARE(label1, QString("Move File to the specified directory below:"));
        QCOMPARE(readBytes(root + "/page.htm"), QByteArray("<p>Go</p>\r\n"));
        QCOMPARE(readBytes(root + "/target/page.htm"), QByteArray("other\r\n"));
        QVERIFY(QFile::exists(root + "/target/x.jpeg") && !QFile::exists(root + "/x.jpeg"));
        QCOMPARE(ui().lastMessage(), "The file could not be moved:\r\n\r\n" + root
                                         + "/target/page.htm: a file of that name is already there");
        // Copy refuses the clash as move did, leaving the file already in target unchanged.
        select(window, {"page.htm"});
        command(window, "page.htm", MenuItem::FileListCopy);
        QCOMPARE(readBytes(root + "/target/page.htm"), QByteArray("other\r\n"));
        QCOMPARE(ui().lastMessage(), "The file could not be copied:\r\n\r\n" + root
                                         + "/target/page.htm: a file of that name is already there");

        // A file that went away meanwhile (the list still shows it).
        QFile::remove(root + "/gone.htm");
        select(window, {"gone.htm"});
        command(window, "gone.htm", MenuItem::FileListCopy);
        QCOMPARE(ui().lastMessage(), "The file could not be copied:\r\n\r\n" + root + "/gone.htm: File not found");

        // Moved for real.
        select(window, {"notes.txt"});
        command(window, "notes.txt", MenuItem::FileListMove);
        // A successful move takes the file out of both the folder and the side bar list.
        QVERIFY(!QFile::exists(root + "/notes.txt"));
        QCOMPARE(readBytes(root + "/target/notes.txt"), QByteArray("notes\r\n"));
        QVERIFY(!listed(window).contains("notes.txt"));
    }

    void moveIntoAFolderThatCannotBeWritten()
    {
        // A folder without write permission; where permissions do not bind
        // (the super-user), a folder of the kernel's that takes no files.
        const QString locked = root + "/locked";
        QDir(root).mkdir("locked");
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        // If the probe can be opened for writing, permissions do not bind here, so /proc is used
        // as the target instead; remove deletes any probe the open created.
        QFile probe(locked + "/probe");
        const QString target = probe.open(QIODevice::WriteOnly) ? QString("/proc") : locked;
        probe.remove();
        MainWindow& window = start();
        fileFunctStep = [&](QDialog& dialog) {
            auto& f = static_cast<CopyMoveDialog&>(dialog);
            Gui::child<DirListBox>(f, CopyMoveDialog::FolderList)->setPath(target);
            Gui::showActive(dialog);
            Gui::click(Gui::child<QPushButton>(f, CopyMoveDialog::OkButton));
            return f.result();
        };
        select(window, {"a.htm"});
        command(window, "a.htm", MenuItem::FileListMove);
        QCOMPARE(readBytes(root + "/a.htm"), QByteArray("<p>A</p>\r\n"));
        QVERIFY(!QFile::exists(target + "/a.htm"));
        // Said, with the reason.
        const QString said = ui().lastMessage();
        // The fixed prefix is 32 characters and the path part is root plus "/a.htm: " (8 more), 40
        // in all; requiring more than 50 plus root means a reason of at least 11 characters
        // follows.
        QVERIFY2(said.startsWith("The file could not be moved:\r\n\r\n" + root + "/a.htm: ") && said.size() > 50 + root.size(),
                 qPrintable(said));
        // Gives the owner write permission back, so the test folder is not left unwritable.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void noFileSelected()
    {
        MainWindow& window = start();
        DocumentWindow* page = session.active();
        // The commands of a list that has no current entry say so.
        ClickFile(window, "a.htm");
        // The current index is cleared without changing the selection, so the list has no current
        // file though a.htm was clicked.
        Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        QVERIFY(Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->FileName().isEmpty());
        // The actions are triggered directly, not through the menu, which needs a clicked entry;
        // copy and rename give one message, delete another, and no dialog opens.
        page->Action(MenuItem::FileListCopy)->trigger();
        QCOMPARE(ui().lastMessage(), QString("No file is selected."));
        page->Action(MenuItem::FileListRename)->trigger();
        QCOMPARE(ui().lastMessage(), QString("No file is selected."));
        page->Action(MenuItem::FileListDelete)->trigger();
        QCOMPARE(ui().lastMessage(), QString("Nothing is selected"));
        QCOMPARE(ui().messages.size(), 3);
        QVERIFY(ui().dialogsShown.isEmpty());
        QVERIFY(QFile::exists(root + "/a.htm"));
    }

    // The first step clicks OK with no name, records the message and the result 0 showing the
    // dialog stayed open, then types sub and presses Return on whatever holds focus.
    void newFolder()
    {
        MainWindow& window = start();
        QStringList steps;
        newFolderStep = [&](QDialog& dialog) {
            auto& f = static_cast<NewFolderDialog&>(dialog);
            Gui::showActive(dialog);
            steps << f.windowTitle() << Gui::child<QLabel>(f, NewFolderDialog::NameLabel)->text() << Gui::child<DirListBox>(f, NewFolderDialog::FolderList)->Path();
            Gui::click(Gui::child<QPushButton>(f, DialogPart::OkButton));   // no name yet
            steps << ui().lastMessage() << QString::number(f.result());
            Gui::typeInto(Gui::child<QLineEdit>(f, NewFolderDialog::FolderNameBox), "sub");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return f.result();
        };
        // A right click at (10, 10) in the folder list's viewport opens the folder menu that holds
        // the New Folder item.
        QTest::mouseClick(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(Gui::chooseMenuItem(Files(window).LastPopup(), MenuItem::NewFolder));
        QCOMPARE(steps, (QStringList{"Create Folder", "Type name of new folder here -->", root,
                                     "Please enter the name of the folder you wish to create.", "0"}));
        // An existing name: the folder list moves into it.
        QCOMPARE(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->Path(), root + "/sub");
        QCOMPARE(listed(window), QStringList{"b.shtml"});

        newFolderStep = [](QDialog& dialog) {
            auto& f = static_cast<NewFolderDialog&>(dialog);
            Gui::showActive(dialog);
            Gui::typeInto(Gui::child<QLineEdit>(f, NewFolderDialog::FolderNameBox), "fresh");
            Gui::click(Gui::child<QPushButton>(f, DialogPart::OkButton));
            return f.result();
        };
        QTest::mouseClick(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(Gui::chooseMenuItem(Files(window).LastPopup(), MenuItem::NewFolder));
        // The new folder is created in the folder the list shows, sub, and the list then moves
        // into it.
        QVERIFY(QFileInfo(root + "/sub/fresh").isDir());
        QCOMPARE(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->Path(), root + "/sub/fresh");

        // A name that cannot become a folder is said so; the dialog stays.
        writeBytes(root + "/sub/fresh/taken.htm", "x");
        steps.clear();
        newFolderStep = [&](QDialog& dialog) {
            auto& f = static_cast<NewFolderDialog&>(dialog);
            Gui::showActive(dialog);
            // Each name is tried in turn from a cleared box; each failure leaves the result at 0
            // with the dialog open, and the step rejects it at the end.
            for (const QString& name : {QString("taken.htm"), QString("no/such")}) {
                Gui::child<QLineEdit>(f, NewFolderDialog::FolderNameBox)->clear();
                Gui::typeInto(Gui::child<QLineEdit>(f, NewFolderDialog::FolderNameBox), name);
                Gui::click(Gui::child<QPushButton>(f, DialogPart::OkButton));
                steps << ui().lastMessage() << QString::number(f.result());
            }
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(Gui::chooseMenuItem(Files(window).LastPopup(), MenuItem::NewFolder));
        QCOMPARE(steps, (QStringList{"The folder could not be created: " + root + "/sub/fresh/taken.htm", "0",
                                     "The folder could not be created: " + root + "/sub/fresh/no/such", "0"}));
        // The existing file taken.htm is left a file and the folder list does not move.
        QVERIFY(QFileInfo(root + "/sub/fresh/taken.htm").isFile());
        QCOMPARE(Gui::child<DirListBox>(Files(window), FileListPane::FolderList)->Path(), root + "/sub/fresh");
    }

    // Images are told apart whatever the case of the extension, so photo.JPG stays in the list
    // with dot.gif while page.htm and scan.bmp drop out.
    void showImagesOnly()
    {
        writeBytes(root + "/img/photo.JPG", "x");
        writeBytes(root + "/img/page.htm", "x");
        MainWindow& window = start();
        DocumentWindow* first = session.active();
        DoubleClickFile(window, "a.htm");
        DocumentWindow* second = session.active();
        QVERIFY(first != second);
        OpenFolder(window, "img");
        QCOMPARE(listed(window), (QStringList{"dot.gif", "page.htm", "photo.JPG", "scan.bmp"}));
        command(window, "dot.gif", MenuItem::FileListShowImages);
        QCOMPARE(listed(window), (QStringList{"dot.gif", "photo.JPG"}));
        // The choice is saved, but only the window that ran the command checks its Show Images
        // action; the first window keeps Show All Files checked.
        QCOMPARE(Settings::Read("Miscellaneous", "FileList"), QString("image"));
        QVERIFY(second->Action(MenuItem::FileListShowImages)->isChecked());
        QVERIFY(!second->Action(MenuItem::FileListShowAllFiles)->isChecked());
        QVERIFY(first->Action(MenuItem::FileListShowAllFiles)->isChecked());
        QVERIFY(!first->Action(MenuItem::FileListShowImages)->isChecked());
    }

    void checkLinks()
    {
        writeBytes(root + "/b.HTM", "x");
        QStringList opened;
        // The site manager is replaced by a recorder of the page to check, the shared current
        // folder at the time of the call, and whether the check runs modeless.
        Dialogs::Register(DialogName::SiteManager, [&opened](const QVariant& argument) {
            const auto check = DialogArg::SiteCheckOf(argument);
            opened << (check ? check->page : QString("(the whole site manager)")) << shared.CurrentFolder
                   << (check && check->modeless ? "modeless" : "modal");
        });
        MainWindow& window = start();
        command(window, "b.HTM", MenuItem::FileListCheckLinks);
        // b.HTM, with its extension in capitals, is refused and the site manager is not opened.
        QCOMPARE(ui().lastMessage(), QString("Corvane can't verify this type of file."));
        QVERIFY(opened.isEmpty());
        command(window, "a.htm", MenuItem::FileListCheckLinks);
        // a.htm is checked modeless, with the current folder set to root and a trailing slash.
        QCOMPARE(opened, (QStringList{root + "/a.htm", root + "/", "modeless"}));
    }

    void imageViewerAndProperties()
    {
        QStringList viewed;
        Dialogs::Register(DialogName::ImageViewer, [&viewed](const QVariant& path) { viewed << path.toString(); });
        MainWindow& window = start();
        DocumentWindow* page = session.active();
        OpenFolder(window, "img");
        ClickFile(window, "scan.bmp");
        RightClickFile(window, "scan.bmp");
        // After a click and a right click on scan.bmp, the view image item is shown and enabled.
        QVERIFY(page->Action(MenuItem::FileListViewImage)->isVisible());
        QVERIFY(page->Action(MenuItem::FileListViewImage)->isEnabled());
        QVERIFY(Gui::chooseMenuItem(Files(window).LastPopup(), MenuItem::FileListViewImage));
        QCOMPARE(viewed, QStringList{root + "/img/scan.bmp"});
        // Once the viewer has been called, focus goes back to the page's text control.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->textControl()));

        command(window, "dot.gif", MenuItem::FileListProperties);
        QCOMPARE(ui().dialogsShown.last(), QString(FilePropertiesDialog::WindowName));

        // The list goes back to the test folder by choosing its own name in the folder list, and
        // for a.htm the view image item is hidden.
        OpenFolder(window, QFileInfo(root).fileName());
        RightClickFile(window, "a.htm");
        QVERIFY(!page->Action(MenuItem::FileListViewImage)->isVisible());
        // The popup is closed by hand, since no item was chosen from it.
        Files(window).LastPopup()->hide();
    }

    void aDriveThatCannotBeRead()
    {
        // Two volumes: the root, ready, and a labelled stick that is not ready; the drive box
        // shows the stick as its path, two spaces and the label in brackets.
        DriveListBox::SetVolumeSource([] {
            return QList<Volume>{{"/", QString(), true}, {"/media/usb", "STICK", false}};
        });
        MainWindow& window = start();
        QString pathAfter;
        fileFunctStep = [&](QDialog& dialog) {
            auto& f = static_cast<CopyMoveDialog&>(dialog);
            Gui::showActive(dialog);
            Gui::choose(Gui::child<DriveListBox>(f, CopyMoveDialog::DriveBox), "/media/usb  [STICK]");
            pathAfter = Gui::child<DirListBox>(f, CopyMoveDialog::FolderList)->Path();
            return int(QDialog::Rejected);
        };
        command(window, "a.htm", MenuItem::FileListCopy);
        // Choosing the drive that is not ready is reported, and the folder list stays on root
        // instead of moving to that drive.
        QCOMPARE(ui().lastMessage(), QString("Drive not ready."));
        QCOMPARE(pathAfter, root);
    }
};

CORVANE_TEST_MAIN(TestFileListMenus)
#include "test_filelistmenus.moc"
