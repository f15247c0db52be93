#include "effects/MultimediaObjectDialog.h"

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

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace WidgetBuilders;

namespace {
constexpr int kHelpTopic = 22;
} // namespace

MultimediaObjectDialog::MultimediaObjectDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"EMBEDITEM"_s);
    setWindowTitle(QString());
    QWidget* band = MakeHeadingBand(
        this, u"Embed Sound/Multimedia object"_s,
        u"Use this feature to embed multimedia files such as sounds, videos and Director files."_s);
    file_ = new SoundFileRow(this, FilePicker::Media,
                             u"This is the sound/video/multimedia object you wish to embed in the Web page"_s,
                             u"Browse for file..."_s);
    Text1 = file_->box;
    Text1->setObjectName(u"Text1"_s);
    Command14 = file_->browse;
    Command14->setObjectName(u"Command14"_s);
    Command1 = file_->play;
    Command1->setObjectName(u"Command1"_s);
    Text4 = new QLineEdit(this);
    Text4->setObjectName(u"Text4"_s);
    Text4->setToolTip(u"This is text that will be displayed in browsers that don't support the object"_s);

    auto* top = new QGridLayout;
    top->addWidget(caption(u"&Filename of sound/multimedia object:"_s, Text1), 0, 0, 1, 3);
    top->addWidget(Text1, 1, 0);
    top->addWidget(Command14, 1, 1);
    top->addWidget(Command1, 1, 2);
    top->addWidget(caption(u"&ALTernative text:"_s, Text4), 2, 0, 1, 3);
    top->addWidget(Text4, 3, 0);

    auto* layoutFrame = new QGroupBox(u"Layout"_s, this);
    layoutFrame->setObjectName(u"Frame1"_s);
    Text2 = new QLineEdit(layoutFrame);
    Text2->setObjectName(u"Text2"_s);
    Text2->setToolTip(u"This is the width of the object, specified in pixels"_s);
    Text3 = new QLineEdit(layoutFrame);
    Text3->setObjectName(u"Text3"_s);
    Text3->setToolTip(u"This is the height of the object, specified in pixels"_s);
    for (QLineEdit* edit : {Text2, Text3})
        edit->setMaximumWidth(64);
    Combo1 = new QComboBox(layoutFrame);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->addItems({u"Hidden"_s, u"Small"_s, u"Normal"_s});
    Combo1->setCurrentIndex(-1);
    Combo1->setToolTip(u"This sets the VCR control style to be displayed"_s);
    Combo2 = new QComboBox(layoutFrame);
    Combo2->setObjectName(u"Combo2"_s);
    Combo2->addItems({u"Top"_s, u"Middle"_s, u"Bottom"_s});
    Combo2->setCurrentIndex(-1);
    Combo2->setToolTip(u"This is the alignment of the object to neighboring text"_s);
    for (QComboBox* combo : {Combo1, Combo2})
        combo->setMinimumWidth(100);
    auto* grid = new QGridLayout(layoutFrame);
    grid->addWidget(caption(u"&Width (pixels):"_s, Text2), 0, 0);
    grid->addWidget(Text2, 0, 1);
    grid->addWidget(caption(u"Co&ntrols:"_s, Combo1), 0, 2);
    grid->addWidget(Combo1, 0, 3);
    grid->addWidget(caption(u"H&eight (pixels):"_s, Text3), 1, 0);
    grid->addWidget(Text3, 1, 1);
    grid->addWidget(caption(u"Ali&gn:"_s, Combo2), 1, 2);
    grid->addWidget(Combo2, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* properties = new QGroupBox(u"Properties"_s, this);
    properties->setObjectName(u"Frame2"_s);
    Check1 = new QCheckBox(u"Auto&start"_s, properties);
    Check1->setObjectName(u"Check1"_s);
    Check1->setToolTip(u"This sets the object to start automatically when the Web page loads"_s);
    Check2 = new QCheckBox(u"&Loop the sound"_s, properties);
    Check2->setObjectName(u"Check2"_s);
    Check2->setToolTip(u"This sets the object to play forever"_s);
    auto* checks = new QVBoxLayout(properties);
    checks->addWidget(Check1);
    checks->addWidget(Check2);
    checks->addStretch(1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(layoutFrame, 1);
    frames->addWidget(properties);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    Command3 = row.ok;
    Command3->setObjectName(u"Command3"_s);
    Command2 = row.cancel;
    Command2->setObjectName(u"Command2"_s);
    Command5 = row.help;
    Command5->setObjectName(u"Command5"_s);
    connect(Command3, &QPushButton::clicked, this, &MultimediaObjectDialog::Command3_Click);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    body->addLayout(top);
    body->addLayout(frames);
    body->addStretch(1);
    body->addLayout(row.layout);
    PutBandOverBody(this, band, body);
    resize(7350 / kTwipsPerPixel, 4320 / kTwipsPerPixel);
    Text1->setFocus();
}

void MultimediaObjectDialog::Command3_Click()
{
    if (Text1->text().isEmpty()) {
        Ui::MsgBox(u"Please enter object to be embedded in the box below."_s);
        Text1->setFocus();
        return;
    }
    EmptyUndoBuffer();
    ObjectMarkup::EmbedFields fields;
    fields.file = Text1->text();
    fields.width = Text2->text();
    fields.height = Text3->text();
    fields.alt = Text4->text();
    fields.controls = Combo1->currentText();
    fields.align = Combo2->currentText();
    fields.autostart = Check1->isChecked();
    fields.loop = Check2->isChecked();
    QString tag = ObjectMarkup::Embed(fields);
    QString head;
    InsertHeadAndBodyCodeAnywhere(head, tag);
    accept();
    FocusActiveDocument();
}

void MultimediaObjectDialog::done(int result)
{
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void MultimediaObjectDialog::Open()
{
    MultimediaObjectDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
