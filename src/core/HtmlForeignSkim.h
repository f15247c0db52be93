#pragma once
// SVG and MathML read ahead of the page's HTML elements. HtmlTokenizer
// defers following the page's open elements (HtmlOpenElements) while no
// choice it makes depends on them: outside SVG and MathML every tag is read
// as HTML's, whatever is open, and in them most choices depend only on the
// SVG and MathML elements opened since, which stand above every HTML element.
// This keeps those elements and makes those choices, and reads the HTML they
// hold (a diagram's labels in a foreignObject) as a body's rules read it over
// the HTML elements opened within, where HtmlCalmWatch vouches for the page
// around; a choice that depends on more (a tag that ends SVG or MathML, an end
// tag that names none of their elements, HTML within them where the page is
// not calm or that reads the page around), it leaves to the open elements,
// which then catch up by reading the page again from where they were last
// followed.

#include "core/HtmlElementTags.h"
#include "core/HtmlToken.h"

#include <QStringView>

#include <array>
#include <vector>

// The rules of foreign content that read only the current element and the
// tag (HtmlOpenElementsForeign.cpp); tags are HtmlElements::Tag numbers.
namespace HtmlForeignRules {
// Whether HTML's rules take a start tag in the current element, an SVG or
// MathML one: one that holds HTML or MathML's text, or an annotation-xml
// taking an <svg>.
bool TakesHtmlRules(quint8 currentTag, HtmlSpace currentSpace, quint8 currentPoint, quint8 tag);
// Whether a start tag in SVG or MathML closes them back to HTML (<b>, <div>,
// <font> with COLOR, FACE or SIZE...).
bool BreaksOut(quint8 tag, const HtmlToken& token, QStringView text);
// What an SVG or MathML element holds, by its start tag (HtmlElements::kHolds...).
quint8 PointOf(quint8 tag, HtmlSpace space, const HtmlToken& token, QStringView text);
// Whether the name (as written) is one that SVG writes in mixed case
// ("foreignObject", "linearGradient"...). An end tag of such a name in SVG
// closes no HTML element of the name in every browser: some compare the
// name as SVG writes it.
bool IsMixedCaseSvgName(QStringView name);
} // namespace HtmlForeignRules

class HtmlForeignSkim {
public:
    explicit HtmlForeignSkim(QStringView text) : text_(text) {}

    // Whether an SVG or MathML element is open (all of them are kept here).
    bool Open() const { return !elements_.empty(); }
    // Whether the current element is SVG's or MathML's (not HTML within them).
    bool InForeignContent() const { return !elements_.empty() && elements_.back().space != HtmlSpace::Html; }
    void Clear()
    {
        elements_.clear();
        htmlCalm_ = false;
        htmlAsked_ = false;
    }
    // A start tag in SVG or MathML, or an <svg> or <math> in HTML, of the
    // tag (its HtmlElements::Tag number): sets its element's language and
    // true, or false when the choice needs the HTML elements.
    bool StartTag(HtmlToken& token, quint8 tag);
    // An end tag in SVG or MathML: sets the language of the element it
    // stands in and true, or false when the choice needs the HTML elements.
    // 'namesMerge': a name that no tag has may no longer be told from
    // another (HtmlOpenElements past its count of names).
    bool EndTag(HtmlToken& token, quint8 tag, bool namesMerge);

    // Whether the HTML that SVG or MathML holds (in a foreignObject, an mi...)
    // may be read here: the page was in its body where the SVG or MathML
    // began, with no formatting element waiting to be opened again and
    // nothing doubted, so that HTML's rules there read only the HTML
    // elements opened within (HtmlTokenizer keeps track of that).
    void SetHtmlCalm(bool calm)
    {
        htmlCalm_ = calm;
        htmlAsked_ = false;
    }
    // Whether the last tag refused was one that HTML's rules take there,
    // refused only for want of the calm.
    bool AskedForHtml() const { return htmlAsked_; }

