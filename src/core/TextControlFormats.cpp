#include "core/TextControl.h"

#include "core/TextPositions.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr int kMaxFormats = 124;   // 256 style numbers less the eight predefined 32..39, two per format
constexpr long kStylePiece = 256 * 1024;   // bytes styled per call when the whole text is styled

// Scintilla measures the text of a line one run of a style at a time and
// keeps the measurements of runs shorter than 30 bytes for reuse; a longer run
// is measured anew, through the font's full text layout, each time its line is
// laid out. Wrapping lays out every line of the page, and took seconds on a
// long one. Each format therefore has two style numbers that look alike (an
// even one and the odd one after it), and the styles of the text switch
// between the two at the start of each word: runs stay short and repeat, and
// laying out a line is mostly finding its words among those already measured.
// (A word start is where wrapping may break a line anyway, so the switches
// add no break.)
// Eight bits spread over the low bits of eight bytes.
constexpr std::array<std::uint64_t, 256> makeSpread()
{
    std::array<std::uint64_t, 256> table{};
    for (unsigned bits = 0; bits < 256; ++bits)
        for (int k = 0; k < 8; ++k)
            if (bits & (1u << k))
                table[bits] |= std::uint64_t(1) << (8 * k);
    return table;
}
constexpr std::array<std::uint64_t, 256> kSpread = makeSpread();

class Segmenter {
public:
    // Goes on from the text before: the twin its last byte has, and that byte.
    Segmenter(unsigned parity, unsigned char previous) : parity_(parity & 1u), previousBlank_(isBlank(previous)) {}

    // Sets the twin of each style number (even numbers in, either out),
    // sixty-four bytes at a time.
    void apply(const unsigned char* text, char* styles, qsizetype n)
    {
        qsizetype i = 0;
        for (; i + 64 <= n; i += 64) {
            const std::uint64_t blank = blanks64(text + i);
            // A word starts at a byte that is not blank after one that is.
            const std::uint64_t starts = ~blank & ((blank << 1) | previousBlank_);
            // The twin after each byte: the starts so far, added up modulo 2.
            std::uint64_t parity = starts;
            parity ^= parity << 1;
            parity ^= parity << 2;
            parity ^= parity << 4;
            parity ^= parity << 8;
            parity ^= parity << 16;
            parity ^= parity << 32;
            if (parity_)
                parity = ~parity;
            for (int k = 0; k < 8; ++k) {
                std::uint64_t eight;
                std::memcpy(&eight, styles + i + 8 * k, 8);
                eight = (eight & 0xFEFEFEFEFEFEFEFEull) | kSpread[(parity >> (8 * k)) & 0xFF];
                std::memcpy(styles + i + 8 * k, &eight, 8);
            }
            parity_ = static_cast<unsigned>(parity >> 63);
            previousBlank_ = blank >> 63;
        }
        for (; i < n; ++i) {
            const std::uint64_t blank = isBlank(text[i]);
            parity_ ^= static_cast<unsigned>(previousBlank_ & ~blank & 1u);
            styles[i] = static_cast<char>((static_cast<unsigned char>(styles[i]) & ~1u) | parity_);
            previousBlank_ = blank;
        }
    }

private:
    static std::uint64_t isBlank(unsigned char c) { return c == ' ' || c == '\t'; }

    // Bit k set when byte k is a space or a tab.
    static std::uint64_t blanks64(const unsigned char* text)
    {
        std::uint64_t mask = 0;
#if defined(__SSE2__)
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * k));
            const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
            mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << (16 * k);
        }
#else
        for (int k = 0; k < 64; ++k)
            mask |= isBlank(text[k]) << k;
#endif
        return mask;
    }

    unsigned parity_;
    std::uint64_t previousBlank_;
};

} // namespace

// ---- formats -----------------------------------------------------------

