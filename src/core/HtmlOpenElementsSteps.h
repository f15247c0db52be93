/*
 * Inline steps shared by HtmlOpenElements' rule files: finding the insertion mode from the stack,
 * pushing and popping elements, and checking scope and doubt. Each push records the previous top
 * element of its name in sameNameBelow, and for each kind bit the previous top_[kind] on the
 * before_ stack, so a pop restores exactly those values. Pushes and pops must therefore go through
 * these functions in strict pairs. work_ counts each push and pop against budget_, which finish()
 * checks; finish() also clears unsure_ and refused_.
 */
#pragma once
// The small steps of HtmlOpenElements that every file of its rules takes,
// inline: what a start or end tag of a well-nested page costs is mostly
// these. For HtmlOpenElements' files alone.

#include "core/HtmlElementTags.h"
#include "core/HtmlOpenElements.h"

#include <algorithm>
#include <bit>

inline HtmlOpenElements::Mode HtmlOpenElements::mode() const
{
    // The mode comes from the element at top_[kOpenMode]: none gives BeforeHtml, html and head are
    // split by headOpened_ and a current noscript, and any other tag is looked up in kModes.
    const qint32 m = top_[HtmlElements::kOpenMode];
    if (m < 0)
        return Mode::BeforeHtml;
    const quint8 tag = stack_[size_t(m)].tag;
    if (tag == HtmlElements::TagByte(HtmlElements::Tag::Html))
        return headOpened_ ? Mode::AfterHead : Mode::BeforeHead;
    if (tag == HtmlElements::TagByte(HtmlElements::Tag::Head))
        return currentIs(HtmlElements::TagByte(HtmlElements::Tag::Noscript)) ? Mode::InHeadNoscript : Mode::InHead;
    return HtmlElements::Detail::kModes[tag];
}

inline void HtmlOpenElements::reconstructFormatting()
{
    // An entry whose element is -1 has been closed, while -2 marks a marker, so only a closed last
    // entry starts reopening, and not once refused_ is set.
    if (!formatting_.empty() && formatting_.back().element == -1 && !refused_)
        reopenFormatting();
}

inline qint32 HtmlOpenElements::topNamed(qint32 name, HtmlSpace space) const
{
    // The index of the topmost element of that name, HTML and foreign names having separate
    // tables.
    return (space == HtmlSpace::Html ? htmlOfName_ : foreignOfName_)[size_t(name)];
}

inline void HtmlOpenElements::pushElement(Element e)
{
    ++work_;
    const qint32 index = qint32(stack_.size());
    qint32& topOfName = (e.space == HtmlSpace::Html ? htmlOfName_ : foreignOfName_)[size_t(e.name)];
    e.sameNameBelow = topOfName;
    topOfName = index;
    // Growing to at least twice the size, or 256, whenever fewer than kKinds slots remain lets the
    // loop below write one slot per kind bit without further checks.
    if (before_.size() < beforeCount_ + kKinds)
        before_.resize(std::max<size_t>(2 * before_.size(), 256));
    qint32* before = before_.data() + beforeCount_;
    // Kind bits are taken lowest first; for kinds 0b101, top_[0] is saved first and then top_[2],
    // and popElement restores them in the reverse order.
    for (unsigned kinds = e.kinds; kinds != 0; kinds &= kinds - 1) {
        const int kind = std::countr_zero(kinds);
        *before++ = top_[kind];
        top_[kind] = index;
    }
    beforeCount_ = size_t(before - before_.data());
    stack_.push_back(e);
}

inline void HtmlOpenElements::push(quint8 tag, HtmlSpace space, quint8 point)
{
    Element e{};
    // An element with the Other tag is named by tokenName_, so unknown tags with the same name
    // share one chain of sameNameBelow.
    e.name = tag != HtmlElements::TagByte(HtmlElements::Tag::Other) ? tag : tokenName_;
    e.formatting = -1;
    e.tag = tag;
    e.space = space;
    e.point = point;
    e.kinds = HtmlElements::KindsOf(tag, space, point);
    pushElement(e);
}

