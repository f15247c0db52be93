#pragma once
// The tags of the sound and multimedia dialogs: BGSOUND and EMBED, in the tag
// case of the preferences, typed values as typed.

#include <QString>

namespace ObjectMarkup {

// <BGSOUND SRC="file" LOOP="loop">; an empty loop box stands for "1".
QString BgSound(const QString& file, const QString& loop);

struct EmbedFields {
    QString file;
    QString width;
    QString height;
    QString alt;
    QString controls;   // "", "Hidden", "Small" or "Normal"
    QString align;      // "", "Top", "Middle" or "Bottom"
    bool autostart = false;
    bool loop = false;
};

// Upper case: SRC, WIDTH, HEIGHT, ALIGN, the controls, AUTOSTART, LOOP, ALT.
// Lower case: src, alt, width, height, then the alignment, controls,
// autostart and loop parts lower-cased as a whole, values included.
QString Embed(const EmbedFields& fields);

} // namespace ObjectMarkup
