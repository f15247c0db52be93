#include "core/TextCodec.h"

#include "core/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// ---- Windows-1252 ------------------------------------------------------

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined map to the C1 control characters of the same value, so that every
// byte survives a round trip.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int unicodeToWindows1252(char32_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<int>(unit);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == unit)
            return 0x80 + i;
    return -1;
}

// The UTF-8 form of each byte from 0x80 on: the table of the decoding pass.
struct Utf8Form {
    unsigned char length = 0;
    char bytes[3] = {};
};

constexpr std::array<Utf8Form, 128> makeHighTable()
{
    std::array<Utf8Form, 128> table{};
    for (int i = 0; i < 128; ++i) {
        const char16_t unit = windows1252ToUnicode(static_cast<unsigned char>(0x80 + i));
        Utf8Form& form = table[static_cast<size_t>(i)];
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
constexpr std::array<Utf8Form, 128> kHighTable = makeHighTable();

const QByteArray kBom("\xEF\xBB\xBF", 3);

// ---- scanning ----------------------------------------------------------

enum : unsigned { kHigh = 1, kCr = 2, kLf = 4, kNul = 8 };

// The first position at or after i whose byte is of one of the kinds (a byte
// from 0x80 on, CR, LF, NUL); n when there is none. Sixteen bytes at a time.
template <unsigned Kinds>
inline qsizetype findNext(const unsigned char* p, qsizetype i, qsizetype n)
{
#if defined(__SSE2__)
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i hits = (Kinds & kHigh) ? v : _mm_setzero_si128();
        if constexpr ((Kinds & kCr) != 0)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
        if constexpr ((Kinds & kLf) != 0)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
        if constexpr ((Kinds & kNul) != 0)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, _mm_setzero_si128()));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return i + __builtin_ctz(static_cast<unsigned>(mask));
        i += 16;
    }
#endif
    for (; i < n; ++i) {
        const unsigned char c = p[i];
        if (((Kinds & kHigh) && c >= 0x80) || ((Kinds & kCr) && c == '\r') || ((Kinds & kLf) && c == '\n')
            || ((Kinds & kNul) && c == 0))
            return i;
    }
    return n;
}

// The length of the UTF-8 sequence that starts at i with a byte from 0x80 on,
// and its code point; 0 when it is not valid UTF-8 (a stray byte, a cut
// sequence, an overlong form, a surrogate, beyond U+10FFFF).
inline int utf8Sequence(const unsigned char* p, qsizetype i, qsizetype n, char32_t* codePoint)
{
    const unsigned char c = p[i];
    int extra = 0;
    char32_t value = 0;
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; value = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; value = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; value = c & 0x07; }
    else return 0;
    if (i + extra >= n)
        return 0;
    for (int k = 1; k <= extra; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i + k] & 0x3F);
    }
    if ((extra == 2 && value < 0x800) || (extra == 3 && (value < 0x10000 || value > 0x10FFFF))
        || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return extra + 1;
}

// The kinds of line break met, and the first of them.
struct BreakStats {
    qsizetype counts[3] = {};
    int first = -1;
    void add(LineEnd kind)
    {
        if (first < 0)
            first = static_cast<int>(kind);
        ++counts[static_cast<int>(kind)];
    }
    bool mixed() const { return (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0) > 1; }
    LineEnd kind() const { return first < 0 ? LineEnd::CrLf : static_cast<LineEnd>(first); }
};

// The break at i (a CR or an LF) and its length.
inline LineEnd breakAt(const unsigned char* p, qsizetype i, qsizetype n, int* length)
{
    if (p[i] == '\n') {
        *length = 1;
        return LineEnd::Lf;
    }
    if (i + 1 < n && p[i + 1] == '\n') {
        *length = 2;
        return LineEnd::CrLf;
    }
    *length = 1;
    return LineEnd::Cr;
}

// The length of the line break that ends the bytes, 0 for none.
qsizetype finalBreakLength(const unsigned char* p, qsizetype n)
{
    if (n >= 2 && p[n - 2] == '\r' && p[n - 1] == '\n')
        return 2;
    if (n >= 1 && (p[n - 1] == '\r' || p[n - 1] == '\n'))
        return 1;
    return 0;
}

