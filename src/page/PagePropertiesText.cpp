/*
 * Converts page text to the dialog's values and back, with no widgets involved. ReadPage finds the
 * title and the first BODY start tag. ReadBodyAttributes splits that tag's attributes into the
 * fields the dialog shows and a rest to be written back, while ColorsOfOtherPage takes only plain
 * colour values from another page. On OK, BuildBodyTagText assembles the new tag, and
 * WritePageProperties applies the title, BODY and META edits in that order to one working copy.
 * Attribute values come from ParseTag and tag ends from TagEnd throughout, so every step agrees on
 * where a tag stops.
 */
#include "page/PagePropertiesText.h"

#include "core/Colors.h"
#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "editor/EditTag.h"
#include "site/PageAnalysis.h"

using namespace Qt::StringLiterals;

namespace PageProperties {

namespace {

bool isFixed(const QString& value)
{
    // Any letter case matches, so "fixed" and "Fixed" count; an empty or missing value gives
    // false.
    return value.compare(u"FIXED"_s, Qt::CaseInsensitive) == 0;
}
} // namespace

QString WithoutHash(const QString& value)
{
    // Only one "#" is removed: "##FF" becomes "#FF", and "" stays "".
    return value.startsWith(u'#') ? value.mid(1) : value;
}

namespace {
// The fields of a BODY start tag's text ("BODY ..." without its "<").
BodyFields bodyFields(const QString& tag)
{
    auto value = [&tag](const QString& name) { return ParseTag(tag, name); };
    BodyFields fields;
    // Colours lose a leading "#", while margins and the background picture are kept as written.
    fields.bgColor = WithoutHash(value(u"BGCOLOR"_s));
    fields.text = WithoutHash(value(u"TEXT"_s));
    fields.link = WithoutHash(value(u"LINK"_s));
    fields.vlink = WithoutHash(value(u"VLINK"_s));
    fields.alink = WithoutHash(value(u"ALINK"_s));
    fields.leftMargin = value(u"LEFTMARGIN"_s);
    fields.topMargin = value(u"TOPMARGIN"_s);
    fields.background = value(u"BACKGROUND"_s);
    fields.fixedBackground = isFixed(value(u"BGPROPERTIES"_s));
    return fields;
}
} // namespace

BodyFields ReadBodyAttributes(const QString& attributeText)
{
    // Prefixing "BODY" lets the same tag parsing read bare attribute text; this is why "from"
    // starts at 4, past those four letters.
    const QString tag = u"BODY"_s + attributeText;
    BodyFields fields = bodyFields(tag);
    // The first attribute of each name read (as ParseTag finds it) is taken
    // out; the attributes come in order, each written as it stands in the tag.
    static const QStringList readNames = {u"BGCOLOR"_s,    u"TEXT"_s,       u"LINK"_s,         u"VLINK"_s,
                                          u"ALINK"_s,      u"LEFTMARGIN"_s, u"TOPMARGIN"_s,    u"BACKGROUND"_s,
                                          u"BGPROPERTIES"_s, u"MARGINWIDTH"_s, u"MARGINHEIGHT"_s};
    QStringList taken;
    QString rest;
    qsizetype from = 4;   // after the element name
    for (const TagAttribute& attribute : TagAttributes(tag)) {
        const qsizetype at = tag.indexOf(attribute.text, from);
        if (at < 0)
            break;
        // Only the first of each read name is taken. For example, with BGCOLOR=red BGCOLOR=blue
        // the first is dropped and the second stays in the rest.
        const bool take = readNames.contains(attribute.name, Qt::CaseInsensitive)
                          && !taken.contains(attribute.name, Qt::CaseInsensitive);
        // The text between attributes, such as blanks, is always copied, so the rest keeps the
        // tag's own spacing.
        rest += tag.mid(from, at - from);
        if (take)
            taken << attribute.name;
        else
            rest += attribute.text;
        from = at + attribute.text.size();
    }
    rest += tag.mid(from);
    fields.rest = rest;
    // A rest of " onload=\"x()\"  " gives " onload=\"x()\" ". A rest made only of blanks still
    // gives two blanks.
    if (!rest.isEmpty())
        fields.extraAttributes = u' ' + rest.trimmed() + u' ';
    return fields;
}

BodyFields ReadEditedBodyTag(const QString& tagText)
{
    // Only a leading "<" is stripped; a trailing ">" is left for ParseTag to pass over.
    return bodyFields(tagText.startsWith(u'<') ? tagText.mid(1) : tagText);
}

PageReading ReadPage(const QString& text)
{
    PageReading reading;
    const qsizetype title = text.indexOf(u"<TITLE>"_s, 0, Qt::CaseInsensitive);
    if (title >= 0) {
        // 7 is the length of "<TITLE>". Without a later "</TITLE>", the title stays unset.
        const qsizetype start = title + 7;
        const qsizetype end = text.indexOf(u"</TITLE>"_s, start, Qt::CaseInsensitive);
        if (end >= 0)
            reading.title = text.mid(start, end - start);
    }
    const qsizetype body = text.indexOf(u"<BODY"_s, 0, Qt::CaseInsensitive);
    if (body >= 0) {
        // 5 is the length of "<BODY", so attributeText begins right after the element name.
        const qsizetype start = body + 5;
        // A ">" inside a quoted value does not end the tag.
        const qsizetype end = TagEnd(text, body);
        // With no closing ">", hasBody stays false and both positions stay 0.
        if (end >= 0) {
            reading.hasBody = true;
            reading.attributesStart = start;
            reading.tagEnd = end;
            reading.attributeText = text.mid(start, end - start);
        }
    }
    return reading;
}

QString PageSkeleton(bool upperTagCase, const QString& bodyTagText, const QDateTime& now)
{
    // A tag written by an earlier OK is a whole tag, not attributes.
    const QString attributes = bodyTagText.startsWith(u"<BODY"_s, Qt::CaseInsensitive) ? QString() : bodyTagText;
    const QStringList lines = {
        u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" \"http://www.w3.org/TR/REC-html40/loose.dtd\">"_s,
        QString(),
        u"<HTML>"_s,
        QString(),
        u"<HEAD>"_s,
        u"\t<TITLE>"_s + kSkeletonTitle + u"</TITLE>"_s,
        u"</HEAD>"_s,
        QString(),
        u"<!-- Created on "_s + LongDateText(now.date()) + u" at "_s + TimeTextTwoDigitHour(now.time()) + u" -->"_s,
        QString(),
        u"<BODY"_s + attributes + u'>',
        QString(),
        QString(),
        QString(),
        u"</BODY>"_s,
        u"</HTML>"_s,
    };
    const QString skeleton = lines.join(kCrLf);
    // Lower tag case lower-cases the whole skeleton, the DOCTYPE, title and date text included;
    // for example, "<BODY>" becomes "<body>".
    return upperTagCase ? skeleton : skeleton.toLower();
}

bool IsPlainColorValue(const QString& value)
{
    if (value.isEmpty())
        return false;
    // Colour names are tried before hexadecimal digits. A lone "#" leaves no digits and gives
    // false.
    if (!HTMLColorCode(value).isEmpty())
        return true;
    const QString digits = WithoutHash(value);
    if (digits.isEmpty())
        return false;
    // Any number of hexadecimal digits passes, so "FFF" and "12345" both count.
    for (const QChar c : digits)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

std::optional<PageColors> ColorsOfOtherPage(const QString& pageText)
{
    const qsizetype body = pageText.indexOf(u"<BODY"_s, 0, Qt::CaseInsensitive);
    if (body < 0)
        return std::nullopt;
    // From the character after "<" through the first ">" (or the last character).
    qsizetype end = TagEnd(pageText, body);
    // With no ">", the tag runs to the last character. The mid call takes everything from after
    // "<" through end inclusive.
    if (end < 0)
        end = pageText.size() - 1;
    const QString tag = pageText.mid(body + 1, end - body);
    auto color = [&tag](const QString& name) {
        const QString value = ParseTag(tag, name);
        // Only a colour: another page's text never reaches this page's tag.
        return IsPlainColorValue(value) ? WithoutHash(value) : QString();
    };
    PageColors colors;
    colors.bgColor = color(u"BGCOLOR"_s);
    colors.link = color(u"LINK"_s);
    colors.text = color(u"TEXT"_s);
    colors.vlink = color(u"VLINK"_s);
    colors.alink = color(u"ALINK"_s);
    return colors;
}

QString BuildBodyTagText(const BodyTagInput& input)
{
    // Only TagCase 1 gives upper case; any other value gives lower case.
    const bool upper = prefs.TagCase == 1;
    QString tag = upper ? u"<BODY"_s : u"<body"_s;
    if (!input.background.isEmpty())
        tag += FormatAttribute(u" background="_s, input.background);
    static const QString colorNames[4] = {u" text="_s, u" link="_s, u" vlink="_s, u" alink="_s};
    // A colour is written only when its visible text is non-empty, but the value written is the
    // markup value.
    if (!input.bgColor.visible.isEmpty())
        tag += FormatAttribute(u" bgcolor="_s, input.bgColor.markup);
    for (int i = 0; i < 4; ++i)
        if (!input.colors[i].visible.isEmpty())
            tag += FormatAttribute(colorNames[i], input.colors[i].markup);
    // Each margin is written twice, once under each of its two names, which matches
    // ReadBodyAttributes removing MARGINWIDTH and MARGINHEIGHT.
    if (!input.leftMargin.isEmpty())
        tag += FormatAttribute(u" leftmargin="_s, input.leftMargin) + FormatAttribute(u" marginwidth="_s, input.leftMargin);
    if (!input.topMargin.isEmpty())
        tag += FormatAttribute(u" topmargin="_s, input.topMargin) + FormatAttribute(u" marginheight="_s, input.topMargin);
    if (input.fixedBackground) {
        const QString piece = u" bgproperties=\"fixed\""_s;
        // Upper case affects the value too, giving BGPROPERTIES="FIXED"; isFixed reads either
        // form.
        tag += upper ? piece.toUpper() : piece;
    }
    // extraAttributes already carries its surrounding blanks, so it is appended as it stands.
    return tag + input.extraAttributes;
}

PageWriteResult WritePageProperties(const QString& text, const PageWrite& write)
{
    PageWriteResult result;
    result.text = text;
    // Each edit is recorded and then made at once, so its offsets refer to the text left by the
    // edits before it, and later searches see the earlier changes.
    auto apply = [&result](qsizetype start, qsizetype length, const QString& inserted) {
        result.edits.push_back({start, length, inserted});
        result.text.replace(start, length, inserted);
    };

    if (write.title) {
        const qsizetype open = result.text.indexOf(u"<TITLE>"_s, 0, Qt::CaseInsensitive);
        if (open >= 0) {
            // A "<TITLE>" without its end tag gives no place to write to.
            const qsizetype close = result.text.indexOf(u"</TITLE>"_s, open, Qt::CaseInsensitive);
            // A missing end tag gives -1 and fails this test, so the title is left alone.
            if (close >= open + 7)
                apply(open + 7, close - open - 7, TextInsideElement(*write.title, "title"_L1));
        } else {
            // The new TITLE element is written in lower case whatever the tag-case preference.
            QString head = u"<title>"_s + TextInsideElement(*write.title, "title"_L1) + u"</title>"_s + kCrLf;
            const HeadInsertion insertion = HeadCodeInsertion(result.text, head);
            apply(insertion.position, 0, insertion.text);
            result.titleInserted = true;
        }
    }

    if (!write.bodyTagText.isEmpty()) {
        // The BODY tag is searched for again because a title edit may have moved it.
        const qsizetype body = result.text.indexOf(u"<BODY"_s, 0, Qt::CaseInsensitive);
        const qsizetype end = body >= 0 ? TagEnd(result.text, body) : -1;
        // Through its ">", so that the caret is left after the tag, in the page.
        if (end >= 0)
            apply(body, end + 1 - body, write.bodyTagText + u'>');
    }

    if (!write.metaLines.isEmpty()) {
        const qsizetype head = result.text.indexOf(u"<HEAD>"_s, 0, Qt::CaseInsensitive);
        if (head >= 0) {
            // 6 is the length of "<HEAD>". LengthAt adds the length of the line break found at
            // that position.
            qsizetype at = head + 6;
            // After the line break that ends the HEAD tag's line, never inside it.
            at += LineBreaks::LengthAt(result.text, at);
            // The META lines are preceded by CR LF, so they begin on a line of their own.
            apply(at, 0, kCrLf + write.metaLines);
        } else {
            // A page without a plain "<HEAD>" start tag: the lines go where
            // the other head code goes, before "</HEAD>" or into a new HEAD.
            QString lines = write.metaLines;
            const HeadInsertion insertion = HeadCodeInsertion(result.text, lines);
            apply(insertion.position, 0, insertion.text);
        }
    }
    return result;
}

} // namespace PageProperties
