// Replacing many ranges at once (Replace All). Scintilla's Undo and Redo
// replay an undo step edit by edit, with a notification for each; a step of
// an edit per range made the command, its Undo and its Redo cost as many
// edits as there were ranges. Ranges close together are therefore replaced
// as one span, in two edits; the styles are those that an edit per range
// gave, also after Undo and Redo, through two markers of ours in the step.

#include "core/TextControl.h"

#include <algorithm>
#include <cstring>

namespace {
// Ranges with no more than this many bytes between them are replaced as one
// span. An edit of its own costs the command, and its Undo and Redo again, a
// microsecond or two: about what copying a few hundred bytes costs; a span
// holds the text between its ranges twice in its undo step (as it was and as
// it is). On a 5 MB page a small gap did best with 20,000 ranges, and any
// gap from 64 bytes on made one span of 285,000.
constexpr long kJoinGap = 64;
} // namespace

void TextControl::ReplaceRanges(const std::vector<int>& starts, int length, const QString& text, int caret)
{
    std::vector<Range> ranges;
    ranges.reserve(starts.size());
    for (int start : starts)
        ranges.push_back({start, length});
    ReplaceRanges(ranges, text, caret);
}

void TextControl::ReplaceRanges(const std::vector<Range>& replaced, const QString& text, int caret)
{
    if (replaced.empty())
        return;
    FlushChanges();
    // The byte ranges first, while the text is the one the offsets were
    // counted in: in one pass over it up to the last range.
    const long textLength = SendScintilla(SCI_GETLENGTH);
    const CodeUnitIndex::Reader read = textReader();
    CodeUnitIndex::Position at{0, 0};
    const auto byteAt = [&](int offset) {
        if (offset <= 0)
            return 0L;
        at = CodeUnitIndex::Advance(at, offset, textLength, read);
        long byte = at.byte;
        // Never between CR and LF: a position inside a line break goes to the end of its line.
        if (byte > 0 && byte < textLength && SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(byte)) == '\n'
            && SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(byte - 1)) == '\r')
            --byte;
        return byte;
    };
    std::vector<std::pair<long, long>> ranges;
    ranges.reserve(replaced.size());
    int lastEnd = 0;
    for (const Range& range : replaced) {
        // (A range that starts before the end of the one before it is left out.)
        if (range.start < lastEnd)
            continue;
        lastEnd = range.start + std::max(0, range.length);
        const long from = byteAt(range.start);
        ranges.emplace_back(from, std::max(from, byteAt(lastEnd)));
    }
    const QByteArray copy = WithTypedLineBreaks(text).toUtf8();
    // From the last range to the first: each edit leaves the byte positions
    // of the ranges before it as they were.
    SendScintilla(SCI_BEGINUNDOACTION);
    for (size_t end = ranges.size(); end > 0;) {
        size_t first = end - 1;
        while (first > 0 && ranges[first].first - ranges[first - 1].second <= kJoinGap)
            --first;
        if (first + 1 == end) {
            SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(ranges[first].first), ranges[first].second);
            SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(copy.size()), copy.constData());
            styleInserted();   // one range at a time keeps the list of pending ranges short
        } else {
            replaceSpan(&ranges[first], &ranges[end - 1], copy);
        }
        end = first;
    }
    SendScintilla(SCI_ENDUNDOACTION);
    changed_ = true;
    if (caret >= 0)
        setSelStart(caret);
    FlushChanges();
}

TextControl::SpanLayout TextControl::spanLayout(const SpanEdit& edit, bool withCopies)
{
    SpanLayout layout;
    layout.pieces.reserve(edit.ranges.size());
    long shift = 0;
    for (const auto& [start, length] : edit.ranges) {
        layout.pieces.push_back(SpanPiece{start + shift, withCopies ? edit.copyLength : length});
        if (withCopies)
            shift += edit.copyLength - length;
    }
    if (!layout.pieces.empty())
        layout.length = layout.pieces.back().start + layout.pieces.back().length;
    return layout;
}