// Whether the bytes are valid UTF-8 and hold a NUL byte: one pass that stops
// at the first invalid byte.
struct Utf8Scan {
    bool valid = true;
    bool nul = false;
};

Utf8Scan scanUtf8(const unsigned char* p, qsizetype n)
{
    Utf8Scan scan;
    qsizetype i = 0;
    for (;;) {
        i = findNext<kHigh | kNul>(p, i, n);
        if (i >= n)
            return scan;
        if (p[i] == 0) {
            scan.nul = true;
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const int length = utf8Sequence(p, i, n, &codePoint);
        if (length == 0) {
            scan.valid = false;
            return scan;
        }
        i += length;
    }
}

// Output gathered into pieces of a fixed size before it goes to the sink, so
// that the sink is called a few times per megabyte; a run as large as a piece
// goes to the sink directly. The buffer grows up to a piece as output comes,
// so that a small file never takes a whole piece.
class PieceWriter {
public:
    static constexpr qsizetype kPiece = 256 * 1024;

    explicit PieceWriter(const TextSink& sink) : sink_(sink) {}
    ~PieceWriter() { flush(); }

    void put(const char* data, qsizetype size)
    {
        if (size <= 0)
            return;
        if (size >= kPiece) {
            flush();
            sink_(data, size);
            return;
        }
        std::memcpy(room(size), data, static_cast<size_t>(size));
        used_ += size;
    }
    void put(const unsigned char* data, qsizetype size) { put(reinterpret_cast<const char*>(data), size); }
    // Room for up to size bytes (less than a piece), written directly and
    // then handed back with the end of what was written.
    char* reserve(qsizetype size) { return room(size); }
    void commit(const char* end) { used_ = end - buffer_.get(); }
    void flush()
    {
        if (used_ > 0)
            sink_(buffer_.get(), used_);
        used_ = 0;
    }

private:
    char* room(qsizetype size)
    {
        if (used_ + size > kPiece)
            flush();
        const qsizetype needed = used_ + size;
        if (needed > capacity_) {
            const qsizetype capacity = std::min(kPiece, std::max({needed, 2 * capacity_, qsizetype(4096)}));
            auto grown = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(capacity));
            if (used_ > 0)
                std::memcpy(grown.get(), buffer_.get(), static_cast<size_t>(used_));
            buffer_ = std::move(grown);
            capacity_ = capacity;
        }
        return buffer_.get() + used_;
    }

    const TextSink& sink_;
    std::unique_ptr<char[]> buffer_;
    qsizetype capacity_ = 0;
    qsizetype used_ = 0;
};

constexpr const char* kBreakText[3] = {"\r\n", "\n", "\r"};
constexpr qsizetype kBreakLength[3] = {2, 1, 1};

void putBreak(PieceWriter& out, LineEnd kind)
{
    out.put(kBreakText[static_cast<int>(kind)], kBreakLength[static_cast<int>(kind)]);
}

// Copies the bytes with every line break (CR LF, CR or LF) written as the kind.
void convertBreaks(const unsigned char* p, qsizetype n, LineEnd kind, PieceWriter& out)
{
    qsizetype i = 0;
    while (i < n) {
        const qsizetype j = findNext<kCr | kLf>(p, i, n);
        out.put(p + i, j - i);
        if (j >= n)
            break;
        int length = 1;
        breakAt(p, j, n, &length);
        putBreak(out, kind);
        i = j + length;
    }
}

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

// Windows-1252 to UTF-8 through the table, line breaks becoming CR LF (noted
// in the stats) unless they are kept as they are. Each block of input is
// written straight into the output piece, which has room for three bytes per
// input byte.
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
                const Utf8Form& form = kHighTable[c - 0x80];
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

// A character the encoding lacks, as a numeric character reference.
void putReference(PieceWriter& out, char32_t codePoint)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "&#%u;", static_cast<unsigned>(codePoint));
    out.put(text, length);
}

// UTF-8 text to Windows-1252; breaks written as the kind when converted.
void encodeWindows1252(const unsigned char* p, qsizetype n, bool convert, LineEnd kind, PieceWriter& out)
{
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
            putReference(out, codePoint);
        }
        i = j + length;
    }
}

// ---- UTF-16 -------------------------------------------------------------

// The byte order a UTF-16 byte order mark at the start names: 0 none, 1
// little-endian (FF FE), 2 big-endian (FE FF).
int utf16Mark(const unsigned char* p, qsizetype n)
{
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE)
        return 1;
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        return 2;
    return 0;
}

