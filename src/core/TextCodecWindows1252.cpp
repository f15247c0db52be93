// Windows-1252, the encoding of every file that is neither whole UTF-16 nor
// valid UTF-8: our own table, read in one table-driven pass and written back
// byte for byte, a character the code page lacks as a numeric character
// reference (documents) or "?" (plain texts).

#include "core/TextCodec.h"
#include "core/TextCodecInternals.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined map to the C1 control characters of the same value, so that every
// byte survives a round trip.
constexpr char16_t kWindows1252HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kWindows1252HighControls[byte - 0x80];
    return byte;
}

int unicodeToWindows1252(char32_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<int>(unit);
    for (int i = 0; i < 32; ++i)
        if (kWindows1252HighControls[i] == unit)
            return 0x80 + i;
    return -1;
}

// The UTF-8 form of each byte from 0x80 on: the table of the decoding pass.
struct Windows1252Utf8Form {
    unsigned char length = 0;
    char bytes[3] = {};
};

constexpr std::array<Windows1252Utf8Form, 128> makeWindows1252HighTable()
{
    std::array<Windows1252Utf8Form, 128> table{};
    for (int i = 0; i < 128; ++i) {
        const char16_t unit = windows1252ToUnicode(static_cast<unsigned char>(0x80 + i));
        Windows1252Utf8Form& form = table[static_cast<size_t>(i)];
        if (unit < 0x800) {
            form.length = 2;
            form.bytes[0] = static_cast<char>(0xC0 | (unit >> 6));
            form.bytes[1] = static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            form.length = 3;
            form.bytes[0] = static_cast<char>(0xE0 | (unit >> 12));
            form.bytes[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            form.bytes[2] = static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return table;
}
constexpr std::array<Windows1252Utf8Form, 128> kWindows1252HighTable = makeWindows1252HighTable();

// Whether none of sixteen bytes is from 0x80 on, a CR or an LF.
inline bool plainAscii16(const unsigned char* p)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits = _mm_or_si128(v, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
    return _mm_movemask_epi8(hits) == 0;
#else
    for (int k = 0; k < 16; ++k)
        if (p[k] >= 0x80 || p[k] == '\r' || p[k] == '\n')
            return false;
    return true;
#endif
}

// A character the encoding lacks, as a numeric character reference.
void putCharacterReference(TextCodecInternals::PieceWriter& out, char32_t codePoint)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "&#%u;", static_cast<unsigned>(codePoint));
    out.put(text, length);
}

} // namespace

namespace TextCodecInternals {

// Each block of input is written straight into the output piece, which has
// room for three bytes per input byte.
void decodeWindows1252(const unsigned char* p, qsizetype n, BreakStats* breaks, PieceWriter& out)
{
    constexpr qsizetype kBlock = PieceWriter::kPiece / 3 - 16;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype end = std::min(n, i + kBlock);
        char* o = out.reserve(3 * (end - i) + 4);
        while (i < end) {
            if (i + 16 <= end && plainAscii16(p + i)) {
                std::memcpy(o, p + i, 16);
                o += 16;
                i += 16;
                continue;
            }
            const unsigned char c = p[i];
            if (c >= 0x80) {
                const Windows1252Utf8Form& form = kWindows1252HighTable[c - 0x80];
                o[0] = form.bytes[0];
                o[1] = form.bytes[1];
                o[2] = form.bytes[2];
                o += form.length;
                ++i;
            } else if (breaks && (c == '\r' || c == '\n')) {
                int length = 1;
                breaks->add(breakAt(p, i, n, &length));
                o[0] = '\r';
                o[1] = '\n';
                o += 2;
                i += length;
            } else {
                *o++ = static_cast<char>(c);
                ++i;
            }
        }
        out.commit(o);
    }
}

FileFormat decodeWindows1252File(const unsigned char* p, qsizetype n, const TextSink& sink, FileNotes& notes)
{
    if (std::memchr(p, 0, static_cast<size_t>(n))) {
        notes.binary = true;
        return decodeVerbatim(p, n, sink);
    }
    FileFormat format;
    format.encoding = TextEncoding::Windows1252;
    const qsizetype last = finalBreakLength(p, n);
    BreakStats breaks;
    {
        PieceWriter out(sink);
        decodeWindows1252(p, n - last, &breaks, out);
    }
    if (last > 0) {
        int length = 1;
        breaks.add(breakAt(p, n - last, n, &length));
    }
    format.finalBreak = last > 0;
    format.lineEnd = breaks.kind();
    notes.mixedLineEnds = breaks.mixed();
    return format;
}

void encodeWindows1252(const unsigned char* p, qsizetype n, bool convert, LineEnd kind, PieceWriter& out)
{
    using namespace TextCodecInternals;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype j = convert ? findNext<kHigh | kCr | kLf>(p, i, n) : findNext<kHigh>(p, i, n);
        out.put(p + i, j - i);
        if (j >= n)
            break;
        if (p[j] < 0x80) {
            int length = 1;
            breakAt(p, j, n, &length);
            putBreak(out, kind);
            i = j + length;
            continue;
        }
        char32_t codePoint = 0xFFFD;
        int length = utf8Sequence(p, j, n, &codePoint);
        if (length == 0)
            length = 1;   // a stray byte: written as the replacement character
        const int byte = unicodeToWindows1252(codePoint);
        if (byte >= 0) {
            const char c = static_cast<char>(byte);
            out.put(&c, 1);
        } else {
            putCharacterReference(out, codePoint);
        }
        i = j + length;
    }
}

qsizetype windows1252Size(const unsigned char* p, qsizetype n, bool convert, qsizetype breakLength)
{
    // One byte a character, a reference for one the code page lacks.
    return encodedTextSize(p, n, convert, 1, breakLength, [](char32_t codePoint) -> qsizetype {
        if (unicodeToWindows1252(codePoint) >= 0)
            return 1;
        qsizetype reference = 3;   // "&#" and ";"
        for (char32_t rest = codePoint; rest > 0; rest /= 10)
            ++reference;
        return reference;
    });
}

QByteArray encodeWindows1252Text(const QString& text, bool* representable)
{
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

} // namespace TextCodecInternals

qsizetype CountUnrepresentable(QByteArrayView utf8, TextEncoding encoding, char32_t* first)
{
    using namespace TextCodecInternals;
    if (encoding != TextEncoding::Windows1252)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    qsizetype count = 0;
    qsizetype i = 0;
    for (;;) {
        i = findNext<kHigh>(p, i, n);
        if (i >= n)
            return count;
        char32_t codePoint = 0xFFFD;
        int length = utf8Sequence(p, i, n, &codePoint);
        if (length == 0)
            length = 1;
        if (unicodeToWindows1252(codePoint) < 0) {
            if (count == 0 && first)
                *first = codePoint;
            ++count;
        }
        i += length;
    }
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
