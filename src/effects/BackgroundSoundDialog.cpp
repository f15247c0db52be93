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
    setObjectName(WindowName);
    setWindowTitle(QString());
    QWidget* band = MakeHeadingBand(this, u"Background Sound"_s,
                                    u"Only Internet Explorer supports this feature.   To insert sounds that work with ALL "
                                    "browsers use the 'Sound/Multimedia Object' function in the 'Insert' menu."_s);
    file_ = new SoundFileRow(this, FilePicker::Sounds, u"This is the sound file to be played when the Web page loads"_s,
                             u"Browse for sound file..."_s);
    soundFileBox = file_->box;
    soundFileBox->setObjectName(SoundFileBox);
    browseButton = file_->browse;
    browseButton->setObjectName(BrowseButton);
    playButton = file_->play;
    playButton->setObjectName(PlayButton);
    loopBox = new QComboBox(this);
    loopBox->setObjectName(LoopBox);
    loopBox->setEditable(true);
    loopBox->setCompleter(nullptr);   // what is typed stays as typed
    loopBox->addItems({u"None"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"Infinite"_s});
    loopBox->setCurrentIndex(-1);
    loopBox->setEditText(QString());
    loopBox->setToolTip(u"This set the number of times the sound repeats.  Infinite=forever."_s);

    auto* fileLabel = new QLabel(u"Background sound &filename:"_s, this);
    fileLabel->setBuddy(soundFileBox);
    auto* loopLabel = new QLabel(u"&Loop the sound:"_s, this);
    loopLabel->setBuddy(loopBox);
    auto* grid = new QGridLayout;
    grid->addWidget(fileLabel, 0, 0, 1, 3);
    grid->addWidget(soundFileBox, 1, 0);
    grid->addWidget(browseButton, 1, 1);
    grid->addWidget(playButton, 1, 2);
    grid->addWidget(loopLabel, 2, 0, 1, 3);
    grid->addWidget(loopBox, 3, 0, Qt::AlignLeft);
    loopBox->setMinimumWidth(120);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = row.ok;
    okButton->setObjectName(OkButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(CancelButton);
    helpButton = row.help;
    helpButton->setObjectName(HelpButton);
    helpButton->setToolTip(u"Click for help..."_s);
    connect(okButton, &QPushButton::clicked, this, &BackgroundSoundDialog::insertSound);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    body->addLayout(grid);
    body->addStretch(1);
    body->addLayout(row.layout);
    PutBandOverBody(this, band, body);
    resize(6615 / kTwipsPerPixel, 3165 / kTwipsPerPixel);
    soundFileBox->setFocus();
}

void BackgroundSoundDialog::insertSound()
{
    if (soundFileBox->text().isEmpty()) {
        // Refused: the page and its undo history stay as they were.
        Ui::MsgBox(u"Please enter sound filename in the box below."_s);
        soundFileBox->setFocus();
        return;
    }
    EmptyUndoBuffer();
    QString tag = ObjectMarkup::BgSound(soundFileBox->text(), loopBox->currentText());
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