    // The elements kept at most: deeper SVG is left to the open elements, so
    // that finding an element of a name stays a short walk.
    static constexpr size_t kDeepest = 64;

private:
    struct Element {
        qsizetype nameStart;
        qsizetype nameEnd;
        quint8 tag;
        HtmlSpace space;
        quint8 point;
    };
    // A tag that HTML's rules take within SVG or MathML, as a body's rules
    // take it there: false for one that reads more than the HTML opened
    // within (a formatting element, a table's tag, a form...).
    bool htmlStartTag(HtmlToken& token, quint8 tag);
    bool htmlEndTag(HtmlToken& token, quint8 tag, bool namesMerge);
    bool pushElement(const HtmlToken& token, quint8 tag, HtmlSpace space, quint8 point);
    // The HTML element of the tag (a name no tag has: the name) nearest the
    // top within the elements that hold it, else -1; 'stopAtSpecial' ends
    // the search at a special element too.
    qsizetype htmlElementNamed(quint8 tag, QStringView name, bool stopAtSpecial) const;
    QStringView text_;
    // The SVG and MathML elements, and the HTML elements opened in them.
    std::vector<Element> elements_;
    bool htmlCalm_ = false;
    bool htmlAsked_ = false;
};

namespace HtmlCalmDetail {
// By a name's length, one bit for each first letter that a tag HtmlCalmWatch
// watches has at that length.
constexpr std::array<quint32, 11> MakeWatchedNames()
{
    using enum HtmlElements::Tag;
    namespace TagIs = HtmlElements::TagIs;
    std::array<quint32, 11> names{};
    for (size_t t = 1; t < size_t(Count); ++t) {
        const quint8 tag = quint8(t);
        const char* name = HtmlElements::kTagNames[t - 1];
        size_t length = 0;
        while (name[length] != '\0')
            ++length;
        const bool textOnly = HtmlElements::TagHas(tag, TagIs::TextOnly) && tag != TagByte(Xmp) && tag != TagByte(Plaintext);
        const bool voidOne = HtmlElements::TagHas(tag, TagIs::Void) && tag != TagByte(Hr) && tag != TagByte(Col);
        const bool neutral = !HtmlElements::TagHas(tag, TagIs::Formatting | TagIs::TableTag | TagIs::ModeElement | TagIs::Heading
                                                            | TagIs::Block | TagIs::ImpliedEnd)
                             && (!HtmlElements::TagHas(tag, TagIs::Special) || textOnly || voidOne)
                             && tag != TagByte(Svg) && tag != TagByte(Math) && tag != TagByte(Button) && tag != TagByte(Applet)
                             && tag != TagByte(Marquee) && tag != TagByte(Object) && tag != TagByte(Noscript);
        if (!neutral) {
            if (length >= names.size())
                throw "a watched name too long";   // no constant: the build stops
            names[length] |= quint32(1) << (name[0] - 'a');
        }
    }
    return names;
}
inline constexpr std::array<quint32, 11> kWatchedNames = MakeWatchedNames();
} // namespace HtmlCalmDetail

// While following the elements is deferred, outside SVG and MathML: whether
// the page stays where the HTML that a later SVG or MathML holds reads only
// the HTML opened within it (HtmlForeignSkim::SetHtmlCalm). From where the
// elements were last followed, where that held (HtmlOpenElements::Calm),
// the tags that may end it are watched:
// - the page's mode: a table opened since must have closed (its cells hold
//   what they hold), and no SELECT, TEMPLATE or FRAMESET comes;
// - what following them would cost: the formatting elements opened since
//   are kept with the elements opened after them (and whether a P is open
//   below them), so that a misnesting that costs more than closing some of
//   them, to be opened again later, ends the calm. The page then stays well
//   within the budget of the open elements, which never doubt.
// An <svg> or <math> start tag opens again the formatting elements waiting
// to be, so that within SVG and MathML every one listed is open and HTML
// there never opens one again.
class HtmlCalmWatch {
public:
    explicit HtmlCalmWatch(QStringView text) : text_(text) {}

