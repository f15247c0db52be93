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
// Fields from "name=value" pairs; a check box is set by "chkBold=1".
StyleFields fieldsFrom(const QStringList& pairs)
{
    StyleFields f;
    for (const QString& pair : pairs) {
        const QString name = pair.section('=', 0, 0);
        const QString value = pair.section('=', 1);
        if (name == "cmbFont") f.cmbFont = value;
        else if (name == "cmbFontSize") f.cmbFontSize = value;
        else if (name == "cmbFontSizeUnits") f.cmbFontSizeUnits = value;
        else if (name == "txtFontColor") f.txtFontColor = value;
        else if (name == "cmbFontCase") f.cmbFontCase = value;
        else if (name == "chkBold") f.chkBold = true;
        else if (name == "chkItalic") f.chkItalic = true;
        else if (name == "chkSmallCaps") f.chkSmallCaps = true;
        else if (name == "chkUnderline0") f.chkUnderline[0] = true;
        else if (name == "chkUnderline1") f.chkUnderline[1] = true;
        else if (name == "chkUnderline2") f.chkUnderline[2] = true;
        else if (name == "cmbVertAlign") f.cmbVertAlign = value;
        else if (name == "cmbHorizAlign") f.cmbHorizAlign = value;
        else if (name == "cmbLetterSpacing") f.cmbLetterSpacing = value;
        else if (name == "cmbLetterSpacingUnits") f.cmbLetterSpacingUnits = value;
        else if (name == "txtBGColor") f.txtBGColor = value;
        else if (name == "txtBGImage") f.txtBGImage = value;
        else if (name == "cmbBGImageTile") f.cmbBGImageTile = value;
        else if (name == "txtWidth") f.txtWidth = value;
        else qFatal("unknown field %s", qPrintable(name));
    }
    return f;
}
} // namespace

