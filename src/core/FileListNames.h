#pragma once
// What the side bar's file list shows and what its entries are, by name:
// the list's patterns for the four views of the "FileList" setting, and the
// endings that make a file a document to open, an image to insert or a
// picture for the image viewer. Endings are compared without regard to
// letter case.

#include <QString>

#include <optional>

// The pattern of a view, "both", "all", "html" or "image" in any letter case;
// nothing for any other value (the pattern is then left as it is).
std::optional<QString> FileListPatternFor(const QString& view);

// A page, script, style sheet or other text the editor opens: the last four
// characters are ".htm", "html", ".asp", ".txt", ".xsl", ".xml", ".dtd" or
// ".css", or the last three "cgi", ".pl" or ".js".
bool IsEditableFileName(const QString& name);
// A picture that becomes an IMG tag: ".gif" or ".jpg".
bool IsInsertableImageName(const QString& name);
// A picture the image viewer shows: the last three characters "gif", "jpg" or "bmp".
bool IsViewerImageName(const QString& name);
