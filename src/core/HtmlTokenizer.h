#pragma once
// HTML read as a browser's tokenizer reads it (the HTML standard's
// tokenization), without building a tree: the start and end tags of a text
// with their attributes, and the text of the elements whose contents are no
// markup. One pass, in text order; nothing here needs a widget.
//
// - A tag opens at "<" followed by a letter ("</" and a letter for an end
//   tag). Its attributes are read in double, single or no quotes, with or
//   without blanks around "=", a "<" or ">" inside a quoted value being part
//   of the value. Of two attributes of one name (letter case ignored) the
//   first counts. A tag that the end of the text cuts off is no tag.
// - Comments are skipped whole: "<!--" to the first "-->" or "--!>" ("<!-->"
//   and "<!--->" are whole comments), "<!" or "<?" to the next ">" (a
//   DOCTYPE, a bogus comment), and "</" followed by neither a letter nor ">"
//   to the next ">". A comment that is never closed runs to the end.
// - The elements whose contents are no markup, as their start tag switches
//   the tokenizer in an HTML page:
//     TITLE, TEXTAREA                           text holding character references
//     STYLE, XMP, IFRAME, NOEMBED, NOFRAMES     raw text
//     SCRIPT                                    script text
//     PLAINTEXT                                 the rest of the text
//   Each runs to its own end tag ("</title" followed by a blank, "/" or ">"),
//   or to the end of the text. In a script, "<!--" followed by "<script"
//   hides the next "</script>" (the standard's escaped script text), so a
//   script ends exactly where a browser ends it.
// - NOSCRIPT is read as markup, as a browser without scripts reads it, so
//   that what a page offers such browsers is read too.
// - Inline SVG and MathML are read as a browser's tree builder reads them,
//   as far as they change what the tokenizer reads. For that the tokenizer
//   follows the elements of the page as the standard's tree builder keeps
//   them (HtmlOpenElements): its stack of open elements, with the page's
//   own HTML elements, and its list of active formatting elements, by the
//   rules of a body, a head, a table and its parts, its cells and caption
//   (the elements a start tag closes first, the end tags that close
//   nothing, formatting elements opened again and misnested ones moved), and
//   the DOCTYPE's quirks mode as far as a table in a paragraph needs it;
//   from the start of the page up to its last "<svg" or "<math" and on in
//   the SVG or MathML open there (no tag after them is any but HTML's), and
//   on a page without either not at all; and late: following them waits
//   until a choice in SVG or MathML needs them (HtmlForeignSkim), and then
//   catches up, reading that stretch of the page again.
//   Inside SVG and MathML (foreign content) no tag switches to the element
//   texts above: a <title>, <style>, <script> or any other of them is an
//   element whose contents are markup, and one written self-closed
//   ("<title/>") holds nothing, as any element there; "<![CDATA[" runs to
//   "]]>" (in HTML it is a bogus comment). Each element is of the language
//   of the one it stands in (an <svg> inside MathML is MathML's), and its end
//   tag closes the nearest open element of its name there.
// - HTML is read again, and HTML's elements open, inside the elements that
//   hold it: SVG's <foreignObject>, <desc> and <title>; MathML's <mi>, <mo>,
//   <mn>, <ms> and <mtext> (but for an <mglyph> or <malignmark> in them)
//   and an <annotation-xml> whose ENCODING is "text/html" or
//   "application/xhtml+xml" (any <annotation-xml> takes an <svg> as HTML).
//   That HTML is read by the same rules as the page's: a table tag (<td>,
//   <tr>, <caption>...) there is ignored outside a table, and in one ends
//   the cell or the part of the table, and the SVG or MathML in it.
// - Foreign content ends where its <svg> or <math> is closed: at its end
//   tag, at a start tag that only HTML has (<b>, <br>, <div>, <p>, <span>,
//   <table>... and <font> with COLOR, FACE or SIZE) or an </p> or </br>,
//   each of which closes the SVG and MathML elements back to the nearest
//   HTML, or at an end tag that names none of its elements and that HTML's
//   rules take to close an element of the page open around it: one "in
//   scope" (the walk down the open elements stops at a table, a cell, an
//   <object>..., at SVG's <foreignObject>, <desc> and <title> and at
//   MathML's <mi>...<mtext> and <annotation-xml> whatever its ENCODING; a
//   list item's at <ul> and <ol> too), one met before any special element
//   (a <p>, a <div>, a cell...), a formatting element of the list. Such an
//   end tag of an element that is not open, or not in that scope, closes
//   nothing, as in a browser. A self-closed <svg> or <math> opens none.
// - Where the reading cannot tell what a browser holds open, foreign
//   content stays open (its own end tag ends it), since ending it wrongly
//   can hide the rest of the page in an HTML <title> or <style>: inside a
//   <select> or a <template> (whose contents browsers read differently),
//   under a DOCTYPE whose quirks mode is not known here when a table stands
//   in a paragraph, at an end tag of a name SVG writes in mixed case
//   ("</foreignObject>", "</linearGradient>"...; some browsers compare it as
//   written), past the 64th formatting element open at once (<b>, <font>...:
//   the earliest are no longer followed), and on pages that lose the reading
//   (a frameset, misnesting whose following would take more steps than
//   HtmlOpenElements::kWorkPerCharacter a character of the text).
//
// Positions count the characters of the text given: a page held one
// character per byte gives byte positions. Names and values are given as
// written; HtmlTextOf decodes a value or an element's text as a browser
// holds it.

