// The elements open at each point of a page, as the HTML standard's tree
// builder keeps them (its stack of open elements, its list of active
// formatting elements and its insertion modes), for the tokenizer: which
// rules take a tag, and where inline SVG and MathML end. No tree is built.
//
// Every choice that depends on elements a browser may hold otherwise is
// checked against the doubts: an element that is flagged says that a
// browser's stack may differ from it downwards. A choice made below a doubt
// (or inside SELECT or TEMPLATE, whose contents browsers read differently) is
// made all the same in HTML content, and the element on top is flagged; in
// SVG or MathML such a choice is not made when it would end them, since
// ending them wrongly can hide the rest of the page (an HTML TITLE whose text
// runs to the end).

#include "core/HtmlTokenizer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace {

enum class ElementTag : quint8 {
    Other, A, Address, AnnotationXml, Applet, Area, Article, Aside, B, Base, Basefont, Bgsound, Big, Blockquote, Body,
    Br, Button, Caption, Center, Code, Col, Colgroup, Dd, Desc, Details, Dialog, Dir, Div, Dl, Dt, Em, Embed, Fieldset,
    Figcaption, Figure, Font, Footer, ForeignObject, Form, Frame, Frameset, H1, H2, H3, H4, H5, H6, Head, Header,
    Hgroup, Hr, Html, I, Iframe, Image, Img, Input, Keygen, Li, Link, Listing, Main, Malignmark, Marquee, Math, Menu,
    Meta, Mglyph, Mi, Mn, Mo, Ms, Mtext, Nav, Nobr, Noembed, Noframes, Noscript, Object, Ol, Optgroup, Option, P, Param,
    Plaintext, Pre, Rb, Rp, Rt, Rtc, Ruby, S, Script, Search, Section, Select, Small, Source, Span, Strike, Strong,
    Style, Sub, Summary, Sup, Svg, Table, Tbody, Td, Template, Textarea, Tfoot, Th, Thead, Title, Tr, Track, Tt, U, Ul,
    Var, Wbr, Xmp, Count
};

// The names of the tags above, in their order (from A), sorted.
constexpr const char* kElementTagNames[] = {
    "a", "address", "annotation-xml", "applet", "area", "article", "aside", "b", "base", "basefont", "bgsound", "big",
    "blockquote", "body", "br", "button", "caption", "center", "code", "col", "colgroup", "dd", "desc", "details",
    "dialog", "dir", "div", "dl", "dt", "em", "embed", "fieldset", "figcaption", "figure", "font", "footer",
    "foreignobject", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup",
    "hr", "html", "i", "iframe", "image", "img", "input", "keygen", "li", "link", "listing", "main", "malignmark",
    "marquee", "math", "menu", "meta", "mglyph", "mi", "mn", "mo", "ms", "mtext", "nav", "nobr", "noembed",
    "noframes", "noscript", "object", "ol", "optgroup", "option", "p", "param", "plaintext", "pre", "rb", "rp", "rt",
    "rtc", "ruby", "s", "script", "search", "section", "select", "small", "source", "span", "strike", "strong",
    "style", "sub", "summary", "sup", "svg", "table", "tbody", "td", "template", "textarea", "tfoot", "th", "thead",
    "title", "tr", "track", "tt", "u", "ul", "var", "wbr", "xmp"};
static_assert(std::size(kElementTagNames) + 1 == size_t(ElementTag::Count));

constexpr quint8 TagByte(ElementTag tag)
{
    return static_cast<quint8>(tag);
}

