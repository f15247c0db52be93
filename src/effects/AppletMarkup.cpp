#include "effects/AppletMarkup.h"

#include "core/Insertion.h"
#include "core/Preferences.h"

using namespace Qt::StringLiterals;

namespace AppletMarkup {

namespace {
const QString kCrLf = u"\r\n"_s;

QString optional(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : FormatAttribute(name, value);
}
} // namespace

const QStringList& AlignItems()
{
    static const QStringList items = {u"None"_s, u"Top"_s, u"Middle"_s, u"Bottom(Default)"_s, u"Left"_s,
                                      u"Right"_s, u"Texttop"_s, u"Absmiddle"_s, u"Baseline"_s, u"Absbottom"_s};
    return items;
}

QString AlignAttributeFor(const QString& item)
{
    if (item.isEmpty() || item == u"None"_s)
        return QString();
    const QString value = item == u"Bottom(Default)"_s ? u"Bottom"_s : item;
    return u" ALIGN=\""_s + value + u'"';
}

QString AppletElement(const Fields& f, bool startTagOnly)
{
    const bool upper = prefs.TagCase == 1;
    QString align = upper ? f.alignAttribute : f.alignAttribute.toLower();
    if (align.isEmpty() && !f.keptAlign.isEmpty())
        align = FormatAttribute(u" ALIGN="_s, f.keptAlign);
    QString markup = (upper ? u"<APPLET CODE="_s : u"<applet code="_s) + u'"' + f.code + u'"'
        + optional(u" codebase="_s, f.codebase) + optional(u" alt="_s, f.alt) + align + optional(u" width="_s, f.width)
        + optional(u" height="_s, f.height) + optional(u" vspace="_s, f.vspace) + optional(u" hspace="_s, f.hspace)
        + f.otherAttributes + u'>' + kCrLf;
    if (startTagOnly)
        return markup;
    for (const QString& line : f.parameters)
        markup += u'\t' + line + kCrLf;
    return markup + (upper ? u"</APPLET>"_s : u"</applet>"_s);
}

QString ParamLine(const QString& name, const QString& value)
{
    const bool upper = prefs.TagCase == 1;
    return (upper ? u"<PARAM NAME="_s : u"<param name="_s) + u'"' + name + u'"' + (upper ? u" VALUE="_s : u" value="_s)
        + u'"' + value + u"\">"_s;
}

const QStringList& KnownAttributes()
{
    static const QStringList names = {u"CODE"_s,  u"CODEBASE"_s, u"ALT"_s,    u"ALIGN"_s,
                                      u"WIDTH"_s, u"HEIGHT"_s,   u"VSPACE"_s, u"HSPACE"_s};
    return names;
}

PreviewBox DesignBox(PreviewElement element)
{
    switch (element) {
    case Redtext: return {720, 360, 255, 855};
    case Leftimage: return {2880, 360, 615, 375};
    case Leftimage2: return {360, 570, 615, 375};
    case Rightimage: return {2880, 575, 615, 375};
    case Toplabel: return {1080, 675, 1665, 195};
    default: return {0, 0, 0, 0};
    }
}

AlignPreview PreviewFor(const QString& item)
{
    AlignPreview p;
    p.toplabelText = u"This is neighboring text."_s;
    p.toplabelTop = DesignBox(Toplabel).top;
    p.leftimageTop = DesignBox(Leftimage).top;
    if (item.isEmpty() || item == u"None"_s)
        return p;
    p.shown = Redtext | Label10 | Label11;
    const PreviewBox red = DesignBox(Redtext);
    const PreviewBox applet = DesignBox(Leftimage);
    const PreviewBox text = DesignBox(Toplabel);
    if (item == u"Top"_s) {
        p.shown |= Leftimage | Toplabel;
        p.toplabelTop = 675;
        p.leftimageTop = red.top;
        p.explanation = u"Aligns the top of the applet with the top of the tallest item (image, text, etc.) in the line."_s;
    } else if (item == u"Middle"_s) {
        p.shown |= Leftimage | Toplabel;
        p.toplabelTop = red.top;
        p.leftimageTop = p.toplabelTop + text.height / 2 - applet.height / 2;
        p.explanation = u"Aligns the middle of the applet with the middle of the baseline text."_s;
    } else if (item == u"Bottom(Default)"_s || item == u"Baseline"_s) {
        p.shown |= Leftimage | Toplabel;
        p.toplabelTop = red.top;
        p.leftimageTop = p.toplabelTop - applet.height + text.height;
        p.explanation = u"Aligns the bottom of the applet with the baseline of the text."_s;
    } else if (item == u"Left"_s || item == u"Right"_s) {
        p.toplabelTop = 575;
        p.shown &= ~unsigned(Redtext);
        p.shown |= (item == u"Left"_s ? Leftimage2 : Rightimage) | Toplabel;
        p.toplabelText = u"This is neighboring text and more text."_s;
        p.explanation = item == u"Left"_s
            ? u"Aligns applet to the left margin and wraps multiple lines of text next to (to the right of) the image."_s
            : u"Aligns applet to the right margin and wraps multiple lines of text next to (to the left of) the image."_s;
    } else if (item == u"Texttop"_s) {
        p.shown |= Leftimage | Toplabel;
        p.toplabelTop = 675;
        p.leftimageTop = p.toplabelTop;
        p.explanation = u"Aligns the top of the applet with the top of the tallest text in the line."_s;
    } else if (item == u"Absmiddle"_s) {
        p.shown |= Leftimage | Toplabel;
        p.leftimageTop = red.top + red.height / 2 - applet.height / 2;
        p.toplabelTop = red.top;
        p.explanation = u"Aligns the middle of the applet with the middle of the largest item in the line."_s;
    } else if (item == u"Absbottom"_s) {
        p.shown |= Leftimage | Toplabel;
        p.toplabelTop = red.top;
        p.leftimageTop = red.top + red.height - applet.height;
        p.explanation = u"Aligns the bottom of the applet with the bottom of the lowest item in the line."_s;
    }
    if (!p.explanation.isEmpty())
        p.shown |= Label12;
    return p;
}

} // namespace AppletMarkup
