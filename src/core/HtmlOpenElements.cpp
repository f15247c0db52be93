// The stack of open elements: its elements by kind and by name, the doubts,
// the budget of work, and what the tokenizer gives.
//
// Every choice that depends on elements a browser may hold otherwise is
// checked against the doubts: an element that is flagged says that a
// browser's stack may differ from it downwards. A choice made below a doubt
// (or inside SELECT or TEMPLATE, whose contents browsers read differently) is
// made all the same in HTML content, and the element on top is flagged; in
// SVG or MathML such a choice is not made when it would end them, since
// ending them wrongly can hide the rest of the page (an HTML TITLE whose text
// runs to the end).

#include "core/HtmlOpenElements.h"

#include "core/HtmlOpenElementsSteps.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <optional>

using HtmlElements::KindBit;
using HtmlElements::Tag;
using HtmlElements::TagByte;
using HtmlElements::TagHas;
namespace TagIs = HtmlElements::TagIs;

namespace {

// Whether the text holds a character other than blanks and NUL.
bool HoldsNonBlank(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !HtmlElements::IsAsciiBlank(c.unicode()) && c != u'\0'; });
}

// Whether the text holds a character other than NUL.
bool HoldsCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'\0'; });
}

QString AsciiLowerOf(QStringView text)
{
    QString lower = text.toString();
    for (QChar& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return lower;
}

// The mode a DOCTYPE ("<!" to after its ">") sets: 1 quirks, 2 no quirks
// (or limited quirks, which reads tables alike), 0 one not known here.
quint8 DoctypeMode(QStringView d)
{
    using HtmlElements::IsAsciiBlank;
    qsizetype i = 9;   // after "<!doctype"
    const qsizetype n = d.size() - (d.endsWith(u'>') ? 1 : 0);
    auto blanks = [&] {
        while (i < n && IsAsciiBlank(d[i].unicode()))
            ++i;
    };
    blanks();
    const qsizetype nameStart = i;
    while (i < n && !IsAsciiBlank(d[i].unicode()))
        ++i;
    if (i == nameStart)
        return 1;   // no name
    const bool html = AsciiLowerOf(d.sliced(nameStart, i - nameStart)) == u"html";
    blanks();
    if (i >= n)
        return html ? 2 : 1;
    if (!html)
        return 1;
    const QString rest = AsciiLowerOf(d.sliced(i, n - i));
    // An identifier in quotes after 'at', if there is one.
    auto quoted = [&rest](qsizetype& at) -> std::optional<QString> {
        while (at < rest.size() && IsAsciiBlank(rest[at].unicode()))
            ++at;
        if (at >= rest.size() || (rest[at] != u'"' && rest[at] != u'\''))
            return std::nullopt;
        const qsizetype close = rest.indexOf(rest[at], at + 1);
        if (close < 0)
            return std::nullopt;
        const QString value = rest.mid(at + 1, close - at - 1);
        at = close + 1;
        return value;
    };
    std::optional<QString> publicId, systemId;
    qsizetype at = 6;
    if (rest.startsWith(u"public")) {
        publicId = quoted(at);
        if (!publicId)
            return 0;
        systemId = quoted(at);
    } else if (rest.startsWith(u"system")) {
        systemId = quoted(at);
        if (!systemId)
            return 0;
    } else {
        return 0;
    }
    if (systemId == u"http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd" || publicId == u"html")
        return 1;
    if (!publicId)
        return 2;
    const QString& id = *publicId;
    static const char16_t* const kQuirks[] = {u"-//w3c//dtd html 3",         u"-//w3c//dtd html 4.0 transitional//",
                                              u"-//w3c//dtd html 4.0 frameset//", u"-//ietf//dtd html",
                                              u"-//microsoft//dtd internet explorer", u"-//netscape comm. corp.//dtd",
                                              u"-//w3o//dtd w3 html",        u"-//webtechs//dtd mozilla html",
                                              u"-//softquad"};
    for (const char16_t* prefix : kQuirks)
        if (id.startsWith(QStringView(prefix)))
            return 1;
    if (id.startsWith(u"-//w3c//dtd html 4.01 transitional//") || id.startsWith(u"-//w3c//dtd html 4.01 frameset//"))
        return systemId ? 2 : 1;
    static const char16_t* const kStandards[] = {u"-//w3c//dtd xhtml 1.0 strict//", u"-//w3c//dtd xhtml 1.0 transitional//",
                                                 u"-//w3c//dtd xhtml 1.0 frameset//", u"-//w3c//dtd xhtml 1.1//",
                                                 u"-//w3c//dtd html 4.01//",        u"-//w3c//dtd html 4.0//"};
    for (const char16_t* prefix : kStandards)
        if (id.startsWith(QStringView(prefix)))
            return 2;
    return 0;
}

} // namespace

