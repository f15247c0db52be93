/*
 * Writes an HR tag from the rule dialog's fields and reads an existing HR tag back into them.
 * Reading puts every attribute the fields do not cover into otherAttributes, and writing appends
 * that text unchanged, so an edited rule keeps them.
 */
#include "insert/HorizontalLineMarkup.h"

#include "core/Insertion.h"
#include "editor/EditTag.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
QString quotedAttribute(const QString& name, const QString& value)
{
    return name + u'"' + QuotedAttributeValue(name, value) + u'"';
}
} // namespace

QString HorizLineTag(const HorizontalLineFields& fields)
{
    QString attributes;
    if (!fields.thickness.isEmpty())
        attributes += quotedAttribute(u" size="_s, fields.thickness);
    if (!fields.length.isEmpty())
        attributes += quotedAttribute(u" width="_s, fields.length);
    if (!fields.align.isEmpty())
        attributes += quotedAttribute(u" align="_s, fields.align.trimmed());
    if (fields.noShade)
        attributes += u" noshade"_s;
    // Lowering the whole attribute string lowers values too, so an align of "Center" is written
    // "center". The kept attributes are added after lowering and keep their case.
    return u"<hr"_s + attributes.toLower() + fields.otherAttributes + u'>';
}

HorizontalLineFields HorizLineFieldsFromTag(const QString& tag)
{
    HorizontalLineFields fields;
    fields.thickness = ParseTag(tag, u"SIZE"_s);
    fields.length = ParseTag(tag, u"WIDTH"_s);
    fields.align = ParseTag(tag, u"ALIGN"_s);
    // NOSHADE has no value, so it is found by its name among all the attributes, in any case.
    for (const TagAttribute& attribute : TagAttributes(tag))
        if (attribute.name.compare(u"NOSHADE"_s, Qt::CaseInsensitive) == 0)
            fields.noShade = true;
    fields.otherAttributes = OtherAttributes(tag, {u"SIZE"_s, u"WIDTH"_s, u"ALIGN"_s, u"NOSHADE"_s});
    return fields;
}
