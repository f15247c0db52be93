#pragma once
// The first lines of a new XML document: the XML declaration and, for a
// named stylesheet, the stylesheet instruction. Always in this letter case.

#include <QString>

// The version is trimmed ("1.0" when the box is empty); the stylesheet name
// is written as typed, of type "text/css" when it contains ".css", else
// "text/xsl".
QString XmlDeclaration(const QString& version, bool standalone, const QString& stylesheet);
