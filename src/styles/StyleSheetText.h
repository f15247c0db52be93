#pragma once
// Reading style rules out of a page or a style sheet into the style model,
// laying declarations out, and writing one rule back into the page.
//
// No CSS grammar is parsed: a rule is a name, "{", declarations separated by
// ";" and "}". A name counts as a rule's name only where a selector can start
// (the start of the text, after white space, "{", "}", ";", ",", ">" or the
// end of a comment "*/") and only when nothing but white space stands between
// it and its "{"; in a page, only inside its STYLE blocks. So writing "P"
// never touches ".top", and writing "A" never touches "#navA" or "A:hover".
// Positions are full-size; a line break is CR LF.

#include <QList>
#include <QString>
#include <QStringList>

class StyleRule;

// True when a document of this caption is a style sheet (its rules are its
// whole text): the caption ends in ".css", letter case counting.
bool IsStyleSheetCaption(const QString& caption);

// The style-sheet text of a document: its whole text for a style sheet,
// otherwise what stands between the start tag and the end tag of its first
// STYLE block ("" when there is none, or it is not closed).
QString GetStyleSheetText(const QString& caption, const QString& text);
// The same for the active document ("" when there is none).
QString GetStyleSheetText();

// The declarations of the rule of that name (letter case ignored), tabs and
// line breaks removed, blanks kept; "" when the sheet has no such rule.
QString GetStyleFromText(const QString& name, const QString& sheet);

// Splits a length into its number and its unit, both trimmed. Digits and a
// decimal point are numeric, a minus sign only as the first character. A value
// that starts with something else is all unit ("x-large", "auto", "bold").
void SplitValueAndUnit(const QString& value, QString& unit, QString& number);

// Cleans declarations (CR, LF and tabs removed, "; " made ";") and lays them
// out: 0 on one line; 1 each on its own line after CR LF and four blanks,
// ending with CR LF and four blanks (the manager's display); 2 each on its own
// line indented by a tab, without a line break after the last (for the page).
QString FormatStyleDefinition(const QString& text, int format);

// Adds a style of that name to PageStyles with its fields read from the
// declarations; CurrentStyle refers to it. Returns it, or nothing when
// PageStyles is missing or already holds the name (it is then unchanged).
StyleRule* ParseStyleDefinition(const QString& name, const QString& text);

// Reads every rule of a style-sheet text in order into PageStyles (a second
// rule of a name already held is not stored) and returns the names in the
// order read, repeated names included. A "{" without a "}" ends the reading.
QStringList ReadStyleRules(const QString& sheet);

// One replacement in a text: the characters from start (0-based) on, length
// of them, are replaced by text.
struct TextEdit {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    bool operator==(const TextEdit&) const = default;
};

// The edits that write (or, with isDelete, remove) one rule, each to be made
// on the text as the edits before it left it. A page (isWebPage) without a
// STYLE block gets one first (before "</HEAD>", else after the HTML start
// tag, else at the start of the text); a new rule becomes the first of the
// block, or is appended to a style sheet. A found rule has its braces
// replaced, keeping the page's own letters of the name; a rule whose "{" has
// no "}" is left as it is and nothing is written.
QList<TextEdit> StyleRuleEdits(const QString& text, const QString& name, const QString& declarations,
                               bool isWebPage, bool isDelete);
QString ApplyTextEdits(QString text, const QList<TextEdit>& edits);

// The rule written into a text, for callers that hold the text themselves.
QString WriteStyleToText(const QString& text, const QString& name, const QString& declarations, bool isWebPage,
                         bool isDelete);

// Writes the rule into the active document, through its selection as a user
// would edit; the undo buffer is kept and nothing is coloured. The caret and
// selection the user had are put back, moved with the text before them.
void WriteStyleToPage(const QString& name, const QString& declarations, bool isWebPage, bool isDelete);
