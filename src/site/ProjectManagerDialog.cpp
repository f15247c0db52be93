/*
 * Lets the user choose, create or remove a stored project (a name, a web page folder and an image
 * folder) and, in open mode, makes the chosen project's folders the working and image folders.
 * Open builds the dialog, prepare sets it up for open or manage mode, and the dialog then runs
 * modally. Each item of the name box carries its slot number in the stored list as data; namedSlot
 * maps the name box's text back to a slot, 0 meaning no listed project. foldersFromList_ is true
 * only while the folder boxes show a stored entry's folders, and it decides whether typing a name
 * clears them and whether opening reloads them.
 */
#include "site/ProjectManagerDialog.h"

#include "core/DialogParts.h"
#include "core/ChooseFolderDialog.h"
#include "core/FileListHost.h"
#include "core/Folders.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "core/WidgetBuilders.h"
#include "editor/RecentFiles.h"
#include "core/ProjectList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shown by both delete and open when the name box names no listed project.
const QString kSelectProject = QStringLiteral("Select a Project from the List");

// A tool button with a 16-pixel icon from the resources; with auto-raise off it keeps a button's
// frame.
QToolButton* pictureButton(QWidget* parent, QLatin1StringView name, const QString& image, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(ResourcePath(image)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tip);
    button->setAutoRaise(false);
    return button;
}

} // namespace

// Builds and lays out the widgets and connects them; the buttons' enabled states, captions and
// default button are set later by prepare.
ProjectManagerDialog::ProjectManagerDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Project Manager"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kProjectManagerHelpTopic);

    titleLabel = new QLabel(QStringLiteral("Select a Project to open, specify folder names to create a Project or "
                                         "delete an existing Project name (deleting the Project will not delete "
                                         "your HTML files or images)."),
                          this);
    titleLabel->setObjectName(TitleLabel);
    titleLabel->setWordWrap(true);

    propertiesGroup = new QGroupBox(QStringLiteral("Project Properties"), this);
    propertiesGroup->setObjectName(PropertiesGroup);

    projectNameBox = new QComboBox(propertiesGroup);
    projectNameBox->setObjectName(ProjectNameBox);
    projectNameBox->setEditable(true);
    // Pressing Enter on a typed name adds no item: the list holds only stored projects, and a new
    // one is added through createProject and the stored list.
    projectNameBox->setInsertPolicy(QComboBox::NoInsert);
    projectNameBox->setCompleter(nullptr);   // a new name is typed as it stands
    projectNameBox->setToolTip(QStringLiteral("Select/type the name of a project"));
    pageFolderBox = new QLineEdit(propertiesGroup);
    pageFolderBox->setObjectName(PageFolderBox);
    pageFolderBox->setToolTip(QStringLiteral("This is the folder where you store your HTML files"));
    imageFolderBox = new QLineEdit(propertiesGroup);
    imageFolderBox->setObjectName(ImageFolderBox);
    imageFolderBox->setToolTip(QStringLiteral("This is the folder where you store your images"));
    browsePageFolderButton = pictureButton(propertiesGroup, BrowsePageFolderButton, QStringLiteral("images/browse.png"),
                                     QStringLiteral("Browse for folder..."));
    browseImageFolderButton = pictureButton(propertiesGroup, BrowseImageFolderButton, QStringLiteral("images/browse.png"),
                                   QStringLiteral("Browse for folder..."));
    // Each browse button is as tall as a folder box's size hint and four pixels wider.
    for (QToolButton* button : {browsePageFolderButton, browseImageFolderButton})
        button->setFixedSize(pageFolderBox->sizeHint().height() + 4, pageFolderBox->sizeHint().height());
    nameLabel = WidgetBuilders::label(propertiesGroup, NameLabel, QStringLiteral("Project Name:"), projectNameBox);
    pageFolderLabel =
        WidgetBuilders::label(propertiesGroup, PageFolderLabel, QStringLiteral("Web Page Folder:"), pageFolderBox);
    imageFolderLabel =
        WidgetBuilders::label(propertiesGroup, ImageFolderLabel, QStringLiteral("Image Folder:"), imageFolderBox);

    auto* grid = new QGridLayout(propertiesGroup);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(projectNameBox, 0, 1);
    grid->addWidget(pageFolderLabel, 1, 0);
    grid->addWidget(pageFolderBox, 1, 1);
    grid->addWidget(browsePageFolderButton, 1, 2);
    grid->addWidget(imageFolderLabel, 2, 0);
    grid->addWidget(imageFolderBox, 2, 1);
    grid->addWidget(browseImageFolderButton, 2, 2);
    grid->setColumnStretch(1, 1);
    // Minimum widths, spacing and margins are given in twips and converted to pixels.
    projectNameBox->setMinimumWidth(TwipsToPixels(4200));

    auto button = [this](QLatin1StringView name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setMinimumWidth(TwipsToPixels(1500));
        // With auto-default off, a focused button does not take Enter; only the button prepare
        // makes the default does.
        b->setAutoDefault(false);
        return b;
    };
    createButton = button(CreateButton, QStringLiteral("C&reate Project"), QStringLiteral("Create a Project"));
    deleteButton = button(DeleteButton, QStringLiteral("&Remove Project"), QStringLiteral("Remove the Project name from the list"));
    openButton = button(OpenButton, QStringLiteral("&Open Project"), QStringLiteral("Click here to open the selected project"));
    cancelButton = button(CancelButton, QStringLiteral("&Cancel"), QString());
    helpButton = MakeHelpButton(this, HelpButton, QStringLiteral("Click here for help..."));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    buttons->addSpacing(TwipsToPixels(300));
    buttons->addWidget(openButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(180), TwipsToPixels(150), TwipsToPixels(180), TwipsToPixels(150));
    layout->setSpacing(TwipsToPixels(150));
    layout->addWidget(titleLabel);
    layout->addWidget(propertiesGroup);
    layout->addLayout(buttons);
    titleLabel->setMinimumWidth(TwipsToPixels(6600));

    // Each folder box is followed by its browse button.
    setTabOrder(projectNameBox, pageFolderBox);
    setTabOrder(pageFolderBox, browsePageFolderButton);
    setTabOrder(browsePageFolderButton, imageFolderBox);
    setTabOrder(imageFolderBox, browseImageFolderButton);
    setTabOrder(browseImageFolderButton, createButton);

    // activated comes only from the user's choice, not from RefreshProjectList's reset of the
    // current index.
    connect(projectNameBox, &QComboBox::activated, this, &ProjectManagerDialog::showChosenProject);
    // textEdited comes only from typing, not from setEditText, so a refresh clears nothing.
    connect(projectNameBox->lineEdit(), &QLineEdit::textEdited, this, &ProjectManagerDialog::forgetListedFolders);
    // Folders the user types are the user's own: a new name leaves them.
    for (QLineEdit* box : {pageFolderBox, imageFolderBox})
        connect(box, &QLineEdit::textEdited, this, [this] { foldersFromList_ = false; });
    connect(browsePageFolderButton, &QToolButton::clicked, this, &ProjectManagerDialog::browseForPageFolder);
    connect(browseImageFolderButton, &QToolButton::clicked, this, &ProjectManagerDialog::browseForImageFolder);
    connect(createButton, &QPushButton::clicked, this, &ProjectManagerDialog::createProject);
    connect(deleteButton, &QPushButton::clicked, this, &ProjectManagerDialog::deleteProject);
    connect(openButton, &QPushButton::clicked, this, &ProjectManagerDialog::openProject);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog lives on the stack for the modal run. The project menu is reloaded however the dialog
