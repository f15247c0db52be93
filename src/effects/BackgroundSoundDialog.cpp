/*
 * Builds the background sound dialog on SoundFileDialog. The base class makes the file box, the
 * browse, play, OK, Cancel and Help buttons, and the texts, from the names and strings handed to
 * its constructor. This class adds only the loop list and the grid that places the controls. It
 * supplies tag(), which ObjectMarkup::BgSound turns into a BGSOUND tag from the file name and the
 * loop text. Open runs the dialog modally over the main widget.
 */
#include "effects/BackgroundSoundDialog.h"

#include "core/FilePicker.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "effects/ObjectMarkup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int kBackgroundSoundHelpTopic = 28;
}

BackgroundSoundDialog::BackgroundSoundDialog(QWidget* parent)
    : SoundFileDialog(parent,
                      {WindowName, SoundFileBox, BrowseButton, PlayButton, OkButton, CancelButton, HelpButton},
                      {u"Background Sound"_s,
                       u"Only Internet Explorer supports this feature.   To insert sounds that work with ALL "
                       "browsers use the 'Sound/Multimedia Object' function in the 'Insert' menu."_s,
                       FilePicker::Sounds, u"This is the sound file to be played when the Web page loads"_s,
                       u"Browse for sound file..."_s, u"Please enter sound filename in the box below."_s})
{
    loopBox = new QComboBox(this);
    loopBox->setObjectName(LoopBox);
    loopBox->setEditable(true);
    loopBox->setCompleter(nullptr);   // what is typed stays as typed
    loopBox->addItems({u"None"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"Infinite"_s});
    // Adding items to an empty combo box makes the first one current. Clearing the index and the
    // edit text starts the loop box empty, instead of at "None".
    loopBox->setCurrentIndex(-1);
    loopBox->setEditText(QString());
    loopBox->setToolTip(u"This set the number of times the sound repeats.  Infinite=forever."_s);

    auto* fileLabel = new QLabel(u"Background sound &filename:"_s, this);
    fileLabel->setBuddy(fileBox);
    auto* loopLabel = new QLabel(u"&Loop the sound:"_s, this);
    loopLabel->setBuddy(loopBox);
    auto* grid = new QGridLayout;
    grid->addWidget(fileLabel, 0, 0, 1, 3);
    grid->addWidget(fileBox, 1, 0);
    grid->addWidget(browseButton, 1, 1);
    grid->addWidget(playButton, 1, 2);
    grid->addWidget(loopLabel, 2, 0, 1, 3);
    grid->addWidget(loopBox, 3, 0, Qt::AlignLeft);
    loopBox->setMinimumWidth(120);

    // The grid goes to the base class's layout together with the help topic and the size figures.
    layOut({grid}, kBackgroundSoundHelpTopic, 6615, 3165);
    helpButton->setToolTip(u"Click for help..."_s);
}

QString BackgroundSoundDialog::tag() const
{
    // The loop text is passed as it stands in the box, whether typed or chosen, including "None"
    // and "Infinite"; BgSound decides what each one writes.
    return ObjectMarkup::BgSound(fileBox->text(), loopBox->currentText());
}

void BackgroundSoundDialog::Open()
{
    BackgroundSoundDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
