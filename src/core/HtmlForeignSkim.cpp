#include "core/HtmlForeignSkim.h"

#include "core/HtmlElementTags.h"

#include <algorithm>


using HtmlElements::Tag;
using HtmlElements::TagByte;
using HtmlElements::TagHas;
namespace TagIs = HtmlElements::TagIs;

bool HtmlForeignSkim::pushElement(const HtmlToken& token, quint8 tag, HtmlSpace space, quint8 point)
{
    if (elements_.size() >= kDeepest)
        return false;
    elements_.push_back(Element{token.nameStart, token.nameEnd, tag, space, point});
    return true;
}

bool HtmlForeignSkim::StartTag(HtmlToken& token, quint8 tag)
{
    HtmlSpace space;
    if (elements_.empty()) {
        // An <svg> or <math> in HTML: in whatever mode the page is, the
        // body's rules open it (a table's place it before the table).
        space = tag == TagByte(Tag::Math) ? HtmlSpace::MathMl : HtmlSpace::Svg;
    } else {
        const Element& current = elements_.back();
        if (current.space == HtmlSpace::Html || HtmlForeignRules::TakesHtmlRules(current.tag, current.space, current.point, tag))
            return htmlStartTag(token, tag);
        if (HtmlForeignRules::BreaksOut(tag, token, text_))
            return false;
        space = current.space;
    }
    if (!token.selfClosing
        && !pushElement(token, tag, space,
                        elements_.empty() ? HtmlElements::kHoldsNothingElse : HtmlForeignRules::PointOf(tag, space, token, text_)))
        return false;
    token.space = space;
    return true;
}

bool HtmlForeignSkim::EndTag(HtmlToken& token, quint8 tag, bool namesMerge)
{
    if (elements_.back().space == HtmlSpace::Html)
        return htmlEndTag(token, tag, namesMerge);
    if (tag == TagByte(Tag::P) || tag == TagByte(Tag::Br) || (tag == TagByte(Tag::Other) && namesMerge))
        return false;
    const QStringView name = text_.sliced(token.nameStart, token.nameEnd - token.nameStart);
    // The nearest element of its name closes, with those above it.
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
        if (e.space == HtmlSpace::Html)
            return false;   // the HTML that holds this SVG: HTML's rules take the tag there
        if (e.tag == tag && (tag != TagByte(Tag::Other) || HtmlElements::SameName(text_.sliced(e.nameStart, e.nameEnd - e.nameStart), name))) {
            token.space = elements_.back().space;
            elements_.resize(i);
            return true;
        }
    }
    if (elements_.back().space == HtmlSpace::Svg && HtmlForeignRules::IsMixedCaseSvgName(name)) {
        token.space = HtmlSpace::Svg;
        return true;   // closes nothing
    }
    return false;
}

qsizetype HtmlForeignSkim::htmlElementNamed(quint8 tag, QStringView name, bool stopAtSpecial) const
{
    // The element that holds the HTML (a foreignObject, an mi...) ends
    // every scope and is special: nothing below it is looked at.
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
        if (e.space != HtmlSpace::Html)
            return -1;
        if (e.tag == tag && (tag != TagByte(Tag::Other) || HtmlElements::SameName(text_.sliced(e.nameStart, e.nameEnd - e.nameStart), name)))
            return qsizetype(i);
        if (stopAtSpecial && TagHas(e.tag, TagIs::Special))
            return -1;
    }
    return -1;
}

bool HtmlForeignSkim::htmlStartTag(HtmlToken& token, quint8 tag)
{
    using enum Tag;
    if (!htmlCalm_) {
        htmlAsked_ = true;
        return false;
    }
    token.space = HtmlSpace::Html;
    if (tag == TagByte(Svg) || tag == TagByte(Math)) {
        // SVG or MathML within, as a body opens it.
        const HtmlSpace space = tag == TagByte(Math) ? HtmlSpace::MathMl : HtmlSpace::Svg;
        if (!token.selfClosing && !pushElement(token, tag, space, HtmlElements::kHoldsNothingElse))
            return false;
        token.space = space;
        return true;
    }
    // What reads more than the HTML opened within: the list of formatting
    // elements, the page's mode, its form, its lists and headings, a
    // select's options, the page itself.
    if (TagHas(tag, TagIs::Formatting | TagIs::ModeElement | TagIs::TableTag | TagIs::Heading | TagIs::ImpliedEnd)
        && tag != TagByte(P))
        return false;
    switch (Tag(tag)) {
    case Applet:
    case Button:
    case Form:
    case Marquee:
    case Noscript:
    case Object:
    case Plaintext:
        return false;
    default:
        break;
    }
    // A start tag that ends an open P: the P within, if any.
    if (TagHas(tag, TagIs::Block) || tag == TagByte(Pre) || tag == TagByte(Listing) || tag == TagByte(Xmp) || tag == TagByte(Hr)) {
        const qsizetype p = htmlElementNamed(TagByte(P), {}, false);
        if (p >= 0)
            elements_.resize(size_t(p));
    }
    if (TagHas(tag, TagIs::Void))
        return true;
    return pushElement(token, tag, HtmlSpace::Html, HtmlElements::kHoldsNothingElse);
}

