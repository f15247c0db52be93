#pragma once
// The markup for files of the side bar's file list that are dropped on a
// document or double-clicked: a link for a page, an IMG tag with the
// picture's size, a style-sheet link. Paths are relative to the document's
// folder; a double quote in a path is written as "%22" (QuotedAttributeValue)
// so that it cannot end the attribute. Tags follow the tag-case preference through ApplyTagCase,
// except the style-sheet link, which is always written in lower case; the
// text a link wraps is kept as it is.

#include <QList>
#include <QSize>
#include <QString>

enum class DroppedFileKind { None, Page, Image, StyleSheet };

// By the last four characters in lower case: ".htm" or "html" a page,
// ".gif" or ".jpg" an image, ".css" a style sheet; anything else nothing.
DroppedFileKind KindOfDroppedFile(const QString& name);

// The value of a link's HREF or an image's SRC: the relative folder and the name.
QString LinkPathValue(const QString& relativeFolder, const QString& name);

// <IMG SRC="path" WIDTH="w" HEIGHT="h"> in the tag case; without the size
// when the picture could not be measured (an empty size).
QString ImageTagMarkup(const QString& path, const QSize& size);

struct DroppedFile {
    QString name;
    QSize size;   // the picture's size in pixels; empty for other files or an unreadable picture
};

// What a drop of files inserts in place of the document's selection: the
// pieces of each file in list order, the first page link wrapping the
// selected text. When the last piece is a page link with no text, the caret
// goes back between its tags (caretBack characters from the end).
struct DropInsertion {
    QString text;
    qsizetype caretBack = 0;
    bool empty() const { return text.isEmpty(); }
};
DropInsertion FileDropInsertion(const QList<DroppedFile>& files, const QString& relativeFolder,
                                const QString& selectedText);
