#pragma once
// Playing a wave file for the sound dialogs' play buttons: asynchronous, so
// that the dialog stays responsive; a file that cannot be found or played
// gives the system's beep. Tests put a recording player in place.

#include <QString>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString& path) = 0;
};

// The player in use; the Qt Multimedia one unless a test set another.
SoundPlayer& Sounds();
void SetSoundPlayer(SoundPlayer* player);   // nullptr restores the real one

// The file a play button plays: the typed text as it stands when it is an
// absolute path, else resolved against the page's folder, or, for an
// untitled page, against the folder the file was browsed from.
QString SoundFileToPlay(const QString& typed, const QString& documentPath, const QString& browsedFolder);
