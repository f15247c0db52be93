#pragma once
// The markup of Java applets and their parameters, and the alignment preview
// of the applet dialog, as plain functions. Markup follows the tag case of
// the preferences through FormatAttribute; typed values are written as typed.

#include "core/AlignChooser.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace AppletMarkup {

// The alignment list's items, in order (the shared chooser's entries).
const QStringList& AlignItems();

// The ALIGN attribute of an alignment item, with its leading blank:
// "" for "None" (and for no item), the value "Bottom" for "Bottom(Default)",
// else the item's text.
QString AlignAttributeFor(const QString& item);

struct Fields {
    QString code;        // the class file
    QString codebase;
    QString alt;
    QString width;
    QString height;
    QString vspace;
    QString hspace;
    QString alignAttribute;   // as AlignAttributeFor gives it
    QString keptAlign;        // an ALIGN value read from a tag that names no item
    QString otherAttributes;  // attributes of an edited tag the dialog does not know, as written
    QStringList parameters;   // complete PARAM lines
};

// The APPLET element: the start tag and its CR LF, each parameter line after a
// tab and before a CR LF, and the end tag. With startTagOnly (an edited tag,
// whose line break, parameters and end tag stay in the page) the start tag
// alone, each parameter line given while editing after a CR LF and a tab, so
// that editing twice changes nothing the second time.
QString AppletElement(const Fields& fields, bool startTagOnly);

// One parameter line: <PARAM NAME="name" VALUE="value">.
QString ParamLine(const QString& name, const QString& value);

// The attribute names the dialog writes.
const QStringList& KnownAttributes();

// ---- The alignment preview ------------------------------------------------------
// The applet dialog's scene of the shared alignment chooser: blue boxes
// marked "Applet", drawn a little larger than life.

const AlignChooser::Scene& AppletScene();

using PreviewElement = AlignChooser::Element;
using enum AlignChooser::Element;
using PreviewBox = AlignChooser::Box;
using AlignPreview = AlignChooser::Preview;

PreviewBox DesignBox(PreviewElement element);

// The preview for an alignment item (or "" for none chosen).
AlignPreview PreviewFor(const QString& item);

} // namespace AppletMarkup
