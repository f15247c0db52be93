#pragma once
// What the HTML standard says of the elements that HtmlOpenElements follows,
// by their names: each known name is a tag, matched once a tag of the page
// (a table of names packed into two words), and each tag's properties are
// bits of a table made at compile time. For HtmlOpenElements' files and the
// tokenizer's reading of SVG and MathML ahead of them (HtmlForeignSkim).

#include "core/HtmlToken.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


namespace HtmlElements {

enum class Tag : quint8 {
    Other, A, Address, AnnotationXml, Applet, Area, Article, Aside, B, Base, Basefont, Bgsound, Big, Blockquote, Body,
    Br, Button, Caption, Center, Code, Col, Colgroup, Dd, Desc, Details, Dialog, Dir, Div, Dl, Dt, Em, Embed, Fieldset,
    Figcaption, Figure, Font, Footer, ForeignObject, Form, Frame, Frameset, H1, H2, H3, H4, H5, H6, Head, Header,
    Hgroup, Hr, Html, I, Iframe, Image, Img, Input, Keygen, Li, Link, Listing, Main, Malignmark, Marquee, Math, Menu,
    Meta, Mglyph, Mi, Mn, Mo, Ms, Mtext, Nav, Nobr, Noembed, Noframes, Noscript, Object, Ol, Optgroup, Option, P, Param,
    Plaintext, Pre, Rb, Rp, Rt, Rtc, Ruby, S, Script, Search, Section, Select, Small, Source, Span, Strike, Strong,
    Style, Sub, Summary, Sup, Svg, Table, Tbody, Td, Template, Textarea, Tfoot, Th, Thead, Title, Tr, Track, Tt, U, Ul,
    Var, Wbr, Xmp, Count
};

constexpr quint8 TagByte(Tag tag)
{
    return static_cast<quint8>(tag);
}

// The names of the tags, in the order of Tag (from A).
inline constexpr const char* kTagNames[] = {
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
static_assert(std::size(kTagNames) + 1 == size_t(Tag::Count));

// A name of up to 16 ASCII characters packed into two words, one byte a
// character, its letters in lower case.
struct PackedName {
    quint64 low = 0;
    quint64 high = 0;
    qsizetype length = 0;
};

namespace Detail {
// Sixteen-bit lanes: eight of all ones, then eight of none.
inline constexpr quint16 kLanes[16] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
} // namespace Detail

// Packs the name of 'length' characters at 'name', of which 'readable' may
// be read (16 at once when there are so many); false for a name longer than
// 16 characters or with one outside ASCII (no tag has such a name).
inline bool PackName(const char16_t* name, qsizetype length, qsizetype readable, PackedName& packed)
{
    if (length > 16)
        return false;
    packed.length = length;
#if defined(__SSE2__)
    if (readable >= 16) {
        const qsizetype first = std::min<qsizetype>(length, 8);
        const __m128i low = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(name)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(Detail::kLanes + 8 - first)));
        const __m128i high = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(name + 8)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(Detail::kLanes + 8 - (length - first))));
        const __m128i outside = _mm_and_si128(_mm_or_si128(low, high), _mm_set1_epi16(qint16(0xFF80)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(outside, _mm_setzero_si128())) != 0xFFFF)
            return false;
        __m128i bytes = _mm_packus_epi16(low, high);
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)), _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
        bytes = _mm_or_si128(bytes, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
        packed.low = quint64(_mm_cvtsi128_si64(bytes));
        packed.high = quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(bytes, bytes)));
        return true;
    }
#endif
    (void)readable;
    quint64 words[2] = {0, 0};
    unsigned any = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned c = name[i];
        any |= c;
        words[i >> 3] |= quint64(c | (c - u'A' < 26u ? 0x20u : 0u)) << (8 * (i & 7));
    }
    packed.low = words[0];
    packed.high = words[1];
    return any < 0x80;
}

namespace Detail {
// The known names by a perfect hash of their packed words into 1,024 slots.
constexpr int kKnownSlotBits = 10;
constexpr size_t KnownSlotOf(quint64 low, quint64 high)
{
    return size_t(((low + high * 0x9E3779B97F4A7C15ull) * 0x0DFC14C3C15D2085ull) >> (64 - kKnownSlotBits));
}
constexpr PackedName PackedTagName(const char* name)
{
    PackedName packed;
    for (; name[packed.length] != '\0'; ++packed.length)
        (packed.length < 8 ? packed.low : packed.high) |= quint64(quint8(name[packed.length])) << (8 * (packed.length % 8));
    return packed;
}
constexpr std::array<PackedName, size_t(Tag::Count)> MakeKnownNames()
{
    std::array<PackedName, size_t(Tag::Count)> names{};
    for (size_t t = 0; t < std::size(kTagNames); ++t)
        names[t + 1] = PackedTagName(kTagNames[t]);
    return names;
}
inline constexpr std::array<PackedName, size_t(Tag::Count)> kKnownNames = MakeKnownNames();
constexpr std::array<quint8, size_t(1) << kKnownSlotBits> MakeKnownSlots()
{
    std::array<quint8, size_t(1) << kKnownSlotBits> table{};
    for (size_t t = 1; t < kKnownNames.size(); ++t) {
        const size_t slot = KnownSlotOf(kKnownNames[t].low, kKnownNames[t].high);
        if (table[slot] != 0)
            throw "two names of tags in one slot";   // no constant: the build stops
        table[slot] = quint8(t);
    }
    return table;
}
inline constexpr std::array<quint8, size_t(1) << kKnownSlotBits> kKnownSlots = MakeKnownSlots();
} // namespace Detail

