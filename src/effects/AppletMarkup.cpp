/*
 * Builds the APPLET and PARAM markup the applet dialog writes, and gives the dialog its alignment
 * list and preview by passing one fixed scene to the shared AlignChooser. AppletElement puts
 * together the start tag from a Fields record, attribute by attribute in a fixed order. It then
 * adds the parameter lines and end tag, or, for Edit Tag, stops after the start tag. Tag case is
 * read from prefs.TagCase on every call, where 1 means upper case. AppletScene is built once, on
 * first use, and DesignBox and PreviewFor both draw on it.
 */
#include "effects/AppletMarkup.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Preferences.h"

using namespace Qt::StringLiterals;

namespace AppletMarkup {

namespace {

// An empty value gives no attribute at all, so a blank box leaves nothing in the tag. Otherwise
// FormatAttribute writes the name and the value.
QString optional(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : FormatAttribute(name, value);
}
} // namespace

const QStringList& AlignItems()
{
    return AlignChooser::Entries();
}

QString AlignAttributeFor(const QString& item)
{
    return AlignChooser::AttributeFor(item);
}

QString AppletElement(const Fields& f, bool startTagOnly)
{
    const bool upper = prefs.TagCase == 1;
    // In lower case the whole ALIGN text that AlignAttributeFor built is lowered, name and value
    // alike. In upper case it is kept exactly as built.
    QString align = upper ? f.alignAttribute : f.alignAttribute.toLower();
    // An ALIGN value kept from an edited tag is written back only when no alignment item was
    // chosen, so a chosen item always wins over it.
    if (align.isEmpty() && !f.keptAlign.isEmpty())
        align = FormatAttribute(u" ALIGN="_s, f.keptAlign);
    // CODE is always written, even when empty. The order is code, codebase, alt, align, width,
    // height, vspace, hspace, and then the unknown attributes as they were written.
    QString markup = (upper ? u"<APPLET CODE="_s : u"<applet code="_s) + u'"' + QuotedAttributeValue(u"code", f.code) + u'"'
        + optional(u" codebase="_s, f.codebase) + optional(u" alt="_s, f.alt) + align + optional(u" width="_s, f.width)
        + optional(u" height="_s, f.height) + optional(u" vspace="_s, f.vspace) + optional(u" hspace="_s, f.hspace)
        + f.otherAttributes + u'>';
    if (startTagOnly) {
        // The edited start tag is replaced alone: the line break after it, the
        // element's own parameters and its end tag stay in the page. Parameters
        // given while editing go on lines of their own after the new start tag.
        for (const QString& line : f.parameters)
            markup += kCrLf + u'\t' + line;
        return markup;
    }
    markup += kCrLf;
    for (const QString& line : f.parameters)
        markup += u'\t' + line + kCrLf;
    return markup + (upper ? u"</APPLET>"_s : u"</applet>"_s);
}

QString ParamLine(const QString& name, const QString& value)
{
    const bool upper = prefs.TagCase == 1;
    // The attribute names follow the same tag-case switch as the element. Both values pass through
    // QuotedAttributeValue before they go between the double quotation marks.
    return (upper ? u"<PARAM NAME="_s : u"<param name="_s) + u'"' + QuotedAttributeValue(u"name", name) + u'"'
        + (upper ? u" VALUE="_s : u" value="_s) + u'"' + QuotedAttributeValue(u"value", value) + u"\">"_s;
}

const QStringList& KnownAttributes()
{
    // Held in upper case; these are exactly the attributes AppletElement writes itself.
    static const QStringList names = {u"CODE"_s,  u"CODEBASE"_s, u"ALT"_s,    u"ALIGN"_s,
                                      u"WIDTH"_s, u"HEIGHT"_s,   u"VSPACE"_s, u"HSPACE"_s};
    return names;
}

const AlignChooser::Scene& AppletScene()
{
    // The lambda runs only on the first call, and every later call returns the same scene object.
    static const AlignChooser::Scene scene = [] {
        AlignChooser::Scene s;
        s.redtext = {720, 360, 255, 855};
        s.leftimage = {2880, 360, 615, 375};
        s.leftimage2 = {360, 570, 615, 375};
        s.rightimage = {2880, 575, 615, 375};
        s.toplabel = {1080, 675, 1665, 195};
        s.boxText = u"Applet"_s;
        s.blueLegend = u"Blue box is Java Applet."_s;
        // Ten texts, the first of them empty.
        s.explanations = {
            QString(),
            u"Aligns the top of the applet with the top of the tallest item (image, text, etc.) in the line."_s,
            u"Aligns the middle of the applet with the middle of the baseline text."_s,
            u"Aligns the bottom of the applet with the baseline of the text."_s,
            u"Aligns applet to the left margin and wraps multiple lines of text next to (to the right of) the image."_s,
            u"Aligns applet to the right margin and wraps multiple lines of text next to (to the left of) the image."_s,
            u"Aligns the top of the applet with the top of the tallest text in the line."_s,
            u"Aligns the middle of the applet with the middle of the largest item in the line."_s,
            u"Aligns the bottom of the applet with the baseline of the text."_s,
            u"Aligns the bottom of the applet with the bottom of the lowest item in the line."_s,
        };
        s.red = QColor(0xd0, 0, 0);
        s.blue = QColor(0, 0, 0xc0);
        s.twipsPerPixel = 12;   // a little larger than life
        return s;
    }();
    return scene;
}

PreviewBox DesignBox(PreviewElement element)
{
    // Delegates with the applet scene, so these boxes and the preview share its geometry and
    // colours.
    return AlignChooser::DesignBox(AppletScene(), element);
}

AlignPreview PreviewFor(const QString& item)
{
    return AlignChooser::PreviewFor(AppletScene(), item);
}

} // namespace AppletMarkup
