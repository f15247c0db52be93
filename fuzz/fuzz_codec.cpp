// The file codec: a file opens as a slow, table-driven reading says (whole
// UTF-16 after its byte order mark as UTF-16, valid UTF-8 as UTF-8, a byte
// order mark left out of the text but kept in the encoding, anything else as
// Windows-1252; line breaks made CR LF, the first break's kind and a final
// break kept in the format, a file with a NUL character taken as it is, the
// kind of its first break the one it types);
// opened and saved unedited it gives back every byte (a file mixing kinds of
// line break aside, which is said on opening), the text it hands to the
// control is valid UTF-8 the file's encoding can hold, the size told for a
// save is the size written, and a plain text (imports, global replace) read
// and written back is the same bytes. Each input is also read after a UTF-16
// byte order mark of either order (mostly broken UTF-16, which must keep its
// bytes), and as the UTF-16 of its own text; inputs are also read repeated
// past the decoder's 256 KB pieces, and a piece at a time, in pieces of a
// size the input picks, as the site tools read large pages.

#include "FuzzSupport.h"

#include "core/TextCodec.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// Windows-1252, by byte; the five bytes the code page leaves out are the C1
// controls of the same value.
constexpr char16_t kWindows1252[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// UTF-8 by lead byte: how many bytes the character takes (0: no lead
// byte), and the range the second byte must lie in (which keeps out
// overlong forms, surrogates and values past U+10FFFF).
struct Lead {
    int length;
    unsigned char low;
    unsigned char high;
};

Lead leadOf(unsigned char byte)
{
    if (byte < 0x80)
        return {1, 0, 0};
    if (byte < 0xC2)
        return {0, 0, 0};
    if (byte < 0xE0)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte < 0xF0)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte < 0xF4)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// The characters of valid UTF-8 (a leading U+FEFF kept), or nothing.
std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const Lead lead = leadOf(b[i]);
        if (lead.length == 0 || i + lead.length > n)
            return std::nullopt;
        if (lead.length == 1) {
            text += QChar(b[i++]);
            continue;
        }
        if (b[i + 1] < lead.low || b[i + 1] > lead.high)
            return std::nullopt;
        char32_t code = b[i] & (0xFF >> (lead.length + 1));
        for (int k = 1; k < lead.length; ++k) {
            if (k > 1 && (b[i + k] & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (b[i + k] & 0x3F);
        }
        if (code < 0x10000) {
            text += QChar(char16_t(code));
        } else {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        }
        i += lead.length;
    }
    return text;
}

// The code units of whole UTF-16 after its byte order mark (FF FE
// little-endian, FE FF big-endian), and its encoding; nothing without a
// mark, for an odd length, or for a surrogate out of its pair.
std::optional<DecodedText> decodeUtf16(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 2 || n % 2 != 0)
        return std::nullopt;
    bool big = false;
    if (b[0] == 0xFE && b[1] == 0xFF)
        big = true;
    else if (!(b[0] == 0xFF && b[1] == 0xFE))
        return std::nullopt;
    QString text;
    for (qsizetype i = 2; i < n; i += 2)
        text += QChar(char16_t(big ? b[i] << 8 | b[i + 1] : b[i + 1] << 8 | b[i]));
    for (qsizetype k = 0; k < text.size(); ++k) {
        const bool high = text[k].isHighSurrogate(), low = text[k].isLowSurrogate();
        if (high && !(k + 1 < text.size() && text[k + 1].isLowSurrogate()))
            return std::nullopt;
        if (low && !(k > 0 && text[k - 1].isHighSurrogate()))
            return std::nullopt;
    }
    return DecodedText{text, big ? TextEncoding::Utf16Be : TextEncoding::Utf16Le};
}

// The text in UTF-16 after its byte order mark, as the slow reading takes it back.
QByteArray encodeUtf16(const QString& text, bool big)
{
    QByteArray bytes = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(big ? high : low).append(big ? low : high);
    }
    return bytes;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(kWindows1252[static_cast<unsigned char>(byte)]);
    return text;
}

struct Reading {
    QString text;
    FileFormat format;
    bool mixed = false;
    bool binary = false;
};

// A plain text: its characters and encoding.
DecodedText plainReading(const QByteArray& bytes)
{
    if (const std::optional<DecodedText> utf16 = decodeUtf16(bytes))
        return *utf16;
    if (const std::optional<QString> utf8 = decodeUtf8(bytes)) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            return {utf8->mid(1), TextEncoding::Utf8Bom};
        return {*utf8, TextEncoding::Utf8};
    }
    return {decodeWindows1252(bytes), TextEncoding::Windows1252};
}