inline char32_t unitAt(const unsigned char* p, qsizetype i, bool big)
{
    return big ? char32_t(p[i]) << 8 | p[i + 1] : char32_t(p[i + 1]) << 8 | p[i];
}

inline bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Whether the bytes after the mark are whole UTF-16 (an even number, every
// surrogate in a pair), and whether they hold a NUL code unit.
struct Utf16Scan {
    bool valid = true;
    bool nul = false;
};

Utf16Scan scanUtf16(const unsigned char* p, qsizetype n, bool big)
{
    Utf16Scan scan;
    if (n % 2 != 0) {
        scan.valid = false;
        return scan;
    }
    for (qsizetype i = 0; i < n; i += 2) {
        const char32_t unit = unitAt(p, i, big);
        if (unit == 0) {
            scan.nul = true;
        } else if (isHighSurrogate(unit)) {
            if (i + 2 >= n || !isLowSurrogate(unitAt(p, i + 2, big))) {
                scan.valid = false;
                return scan;
            }
            i += 2;
        } else if (isLowSurrogate(unit)) {
            scan.valid = false;
            return scan;
        }
    }
    return scan;
}

// The encoding of bytes that start with a UTF-16 mark and are whole UTF-16;
// nothing otherwise.
std::optional<TextEncoding> utf16EncodingOf(const unsigned char* p, qsizetype n, Utf16Scan* found = nullptr)
{
    const int mark = utf16Mark(p, n);
    if (mark == 0)
        return std::nullopt;
    const bool big = mark == 2;
    const Utf16Scan scan = scanUtf16(p + 2, n - 2, big);
    if (!scan.valid)
        return std::nullopt;
    if (found)
        *found = scan;
    return big ? TextEncoding::Utf16Be : TextEncoding::Utf16Le;
}

// The code point, and the UTF-8 bytes it takes, written at o.
inline char* putUtf8(char* o, char32_t codePoint)
{
    if (codePoint < 0x80) {
        *o++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *o++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *o++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *o++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *o++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *o++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *o++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *o++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *o++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *o++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return o;
}

// The break at the code unit at i (a CR or an LF) and its length in bytes.
inline LineEnd utf16BreakAt(const unsigned char* p, qsizetype i, qsizetype n, bool big, int* length)
{
    if (unitAt(p, i, big) == '\n') {
        *length = 2;
        return LineEnd::Lf;
    }
    if (i + 3 < n && unitAt(p, i + 2, big) == '\n') {
        *length = 4;
        return LineEnd::CrLf;
    }
    *length = 2;
    return LineEnd::Cr;
}

// Whole UTF-16 (after its mark) to UTF-8, line breaks becoming CR LF (noted
// in the stats) unless they are kept as they are. Each block of input is
// written straight into the output piece: a code unit takes at most three
// bytes of UTF-8 (a line break two), a surrogate pair four.
void decodeUtf16(const unsigned char* p, qsizetype n, bool big, BreakStats* breaks, PieceWriter& out)
{
    constexpr qsizetype kBlock = (PieceWriter::kPiece / 2) & ~qsizetype(1);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype end = std::min(n, i + kBlock);
        // A pair or a CR LF that starts in the block is written whole.
        char* o = out.reserve(3 * (end - i) / 2 + 8);
        while (i < end) {
            const char32_t unit = unitAt(p, i, big);
            if (breaks && (unit == '\r' || unit == '\n')) {
                int length = 2;
                breaks->add(utf16BreakAt(p, i, n, big, &length));
                *o++ = '\r';
                *o++ = '\n';
                i += length;
            } else if (isHighSurrogate(unit)) {
                const char32_t low = unitAt(p, i + 2, big);
                o = putUtf8(o, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 4;
            } else {
                o = putUtf8(o, unit);
                i += 2;
            }
        }
        out.commit(o);
    }
}

// The length in bytes of the UTF-16 line break that ends the bytes, 0 for none.
qsizetype utf16FinalBreakLength(const unsigned char* p, qsizetype n, bool big)
{
    if (n >= 4 && unitAt(p, n - 4, big) == '\r' && unitAt(p, n - 2, big) == '\n')
        return 4;
    if (n >= 2 && (unitAt(p, n - 2, big) == '\r' || unitAt(p, n - 2, big) == '\n'))
        return 2;
    return 0;
}

inline void putUnit(char* o, char32_t unit, bool big)
{
    o[big ? 0 : 1] = static_cast<char>(unit >> 8);
    o[big ? 1 : 0] = static_cast<char>(unit & 0xFF);
}

// UTF-8 text to UTF-16 (without the mark); breaks written as the kind when
// converted. An input byte takes at most two bytes of output (a stray byte
// becomes the replacement character).
void encodeUtf16(const unsigned char* p, qsizetype n, bool big, bool convert, LineEnd kind, PieceWriter& out)
{
    constexpr qsizetype kBlock = PieceWriter::kPiece / 2 - 16;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype end = std::min(n, i + kBlock);
        char* o = out.reserve(2 * (end - i) + 16);
        while (i < end) {
            const unsigned char c = p[i];
            if (c < 0x80) {
                if (convert && (c == '\r' || c == '\n')) {
                    int length = 1;
                    breakAt(p, i, n, &length);
                    if (kind != LineEnd::Lf) {
                        putUnit(o, '\r', big);
                        o += 2;
                    }
                    if (kind != LineEnd::Cr) {
                        putUnit(o, '\n', big);
                        o += 2;
                    }
                    i += length;
                    continue;
                }
                putUnit(o, c, big);
                o += 2;
                ++i;
                continue;
            }
            char32_t codePoint = 0xFFFD;
            int length = utf8Sequence(p, i, n, &codePoint);
            if (length == 0)
                length = 1;   // a stray byte: written as the replacement character
            if (codePoint >= 0x10000) {
                putUnit(o, 0xD800 + ((codePoint - 0x10000) >> 10), big);
                putUnit(o + 2, 0xDC00 + ((codePoint - 0x10000) & 0x3FF), big);
                o += 4;
            } else {
                putUnit(o, codePoint, big);
                o += 2;
            }
            i += length;
        }
        out.commit(o);
    }
}

// The bytes encodeUtf16 writes for the text, counted without writing them.
// The size of UTF-8 text once encoded: `unit` bytes for each ASCII byte,
// `breakSize` for each line break (when breaks are converted), and what
// `charSize` says for each other character (an invalid byte read as U+FFFD).
template <typename CharSize>
qsizetype encodedTextSize(const unsigned char* p, qsizetype n, bool convert, qsizetype unit, qsizetype breakSize,
                          CharSize charSize)
{
    qsizetype size = 0;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype j = convert ? findNext<kHigh | kCr | kLf>(p, i, n) : findNext<kHigh>(p, i, n);
        size += unit * (j - i);
        if (j >= n)
            break;
        if (p[j] < 0x80) {
            int length = 1;
            breakAt(p, j, n, &length);
            size += breakSize;
            i = j + length;
            continue;
        }
        char32_t codePoint = 0xFFFD;
        int length = utf8Sequence(p, j, n, &codePoint);
        if (length == 0)
            length = 1;
        size += charSize(codePoint);
        i = j + length;
    }
    return size;
}

