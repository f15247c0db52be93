// UTF-8: a document file read in one pass that validates it and turns its
// lone CR and LF into CR LF, the text written back with its kind of break,
// and the plain texts' check and reading.

#include "core/TextCodec.h"
#include "core/TextCodecInternals.h"

#include <algorithm>

namespace {

// Copies the bytes with every line break (CR LF, CR or LF) written as the kind.
void convertUtf8Breaks(const unsigned char* p, qsizetype n, LineEnd kind, TextCodecInternals::PieceWriter& out)
{
    using namespace TextCodecInternals;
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

} // namespace

namespace TextCodecInternals {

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

// One pass validates UTF-8, notes the line breaks and turns lone CR and LF
// into CR LF on the way. Text runs go to the sink only when a break had to be
// converted, so that a file with CR LF breaks goes over in one piece, without
// a copy. A NUL byte or an invalid byte ends the pass: the sink is told to
// start again (nullptr, 0) if it was given anything.
std::optional<FileFormat> decodeUtf8File(const unsigned char* p, qsizetype n, const TextSink& sink, FileNotes& notes)
{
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
                notes.binary = true;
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
        return std::nullopt;
    }
    FileFormat format;
    format.encoding = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
    format.finalBreak = bodyEnd < n;
    format.lineEnd = breaks.kind();
    notes.mixedLineEnds = breaks.mixed();
    return format;
}

void encodeUtf8(const unsigned char* p, qsizetype n, bool bom, bool convert, LineEnd kind, PieceWriter& out)
{
    if (bom)
        out.put(kUtf8Bom.constData(), kUtf8Bom.size());
    if (convert)
        convertUtf8Breaks(p, n, kind, out);
    else
        out.put(p, n);
}

qsizetype utf8Size(const unsigned char* p, qsizetype n, bool convert, qsizetype breakLength)
{
    if (!convert)
        return n;
    qsizetype size = 0;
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
    return size;
}

} // namespace TextCodecInternals

// ---- plain texts -------------------------------------------------------

bool IsValidUtf8(QByteArrayView bytes)
{
    using namespace TextCodecInternals;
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

QString Utf8ToText(QByteArrayView utf8)
{
    using namespace TextCodecInternals;
    // fromUtf8 skips one leading byte order mark; the marks at the start are
    // put in here, so that the rest starts with another character.
    qsizetype marks = 0;
    while (utf8.sliced(marks * 3).startsWith(QByteArrayView(kUtf8Bom)))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(utf8);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(utf8.sliced(marks * 3));
}