void TextControl::replaceSpan(const std::pair<long, long>* first, const std::pair<long, long>* last, const QByteArray& copy)
{
    SpanEdit edit;
    edit.start = first->first;
    edit.copyLength = static_cast<int>(copy.size());
    edit.ranges.reserve(static_cast<size_t>(last - first + 1));
    for (const auto* range = first; range <= last; ++range)
        edit.ranges.emplace_back(static_cast<int>(range->first - edit.start), static_cast<int>(range->second - range->first));
    const SpanLayout before = spanLayout(edit, false);
    const SpanLayout after = spanLayout(edit, true);
    const QByteArray oldBytes = bytesOf(edit.start, last->second);
    const QByteArray oldStyles = stylesOf(edit.start, last->second);

    // The span with the copies in place of the ranges.
    QByteArray bytes;
    bytes.reserve(after.length);
    long kept = 0;
    for (const auto& [start, length] : edit.ranges) {
        bytes.append(oldBytes.constData() + kept, start - kept);
        bytes.append(copy);
        kept = start + length;
    }

    // Two edits, as Undo and Redo replay them: the rest of the span after
    // the first range, then the first range. Undo leaves the caret after the
    // last range and Redo after the first copy, as edits per range did.
    const int pendingStyle = pendingStyle_;
    const long lazyFrom = lazyFrom_;
    const bool recorded = SendScintilla(SCI_GETUNDOCOLLECTION) != 0;
    const int id = nextSpanId_++;
    if (recorded)
        SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(2 * id), 0L);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(first->second), last->second);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size() - copy.size()), bytes.constData() + copy.size());
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(first->first), first->second);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(copy.size()), copy.constData());
    if (recorded)
        SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(2 * id + 1), 0L);
    finishSpan(edit, before, after, oldBytes, oldStyles, bytes, true, pendingStyle, lazyFrom);
    // Where each copy meets the text between, inside the edits: line breaks
    // joined there are kept apart as at the edits' own ends.
    for (const SpanPiece& piece : after.pieces) {
        KeepBreaksApartAt(edit.start + piece.start);
        KeepBreaksApartAt(edit.start + piece.start + piece.length);
    }
    if (recorded)
        spanEdits_.emplace(id, std::move(edit));
}

