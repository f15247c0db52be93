/*
 * Turns the marquee dialog's choices into attribute fragments and assembles the MARQUEE element
 * from them. Entries marked "(Default)" are written as their plain value, "None" or an empty entry
 * leaves the attribute out, and the tags follow the tag-case rule while the text does not.
 */
#include "effects/MarqueeCode.h"

#include "core/Insertion.h"

// For example, "Top" gives " ALIGN=Top", and "Bottom(Default)" gives " ALIGN=Bottom".
QString MarqueeAlignFragment(const QString& entry)
{
    if (entry == QLatin1String("None"))
        return {};
    if (entry == QLatin1String("Bottom(Default)"))
        return QStringLiteral(" ALIGN=Bottom");
    return QStringLiteral(" ALIGN=") + entry;
}

// Unlike align, behaviour has no "None" entry, so a BEHAVIOR attribute is always returned.
QString MarqueeBehaviorFragment(const QString& entry)
{
    if (entry == QLatin1String("Scroll(Default)"))
        return QStringLiteral(" BEHAVIOR=Scroll");
    return QStringLiteral(" BEHAVIOR=") + entry;
}

QString MarqueeLoopFragmentPicked(const QString& entry)
{
    if (entry == QLatin1String("None"))
        return {};
    return QStringLiteral(" LOOP=") + entry;
}

// The typed loop count is used as it is. Only an empty box leaves LOOP out.
QString MarqueeLoopFragmentTyped(const QString& text)
{
    if (text.isEmpty())
        return {};
    return QStringLiteral(" LOOP=") + text;
}

QString MarqueeElement(const MarqueeSettings& settings)
{
    // An empty setting leaves its attribute out altogether.
    auto attribute = [](const char* name, const QString& value) {
        return value.isEmpty() ? QString()
                               : QLatin1String(name) + QStringLiteral("\"")
                                     + QuotedAttributeValue(QString::fromLatin1(name), value) + QStringLiteral("\"");
    };
    // DIRECTION is always written: Left when rightToLeft is set, Right otherwise.
    QString attributes = QStringLiteral(" DIRECTION=\"") + (settings.rightToLeft ? QStringLiteral("Left")
                                                                                  : QStringLiteral("Right"))
                       + QStringLiteral("\"");
    attributes += settings.alignFragment + settings.behaviorFragment + settings.loopFragment;
    attributes += attribute(" WIDTH=", settings.width);
    attributes += attribute(" HEIGHT=", settings.height);
    attributes += attribute(" VSPACE=", settings.vspace);
    attributes += attribute(" HSPACE=", settings.hspace);
    attributes += attribute(" SCROLLAMOUNT=", settings.scrollAmount);
    attributes += attribute(" SCROLLDELAY=", settings.scrollDelay);
    if (!settings.background.isEmpty())
        attributes += QStringLiteral(" BGCOLOR=\"#") + QuotedAttributeValue(u"bgcolor", settings.background)
                    + QStringLiteral("\"");
    // The tags pass through the tag-case rule; the scrolling text keeps its own.
    return ApplyTagCase(QStringLiteral("<MARQUEE") + attributes + QStringLiteral(">")) + settings.text
         + ApplyTagCase(QStringLiteral("</MARQUEE>"));
}
