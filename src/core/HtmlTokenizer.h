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
//   as far as they change what the tokenizer reads. For that the tokenizer
//   follows the elements of the whole page as the standard's tree builder
//   keeps them (HtmlOpenElements): its stack of open elements, with the
//   page's own HTML elements, and its list of active formatting elements,
//   by the rules of a body, a head, a table and its parts, its cells and
//   caption (the elements a start tag closes first, the end tags that close
//   nothing, formatting elements opened again and misnested ones moved), and
//   the DOCTYPE's quirks mode as far as a table in a paragraph needs it.
//   Inside SVG and MathML (foreign content) no tag switches to the element
//   texts above: a <title>, <style>, <script> or any other of them is an
//   element whose contents are markup, and one written self-closed
//   ("<title/>") holds nothing, as any element there; "<![CDATA[" runs to
//   "]]>" (in HTML it is a bogus comment). Each element is of the language
//   of the one it stands in (an <svg> inside MathML is MathML's), and its end
//   tag closes the nearest open element of its name there.
// - HTML is read again, and HTML's elements open, inside the elements that
//   hold it: SVG's <foreignObject>, <desc> and <title>; MathML's <mi>, <mo>,
//   <mn>, <ms> and <mtext> (but for an <mglyph> or <malignmark> in them)
//   and an <annotation-xml> whose ENCODING is "text/html" or
//   "application/xhtml+xml" (any <annotation-xml> takes an <svg> as HTML).
//   That HTML is read by the same rules as the page's: a table tag (<td>,
//   <tr>, <caption>...) there is ignored outside a table, and in one ends
//   the cell or the part of the table, and the SVG or MathML in it.
// - Foreign content ends where its <svg> or <math> is closed: at its end
//   tag, at a start tag that only HTML has (<b>, <br>, <div>, <p>, <span>,
//   <table>... and <font> with COLOR, FACE or SIZE) or an </p> or </br>,
//   each of which closes the SVG and MathML elements back to the nearest
//   HTML, or at an end tag that names none of its elements and that HTML's
//   rules take to close an element of the page open around it: one "in
//   scope" (the walk down the open elements stops at a table, a cell, an
//   <object>..., at SVG's <foreignObject>, <desc> and <title> and at
//   MathML's <mi>...<mtext> and <annotation-xml> whatever its ENCODING; a
//   list item's at <ul> and <ol> too), one met before any special element
//   (a <p>, a <div>, a cell...), a formatting element of the list. Such an
//   end tag of an element that is not open, or not in that scope, closes
//   nothing, as in a browser. A self-closed <svg> or <math> opens none.
// - Where the reading cannot tell what a browser holds open, foreign
//   content stays open (its own end tag ends it), since ending it wrongly
//   can hide the rest of the page in an HTML <title> or <style>: inside a
//   <select> or a <template> (whose contents browsers read differently),
//   under a DOCTYPE whose quirks mode is not known here when a table stands
//   in a paragraph, at an end tag of a name SVG writes in mixed case
//   ("</foreignObject>", "</linearGradient>"...; some browsers compare it as
//   written), past the 64th formatting element open at once (<b>, <font>...:
//   the earliest are no longer followed), and on pages that lose the reading
//   (a frameset, misnesting that would move more elements than the text has
//   characters).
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

#include <initializer_list>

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

// The elements open at each point of a page, as the HTML standard's tree
// builder keeps them: its stack of open elements (the page's own HTML
// elements and the SVG and MathML ones) and its list of active formatting
// elements, without a tree. The tokenizer gives it every tag and the text
// between tags, in text order; it says which rules take a tag (HTML's or
// those of foreign content) and so where SVG and MathML end. Where it cannot
// follow a browser exactly (SELECT and TEMPLATE contents, a DOCTYPE whose
// mode it does not know, a stack it has lost track of), it keeps a doubt
// on the elements open there, and an end tag or table tag in SVG or MathML
// whose effect depends on them closes nothing.
class HtmlOpenElements {
public:
    explicit HtmlOpenElements(QStringView text);

    // The characters from..to: text between tags, or CDATA.
    void Characters(qsizetype from, qsizetype to);
    // A DOCTYPE, its "<!" to after its ">".
    void Doctype(qsizetype from, qsizetype to);
    // A start tag: sets its element's language; true when HTML's rules take
    // it (the element may then hold text only).
    bool StartTag(HtmlToken& token);
    // An end tag: sets the language of the element it stands in.
    void EndTag(HtmlToken& token);
    // Whether the current element is SVG's or MathML's.
    bool InForeignContent() const { return !stack_.isEmpty() && stack_.back().space != HtmlSpace::Html; }

