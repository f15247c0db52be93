#include "core/TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined map to the C1 control characters of the same value, so that every
// byte survives a round trip.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int unicodeToWindows1252(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == unit)
            return 0x80 + i;
    return -1;
}

const QByteArray kBom("\xEF\xBB\xBF", 3);

} // namespace

bool IsValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) { ++i; continue; }
        int extra = 0;
        char32_t value = 0;
        if (c >= 0xC2 && c <= 0xDF) { extra = 1; value = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { extra = 2; value = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { extra = 3; value = c & 0x07; }
        else return false;
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (p[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        if ((extra == 2 && value < 0x800) || (extra == 3 && (value < 0x10000 || value > 0x10FFFF))
            || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = windows1252ToUnicode(in[i]);
    return text;
}

DecodedText DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith(kBom) && IsValidUtf8(bytes))
        return {QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3), TextEncoding::Utf8Bom};
    if (IsValidUtf8(bytes))
        return {QString::fromUtf8(bytes), TextEncoding::Utf8};
    return {DecodeWindows1252(bytes), TextEncoding::Windows1252};
}

QByteArray EncodeText(const QString& text, TextEncoding encoding, bool* representable)
{
    if (representable)
        *representable = true;
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return kBom + text.toUtf8();
    case TextEncoding::Windows1252: {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int byte = unicodeToWindows1252(in[i]);
            if (byte < 0) {
                if (representable)
                    *representable = false;
                bytes[i] = '?';
            } else {
                bytes[i] = static_cast<char>(byte);
            }
        }
        return bytes;
    }
    }
    return text.toUtf8();
}

bool ReadTextFile(const QString& path, QString* text, TextEncoding* encoding)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const DecodedText decoded = DecodeText(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return false;
    *text = decoded.text;
    if (encoding)
        *encoding = decoded.encoding;
    return true;
}