// A document: its text as the control holds it, and its format.
Reading documentReading(const QByteArray& bytes)
{
    const DecodedText plain = plainReading(bytes);
    Reading reading;
    reading.format.encoding = plain.encoding;
    if (plain.text.contains(QChar(0))) {
        // Kept as it is; a new line break is of the kind of its first.
        reading.text = plain.text;
        reading.format.verbatim = true;
        reading.binary = true;
        const QString& in = plain.text;
        for (qsizetype i = 0; i < in.size(); ++i) {
            if (in[i] == u'\n') {
                reading.format.lineEnd = LineEnd::Lf;
                break;
            }
            if (in[i] == u'\r') {
                reading.format.lineEnd = i + 1 < in.size() && in[i + 1] == u'\n' ? LineEnd::CrLf : LineEnd::Cr;
                break;
            }
        }
        return reading;
    }
    std::optional<LineEnd> first;
    const QString& in = plain.text;
    reading.text.reserve(in.size() * 2);
    bool endsWithBreak = false;
    for (qsizetype i = 0; i < in.size(); ++i) {
        LineEnd kind;
        if (in[i] == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n') {
            kind = LineEnd::CrLf;
            ++i;
        } else if (in[i] == u'\r') {
            kind = LineEnd::Cr;
        } else if (in[i] == u'\n') {
            kind = LineEnd::Lf;
        } else {
            reading.text += in[i];
            continue;
        }
        if (!first)
            first = kind;
        else if (*first != kind)
            reading.mixed = true;
        reading.text += QStringLiteral("\r\n");
        endsWithBreak = i + 1 == in.size();
    }
    reading.format.lineEnd = first.value_or(LineEnd::CrLf);
    if (reading.mixed) {
        // Line breaks of more than one kind stay as they are.
        reading.text = plain.text;
        reading.format.verbatim = true;
        reading.format.finalBreak = false;
        return reading;
    }
    reading.format.finalBreak = endsWithBreak;
    if (endsWithBreak)
        reading.text.chop(2);
    return reading;
}

void checkFile(const QByteArray& bytes)
{
    FileFormat format;
    FileNotes notes;
    const QByteArray utf8 = DecodeDocument(bytes, &format, &notes);
    FUZZ_CHECK(IsValidUtf8(utf8));
    FUZZ_CHECK(CountUnrepresentable(utf8, format.encoding) == 0);

    const Reading reading = documentReading(bytes);
    FUZZ_CHECK(utf8 == reading.text.toUtf8());
    FUZZ_CHECK(format.encoding == reading.format.encoding);
    FUZZ_CHECK(format.verbatim == reading.format.verbatim);
    FUZZ_CHECK(notes.binary == reading.binary);
    FUZZ_CHECK(format.lineEnd == reading.format.lineEnd);
    if (!notes.binary) {
        FUZZ_CHECK(format.finalBreak == reading.format.finalBreak);
        FUZZ_CHECK(notes.mixedLineEnds == reading.mixed);
    }

    // The pieces handed to a sink make the same text; a restart drops what came before.
    QByteArray pieces;
    const FileFormat sinkFormat = DecodeDocument(bytes, [&pieces](const char* piece, qsizetype length) {
        if (piece)
            pieces.append(piece, length);
        else
            pieces.clear();
    });
    FUZZ_CHECK(sinkFormat == format);
    FUZZ_CHECK(pieces == utf8);

    const QByteArray saved = EncodeDocument(utf8, format);
    FUZZ_CHECK(EncodedDocumentSize(utf8, format) == saved.size());
    // Opened and saved unedited, every file gives back every byte, and
    // opens again as the same text in the same format.
    FUZZ_CHECK(saved == bytes);
    FileFormat again;
    const QByteArray reopened = DecodeDocument(saved, &again);
    FUZZ_CHECK(reopened == utf8);
    FUZZ_CHECK(again == format);

    const DecodedText plain = DecodeText(bytes);
    const DecodedText expected = plainReading(bytes);
    FUZZ_CHECK(plain.text == expected.text);
    FUZZ_CHECK(plain.encoding == expected.encoding);
    bool representable = false;
    FUZZ_CHECK(EncodeText(plain.text, plain.encoding, &representable) == bytes);
    FUZZ_CHECK(representable);
    // UTF-8 text turns into characters one for one, a leading U+FEFF too.
    if (plain.encoding == TextEncoding::Utf8)
        FUZZ_CHECK(Utf8ToText(bytes).toUtf8() == bytes);
}
// One character of UTF-16 after its mark as a browser reads it: where it
// lies in the file, its UTF-8, and whether it is a broken place (a lone
// surrogate, an odd last byte: U+FFFD).
struct Utf16Character {
    qsizetype fileStart = 0;
    qsizetype fileEnd = 0;
    QByteArray utf8;
    bool broken = false;
};

