// HTML's rules of a head and a body: which elements a start tag closes
// first and opens, and which an end tag closes.

#include "core/HtmlOpenElements.h"

#include "core/HtmlOpenElementsSteps.h"

using HtmlElements::kHoldsNothingElse;
using HtmlElements::PropertiesOf;
using HtmlElements::Tag;
using HtmlElements::TagByte;
using HtmlElements::TagHas;
namespace TagIs = HtmlElements::TagIs;

// Reads a start tag by the mode that mode() gives, and reads it again after each step that only
// opens or closes an implied element. For example, a DIV as the page's first tag can take five
// rounds: BeforeHtml (ensureHtml), BeforeHead (an implied HEAD), InHead (the HEAD popped),
// AfterHead (an implied BODY), then InBody, where it is pushed.
void HtmlOpenElements::startTag(quint8 tagByte, HtmlToken& token)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    const quint32 properties = PropertiesOf(tag);
    if ((properties & TagIs::TableTag) || tag == Form || tag == Input)
        modeSure();   // read otherwise in a table than in a body
    // Eight rounds are enough for the longest chain of implied steps; refused_ ends the loop once
    // a step that would have ended SVG or MathML was not taken, so the tag is not read again in a
    // mode that was never reached.
    for (int round = 0; round < 8 && !refused_; ++round) {
        switch (mode()) {
        case Mode::BeforeHtml:
            ensureHtml();
            continue;
        case Mode::BeforeHead:
            if (tag == Html)
                return;
            // An implied HEAD, and headOpened_ records that one was opened; a HEAD start tag is
            // then done, and any other tag is read again inside the new HEAD.
            push(TagByte(Head), HtmlSpace::Html, kHoldsNothingElse);
            headOpened_ = true;
            if (tag == Head)
                return;
            continue;
        case Mode::InHead:
        case Mode::InHeadNoscript:
        case Mode::AfterHead:
            // False means startInHead closed the HEAD or the NOSCRIPT, or opened an implied BODY,
            // so the same tag goes round again in the mode that follows.
            if (startInHead(tagByte))
                return;
            continue;
        case Mode::InFrameset:
            // A frameset page is not followed (lose() was called when it opened), so every start
            // tag there is ignored.
            return;
        case Mode::InTable:
        case Mode::InTableBody:
        case Mode::InRow:
        case Mode::InCell:
        case Mode::InCaption:
        case Mode::InColumnGroup:
            if (startInTable(tagByte, token))
                return;
            continue;
        case Mode::InSelect:
            // These tags close the SELECT first. A SELECT start tag stops there; the others are
            // read again in the mode the SELECT's end leaves.
            if (tag == Select || tag == Input || tag == Keygen || tag == Textarea
                || ((properties & TagIs::TableTag) && selectInTable())) {
                // The tags that close a SELECT, as every browser reads them.
                closeSelect();
                if (tag == Select)
                    return;
                continue;
            }
            // Any other tag inside a SELECT is read by the body's rules.
            startInBody(tagByte, token);
            return;
        case Mode::InBody:
        case Mode::InTemplate:
            startInBody(tagByte, token);
            return;
        }
    }
}

// Returns true when the tag is done. Returns false after it has popped the NOSCRIPT or the HEAD,
// or pushed an implied BODY, so that startTag reads the tag again.
bool HtmlOpenElements::startInHead(quint8 tagByte)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    const Mode m = mode();
    if (tag == Html)
        return true;
    if (m == Mode::InHeadNoscript) {
        if (tag == Basefont || tag == Bgsound || tag == Link || tag == Meta || tag == Head || tag == Noscript)
            return true;
        if (tag == Noframes || tag == Style) {
            pushHtml(tagByte);
            return true;
        }
        pop();   // the NOSCRIPT: read again in the head
        return false;
    }
    const bool headElement = tag == Base || tag == Basefont || tag == Bgsound || tag == Link || tag == Meta
                             || tag == Title || tag == Noframes || tag == Style || tag == Script || tag == Template;
    // An element of the head: opened (but a void one), a TEMPLATE with its marker.
    auto openInHead = [&] {
        if (!TagHas(tagByte, TagIs::Void))
            pushHtml(tagByte);
        if (tag == Template)
            insertMarker();
        return true;
    };
    if (m == Mode::InHead) {
        if (headElement || tag == Noscript)
            return openInHead();
        if (tag == Head)
            return true;
        pop();   // the HEAD
        return false;
    }
    // After the head.
    if (tag == Body) {
        pushHtml(tagByte);
        return true;
    }
    if (tag == Frameset) {
        lose();   // a page of frames, no body
        return true;
    }
    if (headElement)
        return openInHead();
    if (tag == Head)
        return true;
    // Any other tag after the head opens an implied BODY and is read again in it.
    push(TagByte(Body), HtmlSpace::Html, kHoldsNothingElse);
    return false;
}

