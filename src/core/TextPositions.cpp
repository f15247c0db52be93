#include "core/TextPositions.h"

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
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += QStringLiteral("\r\n");
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString NormalizeLineBreaks(const QString& text, QStringView lineBreak)
{
    if (lineBreak == u"\r\n")
        return NormalizeLineBreaks(text);
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += lineBreak;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool HasOnlyCrLfBreaks(const QString& text)
{
    const qsizetype n = text.size();
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == u'\r') {
            if (i + 1 >= n || data[i + 1] != u'\n')
                return false;
            ++i;
        } else if (data[i] == u'\n') {
            return false;
        }
    }
    return true;
}

qsizetype ClampCaret(const QString& text, qsizetype offset)
{
    if (offset <= 0)
        return 0;
    if (offset >= text.size())
        return text.size();
    if (text[offset - 1] == u'\r' && text[offset] == u'\n')
        return offset - 1;
    return offset;
}

qsizetype LineFromChar(const QString& text, qsizetype offset)
{
    offset = qBound<qsizetype>(0, offset, text.size());
    qsizetype line = 0;
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < offset; ++i)
        if (data[i] == u'\n')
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
