#pragma once
// Selected text turned into a bulleted list (one item per line) or a table
// (one row per line, one cell per stretch between delimiters). A line ends
// with a line break of any kind (core/LineBreaks); the markup's own breaks
// are CR LF, and it is always upper case.

#include <QString>

// "<UL>", then CR LF "<LI>" and the text of each line, then CR LF "</UL>".
// A line end at the very end adds no item.
QString ConvertTextToList(const QString& text);

// "<TABLE>" CR LF, then per line TAB "<TR>", its cells each as CR LF, two
// TABs, "<TD>", the text and "</TD>", then "</TR>" and CR LF; at the end
// "</TABLE>". Cell texts are not trimmed. Only a delimiter of exactly one character splits a line.
QString ConvertTextToTable(const QString& text, const QString& delimiter);