ElementTag ElementTagOf(QStringView name)
{
    constexpr qsizetype kLongest = 14;   // "annotation-xml"
    if (name.isEmpty() || name.size() > kLongest)
        return ElementTag::Other;
    char lower[kLongest + 1];
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c >= 0x80)
            return ElementTag::Other;
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        lower[i] = char(c);
    }
    lower[name.size()] = '\0';
    const auto found = std::lower_bound(std::begin(kElementTagNames), std::end(kElementTagNames), lower,
                                        [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    if (found == std::end(kElementTagNames) || std::strcmp(*found, lower) != 0)
        return ElementTag::Other;
    return ElementTag(found - std::begin(kElementTagNames) + 1);
}

// What the standard says of an HTML element by its tag, one bit each.
namespace TagIs {
constexpr quint32 Special = 1u << 0;         // the special category
constexpr quint32 ScopeBoundary = 1u << 1;   // ends "in scope" (applet, caption, html, table, td, th, marquee, object, template)
constexpr quint32 TableBoundary = 1u << 2;   // ends "in table scope" (html, table, template)
constexpr quint32 Formatting = 1u << 3;
constexpr quint32 ImpliedEnd = 1u << 4;      // closed by "generate implied end tags"
constexpr quint32 ModeElement = 1u << 5;     // sets the insertion mode when it is the topmost of them
constexpr quint32 Heading = 1u << 6;
constexpr quint32 Void = 1u << 7;            // never open
constexpr quint32 Breakout = 1u << 8;        // ends SVG and MathML when its start tag stands there
constexpr quint32 TextOnly = 1u << 9;        // holds text only (the tokenizer reads it to its end tag)
constexpr quint32 TableTag = 1u << 10;       // caption, col, colgroup, table, tbody, td, tfoot, th, thead, tr
constexpr quint32 Block = 1u << 11;          // its start tag in a body closes an open P and opens it
} // namespace TagIs

quint32 PropertiesOf(ElementTag tag)
{
    static const std::array<quint32, size_t(ElementTag::Count)> properties = [] {
        std::array<quint32, size_t(ElementTag::Count)> p{};
        auto mark = [&p](quint32 bits, std::initializer_list<ElementTag> tags) {
            for (ElementTag t : tags)
                p[size_t(t)] |= bits;
        };
        using enum ElementTag;
        mark(TagIs::Special,
             {Address, Applet, Area, Article, Aside, Base, Basefont, Bgsound, Blockquote, Body, Br, Button, Caption,
              Center, Col, Colgroup, Dd, Details, Dir, Div, Dl, Dt, Embed, Fieldset, Figcaption, Figure, Footer, Form,
              Frame, Frameset, H1, H2, H3, H4, H5, H6, Head, Header, Hgroup, Hr, Html, Iframe, Img, Input, Keygen, Li,
              Link, Listing, Main, Marquee, Menu, Meta, Nav, Noembed, Noframes, Noscript, Object, Ol, P, Param,
              Plaintext, Pre, Script, Search, Section, Select, Source, Style, Summary, Table, Tbody, Td, Template,
              Textarea, Tfoot, Th, Thead, Title, Tr, Track, Ul, Wbr, Xmp});
        mark(TagIs::ScopeBoundary, {Applet, Caption, Html, Table, Td, Th, Marquee, Object, Template});
        mark(TagIs::TableBoundary, {Html, Table, Template});
        mark(TagIs::Formatting, {A, B, Big, Code, Em, Font, I, Nobr, S, Small, Strike, Strong, Tt, U});
        mark(TagIs::ImpliedEnd, {Dd, Dt, Li, Optgroup, Option, P, Rb, Rp, Rt, Rtc});
        mark(TagIs::ModeElement,
             {Select, Td, Th, Tr, Tbody, Thead, Tfoot, Caption, Colgroup, Table, Template, Head, Body, Frameset, Html});
        mark(TagIs::Heading, {H1, H2, H3, H4, H5, H6});
        mark(TagIs::Void, {Area, Base, Basefont, Bgsound, Br, Col, Embed, Frame, Hr, Image, Img, Input, Keygen, Link,
                           Meta, Param, Source, Track, Wbr});
        mark(TagIs::Breakout, {B,  Big, Blockquote, Body, Br, Center, Code, Dd, Div, Dl, Dt, Em, Embed, H1, H2, H3,
                               H4, H5, H6, Head, Hr, I, Img, Li, Listing, Menu, Meta, Nobr, Ol, P, Pre, Ruby, S,
                               Small, Span, Strong, Strike, Sub, Sup, Table, Tt, U, Ul, Var});
        mark(TagIs::TextOnly, {Title, Textarea, Style, Xmp, Iframe, Noembed, Noframes, Script, Plaintext});
        mark(TagIs::TableTag, {Caption, Col, Colgroup, Table, Tbody, Td, Tfoot, Th, Thead, Tr});
        mark(TagIs::Block, {Address, Article, Aside, Blockquote, Center, Details, Dialog, Dir, Div, Dl, Fieldset,
                            Figcaption, Figure, Footer, Header, Hgroup, Main, Menu, Nav, Ol, P, Search, Section, Summary,
                            Ul});
        return p;
    }();
    return properties[size_t(tag)];
}

bool TagHas(quint8 tag, quint32 property)
{
    return (PropertiesOf(ElementTag(tag)) & property) != 0;
}

// The kinds of element whose topmost open one is kept (HtmlOpenElements::kKinds).
enum OpenKind : int {
    kOpenHtml,          // any HTML element
    kOpenForeign,       // any SVG or MathML element
    kOpenSpecial,       // the special category
    kOpenScope,         // ends "in scope"
    kOpenListScope,     // ends "in list item scope"
    kOpenButtonScope,   // ends "in button scope"
    kOpenTableScope,    // ends "in table scope"
    kOpenMode,          // sets the insertion mode
    kOpenHeading,       // H1 to H6
    kOpenItemStop,      // ends the search for an open LI, DD or DT: special, but ADDRESS, DIV and P
    kOpenRegion,        // SELECT and TEMPLATE, whose contents are not followed exactly
    kOpenDoubt,         // flagged
};
static_assert(kOpenDoubt + 1 == HtmlOpenElements::kKinds);

constexpr quint16 KindBit(int kind)
{
    return quint16(1u << kind);
}

// What an element holds (HtmlOpenElements::Element::point).
constexpr quint8 kHoldsNothingElse = 0;
constexpr quint8 kHoldsHtml = 1;          // SVG's foreignObject, desc, title; annotation-xml for HTML
constexpr quint8 kHoldsMathText = 2;      // MathML's mi, mo, mn, ms, mtext
constexpr quint8 kHoldsAnnotation = 3;    // any other annotation-xml

quint16 KindsOf(ElementTag tag, HtmlSpace space, quint8 point)
{
    using enum ElementTag;
    if (space != HtmlSpace::Html) {
        quint16 kinds = KindBit(kOpenForeign);
        if (point != kHoldsNothingElse)   // SVG's foreignObject, desc, title; MathML's mi...mtext, annotation-xml
            kinds |= KindBit(kOpenSpecial) | KindBit(kOpenScope) | KindBit(kOpenListScope) | KindBit(kOpenButtonScope)
                     | KindBit(kOpenItemStop);
        return kinds;
    }
    const quint32 p = PropertiesOf(tag);
    quint16 kinds = KindBit(kOpenHtml);
    if (p & TagIs::Special) {
        kinds |= KindBit(kOpenSpecial);
        if (tag != Address && tag != Div && tag != P)
            kinds |= KindBit(kOpenItemStop);
    }
    if (p & TagIs::ScopeBoundary)
        kinds |= KindBit(kOpenScope) | KindBit(kOpenListScope) | KindBit(kOpenButtonScope);
    if (tag == Ol || tag == Ul)
        kinds |= KindBit(kOpenListScope);
    if (tag == Button)
        kinds |= KindBit(kOpenButtonScope);
    if (p & TagIs::TableBoundary)
        kinds |= KindBit(kOpenTableScope);
    if (p & TagIs::ModeElement)
        kinds |= KindBit(kOpenMode);
    if (p & TagIs::Heading)
        kinds |= KindBit(kOpenHeading);
    if (tag == Select || tag == Template)
        kinds |= KindBit(kOpenRegion);
    return kinds;
}

bool IsAsciiBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Whether the text holds a character other than blanks and NUL.
bool HoldsNonBlank(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !IsAsciiBlank(c.unicode()) && c != u'\0'; });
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

// Whether the name (as written) is one that SVG writes in mixed case
// ("foreignObject", "linearGradient"...). An end tag of such a name in SVG
// closes no HTML element of the name in every browser: some compare the
// name as SVG writes it.
bool IsMixedCaseSvgName(QStringView name)
{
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
    if (name.size() < 6 || name.size() > kLongest)
        return false;
    char lower[kLongest + 1];
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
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

// The point of an SVG or MathML element that its start tag gives.
quint8 PointOf(ElementTag tag, HtmlSpace space, const HtmlToken& token, QStringView text)
{
    using enum ElementTag;
    if (space == HtmlSpace::Svg)
        return (tag == ForeignObject || tag == Desc || tag == Title) ? kHoldsHtml : kHoldsNothingElse;
    if (tag == Mi || tag == Mo || tag == Mn || tag == Ms || tag == Mtext)
        return kHoldsMathText;
    if (tag != AnnotationXml)
        return kHoldsNothingElse;
    for (const HtmlAttribute& a : token.attributes) {
        if (!HtmlNameIs(text.sliced(a.nameStart, a.nameEnd - a.nameStart), QLatin1StringView("encoding")))
            continue;
        const QString value = HtmlTextOf(text.sliced(a.valueStart, std::max<qsizetype>(a.valueEnd - a.valueStart, 0)),
                                         HtmlReferencePlace::Attribute);
        return HtmlNameIs(value, QLatin1StringView("text/html")) || HtmlNameIs(value, QLatin1StringView("application/xhtml+xml"))
                   ? kHoldsHtml
                   : kHoldsAnnotation;
    }
    return kHoldsAnnotation;
}

bool TagHasAttribute(const HtmlToken& token, QStringView text, QLatin1StringView lowerName)
{
    return std::any_of(token.attributes.begin(), token.attributes.end(), [&](const HtmlAttribute& a) {
        return HtmlNameIs(text.sliced(a.nameStart, a.nameEnd - a.nameStart), lowerName);
    });
}

// What a tag's attributes give, in any order: equal for tags whose
// attributes have the same names and values (and, rarely, for others).
quint64 AttributesKeyOf(const HtmlToken& token, QStringView text)
{
    quint64 key = 0x9E3779B97F4A7C15ull * quint64(token.attributes.size() + 1);
    for (const HtmlAttribute& a : token.attributes) {
        const QString name = AsciiLowerOf(text.sliced(a.nameStart, a.nameEnd - a.nameStart));
        const QString value = a.HasValue()
                                  ? HtmlTextOf(text.sliced(a.valueStart, a.valueEnd - a.valueStart), HtmlReferencePlace::Attribute)
                                  : QString();
        quint64 h = qHash(name, 0x51ED27u) * 0xFF51AFD7ED558CCDull ^ qHash(value, 0xC4CEB9FEu);
        h ^= h >> 33;
        key += h * 0xC4CEB9FE1A85EC53ull;
    }
    return key;
}

// At most this many entries after the last marker of the list of active
// formatting elements: past them the earliest is left out.
constexpr qsizetype kFormattingEntries = 64;

} // namespace

