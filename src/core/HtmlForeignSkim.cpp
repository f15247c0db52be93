#include "core/HtmlForeignSkim.h"

#include "core/HtmlElementTags.h"

using HtmlElements::Tag;
using HtmlElements::TagByte;

bool HtmlForeignSkim::StartTag(HtmlToken& token, quint8 tag)
{
    HtmlSpace space;
    if (elements_.empty()) {
        // An <svg> or <math> in HTML: in whatever mode the page is, the
        // body's rules open it (a table's place it before the table).
        space = tag == TagByte(Tag::Math) ? HtmlSpace::MathMl : HtmlSpace::Svg;
    } else {
        const Element& current = elements_.back();
        if (HtmlForeignRules::TakesHtmlRules(current.tag, current.space, current.point, tag)
            || HtmlForeignRules::BreaksOut(tag, token, text_))
            return false;
        space = current.space;
    }
    if (!token.selfClosing) {
        if (elements_.size() >= kDeepest)
            return false;
        elements_.push_back(Element{token.nameStart, token.nameEnd, tag, space,
                                    elements_.empty() ? HtmlElements::kHoldsNothingElse
                                                      : HtmlForeignRules::PointOf(tag, space, token, text_)});
    }
    token.space = space;
    return true;
}

bool HtmlForeignSkim::EndTag(HtmlToken& token, quint8 tag, bool namesMerge)
{
    if (tag == TagByte(Tag::P) || tag == TagByte(Tag::Br) || (tag == TagByte(Tag::Other) && namesMerge))
        return false;
    const QStringView name = text_.sliced(token.nameStart, token.nameEnd - token.nameStart);
    // The nearest element of its name closes, with those above it.
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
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