std::vector<Utf16Character> utf16Characters(const QByteArray& file, bool big)
{
    std::vector<Utf16Character> characters;
    const auto unitAt = [&](qsizetype i) {
        const auto hi = static_cast<unsigned char>(file[big ? i : i + 1]), lo = static_cast<unsigned char>(file[big ? i + 1 : i]);
        return char16_t(hi << 8 | lo);
    };
    for (qsizetype i = 2; i < file.size();) {
        Utf16Character c;
        c.fileStart = i;
        if (i + 1 >= file.size()) {
            c.broken = true;
            i += 1;
        } else if (QChar::isHighSurrogate(unitAt(i)) && i + 3 < file.size() && QChar::isLowSurrogate(unitAt(i + 2))) {
            const char16_t pair[2] = {unitAt(i), unitAt(i + 2)};
            c.utf8 = QStringView(pair, 2).toUtf8();
            i += 4;
        } else if (QChar::isSurrogate(unitAt(i))) {
            c.broken = true;
            i += 2;
        } else {
            const char16_t unit = unitAt(i);
            c.utf8 = QStringView(&unit, 1).toUtf8();
            i += 2;
        }
        if (c.broken)
            c.utf8 = "\xEF\xBF\xBD";
        c.fileEnd = i;
        characters.push_back(c);
    }
    return characters;
}

