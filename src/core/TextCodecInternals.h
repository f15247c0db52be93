#pragma once
// The text codec's own parts, shared by its units: the detecting of the
// encoding and the dispatch of the public functions (TextCodec.cpp), and the
// reading and writing of each encoding (TextCodecUtf8.cpp,
// TextCodecWindows1252.cpp, TextCodecUtf16.cpp). Nothing else includes this.
// The scanning of bytes, the line breaks and the piece writer are inline here,
// so that each encoding's loops compile with them. It does not include the
// codec's header (core/TextCodec.h), only its types (core/TextCodecTypes.h).

#include "core/TextCodecTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TextCodecInternals {

inline const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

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

// ---- line breaks -------------------------------------------------------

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

// The kind of the first line break of bytes in an 8-bit encoding or UTF-8
// (CR LF when there is none): the kind a text kept as it is types.
inline LineEnd firstBreakKind(const unsigned char* p, qsizetype n)
{
    const qsizetype i = findNext<kCr | kLf>(p, 0, n);
    if (i >= n)
        return LineEnd::CrLf;
    int length = 1;
    return breakAt(p, i, n, &length);
}

// The length of the line break that ends the bytes, 0 for none.
inline qsizetype finalBreakLength(const unsigned char* p, qsizetype n)
{
    if (n >= 2 && p[n - 2] == '\r' && p[n - 1] == '\n')
        return 2;
    if (n >= 1 && (p[n - 1] == '\r' || p[n - 1] == '\n'))
        return 1;
    return 0;
}

inline constexpr const char* kBreakText[3] = {"\r\n", "\n", "\r"};
inline constexpr qsizetype kBreakLength[3] = {2, 1, 1};

// ---- the piece writer --------------------------------------------------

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

inline void putBreak(PieceWriter& out, LineEnd kind)
{
    out.put(kBreakText[static_cast<int>(kind)], kBreakLength[static_cast<int>(kind)]);
}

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

// ---- a file read byte for byte (TextCodec.cpp) --------------------------

// A file holding a NUL byte, or mixing kinds of line break: every byte, line
// breaks as they are; UTF-8 when it is valid UTF-8, else Windows-1252.
FileFormat decodeVerbatim(const unsigned char* p, qsizetype n, const TextSink& sink);

// ---- UTF-8 (TextCodecUtf8.cpp) -----------------------------------------

// Whether the bytes are valid UTF-8 and hold a NUL byte: one pass that stops
// at the first invalid byte.
struct Utf8Scan {
    bool valid = true;
    bool nul = false;
};
Utf8Scan scanUtf8(const unsigned char* p, qsizetype n);

// A document file read as UTF-8 (with or without its mark) in one pass, its
// lone CR and LF turned into CR LF. Nothing when it is not UTF-8 or holds a
// NUL byte (notes.binary says so): the sink has then been told to start
// again if it was given anything.
std::optional<FileFormat> decodeUtf8File(const unsigned char* p, qsizetype n, const TextSink& sink, FileNotes& notes);

// UTF-8 text written as UTF-8, its mark first when the encoding has one;
// breaks written as the kind when converted. The final break is the caller's.
void encodeUtf8(const unsigned char* p, qsizetype n, bool bom, bool convert, LineEnd kind, PieceWriter& out);

// The bytes encodeUtf8 writes for the text without its mark, counted without
// writing them; breakLength for each break when breaks are converted.
qsizetype utf8Size(const unsigned char* p, qsizetype n, bool convert, qsizetype breakLength);

// ---- Windows-1252 (TextCodecWindows1252.cpp) ---------------------------

// Windows-1252 to UTF-8 through the table, line breaks becoming CR LF (noted
// in the stats) unless they are kept as they are (no stats).
void decodeWindows1252(const unsigned char* p, qsizetype n, BreakStats* breaks, PieceWriter& out);

// A document file that is not UTF-8: one pass through the table (a file
// holding a NUL byte is read verbatim).
FileFormat decodeWindows1252File(const unsigned char* p, qsizetype n, const TextSink& sink, FileNotes& notes);

// UTF-8 text to Windows-1252; breaks written as the kind when converted, a
// character the code page lacks as a numeric character reference.
void encodeWindows1252(const unsigned char* p, qsizetype n, bool convert, LineEnd kind, PieceWriter& out);

// The bytes encodeWindows1252 writes for the text, counted without writing them.
qsizetype windows1252Size(const unsigned char* p, qsizetype n, bool convert, qsizetype breakLength);

// A plain text in Windows-1252; a character the code page lacks is written
// as "?" and makes *representable false.
QByteArray encodeWindows1252Text(const QString& text, bool* representable);

// ---- UTF-16 (TextCodecUtf16.cpp) ---------------------------------------

// Whether the bytes after the mark are whole UTF-16 (an even number, every
// surrogate in a pair), and whether they hold a NUL code unit.
struct Utf16Scan {
    bool valid = true;
    bool nul = false;
};

// Whether UTF-16 code units (without a mark) are whole UTF-16, and hold a
// NUL unit.
Utf16Scan scanUtf16Units(const unsigned char* p, qsizetype n, bool big);

// The byte order a UTF-16 byte order mark at the start names: 0 none, 1
// little-endian (FF FE), 2 big-endian (FE FF).
int utf16Mark(const unsigned char* p, qsizetype n);

// The encoding of bytes that start with a UTF-16 mark and are whole UTF-16;
// nothing otherwise.
std::optional<TextEncoding> utf16EncodingOf(const unsigned char* p, qsizetype n, Utf16Scan* found = nullptr);

// Whole UTF-16 (after its mark) to UTF-8, line breaks becoming CR LF (noted
// in the stats) unless they are kept as they are (no stats).
void decodeUtf16(const unsigned char* p, qsizetype n, bool big, BreakStats* breaks, PieceWriter& out);

// A document file of whole UTF-16 after its mark (the scan utf16EncodingOf
// found). Holding a NUL code unit, it is kept as it is.
FileFormat decodeUtf16File(const unsigned char* p, qsizetype n, TextEncoding encoding, const Utf16Scan& scan,
                           const TextSink& sink, FileNotes& notes);

// The whole of a UTF-16 document file: its mark, the text (breaks written as
// the kind when converted) and the final break the format asks for.
void encodeUtf16File(const unsigned char* p, qsizetype n, const FileFormat& format, bool convert, PieceWriter& out);

// The bytes of the text in UTF-16 without the mark and the final break,
// counted without writing them.
qsizetype utf16Size(const unsigned char* p, qsizetype n, bool convert, LineEnd kind);

// Whole UTF-16 after its mark as text, every code unit kept (a second U+FEFF too).
QString utf16ToText(QByteArrayView bytes, bool big);

// UTF-16 after its mark that is not whole, as a browser reads it: a lone
// surrogate, and an odd last byte, each become U+FFFD; line breaks as they are.
QByteArray brokenUtf16ToUtf8(const unsigned char* p, qsizetype n, bool big);

// A plain text in UTF-16 after its mark; a lone surrogate makes
// *representable false.
QByteArray encodeUtf16Text(const QString& text, bool big, bool* representable);

} // namespace TextCodecInternals
