#pragma once
// The MARQUEE element of the scrolling-text dialog: its attribute fragments
// as the dialog's lists choose them, and the element in the tag case.

#include <QString>

// Alignment list: "None" writes nothing, "Bottom(Default)" " ALIGN=Bottom",
// any other entry " ALIGN=" and the entry.
QString MarqueeAlignFragment(const QString& entry);
// Behaviour list: "Scroll(Default)" writes " BEHAVIOR=Scroll", any other
// entry " BEHAVIOR=" and the entry.
QString MarqueeBehaviorFragment(const QString& entry);
// Loop box, an entry picked from its list: "None" writes nothing.
QString MarqueeLoopFragmentPicked(const QString& entry);
// Loop box, text typed into it: " LOOP=" and the text; an empty box writes
// nothing (an empty LOOP= would take the next attribute as its value).
QString MarqueeLoopFragmentTyped(const QString& text);

struct MarqueeSettings {
    QString text;
    bool rightToLeft = false;
    QString alignFragment;
    QString behaviorFragment = QStringLiteral(" BEHAVIOR=Scroll");
    QString loopFragment = QStringLiteral(" LOOP=Infinite");
    QString width;
    QString height;
    QString background;      // six hexadecimal digits, no "#"
    QString vspace;
    QString hspace;
    QString scrollAmount;
    QString scrollDelay;
};

// The element: direction, the alignment, behaviour and loop fragments, then
// width, height, vspace, hspace, scrollamount, scrolldelay and the
// background; in the tag case of the preferences (lower case lower-cases the
// attributes, values included, never the text).
QString MarqueeElement(const MarqueeSettings& settings);