// The tag of a packed name, Other for a name that no tag has.
inline Tag KnownTag(const PackedName& name)
{
    const quint8 tag = Detail::kKnownSlots[Detail::KnownSlotOf(name.low, name.high)];
    const PackedName& known = Detail::kKnownNames[tag];
    return known.low == name.low && known.high == name.high && known.length == name.length ? Tag(tag) : Tag::Other;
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
// Its end tag, where the current element of a body or a table is of its
// name, closes that one alone (a formatting element leaves the list too).
constexpr quint32 ClosesCurrent = 1u << 12;
} // namespace TagIs

namespace Detail {
constexpr std::array<quint32, size_t(Tag::Count)> MakeProperties()
{
    std::array<quint32, size_t(Tag::Count)> p{};
    auto mark = [&p](quint32 bits, std::initializer_list<Tag> tags) {
        for (Tag t : tags)
            p[size_t(t)] |= bits;
    };
    using enum Tag;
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
    for (quint32& bits : p)
        if (!(bits & (TagIs::TableTag | TagIs::TextOnly)))
            bits |= TagIs::ClosesCurrent;
    for (Tag t : {Body, Html, Head, Br, Template, Form, Applet, Marquee, Object, Select})
        p[size_t(t)] &= ~TagIs::ClosesCurrent;
    return p;
}
inline constexpr std::array<quint32, size_t(Tag::Count)> kProperties = MakeProperties();
} // namespace Detail

constexpr quint32 PropertiesOf(Tag tag)
{
    return Detail::kProperties[size_t(tag)];
}

constexpr bool TagHas(quint8 tag, quint32 property)
{
    return (Detail::kProperties[tag] & property) != 0;
}

// The standard's insertion modes that the reading tells apart.
enum class InsertionMode : quint8 {
    BeforeHtml, BeforeHead, InHead, InHeadNoscript, AfterHead, InBody, InTable, InTableBody, InRow, InCell,
    InCaption, InColumnGroup, InSelect, InTemplate, InFrameset
};

namespace Detail {
// The mode that the topmost element of a tag that sets one gives (an HTML
// element and a HEAD give more than one: HtmlOpenElements::mode).
constexpr std::array<InsertionMode, size_t(Tag::Count)> MakeModes()
{
    std::array<InsertionMode, size_t(Tag::Count)> modes{};
    modes.fill(InsertionMode::InBody);
    using enum Tag;
    modes[size_t(Td)] = modes[size_t(Th)] = InsertionMode::InCell;
    modes[size_t(Tr)] = InsertionMode::InRow;
    modes[size_t(Tbody)] = modes[size_t(Thead)] = modes[size_t(Tfoot)] = InsertionMode::InTableBody;
    modes[size_t(Caption)] = InsertionMode::InCaption;
    modes[size_t(Colgroup)] = InsertionMode::InColumnGroup;
    modes[size_t(Table)] = InsertionMode::InTable;
    modes[size_t(Select)] = InsertionMode::InSelect;
    modes[size_t(Template)] = InsertionMode::InTemplate;
    modes[size_t(Frameset)] = InsertionMode::InFrameset;
    return modes;
}
inline constexpr std::array<InsertionMode, size_t(Tag::Count)> kModes = MakeModes();
} // namespace Detail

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
    kOpenKinds
};

constexpr quint16 KindBit(int kind)
{
    return quint16(1u << kind);
}

// What an element holds (HtmlOpenElements::Element::point).
constexpr quint8 kHoldsNothingElse = 0;
constexpr quint8 kHoldsHtml = 1;          // SVG's foreignObject, desc, title; annotation-xml for HTML
constexpr quint8 kHoldsMathText = 2;      // MathML's mi, mo, mn, ms, mtext
constexpr quint8 kHoldsAnnotation = 3;    // any other annotation-xml

namespace Detail {
constexpr quint16 HtmlKindsOf(Tag tag)
{
    using enum Tag;
    const quint32 p = kProperties[size_t(tag)];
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
constexpr std::array<quint16, size_t(Tag::Count)> MakeHtmlKinds()
{
    std::array<quint16, size_t(Tag::Count)> kinds{};
    for (size_t t = 0; t < kinds.size(); ++t)
        kinds[t] = HtmlKindsOf(Tag(t));
    return kinds;
}
inline constexpr std::array<quint16, size_t(Tag::Count)> kHtmlKinds = MakeHtmlKinds();
} // namespace Detail

constexpr quint16 KindsOf(quint8 tag, HtmlSpace space, quint8 point)
{
    if (space == HtmlSpace::Html)
        return Detail::kHtmlKinds[tag];
    quint16 kinds = KindBit(kOpenForeign);
    if (point != kHoldsNothingElse)   // SVG's foreignObject, desc, title; MathML's mi...mtext, annotation-xml
        kinds |= KindBit(kOpenSpecial) | KindBit(kOpenScope) | KindBit(kOpenListScope) | KindBit(kOpenButtonScope)
                 | KindBit(kOpenItemStop);
    return kinds;
}

// Whether two names as written are one, as the standard compares names:
// ASCII letters in either case, every other character as it is.
inline bool SameName(QStringView a, QStringView b)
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

constexpr bool IsAsciiBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

} // namespace HtmlElements