void TextControl::defineStyle(int style, const CharFormat& format)
{
    const QByteArray face = (format.font.isEmpty() ? fontName_ : format.font).toUtf8();
    SendScintilla(SCI_STYLESETFONT, static_cast<uintptr_t>(style), face.constData());
    SendScintilla(SCI_STYLESETSIZE, static_cast<unsigned long>(style),
                  static_cast<long>(format.size > 0 ? format.size : fontSize_));
    SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(style), static_cast<long>(format.color & 0xFFFFFF));
    SendScintilla(SCI_STYLESETBOLD, static_cast<unsigned long>(style), static_cast<long>(format.bold));
    SendScintilla(SCI_STYLESETITALIC, static_cast<unsigned long>(style), static_cast<long>(format.italic));
    SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(style), static_cast<long>(0xFFFFFF));
}

int TextControl::StyleFor(const CharFormat& format)
{
    const auto it = std::find(styles_.begin(), styles_.end(), format);
    if (it != styles_.end())
        return styleNumber(static_cast<int>(it - styles_.begin()));
    if (static_cast<int>(styles_.size()) >= kMaxFormats)
        return 0;
    styles_.push_back(format);
    const int number = styleNumber(static_cast<int>(styles_.size()) - 1);
    defineStyle(number, format);
    defineStyle(number + 1, format);
    return number;
}

CharFormat TextControl::FormatOfStyle(int style) const
{
    const int index = styleIndex(style);
    if (index < 0 || index >= static_cast<int>(styles_.size()))
        return styles_[0];
    return styles_[index];
}

int TextControl::StyleAt(int offset) const
{
    const long byte = ToBytePos(offset);
    const_cast<TextControl*>(this)->StyleUpTo(byte + 1);
    return static_cast<int>(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(byte))) & ~1;
}

void TextControl::setEditorFont(const QString& name, int pointSize)
{
    fontName_ = name;
    fontSize_ = pointSize >= 1 ? pointSize : 10;
    defineStyle(STYLE_DEFAULT, CharFormat{});
    for (int i = 0; i < static_cast<int>(styles_.size()); ++i) {
        defineStyle(styleNumber(i), styles_[i]);
        defineStyle(styleNumber(i) + 1, styles_[i]);
    }
    updateWrap();
}

void TextControl::ApplyStyles(const QString& text, const QByteArray& stylePerCodeUnit)
{
    QByteArray bytes = TextPositions::ExpandToUtf8Bytes(text, stylePerCodeUnit);
    ApplyUtf8Styles(0, bytes);
}

void TextControl::ApplyUtf8Styles(const QByteArray& stylePerByte)
{
    QByteArray styles = stylePerByte;
    ApplyUtf8Styles(0, styles);
}

void TextControl::ApplyUtf8Styles(qsizetype from, QByteArray& stylePerByte)
{
    const long size = std::min<long>(stylePerByte.size(), SendScintilla(SCI_GETLENGTH) - from);
    if (from < 0 || size <= 0)
        return;
    styleBytes(from, stylePerByte.data(), size);
}

void TextControl::segmentRuns(const char* text, char* styles, long size, unsigned parity, unsigned char previous)
{
    Segmenter(parity, previous).apply(reinterpret_cast<const unsigned char*>(text), styles, size);
}

QByteArray TextControl::bytesOf(long from, long to) const
{
    const long size = std::max(0L, to - from);
    QByteArray bytes(size + 1, Qt::Uninitialized);   // and the NUL that the copy ends with
    struct { long cpMin; long cpMax; char* text; } range{from, from + size, bytes.data()};
    SendScintilla(SCI_GETTEXTRANGE, 0UL, static_cast<void*>(&range));
    bytes.resize(size);
    return bytes;
}

