/*
 * Maps page byte positions to UTF-16 positions of the shown text, and places Quick View's controls
 * for a window size.
 */
#include "site/QuickViewMapping.h"

qsizetype ShownPosition(const QByteArray& page, qsizetype bytePosition, TextEncoding encoding, bool breaksAsTheyAre)
{
    const qsizetype end = qMin(bytePosition, page.size());
    qsizetype k = (encoding == TextEncoding::Utf8Bom && page.startsWith("\xEF\xBB\xBF")) ? 3 : 0;
    const bool utf8 = encoding != TextEncoding::Windows1252;
    qsizetype units = 0;
    for (; k < end; ++k) {
        const auto c = static_cast<unsigned char>(page.at(k));
        // Otherwise a CR LF pair counts 1 per byte, and a lone CR or LF counts 2, being shown as
        // CR LF: "a\nb" up to byte 3 gives 4.
        if ((c == '\r' || c == '\n') && breaksAsTheyAre)
            units += 1;
        else if (c == '\r')
            units += (k + 1 < page.size() && page.at(k + 1) == '\n') ? 1 : 2;
        else if (c == '\n')
            units += (k > 0 && page.at(k - 1) == '\r') ? 1 : 2;
        else if (!utf8 || c < 0x80)
            units += 1;
        else if ((c & 0xC0) == 0x80)
            continue;                    // the rest of a letter
        else
            units += c >= 0xF0 ? 2 : 1;  // beyond the basic plane: two code units
    }
    return units;
}

void QuickViewResize(QuickViewBoxes& b, long long w, long long h)
{
    // The text box keeps fixed margins: a width of 7000 makes it 6700 wide and puts Exit's left
    // edge at 5750.
    if (w - 300 >= 0)
        b.textWidth = w - 300;
    if (h - 1200 >= 0)
        b.textHeight = h - 1200;
    b.exitLeft = w - 1250;
    b.exitTop = h - 800;
    b.saveTop = h - 800;
}