enum class HtmlOpenElements::Mode : quint8 {
    BeforeHtml, BeforeHead, InHead, InHeadNoscript, AfterHead, InBody, InTable, InTableBody, InRow, InCell, InCaption,
    InColumnGroup, InSelect, InTemplate, InFrameset
};

HtmlOpenElements::HtmlOpenElements(QStringView text)
    : text_(text), htmlOfTag_(qsizetype(ElementTag::Count), -1), foreignOfTag_(qsizetype(ElementTag::Count), -1)
{
}

bool HtmlOpenElements::Name::Same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

size_t HtmlOpenElements::Name::Hash(QStringView name, size_t seed)
{
    size_t h = seed ^ 0xCBF29CE484222325ull;
    for (QChar c : name) {
        char16_t x = c.unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        h = (h ^ x) * 0x100000001B3ull;
    }
    return h;
}

// ---- the stack -------------------------------------------------------------

qint32 HtmlOpenElements::topNamed(quint8 tag, HtmlSpace space, qsizetype nameStart, qsizetype nameEnd) const
{
    if (tag != TagByte(ElementTag::Other))
        return (space == HtmlSpace::Html ? htmlOfTag_ : foreignOfTag_)[tag];
    const QHash<Name, qint32>& names = space == HtmlSpace::Html ? htmlOfName_ : foreignOfName_;
    return names.value(Name{text_.sliced(nameStart, nameEnd - nameStart)}, -1);
}

void HtmlOpenElements::setTopNamed(const Element& e, qint32 index)
{
    if (e.tag != TagByte(ElementTag::Other)) {
        (e.space == HtmlSpace::Html ? htmlOfTag_ : foreignOfTag_)[e.tag] = index;
        return;
    }
    QHash<Name, qint32>& names = e.space == HtmlSpace::Html ? htmlOfName_ : foreignOfName_;
    const Name key{text_.sliced(e.nameStart, e.nameEnd - e.nameStart)};
    if (index < 0)
        names.remove(key);
    else
        names.insert(key, index);
}

void HtmlOpenElements::pushElement(Element e)
{
    const qint32 index = qint32(stack_.size());
    e.sameNameBelow = topNamed(e.tag, e.space, e.nameStart, e.nameEnd);
    setTopNamed(e, index);
    for (int kind = 0; kind < kKinds; ++kind) {
        if (e.kinds & KindBit(kind)) {
            before_.push_back(top_[kind]);
            top_[kind] = index;
        }
    }
    stack_.push_back(e);
}

void HtmlOpenElements::push(quint8 tag, HtmlSpace space, quint8 point, qsizetype nameStart, qsizetype nameEnd)
{
    Element e{};
    e.nameStart = nameStart;
    e.nameEnd = nameEnd;
    e.formatting = -1;
    e.tag = tag;
    e.space = space;
    e.point = point;
    e.kinds = KindsOf(ElementTag(tag), space, point);
    pushElement(e);
}

void HtmlOpenElements::popElement()
{
    const Element& e = stack_.back();
    setTopNamed(e, e.sameNameBelow);
    for (int kind = kKinds - 1; kind >= 0; --kind) {
        if (e.kinds & KindBit(kind)) {
            top_[kind] = before_.back();
            before_.removeLast();
        }
    }
    stack_.removeLast();
}

void HtmlOpenElements::pop()
{
    const Element& e = stack_.back();
    const bool doubt = e.kinds & KindBit(kOpenDoubt);
    if (e.formatting >= 0)
        formatting_[e.formatting].element = -1;
    if (formPointer_ == stack_.size() - 1)
        formPointer_ = -2;
    popElement();
    if (doubt)
        doubtTop();
}

void HtmlOpenElements::doubtTop()
{
    if (stack_.isEmpty() || (stack_.back().kinds & KindBit(kOpenDoubt)))
        return;
    // The doubt is the last of its kinds: its earlier topmost is given back first.
    stack_.back().kinds |= KindBit(kOpenDoubt);
    before_.push_back(top_[kOpenDoubt]);
    top_[kOpenDoubt] = qint32(stack_.size() - 1);
}

bool HtmlOpenElements::sureAt(qint32 index)
{
    if (!lost_ && top_[kOpenRegion] < 0 && top_[kOpenDoubt] < std::max<qint32>(index, 0))
        return true;
    unsure_ = true;
    return false;
}

bool HtmlOpenElements::modeSure()
{
    return sureAt(top_[kOpenMode]);
}

bool HtmlOpenElements::popTo(qint32 index)
{
    if (index < 0 || refused_)
        return !refused_;
    if (unsure_ && index <= top_[kOpenForeign]) {
        refused_ = true;   // SVG or MathML stay open
        return false;
    }
    while (stack_.size() > index)
        pop();
    return true;
}

void HtmlOpenElements::rebuildFrom(qint32 from, const QList<Element>& elements)
{
    while (stack_.size() > from)
        popElement();
    for (const Element& e : elements) {
        pushElement(e);
        if (e.formatting >= 0)
            formatting_[e.formatting].element = qint32(stack_.size() - 1);
    }
}

bool HtmlOpenElements::spendOnMoves(qsizetype moves)
{
    // Elements moved inside the stack (a misnested formatting element, a
    // FORM left open): as many as the text has characters, and a little
    // more for a short one; past that the reading is lost.
    moved_ += moves;
    if (moved_ <= std::max<qsizetype>(text_.size(), 1 << 16))
        return true;
    lost_ = true;
    unsure_ = true;
    return false;
}

