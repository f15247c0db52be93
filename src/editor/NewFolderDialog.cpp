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
    setObjectName(QStringLiteral("frmNewFolder"));
    setWindowTitle(QStringLiteral("Create Folder"));
    Drive1 = new DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new DirListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(260, 180);
    Label1 = new QLabel(QStringLiteral("Type name of new folder here -->"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtNewFolderName = new QLineEdit(this);
    txtNewFolderName->setObjectName(QStringLiteral("txtNewFolderName"));
    DialogButtonRow buttons = MakeDialogButtonRow(this, kNewFolderHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* column = new QVBoxLayout(this);
    column->addWidget(Drive1);
    column->addWidget(Dir1, 1);
    auto* name = new QHBoxLayout;
    name->addWidget(Label1);
    name->addWidget(txtNewFolderName, 1);
    column->addLayout(name);
    column->addLayout(buttons.layout);

    connect(cmdOK, &QPushButton::clicked, this, &NewFolderDialog::cmdOK_Click);
    connect(Drive1, &DriveListBox::DriveChanged, this, &NewFolderDialog::Drive1_Change);
}

void NewFolderDialog::Form_Load()
{
    const QString folder = HostFileList().FileListFolder();
    {
        const QSignalBlocker blocker(Drive1);
        Drive1->setDrive(folder);
    }
    Dir1->setPath(folder);
    txtNewFolderName->setFocus();
}

void NewFolderDialog::cmdOK_Click()
{
    QString parent = HostFileList().FileListFolder();
    if (!parent.endsWith(u'/'))
        parent += u'/';
    const QString name = txtNewFolderName->text();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("Please enter the name of the folder you wish to create."));
        return;
    }
    // Made in the file list's folder whatever the dialog's own lists show;
    // a folder that exists already is simply entered. One that cannot be
    // made (a file of that name, no room, no permission) is said so, and
    // the name can be changed.
    const QString folder = parent + name;
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir()) {
        Ui::MsgBox(QStringLiteral("The folder could not be created: ") + folder, MbExclamation);
        txtNewFolderName->setFocus();
        txtNewFolderName->selectAll();
        return;
    }
    HostFileList().RefreshFileList();
    HostFileList().SetFileListFolder(folder);
    accept();
}

void NewFolderDialog::Drive1_Change()
{
    const QString failure = FolderListToDrive(*Drive1, *Dir1);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}
