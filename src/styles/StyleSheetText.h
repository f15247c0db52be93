#pragma once
// Reading style rules out of a page or a style sheet into the style model,
// laying declarations out, and writing one rule back into the page.
//
// No CSS grammar is parsed, but the style list and the writer read a sheet
// the same way, rule by rule in one walk: a rule is a selector, "{",
// declarations separated by ";" and "}". Comments are skipped whole (a brace
// or ";" inside one is no rule's). A rule's selector is the whole text since
// the previous rule's "}", an at-rule's ";" or an outer "{", without comments
// and without the markers that hide a style block from old browsers ("<!--",
// "-->"), every run of white space (line breaks too) one blank: "H1," and
// "P" on two lines are the rule "H1, P", never a rule "P". A rule is found by
// its whole selector, so writing "P" never touches ".top", "DIV P" or
// "A:hover". In a page, the rules are those of its STYLE blocks, all of them,
// for reading and for writing alike. Positions are full-size; a line break
// is CR LF.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class StyleRule;

// True when a document of this caption is a style sheet (its rules are its
// whole text): the caption ends in ".css", letter case counting.
bool IsStyleSheetCaption(const QString& caption);

// A document's text and the parts of it that hold its rules, [from, to):
// the whole text of a style sheet; in a page, the contents of every STYLE
// block, from after its start tag to its end tag (to the end of the text
// when it has none), read as a browser reads the page (core/HtmlTokenizer):
// a STYLE tag inside a comment, an attribute's value or a script's text
// opens no block, nor does an inline SVG's STYLE, which is the picture's
// (its contents are markup). A page without a STYLE block has none.
struct StyleSheet {
    QString text;
    QList<std::pair<qsizetype, qsizetype>> blocks;
    // The text of each part, in order.
    QStringList blockTexts() const;
};
StyleSheet GetStyleSheet(const QString& text, bool isWebPage);

// The declarations of the rule of that selector (letter case ignored, white
// space as in the list), tabs and line breaks removed, blanks kept; "" when
// the sheet has no such rule, or its "{" has no "}". The first such rule counts.
QString GetStyleFromText(const QString& name, const StyleSheet& sheet);
// The same in a text that is a style sheet as a whole.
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

// Reads every rule of a sheet in order into PageStyles (a second rule of a
// name already held is not stored) and returns the selectors in the order
// read, repeated ones included. A "{" without a "}" ends the reading of its
// part.
QStringList ReadStyleRules(const StyleSheet& sheet);
// The same for a text that is a style sheet as a whole.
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
// on the text as the edits before it left it. The rule is the one
// GetStyleFromText and ReadStyleRules read under the name, in the same parts
// of the text. A page (isWebPage) without a STYLE block gets one first
// (before its HEAD end tag, else after its HTML start tag, else at the start
// of the text, each found as a browser reads the page); a new rule becomes the first of the first block, or is appended to
// a style sheet. A found rule has its braces replaced, keeping the page's own
// writing of the selector; deleting takes the selector (from its first
// character), the braces and the declarations. A rule whose "{" has no "}" is
// left as it is and nothing is written. In a page, a "</style" in the name or
// the declarations is written "<\/style" (the same to CSS), so that it cannot
// end the STYLE block.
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
