/*
 * Turns file bytes into text and back. DecodeText tries UTF-8, skipping a leading byte-order mark,
 * and on any decoding error reads the whole input as Windows-1252. It reports which encoding it
 * chose so that EncodeText can write the text back the same way. One compile-time table serves
 * both Windows-1252 directions, and ReadTextFile feeds a whole file to DecodeText.
 */
#include "core/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

namespace {

// Bytes 0x80 to 0x9F; zero marks the five bytes the code page leaves undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Identity first, so each byte maps to the code unit of its own number; only the 0x80 to 0x9F
// entries with a nonzero value are overwritten.
constexpr std::array<char16_t, 256> makeTable()
{
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[static_cast<size_t>(i)] = static_cast<char16_t>(i);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0)
            table[static_cast<size_t>(0x80 + i)] = kHighControls[i];
    return table;
}

constexpr std::array<char16_t, 256> kWindows1252 = makeTable();

const char kBom[] = "\xEF\xBB\xBF";

} // namespace

namespace TextFiles {

char16_t Windows1252ToUnicode(unsigned char byte)
{
    return kWindows1252[byte];
}

QString DecodeWindows1252(const QByteArray& bytes)
{
    // One code unit per byte, as every table entry is a single UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = kWindows1252[in[i]];
    return text;
}

QByteArray EncodeWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        char byte = '?';
        // Below 0x80 and from 0xA0 to 0xFF the table is identity; other units are searched among
        // the 32 high entries, which include the identity ones, so byte 0x81 decoded to U+0081
        // returns as 0x81. Each surrogate half matches nothing and becomes a question mark.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = static_cast<char>(c);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kWindows1252[static_cast<size_t>(0x80 + k)] == c) {
                    byte = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        bytes[i] = byte;
    }
    return bytes;
}

QString DecodeText(const QByteArray& bytes, TextFiles::Encoding* encoding)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const bool bom = bytes.startsWith(kBom);
    // The mark is skipped only for this attempt: the Windows-1252 fallback decodes the full bytes,
    // so a mark ahead of invalid UTF-8 shows as three characters.
    QString text = decoder.decode(bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes));
    if (!decoder.hasError()) {
        if (encoding)
            *encoding = bom ? TextFiles::Encoding::Utf8WithBom : TextFiles::Encoding::Utf8;
        return text;
    }
    if (encoding)
        *encoding = TextFiles::Encoding::Windows1252;
    return DecodeWindows1252(bytes);
}

QByteArray EncodeText(const QString& text, TextFiles::Encoding encoding)
{
    switch (encoding) {
    case TextFiles::Encoding::Windows1252: return EncodeWindows1252(text);
    case TextFiles::Encoding::Utf8WithBom: return QByteArray(kBom) + text.toUtf8();
    case TextFiles::Encoding::Utf8: break;
    }
    return text.toUtf8();
}

} // namespace TextFiles

bool ReadTextFile(const QString& path, QString* text, TextFiles::Encoding* encoding)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    TextFiles::Encoding found = TextFiles::Encoding::Utf8;
    const QString decoded = TextFiles::DecodeText(bytes, &found);
    if (text)
        *text = decoded;
    if (encoding)
        *encoding = found;
    return true;
}
