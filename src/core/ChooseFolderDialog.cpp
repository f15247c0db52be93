/*
 * A modal folder picker whose only output is shared.DirFormPath: load takes it as the starting
 * folder and clears it, acceptFolder writes the box's text there before accepting, and Choose
 * returns it once the dialog closes, so Cancel gives "". Moving in the folder list refreshes the
 * text box, and picking a drive moves the folder list.
 */
#include "core/ChooseFolderDialog.h"

#include "core/FileControls.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

ChooseFolderDialog::ChooseFolderDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Choose Folder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kDirFormHelpTopic);

    folderBox = new QLineEdit(this);
    folderBox->setObjectName(FolderBox);
    folderList = new DirListBox(this);
    folderList->setObjectName(FolderList);
    driveList = new DriveListBox(this);
    driveList->setObjectName(DriveList);
    // Long volume names do not widen the dialog.
    driveList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Twelve characters of room, with the icon, set the drive list's minimum width.
    driveList->setMinimumContentsLength(12);
    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(OkButton);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(CancelButton);
    cancelButton->setAutoDefault(false);
    for (QPushButton* button : {okButton, cancelButton})
        button->setMinimumWidth(TwipsToPixels(1100));

    // The box across the top, the folder list below it; OK and Cancel at the
    // top right, the drive list at the bottom right beside the folder list.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(TwipsToPixels(160), TwipsToPixels(120), TwipsToPixels(160), TwipsToPixels(160));
    grid->setHorizontalSpacing(TwipsToPixels(180));
    grid->setVerticalSpacing(TwipsToPixels(90));
    // Row 2 takes the spare height, keeping OK and Cancel at the top and the drive list at the
    // bottom; column 0 takes the spare width.
    grid->addWidget(folderBox, 0, 0, 1, 2);
    grid->addWidget(okButton, 0, 2);
    grid->addWidget(folderList, 1, 0, 4, 1);
    grid->addWidget(cancelButton, 1, 2);
    grid->addWidget(driveList, 4, 1, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    folderList->setMinimumSize(TwipsToPixels(2415), TwipsToPixels(2565));
    folderBox->setMinimumWidth(TwipsToPixels(3615));

    connect(folderList, &DirListBox::PathChanged, this, &ChooseFolderDialog::showChosenFolder);
    connect(driveList, &QComboBox::activated, this, &ChooseFolderDialog::goToChosenDrive);
    connect(okButton, &QPushButton::clicked, this, &ChooseFolderDialog::acceptFolder);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Sized to the layout once all widgets are in; the dialog cannot then be resized.
    setFixedSize(sizeHint());
}

QString ChooseFolderDialog::Choose(QWidget* parent)
{
    ChooseFolderDialog form(parent);
    // load must run after construction and before the dialog is shown.
    form.load();
    Ui::ExecDialog(form);
    return shared.DirFormPath;
}

void ChooseFolderDialog::load()
{
    // The folder accepted last, or the process's current folder.
    if (shared.DirFormPath.isEmpty() || !folderList->setPath(shared.DirFormPath))
        folderList->setPath(QDir::currentPath());
    shared.DirFormPath.clear();
    {
        // Syncing the drive list to the start folder sends no signal, so goToChosenDrive does not
        // run during load.
        const QSignalBlocker blocker(driveList);
        driveList->setDrive(folderList->Path());
    }
    folderBox->setText(folderList->Path());
    // Centred on the screen.
    if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    folderBox->setFocus();
    folderBox->selectAll();
}

void ChooseFolderDialog::showChosenFolder()
{
    folderBox->setText(folderList->Path());
}

void ChooseFolderDialog::goToChosenDrive()
{
    // An empty text means the folder list moved to the drive; any other text is shown as it
    // stands.
    const QString failure = FolderListToDrive(*driveList, *folderList);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}

void ChooseFolderDialog::acceptFolder()
{
    // Taken as typed; the text is not checked to be a folder.
    shared.DirFormPath = folderBox->text();
    accept();
}
