#pragma once
// The procedures through which commands and dialogs write markup into the
// active document, and the tag-case rule they apply.
//
// Markup generators write tag and attribute names in upper case. When the
// lower-case tag preference is on (prefs.TagCase 0) the markup is lower-cased
// on insertion by one rule, LowerCaseMarkup.

#include <QString>

// The tag-case rule on a piece of markup. Inside tags, tag names, attribute
// names and values (quoted or not) are lower-cased, except the values of
// attributes that hold an address, a file, anchor or class name, script code
// or the user's own text (href, src, name, id, class, alt, title, value,
// style, every on... event and the like), which keep their case. Text between
// tags, comments, the content of SCRIPT and STYLE elements, server script
// blocks ("<%...%>") and processing instructions are left as written; in a
// declaration ("<!DOCTYPE ...>") the keywords are lower-cased and quoted
// strings kept.
QString LowerCaseMarkup(const QString& markup);

// The markup as it is to be inserted: unchanged when asIs is true or the tag
// case is upper, else through LowerCaseMarkup.
QString ApplyTagCase(const QString& markup, bool asIs = false);

// One attribute in the chosen tag case: the name (which carries its leading
// blank and its "=", such as " bgcolor=") cased, then the value in double
// quotes as QuotedAttributeValue writes it.
QString FormatAttribute(const QString& name, const QString& value);

// A user's value as it goes between the double quotes of the named attribute
// (the name with or without its blanks and "=", any letter case). Hand coders
// type entities and tags on purpose, so the value is written as typed, except
// that a double quotation mark, which would end the attribute, is written
// "&quot;", or "%22" when the attribute holds an address (href, src, lowsrc,
// dynsrc, background, action, codebase, archive, data, longdesc, cite).
// Every generator that writes a typed value into a double-quoted attribute
// goes through here (or through FormatAttribute).
QString QuotedAttributeValue(QStringView attribute, const QString& value);

// An attribute's value as the user typed it, read from a tag: "&quot;" (any
// letter case) becomes a double quotation mark again; everything else,
// "%22" included, stays as it stands.
QString TypedAttributeValue(const QString& value);

// The text with every backslash and the string's quotation mark escaped
// ("\\", "\'"), so that it stays one string between those marks in a
// script, and "</" written "<\/", so that it never ends the SCRIPT element.
// A script inside a double-quoted attribute (an event handler) must not end
// the attribute either: with insideQuotedAttribute a double quotation mark
// is written "&quot;" as well.
QString EscapeForScriptString(const QString& text, bool insideQuotedAttribute = false, QChar quote = u'\'');

// Typed text as it goes between the tags of an element that only its own end
// tag ends (TEXTAREA, TITLE, IFRAME): an end tag of that element inside the
// text ("</" and the name, any letter case) is written "&lt;/", which a
// browser shows as "</" but does not take for the end of the element (as "</"
// in a script string is written "<\/"). Everything else stays as typed.
QString TextInsideElement(const QString& text, QLatin1StringView element);

// Replaces the active document's selection with the text in the chosen tag
// case (unchanged with asIs), gives it the focus and ends any Edit Tag mode.
// Undo afterwards takes back exactly this insertion.
void InsertTag(const QString& text, bool asIs);

// With nothing selected inserts both texts and leaves the caret between them;
// with a selection wraps it and selects it again; while an existing tag is
// being edited (shared.EditTagMode 1) replaces the selected tag with the
// start text alone. Remembers both texts for the Repeat command.
void InsertTagPair(const QString& startText, const QString& endText, bool asIs);

// Puts the body part at the caret when it lies inside the body, else directly
// after the BODY start tag preceded by two line breaks; puts the head part,
// in black, before "</HEAD>", or into a new HEAD section after the HTML start
// tag (at the start of the text when there is none). While an existing tag
// is being edited (shared.EditTagMode 1) the body part replaces the selected
// tag wherever it stands. Both arguments may be
// rewritten with the prefixed or wrapped form that was inserted. Returns
// false, changing nothing, when there is a body part but no "<BODY" in the text.
bool InsertHeadAndBodyCode(QString& headCode, QString& bodyCode);

// InsertHeadAndBodyCode for markup a user has confirmed in a dialog: a text
// without a BODY start tag (a fragment, an include file) gets the body part
// in place of the selection rather than nothing, and the head part as
// InsertHeadAndBodyCode puts it. One Undo takes back both parts.
void InsertHeadAndBodyCodeAnywhere(QString& headCode, QString& bodyCode);

// Where InsertHeadAndBodyCode puts a head part in a text, and what it inserts
// there: before "</HEAD>", else a new HEAD section after the HTML start tag,
// else one at the start of the text. headCode becomes the wrapped form when a
// new HEAD section is made.
struct HeadInsertion {
    qsizetype position = 0;
    QString text;
};
HeadInsertion HeadCodeInsertion(const QString& text, QString& headCode);

// Empties the undo buffer of the active document's text control.
void EmptyUndoBuffer();

// The offset directly after the ">" of the first HTML start tag (any letter
// case, attributes allowed), or -1 when the text has none.
qsizetype HtmlStartTagEnd(const QString& text);

// The offset of the first ">" from the given offset on that is not inside a
// quoted value (single or double quotes), or -1.
qsizetype QuotedTagEnd(const QString& text, qsizetype from = 0);
