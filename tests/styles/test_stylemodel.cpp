// The style model and the style text functions: declarations rebuilt from the
// fields, the keyed collection, finding a page's style sheet and a rule in
// it, splitting lengths, the three layouts, parsing declarations into a style
// and reading every rule of a sheet.

#include "TestEnvironment.h"

#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

namespace {
const QString CrLf = "\r\n";

// A style with every field the builder can set, and one declaration it cannot.
StyleRule everyField()
{
    StyleRule s;
    s.StyleName = ".all";
    s.FontFamily = "Verdana, Arial";
    s.FontSize = "12";
    s.FontSizeUnit = "pt";
    s.Color = "#ff0000";
    s.TextTransform = "uppercase";
    s.FontWeight = "bold";
    s.FontStyle = "italic";
    s.FontVariant = "small caps";
    s.TextDecoration = "line-through overline underline";
    s.VerticalAlign = "super";
    s.TextAlign = "center";
    s.TextIndent = "1.5";
    s.TextIndentUnit = "em";
    s.LetterSpacing = "-2";
    s.LetterSpacingUnit = "px";
    s.LineHeight = "14";
    s.LineHeightUnit = "pt";
    s.BackgroundColor = "silver";
    s.BackgroundImage = "url(img/back.gif)";
    s.BackgroundRepeat = "repeat-x";
    s.StyleWidth = "100";
    s.StyleWidthUnit = "%";
    s.StyleHeight = "50";
    s.StyleHeightUnit = "px";
    s.StyleLeft = "3";
    s.StyleLeftUnit = "cm";
    s.StyleTop = "4";
    s.StyleTopUnit = "mm";
    s.Position = "absolute";
    s.Visibility = "hidden";
    s.ZIndex = "3";
    s.ExtraAttributes = "margin:0;" + CrLf;
    return s;
}
} // namespace

