// The project manager, opened from the Projects menus of the main window and
// of the document windows, with the Choose Folder dialog for its folders.

#include "ModalDialogSteps.h"
#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/ChooseFolderDialog.h"
#include "core/FileControls.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "editor/NewDocuments.h"
#include "editor/RecentFiles.h"
#include "mainwindow/HelpWindow.h"
#include "site/ProjectManagerDialog.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

namespace {
// Every message the code shows and every modal dialog it opens goes through this scripted UI of
// the current test environment. That is why init clears it and installs new dialog handlers before
// each test.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// These texts are compared character for character with the prompts the dialog shows, double
// spaces included. kMaximum names the limit of 10, which theMaximumOfTenProjects reaches with nine
// stored projects plus one created.
const QString kName = "Enter a name for your Project in the input box below.";
const QString kFolder = "Enter or browse for a Project folder.";
const QString kImages = "Enter or browse for the Project's image folder.";
const QString kCreated = "Your Project was created successfully.";
const QString kMaximum = "You have the maximum of 10 Projects in your Project list.  Please delete one before "
                         "attempting to add another Project.";
const QString kSelect = "Select a Project from the List";
const QString kRemove = "Are you sure you want to delete this Project?  HTML files and images will NOT be deleted.  "
                        "ONLY the Project name will be deleted.";

// Collects the prompt of each message recorded since init cleared the UI, in the order the
// messages were shown. Comparing the whole list checks both which messages appeared and their
// order.
QStringList prompts()
{
    QStringList texts;
    for (const MessageRequest& message : ui().messages)
        texts << message.prompt;
    return texts;
}

// True when the focused widget is the widget itself or one of its descendants. The descendant case
// matters for the editable name combo box, whose inner line edit takes the focus instead of the
// combo. False when no widget has focus.
bool hasFocus(QWidget* widget)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

void store(int slot, const QString& name, const QString& folder, const QString& images)
{
    Settings::Save("Projects", QString("%1_ProjectName").arg(slot), name);
    Settings::Save("Projects", QString("%1_ProjectFolder").arg(slot), folder);
    Settings::Save("Projects", QString("%1_ImageFolder").arg(slot), images);
}

// The "<missing>" default lets a test tell a key that was never written or was removed from one
// that holds an empty value.
QString stored(const QString& key)
{
    return Settings::Read("Projects", key, "<missing>");
}

// Lists the combo box items in index order, which is the slot order the dialog loaded or appended
// them in. The child is looked up again on each pass, so this reads the live box.
QStringList entries(const ProjectManagerDialog& dialog)
{
    QStringList texts;
    for (int i = 0; i < Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->count(); ++i)
        texts << Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->itemText(i);
    return texts;
}

// The project items a menu shows, in order.
template <typename Lookup>
QStringList shownProjects(Lookup action)
{
    QStringList texts;
    // Only numbered items 1 to 5 are read, so a sixth or later project never appears here. Item 0
    // is checked on its own by the tests. A null or hidden action is skipped.
    for (int n = 1; n <= 5; ++n)
        if (QAction* item = action(MenuItem::Numbered(MenuItem::RecentProject, n)); item && item->isVisible())
            texts << item->text();
    return texts;
}
} // namespace

// Each private slot is one test, run with Qt Test's init before it and cleanup after it. session
// drives the main window and its document windows. The dialog steps below run inside the modal
// dialogs while the tested code waits on them.
class TestProjectManager : public QObject {
    Q_OBJECT
    MainWindowSession session;
    // Created once in initTestCase together with web/images, and shared by every test. Paths under
    // it are real directories, unlike the "/a" or "/new" values that tests only store.
    QString folder;
    // What the test does inside the dialogs, step by step.
    std::function<void(ProjectManagerDialog&)> managerStep;
    std::function<void(ChooseFolderDialog&)> folderStep;
    // Set only by the project manager handler. choose resets it before triggering and checks it
    // afterwards, which proves the menu item really opened the dialog.
    bool managerShown = false;

