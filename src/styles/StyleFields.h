#pragma once
// The style builder's fields as plain values, and what the builder does with
// them: the declaration text, the selector name, copying them into a style
// and loading them from one.
//
// Several list captions stand for other keywords: the vertical alignments
// "normal", "subscript", "superscript" are baseline, sub, super; the tilings
// "none", "horizontally", "vertically", "in both directions" are no-repeat,
// repeat-x, repeat-y, repeat; the case "normal" is none; the horizontal
// alignment "normal" writes nothing. The image is written as url(path), six
// hexadecimal digits of a colour get a "#". Loading a style turns keywords
// back into captions; other values show and stay as read.

#include <QString>
#include <array>

class StyleRule;

struct StyleFields {
    // Selector page.
    int selectorKind = -1;   // 0 HTML element, 1 Custom, -1 neither chosen
    QString element;         // the selected element, "" when none
    QString customName;
    int customType = 0;      // 0 Class, 1 ID

    // Text Style.
    QString font;
    QString fontSize;
    QString fontSizeUnits = QStringLiteral("pt");
    QString fontColor;
    QString fontCase;
    bool bold = false;
    bool italic = false;
    bool smallCaps = false;
    std::array<bool, 3> decorationLines{};   // Underline, Overline, Strikethrough

    // Text Layout.
    QString verticalAlign;
    QString horizontalAlign;
    QString indent;
    QString indentUnits = QStringLiteral("px");
    QString letterSpacing;
    QString letterSpacingUnits = QStringLiteral("pt");
    QString lineHeight;
    QString lineHeightUnits = QStringLiteral("pt");

    // Background.
    QString backgroundColor;
    QString backgroundImage;
    QString backgroundTile;

    // Positioning.
    QString width;
    QString widthUnits = QStringLiteral("px");
    QString height;
    QString heightUnits = QStringLiteral("px");
    QString left;
    QString leftUnits = QStringLiteral("px");
    QString top;
    QString topUnits = QStringLiteral("px");
    QString position;
    QString visibility;
    QString zIndex;

    // The weight, style, variant and decoration of a loaded style with the
    // ticks they gave: while the boxes are as loaded, the values are kept as
    // read ("normal", "700", "blink").
    struct Kept {
        QString value;
        bool checked = false;
    };
    Kept fontWeight;
    Kept fontStyle;
    Kept fontVariant;
    QString textDecoration;
    std::array<bool, 3> textDecorationTicks{};
};

// The declarations of the fields in table order: one line with a blank
// between declarations, or (formatted) each on its own line after a tab,
// lines separated by CR LF. Empty when nothing is set.
QString BuildStyleDefinition(const StyleFields& fields, bool formatted);

// The selector: the chosen element unchanged, or the custom name with "."
// for a class or "#" for an ID before it (unless it already starts so).
QString GetStyleName(const StyleFields& fields);

// Copies the fields into the style, marks it changed and rebuilds its
// Definition. StyleName, ExtraAttributes and StoredLocation stay.
void FillObject(const StyleFields& fields, StyleRule& style);

// Fresh fields loaded from a style (units included, empty ones too).
StyleFields FillFormFields(const StyleRule& style);

// What a weight, style or variant read from a page means for its box.
bool MeansBold(const QString& weight);
bool MeansItalic(const QString& style);
bool MeansSmallCaps(const QString& variant);