qsizetype utf16Size(const unsigned char* p, qsizetype n, bool convert, LineEnd kind)
{
    const qsizetype breakSize = kind == LineEnd::CrLf ? 4 : 2;
    return encodedTextSize(p, n, convert, 2, breakSize, [](char32_t codePoint) -> qsizetype {
        return codePoint >= 0x10000 ? 4 : 2;
    });
}

} // namespace

// ---- documents ---------------------------------------------------------

namespace {

// A file holding a NUL byte: every byte, line breaks as they are.
FileFormat decodeVerbatim(const unsigned char* p, qsizetype n, const TextSink& sink)
{
    FileFormat format;
    format.verbatim = true;
    format.finalBreak = false;
    const Utf8Scan scan = scanUtf8(p, n);
    if (scan.valid) {
        const qsizetype bom = n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? 3 : 0;
        format.encoding = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
        if (n > bom)
            sink(reinterpret_cast<const char*>(p + bom), n - bom);
    } else {
        format.encoding = TextEncoding::Windows1252;
        PieceWriter out(sink);
        decodeWindows1252(p, n, nullptr, out);
    }
    return format;
}

// A file that is not UTF-8: one pass through the table.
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

// A file of whole UTF-16 after its mark: one more pass decodes it. Holding
// a NUL code unit, it is kept as it is, as a file holding a NUL byte.
FileFormat decodeUtf16File(const unsigned char* p, qsizetype n, TextEncoding encoding, const Utf16Scan& scan,
                           const TextSink& sink, FileNotes& notes)
{
    const bool big = encoding == TextEncoding::Utf16Be;
    p += 2;
    n -= 2;
    FileFormat format;
    format.encoding = encoding;
    if (scan.nul) {
        notes.binary = true;
        format.verbatim = true;
        format.finalBreak = false;
        PieceWriter out(sink);
        decodeUtf16(p, n, big, nullptr, out);
        return format;
    }
    const qsizetype last = utf16FinalBreakLength(p, n, big);
    BreakStats breaks;
    {
        PieceWriter out(sink);
        decodeUtf16(p, n - last, big, &breaks, out);
    }
    if (last > 0) {
        int length = 2;
        breaks.add(utf16BreakAt(p, n - last, n, big, &length));
    }
    format.finalBreak = last > 0;
    format.lineEnd = breaks.kind();
    notes.mixedLineEnds = breaks.mixed();
    return format;
}

} // namespace

