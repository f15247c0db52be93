#pragma once
// The page holder of the site tools. A page is loaded whole, byte for byte
// (one character per byte, so that positions are byte positions), its
// comments are cut out, and scans then search the upper-cased text for fixed
// openings while values are taken from the text as written.
//
// Every scan over the held text follows one step rule: a scan starts with the
// caret at 0; each step searches from the caret, one character further when
// the caret still stands where the previous step left it; a hit puts the caret
// one past the value's closing delimiter, so that the next search starts at
// the third character after that delimiter.

#include "site/SiteFiles.h"

#include <QList>
#include <QString>
#include <QSet>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <utility>

// Upper-cases character by character, keeping the length ("ß" stays "ß"), so
// that positions in the upper text are positions in the text.
QString UpperSameLength(const QString& text);

// Numeric character references and "&amp;" decoded, as in an attribute's
// value; anything else (a surrogate, a reference without its ";") as written.
QString DecodeReferences(const QString& text);
// An anchor's name (a NAME or ID value, or a link's fragment, each as the
// user reads it) as the checks compare names: references decoded, upper case.
QString AnchorKey(const QString& name);

// Where the text of a SCRIPT or STYLE element lies in an upper-cased text,
// as [start, end) pairs in order: a browser reads no tag there, so a link
// written in a script's string is no link. An element that is never closed
// runs to the end of the text.
QList<std::pair<qsizetype, qsizetype>> RawTextRanges(QStringView upperText);

// The anchors of a text (one character per byte) and its upper-cased copy:
// the values of every NAME and ID attribute of its tags outside scripts, each
// decoded as the page is (UTF-8, else Windows-1252) and read by AnchorKey.
QSet<QString> AnchorNamesOf(const QString& text, const QString& upperText, bool utf8);
// The same for the bytes of a whole file (a UTF-16 one as UTF-8,
// ScannableBytes), its comments kept.
QSet<QString> AnchorNamesOfBytes(const QByteArray& bytes);
// A value cut out of a page's bytes (one character per byte) as the user
// reads it: UTF-8 when the page is valid UTF-8 (a byte order mark dropped),
// else Windows-1252.
QString DecodePageValue(const QString& raw, bool utf8);

// The text with every "<!--" .. "-->" comment cut out. After a comment the
// search for the next one starts two characters after its ">", so a comment
// that follows another directly stays in the text. A "<!--" without "-->"
// runs to the end of the text.
QString EraseComments(const QString& text);

class SitePage {
public:
    // Loads the file and cuts its comments. False when the file cannot be
    // read; the held text is then left as it was.
    bool Open(const QString& path, SiteFiles& files = DiskFiles());
    // Holds the bytes of a page (comments cut; a UTF-16 page as UTF-8,
    // ScannableBytes), as Open does.
    void SetBytes(const QByteArray& bytes);
    void Clear();

    // The comment-free text, one character per byte of the file.
    const QString& Text() const { return text_; }
    const QString& Upper() const { return upper_; }
    // A value of the text as the user reads it: the page's bytes decoded as
    // UTF-8 when the page is valid UTF-8, else as Windows-1252.
    QString Decode(const QString& raw) const { return DecodePageValue(raw, utf8_); }
    bool IsUtf8() const { return utf8_; }
    // The anchors of the held text (AnchorNamesOf), read once.
    const QSet<QString>& AnchorNames() const;
    // The value of the first attribute named upperName in the first tag
    // named upperTag (both upper case) outside scripts that has it, as written.
    std::optional<QString> FirstAttribute(QStringView upperTag, QStringView upperName) const;

    // The scan state.
    qsizetype Caret = 0;
    qsizetype FindPosition = 0;
    bool NewSearch = true;
    bool FindDone = true;

    // Rewinds for a new scan: caret 0, not done.
    void StartScan()
    {
        Caret = 0;
        FindDone = false;
    }

    struct Hit {
        qsizetype valueStart = 0;   // 0-based position of the value's first character
        qsizetype location = 0;     // 1-based position of the closing delimiter
        QString value;              // the characters in between, as written
    };
    // One scan step: the next opening (upper case) and the delimiter that
    // closes its value (upper case). Nothing, with FindDone set, when the
    // opening occurs no more or its value has no closing delimiter.
    std::optional<Hit> Step(QStringView upperOpening, QStringView upperDelimiter);

    // One scan step over the tags of the page, read as a browser reads them:
    // the value of the next attribute named upperName (upper case) in a tag
    // named one of upperTags (upper case; every tag when there are none),
    // written in double, single or no quotes, with or without blanks around
    // "=", among other attributes in any order. A tag gives only the first
    // attribute of a name; an attribute without "=" is no hit. The hit's
    // location is the 1-based position of what ends the value: its closing
    // quote, or the blank or ">" after an unquoted value. The caret moves past
    // the value. Nothing, with FindDone set, when no such attribute follows
    // (one whose value the end of the text cuts off is none).
    std::optional<Hit> StepAttribute(QStringView upperName, std::initializer_list<QStringView> upperTags = {});
    // The same with the attribute chosen by the tag: attributeOf gives, for
    // a tag's upper-cased name, the upper-cased name of the attribute to read
    // there, or an empty view for a tag that gives none.
    using AttributeOfTag = QStringView (*)(QStringView upperTag);
    std::optional<Hit> StepAttribute(AttributeOfTag attributeOf);

private:
    template <class AttributeOf>
    std::optional<Hit> stepAttribute(AttributeOf&& attributeOf);

    QString text_;
    QString upper_;
    QList<std::pair<qsizetype, qsizetype>> rawText_;   // RawTextRanges of upper_
    mutable std::optional<QSet<QString>> anchors_;
    bool utf8_ = true;
};
