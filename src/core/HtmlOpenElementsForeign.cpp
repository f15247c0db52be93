// SVG and MathML inside a page (foreign content): the tags that are their
// elements, the elements that hold HTML or MathML's text again, the tags
// that end them, and their end tags.

#include "core/HtmlOpenElements.h"

#include "core/HtmlForeignSkim.h"
#include "core/HtmlOpenElementsSteps.h"
#include "core/HtmlTokenizer.h"

#include <algorithm>
#include <cstring>

using HtmlElements::kHoldsAnnotation;
using HtmlElements::kHoldsHtml;
using HtmlElements::kHoldsMathText;
using HtmlElements::kHoldsNothingElse;
using HtmlElements::Tag;
using HtmlElements::TagByte;
using HtmlElements::TagHas;
namespace TagIs = HtmlElements::TagIs;

namespace {

bool TagHasAttribute(const HtmlToken& token, QStringView text, QLatin1StringView lowerName)
{
    return std::any_of(token.attributes.begin(), token.attributes.end(), [&](const HtmlAttribute& a) {
        return HtmlNameIs(text.sliced(a.nameStart, a.nameEnd - a.nameStart), lowerName);
    });
}

} // namespace

bool HtmlForeignRules::IsMixedCaseSvgName(QStringView name)
{
    // The list must stay in strcmp order for the binary search below; its shortest name, "fetile",
    // has six letters and its longest, "fecomponenttransfer", nineteen, which is where the size
    // bounds come from.
    static constexpr const char* kNames[] = {
        "altglyph",       "altglyphdef",         "altglyphitem",    "animatecolor",        "animatemotion",
        "animatetransform", "clippath",          "feblend",         "fecolormatrix",       "fecomponenttransfer",
        "fecomposite",    "feconvolvematrix",    "fediffuselighting", "fedisplacementmap", "fedistantlight",
        "fedropshadow",   "feflood",             "fefunca",         "fefuncb",             "fefuncg",
        "fefuncr",        "fegaussianblur",      "feimage",         "femerge",             "femergenode",
        "femorphology",   "feoffset",            "fepointlight",    "fespecularlighting",  "fespotlight",
        "fetile",         "feturbulence",        "foreignobject",   "glyphref",            "lineargradient",
        "radialgradient", "textpath"};
    constexpr qsizetype kLongest = 19;
    // A name outside six to nineteen characters cannot be on the list, and the upper bound also
    // keeps the copy inside the twenty-byte buffer with room for its terminating NUL.
    if (name.size() < 6 || name.size() > kLongest)
        return false;
    char lower[kLongest + 1];
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        // A non-ASCII character cannot be in any listed name, so the answer is no at once; only A
        // to Z are folded, so "clipPath" becomes "clippath" and is found.
        if (c >= 0x80)
            return false;
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        lower[i] = char(c);
    }
    lower[name.size()] = '\0';
    return std::binary_search(std::begin(kNames), std::end(kNames), lower,
                              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

// Any space other than SVG is read with MathML's rules here: in SVG, foreignObject, desc and title
// hold HTML; in MathML, mi, mo, mn, ms and mtext hold math text; every other element holds nothing
// else, except annotation-xml, decided by its encoding attribute.
quint8 HtmlForeignRules::PointOf(quint8 tagByte, HtmlSpace space, const HtmlToken& token, QStringView text)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    if (space == HtmlSpace::Svg)
        return (tag == ForeignObject || tag == Desc || tag == Title) ? kHoldsHtml : kHoldsNothingElse;
    if (tag == Mi || tag == Mo || tag == Mn || tag == Ms || tag == Mtext)
        return kHoldsMathText;
    if (tag != AnnotationXml)
        return kHoldsNothingElse;
    // A token keeps only the first attribute of each name, so the first match decides; without any
    // encoding attribute the element holds an annotation.
    for (const HtmlAttribute& a : token.attributes) {
        if (!HtmlNameIs(text.sliced(a.nameStart, a.nameEnd - a.nameStart), QLatin1StringView("encoding")))
            continue;
        // The value is decoded as attribute text before it is compared, and its length is clamped
        // to zero.
        const QString value = HtmlTextOf(text.sliced(a.valueStart, std::max<qsizetype>(a.valueEnd - a.valueStart, 0)),
                                         HtmlReferencePlace::Attribute);
        return HtmlNameIs(value, QLatin1StringView("text/html")) || HtmlNameIs(value, QLatin1StringView("application/xhtml+xml"))
                   ? kHoldsHtml
                   : kHoldsAnnotation;
    }
    return kHoldsAnnotation;
}

