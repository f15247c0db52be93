#pragma once
// Position arithmetic on document texts, as the text control counts it:
// positions are UTF-16 code units, a CR LF line break is two of them, and a
// caret never stands between CR and LF. Line breaks are read by the rule of
// core/LineBreaks (CR LF, a lone CR and a lone LF are each one).

#include <QByteArray>
#include <QString>

namespace TextPositions {

// Every lone CR and every lone LF becomes CR LF; CR LF stays.
QString NormalizeLineBreaks(const QString& text);
// Every line break (CR LF, a lone CR, a lone LF) becomes the one given.
QString NormalizeLineBreaks(const QString& text, QStringView lineBreak);
bool HasOnlyCrLfBreaks(const QString& text);

// A caret offset clamped to 0..length and moved off the middle of a CR LF
// line break (to the end of that line, before the CR).
qsizetype ClampCaret(const QString& text, qsizetype offset);

// The 0-based line of the character at the offset.
qsizetype LineFromChar(const QString& text, qsizetype offset);

// Bytes the UTF-8 form gives one UTF-16 code unit: a surrogate half counts 2,
// so that a pair makes the 4 bytes of its character.
inline int Utf8Width(char16_t unit)
{
    if (unit < 0x80) return 1;
    if (unit < 0x800) return 2;
    if (unit >= 0xD800 && unit <= 0xDFFF) return 2;
    return 3;
}

// Expands one value per code unit of text into one value per byte of its UTF-8 form.
QByteArray ExpandToUtf8Bytes(const QString& text, const QByteArray& perCodeUnit);

} // namespace TextPositions
