#pragma once
// Where Quick View selects a result row's item. The site manager counts
// positions in the page's bytes; Quick View shows the page as a document
// shows it: a byte position becomes a position of the text as shown
// (multi-byte letters, a lone CR or LF shown as CR LF unless the text keeps
// its line breaks as they are, a byte order mark left out).

#include "core/TextCodec.h"

#include <QByteArray>

// The position in the text as shown of the byte position of the page (as
// the site check reads it: a UTF-16 page as UTF-8), the page being read in
// the encoding (a UTF-16 one: the UTF-8 the site check reads), its line
// breaks as they are or made CR LF.
qsizetype ShownPosition(const QByteArray& page, qsizetype bytePosition, TextEncoding encoding, bool breaksAsTheyAre);

// The places of Quick View's controls, in twips, from the window's outer
// width and height (the text box, Save, Exit). A size that would be
// negative keeps its last value.
struct QuickViewBoxes {
    long long textLeft = 120, textTop = 120, textWidth = 6495, textHeight = 5775;
    long long saveLeft = 120, saveTop = 6000;
    long long exitLeft = 5520, exitTop = 6000;
    bool operator==(const QuickViewBoxes&) const = default;
};
void QuickViewResize(QuickViewBoxes& boxes, long long windowWidth, long long windowHeight);
