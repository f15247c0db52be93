// The personal greeting's script and calls.

#include "TestEnvironment.h"

#include "effects/GreetingCode.h"

namespace {
// The head's lines are joined with CR LF, so the expected text is joined with the same pair to
// compare byte for byte.
const QString crlf = "\r\n";

// The head as it must stand; the name request's lines are given by the case.
QString expectedHead(const QString& greeting, const QStringList& askLines)
{
    // The fixed part runs from the cookie helpers to the open else of showUsername. The greeting
    // goes into the single-quoted string of its document.write exactly as passed, so callers pass
    // it already escaped and with its trailing blank.
    QStringList lines = {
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
    // The case's lines complete the else branch and must end with the brace that closes
    // showUsername.
    lines << askLines;
    // setUsername is the same in every case. The final empty entry makes the join end the closing
    // tag with CR LF.
    lines << ""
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
    // Because the last entry is empty, the join ends in the closing tag plus one CR LF. The added
    // crlf makes two, which is the ending that head() checks for.
    return lines.join(crlf) + crlf;
}

// This is the else branch when the name is asked in a popup. window.prompt shows the request and a
// non-null answer goes to setUsername. The trailing brace closes showUsername.
QStringList promptLines(const QString& ask)
{
    return {"       var retVal = window.prompt('" + ask + "','')", "       if (retVal != null) {setUsername(retVal)};}"};
}

// This is the else branch when the name is asked in the page: document.write emits a form that
// saves on Enter (key code 13) in the text box or on a click of Save.
QStringList formLines(const QString& ask)
{
    // The doubled backslashes become \' in the script, so the handler attributes' quotes do not
    // end the single-quoted document.write string.
    return {"       document.write('<form>" + ask
                + "<input type=text name=txtName onkeypress=\\'if (event.keyCode ==13) setUsername(form.txtName.value)"
                  "\\'>' + '<br><br><input type=button value=Save onClick=\\'setUsername(form.txtName.value)\\'>"
                  "</form>');",
            "}"};
}

// Each body part is a script block of its own that calls one function, followed by a line break
// and an empty line.
QString call(const QString& function)
{
    return "<SCRIPT Language='JavaScript'>\r\n" + function + "\r\n</SCRIPT>\r\n<br>\r\n\r\n";
}
} // namespace

// These tests check the head and body that CreateHTMLcode builds from the request text, the
// greeting, the popup choice and the two counter choices, given in that order in the initializer.
class TestGreetingCode : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the raw request and greeting, plus the head expected after defaults, the
    // added blank and escaping.
    void head_data()
    {
        QTest::addColumn<QString>("ask");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<QString>("expected");
        QTest::newRow("prompt, the defaults")
            << "Please enter your name:" << "Hello, " << true
            << expectedHead("Hello, ", promptLines("Please enter your name:"));
        QTest::newRow("form") << "Your name?" << "Hi " << false << expectedHead("Hi ", formLines("Your name?"));
        // Hello, has no trailing blank, so one is added to give Hello, with a blank. A greeting
        // that already ends in a blank is kept as it is.
        QTest::newRow("a blank added to the greeting") << "Name:" << "Hello," << true
                                                       << expectedHead("Hello, ", promptLines("Name:"));
        // An empty request falls back to the default request text.
        QTest::newRow("no request text: the default one")
            << "" << "Hello, " << false << expectedHead("Hello, ", formLines("Please enter your name:"));
        // In C++ the greeting reads G'day \o/. Each apostrophe becomes \' and each backslash \\,
        // which gives G\'day \\o/ followed by the added blank.
        QTest::newRow("apostrophes and backslashes escaped")
            << "What's your name?" << "G'day \\o/" << true
            << expectedHead("G\\'day \\\\o/ ", promptLines("What\\'s your name?"));
        QTest::newRow("escaped in the form too")
            << "Who's there?" << "Hello, " << false << expectedHead("Hello, ", formLines("Who\\'s there?"));
    }
    void head()
    {
        QFETCH(QString, ask);
        QFETCH(QString, greeting);
        QFETCH(bool, popup);
        QFETCH(QString, expected);
        // The fourth and fifth fields are the visit-count and last-visit choices, as body() shows.
        // Both are off here, so only the request, greeting and popup choice shape the head.
        const EffectCode code = CreateHTMLcode({ask, greeting, popup, false, false});
        // Comparing the split lists makes a failure point at the first differing line rather than
        // at one long string.
        QCOMPARE(code.head.split(crlf), expected.split(crlf));
        QVERIFY(code.head.endsWith("</SCRIPT>\r\n\r\n"));
        // Every function is there, whatever the extras.
        QCOMPARE(CreateHTMLcode({ask, greeting, popup, true, true}).head, expected);
    }

    // The body opens with two breaks and the showUsername call, and the chosen counter calls
    // follow it.
    void body_data()
    {
        QTest::addColumn<bool>("visits");
        QTest::addColumn<bool>("lastVisit");
        QTest::addColumn<QString>("expected");
        const QString greeting = "<br><br>\r\n" + call("showUsername()");
        QTest::newRow("greeting only") << false << false << greeting;
        QTest::newRow("visits") << true << false << greeting + call("showUserCount()");
        QTest::newRow("last visit") << false << true << greeting + call("showLastVisit()");
        // The visit count always comes before the last visit.
        QTest::newRow("both, visits first") << true << true
                                            << greeting + call("showUserCount()") + call("showLastVisit()");
    }
    void body()
    {
        QFETCH(bool, visits);
        QFETCH(bool, lastVisit);
        QFETCH(QString, expected);
        // The request, greeting and popup are fixed, since only the two counter choices shape the
        // body.
        QCOMPARE(CreateHTMLcode({"Name:", "Hello, ", true, visits, lastVisit}).body, expected);
    }
};

CORVANE_TEST_MAIN(TestGreetingCode)
#include "test_greetingcode.moc"