static_assert(HtmlElements::kOpenKinds == HtmlOpenElements::kKinds);
static_assert(HtmlElements::kOpenForeign == HtmlOpenElements::kForeignKind);

HtmlOpenElements::HtmlOpenElements(QStringView text)
    : text_(text), htmlOfName_(size_t(Tag::Count), -1), foreignOfName_(size_t(Tag::Count), -1),
      budget_(kWorkPerCharacter * std::max<qsizetype>(text.size(), 1 << 16))
{
}

// ---- names -----------------------------------------------------------------------

Q_ALWAYS_INLINE qint32 HtmlOpenElements::nameOf(qsizetype from, qsizetype to, quint8& tag)
{
    HtmlElements::PackedName packed;
    const bool ascii = HtmlElements::PackName(text_.utf16() + from, to - from, text_.size() - from, packed);
    tag = ascii ? TagByte(HtmlElements::KnownTag(packed)) : TagByte(Tag::Other);
    if (tag != TagByte(Tag::Other))
        return tag;
    return pageNameOf(text_.sliced(from, to - from), from, ascii ? &packed : nullptr);
}

qint32 HtmlOpenElements::pageNameOf(QStringView written, qsizetype from, const HtmlElements::PackedName* packed)
{
    quint32 hash = 2166136261u;   // FNV-1a of the name, ASCII letters in lower case
    for (const QChar c : written) {
        char16_t x = c.unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        hash = (hash ^ x) * 16777619u;
    }
    const qint32 length = qint32(std::min<qsizetype>(written.size(), 0x7FFFFFFF));
    if (pageNames_.empty())
        pageNames_.assign(64, PageName{});
    const size_t mask = pageNames_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const PageName& known = pageNames_[slot];
        if (known.number == 0)
            break;
        if (known.hash != hash || known.length != length)
            continue;
        if (packed ? (known.low == packed->low && known.high == packed->high) : HtmlElements::SameName(text_.sliced(known.start, written.size()), written))
            return known.number;
    }
    if (pageNameCount_ >= kPageNames) {
        // Past so many names, every other one is taken for one name; the
        // reading, which can no longer tell them apart, is past following.
        lose();
        if (otherNames_ == 0) {
            otherNames_ = qint32(htmlOfName_.size());
            htmlOfName_.push_back(-1);
            foreignOfName_.push_back(-1);
        }
        return otherNames_;
    }
    const qint32 number = qint32(htmlOfName_.size());
    htmlOfName_.push_back(-1);
    foreignOfName_.push_back(-1);
    if (2 * (pageNameCount_ + 1) > qint32(pageNames_.size())) {
        std::vector<PageName> names(pageNames_.size() * 2, PageName{});
        for (const PageName& name : pageNames_) {
            if (name.number == 0)
                continue;
            size_t slot = name.hash & (names.size() - 1);
            while (names[slot].number != 0)
                slot = (slot + 1) & (names.size() - 1);
            names[slot] = name;
        }
        pageNames_.swap(names);
    }
    size_t slot = hash & (pageNames_.size() - 1);
    while (pageNames_[slot].number != 0)
        slot = (slot + 1) & (pageNames_.size() - 1);
    pageNames_[slot] = PageName{packed ? packed->low : 0, packed ? packed->high : 0, hash, length, from, number};
    ++pageNameCount_;
    return number;
}

// ---- the stack -------------------------------------------------------------------

void HtmlOpenElements::doubtTop()
{
    if (stack_.empty() || (stack_.back().kinds & KindBit(HtmlElements::kOpenDoubt)))
        return;
    // The doubt is the last of its kinds: its earlier topmost is given back first.
    stack_.back().kinds |= KindBit(HtmlElements::kOpenDoubt);
    if (before_.size() <= beforeCount_)
        before_.resize(std::max<size_t>(2 * before_.size(), 256));
    before_[beforeCount_++] = top_[HtmlElements::kOpenDoubt];
    top_[HtmlElements::kOpenDoubt] = qint32(stack_.size() - 1);
}

