// The markup of the horizontal line, the list builders and the text format
// dialog, and the reading of HR and FONT tags for Edit Tag.

#include "TestEnvironment.h"

#include "core/Insertion.h"
#include "core/Preferences.h"
#include "insert/HorizontalLineMarkup.h"
#include "insert/ListMarkup.h"
#include "insert/TextFormatMarkup.h"

namespace {
// Builds horizontal line fields from the four dialog values. otherAttributes is left as
// HorizontalLineFields sets it, so rows that test kept attributes set it themselves afterwards.
HorizontalLineFields rule(const QString& thickness, const QString& length, const QString& align, bool noShade)
{
    HorizontalLineFields f;
    f.thickness = thickness;
    f.length = length;
    f.align = align;
    f.noShade = noShade;
    return f;
}

// Builds text format fields with face, colour and size as given and the position set to "Normal".
// Every style flag keeps its default, so each row sets only the styles it tests.
TextFormatFields format(const QString& face, const QString& color, const QString& size)
{
    TextFormatFields f;
    f.face = face;
    f.color = color;
    f.size = size;
    f.position = "Normal";
    return f;
}
} // namespace

// Registers both field structs as metatypes, which QTest needs before they can be used as
// addColumn types and read back with QFETCH.
Q_DECLARE_METATYPE(HorizontalLineFields)
Q_DECLARE_METATYPE(TextFormatFields)