void HtmlOpenElements::removeFromStack(qint32 index)
{
    if (!spendOnMoves(stack_.size() - index))
        return;
    QList<Element> above = stack_.mid(index + 1);
    const Element removed = stack_[index];
    if (removed.formatting >= 0)
        formatting_[removed.formatting].element = -1;
    if (formPointer_ > index)
        --formPointer_;
    else if (formPointer_ == index)
        formPointer_ = -2;
    rebuildFrom(index, above);
    if (removed.kinds & KindBit(kOpenDoubt))
        doubtTop();
}

bool HtmlOpenElements::currentIs(quint8 tag) const
{
    return !stack_.isEmpty() && stack_.back().space == HtmlSpace::Html && stack_.back().tag == tag;
}

qint32 HtmlOpenElements::topHtml(quint8 tag) const
{
    return htmlOfTag_[tag];
}

qint32 HtmlOpenElements::inScope(qint32 element, int scope)
{
    const qint32 boundary = top_[scope];
    if (element >= 0 && element >= boundary) {
        sureAt(element);
        return element;
    }
    sureAt(boundary);
    return -1;
}

void HtmlOpenElements::generateImpliedEndTags(quint8 except)
{
    while (!stack_.isEmpty() && stack_.back().space == HtmlSpace::Html && stack_.back().tag != except
           && TagHas(stack_.back().tag, TagIs::ImpliedEnd))
        pop();
}

void HtmlOpenElements::closeParagraphIfOpen()
{
    const qint32 p = inScopeTag(TagByte(ElementTag::P), kOpenButtonScope);
    if (p < 0)
        return;
    generateImpliedEndTags(TagByte(ElementTag::P));
    popTo(p);
}

void HtmlOpenElements::ensureHtml()
{
    if (!stack_.isEmpty())
        return;
    push(TagByte(ElementTag::Html), HtmlSpace::Html, kHoldsNothingElse, 0, 0);
}

void HtmlOpenElements::popToPoint()
{
    while (!stack_.isEmpty() && stack_.back().space != HtmlSpace::Html && stack_.back().point != kHoldsHtml
           && stack_.back().point != kHoldsMathText)
        pop();
}

void HtmlOpenElements::clearToContext(std::initializer_list<quint8> tags)
{
    qint32 target = 0;
    for (quint8 tag : tags)
        target = std::max(target, topHtml(tag));
    target = std::max(target, topHtml(TagByte(ElementTag::Template)));
    sureAt(target);
    popTo(target + 1);
}

void HtmlOpenElements::closeCell()
{
    const qint32 cell = std::max(topHtml(TagByte(ElementTag::Td)), topHtml(TagByte(ElementTag::Th)));
    generateImpliedEndTags();
    if (popTo(cell))
        clearFormattingToMarker();
}

// ---- the list of active formatting elements -----------------------------------

void HtmlOpenElements::linkFormatting(qsizetype from)
{
    for (qsizetype i = from; i < formatting_.size(); ++i)
        if (formatting_[i].element >= 0)
            stack_[formatting_[i].element].formatting = qint32(i);
}

void HtmlOpenElements::removeFormatting(qint32 entry)
{
    if (formatting_[entry].element >= 0)
        stack_[formatting_[entry].element].formatting = -1;
    formatting_.remove(entry);
    linkFormatting(entry);
}

void HtmlOpenElements::insertMarker()
{
    formatting_.push_back(Formatting{-2, 0, 0, 0, 0});
}

void HtmlOpenElements::clearFormattingToMarker()
{
    while (!formatting_.isEmpty()) {
        const Formatting last = formatting_.takeLast();
        if (last.element >= 0)
            stack_[last.element].formatting = -1;
        if (last.element == -2)
            break;
    }
}

qint32 HtmlOpenElements::lastFormattingNamed(quint8 tag) const
{
    for (qint32 i = qint32(formatting_.size()) - 1; i >= 0 && formatting_[i].element != -2; --i)
        if (formatting_[i].tag == tag)
            return i;
    return -1;
}

void HtmlOpenElements::pushFormatting(quint8 tag, const HtmlToken& token)
{
    const quint64 key = AttributesKeyOf(token, text_);
    qint32 same = 0, earliestSame = -1, entries = 0, earliest = -1;
    for (qint32 i = qint32(formatting_.size()) - 1; i >= 0 && formatting_[i].element != -2; --i) {
        ++entries;
        earliest = i;
        if (formatting_[i].tag == tag && formatting_[i].attributes == key) {
            ++same;
            earliestSame = i;
        }
    }
    if (same >= 3) {
        removeFormatting(earliestSame);
    } else if (entries >= kFormattingEntries) {
        // Past following: the entry is left out, which can only make a
        // reading keep SVG or MathML open; its element is doubted.
        if (formatting_[earliest].element >= 0)
            unsure_ = true;
        removeFormatting(earliest);
    }
    formatting_.push_back(Formatting{qint32(stack_.size() - 1), tag, token.nameStart, token.nameEnd, key});
    stack_.back().formatting = qint32(formatting_.size() - 1);
}

void HtmlOpenElements::reconstructFormatting()
{
    if (formatting_.isEmpty() || formatting_.back().element != -1 || refused_)
        return;
    qsizetype i = formatting_.size() - 1;
    while (i > 0 && formatting_[i - 1].element == -1)
        --i;
    for (; i < formatting_.size(); ++i) {
        Formatting& f = formatting_[i];
        push(f.tag, HtmlSpace::Html, kHoldsNothingElse, f.nameStart, f.nameEnd);
        f.element = qint32(stack_.size() - 1);
        stack_.back().formatting = qint32(i);
    }
}

