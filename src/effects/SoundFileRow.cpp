/*
 * Gives the same file box, browse and play behaviour as SoundFileDialog, packaged as a QObject for
 * dialogs that lay the widgets out themselves. The three widgets are created as children of the
 * given parent, and the row is a child of that parent too, so it lives as long as that widget.
 */
#include "effects/SoundFileRow.h"

#include "core/FilePicker.h"
#include "core/DocumentHost.h"
#include "core/PagePaths.h"
#include "effects/SoundPlayback.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

SoundFileRow::SoundFileRow(QWidget* parent, int kind, const QString& boxTip, const QString& browseTip)
    : QObject(parent), kind_(kind)
{
    box = new QLineEdit(parent);
    box->setToolTip(boxTip);
    browse = new QPushButton(parent);
    browse->setIcon(parent->style()->standardIcon(QStyle::SP_DirOpenIcon));
    browse->setToolTip(browseTip);
    browse->setAccessibleName(QStringLiteral("Browse"));
    play = new QPushButton(parent);
    play->setIcon(parent->style()->standardIcon(QStyle::SP_MediaPlay));
    play->setToolTip(QStringLiteral("Play this sound"));
    play->setAccessibleName(QStringLiteral("Play"));
    play->setEnabled(false);
    for (QPushButton* button : {browse, play})
        button->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &SoundFileRow::Browse);
    connect(play, &QPushButton::clicked, this, &SoundFileRow::Play);
}

void SoundFileRow::Browse()
{
    FilePicker file;
    const QString link = BrowseForRelativeFile(kind_, &file);
    if (!link.isEmpty()) {
        box->setText(link);
        // For an untitled page, Play resolves a relative name against this folder.
        browsedFolder_ = file.Path();
        // Only a wave file can be played here.
        play->setEnabled(file.Filename().toLower().endsWith(QLatin1String(".wav")));
    }
    box->setFocus();
}

void SoundFileRow::Play()
{
    Sounds().Play(SoundFileToPlay(box->text(), HostDocuments().ActiveCaption(), browsedFolder_));
}
