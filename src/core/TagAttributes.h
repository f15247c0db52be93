#pragma once
// Reading the attributes of a tag that Edit Tag hands to a dialog: the tag's
// text with or without its "<", up to and including its ">".

#include <QList>
#include <QString>

struct TagAttribute {
    QString name;    // as written
    QString value;   // without its quotes; "" for an attribute without a value
    QString text;    // the whole attribute as written, name through value
};

// The attributes of the tag, in order. A value runs to its closing quote
// (single or double), or, unquoted, to the next blank or the tag's ">"; a
// quote left open runs to the end of the tag.
QList<TagAttribute> TagAttributes(const QString& tagText);

// The value of the first attribute of that name (letter case ignored; the
// name may be given with its "=", as "CODE="), or "" when the tag has none.
// Only a whole attribute name matches: "SRC=" does not read LOWSRC.
QString TagAttributeValue(const QString& tagText, const QString& name);

// The attributes whose names are not in the list (letter case ignored), each
// with one leading blank, as they were written.
QString OtherAttributes(const QString& tagText, const QStringList& known);
