#pragma once
// Finding text in the active document: the find state shared by the find
// window, Find Next, the main window's find box and the global replace, and
// the search procedure they all call.
//
// Positions: the search works on the text as the text control returns it;
// the start position is the control's 0-based caret offset and a hit is
// reported as a 1-based position p, selected as selection start p - 1.
//
// A line break of the search text (CR LF, a lone CR or a lone LF) matches
// one line break of the text of any kind (core/LineBreaks): a text kept with
// its file's mixed line breaks is searched as its CR LF twin would be, and a
// hit across a break may be longer or shorter than the search text.

#include <QString>

struct FindState {
    QString FindText;        // the text of the current search (Find Next searches for it)
    QString LastFindText;    // the search text last typed; prefills the find window
    int FindMatchCase = 0;   // 1: letter case counts
    int FindDirection = 1;   // 1: down, 0: up
    int FindPosition = 0;    // selection start after the last search
    // True until the first search of a new find. It starts true: before any
    // search there is no hit to step past, and a word at the caret (at the
    // very start of the text) must be found.
    bool NewSearch = true;
    int FindDone = 0;        // 1 after a search that found nothing
    qsizetype ReplaceCount = 0;   // replacements of the Replace All in progress
    QString ReplaceMessage;  // its completion message
};

extern FindState findState;

inline const QString kFinishedSearching = QStringLiteral("Corvane has finished searching the document.");

// Where a search from the caret begins: one character on when the caret
// still stands on the last hit (FindPosition) of a search in progress.
int EffectiveSearchStart(int start, int findPosition, bool newSearch);

// An occurrence of a search text: its offset (-1: none) and its length in the text.
struct TextHit {
    qsizetype start = -1;
    qsizetype length = 0;
    bool found() const { return start >= 0; }
    bool operator==(const TextHit&) const = default;
};

// The 1-based position of the next occurrence of searchText in text, 0 when
// there is none; its length in the text goes to hitLength when given. Down (direction 1): the first occurrence at position s + 1
// or later; up (any other direction): the first of the positions s - 1,
// s - 2, ... 1 where it occurs; s is the effective start, and a line break
// counts as its CR LF twin does: a new search up from just after a lone CR
// or LF tries the match that begins with it first. Without matchCase
// letters are compared ignoring case, character for character. An empty
// search text is found nowhere, and no occurrence starts or ends between the
// CR and the LF of a line break: no selection can start or end there.
int FindInText(const QString& text, const QString& searchText, int start, int direction, bool matchCase,
               int findPosition, bool newSearch, qsizetype* hitLength = nullptr);

// The next occurrence of searchText in text, whole line breaks matched:
// down, the first at from or later; up, the last starting at from or
// earlier. Not found when there is none.
TextHit FindWholeHit(const QString& text, const QString& searchText, qsizetype from, bool down, Qt::CaseSensitivity cs);

// Searches the active document from the start offset in its text, selects
// the hit or tells the user that the search is over (the Replace All message
// while one runs), and updates FindDone, FindPosition and NewSearch.
void FindInDocument(int start, const QString& text, const QString& searchText, int direction, int matchCase);

// The end of a search that found nothing: FindDone becomes 1, the user is
// told (the Replace All message while one runs), FindPosition takes the
// active document's selection start and NewSearch becomes false.
void ReportSearchEnd();

// The find window's opening, as Find does it: the selected text, or the
// last search text wholly selected, goes into its Find box; NewSearch
// becomes true; then the modeless window "frmFindReplace" is shown through
// the dialog registry with DialogArg::FindText (core/DialogNames.h).
// False when that window is not there.
bool ShowFindWindow(const QString& selectedText);