// Opens what a start tag opens in a body and closes what it closes first. Every tag is done here,
// so there is no return value. Block tags come first, before the switch, so the switch never sees
// them.
void HtmlOpenElements::startInBody(quint8 tagByte, HtmlToken& token)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    const quint32 properties = PropertiesOf(tag);
    if (properties & TagIs::Block) {
        closeParagraphIfOpen();
        pushHtml(tagByte);
        return;
    }
    switch (tag) {
    case Html:
    case Body:
    case Head:
    case Base:
    case Basefont:
    case Bgsound:
    case Link:
    case Meta:
    case Param:
    case Source:
    case Track:
    case Caption:
    case Col:
    case Colgroup:
    case Frame:
    case Tbody:
    case Td:
    case Tfoot:
    case Th:
    case Thead:
    case Tr:
        return;   // void, or not taken in a body
    case Frameset:
        unsure_ = true;   // a body of frames only when it holds nothing yet
        return;
    // Elements that hold only text are pushed without rebuilding formatting elements, because the
    // tokenizer reads their contents as text.
    case Noframes:
    case Script:
    case Style:
    case Title:
    case Textarea:
    case Iframe:
    case Noembed:
        pushHtml(tagByte);
        return;
    case Template:
        pushHtml(tagByte);
        insertMarker();
        return;
    case H1:
    case H2:
    case H3:
    case H4:
    case H5:
    case H6:
        closeParagraphIfOpen();
        // After any P is closed, a heading of any rank that is the current element closes, so H1
        // then H2 leaves the two as siblings. sureAt checks a choice that reads only the top
        // entry.
        if (!stack_.empty() && stack_.back().space == HtmlSpace::Html && TagHas(stack_.back().tag, TagIs::Heading)) {
            sureAt(qint32(stack_.size() - 1));
            pop();
        }
        pushHtml(tagByte);
        return;
    case Pre:
    case Listing:
    case Plaintext:
        closeParagraphIfOpen();
        pushHtml(tagByte);
        return;
    case Form:
        // Any formPointer_ other than -1, including -2 for a FORM no longer open, makes a later
        // FORM outside a TEMPLATE open nothing. Inside a TEMPLATE the pointer is neither read nor
        // set.
        if (formPointer_ != -1 && topHtml(TagByte(Template)) < 0)
            return;
        closeParagraphIfOpen();
        pushHtml(tagByte);
        if (topHtml(TagByte(Template)) < 0)
            formPointer_ = qint32(stack_.size() - 1);
        return;
    case Li:
    case Dd:
    case Dt: {
        // The nearest open item of the kind closes, unless a special element
        // (but ADDRESS, DIV and P) stands above it.
        const qint32 stop = top_[HtmlElements::kOpenItemStop];
        // For DD and DT the larger index, the nearer of the two, is the candidate. item == stop
        // holds only when the topmost stopping element is the item itself. For example, with BODY
        // LI UL open, stop is the UL and the LI stays open.
        const qint32 item = tag == Li ? topHtml(TagByte(Li)) : std::max(topHtml(TagByte(Dd)), topHtml(TagByte(Dt)));
        // The choice reads down to the stop, so a doubt at or above it marks the tag unsure.
        sureAt(stop);
        if (item >= 0 && item == stop) {
            generateImpliedEndTags(stack_[item].tag);
            popTo(item);
        }
        closeParagraphIfOpen();
        pushHtml(tagByte);
        return;
    }
    case Button: {
        const qint32 button = inScopeTag(tagByte, HtmlElements::kOpenScope);
        if (button >= 0) {
            generateImpliedEndTags();
            popTo(button);
        }
        reconstructFormatting();
        pushHtml(tagByte);
        return;
    }
    case A: {
        // Only an A still in the list of formatting elements runs the adoption agency. An A it
        // leaves open out of scope is removed from both the list and the stack, so the new A does
        // not nest in it.
        const qint32 entry = lastFormattingNamed(tagByte);
        if (entry >= 0) {
            // An A left open ends first; one out of scope leaves the list
            // and the stack where it stands.
            const qint32 left = adoptionAgency(tagByte);
            if (refused_)
                return;
            if (left >= 0) {
                removeFormatting(stack_[left].formatting);
                removeFromStack(left);
            }
        }
        reconstructFormatting();
        pushHtml(tagByte);
        pushFormatting(tagByte, token);
        return;
    }
    case Nobr:
        reconstructFormatting();
        // A NOBR already in scope is ended by the adoption agency, and formatting is rebuilt again
        // before the new NOBR, because that ending may have closed formatting elements.
        if (inScopeTag(tagByte, HtmlElements::kOpenScope) >= 0) {
            adoptionAgency(tagByte);
            if (refused_)
                return;
            reconstructFormatting();
        }
        pushHtml(tagByte);
        pushFormatting(tagByte, token);
        return;
    case Applet:
    case Marquee:
    case Object:
        reconstructFormatting();
        pushHtml(tagByte);
        // The marker keeps formatting elements opened before these elements from being rebuilt
        // inside them.
        insertMarker();
        return;
    case Table:
        // In quirks mode (1) a TABLE leaves an open P open. When the mode is not known (0) and any
        // P is open, either choice may be a browser's, so the tag is doubted.
        if (quirks_ != 1) {
            if (quirks_ == 0 && topHtml(TagByte(P)) >= 0)
                unsure_ = true;   // a DOCTYPE whose mode is not known here
            closeParagraphIfOpen();
        }
        pushHtml(tagByte);
        return;
    case Area:
    case Br:
    case Embed:
    case Img:
    case Image:
    case Keygen:
    case Wbr:
    case Input:
        // Void elements are never pushed; only the formatting they would sit in is rebuilt.
        reconstructFormatting();
        return;
    case Hr:
        closeParagraphIfOpen();
        return;
    case Xmp:
        closeParagraphIfOpen();
        reconstructFormatting();
        pushHtml(tagByte);
        return;
    case Optgroup:
    case Option:
        if (currentIs(TagByte(Option)))
            pop();
        reconstructFormatting();
        pushHtml(tagByte);
        return;
    case Rb:
    case Rtc:
    case Rp:
    case Rt:
        // RB and RTC close every implied end tag, while RP and RT leave an open RTC standing. This
        // happens only while a RUBY is in scope.
        if (inScopeTag(TagByte(Ruby), HtmlElements::kOpenScope) >= 0)
            generateImpliedEndTags((tag == Rp || tag == Rt) ? TagByte(Rtc) : TagByte(Other));
        pushHtml(tagByte);
        return;
    case Math:
    case Svg:
        reconstructFormatting();
        // The token's language tells the tokenizer that foreign rules start here. A self-closing
        // SVG or MATH opens nothing, so it takes no end tag.
        token.space = tag == Math ? HtmlSpace::MathMl : HtmlSpace::Svg;
        if (!token.selfClosing)
            push(tagByte, token.space, kHoldsNothingElse);
        return;
    default:
        reconstructFormatting();
        pushHtml(tagByte);
        if (properties & TagIs::Formatting)
            pushFormatting(tagByte, token);
        return;
    }
}

