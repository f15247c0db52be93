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
        return;
    }
    text_ = DecodeDocument(file_, &format_);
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
    // Only what the edit changed is written anew: the text that the old and
    // the new text do not share at their start and end, each cut between
    // two characters.
    const QByteArrayView old(text_);
    qsizetype same = 0;
    const qsizetype shorter = std::min(old.size(), text.size());
    while (same < shorter && old[same] == text[same])
        ++same;
    while (same > 0 && same < old.size() && continuesUtf8Character(old[same]))
        --same;
    qsizetype sameEnd = 0;
    while (sameEnd < shorter - same && old[old.size() - 1 - sameEnd] == text[text.size() - 1 - sameEnd])
        ++sameEnd;
    while (sameEnd > 0 && continuesUtf8Character(old[old.size() - sameEnd]))
        --sameEnd;
    saving.bytes = EditBrokenUtf16(file_, same, old.size() - sameEnd, text.sliced(same, text.size() - sameEnd - same),
                                   &saving.lostPlaces);
    return saving;
}

bool QuickViewPage::Written(const QByteArray& bytes, const QByteArray& text, const FileFormat& format)
{
    file_ = bytes;
    scanned_ = ScannableBytes(file_);
    format_ = format;
    text_ = showsReading_ ? scanned_ : text;
    return text_ != text;
}
