/*
 * Builds the personal greeting's HTML as two texts: a head block and a body block. The head block
 * defines the cookie helpers and the showUsername, showUserCount, showLastVisit and setUsername
 * functions. The body block calls the chosen functions where the page shows them. The request and
 * greeting texts are escaped before they go into single-quoted script strings. The prompt-box or
 * on-page-form choice decides how showUsername ends. The local lines helper joins every line with
 * kEffectCrLf, so both blocks end in a line break.
 */
#include "effects/GreetingCode.h"

#include "core/Insertion.h"

#include <QStringList>

namespace {
// Appends kEffectCrLf after every entry, the last included, so an empty entry yields a bare line
// break and an empty list yields an empty string.
QString lines(const QStringList& all)
{
    QString text;
    for (const QString& line : all)
        text += line + kEffectCrLf;
    return text;
}

// Wraps one function call in its own script element, then adds a <br> line and a blank line; for
// example "showUsername()" becomes five lines ending in a double line break.
QString scriptCall(const QString& function)
{
    return lines({QStringLiteral("<SCRIPT Language='JavaScript'>"), function, QStringLiteral("</SCRIPT>"),
                  QStringLiteral("<br>"), QString()});
}
} // namespace

EffectCode CreateHTMLcode(const GreetingSettings& settings)
{
    // An empty request falls back to kDefaultNameRequest before escaping, so the visitor is never
    // asked with an empty text.
    const QString ask = EscapeForScriptString(settings.askText.isEmpty() ? kDefaultNameRequest : settings.askText);
    QString greeting = settings.greeting;
    // The space is added before escaping so that it lands inside the script string and keeps the
    // name apart: "Hello," becomes "Hello, ", and a stored name of Mary shows as "Hello, Mary! ".
    // A greeting already ending in a space is left as it is.
    if (!greeting.endsWith(u' '))
        greeting += u' ';
    greeting = EscapeForScriptString(greeting);

    // The list stops at the "else" of showUsername; the branch below supplies the else body and
    // the function's closing brace, so both branches must close it.
    QStringList head = {
        "<SCRIPT LANGUAGE='JavaScript'>",
        "<!--",
        "function getCookie(CookieName)",
        "{",
        "   var strCookieName = CookieName + '=';",
        "   var intCookieNameLength = strCookieName.length;",
        "   var intCookieLength = document.cookie.length;",
        "   var i = 0;",
        "",
        "   while (i < intCookieLength)",
        "   {",
        "       var j = i + intCookieNameLength;",
        "       if (document.cookie.substring(i, j) == strCookieName)",
        "           return getCookieValue(j);",
        "",
        "       i = document.cookie.indexOf(' ', i) + 1;",
        "       if (i == 0)",
        "           break;",
        "   }",
        "   return null;",
        "}",
        "",
        "function getCookieValue(intPos)",
        "{",
        "   var strEndOfCookie = document.cookie.indexOf (';', intPos);",
        "   if (strEndOfCookie == -1)",
        "       strEndOfCookie = document.cookie.length;",
        "",
        "   return unescape(document.cookie.substring(intPos, strEndOfCookie));",
        "}",
        "",
        // A cookie can hold anything: what the page shows of it is escaped.
        "function htmlEscape(text)",
        "{",
        "   return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')"
        ".replace(/\"/g, '&quot;').replace(/'/g, '&#39;');",
        "}",
        "",
        "function setCookie(name, value)",
        "{",
        "   var argv = setCookie.arguments;",
        "   var argc = setCookie.arguments.length;",
        "   var expires = (argc > 2) ? argv[2] : null;",
        "   var path = (argc > 3) ? argv[3] : null;",
        "   var domain = (argc > 4) ? argv[4] : null;",
        "   var secure = (argc > 5) ? argv[5] : false;",
        "   document.cookie = name + '=' + escape (value) + ((expires == null) ? '' : ('; expires=' + "
        "expires.toGMTString())) + ((path == null) ? '' : ('; path=' + path)) + ((domain == null) ? '' : ('; "
        "domain=' + domain)) + ((secure == true) ? '; secure' : '');",
        "}",
        "",
        "function showUserCount()",
        "{",
        "   var expdate = new Date();",
        "   var numVisits;",
        "   expdate.setTime(expdate.getTime() +  (24 * 60 * 60 * 1000 * 31));",
        "",
        "   if(!(numVisits = getCookie('HalvernUserCount')))",
        "       numVisits = 0;",
        "",
        "   numVisits++;",
        "   setCookie('HalvernUserCount', numVisits, expdate);",
        "   if (numVisits == 1)",
        "       document.write('Welcome to our Web site!  This is your first visit.');",
        "   else",
        "       document.write('You have visited this Web site ' + numVisits + ' times.');",
        "}",
        "",
        "function showLastVisit()",
        "{",
        "   var expdate = new Date();",
        "   var currentDate = new Date;",
        "   var lastVisitDate;",
        "",
        "   expdate.setTime(expdate.getTime() +  (24 * 60 * 60 * 1000 * 31));",
        "",
        "   lastVisitDate = getCookie('HalvernLastVisit')",
        "",
        "   if (lastVisitDate != null)",
        "       document.write('You last visited this Web site on ' + htmlEscape(lastVisitDate) + '.');",
        "",
        "   setCookie('HalvernLastVisit', currentDate, expdate);",
        "}",
        "",
        "function showUsername()",
        "{",
        "   if(getCookie('HalvernUsername') != null)",
        "       document.write('" + greeting + "' + htmlEscape(getCookie('HalvernUsername')) + '! ');",
        "   else",
    };
    if (settings.popupBox) {
        // Cancelling the prompt returns null and nothing is saved; the "}" that closes
        // showUsername sits at the end of the second line.
        head << "       var retVal = window.prompt('" + ask + "','')"
             << "       if (retVal != null) {setUsername(retVal)};}";
    } else {
        // The C++ text \\' becomes \' in the script, which keeps the attribute quotes inside the
        // single-quoted document.write string. Pressing Enter (keyCode 13) in the box and clicking
        // Save both pass the typed name to setUsername.
        head << "       document.write('<form>" + ask
                    + "<input type=text name=txtName onkeypress=\\'if (event.keyCode ==13) "
                      "setUsername(form.txtName.value)\\'>' + '<br><br><input type=button value=Save "
                      "onClick=\\'setUsername(form.txtName.value)\\'></form>');"
             << "}";
    }
    // A non-empty name is stored for 31 days and the page is reloaded with history.go(0), so
    // showUsername runs again and now finds the cookie; an empty name only raises an alert.
    head << ""
         << "function setUsername(username)"
         << "{"
         << "   var expdate = new Date();"
         << "   expdate.setTime (expdate.getTime() + (24 * 60 * 60 * 1000 * 31));"
         << "   if (username != '')"
         << "   {"
         << "       setCookie('HalvernUsername', username, expdate);"
         << "       window.history.go(0);"
         << "   }"
         << "   else"
         << "       alert('Please enter your name.');"
         << "}"
         << "// -->"
         << "</SCRIPT>"
         << "";

    EffectCode code;
    code.head = lines(head);
    // The body keeps a fixed order: two breaks, the greeting, then the visit count and the last
    // visit if chosen, each in its own script element.
    code.body = lines({QStringLiteral("<br><br>")}) + scriptCall(QStringLiteral("showUsername()"));
    if (settings.showVisits)
        code.body += scriptCall(QStringLiteral("showUserCount()"));
    if (settings.showLastVisit)
        code.body += scriptCall(QStringLiteral("showLastVisit()"));
    return code;
}
