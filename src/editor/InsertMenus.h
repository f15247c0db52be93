#pragma once
// The commands of the Insert and Format menus (and the two of the Tools menu
// that insert markup) that do more than insert one tag or tag pair.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <utility>

class DocumentWindow;

// The page the Frame Wizard starts from: the HTML 4.0 Frameset document type,
// HTML, HEAD with the title, the creation comment, four empty lines for the
// frameset and the end tag. Always in upper case.
QString FramesetPageText(const QString& title, const QDateTime& now);
// Where the frameset goes: this many characters before the end of the page,
// the start of the first empty line after the comment.
inline constexpr int kFramesetCaretFromEnd = 15;

// Frame Wizard: a new maximised untitled page holding the frameset page,
// coloured and not modified, the caret on its first empty line; then the
// frame chooser.
void StartFrameWizard();

// The start and end tags of an alignment for the value "Left", "Center",
// "Right" or "Justify": DIV with useDiv, else P. With lower-case tags the
// value is written in lower case too: it is a keyword, not a name.
std::pair<QString, QString> AlignmentTags(const QString& value, bool useDiv, bool upperCase);
// Wraps the selection in the alignment of the value, as the preferences say.
void InsertAlignment(const QString& value);

// A line-break tag; with the line-break preference the text goes on on a new
// line after it, in one insertion, so that one Undo takes both back.
void InsertLineBreak(const QString& tag);

// Horizontal Line: the line dialog when the preference asks for it and it is
// part of the program, else a bare line.
void InsertHorizontalLine();

// Inserts what a dialog handed back (DialogArg::HandedBackCodeOf), unless
// both parts are empty. A page without a BODY start tag gets the body part at
// the caret.
void InsertHandedBackCode(const QVariant& handedBack);

// Repeat Last Command: the last tag pair again; nothing before the first.
void RepeatLastTags();

// Refresh Tag Colors: the whole document coloured again (script comments for
// a CGI or Perl script), whether or not colouring is on in the preferences.
void RefreshTagColors(DocumentWindow& form);
