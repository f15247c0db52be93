// Markup reaching the active document: the tag-case rule, tags and tag pairs
// with Undo taking back exactly the insertion, and head and body code.

#include "TestEnvironment.h"
#include "TestHost.h"

#include "core/Insertion.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "mainwindow/ApplicationState.h"

namespace {
// A whole page with CRLF line breaks, a HEAD holding a TITLE and a BODY with a BGCOLOR.
// headAndBodyTogether uses it because the page has a place for both head code and body code.
const QString kPage = QStringLiteral(
    "<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n<P>Text</P>\r\n</BODY>\r\n</HTML>");
}

// QtTest calls init before every test slot and before every data row, and calls cleanup after each
// one. So no row sees documents, prefs or shared values left behind by an earlier row.
class TestInsertion : public QObject {
    Q_OBJECT
    TestHost* host = nullptr;

private slots:
    void init()
    {
        // Each test or row gets its own host. Documents opened through it are dropped in cleanup.
        host = new TestHost;
        // Several rows set prefs.TagCase = 1 or change shared.EditTagMode. Later rows expect
        // lower-case mode and cleared shared values again, so this reset must run before each row.
        ResetApplicationState();
    }
    void cleanup() { delete host; }

    // Lower-case mode lower-cases tag names, attribute names and values,
    // except the values that hold addresses, names, script code or the
    // user's own text.
    void lowerCaseRule_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("expected");
        // The TYPE value is already lower case. The LANGUAGE keyword "JavaScript" is lowered like
        // any other value.
        QTest::newRow("script tags") << "<SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\">"
                                     << "<script type=\"text/javascript\" language=\"javascript\">";
        QTest::newRow("cell and font") << "<TD ALIGN=\"RIGHT\" BGCOLOR=\"#FFFF00\"><FONT FACE=\"Arial\" COLOR=\"#FF0000\">"
                                       << "<td align=\"right\" bgcolor=\"#ffff00\"><font face=\"arial\" color=\"#ff0000\">";
        // SRC holds an address and ALT holds the user's text, so both values keep their case while
        // the names are lowered.
        QTest::newRow("image") << "<IMG SRC=\"Logo.GIF\" ALT=\"Our Team\">" << "<img src=\"Logo.GIF\" alt=\"Our Team\">";
        // The event-handler name is lowered. Its script value keeps its case, as the HREF address
        // does.
        QTest::newRow("link with event") << "<A HREF=\"Page.htm#Top\" onMouseOver=\"swap('Img1')\">"
                                         << "<a href=\"Page.htm#Top\" onmouseover=\"swap('Img1')\">";
        QTest::newRow("paragraph") << "<P ALIGN=\"CENTER\">" << "<p align=\"center\">";
        // Unquoted values follow the same rule: the SRC address is kept, and only names and the
        // plain value are lowered.
        QTest::newRow("unquoted address") << "<IMG SRC=Logo.GIF WIDTH=20>" << "<img src=Logo.GIF width=20>";
        QTest::newRow("unquoted keyword") << "<BR CLEAR=ALL>" << "<br clear=all>";
        // The TARGET keyword '_TOP' is lowered inside single quotes. The link text between the
        // tags is user text and is left alone.
        QTest::newRow("single quotes") << "<A HREF='Page.HTM' TARGET='_TOP'>Link Text</A>"
                                       << "<a href='Page.HTM' target='_top'>Link Text</a>";
        QTest::newRow("text between tags") << "<P>Say \"Hello\"</P>" << "<p>Say \"Hello\"</p>";
        // The ">" inside the quoted VALUE must not end the tag. Otherwise NAME and TYPE after it
        // would be missed. The VALUE itself is user text and stays "a > B".
        QTest::newRow("> inside a quoted value") << "<INPUT VALUE=\"a > B\" NAME=X TYPE=TEXT>"
                                                 << "<input value=\"a > B\" name=X type=text>";
        // Blanks on either side of "=" stay as written. Only the case of names and of FACE's value
        // changes.
        QTest::newRow("blanks around =") << "<FONT FACE= 'Arial' SIZE = 2>" << "<font face= 'arial' size = 2>";
        // The DOCTYPE keywords are lowered, but the quoted public identifier is kept exactly.
        QTest::newRow("doctype") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"
                                 << "<!doctype html public \"-//W3C//DTD HTML 4.01//EN\">";
        // The script body stays untouched even though "<B" looks like the start of a tag. Only the
        // SCRIPT start and end tags change.
        QTest::newRow("script content") << "<SCRIPT>\r\nvar X = Math.PI; if (a<B) Go();\r\n</SCRIPT>"
                                        << "<script>\r\nvar X = Math.PI; if (a<B) Go();\r\n</script>";
        // The comment and the server-script block pass through unchanged. Only the B tag after
        // them is lowered.
        QTest::newRow("comment and server script") << "<!-- Keep ME --><%= Request(\"X\") %><B>"
                                                   << "<!-- Keep ME --><%= Request(\"X\") %><b>";
        // The META NAME and CONTENT values are kept as typed.
        QTest::newRow("meta content") << "<META NAME=\"Author\" CONTENT=\"Ann Lee\">"
                                      << "<meta name=\"Author\" content=\"Ann Lee\">";
    }
    // Four paths must agree for each row. LowerCaseMarkup gives the lowered form, and ApplyTagCase
    // gives the same form in the default mode. ApplyTagCase with true as its second argument
    // returns the markup unchanged. In upper-case mode (TagCase 1) ApplyTagCase also returns the
    // markup as given.
    void lowerCaseRule()
    {
        QFETCH(QString, markup);
        QFETCH(QString, expected);
        QCOMPARE(LowerCaseMarkup(markup), expected);
        QCOMPARE(ApplyTagCase(markup), expected);
        QCOMPARE(ApplyTagCase(markup, true), markup);
        prefs.TagCase = 1;
        QCOMPARE(ApplyTagCase(markup), markup);
    }

    // Only the attribute name follows the tag-case mode. " BGCOLOR=" becomes " bgcolor=" in the
    // default mode, and " bgcolor=" becomes " BGCOLOR=" in mode 1. The value is quoted exactly as
    // passed in both.
    void formatAttributeCasesTheNameOnly()
    {
        QCOMPARE(FormatAttribute(" BGCOLOR=", "FFFFFF"), QString(" bgcolor=\"FFFFFF\""));
        prefs.TagCase = 1;
        QCOMPARE(FormatAttribute(" bgcolor=", "ffffff"), QString(" BGCOLOR=\"ffffff\""));
    }

    // A typed value goes in as typed but for a double quotation mark, which
    // would end the attribute: "&quot;", or "%22" in an address.
    void typedValuesInQuotedAttributes_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        // Only the double quote is rewritten. The "<", "&", ">" and the entities already typed in
        // the value are left as they are.
        QTest::newRow("text") << " ALT=" << "a\"b<&>c &amp; &quot;" << "a&quot;b<&>c &amp; &quot;";
        // HREF counts as an address, so the quote becomes "%22" rather than an entity.
        QTest::newRow("an address") << " href=" << "a\"b<&>c" << "a%22b<&>c";
        // The attribute is still recognised as an address when it is given as a bare name with no
        // leading blank and no "=".
        QTest::newRow("a name without its = and blank") << "SRC" << "\"x\"" << "%22x%22";
        // An element name in front of the attribute name does not stop the attribute from being
        // found. TYPE is not an address, so the quote becomes "&quot;".
        QTest::newRow("after an element name") << "<input type=" << "\"" << "&quot;";
        // LOWSRC is treated as an address just like SRC and HREF.
        QTest::newRow("every address attribute")
            << " lowsrc=" << "\"" << "%22";
        // USEMAP's "#a" value is treated as a name, not an address, so its quote gets "&quot;".
        QTest::newRow("a map reference is a name") << " usemap=" << "#a\"b" << "#a&quot;b";
        QTest::newRow("nothing to do") << " alt=" << "plain" << "plain";
    }
    void typedValuesInQuotedAttributes()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(QString, written);
        // QuotedAttributeValue returns only the escaped value, without the surrounding quotes that
        // FormatAttribute adds.
        QCOMPARE(QuotedAttributeValue(attribute, value), written);
        prefs.TagCase = 1;
        // In upper-case mode the whole attribute text is upper-cased, element name included. For
        // example, " href=" with a"b<&>c gives ` HREF="a%22b<&>c"`.
        QCOMPARE(FormatAttribute(attribute, value), attribute.toUpper() + '"' + written + '"');
        // What is read back is what was typed, but an address keeps its "%22".
        if (!written.contains("%22"))
            QCOMPARE(TypedAttributeValue(written), value.replace("&quot;", "\""));
    }

    void scriptStringsInsideAttributes()
    {
        // By default the apostrophe and the backslash get a backslash in front, and the double
        // quote passes through unchanged.
        QCOMPARE(EscapeForScriptString("it's \\ \"x\""), QString("it\\'s \\\\ \"x\""));
        // With true as the second argument, double quotes become "&quot;", so the string can sit
        // inside a double-quoted attribute.
        QCOMPARE(EscapeForScriptString("it's \\ \"x\"", true), QString("it\\'s \\\\ &quot;x&quot;"));
        // "</" never ends the SCRIPT element; the string's own quote is escaped.
        QCOMPARE(EscapeForScriptString("a</script> < / </"), QString("a<\\/script> < / <\\/"));
        // The third argument names the quote that delimits the script string. Here that is the
        // double quote, so it gets the backslash and the apostrophe is left alone. "</" is still
        // escaped, turning `it's "x" </b>` into `it's \"x\" <\/b>`.
        QCOMPARE(EscapeForScriptString("it's \"x\" </b>", false, u'"'), QString("it's \\\"x\\\" <\\/b>"));
    }

    void insertTagReplacesTheSelectionAndUndoTakesItBack()
    {
        TextControl* box = host->newDocument("abc XYZ def");
        box->setSelStart(0);
        box->setSelText("!");          // an earlier edit: Undo must not reach it
        // After the "!" went in, "XYZ" starts at index 5, so this selects just those three
        // characters.
        box->setSelStart(5);
        box->setSelLength(3);
        // Edit-tag mode is switched on here to show that InsertTag clears it again.
        shared.EditTagMode = 1;
        InsertTag("<IMG SRC=\"Photo.JPG\" ALT=Photo>", false);
        // The tag replaces the selection and is lower-cased. The SRC address keeps its case.
        QCOMPARE(box->Text(), QString("!abc <img src=\"Photo.JPG\" alt=Photo> def"));
        // The caret ends just past the inserted tag: 5 plus the 31 characters of the lowered tag
        // gives 36.
        QCOMPARE(box->SelStart(), 36);
        QCOMPARE(shared.EditTagMode, 0);
        // Inserting marks the window's document as modified.
        QVERIFY(host->window()->modified);
        box->Undo();
        QCOMPARE(box->Text(), QString("!abc XYZ def"));
        // One Undo restores "XYZ", and after it nothing is left to undo, so the earlier "!" stays.
        QVERIFY(!box->CanUndo());

        box->setSelStart(0);
        // With true as the second argument the tag goes in exactly as given, even in lower-case
        // mode.
        InsertTag("<BR>", true);
        QCOMPARE(box->Text(), QString("<BR>!abc XYZ def"));
        prefs.TagCase = 1;
        // In upper-case mode the tag also stays as written. The caret sits after "<BR>", so the
        // new tag follows it.
        InsertTag("<HR>", false);
        QCOMPARE(box->Text(), QString("<BR><HR>!abc XYZ def"));
    }

    void tagPairOnAnEmptySelectionPutsTheCaretBetween()
    {
        TextControl* box = host->newDocument("Hello world");
        box->setSelStart(6);
        // With nothing selected, both tags go in at the caret, lower-cased.
        InsertTagPair("<B>", "</B>", false);
        QCOMPARE(box->Text(), QString("Hello <b></b>world"));
        // The caret lands between the tags: 6 plus the 3 characters of "<b>" gives 9.
        QCOMPARE(box->SelStart(), 9);
        QCOMPARE(box->SelLength(), 0);
        // The tags kept for repeating are the ones passed in, before the tag-case rule was
        // applied.
        QCOMPARE(shared.RepeatStartTag, QString("<B>"));
        QCOMPARE(shared.RepeatEndTag, QString("</B>"));
        // A single Undo removes both tags.
        box->Undo();
        QCOMPARE(box->Text(), QString("Hello world"));
        QVERIFY(!box->CanUndo());
    }

    void tagPairWrapsTheSelectionAndSelectsItAgain()
    {
        TextControl* box = host->newDocument("Hello WORLD!");
        box->setSelStart(6);
        box->setSelLength(5);
        // The selection "WORLD" starts at 6 and runs for 5 characters.
        InsertTagPair("<FONT COLOR=\"#FF0000\">", "</FONT>", false);
        QCOMPARE(box->Text(), QString("Hello <font color=\"#ff0000\">WORLD</font>!"));
        QCOMPARE(box->SelText(), QString("WORLD"));
        // The wrapped text is selected again. It starts after the 22-character lowered FONT tag: 6
        // + 22 = 28.
        QCOMPARE(box->SelStart(), 28);
        box->Undo();
        QCOMPARE(box->Text(), QString("Hello WORLD!"));

        // Over a line break, in upper-case mode, with a lone LF in the end text.
        prefs.TagCase = 1;
        box->setText("a\r\nb");
        box->setSelStart(0);
        box->setSelLength(4);
        // The selection spans the whole text, CRLF included. The "\n" in the end text goes in as
        // CRLF, and upper-case mode keeps "<PRE>" as given.
        InsertTagPair("<PRE>", "\n</PRE>", false);
        QCOMPARE(box->Text(), QString("<PRE>a\r\nb\r\n</PRE>"));
        QCOMPARE(box->SelText(), QString("a\r\nb"));
    }

    void tagPairWhileEditingATagReplacesItWithTheStartText()
    {
        TextControl* box = host->newDocument("x <A HREF=\"old.htm\">link</A>");
        box->setSelStart(2);
        // These 18 characters are exactly the A start tag, from "<A" to its ">".
        box->setSelLength(18);
        shared.EditTagMode = 1;
        InsertTagPair("<A HREF=\"New.htm\">", "</A>", false);
        // Only the selected start tag is replaced. The end text is not added, and the existing
        // "</A>" stays. The new address keeps its case.
        QCOMPARE(box->Text(), QString("x <a href=\"New.htm\">link</A>"));
        QCOMPARE(shared.EditTagMode, 0);

        // Nothing selected: as for an empty selection.
        box->setSelStart(0);
        shared.EditTagMode = 1;
        // Edit-tag mode is on but nothing is selected, so the pair goes in whole at the caret, in
        // its given case.
        InsertTagPair("<I>", "</I>", true);
        QVERIFY(box->Text().startsWith("<I></I>x"));
        // The caret lands after the 3-character "<I>", between the two tags.
        QCOMPARE(box->SelStart(), 3);
        QCOMPARE(shared.EditTagMode, 0);
    }

    // No document is opened in this test. The calls change no text, but edit-tag mode is still
    // cleared and "<B>" is still recorded as the start tag to repeat.
    void withoutADocumentNothingHappens()
    {
        shared.EditTagMode = 1;
        InsertTag("<BR>", false);
        InsertTagPair("<B>", "</B>", false);
        EmptyUndoBuffer();
        QCOMPARE(shared.EditTagMode, 0);
        QCOMPARE(shared.RepeatStartTag, QString("<B>"));
    }

    // The expected value is the index just past the ">" of the HTML start tag, or -1 when there is
    // none.
    void htmlStartTag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("end");
        QTest::newRow("plain") << "<HTML>\r\n<BODY>" << 6;
        QTest::newRow("lower case") << "<html><body>" << 6;
        // The doctype line with its CRLF is 17 characters. Adding the 16-character `<html
        // lang="en">` puts the end at 33.
        QTest::newRow("attributes") << "<!DOCTYPE html>\r\n<html lang=\"en\">" << 33;
        // The ">" inside the quoted value is skipped, so the tag ends at 19, not at the earlier
        // ">".
        QTest::newRow("> in a quoted value") << "<html data-x=\"a>b\">x" << 19;
        // "<htmlx>" is a different element and does not count as the HTML start tag.
        QTest::newRow("another tag") << "<htmlx><body>" << -1;
        QTest::newRow("none") << "<body>" << -1;
        // A start tag with no closing ">" gives -1.
        QTest::newRow("unclosed") << "<html lang=en" << -1;
    }
    void htmlStartTag()
    {
        QFETCH(QString, text);
        QFETCH(int, end);
        QCOMPARE(HtmlStartTagEnd(text), qsizetype(end));
    }

    // Where the body part goes, by the caret.
    void bodyCode_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("bodyAfter");
        const QString start = "<HTML><BODY>";
        // Index 2 is inside the HTML tag, before the body. The code goes at the top of the body,
        // after the BODY tag, with two CRLFs in front of it.
        QTest::newRow("caret before the body") << "<HTML><BODY>ab</BODY>" << 2 << 0
                                               << "<HTML><BODY>\r\n\r\n<HR>ab</BODY>" << "\r\n\r\n<HR>";
        // The caret sitting right after the BODY tag still counts as outside the body.
        QTest::newRow("caret directly after the BODY tag") << "<HTML><BODY>ab</BODY>" << 12 << 0
                                                           << "<HTML><BODY>\r\n\r\n<HR>ab</BODY>" << "\r\n\r\n<HR>";
        // A caret inside the body gets the code exactly there, with no line breaks added.
        QTest::newRow("caret inside the body") << "<HTML><BODY>ab</BODY>" << 13 << 0
                                               << "<HTML><BODY>a<HR>b</BODY>" << "<HR>";
        // The position just before "</BODY>" still counts as inside the body.
        QTest::newRow("caret directly before </BODY") << "<HTML><BODY>ab</BODY>" << 14 << 0
                                                      << "<HTML><BODY>ab<HR></BODY>" << "<HR>";
        // The selected "b" is replaced by the code.
        QTest::newRow("selection inside the body") << "<HTML><BODY>abc</BODY>" << 13 << 1
                                                   << "<HTML><BODY>a<HR>c</BODY>" << "<HR>";
        // Index 21 is past "</BODY>", so the code goes to the top of the body.
        QTest::newRow("caret after the body") << "<HTML><BODY>ab</BODY></HTML>" << 21 << 0
                                              << "<HTML><BODY>\r\n\r\n<HR>ab</BODY></HTML>" << "\r\n\r\n<HR>";
        // A body whose end tag is left out runs to the end of the text: the
        // code goes where the caret is (it went to the top of the body).
        QTest::newRow("no end of the body") << "<body bgcolor=red>ab" << 19 << 0
                                            << "<body bgcolor=red>a<HR>b" << "<HR>";
        // The end of the text counts as inside an unclosed body.
        QTest::newRow("no end of the body, caret at the end") << "<body>ab" << 8 << 0 << "<body>ab<HR>" << "<HR>";
        // Index 1 lies before "<body>", so the code goes after that tag with two CRLFs.
        QTest::newRow("no end of the body, caret before it") << "<p><body>ab" << 1 << 0
                                                             << "<p><body>\r\n\r\n<HR>ab" << "\r\n\r\n<HR>";
        // A ">" in a quoted value does not end the BODY start tag.
        QTest::newRow("a > in the BODY tag's script") << "<BODY onLoad=\"if (a > 1) go()\">ab</BODY>" << 2 << 0
                                                      << "<BODY onLoad=\"if (a > 1) go()\">\r\n\r\n<HR>ab</BODY>"
                                                      << "\r\n\r\n<HR>";
    }
    // body is an in-out argument: on return it holds the text actually inserted, line breaks
    // included. An empty head inserts nothing and stays empty.
    void bodyCode()
    {
        QFETCH(QString, page);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(QString, expected);
        QFETCH(QString, bodyAfter);
        TextControl* box = host->newDocument(page);
        box->setSelStart(caret);
        box->setSelLength(selected);
        QString head;
        QString body = "<HR>";
        QVERIFY(InsertHeadAndBodyCode(head, body));
        QCOMPARE(box->Text(), expected);
        QCOMPARE(body, bodyAfter);
        QCOMPARE(head, QString());
    }

    void headCode_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("headAfter");
        // This block is what goes in when the page has no usable HEAD section.
        const QString section = "\r\n<HEAD>\r\n<BASE>\r\n</HEAD>";
        // With a "</HEAD>" present, the code goes just before it after one CRLF. head comes back
        // holding only the code.
        QTest::newRow("before </HEAD>") << "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY></BODY>"
                                        << "<HTML><HEAD><TITLE>t</TITLE>\r\n<BASE></HEAD><BODY></BODY>" << "<BASE>";
        // With no HEAD, a CRLF and the new section go right after the HTML start tag.
        QTest::newRow("no HEAD") << "<HTML>\r\n<BODY></BODY>" << "<HTML>\r\n" + section + "\r\n<BODY></BODY>" << section;
        // The section goes after the HTML start tag's ">", whatever attributes the tag carries.
        QTest::newRow("HTML tag with attributes") << "<html lang=\"en\"><body></body>"
                                                  << "<html lang=\"en\">" "\r\n" + section + "<body></body>" << section;
        // A "<HEAD>" with no "</HEAD>" is not used, so a new section is added after the HTML tag.
        QTest::newRow("<HEAD> without </HEAD>") << "<html><HEAD><BODY>" << "<html>\r\n" + section + "<HEAD><BODY>" << section;
        // A "</HEAD>" before the HTML tag does not count, so the section goes after "<HTML>".
        QTest::newRow("text begins with </HEAD>") << "</HEAD><HTML><BODY>" << "</HEAD><HTML>\r\n" + section + "<BODY>" << section;
        // With no HTML tag, the section opens the text, followed by a CRLF that head also
        // includes.
        QTest::newRow("no HTML tag") << "<BODY>x</BODY>" << "<HEAD>\r\n<BASE>\r\n</HEAD>\r\n<BODY>x</BODY>"
                                     << "<HEAD>\r\n<BASE>\r\n</HEAD>\r\n";
    }
    void headCode()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        QFETCH(QString, headAfter);
        TextControl* box = host->newDocument(page);
        QString head = "<BASE>";
        QString body;
        QVERIFY(InsertHeadAndBodyCode(head, body));
        QCOMPARE(box->Text(), expected);
        QCOMPARE(head, headAfter);
    }

    void headAndBodyTogether()
    {
        TextControl* box = host->newDocument(kPage);
        // The page is coloured; the head part is written in black whatever precedes it.
        box->setSelStart(0);
        // The whole page is coloured 0x0000FF first, so the colours of the inserted parts can be
        // checked.
        box->setSelLength(box->TextLength());
        box->setSelColor(0x0000FF);
        // The caret sits between "Te" and "xt" inside the paragraph.
        box->setSelStart(kPage.indexOf("Text") + 2);
        QString head = "<SCRIPT></SCRIPT>";
        QString body = "<DIV></DIV>";
        QVERIFY(InsertHeadAndBodyCode(head, body));
        // The head code follows the CRLF that goes before "</HEAD>". The body code goes in at the
        // caret with no line breaks.
        QCOMPARE(box->Text(), QString("<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n\r\n<SCRIPT></SCRIPT></HEAD>\r\n"
                                      "<BODY BGCOLOR=\"#FFFFFF\">\r\n<P>Te<DIV></DIV>xt</P>\r\n</BODY>\r\n</HTML>"));
        box->setSelStart(box->Text().indexOf("<SCRIPT>"));
        box->setSelLength(17);
        // The 17 characters of the head code come out with colour 0, even though the text around
        // them is blue.
        QCOMPARE(box->SelColor(), 0);
        box->setSelStart(box->Text().indexOf("<DIV>"));
        box->setSelLength(11);
        // The 11 characters of the body code take the blue of the text around them.
        QCOMPARE(box->SelColor(), 0x0000FF);
    }

    void bodyCodeWithoutABodyChangesNothing()
    {
        TextControl* box = host->newDocument("<HTML><HEAD></HEAD></HTML>");
        QString head = "<BASE>";
        QString body = "<HR>";
        // A page with no BODY makes the call fail. Neither part goes in, and both arguments come
        // back unchanged.
        QVERIFY(!InsertHeadAndBodyCode(head, body));
        QCOMPARE(box->Text(), QString("<HTML><HEAD></HEAD></HTML>"));
        QCOMPARE(head, QString("<BASE>"));
        QCOMPARE(body, QString("<HR>"));

        // An empty body part needs no BODY.
        body.clear();
        QVERIFY(InsertHeadAndBodyCode(head, body));
        // With the body part cleared, the head code goes in before "</HEAD>" after a CRLF, and the
        // call succeeds.
        QCOMPARE(box->Text(), QString("<HTML><HEAD>\r\n<BASE></HEAD></HTML>"));
    }
};

CORVANE_TEST_MAIN(TestInsertion)
#include "test_insertion.moc"