void HtmlOpenElements::rebuildFrom(qint32 from, const std::vector<Element>& elements)
{
    while (qint32(stack_.size()) > from)
        popElement();
    for (const Element& e : elements) {
        pushElement(e);
        if (e.formatting >= 0)
            formatting_[size_t(e.formatting)].element = qint32(stack_.size() - 1);
    }
}

bool HtmlOpenElements::spend(qsizetype steps)
{
    if (!lost_ && work_ + steps <= budget_) {
        work_ += steps;
        return true;
    }
    lose();
    return false;
}

void HtmlOpenElements::lose()
{
    unsure_ = true;
    if (lost_)
        return;
    lost_ = true;
    work_ += qsizetype(formatting_.size());
    for (const Formatting& f : formatting_)
        if (f.element >= 0)
            stack_[size_t(f.element)].formatting = -1;
    formatting_.clear();
}

void HtmlOpenElements::removeFromStack(qint32 index)
{
    if (!spend(qsizetype(stack_.size()) - index))
        return;
    std::vector<Element>& above = move_.above;
    above.assign(stack_.begin() + index + 1, stack_.end());
    const Element removed = stack_[size_t(index)];
    if (removed.formatting >= 0)
        formatting_[size_t(removed.formatting)].element = -1;
    if (formPointer_ > index)
        --formPointer_;
    else if (formPointer_ == index)
        formPointer_ = -2;
    rebuildFrom(index, above);
    if (removed.kinds & KindBit(HtmlElements::kOpenDoubt))
        doubtTop();
}

void HtmlOpenElements::closeParagraphIfOpen()
{
    const qint32 p = inScopeTag(TagByte(Tag::P), HtmlElements::kOpenButtonScope);
    if (p < 0)
        return;
    generateImpliedEndTags(TagByte(Tag::P));
    popTo(p);
}

void HtmlOpenElements::ensureHtml()
{
    if (stack_.empty())
        push(TagByte(Tag::Html), HtmlSpace::Html, HtmlElements::kHoldsNothingElse);
}

// ---- what the tokenizer gives ------------------------------------------------------

void HtmlOpenElements::Doctype(qsizetype from, qsizetype to)
{
    if (started_)
        return;
    started_ = true;
    quirks_ = DoctypeMode(text_.sliced(from, to - from));
}

void HtmlOpenElements::Characters(qsizetype from, qsizetype to)
{
    if (from >= to)
        return;
    using enum Tag;
    if (started_ && !stack_.empty() && stack_.back().space == HtmlSpace::Html
        && (formatting_.empty() || formatting_.back().element != -1)) {
        // Text in a body, a cell, a caption or a template, with no
        // formatting element to open again, changes nothing.
        const Mode m = mode();
        if (m == Mode::InBody || m == Mode::InCell || m == Mode::InCaption || m == Mode::InTemplate)
            return;
    }
    textElsewhere(from, to);
}

void HtmlOpenElements::textElsewhere(qsizetype from, qsizetype to)
{
    using enum Tag;
    const QStringView text = text_.sliced(from, to - from);
    if (!started_ && HoldsNonBlank(text))
        begin();
    using HtmlElements::kHoldsNothingElse;
    for (int round = 0; round < 8; ++round) {
        if (InForeignContent() && stack_.back().point != HtmlElements::kHoldsHtml
            && stack_.back().point != HtmlElements::kHoldsMathText)
            break;   // text of SVG or MathML
        const Mode m = mode();
        if (m == Mode::InBody || m == Mode::InCell || m == Mode::InCaption || m == Mode::InTemplate
            || ((m == Mode::InTable || m == Mode::InTableBody || m == Mode::InRow)
                && !(stack_.back().space == HtmlSpace::Html
                     && (TagHas(stack_.back().tag, TagIs::TableTag) || stack_.back().tag == TagByte(Template))))) {
            if (!formatting_.empty() && formatting_.back().element == -1 && HoldsCharacter(text))
                reconstructFormatting();
            break;
        }
        if (m == Mode::InSelect || m == Mode::InFrameset || !HoldsNonBlank(text))
            break;
        // Text that is no blank.
        if (m == Mode::InTable || m == Mode::InTableBody || m == Mode::InRow) {
            reconstructFormatting();   // as a body takes it, before the table
            break;
        }
        if (m == Mode::BeforeHtml) {
            ensureHtml();
        } else if (m == Mode::BeforeHead) {
            push(TagByte(Head), HtmlSpace::Html, kHoldsNothingElse);
            headOpened_ = true;
        } else if (m == Mode::InHead || m == Mode::InHeadNoscript) {
            pop();
        } else if (m == Mode::AfterHead) {
            push(TagByte(Body), HtmlSpace::Html, kHoldsNothingElse);
        } else if (m == Mode::InColumnGroup) {
            if (!currentIs(TagByte(Colgroup)))
                break;
            pop();
        }
    }
    finish();
}

