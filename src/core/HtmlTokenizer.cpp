#include "core/HtmlTokenizer.h"

#include "core/HtmlElementTags.h"
#include "core/HtmlNamedReferences.h"

#include <QSet>
#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}
bool IsLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
bool IsHexDigit(char16_t c)
{
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool IsAlphanumeric(char16_t c)
{
    return IsLetter(c) || IsDigit(c);
}
char16_t Lower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}
// What ends a tag's name after "</name" for it to be an end tag.
bool EndsName(char16_t c)
{
    return IsBlank(c) || c == u'/' || c == u'>';
}

bool SameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (Lower(a[i].unicode()) != Lower(b[i].unicode()))
            return false;
    return true;
}

// Whether the end tag of the element named 'name' stands at 'at': "</",
// the name in any letter case, then a blank, "/" or ">" (the standard's
// "appropriate end tag"; a longer name, or the end of the text after the
// name, is text).
bool EndTagAt(QStringView t, qsizetype at, QStringView name)
{
    const qsizetype after = at + 2 + name.size();
    if (after >= t.size() || t[at] != u'<' || t[at + 1] != u'/' || !EndsName(t[after].unicode()))
        return false;
    return SameName(t.sliced(at + 2, name.size()), name);
}

// Where the text of a SCRIPT element that starts at i ends: the "<" of its
// end tag, or the end of the text. The standard's script data states: after
// "<!--" the text is escaped, and a "<script" there (a name followed by a
// blank, "/" or ">") makes it doubly escaped, where "</script" only goes
// back to escaped; "-->" ends either escape.
qsizetype ScriptTextEnd(QStringView t, qsizetype i)
{
    static constexpr QStringView script(u"script");
    const qsizetype n = t.size();
    enum class State { Data, Escaped, DoublyEscaped };
    State state = State::Data;
    int dashes = 0;   // escaped: the "-" just read, up to two
    // The letters of a name from 'from' on, and what ends them: where the
    // name ends, when a blank, "/" or ">" follows it.
    auto nameAt = [&t, n](qsizetype from) {
        qsizetype j = from;
        while (j < n && IsLetter(t[j].unicode()))
            ++j;
        return j;
    };
    while (i < n) {
        const char16_t c = t[i].unicode();
        if (state == State::Data) {
            if (c == u'<') {
                if (EndTagAt(t, i, script))
                    return i;
                if (i + 3 < n && t[i + 1] == u'!' && t[i + 2] == u'-' && t[i + 3] == u'-') {
                    state = State::Escaped;
                    dashes = 2;
                    i += 4;
                    continue;
                }
            }
            ++i;
            continue;
        }
        if (c == u'-') {
            dashes = std::min(dashes + 1, 2);
            ++i;
            continue;
        }
        if (c == u'>' && dashes == 2) {
            state = State::Data;
            dashes = 0;
            ++i;
            continue;
        }
        dashes = 0;
        if (c != u'<' || i + 1 >= n) {
            ++i;
            continue;
        }
        if (state == State::Escaped) {
            if (t[i + 1] == u'/') {
                if (EndTagAt(t, i, script))
                    return i;
                i += 2;
                continue;
            }
            if (IsLetter(t[i + 1].unicode())) {
                const qsizetype j = nameAt(i + 1);
                if (j < n && EndsName(t[j].unicode())) {
                    if (SameName(t.sliced(i + 1, j - i - 1), script))
                        state = State::DoublyEscaped;
                    i = j + 1;
                } else {
                    i = j;
                }
                continue;
            }
            ++i;
            continue;
        }
        // Doubly escaped: "</script" goes back to escaped.
        if (t[i + 1] == u'/') {
            const qsizetype j = nameAt(i + 2);
            if (j < n && EndsName(t[j].unicode())) {
                if (SameName(t.sliced(i + 2, j - i - 2), script))
                    state = State::Escaped;
                i = j + 1;
            } else {
                i = j;
            }
            continue;
        }
        ++i;
    }
    return n;
}