qint32 HtmlOpenElements::adoptionAgency(quint8 tag)
{
    if (currentIs(tag) && stack_.back().formatting < 0) {
        sureAt(qint32(stack_.size() - 1));
        pop();
        return -1;
    }
    for (int round = 0; round < 8; ++round) {
        const qint32 entry = lastFormattingNamed(tag);
        if (entry < 0)
            return -2;   // any other end tag
        const qint32 element = formatting_[entry].element;
        if (element < 0) {
            removeFormatting(entry);
            return -1;
        }
        if (inScope(element, kOpenScope) < 0)
            return element;
        if (unsure_ && element <= top_[kOpenForeign]) {
            refused_ = true;
            return -1;
        }
        if (!spendOnMoves(stack_.size() - element))
            return -1;
        qint32 furthest = -1;
        for (qint32 i = element + 1; i < stack_.size(); ++i) {
            if (stack_[i].kinds & KindBit(kOpenSpecial)) {
                furthest = i;
                break;
            }
        }
        if (furthest < 0) {
            if (popTo(element))
                removeFormatting(entry);
            return -1;
        }
        // From the furthest block down to the formatting element: a node in
        // the list stays (as a new element in its place), up to three of
        // them; any other leaves the stack. The formatting element moves to
        // just above the furthest block, and in the list after the first
        // node that stays.
        std::vector<bool> leaves(size_t(furthest - element), false);   // by index above the formatting element
        std::vector<bool> entryLeaves(size_t(formatting_.size()), false);
        qint32 bookmarkAfter = -1;
        int inner = 0;
        for (qint32 node = furthest - 1; node > element; --node) {
            ++inner;
            qint32 nodeEntry = stack_[node].formatting;
            if (inner > 3 && nodeEntry >= 0) {
                entryLeaves[size_t(nodeEntry)] = true;
                nodeEntry = -1;
            }
            if (nodeEntry < 0) {
                leaves[size_t(node - element)] = true;
                continue;
            }
            if (bookmarkAfter < 0)
                bookmarkAfter = nodeEntry;
        }
        // The new list, and where each entry went.
        QList<Formatting> list;
        QList<qint32> moved(formatting_.size(), -1);
        for (qint32 i = 0; i < formatting_.size(); ++i) {
            if (i == entry) {
                if (bookmarkAfter < 0) {
                    moved[i] = qint32(list.size());
                    list << formatting_[i];
                }
                continue;
            }
            if (entryLeaves[size_t(i)])
                continue;
            moved[i] = qint32(list.size());
            list << formatting_[i];
            if (i == bookmarkAfter) {
                moved[entry] = qint32(list.size());
                list << formatting_[entry];
            }
        }
        // The new stack above the formatting element.
        QList<Element> above;
        qint32 formAt = -1;
        for (qint32 i = element + 1; i < stack_.size(); ++i) {
            if (i < furthest && leaves[size_t(i - element)])
                continue;
            Element e = stack_[i];
            e.formatting = e.formatting >= 0 ? moved[e.formatting] : -1;
            if (formPointer_ == i)
                formAt = qint32(above.size());
            above << e;
            if (i == furthest) {
                Element again = stack_[element];
                again.formatting = moved[entry];
                again.kinds &= quint16(~KindBit(kOpenDoubt));
                above << again;
            }
        }
        if (formPointer_ >= element)
            formPointer_ = -2;
        if (stack_[element].kinds & KindBit(kOpenDoubt))
            unsure_ = true;
        for (qint32 i = 0; i < element; ++i)
            if (stack_[i].formatting >= 0)
                stack_[i].formatting = moved[stack_[i].formatting];
        formatting_ = list;
        for (Formatting& f : formatting_)
            if (f.element >= 0)
                f.element = -1;   // set again below, as the stack now stands
        rebuildFrom(element, above);
        if (formAt >= 0)
            formPointer_ = element + formAt;
        for (qint32 i = 0; i < stack_.size(); ++i)
            if (stack_[i].formatting >= 0)
                formatting_[stack_[i].formatting].element = i;
    }
    return -1;
}

// ---- what the tokenizer gives --------------------------------------------------

HtmlOpenElements::Mode HtmlOpenElements::mode() const
{
    const qint32 m = top_[kOpenMode];
    if (m < 0)
        return Mode::BeforeHtml;
    using enum ElementTag;
    switch (ElementTag(stack_[m].tag)) {
    case Html:
        return headOpened_ ? Mode::AfterHead : Mode::BeforeHead;
    case Head:
        return currentIs(TagByte(Noscript)) ? Mode::InHeadNoscript : Mode::InHead;
    case Td:
    case Th:
        return Mode::InCell;
    case Tr:
        return Mode::InRow;
    case Tbody:
    case Thead:
    case Tfoot:
        return Mode::InTableBody;
    case Caption:
        return Mode::InCaption;
    case Colgroup:
        return Mode::InColumnGroup;
    case Table:
        return Mode::InTable;
    case Select:
        return Mode::InSelect;
    case Template:
        return Mode::InTemplate;
    case Frameset:
        return Mode::InFrameset;
    default:
        return Mode::InBody;
    }
}

void HtmlOpenElements::begin()
{
    if (started_)
        return;
    started_ = true;
    quirks_ = 1;   // no DOCTYPE
}

void HtmlOpenElements::finish()
{
    if (unsure_ && top_[kOpenRegion] < 0)
        doubtTop();
    unsure_ = false;
    refused_ = false;
}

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
    const QStringView text = text_.sliced(from, to - from);
    if (!started_ && HoldsNonBlank(text))
        begin();
    using enum ElementTag;
    for (int round = 0; round < 8; ++round) {
        if (InForeignContent() && stack_.back().point != kHoldsHtml && stack_.back().point != kHoldsMathText)
            break;   // text of SVG or MathML
        const Mode m = mode();
        if (m == Mode::InBody || m == Mode::InCell || m == Mode::InCaption || m == Mode::InTemplate
            || ((m == Mode::InTable || m == Mode::InTableBody || m == Mode::InRow)
                && !(stack_.back().space == HtmlSpace::Html
                     && (TagHas(stack_.back().tag, TagIs::TableTag) || stack_.back().tag == TagByte(Template))))) {
            if (!formatting_.isEmpty() && formatting_.back().element == -1 && HoldsCharacter(text))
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
            push(TagByte(Head), HtmlSpace::Html, kHoldsNothingElse, 0, 0);
            headOpened_ = true;
        } else if (m == Mode::InHead || m == Mode::InHeadNoscript) {
            pop();
        } else if (m == Mode::AfterHead) {
            push(TagByte(Body), HtmlSpace::Html, kHoldsNothingElse, 0, 0);
        } else if (m == Mode::InColumnGroup) {
            if (!currentIs(TagByte(Colgroup)))
                break;
            pop();
        }
    }
    finish();
}

bool HtmlOpenElements::StartTag(HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTagOf(text_.sliced(token.nameStart, token.nameEnd - token.nameStart));
    token.space = HtmlSpace::Html;
    begin();
    if (InForeignContent()) {
        const Element& current = stack_.back();
        // Which rules take the tag: HTML's in the elements that hold HTML,
        // else those of foreign content.
        const bool htmlRules = current.point == kHoldsHtml
                               || (current.point == kHoldsMathText && tag != Mglyph && tag != Malignmark)
                               || (current.space == HtmlSpace::MathMl && current.tag == TagByte(AnnotationXml) && tag == Svg);
        if (!htmlRules) {
            const bool breakout = TagHas(TagByte(tag), TagIs::Breakout)
                                  || (tag == Font
                                      && (TagHasAttribute(token, text_, QLatin1StringView("color"))
                                          || TagHasAttribute(token, text_, QLatin1StringView("face"))
                                          || TagHasAttribute(token, text_, QLatin1StringView("size"))));
            if (!breakout) {
                // An element of the language of the one it stands in; a
                // self-closed one is empty.
                const HtmlSpace space = current.space;
                token.space = space;
                if (!token.selfClosing)
                    push(TagByte(tag), space, PointOf(tag, space, token, text_), token.nameStart, token.nameEnd);
                return false;
            }
            popToPoint();
        }
    }
    startTag(TagByte(tag), token);
    finish();
    return token.space == HtmlSpace::Html;
}

