#include "core/TextPositions.h"

#include "core/LineBreaks.h"

namespace TextPositions {

namespace {
// Utf8Width without branches, for the loops over whole texts.
inline int width(char16_t unit)
{
    const unsigned u = unit;
    return 1 + (u >= 0x80) + (u >= 0x800 && u - 0xD800u >= 0x800u);
}
} // namespace

QString NormalizeLineBreaks(const QString& text)
{
    if (HasOnlyCrLfBreaks(text))
        return text;
    return NormalizeLineBreaks(text, kCrLf);
}

QString NormalizeLineBreaks(const QString& text, QStringView lineBreak)
{
    QString out;
    out.reserve(text.size() + (lineBreak.size() > 1 ? text.size() / 16 + 2 : 0));
    const qsizetype n = text.size();
    qsizetype from = 0;
    for (qsizetype at = LineBreaks::Next(text, 0); at >= 0; at = LineBreaks::Next(text, from)) {
        out.append(QStringView(text).sliced(from, at - from));
        out.append(lineBreak);
        from = at + LineBreaks::LengthAt(text, at);
    }
    out.append(QStringView(text).sliced(from, n - from));
    return out;
}

bool HasOnlyCrLfBreaks(const QString& text)
{
    for (qsizetype at = LineBreaks::Next(text, 0); at >= 0; at = LineBreaks::Next(text, at + 2))
        if (LineBreaks::LengthAt(text, at) != 2)
            return false;
    return true;
}

qsizetype ClampCaret(const QString& text, qsizetype offset)
{
    if (offset <= 0)
        return 0;
    if (offset >= text.size())
        return text.size();
    return LineBreaks::Splits(text, offset) ? offset - 1 : offset;
}

qsizetype LineFromChar(const QString& text, qsizetype offset)
{
    offset = qBound<qsizetype>(0, offset, text.size());
    qsizetype line = 0;
    for (qsizetype at = LineBreaks::Next(text, 0); at >= 0 && at < offset; at = LineBreaks::Next(text, at + LineBreaks::LengthAt(text, at)))
        ++line;
    return line;
}

QByteArray ExpandToUtf8Bytes(const QString& text, const QByteArray& perCodeUnit)
{
    const qsizetype n = text.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const char* values = perCodeUnit.constData();
    // Bytes beyond one per code unit; most markup is ASCII and needs no expansion.
    qsizetype extra = 0;
    for (qsizetype i = 0; i < n; ++i)
        extra += width(units[i]) - 1;
    if (extra == 0)
        return perCodeUnit.left(n);

    // Every value is written three times and the output moves on by the
    // unit's width: no branch per code unit. Two bytes of slack at the end.
    QByteArray bytes(n + extra + 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char value = values[i];
        out[0] = value;
        out[1] = value;
        out[2] = value;
        out += width(units[i]);
    }
    bytes.truncate(n + extra);
    return bytes;
}

} // namespace TextPositions