// ends, since create and delete change the stored list without closing it.
void ProjectManagerDialog::Open(bool openMode)
{
    ProjectManagerDialog dialog(HostChrome().MainWidget());
    dialog.prepare(openMode);
    Ui::ExecDialog(dialog);
    // The project menus show the list as it now stands.
    LoadProjectMenu();
}

// Open mode disables create, delete and both browse buttons, and makes Open the default; manage
// mode disables Open, makes Create the default and captions Cancel as Exit.
void ProjectManagerDialog::prepare(bool openMode)
{
    openMode_ = openMode;
    // The list is filled before clearFolders, so the dialog starts with no name chosen and empty,
    // not-listed folders.
    RefreshProjectList();
    if (openMode_) {
        for (QWidget* w : {static_cast<QWidget*>(createButton), static_cast<QWidget*>(deleteButton),
                           static_cast<QWidget*>(browseImageFolderButton), static_cast<QWidget*>(browsePageFolderButton)})
            w->setEnabled(false);
        openButton->setEnabled(true);
        openButton->setText(QStringLiteral("&Open Project"));
        openButton->setDefault(true);
        // Open mode shows a stored project's folders; they are not edited here.
        pageFolderBox->setReadOnly(true);
        imageFolderBox->setReadOnly(true);
    } else {
        createButton->setEnabled(true);
        deleteButton->setEnabled(true);
        openButton->setEnabled(false);
        cancelButton->setText(QStringLiteral("E&xit"));
        createButton->setDefault(true);
    }
    clearFolders();
    projectNameBox->setFocus();
    adjustSize();
}

// Reloads the stored list each time, so a create or remove shows at once; index -1 and an empty
// edit text leave no project chosen.
void ProjectManagerDialog::RefreshProjectList()
{
    projectNameBox->clear();
    ProjectList projects(ProjectList::Stored());
    // Each entry keeps its slot number.
    for (int slot : projects.TakenSlots())
        projectNameBox->addItem(projects.At(slot).name, slot);
    projectNameBox->setCurrentIndex(-1);
    projectNameBox->setEditText(QString());
}

// A negative index, with no item chosen, is shown as slot 0.
void ProjectManagerDialog::showChosenProject(int index)
{
    showSlot(index < 0 ? 0 : projectNameBox->itemData(index).toInt());
}

