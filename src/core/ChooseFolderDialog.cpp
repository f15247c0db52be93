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
    setObjectName(QStringLiteral("DirForm"));
    setWindowTitle(QStringLiteral("Choose Folder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kDirFormHelpTopic);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Dir1 = new DirListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Drive1 = new DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // Long volume names do not widen the dialog.
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Drive1->setMinimumContentsLength(12);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    for (QPushButton* button : {Command1, Command2})
        button->setMinimumWidth(TwipsToPixels(1100));

    // The box across the top, the folder list below it; OK and Cancel at the
    // top right, the drive list at the bottom right beside the folder list.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(TwipsToPixels(160), TwipsToPixels(120), TwipsToPixels(160), TwipsToPixels(160));
    grid->setHorizontalSpacing(TwipsToPixels(180));
    grid->setVerticalSpacing(TwipsToPixels(90));
    grid->addWidget(Text1, 0, 0, 1, 2);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(Dir1, 1, 0, 4, 1);
    grid->addWidget(Command2, 1, 2);
    grid->addWidget(Drive1, 4, 1, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    Dir1->setMinimumSize(TwipsToPixels(2415), TwipsToPixels(2565));
    Text1->setMinimumWidth(TwipsToPixels(3615));

    connect(Dir1, &DirListBox::PathChanged, this, &ChooseFolderDialog::Dir1_Change);
    connect(Drive1, &QComboBox::activated, this, &ChooseFolderDialog::Drive1_Change);
    connect(Command1, &QPushButton::clicked, this, &ChooseFolderDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ChooseFolderDialog::Command2_Click);

    setFixedSize(sizeHint());
}

QString ChooseFolderDialog::Choose(QWidget* parent)
{
    ChooseFolderDialog form(parent);
    form.Form_Load();
    Ui::ExecDialog(form);
    return shared.DirFormPath;
}

void ChooseFolderDialog::Form_Load()
{
    // The folder accepted last, or the process's current folder.
    if (shared.DirFormPath.isEmpty() || !Dir1->setPath(shared.DirFormPath))
        Dir1->setPath(QDir::currentPath());
    shared.DirFormPath.clear();
    {
        const QSignalBlocker blocker(Drive1);
        Drive1->setDrive(Dir1->Path());
    }
    Text1->setText(Dir1->Path());
    // Centred on the screen.
    if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Text1->setFocus();
    Text1->selectAll();
}

void ChooseFolderDialog::Dir1_Change()
{
    Text1->setText(Dir1->Path());
}

void ChooseFolderDialog::Drive1_Change()
{
    const QString failure = FolderListToDrive(*Drive1, *Dir1);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}

void ChooseFolderDialog::Command1_Click()
{
    shared.DirFormPath = Text1->text();
    accept();
}

void ChooseFolderDialog::Command2_Click()
{
    reject();
}