// Where a comment whose "<!--" ends just before s ends: after "<!-->",
// "<!--->", the first "-->" or "--!>" (more dashes before them count too),
// or at the end of the text.
qsizetype CommentEnd(QStringView t, qsizetype s)
{
    const qsizetype n = t.size();
    if (s < n && t[s] == u'>')
        return s + 1;
    if (s + 1 < n && t[s] == u'-' && t[s + 1] == u'>')
        return s + 2;
    for (qsizetype i = t.indexOf(u"--", s); i >= 0; i = t.indexOf(u"--", i)) {
        qsizetype j = i + 2;
        while (j < n && t[j] == u'-')
            ++j;
        if (j < n && t[j] == u'>')
            return j + 1;
        if (j + 1 < n && t[j] == u'!' && t[j + 1] == u'>')
            return j + 2;
        i = j;
    }
    return n;
}

// After the next ">" from 'from' on (a DOCTYPE or a bogus comment), or the end.
qsizetype AfterNextClose(QStringView t, qsizetype from)
{
    const qsizetype close = t.indexOf(u'>', from);
    return close < 0 ? t.size() : close + 1;
}

// Whether "<svg" or "<math" (any letter case) stands at the "<" at 'at'.
bool ForeignStartAt(QStringView t, qsizetype at)
{
    const qsizetype n = t.size();
    auto lower = [&t](qsizetype i) { return Lower(t[i].unicode()); };
    if (at + 3 < n && lower(at + 1) == u's' && lower(at + 2) == u'v' && lower(at + 3) == u'g')
        return true;
    return at + 4 < n && lower(at + 1) == u'm' && lower(at + 2) == u'a' && lower(at + 3) == u't' && lower(at + 4) == u'h';
}

// Where the last "<svg" or "<math" stands, in any letter case: no tag after
// it opens SVG or MathML. -1 for none. Read from the end, sixteen characters
// at a time where the processor can: each "<" among them is looked at.
qsizetype LastForeignStart(QStringView t)
{
    const char16_t* s = t.utf16();
    const qsizetype n = t.size();
    // Whether the character after the "<" at 'at' may begin "svg" or "math".
    auto candidate = [s, n](qsizetype at) {
        const char16_t next = at + 1 < n ? char16_t(s[at + 1] | 0x20) : 0;
        return (next == u's' || next == u'm') && ForeignStartAt(QStringView(s, n), at);
    };
    qsizetype end = n;   // what is left to read: [0, end)
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('<');
    for (; end >= 16; end -= 16) {
        // The characters as bytes: those past 255 become 0 or 255, no "<".
        const __m128i bytes = _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + end - 16)),
                                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + end - 8)));
        for (unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, open))); mask != 0;) {
            const int bit = 31 - std::countl_zero(mask);
            if (candidate(end - 16 + bit))
                return end - 16 + bit;
            mask &= ~(1u << bit);
        }
    }
#endif
    for (qsizetype at = end - 1; at >= 0; --at)
        if (s[at] == u'<' && candidate(at))
            return at;
    return -1;
}

// Svg or Math for a tag's name "svg" or "math" (any letter case), else Other.
HtmlElements::Tag ForeignElementOf(QStringView name)
{
    if (name.size() == 3 && (name[0].unicode() | 0x20) == u's' && HtmlNameIs(name, QLatin1StringView("svg")))
        return HtmlElements::Tag::Svg;
    if (name.size() == 4 && (name[0].unicode() | 0x20) == u'm' && HtmlNameIs(name, QLatin1StringView("math")))
        return HtmlElements::Tag::Math;
    return HtmlElements::Tag::Other;
}

struct Special {
    QLatin1StringView name;
    HtmlElementText contents;
};

} // namespace