#include "core/HtmlForeignSkim.h"
#include "core/HtmlOpenElements.h"
#include "core/HtmlToken.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>

// How much of the page the tokenizer follows: its open elements, as above;
// the same at every tag, where the first defers following them while
// nothing read depends on them (for comparing the two); or its tags alone,
// each read as HTML's and none switching to SVG or MathML (what reading the
// tags costs without following the elements).
enum class HtmlReading : quint8 { FollowingElements, FollowingElementsAtEveryTag, TagsAlone };

class HtmlTokenizer {
public:
    explicit HtmlTokenizer(QStringView text, HtmlReading reading = HtmlReading::FollowingElements);

    // The next tag or element text; false at the end of the text.
    bool Next(HtmlToken& token);

    QStringView Text() const { return text_; }
    // The open elements followed so far (their work, for measuring it).
    // Following them is deferred while nothing read depends on them: they
    // catch up, reading the page again from where they were last followed,
    // where a choice in SVG or MathML needs them (HtmlForeignSkim).
    const HtmlOpenElements& OpenElements() const { return open_; }
    QStringView NameOf(const HtmlToken& token) const { return text_.sliced(token.nameStart, token.nameEnd - token.nameStart); }
    QStringView NameOf(const HtmlAttribute& a) const { return text_.sliced(a.nameStart, a.nameEnd - a.nameStart); }
    // The value as written (empty for an attribute without one).
    QStringView ValueOf(const HtmlAttribute& a) const
    {
        return a.HasValue() ? text_.sliced(a.valueStart, a.valueEnd - a.valueStart) : QStringView();
    }
    // Whether the tag (or the element whose text it is) has the name, given
    // in lower case; ASCII letters are compared without their case.
    bool Is(const HtmlToken& token, QLatin1StringView lowerName) const;
    // The first attribute of the name (lower case) in the tag; null when none.
    const HtmlAttribute* Find(const HtmlToken& token, QLatin1StringView lowerName) const;

private:
    bool readTag(HtmlToken& token, qsizetype open, qsizetype nameStart, bool endTag);
    // After a start tag: the text of its element comes next, if it holds text only.
    void setPending(const HtmlToken& token, HtmlElementText text)
    {
        pending_ = text;
        if (text != HtmlElementText::None) {
            pendingNameStart_ = token.nameStart;
            pendingNameEnd_ = token.nameEnd;
        }
    }
    // What the element of a start tag read as HTML holds, by its name alone.
    HtmlElementText elementTextByName(const HtmlToken& token) const;
    qsizetype elementTextEnd(qsizetype from) const;
    // The text since the last token or markup, up to 'to'.
    void characters(qsizetype to);

