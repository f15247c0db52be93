// UTF-16 after its byte order mark, in either byte order: the check that
// the rest is whole UTF-16, a document file read in one more pass (its breaks
// made CR LF as for UTF-8) and written back with its mark, and plain texts.

#include "core/TextCodec.h"
#include "core/TextCodecInternals.h"

#include <algorithm>

namespace {

inline char32_t utf16UnitAt(const unsigned char* p, qsizetype i, bool big)
{
    return big ? char32_t(p[i]) << 8 | p[i + 1] : char32_t(p[i + 1]) << 8 | p[i];
}

inline bool isHighSurrogateUnit(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogateUnit(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

TextCodecInternals::Utf16Scan scanUtf16(const unsigned char* p, qsizetype n, bool big)
{
    using namespace TextCodecInternals;
    Utf16Scan scan;
    if (n % 2 != 0) {
        scan.valid = false;
        return scan;
    }
    for (qsizetype i = 0; i < n; i += 2) {
        const char32_t unit = utf16UnitAt(p, i, big);
        if (unit == 0) {
            scan.nul = true;
        } else if (isHighSurrogateUnit(unit)) {
            if (i + 2 >= n || !isLowSurrogateUnit(utf16UnitAt(p, i + 2, big))) {
                scan.valid = false;
                return scan;
            }
            i += 2;
        } else if (isLowSurrogateUnit(unit)) {
            scan.valid = false;
            return scan;
        }
    }
    return scan;
}

// The code point, and the UTF-8 bytes it takes, written at o.
inline char* putCodePointAsUtf8(char* o, char32_t codePoint)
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
    if (utf16UnitAt(p, i, big) == '\n') {
        *length = 2;
        return LineEnd::Lf;
    }
    if (i + 3 < n && utf16UnitAt(p, i + 2, big) == '\n') {
        *length = 4;
        return LineEnd::CrLf;
    }
    *length = 2;
    return LineEnd::Cr;
}

// The length in bytes of the UTF-16 line break that ends the bytes, 0 for none.
qsizetype utf16FinalBreakLength(const unsigned char* p, qsizetype n, bool big)
{
    if (n >= 4 && utf16UnitAt(p, n - 4, big) == '\r' && utf16UnitAt(p, n - 2, big) == '\n')
        return 4;
    if (n >= 2 && (utf16UnitAt(p, n - 2, big) == '\r' || utf16UnitAt(p, n - 2, big) == '\n'))
        return 2;
    return 0;
}

// The kind of the first UTF-16 line break (CR LF when there is none).
LineEnd utf16FirstBreakKind(const unsigned char* p, qsizetype n, bool big)
{
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        const char32_t unit = utf16UnitAt(p, i, big);
        if (unit == '\r' || unit == '\n') {
            int length = 2;
            return utf16BreakAt(p, i, n, big, &length);
        }
    }
    return LineEnd::CrLf;
}

inline void putUtf16Unit(char* o, char32_t unit, bool big)
{
    o[big ? 0 : 1] = static_cast<char>(unit >> 8);
    o[big ? 1 : 0] = static_cast<char>(unit & 0xFF);
}

// UTF-8 text to UTF-16 (without the mark); breaks written as the kind when
// converted. An input byte takes at most two bytes of output (a stray byte
// becomes the replacement character).
void encodeUtf16(const unsigned char* p, qsizetype n, bool big, bool convert, LineEnd kind,
                 TextCodecInternals::PieceWriter& out)
{
    using namespace TextCodecInternals;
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
                        putUtf16Unit(o, '\r', big);
                        o += 2;
                    }
                    if (kind != LineEnd::Cr) {
                        putUtf16Unit(o, '\n', big);
                        o += 2;
                    }
                    i += length;
                    continue;
                }
                putUtf16Unit(o, c, big);
                o += 2;
                ++i;
                continue;
            }
            char32_t codePoint = 0xFFFD;
            int length = utf8Sequence(p, i, n, &codePoint);
            if (length == 0)
                length = 1;   // a stray byte: written as the replacement character
            if (codePoint >= 0x10000) {
                putUtf16Unit(o, 0xD800 + ((codePoint - 0x10000) >> 10), big);
                putUtf16Unit(o + 2, 0xDC00 + ((codePoint - 0x10000) & 0x3FF), big);
                o += 4;
            } else {
                putUtf16Unit(o, codePoint, big);
                o += 2;
            }
            i += length;
        }
        out.commit(o);
    }
}

} // namespace

