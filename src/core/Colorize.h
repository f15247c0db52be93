#pragma once
// Tag colouring: a pass over a document's whole text that shows ordinary
// tags, table tags, comments, server-script blocks and quoted values each in
// a colour of its own (or the "#" comments of a CGI or Perl script).
//
// The colour runs are computed by plain scanners over the text; the pass
// applies them to the text control as styles in one styling call, which
// neither touches the undo history nor marks the document modified. While it
// runs, shared.ColorizingTags is 1, the event queue keeps running about every
// 10 ms, and Esc (shared.CancelColorizing) cancels it.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TextControl;

enum class ColorKind : std::uint8_t {
    Plain, Tag, Comment, Table, Asp, Quote,
    ScriptFirstLine,   // a "#!" line of a script: black and bold
    ScriptComment,     // a "#" comment of a script: grey
};

// Characters [start, start + length) take the kind's format. Runs come in
// ascending order and do not overlap; what no run covers is plain. (Positions
// are int, as everywhere in the text control.)
struct ColorRun {
    int start = 0;
    int length = 0;
    ColorKind kind = ColorKind::Plain;
    bool operator==(const ColorRun&) const = default;
};

// Which parts get colours of their own (the preference switches).
struct TagColorSwitches {
    bool comments = true;
    bool tables = true;
    bool asp = true;
    bool quotes = true;
    static TagColorSwitches FromPreferences();
};

// Scans a text for tag colours piece by piece, so that a pass can let the
// event queue run in between. The scanner reads code units: UTF-16 (Char =
// char16_t, positions as the text control counts them) or the UTF-8 bytes of
// the same text (Char = char, byte positions). Every character the rules look
// at is ASCII, so both give the same runs, counted in their own units. The
// text must outlive the scanner.
template <typename Char>
class BasicTagColorScanner {
public:
    BasicTagColorScanner(const Char* text, qsizetype length, TagColorSwitches switches)
        : s_(text), n_(length), switches_(switches) {}
    // Scans on until the position reaches stop (a tag or comment that begins
    // before stop is finished) and appends the runs found. True when the
    // whole text is done.
    bool Scan(qsizetype stop, std::vector<ColorRun>& runs);
    qsizetype Position() const { return pos_; }
    // Goes on over the rest of the same text, from the position on, found at
    // another address (the text control may have moved it): positions then
    // count from there.
    void Continue(const Char* rest, qsizetype length);

private:
    qsizetype commentEnd(qsizetype from);
    Char at(qsizetype i) const { return i < n_ ? s_[i] : Char(0); }
    void addRun(std::vector<ColorRun>& runs, qsizetype start, qsizetype end, ColorKind kind) const;

    const Char* s_;
    qsizetype n_;
    TagColorSwitches switches_;
    qsizetype pos_ = 0;
    // The last search for "-->": where it started and what it found (-1: none).
    bool commentKnown_ = false;
    qsizetype commentFrom_ = 0;
    qsizetype commentAt_ = -1;
};
using TagColorScanner = BasicTagColorScanner<char16_t>;

// The same for the "#" comments of a script: a "#!" line in black and bold
// (with its line break), any other "#" up to and with its line break in grey;
// a "#" on a last line without a line break stays plain.
template <typename Char>
class BasicScriptCommentScanner {
public:
    BasicScriptCommentScanner(const Char* text, qsizetype length) : s_(text), n_(length) {}
    bool Scan(qsizetype stop, std::vector<ColorRun>& runs);
    qsizetype Position() const { return pos_; }
    void Continue(const Char* rest, qsizetype length) { s_ = rest; n_ = length; pos_ = 0; }

private:
    const Char* s_;
    qsizetype n_;
    qsizetype pos_ = 0;
};
using ScriptCommentScanner = BasicScriptCommentScanner<char16_t>;

// The colour runs of a whole text.
std::vector<ColorRun> ComputeTagColorRuns(const QString& text, TagColorSwitches switches);
std::vector<ColorRun> ComputeScriptCommentRuns(const QString& text);

// Colours HTML-like text in the control with the tag, comment, table, ASP and
// quote colours (colour numbers), by the switches and fonts of the
// preferences (HTMLTagFont, Bold, CommentTagItalic). While the pass runs the
// control is hidden, the mouse pointer is the hourglass and the status text
// the wait message; afterwards the caret is back where it was with nothing
// selected and the status text is "Press F1 for Help". Esc cancels: what was
// coloured stays, the rest is plain and the caret goes to the start. Edits
// that other handlers make while the pass runs are coloured too, and their
// change is announced again once the pass is over, so that the document is
// marked modified. Does nothing for no control.
void ColorizeTags(TextControl* box, std::int32_t tagColor, std::int32_t commentColor, std::int32_t tableColor,
                  std::int32_t aspColor, std::int32_t quoteColor);

// Colours the "#" comments of the script in the active document, as
// ColorizeTags does; a cancelled pass leaves the caret where it was.
void ColorizeScriptComments();

// The same colourings for a text just set in a control (a page opened,
// created or imported), done as the text is shown: the control colours each
// line before it first shows or wraps it, and the rest between events, so
// that the page shows at once and can be typed in meanwhile. The colours are
// those of the whole pass, style for style; text typed before the colouring
// has reached it keeps the format it was typed in. Nothing is hidden, no
// wait message shows and there is nothing to cancel; a whole pass, or new
// text, takes its place.
void ColorizeTagsAsShown(TextControl* box, std::int32_t tagColor, std::int32_t commentColor, std::int32_t tableColor,
                         std::int32_t aspColor, std::int32_t quoteColor);
void ColorizeScriptCommentsAsShown(TextControl* box);

// For tests: the pass lets the event queue run after every given number of
// bytes of text instead of every 10 ms, and calls onYield each time just before.
// 0 and an empty function restore the normal pass.
void SetColorizeSliceForTesting(qsizetype bytes, std::function<void()> onYield = {});
