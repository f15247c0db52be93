#pragma once
// The elements open at each point of a page, as the HTML standard's tree
// builder keeps them: its stack of open elements (the page's own HTML
// elements and the SVG and MathML ones) and its list of active formatting
// elements, without a tree. The tokenizer (core/HtmlTokenizer.h) gives it
// every tag and the text between tags, in text order (as late as it can:
// HtmlForeignSkim); it says which rules
// take a tag (HTML's or those of foreign content) and so where SVG and
// MathML end. Where it cannot follow a browser exactly (SELECT and TEMPLATE
// contents, a DOCTYPE whose mode it does not know, a stack it has lost track
// of), it keeps a doubt on the elements open there, and an end tag or table
// tag in SVG or MathML whose effect depends on them closes nothing.
//
// Its rules stand in one file each: the stack, its scopes and doubts and
// what the tokenizer gives (HtmlOpenElements.cpp); a head and a body
// (HtmlOpenElementsBody.cpp); a table, its parts, cells and caption, a
// SELECT, a TEMPLATE (HtmlOpenElementsTable.cpp); SVG and MathML
// (HtmlOpenElementsForeign.cpp); the list of active formatting elements and
// the misnested ones (HtmlOpenElementsFormatting.cpp). What the standard says
// of each element by its name is in HtmlElementTags.h: a tag's name is
// matched once, to a number, and every rule after that reads bits.
//
// One pass, no quadratic walk: each kind of boundary a walk down the stack
// would stop at (a scope's, a special element, a doubt...) is kept by its
// topmost open element, and an element by the topmost one of its name, so
// that a scope or an element of a name is found without a walk. What is
// left, the elements pushed, popped and moved and the entries of the stack
// and of the list visited, is counted as the reading's work (Work()), within
// one budget of kWorkPerCharacter steps a character of the text (and some
// more for a short one). A page whose misnesting would take more is past
// following: the list of formatting elements is no longer kept and every
// later choice is doubted, so SVG and MathML stay open to their own end tags.

#include "core/HtmlToken.h"

#include <QStringView>

#include <initializer_list>
#include <vector>

namespace HtmlElements {
struct PackedName;
enum class InsertionMode : quint8;
} // namespace HtmlElements

// What an HTML element holds when it holds no markup, for the tokenizer: text
// with character references (TITLE, TEXTAREA), raw text (STYLE, XMP, IFRAME,
// NOEMBED, NOFRAMES), script text (SCRIPT), or the rest of the page
// (PLAINTEXT).
enum class HtmlElementText : quint8 { None, WithReferences, Raw, Script, Rest };

class HtmlOpenElements {
public:
    explicit HtmlOpenElements(QStringView text);

    // The characters from..to: text between tags, or CDATA.
    void Characters(qsizetype from, qsizetype to);
    // A DOCTYPE, its "<!" to after its ">".
    void Doctype(qsizetype from, qsizetype to);
    // A start tag: sets its element's language; for an element that HTML's
    // rules take and that holds text only, which text.
    HtmlElementText StartTag(HtmlToken& token);
    // An end tag: sets the language of the element it stands in.
    void EndTag(HtmlToken& token);
    // Whether the current element is SVG's or MathML's.
    bool InForeignContent() const { return !stack_.empty() && stack_.back().space != HtmlSpace::Html; }
    // Whether an SVG or MathML element is open, the current one or below it.
    bool ForeignOpen() const { return top_[kForeignKind] >= 0; }

    // Whether HTML's rules take a tag within SVG or MathML opened from here
    // on as a body's rules take it, reading only the HTML elements opened
    // within: the page is before or in its body, no formatting element is
    // listed (none waits to be opened again), and nothing is doubted.
    // 'paragraph': whether a P is open in button scope.
    bool Calm(bool& paragraph) const;

    // Whether a name that no tag has may be taken for another one once the
    // page writes 'more' names after those so far (past kPageNames names).
    bool NamesMayMerge(qsizetype more) const { return pageNameCount_ + more >= kPageNames; }

    // The steps taken so far: elements pushed, popped and moved, and entries
    // of the stack and of the list of formatting elements visited.
    qsizetype Work() const { return work_; }

    // How many kinds of element are kept by their topmost open one (the
    // scopes' boundaries, the special elements, the doubts...).
    static constexpr int kKinds = 12;
    static constexpr int kForeignKind = 1;   // the kind of every SVG and MathML element
    // The steps the reading may take a character of the text.
    static constexpr qsizetype kWorkPerCharacter = 16;

private:
    struct Element {
        qint32 name;            // the number of its name: its tag, or a name no tag has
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
        quint64 attributes;     // what its attributes and their values give, for comparing
    };
    // A name no tag has, as the page first writes it, and its number.
    struct PageName {
        quint64 low;
        quint64 high;
        quint32 hash;
        qint32 length;
        qsizetype start;        // where the page writes it first
        qint32 number;          // 0: a free slot
    };

    using Mode = HtmlElements::InsertionMode;
    inline Mode mode() const;
    inline void begin();
    // Text where it may change what is open (Characters takes the rest).
    void textElsewhere(qsizetype from, qsizetype to);
    inline void finish();
    // Whether a choice that reads the elements from the top down to 'index'
    // is the one a browser makes: false under a doubt.
    inline bool sureAt(qint32 index);
    inline bool modeSure();