    // Whether the elements are followed at 'at': up to the last start tag
    // that may open SVG or MathML, and on in them to their end. Before the
    // first such tag they are followed too (what is open there counts), and
    // on a page without one not at all, each tag then read as HTML's.
    // While following is deferred, the skim notices each <svg> and <math> as
    // it comes, and the elements are taken to be followed to the end: past
    // the last of them every tag is read as HTML's either way. Where they
    // are followed at every tag, the last such tag is looked for once, the
    // first time it counts; while catching up it never does (the stretch
    // read again ends in the SVG or MathML that the skim kept open).
    bool followingAt(qsizetype at)
    {
        if (following_ && !deferring_ && !rereading_ && !open_.ForeignOpen() && at > lastForeignStart())
            following_ = false;
        return following_;
    }
    // Where the last "<svg" or "<math" stands (-1 for none), looked for once.
    qsizetype lastForeignStart();
    // A tag while following the elements is deferred: false when a choice
    // needs them.
    bool skimTag(HtmlToken& token, bool endTag);
    // The open elements catch up: the page read again from where they were
    // last followed, following them, up to 'to' (a tag's "<").
    void followUpTo(qsizetype to);
    // Following is deferred again from here: the watch starts where the open elements are.
    void syncHere();
    // The tags read as HTML's while following is deferred are noted, and
    // given to the watch only when HTML within SVG or MathML asks whether
    // the page was calm where they began (most pages never ask).
    void noteTag(const HtmlToken& token, bool endTag)
    {
        const qsizetype length = token.nameEnd - token.nameStart;
        if (!HtmlCalmWatch::Watches(text_.utf16() + token.nameStart, length))
            return;
        if (watchAsRead_) {
            if (calm_.Calm())
                watch(token.nameStart, length, endTag);
            return;
        }
        if (noted_.size() < noted_.capacity() && token.nameEnd <= qsizetype(UINT32_MAX))
            noted_.push_back(NotedTag{quint32(token.nameStart), quint8(length), endTag});
        else
            noteTagSlowly(token, endTag);
    }
    void noteTagSlowly(const HtmlToken& token, bool endTag);
    // The HtmlElements::Tag number of the name of 'length' characters at 'nameStart'.
    quint8 tagOf(qsizetype nameStart, qsizetype length) const
    {
        HtmlElements::PackedName packed;
        const bool ascii = HtmlElements::PackName(text_.utf16() + nameStart, length, text_.size() - nameStart, packed);
        return HtmlElements::TagByte(ascii ? HtmlElements::KnownTag(packed) : HtmlElements::Tag::Other);
    }
    // The tag whose name is 'length' characters at 'nameStart', given to the watch.
    void watch(qsizetype nameStart, qsizetype length, bool endTag)
    {
        calm_.Tag(nameStart, nameStart + length, tagOf(nameStart, length), endTag);
    }
    bool calmWhereForeignBegan();

    // Where the tokenizer stands between two tokens.
    struct Place {
        qsizetype at;
        qsizetype textFrom;
        HtmlElementText pending;
        qsizetype pendingNameStart;
        qsizetype pendingNameEnd;
        bool following;
    };
    Place place() const { return {at_, textFrom_, pending_, pendingNameStart_, pendingNameEnd_, following_}; }

    QStringView text_;
    HtmlOpenElements open_;
    HtmlForeignSkim skim_;
    bool following_;
    bool mayDefer_;            // FollowingElements: following the elements may be deferred
    bool deferring_ = false;   // it is: skim_ keeps the SVG and MathML opened since synced_
    bool rereading_ = false;   // the open elements catch up (followUpTo)
    Place synced_{};           // where the open elements were last followed
    qsizetype skimmedTags_ = 0;   // the tags read since synced_
    qsizetype reread_ = 0;     // the characters read again so far
    qsizetype stopAt_ = -1;    // while catching up: where to stop
    // While following is deferred: whether the skim may read the HTML within SVG and MathML.
    HtmlCalmWatch calm_;
    struct NotedTag {
        quint32 nameStart;        // pages past 4 G characters are never noted
        quint8 nameLength;        // the watch looks at no name past 10 characters
        bool endTag;
    };
    std::vector<NotedTag> noted_;   // since synced_
    size_t watched_ = 0;            // of them, those given to the watch
    bool notesLost_ = false;        // more than kNotedAtMost since synced_
    // HTML within SVG or MathML has asked on this page: the tags go to the watch as they are read.
    bool watchAsRead_ = false;
    static constexpr size_t kNotedAtMost = size_t(1) << 20;
    // The last "<svg" or "<math", in any letter case; kNotLookedFor until it counts.
    static constexpr qsizetype kNotLookedFor = -2;
    qsizetype lastForeignStart_ = kNotLookedFor;
    qsizetype at_ = 0;
    qsizetype textFrom_ = 0;   // where the text not yet given to open_ begins
    // After the start tag of an element that holds no markup: its text comes
    // next, to the end tag of the element's name.
    HtmlElementText pending_ = HtmlElementText::None;
    qsizetype pendingNameStart_ = 0;
    qsizetype pendingNameEnd_ = 0;
};

// Whether the text (a name as written) is lowerName, ASCII letters compared
// without their case and nothing else folded, as the standard compares names.
bool HtmlNameIs(QStringView name, QLatin1StringView lowerName);

// Where character references stand, for their one difference: in an
// attribute's value a named reference without its ";" that is followed by
// "=" or a letter or digit is left as written ("?a=1&copy=2").
enum class HtmlReferencePlace { Attribute, Text };

// A value or an element's text as a browser holds it: character references
// decoded by the standard's rules (the named ones of its table, the longest
// that fits, some without ";"; numeric ones with or without ";", 0, a
// surrogate or a number beyond Unicode as U+FFFD, 128 to 159 as
// Windows-1252 reads them), and NUL as U+FFFD. The text is the value's
// characters themselves, not bytes (decode a page's bytes first).
QString HtmlTextOf(QStringView written, HtmlReferencePlace place);
