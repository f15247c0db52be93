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
const QString kSelectProject = QStringLiteral("Select a Project from the List");

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& image, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(ResourcePath(image)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tip);
    button->setAutoRaise(false);
    return button;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    return l;
}
} // namespace

ProjectManagerDialog::ProjectManagerDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProjectManager"));
    setWindowTitle(QStringLiteral("Project Manager"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kProjectManagerHelpTopic);

    lblTitle = new QLabel(QStringLiteral("Select a Project to open, specify folder names to create a Project or "
                                         "delete an existing Project name (deleting the Project will not delete "
                                         "your HTML files or images)."),
                          this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(true);

    propertiesGroup = new QGroupBox(QStringLiteral("Project Properties"), this);
    propertiesGroup->setObjectName(QStringLiteral("Frame1"));

    comboProjectName = new QComboBox(propertiesGroup);
    comboProjectName->setObjectName(QStringLiteral("comboProjectName"));
    comboProjectName->setEditable(true);
    comboProjectName->setInsertPolicy(QComboBox::NoInsert);
    comboProjectName->setCompleter(nullptr);   // a new name is typed as it stands
    comboProjectName->setToolTip(QStringLiteral("Select/type the name of a project"));
    txtProjectFolder = new QLineEdit(propertiesGroup);
    txtProjectFolder->setObjectName(QStringLiteral("txtProjectFolder"));
    txtProjectFolder->setToolTip(QStringLiteral("This is the folder where you store your HTML files"));
    txtImageFolder = new QLineEdit(propertiesGroup);
    txtImageFolder->setObjectName(QStringLiteral("txtImageFolder"));
    txtImageFolder->setToolTip(QStringLiteral("This is the folder where you store your images"));
    btnProjectFolder = pictureButton(propertiesGroup, "btnProjectFolder", QStringLiteral("images/browse.png"),
                                     QStringLiteral("Browse for folder..."));
    btnImageFolder = pictureButton(propertiesGroup, "btnImageFolder", QStringLiteral("images/browse.png"),
                                   QStringLiteral("Browse for folder..."));
    for (QToolButton* button : {btnProjectFolder, btnImageFolder})
        button->setFixedSize(txtProjectFolder->sizeHint().height() + 4, txtProjectFolder->sizeHint().height());
    nameLabel = label(propertiesGroup, "Label1", QStringLiteral("Project Name:"), comboProjectName);
    pageFolderLabel = label(propertiesGroup, "Label3", QStringLiteral("Web Page Folder:"), txtProjectFolder);
    imageFolderLabel = label(propertiesGroup, "Label8", QStringLiteral("Image Folder:"), txtImageFolder);

    auto* grid = new QGridLayout(propertiesGroup);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(comboProjectName, 0, 1);
    grid->addWidget(pageFolderLabel, 1, 0);
    grid->addWidget(txtProjectFolder, 1, 1);
    grid->addWidget(btnProjectFolder, 1, 2);
    grid->addWidget(imageFolderLabel, 2, 0);
    grid->addWidget(txtImageFolder, 2, 1);
    grid->addWidget(btnImageFolder, 2, 2);
    grid->setColumnStretch(1, 1);
    comboProjectName->setMinimumWidth(TwipsToPixels(4200));

    auto button = [this](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setMinimumWidth(TwipsToPixels(1500));
        b->setAutoDefault(false);
        return b;
    };
    btnCreate = button("btnCreate", QStringLiteral("C&reate Project"), QStringLiteral("Create a Project"));
    btnDelete = button("btnDelete", QStringLiteral("&Remove Project"), QStringLiteral("Remove the Project name from the list"));
    btnOpen = button("btnOpen", QStringLiteral("&Open Project"), QStringLiteral("Click here to open the selected project"));
    btnCancel = button("btnCancel", QStringLiteral("&Cancel"), QString());
    helpButton = MakeHelpButton(this, QStringLiteral("Command20"), QStringLiteral("Click here for help..."));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCreate);
    buttons->addWidget(btnDelete);
    buttons->addStretch(1);
    buttons->addSpacing(TwipsToPixels(300));
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnCancel);
    buttons->addWidget(helpButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(180), TwipsToPixels(150), TwipsToPixels(180), TwipsToPixels(150));
    layout->setSpacing(TwipsToPixels(150));
    layout->addWidget(lblTitle);
    layout->addWidget(propertiesGroup);
    layout->addLayout(buttons);
    lblTitle->setMinimumWidth(TwipsToPixels(6600));

    // Each folder box is followed by its browse button.
    setTabOrder(comboProjectName, txtProjectFolder);
    setTabOrder(txtProjectFolder, btnProjectFolder);
    setTabOrder(btnProjectFolder, txtImageFolder);
    setTabOrder(txtImageFolder, btnImageFolder);
    setTabOrder(btnImageFolder, btnCreate);

    connect(comboProjectName, &QComboBox::activated, this, &ProjectManagerDialog::showChosenProject);
    connect(comboProjectName->lineEdit(), &QLineEdit::textEdited, this, &ProjectManagerDialog::forgetListedFolders);
    // Folders the user types are the user's own: a new name leaves them.
    for (QLineEdit* box : {txtProjectFolder, txtImageFolder})
        connect(box, &QLineEdit::textEdited, this, [this] { foldersFromList_ = false; });
    connect(btnProjectFolder, &QToolButton::clicked, this, &ProjectManagerDialog::browseForPageFolder);
    connect(btnImageFolder, &QToolButton::clicked, this, &ProjectManagerDialog::browseForImageFolder);
    connect(btnCreate, &QPushButton::clicked, this, &ProjectManagerDialog::createProject);
    connect(btnDelete, &QPushButton::clicked, this, &ProjectManagerDialog::deleteProject);
    connect(btnOpen, &QPushButton::clicked, this, &ProjectManagerDialog::openProject);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ProjectManagerDialog::Open(bool openMode)
{
    ProjectManagerDialog dialog(HostChrome().MainWidget());
    dialog.prepare(openMode);
    Ui::ExecDialog(dialog);
    // The project menus show the list as it now stands.
    LoadProjectMenu();
}

