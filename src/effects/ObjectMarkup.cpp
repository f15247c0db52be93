/*
 * Writes the BGSOUND and EMBED tags, in upper case when prefs.TagCase is 1 and in lower case
 * otherwise. File names go through QuotedAttributeValue inside quotes, and the optional parts
 * through FormatAttribute.
 */
#include "effects/ObjectMarkup.h"

#include "core/Insertion.h"
#include "core/Preferences.h"

using namespace Qt::StringLiterals;

namespace ObjectMarkup {

namespace {
// An empty value writes no attribute at all, so blank width, height, alt or align boxes are left
// out.
QString optional(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : FormatAttribute(name, value);
}
} // namespace

QString BgSound(const QString& file, const QString& loop)
{
    const bool upper = prefs.TagCase == 1;
    return (upper ? u"<BGSOUND SRC=\""_s : u"<bgsound src=\""_s) + QuotedAttributeValue(u"src", file)
        + (upper ? u"\" LOOP=\""_s : u"\" loop=\""_s) + QuotedAttributeValue(u"loop", loop.isEmpty() ? u"1"_s : loop)
        + u"\">"_s;
}

QString Embed(const EmbedFields& f)
{
    const bool upper = prefs.TagCase == 1;
    const QString width = optional(u" width="_s, f.width);
    const QString height = optional(u" height="_s, f.height);
    const QString alt = optional(u" alt="_s, f.alt);
    QString controls;
    if (f.controls == u"Hidden"_s)
        controls = u" HIDDEN=\"TRUE\""_s;
    else if (f.controls == u"Small"_s)
        controls = u" CONTROLS=\"SMALLCONSOLE\""_s;
    else if (f.controls == u"Normal"_s)
        controls = u" CONTROLS=\"CONSOLE\""_s;
    const QString align = optional(u" ALIGN="_s, f.align);
    const QString autostart = f.autostart ? FormatAttribute(u" AUTOSTART="_s, u"TRUE"_s) : QString();
    const QString loop = f.loop ? FormatAttribute(u" LOOP="_s, u"TRUE"_s) : QString();
    if (upper)
        return u"<EMBED SRC=\""_s + QuotedAttributeValue(u"src", f.file) + u'"' + width + height + align + controls + autostart + loop + alt + u'>';
    // Only the alignment, controls, autostart and loop parts are lower-cased, so " ALIGN=Top"
    // becomes " align=top"; alt, width and height are not lower-cased.
    return u"<embed src=\""_s + QuotedAttributeValue(u"src", f.file) + u'"' + alt + width + height + (align + controls + autostart + loop).toLower()
        + u'>';
}

} // namespace ObjectMarkup
