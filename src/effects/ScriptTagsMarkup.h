#pragma once
// The texts of an empty script block: the SCRIPT start tag with its type,
// language and optional RUNAT and SRC attributes and an HTML comment to hold
// the script, and the end text that closes both. Written in upper case; the
// insertion applies the tag case.

#include <QString>
#include <QStringList>

namespace ScriptTags {

const QStringList& Languages();

// "text/JavaScript" for the JavaScript languages, "text/JScript", "text/VBScript".
QString TypeFor(const QString& language);

// What a language allows: the RunAt=Server box, and an external file.
bool RunAtAllowed(const QString& language);
bool ExternalFileAllowed(const QString& language);

// RUNAT is written when the box is ticked (even while disabled) for every
// language but "JavaScript"; SRC when the external file is not empty, its
// surrounding blanks removed.
QString StartText(const QString& language, bool runAtServer, const QString& externalFile);
QString EndText();

} // namespace ScriptTags