class TestFormatMarkup : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs dialog fields with the exact HR tag HorizLineTag must return. The
    // default-constructed row expects size="1", so a freshly opened dialog has a thickness of 1
    // and no other attributes.
    void horizontalLines_data()
    {
        QTest::addColumn<HorizontalLineFields>("fields");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as the dialog opens") << HorizontalLineFields{} << "<hr size=\"1\">";
        // The alignment value is lower-cased ("Center" becomes center). noshade is written as a
        // bare attribute, after size, width and align.
        QTest::newRow("every attribute, lower-cased") << rule("3", "50%", "Center", true)
                                                      << "<hr size=\"3\" width=\"50%\" align=\"center\" noshade>";
        // An empty thickness drops SIZE altogether, so with every field empty the result is a bare
        // <hr>.
        QTest::newRow("no thickness") << rule("", "", "", false) << "<hr>";
        // The typed alignment "  Right " loses its surrounding spaces before it is lower-cased.
        QTest::newRow("a typed alignment trimmed") << rule("1", "", "  Right ", false) << "<hr size=\"1\" align=\"right\">";
        // Thickness and length are not checked as numbers. "Thick" and "Half" are written
        // lower-cased into size and width.
        QTest::newRow("values written as typed") << rule("Thick", "Half", "", false) << "<hr size=\"thick\" width=\"half\">";
        HorizontalLineFields kept = rule("2", "", "", false);
        // otherAttributes carries its own leading space. It is appended verbatim after the
        // generated attributes, keeping its case ("Rule", "ID").
        kept.otherAttributes = " class=\"Rule\" ID=\"Top\"";
        QTest::newRow("attributes of an edited rule after its own") << kept << "<hr size=\"2\" class=\"Rule\" ID=\"Top\">";
    }
    void horizontalLines()
    {
        QFETCH(HorizontalLineFields, fields);
        QFETCH(QString, expected);
        // The comparison is exact, so attribute order, spacing and case all matter.
        QCOMPARE(HorizLineTag(fields), expected);
    }

    // Edit Tag hands over tag text with or without its leading '<', and both forms must parse into
    // the same fields.
    void horizontalLineReadForEditTag()
    {
        // Attribute names are matched in any case: WIDTH lands in length. A bare noshade sets the
        // flag and is not copied into otherAttributes.
        HorizontalLineFields f = HorizLineFieldsFromTag("HR WIDTH=\"50%\" noshade>");
        QCOMPARE((QStringList{f.thickness, f.length, f.align, f.otherAttributes}), (QStringList{"", "50%", "", ""}));
        QVERIFY(f.noShade);
        // Unquoted (size=3) and single-quoted (align='left') values are read too. Attributes the
        // dialog has no field for are kept in order, each with its leading space and its quoting
        // as written.
        f = HorizLineFieldsFromTag("<hr size=3 align='left' style=\"color:red\" id=\"x\">");
        QCOMPARE((QStringList{f.thickness, f.length, f.align, f.otherAttributes}),
                 (QStringList{"3", "", "left", " style=\"color:red\" id=\"x\""}));
        QVERIFY(!f.noShade);
    }

    // ---- lists ---------------------------------------------------------------------

    void lists()
    {
        // ListItem's second argument selects upper-case tags. Each item becomes a tab-indented
        // line that the list builders wrap.
        const QString upperItems = ListItem("Apples", true) + ListItem("Pears", true);
        // The type text "Uppercase letters (A)" yields TYPE="A". START is written because 3 is not
        // the default of 1. Numbered lists end with a trailing CRLF.
        QCOMPARE(NumberedList(upperItems, "Uppercase letters (A)", "3", true),
                 QString("\r\n<OL TYPE=\"A\" START=\"3\">\r\n\t<LI> Apples\r\n\t<LI> Pears\r\n</OL>\r\n"));
        const QString lowerItems = ListItem("Apples", false) + ListItem("Pears", false);
        // In lower case, tag and attribute names are lower-cased, but the TYPE value "A" keeps its
        // case, since "a" would be a different numbering.
        QCOMPARE(NumberedList(lowerItems, "Uppercase letters (A)", "3", false),
                 QString("\r\n<ol type=\"A\" start=\"3\">\r\n\t<li> Apples\r\n\t<li> Pears\r\n</ol>\r\n"));
        // BulletedList takes a style index: 1 gives circle, 2 gives square (the value upper-cased
        // with the tag), and -1 writes no TYPE. These lists have no CRLF after the closing tag.
        QCOMPARE(BulletedList(ListItem("x", false), 1, false), QString("\r\n<ul type=\"circle\">\r\n\t<li> x\r\n</ul>"));
        QCOMPARE(BulletedList(ListItem("x", true), 2, true), QString("\r\n<UL TYPE=\"SQUARE\">\r\n\t<LI> x\r\n</UL>"));
        QCOMPARE(BulletedList(ListItem("x", true), -1, true), QString("\r\n<UL>\r\n\t<LI> x\r\n</UL>"));
        // DD is indented one tab deeper than DT. An empty meaning still writes "<DD> " with its
        // trailing space, and term markup such as <B> passes through untouched.
        QCOMPARE(DefinitionList(DefinitionPair("<B>Term</B>", "Meaning", true) + DefinitionPair("Last", "", true), true),
                 QString("\r\n<DL>\r\n\t<DT> <B>Term</B>\r\n\t\t<DD> Meaning\r\n\t<DT> Last\r\n\t\t<DD> \r\n</DL>\r\n"));
        QCOMPARE(DefinitionList(DefinitionPair("a", "b", false), false), QString("\r\n<dl>\r\n\t<dt> a\r\n\t\t<dd> b\r\n</dl>\r\n"));
        // StyledTopic wraps the text in the named tag even when the text is empty, and upper-cases
        // the tag name ("u" becomes U). In nesting, the inner call's tag ends up inside.
        QCOMPARE(StyledTopic("", "B"), QString("<B></B>"));
        QCOMPARE(StyledTopic(StyledTopic("Word", "I"), "u"), QString("<U><I>Word</I></U>"));
    }

    // Rows pair a type text and a start number with whether StartNumberAccepted takes the start
    // and, if it does, the attributes NumberedList writes.
    void numberTypesAndStarts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("attributes");
        // A start of 1 is the default, so only TYPE is written.
        QTest::newRow("1: no START") << "Numbers (default)" << "1" << true << " TYPE=\"1\"";
        QTest::newRow("3") << "Lowercase letters (a)" << "3" << true << " TYPE=\"a\" START=\"3\"";
        // Zero, negative, non-numeric and empty starts are refused, and those rows build no list.
        QTest::newRow("0") << "Numbers (default)" << "0" << false << "";
        QTest::newRow("-2") << "Numbers (default)" << "-2" << false << "";
        QTest::newRow("abc") << "Numbers (default)" << "abc" << false << "";
        QTest::newRow("empty") << "Numbers (default)" << "" << false << "";
        // "2.5" and "7x" are accepted and copied into START exactly as typed.
        QTest::newRow("2.5") << "Large Roman numerals (I)" << "2.5" << true << " TYPE=\"I\" START=\"2.5\"";
        QTest::newRow("7x") << "Small Roman numerals (i)" << "7x" << true << " TYPE=\"i\" START=\"7x\"";
        // A type text that is not one of the offered choices writes no TYPE at all, while the
        // accepted start 200 is still written.
        QTest::newRow("200, beyond the arrows") << "a typed type" << "200" << true << " START=\"200\"";
    }
    void numberTypesAndStarts()
    {
        QFETCH(QString, type);
        QFETCH(QString, start);
        QFETCH(bool, accepted);
        QFETCH(QString, attributes);
        QCOMPARE(StartNumberAccepted(start), accepted);
        // With no items, the expected list is just the opening and closing tags with their CRLFs.
        if (accepted)
            QCOMPARE(NumberedList(QString(), type, start, true), "\r\n<OL" + attributes + ">\r\n</OL>\r\n");
    }

    // ---- text formats ----------------------------------------------------------------

    void textFormats_data()
    {
        // Rows give the fields and the start and end strings that TextFormatTags returns as a
        // pair.
        QTest::addColumn<TextFormatFields>("fields");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Face, colour and size go into one FONT tag in that order, and the bare hex colour gains
        // a '#'. The styles follow inside it, and the end tags close in reverse order.
        TextFormatFields example = format("Arial", "FF0000", "3");
        example.bold = true;
        example.position = "Superscript";
        QTest::newRow("the worked example") << example << "<FONT FACE=\"Arial\" COLOR=\"#FF0000\" SIZE=\"3\"><B><SUP>"
                                            << "</SUP></B></FONT>";
        TextFormatFields styles = format("", "", "Default");
        styles.bold = styles.italic = true;
        QTest::newRow("styles without face, colour or size") << styles << "<B><I>" << "</I></B>";
        // A size of "Default" or empty with nothing else set produces no tags, not an empty FONT
        // tag.
        QTest::newRow("nothing set") << format("", "", "Default") << "" << "";
        QTest::newRow("an empty size") << format("", "", "") << "" << "";
        // A relative size is written as typed, while "1 - small" and "7 - large" keep only their
        // number.
        QTest::newRow("a typed size") << format("", "", "+1") << "<FONT SIZE=\"+1\">" << "</FONT>";
        QTest::newRow("1 - small") << format("", "", "1 - small") << "<FONT SIZE=\"1\">" << "</FONT>";
        QTest::newRow("7 - large") << format("", "", "7 - large") << "<FONT SIZE=\"7\">" << "</FONT>";
        QTest::newRow("a colour name") << format("", "red", "") << "<FONT COLOR=\"red\">" << "</FONT>";
        // A colour that already starts with '#' gets no second one, and a colour name is written
        // unchanged.
        QTest::newRow("a colour with its own #") << format("", "#00ff00", "") << "<FONT COLOR=\"#00ff00\">" << "</FONT>";
        QTest::newRow("faces as typed") << format("Verdana, Arial", "", "") << "<FONT FACE=\"Verdana, Arial\">" << "</FONT>";
        TextFormatFields all = format("", "", "");
        // All eleven style flags plus a subscript position are set. Start tags follow this fixed
        // order, and end tags mirror it exactly.
        all.bold = all.italic = all.underline = all.strikethrough = all.typewriter = true;
        all.code = all.emphasis = all.keyboard = all.sample = all.strong = all.variable = true;
        all.position = "Subscript";
        QTest::newRow("every style, in order") << all << "<B><I><U><S><TT><CODE><EM><KBD><SAMP><STRONG><VAR><SUB>"
                                               << "</SUB></VAR></STRONG></SAMP></KBD></EM></CODE></TT></S></U></I></B>";
        TextFormatFields typed = format("", "", "");
        // Only the exact choice "Superscript" writes SUP; the lower-cased typed text writes
        // nothing.
        typed.position = "superscript";
        QTest::newRow("a typed position") << typed << "" << "";
    }
    void textFormats()
    {
        QFETCH(TextFormatFields, fields);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const auto tags = TextFormatTags(fields);
        QCOMPARE(tags.first, start);
        QCOMPARE(tags.second, end);
    }

    void textFormatInLowerCase()
    {
        // Inserted in lower tag case, face and colour are lower-cased too.
        TextFormatFields example = format("Arial", "FF0000", "3");
        example.bold = true;
        example.position = "Superscript";
        // prefs.TagCase 0 selects lower case. As the expected output shows, ApplyTagCase then
        // lowers the face and colour values as well as the tags.
        prefs.TagCase = 0;
        QCOMPARE(ApplyTagCase(TextFormatTags(example).first),
                 QString("<font face=\"arial\" color=\"#ff0000\" size=\"3\"><b><sup>"));
    }

    void fontTagsForEditTag()
    {
        // Reading a FONT tag strips the '#' from the colour, leaves size empty when it is absent,
        // and keeps unknown attributes with their original quoting.
        TextFormatFields f = FontFieldsFromTag("FONT FACE=\"Arial\" COLOR=\"#00FF00\" class=big id='t'>");
        QCOMPARE((QStringList{f.face, f.size, f.color, f.otherAttributes}),
                 (QStringList{"Arial", "", "00FF00", " class=big id='t'"}));
        f.bold = true;   // styles are not written on this path
        // EditedFontTag writes only the FONT tag, so the bold flag set above adds no B. The colour
        // regains its '#', and the other attributes follow unchanged.
        QCOMPARE(EditedFontTag(f), QString("<FONT FACE=\"Arial\" COLOR=\"#00FF00\" class=big id='t'>"));
        // Unquoted input values come back quoted in upper-case tags, and a colour name gets no
        // '#'.
        f = FontFieldsFromTag("<font color=red size=+2>");
        QCOMPARE(EditedFontTag(f), QString("<FONT COLOR=\"red\" SIZE=\"+2\">"));
        // With no face, colour or size, the result is an empty string.
        QCOMPARE(EditedFontTag(format("", "", "Default")), QString());
    }

    void examplePointSizes()
    {
        // Preview point sizes: sizes 1 to 7 map to 7, 9, 11, 14, 17, 22 and 34. "10" gives 7 as
        // "1" does, and "+3" gives the same as "3". "Default", empty and "2.5" give 0.
        const QList<std::pair<QString, int>> sizes = {
            {"1 - small", 7}, {"10", 7}, {"2", 9}, {"3", 11}, {"4", 14}, {"5", 17}, {"6", 22}, {"7 - large", 34},
            {"Default", 0}, {"", 0}, {"+3", 11}, {"2.5", 0}};
        for (const auto& [text, points] : sizes)
            QVERIFY2(ExamplePointSize(text) == points, qPrintable(text));
        // With a typed face a different scale applies: size 3 gives 12 points, size 1 gives 4, and
        // Default still gives 0.
        QCOMPARE(TypedFaceExamplePointSize("3"), 12);
        QCOMPARE(TypedFaceExamplePointSize("1 - small"), 4);
        QCOMPARE(TypedFaceExamplePointSize("Default"), 0);
    }
};

// Supplies the test program's main for this class. The moc include follows because the Q_OBJECT
// class is declared in this .cpp.
CORVANE_TEST_MAIN(TestFormatMarkup)
#include "test_formatmarkup.moc"