void TextControl::finishSpan(const SpanEdit& edit, const SpanLayout& from, const SpanLayout& to, const QByteArray& fromBytes,
                             const QByteArray& fromStyles, const QByteArray& bytes, bool oneByOne, int pendingStyle,
                             long lazyFrom)
{
    const long start = edit.start;
    QByteArray styles(to.length, Qt::Uninitialized);
    // The text between the pieces keeps its styles.
    long fromAt = 0;
    long toAt = 0;
    for (size_t k = 0; k < to.pieces.size(); ++k) {
        const SpanPiece& was = from.pieces[k];
        const SpanPiece& is = to.pieces[k];
        std::memcpy(styles.data() + toAt, fromStyles.constData() + fromAt, static_cast<size_t>(was.start - fromAt));
        fromAt = was.start + was.length;
        toAt = is.start + is.length;
    }

    // Each piece takes the style of the byte before it when it went in (the
    // format set at the caret, when it went in there).
    const long textLength = SendScintilla(SCI_GETLENGTH);
    const auto styleOutside = [this](long position) {
        return static_cast<int>(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    };
    const auto charOutside = [this](long position) {
        return static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(position)));
    };
    // The style of the byte after a piece, as the piece went in: a piece
    // after it that is still to be styled has the style Scintilla gave it.
    const auto styleAfter = [&](size_t k) {
        const long after = to.pieces[k].start + to.pieces[k].length;
        if (after >= to.length)
            return styleOutside(start + to.length);
        size_t next = k + 1;
        while (next < to.pieces.size() && to.pieces[next].start == after && to.pieces[next].length == 0)
            ++next;
        if (!oneByOne && next < to.pieces.size() && to.pieces[next].start == after)
            return styleOutside(start + after);
        return static_cast<int>(static_cast<unsigned char>(styles.at(after)));
    };
    const auto stylePiece = [&](size_t k) {
        const SpanPiece& piece = to.pieces[k];
        if (piece.length <= 0)
            return;
        // Where it went in: in the text without the copies before it, as the
        // command (from the last) and Undo and Redo (from the first) did it.
        const long wentIn = start + edit.ranges[k].first;
        int style = -1;
        if (pendingStyle >= 0 && wentIn == pendingPos_)
            style = std::exchange(pendingStyle, -1);
        // The byte before it: in the old text for the command, in the new one
        // (with the pieces before it styled) for Undo and Redo.
        const long beforeAt = oneByOne ? edit.ranges[k].first - 1 : piece.start - 1;
        const bool atStart = (oneByOne ? wentIn : start + piece.start) == 0;
        int before = 0;
        unsigned char previous = '\n';
        if (!atStart) {
            if (beforeAt >= 0) {
                before = static_cast<unsigned char>((oneByOne ? fromStyles : styles).at(beforeAt));
                previous = static_cast<unsigned char>((oneByOne ? fromBytes : bytes).at(beforeAt));
            } else {
                before = styleOutside(start - 1);
                previous = charOutside(start - 1);
            }
        }
        if (style < 0) {
            if (!atStart)
                style = before;
            else if (piece.length < textLength)   // at the very start: the style after it
                style = styleAfter(k);
            else
                style = 0;
        }
        char* out = styles.data() + piece.start;
        if (piece.length >= 64) {
            // A larger piece gets short runs, as inserted text does.
            std::fill(out, out + piece.length, static_cast<char>(style & ~1));
            segmentRuns(bytes.constData() + piece.start, out, piece.length, atStart ? 0u : static_cast<unsigned>(before) & 1u,
                        previous);
        } else {
            std::fill(out, out + piece.length, static_cast<char>(style));
        }
    };
    if (oneByOne) {
        for (size_t k = to.pieces.size(); k > 0; --k)
            stylePiece(k - 1);
    } else {
        for (size_t k = 0; k < to.pieces.size(); ++k)
            stylePiece(k);
    }

    // The span's edits are finished here: what they inserted is not styled again.
    const long end = start + to.length;
    std::erase_if(inserted_, [start, end](const Inserted& range) {
        return range.position >= start && range.position + range.length <= end;
    });
    SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(start), 0L);
    SendScintilla(SCI_SETSTYLINGEX, static_cast<uintptr_t>(to.length), styles.constData());
    pendingStyle_ = pendingStyle;

    // The styler's position: inside a range (or at either end) it goes to
    // the start of the piece put there, and inside the text between it stays
    // with that text.
    if (lazyStyler_ && lazyFrom > start && lazyFrom <= start + from.length) {
        const long at = lazyFrom - start;
        const auto piece = std::lower_bound(from.pieces.begin(), from.pieces.end(), at,
                                            [](const SpanPiece& p, long value) { return p.start + p.length < value; });
        const SpanPiece& now = to.pieces[static_cast<size_t>(piece - from.pieces.begin())];
        lazyFrom_ = start + (piece->start <= at ? now.start : at + now.start - piece->start);
    }
}

void TextControl::spanMarker(int token, bool undo)
{
    const auto found = token < 0 ? spanEdits_.end() : spanEdits_.find(token / 2);
    if (found == spanEdits_.end())
        return;
    SpanEdit& edit = found->second;
    const bool opening = token % 2 == 0;
    // Undo comes to the closing marker first, Redo to the opening one.
    const SpanLayout from = spanLayout(edit, undo);
    if (opening != undo) {
        spanReplay_.id = found->first;
        spanReplay_.styles = stylesOf(edit.start, edit.start + from.length);
        spanReplay_.pendingStyle = pendingStyle_;
        spanReplay_.lazyFrom = lazyFrom_;
        return;
    }
    if (spanReplay_.id != found->first)
        return;
    const SpanReplay replay = std::exchange(spanReplay_, SpanReplay{});
    const SpanLayout to = spanLayout(edit, !undo);
    finishSpan(edit, from, to, QByteArray(), replay.styles, bytesOf(edit.start, edit.start + to.length), false,
               replay.pendingStyle, replay.lazyFrom);
    if (edit.undone != undo) {
        edit.undone = undo;
        undoneSpans_ += undo ? 1 : -1;
    }
}

void TextControl::forgetUndoneSpans()
{
    std::erase_if(spanEdits_, [](const auto& entry) { return entry.second.undone; });
    undoneSpans_ = 0;
}

void TextControl::forgetSpans()
{
    spanEdits_.clear();
    spanReplay_ = SpanReplay{};
    undoneSpans_ = 0;
}