inline void HtmlOpenElements::pushHtml(quint8 tag)
{
    push(tag, HtmlSpace::Html, HtmlElements::kHoldsNothingElse);
}

inline void HtmlOpenElements::popElement()
{
    ++work_;
    const Element& e = stack_.back();
    (e.space == HtmlSpace::Html ? htmlOfName_ : foreignOfName_)[size_t(e.name)] = e.sameNameBelow;
    // The kinds in the order opposite to their pushing: the last first.
    for (unsigned kinds = e.kinds; kinds != 0;) {
        // The highest set bit comes first, mirroring pushElement's lowest-first order, so before_
        // unwinds as a stack.
        const int kind = 31 - std::countl_zero(kinds);
        top_[kind] = before_[--beforeCount_];
        kinds &= ~(1u << kind);
    }
    stack_.pop_back();
}

inline void HtmlOpenElements::pop()
{
    const Element& e = stack_.back();
    // Read before popElement, because e refers to the element that pop_back removes.
    const bool doubt = e.kinds & HtmlElements::KindBit(HtmlElements::kOpenDoubt);
    // Setting the entry's element to -1 leaves it closed in the list, which is what
    // reconstructFormatting looks for.
    if (e.formatting >= 0)
        formatting_[size_t(e.formatting)].element = -1;
    if (formPointer_ == qint32(stack_.size()) - 1)
        formPointer_ = -2;
    popElement();
    if (doubt)
        doubtTop();
}

inline bool HtmlOpenElements::sureAt(qint32 index)
{
    // True only when nothing is lost, no region is open, and the top doubted element lies below
    // the index; a negative index is compared as 0. Otherwise unsure_ is set.
    if (!lost_ && top_[HtmlElements::kOpenRegion] < 0 && top_[HtmlElements::kOpenDoubt] < std::max<qint32>(index, 0))
        return true;
    unsure_ = true;
    return false;
}

inline bool HtmlOpenElements::modeSure()
{
    return sureAt(top_[HtmlElements::kOpenMode]);
}

inline bool HtmlOpenElements::popTo(qint32 index)
{
    // A negative index pops nothing and fails only when refused_ is already set.
    if (index < 0 || refused_)
        return !refused_;
    if (unsure_ && index <= top_[HtmlElements::kOpenForeign]) {
        refused_ = true;   // SVG or MathML stay open
        return false;
    }
    // Pops until the size equals index, so the element at index is removed as well.
    while (qint32(stack_.size()) > index)
        pop();
    return true;
}

inline bool HtmlOpenElements::currentIs(quint8 tag) const
{
    return !stack_.empty() && stack_.back().space == HtmlSpace::Html && stack_.back().tag == tag;
}

inline qint32 HtmlOpenElements::inScope(qint32 element, int scope)
{
    const qint32 boundary = top_[scope];
    // An element is in scope when it stands at or above the topmost scope boundary; either way,
    // sureAt is asked about the index that decided.
    if (element >= 0 && element >= boundary) {
        sureAt(element);
        return element;
    }
    sureAt(boundary);
    return -1;
}

inline void HtmlOpenElements::generateImpliedEndTags(quint8 except)
{
    // Pops HTML elements whose tags have implied ends, stopping at except, at a foreign element or
    // on an empty stack.
    while (!stack_.empty() && stack_.back().space == HtmlSpace::Html && stack_.back().tag != except
           && HtmlElements::TagHas(stack_.back().tag, HtmlElements::TagIs::ImpliedEnd))
        pop();
}

inline qint32 HtmlOpenElements::inScopeTag(quint8 tag, int scope)
{
    return inScope(topHtml(tag), scope);
}

inline void HtmlOpenElements::finish()
{
    // Going over budget loses the stack; doubt left behind while no region is open marks the top
    // as doubted.
    if (work_ > budget_)
        lose();
    if (unsure_ && top_[HtmlElements::kOpenRegion] < 0)
        doubtTop();
    unsure_ = false;
    refused_ = false;
}

inline void HtmlOpenElements::begin()
{
    if (started_)
        return;
    started_ = true;
    quirks_ = 1;   // no DOCTYPE
}
