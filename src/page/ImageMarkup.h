#pragma once
// The markup of the image dialog as plain functions: the IMG tag with its
// generated name, the optional link and mouse-over script around it, the
// reading of an IMG tag handed over by Edit Tag, and the scene of the
// dialog's alignment preview.

#include "core/AlignChooser.h"

#include <QDateTime>
#include <QString>

// What the dialog hands to the tag builder, one text or flag per control.
// Texts are taken as the boxes hold them.
struct ImageTagFields {
    QString Src;
    QString AltText;
    QString LowSrc;
    QString Width;
    QString Height;
    QString Border;
    QString VSpace;
    QString HSpace;
    QString AlignAttribute;   // ` ALIGN="Top"` as the chooser gives it, or ""
    bool UseMap = false;
    QString MapName;          // without the number sign
    bool IsMap = false;
    QString VideoFile;
    QString Loop;
    QString Start;
    bool Controls = false;
    QString LinkUrl;
    QString MouseOverImage;

    // Kept from a tag opened through Edit Tag.
    QString KeptName;         // its NAME, written back in place of a new name
    QString KeptId;           // its ID
    QString KeptAlign;        // an ALIGN value that names no entry, used while no entry is chosen
    QString OtherAttributes;  // attributes the dialog does not show, each with its leading blank
};

// The date and time as a day number counted from 30 December 1899, the time
// of day as the fraction, written with at most 15 significant digits ("46367.5998263889").
QString DayNumberText(const QDateTime& when);

// The generated name of an image: "img" and the four characters of the day
// number text that begin at its sixth-last character. When those hold the
// decimal point or cannot be taken, or when the name is already a NAME or
// ID in the page, the last four digits of the second of the day are used,
// counted up until the name is unused.
QString ImageName(const QDateTime& when, const QString& pageText = {});

// True when the page has an attribute NAME or ID with this value (letter case ignored).
bool NameUsedInPage(const QString& pageText, const QString& name);

// The markup the dialog inserts: the IMG tag and, when a link or a mouse-over
// image is given, an A tag around it. Reads the tag case of the preferences
// and the program clock (Now()); pageText is the page the name must be new in.
QString BuildImageMarkup(const ImageTagFields& fields, const QString& pageText = {});

// An IMG tag read for Edit Tag: the fields it fills, and the alignment entry
// its ALIGN value names (-1: none; an ALIGN value naming no entry is kept in
// KeptAlign).
struct ImageTagReading {
    ImageTagFields fields;
    int alignIndex = -1;
};
ImageTagReading ReadImageTag(const QString& tagText);

// The attribute names the image dialog writes or reads.
const QStringList& ImageTagAttributes();

// The image dialog's scene of the alignment chooser.
const AlignChooser::Scene& ImageAlignScene();