QByteArray TextControl::stylesOf(long from, long to) const
{
    // Scintilla hands out styles only with their bytes: a piece at a time,
    // through a buffer that stays in the cache.
    constexpr long kPiece = 32 * 1024;
    const long size = std::max(0L, to - from);
    QByteArray styles(size, Qt::Uninitialized);
    std::vector<char> pairs(static_cast<size_t>(2 * std::min(size, kPiece) + 2));
    char* out = styles.data();
    for (long at = 0; at < size; at += kPiece) {
        const long piece = std::min(kPiece, size - at);
        struct { long cpMin; long cpMax; char* text; } range{from + at, from + at + piece, pairs.data()};
        SendScintilla(SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
        for (long i = 0; i < piece; ++i)
            out[at + i] = pairs[static_cast<size_t>(2 * i + 1)];
    }
    return styles;
}

void TextControl::styleBytes(long from, char* styles, long size)
{
    const auto* text = static_cast<const unsigned char*>(reinterpret_cast<void*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), size)));
    unsigned parity = 0;
    unsigned char previous = '\n';
    if (from > 0) {
        parity = static_cast<unsigned>(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(from - 1)) & 1);
        previous = static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(from - 1)));
    }
    Segmenter(parity, previous).apply(text, styles, size);
    SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(from), 0L);
    SendScintilla(SCI_SETSTYLINGEX, static_cast<uintptr_t>(size), styles);
}

long TextControl::SegmentStyles(long from, long upTo)
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const long end = std::min(length, std::max(upTo, from + kStylePiece));
    // Piece by piece, with the styles the text has now.
    std::vector<char> pairs;
    QByteArray styles;
    for (long at = from; at < end; at += kStylePiece) {
        const long size = std::min(kStylePiece, end - at);
        pairs.resize(static_cast<size_t>(2 * size + 2));
        styles.resize(size);
        struct { long cpMin; long cpMax; char* text; } range{at, at + size, pairs.data()};
        SendScintilla(SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
        for (long i = 0; i < size; ++i)
            styles[static_cast<qsizetype>(i)] = pairs[static_cast<size_t>(2 * i + 1)];
        styleBytes(at, styles.data(), size);
    }
    return std::max(end, from);
}

void TextControl::StyleLazily(Styler styler, bool inBackground)
{
    lazyStyler_ = std::move(styler);
    lazyFrom_ = 0;
    lazyEdited_ = false;
    stylingDeferred_ = false;
    if (lazyStyler_ && inBackground)
        lazyTimer_->start();
    else
        lazyTimer_->stop();
}

bool TextControl::StylingPending() const
{
    return lazyStyler_ && (lazyTimer_->isActive() || stylingDeferred_);
}

void TextControl::FinishStyling()
{
    StyleUpTo(SendScintilla(SCI_GETLENGTH));
}

void TextControl::StyleUpTo(long upTo)
{
    // (A styler's own styling calls do not call it again.)
    if (!lazyStyler_ || lazyRunning_ || upTo <= lazyFrom_)
        return;
    // Text put in by edits not finished yet takes its format first, as
    // FlushChanges would give it, so that the styler has the last word on
    // what it reaches now. (Scintilla asks for styles in the middle of an
    // Undo, when it scrolls to the caret: text the Undo brought back beyond
    // the styler's position would otherwise be styled by it and then given
    // the format of the byte before it.)
    styleInserted();
    lazyRunning_ = true;
    const Styler styler = lazyStyler_;   // it may end the styling
    const long end = styler(lazyFrom_, upTo, std::exchange(lazyEdited_, false));
    lazyRunning_ = false;
    if (!lazyStyler_)
        return;
    lazyFrom_ = std::max(lazyFrom_, end);
    if (lazyFrom_ >= SendScintilla(SCI_GETLENGTH))
        StyleLazily({}, false);
}

void TextControl::styleInBackground()
{
    // While Scintilla wraps in the background, the lines it wraps are
    // styled first (SCN_STYLENEEDED): a slice of styling of its own as well
    // would make the key that comes meanwhile wait for both.
    if (typingBurst()) {
        stylingDeferred_ = true;
        deferUntilQuiet(lazyTimer_);
        return;
    }
    if ((WrappingPending() && viewport()->isVisible()) || firstPaintAwaited())
        return;
    // Slices of a few milliseconds, so that a key waits for none long.
    constexpr long kPiece = 64 * 1024;
    constexpr qint64 kSliceNs = 4'000'000;
    QElapsedTimer clock;
    clock.start();
    while (lazyStyler_ && clock.nsecsElapsed() < kSliceNs)
        StyleUpTo(lazyFrom_ + kPiece);
}

