/*
 * Plays sound files through one QSoundEffect made on first use, or through a player a test
 * installs with SetSoundPlayer. Also works out which file a play button names from the typed text,
 * the page and the browsed folder.
 */
#include "effects/SoundPlayback.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {
class MultimediaPlayer : public SoundPlayer {
public:
    void Play(const QString& path) override
    {
        // A path that is not an existing regular file beeps at once and is never loaded.
        if (!QFileInfo(path).isFile()) {
            QApplication::beep();
            return;
        }
        if (!effect_) {
            effect_ = new QSoundEffect(qApp);
            // Loading is asynchronous, so playback waits for the status to become Ready, and an
            // error beeps. The effect itself is the connection's context.
            QObject::connect(effect_, &QSoundEffect::statusChanged, effect_, [effect = effect_] {
                if (effect->status() == QSoundEffect::Ready)
                    effect->play();
                else if (effect->status() == QSoundEffect::Error)
                    QApplication::beep();
            });
        }
        effect_->stop();
        const QUrl source = QUrl::fromLocalFile(path);
        // The same file, already loaded, is played directly rather than loaded again.
        if (effect_->source() == source && effect_->status() == QSoundEffect::Ready)
            effect_->play();
        else
            effect_->setSource(source);   // plays once loaded
    }

private:
    QSoundEffect* effect_ = nullptr;
};

SoundPlayer* current = nullptr;
} // namespace

SoundPlayer& Sounds()
{
    static MultimediaPlayer real;
    return current ? *current : real;
}

void SetSoundPlayer(SoundPlayer* player)
{
    current = player;
}

QString SoundFileToPlay(const QString& typed, const QString& documentPath, const QString& browsedFolder)
{
    if (typed.isEmpty() || QDir::isAbsolutePath(typed))
        return typed;
    // A caption starting with "untitled" in any case, or one with no '/', counts as untitled.
    // Example: page "/site/page.htm" with "snd/a.wav" gives "/site/snd/a.wav". With no folder, the
    // typed text comes back unchanged.
    const bool untitled = documentPath.left(8).compare(QLatin1String("untitled"), Qt::CaseInsensitive) == 0
        || !documentPath.contains(u'/');
    const QString folder = untitled ? browsedFolder : QFileInfo(documentPath).path();
    if (folder.isEmpty())
        return typed;
    return QDir::cleanPath(folder + u'/' + typed);
}
