/*
 * Base of the two sound dialogs. The constructor builds the heading band and the file row; the
 * derived dialog then adds its own controls and calls layOut, which adds the button row, assembles
 * the layout, sizes the window and focuses the file box. Browse fills the file box and keeps the
 * browsed folder for play, and OK inserts the derived tag() into the page. done clears the shared
 * edit-tag mode however the dialog closes.
 */
#include "effects/SoundFileDialog.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/FilePicker.h"
#include "core/Insertion.h"
#include "core/PagePaths.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "effects/SoundPlayback.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

SoundFileDialog::SoundFileDialog(QWidget* parent, const Names& names, const Texts& texts)
    : QDialog(parent), names_(names), noFileMessage_(texts.noFileMessage), fileKind_(texts.fileKind)
{
    setObjectName(names.window);
    setWindowTitle(QString());
    headingBand = MakeHeadingBand(this, texts.heading, texts.explanation);

    fileBox = new QLineEdit(this);
    fileBox->setObjectName(names.fileBox);
    fileBox->setToolTip(texts.fileBoxTip);
    browseButton = new QPushButton(this);
    browseButton->setObjectName(names.browseButton);
    browseButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browseButton->setToolTip(texts.browseTip);
    browseButton->setAccessibleName(QStringLiteral("Browse"));
    playButton = new QPushButton(this);
    playButton->setObjectName(names.playButton);
    playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    playButton->setToolTip(QStringLiteral("Play this sound"));
    playButton->setAccessibleName(QStringLiteral("Play"));
    // Play stays disabled until a browsed file ends in ".wav"; typing a name into the box never
    // enables it.
    playButton->setEnabled(false);
    for (QPushButton* button : {browseButton, playButton})
        button->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &SoundFileDialog::browse);
    connect(playButton, &QPushButton::clicked, this, &SoundFileDialog::play);
}

void SoundFileDialog::layOut(std::initializer_list<QLayout*> rows, int helpTopic, int widthTwips, int heightTwips)
{
    const DialogButtonRow row =
        MakeDialogButtonRow(this, helpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"), QStringLiteral("&Help"));
    okButton = row.ok;
    okButton->setObjectName(names_.okButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(names_.cancelButton);
    helpButton = row.help;
    helpButton->setObjectName(names_.helpButton);
    // OK is connected here rather than in the constructor because the button row only exists once
    // layOut runs.
    connect(okButton, &QPushButton::clicked, this, &SoundFileDialog::insertTag);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    for (QLayout* part : rows)
        body->addLayout(part);
    body->addStretch(1);
    body->addLayout(row.layout);
    PutBandOverBody(this, headingBand, body);
    // Twips are turned into pixels by integer division, so any remainder is dropped.
    resize(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel);
    fileBox->setFocus();
}

void SoundFileDialog::browse()
{
    FilePicker file;
    const QString link = BrowseForRelativeFile(fileKind_, &file);
    if (!link.isEmpty()) {
        fileBox->setText(link);
        // Play resolves a relative name against this folder when the page is untitled.
        browsedFolder_ = file.Path();
        // Only a wave file can be played here.
        playButton->setEnabled(file.Filename().toLower().endsWith(QLatin1String(".wav")));
    }
    fileBox->setFocus();
}

void SoundFileDialog::play()
{
    Sounds().Play(SoundFileToPlay(fileBox->text(), HostDocuments().ActiveCaption(), browsedFolder_));
}

void SoundFileDialog::insertTag()
{
    if (fileBox->text().isEmpty()) {
        // Refused: the page and its undo history stay as they were.
        Ui::MsgBox(noFileMessage_);
        fileBox->setFocus();
        return;
    }
    EmptyUndoBuffer();
    QString body = tag();
    // The head part stays empty, so the whole tag goes into the body part of the insertion.
    QString head;
    InsertHeadAndBodyCodeAnywhere(head, body);
    accept();
    FocusActiveDocument();
}

void SoundFileDialog::done(int result)
{
    // done runs for OK, Cancel and Esc alike, so EditTagMode is reset to 0 whichever way the
    // dialog closes.
    shared.EditTagMode = 0;
    QDialog::done(result);
}
