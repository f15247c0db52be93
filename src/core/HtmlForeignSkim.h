#pragma once
// SVG and MathML read ahead of the page's HTML elements. HtmlTokenizer
// defers following the page's open elements (HtmlOpenElements) while no
// choice it makes depends on them: outside SVG and MathML every tag is read
// as HTML's, whatever is open, and in them most choices depend only on the
// SVG and MathML elements opened since, which stand above every HTML element.
// This keeps those elements and makes those choices; a choice that depends on
// more (a tag that HTML's rules take, one that ends SVG or MathML, an end tag
// that names none of their elements), it leaves to the open elements, which
// then catch up by reading the page again from where they were last followed.

#include "core/HtmlToken.h"

#include <QStringView>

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
    void Clear() { elements_.clear(); }
    // A start tag in SVG or MathML, or an <svg> or <math> in HTML, of the
    // tag (its HtmlElements::Tag number): sets its element's language and
    // true, or false when the choice needs the HTML elements.
    bool StartTag(HtmlToken& token, quint8 tag);
    // An end tag in SVG or MathML: sets the language of the element it
    // stands in and true, or false when the choice needs the HTML elements.
    // 'namesMerge': a name that no tag has may no longer be told from
    // another (HtmlOpenElements past its count of names).
    bool EndTag(HtmlToken& token, quint8 tag, bool namesMerge);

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
    QStringView text_;
    std::vector<Element> elements_;
};