class TestStyleModel : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and releases the page style collection, so a collection made
    // by one test is never seen by the next; the "no collection" check in parseStyleDefinition
    // depends on that.
    void cleanup() { ReleasePageStyles(); }

    // Each row sets one member, picked by the field column, fills it from value and unit, and
    // gives the whole Definition expected after rebuilding. The rows show four rules. A unit with
    // no number writes nothing, but a word given alone as the unit (x-large, auto) is written by
    // itself. Decoration words come out in a fixed order with commas dropped. A lone underline
    // keeps a trailing blank. "None" is written in lower case.
    void definitionFromFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << "" << "" << "" << "";
        QTest::newRow("extra only") << "extra" << "margin:0;\r\n" << "" << "margin:0;\r\n";
        QTest::newRow("size with unit") << "size" << "12" << "pt" << "font-size:12pt;";
        QTest::newRow("size without unit") << "size" << "12" << "" << "font-size:12;";
        QTest::newRow("unit without number") << "size" << "" << "pt" << "";
        QTest::newRow("size word kept") << "size" << "" << "x-large" << "font-size:x-large;";
        QTest::newRow("width auto kept") << "width" << "" << "auto" << "width:auto;";
        QTest::newRow("bold") << "weight" << "bold" << "" << "font-weight:bold;";
        QTest::newRow("normal weight kept") << "weight" << "normal" << "" << "font-weight:normal;";
        QTest::newRow("numeric weight kept") << "weight" << "700" << "" << "font-weight:700;";
        QTest::newRow("italic") << "style" << "italic" << "" << "font-style:italic;";
        QTest::newRow("oblique kept") << "style" << "oblique" << "" << "font-style:oblique;";
        QTest::newRow("small caps") << "variant" << "small caps" << "" << "font-variant:small-caps;";
        QTest::newRow("underline alone") << "decoration" << "underline" << "" << "text-decoration:underline ;";
        QTest::newRow("words in fixed order") << "decoration" << "line-through, overline underline" << ""
                                              << "text-decoration:underline overline line-through;";
        QTest::newRow("overline strike") << "decoration" << "overline line-through" << ""
                                         << "text-decoration:overline line-through;";
        QTest::newRow("None") << "decoration" << "None" << "" << "text-decoration:none;";
        QTest::newRow("other word kept") << "decoration" << "blink" << "" << "text-decoration:blink;";
    }
    void definitionFromFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(QString, expected);
        StyleRule s;
        // Definition starts as "stale" so the "nothing set" row shows that GetStyleDefinition
        // replaces the text rather than adding to it.
        s.Definition = "stale";
        if (field == "extra") s.ExtraAttributes = value;
        if (field == "size") { s.FontSize = value; s.FontSizeUnit = unit; }
        if (field == "width") { s.StyleWidth = value; s.StyleWidthUnit = unit; }
        if (field == "weight") s.FontWeight = value;
        if (field == "style") s.FontStyle = value;
        if (field == "variant") s.FontVariant = value;
        if (field == "decoration") s.TextDecoration = value;
        // Example: size 12 with unit pt gives "font-size:12pt;", and with no unit gives
        // "font-size:12;".
        s.GetStyleDefinition();
        QCOMPARE(s.Definition, expected);
    }

    // Declarations follow the builder's own order, not the order the fields were set in: height is
    // written before width.
    void definitionOrderHeightBeforeWidth()
    {
        StyleRule s;
        s.FontFamily = "Arial";
        s.FontSize = "10";
        s.FontSizeUnit = "pt";
        s.StyleWidth = "100";
        s.StyleWidthUnit = "px";
        s.StyleHeight = "50";
        s.StyleHeightUnit = "px";
        s.GetStyleDefinition();
        QCOMPARE(s.Definition, QString("font-family:Arial;font-size:10pt;height:50px;width:100px;"));

        // With every field set, the whole order shows. "small caps" becomes small-caps, the
        // decorations are reordered, and ExtraAttributes is added last as written, its trailing
        // CRLF included.
        StyleRule all = everyField();
        all.GetStyleDefinition();
        QCOMPARE(all.Definition,
                 QString("font-family:Verdana, Arial;font-size:12pt;color:#ff0000;text-transform:uppercase;"
                         "font-weight:bold;font-style:italic;font-variant:small-caps;"
                         "text-decoration:underline overline line-through;vertical-align:super;text-align:center;"
                         "text-indent:1.5em;letter-spacing:-2px;line-height:14pt;background-color:silver;"
                         "background-image:url(img/back.gif);background-repeat:repeat-x;height:50px;width:100%;"
                         "left:3cm;top:4mm;position:absolute;visibility:hidden;z-index:3;margin:0;\r\n"));
    }

    // Keys are matched without regard to case, so the second Add with "p" returns false and leaves
    // the first rule ("red") in place.
    void collectionKeysIgnoreCase()
    {
        StyleRuleCollection styles;
        StyleRule p;
        p.StyleName = "P";
        p.Color = "red";
        QVERIFY(styles.Add(p, "P"));
        StyleRule lower;
        lower.StyleName = "p";
        lower.Color = "blue";
        QVERIFY(!styles.Add(lower, "p"));
        QCOMPARE(styles.Count(), 1);
        QCOMPARE(styles.Item("p")->Color, QString("red"));
        // Positions count from 1. Index 0 and index Count+1 both give null, as does an absent key.
        QCOMPARE(styles.Item(qsizetype(1))->StyleName, QString("P"));
        QVERIFY(!styles.Item(qsizetype(2)));
        QVERIFY(!styles.Item(qsizetype(0)));
        QVERIFY(!styles.Item("H1"));

        // An empty key is allowed. Iteration follows insertion order, and a rule whose Status is
        // set to Removed stays in the collection; "#b2" shows Removed read as the number 2.
        StyleRule a, b, keyless;
        a.StyleName = ".a";
        b.StyleName = "#b";
        keyless.StyleName = "keyless";
        styles.Add(a, ".a");
        styles.Add(keyless, "");
        styles.Add(b, "#b");
        // Item looks up "#B" without regard to case and returns a pointer into the collection, so
        // setting Status here changes the stored rule.
        styles.Item("#B")->Status = StyleRule::Removed;
        QStringList order;
        for (const StyleRule& s : styles)
            order << s.StyleName + QString::number(s.Status);
        QCOMPARE(order, QStringList({"P0", ".a0", "keyless0", "#b2"}));

        // Remove by key also ignores case. It returns true once and false when the key is already
        // gone, leaving three rules: P, keyless and #b.
        QVERIFY(styles.Remove(".A"));
        QVERIFY(!styles.Remove(".a"));
        QCOMPARE(styles.Count(), 3);
        QCOMPARE(styles.Item("#b")->StyleName, QString("#b"));
        // Removing position 1 drops "P", and the rules after it move up, so position 1 is now
        // "keyless".
        QVERIFY(styles.Remove(qsizetype(1)));
        QVERIFY(!styles.Item("P"));
        QCOMPARE(styles.Item(qsizetype(1))->StyleName, QString("keyless"));
    }

    // The parts of a document that hold its rules: a style sheet's whole
    // text, every STYLE block of a page (the same the writer writes into).
    void styleSheetText_data()
    {
        // The caption decides the mode. Only a name ending in lower-case ".css" counts as a style
        // sheet, whose whole text is one block. SITE.CSS, "Untitled:1" and a folder called old.css
        // are all pages, so their STYLE blocks are read, and the closing tag is matched in any
        // case ("</Style>").
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QString page = "<HTML><HEAD><style type=\"text/css\">\r\nP {color:red}\r\n</Style></HEAD><STYLE>.b{}</STYLE>";
        const QStringList blocks = {"\r\nP {color:red}\r\n", ".b{}"};
        QTest::newRow("style sheet: whole text") << "/w/site.css" << page << QStringList{page};
        QTest::newRow("capital extension is a page") << "/w/SITE.CSS" << page << blocks;
        QTest::newRow("untitled page") << "Untitled:1" << page << blocks;
        QTest::newRow("folder named .css") << "/w/old.css/page.htm" << page << blocks;
        QTest::newRow("no block") << "/w/a.htm" << "<LINK REL=STYLESHEET HREF=\"a.css\">" << QStringList{};
        // As a browser reads it: the rest of the page is the block's.
        QTest::newRow("block not closed") << "/w/a.htm" << "<style>P {}" << QStringList{"P {}"};
        // A STYLE tag that is no tag to a browser opens no block.
        QTest::newRow("in a comment, a value or a script")
            << "/w/a.htm"
            << "<!-- <style>P {a:b}</style> --><p title=\"<style>\"><script>var s = '<style>H1 {}</style>';</script>"
               "<style title=\"a>b\">.c {}</style ><STYLE>.d {}"
            << QStringList{".c {}", ".d {}"};
        // An SVG's STYLE is the picture's: its contents are markup, and one
        // written self-closed holds nothing.
        QTest::newRow("inline SVG") << "/w/a.htm"
                                    << "<svg><style/><rect/></svg><style>.c {}</style><svg><style>.icon {fill:red}</style></svg>"
                                    << QStringList{".c {}"};
    }
    void styleSheetText()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The second argument of GetStyleSheet is true for a page; blockTexts gives each block's
        // inner text in document order.
        QCOMPARE(GetStyleSheet(text, !IsStyleSheetCaption(caption)).blockTexts(), expected);
    }

    void styleFromText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        // The name matches "a:hover" without regard to case, and the selector may run over a line
        // break before its brace. The returned declarations lose their tabs and CRLFs but keep
        // their blanks.
        QTest::newRow("hover over a line break") << "A:hover" << "\r\na:link {color:blue}\r\na:hover\r\n{\tcolor: red;\r\n\tfont-weight: bold; }\r\n"
                                                 << "color: red;font-weight: bold; ";
        QTest::newRow("grouped first name") << "P" << "P, H1 {color:red}" << "";
        // A rule is found by its whole selector, as the style list names it:
        // a longer selector ending in the name styles more than the name.
        QTest::newRow("after a comma") << "P" << "H1, P {color:red}" << "";
        QTest::newRow("descendant, then the rule") << "P" << "DIV P {a:b}\r\nP {c:d}" << "c:d";
        QTest::newRow("after an @import line") << "P" << "@import url(a.css);\r\nP {c:d}" << "c:d";
        QTest::newRow("class ending in the name") << "P" << ".top {a:b}\r\nP {c:d}" << "c:d";
        QTest::newRow("id ending in the name") << "A" << "#navA {a:b} A {c:d}" << "c:d";
        QTest::newRow("pseudo-class is another rule") << "A" << "A:hover {a:b}" << "";
        QTest::newRow("after a comment") << "P" << "/* body */P {c:d}" << "c:d";
        QTest::newRow("grouped over two lines") << "P" << "H1,\r\nP {a:b}\r\nP {c:d}" << "c:d";
        QTest::newRow("grouped, by its whole selector") << "h1, p" << "H1,\r\n  /* x */ P\t{a:b}" << "a:b";
        QTest::newRow("a rule inside a comment") << "P" << "/* P {a:b} */ H1 {c:d}" << "";
        QTest::newRow("a brace inside a comment") << "P" << "/* } */ P {a:b}" << "a:b";
        // A "}" inside a comment does not close the rule, and the comment stays in the returned
        // text.
        QTest::newRow("a brace inside a comment in the rule") << "P" << "P {a:b; /* } */ c:d}" << "a:b; /* } */ c:d";
        QTest::newRow("after an @import on the same line") << "P" << "@import url(a.css); P {color:red}" << "color:red";
        // A ";" after a closed rule ends that statement, so the next selector is just "P".
        QTest::newRow("after a semicolon") << "P" << "A{color:red};P{color:blue}" << "color:blue";
        QTest::newRow("missing") << "H2" << "H1 {a:b}" << "";
        QTest::newRow("empty sheet") << "H1" << "" << "";
        // A rule with no closing brace is not found, and an empty string is returned.
        QTest::newRow("not closed") << "H1" << "H1 {a:b" << "";
    }
    void styleFromText()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        QCOMPARE(GetStyleFromText(name, sheet), expected);
    }

    // A leading number, with its sign and decimal point, goes to number and the rest, trimmed,
    // goes to unit. A value beginning with a letter or a function is all unit, and a bare number
    // leaves unit empty.
    void splitValueAndUnit_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        QTest::newRow("points") << "12pt" << "12" << "pt";
        QTest::newRow("blank between") << " 12 pt " << "12" << "pt";
        QTest::newRow("decimal") << "1.5em" << "1.5" << "em";
        QTest::newRow("negative") << "-2px" << "-2" << "px";
        QTest::newRow("percent") << "100%" << "100" << "%";
        QTest::newRow("word with a minus") << "x-large" << "" << "x-large";
        QTest::newRow("word") << "bold" << "" << "bold";
        QTest::newRow("number alone") << "700" << "700" << "";
        QTest::newRow("function kept whole") << "calc(100% - 2px)" << "" << "calc(100% - 2px)";
        QTest::newRow("empty") << "" << "" << "";
    }
    void splitValueAndUnit()
    {
        QFETCH(QString, value);
        QFETCH(QString, number);
        QFETCH(QString, unit);
        // Both outputs start as "x" so the empty row proves each one is cleared, not left as it
        // was.
        QString gotUnit = "x", gotNumber = "x";
        // The outputs come unit first, then number.
        SplitValueAndUnit(value, gotUnit, gotNumber);
        QCOMPARE(gotNumber, number);
        QCOMPARE(gotUnit, unit);
    }

    // Format 0, and any number that is not 1 or 2, joins the declarations on one line. Format 1
    // puts each declaration on its own line, indented by four blanks, and ends with CRLF and four
    // blanks. Format 2 indents each declaration with a tab and joins them with CRLF, with no final
    // line break and no semicolon added. An empty text gives a single tab.
    void formatStyleDefinition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 cleans") << "color:red;\r\n\tfont-size:12pt;  top:0" << 0 << "color:red;font-size:12pt; top:0";
        QTest::newRow("other numbers as 0") << "a:b; c:d;" << 7 << "a:b;c:d;";
        QTest::newRow("1 display") << "a:b; c:d;" << 1 << "\r\n    a:b;\r\n    c:d;\r\n    ";
        QTest::newRow("2 page") << "a:b; c:d;" << 2 << "\ta:b;\r\n\tc:d;";
        QTest::newRow("2 without last semicolon") << "a:b; c:d" << 2 << "\ta:b;\r\n\tc:d";
        QTest::newRow("2 empty") << "" << 2 << "\t";
    }
    void formatStyleDefinition()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QString, expected);
        QCOMPARE(FormatStyleDefinition(text, format), expected);
    }

    void parseStyleDefinition()
    {
        // With no page style collection created, the parse returns null.
        QVERIFY(!ParseStyleDefinition("P", "color:red"));   // no collection
        CreatePageStyles();
        // The text mixes blanks around colons, declarations with no value ("foo;", "bar: ;") that
        // are stored nowhere, a shorthand, and font-family written twice in different case. The
        // later font-family wins, which shows property names are matched without regard to case.
        const QString text = " color : red; font-size:12pt; margin:0; Padding: 1px 2px;foo; bar: ;"
                             "background: url(b.gif) no-repeat; font-weight:700; letter-spacing:normal;"
                             "FONT-FAMILY:Arial; font-family:Verdana";
        StyleRule* s = ParseStyleDefinition(".x", text);
        QVERIFY(s);
        // The parsed rule also becomes CurrentStyle.
        QCOMPARE(CurrentStyle, s);
        QCOMPARE(s->StyleName, QString(".x"));
        // Definition keeps the raw text exactly as passed; only the fields are parsed from it.
        QCOMPARE(s->Definition, text);
        QCOMPARE(s->Color, QString("red"));
        QCOMPARE(s->FontSize, QString("12"));
        QCOMPARE(s->FontSizeUnit, QString("pt"));
        // The background shorthand stays whole, as written.
        QCOMPARE(s->ExtraAttributes, QString("margin:0;\r\nPadding:1px 2px;\r\nbackground:url(b.gif) no-repeat;\r\n"));
        QCOMPARE(s->BackgroundImage, QString());
        QCOMPARE(s->FontWeight, QString("700"));
        QCOMPARE(s->LetterSpacing, QString());
        // "normal" has no leading number, so, as with SplitValueAndUnit, it lands entirely in the
        // unit field.
        QCOMPARE(s->LetterSpacingUnit, QString("normal"));
        QCOMPARE(s->FontFamily, QString("Verdana"));
        QCOMPARE(s->Status, 0);

        // The re-written declarations keep the weight and the spacing.
        s->GetStyleDefinition();
        QVERIFY(s->Definition.contains("font-weight:700;"));
        QVERIFY(s->Definition.contains("letter-spacing:normal;"));

        // A second rule of the name is not stored; the first stays.
        QVERIFY(!ParseStyleDefinition(".X", "color:blue"));
        QCOMPARE(PageStyles->Count(), 1);
        QCOMPARE(PageStyles->Item(".x")->Color, QString("red"));

        // Empty declarations still make a stored rule, and rebuilding it gives an empty
        // Definition.
        StyleRule* empty = ParseStyleDefinition("H1", "");
        QVERIFY(empty);
        QCOMPARE(empty->Definition, QString());
        empty->GetStyleDefinition();
        QCOMPARE(empty->Definition, QString());
    }

    void readStyleRules()
    {
        CreatePageStyles();
        // The "<!--" and "-->" markers around the rules are skipped, and the unclosed "H1 {oops"
        // is not read.
        const QString sheet = "\r\n<!--\r\nP { color: red; }\r\n.a\r\n{\r\n\tfont-size: 12pt;\r\n}\r\n"
                              "/* again */ p {color:blue}\r\n-->\r\nH1 {oops\r\n";
        // The list gives every selector read, in order and duplicates included. The collection
        // keeps only the first of "P" and "p", which is why Count is 2 and "p" looks up the red
        // rule.
        QCOMPARE(ReadStyleRules(sheet), QStringList({"P", ".a", "p"}));
        QCOMPARE(PageStyles->Count(), 2);
        QCOMPARE(PageStyles->Item("P")->Definition, QString(" color: red;"));
        QCOMPARE(PageStyles->Item("p")->Color, QString("red"));
        QCOMPARE(PageStyles->Item(".a")->FontSize, QString("12"));
        QCOMPARE(ReadStyleRules(""), QStringList());

        // What ends a statement before a rule (an @import line, a stray
        // brace) is no part of its name, and the rule whose whole selector
        // is the name is the one read under it.
        ReleasePageStyles();
        CreatePageStyles();
        // The stray "x }" ends a statement, so the next name is just "q". "DIV P" is its own rule,
        // and the plain "P" rule keeps "e:f".
        QCOMPARE(ReadStyleRules("@import url(a.css);\r\nx }q {a:b}\r\nDIV P {c:d}\r\nP {e:f}"),
                 QStringList({"q", "DIV P", "P"}));
        QCOMPARE(PageStyles->Item("P")->Definition, QString("e:f"));
        QCOMPARE(GetStyleFromText("q", "@import url(a.css);\r\nx }q {a:b}"), QString("a:b"));
        // Text before a rule is part of its selector, as a browser reads it,
        // over line breaks too; a rule inside an outer block (a stray "{" or
        // an @media block) is read by its own selector.
        QCOMPARE(ReadStyleRules("not a rule\r\nH1 {a:b}\r\n@media print {\r\n  H2 {c:d}\r\n}\r\nH3 {e:f}"),
                 QStringList({"not a rule H1", "H2", "H3"}));
        // Comments are skipped whole, so braces in them are no rule's; every
        // STYLE block of a page is read.
        QCOMPARE(ReadStyleRules("/* A { a:b } */ /* } */ B,\r\n\t/* x; */ C {c:d} /* unclosed { e:f }"),
                 QStringList({"B, C", "/* unclosed"}));
        // GetStyleSheet's result for a page is passed straight in, and the "{x}" in the body
        // between the two blocks is never read as a rule.
        QCOMPARE(ReadStyleRules(GetStyleSheet("<style>H4 {a:b}</style><p>{x}</p><style>H5 {c:d}</style>", true)),
                 QStringList({"H4", "H5"}));
    }
};

CORVANE_TEST_MAIN(TestStyleModel)
#include "test_stylemodel.moc"
