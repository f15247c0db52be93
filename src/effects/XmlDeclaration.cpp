/*
 * Builds the opening text of a new XML document from the dialog's three values, with every line
 * break written as CRLF.
 */
#include "effects/XmlDeclaration.h"

#include "core/Insertion.h"

using namespace Qt::StringLiterals;

QString XmlDeclaration(const QString& version, bool standalone, const QString& stylesheet)
{
    const QString crLf = u"\r\n"_s;
    const QString versionPart
        = u" version=\""_s + QuotedAttributeValue(u"version", version.isEmpty() ? u"1.0"_s : version.trimmed()) + u'"';
    const QString standalonePart = u" standalone=\""_s + (standalone ? u"yes"_s : u"no"_s) + u'"';
    // Without a stylesheet, one more CRLF follows the declaration, so the text ends in an empty
    // line. With a stylesheet, the instruction line is followed by two CRLFs for the same effect.
    QString stylesheetPart = crLf;
    if (!stylesheet.isEmpty()) {
        const QString type = stylesheet.contains(u".css"_s) ? u"text/css"_s : u"text/xsl"_s;
        stylesheetPart = u"<?xml-stylesheet type=\""_s + type + u"\" href=\""_s + QuotedAttributeValue(u"href", stylesheet)
            + u"\"?>"_s + crLf + crLf;
    }
    return u"<?xml"_s + versionPart + standalonePart + u"?>"_s + crLf + stylesheetPart;
}