// A file with a UTF-16 byte order mark and whole UTF-16 after it is UTF-16.
// Otherwise one pass validates UTF-8, notes the line breaks and turns lone CR and LF
// into CR LF on the way. Text runs go to the sink only when a break had to be
// converted, so that a file with CR LF breaks goes over in one piece, without
// a copy. A NUL byte or an invalid byte ends the pass: the sink is told to
// start again (nullptr, 0) if it was given anything, and the file is taken
// byte for byte, or as Windows-1252.
FileFormat DecodeDocument(QByteArrayView bytes, const TextSink& sink, FileNotes* notes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    FileNotes found;
    FileFormat format;
    Utf16Scan utf16;
    if (const std::optional<TextEncoding> encoding = utf16EncodingOf(p, n, &utf16)) {
        format = decodeUtf16File(p, n, *encoding, utf16, sink, found);
        if (notes)
            *notes = found;
        return format;
    }
    const qsizetype bom = n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? 3 : 0;
    const qsizetype bodyEnd = std::max(bom, n - finalBreakLength(p + bom, n - bom));
    BreakStats breaks;
    bool fallBack = false;
    bool gaveAny = false;
    {
        const TextSink counted = [&](const char* data, qsizetype size) {
            gaveAny = true;
            sink(data, size);
        };
        PieceWriter out(counted);
        qsizetype pending = bom;   // start of the bytes not handed over yet
        qsizetype i = bom;
        for (;;) {
            i = findNext<kHigh | kCr | kLf | kNul>(p, i, n);
            if (i >= n)
                break;
            const unsigned char c = p[i];
            if (c == '\r' && i + 1 < n && p[i + 1] == '\n') {
                breaks.add(LineEnd::CrLf);
                i += 2;
            } else if (c == '\r' || c == '\n') {
                int length = 1;
                const LineEnd kind = breakAt(p, i, n, &length);
                breaks.add(kind);
                if (kind != LineEnd::CrLf && i < bodyEnd) {
                    out.put(p + pending, i - pending);
                    putBreak(out, LineEnd::CrLf);
                    pending = i + length;
                }
                i += length;
            } else if (c == 0) {
                found.binary = true;
                fallBack = true;
                break;
            } else {
                char32_t codePoint = 0;
                const int length = utf8Sequence(p, i, n, &codePoint);
                if (length == 0) {
                    fallBack = true;
                    break;
                }
                i += length;
            }
        }
        if (!fallBack)
            out.put(p + pending, bodyEnd - pending);
    }
    if (fallBack) {
        if (gaveAny)
            sink(nullptr, 0);
        found.mixedLineEnds = false;
        format = found.binary ? decodeVerbatim(p, n, sink) : decodeWindows1252File(p, n, sink, found);
    } else {
        format.encoding = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
        format.finalBreak = bodyEnd < n;
        format.lineEnd = breaks.kind();
        found.mixedLineEnds = breaks.mixed();
    }
    if (notes)
        *notes = found;
    return format;
}

