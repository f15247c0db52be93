/*
 * Builds and reads the image dialog's IMG markup. BuildImageMarkup takes the fields and picks the
 * NAME and ID: the kept ones, or one from ImageName when both are empty. It writes the attributes
 * in a fixed order and wraps the tag in an A tag when there is a link or a mouse-over image.
 * ImageName derives a name from DayNumberText and falls back to nameFromSeconds; both check the
 * candidate with NameUsedInPage against the page text. ReadImageTag goes the other way, filling
 * ImageTagFields from an existing tag for Edit Tag.
 */
#include "page/ImageMarkup.h"

#include "core/Insertion.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "editor/EditTag.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Tag case 1 is upper case; any other value writes lower case.
bool upperCase()
{
    return prefs.TagCase == 1;
}

// An empty value gives an empty string, which leaves the attribute out of the tag.
QString optional(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : FormatAttribute(name, value);
}

const QDate kDayZero(1899, 12, 30);

// The name piece: four digits of the second of the day, counted up from
// there until the name is free in the page.
QString nameFromSeconds(const QDateTime& when, const QString& pageText)
{
    // Whole seconds since midnight, keeping the last four digits: 14:23:05 is 51785 seconds,
    // giving 1785 and the name img1785.
    int number = when.time().msecsSinceStartOfDay() / 1000 % 10000;
    for (int tries = 0; tries < 10000; ++tries) {
        const QString name = u"img"_s + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
        if (!NameUsedInPage(pageText, name))
            return name;
        // Wraps 9999 to 0000, so 10000 tries check every four-digit number once; if all are taken,
        // the number is back at its start and that name is returned.
        number = (number + 1) % 10000;
    }
    return u"img"_s + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}
} // namespace

// Integer division drops the milliseconds before the fraction is taken, so 12:00:00.999 adds
// exactly .5 to the day count.
QString DayNumberText(const QDateTime& when)
{
    const double days = static_cast<double>(kDayZero.daysTo(when.date()))
        + when.time().msecsSinceStartOfDay() / 1000 / 86400.0;
    // The 'g' format drops trailing zeros, so noon gives a text like 46367.5 and midnight one with
    // no decimal point at all.
    return QString::number(days, 'g', 15);
}