// Reads an end tag by the mode, going round again after the same kinds of implied step as
// startTag, under the same eight-round and refused_ limits.
void HtmlOpenElements::endTag(quint8 tagByte)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    if (TagHas(tagByte, TagIs::TableTag) || tag == Body || tag == Html)
        modeSure();
    for (int round = 0; round < 8 && !refused_; ++round) {
        const Mode m = mode();
        // Before the body, only these end tags act: they drive the implied HTML, HEAD and BODY
        // into place. Every other end tag there is ignored.
        const bool toBody = tag == Head || tag == Body || tag == Html || tag == Br;
        switch (m) {
        case Mode::BeforeHtml:
            if (!toBody)
                return;
            ensureHtml();
            continue;
        case Mode::BeforeHead:
            if (!toBody)
                return;
            push(TagByte(Head), HtmlSpace::Html, kHoldsNothingElse);
            headOpened_ = true;
            continue;
        case Mode::InHead:
            if (tag == Template) {
                endTemplate();
                return;
            }
            if (!toBody)
                return;
            // Closes the HEAD. A HEAD end tag stops here, and BODY, HTML and BR are read again
            // after the head.
            pop();
            if (tag == Head)
                return;
            continue;
        case Mode::InHeadNoscript:
            if (tag == Noscript) {
                pop();
                return;
            }
            if (tag != Br)
                return;
            pop();
            continue;
        case Mode::AfterHead:
            if (tag == Template) {
                endTemplate();
                return;
            }
            if (tag != Body && tag != Html && tag != Br)
                return;
            push(TagByte(Body), HtmlSpace::Html, kHoldsNothingElse);
            continue;
        case Mode::InFrameset:
            return;
        case Mode::InSelect:
            if (tag == Select) {
                closeSelect();
                return;
            }
            // A table end tag inside a SELECT in a table closes the SELECT only when that table
            // element is in table scope, and is then read again by the table's rules.
            if (TagHas(tagByte, TagIs::TableTag) && tag != Col && tag != Colgroup && selectInTable()) {
                if (inScopeTag(tagByte, HtmlElements::kOpenTableScope) < 0)
                    return;
                closeSelect();
                continue;
            }
            endInBody(tagByte);
            return;
        case Mode::InBody:
        case Mode::InTemplate:
            endInBody(tagByte);
            return;
        default:
            // Every table mode goes to endInTable, which returns false when it has closed
            // something and the tag must be read again.
            if (endInTable(tagByte))
                return;
            continue;
        }
    }
}