    void startWithoutDocument()
    {
        // Saved before start so the session begins with no document window. choose then takes its
        // actions from the main window's frame menu instead of a document's.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        QVERIFY(!session.active());
    }

    // A Projects menu item of the active document window, or of the main
    // window while no document is open.
    void choose(const QString& item)
    {
        // The active document window wins when there is one, mirroring which Projects menu the
        // user would reach. QVERIFY2 prints the item name when the action is missing or disabled.
        QAction* action = session.active() ? session.active()->Action(item) : session.window->FrameAction(item);
        QVERIFY2(action && action->isEnabled(), qPrintable(item));
        managerShown = false;
        // The dialog handler, and with it managerStep, runs inside this trigger call. By the next
        // line the dialog has already been shown, driven and closed.
        action->trigger();
        QVERIFY(managerShown);
    }

    QStringList mainMenuProjects() const
    {
        return shownProjects([this](const QString& name) { return session.window->FrameAction(name); });
    }

    static QStringList documentMenuProjects(DocumentWindow* form)
    {
        return shownProjects([form](const QString& name) { return form->Action(name); });
    }

    void clickMessage(QAbstractButton* button, const QString& expected, QWidget* focus)
    {
        // The count is taken before the click, so the checks below demand exactly one new message:
        // the expected text in an OK-only box. Pass a null focus to skip the focus check, as the
        // tests do for kSelect.
        const qsizetype before = ui().messages.size();
        Gui::click(button);
        QCOMPARE(ui().messages.size(), before + 1);
        QCOMPARE(ui().lastMessage(), expected);
        QCOMPARE(ui().messages.back().style, int(MbOkOnly));
        if (focus)
            QVERIFY2(hasFocus(focus), qPrintable(expected));
    }

private slots:
    void initTestCase()
    {
        folder = TestEnvironment::current().newFolder("projects");
        // mkpath creates both web and web/images, so these folders exist for every test that types
        // or chooses them.
        QDir(folder).mkpath("web/images");
    }

    void init()
    {
        // Settings are reset before the UI log is cleared and the handlers are installed. Each
        // test therefore starts with no projects unless it stores some itself.
        TestEnvironment::current().resetSettings();
        ui().clear();
        // Shows the manager, runs the test's step, then hides it and reports it closed. It returns
        // dialog.result(), which stays rejected unless the step accepted the dialog, as Open does.
        ui().onDialog(ProjectManagerDialog::WindowName, [this](QDialog& dialog) {
            managerShown = true;
            Gui::showActive(dialog);
            if (managerStep)
                managerStep(static_cast<ProjectManagerDialog&>(dialog));
            dialog.hide();
            Gui::closedOver(dialog);
            return dialog.result();
        });
        ui().onDialog(ChooseFolderDialog::WindowName, [this](QDialog& dialog) {
            // The chooser is made the active window so that the Return and Escape keys, sent to
            // QApplication::focusWidget() in folderBoxes, land in the chooser rather than in the
            // manager beneath it.
            QApplication::setActiveWindow(&dialog);
            Gui::showActive(dialog);
            if (folderStep)
                folderStep(static_cast<ChooseFolderDialog&>(dialog));
            dialog.hide();
            Gui::closedOver(dialog);
            return dialog.result();
        });
    }

    void cleanup()
    {
        // Steps are cleared before session.stop, so nothing left from this test can run while the
        // session shuts down.
        managerStep = {};
        folderStep = {};
        session.stop();
    }

