#pragma once
// Alt with a key that would type a character is a menu's or a control's
// access key, or nothing when none owns it: never text. Some layouts report
// AltGr as Ctrl+Alt: that still types.

class QKeyEvent;
class QObject;

bool IsAltWithText(const QKeyEvent& key);

// True for the boxes that would type such a key as text: line edits, text
// edits, combo boxes and spin boxes. (The document's text control keeps the
// rule itself.)
bool TypesKeysAsText(const QObject* receiver);
