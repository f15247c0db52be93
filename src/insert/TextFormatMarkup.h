#pragma once
// The text format dialog's tags: a FONT tag with face, colour and size, the
// physical and logical style tags and a subscript or superscript tag, nested
// in one fixed order, all in upper case (the tag case is applied when they
// are inserted); the example's sizes; and the reading of a FONT tag for
// Edit Tag.

#include <QString>
#include <utility>

struct TextFormatFields {
    QString face;
    QString size;        // "Default", "1 - small" ... "7 - large", or typed
    QString color;       // six hexadecimal digits without "#", or as typed
    QString position;    // "Normal", "Subscript" or "Superscript"
    bool bold = false, italic = false, underline = false, strikethrough = false, typewriter = false;
    bool code = false, emphasis = false, keyboard = false, sample = false, strong = false, variable = false;
    // Attributes of an edited FONT tag that the dialog has no box for, each
    // with its leading blank, as they were written.
    QString otherAttributes;
};

// The SIZE value of a size text: "1" for "1 - small", "7" for "7 - large",
// else the text as typed; "" for "Default" and an empty text.
QString FontSizeValue(const QString& sizeText);

// The COLOR value: "#" and the text when it is hexadecimal digits only,
// otherwise the text as it is (a colour name, or a colour with its own "#").
QString FontColorValue(const QString& colorText);

// " FACE=", " COLOR=", " SIZE=" in this order, each only when set.
QString FontAttributes(const TextFormatFields& fields);

// The start and end texts: the FONT tag when face, colour or size is set, then
// the style tags, then SUB or SUP; the end tags in the reverse order.
std::pair<QString, QString> TextFormatTags(const TextFormatFields& fields);

// Edit Tag: the FONT start tag alone, with the attributes kept from the edited
// tag after the dialog's own; "" when it would have no attribute at all.
QString EditedFontTag(const TextFormatFields& fields);

// Face, size and colour (its one leading "#" dropped) of a FONT tag, and its
// other attributes.
TextFormatFields FontFieldsFromTag(const QString& tag);

// The example's point size for a size text, or 0 to leave it as it is.
int ExamplePointSize(const QString& sizeText);
// The example's point size when a face is typed: four times the number the
// size text begins with (0, leave it, for "Default").
int TypedFaceExamplePointSize(const QString& sizeText);
