// The style builder's logic without its window: the declaration text of the
// fields in both layouts, the list captions and the keywords they stand for,
// loading a style into the fields and copying them back without losing what
// was read, the selector name, the inline and applied markup, and the
// preview pages.

#include "TestEnvironment.h"

#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"
#include "styles/StyleFields.h"
#include "styles/StyleMarkup.h"

namespace {
// Fields from "name=value" pairs; a check box is set by "bold=1".
StyleFields fieldsFrom(const QStringList& pairs)
{
    // Checks the functions behind the style builder without its window. BuildStyleDefinition turns
    // StyleFields into declarations in a one-line or a block layout; FillFormFields reads a parsed
    // StyleRule into fields and FillObject writes them back; GetStyleName forms the selector;
    // InlineStyleMarkup and ApplyStyleMarkup give the text inserted into a document;
    // BuilderPreviewPage gives the preview page. Rules come from ParseStyleDefinition after
    // CreatePageStyles, and cleanup releases that collection after each case. Most cases are
    // data-driven: a _data slot lists rows, and the matching slot fetches and checks them.
    StyleFields f;
    for (const QString& pair : pairs) {
        const QString name = pair.section('=', 0, 0);
        // Everything after the first '=' is the value, so a value may itself contain '='; for
        // "italic" with no '=' it is empty.
        const QString value = pair.section('=', 1);
        // Flag names ignore the value, so "bold=0" sets bold as well; an unknown name stops the
        // whole run through qFatal.
        if (name == "font") f.font = value;
        else if (name == "fontSize") f.fontSize = value;
        else if (name == "fontSizeUnits") f.fontSizeUnits = value;
        else if (name == "fontColor") f.fontColor = value;
        else if (name == "fontCase") f.fontCase = value;
        else if (name == "bold") f.bold = true;
        else if (name == "italic") f.italic = true;
        else if (name == "smallCaps") f.smallCaps = true;
        else if (name == "underline") f.decorationLines[0] = true;
        else if (name == "overline") f.decorationLines[1] = true;
        else if (name == "strikethrough") f.decorationLines[2] = true;
        else if (name == "verticalAlign") f.verticalAlign = value;
        else if (name == "horizontalAlign") f.horizontalAlign = value;
        else if (name == "letterSpacing") f.letterSpacing = value;
        else if (name == "letterSpacingUnits") f.letterSpacingUnits = value;
        else if (name == "backgroundColor") f.backgroundColor = value;
        else if (name == "backgroundImage") f.backgroundImage = value;
        else if (name == "backgroundTile") f.backgroundTile = value;
        else if (name == "width") f.width = value;
        else qFatal("unknown field %s", qPrintable(name));
    }
    return f;
}
} // namespace

class TestStyleFields : public QObject {
    Q_OBJECT

private slots:
    // Releases the collection that CreatePageStyles built, so each row starts without rules.
    void cleanup() { ReleasePageStyles(); }

