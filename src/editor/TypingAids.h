#pragma once
// What makes typing markup by hand pleasant: Tab and Shift+Tab indent and
// outdent a block of lines, Enter keeps the indentation of the line before,
// Ctrl+Space types a non-breaking space, Ctrl+comma the ASP delimiters, and
// the typing colour follows tags and quoted values as they are typed.
//
// The rules are plain functions on texts and positions (UTF-16 code units of
// QString, or the UTF-8 bytes the text control stores: every character they
// look at is ASCII, so both give the same answer in their own units). The
// TypingAids object drives them from a document window's key and mouse events.

#include "core/LineBreaks.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Document;
class QMenu;
class QKeyEvent;
class QMouseEvent;
class TextControl;

// ---- plain rules ---------------------------------------------------------

// The number of apostrophes and double quotes in the text.
int CountQuotesInString(const QString& text);

// What a quote typed at the caret does: nothing special outside a tag; inside
// a tag (the last "<" before the caret comes after the last ">") it opens a
// value when the tag text before the caret holds an even number of quotes,
// and closes one when it holds an odd number.
enum class QuoteRole { OutsideTag, OpensValue, ClosesValue };

template <typename Char>
QuoteRole QuoteRoleAt(const Char* text, qsizetype caret)
{
    int quotes = 0;
    for (qsizetype i = caret - 1; i >= 0; --i) {
        const Char c = text[i];
        if (c == Char('>'))
            return QuoteRole::OutsideTag;
        if (c == Char('<'))
            return quotes % 2 == 0 ? QuoteRole::OpensValue : QuoteRole::ClosesValue;
        if (c == Char('"') || c == Char('\''))
            ++quotes;
    }
    return QuoteRole::OutsideTag;
}
QuoteRole QuoteRoleAt(const QString& text, qsizetype caret);

// The start of the line holding the position: just after the last line
// break (core/LineBreaks) that lies wholly before it; 0 when there is none.
qsizetype LineStartBefore(const QString& text, qsizetype position);

// Tab acts on a block when the selected text holds a line break; otherwise
// the key types a tab.
bool IsBlockSelection(const QString& selected);

// A block (from the start of the selection's first line to the end of the
// selection) indented or outdented:
// - indent: a tab at the start, and one after every line break in the block,
//   so that a block ending with its last line's break also gives the line
//   after it a tab;
// - outdent: the first line loses a leading tab, and every later line of the
//   block loses one where it has one.
// The styles, one per code unit when given, are carried along; an inserted
// tab takes the style of the unit before it. selectionLength is where the
// selection ends: the block's lines, without a tab given to the next line.
// cuts: where in the new text a tab was taken out after a line break (the
// two sides may be line breaks that would join; TextControl keeps them apart).
template <typename Str>
struct ShiftedBlock {
    Str text;
    QByteArray styles;
    qsizetype selectionLength = 0;
    std::vector<qsizetype> cuts;
};

template <typename Str>
ShiftedBlock<Str> ShiftBlock(const Str& block, bool outdent, const QByteArray& styles = {})
{
    using Unit = typename Str::value_type;
    const Unit tab = Unit(u'\t');
    const qsizetype n = block.size();
    const bool styled = styles.size() == n;
    ShiftedBlock<Str> out;
    out.text.reserve(n + (outdent ? 0 : n / 8 + 2));
    if (styled)
        out.styles.reserve(out.text.capacity());
    auto put = [&](Unit unit, char style) {
        out.text.append(unit);
        if (styled)
            out.styles.append(style);
    };
    auto styleOf = [&](qsizetype i) { return styled && i >= 0 && i < n ? styles[i] : char(0); };
    auto breakEndsAt = [&](qsizetype i) { return LineBreaks::EndsAt(block, i); };

    qsizetype i = 0;
    if (outdent) {
        if (n > 0 && block[0] == tab)
            i = 1;
        for (; i < n; ++i) {
            put(block[i], styleOf(i));
            if (breakEndsAt(i) && i + 1 < n && block[i + 1] == tab) {
                ++i;
                out.cuts.push_back(out.text.size());
            }
        }
        out.selectionLength = out.text.size();
        return out;
    }
    put(tab, styleOf(0));
    for (; i < n; ++i) {
        put(block[i], styleOf(i));
        if (breakEndsAt(i))
            put(tab, styleOf(i));
    }
    out.selectionLength = out.text.size() - (breakEndsAt(n - 1) ? 1 : 0);
    return out;
}

// The block operation on a whole text with its selection: the new text and
// the new selection, from the start of the block's first line. A selection
// that is no block leaves everything as it is.
struct TextAndSelection {
    QString text;
    int selStart = 0;
    int selLength = 0;
};
TextAndSelection ShiftSelectedLines(const QString& text, int selStart, int selLength, bool outdent);

// The number of tabs with which the line begins.
template <typename Char>
int LeadingTabs(const Char* line, qsizetype length)
{
    int tabs = 0;
    while (tabs < length && line[tabs] == Char('\t'))
        ++tabs;
    return tabs;
}

// What Enter inserts at the caret, standing just after the new line break:
// as many tabs as the line before begins with.
QString AutoIndentText(const QString& text, int caret);

// The typing colours: before "<" and the ASP delimiters (tag), before a quote
// that opens a value (quote), after the quote that closes it (after-quote).
// With tag colouring on they are the colours of the whole-document pass, so
// that what is typed looks as it will after the next pass; with it off,
// everything is typed in black. After ">" the typing colour is black.
struct TypingColors {
    std::int32_t tag = 0;
    std::int32_t quote = 0;
    std::int32_t afterQuote = 0;
    static TypingColors FromPreferences();
};

// ---- the document window's handlers -------------------------------------

// Watches a document window's text control: keys, focus, the mouse. One per
// window, a child of it, installed by the window; the document's caption
// chooses the typing colours, and a right click pops up the context menu.
class TypingAids : public QObject {
    Q_OBJECT
public:
    // showCaretLine puts the caret's line into the status bar, after a key
    // or a click has moved it.
    TypingAids(TextControl* box, const Document& document, QMenu* contextMenu, std::function<void()> showCaretLine,
               QObject* parent);

    // True between the key-down of a quote that closes a quoted value inside
    // a tag and the moment the quote has been typed.
    bool QuoteClosed = false;

    // Tab with a block selected: indents (or with outdent, outdents) its
    // lines and selects them; false, changing nothing, when the selection is
    // no block.
    bool ShiftBlockOfLines(bool outdent);
    // After Enter: the leading tabs of the line before, at the caret.
    void AutoIndent();
    // The typing colour for what is typed next at the caret.
    void SetTypingColor(std::int32_t color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyDown(QKeyEvent* event);
    void keyUp(QKeyEvent* event);
    bool mouseEvent(QMouseEvent* event);
    // Lets the control handle the key now, so that what follows sees its effect.
    void forward(QKeyEvent* event);

    const Document& document_;
    std::function<void()> showCaretLine_;
    QMenu* popupMenu;
    TextControl* textBox;
    bool forwarding_ = false;
};
