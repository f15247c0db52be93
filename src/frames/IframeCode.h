#pragma once
// The IFRAME element of the inline frame dialog.

#include <QString>

// The dialog's fields, as typed.
struct InlineFrameFields {
    QString url;
    QString width;
    QString height;
    QString alternativeText;
    QString alignment = QStringLiteral("None");
    QString hspace;
    QString vspace;
    bool frameBorder = false;
    bool scrollBars = false;
};

// The element in the chosen tag case: the start tag with SRC, then HEIGHT,
// WIDTH, VSPACE and HSPACE when set, FRAMEBORDER and SCROLLING always, and
// ALIGN unless the alignment reads exactly "None"; the alternative text on
// a line of its own, then the end tag. The address and the alternative
// text keep their case; an IFRAME end tag inside the text is written
// "&lt;/iframe" (TextInsideElement), so that it cannot end the element.
QString InlineFrameElement(const InlineFrameFields& fields);
