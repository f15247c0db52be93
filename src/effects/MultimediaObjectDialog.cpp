/*
 * Builds the embed dialog on SoundFileDialog, passing it the object names and texts of the shared
 * file box, browse and play buttons and OK, Cancel and Help row, with the media kind of file
 * picker. It adds an alternative-text box, a Layout group (width, height, player controls,
 * alignment) and a Properties group (autostart, loop). tag gathers the current values of all these
 * controls into EmbedFields and writes the tag with ObjectMarkup::Embed, which leaves out the
 * empty ones. Open creates the dialog over the main window and runs it through Ui::ExecDialog.
 */
#include "effects/MultimediaObjectDialog.h"

#include "core/FilePicker.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "effects/ObjectMarkup.h"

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

namespace {
constexpr int kMultimediaObjectHelpTopic = 22;
} // namespace

MultimediaObjectDialog::MultimediaObjectDialog(QWidget* parent)
    : SoundFileDialog(parent, {WindowName, FileBox, BrowseButton, PlayButton, OkButton, CancelButton, HelpButton},
                      {u"Embed Sound/Multimedia object"_s,
                       u"Use this feature to embed multimedia files such as sounds, videos and Director files."_s,
                       FilePicker::Media, u"This is the sound/video/multimedia object you wish to embed in the Web page"_s,
                       u"Browse for file..."_s, u"Please enter object to be embedded in the box below."_s})
{
    using namespace WidgetBuilders;
    altTextBox = new QLineEdit(this);
    altTextBox->setObjectName(AltTextBox);
    altTextBox->setToolTip(u"This is text that will be displayed in browsers that don't support the object"_s);

    auto* top = new QGridLayout;
    // Captions span all three columns; the file box, browse and play buttons share row 1 beneath.
    top->addWidget(caption(u"&Filename of sound/multimedia object:"_s, fileBox), 0, 0, 1, 3);
    top->addWidget(fileBox, 1, 0);
    top->addWidget(browseButton, 1, 1);
    top->addWidget(playButton, 1, 2);
    top->addWidget(caption(u"&ALTernative text:"_s, altTextBox), 2, 0, 1, 3);
    // The alternative-text box takes only column 0, so it lines up with the file box.
    top->addWidget(altTextBox, 3, 0);

    auto* layoutFrame = new QGroupBox(u"Layout"_s, this);
    layoutFrame->setObjectName(LayoutFrame);
    widthBox = new QLineEdit(layoutFrame);
    widthBox->setObjectName(WidthBox);
    widthBox->setToolTip(u"This is the width of the object, specified in pixels"_s);
    heightBox = new QLineEdit(layoutFrame);
    heightBox->setObjectName(HeightBox);
    heightBox->setToolTip(u"This is the height of the object, specified in pixels"_s);
    for (QLineEdit* edit : {widthBox, heightBox})
        edit->setMaximumWidth(64);
    controlsBox = new QComboBox(layoutFrame);
    controlsBox->setObjectName(ControlsBox);
    // These texts must match the ones Embed tests exactly; an entry it does not recognise writes
    // no controls attribute.
    controlsBox->addItems({u"Hidden"_s, u"Small"_s, u"Normal"_s});
    // With no entry shown currentText is empty, so Embed writes neither HIDDEN nor CONTROLS; the
    // alignment list below likewise writes no ALIGN until one is picked.
    controlsBox->setCurrentIndex(-1);
    controlsBox->setToolTip(u"This sets the VCR control style to be displayed"_s);
    alignBox = new QComboBox(layoutFrame);
    alignBox->setObjectName(AlignBox);
    alignBox->addItems({u"Top"_s, u"Middle"_s, u"Bottom"_s});
    alignBox->setCurrentIndex(-1);
    alignBox->setToolTip(u"This is the alignment of the object to neighboring text"_s);
    for (QComboBox* combo : {controlsBox, alignBox})
        combo->setMinimumWidth(100);
    auto* grid = new QGridLayout(layoutFrame);
    grid->addWidget(caption(u"&Width (pixels):"_s, widthBox), 0, 0);
    grid->addWidget(widthBox, 0, 1);
    grid->addWidget(caption(u"Co&ntrols:"_s, controlsBox), 0, 2);
    grid->addWidget(controlsBox, 0, 3);
    grid->addWidget(caption(u"H&eight (pixels):"_s, heightBox), 1, 0);
    grid->addWidget(heightBox, 1, 1);
    grid->addWidget(caption(u"Ali&gn:"_s, alignBox), 1, 2);
    grid->addWidget(alignBox, 1, 3);
    // The width and height column takes the spare width of the Layout group.
    grid->setColumnStretch(1, 1);

    auto* properties = new QGroupBox(u"Properties"_s, this);
    properties->setObjectName(PropertiesFrame);
    autostartCheck = new QCheckBox(u"Auto&start"_s, properties);
    autostartCheck->setObjectName(AutostartCheck);
    autostartCheck->setToolTip(u"This sets the object to start automatically when the Web page loads"_s);
    loopCheck = new QCheckBox(u"&Loop the sound"_s, properties);
    loopCheck->setObjectName(LoopCheck);
    loopCheck->setToolTip(u"This sets the object to play forever"_s);
    auto* checks = new QVBoxLayout(properties);
    checks->addWidget(autostartCheck);
    checks->addWidget(loopCheck);
    checks->addStretch(1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(layoutFrame, 1);
    // The Layout group stretches; the Properties group keeps its own width.
    frames->addWidget(properties);

    layOut({top, frames}, kMultimediaObjectHelpTopic, 7350, 4320);
}

// Every value goes in as typed or shown; a Top alignment with Normal controls, for example,
// becomes ALIGN with Top and CONTROLS="CONSOLE".
QString MultimediaObjectDialog::tag() const
{
    ObjectMarkup::EmbedFields fields;
    fields.file = fileBox->text();
    fields.width = widthBox->text();
    fields.height = heightBox->text();
    fields.alt = altTextBox->text();
    fields.controls = controlsBox->currentText();
    fields.align = alignBox->currentText();
    fields.autostart = autostartCheck->isChecked();
    fields.loop = loopCheck->isChecked();
    return ObjectMarkup::Embed(fields);
}

void MultimediaObjectDialog::Open()
{
    // The dialog lives on the stack and is destroyed when Open returns.
    MultimediaObjectDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
