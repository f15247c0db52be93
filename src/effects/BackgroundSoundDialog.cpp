#include "effects/BackgroundSoundDialog.h"

#include "core/FilePicker.h"
#include "core/DialogParts.h"
#include "core/Insertion.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "effects/ObjectMarkup.h"
#include "effects/SoundFileRow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kHelpTopic = 28;
}

BackgroundSoundDialog::BackgroundSoundDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"BGSound"_s);
    setWindowTitle(QString());
    QWidget* band = MakeHeadingBand(this, u"Background Sound"_s,
                                    u"Only Internet Explorer supports this feature.   To insert sounds that work with ALL "
                                    "browsers use the 'Sound/Multimedia Object' function in the 'Insert' menu."_s);
    file_ = new SoundFileRow(this, FilePicker::Sounds, u"This is the sound file to be played when the Web page loads"_s,
                             u"Browse for sound file..."_s);
    Text1 = file_->box;
    Text1->setObjectName(u"Text1"_s);
    Command6 = file_->browse;
    Command6->setObjectName(u"Command6"_s);
    Command1 = file_->play;
    Command1->setObjectName(u"Command1"_s);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(true);
    Combo1->setCompleter(nullptr);   // what is typed stays as typed
    Combo1->addItems({u"None"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"Infinite"_s});
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Combo1->setToolTip(u"This set the number of times the sound repeats.  Infinite=forever."_s);

    auto* fileLabel = new QLabel(u"Background sound &filename:"_s, this);
    fileLabel->setBuddy(Text1);
    auto* loopLabel = new QLabel(u"&Loop the sound:"_s, this);
    loopLabel->setBuddy(Combo1);
    auto* grid = new QGridLayout;
    grid->addWidget(fileLabel, 0, 0, 1, 3);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(Command6, 1, 1);
    grid->addWidget(Command1, 1, 2);
    grid->addWidget(loopLabel, 2, 0, 1, 3);
    grid->addWidget(Combo1, 3, 0, Qt::AlignLeft);
    Combo1->setMinimumWidth(120);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command2 = row.ok;
    Command2->setObjectName(u"Command2"_s);
    Command3 = row.cancel;
    Command3->setObjectName(u"Command3"_s);
    Command5 = row.help;
    Command5->setObjectName(u"Command5"_s);
    Command5->setToolTip(u"Click for help..."_s);
    connect(Command2, &QPushButton::clicked, this, &BackgroundSoundDialog::Command2_Click);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    body->addLayout(grid);
    body->addStretch(1);
    body->addLayout(row.layout);
    PutBandOverBody(this, band, body);
    resize(6615 / kTwipsPerPixel, 3165 / kTwipsPerPixel);
    Text1->setFocus();
}

void BackgroundSoundDialog::Command2_Click()
{
    if (Text1->text().isEmpty()) {
        // Refused: the page and its undo history stay as they were.
        Ui::MsgBox(u"Please enter sound filename in the box below."_s);
        Text1->setFocus();
        return;
    }
    EmptyUndoBuffer();
    QString tag = ObjectMarkup::BgSound(Text1->text(), Combo1->currentText());
    QString head;
    InsertHeadAndBodyCodeAnywhere(head, tag);
    accept();
    FocusActiveDocument();
}

void BackgroundSoundDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void BackgroundSoundDialog::Open()
{
    BackgroundSoundDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
