#pragma once
// The drop-down jump menu: a form with a list of menu items and a "Go to"
// button, and the JumpTo script that loads the chosen address into this
// window, a named frame or a new window. Always written in upper case.

#include "effects/SpecialEffectsCode.h"

#include <QList>
#include <QString>

// The text of a separator row: twenty hyphens (its address is empty).
inline const QString kJumpMenuSeparator = QStringLiteral("--------------------");

struct JumpMenuItem {
    QString text;
    QString url;
    bool isSeparator() const { return text == kJumpMenuSeparator; }
};

// The address as the item dialog keeps it: "http://" goes in front of one
// that starts with "www." in any letter case; everything else stays as typed.
QString JumpMenuURL(const QString& typed);

// The target frame of the target box's text: "self" when it is empty or
// blank, otherwise the text unchanged.
QString JumpMenuTarget(const QString& boxText);

// The script (head) and the form (body). showAll lists every item at once
// (a SIZE of the row count) instead of a one-line drop-down list. A target
// starting "blank" opens a new window; "self", "parent" and "top" (also
// "_self"...) navigate that window; any other target names a frame of the
// parent window.
EffectCode JumpMenuCode(const QList<JumpMenuItem>& items, const QString& target, bool showAll);
