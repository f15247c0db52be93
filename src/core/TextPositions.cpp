#include "core/TextPositions.h"

namespace TextPositions {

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

qsizetype Utf8Length(const QString& text, qsizetype offset)
{
    offset = qBound<qsizetype>(0, offset, text.size());
    qsizetype bytes = 0;
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < offset; ++i)
        bytes += Utf8Width(data[i].unicode());
    return bytes;
}

QByteArray ExpandToUtf8Bytes(const QString& text, const QByteArray& perCodeUnit)
{
    const qsizetype n = text.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const char* values = perCodeUnit.constData();
    // Most markup is ASCII: one byte per code unit needs no expansion.
    bool ascii = true;
    for (qsizetype i = 0; i < n; ++i)
        if (units[i] >= 0x80) { ascii = false; break; }
    if (ascii)
        return perCodeUnit.left(n);

    QByteArray bytes;
    bytes.resize(Utf8Length(text, n));
    char* out = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        const int width = Utf8Width(units[i]);
        for (int k = 0; k < width; ++k)
            *out++ = values[i];
    }
    return bytes;
}

} // namespace TextPositions
