/*
 * A dialog that copies or moves the file list's selected files into a folder, or renames its
 * current file. The constructor builds every control once and wires OK and the drive list.
 * prepareForOperation must run before the dialog is shown: it sets the texts and shows either the
 * name box (Rename) or the drive and folder lists (Copy, Move). carryOut and renameCurrentFile act
 * through HostFileList, refresh the list, and hand their counts to finish, which reports failures
 * and decides whether the dialog closes.
 */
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
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Copy Files"));
    headingLabel = new QLabel(this);
    headingLabel->setObjectName(HeadingLabel);
    targetLabel = new QLabel(this);
    targetLabel->setObjectName(TargetLabel);
    folderLabel = new QLabel(this);
    folderLabel->setObjectName(FolderLabel);
    newNameBox = new QLineEdit(this);
    newNameBox->setObjectName(NewNameBox);
    // Enter in the name box is caught in eventFilter, so it renames instead of reaching the
    // dialog's own Enter handling.
    newNameBox->installEventFilter(this);
    driveBox = new DriveListBox(this);
    driveBox->setObjectName(DriveBox);
    folderList = new DirListBox(this);
    folderList->setObjectName(FolderList);
    folderList->setMinimumSize(260, 180);

    auto* grid = new QGridLayout;
    grid->addWidget(headingLabel, 0, 0, 1, 2);
    grid->addWidget(targetLabel, 1, 0);
    // The new name (Rename) and the drive list (Copy, Move) share the place beside targetLabel.
    grid->addWidget(newNameBox, 1, 1);
    // prepareForOperation hides one of the two, so they never show together in this cell.
    grid->addWidget(driveBox, 1, 1);
    grid->addWidget(folderLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(folderList, 2, 1);
    grid->setColumnStretch(1, 1);
    DialogButtonRow buttons = MakeDialogButtonRow(this, kFileFunctHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    okButton = buttons.ok;
    okButton->setObjectName(OkButton);
    cancelButton = buttons.cancel;
    cancelButton->setObjectName(CancelButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid, 1);
    column->addLayout(buttons.layout);
    setMinimumWidth(380);

    connect(okButton, &QPushButton::clicked, this, &CopyMoveDialog::carryOut);
    connect(driveBox, &DriveListBox::DriveChanged, this, &CopyMoveDialog::goToChosenDrive);
}

void CopyMoveDialog::prepareForOperation()
{
    // Rename works on the file list's current file, not on its selection.
    const QString name = HostFileList().FileListCurrentFile();
    const bool rename = operation_ == Operation::Rename;
    if (rename) {
        setWindowTitle(QStringLiteral("Rename File"));
        headingLabel->setText(QStringLiteral("Rename:   ") + name);
        targetLabel->setText(QStringLiteral("To:"));
        newNameBox->setText(name);
        newNameBox->selectAll();
    } else {
        const bool copy = operation_ == Operation::Copy;
        setWindowTitle(copy ? QStringLiteral("Copy File") : QStringLiteral("Move File"));
        headingLabel->setText(copy ? QStringLiteral("Copy File to the specified directory below:")
                             : QStringLiteral("Move File to the specified directory below:"));
        targetLabel->setText(QStringLiteral("Drive:"));
        folderLabel->setText(QStringLiteral("Directory:"));
        // The target lists start at the current folder.
        const QString current = QDir::currentPath();
        {
            // Blocking keeps DriveChanged from reaching goToChosenDrive, so the folder list is
            // moved only once, to the current folder itself, by the next step.
            const QSignalBlocker blocker(driveBox);
            driveBox->setDrive(current);
        }
        folderList->setPath(current);
    }
    folderLabel->setVisible(!rename);
    newNameBox->setVisible(rename);
    driveBox->setVisible(!rename);
    folderList->setVisible(!rename);
    // The visible controls change between operations, so the dialog is resized to fit the ones now
    // shown.
    adjustSize();
    if (rename)
        newNameBox->setFocus();
    else
        folderList->setFocus();
}

void CopyMoveDialog::carryOut()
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
    // Each file is tried in turn, and one failure does not stop the rest. Each failure is kept as
    // "concerned: reason", where concerned is the name the call itself reports.
    for (const QString& name : HostFileList().FileListSelection()) {
        const QString source = JoinPath(folder, name);
        QString failure;
        QString concerned;
        switch (operation_) {
        // Never reached, because Rename returned above. It is listed so that the switch names
        // every enumerator.
        case Operation::Rename:
            break;
        case Operation::Copy:
            failure = CopyListedFile(source, folderList->Path(), &concerned);
            break;
        case Operation::Move:
            failure = MoveListedFile(source, folderList->Path(), &concerned);
            break;
        }
        if (failure.isEmpty())
            ++done;
        else
            failures << concerned + QStringLiteral(": ") + failure;
    }
    // The list is refreshed once, after all files, whatever succeeded.
    HostFileList().RefreshFileList();
    finish(done, failures);
}

void CopyMoveDialog::acceptTypedName()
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
    const QString failure = RenameListedFile(file, newNameBox->text(), &concerned);
    HostFileList().RefreshFileList();
    if (failure.isEmpty())
        finish(1, {});
    else
        finish(0, {concerned + QStringLiteral(": ") + failure});
}

void CopyMoveDialog::finish(int done, const QStringList& failures)
{
    // The verbs are indexed by the enumerator's value (Copy 0, Move 1, Rename 2), so reordering
    // Operation would change the words. For example, Move picks "moved".
    const char* verbs[] = {"copied", "moved", "renamed"};
    ReportFileFailures(QLatin1String(verbs[static_cast<int>(operation_)]), failures);
    // Nothing done: the dialog stays, for another folder or another name.
    if (done == 0 && !failures.isEmpty()) {
        if (operation_ == Operation::Rename) {
            newNameBox->setFocus();
            newNameBox->selectAll();
        }
        return;
    }
    accept();
}

void CopyMoveDialog::goToChosenDrive()
{
    // An empty result means the folder list followed the new drive; otherwise the reason is shown
    // and nothing else is done.
    const QString failure = FolderListToDrive(*driveBox, *folderList);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}

bool CopyMoveDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == newNameBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            acceptTypedName();
            // The key is consumed, so neither the line edit nor the dialog handles the same Enter
            // again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
