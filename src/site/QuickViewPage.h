#pragma once
// The page Quick View shows: how its file's bytes become the text in the
// text box, where a result row's item lies in that text, and the bytes Save
// writes for the text. Nothing here needs a widget.
//
// A page is shown as a document window shows it (DecodeDocument: its
// encoding, its line breaks made CR LF, or kept as they are in a file that
// mixes kinds of line break or holds a NUL), except a page that starts with a
// UTF-16 byte order mark and whose UTF-16 is broken (a lone surrogate, an odd
// last byte): that one is shown as the site tools read it, as UTF-16 with
// U+FFFD at each broken place and its line breaks as they are, so that a
// row's item is selected where the check found it. The text goes into the
// box and comes out of it as its UTF-8 bytes, line breaks untouched.
//
// Saved unedited, a page is written byte for byte; an edit changes only the
// bytes edited, cut between whole characters. The page is told each edit
// made in the box (Inserting, Deleting), so that two edits are written as
// two, every byte between them kept as it was: a broken place that no edit
// covers stays as it is. A broken place that an edit covers and whose
// U+FFFD the edited text still shows is the one thing such a text cannot
// give back: it is written as U+FFFD, and Save counts those places so that
// the user is asked first. One the user typed over or deleted is simply
// gone, and nothing is asked.

#include "core/RegularFile.h"
#include "core/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

class QuickViewPage {
public:
    QuickViewPage() = default;
    // The file's bytes and its stamp as they were read.
    explicit QuickViewPage(QByteArray file, const FileStamp& stamp = {});

    // The file's stamp as it was read or last written: Save writes over the
    // file only while it is still so, or after the user agreed.
    const FileStamp& Stamp() const { return stamp_; }
    void SetStamp(const FileStamp& stamp) { stamp_ = stamp; }

    // The text for the box, UTF-8 as the box holds it.
    const QByteArray& Text() const { return text_; }
    // The format the text is written in; a text kept with its line breaks
    // (verbatim) is typed into with lineEnd.
    const FileFormat& Format() const { return format_; }
    // Whether the text is the page as the site tools read it (broken UTF-16).
    bool ShowsReading() const { return showsReading_; }

    // The place in the text, in the box's positions (UTF-16 code units), of
    // a byte position of the page as the site checks scan it (ScannableBytes).
    qsizetype ShownPosition(qsizetype scannedPosition) const;
    qsizetype ScannedSize() const { return scanned_.size(); }

    // The file's bytes for the box's text (UTF-8), in the format (the page's
    // own, or the one the user chose when its encoding lacked a character).
    struct Saving {
        QByteArray bytes;
        qsizetype lostPlaces = 0;   // broken places of the file written as U+FFFD
    };
    Saving BytesFor(QByteArrayView text, const FileFormat& format) const;

    // The edits of the box's text since it was given Text() (or since
    // ForgetEdits), in its bytes, told before each is made: length bytes
    // inserted at position, or deleted from it. Edits the page is not told
    // of are found by comparing the texts, as one edit from the first
    // change to the last.
    void Inserting(qsizetype position, qsizetype length);
    void Deleting(qsizetype position, qsizetype length);
    // The box holds Text() again, as it was given it.
    void ForgetEdits();

    // The bytes were written for the text: they are the page now. True when
    // the page reads back as another text (two broken places that an edit
    // brought together make one character), which the box then shows anew.
    bool Written(const QByteArray& bytes, const QByteArray& text, const FileFormat& format);

private:
    // A stretch of the text that no edit touched: its place in Text() and
    // in the box's text now.
    struct Untouched {
        qsizetype textStart = 0;
        qsizetype boxStart = 0;
        qsizetype length = 0;
    };
    // The changed spans between the untouched stretches, when they hold for
    // the box's text; else one span from the first change to the last.
    std::vector<BrokenUtf16Edit> changedSpans(QByteArrayView text) const;

    QByteArray file_;       // the page's bytes, as read or last written
    QByteArray scanned_;    // the page as the site checks scan it
    QByteArray text_;       // the text as the box was given it, or last saved
    FileFormat format_;
    FileStamp stamp_;
    bool showsReading_ = false;
    std::vector<Untouched> untouched_;   // in order, apart
};