CharFormat TextControl::selectionFormat() const
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    const_cast<TextControl*>(this)->StyleUpTo(end + 1);
    if (start == end && pendingStyle_ >= 0 && pendingPos_ == start)
        return FormatOfStyle(pendingStyle_);
    long at = start;
    if (start == end && start > 0)
        at = start - 1;   // what is typed at the caret takes the format before it
    if (SendScintilla(SCI_GETLENGTH) == 0)
        return styles_[0];
    return FormatOfStyle(static_cast<int>(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(at))));
}

void TextControl::restyleSelection(const std::function<void(CharFormat&)>& change)
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    // Styling that is still to come would overwrite the new format.
    StyleUpTo(end + 1);
    if (start == end) {
        CharFormat format = selectionFormat();
        change(format);
        pendingStyle_ = StyleFor(format);
        pendingPos_ = start;
        return;
    }
    // Read the styles of the range once, change each distinct one, write them back in one call.
    std::vector<char> pairs(static_cast<size_t>(2 * (end - start) + 2));
    struct { long cpMin; long cpMax; char* text; } range{start, end, pairs.data()};
    SendScintilla(SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    QByteArray styles(end - start, '\0');
    int lastOld = -1;
    int lastNew = 0;
    for (long i = 0; i < end - start; ++i) {
        const int old = static_cast<unsigned char>(pairs[static_cast<size_t>(2 * i + 1)]);
        if (old != lastOld) {
            CharFormat format = FormatOfStyle(old);
            change(format);
            lastOld = old;
            lastNew = StyleFor(format);
        }
        styles[static_cast<qsizetype>(i)] = static_cast<char>(lastNew);
    }
    styleBytes(start, styles.data(), static_cast<long>(styles.size()));
}

std::int32_t TextControl::SelColor() const { return selectionFormat().color; }
void TextControl::setSelColor(std::int32_t color) { restyleSelection([color](CharFormat& f) { f.color = color; }); }
QString TextControl::SelFontName() const
{
    const QString face = selectionFormat().font;
    return face.isEmpty() ? fontName_ : face;
}
void TextControl::setSelFontName(const QString& name)
{
    const QString face = name == fontName_ ? QString() : name;
    restyleSelection([face](CharFormat& f) { f.font = face; });
}
bool TextControl::SelBold() const { return selectionFormat().bold; }
void TextControl::setSelBold(bool bold) { restyleSelection([bold](CharFormat& f) { f.bold = bold; }); }
int TextControl::SelSize() const { return selectionFormat().size; }
void TextControl::setSelSize(int pointSize)
{
    const int size = std::max(0, pointSize);
    restyleSelection([size](CharFormat& f) { f.size = size; });
}
bool TextControl::SelItalic() const { return selectionFormat().italic; }
void TextControl::setSelItalic(bool italic) { restyleSelection([italic](CharFormat& f) { f.italic = italic; }); }

void TextControl::styleInserted()
{
    std::vector<Inserted> ranges;
    ranges.swap(inserted_);
    std::sort(ranges.begin(), ranges.end(), [](const Inserted& a, const Inserted& b) { return a.position < b.position; });
    const long length = SendScintilla(SCI_GETLENGTH);
    for (const Inserted& range : ranges) {
        if (range.position + range.length > length)
            continue;
        // Inserted text takes the format found just before it (after it at the very start).
        int style = range.style;
        if (style < 0) {
            if (range.position > 0)
                style = static_cast<int>(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(range.position - 1)));
            else if (range.length < length)
                style = static_cast<int>(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(range.length)));
            else
                style = 0;
        }
        if (range.length >= 64) {
            // A larger insertion (a paste) gets short runs, as set text does.
            QByteArray styles(range.length, static_cast<char>(style & ~1));
            styleBytes(range.position, styles.data(), range.length);
        } else {
            SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(range.position), 0L);
            SendScintilla(SCI_SETSTYLING, static_cast<unsigned long>(range.length), static_cast<long>(style));
        }
    }
}