bool HtmlNameIs(QStringView name, QLatin1StringView lowerName)
{
    if (name.size() != lowerName.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (Lower(name[i].unicode()) != lowerName[i].unicode())
            return false;
    return true;
}

bool HtmlTokenizer::Is(const HtmlToken& token, QLatin1StringView lowerName) const
{
    return HtmlNameIs(NameOf(token), lowerName);
}

const HtmlAttribute* HtmlTokenizer::Find(const HtmlToken& token, QLatin1StringView lowerName) const
{
    for (const HtmlAttribute& attribute : token.attributes)
        if (HtmlNameIs(NameOf(attribute), lowerName))
            return &attribute;
    return nullptr;
}

HtmlTokenizer::HtmlTokenizer(QStringView text, HtmlReading reading)
    : text_(text), open_(text), skim_(text), following_(reading != HtmlReading::TagsAlone),
      mayDefer_(reading == HtmlReading::FollowingElements), calm_(text)
{
    // Following at every tag starts only on a page that may open SVG or
    // MathML; deferred following notices them as they come.
    if (following_ && !mayDefer_)
        following_ = lastForeignStart() >= 0;
    deferring_ = following_ && mayDefer_;
    synced_ = place();
    bool paragraph = false;
    const bool calm = deferring_ && open_.Calm(paragraph);
    calm_.Reset(calm, paragraph);
}

void HtmlTokenizer::noteTagSlowly(const HtmlToken& token, bool endTag)
{
    if (notesLost_)
        return;
    if (noted_.size() >= kNotedAtMost || token.nameEnd > qsizetype(UINT32_MAX)) {
        notesLost_ = true;
        noted_ = {};
        return;
    }
    if (noted_.capacity() == 0)
        noted_.reserve(size_t(std::min<qsizetype>(text_.size() / 8 + 1, qsizetype(1) << 16)));
    noted_.push_back(NotedTag{quint32(token.nameStart), quint8(token.nameEnd - token.nameStart), endTag});
}

bool HtmlTokenizer::calmWhereForeignBegan()
{
    if (notesLost_ || open_.NamesMayMerge(skimmedTags_))
        return false;
    if (watchAsRead_)
        return calm_.CalmForForeign();
    for (; watched_ < noted_.size() && calm_.Calm(); ++watched_) {
        const NotedTag t = noted_[watched_];
        watch(t.nameStart, t.nameLength, t.endTag);
    }
    // A page that asks once is likely to ask again (a diagram a section):
    // from here on the watch reads the tags as they come, noting none.
    watchAsRead_ = true;
    noted_ = {};
    watched_ = 0;
    return calm_.CalmForForeign();
}

qsizetype HtmlTokenizer::lastForeignStart()
{
    if (lastForeignStart_ == kNotLookedFor)
        lastForeignStart_ = LastForeignStart(text_);
    return lastForeignStart_;
}

bool HtmlTokenizer::Next(HtmlToken& token)
{
    const qsizetype n = text_.size();
    if (pending_ != HtmlElementText::None) {
        token.kind = HtmlToken::Kind::ElementText;
        token.start = at_;
        token.nameStart = pendingNameStart_;
        token.nameEnd = pendingNameEnd_;
        token.references = pending_ == HtmlElementText::WithReferences;
        token.selfClosing = false;
        token.space = HtmlSpace::Html;
        token.attributes.clear();
        token.end = pending_ == HtmlElementText::Rest ? n : elementTextEnd(at_);
        at_ = token.end;
        textFrom_ = at_;
        pending_ = HtmlElementText::None;
        return true;
    }
    while (at_ < n) {
        const qsizetype open = text_.indexOf(u'<', at_);
        if (stopAt_ >= 0 && (open < 0 || open >= stopAt_)) {
            characters(stopAt_);   // caught up
            at_ = stopAt_;
            return false;
        }
        if (open < 0 || open + 1 >= n)
            break;
        const char16_t c = text_[open + 1].unicode();
        if (IsLetter(c)) {
            characters(open);
            if (readTag(token, open, open + 1, false))
                return true;
            break;   // cut off by the end of the text
        }
        if (c == u'/') {
            if (open + 2 >= n)
                break;   // "</" at the end: text
            const char16_t d = text_[open + 2].unicode();
            characters(open);
            if (IsLetter(d)) {
                if (readTag(token, open, open + 2, true))
                    return true;
                break;
            }
            at_ = d == u'>' ? open + 3 : AfterNextClose(text_, open + 2);
            textFrom_ = at_;
            continue;
        }
        if (c == u'!') {
            characters(open);
            const qsizetype s = open + 2;
            if (text_.sliced(s).startsWith(u"--")) {
                at_ = CommentEnd(text_, s + 2);
            } else if (followingAt(open) && (deferring_ ? skim_.InForeignContent() : open_.InForeignContent())
                       && text_.sliced(s).startsWith(u"[CDATA[")) {
                // Character data to "]]>", in SVG and MathML only.
                const qsizetype close = text_.indexOf(u"]]>", s + 7);
                at_ = close < 0 ? n : close + 3;
                if (!deferring_)
                    open_.Characters(s + 7, close < 0 ? n : close);
            } else if (text_.sliced(s).startsWith(u"doctype", Qt::CaseInsensitive)) {
                if (followingAt(open) && !deferring_)
                    open_.Doctype(open, AfterNextClose(text_, s + 7));
                at_ = AfterNextClose(text_, s + 7);
            } else {
                at_ = AfterNextClose(text_, s);
            }
            textFrom_ = at_;
            continue;
        }
        if (c == u'?') {
            characters(open);
            at_ = AfterNextClose(text_, open + 1);
            textFrom_ = at_;
            continue;
        }
        at_ = open + 1;   // "a < b": text
    }
    at_ = n;
    return false;
}

void HtmlTokenizer::characters(qsizetype to)
{
    // Text changes nothing that the reading of SVG and MathML ahead of the
    // HTML elements depends on (HtmlForeignSkim).
    if (to > textFrom_ && followingAt(textFrom_) && !deferring_)
        open_.Characters(textFrom_, to);
    textFrom_ = to;
}

inline HtmlElementText HtmlTokenizer::elementTextByName(const HtmlToken& token) const
{
    static constexpr Special kSpecial[] = {
        {QLatin1StringView("title"), HtmlElementText::WithReferences},  {QLatin1StringView("textarea"), HtmlElementText::WithReferences},
        {QLatin1StringView("style"), HtmlElementText::Raw},             {QLatin1StringView("xmp"), HtmlElementText::Raw},
        {QLatin1StringView("iframe"), HtmlElementText::Raw},            {QLatin1StringView("noembed"), HtmlElementText::Raw},
        {QLatin1StringView("noframes"), HtmlElementText::Raw},          {QLatin1StringView("script"), HtmlElementText::Script},
        {QLatin1StringView("plaintext"), HtmlElementText::Rest},
    };
    const QStringView name = NameOf(token);
    if (name.size() < 3 || name.size() > 9)
        return HtmlElementText::None;
    for (const Special& special : kSpecial)
        if (HtmlNameIs(name, special.name))
            return special.contents;
    return HtmlElementText::None;
}

bool HtmlTokenizer::readTag(HtmlToken& token, qsizetype open, qsizetype nameStart, bool endTag)
{
    const QStringView t = text_;
    const qsizetype n = t.size();
    qsizetype p = nameStart;
    while (p < n && !IsBlank(t[p].unicode()) && t[p] != u'/' && t[p] != u'>')
        ++p;
    if (p >= n)
        return false;
    token.kind = endTag ? HtmlToken::Kind::EndTag : HtmlToken::Kind::StartTag;
    token.start = open;
    token.nameStart = nameStart;
    token.nameEnd = p;
    token.references = false;
    token.selfClosing = false;
    token.space = HtmlSpace::Html;
    token.attributes.clear();
    // The names of the attributes so far, once there are many of them.
    QSet<QString> names;
    for (;;) {
        while (p < n && IsBlank(t[p].unicode()))
            ++p;
        if (p >= n)
            return false;
        if (t[p] == u'>') {
            ++p;
            break;
        }
        if (t[p] == u'/') {
            // A "/" that does not close the tag is read as a blank.
            if (++p >= n)
                return false;
            if (t[p] == u'>') {
                ++p;
                token.selfClosing = true;
                break;
            }
            continue;
        }
        HtmlAttribute attribute;
        attribute.nameStart = p++;   // a name may begin with "="
        while (p < n && !IsBlank(t[p].unicode()) && t[p] != u'/' && t[p] != u'>' && t[p] != u'=')
            ++p;
        attribute.nameEnd = p;
        while (p < n && IsBlank(t[p].unicode()))
            ++p;
        if (p >= n)
            return false;
        if (t[p] == u'=') {
            ++p;
            while (p < n && IsBlank(t[p].unicode()))
                ++p;
            if (p >= n)
                return false;
            const char16_t quote = t[p].unicode();
            if (quote == u'"' || quote == u'\'') {
                const qsizetype close = t.indexOf(QChar(quote), p + 1);
                if (close < 0)
                    return false;
                attribute.valueStart = p + 1;
                attribute.valueEnd = close;
                p = close + 1;
            } else if (quote == u'>') {
                attribute.valueStart = attribute.valueEnd = p;   // "name=>": an empty value
            } else {
                const qsizetype start = p;
                while (p < n && !IsBlank(t[p].unicode()) && t[p] != u'>')
                    ++p;
                if (p >= n)
                    return false;
                attribute.valueStart = start;
                attribute.valueEnd = p;
            }
        }
        if (endTag)
            continue;   // an end tag's attributes are read and dropped
        // Only the first attribute of a name counts.
        const QStringView name = t.sliced(attribute.nameStart, attribute.nameEnd - attribute.nameStart);
        constexpr qsizetype kFew = 32;
        bool again = false;
        if (token.attributes.size() < kFew) {
            again = std::any_of(token.attributes.begin(), token.attributes.end(),
                                [&](const HtmlAttribute& other) { return SameName(NameOf(other), name); });
        } else {
            if (names.isEmpty())
                for (const HtmlAttribute& other : token.attributes)
                    names.insert(NameOf(other).toString().toLower());
            const QString lower = name.toString().toLower();
            again = names.contains(lower);
            names.insert(lower);
        }
        if (!again)
            token.attributes.push_back(attribute);
    }
    token.end = p;
    at_ = p;
    textFrom_ = p;
    if (!followingAt(open)) {
        if (!endTag)
            setPending(token, elementTextByName(token));
        return true;
    }
    if (deferring_) {
        ++skimmedTags_;
        if (!skim_.Open()) {
            // HTML: every tag is read as HTML's, and an <svg> or <math> opens SVG or MathML.
            noteTag(token, endTag);
            if (!endTag) {
                const HtmlElements::Tag foreign = ForeignElementOf(NameOf(token));
                if (foreign != HtmlElements::Tag::Other) {
                    skim_.SetHtmlCalm(false);   // asked for when HTML within it comes
                    skim_.StartTag(token, HtmlElements::TagByte(foreign));
                } else {
                    setPending(token, elementTextByName(token));
                }
            }
            return true;
        }
        bool skimmed = skimTag(token, endTag);
        if (!skimmed && skim_.AskedForHtml()) {
            skim_.SetHtmlCalm(calmWhereForeignBegan());
            skimmed = skimTag(token, endTag);
        }
        if (skimmed) {
            if (!endTag && token.space == HtmlSpace::Html)
                setPending(token, elementTextByName(token));   // HTML within SVG or MathML
            return true;
        }
        followUpTo(open);
        at_ = p;
        textFrom_ = p;
    }
    if (endTag)
        open_.EndTag(token);
    else
        setPending(token, open_.StartTag(token));
    // Past SVG and MathML, following the elements is deferred again, unless
    // catching up has read an eighth of the page so far twice.
    if (mayDefer_ && !rereading_ && !open_.ForeignOpen() && 8 * reread_ <= at_) {
        syncHere();
    }
    return true;
}

void HtmlTokenizer::syncHere()
{
    deferring_ = true;
    synced_ = place();
    skimmedTags_ = 0;
    bool paragraph = false;
    const bool calm = open_.Calm(paragraph);
    calm_.Reset(calm, paragraph);
    noted_.clear();
    watched_ = 0;
    notesLost_ = false;
}

bool HtmlTokenizer::skimTag(HtmlToken& token, bool endTag)
{
    const quint8 tag = tagOf(token.nameStart, token.nameEnd - token.nameStart);
    return endTag ? skim_.EndTag(token, tag, open_.NamesMayMerge(skimmedTags_)) : skim_.StartTag(token, tag);
}

void HtmlTokenizer::followUpTo(qsizetype to)
{
    reread_ += to - synced_.at;
    at_ = synced_.at;
    textFrom_ = synced_.textFrom;
    pending_ = synced_.pending;
    pendingNameStart_ = synced_.pendingNameStart;
    pendingNameEnd_ = synced_.pendingNameEnd;
    following_ = synced_.following;
    deferring_ = false;
    skim_.Clear();
    rereading_ = true;
    stopAt_ = to;
    HtmlToken token;
    while (Next(token)) {
    }
    rereading_ = false;
    stopAt_ = -1;
}

qsizetype HtmlTokenizer::elementTextEnd(qsizetype from) const
{
    if (pending_ == HtmlElementText::Script)
        return ScriptTextEnd(text_, from);
    const QStringView name = text_.sliced(pendingNameStart_, pendingNameEnd_ - pendingNameStart_);
    for (qsizetype at = text_.indexOf(u"</", from); at >= 0; at = text_.indexOf(u"</", at + 2))
        if (EndTagAt(text_, at, name))
            return at;
    return text_.size();
}

// ---- character references ----------------------------------------------------

namespace {

// Compares a name of the table with a name of the text, as the table is sorted.
int CompareName(const char* name, QStringView text)
{
    qsizetype i = 0;
    for (; name[i] != '\0' && i < text.size(); ++i) {
        const char16_t a = static_cast<unsigned char>(name[i]);
        const char16_t b = text[i].unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (name[i] == '\0')
        return i == text.size() ? 0 : -1;
    return 1;
}

const HtmlNamedReference* FindNamedReference(QStringView name)
{
    const std::span<const HtmlNamedReference> table = HtmlNamedReferences();
    const auto it = std::lower_bound(table.begin(), table.end(), name, [](const HtmlNamedReference& reference, QStringView wanted) {
        return CompareName(reference.name, wanted) < 0;
    });
    return it != table.end() && CompareName(it->name, name) == 0 ? &*it : nullptr;
}

void AppendCodePoint(QString& out, char32_t c)
{
    if (c > 0xFFFF) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(char16_t(c));
    }
}

// A numeric reference's number as the character it gives.
char32_t NumericCharacter(char32_t n)
{
    if (n == 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
        return 0xFFFD;
    if (n >= 0x80 && n <= 0x9F) {
        // The numbers of the C1 controls name the letters Windows-1252 has there.
        static constexpr char16_t kC1[32] = {
            0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
        return kC1[n - 0x80];
    }
    return n;
}

// Decodes the reference whose "&" is at 'amp' into out; returns where the
// text goes on. What is no reference is copied as written.
qsizetype DecodeReference(QStringView w, qsizetype amp, HtmlReferencePlace place, QString& out)
{
    const qsizetype n = w.size();
    const qsizetype k = amp + 1;
    if (k < n && w[k] == u'#') {
        qsizetype digits = k + 1;
        const bool hex = digits < n && (w[digits] == u'x' || w[digits] == u'X');
        if (hex)
            ++digits;
        qsizetype e = digits;
        char32_t number = 0;
        for (; e < n && (hex ? IsHexDigit(w[e].unicode()) : IsDigit(w[e].unicode())); ++e) {
            const char16_t c = w[e].unicode();
            const char32_t digit = IsDigit(c) ? c - u'0' : Lower(c) - u'a' + 10;
            number = std::min<char32_t>(number * (hex ? 16 : 10) + digit, 0x110000);
        }
        if (e == digits) {
            out += u'&';   // "&#" or "&#x" without digits: as written
            return k;
        }
        if (e < n && w[e] == u';')
            ++e;
        AppendCodePoint(out, NumericCharacter(number));
        return e;
    }
    if (k < n && IsAlphanumeric(w[k].unicode())) {
        qsizetype run = k;
        while (run < n && run - k < HtmlNamedReferenceLongest && IsAlphanumeric(w[run].unicode()))
            ++run;
        // The longest name that the text begins with: the letters and
        // digits with the ";" after them, else the letters and digits or
        // fewer of them (only names without ";" can be followed by more).
        const HtmlNamedReference* found = nullptr;
        qsizetype length = 0;
        if (run < n && w[run] == u';' && run + 1 - k <= HtmlNamedReferenceLongest) {
            length = run + 1 - k;
            found = FindNamedReference(w.sliced(k, length));
        }
        if (!found) {
            for (length = run - k; length > 0; --length)
                if ((found = FindNamedReference(w.sliced(k, length))))
                    break;
        }
        if (found) {
            const qsizetype after = k + length;
            const bool semicolon = w[after - 1] == u';';
            if (place == HtmlReferencePlace::Attribute && !semicolon && after < n
                && (w[after] == u'=' || IsAlphanumeric(w[after].unicode()))) {
                out += u'&';   // "?a=1&copy=2" keeps its "&copy"
                return k;
            }
            AppendCodePoint(out, found->first);
            if (found->second != 0)
                AppendCodePoint(out, found->second);
            return after;
        }
    }
    out += u'&';
    return k;
}

} // namespace

QString HtmlTextOf(QStringView written, HtmlReferencePlace place)
{
    const qsizetype n = written.size();
    auto special = [](QChar c) { return c == u'&' || c == u'\0'; };
    qsizetype i = std::find_if(written.begin(), written.end(), special) - written.begin();
    if (i >= n)
        return written.toString();
    QString out;
    out.reserve(n);
    out += written.first(i);
    while (i < n) {
        if (written[i] == u'\0') {
            out += QChar(0xFFFD);
            ++i;
        } else {
            i = DecodeReference(written, i, place, out);
        }
        const qsizetype next = std::find_if(written.begin() + i, written.end(), special) - written.begin();
        out += written.sliced(i, next - i);
        i = next;
    }
    return out;
}