void HtmlOpenElements::EndTag(HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTagOf(text_.sliced(token.nameStart, token.nameEnd - token.nameStart));
    token.space = stack_.isEmpty() ? HtmlSpace::Html : stack_.back().space;
    begin();
    if (!stack_.isEmpty() && stack_.back().space == HtmlSpace::Html && TagHas(stack_.back().tag, TagIs::TextOnly)) {
        pop();   // the end of the element whose text was read
        return;
    }
    if (InForeignContent()) {
        if (tag == P || tag == Br) {
            popToPoint();
        } else {
            // The nearest SVG or MathML element of its name, down to HTML.
            const qint32 named = topNamed(TagByte(tag), HtmlSpace::Svg, token.nameStart, token.nameEnd);
            if (named > top_[kOpenHtml]) {
                while (stack_.size() > named)
                    pop();
                return;
            }
            if (stack_.back().space == HtmlSpace::Svg
                && IsMixedCaseSvgName(text_.sliced(token.nameStart, token.nameEnd - token.nameStart)))
                return;
        }
    }
    endTag(TagByte(tag), token);
    finish();
}

// ---- HTML's rules ----------------------------------------------------------------

void HtmlOpenElements::startTag(quint8 tagByte, HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTag(tagByte);
    const quint32 properties = PropertiesOf(tag);
    if ((properties & TagIs::TableTag) || tag == Form || tag == Input)
        modeSure();   // read otherwise in a table than in a body
    for (int round = 0; round < 8 && !refused_; ++round) {
        switch (mode()) {
        case Mode::BeforeHtml:
            ensureHtml();
            continue;
        case Mode::BeforeHead:
            if (tag == Html)
                return;
            push(TagByte(Head), HtmlSpace::Html, kHoldsNothingElse, token.nameStart, token.nameEnd);
            headOpened_ = true;
            if (tag == Head)
                return;
            continue;
        case Mode::InHead:
        case Mode::InHeadNoscript:
        case Mode::AfterHead:
            if (startInHead(tagByte, token))
                return;
            continue;
        case Mode::InFrameset:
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
            if (tag == Select || tag == Input || tag == Keygen || tag == Textarea
                || ((properties & TagIs::TableTag) && selectInTable())) {
                // The tags that close a SELECT, as every browser reads them.
                closeSelect();
                if (tag == Select)
                    return;
                continue;
            }
            startInBody(tagByte, token);
            return;
        case Mode::InBody:
        case Mode::InTemplate:
            startInBody(tagByte, token);
            return;
        }
    }
}

bool HtmlOpenElements::selectInTable() const
{
    const qint32 select = topHtml(TagByte(ElementTag::Select));
    const qint32 table = topHtml(TagByte(ElementTag::Table));
    return table >= 0 && table < select && topHtml(TagByte(ElementTag::Template)) < table;
}

bool HtmlOpenElements::startInHead(quint8 tagByte, HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTag(tagByte);
    const Mode m = mode();
    if (tag == Html)
        return true;
    if (m == Mode::InHeadNoscript) {
        if (tag == Basefont || tag == Bgsound || tag == Link || tag == Meta || tag == Head || tag == Noscript)
            return true;
        if (tag == Noframes || tag == Style) {
            pushHtml(tagByte, token);
            return true;
        }
        pop();   // the NOSCRIPT: read again in the head
        return false;
    }
    const bool headElement = tag == Base || tag == Basefont || tag == Bgsound || tag == Link || tag == Meta
                             || tag == Title || tag == Noframes || tag == Style || tag == Script || tag == Template;
    if (m == Mode::InHead) {
        if (headElement || tag == Noscript) {
            if (!TagHas(tagByte, TagIs::Void))
                pushHtml(tagByte, token);
            if (tag == Template)
                insertMarker();
            return true;
        }
        if (tag == Head)
            return true;
        pop();   // the HEAD
        return false;
    }
    // After the head.
    if (tag == Body) {
        pushHtml(tagByte, token);
        return true;
    }
    if (tag == Frameset) {
        lost_ = true;   // a page of frames, no body
        return true;
    }
    if (headElement) {
        if (!TagHas(tagByte, TagIs::Void))
            pushHtml(tagByte, token);
        if (tag == Template)
            insertMarker();
        return true;
    }
    if (tag == Head)
        return true;
    push(TagByte(Body), HtmlSpace::Html, kHoldsNothingElse, token.nameStart, token.nameEnd);
    return false;
}

void HtmlOpenElements::startInBody(quint8 tagByte, HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTag(tagByte);
    const quint32 properties = PropertiesOf(tag);
    if (properties & TagIs::Block) {
        closeParagraphIfOpen();
        pushHtml(tagByte, token);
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
    case Noframes:
    case Script:
    case Style:
    case Title:
    case Textarea:
    case Iframe:
    case Noembed:
        pushHtml(tagByte, token);
        return;
    case Template:
        pushHtml(tagByte, token);
        insertMarker();
        return;
    case H1:
    case H2:
    case H3:
    case H4:
    case H5:
    case H6:
        closeParagraphIfOpen();
        if (!stack_.isEmpty() && stack_.back().space == HtmlSpace::Html && TagHas(stack_.back().tag, TagIs::Heading)) {
            sureAt(qint32(stack_.size() - 1));
            pop();
        }
        pushHtml(tagByte, token);
        return;
    case Pre:
    case Listing:
    case Plaintext:
        closeParagraphIfOpen();
        pushHtml(tagByte, token);
        return;
    case Form:
        if (formPointer_ != -1 && topHtml(TagByte(Template)) < 0)
            return;
        closeParagraphIfOpen();
        pushHtml(tagByte, token);
        if (topHtml(TagByte(Template)) < 0)
            formPointer_ = qint32(stack_.size() - 1);
        return;
    case Li:
    case Dd:
    case Dt: {
        // The nearest open item of the kind closes, unless a special element
        // (but ADDRESS, DIV and P) stands above it.
        const qint32 stop = top_[kOpenItemStop];
        const qint32 item = tag == Li ? topHtml(TagByte(Li)) : std::max(topHtml(TagByte(Dd)), topHtml(TagByte(Dt)));
        sureAt(stop);
        if (item >= 0 && item == stop) {
            generateImpliedEndTags(stack_[item].tag);
            popTo(item);
        }
        closeParagraphIfOpen();
        pushHtml(tagByte, token);
        return;
    }
    case Button: {
        const qint32 button = inScopeTag(tagByte, kOpenScope);
        if (button >= 0) {
            generateImpliedEndTags();
            popTo(button);
        }
        reconstructFormatting();
        pushHtml(tagByte, token);
        return;
    }
    case A: {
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
        pushHtml(tagByte, token);
        pushFormatting(tagByte, token);
        return;
    }
    case Nobr:
        reconstructFormatting();
        if (inScopeTag(tagByte, kOpenScope) >= 0) {
            adoptionAgency(tagByte);
            if (refused_)
                return;
            reconstructFormatting();
        }
        pushHtml(tagByte, token);
        pushFormatting(tagByte, token);
        return;
    case Applet:
    case Marquee:
    case Object:
        reconstructFormatting();
        pushHtml(tagByte, token);
        insertMarker();
        return;
    case Table:
        if (quirks_ != 1) {
            if (quirks_ == 0 && topHtml(TagByte(P)) >= 0)
                unsure_ = true;   // a DOCTYPE whose mode is not known here
            closeParagraphIfOpen();
        }
        pushHtml(tagByte, token);
        return;
    case Area:
    case Br:
    case Embed:
    case Img:
    case Image:
    case Keygen:
    case Wbr:
    case Input:
        reconstructFormatting();
        return;
    case Hr:
        closeParagraphIfOpen();
        return;
    case Xmp:
        closeParagraphIfOpen();
        reconstructFormatting();
        pushHtml(tagByte, token);
        return;
    case Optgroup:
    case Option:
        if (currentIs(TagByte(Option)))
            pop();
        reconstructFormatting();
        pushHtml(tagByte, token);
        return;
    case Rb:
    case Rtc:
    case Rp:
    case Rt:
        if (inScopeTag(TagByte(Ruby), kOpenScope) >= 0)
            generateImpliedEndTags((tag == Rp || tag == Rt) ? TagByte(Rtc) : TagByte(Other));
        pushHtml(tagByte, token);
        return;
    case Math:
    case Svg:
        reconstructFormatting();
        token.space = tag == Math ? HtmlSpace::MathMl : HtmlSpace::Svg;
        if (!token.selfClosing)
            push(tagByte, token.space, kHoldsNothingElse, token.nameStart, token.nameEnd);
        return;
    default:
        reconstructFormatting();
        pushHtml(tagByte, token);
        if (properties & TagIs::Formatting)
            pushFormatting(tagByte, token);
        return;
    }
}

