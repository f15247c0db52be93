#pragma once
// Find Next, Replace and Replace All on the active document, as the find
// window and the Edit menu run them, and the Replace All loop as plain
// functions over a text.
//
// Replace All repeats "search, replace the hit" until a search finds
// nothing. Its hits are worked out on the text as it was, in one pass: the
// first by the ordinary search rule (FindInText), each later one in the
// search direction from the occurrence just replaced, so that a replacement
// is never searched again. Upwards the next occurrence must end before the
// one just replaced, which ends the loop also when the replacement holds
// the search text.

#include "editor/FindState.h"

#include <QList>
#include <QString>

// The hits of a Replace All in the order it replaces them (down: ascending,
// up: descending), in the text as it was. The arguments are those of
// FindInText.
QList<TextHit> ReplaceAllHits(const QString& text, const QString& searchText, int start, int direction,
                              bool matchCase, int findPosition, bool newSearch);

// The text after every hit has been replaced. Where a copy meets the text
// beside it, a lone CR and a lone LF that would meet there are kept apart
// as the editor keeps them (LineBreaks::KeepMeetingBreaksApart).
QString ReplaceHits(const QString& text, QList<TextHit> hits, const QString& replacement);

// Where the caret stands after the last replacement of the loop: after the
// copy that replaced the last hit in the loop's order.
qsizetype CaretAfterReplaceAll(const QList<TextHit>& hits, qsizetype replacementLength);

// "Corvane has completed searching the document.  A total of  3 replacements
// were made": the count with one leading blank, no closing full stop.
QString ReplaceAllMessage(qsizetype count);

// The whole loop on a plain text: the new text, the count and the caret.
// Each copy of the replacement keeps the line breaks the user typed, each
// one (CR, LF or CR LF) made CR LF, so that a CR ending one copy and an LF
// starting the next stay two line breaks.
struct ReplaceAllResult {
    QString text;
    qsizetype count = 0;
    qsizetype caret = 0;   // the start when nothing was replaced
};
ReplaceAllResult ReplaceAllInText(const QString& text, const QString& searchText, const QString& replacement,
                                  int start, int direction, bool matchCase, int findPosition, bool newSearch);

// ---- on the active document --------------------------------------------

// Find Next of the find window: the text becomes FindText and LastFindText
// and is searched for from the active document's caret in the window's
// direction and letter-case setting.
void FindNextInDocument(const QString& searchText);

// Replace of the find window: a selection (whatever it holds) is replaced
// by the replacement; with nothing selected it searches as Find Next does.
void ReplaceInDocument(const QString& searchText, const QString& replacement);

// Replace All of the find window: every hit from the caret on in the
// search direction is replaced, as one undo step, and the user is told the
// count (or, when there was nothing to replace, that the search is over).
void ReplaceAllInDocument(const QString& searchText, const QString& replacement);

// F3: searches the active document for FindText, down and ignoring letter
// case; false when there is no search text (the caller opens the window).
bool FindNextFromMenu();
