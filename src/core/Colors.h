#pragma once
// Colour numbers (red in the low byte, then green, then blue) and the six
// hexadecimal digits that markup uses (red, green, blue, no "#"); the sixteen
// named HTML colours; and the shared colour-picking procedure.

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Six upper-case hexadecimal digits, red first, of a colour number or a colour.
QString ColorToHTMLHex(std::int32_t color);
QString ColorToHTMLHex(const QColor& color);

// The colour of a colour number, and the number of a colour.
QColor ColorOfNumber(std::int32_t number);
std::int32_t NumberOfColor(const QColor& color);

// The colour of a six-digit code: red, green and blue from its pairs of
// digits. A letter A to F in either case counts 10 to 15, a digit itself,
// anything else (a missing place, "#") 0. An empty code gives the grey
// 192, 192, 192.
QColor HexToRGB(const QString& code);

// The sixteen named colours: row i holds the name in column 0 and its code in
// column 1. Empty until FillHTMLColorTable runs.
using ColorTable = std::array<std::array<QString, 2>, 16>;
extern ColorTable HTMLColorTable;
void FillHTMLColorTable();

// The code of a colour name, letter case ignored, or "" for no named colour.
// Fills the table first when it is still empty. "fuschia", a misspelling
// found in older pages and settings, still finds FF00FF.
QString HTMLColorCode(const QString& name);

// Shows the colour dialog of the shared dialog host, on the starting colour
// when one is given (the colour of the swatch clicked), else on the colour
// it last showed. The colour chosen with OK; nothing after Cancel.
std::optional<QColor> PickColor(std::optional<QColor> start = std::nullopt);