// An edit of a page in broken UTF-16 as the site tools read it (Quick View):
// the characters the edit replaces are written anew, every other byte of
// the file is kept, and the broken places replaced are counted as lost as
// far as the text written for them shows U+FFFD again (one the new text
// leaves out is not lost). The range and the text come from the input.
void checkBrokenUtf16Edit(const QByteArray& file, const std::uint8_t* data, std::size_t size)
{
    const bool big = file.startsWith("\xFE\xFF");
    const std::vector<Utf16Character> characters = utf16Characters(file, big);
    QByteArray reading;
    for (const Utf16Character& c : characters)
        reading += c.utf8;
    FUZZ_CHECK(ScannableBytes(file) == reading);
    const qsizetype count = static_cast<qsizetype>(characters.size());
    const qsizetype first = size > 0 ? data[0] % (count + 1) : 0;
    const qsizetype last = first + (size > 1 ? data[1] % (count - first + 1) : 0);
    static const char* const kTexts[] = {"", "x", "\r\n", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD", "<a>"};
    const QByteArray text = kTexts[size > 2 ? data[2] % 7 : 0];
    qsizetype from = 0;
    for (qsizetype k = 0; k < first; ++k)
        from += characters[static_cast<size_t>(k)].utf8.size();
    qsizetype to = from;
    qsizetype broken = 0;
    for (qsizetype k = first; k < last; ++k) {
        to += characters[static_cast<size_t>(k)].utf8.size();
        broken += characters[static_cast<size_t>(k)].broken;
    }
    const auto fileAt = [&](qsizetype k) { return k < count ? characters[static_cast<size_t>(k)].fileStart : file.size(); };
    QByteArray expected;
    QByteArray written = text;
    const bool afterOddByte = first == count && !text.isEmpty() && count > 0 && characters.back().fileEnd - characters.back().fileStart == 1;
    if (afterOddByte) {
        written = "\xEF\xBF\xBD" + text;
        expected = file.left(file.size() - 1) + encodeUtf16(QString::fromUtf8(written), big).mid(2);
        broken = 1;
    } else {
        expected = file.left(fileAt(first)) + encodeUtf16(QString::fromUtf8(text), big).mid(2) + file.mid(fileAt(last));
    }
    qsizetype lost = -1;
    FUZZ_CHECK(EditBrokenUtf16(file, from, to, text, &lost) == expected);
    FUZZ_CHECK(lost == std::min(broken, QString::fromUtf8(written).count(QChar(0xFFFD))));
    qsizetype places = 0;
    for (const Utf16Character& c : characters)
        places += c.broken;
    FUZZ_CHECK(CountBrokenUtf16Places(file) == places);

    // Two edits at once, the second after the first's end, are the two made
    // one after the other, the later first: the bytes between them kept.
    if (last >= count)
        return;
    const qsizetype first2 = last + 1 + (size > 3 ? data[3] % (count - last) : 0);
    const qsizetype last2 = first2 + (size > 4 ? data[4] % (count - first2 + 1) : 0);
    const QByteArray text2 = kTexts[size > 5 ? data[5] % 7 : 1];
    qsizetype from2 = 0;
    for (qsizetype k = 0; k < first2; ++k)
        from2 += characters[static_cast<size_t>(k)].utf8.size();
    qsizetype to2 = from2;
    for (qsizetype k = first2; k < last2; ++k)
        to2 += characters[static_cast<size_t>(k)].utf8.size();
    qsizetype lostLater = -1, lostEarlier = -1, lostBoth = -1;
    const QByteArray oneByOne = EditBrokenUtf16(EditBrokenUtf16(file, from2, to2, text2, &lostLater), from, to, text, &lostEarlier);
    const BrokenUtf16Edit both[] = {{from, to, text}, {from2, to2, text2}};
    FUZZ_CHECK(EditBrokenUtf16(file, both, &lostBoth) == oneByOne);
    FUZZ_CHECK(lostBoth == lostLater + lostEarlier);
}
// Read a piece at a time, of the size given, a file gives what it gives
// read at once: its reading by the site tools, whether that is UTF-8, its
// text and encoding; and a stop at the first pause gives nothing.
void checkPieces(const QByteArray& bytes, qsizetype piece)
{
    int pauses = 0;
    const CodecPause pause = [&pauses] {
        ++pauses;
        return false;
    };
    bool stopped = false;
    const QByteArray scanned = ScannableBytes(bytes);
    FUZZ_CHECK(ScannableBytesInPieces(bytes, piece, pause, &stopped) == scanned);
    FUZZ_CHECK(IsValidUtf8InPieces(scanned, piece, pause, &stopped) == IsValidUtf8(scanned));
    for (const QByteArray* file : {&bytes, &scanned}) {
        const DecodedText whole = DecodeText(*file);
        const DecodedText pieces = DecodeTextInPieces(*file, piece, pause, &stopped);
        FUZZ_CHECK(pieces.text == whole.text);
        FUZZ_CHECK(pieces.encoding == whole.encoding);
    }
    FUZZ_CHECK(!stopped);
    FUZZ_CHECK(pauses > 0 || std::max(bytes.size(), scanned.size()) <= std::max<qsizetype>(piece, 4) + 3);
    if (bytes.size() > std::max<qsizetype>(piece, 4) + 3) {
        FUZZ_CHECK(DecodeTextInPieces(bytes, piece, [] { return true; }, &stopped).text.isEmpty());
        FUZZ_CHECK(stopped);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkFile(bytes);
    // After a UTF-16 mark: whole UTF-16 when the bytes happen to be, else
    // broken UTF-16 that keeps every byte.
    checkFile("\xFF\xFE" + bytes);
    checkFile("\xFE\xFF" + bytes);
    checkBrokenUtf16Edit("\xFF\xFE" + bytes, data, size);
    checkBrokenUtf16Edit("\xFE\xFF" + bytes, data, size);
    // In pieces of a size the first byte picks (1 to 64).
    const qsizetype piece = size > 0 ? 1 + data[0] % 64 : 1;
    checkPieces(bytes, piece);
    checkPieces("\xFF\xFE" + bytes, piece);
    checkPieces("\xFE\xFF" + bytes, piece);
    // The input's own text as whole UTF-16, in the order its last byte picks.
    const bool big = size > 0 && (data[size - 1] & 16) != 0;
    const QByteArray unicode = encodeUtf16(plainReading(bytes).text, big);
    checkFile(unicode);
    // One input in sixteen (by its last byte) is also read repeated past the
    // decoder's first 256 KB piece, so that characters, line breaks and a
    // change of encoding fall across its edge.
    constexpr qsizetype kPast = 256 * 1024 + 7;
    if (size >= 3 && (data[size - 1] & 15) == 15 && bytes.size() < kPast) {
        checkFile(bytes.repeated((kPast + bytes.size() - 1) / bytes.size()));
        checkFile(unicode.repeated((kPast + unicode.size() - 1) / unicode.size()));
    }
    return 0;
}