    // Create mode from the main window's menu: the three messages in order,
    // each with the focus on the box to fill, then the project is stored and
    // the project menu shows it.
    void createWithItsMessagesInOrder()
    {
        startWithoutDocument();
        QVERIFY(session.window->FrameAction(MenuItem::OpenProject)->isEnabled());
        // With no projects stored, item 0 of the Projects list is hidden. After the project is
        // created it becomes visible.
        QVERIFY(!session.window->FrameAction(MenuItem::Numbered(MenuItem::RecentProject, 0))->isVisible());
        const QString images = folder + "/web/images";
        // The step captures images and this test's locals by reference. That is sound only because
        // choose runs the step before this method returns.
        managerStep = [&](ProjectManagerDialog& dialog) {
            QVERIFY(!dialog.IsOpenMode());
            QCOMPARE(dialog.windowTitle(), QString("Project Manager"));
            QCOMPARE(Gui::child<QLabel>(dialog, ProjectManagerDialog::TitleLabel)->text(),
                     QString("Select a Project to open, specify folder names to create a Project or delete an existing "
                             "Project name (deleting the Project will not delete your HTML files or images)."));
            QCOMPARE(Gui::child<QGroupBox>(dialog, ProjectManagerDialog::PropertiesGroup)->title(), QString("Project Properties"));
            QCOMPARE(Gui::child<QLabel>(dialog, ProjectManagerDialog::NameLabel)->text(), QString("Project Name:"));
            QCOMPARE(Gui::child<QLabel>(dialog, ProjectManagerDialog::PageFolderLabel)->text(), QString("Web Page Folder:"));
            QCOMPARE(Gui::child<QLabel>(dialog, ProjectManagerDialog::ImageFolderLabel)->text(), QString("Image Folder:"));
            QCOMPARE(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton)->text(), QString("C&reate Project"));
            QCOMPARE(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton)->text(), QString("&Remove Project"));
            QCOMPARE(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton)->text(), QString("E&xit"));
            QCOMPARE(Gui::child<QToolButton>(dialog, ProjectManagerDialog::BrowsePageFolderButton)->toolTip(), QString("Browse for folder..."));
            QCOMPARE(Gui::child<QPushButton>(dialog, ProjectManagerDialog::HelpButton)->toolTip(), QString("Click here for help..."));
            // Create mode: Create and Remove are enabled, Open is disabled, and the folder box can
            // be edited. Open mode flips all of these, as openSetsTheFolders checks.
            QVERIFY(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton)->isEnabled() && Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton)->isEnabled());
            QVERIFY(!Gui::child<QPushButton>(dialog, ProjectManagerDialog::OpenButton)->isEnabled());
            QVERIFY(!Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->isReadOnly());
            // No items, because init reset the settings and this test stores none.
            QCOMPARE(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->count(), 0);
            QVERIFY(hasFocus(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)));
            Steps::grab(dialog, "ProjectManager-create");

            // Each missing field gives its own message and moves the focus to that field.
            // Gui::typeHere types into whichever widget holds the focus, so the focus each message
            // leaves behind is what routes the next typed text into the right box.
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton), kName, Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox));
            Gui::typeHere("Home Site");
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton), kFolder, Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox));
            Gui::typeHere(folder + "/web");
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton), kImages, Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox));
            // The image folder from the Choose Folder dialog: typed into its box.
            folderStep = [&](ChooseFolderDialog& chooser) {
                QCOMPARE(chooser.windowTitle(), QString("Choose Folder"));
                Gui::typeInto(Gui::child<QLineEdit>(chooser, ChooseFolderDialog::FolderBox), images);
                Gui::click(Gui::child<QPushButton>(chooser, ChooseFolderDialog::OkButton));
            };
            // The click runs folderStep before returning. The chosen path then lands both in the
            // image box and in shared.DirFormPath.
            Gui::click(Gui::child<QToolButton>(dialog, ProjectManagerDialog::BrowseImageFolderButton));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), images);
            QCOMPARE(shared.DirFormPath, images);
            // With all three fields filled, Create stores the project, returns the focus to the
            // name box and empties all three boxes, as the checks after it show.
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton), kCreated, Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox));
            QCOMPARE(prompts(), QStringList({kName, kFolder, kImages, kCreated}));
            QCOMPARE(entries(dialog), QStringList({"Home Site"}));
            QCOMPARE(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->currentText(), QString());
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString());
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), QString());
            // Exit, as the user does.
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton));
        };
        choose(MenuItem::CreateProject);
        // Slot 1 is taken because every slot was empty, and slot 2 stays unwritten.
        QCOMPARE(stored("1_ProjectName"), QString("Home Site"));
        QCOMPARE(stored("1_ProjectFolder"), folder + "/web");
        QCOMPARE(stored("1_ImageFolder"), images);
        QCOMPARE(stored("2_ProjectName"), QString("<missing>"));
        // The main window's project menu shows it as the dialog closes.
        QCOMPARE(mainMenuProjects(), QStringList({"Home Site"}));
        QVERIFY(session.window->FrameAction(MenuItem::Numbered(MenuItem::RecentProject, 0))->isVisible());
        // Exit opened nothing.
        QCOMPARE(prefs.WorkingDirectory == folder + "/web", false);
    }

    // A settings file edited by hand: a name typed with a comma and no quotes
    // is still the project's name (the INI reader hands it over in pieces),
    // so the project is listed and a new one takes the next slot instead of
    // writing over it.
    void handEditedProjectWithAComma()
    {
        const QString file = Settings::FileName();
        // Sync first so that pending settings reach the disk before the file is overwritten. The
        // inner block closes the QFile, which flushes it, before UseFile reads it.
        QVERIFY(Settings::Sync());
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The name is written unquoted with a comma, which the INI reader hands over in
            // pieces.
            f.write("[Projects]\n1_ProjectName=Smith, Jones site\n1_ProjectFolder=" + (folder + "/web").toUtf8()
                    + "\n1_ImageFolder=" + (folder + "/web/images").toUtf8() + "\n");
        }
        Settings::UseFile(file);
        startWithoutDocument();
        QCOMPARE(mainMenuProjects(), QStringList({"Smith, Jones site"}));
        managerStep = [&](ProjectManagerDialog& dialog) {
            QCOMPARE(entries(dialog), QStringList({"Smith, Jones site"}));
            QVERIFY(hasFocus(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)));
            Gui::typeHere("Second");
            // Here "Second" gets the test folder itself for both its folders, so the checks below
            // can tell its slot apart from slot 1.
            Gui::typeInto(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox), folder);
            Gui::typeInto(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox), folder);
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton), kCreated, Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox));
            QCOMPARE(entries(dialog), QStringList({"Smith, Jones site", "Second"}));
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton));
        };
        choose(MenuItem::CreateProject);
        QCOMPARE(stored("1_ProjectName"), QString("Smith, Jones site"));
        QCOMPARE(stored("1_ProjectFolder"), folder + "/web");
        // Slot 2, because the comma name still counts as filling slot 1.
        QCOMPARE(stored("2_ProjectName"), QString("Second"));
        QCOMPARE(stored("2_ProjectFolder"), folder);
    }

    // A settings file damaged by hand (a section without its "]", a line
    // that is no setting): the projects it holds are listed, a new one is
    // stored and written (nothing was ever written again before: every save
    // failed), and the file as it was is kept beside it, which is told.
    void damagedSettingsFile()
    {
        const QString file = Settings::FileName();
        QVERIFY(Settings::Sync());
        // A section header without its "]" and a stray line that is no setting. The file is
        // compared byte for byte with its kept copy at the end.
        const QByteArray damaged = "[Projects\n1_ProjectName=Home\n1_ProjectFolder=" + folder.toUtf8()
                                   + "\n1_ImageFolder=" + folder.toUtf8() + "\nthis line is no setting\n";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        // The settings are loaded again from the damaged file before start, so the start reads it
        // as the user would.
        Settings::UseFile(file);
        startWithoutDocument();
        QCOMPARE(mainMenuProjects(), QStringList({"Home"}));
        managerStep = [&](ProjectManagerDialog& dialog) {
            QCOMPARE(entries(dialog), QStringList({"Home"}));
            Gui::typeHere("Second");
            Gui::typeInto(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox), folder + "/web");
            Gui::typeInto(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox), folder + "/web/images");
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton), kCreated, Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox));
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton));
        };
        choose(MenuItem::CreateProject);
        // Forces the write that an exit would make. The two checks below then look at the real
        // file on disk.
        QVERIFY(Settings::SyncBeforeExit());
        // Told when the start first writes the file.
        QCOMPARE(prompts(), QStringList({"Some of the preferences in " + file
                                             + " could not be read: a line that is no setting, or text that is not UTF-8. The "
                                               "file was written anew with the rest; the file as it was is kept as "
                                             + file + ".damaged.",
                                         kCreated}));
        // A separate QSettings reads the written file. NoError shows that it now parses, and both
        // slots are present with their own folders.
        QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.status(), QSettings::NoError);
        QCOMPARE(written.value("Projects/1_ProjectName").toString(), QString("Home"));
        QCOMPARE(written.value("Projects/1_ProjectFolder").toString(), folder);
        QCOMPARE(written.value("Projects/2_ProjectName").toString(), QString("Second"));
        QCOMPARE(written.value("Projects/2_ProjectFolder").toString(), folder + "/web");
        QFile kept(file + ".damaged");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The kept copy holds exactly the bytes written above.
        QCOMPARE(kept.readAll(), damaged);
    }

    // The eleventh project is refused and slot 10 keeps its project; a
    // duplicate name is a project of its own.
    void theMaximumOfTenProjects()
    {
        // Nine slots are filled, so one create reaches the limit. This test keeps the default
        // start, so a document window is open and choose uses its Projects menu.
        for (int n = 1; n <= 9; ++n)
            store(n, QString("Site %1").arg(n), QString("/w%1").arg(n), QString("/i%1").arg(n));
        session.start();
        managerStep = [&](ProjectManagerDialog& dialog) {
            QCOMPARE(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->count(), 9);
            // "Site 1" repeats a listed name and is still accepted into the tenth slot with
            // kCreated. "Eleven" is then refused with kMaximum, and its boxes are left empty.
            for (const QString& name : {QString("Site 1"), QString("Eleven")}) {
                Gui::typeInto(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), name);
                Gui::typeInto(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox), "/new");
                Gui::typeInto(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox), "/new/img");
                Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton));
            }
            QCOMPARE(prompts(), QStringList({kCreated, kMaximum}));
            QCOMPARE(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->count(), 10);
            // Index 9 is the tenth item. The duplicate is appended at the end, not merged with the
            // first "Site 1".
            QCOMPARE(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->itemText(9), QString("Site 1"));
            QCOMPARE(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->currentText(), QString());
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString());
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), QString());
            QVERIFY(hasFocus(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)));
            // Escape closes the dialog. The created project stays stored even so, as the slot 10
            // checks below show.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        };
        choose(MenuItem::NewProject);
        QCOMPARE(stored("10_ProjectName"), QString("Site 1"));
        QCOMPARE(stored("10_ProjectFolder"), QString("/new"));
        QCOMPARE(stored("10_ImageFolder"), QString("/new/img"));
        // No eleventh slot was written.
        QCOMPARE(stored("11_ProjectName"), QString("<missing>"));
        // Both File menus list the first five projects, the fifth included.
        const QStringList firstFive({"Site 1", "Site 2", "Site 3", "Site 4", "Site 5"});
        QVERIFY(session.active());
        QCOMPARE(documentMenuProjects(session.active()), firstFive);
        QCOMPARE(mainMenuProjects(), firstFive);
    }

    // Remove asks first; No keeps everything, Yes moves the later projects
    // up, and every project menu follows when the dialog closes.
    void removeAsksFirst()
    {
        // "Beta & Co" tests the ampersand. A QAction text treats a single & as a mnemonic marker,
        // so the menu item shows it doubled, while the combo box keeps the raw name.
        store(1, "Alpha", "/a", "/a/img");
        store(2, "Beta & Co", "/b", "/b/img");
        store(3, "Gamma", "/g", "/g/img");
        session.start();
        DocumentWindow* first = session.active();
        QVERIFY(first);
        // A second document window, so the test can show that every open window's Projects menu
        // follows a removal.
        DocumentWindow* second = NewDocument("HTML");
        QCOMPARE(documentMenuProjects(second), QStringList({"Alpha", "Beta && Co", "Gamma"}));
        managerStep = [&](ProjectManagerDialog& dialog) {
            QVERIFY(Gui::choose(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Beta & Co"));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString("/b"));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), QString("/b/img"));
            // The answer is set before the click that asks the question. The scripted UI replies
            // with it instead of waiting for a user.
            ui().answerMessage(MbNo);
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton));
            QCOMPARE(ui().lastMessage(), kRemove);
            QCOMPARE(ui().messages.back().style, int(MbYesNo));
            QCOMPARE(entries(dialog), QStringList({"Alpha", "Beta & Co", "Gamma"}));
            QCOMPARE(stored("2_ProjectName"), QString("Beta & Co"));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString("/b"));

            // With Yes the project leaves the list, and the name and folder boxes are emptied.
            ui().answerMessage(MbYes);
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton));
            QCOMPARE(entries(dialog), QStringList({"Alpha", "Gamma"}));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString());
            QCOMPARE(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox)->currentText(), QString());

            // A name that is not in the list: nothing to ask about.
            ui().messages.clear();
            // After the removal the name box is empty, so Remove has no project to ask about and
            // shows kSelect.
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton), kSelect, nullptr);
            Gui::typeInto(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Delta");
            // "Delta" is not a listed name, so Remove again shows kSelect and no Yes/No question.
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton), kSelect, nullptr);
            QCOMPARE(ui().messages.size(), 2);
            // A listed name typed in full is that project.
            Gui::typeInto(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Gamma");
            // No new answerMessage call is made before this click, yet Gamma is removed, as the
            // next check shows.
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton));
            QCOMPARE(ui().lastMessage(), kRemove);
            QCOMPARE(entries(dialog), QStringList({"Alpha"}));
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton));
        };
        choose(MenuItem::NewProject);
        QCOMPARE(stored("1_ProjectName"), QString("Alpha"));
        // Gamma had moved up into slot 2 after Beta was removed. Its removal then left slot 2
        // empty, and slot 3 was cleared when the list moved up.
        QCOMPARE(stored("2_ProjectName"), QString("<missing>"));
        QCOMPARE(stored("3_ProjectName"), QString("<missing>"));
        // The folder keys of a freed slot are removed too, not only its name.
        QCOMPARE(stored("3_ProjectFolder"), QString("<missing>"));
        for (DocumentWindow* form : {first, second}) {
            QCOMPARE(documentMenuProjects(form), QStringList({"Alpha"}));
            QVERIFY(form->Action(MenuItem::Numbered(MenuItem::RecentProject, 0))->isVisible());
        }
        QCOMPARE(mainMenuProjects(), QStringList({"Alpha"}));

        // The last one removed: no items, no separator.
        managerStep = [&](ProjectManagerDialog& dialog) {
            // Removing the only project leaves no name in slot 1 and hides item 0 in both the
            // document menu and the main window menu.
            QVERIFY(Gui::choose(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Alpha"));
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton));
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton));
        };
        choose(MenuItem::NewProject);
        // Read with no default, so an absent key reads as empty.
        QVERIFY(Settings::Read("Projects", "1_ProjectName").isEmpty());
        QCOMPARE(documentMenuProjects(first), QStringList());
        QVERIFY(!first->Action(MenuItem::Numbered(MenuItem::RecentProject, 0))->isVisible());
        QVERIFY(!session.window->FrameAction(MenuItem::Numbered(MenuItem::RecentProject, 0))->isVisible());
    }

    // Open mode: only a listed project opens; it sets both folders and the
    // Save As folder and closes the dialog.
    void openSetsTheFolders()
    {
        store(1, "Alpha", "/a", "/a/img");
        store(2, "Beta", folder + "/web", folder + "/web/images");
        session.start();
        // These values let the test show that only a successful Open changes the folders. A
        // refused Open leaves "/before" in place, as checked inside the step.
        prefs.WorkingDirectory = "/before";
        prefs.ImageDirectory = "/before/img";
        bool opened = false;
        managerStep = [&](ProjectManagerDialog& dialog) {
            QVERIFY(dialog.IsOpenMode());
            // Open mode disables creating, removing and both Browse buttons, and makes both folder
            // boxes read-only.
            for (QWidget* w : {static_cast<QWidget*>(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CreateButton)), static_cast<QWidget*>(Gui::child<QPushButton>(dialog, ProjectManagerDialog::DeleteButton)),
                               static_cast<QWidget*>(Gui::child<QToolButton>(dialog, ProjectManagerDialog::BrowsePageFolderButton)), static_cast<QWidget*>(Gui::child<QToolButton>(dialog, ProjectManagerDialog::BrowseImageFolderButton))})
                QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
            QVERIFY(Gui::child<QPushButton>(dialog, ProjectManagerDialog::OpenButton)->isEnabled());
            QCOMPARE(Gui::child<QPushButton>(dialog, ProjectManagerDialog::OpenButton)->text(), QString("&Open Project"));
            QCOMPARE(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton)->text(), QString("&Cancel"));
            QVERIFY(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->isReadOnly() && Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->isReadOnly());
            QCOMPARE(entries(dialog), QStringList({"Alpha", "Beta"}));
            Steps::grab(dialog, "ProjectManager-open");

            // Open with no name shows kSelect, and the dialog stays open.
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::OpenButton), kSelect, nullptr);
            QVERIFY(dialog.isVisible());
            // Choosing fills the boxes; typing another name empties them.
            QVERIFY(Gui::choose(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Alpha"));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString("/a"));
            // "Alphabet" only begins with a listed name, so it matches no project. The boxes are
            // emptied and Open refuses it.
            Gui::typeInto(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Alphabet");
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString());
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), QString());
            clickMessage(Gui::child<QPushButton>(dialog, ProjectManagerDialog::OpenButton), kSelect, nullptr);
            QVERIFY(dialog.isVisible());
            QCOMPARE(prefs.WorkingDirectory, QString("/before"));

            QVERIFY(Gui::choose(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Beta"));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), folder + "/web/images");
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::OpenButton));
            // Read inside the step, before the handler hides the dialog. A hidden, accepted dialog
            // here proves that Open itself closed it.
            opened = dialog.result() == QDialog::Accepted && !dialog.isVisible();
        };
        choose(MenuItem::OpenProject);
        QVERIFY(opened);
        QCOMPARE(prefs.WorkingDirectory, folder + "/web");
        QCOMPARE(prefs.ImageDirectory, folder + "/web/images");
        // The Save As folder is set to the project's page folder.
        QCOMPARE(shared.LastSaveFolder, folder + "/web");
        // Nothing of it is stored.
        QCOMPARE(stored("1_ProjectFolder"), QString("/a"));

        // From the main window's menu, a listed name typed in full opens that project.
        session.stop();
        // The session is restarted with no document, so choose reaches Open through the main
        // window's frame menu.
        Settings::Save("Miscellaneous", "StartNewDoc", "0");
        session.start();
        managerStep = [&](ProjectManagerDialog& dialog) {
            QVERIFY(dialog.IsOpenMode());
            Gui::typeInto(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Alpha");
            // Return, with the focus in the name box, opens the typed project, as the preference
            // checks below show.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        choose(MenuItem::OpenProject);
        QCOMPARE(prefs.WorkingDirectory, QString("/a"));
        QCOMPARE(prefs.ImageDirectory, QString("/a/img"));
        QCOMPARE(shared.LastSaveFolder, QString("/a"));
    }

    // The folder boxes: a chosen project's folders go when another name is
    // typed, typed ones stay; the chooser starts at the folder chosen last,
    // and its Cancel empties the box.
    void folderBoxes()
    {
        store(1, "Alpha", "/a", "/a/img");
        session.start();
        const QString web = folder + "/web";
        QStringList startFolders;
        managerStep = [&](ProjectManagerDialog& dialog) {
            // Choosing Alpha fills both boxes. Typing "Other" then empties them, because a chosen
            // project's folders belong to that name.
            QVERIFY(Gui::choose(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Alpha"));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), QString("/a/img"));
            Gui::typeInto(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Other");
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString());
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::ImageFolderBox)->text(), QString());
            // A folder typed by hand is kept when the name changes, unlike folders that came from
            // a chosen project.
            Gui::typeInto(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox), "/typed");
            Gui::typeInto(Gui::child<QComboBox>(dialog, ProjectManagerDialog::ProjectNameBox), "Other site");
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString("/typed"));

            // The chooser: a folder opened by double-click, then OK.
            folderStep = [&](ChooseFolderDialog& chooser) {
                // Records the folder the chooser starts in. The check after choose expects it to
                // be QDir::currentPath() on the first use.
                startFolders << Gui::child<QLineEdit>(chooser, ChooseFolderDialog::FolderBox)->text();
                Gui::typeInto(Gui::child<QLineEdit>(chooser, ChooseFolderDialog::FolderBox), web);
                // Return accepts the chooser with the typed path, which then fills the page folder
                // box.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            };
            Gui::click(Gui::child<QToolButton>(dialog, ProjectManagerDialog::BrowsePageFolderButton));
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), web);
            // The next use starts there; Cancel empties the box.
            folderStep = [&](ChooseFolderDialog& chooser) {
                // The second start folder is read from the folder list's path. The check below
                // also expects the chooser's box to show the folder chosen last.
                startFolders << Gui::child<DirListBox>(chooser, ChooseFolderDialog::FolderList)->Path();
                QCOMPARE(Gui::child<QLineEdit>(chooser, ChooseFolderDialog::FolderBox)->text(), web);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            };
            Gui::click(Gui::child<QToolButton>(dialog, ProjectManagerDialog::BrowsePageFolderButton));
            // Cancel empties both the page folder box and shared.DirFormPath.
            QCOMPARE(Gui::child<QLineEdit>(dialog, ProjectManagerDialog::PageFolderBox)->text(), QString());
            QCOMPARE(shared.DirFormPath, QString());
            // Help.
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::HelpButton));
            // The help window is looked up by name among the main window's children. It must be
            // showing the project manager's topic.
            auto* help = session.window->findChild<HelpWindow*>(HelpWindow::WindowName);
            QVERIFY(help && help->isVisible());
            QCOMPARE(help->Topic(), kProjectManagerHelpTopic);
            QVERIFY(HelpWindow::PageFor(kProjectManagerHelpTopic).endsWith("/1001.html"));
            help->hide();
            // The dialog is made active again after help hides, so the Cancel click goes to the
            // dialog.
            QApplication::setActiveWindow(&dialog);
            Gui::click(Gui::child<QPushButton>(dialog, ProjectManagerDialog::CancelButton));
        };
        choose(MenuItem::NewProject);
        // One start folder is recorded per Browse click: the current directory first, then the web
        // folder chosen by the first click.
        QCOMPARE(startFolders, QStringList({QDir::currentPath(), web}));
        // Typing and browsing store nothing: no second slot is ever written.
        QCOMPARE(stored("2_ProjectName"), QString("<missing>"));
    }
};

CORVANE_TEST_MAIN(TestProjectManager)
#include "test_projectmanager.moc"
