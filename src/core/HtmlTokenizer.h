#pragma once
// HTML read as a browser's tokenizer reads it (the HTML standard's
// tokenization), without building a tree: the start and end tags of a text
// with their attributes, and the text of the elements whose contents are no
// markup. One pass, in text order; nothing here needs a widget.
//
// - A tag opens at "<" followed by a letter ("</" and a letter for an end
//   tag). Its attributes are read in double, single or no quotes, with or
//   without blanks around "=", a "<" or ">" inside a quoted value being part
//   of the value. Of two attributes of one name (letter case ignored) the
//   first counts. A tag that the end of the text cuts off is no tag.
// - Comments are skipped whole: "<!--" to the first "-->" or "--!>" ("<!-->"
//   and "<!--->" are whole comments), "<!" or "<?" to the next ">" (a
//   DOCTYPE, a bogus comment), and "</" followed by neither a letter nor ">"
//   to the next ">". A comment that is never closed runs to the end.
// - The elements whose contents are no markup, as their start tag switches
//   the tokenizer in an HTML page:
//     TITLE, TEXTAREA                           text holding character references
//     STYLE, XMP, IFRAME, NOEMBED, NOFRAMES     raw text
//     SCRIPT                                    script text
//     PLAINTEXT                                 the rest of the text
//   Each runs to its own end tag ("</title" followed by a blank, "/" or ">"),
//   or to the end of the text. In a script, "<!--" followed by "<script"
//   hides the next "</script>" (the standard's escaped script text), so a
//   script ends exactly where a browser ends it.
// - NOSCRIPT is read as markup, as a browser without scripts reads it, so
//   that what a page offers such browsers is read too. SVG and MathML are
//   read as HTML: without a tree there is no telling where they end.
//
// Positions count the characters of the text given: a page held one
// character per byte gives byte positions. Names and values are given as
// written; HtmlTextOf decodes a value or an element's text as a browser
// holds it.

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

struct HtmlAttribute {
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype valueStart = -1;   // the value as written, without its quotes; -1: written without "="
    qsizetype valueEnd = -1;     // what ends the value: its closing quote, or the blank or ">" after it

    bool HasValue() const { return valueStart >= 0; }
};

struct HtmlToken {
    enum class Kind {
        StartTag,
        EndTag,
        ElementText,   // the contents of one of the elements above, which hold no markup
    };
    Kind kind = Kind::StartTag;
    qsizetype start = 0;       // a tag: its "<"; element text: its first character
    qsizetype end = 0;         // a tag: after its ">"; element text: the "<" of the element's end tag, or the end of the text
    qsizetype nameStart = 0;   // the tag's name as written; for element text, the name in the element's start tag
    qsizetype nameEnd = 0;
    bool references = false;   // element text: it holds character references (TITLE, TEXTAREA)
    QVarLengthArray<HtmlAttribute, 8> attributes;   // a start tag's, in order, the first of each name
};

class HtmlTokenizer {
public:
    explicit HtmlTokenizer(QStringView text) : text_(text) {}

    // The next tag or element text; false at the end of the text.
    bool Next(HtmlToken& token);

    QStringView Text() const { return text_; }
    QStringView NameOf(const HtmlToken& token) const { return text_.sliced(token.nameStart, token.nameEnd - token.nameStart); }
    QStringView NameOf(const HtmlAttribute& a) const { return text_.sliced(a.nameStart, a.nameEnd - a.nameStart); }
    // The value as written (empty for an attribute without one).
    QStringView ValueOf(const HtmlAttribute& a) const
    {
        return a.HasValue() ? text_.sliced(a.valueStart, a.valueEnd - a.valueStart) : QStringView();
    }
    // Whether the tag (or the element whose text it is) has the name, given
    // in lower case; ASCII letters are compared without their case.
    bool Is(const HtmlToken& token, QLatin1StringView lowerName) const;
    // The first attribute of the name (lower case) in the tag; null when none.
    const HtmlAttribute* Find(const HtmlToken& token, QLatin1StringView lowerName) const;

private:
    bool readTag(HtmlToken& token, qsizetype open, qsizetype nameStart, bool endTag);
    qsizetype elementTextEnd(qsizetype from) const;

    QStringView text_;
    qsizetype at_ = 0;
    // After the start tag of an element that holds no markup: its text comes next.
    enum class Contents { Markup, Text, RawText, Script, Rest };
    Contents pending_ = Contents::Markup;
    QLatin1StringView pendingName_;   // the element's name, lower case: its end tag ends the text
    qsizetype pendingNameStart_ = 0;
    qsizetype pendingNameEnd_ = 0;
};

// Whether the text (a name as written) is lowerName, ASCII letters compared
// without their case and nothing else folded, as the standard compares names.
bool HtmlNameIs(QStringView name, QLatin1StringView lowerName);

// Where character references stand, for their one difference: in an
// attribute's value a named reference without its ";" that is followed by
// "=" or a letter or digit is left as written ("?a=1&copy=2").
enum class HtmlReferencePlace { Attribute, Text };

// A value or an element's text as a browser holds it: character references
// decoded by the standard's rules (the named ones of its table, the longest
// that fits, some without ";"; numeric ones with or without ";", 0, a
// surrogate or a number beyond Unicode as U+FFFD, 128 to 159 as
// Windows-1252 reads them), and NUL as U+FFFD. The text is the value's
// characters themselves, not bytes (decode a page's bytes first).
QString HtmlTextOf(QStringView written, HtmlReferencePlace place);
