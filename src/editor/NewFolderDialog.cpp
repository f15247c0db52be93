/*
 * A dialog that creates a folder by name inside the folder the host's file list currently shows,
 * then switches the file list to the new folder. showFileListFolder sets the drive and folder
 * lists to that folder before the dialog is used. OK runs createFolder, and choosing a drive moves
 * the folder list through goToChosenDrive.
 */
#include "editor/NewFolderDialog.h"

#include "core/DialogParts.h"
#include "core/FileControls.h"
#include "core/FileListHost.h"
#include "core/Folders.h"
#include "core/Ui.h"
#include "editor/ListedFileOperations.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewFolderDialog::NewFolderDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Create Folder"));
    driveBox = new DriveListBox(this);
    driveBox->setObjectName(DriveBox);
    folderList = new DirListBox(this);
    folderList->setObjectName(FolderList);
    folderList->setMinimumSize(260, 180);
    nameLabel = new QLabel(QStringLiteral("Type name of new folder here -->"), this);
    nameLabel->setObjectName(NameLabel);
    folderNameBox = new QLineEdit(this);
    folderNameBox->setObjectName(FolderNameBox);
    DialogButtonRow buttons = MakeDialogButtonRow(this, kNewFolderHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;

    auto* column = new QVBoxLayout(this);
    column->addWidget(driveBox);
    column->addWidget(folderList, 1);
    auto* name = new QHBoxLayout;
    name->addWidget(nameLabel);
    name->addWidget(folderNameBox, 1);
    column->addLayout(name);
    column->addLayout(buttons.layout);

    connect(okButton, &QPushButton::clicked, this, &NewFolderDialog::createFolder);
    connect(driveBox, &DriveListBox::DriveChanged, this, &NewFolderDialog::goToChosenDrive);
}

void NewFolderDialog::showFileListFolder()
{
    const QString folder = HostFileList().FileListFolder();
    {
        // Signals are blocked so that setting the drive here does not emit DriveChanged and run
        // goToChosenDrive.
        const QSignalBlocker blocker(driveBox);
        driveBox->setDrive(folder);
    }
    folderList->setPath(folder);
    folderNameBox->setFocus();
}

void NewFolderDialog::createFolder()
{
    QString parent = HostFileList().FileListFolder();
    // The slash is added only when it is missing, so a root folder such as "/" does not get a
    // doubled slash.
    if (!parent.endsWith(u'/'))
        parent += u'/';
    const QString name = folderNameBox->text();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter the name of the folder you wish to create."));
        return;
    }
    // Made in the file list's folder whatever the dialog's own lists show;
    // a folder that exists already is simply entered. One that cannot be
    // made (a file of that name, no room, no permission) is said so, and
    // the name can be changed.
    const QString folder = parent + name;
    // mkdir fails for a folder that already exists, so isDir decides the outcome: an existing
    // folder counts as created, and any other failure is reported with the name selected for
    // editing.
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir()) {
        Ui::MsgBox(QStringLiteral("The folder could not be created: ") + folder, MbExclamation);
        folderNameBox->setFocus();
        folderNameBox->selectAll();
        return;
    }
    HostFileList().RefreshFileList();
    HostFileList().SetFileListFolder(folder);
    accept();
}

void NewFolderDialog::goToChosenDrive()
{
    // FolderListToDrive gives an empty text on success; any other text is shown to the user as it
    // is.
    const QString failure = FolderListToDrive(*driveBox, *folderList);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}
