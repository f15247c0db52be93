#pragma once
// The horizontal rule: an HR tag written wholly in lower case, whatever the
// tag case, and the reading of an existing one for Edit Tag.

#include <QString>

struct HorizontalLineFields {
    QString thickness = QStringLiteral("1");   // SIZE, pixels
    QString length;                             // WIDTH, pixels or percent
    bool noShade = false;
    QString align;                              // trimmed when written
    // Attributes of an edited rule that the dialog has no box for, each with
    // its leading blank, as they were written.
    QString otherAttributes;
};

// "<hr", then size, width, align and noshade (each only when set), all in
// lower case, then the kept attributes as written, then ">".
QString HorizLineTag(const HorizontalLineFields& fields);

// The fields of an HR tag (with or without its "<"): a thickness, length or
// alignment it lacks is empty.
HorizontalLineFields HorizLineFieldsFromTag(const QString& tag);