    void buildStyleDefinition_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("oneLine");
        QTest::addColumn<QString>("block");
        // One-line layout: declarations separated by a space, each ending in ";". Block layout:
        // each tab-indented, joined by CRLF, with no trailing line break.
        QTest::newRow("font, size, italic")
            << QStringList{"font=Verdana", "fontSize=12", "fontSizeUnits=px", "italic"}
            << "font-family:Verdana; font-size:12px; font-style:italic;"
            << "\tfont-family:Verdana;\r\n\tfont-size:12px;\r\n\tfont-style:italic;";
        QTest::newRow("nothing set") << QStringList{} << "" << "";
        // A unit without a size writes nothing.
        QTest::newRow("unit alone") << QStringList{"fontSizeUnits=em"} << "" << "";
        QTest::newRow("underline alone") << QStringList{"underline"} << "text-decoration:underline ;"
                                         << "\ttext-decoration:underline ;";
        QTest::newRow("overline and strikethrough") << QStringList{"overline", "strikethrough"}
                                                    << "text-decoration:overline line-through;"
                                                    << "\ttext-decoration:overline line-through;";
        QTest::newRow("bold and small caps") << QStringList{"font=Arial", "bold", "smallCaps"}
                                             << "font-family:Arial; font-weight:bold; font-variant:small-caps;"
                                             << "\tfont-family:Arial;\r\n\tfont-weight:bold;\r\n\tfont-variant:small-caps;";
        QTest::newRow("decimal size") << QStringList{"fontSize=1.5", "fontSizeUnits=em"} << "font-size:1.5em;"
                                      << "\tfont-size:1.5em;";
        // An empty unit leaves the bare number.
        QTest::newRow("spacing without a unit") << QStringList{"letterSpacing=2", "letterSpacingUnits="}
                                                << "letter-spacing:2;" << "\tletter-spacing:2;";
        // Six hex digits gain "#" with their letter case kept; other colour text passes as typed.
        QTest::newRow("colour digits get #") << QStringList{"fontColor=ff0000", "backgroundColor=C0C0C0"}
                                             << "color:#ff0000; background-color:#C0C0C0;"
                                             << "\tcolor:#ff0000;\r\n\tbackground-color:#C0C0C0;";
        QTest::newRow("colour names kept") << QStringList{"fontColor=red", "backgroundColor=#fff"}
                                           << "color:red; background-color:#fff;"
                                           << "\tcolor:red;\r\n\tbackground-color:#fff;";
        // Captions turn into keywords: superscript to super, subscript to sub, normal to baseline.
        QTest::newRow("vertical captions") << QStringList{"verticalAlign=superscript"} << "vertical-align:super;"
                                           << "\tvertical-align:super;";
        QTest::newRow("subscript") << QStringList{"verticalAlign=subscript"} << "vertical-align:sub;" << "\tvertical-align:sub;";
        QTest::newRow("vertical normal") << QStringList{"verticalAlign=normal"} << "vertical-align:baseline;"
                                         << "\tvertical-align:baseline;";
        // A horizontal "normal" writes nothing, while a vertical normal writes baseline and a case
        // normal writes none.
        QTest::newRow("horizontal normal writes nothing") << QStringList{"horizontalAlign=normal"} << "" << "";
        QTest::newRow("horizontal center") << QStringList{"horizontalAlign=center"} << "text-align:center;"
                                           << "\ttext-align:center;";
        QTest::newRow("case normal") << QStringList{"fontCase=normal"} << "text-transform:none;" << "\ttext-transform:none;";
        QTest::newRow("image and tiling")
            << QStringList{"backgroundImage=img/back.gif", "backgroundTile=horizontally"}
            << "background-image:url(img/back.gif); background-repeat:repeat-x;"
            << "\tbackground-image:url(img/back.gif);\r\n\tbackground-repeat:repeat-x;";
        // A path with a blank is put in single quotes, and its apostrophe is escaped with a
        // backslash.
        QTest::newRow("image with a blank") << QStringList{"backgroundImage=my pics/it's.gif", "backgroundTile=in both directions"}
                                            << "background-image:url('my pics/it\\'s.gif'); background-repeat:repeat;"
                                            << "\tbackground-image:url('my pics/it\\'s.gif');\r\n\tbackground-repeat:repeat;";
        QTest::newRow("tiling none") << QStringList{"backgroundTile=none"} << "background-repeat:no-repeat;"
                                     << "\tbackground-repeat:no-repeat;";
        QTest::newRow("tiling vertically") << QStringList{"backgroundTile=vertically"} << "background-repeat:repeat-y;"
                                           << "\tbackground-repeat:repeat-y;";
        // Values that are not list captions are written as typed, in field order.
        QTest::newRow("typed values as typed") << QStringList{"verticalAlign=middle", "width=50%", "backgroundTile=space"}
                                               << "vertical-align:middle; background-repeat:space; width:50%px;"
                                               << "\tvertical-align:middle;\r\n\tbackground-repeat:space;\r\n\twidth:50%px;";
    }
    void buildStyleDefinition()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, oneLine);
        QFETCH(QString, block);
        const StyleFields f = fieldsFrom(fields);
        QCOMPARE(BuildStyleDefinition(f, false), oneLine);
        QCOMPARE(BuildStyleDefinition(f, true), block);
        // The block layout is what the page's rule layout gives.
        if (!oneLine.isEmpty())
            QCOMPARE(FormatStyleDefinition(oneLine, 2), block);
    }

    // Keywords read from a page show as the list captions and come back as
    // the same keywords; other values show and stay as read.
    void loadAndStoreAgain_data()
    {
        QTest::addColumn<QString>("declarations");
        QTest::addColumn<QStringList>("shown");   // field=text
        // Known declarations come back in field order whatever order they were read in:
        // text-transform before vertical-align before background-repeat.
        QTest::addColumn<QString>("written");
        QTest::newRow("captions") << "vertical-align:sub; background-repeat:repeat-x; text-transform:none;"
                                  << QStringList{"verticalAlign=subscript", "backgroundTile=horizontally", "fontCase=normal"}
                                  << "text-transform:none;vertical-align:sub;background-repeat:repeat-x;";
        // The fields keep the colour as read, "#" included; only the dialog's box shows bare
        // digits.
        QTest::newRow("colours kept whole") << "color:#ff0000; background-color:red;"
                                            << QStringList{"fontColor=#ff0000", "backgroundColor=red"}
                                            << "color:#ff0000;background-color:red;";
        QTest::newRow("image path") << "background-image:url(img/a.gif)" << QStringList{"backgroundImage=img/a.gif"}
                                    << "background-image:url(img/a.gif);";
        QTest::newRow("quoted image") << "background-image:url(\"my a.gif\")" << QStringList{"backgroundImage=\"my a.gif\""}
                                      << "background-image:url(\"my a.gif\");";
        // The shorthand was written back as one background-image, which a
        // browser drops (and a colour became an image address).
        QTest::newRow("shorthand background") << "background:url(a.gif) no-repeat"
                                              << QStringList{"backgroundImage="}
                                              << "background:url(a.gif) no-repeat;\r\n";
        // The shorthand is not split into the colour or image fields; it is kept as an unknown
        // declaration after the known ones, followed by CRLF.
        QTest::newRow("shorthand background colour") << "background: #ffeecc; color:red"
                                                     << QStringList{"backgroundImage=", "backgroundColor=", "fontColor=red"}
                                                     << "color:red;background:#ffeecc;\r\n";
        QTest::newRow("normal weight stays") << "font-weight:normal" << QStringList{"bold=0"} << "font-weight:normal;";
        // 700 and bolder tick bold while 300 and normal do not; with the box unchanged, the value
        // read is written back instead of "bold".
        QTest::newRow("numeric weight stays") << "font-weight:700" << QStringList{"bold=1"} << "font-weight:700;";
        QTest::newRow("bolder") << "font-weight:bolder" << QStringList{"bold=1"} << "font-weight:bolder;";
        QTest::newRow("light weight") << "font-weight:300" << QStringList{"bold=0"} << "font-weight:300;";
        QTest::newRow("oblique") << "font-style:oblique" << QStringList{"italic=1"} << "font-style:oblique;";
        QTest::newRow("normal style") << "font-style:normal" << QStringList{"italic=0"} << "font-style:normal;";
        QTest::newRow("small-caps") << "font-variant:small-caps" << QStringList{"smallCaps=1"} << "font-variant:small-caps;";
        QTest::newRow("decoration words") << "text-decoration:underline line-through"
                                          << QStringList{"underline=1", "overline=0", "strikethrough=1"}
                                          << "text-decoration:underline line-through;";
        // blink ticks no decoration box and is written back unchanged.
        QTest::newRow("blink stays") << "text-decoration:blink" << QStringList{"underline=0"} << "text-decoration:blink;";
        QTest::newRow("no spacing: no unit") << "color:red" << QStringList{"letterSpacingUnits=", "fontSizeUnits="}
                                             << "color:red;";
        // The word "normal" goes into the units field with an empty number; "auto" leaves the
        // width field empty but is still written.
        QTest::newRow("spacing word") << "letter-spacing:normal; width:auto"
                                      << QStringList{"letterSpacing=", "letterSpacingUnits=normal", "width="}
                                      << "letter-spacing:normal;width:auto;";
        QTest::newRow("unknown declarations stay") << "margin:0; color:blue" << QStringList{"fontColor=blue"}
                                                   << "color:blue;margin:0;\r\n";
    }
    void loadAndStoreAgain()
    {
        QFETCH(QString, declarations);
        QFETCH(QStringList, shown);
        QFETCH(QString, written);
        CreatePageStyles();
        StyleRule* style = ParseStyleDefinition(".x", declarations);
        // Reads the parsed rule into fields, as the dialog does when it opens a style.
        const StyleFields f = FillFormFields(*style);
        for (const QString& pair : shown) {
            const QString name = pair.section('=', 0, 0);
            const QString value = pair.section('=', 1);
            // Maps each field name to its value; a name not listed yields "?" and fails the
            // comparison.
            const QString actual = name == "verticalAlign"      ? f.verticalAlign
                : name == "backgroundTile"                      ? f.backgroundTile
                : name == "fontCase"                            ? f.fontCase
                : name == "fontColor"                           ? f.fontColor
                : name == "backgroundColor"                     ? f.backgroundColor
                : name == "backgroundImage"                     ? f.backgroundImage
                : name == "letterSpacing"                       ? f.letterSpacing
                : name == "letterSpacingUnits"                  ? f.letterSpacingUnits
                : name == "fontSizeUnits"                       ? f.fontSizeUnits
                : name == "width"                               ? f.width
                : name == "bold"                                ? QString::number(f.bold)
                : name == "italic"                              ? QString::number(f.italic)
                : name == "smallCaps"                           ? QString::number(f.smallCaps)
                : name == "underline"                           ? QString::number(f.decorationLines[0])
                : name == "overline"                            ? QString::number(f.decorationLines[1])
                : name == "strikethrough"                       ? QString::number(f.decorationLines[2])
                                                                : QString("?");
            QCOMPARE(actual, value);
        }
        // Writing back marks the rule Changed and leaves its selector name as it was.
        FillObject(f, *style);
        QCOMPARE(style->Status, int(StyleRule::Changed));
        QCOMPARE(style->StyleName, QString(".x"));
        QCOMPARE(style->Definition, written);
    }

    // A box the user changes decides; an unchanged one keeps the value read.
    void changedBoxesDecide()
    {
        CreatePageStyles();
        StyleRule* style = ParseStyleDefinition("P", "font-weight:normal; font-style:italic; text-decoration:blink");
        StyleFields f = FillFormFields(*style);
        // Ticking bold replaces "normal" with "bold", unticking italic clears FontStyle, and
        // ticking strikethrough replaces blink with line-through, because each changed box decides
        // its declaration.
        f.bold = true;
        f.italic = false;
        f.decorationLines[2] = true;
        FillObject(f, *style);
        QCOMPARE(style->FontWeight, QString("bold"));
        QCOMPARE(style->FontStyle, QString());
        QCOMPARE(style->TextDecoration, QString("line-through"));
        QCOMPARE(style->Definition, QString("font-weight:bold;text-decoration:line-through;"));

        // 800 is read as bold; unticking the box drops font-weight, and with nothing else the
        // definition is empty.
        style = ParseStyleDefinition("H1", "font-weight:800");
        f = FillFormFields(*style);
        f.bold = false;
        FillObject(f, *style);
        QCOMPARE(style->Definition, QString());
    }

    void styleName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        // Kind 0 takes the element as it is and ignores the typed name and type.
        QTest::newRow("element") << 0 << "A:hover" << "ignored" << 1 << "A:hover";
        QTest::newRow("class") << 1 << "P" << "note" << 0 << ".note";
        // A class gets "." unless the typed name already starts with one.
        QTest::newRow("class typed with its dot") << 1 << "" << ".note" << 0 << ".note";
        QTest::newRow("id") << 1 << "" << "nav" << 1 << "#nav";
        // An ID always gets "#", even in front of a dot.
        QTest::newRow("id typed with a dot") << 1 << "" << ".nav" << 1 << "#.nav";
        QTest::newRow("blank name kept") << 1 << "" << " " << 0 << ". ";
        // A kind that is neither 0 nor 1 gives an empty name.
        QTest::newRow("neither") << -1 << "P" << "x" << 0 << "";
    }
    void styleName()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        QFETCH(QString, typed);
        QFETCH(int, type);
        QFETCH(QString, expected);
        StyleFields f;
        f.selectorKind = kind;
        f.element = element;
        f.customName = typed;
        f.customType = type;
        QCOMPARE(GetStyleName(f), expected);
    }

    void inlineAndAppliedMarkup_data()
    {
        QTest::addColumn<QString>("kind");        // "inline" or the style name to apply
        QTest::addColumn<int>("option");
        // "before" is the text ahead of the caret; whether it ends inside an open tag chooses
        // between an attribute and an element.
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inline, selection") << "inline" << 0 << "word" << "<p>" << "<span style=\"font-style:italic;\">word</span>";
        // Only the last "<p" counts: earlier tags are closed, so the caret is inside an open tag
        // and an attribute is written.
        QTest::newRow("inline, inside a tag") << "inline" << 0 << "" << "<p>x</p><p" << " style=\"font-style:italic;\" ";
        QTest::newRow("inline, after a tag") << "inline" << 0 << "" << "<p>" << "<span style=\"font-style:italic;\"></span>";
        QTest::newRow("inline, start of text") << "inline" << 0 << "" << "" << "<span style=\"font-style:italic;\"></span>";
        // Applied markup drops the "." or "#" mark in the attribute; option 0 wraps in a span and
        // option 1 in a div.
        QTest::newRow("class, span around") << ".a" << 0 << "hi" << "" << "<span class=\"a\">hi</span>";
        QTest::newRow("id, div around") << "#b" << 1 << "hi" << "" << "<div id=\"b\">hi</div>";
        // Option 2 inside an open tag adds the attribute with a space on each side.
        QTest::newRow("id inside a tag") << "#b" << 2 << "" << "<td" << " id=\"b\" ";
        // Option 2 with the caret outside a tag gives an empty span instead.
        QTest::newRow("class, empty span") << ".a" << 2 << "" << "<p>" << "<span class=\"a\"></span>";
        QTest::newRow("class, empty div") << ".a" << 1 << "" << "" << "<div class=\"a\"></div>";
        // Option -1 gives no markup at all.
        QTest::newRow("no option") << ".a" << -1 << "hi" << "" << "";
    }
    void inlineAndAppliedMarkup()
    {
        QFETCH(QString, kind);
        QFETCH(int, option);
        QFETCH(QString, selected);
        QFETCH(QString, before);
        QFETCH(QString, expected);
        const QString markup = kind == "inline" ? InlineStyleMarkup("font-style:italic;", selected, before)
                                                : ApplyStyleMarkup(kind, option, selected, before);
        QCOMPARE(markup, expected);
    }

    void inlineQuoteCannotEndTheAttribute()
    {
        // Double quotes inside the declarations become &quot;, so the attribute stays one value.
        QCOMPARE(InlineStyleMarkup("font-family:\"Times New Roman\";", "", "<p"),
                 QString(" style=\"font-family:&quot;Times New Roman&quot;;\" "));
    }

    void previewPages()
    {
        // The preview selector is always a class: "A:hover" gains a leading dot and ".x" keeps its
        // one dot; the span's class holds the name without the dot.
        QCOMPARE(BuilderPreviewPage(".x", "\tcolor:red;"),
                 QString("<html><head><style>\r\n.x {\tcolor:red;}</style></head><body><span class=\"x\">"
                         "This is a preview of your style</span></body></html>"));
        QCOMPARE(BuilderPreviewPage("A:hover", ""),
                 QString("<html><head><style>\r\n.A:hover {}</style></head><body><span class=\"A:hover\">"
                         "This is a preview of your style</span></body></html>"));
        // A name or declarations from elsewhere cannot put markup into the page.
        QCOMPARE(BuilderPreviewPage("#a\"<b>&c", "color:red;</STYLE><script>x()</script>"),
                 QString("<html><head><style>\r\n.a\"<b>&c {color:red;><script>x()</script>}</style></head><body>"
                         "<span class=\"a&quot;&lt;b&gt;&amp;c\">This is a preview of your style</span></body></html>"));
    }
};

// As in the dialog test, the moc output is included because Q_OBJECT is declared in this .cpp.
CORVANE_TEST_MAIN(TestStyleFields)
#include "test_stylefields.moc"
