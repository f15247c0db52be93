#pragma once
// The texts that the main window's toolbars, find box and status bar write,
// as plain functions.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The frameset page that the Frames button starts: fourteen lines with CR LF
// between them, the title in line 6, the creation comment in line 9 and
// lines 10 to 13 empty.
QString FramesetSkeleton(const QString& title, const QDateTime& now);

// The caret offset at the start of the tenth line of a text (the first empty
// line after the creation comment of the frameset page); the end of the text
// when it has fewer lines.
int StartOfLine(const QString& text, int line);

// The line break with a CLEAR attribute ("Left", "Right", "All"), the value
// cased as the alignment values are.
QString LineBreakClearTag(const QString& side, bool upperCase);

// What a double click on the clock inserts: "July 01, 2003   9:05 AM".
QString DateTimeStamp(const QDateTime& now);

// The find box's five remembered words (newest first) after a search for
// word: unchanged (nothing) when the newest already equals it, letter case
// ignored; otherwise the word first, then the old entries without any equal
// to it, cut (or filled with empty words) to five.
std::optional<QStringList> RememberSearchWord(const QStringList& words, const QString& word);

// A caption whose last three characters are "cgi" or ".pl" (letter case
// ignored) is a script: its "#" comments are coloured instead of tags.
bool IsScriptCaption(const QString& caption);
