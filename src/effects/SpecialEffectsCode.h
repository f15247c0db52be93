#pragma once
// What the special-effect generators share: the pair of texts an effect hands
// back (script for the head, markup for the body). Text put between the
// apostrophes of a script string goes through EscapeForScriptString in
// core/Insertion.

#include <QString>

// The two parts of an effect's code, as the effect dialogs hand them back
// (DialogArg::HandedBackCode).
struct EffectCode {
    QString head;
    QString body;
};

inline const QString kEffectCrLf = QStringLiteral("\r\n");

