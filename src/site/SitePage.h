#pragma once
// A page as the link checks read it: loaded byte for byte (one character
// per byte, so that positions are byte positions of the file) and read once
// by the HTML tokenizer (core/HtmlTokenizer), as a browser reads it. The
// values the checks look at are taken from its tags, each kind in text order:
//
//   the title     the text of each TITLE element
//   frames        the SRC of FRAME and IFRAME
//   links         the HREF of every tag but BASE (which only says where the
//                 page's links are read from), or its XLINK:HREF, as SVG
//                 writes links (a browser takes HREF when a tag has both);
//                 and the SRC of SCRIPT
//   backgrounds   the BACKGROUND of every tag
//   images        the SRC of IMG (and of IMAGE, which a browser reads as IMG)
//   anchors       the NAME and ID of every tag
//   the base      the HREF of the first BASE that has one
//
// TITLE, FRAME, IFRAME, SCRIPT, IMG, IMAGE and BASE are HTML's elements:
// inside inline SVG or MathML a tag of such a name is one of that language
// (an SVG SCRIPT or IMAGE names its file by HREF or XLINK:HREF, as its
// links do). Nothing inside a comment, an attribute's value or the text of
// an HTML SCRIPT, STYLE, TEXTAREA or TITLE element is a tag, so a "<" there
// never changes what is read outside it; in SVG and MathML such elements
// hold markup, and one written self-closed ("<title/>") holds nothing.
// Nothing here needs a widget.

#include "site/AnchorNameSet.h"
#include "site/SiteFiles.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

// One value of a page.
struct PageValue {
    qsizetype start = 0;   // the position of its first byte in the page
    qsizetype end = 0;     // what ends it: its closing quote, the blank or ">" after it, the "<" of the title's end tag (or the end of the page)
    QString written;       // as written, one character per byte
    QString text;          // as a browser holds it: decoded as the page is (UTF-8, else Windows-1252), character references decoded
};

enum class PageValueKind { Title, Frame, Link, Background, Image };

// Upper-cases character by character, keeping the length ("ß" stays "ß").
QString UpperSameLength(const QString& text);

// An anchor's name (a NAME or ID value, or a link's fragment, each as a
// browser holds it) as the checks compare names: in upper case, so that
// letter case does not count.
QString AnchorKey(const QString& name);
// Which attributes name a file's anchors: NAME and ID in a page, ID alone
// in an SVG picture.
enum class AnchorAttributes { NameAndId, IdOnly };
// The anchors of a file's bytes (a UTF-16 page's as UTF-8, ScannableBytes),
// each read by AnchorKey. pause is asked as the bytes are converted, as the
// tags are read and as the anchors are named, a thousand or so at a time: a
// stop ends the reading there, the anchors named before it kept.
QSet<QString> AnchorNamesOfBytes(const QByteArray& bytes, AnchorAttributes which = AnchorAttributes::NameAndId,
                                 const ReadingPause& pause = {});
// The same anchors in a compact set, as a linked page's are held: a page of
// millions of them costs some 30 bytes a name, not a set of strings. The
// bytes are let go once they are converted. pause is asked as by
// AnchorNamesOfBytes, and as the set grows: a stop leaves it in part, or
// empty.
AnchorNameSet AnchorNameSetOfBytes(QByteArray bytes, AnchorAttributes which = AnchorAttributes::NameAndId,
                                   const ReadingPause& pause = {});

// A value cut out of a page's bytes (one character per byte) as the user
// reads it: UTF-8 when the page is valid UTF-8 (a byte order mark dropped),
// else Windows-1252.
QString DecodePageValue(const QString& raw, bool utf8);

// How the pages and the anchors of the checks are read from now on:
// following the page's elements (HtmlReading::FollowingElements, as a
// browser reads them), or, to measure what that costs, by their tags alone.
enum class HtmlReading : quint8;
void SetSitePageReading(HtmlReading reading);

class SitePage {
public:
    // Loads the file and reads it. False when the file cannot be read; the
    // page is then left as it was. pause is asked as the file is read and
    // converted, a piece at a time, and as the tags are read: a stop ends
    // the reading there, the values read so far kept (none when it came
    // before the tags).
    bool Open(const QString& path, SiteFiles& files = DiskFiles(), const ReadingPause& pause = {});
    // Holds and reads the bytes of a page (a UTF-16 page as UTF-8,
    // ScannableBytes), as Open does; a stop before the tags leaves it empty.
    void SetBytes(const QByteArray& bytes, const ReadingPause& pause = {});
    void Clear();

    // The whole page, one character per byte of the file.
    const QString& Text() const { return text_; }
    // A value of the page as the user reads it (DecodePageValue).
    QString Decode(const QString& raw) const { return DecodePageValue(raw, utf8_); }
    bool IsUtf8() const { return utf8_; }

    // The values of a kind, in text order.
    const QList<PageValue>& Values(PageValueKind kind) const { return values_[static_cast<int>(kind)]; }
    // The HREF of the first BASE element that has one.
    const std::optional<PageValue>& Base() const { return base_; }
    // The anchors (AnchorKey of every NAME and ID value), named once. pause
    // is asked as they are named, as AnchorNamesOfBytes asks it: a stop
    // leaves those named before it, and the next call names them anew.
    const QSet<QString>& AnchorNames(const ReadingPause& pause = {}) const;

private:
    // Reads the tags of the text held.
    void readTags(const ReadingPause& pause);

    QString text_;
    bool utf8_ = true;
    QList<PageValue> values_[5];
    std::optional<PageValue> base_;
    std::vector<std::pair<qsizetype, qsizetype>> anchorValues_;   // where the NAME and ID values are written
    mutable QSet<QString> anchors_;
    mutable bool anchorsWhole_ = false;   // anchors_ holds every anchor
};
