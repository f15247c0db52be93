/*
 * Builds the IFRAME element from the inline frame dialog's fields. Optional attributes are written
 * only when their text is not empty, both tags go through ApplyTagCase, and the alternative text
 * sits on its own line between them.
 */
#include "frames/IframeCode.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"

namespace {

QString optional(const QString& name, const QString& value)
{
    // An empty value gives no attribute at all, rather than an attribute with an empty value.
    return value.isEmpty() ? QString() : FormatAttribute(name, value);
}
} // namespace

QString InlineFrameElement(const InlineFrameFields& fields)
{
    QString start = QStringLiteral("<IFRAME SRC=\"") + QuotedAttributeValue(u"src", fields.url) + u'"';
    start += optional(QStringLiteral(" HEIGHT="), fields.height);
    start += optional(QStringLiteral(" WIDTH="), fields.width);
    start += optional(QStringLiteral(" VSPACE="), fields.vspace);
    start += optional(QStringLiteral(" HSPACE="), fields.hspace);
    start += FormatAttribute(QStringLiteral(" FRAMEBORDER="), fields.frameBorder ? QStringLiteral("1") : QStringLiteral("0"));
    start += FormatAttribute(QStringLiteral(" SCROLLING="), fields.scrollBars ? QStringLiteral("YES") : QStringLiteral("NO"));
    // The comparison is exact and case-sensitive, so only the literal text None leaves out ALIGN.
    if (fields.alignment != QLatin1String("None"))
        start += FormatAttribute(QStringLiteral(" ALIGN="), fields.alignment);
    start += u'>';
    // The tags follow the tag case; the text between them is the user's own.
    return ApplyTagCase(start) + kCrLf + TextInsideElement(fields.alternativeText, QLatin1StringView("iframe")) + kCrLf
        + ApplyTagCase(QStringLiteral("</IFRAME>"));
}