// True when the current element holds HTML; or holds math text and the tag is neither mglyph nor
// malignmark; or is a MathML annotation-xml and the tag is svg. For example, a b tag inside mtext
// goes to HTML's rules, while mglyph there stays foreign.
bool HtmlForeignRules::TakesHtmlRules(quint8 currentTag, HtmlSpace currentSpace, quint8 currentPoint, quint8 tagByte)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    return currentPoint == kHoldsHtml || (currentPoint == kHoldsMathText && tag != Mglyph && tag != Malignmark)
           || (currentSpace == HtmlSpace::MathMl && currentTag == TagByte(AnnotationXml) && tag == Svg);
}

// A breakout tag always leaves foreign content; font leaves only with a color, face or size
// attribute, so a bare font tag inside SVG stays an SVG element.
bool HtmlForeignRules::BreaksOut(quint8 tag, const HtmlToken& token, QStringView text)
{
    return TagHas(tag, TagIs::Breakout)
           || (tag == TagByte(Tag::Font)
               && (TagHasAttribute(token, text, QLatin1StringView("color")) || TagHasAttribute(token, text, QLatin1StringView("face"))
                   || TagHasAttribute(token, text, QLatin1StringView("size"))));
}

// Returns false when the tag is left to HTML's rules, and true when it was taken here as a foreign
// element.
bool HtmlOpenElements::foreignStartTag(quint8 tagByte, HtmlToken& token)
{
    const Element& current = stack_.back();
    // Which rules take the tag: HTML's in the elements that hold HTML,
    // else those of foreign content.
    if (HtmlForeignRules::TakesHtmlRules(current.tag, current.space, current.point, tagByte))
        return false;
    if (HtmlForeignRules::BreaksOut(tagByte, token, text_)) {
        // Popping foreign elements down to HTML, or to an element that holds HTML or math text,
        // makes HTML's rules see the tag where it lands.
        popToPoint();
        return false;
    }
    // An element of the language of the one it stands in; a self-closed one
    // is empty.
    const HtmlSpace space = current.space;
    token.space = space;
    // A self-closed tag still gets its space, but nothing is pushed, so there is nothing to pop
    // later.
    if (!token.selfClosing)
        push(tagByte, space, HtmlForeignRules::PointOf(tagByte, space, token, text_));
    return true;
}

bool HtmlOpenElements::foreignEndTag(quint8 tag, const HtmlToken& token)
{
    // These two end tags break out of foreign content just as the start tags do in BreaksOut.
    if (tag == TagByte(Tag::P) || tag == TagByte(Tag::Br)) {
        popToPoint();
        return false;
    }
    // The nearest SVG or MathML element of its name, down to HTML.
    const qint32 named = topNamed(tokenName_, HtmlSpace::Svg);
    // Only an element above the topmost HTML element counts; popping while the size exceeds its
    // index removes that element too.
    if (named > top_[HtmlElements::kOpenHtml]) {
        while (qint32(stack_.size()) > named)
            pop();
        return true;
    }
    // Otherwise the tag is taken here only when the current element is SVG and the tag's written
    // name is on the mixed-case list; any other goes to HTML's rules.
    return stack_.back().space == HtmlSpace::Svg
           && HtmlForeignRules::IsMixedCaseSvgName(text_.sliced(token.nameStart, token.nameEnd - token.nameStart));
}

void HtmlOpenElements::popToPoint()
{
    // An annotation-xml that holds only an annotation is popped; the walk stops at the first HTML
    // element, at one that holds HTML or math text, or on an empty stack.
    while (!stack_.empty() && stack_.back().space != HtmlSpace::Html && stack_.back().point != kHoldsHtml
           && stack_.back().point != kHoldsMathText)
        pop();
}
