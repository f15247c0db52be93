#pragma once
// What the special-effect generators share: the pair of texts an effect hands
// back (script for the head, markup for the body) and the escaping of text
// put between the apostrophes of a script string.

#include "core/Insertion.h"   // EscapeForScriptString

#include <QString>

// The two parts of an effect's code, as the effect dialogs leave them in
// shared.HeadCode and shared.BodyCode.
struct EffectCode {
    QString head;
    QString body;
};

inline const QString kEffectCrLf = QStringLiteral("\r\n");