    // How many kinds of element are kept by their topmost open one (the
    // scopes' boundaries, the special elements, the doubts...).
    static constexpr int kKinds = 12;

private:
    struct Element {
        qsizetype nameStart;
        qsizetype nameEnd;
        qint32 sameNameBelow;   // the next open element of its name and language below it, or -1
        qint32 formatting;      // its entry in the list of active formatting elements, or -1
        quint8 tag;
        HtmlSpace space;
        quint8 point;           // what it holds: HTML, text of MathML, or neither
        // The kinds it is of, one bit each; a doubt among them says that a
        // browser's stack may differ from here down.
        quint16 kinds;
    };
    struct Formatting {
        qint32 element;         // its open element, -1 when none, -2 for a marker
        quint8 tag;
        qsizetype nameStart;
        qsizetype nameEnd;
        quint64 attributes;     // what its attributes and their values give, for comparing
    };
    // A name as written, looked up without the case of its ASCII letters.
    struct Name {
        QStringView name;
        static bool Same(QStringView a, QStringView b);
        static size_t Hash(QStringView name, size_t seed);
        friend bool operator==(const Name& a, const Name& b) { return Same(a.name, b.name); }
        friend size_t qHash(const Name& key, size_t seed) { return Hash(key.name, seed); }
    };

    enum class Mode : quint8;
    Mode mode() const;
    void begin();
    void finish();
    // Whether a choice that reads the elements from the top down to 'index'
    // is the one a browser makes: false under a doubt.
    bool sureAt(qint32 index);
    bool modeSure();

    void pushElement(Element e);
    void push(quint8 tag, HtmlSpace space, quint8 point, qsizetype nameStart, qsizetype nameEnd);
    void pushHtml(quint8 tag, const HtmlToken& token) { push(tag, HtmlSpace::Html, 0, token.nameStart, token.nameEnd); }
    void popElement();
    void pop();
    // Pops the element at 'index' and those above it; false when that would
    // end SVG or MathML on a choice not sure.
    bool popTo(qint32 index);
    void rebuildFrom(qint32 from, const QList<Element>& elements);
    void removeFromStack(qint32 index);
    // Counts elements moved inside the stack; false, the reading lost, past
    // what the text's length allows.
    bool spendOnMoves(qsizetype moves);
    void doubtTop();
    qint32 topNamed(quint8 tag, HtmlSpace space, qsizetype nameStart, qsizetype nameEnd) const;
    void setTopNamed(const Element& e, qint32 index);
    qint32 topHtml(quint8 tag) const;
    bool currentIs(quint8 tag) const;
    // The element when it is in the scope, else -1.
    qint32 inScope(qint32 element, int scope);
    qint32 inScopeTag(quint8 tag, int scope) { return inScope(topHtml(tag), scope); }
    void generateImpliedEndTags(quint8 except = 0);
    void closeParagraphIfOpen();
    void ensureHtml();
    void popToPoint();
    void clearToContext(std::initializer_list<quint8> tags);
    void closeCell();

    void linkFormatting(qsizetype from);
    void removeFormatting(qint32 entry);
    void insertMarker();
    void clearFormattingToMarker();
    qint32 lastFormattingNamed(quint8 tag) const;
    void pushFormatting(quint8 tag, const HtmlToken& token);
    void reconstructFormatting();
    // -2: read as any other end tag; -1: done; else the formatting element
    // it left open (not in scope).
    qint32 adoptionAgency(quint8 tag);

    void startTag(quint8 tag, HtmlToken& token);
    bool selectInTable() const;
    bool startInHead(quint8 tag, HtmlToken& token);
    void startInBody(quint8 tag, HtmlToken& token);
    bool startInTable(quint8 tag, HtmlToken& token);
    void endTag(quint8 tag, const HtmlToken& token);
    void endTemplate();
    // The SELECT's end, where every browser ends it.
    void closeSelect();
    void endInBody(quint8 tag, const HtmlToken& token);
    void anyOtherEndTag(quint8 tag, const HtmlToken& token);
    bool endInTable(quint8 tag, const HtmlToken& token);

    QStringView text_;
    QList<Element> stack_;
    // For each open element, in turn, the topmost open element of each of
    // its kinds before it: given back when it is closed.
    QList<qint32> before_;
    QList<Formatting> formatting_;
    qint32 top_[kKinds] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    QList<qint32> htmlOfTag_;      // by tag: the topmost open HTML element, or -1
    QList<qint32> foreignOfTag_;   // the same for SVG and MathML
    QHash<Name, qint32> htmlOfName_;      // by a name no tag has: the topmost open HTML element
    QHash<Name, qint32> foreignOfName_;
    // The FORM that the page's later FORMs give way to: its open element,
    // -1 for none, -2 for one no longer open.
    qint32 formPointer_ = -1;
    bool headOpened_ = false;
    bool started_ = false;         // a tag or text came (a DOCTYPE after it counts for nothing)
    quint8 quirks_ = 0;            // the DOCTYPE's mode: 0 not known, 1 quirks, 2 not quirks
    bool lost_ = false;            // a browser's stack is past following
    qsizetype moved_ = 0;          // elements moved inside the stack so far
    // While a token is read: a choice was made without knowing, and a choice
    // that would end SVG or MathML was not made.
    bool unsure_ = false;
    bool refused_ = false;
};

class HtmlTokenizer {
public:
    explicit HtmlTokenizer(QStringView text) : text_(text), open_(text) {}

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
    // The text since the last token or markup, up to 'to'.
    void characters(qsizetype to);

    QStringView text_;
    HtmlOpenElements open_;
    qsizetype at_ = 0;
    qsizetype textFrom_ = 0;   // where the text not yet given to open_ begins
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
