/*
 * Supplies the language list, the per-language rules and the start and end texts of an empty
 * script block. The dialog reads the rules to enable its controls and passes the user's choices to
 * StartText.
 */
#include "effects/ScriptTagsMarkup.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"

using namespace Qt::StringLiterals;

namespace ScriptTags {

const QStringList& Languages()
{
    static const QStringList languages = {u"JavaScript"_s, u"JavaScript1.1"_s, u"JavaScript1.2"_s, u"JScript"_s,
                                          u"VBScript"_s};
    return languages;
}

QString TypeFor(const QString& language)
{
    // The comparisons are exact and case-sensitive, so any other text, such as "JavaScript1.2",
    // gets "text/JavaScript".
    if (language == u"JScript"_s)
        return u"text/JScript"_s;
    if (language == u"VBScript"_s)
        return u"text/VBScript"_s;
    return u"text/JavaScript"_s;
}

bool RunAtAllowed(const QString& language)
{
    return language == u"JScript"_s || language == u"VBScript"_s;
}

bool ExternalFileAllowed(const QString& language)
{
    return language != u"VBScript"_s;
}

QString StartText(const QString& language, bool runAtServer, const QString& externalFile)
{
    // Example: "JScript" with the box ticked and the file " x.js " gives two line breaks, then
    // TYPE="text/JScript" LANGUAGE="JScript", then the RUNAT attribute and a SRC attribute for
    // "x.js", then ">", a line break, "<!--" and a line break.
    const QString runAt
        = runAtServer && language != u"JavaScript"_s ? FormatAttribute(u" RUNAT="_s, u"Server"_s) : QString();
    const QString src = externalFile.isEmpty() ? QString() : FormatAttribute(u" SRC="_s, externalFile.trimmed());
    return kCrLf + kCrLf + u"<SCRIPT TYPE=\""_s + TypeFor(language) + u"\" LANGUAGE=\""_s + language + u'"' + runAt + src
        + u'>' + kCrLf + u"<!--"_s + kCrLf;
}

QString EndText()
{
    return kCrLf + kCrLf + u"//-->"_s + kCrLf + u"</SCRIPT>"_s + kCrLf + kCrLf;
}

} // namespace ScriptTags