    bool Calm() const { return calm_; }
    // Whether the watch looks at a tag of the name (of 'length' characters
    // at 'name'): a SPAN, an IMG, a SCRIPT, a name no tag has... never change
    // what it keeps, which stays as sure without them (the elements it keeps
    // are closed by the same tags, and those it has closed may stand open
    // again as well as not).
    static bool Watches(const char16_t* name, qsizetype length)
    {
        if (length >= qsizetype(HtmlCalmDetail::kWatchedNames.size()))
            return false;
        const unsigned first = unsigned(name[0] | 0x20) - u'a';
        return first >= 26 || ((HtmlCalmDetail::kWatchedNames[size_t(length)] >> first) & 1);
    }
    // Calm where SVG or MathML starts here.
    bool CalmForForeign() const { return calm_ && tables_.empty(); }
    // From where the open elements are: 'calm' (HtmlOpenElements::Calm), and
    // whether a P is open in button scope there.
    void Reset(bool calm, bool paragraph);
    // A tag read as HTML's, its name from..to, of the tag (its HtmlElements::Tag number).
    void Tag(qsizetype nameStart, qsizetype nameEnd, quint8 tag, bool endTag)
    {
        if (!calm_)
            return;
        if (endTag && waiting_.empty() && !kept_.empty() && kept_.back().tag == tag
            && tag != HtmlElements::TagByte(HtmlElements::Tag::Other)) {
            kept_.pop_back();   // the current element's end tag closes it alone
            return;
        }
        if (kept_.empty() && waiting_.empty() && tables_.empty()) {
            // The page's usual state: most tags only tell whether a P is open.
            switch ((endTag ? kIdleActions.end : kIdleActions.start)[tag]) {
            case Nothing:
                return;
            case Keep:
                kept_.push_back(Element{tag, nameStart, nameEnd});
                return;
            case OpenTable:
                tables_.push_back(0);
                return;
            case Lose:
                lose();
                return;
            case OpensParagraph:
                paragraph_ = Paragraph::Open;
                return;
            case ClosesParagraph:
                paragraph_ = Paragraph::Closed;
                return;
            default:
                paragraph_ = Paragraph::Unknown;
                return;
            }
        }
        tagSlowly(nameStart, nameEnd, tag, endTag);
    }

private:

    enum class Paragraph : quint8 { Closed, Open, Unknown };
    enum IdleAction : quint8 { Nothing, Keep, OpenTable, Lose, OpensParagraph, ClosesParagraph, ParagraphUnknown };
    struct IdleActions {
        std::array<quint8, size_t(HtmlElements::Tag::Count)> start{};
        std::array<quint8, size_t(HtmlElements::Tag::Count)> end{};
    };
    static constexpr IdleActions MakeIdleActions();
    static const IdleActions kIdleActions;
    // A tag where formatting elements are kept or wait, or a table is open.
    void tagSlowly(qsizetype nameStart, qsizetype nameEnd, quint8 tag, bool endTag);
    struct Element {
        quint8 tag;
        qsizetype nameStart;
        qsizetype nameEnd;
    };
    void lose();
    void openTag(const Element& element);
    void closeTag(const Element& element);
    void tableTag(quint8 tag, bool endTag);
    // The formatting elements waiting to be opened again, opened.
    void reopen();
    // Pops the kept elements from 'index' up; the formatting ones wait to be opened again.
    void closeFrom(size_t index);
    // The kept element of the tag (a name no tag has: the name), nearest the top; -1 for none.
    qsizetype keptNamed(quint8 tag, QStringView name) const;
    bool specialAbove(size_t index) const;

    QStringView text_;
    bool calm_ = false;
    // From the first formatting element opened since and still open: it and
    // the elements opened after it, still open.
    std::vector<Element> kept_;
    // Formatting elements closed as the current element's misnesting left
    // them: listed, to be opened again (the page's text may have done so).
    std::vector<quint8> waiting_;
    // Whether a P is open in button scope below the kept elements.
    Paragraph paragraph_ = Paragraph::Unknown;
    // The tables opened since and still open: whether a cell or a caption is open in each.
    std::vector<quint8> tables_;
};