// Closes what an end tag closes in a body. These tags close their topmost element in scope after
// implied end tags are generated, and do nothing when it is out of scope.
void HtmlOpenElements::endInBody(quint8 tagByte)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    if ((PropertiesOf(tag) & TagIs::Block && tag != P) || tag == Button || tag == Listing || tag == Pre
        || tag == Select) {
        const qint32 element = inScopeTag(tagByte, HtmlElements::kOpenScope);
        if (element < 0)
            return;
        generateImpliedEndTags();
        popTo(element);
        return;
    }
    switch (tag) {
    case Template:
        endTemplate();
        return;
    case Body:
    case Html:
        return;   // after the body, read as in it
    case Form:
        if (topHtml(TagByte(Template)) < 0) {
            // The pointer is cleared even when nothing is closed. removeFromStack takes out the
            // FORM alone and leaves open the elements above it.
            const qint32 form = formPointer_;
            formPointer_ = -1;
            if (form < 0 || inScope(form, HtmlElements::kOpenScope) < 0)
                return;
            generateImpliedEndTags();
            // Under an unsure choice, a FORM at or below the topmost element of the kOpenForeign
            // kind is left in place.
            if (unsure_ && form <= top_[HtmlElements::kOpenForeign])
                return;
            removeFromStack(form);
            return;
        } else {
            const qint32 form = inScopeTag(tagByte, HtmlElements::kOpenScope);
            if (form < 0)
                return;
            generateImpliedEndTags();
            popTo(form);
        }
        return;
    case P: {
        const qint32 p = inScopeTag(tagByte, HtmlElements::kOpenButtonScope);
        if (p < 0)
            return;   // a P opened and closed at once
        generateImpliedEndTags(tagByte);
        popTo(p);
        return;
    }
    case Li:
    case Dd:
    case Dt: {
        const qint32 item = inScopeTag(tagByte, tag == Li ? HtmlElements::kOpenListScope : HtmlElements::kOpenScope);
        if (item < 0)
            return;
        generateImpliedEndTags(tagByte);
        popTo(item);
        return;
    }
    case H1:
    case H2:
    case H3:
    case H4:
    case H5:
    case H6: {
        // Any heading end tag closes the topmost heading of any rank in scope, so H1 is closed by
        // the end tag of an H2.
        const qint32 heading = inScope(top_[HtmlElements::kOpenHeading], HtmlElements::kOpenScope);
        if (heading < 0)
            return;
        generateImpliedEndTags();
        popTo(heading);
        return;
    }
    case Applet:
    case Marquee:
    case Object: {
        const qint32 element = inScopeTag(tagByte, HtmlElements::kOpenScope);
        if (element < 0)
            return;
        generateImpliedEndTags();
        // The list is cleared back to the marker only when popTo really closed the element.
        if (popTo(element))
            clearFormattingToMarker();
        return;
    }
    case Br:
        reconstructFormatting();
        return;
    default:
        // Only -2 sends a formatting end tag on to the generic walk; -1 and an element left open
        // both mean it is done.
        if (TagHas(tagByte, TagIs::Formatting) && adoptionAgency(tagByte) != -2)
            return;
        anyOtherEndTag(tagByte);
        return;
    }
}

// named >= stop means the walk from the top meets the element of the name before any special
// element, or meets it as the special one itself. For example, with BODY, DIV and SPAN open, and
// DIV special, an end tag of SPAN gives named 2 and stop 1 and closes the SPAN.
void HtmlOpenElements::anyOtherEndTag(quint8 tag)
{
    // The walk down from the current element meets the element of the name
    // first, or a special element, which ends it.
    const qint32 named = topNamed(tokenName_, HtmlSpace::Html);
    const qint32 stop = top_[HtmlElements::kOpenSpecial];
    if (named >= 0 && named >= stop) {
        sureAt(named);
        generateImpliedEndTags(tag);
        popTo(named);
        return;
    }
    // Nothing closes, but the walk still read down to the stop, so a doubt there marks the tag
    // unsure.
    sureAt(stop);
}