QByteArray DecodeDocument(QByteArrayView bytes, FileFormat* format, FileNotes* notes)
{
    QByteArray text;
    text.reserve(bytes.size() + bytes.size() / 8);
    const FileFormat found = DecodeDocument(
        bytes,
        [&text](const char* data, qsizetype size) {
            if (data)
                text.append(data, size);
            else
                text.clear();
        },
        notes);
    if (format)
        *format = found;
    return text;
}

qsizetype CountUnrepresentable(QByteArrayView utf8, TextEncoding encoding, char32_t* first)
{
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

void EncodeDocument(QByteArrayView utf8, const FileFormat& format, const TextSink& sink)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    const bool convert = !format.verbatim && format.lineEnd != LineEnd::CrLf;
    PieceWriter out(sink);
    if (IsUtf16(format.encoding)) {
        const bool big = format.encoding == TextEncoding::Utf16Be;
        out.put(big ? "\xFE\xFF" : "\xFF\xFE", 2);
        encodeUtf16(p, n, big, convert, format.lineEnd, out);
        if (!format.verbatim && format.finalBreak) {
            const qsizetype length = kBreakLength[static_cast<int>(format.lineEnd)];
            encodeUtf16(reinterpret_cast<const unsigned char*>(kBreakText[static_cast<int>(format.lineEnd)]), length,
                        big, false, format.lineEnd, out);
        }
        return;
    }
    if (format.encoding == TextEncoding::Windows1252) {
        encodeWindows1252(p, n, convert, format.lineEnd, out);
    } else {
        if (format.encoding == TextEncoding::Utf8Bom)
            out.put(kBom.constData(), kBom.size());
        if (convert)
            convertBreaks(p, n, format.lineEnd, out);
        else
            out.put(p, n);
    }
    if (!format.verbatim && format.finalBreak)
        putBreak(out, format.lineEnd);
}

QByteArray EncodeDocument(QByteArrayView utf8, const FileFormat& format)
{
    QByteArray bytes;
    bytes.reserve(utf8.size() + 8);
    EncodeDocument(utf8, format, [&bytes](const char* data, qsizetype size) { bytes.append(data, size); });
    return bytes;
}

qsizetype EncodedDocumentSize(QByteArrayView utf8, const FileFormat& format)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    const bool convert = !format.verbatim && format.lineEnd != LineEnd::CrLf;
    const qsizetype breakLength = kBreakLength[static_cast<int>(format.lineEnd)];
    if (IsUtf16(format.encoding))
        return 2 + utf16Size(p, n, convert, format.lineEnd) + (!format.verbatim && format.finalBreak ? 2 * breakLength : 0);
    qsizetype size = format.encoding == TextEncoding::Utf8Bom ? kBom.size() : 0;
    if (format.encoding == TextEncoding::Windows1252) {
        // One byte a character, a reference for one the code page lacks.
        size += encodedTextSize(p, n, convert, 1, breakLength, [](char32_t codePoint) -> qsizetype {
            if (unicodeToWindows1252(codePoint) >= 0)
                return 1;
            qsizetype reference = 3;   // "&#" and ";"
            for (char32_t rest = codePoint; rest > 0; rest /= 10)
                ++reference;
            return reference;
        });
    } else if (convert) {
        qsizetype i = 0;
        while (i < n) {
            const qsizetype j = findNext<kCr | kLf>(p, i, n);
            size += j - i;
            if (j >= n)
                break;
            int length = 1;
            breakAt(p, j, n, &length);
            size += breakLength;
            i = j + length;
        }
    } else {
        size += n;
    }
    if (!format.verbatim && format.finalBreak)
        size += breakLength;
    return size;
}

// ---- plain texts -------------------------------------------------------

bool IsValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (;;) {
        i = findNext<kHigh>(p, i, n);
        if (i >= n)
            return true;
        char32_t codePoint = 0;
        const int length = utf8Sequence(p, i, n, &codePoint);
        if (length == 0)
            return false;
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

QString Utf8ToText(QByteArrayView utf8)
{
    // fromUtf8 skips one leading byte order mark; the marks at the start are
    // put in here, so that the rest starts with another character.
    qsizetype marks = 0;
    while (utf8.sliced(marks * 3).startsWith(QByteArrayView(kBom)))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(utf8);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(utf8.sliced(marks * 3));
}

TextEncoding EncodingOf(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (const std::optional<TextEncoding> utf16 = utf16EncodingOf(p, bytes.size()))
        return *utf16;
    if (!IsValidUtf8(bytes))
        return TextEncoding::Windows1252;
    return bytes.startsWith(QByteArrayView(kBom)) ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
}

bool IsUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
}