namespace TextCodecInternals {

Utf16Scan scanUtf16Units(const unsigned char* p, qsizetype n, bool big)
{
    return scanUtf16(p, n, big);
}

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

std::optional<TextEncoding> utf16EncodingOf(const unsigned char* p, qsizetype n, Utf16Scan* found)
{
    using namespace TextCodecInternals;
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

// Each block of input is written straight into the output piece: a code
// unit takes at most three bytes of UTF-8 (a line break two), a surrogate
// pair four.
void decodeUtf16(const unsigned char* p, qsizetype n, bool big, BreakStats* breaks, PieceWriter& out)
{
    constexpr qsizetype kBlock = (PieceWriter::kPiece / 2) & ~qsizetype(1);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype end = std::min(n, i + kBlock);
        // A pair or a CR LF that starts in the block is written whole.
        char* o = out.reserve(3 * (end - i) / 2 + 8);
        while (i < end) {
            const char32_t unit = utf16UnitAt(p, i, big);
            if (breaks && (unit == '\r' || unit == '\n')) {
                int length = 2;
                breaks->add(utf16BreakAt(p, i, n, big, &length));
                *o++ = '\r';
                *o++ = '\n';
                i += length;
            } else if (isHighSurrogateUnit(unit)) {
                const char32_t low = utf16UnitAt(p, i + 2, big);
                o = putCodePointAsUtf8(o, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 4;
            } else {
                o = putCodePointAsUtf8(o, unit);
                i += 2;
            }
        }
        out.commit(o);
    }
}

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
        format.lineEnd = utf16FirstBreakKind(p, n, big);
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

void encodeUtf16File(const unsigned char* p, qsizetype n, const FileFormat& format, bool convert, PieceWriter& out)
{
    const bool big = format.encoding == TextEncoding::Utf16Be;
    out.put(big ? "\xFE\xFF" : "\xFF\xFE", 2);
    encodeUtf16(p, n, big, convert, format.lineEnd, out);
    if (!format.verbatim && format.finalBreak) {
        const qsizetype length = kBreakLength[static_cast<int>(format.lineEnd)];
        encodeUtf16(reinterpret_cast<const unsigned char*>(kBreakText[static_cast<int>(format.lineEnd)]), length,
                    big, false, format.lineEnd, out);
    }
}

qsizetype utf16Size(const unsigned char* p, qsizetype n, bool convert, LineEnd kind)
{
    const qsizetype breakSize = kind == LineEnd::CrLf ? 4 : 2;
    return encodedTextSize(p, n, convert, 2, breakSize, [](char32_t codePoint) -> qsizetype {
        return codePoint >= 0x10000 ? 4 : 2;
    });
}

QString utf16ToText(QByteArrayView bytes, bool big)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 2;
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype k = 0; k < units; ++k)
        out[k] = static_cast<char16_t>(utf16UnitAt(p, 2 * k, big));
    return text;
}

QByteArray encodeUtf16Text(const QString& text, bool big, bool* representable)
{
    QByteArray bytes(2 + 2 * text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    putUtf16Unit(out, 0xFEFF, big);
    for (qsizetype i = 0; i < text.size(); ++i)
        putUtf16Unit(out + 2 + 2 * i, text.at(i).unicode(), big);
    // A lone surrogate would make the file no longer read as UTF-16.
    if (representable && !QStringView(text).isValidUtf16())
        *representable = false;
    return bytes;
}

QByteArray brokenUtf16ToUtf8(const unsigned char* p, qsizetype n, bool big)
{
    QByteArray utf8(3 * (n / 2) + 3, Qt::Uninitialized);
    char* const start = utf8.data();
    char* o = start;
    qsizetype i = 0;
    while (i + 1 < n) {
        const char32_t unit = utf16UnitAt(p, i, big);
        i += 2;
        if (isHighSurrogateUnit(unit) && i + 1 < n && isLowSurrogateUnit(utf16UnitAt(p, i, big))) {
            o = putCodePointAsUtf8(o, 0x10000 + ((unit - 0xD800) << 10) + (utf16UnitAt(p, i, big) - 0xDC00));
            i += 2;
        } else {
            o = putCodePointAsUtf8(o, isHighSurrogateUnit(unit) || isLowSurrogateUnit(unit) ? char32_t(0xFFFD) : unit);
        }
    }
    if (i < n)
        o = putCodePointAsUtf8(o, 0xFFFD);
    utf8.truncate(o - start);
    return utf8;
}

} // namespace TextCodecInternals