bool HtmlForeignSkim::htmlEndTag(HtmlToken& token, quint8 tag, bool namesMerge)
{
    using enum Tag;
    token.space = HtmlSpace::Html;
    if (TagHas(elements_.back().tag, TagIs::TextOnly)) {
        elements_.pop_back();   // the end of the element whose text was read
        return true;
    }
    if ((tag == TagByte(Other) && namesMerge)
        || (TagHas(tag, TagIs::ModeElement | TagIs::TableTag | TagIs::Heading | TagIs::ImpliedEnd) && tag != TagByte(P)))
        return false;
    switch (Tag(tag)) {
    case Applet:
    case Br:
    case Button:
    case Form:
    case Marquee:
    case Object:
        return false;
    default:
        break;
    }
    if (TagHas(tag, TagIs::Formatting))
        return true;   // none is open within, and one open below is out of scope: nothing closes
    const QStringView name = text_.sliced(token.nameStart, token.nameEnd - token.nameStart);
    // A P, a block or a PRE closes when in scope; any other element when
    // no special element stands above it.
    const bool inScope = tag == TagByte(P) || TagHas(tag, TagIs::Block) || tag == TagByte(Pre) || tag == TagByte(Listing);
    const qsizetype at = htmlElementNamed(tag, name, !inScope);
    if (at >= 0)
        elements_.resize(size_t(at));
    return true;
}

// ---- HtmlCalmWatch -----------------------------------------------------------

namespace {
constexpr size_t kKeptAtMost = 64;
constexpr size_t kWaitingAtMost = 8;

bool Is(quint8 tag, HtmlElements::Tag t)
{
    return tag == TagByte(t);
}
} // namespace

constexpr HtmlCalmWatch::IdleActions HtmlCalmWatch::MakeIdleActions()
{
    using enum HtmlElements::Tag;
    IdleActions a{};
    for (size_t t = 0; t < size_t(Count); ++t) {
        const quint8 tag = quint8(t);
        const bool block = TagHas(tag, TagIs::Block) || TagHas(tag, TagIs::Heading) || tag == TagByte(Pre) || tag == TagByte(Listing);
        if (TagHas(tag, TagIs::Formatting))
            a.start[t] = Keep;
        else if (block || tag == TagByte(Form) || tag == TagByte(Xmp) || tag == TagByte(Hr) || tag == TagByte(Li) || tag == TagByte(Dd)
                 || tag == TagByte(Dt))
            a.start[t] = ClosesParagraph;
        if (block || tag == TagByte(Button) || tag == TagByte(Li) || tag == TagByte(Dd) || tag == TagByte(Dt) || tag == TagByte(Form)
            || tag == TagByte(Applet) || tag == TagByte(Marquee) || tag == TagByte(Object))
            a.end[t] = ParagraphUnknown;
    }
    a.start[size_t(P)] = OpensParagraph;
    a.end[size_t(P)] = ClosesParagraph;
    a.start[size_t(Table)] = OpenTable;
    a.start[size_t(Button)] = ParagraphUnknown;
    for (HtmlElements::Tag t : {Select, Template, Frameset, Noscript, Plaintext, Applet, Marquee, Object})
        a.start[size_t(t)] = Lose;
    for (HtmlElements::Tag t : {Select, Template, Frameset})
        a.end[size_t(t)] = Lose;
    return a;
}
const HtmlCalmWatch::IdleActions HtmlCalmWatch::kIdleActions = HtmlCalmWatch::MakeIdleActions();

void HtmlCalmWatch::Reset(bool calm, bool paragraph)
{
    calm_ = calm;
    kept_.clear();
    waiting_.clear();
    tables_.clear();
    paragraph_ = paragraph ? Paragraph::Open : Paragraph::Closed;
}

void HtmlCalmWatch::lose()
{
    calm_ = false;
    kept_.clear();
    waiting_.clear();
    tables_.clear();
}

