#include "editor/CopyMoveDialog.h"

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

CopyMoveDialog::CopyMoveDialog(Operation operation, QWidget* parent)
    : QDialog(parent)
    , operation_(operation)
{
    setObjectName(QStringLiteral("FileFunct"));
    setWindowTitle(QStringLiteral("Copy Files"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->installEventFilter(this);
    Drive1 = new DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new DirListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(260, 180);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    // The new name (Rename) and the drive list (Copy, Move) share the place beside Label2.
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(Drive1, 1, 1);
    grid->addWidget(Label3, 2, 0, Qt::AlignTop);
    grid->addWidget(Dir1, 2, 1);
    grid->setColumnStretch(1, 1);
    DialogButtonRow buttons = MakeDialogButtonRow(this, kFileFunctHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    Command1 = buttons.ok;
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = buttons.cancel;
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid, 1);
    column->addLayout(buttons.layout);
    setMinimumWidth(380);

    connect(Command1, &QPushButton::clicked, this, &CopyMoveDialog::Command1_Click);
    connect(Drive1, &DriveListBox::DriveChanged, this, &CopyMoveDialog::Drive1_Change);
}

void CopyMoveDialog::Form_Load()
{
    const QString name = HostFileList().FileListCurrentFile();
    const bool rename = operation_ == Operation::Rename;
    if (rename) {
        setWindowTitle(QStringLiteral("Rename File"));
        Label1->setText(QStringLiteral("Rename:   ") + name);
        Label2->setText(QStringLiteral("To:"));
        Text1->setText(name);
        Text1->selectAll();
    } else {
        const bool copy = operation_ == Operation::Copy;
        setWindowTitle(copy ? QStringLiteral("Copy File") : QStringLiteral("Move File"));
        Label1->setText(copy ? QStringLiteral("Copy File to the specified directory below:")
                             : QStringLiteral("Move File to the specified directory below:"));
        Label2->setText(QStringLiteral("Drive:"));
        Label3->setText(QStringLiteral("Directory:"));
        // The target lists start at the current folder.
        const QString current = QDir::currentPath();
        {
            const QSignalBlocker blocker(Drive1);
            Drive1->setDrive(current);
        }
        Dir1->setPath(current);
    }
    Label3->setVisible(!rename);
    Text1->setVisible(rename);
    Drive1->setVisible(!rename);
    Dir1->setVisible(!rename);
    adjustSize();
    if (rename)
        Text1->setFocus();
    else
        Dir1->setFocus();
}

void CopyMoveDialog::Command1_Click()
{
    // Rename gives one file the typed name: the file the dialog names, as
    // Enter does. (Over the whole selection it renamed the first selected
    // file, whichever the dialog named, and told that the others failed.)
    if (operation_ == Operation::Rename) {
        renameCurrentFile();
        return;
    }
    const QString folder = HostFileList().FileListFolder();
    QStringList failures;
    int done = 0;
    for (const QString& name : HostFileList().FileListSelection()) {
        const QString source = JoinPath(folder, name);
        QString failure;
        switch (operation_) {
        case Operation::Rename:
            break;
        case Operation::Copy:
            failure = CopyListedFile(source, Dir1->Path());
            break;
        case Operation::Move:
            failure = MoveListedFile(source, Dir1->Path());
            break;
        }
        if (failure.isEmpty())
            ++done;
        else
            failures << source + QStringLiteral(": ") + failure;
    }
    HostFileList().RefreshFileList();
    finish(done, failures);
}

void CopyMoveDialog::Text1_KeyPress()
{
    if (operation_ != Operation::Rename) {
        accept();
        return;
    }
    renameCurrentFile();
}

void CopyMoveDialog::renameCurrentFile()
{
    const QString file = JoinPath(HostFileList().FileListFolder(), HostFileList().FileListCurrentFile());
    QString concerned;
    const QString failure = RenameListedFile(file, Text1->text(), &concerned);
    HostFileList().RefreshFileList();
    if (failure.isEmpty())
        finish(1, {});
    else
        finish(0, {concerned + QStringLiteral(": ") + failure});
}

void CopyMoveDialog::finish(int done, const QStringList& failures)
{
    const char* verbs[] = {"copied", "moved", "renamed"};
    ReportFileFailures(QLatin1String(verbs[static_cast<int>(operation_)]), failures);
    // Nothing done: the dialog stays, for another folder or another name.
    if (done == 0 && !failures.isEmpty()) {
        if (operation_ == Operation::Rename) {
            Text1->setFocus();
            Text1->selectAll();
        }
        return;
    }
    accept();
}

void CopyMoveDialog::Drive1_Change()
{
    const QString failure = FolderListToDrive(*Drive1, *Dir1);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}

bool CopyMoveDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text1_KeyPress();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