// ---- broken UTF-16 as the site tools read it -----------------------------

namespace {

// One character of broken UTF-16 after its mark, read as brokenUtf16ToUtf8
// reads it: its bytes in the file, its bytes in the reading (UTF-8), and
// whether it is a broken place (a lone surrogate, an odd last byte) read as U+FFFD.
struct BrokenUtf16Character {
    qsizetype fileBytes = 0;
    qsizetype readBytes = 0;
    bool broken = false;
};

BrokenUtf16Character brokenUtf16CharacterAt(const unsigned char* p, qsizetype i, qsizetype n, bool big)
{
    if (i + 1 >= n)
        return {1, 3, true};
    const char32_t unit = utf16UnitAt(p, i, big);
    if (isHighSurrogateUnit(unit) && i + 3 < n && isLowSurrogateUnit(utf16UnitAt(p, i + 2, big)))
        return {4, 4, false};
    if (isHighSurrogateUnit(unit) || isLowSurrogateUnit(unit))
        return {2, 3, true};
    return {2, unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3, false};
}

} // namespace

qsizetype CountBrokenUtf16Places(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const int mark = TextCodecInternals::utf16Mark(p, n);
    if (mark == 0)
        return 0;
    qsizetype broken = 0;
    for (qsizetype i = 2; i < n;) {
        const BrokenUtf16Character c = brokenUtf16CharacterAt(p, i, n, mark == 2);
        broken += c.broken;
        i += c.fileBytes;
    }
    return broken;
}

QByteArray EditBrokenUtf16(const QByteArray& file, qsizetype from, qsizetype to, QByteArrayView utf8, qsizetype* lost)
{
    const BrokenUtf16Edit edit{from, to, utf8};
    return EditBrokenUtf16(file, std::span(&edit, 1), lost);
}

QByteArray EditBrokenUtf16(const QByteArray& file, std::span<const BrokenUtf16Edit> edits, qsizetype* lost)
{
    const auto* p = reinterpret_cast<const unsigned char*>(file.constData());
    const qsizetype n = file.size();
    const bool big = TextCodecInternals::utf16Mark(p, n) == 2;
    qsizetype grows = 0;
    for (const BrokenUtf16Edit& edit : edits)
        grows += 2 * edit.utf8.size() + 6;
    QByteArray edited;
    edited.reserve(n + grows);
    const TextSink sink = [&edited](const char* data, qsizetype size) { edited.append(data, size); };
    qsizetype lostPlaces = 0;
    qsizetype i = 2;      // the file's byte
    qsizetype at = 0;     // the reading's byte there
    qsizetype kept = 0;   // the file's bytes up to here are in edited
    for (const BrokenUtf16Edit& edit : edits) {
        // Where the reading's positions fall in the file, and the broken places between them.
        while (i < n && at < edit.from) {
            const BrokenUtf16Character c = brokenUtf16CharacterAt(p, i, n, big);
            at += c.readBytes;
            i += c.fileBytes;
        }
        qsizetype fileFrom = std::min(i, n);
        qsizetype broken = 0;
        while (i < n && at < edit.to) {
            const BrokenUtf16Character c = brokenUtf16CharacterAt(p, i, n, big);
            broken += c.broken;
            at += c.readBytes;
            i += c.fileBytes;
        }
        const qsizetype fileTo = std::min(i, n);
        QByteArray text = edit.utf8.toByteArray();
        // Nothing can follow an odd last byte: text put after it takes its
        // place after the U+FFFD the reading shows for it.
        if (fileFrom == n && (n - 2) % 2 != 0 && !text.isEmpty() && kept < n) {
            fileFrom = n - 1;
            text.prepend("\xEF\xBF\xBD");
            ++broken;
        }
        // A broken place is lost where the text written for the range shows
        // its U+FFFD again; one that the new text leaves out (typed over,
        // deleted) is gone as the user chose.
        lostPlaces += std::min(broken, qsizetype(text.count("\xEF\xBF\xBD")));
        edited.append(file.constData() + kept, fileFrom - kept);
        {
            TextCodecInternals::PieceWriter out(sink);
            encodeUtf16(reinterpret_cast<const unsigned char*>(text.constData()), text.size(), big, false, LineEnd::CrLf, out);
        }
        kept = fileTo;
    }
    edited.append(file.constData() + kept, n - kept);
    if (lost)
        *lost = lostPlaces;
    return edited;
}
