// Which encoding a file's bytes are read in, and the public functions that
// hand the bytes to that encoding's reading and writing: UTF-8 in
// TextCodecUtf8.cpp, Windows-1252 in TextCodecWindows1252.cpp, UTF-16 in
// TextCodecUtf16.cpp; the parts they share are in TextCodecInternals.h.

#include "core/TextCodec.h"

#include "core/RegularFile.h"
#include "core/TextCodecInternals.h"

#include <optional>

// ---- detecting ---------------------------------------------------------

TextEncoding EncodingOf(QByteArrayView bytes)
{
    using namespace TextCodecInternals;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (const std::optional<TextEncoding> utf16 = utf16EncodingOf(p, bytes.size()))
        return *utf16;
    if (!IsValidUtf8(bytes))
        return TextEncoding::Windows1252;
    return bytes.startsWith(QByteArrayView(kUtf8Bom)) ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
}

bool IsUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
}

std::optional<TextEncoding> Utf16MarkOf(QByteArrayView bytes)
{
    using namespace TextCodecInternals;
    switch (utf16Mark(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
    case 1:
        return TextEncoding::Utf16Le;
    case 2:
        return TextEncoding::Utf16Be;
    default:
        return std::nullopt;
    }
}

qsizetype ByteOrderMarkSize(TextEncoding encoding)
{
    using namespace TextCodecInternals;
    if (encoding == TextEncoding::Utf8Bom)
        return kUtf8Bom.size();
    return IsUtf16(encoding) ? 2 : 0;
}

// ---- documents ---------------------------------------------------------

namespace TextCodecInternals {

FileFormat decodeVerbatim(const unsigned char* p, qsizetype n, const TextSink& sink)
{
    FileFormat format;
    format.verbatim = true;
    format.finalBreak = false;
    format.lineEnd = firstBreakKind(p, n);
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

} // namespace TextCodecInternals

LineEnd FirstLineBreakKind(QByteArrayView text)
{
    return TextCodecInternals::firstBreakKind(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// A file with a UTF-16 byte order mark and whole UTF-16 after it is UTF-16.
// Otherwise one pass reads it as UTF-8; should that pass meet a NUL byte or
// an invalid byte, the file is taken byte for byte, or as Windows-1252.
FileFormat DecodeDocument(QByteArrayView bytes, const TextSink& sink, FileNotes* notes)
{
    using namespace TextCodecInternals;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    FileNotes found;
    FileFormat format;
    Utf16Scan utf16;
    const std::optional<TextEncoding> utf16Encoding = utf16EncodingOf(p, n, &utf16);
    if (utf16Encoding) {
        format = decodeUtf16File(p, n, *utf16Encoding, utf16, sink, found);
    } else if (const std::optional<FileFormat> utf8 = decodeUtf8File(p, n, sink, found)) {
        format = *utf8;
    } else {
        format = found.binary ? decodeVerbatim(p, n, sink) : decodeWindows1252File(p, n, sink, found);
    }
    if (found.mixedLineEnds && !format.verbatim) {
        // Line breaks of more than one kind are kept as they are, so that a
        // save changes only what was edited: the text is read again, byte
        // for byte. A line break typed into it is of the first kind.
        sink(nullptr, 0);
        if (utf16Encoding) {
            PieceWriter out(sink);
            decodeUtf16(p + 2, n - 2, *utf16Encoding == TextEncoding::Utf16Be, nullptr, out);
        } else {
            decodeVerbatim(p, n, sink);
        }
        format.verbatim = true;
        format.finalBreak = false;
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

void EncodeDocument(QByteArrayView utf8, const FileFormat& format, const TextSink& sink)
{
    using namespace TextCodecInternals;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    const bool convert = !format.verbatim && format.lineEnd != LineEnd::CrLf;
    PieceWriter out(sink);
    if (IsUtf16(format.encoding)) {
        encodeUtf16File(p, n, format, convert, out);
        return;
    }
    if (format.encoding == TextEncoding::Windows1252)
        encodeWindows1252(p, n, convert, format.lineEnd, out);
    else
        encodeUtf8(p, n, format.encoding == TextEncoding::Utf8Bom, convert, format.lineEnd, out);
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
    using namespace TextCodecInternals;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    const bool convert = !format.verbatim && format.lineEnd != LineEnd::CrLf;
    const qsizetype breakLength = kBreakLength[static_cast<int>(format.lineEnd)];
    if (IsUtf16(format.encoding))
        return 2 + utf16Size(p, n, convert, format.lineEnd) + (!format.verbatim && format.finalBreak ? 2 * breakLength : 0);
    qsizetype size = format.encoding == TextEncoding::Utf8Bom ? kUtf8Bom.size() : 0;
    if (format.encoding == TextEncoding::Windows1252)
        size += windows1252Size(p, n, convert, breakLength);
    else
        size += utf8Size(p, n, convert, breakLength);
    if (!format.verbatim && format.finalBreak)
        size += breakLength;
    return size;
}

// ---- plain texts -------------------------------------------------------

DecodedText DecodeText(const QByteArray& bytes)
{
    using namespace TextCodecInternals;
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
    using namespace TextCodecInternals;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::optional<TextEncoding> mark = Utf16MarkOf(bytes);
    if (!mark)
        return bytes;
    const std::optional<TextEncoding> utf16 = utf16EncodingOf(p, bytes.size());
    if (!utf16)
        return brokenUtf16ToUtf8(p + 2, bytes.size() - 2, *mark == TextEncoding::Utf16Be);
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
    using namespace TextCodecInternals;
    if (representable)
        *representable = true;
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return kUtf8Bom + text.toUtf8();
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return encodeUtf16Text(text, encoding == TextEncoding::Utf16Be, representable);
    case TextEncoding::Windows1252:
        return encodeWindows1252Text(text, representable);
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

// ---- in pieces ---------------------------------------------------------

namespace {

// Where a piece of UTF-8 that would end at `at` ends: at the start of the
// character that `at` falls in (a byte that is not a continuation byte, at
// most three back, and after `from`), so that no sequence is split; `at`
// itself when it starts a character, or when no start lies within reach
// (bytes that are not UTF-8 there whatever the cut).
qsizetype utf8PieceEnd(const unsigned char* p, qsizetype from, qsizetype at)
{
    for (qsizetype k = at; k > from && k > at - 4; --k)
        if ((p[k] & 0xC0) != 0x80)
            return k;
    return at;
}

// Where a piece of UTF-16 code units from `from` (an even offset) that would
// end at about `at` ends: at an even offset, and before a high surrogate
// that ends it, so that no pair is split; the end `n` of the units when it
// comes first (an odd last byte goes with the last piece).
qsizetype utf16PieceEnd(const unsigned char* p, qsizetype from, qsizetype at, qsizetype n, bool big)
{
    qsizetype end = from + ((at - from) & ~qsizetype(1));
    if (end >= n)
        return n;
    const char32_t last = big ? char32_t(p[end - 2]) << 8 | p[end - 1] : char32_t(p[end - 1]) << 8 | p[end - 2];
    if (last >= 0xD800 && last <= 0xDBFF && end - 2 > from)
        end -= 2;
    return end;
}

// Walks [0, n) in pieces of about pieceSize that `cut` ends, giving each to
// `take` (which answers false to end the walk) and asking the pause after
// each but the last: false when the pause said stop (*stopped set).
template <typename Cut, typename Take>
bool walkPieces(qsizetype n, qsizetype pieceSize, Cut cut, Take take, const CodecPause& pause, bool* stopped)
{
    const qsizetype step = std::max<qsizetype>(pieceSize, 4);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype end = i + step >= n ? n : cut(i, i + step);
        if (!take(i, end))
            return true;
        i = end;
        if (i < n && pause && pause()) {
            if (stopped)
                *stopped = true;
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray ScannableBytesInPieces(const QByteArray& bytes, qsizetype pieceSize, const CodecPause& pause, bool* stopped)
{
    using namespace TextCodecInternals;
    const std::optional<TextEncoding> mark = Utf16MarkOf(bytes);
    if (!mark)
        return bytes;
    // A file with a mark reads alike whole and broken: each pair as its
    // character, a lone surrogate and an odd last byte as U+FFFD.
    const bool big = *mark == TextEncoding::Utf16Be;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + 2;
    const qsizetype n = bytes.size() - 2;
    QByteArray utf8;
    utf8.reserve(n + n / 2 + 3);
    const bool whole = walkPieces(
        n, pieceSize, [&](qsizetype from, qsizetype at) { return utf16PieceEnd(p, from, at, n, big); },
        [&](qsizetype from, qsizetype end) {
            utf8 += brokenUtf16ToUtf8(p + from, end - from, big);
            return true;
        },
        pause, stopped);
    return whole ? utf8 : QByteArray();
}

bool IsValidUtf8InPieces(QByteArrayView bytes, qsizetype pieceSize, const CodecPause& pause, bool* stopped)
{
    using namespace TextCodecInternals;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    bool valid = true;
    const bool whole = walkPieces(
        bytes.size(), pieceSize, [p](qsizetype from, qsizetype at) { return utf8PieceEnd(p, from, at); },
        [&](qsizetype from, qsizetype end) {
            valid = IsValidUtf8(bytes.sliced(from, end - from));
            return valid;
        },
        pause, stopped);
    return whole && valid;
}

DecodedText DecodeTextInPieces(const QByteArray& bytes, qsizetype pieceSize, const CodecPause& pause, bool* stopped)
{
    using namespace TextCodecInternals;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    DecodedText decoded;
    auto piecesOf = [&](qsizetype start, auto cut, auto take) {
        return walkPieces(
            n - start, pieceSize, [&](qsizetype from, qsizetype at) { return cut(start + from, start + at) - start; },
            [&](qsizetype from, qsizetype end) { return take(start + from, start + end); }, pause, stopped);
    };

    // The encoding, as EncodingOf finds it: whole UTF-16 after a mark...
    std::optional<TextEncoding> encoding;
    if (const std::optional<TextEncoding> mark = Utf16MarkOf(bytes); mark && n % 2 == 0) {
        const bool big = *mark == TextEncoding::Utf16Be;
        bool whole = true;
        if (!piecesOf(
                2, [&](qsizetype from, qsizetype at) { return 2 + utf16PieceEnd(p + 2, from - 2, at - 2, n - 2, big); },
                [&](qsizetype from, qsizetype end) {
                    whole = scanUtf16Units(p + from, end - from, big).valid;
                    return whole;
                }))
            return {};
        if (whole)
            encoding = *mark;
    }
    // ...else valid UTF-8, else Windows-1252.
    if (!encoding) {
        bool halted = false;
        const bool valid = IsValidUtf8InPieces(bytes, pieceSize, pause, &halted);
        if (halted) {
            if (stopped)
                *stopped = true;
            return {};
        }
        encoding = !valid ? TextEncoding::Windows1252
                   : bytes.startsWith(QByteArrayView(kUtf8Bom)) ? TextEncoding::Utf8Bom
                                                                 : TextEncoding::Utf8;
    }

    // The text, piece by piece.
    QString text;
    bool read = false;
    switch (*encoding) {
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        const bool big = *encoding == TextEncoding::Utf16Be;
        text.reserve((n - 2) / 2);
        // Each code unit is a character of the text on its own.
        read = piecesOf(
            2, [](qsizetype, qsizetype at) { return at & ~qsizetype(1); },
            [&](qsizetype from, qsizetype end) {
                text += utf16ToText(QByteArrayView(bytes).sliced(from - 2, end - from + 2), big);
                return true;
            });
        break;
    }
    case TextEncoding::Windows1252:
        text.reserve(n);
        read = piecesOf(
            0, [](qsizetype, qsizetype at) { return at; },
            [&](qsizetype from, qsizetype end) {
                text += DecodeWindows1252(QByteArray::fromRawData(bytes.constData() + from, end - from));
                return true;
            });
        break;
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        text.reserve(n);
        read = piecesOf(
            *encoding == TextEncoding::Utf8Bom ? kUtf8Bom.size() : 0,
            [p](qsizetype from, qsizetype at) { return utf8PieceEnd(p, from, at); },
            [&](qsizetype from, qsizetype end) {
                text += Utf8ToText(QByteArrayView(bytes).sliced(from, end - from));
                return true;
            });
        break;
    }
    if (!read)
        return {};
    decoded.text = std::move(text);
    decoded.encoding = *encoding;
    return decoded;
}