bool HtmlOpenElements::startInTable(quint8 tagByte, HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTag(tagByte);
    const Mode m = mode();
    const bool cellTag = tag == Caption || tag == Col || tag == Colgroup || tag == Tbody || tag == Td || tag == Tfoot
                         || tag == Th || tag == Thead || tag == Tr;
    switch (m) {
    case Mode::InCell:
        if (cellTag) {
            const qint32 cell = std::max(topHtml(TagByte(Td)), topHtml(TagByte(Th)));
            if (inScope(cell, kOpenTableScope) < 0)
                return true;
            closeCell();
            return false;
        }
        startInBody(tagByte, token);
        return true;
    case Mode::InCaption:
        if (cellTag) {
            const qint32 caption = inScopeTag(TagByte(Caption), kOpenTableScope);
            if (caption < 0)
                return true;
            generateImpliedEndTags();
            if (popTo(caption))
                clearFormattingToMarker();
            return false;
        }
        startInBody(tagByte, token);
        return true;
    case Mode::InColumnGroup:
        if (tag == Col)
            return true;
        if (tag == Template) {
            pushHtml(tagByte, token);
            insertMarker();
            return true;
        }
        sureAt(qint32(stack_.size() - 1));
        if (!currentIs(TagByte(Colgroup)))
            return true;
        pop();
        return false;
    case Mode::InRow:
        if (tag == Td || tag == Th) {
            clearToContext({TagByte(Tr)});
            if (refused_)
                return true;
            pushHtml(tagByte, token);
            insertMarker();
            return true;
        }
        if (cellTag) {
            if (inScopeTag(TagByte(Tr), kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tr)});
            popTo(qint32(stack_.size() - 1));
            return false;
        }
        break;
    case Mode::InTableBody:
        if (tag == Tr || tag == Td || tag == Th) {
            clearToContext({TagByte(Tbody), TagByte(Thead), TagByte(Tfoot)});
            if (refused_)
                return true;
            push(TagByte(Tr), HtmlSpace::Html, kHoldsNothingElse, token.nameStart, token.nameEnd);
            return tag == Tr;
        }
        if (cellTag) {
            const qint32 body = std::max({topHtml(TagByte(Tbody)), topHtml(TagByte(Thead)), topHtml(TagByte(Tfoot))});
            if (inScope(body, kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tbody), TagByte(Thead), TagByte(Tfoot)});
            popTo(qint32(stack_.size() - 1));
            return false;
        }
        break;
    default:
        break;
    }
    // In a table.
    switch (tag) {
    case Caption:
        clearToContext({TagByte(Table)});
        if (refused_)
            return true;
        insertMarker();
        pushHtml(tagByte, token);
        return true;
    case Colgroup:
    case Tbody:
    case Tfoot:
    case Thead:
        clearToContext({TagByte(Table)});
        if (!refused_)
            pushHtml(tagByte, token);
        return true;
    case Col:
    case Td:
    case Th:
    case Tr:
        clearToContext({TagByte(Table)});
        if (refused_)
            return true;
        push(tag == Col ? TagByte(Colgroup) : TagByte(Tbody), HtmlSpace::Html, kHoldsNothingElse, token.nameStart,
             token.nameEnd);
        return false;
    case Table: {
        const qint32 table = inScopeTag(tagByte, kOpenTableScope);
        if (table < 0)
            return true;
        popTo(table);
        return false;
    }
    case Style:
    case Script:
    case Template:
        pushHtml(tagByte, token);
        if (tag == Template)
            insertMarker();
        return true;
    case Input:
        for (const HtmlAttribute& a : token.attributes)
            if (HtmlNameIs(text_.sliced(a.nameStart, a.nameEnd - a.nameStart), QLatin1StringView("type")))
                if (a.HasValue() && HtmlNameIs(HtmlTextOf(text_.sliced(a.valueStart, a.valueEnd - a.valueStart),
                                                          HtmlReferencePlace::Attribute),
                                               QLatin1StringView("hidden")))
                    return true;
        break;
    case Form:
        if (topHtml(TagByte(Template)) < 0 && formPointer_ == -1)
            formPointer_ = -2;   // opened and closed at once
        return true;
    default:
        break;
    }
    startInBody(tagByte, token);   // placed before the table
    return true;
}