class TestStyleFields : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ReleasePageStyles(); }

    void buildStyleDefinition_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("oneLine");
        QTest::addColumn<QString>("block");
        QTest::newRow("font, size, italic")
            << QStringList{"cmbFont=Verdana", "cmbFontSize=12", "cmbFontSizeUnits=px", "chkItalic"}
            << "font-family:Verdana; font-size:12px; font-style:italic;"
            << "\tfont-family:Verdana;\r\n\tfont-size:12px;\r\n\tfont-style:italic;";
        QTest::newRow("nothing set") << QStringList{} << "" << "";
        QTest::newRow("unit alone") << QStringList{"cmbFontSizeUnits=em"} << "" << "";
        QTest::newRow("underline alone") << QStringList{"chkUnderline0"} << "text-decoration:underline ;"
                                         << "\ttext-decoration:underline ;";
        QTest::newRow("overline and strikethrough") << QStringList{"chkUnderline1", "chkUnderline2"}
                                                    << "text-decoration:overline line-through;"
                                                    << "\ttext-decoration:overline line-through;";
        QTest::newRow("bold and small caps") << QStringList{"cmbFont=Arial", "chkBold", "chkSmallCaps"}
                                             << "font-family:Arial; font-weight:bold; font-variant:small-caps;"
                                             << "\tfont-family:Arial;\r\n\tfont-weight:bold;\r\n\tfont-variant:small-caps;";
        QTest::newRow("decimal size") << QStringList{"cmbFontSize=1.5", "cmbFontSizeUnits=em"} << "font-size:1.5em;"
                                      << "\tfont-size:1.5em;";
        QTest::newRow("spacing without a unit") << QStringList{"cmbLetterSpacing=2", "cmbLetterSpacingUnits="}
                                                << "letter-spacing:2;" << "\tletter-spacing:2;";
        QTest::newRow("colour digits get #") << QStringList{"txtFontColor=ff0000", "txtBGColor=C0C0C0"}
                                             << "color:#ff0000; background-color:#C0C0C0;"
                                             << "\tcolor:#ff0000;\r\n\tbackground-color:#C0C0C0;";
        QTest::newRow("colour names kept") << QStringList{"txtFontColor=red", "txtBGColor=#fff"}
                                           << "color:red; background-color:#fff;"
                                           << "\tcolor:red;\r\n\tbackground-color:#fff;";
        QTest::newRow("vertical captions") << QStringList{"cmbVertAlign=superscript"} << "vertical-align:super;"
                                           << "\tvertical-align:super;";
        QTest::newRow("subscript") << QStringList{"cmbVertAlign=subscript"} << "vertical-align:sub;" << "\tvertical-align:sub;";
        QTest::newRow("vertical normal") << QStringList{"cmbVertAlign=normal"} << "vertical-align:baseline;"
                                         << "\tvertical-align:baseline;";
        QTest::newRow("horizontal normal writes nothing") << QStringList{"cmbHorizAlign=normal"} << "" << "";
        QTest::newRow("horizontal center") << QStringList{"cmbHorizAlign=center"} << "text-align:center;"
                                           << "\ttext-align:center;";
        QTest::newRow("case normal") << QStringList{"cmbFontCase=normal"} << "text-transform:none;" << "\ttext-transform:none;";
        QTest::newRow("image and tiling")
            << QStringList{"txtBGImage=img/back.gif", "cmbBGImageTile=horizontally"}
            << "background-image:url(img/back.gif); background-repeat:repeat-x;"
            << "\tbackground-image:url(img/back.gif);\r\n\tbackground-repeat:repeat-x;";
        QTest::newRow("image with a blank") << QStringList{"txtBGImage=my pics/it's.gif", "cmbBGImageTile=in both directions"}
                                            << "background-image:url('my pics/it\\'s.gif'); background-repeat:repeat;"
                                            << "\tbackground-image:url('my pics/it\\'s.gif');\r\n\tbackground-repeat:repeat;";
        QTest::newRow("tiling none") << QStringList{"cmbBGImageTile=none"} << "background-repeat:no-repeat;"
                                     << "\tbackground-repeat:no-repeat;";
        QTest::newRow("tiling vertically") << QStringList{"cmbBGImageTile=vertically"} << "background-repeat:repeat-y;"
                                           << "\tbackground-repeat:repeat-y;";
        QTest::newRow("typed values as typed") << QStringList{"cmbVertAlign=middle", "txtWidth=50%", "cmbBGImageTile=space"}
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
        QTest::addColumn<QString>("written");
        QTest::newRow("captions") << "vertical-align:sub; background-repeat:repeat-x; text-transform:none;"
                                  << QStringList{"cmbVertAlign=subscript", "cmbBGImageTile=horizontally", "cmbFontCase=normal"}
                                  << "text-transform:none;vertical-align:sub;background-repeat:repeat-x;";
        QTest::newRow("colours kept whole") << "color:#ff0000; background-color:red;"
                                            << QStringList{"txtFontColor=#ff0000", "txtBGColor=red"}
                                            << "color:#ff0000;background-color:red;";
        QTest::newRow("image path") << "background-image:url(img/a.gif)" << QStringList{"txtBGImage=img/a.gif"}
                                    << "background-image:url(img/a.gif);";
        QTest::newRow("quoted image") << "background-image:url(\"my a.gif\")" << QStringList{"txtBGImage=\"my a.gif\""}
                                      << "background-image:url(\"my a.gif\");";
        // The shorthand was written back as one background-image, which a
        // browser drops (and a colour became an image address).
        QTest::newRow("shorthand background") << "background:url(a.gif) no-repeat"
                                              << QStringList{"txtBGImage="}
                                              << "background:url(a.gif) no-repeat;\r\n";
        QTest::newRow("shorthand background colour") << "background: #ffeecc; color:red"
                                                     << QStringList{"txtBGImage=", "txtBGColor=", "txtFontColor=red"}
                                                     << "color:red;background:#ffeecc;\r\n";
        QTest::newRow("normal weight stays") << "font-weight:normal" << QStringList{"chkBold=0"} << "font-weight:normal;";
        QTest::newRow("numeric weight stays") << "font-weight:700" << QStringList{"chkBold=1"} << "font-weight:700;";
        QTest::newRow("bolder") << "font-weight:bolder" << QStringList{"chkBold=1"} << "font-weight:bolder;";
        QTest::newRow("light weight") << "font-weight:300" << QStringList{"chkBold=0"} << "font-weight:300;";
        QTest::newRow("oblique") << "font-style:oblique" << QStringList{"chkItalic=1"} << "font-style:oblique;";
        QTest::newRow("normal style") << "font-style:normal" << QStringList{"chkItalic=0"} << "font-style:normal;";
        QTest::newRow("small-caps") << "font-variant:small-caps" << QStringList{"chkSmallCaps=1"} << "font-variant:small-caps;";
        QTest::newRow("decoration words") << "text-decoration:underline line-through"
                                          << QStringList{"chkUnderline0=1", "chkUnderline1=0", "chkUnderline2=1"}
                                          << "text-decoration:underline line-through;";
        QTest::newRow("blink stays") << "text-decoration:blink" << QStringList{"chkUnderline0=0"} << "text-decoration:blink;";
        QTest::newRow("no spacing: no unit") << "color:red" << QStringList{"cmbLetterSpacingUnits=", "cmbFontSizeUnits="}
                                             << "color:red;";
        QTest::newRow("spacing word") << "letter-spacing:normal; width:auto"
                                      << QStringList{"cmbLetterSpacing=", "cmbLetterSpacingUnits=normal", "txtWidth="}
                                      << "letter-spacing:normal;width:auto;";
        QTest::newRow("unknown declarations stay") << "margin:0; color:blue" << QStringList{"txtFontColor=blue"}
                                                   << "color:blue;margin:0;\r\n";
    }
    void loadAndStoreAgain()
    {
        QFETCH(QString, declarations);
        QFETCH(QStringList, shown);
        QFETCH(QString, written);
        CreatePageStyles();
        StyleRule* style = ParseStyleDefinition(".x", declarations);
        const StyleFields f = FillFormFields(*style);
        for (const QString& pair : shown) {
            const QString name = pair.section('=', 0, 0);
            const QString value = pair.section('=', 1);
            const QString actual = name == "cmbVertAlign" ? f.cmbVertAlign
                : name == "cmbBGImageTile"                ? f.cmbBGImageTile
                : name == "cmbFontCase"                   ? f.cmbFontCase
                : name == "txtFontColor"                  ? f.txtFontColor
                : name == "txtBGColor"                    ? f.txtBGColor
                : name == "txtBGImage"                    ? f.txtBGImage
                : name == "cmbLetterSpacing"              ? f.cmbLetterSpacing
                : name == "cmbLetterSpacingUnits"         ? f.cmbLetterSpacingUnits
                : name == "cmbFontSizeUnits"              ? f.cmbFontSizeUnits
                : name == "txtWidth"                      ? f.txtWidth
                : name == "chkBold"                       ? QString::number(f.chkBold)
                : name == "chkItalic"                     ? QString::number(f.chkItalic)
                : name == "chkSmallCaps"                  ? QString::number(f.chkSmallCaps)
                : name == "chkUnderline0"                 ? QString::number(f.chkUnderline[0])
                : name == "chkUnderline1"                 ? QString::number(f.chkUnderline[1])
                : name == "chkUnderline2"                 ? QString::number(f.chkUnderline[2])
                                                          : QString("?");
            QCOMPARE(actual, value);
        }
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
        f.chkBold = true;
        f.chkItalic = false;
        f.chkUnderline[2] = true;
        FillObject(f, *style);
        QCOMPARE(style->FontWeight, QString("bold"));
        QCOMPARE(style->FontStyle, QString());
        QCOMPARE(style->TextDecoration, QString("line-through"));
        QCOMPARE(style->Definition, QString("font-weight:bold;text-decoration:line-through;"));

        style = ParseStyleDefinition("H1", "font-weight:800");
        f = FillFormFields(*style);
        f.chkBold = false;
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
        QTest::newRow("element") << 0 << "A:hover" << "ignored" << 1 << "A:hover";
        QTest::newRow("class") << 1 << "P" << "note" << 0 << ".note";
        QTest::newRow("class typed with its dot") << 1 << "" << ".note" << 0 << ".note";
        QTest::newRow("id") << 1 << "" << "nav" << 1 << "#nav";
        QTest::newRow("id typed with a dot") << 1 << "" << ".nav" << 1 << "#.nav";
        QTest::newRow("blank name kept") << 1 << "" << " " << 0 << ". ";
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
        f.optCSSElementType = kind;
        f.lstHTMLElements = element;
        f.txtCSSElementName = typed;
        f.optCSStype = type;
        QCOMPARE(GetStyleName(f), expected);
    }

    void inlineAndAppliedMarkup_data()
    {
        QTest::addColumn<QString>("kind");        // "inline" or the style name to apply
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inline, selection") << "inline" << 0 << "word" << "<p>" << "<span style=\"font-style:italic;\">word</span>";
        QTest::newRow("inline, inside a tag") << "inline" << 0 << "" << "<p>x</p><p" << " style=\"font-style:italic;\" ";
        QTest::newRow("inline, after a tag") << "inline" << 0 << "" << "<p>" << "<span style=\"font-style:italic;\"></span>";
        QTest::newRow("inline, start of text") << "inline" << 0 << "" << "" << "<span style=\"font-style:italic;\"></span>";
        QTest::newRow("class, span around") << ".a" << 0 << "hi" << "" << "<span class=\"a\">hi</span>";
        QTest::newRow("id, div around") << "#b" << 1 << "hi" << "" << "<div id=\"b\">hi</div>";
        QTest::newRow("id inside a tag") << "#b" << 2 << "" << "<td" << " id=\"b\" ";
        QTest::newRow("class, empty span") << ".a" << 2 << "" << "<p>" << "<span class=\"a\"></span>";
        QTest::newRow("class, empty div") << ".a" << 1 << "" << "" << "<div class=\"a\"></div>";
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
        QCOMPARE(InlineStyleMarkup("font-family:\"Times New Roman\";", "", "<p"),
                 QString(" style=\"font-family:&quot;Times New Roman&quot;;\" "));
    }

    void previewPages()
    {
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

CORVANE_TEST_MAIN(TestStyleFields)
#include "test_stylefields.moc"
