#pragma once
// Edit Tag: finding the tag before the caret, telling its kind, and reading
// its attributes. Every dialog that Edit Tag opens reads the tag it is handed
// (the tag's text with or without its "<", up to and including its ">")
// through ParseTag; there is no other reader of attributes.

#include <QList>
#include <QString>

// ---- reading attributes ------------------------------------------------------

struct TagAttribute {
    QString name;    // as written
    QString value;   // without its quotes, "&quot;" read as a double quotation
                     // mark (TypedAttributeValue); "" for an attribute without a value
    QString text;    // the whole attribute as written, name through value
};

// The attributes of the start tag, in order; the reading stops at the tag's
// ">" (so the text of a link element is not read). A name starts after
// white space; a value runs to its closing quote (single or double), or,
// unquoted, to the next white space or the tag's ">"; a quote left open runs
// to the end of the tag, its final ">" left out. Blanks around "=" are allowed.
QList<TagAttribute> TagAttributes(const QString& tagText);

// The value of the tag's attribute, given with its "=" ("SRC=", "WIDTH="):
// the value of the first attribute of that name, letter case ignored, or ""
// when the tag has none. Only a whole name matches: "SRC=" does not read
// LOWSRC, nor "LINK=" VLINK.
QString ParseTag(const QString& tagText, const QString& attribute);

// The attributes whose names are not in the list (letter case ignored), each
// with one leading blank, as they were written.
QString OtherAttributes(const QString& tagText, const QStringList& known);

// Whether the start tag reads cleanly, so that a dialog can show it and write
// it back without changing anything it did not show: every quoted value is
// closed and followed by white space, "/", ">" or the end; every name is a
// name (no quotation mark, "<" or stray "="); no name comes twice. A tag
// written with a bare double quotation mark inside a double-quoted value does
// not.
bool TagReadsCleanly(const QString& tagText);

// ---- selecting the tag ----------------------------------------------------

// The offset of the ">" that ends the tag whose "<" is at lt: the first ">"
// outside a quoted value. A quote is left open when no quote closes it, or
// when the value would reach over a "<" and the tag does not go on properly
// after its closing quote (white space, "/" or ">"); the tag then ends at the
// first ">". -1 when no ">" follows.
qsizetype TagEnd(const QString& text, qsizetype lt);

// The kind of tag Edit Tag can hand to a dialog, from the start of the tag's
// text: "IMG", "APPLET", "PARAM", "A" (a link: "A HREF" with exactly one
// blank), "BODY", "FONT", "HR", tested in that order, letter case ignored;
// "" for any other tag.
QString EditTagKind(const QString& tagText);

// What Edit Tag selects for a caret offset in a text.
struct TagAtCaret {
    qsizetype start = -1;   // offset of the "<"; -1: nothing to select
    qsizetype length = 0;   // "<" through ">" (a link: through the ">" of its "</A>")
    QString tagText;        // after the "<" through the last ">" selected
    QString kind;           // as EditTagKind; "" for a tag of another kind
};

// The tag whose "<" is the last one before the caret (a caret just after a
// tag, or in the text after it, takes that tag); a "<" inside a quoted value
// belongs to the tag that holds the value. A link is widened to its "</A>",
// letter case ignored. Nothing (start -1) for an empty text, a caret
// at the start, no "<" before the caret, a "<" without a ">" after it, or a
// link start tag without an "</A>" after it.
TagAtCaret FindTagAtCaret(const QString& text, qsizetype caret);