    // The number of the name from..to, and its tag (Other for a name no tag has).
    inline qint32 nameOf(qsizetype from, qsizetype to, quint8& tag);
    // The number of a name no tag has; 'packed' when it is one of up to 16 ASCII characters.
    qint32 pageNameOf(QStringView written, qsizetype from, const HtmlElements::PackedName* packed);
    inline void pushElement(Element e);
    // Pushes an element of the tag, or, for Other, of the name of the tag read now.
    inline void push(quint8 tag, HtmlSpace space, quint8 point);
    inline void pushHtml(quint8 tag);
    inline void popElement();
    inline void pop();
    // Pops the element at 'index' and those above it; false when that would
    // end SVG or MathML on a choice not sure.
    inline bool popTo(qint32 index);
    void rebuildFrom(qint32 from, const std::vector<Element>& elements);
    void removeFromStack(qint32 index);
    // Takes 'steps' more from the budget before a walk that long; false, the
    // reading lost, past it.
    bool spend(qsizetype steps);
    // The reading is past following: the list of formatting elements goes,
    // and every choice from now on is doubted.
    void lose();
    void doubtTop();
    inline qint32 topNamed(qint32 name, HtmlSpace space) const;
    qint32 topHtml(quint8 tag) const { return htmlOfName_[tag]; }
    inline bool currentIs(quint8 tag) const;
    // The element when it is in the scope, else -1.
    inline qint32 inScope(qint32 element, int scope);
    inline qint32 inScopeTag(quint8 tag, int scope);
    inline void generateImpliedEndTags(quint8 except = 0);
    void closeParagraphIfOpen();
    void ensureHtml();
    void clearToContext(std::initializer_list<quint8> tags);
    void closeCell();

    // SVG and MathML: true when the start tag is an element of theirs; the
    // end tag's, true when it is done.
    bool foreignStartTag(quint8 tag, HtmlToken& token);
    bool foreignEndTag(quint8 tag, const HtmlToken& token);
    void popToPoint();

    void linkFormatting(qsizetype from);
    void removeFormatting(qint32 entry);
    void insertMarker();
    void clearFormattingToMarker();
    qint32 lastFormattingNamed(quint8 tag);
    void pushFormatting(quint8 tag, const HtmlToken& token);
    inline void reconstructFormatting();
    void reopenFormatting();
    // -2: read as any other end tag; -1: done; else the formatting element
    // it left open (not in scope).
    qint32 adoptionAgency(quint8 tag);
    // One round of it, the formatting element in scope with a furthest block above it.
    void moveMisnested(qint32 entry, qint32 element, qint32 furthest);

    // The end tag of the current element in a body or a table: true when
    // it closed it as the rules would.
    bool closeCurrent(quint8 tag);
    void startTag(quint8 tag, HtmlToken& token);
    bool selectInTable() const;
    bool startInHead(quint8 tag);
    void startInBody(quint8 tag, HtmlToken& token);
    bool startInTable(quint8 tag, HtmlToken& token);
    void endTag(quint8 tag);
    void endTemplate();
    // The SELECT's end, where every browser ends it.
    void closeSelect();
    void endInBody(quint8 tag);
    void anyOtherEndTag(quint8 tag);
    bool endInTable(quint8 tag);

    // What moving misnested elements uses, kept from one move to the next.
    struct MoveScratch {
        std::vector<bool> leaves;
        std::vector<qint32> entriesLeaving;
        std::vector<bool> leavesList;
        std::vector<Formatting> tail;
        std::vector<qint32> moved;
        std::vector<Element> above;
    };

    QStringView text_;
    std::vector<Element> stack_;
    // For each open element, in turn, the topmost open element of each of
    // its kinds before it: given back when it is closed.
    std::vector<qint32> before_;   // its first beforeCount_ hold them
    size_t beforeCount_ = 0;
    std::vector<Formatting> formatting_;
    qint32 top_[kKinds] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // By the number of a name: the topmost open HTML element of the name, or
    // -1; the same for SVG and MathML.
    std::vector<qint32> htmlOfName_;
    std::vector<qint32> foreignOfName_;
    // The names no tag has, by their hash (open addressing), numbered from
    // the tags' count on as the page writes them.
    std::vector<PageName> pageNames_;
    qint32 pageNameCount_ = 0;
    static constexpr qint32 kPageNames = 1 << 16;
    qint32 otherNames_ = 0;        // the number of the names past kPageNames, 0 before
    qint32 tokenName_ = 0;         // the number of the name of the tag read now
    // The FORM that the page's later FORMs give way to: its open element,
    // -1 for none, -2 for one no longer open.
    qint32 formPointer_ = -1;
    bool headOpened_ = false;
    bool started_ = false;         // a tag or text came (a DOCTYPE after it counts for nothing)
    quint8 quirks_ = 0;            // the DOCTYPE's mode: 0 not known, 1 quirks, 2 not quirks
    bool lost_ = false;            // a browser's stack is past following
    qsizetype work_ = 0;
    qsizetype budget_ = 0;
    // While a token is read: a choice was made without knowing, and a choice
    // that would end SVG or MathML was not made.
    bool unsure_ = false;
    bool refused_ = false;
    MoveScratch move_;
};