void ProjectManagerDialog::prepare(bool openMode)
{
    openMode_ = openMode;
    RefreshProjectList();
    if (openMode_) {
        for (QWidget* w : {static_cast<QWidget*>(btnCreate), static_cast<QWidget*>(btnDelete),
                           static_cast<QWidget*>(btnImageFolder), static_cast<QWidget*>(btnProjectFolder)})
            w->setEnabled(false);
        btnOpen->setEnabled(true);
        btnOpen->setText(QStringLiteral("&Open Project"));
        btnOpen->setDefault(true);
        // Open mode shows a stored project's folders; they are not edited here.
        txtProjectFolder->setReadOnly(true);
        txtImageFolder->setReadOnly(true);
    } else {
        btnCreate->setEnabled(true);
        btnDelete->setEnabled(true);
        btnOpen->setEnabled(false);
        btnCancel->setText(QStringLiteral("E&xit"));
        btnCreate->setDefault(true);
    }
    clearFolders();
    comboProjectName->setFocus();
    adjustSize();
}

void ProjectManagerDialog::RefreshProjectList()
{
    comboProjectName->clear();
    ProjectList projects(ProjectList::Stored());
    // Each entry keeps its slot number.
    for (int slot : projects.TakenSlots())
        comboProjectName->addItem(projects.At(slot).name, slot);
    comboProjectName->setCurrentIndex(-1);
    comboProjectName->setEditText(QString());
}

void ProjectManagerDialog::showChosenProject(int index)
{
    showSlot(index < 0 ? 0 : comboProjectName->itemData(index).toInt());
}

void ProjectManagerDialog::forgetListedFolders()
{
    // A typed name names no chosen entry: the folders of the entry chosen
    // before go; folders the user typed stay.
    if (foldersFromList_)
        clearFolders();
}

void ProjectManagerDialog::browseForPageFolder()
{
    txtProjectFolder->setText(ChooseFolderDialog::Choose(this));
    foldersFromList_ = false;
}

void ProjectManagerDialog::browseForImageFolder()
{
    txtImageFolder->setText(ChooseFolderDialog::Choose(this));
    foldersFromList_ = false;
}

void ProjectManagerDialog::createProject()
{
    const QString name = comboProjectName->currentText();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter a name for your Project in the input box below."));
        comboProjectName->setFocus();
        return;
    }
    if (txtProjectFolder->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter or browse for a Project folder."));
        txtProjectFolder->setFocus();
        return;
    }
    if (txtImageFolder->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter or browse for the Project's image folder."));
        txtImageFolder->setFocus();
        return;
    }
    ProjectList projects(ProjectList::Stored());
    if (projects.Create({name, txtProjectFolder->text(), txtImageFolder->text()}) > 0)
        Ui::MsgBox(QStringLiteral("Your Project was created successfully."));
    else
        Ui::MsgBox(QStringLiteral("You have the maximum of 10 Projects in your Project list.  Please delete one "
                                  "before attempting to add another Project."));
    RefreshProjectList();
    clearFolders();
    comboProjectName->setFocus();
}

void ProjectManagerDialog::deleteProject()
{
    const int slot = namedSlot();
    // Nothing is asked about a name that is not in the list.
    if (comboProjectName->currentText().isEmpty() || slot == 0) {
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
    comboProjectName->setFocus();
}

void ProjectManagerDialog::openProject()
{
    if (!openMode_) {
        reject();
        return;
    }
    const int slot = namedSlot();
    // Only a listed project is opened.
    if (comboProjectName->currentText().isEmpty() || slot == 0) {
        Ui::MsgBox(kSelectProject);
        return;
    }
    if (!foldersFromList_)
        showSlot(slot);
    prefs.WorkingDirectory = txtProjectFolder->text();
    prefs.ImageDirectory = txtImageFolder->text();
    shared.LastSaveFolder = prefs.WorkingDirectory;
    // The side bar's file list goes to the working folder.
    HostFileList().SetFileListFolder(prefs.WorkingDirectory);
    HostFileList().RefreshFileList();
    accept();
}

int ProjectManagerDialog::namedSlot() const
{
    const QString text = comboProjectName->currentText();
    const int current = comboProjectName->currentIndex();
    if (current >= 0 && comboProjectName->itemText(current) == text)
        return comboProjectName->itemData(current).toInt();
    const int typed = comboProjectName->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return typed >= 0 ? comboProjectName->itemData(typed).toInt() : 0;
}

void ProjectManagerDialog::showSlot(int slot)
{
    const Project project = ProjectList(ProjectList::Stored()).At(slot);
    txtProjectFolder->setText(project.folder);
    txtImageFolder->setText(project.imageFolder);
    foldersFromList_ = slot > 0;
}

void ProjectManagerDialog::clearFolders()
{
    txtProjectFolder->clear();
    txtImageFolder->clear();
    foldersFromList_ = false;
}
