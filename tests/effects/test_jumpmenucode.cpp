// The jump menu's script and form.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "effects/JumpMenuCode.h"

namespace {
// Every generated line ends in CR LF, so splitting a body on this gives one piece per line, and
// the last piece is the final tag because it has no line break after it.
const QString crlf = "\r\n";
// A caption of twenty dashes with an empty address is a separator; the expected body shows that it
// becomes an option whose VALUE is "#".
const QString separator = "--------------------";

// Builds the expected head: a JavaScript JumpTo function that reads the selected index of the
// form's first element and then runs jumpLine. Only jumpLine changes with the target, so each row
// of targets supplies just that line.
QString script(const QString& jumpLine)
{
    return "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\nfunction JumpTo(form)\r\n{\r\n"
           "   i = form.elements[0].selectedIndex;\r\n"
         + jumpLine + "}\r\n//-->\r\n</SCRIPT>";
}

// Expected jump line for a named frame: it navigates the parent's frame of that name to the chosen
// option's value. The name is pasted in unchanged, so a row must pass it already escaped.
QString frameLine(const QString& frame)
{
    return "    window.parent.frames['" + frame + "'].location = form.elements[0].options[i].value;\r\n";
}

// Expected jump line for a window expression such as "window" or "window.top".
QString windowLine(const QString& window)
{
    return "    " + window + ".location = form.elements[0].options[i].value;\r\n";
}

// Two addresses with a separator between them, so the body shows a separator's special VALUE
// beside ordinary ones.
const QList<JumpMenuItem> twoAndSeparator = {
    {"Home", "index.htm"}, {separator, ""}, {"News", "http://example.com/news.html"}};
} // namespace

// Checks the head script and form body that JumpMenuCode writes, how the target box text is read,
// and how JumpMenuURL completes typed addresses.
class TestJumpMenuCode : public QObject {
    Q_OBJECT

private slots:
    void allItemsShownByteForByte()
    {
        // Both tag cases expect the same upper-case text, so the TagCase preference does not
        // change the jump menu's code.
        for (const int tagCase : {1, 0}) {
            prefs.TagCase = tagCase;
            // Passing true gives SELECT a SIZE equal to the item count, here 3, so every item
            // shows at once; with false, as in dropDownForm, SIZE is left out.
            const EffectCode code = JumpMenuCode(twoAndSeparator, "self", true);
            QCOMPARE(code.head, script(windowLine("window")));
            QCOMPARE(code.body, QString("<FORM METHOD=POST ACTION=\"#\" onSubmit=\"return false\">\r\n"
                                        "    <SELECT SIZE=\"3\">\r\n"
                                        "          <OPTION VALUE=\"index.htm\">Home\r\n"
                                        "          <OPTION VALUE=\"#\">--------------------\r\n"
                                        "          <OPTION VALUE=\"http://example.com/news.html\">News\r\n"
                                        "\r\n"
                                        "    </SELECT>\r\n"
                                        "  <INPUT TYPE=Submit NAME=\"Submit\" VALUE=\"Go to\" "
                                        "onClick=\"JumpTo(this.form)\">\r\n"
                                        "</FORM>"));
        }
        // Resets the preferences so that the TagCase set in the loop does not carry into later
        // tests.
        prefs = Preferences{};
    }

    void dropDownForm()
    {
        const EffectCode code = JumpMenuCode({{"Home", "index.htm"}}, "self", false);
        // Piece 0 is the FORM tag, so piece 1 is the SELECT tag, which has no SIZE when the third
        // argument is false.
        QCOMPARE(code.body.split(crlf).at(1), QString("    <SELECT>"));
        // With one item the body is FORM, SELECT, OPTION, an empty line, /SELECT, INPUT and /FORM,
        // which makes 7 pieces.
        QCOMPARE(code.body.split(crlf).size(), 7);
    }

    void targets_data()
    {
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("jumpLine");
        QTest::newRow("new window")
            << "blank - Open in new window" << "    window.open(form.elements[0].options[i].value, 'newWin', '')";
        // The window itself (the default), its parent and the top window are
        // navigated: no frame has those names.
        QTest::newRow("empty") << "" << windowLine("window");
        // Text made only of blanks is read like an empty box, so the window itself is navigated.
        QTest::newRow("blanks") << "   " << windowLine("window");
        QTest::newRow("self") << "self" << windowLine("window");
        QTest::newRow("_self") << "_self" << windowLine("window");
        QTest::newRow("parent") << "parent" << windowLine("window.parent");
        QTest::newRow("top") << "top" << windowLine("window.top");
        QTest::newRow("_top") << "_top" << windowLine("window.top");
        // A target is matched as a whole name, so a word that only begins with "self" is a frame
        // name.
        QTest::newRow("a frame named like a word") << "selfish" << frameLine("selfish");
        // A name that holds more than blanks is not trimmed: the leading blank stays in the frame
        // name.
        QTest::newRow("a frame name as typed") << " Main Frame" << frameLine(" Main Frame");
        // The match is case-sensitive, so a capitalised "Blank" names a frame.
        QTest::newRow("only lower-case blank opens a window") << "Blank" << frameLine("Blank");
        // The apostrophe and the backslash each get a backslash in front, so the typed it's\x
        // becomes it\'s\\x and stays inside the single-quoted JavaScript string.
        QTest::newRow("apostrophe and backslash escaped") << "it's\\x" << frameLine("it\\'s\\\\x");
    }
    void targets()
    {
        QFETCH(QString, boxText);
        QFETCH(QString, jumpLine);
        // Only the head depends on the target, so the body is not compared here.
        const EffectCode code = JumpMenuCode({{"Home", "index.htm"}}, JumpMenuTarget(boxText), false);
        QCOMPARE(code.head, script(jumpLine));
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("www") << "www.example.com" << "http://www.example.com";
        // The prefix matches in any case, and the typed case is kept.
        QTest::newRow("WWW keeps its case") << "WWW.Example.com" << "http://WWW.Example.com";
        // Without the www prefix, an address is kept exactly as typed.
        QTest::newRow("bare host") << "example.com" << "example.com";
        QTest::newRow("other scheme") << "ftp://www.example.com" << "ftp://www.example.com";
        // "www" with nothing after it is not given a scheme.
        QTest::newRow("too short") << "www" << "www";
        // A leading blank stops the prefix from matching, and the blank is not trimmed.
        QTest::newRow("blanks kept") << " www.a.com" << " www.a.com";
    }
    void addresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(JumpMenuURL(typed), kept);
    }
};

CORVANE_TEST_MAIN(TestJumpMenuCode)
#include "test_jumpmenucode.moc"
