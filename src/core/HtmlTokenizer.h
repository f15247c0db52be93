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
//   that what a page offers such browsers is read too.
// - Inline SVG and MathML are read as a browser's tree builder reads them,
//   as far as they change what the tokenizer reads; the tokenizer keeps the
//   elements open since an <svg> or <math> for that (the page's own HTML
//   elements are not followed). Inside SVG and MathML (foreign content) no
//   tag switches to the element texts above: a <title>, <style>, <script>
//   or any other of them is an element whose contents are markup, and one
//   written self-closed ("<title/>") holds nothing, as any element there;
//   "<![CDATA[" runs to "]]>" (in HTML it is a bogus comment). Each element
//   is of the language of the one it stands in (an <svg> inside MathML is
//   MathML's), and its end tag closes the nearest open element of its name.
// - HTML is read again, and HTML's elements open, inside the elements that
//   hold it: SVG's <foreignObject>, <desc> and <title>; MathML's <mi>, <mo>,
//   <mn>, <ms> and <mtext> (but for an <mglyph> or <malignmark> in them)
//   and an <annotation-xml> whose ENCODING is "text/html" or
//   "application/xhtml+xml" (any <annotation-xml> takes an <svg> as HTML).
//   Of such HTML the elements are followed as far as it takes to know where
//   it ends: a void element (<br>, <img>...) holds nothing, a block (<div>,
//   <ul>, <p>...) closes an open <p>, and an end tag closes the nearest
//   open element of its name in that HTML, or nothing (an end tag never
//   closes an element that holds HTML from inside the HTML it holds).
// - Foreign content ends where its <svg> or <math> is closed: at its end
//   tag, at a start tag that only HTML has (<b>, <br>, <div>, <p>, <span>,
//   <table>... and <font> with COLOR, FACE or SIZE) or an </p> or </br>,
//   each of which closes the SVG and MathML elements back to the nearest
//   HTML, or at an end tag of an element of HTML around it (one of HTML's
//   elements that hold markup, which is taken to be open around it: as the
//   page's elements are not followed, an end tag of one that is not open
//   closes it too, where a browser closes nothing). A self-closed <svg> or
//   <math> opens none.
//
// Positions count the characters of the text given: a page held one
// character per byte gives byte positions. Names and values are given as
// written; HtmlTextOf decodes a value or an element's text as a browser
// holds it.

#include <QHash>
#include <QLatin1StringView>
#include <QList>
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

// The language of an element: HTML, or SVG or MathML inside a page.
enum class HtmlSpace : quint8 { Html, Svg, MathMl };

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
    bool selfClosing = false;  // a tag closed with "/>"
    // A start tag: the language of its element; an end tag: that of the
    // element it stands in; element text: HTML.
    HtmlSpace space = HtmlSpace::Html;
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

    // The elements open since the first <svg> or <math> that is still open
    // (none in HTML content), as the standard's tree builder keeps them.
    enum class Point : quint8 {
        None,
        Html,            // SVG's foreignObject, desc, title; MathML's annotation-xml for HTML
        MathText,        // MathML's mi, mo, mn, ms, mtext
        AnnotationXml,   // any other MathML annotation-xml
    };
    struct OpenElement {
        qsizetype nameStart;
        qsizetype nameEnd;
        qsizetype sameNameBelow;   // the next open element of its name below it, or -1
        // What was on top before it: restored when it is closed.
        qsizetype htmlBefore;
        qsizetype foreignBefore;
        qsizetype pointBefore;
        HtmlSpace space;
        Point point;
    };
    // Reads a start or end tag into the open elements; for a start tag,
    // true when HTML rules take it (it may then switch to element text).
    bool openElement(HtmlToken& token);
    void closeElement(HtmlToken& token);
    // Whether a foreign element of the token holds HTML.
    Point foreignPointOf(const HtmlToken& token) const;
    void closeHtmlElement(QStringView name, qsizetype segmentBase);
    void push(const HtmlToken& token, HtmlSpace space, Point point);
    void popTo(qsizetype index);
    // Closes the SVG and MathML elements above the nearest HTML content.
    void popToHtmlContent();
    qsizetype topmostNamed(QStringView name) const;
    bool inForeignContent() const { return !open_.isEmpty() && open_.back().space != HtmlSpace::Html; }

    QList<OpenElement> open_;
    QHash<QString, qsizetype> topmostOfName_;   // by lower-case name: the topmost open element of it, plus 1
    qsizetype topHtml_ = -1;      // the topmost open HTML element, or -1
    qsizetype topForeign_ = -1;   // the topmost open SVG or MathML element, or -1
    qsizetype topPoint_ = -1;     // the topmost open element that holds HTML (Point::Html, Point::MathText), or -1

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
