#pragma once
// Colour boxes: the boxes where a colour is typed, as "#RRGGBB" or "RRGGBB".
// One leading "#" is dropped as the box takes its text (typed, pasted or set
// by the program), so the box holds the digits alone, the six of a code
// always fit, and the markup writer's own "#" is the only one.

class QComboBox;
class QLineEdit;
class QString;

// A colour box's text as the box keeps it: without one leading "#".
QString ColorBoxText(const QString& text);

// Makes a line edit a colour box that holds at most `length` characters
// (six: the digits of a code). Called again, it changes the length, so that
// a longer value read from markup (a colour name) can still show whole.
void MakeColorBox(QLineEdit* box, int length = 6);

// Makes an editable list a colour box (a colour name may be typed too, of
// any length).
void MakeColorBox(QComboBox* list);
