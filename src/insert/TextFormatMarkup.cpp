/*
 * Turns TextFormatFields into markup and back. Size and colour texts become attribute values,
 * FontAttributes joins them, and TextFormatTags or EditedFontTag build the tags; FontFieldsFromTag
 * reads a FONT tag into fields. It also maps a size text to an example point size, one way for
 * each preview path.
 */
#include "insert/TextFormatMarkup.h"

#include "core/Insertion.h"
#include "core/Runtime.h"
#include "editor/EditTag.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

QString FontSizeValue(const QString& sizeText)
{
    // "Default" and an empty text give no SIZE. "1 - small" gives "1", and any other text such as
    // "+2" is kept as typed.
    if (sizeText.isEmpty() || sizeText == u"Default"_s)
        return QString();
    if (sizeText == u"1 - small"_s)
        return u"1"_s;
    if (sizeText == u"7 - large"_s)
        return u"7"_s;
    return sizeText;
}

QString FontColorValue(const QString& colorText)
{
    // "FF0000" becomes "#FF0000". "red" and "#FF0000" stay as they are, because "r" and "#" are
    // not hex digits. A name made only of hex letters, such as "bead", also gets the "#".
    static const QRegularExpression hex(u"^[0-9A-Fa-f]+$"_s);
    return hex.match(colorText).hasMatch() ? u'#' + colorText : colorText;
}

QString FontAttributes(const TextFormatFields& fields)
{
    QString attributes;
    // Each value passes through QuotedAttributeValue before it is put in quotes.
    if (!fields.face.isEmpty())
        attributes += u" FACE=\""_s + QuotedAttributeValue(u"face", fields.face) + u'"';
    if (!fields.color.isEmpty())
        attributes += u" COLOR=\""_s + QuotedAttributeValue(u"color", FontColorValue(fields.color)) + u'"';
    if (const QString size = FontSizeValue(fields.size); !size.isEmpty())
        attributes += u" SIZE=\""_s + QuotedAttributeValue(u"size", size) + u'"';
    return attributes;
}

std::pair<QString, QString> TextFormatTags(const TextFormatFields& fields)
{
    QString start;
    QString end;
    const QString font = FontAttributes(fields);
    if (!font.isEmpty()) {
        start = u"<FONT"_s + font + u'>';
        end = u"</FONT>"_s;
    }
    const std::pair<bool, const char*> styles[] = {
        {fields.bold, "B"},      {fields.italic, "I"},   {fields.underline, "U"}, {fields.strikethrough, "S"},
        {fields.typewriter, "TT"}, {fields.code, "CODE"}, {fields.emphasis, "EM"}, {fields.keyboard, "KBD"},
        {fields.sample, "SAMP"}, {fields.strong, "STRONG"}, {fields.variable, "VAR"},
    };
    // Each tag is appended to the start text and prepended to the end text, so the nesting
    // mirrors. Bold, italic and Subscript give "<B><I><SUB>" and "</SUB></I></B>".
    auto add = [&start, &end](const QString& name) {
        start += u'<' + name + u'>';
        end.prepend(u"</"_s + name + u'>');
    };
    for (const auto& [ticked, name] : styles)
        if (ticked)
            add(QLatin1String(name));
    // "Normal", or any other position text, adds no tag.
    if (fields.position == u"Subscript"_s)
        add(u"SUB"_s);
    else if (fields.position == u"Superscript"_s)
        add(u"SUP"_s);
    return {start, end};
}

QString EditedFontTag(const TextFormatFields& fields)
{
    // The kept attributes follow the dialog's own, so an unknown attribute survives an edit.
    const QString attributes = FontAttributes(fields) + fields.otherAttributes;
    return attributes.isEmpty() ? QString() : u"<FONT"_s + attributes + u'>';
}

TextFormatFields FontFieldsFromTag(const QString& tag)
{
    TextFormatFields fields;
    fields.face = ParseTag(tag, u"FACE"_s);
    fields.size = ParseTag(tag, u"SIZE"_s);
    fields.color = ParseTag(tag, u"COLOR"_s);
    // Only one leading "#" is removed, so the colour box shows the bare digits.
    if (fields.color.startsWith(u'#'))
        fields.color.remove(0, 1);
    fields.otherAttributes = OtherAttributes(tag, {u"FACE"_s, u"SIZE"_s, u"COLOR"_s});
    return fields;
}

int ExamplePointSize(const QString& sizeText)
{
    // Any text that starts with "1" counts, so "10" also gives 7.
    if (sizeText.startsWith(u'1'))
        return 7;
    if (sizeText.startsWith(u'7'))
        return 34;
    // Only a value exactly equal to 2 to 6 maps to a size; "2.5" gives 0.
    const double number = Val(sizeText);
    static const int sizes[] = {9, 11, 14, 17, 22};   // the numbers 2 to 6
    for (int n = 2; n <= 6; ++n)
        if (number == n)
            return sizes[n - 2];
    return 0;
}

int TypedFaceExamplePointSize(const QString& sizeText)
{
    const double size = 4 * Val(sizeText);
    // The result is truncated, so a value of 2.6 gives 10. Anything under 1 or over 400 gives 0.
    return size >= 1 && size <= 400 ? static_cast<int>(size) : 0;
}