void HtmlOpenElements::endTag(quint8 tagByte, const HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTag(tagByte);
    if (TagHas(tagByte, TagIs::TableTag) || tag == Body || tag == Html)
        modeSure();
    for (int round = 0; round < 8 && !refused_; ++round) {
        const Mode m = mode();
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
            push(TagByte(Head), HtmlSpace::Html, kHoldsNothingElse, 0, 0);
            headOpened_ = true;
            continue;
        case Mode::InHead:
            if (tag == Template) {
                endTemplate();
                return;
            }
            if (!toBody)
                return;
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
            push(TagByte(Body), HtmlSpace::Html, kHoldsNothingElse, 0, 0);
            continue;
        case Mode::InFrameset:
            return;
        case Mode::InSelect:
            if (tag == Select) {
                closeSelect();
                return;
            }
            if (TagHas(tagByte, TagIs::TableTag) && tag != Col && tag != Colgroup && selectInTable()) {
                if (inScopeTag(tagByte, kOpenTableScope) < 0)
                    return;
                closeSelect();
                continue;
            }
            endInBody(tagByte, token);
            return;
        case Mode::InBody:
        case Mode::InTemplate:
            endInBody(tagByte, token);
            return;
        default:
            if (endInTable(tagByte, token))
                return;
            continue;
        }
    }
}

void HtmlOpenElements::closeSelect()
{
    const qint32 select = topHtml(TagByte(ElementTag::Select));
    while (select >= 0 && stack_.size() > select)
        pop();
}

void HtmlOpenElements::endTemplate()
{
    const qint32 t = topHtml(TagByte(ElementTag::Template));
    if (t < 0)
        return;
    while (stack_.size() > t)
        pop();
    clearFormattingToMarker();
}

void HtmlOpenElements::endInBody(quint8 tagByte, const HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTag(tagByte);
    if ((PropertiesOf(tag) & TagIs::Block && tag != P) || tag == Button || tag == Listing || tag == Pre
        || tag == Select) {
        const qint32 element = inScopeTag(tagByte, kOpenScope);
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
            const qint32 form = formPointer_;
            formPointer_ = -1;
            if (form < 0 || inScope(form, kOpenScope) < 0)
                return;
            generateImpliedEndTags();
            if (unsure_ && form <= top_[kOpenForeign])
                return;
            removeFromStack(form);
            return;
        } else {
            const qint32 form = inScopeTag(tagByte, kOpenScope);
            if (form < 0)
                return;
            generateImpliedEndTags();
            popTo(form);
        }
        return;
    case P: {
        const qint32 p = inScopeTag(tagByte, kOpenButtonScope);
        if (p < 0)
            return;   // a P opened and closed at once
        generateImpliedEndTags(tagByte);
        popTo(p);
        return;
    }
    case Li:
    case Dd:
    case Dt: {
        const qint32 item = inScopeTag(tagByte, tag == Li ? kOpenListScope : kOpenScope);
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
        const qint32 heading = inScope(top_[kOpenHeading], kOpenScope);
        if (heading < 0)
            return;
        generateImpliedEndTags();
        popTo(heading);
        return;
    }
    case Applet:
    case Marquee:
    case Object: {
        const qint32 element = inScopeTag(tagByte, kOpenScope);
        if (element < 0)
            return;
        generateImpliedEndTags();
        if (popTo(element))
            clearFormattingToMarker();
        return;
    }
    case Br:
        reconstructFormatting();
        return;
    default:
        if (TagHas(tagByte, TagIs::Formatting) && adoptionAgency(tagByte) != -2)
            return;
        anyOtherEndTag(tagByte, token);
        return;
    }
}

void HtmlOpenElements::anyOtherEndTag(quint8 tag, const HtmlToken& token)
{
    // The walk down from the current element meets the element of the name
    // first, or a special element, which ends it.
    const qint32 named = topNamed(tag, HtmlSpace::Html, token.nameStart, token.nameEnd);
    const qint32 stop = top_[kOpenSpecial];
    if (named >= 0 && named >= stop) {
        sureAt(named);
        generateImpliedEndTags(tag);
        popTo(named);
        return;
    }
    sureAt(stop);
}

bool HtmlOpenElements::endInTable(quint8 tagByte, const HtmlToken& token)
{
    using enum ElementTag;
    const ElementTag tag = ElementTag(tagByte);
    const Mode m = mode();
    const bool ignoredAnywhere = tag == Body || tag == Col || tag == Colgroup || tag == Html;
    switch (m) {
    case Mode::InCell:
        if (tag == Td || tag == Th) {
            const qint32 cell = inScopeTag(tagByte, kOpenTableScope);
            if (cell < 0)
                return true;
            generateImpliedEndTags();
            if (popTo(cell))
                clearFormattingToMarker();
            return true;
        }
        if (ignoredAnywhere || tag == Caption)
            return true;
        if (tag == Table || tag == Tbody || tag == Tfoot || tag == Thead || tag == Tr) {
            if (inScopeTag(tagByte, kOpenTableScope) < 0)
                return true;
            closeCell();
            return false;
        }
        endInBody(tagByte, token);
        return true;
    case Mode::InCaption:
        if (tag == Caption || tag == Table) {
            const qint32 caption = inScopeTag(TagByte(Caption), kOpenTableScope);
            if (caption < 0)
                return true;
            generateImpliedEndTags();
            if (popTo(caption))
                clearFormattingToMarker();
            return tag == Caption;
        }
        if (ignoredAnywhere || TagHas(tagByte, TagIs::TableTag))
            return true;
        endInBody(tagByte, token);
        return true;
    case Mode::InColumnGroup:
        if (tag == Col)
            return true;
        if (tag == Template) {
            endTemplate();
            return true;
        }
        sureAt(qint32(stack_.size() - 1));
        if (!currentIs(TagByte(Colgroup)))
            return true;
        pop();
        return tag == Colgroup;
    case Mode::InRow:
        if (tag == Tr || tag == Table || tag == Tbody || tag == Tfoot || tag == Thead) {
            if (tag != Tr && tag != Table && inScopeTag(tagByte, kOpenTableScope) < 0)
                return true;
            if (inScopeTag(TagByte(Tr), kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tr)});
            popTo(qint32(stack_.size() - 1));
            return tag == Tr;
        }
        if (ignoredAnywhere || tag == Caption || tag == Td || tag == Th)
            return true;
        break;
    case Mode::InTableBody:
        if (tag == Tbody || tag == Tfoot || tag == Thead || tag == Table) {
            const qint32 body = tag == Table ? std::max({topHtml(TagByte(Tbody)), topHtml(TagByte(Thead)), topHtml(TagByte(Tfoot))})
                                             : topHtml(tagByte);
            if (inScope(body, kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tbody), TagByte(Thead), TagByte(Tfoot)});
            popTo(qint32(stack_.size() - 1));
            return tag != Table;
        }
        if (ignoredAnywhere || tag == Caption || tag == Td || tag == Th || tag == Tr)
            return true;
        break;
    default:
        break;
    }
    // In a table.
    if (tag == Table) {
        const qint32 table = inScopeTag(tagByte, kOpenTableScope);
        if (table >= 0)
            popTo(table);
        return true;
    }
    if (ignoredAnywhere || TagHas(tagByte, TagIs::TableTag))
        return true;
    if (tag == Template) {
        endTemplate();
        return true;
    }
    endInBody(tagByte, token);   // as before the table
    return true;
}