bool NameUsedInPage(const QString& pageText, const QString& name)
{
    // An empty page cannot hold the name, so the regular expression is not built.
    if (pageText.isEmpty())
        return false;
    // Matches name= or id= at the start or after a blank or quote, with the value bare or in
    // matching quotes (the backreference), then a blank, >, / or the end, so img12 is not found
    // inside img123. Letter case is ignored, so IMG2638 counts as img2638.
    const QRegularExpression attribute(u"(?:^|[\\s\"'])(?:name|id)\\s*=\\s*([\"']?)"_s + QRegularExpression::escape(name)
                                           + u"\\1(?=[\\s>/]|$)"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    return attribute.match(pageText).hasMatch();
}

QString ImageName(const QDateTime& when, const QString& pageText)
{
    const QString text = DayNumberText(when);
    // Takes four characters starting six from the end: 46367.5998263889 has 16 characters, mid(10,
    // 4) is 2638, giving img2638. A whole-day text like 46367 is too short and goes to the
    // fallback; 46367.25 gives 367., whose point also sends it there.
    if (text.size() >= 6) {
        const QString digits = text.mid(text.size() - 6, 4);
        const QString name = u"img"_s + digits;
        if (!digits.contains(u'.') && !NameUsedInPage(pageText, name))
            return name;
    }
    return nameFromSeconds(when, pageText);
}

QString BuildImageMarkup(const ImageTagFields& f, const QString& pageText)
{
    const bool upper = upperCase();
    // NAME and ID fill in for each other, so a tag with only one gets both with the same value; a
    // new name is generated only when both are empty.
    QString name = f.KeptName.isEmpty() ? f.KeptId : f.KeptName;
    QString id = f.KeptId.isEmpty() ? f.KeptName : f.KeptId;
    if (name.isEmpty())
        name = id = ImageName(Now(), pageText);

    QString img = (upper ? u"<IMG SRC="_s : u"<img src="_s) + u'"' + QuotedAttributeValue(u"src", f.Src) + u'"';
    img += FormatAttribute(u" name="_s, name) + u' ' + FormatAttribute(u" id="_s, id);
    img += optional(u" lowsrc="_s, f.LowSrc);
    // The video attributes appear only with a video file; LOOP defaults to 1 and START to FALSE.
    // In lower tag case the whole piece, values included, is lower-cased, so START TRUE becomes
    // start "true".
    if (!f.VideoFile.isEmpty()) {
        const QString loop = f.Loop.isEmpty() ? u"1"_s : f.Loop.trimmed();
        const QString start = f.Start.isEmpty() ? u"FALSE"_s : f.Start.trimmed();
        const QString pieces = u" LOOP=\""_s + QuotedAttributeValue(u"loop", loop) + u"\" START=\""_s
            + QuotedAttributeValue(u"start", start) + u"\" CONTROLLER=\""_s + (f.Controls ? u"TRUE"_s : u"FALSE"_s)
            + u'"';
        img += (upper ? u" DYNSRC="_s : u" dynsrc="_s) + u'"' + QuotedAttributeValue(u"dynsrc", f.VideoFile.trimmed())
            + u'"' + (upper ? pieces : pieces.toLower());
    }
    img += FormatAttribute(u" alt="_s, f.AltText);
    // An alignment picked in the chooser wins; a kept ALIGN value that names no entry is written
    // only when none is picked.
    if (!f.AlignAttribute.isEmpty())
        img += upper ? f.AlignAttribute : f.AlignAttribute.toLower();
    else if (!f.KeptAlign.isEmpty())
        img += FormatAttribute(u" align="_s, f.KeptAlign);
    img += optional(u" width="_s, f.Width);
    img += optional(u" height="_s, f.Height);
    // An empty border box writes border 0 rather than leaving the attribute out.
    img += FormatAttribute(u" border="_s, f.Border.isEmpty() ? u"0"_s : f.Border);
    img += optional(u" vspace="_s, f.VSpace);
    img += optional(u" hspace="_s, f.HSpace);
    if (f.IsMap)
        img += upper ? u" ISMAP"_s : u" ismap"_s;
    if (f.UseMap)
        img += FormatAttribute(u" usemap="_s, u'#' + f.MapName);
    img += f.OtherAttributes + u'>';

    // A mouse-over image with no link still needs an A tag to carry the script, so the link
    // becomes #.
    const QString link = f.LinkUrl.isEmpty() && !f.MouseOverImage.isEmpty() ? u"#"_s : f.LinkUrl;
    if (link.isEmpty())
        return img;
    QString script;
    if (!f.MouseOverImage.isEmpty()) {
        // A file name with an apostrophe must not end the script's string,
        // nor one with a double quotation mark the attribute.
        const QString scriptName = QuotedAttributeValue(u"onmouseover", name);
        // The script swaps the image's src by its NAME: onMouseover to the mouse-over file,
        // onMouseout back to Src.
        script = u" onMouseover=\""_s + scriptName + u".src='"_s + EscapeForScriptString(f.MouseOverImage, true)
            + u"'\" onMouseout=\""_s + scriptName + u".src='"_s + EscapeForScriptString(f.Src, true) + u"'\""_s;
    }
    return (upper ? u"<A HREF="_s : u"<a href="_s) + u'"' + QuotedAttributeValue(u"href", link) + u'"' + script + u'>'
        + img + (upper ? u"</A>"_s : u"</a>"_s);
}

// The names ReadImageTag hands to OtherAttributes as the ones the dialog reads itself. CONTROLS is
// listed even though the builder writes only CONTROLLER.
const QStringList& ImageTagAttributes()
{
    static const QStringList names = {u"SRC"_s,    u"NAME"_s,   u"ID"_s,     u"LOWSRC"_s, u"DYNSRC"_s, u"LOOP"_s,
                                      u"START"_s,  u"CONTROLLER"_s, u"CONTROLS"_s, u"ALT"_s, u"ALIGN"_s, u"WIDTH"_s,
                                      u"HEIGHT"_s, u"BORDER"_s, u"VSPACE"_s, u"HSPACE"_s, u"ISMAP"_s, u"USEMAP"_s};
    return names;
}

ImageTagReading ReadImageTag(const QString& tagText)
{
    ImageTagReading r;
    ImageTagFields& f = r.fields;
    bool controls = false;
    bool isMap = false;
    // Flags come from the attribute list: ISMAP and CONTROLS count by their presence alone,
    // CONTROLLER only with the value true in any letter case, and either video form turns Controls
    // on.
    for (const TagAttribute& a : TagAttributes(tagText)) {
        const QString name = a.name.toUpper();
        if (name == u"CONTROLLER"_s)
            controls = controls || a.value.compare(u"true"_s, Qt::CaseInsensitive) == 0;
        else if (name == u"CONTROLS"_s)
            controls = true;
        else if (name == u"ISMAP"_s)
            isMap = true;
    }
    const auto value = [&tagText](const char16_t* name) { return ParseTag(tagText, QString::fromUtf16(name)); };
    f.AltText = value(u"ALT");
    f.VideoFile = value(u"DYNSRC");
    f.Loop = value(u"LOOP");
    f.Start = value(u"START");
    f.Controls = controls;
    const QString map = value(u"USEMAP");
    if (!map.isEmpty()) {
        f.UseMap = true;
        // One leading # is dropped, to match MapName's form without the number sign; a USEMAP
        // value with no # is taken as it is.
        f.MapName = map.startsWith(u'#') ? map.mid(1) : map;
    }
    f.IsMap = isMap;
    f.Width = value(u"WIDTH");
    f.Height = value(u"HEIGHT");
    f.Src = value(u"SRC");
    f.Border = value(u"BORDER");
    f.LowSrc = value(u"LOWSRC");
    const QString align = value(u"ALIGN");
    // An ALIGN value naming a chooser entry is kept only as alignIndex; one naming no entry leaves
    // a negative index and goes to KeptAlign, so BuildImageMarkup can write it back.
    if (!align.isEmpty()) {
        r.alignIndex = AlignChooser::EntryIndexFor(align);
        if (r.alignIndex < 0)
            f.KeptAlign = align;
    }
    f.VSpace = value(u"VSPACE");
    f.HSpace = value(u"HSPACE");
    f.KeptName = value(u"NAME");
    f.KeptId = value(u"ID");
    f.OtherAttributes = OtherAttributes(tagText, ImageTagAttributes());
    return r;
}

const AlignChooser::Scene& ImageAlignScene()
{
    // The lambda builds the scene once, on the first call, and later calls share it; the first
    // explanation is empty.
    static const AlignChooser::Scene scene = [] {
        AlignChooser::Scene s;
        s.redtext = {720, 360, 255, 855};
        s.toplabel = {1080, 675, 1665, 195};
        s.leftimage = {2880, 360, 495, 375};
        s.leftimage2 = {480, 575, 495, 375};
        s.rightimage = {2880, 575, 495, 375};
        s.blueLegend = u"Blue box is new image."_s;
        s.explanations = {
            QString(),
            u"Aligns the top of the image with the top of the tallest item (image, text, etc.) in the line."_s,
            u"Aligns the baseline of the text with the middle of the image."_s,
            u"Aligns the bottom of the image with the baseline of the text."_s,
            u"Aligns image to the left margin and wraps multiple lines of text next to (to the right of) the image."_s,
            u"Aligns image to the right margin and wraps multiple lines of text next to (to the left of) the image."_s,
            u"Aligns the top of the image with the top of the tallest text in the line."_s,
            u"Aligns the middle of the image with the middle of the largest item in the line."_s,
            u"Aligns the bottom of the image with the baseline of the text."_s,
            u"Aligns the bottom of the image with the bottom of the lowest item in the line."_s,
        };
        return s;
    }();
    return scene;
}
