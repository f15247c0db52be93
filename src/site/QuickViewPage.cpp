#include "site/QuickViewPage.h"

#include "site/QuickViewMapping.h"

#include <algorithm>
#include <utility>

namespace {

// Whether the file's UTF-16 byte order mark is followed by broken UTF-16.
bool isBrokenUtf16(QByteArrayView file)
{
    return Utf16MarkOf(file) && !IsUtf16(EncodingOf(file));
}

bool continuesUtf8Character(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The most untouched stretches kept apart: past them, the edits between the
// first and the last are taken for one (each edit costs a walk of them).
constexpr std::size_t kMostUntouchedStretches = 4096;

} // namespace

QuickViewPage::QuickViewPage(QByteArray file, const FileStamp& stamp)
    : file_(std::move(file))
    , scanned_(ScannableBytes(file_))
    , stamp_(stamp)
{
    if (isBrokenUtf16(file_)) {
        showsReading_ = true;
        text_ = scanned_;
        format_.encoding = *Utf16MarkOf(file_);
        format_.verbatim = true;
        format_.finalBreak = false;
        format_.lineEnd = FirstLineBreakKind(text_);
    } else {
        text_ = DecodeDocument(file_, &format_);
    }
    ForgetEdits();
}

qsizetype QuickViewPage::ShownPosition(qsizetype scannedPosition) const
{
    if (showsReading_)
        return ::ShownPosition(scanned_, scannedPosition, TextEncoding::Utf8, true);
    return ::ShownPosition(scanned_, scannedPosition, format_.encoding, format_.verbatim);
}

QuickViewPage::Saving QuickViewPage::BytesFor(QByteArrayView text, const FileFormat& format) const
{
    Saving saving;
    if (text == QByteArrayView(text_) && format == format_) {
        saving.bytes = file_;
        return saving;
    }
    if (!showsReading_) {
        saving.bytes = EncodeDocument(text, format);
        return saving;
    }
    // Only what the edits changed is written anew, each changed span apart.
    const std::vector<BrokenUtf16Edit> spans = changedSpans(text);
    saving.bytes = EditBrokenUtf16(file_, spans, &saving.lostPlaces);
    return saving;
}

std::vector<BrokenUtf16Edit> QuickViewPage::changedSpans(QByteArrayView text) const
{
    const QByteArrayView old(text_);
    std::vector<BrokenUtf16Edit> spans;
    // The span [oldFrom, oldTo) of the text that became [from, to) of the
    // box's, less what the two share at its start and end, each cut between
    // two characters.
    const auto addSpan = [&](qsizetype oldFrom, qsizetype oldTo, qsizetype from, qsizetype to) {
        const QByteArrayView before = old.sliced(oldFrom, oldTo - oldFrom);
        const QByteArrayView after = text.sliced(from, to - from);
        qsizetype same = 0;
        const qsizetype shorter = std::min(before.size(), after.size());
        while (same < shorter && before[same] == after[same])
            ++same;
        while (same > 0 && same < before.size() && continuesUtf8Character(before[same]))
            --same;
        qsizetype sameEnd = 0;
        while (sameEnd < shorter - same && before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd])
            ++sameEnd;
        while (sameEnd > 0 && continuesUtf8Character(before[before.size() - sameEnd]))
            --sameEnd;
        if (same + sameEnd == before.size() && same + sameEnd == after.size())
            return;   // nothing changed here after all (an edit undone)
        spans.push_back({oldFrom + same, oldTo - sameEnd, after.sliced(same, after.size() - sameEnd - same)});
    };
    qsizetype oldAt = 0;
    qsizetype at = 0;
    for (const Untouched& stretch : untouched_) {
        // A stretch holds only where the two texts agree on it: edits the
        // page was not told of make the whole text one span.
        if (stretch.textStart < oldAt || stretch.boxStart < at || stretch.textStart + stretch.length > old.size()
            || stretch.boxStart + stretch.length > text.size()
            || old.sliced(stretch.textStart, stretch.length) != text.sliced(stretch.boxStart, stretch.length)) {
            spans.clear();
            oldAt = 0;
            at = 0;
            break;
        }
        addSpan(oldAt, stretch.textStart, at, stretch.boxStart);
        oldAt = stretch.textStart + stretch.length;
        at = stretch.boxStart + stretch.length;
    }
    addSpan(oldAt, old.size(), at, text.size());
    return spans;
}

void QuickViewPage::Inserting(qsizetype position, qsizetype length)
{
    if (length <= 0)
        return;
    for (std::size_t k = 0; k < untouched_.size(); ++k) {
        Untouched& stretch = untouched_[k];
        if (stretch.boxStart >= position) {
            stretch.boxStart += length;
        } else if (stretch.boxStart + stretch.length > position) {
            // Inserted within the stretch: it becomes two, apart.
            const qsizetype head = position - stretch.boxStart;
            const Untouched tail{stretch.textStart + head, position + length, stretch.length - head};
            stretch.length = head;
            untouched_.insert(untouched_.begin() + static_cast<std::ptrdiff_t>(k) + 1, tail);
            ++k;
        }
    }
    if (untouched_.size() > kMostUntouchedStretches)
        untouched_.erase(untouched_.begin() + 1, untouched_.end() - 1);
}

void QuickViewPage::Deleting(qsizetype position, qsizetype length)
{
    if (length <= 0)
        return;
    const qsizetype end = position + length;
    std::vector<Untouched> left;
    left.reserve(untouched_.size() + 1);
    // Two stretches that meet in both texts (what was inserted between them
    // is deleted again) are one.
    const auto keep = [&left](const Untouched& stretch) {
        if (!left.empty() && left.back().textStart + left.back().length == stretch.textStart
            && left.back().boxStart + left.back().length == stretch.boxStart)
            left.back().length += stretch.length;
        else
            left.push_back(stretch);
    };
    for (const Untouched& stretch : untouched_) {
        const qsizetype stretchEnd = stretch.boxStart + stretch.length;
        if (stretchEnd <= position) {
            keep(stretch);
        } else if (stretch.boxStart >= end) {
            keep({stretch.textStart, stretch.boxStart - length, stretch.length});
        } else {
            // What the deletion leaves of the stretch, before it and after it.
            if (stretch.boxStart < position)
                keep({stretch.textStart, stretch.boxStart, position - stretch.boxStart});
            if (stretchEnd > end)
                keep({stretch.textStart + (end - stretch.boxStart), position, stretchEnd - end});
        }
    }
    untouched_ = std::move(left);
    if (untouched_.size() > kMostUntouchedStretches)
        untouched_.erase(untouched_.begin() + 1, untouched_.end() - 1);
}

void QuickViewPage::ForgetEdits()
{
    untouched_.clear();
    if (!text_.isEmpty())
        untouched_.push_back({0, 0, text_.size()});
}

bool QuickViewPage::Written(const QByteArray& bytes, const QByteArray& text, const FileFormat& format)
{
    file_ = bytes;
    scanned_ = ScannableBytes(file_);
    format_ = format;
    text_ = showsReading_ ? scanned_ : text;
    ForgetEdits();
    return text_ != text;
}