// Runs on every typed character; once the listed folders are cleared, foldersFromList_ is false
// and later typing leaves the boxes alone.
void ProjectManagerDialog::forgetListedFolders()
{
    // A typed name names no chosen entry: the folders of the entry chosen
    // before go; folders the user typed stay.
    if (foldersFromList_)
        clearFolders();
}

// The box takes whatever the chooser returns, and the folders count as the user's own from then
// on.
void ProjectManagerDialog::browseForPageFolder()
{
    pageFolderBox->setText(ChooseFolderDialog::Choose(this));
    foldersFromList_ = false;
}

void ProjectManagerDialog::browseForImageFolder()
{
    imageFolderBox->setText(ChooseFolderDialog::Choose(this));
    foldersFromList_ = false;
}

// Checks the name, then the page folder, then the image folder, and focuses the first that is
// empty. A Create result above 0 is reported as success; any other is reported as a full list. The
// list is then reloaded and the folders cleared, so the new entry is listed but not chosen.
void ProjectManagerDialog::createProject()
{
    const QString name = projectNameBox->currentText();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter a name for your Project in the input box below."));
        projectNameBox->setFocus();
        return;
    }
    if (pageFolderBox->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter or browse for a Project folder."));
        pageFolderBox->setFocus();
        return;
    }
    if (imageFolderBox->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter or browse for the Project's image folder."));
        imageFolderBox->setFocus();
        return;
    }
    ProjectList projects(ProjectList::Stored());
    if (projects.Create({name, pageFolderBox->text(), imageFolderBox->text()}) > 0)
        Ui::MsgBox(QStringLiteral("Your Project was created successfully."));
    else
        Ui::MsgBox(QStringLiteral("You have the maximum of 10 Projects in your Project list.  Please delete one "
                                  "before attempting to add another Project."));
    RefreshProjectList();
    clearFolders();
    projectNameBox->setFocus();
}

// Only a name that maps to a listed slot is removed, and only after a Yes; Remove is given the
// slot, so two entries of different names never mix.
void ProjectManagerDialog::deleteProject()
{
    const int slot = namedSlot();
    // Nothing is asked about a name that is not in the list.
    if (projectNameBox->currentText().isEmpty() || slot == 0) {
        Ui::MsgBox(kSelectProject);
        return;
    }
    if (Ui::MsgBox(QStringLiteral("Are you sure you want to delete this Project?  HTML files and images will NOT "
                                  "be deleted.  ONLY the Project name will be deleted."),
                   MbYesNo) != MbYes)
        return;
    ProjectList projects(ProjectList::Stored());
    projects.Remove(slot);
    RefreshProjectList();
    clearFolders();
    projectNameBox->setFocus();
}

// In manage mode the Open button only closes the dialog as cancelled.
void ProjectManagerDialog::openProject()
{
    if (!openMode_) {
        reject();
        return;
    }
    const int slot = namedSlot();
    // Only a listed project is opened.
    if (projectNameBox->currentText().isEmpty() || slot == 0) {
        Ui::MsgBox(kSelectProject);
        return;
    }
    // A name typed exactly as listed, without choosing it, left the folder boxes empty
    // (foldersFromList_ false); the stored folders are loaded here so the preferences get the
    // entry's own folders.
    if (!foldersFromList_)
        showSlot(slot);
    // The page folder becomes the working folder and the last save folder, the image folder the
    // image folder.
    prefs.WorkingDirectory = pageFolderBox->text();
    prefs.ImageDirectory = imageFolderBox->text();
    shared.LastSaveFolder = prefs.WorkingDirectory;
    // The side bar's file list goes to the working folder.
    HostFileList().SetFileListFolder(prefs.WorkingDirectory);
    HostFileList().RefreshFileList();
    accept();
}

// The current item counts only while its text still equals the edit text; otherwise an exact,
// case-sensitive match is looked for. Example: after choosing "Home" (slot 3) and typing "Homes",
// the current item reads "Home", no item reads "Homes", and the result is 0.
int ProjectManagerDialog::namedSlot() const
{
    const QString text = projectNameBox->currentText();
    const int current = projectNameBox->currentIndex();
    if (current >= 0 && projectNameBox->itemText(current) == text)
        return projectNameBox->itemData(current).toInt();
    const int typed = projectNameBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return typed >= 0 ? projectNameBox->itemData(typed).toInt() : 0;
}

// Reads the stored list afresh; foldersFromList_ becomes true only for a slot above 0, so showing
// slot 0 leaves the folders as the user's own.
void ProjectManagerDialog::showSlot(int slot)
{
    const Project project = ProjectList(ProjectList::Stored()).At(slot);
    pageFolderBox->setText(project.folder);
    imageFolderBox->setText(project.imageFolder);
    foldersFromList_ = slot > 0;
}

// Empty boxes hold no entry's folders, so foldersFromList_ is reset with them.
void ProjectManagerDialog::clearFolders()
{
    pageFolderBox->clear();
    imageFolderBox->clear();
    foldersFromList_ = false;
}
