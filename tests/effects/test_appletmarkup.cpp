// The markup of applets, parameters and script blocks, the alignment preview
// of the applet dialog, and the attributes read from a tag under Edit Tag.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "effects/AppletMarkup.h"
#include "effects/ScriptTagsMarkup.h"
#include "editor/EditTag.h"

using namespace AppletMarkup;

// The markup functions are tested without a window; prefs.TagCase switches every written keyword
// between lower (0) and upper (1) case.
class TestAppletMarkup : public QObject {
    Q_OBJECT

    static Fields example()
    {
        // The same fields as the dialog worked example, so the expected element matches
        // theWorkedExampleFromTheMenu in test_appletdialogs.
        Fields f;
        f.code = "Clock.class";
        f.codebase = "classes";
        f.alt = "Clock";
        f.width = "200";
        f.height = "100";
        f.hspace = "5";
        // The alignment is stored as the attribute that AlignAttributeFor derives from the list
        // item's text, not as the item itself.
        f.alignAttribute = AlignAttributeFor("Middle");
        // Parameters are kept as finished lines and written unchanged, so this upper-case PARAM
        // stays upper case in the lower row.
        f.parameters << "<PARAM NAME=\"speed\" VALUE=\"10\">";
        return f;
    }

private slots:
    void workedExample_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper") << true
                               << "<APPLET CODE=\"Clock.class\" CODEBASE=\"classes\" ALT=\"Clock\" ALIGN=\"Middle\" WIDTH=\"200\" "
                                  "HEIGHT=\"100\" HSPACE=\"5\">\r\n\t<PARAM NAME=\"speed\" VALUE=\"10\">\r\n</APPLET>";
        QTest::newRow("lower") << false
                               << "<applet code=\"Clock.class\" codebase=\"classes\" alt=\"Clock\" align=\"middle\" width=\"200\" "
                                  "height=\"100\" hspace=\"5\">\r\n\t<PARAM NAME=\"speed\" VALUE=\"10\">\r\n</applet>";
    }
    void workedExample()
    {
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        prefs.TagCase = upper ? 1 : 0;
        // false asks for a new element, end tag included.
        QCOMPARE(AppletElement(example(), false), expected);
        // Editing a tag writes the start tag and the parameters given
        // meanwhile, but neither the line break that is already in the page
        // after the old start tag nor an end tag.
        QCOMPARE(AppletElement(example(), true), expected.left(expected.lastIndexOf("\r\n")));
        Fields startOnly = example();
        startOnly.parameters.clear();
        // With no parameters, an edited tag is the start tag alone: everything up to the first
        // line break.
        QCOMPARE(AppletElement(startOnly, true), expected.left(expected.indexOf("\r\n")));
    }

    void attributes_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("align");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a class file alone") << true << "" << "" << "<APPLET CODE=\"Clock.class\">\r\n</APPLET>";
        // The "(Default)" suffix is dropped from the written value.
        QTest::newRow("bottom is the default") << true << "Bottom(Default)" << "" << "<APPLET CODE=\"Clock.class\" ALIGN=\"Bottom\">\r\n</APPLET>";
        // "None" writes no ALIGN at all, the same as an empty choice.
        QTest::newRow("none writes nothing") << true << "None" << "" << "<APPLET CODE=\"Clock.class\">\r\n</APPLET>";
        QTest::newRow("texttop") << true << "Texttop" << "" << "<APPLET CODE=\"Clock.class\" ALIGN=\"Texttop\">\r\n</APPLET>";
        QTest::newRow("absmiddle, lower") << false << "Absmiddle" << "" << "<applet code=\"Clock.class\" align=\"absmiddle\">\r\n</applet>";
        // A blank width is written as typed, not trimmed away.
        QTest::newRow("a blank width") << true << "" << " " << "<APPLET CODE=\"Clock.class\" WIDTH=\" \">\r\n</APPLET>";
        // A quote typed into a value becomes &quot; so the attribute stays closed.
        QTest::newRow("a typed quote written as an entity, lower")
            << false << "Baseline" << "5\"0" << "<applet code=\"Clock.class\" align=\"baseline\" width=\"5&quot;0\">\r\n</applet>";
    }
    void attributes()
    {
        QFETCH(bool, upper);
        QFETCH(QString, align);
        QFETCH(QString, width);
        QFETCH(QString, expected);
        prefs.TagCase = upper ? 1 : 0;
        // Only the class file, alignment and width are set; every empty field is left out of the
        // tag.
        Fields f;
        f.code = "Clock.class";
        f.alignAttribute = AlignAttributeFor(align);
        f.width = width;
        QCOMPARE(AppletElement(f, false), expected);
    }

    void editedTagsKeepWhatTheDialogDoesNotShow()
    {
        prefs.TagCase = 0;
        // The tag as Edit Tag passes it: no leading "<", mixed case, an unquoted value, a
        // single-quoted value and a bare attribute.
        const QString tag = "APPLET Code=\"Old.class\" name=\"clock\" ALIGN=center archive='a b.jar' mayscript>";
        Fields f;
        f.code = ParseTag(tag, "CODE=");
        // keptAlign takes the raw value of an alignment read from the tag, and it is written
        // quoted in lower case.
        f.keptAlign = ParseTag(tag, "ALIGN=");
        // Attributes missing from KnownAttributes are kept as written, quotes and bare names
        // included, and follow the known ones.
        f.otherAttributes = OtherAttributes(tag, KnownAttributes());
        QCOMPARE(AppletElement(f, true),
                 QString("<applet code=\"Old.class\" align=\"center\" name=\"clock\" archive='a b.jar' mayscript>"));
    }

    void paramLines()
    {
        prefs.TagCase = 1;
        QCOMPARE(ParamLine("speed", "10"), QString("<PARAM NAME=\"speed\" VALUE=\"10\">"));
        prefs.TagCase = 0;
        // Name and value are kept as given, inner spaces included; only the keywords follow
        // TagCase.
        QCOMPARE(ParamLine("Speed", " Fast "), QString("<param name=\"Speed\" value=\" Fast \">"));
    }

    void alignmentPreview_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<unsigned>("shown");
        QTest::addColumn<int>("textTop");
        QTest::addColumn<int>("appletTop");
        // The labels that most alignments show; Left and Right differ by dropping Redtext and
        // using their own image flag.
        const unsigned legends = Redtext | RedLegend | BlueLegend | Explanation | Toplabel;
        // None shows nothing, yet its positions are still compared.
        QTest::newRow("None") << "None" << 0u << 675 << 360;
        QTest::newRow("Top") << "Top" << (legends | Leftimage) << 675 << 360;
        QTest::newRow("Middle") << "Middle" << (legends | Leftimage) << 360 << 270;
        QTest::newRow("Bottom") << "Bottom(Default)" << (legends | Leftimage) << 360 << 180;
        QTest::newRow("Left") << "Left" << unsigned(RedLegend | BlueLegend | Explanation | Toplabel | Leftimage2) << 575 << 360;
        QTest::newRow("Right") << "Right" << unsigned(RedLegend | BlueLegend | Explanation | Toplabel | Rightimage) << 575 << 360;
        QTest::newRow("Texttop") << "Texttop" << (legends | Leftimage) << 675 << 675;
        QTest::newRow("Absmiddle") << "Absmiddle" << (legends | Leftimage) << 360 << 600;
        QTest::newRow("Baseline") << "Baseline" << (legends | Leftimage) << 360 << 180;
        QTest::newRow("Absbottom") << "Absbottom" << (legends | Leftimage) << 360 << 840;
    }
    void alignmentPreview()
    {
        QFETCH(QString, item);
        QFETCH(unsigned, shown);
        QFETCH(int, textTop);
        QFETCH(int, appletTop);
        const AlignPreview preview = PreviewFor(item);
        QCOMPARE(preview.shown, shown);
        QCOMPARE(preview.toplabelTop, textTop);
        // leftimageTop is compared only when the Leftimage flag is among the shown labels.
        if (shown & Leftimage)
            QCOMPARE(preview.leftimageTop, appletTop);
        QCOMPARE(preview.explanation.isEmpty(), item == "None");
        // Only Left and Right use the longer neighbouring text.
        QCOMPARE(preview.toplabelText, QString(item == "Left" || item == "Right" ? "This is neighboring text and more text."
                                                                                 : "This is neighboring text."));
    }

    void tagAttributes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("quoted") << "APPLET CODE=\"A b.class\" WIDTH=20>" << "CODE=" << "A b.class";
        QTest::newRow("unquoted, middle") << "APPLET WIDTH=20 HEIGHT=30>" << "WIDTH=" << "20";
        // Names match in any case, and an unquoted value ends at a space or at ">".
        QTest::newRow("unquoted, before >") << "APPLET WIDTH=20 HEIGHT=30>" << "height=" << "30";
        QTest::newRow("with its <") << "<param name='speed' value=\"10\">" << "VALUE=" << "10";
        QTest::newRow("missing") << "APPLET CODE=\"a.class\">" << "ALT=" << "";
        // A value whose quote is never closed runs up to the ">".
        QTest::newRow("open quote") << "APPLET ALT=\"a b>" << "ALT=" << "a b";
        // Only a whole attribute name matches: "BASE=" is not found inside "CODEBASE=".
        QTest::newRow("a whole name only") << "APPLET CODEBASE=\"c\" CODE=\"x.class\">" << "BASE=" << "";
        QTest::newRow("code after codebase") << "APPLET CODEBASE=\"c\" CODE=\"x.class\">" << "CODE=" << "x.class";
        // A ">" inside a quoted value does not end the tag.
        QTest::newRow("> inside a value") << "APPLET ALT=\"a > b\" CODE=x>" << "CODE=" << "x";
    }
    void tagAttributes()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(ParseTag(tag, name), value);
    }

    void scriptTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("runAt");
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("startTag");
        // The file name is trimmed, and TYPE is "text/" followed by the language family.
        QTest::newRow("the worked example") << "JScript" << true << " lib/menu.js "
                                            << "<SCRIPT TYPE=\"text/JScript\" LANGUAGE=\"JScript\" RUNAT=\"Server\" SRC=\"lib/menu.js\">";
        QTest::newRow("defaults") << "JavaScript" << false << "" << "<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript\">";
        // Among these rows, RUNAT is dropped only for plain JavaScript.
        QTest::newRow("no RUNAT for JavaScript") << "JavaScript" << true << "" << "<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript\">";
        QTest::newRow("RUNAT kept for JavaScript1.2") << "JavaScript1.2" << true << ""
                                                      << "<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript1.2\" RUNAT=\"Server\">";
        // A file name of blanks still writes an empty SRC, while an empty one writes none.
        QTest::newRow("a file of blanks") << "JavaScript1.1" << false << "   "
                                          << "<SCRIPT TYPE=\"text/JavaScript\" LANGUAGE=\"JavaScript1.1\" SRC=\"\">";
        QTest::newRow("VBScript") << "VBScript" << false << "" << "<SCRIPT TYPE=\"text/VBScript\" LANGUAGE=\"VBScript\">";
    }
    void scriptTexts()
    {
        QFETCH(QString, language);
        QFETCH(bool, runAt);
        QFETCH(QString, src);
        QFETCH(QString, startTag);
        prefs.TagCase = 1;
        // The start text is set off by an empty line and opens an HTML comment; the end text
        // closes the comment and the SCRIPT tag.
        QCOMPARE(ScriptTags::StartText(language, runAt, src), "\r\n\r\n" + startTag + "\r\n<!--\r\n");
        QCOMPARE(ScriptTags::EndText(), QString("\r\n\r\n//-->\r\n</SCRIPT>\r\n\r\n"));
    }

    void languageRule()
    {
        QCOMPARE(ScriptTags::Languages(), (QStringList{"JavaScript", "JavaScript1.1", "JavaScript1.2", "JScript", "VBScript"}));
        for (const QString& language : ScriptTags::Languages()) {
            // Of the listed languages, RunAtAllowed holds only for JScript and VBScript, and
            // ExternalFileAllowed for all but VBScript.
            QCOMPARE(ScriptTags::RunAtAllowed(language), language == "JScript" || language == "VBScript");
            QCOMPARE(ScriptTags::ExternalFileAllowed(language), language != "VBScript");
        }
    }
};

CORVANE_TEST_MAIN(TestAppletMarkup)
#include "test_appletmarkup.moc"