qsizetype ByteOrderMarkSize(TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8Bom)
        return kBom.size();
    return IsUtf16(encoding) ? 2 : 0;
}

namespace {
// Whole UTF-16 after its mark as text, every code unit kept (a second U+FEFF too).
QString utf16ToText(QByteArrayView bytes, bool big)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 2;
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype k = 0; k < units; ++k)
        out[k] = static_cast<char16_t>(unitAt(p, 2 * k, big));
    return text;
}

// UTF-16 after its mark that is not whole, as a browser reads it: a lone
// surrogate, and an odd last byte, each become U+FFFD; line breaks as they are.
QByteArray brokenUtf16ToUtf8(const unsigned char* p, qsizetype n, bool big)
{
    QByteArray utf8(3 * (n / 2) + 3, Qt::Uninitialized);
    char* const start = utf8.data();
    char* o = start;
    qsizetype i = 0;
    while (i + 1 < n) {
        const char32_t unit = unitAt(p, i, big);
        i += 2;
        if (isHighSurrogate(unit) && i + 1 < n && isLowSurrogate(unitAt(p, i, big))) {
            o = putUtf8(o, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(p, i, big) - 0xDC00));
            i += 2;
        } else {
            o = putUtf8(o, isHighSurrogate(unit) || isLowSurrogate(unit) ? char32_t(0xFFFD) : unit);
        }
    }
    if (i < n)
        o = putUtf8(o, 0xFFFD);
    utf8.truncate(o - start);
    return utf8;
}
} // namespace

std::optional<TextEncoding> Utf16MarkOf(QByteArrayView bytes)
{
    switch (utf16Mark(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
    case 1:
        return TextEncoding::Utf16Le;
    case 2:
        return TextEncoding::Utf16Be;
    default:
        return std::nullopt;
    }
}

DecodedText DecodeText(const QByteArray& bytes)
{
    const TextEncoding encoding = EncodingOf(bytes);
    switch (encoding) {
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return {utf16ToText(bytes, encoding == TextEncoding::Utf16Be), encoding};
    case TextEncoding::Windows1252:
        return {DecodeWindows1252(bytes), encoding};
    case TextEncoding::Utf8Bom:
        return {Utf8ToText(QByteArrayView(bytes).sliced(3)), encoding};
    case TextEncoding::Utf8:
        break;
    }
    return {Utf8ToText(bytes), TextEncoding::Utf8};
}

QByteArray ScannableBytes(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const int mark = utf16Mark(p, bytes.size());
    if (mark == 0)
        return bytes;
    const std::optional<TextEncoding> utf16 = utf16EncodingOf(p, bytes.size());
    if (!utf16)
        return brokenUtf16ToUtf8(p + 2, bytes.size() - 2, mark == 2);
    QByteArray utf8;
    utf8.reserve(bytes.size() * 3 / 2);
    const TextSink sink = [&utf8](const char* data, qsizetype size) { utf8.append(data, size); };
    {
        PieceWriter out(sink);
        decodeUtf16(p + 2, bytes.size() - 2, *utf16 == TextEncoding::Utf16Be, nullptr, out);
    }
    return utf8;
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
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        const bool big = encoding == TextEncoding::Utf16Be;
        QByteArray bytes(2 + 2 * text.size(), Qt::Uninitialized);
        char* out = bytes.data();
        putUnit(out, 0xFEFF, big);
        for (qsizetype i = 0; i < text.size(); ++i)
            putUnit(out + 2 + 2 * i, text.at(i).unicode(), big);
        // A lone surrogate would make the file no longer read as UTF-16.
        if (representable && !QStringView(text).isValidUtf16())
            *representable = false;
        return bytes;
    }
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
    // Only a regular file: a device, a named pipe or a folder is refused.
    QByteArray bytes;
    if (!ReadRegularFile(path, &bytes).ok())
        return false;
    const DecodedText decoded = DecodeText(bytes);
    *text = decoded.text;
    if (encoding)
        *encoding = decoded.encoding;
    return true;
}
