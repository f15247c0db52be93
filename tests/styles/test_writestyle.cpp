// Writing one style rule into a page or a style sheet: the style block made
// where a page has none, new rules, rewritten and deleted rules, names that
// only end like the rule's, and every other character left as it was. Then
// the same through the active document's text control, and a full round trip
// from the fields to the page and back.

#include "TestEnvironment.h"
#include "TestHost.h"

#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

namespace {
const QString CrLf = "\r\n";
// The declarations as format 2 gives them: tab-indented, with no final line break.
const QString Decl = "\tcolor:red;";
} // namespace

class TestWriteStyle : public QObject {
    Q_OBJECT

private slots:
    // Releases the page style collection after each test function, which roundTrip fills.
    void cleanup() { ReleasePageStyles(); }

    // WriteStyleToText returns the whole new text. isWebPage chooses between searching STYLE
    // blocks and searching the whole text, and isDelete removes the rule instead of writing it.
    void writeIntoText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isWebPage");
        QTest::addColumn<bool>("isDelete");
        QTest::addColumn<QString>("expected");

        const QString head = "<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>";
        // A page with a HEAD but no STYLE block gets a new block just before "</HEAD>". The new
        // rule is written as name, opening brace, declarations and closing brace, each on its own
        // line.
        QTest::newRow("new class rule, new block")
            << head << ".cls" << true << false
            << "<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n\r\n<STYLE type=\"text/css\">\r\n.cls\r\n{\r\n\tcolor:red;\r\n}\r\n"
               "\r\n\r\n</STYLE>\r\n\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>";
        // A new rule goes at the top of an existing block, with a blank line before the older
        // rules.
        QTest::newRow("second new rule above the first")
            << "<head><style type=\"text/css\">\r\n.cls\r\n{\r\n\tb:c;\r\n}\r\n</style></head>" << "H1" << true << false
            << "<head><style type=\"text/css\">\r\nH1\r\n{\r\n\tcolor:red;\r\n}\r\n\r\n.cls\r\n{\r\n\tb:c;\r\n}\r\n</style></head>";
        // The matched rule keeps its selector as the page spells it ("p"). Only the part from its
        // brace to the closing brace is replaced, and "H1 {x:y}" after it is untouched.
        QTest::newRow("one-line rule rewritten, page's letters kept")
            << "<style>\r\np { color:blue }\r\nH1 {x:y}\r\n</style>" << "P" << true << false
            << "<style>\r\np {\r\n\tcolor:red;\r\n}\r\nH1 {x:y}\r\n</style>";
        QTest::newRow("rule over line breaks")
            << "<style>\r\nA:hover\r\n\r\n\t{ a:b; }</style>" << "a:HOVER" << true << false
            << "<style>\r\nA:hover\r\n\r\n\t{\r\n\tcolor:red;\r\n}</style>";
        // Deleting removes the rule text alone, so the line breaks on either side remain.
        QTest::newRow("delete keeps the empty lines")
            << "<style>\r\n\r\nP {x:y}\r\n\r\n.a {b:c}\r\n</style>" << "p" << true << true
            << "<style>\r\n\r\n\r\n\r\n.a {b:c}\r\n</style>";
        QTest::newRow("delete missing rule")
            << "<style>\r\nP {x:y}\r\n</style>" << "H1" << true << true << "<style>\r\nP {x:y}\r\n</style>";
        // Deleting never creates a block; a page with no such rule comes back unchanged.
        QTest::newRow("delete never creates a block") << head << "P" << true << true << head;
        // In a style sheet a new rule is added at the end after a CRLF and ends with a CRLF.
        QTest::newRow("style sheet: appended")
            << "P {x:y}" << ".a" << false << false << "P {x:y}\r\n.a\r\n{\r\n\tcolor:red;\r\n}\r\n";
        QTest::newRow("style sheet: rewritten")
            << "P {x:y}\r\n.a {b:c}" << ".A" << false << false << "P {x:y}\r\n.a {\r\n\tcolor:red;\r\n}";
        // With no HEAD, one is added after the html start tag around the new block; this block's
        // type attribute uses single quotes.
        QTest::newRow("page without head")
            << "<html lang=\"en\">\r\n<body></body></html>" << ".a" << true << false
            << "<html lang=\"en\">\r\n<HEAD>\r\n<STYLE type='text/css'>\r\n.a\r\n{\r\n\tcolor:red;\r\n}\r\n\r\n\r\n</STYLE>"
               "\r\n\r\n</HEAD>\r\n<body></body></html>";
        // With no html tag at all, the block is put at the very start.
        QTest::newRow("fragment without html")
            << "<p>x</p>" << ".a" << true << false
            << "<STYLE type=\"text/css\">\r\n.a\r\n{\r\n\tcolor:red;\r\n}\r\n\r\n\r\n</STYLE>\r\n\r\n<p>x</p>";
        // Selectors that only end in the name, or group it, do not match, so a new rule is added
        // at the top of the block.
        QTest::newRow("P leaves .top alone")
            << "<style>\r\n.top {a:b}\r\n</style>" << "P" << true << false
            << "<style>\r\nP\r\n{\r\n\tcolor:red;\r\n}\r\n\r\n.top {a:b}\r\n</style>";
        QTest::newRow("A leaves #navA and A:hover alone")
            << "<style>\r\n#navA {a:b}\r\nA:hover {c:d}\r\n</style>" << "A" << true << false
            << "<style>\r\nA\r\n{\r\n\tcolor:red;\r\n}\r\n\r\n#navA {a:b}\r\nA:hover {c:d}\r\n</style>";
        QTest::newRow("grouped selector is not the rule")
            << "<style>P, H1 {a:b}</style>" << "P" << true << false
            << "<style>\r\nP\r\n{\r\n\tcolor:red;\r\n}\r\nP, H1 {a:b}</style>";
        QTest::newRow("longer selectors ending in the name are other rules")
            << "<style>\r\nDIV P {a:b}\r\nH1, P {c:d}\r\nP {e:f}\r\n</style>" << "P" << true << false
            << "<style>\r\nDIV P {a:b}\r\nH1, P {c:d}\r\nP {\r\n\tcolor:red;\r\n}\r\n</style>";
        QTest::newRow("delete after an @import line")
            << "<style>\r\n@import url(a.css);\r\nP {e:f}\r\n</style>" << "P" << true << true
            << "<style>\r\n@import url(a.css);\r\n\r\n</style>";
        // Only text inside a STYLE block is searched; "P {not a rule}" in the body stays.
        QTest::newRow("text outside the block is no rule")
            << "<style></style><body>P {not a rule}</body>" << "P" << true << false
            << "<style>\r\nP\r\n{\r\n\tcolor:red;\r\n}\r\n</style><body>P {not a rule}</body>";
        // When the matching rule has no closing brace, the text is returned as it was and no new
        // rule is added.
        QTest::newRow("unclosed rule left as it is")
            << "<style>\r\nP {x:y\r\n</style>" << "P" << true << false << "<style>\r\nP {x:y\r\n</style>";
        QTest::newRow("grouped over two lines is not the rule")
            << "<style>\r\nH1,\r\nP {a:b}\r\n</style>" << "P" << true << false
            << "<style>\r\nP\r\n{\r\n\tcolor:red;\r\n}\r\n\r\nH1,\r\nP {a:b}\r\n</style>";
        QTest::newRow("grouped over two lines, deleted whole")
            << "<style>\r\nH1,\r\nP {a:b}\r\n.x {}</style>" << "H1, P" << true << true << "<style>\r\n\r\n.x {}</style>";
        QTest::newRow("a rule in a comment is no rule")
            << "P {a:b}\r\n/* P {c:d} */" << "P" << false << true << "\r\n/* P {c:d} */";
        // A new rule goes before an unfinished rule or trailing text that holds no rule, not after
        // it.
        QTest::newRow("style sheet: new rule before an unfinished one")
            << "P {x:y}\r\nH1 {oops" << ".a" << false << false << "P {x:y}\r\n\r\n.a\r\n{\r\n\tcolor:red;\r\n}\r\nH1 {oops";
        QTest::newRow("style sheet: new rule before text without a rule")
            << "P {x:y}\r\n/* c */ junk" << ".a" << false << false
            << "P {x:y}\r\n/* c */ \r\n.a\r\n{\r\n\tcolor:red;\r\n}\r\njunk";
        // "</" in the selector is written as "<\/" so the new rule cannot end the STYLE block
        // early.
        QTest::newRow("a selector that would end the block")
            << "<style></style>" << ".a</STYLE>" << true << false << "<style>\r\n.a<\\/STYLE>\r\n{\r\n\tcolor:red;\r\n}\r\n</style>";
        // A STYLE block in a comment is no block: the rule goes into a new
        // one, before the HEAD end tag a browser reads.
        QTest::newRow("a block in a comment is no block")
            << "<head><!-- <style>P {x}</style> </head> --></head>" << "P" << true << false
            << "<head><!-- <style>P {x}</style> </head> -->\r\n<STYLE type=\"text/css\">\r\nP\r\n{\r\n\tcolor:red;\r\n}"
               "\r\n\r\n\r\n</STYLE>\r\n\r\n</head>";
        QTest::newRow("an HTML tag in a script is none")
            << "<script>'<html>'</script><html><body>" << ".a" << true << false
            << "<script>'<html>'</script><html>\r\n<HEAD>\r\n<STYLE type='text/css'>\r\n.a\r\n{\r\n\tcolor:red;\r\n}"
               "\r\n\r\n\r\n</STYLE>\r\n\r\n</HEAD><body>";
        QTest::newRow("second block searched too")
            << "<style>.a{}</style><style>\r\nP {x}</style>" << "P" << true << true << "<style>.a{}</style><style>\r\n</style>";
    }
    void writeIntoText()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, isWebPage);
        QFETCH(bool, isDelete);
        QFETCH(QString, expected);
        QCOMPARE(WriteStyleToText(text, name, Decl, isWebPage, isDelete), expected);
    }

    // A rule beyond the 32,767th character is found and rewritten; every other
    // character of the page stays.
    void largePageOnlyTheRuleChanges()
    {
        // Each filler is over 40,000 characters inside a comment, which puts the rule far past
        // position 32,767 without adding any rule.
        const QString filler = "<!-- " + QString(40000, u'x') + " -->\r\n";
        const QString before = "<html><head>\r\n" + filler + "<style>\r\n" + filler + "H1 {a:b}\r\n";
        const QString rule = "P {\r\n\tcolor:blue;\r\n}";
        const QString after = "\r\n.end {c:d}\r\n</style></head><body>" + filler + "</body></html>";
        const QString written = WriteStyleToText(before + rule + after, "P", Decl, true, false);
        QCOMPARE(written, before + "P {\r\n\tcolor:red;\r\n}" + after);
        // Deleting takes out exactly the rule's own text.
        QCOMPARE(WriteStyleToText(before + rule + after, "P", Decl, true, true), before + after);
    }

    void writeIntoActiveDocument()
    {
        TestHost host;
        host.caption = "/w/page.htm";
        // The host's active document supplies the text control that WriteStyleToPage edits.
        TextControl* box = host.newDocument("<html><head><style>\r\nP {x:y}\r\n</style></head><body>word</body></html>");
        const int word = box->Text().indexOf("word");
        // "word" is selected before the writes, so its new position shows the selection moved with
        // the inserted text.
        box->setSelStart(word);
        box->setSelLength(4);
        WriteStyleToPage(".new", Decl, true, false);
        // The second write finds the existing P rule and rewrites only its declarations.
        WriteStyleToPage("P", "\tz:w;", true, false);
        const QString expected = "<html><head><style>\r\n.new\r\n{\r\n\tcolor:red;\r\n}\r\n\r\nP {\r\n\tz:w;\r\n}\r\n</style></head><body>word</body></html>";
        QCOMPARE(box->Text(), expected);
        // The user's selection moved with the text; the undo history stays.
        QCOMPARE(box->SelText(), QString("word"));
        QCOMPARE(box->SelStart(), expected.indexOf("word"));
        // The control can still undo and the window is marked modified.
        QVERIFY(box->CanUndo());
        QVERIFY(host.window()->modified);

        // No active document: nothing happens.
        SetHost(nullptr);
        // With no host there is no active document, and the control's text stays as it was.
        WriteStyleToPage(".none", Decl, true, false);
        SetHost(&host);
        QCOMPARE(box->Text(), expected);
    }

    // A style with every field written into a page and read back writes the
    // same declarations again.
    void roundTrip()
    {
        StyleRule s;
        s.StyleName = ".all";
        s.FontFamily = "Verdana, Arial";
        s.FontSize = "12"; s.FontSizeUnit = "pt";
        s.Color = "#ff0000";
        s.TextTransform = "uppercase";
        s.FontWeight = "bold";
        s.FontStyle = "italic";
        s.FontVariant = "small caps";
        s.TextDecoration = "underline overline line-through";
        s.VerticalAlign = "super";
        s.TextAlign = "center";
        s.TextIndent = "1.5"; s.TextIndentUnit = "em";
        s.LetterSpacing = "-2"; s.LetterSpacingUnit = "px";
        s.LineHeight = "14"; s.LineHeightUnit = "pt";
        s.BackgroundColor = "silver";
        s.BackgroundImage = "url(img/back.gif)";
        s.BackgroundRepeat = "repeat-x";
        s.StyleWidth = "100"; s.StyleWidthUnit = "%";
        s.StyleHeight = "50"; s.StyleHeightUnit = "px";
        s.StyleLeft = "3"; s.StyleLeftUnit = "cm";
        s.StyleTop = "4"; s.StyleTopUnit = "mm";
        s.Position = "absolute";
        s.Visibility = "hidden";
        s.ZIndex = "3";
        s.ExtraAttributes = "margin:0;" + CrLf;
        s.GetStyleDefinition();

        // The page is written with format 2 declarations, the same form Decl has.
        const QString page = WriteStyleToText("<html><head></head><body></body></html>", s.StyleName,
                                              FormatStyleDefinition(s.Definition, 2), true, false);
        CreatePageStyles();
        // Reading back goes through GetStyleSheet, GetStyleFromText and ParseStyleDefinition. The
        // lookup uses ".ALL", relying on name matching that ignores case.
        StyleRule* read = ParseStyleDefinition(s.StyleName, GetStyleFromText(".ALL", GetStyleSheet(page, true)));
        QVERIFY(read);
        read->GetStyleDefinition();
        // The parsed fields rebuild exactly the Definition the original rule built.
        QCOMPARE(read->Definition, s.Definition);
        // Writing the read-back rule again gives the page unchanged, so a second write alters
        // nothing.
        QCOMPARE(WriteStyleToText(page, ".all", FormatStyleDefinition(read->Definition, 2), true, false), page);
    }
};

CORVANE_TEST_MAIN(TestWriteStyle)
#include "test_writestyle.moc"