void HtmlCalmWatch::tagSlowly(qsizetype nameStart, qsizetype nameEnd, quint8 tag, bool endTag)
{
    const Element element{tag, nameStart, nameEnd};
    if (!tables_.empty()) {
        if (TagHas(tag, TagIs::TableTag)) {
            tableTag(tag, endTag);
            return;
        }
        // A start tag in a table's own place (its script and style never
        // come here) stands before the table; a cell holds what a body does.
        if (!tables_.back()) {
            if (!endTag)
                lose();
            return;
        }
    }
    if (endTag)
        closeTag(element);
    else
        openTag(element);
    if (kept_.size() > kKeptAtMost || waiting_.size() > kWaitingAtMost)
        lose();
}

void HtmlCalmWatch::tableTag(quint8 tag, bool endTag)
{
    const bool cell = tables_.back() != 0;
    if (Is(tag, HtmlElements::Tag::Table) && !endTag) {
        // A table in a cell; one in a table's own place ends that one.
        if (!cell || !kept_.empty() || !waiting_.empty())
            lose();
        else
            tables_.push_back(0);
        return;
    }
    // A cell's end, written or implied by the next cell, row or the table's
    // end, closes what it holds and clears its formatting elements.
    if (cell) {
        kept_.clear();
        waiting_.clear();
    }
    if (Is(tag, HtmlElements::Tag::Table)) {
        tables_.pop_back();
        paragraph_ = tables_.empty() ? Paragraph::Unknown : Paragraph::Closed;
        return;
    }
    tables_.back() = !endTag && (Is(tag, HtmlElements::Tag::Td) || Is(tag, HtmlElements::Tag::Th) || Is(tag, HtmlElements::Tag::Caption));
    paragraph_ = Paragraph::Closed;
}

void HtmlCalmWatch::reopen()
{
    for (const quint8 tag : waiting_)
        kept_.push_back(Element{tag, 0, 0});
    waiting_.clear();
}

void HtmlCalmWatch::closeFrom(size_t index)
{
    // The closed formatting elements wait before those already waiting (the list's order).
    size_t at = 0;
    for (size_t i = index; i < kept_.size(); ++i)
        if (TagHas(kept_[i].tag, TagIs::Formatting))
            waiting_.insert(waiting_.begin() + qsizetype(at++), kept_[i].tag);
    kept_.resize(index);
}

qsizetype HtmlCalmWatch::keptNamed(quint8 tag, QStringView name) const
{
    for (size_t i = kept_.size(); i-- > 0;) {
        const Element& e = kept_[i];
        if (TagHas(tag, TagIs::Heading) ? TagHas(e.tag, TagIs::Heading)
                                        : e.tag == tag && (!Is(tag, HtmlElements::Tag::Other)
                                                           || HtmlElements::SameName(text_.sliced(e.nameStart, e.nameEnd - e.nameStart), name)))
            return qsizetype(i);
    }
    return -1;
}

bool HtmlCalmWatch::specialAbove(size_t index) const
{
    for (size_t i = index + 1; i < kept_.size(); ++i)
        if (TagHas(kept_[i].tag, TagIs::Special))
            return true;
    return false;
}

