#pragma once
// The HTML stripper: the readable text of a page, without its tags, written
// to a text file of the user's choice.

#include <QString>

class DocumentWindow;

inline constexpr const char* kStrippedFileFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html";

// The whole content of the stripped file for a document text (line breaks as
// CR LF): tags dropped, BR, LI and the end tags of H... and CENTER turned into
// line breaks, HR into a line of hyphens, IMG into " [IMAGE] ", line breaks
// (of any kind: core/LineBreaks) into blanks, a few character entities decoded (compared ignoring case).
// The output is cut into a line whenever it holds exactly 80 characters after
// a step, and each line, the last one too, ends with CR LF.
QString StripHtml(const QString& text);

// Tools > HTML Stripper.
void RunHtmlStripper(DocumentWindow& form);