bool HtmlOpenElements::Calm(bool& paragraph) const
{
    const qint32 p = topHtml(TagByte(Tag::P));
    paragraph = p >= 0 && p >= top_[HtmlElements::kOpenButtonScope];
    // Half the budget left: what the page costs from here while the calm
    // holds is a few steps a tag.
    if (lost_ || refused_ || !formatting_.empty() || top_[HtmlElements::kOpenDoubt] >= 0 || 2 * work_ > budget_)
        return false;
    const Mode m = mode();
    return m == Mode::InBody || m == Mode::BeforeHtml || m == Mode::BeforeHead || m == Mode::InHead || m == Mode::AfterHead;
}

HtmlElementText HtmlOpenElements::StartTag(HtmlToken& token)
{
    quint8 tag = 0;
    tokenName_ = nameOf(token.nameStart, token.nameEnd, tag);
    token.space = HtmlSpace::Html;
    begin();
    if (InForeignContent()) {
        if (foreignStartTag(tag, token))
            return HtmlElementText::None;
        startTag(tag, token);
    } else {
        // A tag of a body, a cell, a caption or a template that is no table
        // tag goes to the body's rules.
        const Mode m = mode();
        if ((m == Mode::InBody || m == Mode::InTemplate || m == Mode::InCell || m == Mode::InCaption)
            && !TagHas(tag, TagIs::TableTag) && tag != TagByte(Tag::Form) && tag != TagByte(Tag::Input))
            startInBody(tag, token);
        else
            startTag(tag, token);
    }
    finish();
    if (token.space != HtmlSpace::Html || !TagHas(tag, TagIs::TextOnly))
        return HtmlElementText::None;
    using enum Tag;
    switch (Tag(tag)) {
    case Title:
    case Textarea:
        return HtmlElementText::WithReferences;
    case Script:
        return HtmlElementText::Script;
    case Plaintext:
        return HtmlElementText::Rest;
    default:
        return HtmlElementText::Raw;
    }
}

void HtmlOpenElements::EndTag(HtmlToken& token)
{
    quint8 tag = 0;
    tokenName_ = nameOf(token.nameStart, token.nameEnd, tag);
    token.space = stack_.empty() ? HtmlSpace::Html : stack_.back().space;
    begin();
    if (!stack_.empty() && stack_.back().space == HtmlSpace::Html) {
        const Element& current = stack_.back();
        if (TagHas(current.tag, TagIs::TextOnly)) {
            pop();   // the end of the element whose text was read
            return;
        }
        if (current.name == tokenName_ && TagHas(tag, TagIs::ClosesCurrent) && closeCurrent(tag)) {
            finish();
            return;
        }
    }
    if (InForeignContent() && foreignEndTag(tag, token))
        return;
    endTag(tag);
    finish();
}

bool HtmlOpenElements::closeCurrent(quint8 tag)
{
    const Mode m = mode();
    if (m < Mode::InBody || m == Mode::InColumnGroup || m == Mode::InFrameset)
        return false;
    const qint32 current = qint32(stack_.size()) - 1;
    const qint32 entry = stack_.back().formatting;
    if (entry >= 0 && TagHas(tag, TagIs::Formatting) && lastFormattingNamed(tag) != entry)
        return false;   // another entry of its name comes later in the list
    sureAt(current);
    pop();
    if (entry >= 0)
        removeFormatting(entry);
    return true;
}
