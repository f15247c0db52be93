#pragma once
// The three pages of the special characters window: each a picture in
// pixels laid out as rows of cells, each cell inserting one text (a named or
// numeric character reference, or a Symbol-font letter). The texts are fixed,
// whatever the tag case.
//
// A cell holds its left and top bounds and excludes its right and bottom
// ones, except that the first row and the first cell of a row also exclude
// 0: a point with x = 0 or y = 0 is in no cell.

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

struct CharacterCell {
    int left = 0;
    int top = 0;
    int right = 0;    // excluded
    int bottom = 0;   // excluded
    QString text;     // what the cell inserts ("" for a blank cell)
    QString glyph;    // what the picture shows in it
};

inline constexpr int kCharacterPages = 3;

// The cells of page 1 (vowels), 2 (various) or 3 (math), row by row.
const QList<CharacterCell>& CharacterCells(int page);

// The size of a page's picture in pixels.
QSize CharacterPictureSize(int page);

// The text of the cell at the point of the page's picture (the empty text
// for a blank cell), or nothing when the point is in no cell.
std::optional<QString> CharacterAt(int page, int x, int y);
