#pragma once
// The rules of the page properties dialog's five colour fields, without
// widgets. A field has its visible text and its markup value, the text that
// OK writes: a colour name of the table as written, "#" and the visible text,
// or "" for an empty field.

#include <QColor>
#include <QString>

namespace PageProperties {

struct ColorFieldState {
    QString markup;
    QColor color;   // what the swatch and the preview show
};

// A field's visible text changed (typed, chosen from the list or set by the
// program; one leading "#" is dropped first, as in every colour box). A
// colour name of the table in any letter case keeps its text as
// the markup value and shows the name's colour; any other text becomes "#"
// and the text, shown through the digit rule of HexToRGB; an empty text
// gives an empty value and light grey (192, 192, 192).
ColorFieldState ColorFieldChange(const QString& typed);

// The visible text a colour picked in the colour dialog gives a field: its
// six digits, lower-cased in lower tag case.
QString PickedColorText(const QString& pickedHex, bool upperTagCase);

} // namespace PageProperties