void HtmlCalmWatch::openTag(const Element& element)
{
    using enum HtmlElements::Tag;
    const quint8 tag = element.tag;
    if (Is(tag, Svg) || Is(tag, Math)) {
        reopen();   // their start tag opens the waiting formatting elements again
        return;
    }
    if (Is(tag, Table)) {
        if (!kept_.empty() || !waiting_.empty())
            lose();
        else
            tables_.push_back(0);
        return;
    }
    if (TagHas(tag, TagIs::TableTag))
        return;   // in a body, nothing
    const bool special = TagHas(tag, TagIs::Special);
    const bool kept = !kept_.empty();
    if (Is(tag, Select) || Is(tag, Template) || Is(tag, Frameset) || Is(tag, Noscript) || Is(tag, Plaintext) || Is(tag, Applet)
        || Is(tag, Marquee) || Is(tag, Object)
        || ((kept || !waiting_.empty()) && special && !TagHas(tag, TagIs::Void) && !TagHas(tag, TagIs::TextOnly) && !Is(tag, P)
            && !TagHas(tag, TagIs::Block))) {
        lose();
        return;
    }
    if (TagHas(tag, TagIs::Formatting)) {
        reopen();
        const auto same = std::count_if(kept_.begin(), kept_.end(), [tag](const Element& e) { return e.tag == tag; });
        if ((Is(tag, A) || Is(tag, Nobr) ? 1 : 3) <= same)
            lose();
        else
            kept_.push_back(element);
        return;
    }
    if (Is(tag, Button) || Is(tag, Option) || Is(tag, Optgroup) || Is(tag, Rb) || Is(tag, Rp) || Is(tag, Rt) || Is(tag, Rtc)
        || Is(tag, Html) || Is(tag, Body) || Is(tag, Head)) {
        if (kept || !waiting_.empty())
            lose();
        else if (Is(tag, Button))
            paragraph_ = Paragraph::Unknown;
        return;
    }
    // A start tag that closes an open P.
    if (TagHas(tag, TagIs::Block) || TagHas(tag, TagIs::Heading) || Is(tag, Pre) || Is(tag, Listing) || Is(tag, Form) || Is(tag, Xmp)
        || Is(tag, Hr) || Is(tag, Li) || Is(tag, Dd) || Is(tag, Dt)) {
        if (!waiting_.empty() && !Is(tag, Hr)) {
            lose();   // the waiting ones may stand open below it
            return;
        }
        const qsizetype p = keptNamed(TagByte(P), {});
        if (p >= 0) {
            closeFrom(size_t(p));
        } else if (kept) {
            if (paragraph_ == Paragraph::Unknown || TagHas(tag, TagIs::Heading) || Is(tag, Li) || Is(tag, Dd) || Is(tag, Dt)) {
                lose();
                return;
            }
            if (paragraph_ == Paragraph::Open) {
                closeFrom(0);
                paragraph_ = Paragraph::Closed;
            }
        } else {
            paragraph_ = Paragraph::Closed;
        }
        if (Is(tag, Xmp))
            reopen();
        if (Is(tag, Hr))
            return;
        if (!kept_.empty())
            kept_.push_back(element);
        else if (Is(tag, P))
            paragraph_ = Paragraph::Open;
        return;
    }
    if (TagHas(tag, TagIs::Void)) {
        if (!special || Is(tag, Br) || Is(tag, Img) || Is(tag, Input) || Is(tag, Embed) || Is(tag, Area) || Is(tag, Keygen) || Is(tag, Wbr))
            reopen();
        return;
    }
    if (!TagHas(tag, TagIs::TextOnly))
        reopen();   // any other start tag opens the waiting formatting elements again
    if (!kept_.empty())
        kept_.push_back(element);
}

void HtmlCalmWatch::closeTag(const Element& element)
{
    using enum HtmlElements::Tag;
    const quint8 tag = element.tag;
    const bool kept = !kept_.empty();
    if (Is(tag, Table) || TagHas(tag, TagIs::TableTag))
        return;   // in a body, nothing
    if (Is(tag, Select) || Is(tag, Template) || Is(tag, Frameset) || ((kept || !waiting_.empty()) && (Is(tag, Html) || Is(tag, Body)))) {
        lose();
        return;
    }
    if (Is(tag, Br)) {
        reopen();   // read as <br>
        return;
    }
    const QStringView name = text_.sliced(element.nameStart, element.nameEnd - element.nameStart);
    if (TagHas(tag, TagIs::Formatting)) {
        // The last listed of its name: a waiting one, else a kept one.
        for (size_t i = waiting_.size(); i-- > 0;) {
            if (waiting_[i] == tag) {
                waiting_.erase(waiting_.begin() + qsizetype(i));
                return;
            }
        }
        const qsizetype at = keptNamed(tag, name);
        if (at < 0) {
            if (kept)
                lose();   // read as any other end tag, it may close below the kept ones
            return;
        }
        if (specialAbove(size_t(at))) {
            lose();   // a misnesting that moves elements
            return;
        }
        const size_t index = size_t(at);
        kept_.erase(kept_.begin() + qsizetype(index));   // it leaves the list
        closeFrom(index);
        return;
    }
    if (Is(tag, P)) {
        const qsizetype at = keptNamed(tag, name);
        if (at >= 0) {
            closeFrom(size_t(at));
        } else if (kept) {
            if (paragraph_ == Paragraph::Unknown) {
                lose();
                return;
            }
            if (paragraph_ == Paragraph::Open)
                closeFrom(0);
        }
        if (kept_.empty())
            paragraph_ = Paragraph::Closed;
        return;
    }
    const qsizetype at = keptNamed(tag, name);
    if (TagHas(tag, TagIs::Block) || TagHas(tag, TagIs::Heading) || Is(tag, Pre) || Is(tag, Listing) || Is(tag, Button) || Is(tag, Li)
        || Is(tag, Dd) || Is(tag, Dt) || Is(tag, Form) || Is(tag, Applet) || Is(tag, Marquee) || Is(tag, Object)) {
        // Closes the element when in scope, with what stands above it.
        if (at >= 0)
            closeFrom(size_t(at));
        else if (kept)
            lose();
        else
            paragraph_ = Paragraph::Unknown;
        return;
    }
    // Any other end tag: the nearest element of its name, unless a special one stands above it.
    if (!kept)
        return;
    if (at < 0)
        lose();
    else if (!specialAbove(size_t(at)))
        closeFrom(size_t(at));
}
