// The text work of the page properties dialog without widgets: reading the
// BODY tag's attributes, the skeleton of an empty page, the colour fields'
// rules, the colours of another page and the META lines.

#include "TestEnvironment.h"

#include "core/Colors.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "page/MetaTagLines.h"
#include "page/PageColorFields.h"
#include "page/PagePropertiesText.h"

using namespace PageProperties;

namespace {
// Joins the nine fields with "|" in a fixed order, with fixedBackground as "fixed" or empty; all
// fields empty still gives eight bars.
QString fieldsText(const BodyFields& f)
{
    return QStringList{f.bgColor, f.text, f.link, f.vlink, f.alink, f.leftMargin, f.topMargin, f.background,
                       f.fixedBackground ? "fixed" : ""}
        .join("|");
}
} // namespace

class TestPagePropertiesText : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Resets the clock with an empty value and the global preferences after each run.
        SetClock({});
        prefs = Preferences{};
    }

    // Fields in the order background|text|link|vlink|alink|left|top|image|fixed.
    void bodyAttributesRead_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("extra");
        // When every attribute is known, the extras are just two blanks; row "nothing" shows that
        // an empty input gives an empty string instead.
        QTest::newRow("quoted # colours") << " BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\"" << "FFFFFF|000000|||||||" << "  ";
        // An unquoted value ends at the next blank; an unknown attribute is kept with a blank
        // before and after it.
        QTest::newRow("unquoted name, onload kept") << " BGCOLOR=navy onload=\"init()\"" << "navy||||||||"
                                                    << " onload=\"init()\" ";
        // An unquoted value at the end of the text runs to that end.
        QTest::newRow("unquoted last value read whole") << " text=\"#000000\" bgcolor=white" << "white|000000|||||||" << "  ";
        // Order does not matter, and VLINK is never taken as LINK.
        QTest::newRow("VLINK before LINK") << " VLINK=\"#800080\" LINK=\"#0000FF\"" << "||0000FF|800080|||||" << "  ";
        // A CRLF separates attributes just as a blank does.
        QTest::newRow("LINK after a line break") << " TEXT=\"#000000\"\r\nLINK=\"#0000FF\"" << "|000000|0000FF||||||"
                                                 << "  ";
        QTest::newRow("single quotes") << " BGCOLOR='#FF0000' TEXT=navy" << "FF0000|navy|||||||" << "  ";
        // A name matches only as a whole, so data-text is not read as TEXT and stays in the
        // extras.
        QTest::newRow("whole names only") << " data-text=\"dark\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\""
                                          << "FFFFFF|000000|||||||" << " data-text=\"dark\" ";
        // Names that appear inside quoted values are not read as attributes.
        QTest::newRow("a name inside a value") << " BACKGROUND=\"bg_text=1.gif\" onload=\"f(' LINK=1')\""
                                               << "|||||||bg_text=1.gif|" << " onload=\"f(' LINK=1')\" ";
        // Blanks and a tab may surround "="; the first TEXT is used and the second goes to the
        // extras as "TEXT=blue".
        QTest::newRow("blanks around =, a second TEXT kept") << " TEXT = red\tTEXT=blue" << "|red|||||||"
                                                             << " TEXT=blue ";
        QTest::newRow("BGPROPERTIES fixed, any case") << " background=\"bg.gif\" bgproperties=Fixed" << "|||||||bg.gif|fixed" << "  ";
        // A BGPROPERTIES value other than fixed is dropped; it does not go into the extras.
        QTest::newRow("BGPROPERTIES other value") << " bgproperties=\"scroll\"" << "||||||||" << "  ";
        // marginwidth and marginheight are used up too: neither gives a field or stays in the
        // extras.
        QTest::newRow("margins, MARGINWIDTH taken out")
            << " leftmargin=\"10\" marginwidth=\"10\" topmargin=0 marginheight=0 class=\"x\"" << "|||||10|0||"
            << " class=\"x\" ";
        // Only one leading "#" is removed: "##ff" gives "#ff".
        QTest::newRow("only one # removed") << " alink=\"##ff\"" << "||||#ff||||" << "  ";
        QTest::newRow("nothing") << "" << "||||||||" << "";
        QTest::newRow("an unknown attribute alone") << " id=main" << "||||||||" << " id=main ";
    }
    void bodyAttributesRead()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, fields);
        QFETCH(QString, extra);
        const BodyFields read = ReadBodyAttributes(attributes);
        QCOMPARE(fieldsText(read), fields);
        QCOMPARE(read.extraAttributes, extra);
    }

    void editedTagIsReadWithoutItsEnd()
    {
        // ReadEditedBodyTag takes the tag from "BODY", with or without "<", up to ">"; the ">" is
        // not part of the last unquoted value, so "FIXED>" still sets fixed, and "#0000ff" gives
        // "0000ff".
        const BodyFields f = ReadEditedBodyTag("BODY bgcolor=\"#FFFFFF\" vlink=purple link=#0000ff leftmargin=5 "
                                               "bgproperties=FIXED>");
        QCOMPARE(fieldsText(f), QString("FFFFFF||0000ff|purple||5|||fixed"));
        QCOMPARE(ReadEditedBodyTag("<BODY TOPMARGIN=7>").topMargin, QString("7"));
        QCOMPARE(fieldsText(ReadEditedBodyTag("BODY data-text=\"dark\" TEXT=\"#000000\" BACKGROUND=\"bg_text=1.gif\">")),
                 QString("|000000||||||bg_text=1.gif|"));
    }

    void pageReading()
    {
        // The TITLE start and end tags match whatever their case.
        const QString text = "<HTML><HEAD><title>My Page</TITLE></HEAD><BODY bgcolor=red>\r\nx</BODY>";
        const PageReading page = ReadPage(text);
        QCOMPARE(page.title.value_or("none"), QString("My Page"));
        QVERIFY(page.hasBody);
        QCOMPARE(page.attributeText, QString(" bgcolor=red"));
        // attributesStart is the blank after "<BODY" and tagEnd is the ">": here 46 and 58, so
        // mid(46, 13) gives " bgcolor=red>".
        QCOMPARE(text.mid(page.attributesStart, page.tagEnd + 1 - page.attributesStart), QString(" bgcolor=red>"));
        // A TITLE without its end tag gives no title; no BODY, no tag.
        const PageReading bare = ReadPage("<TITLE>Open<P>no body here");
        QVERIFY(!bare.title);
        QVERIFY(!bare.hasBody);
        // "<body" with no ">" counts as no BODY at all.
        QVERIFY(!ReadPage("<body").hasBody);
        // A ">" typed into a quoted value does not end the tag.
        const PageReading quoted = ReadPage("<BODY BACKGROUND=\"a<&>b.gif\" TEXT=red>x");
        QCOMPARE(quoted.attributeText, QString(" BACKGROUND=\"a<&>b.gif\" TEXT=red"));
    }

    void skeleton_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("bodyTagText");
        QTest::addColumn<QString>("bodyLine");
        QTest::newRow("upper") << true << "" << "<BODY>";
        QTest::newRow("upper, attributes") << true << " BGCOLOR=\"#FFFFFF\"" << "<BODY BGCOLOR=\"#FFFFFF\">";
        // A tag text that already starts with a BODY start tag, as an earlier OK leaves it, is
        // dropped, and the line is a bare BODY tag.
        QTest::newRow("upper, a whole tag from an earlier OK") << true << "<BODY TEXT=\"#000000\"" << "<BODY>";
        QTest::newRow("lower, a whole tag from an earlier OK") << false << "<body text=\"#000000\"" << "<BODY>";
    }
    void skeleton()
    {
        QFETCH(bool, upper);
        QFETCH(QString, bodyTagText);
        QFETCH(QString, bodyLine);
        // CRLF lines; 21:07 is written "09:07 PM", with two blanks before "at".
        const QString expected = QStringList{
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" \"http://www.w3.org/TR/REC-html40/loose.dtd\">",
            "",
            "<HTML>",
            "",
            "<HEAD>",
            "\t<TITLE>Document Title should be typed here</TITLE>",
            "</HEAD>",
            "",
            "<!-- Created on March 05, 2002  at 09:07 PM -->",
            "",
            bodyLine,
            "",
            "",
            "",
            "</BODY>",
            "</HTML>"}.join("\r\n");
        // The time is passed in, so the comment line's date and time are fixed.
        const QString skeleton = PageSkeleton(upper, bodyTagText, QDateTime(QDate(2002, 3, 5), QTime(21, 7)));
        // In lower case every letter of the skeleton is lowered, the DOCTYPE, the placeholder
        // title and the month included.
        QCOMPARE(skeleton, upper ? expected : expected.toLower());
    }

    // Markup value and colour shown by the visible text.
    void colorFieldChange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QColor>("color");
        // A colour name keeps its letters as the markup value; six or two hex digits get a "#".
        QTest::newRow("navy") << "navy" << "navy" << QColor(0, 0, 0x80);
        QTest::newRow("Navy keeps its letters") << "Navy" << "Navy" << QColor(0, 0, 0x80);
        QTest::newRow("six digits") << "ff8800" << "#ff8800" << QColor(255, 136, 0);
        QTest::newRow("# typed") << "#ff0000" << "#ff0000" << QColor(255, 0, 0);   // one "#" dropped
        // A "#" before a name is dropped.
        QTest::newRow("#Navy typed") << "#Navy" << "Navy" << QColor(0, 0, 0x80);
        QTest::newRow("two digits") << "ff" << "#ff" << QColor(255, 0, 0);
        QTest::newRow("fuchsia") << "fuchsia" << "fuchsia" << QColor(255, 0, 255);
        // The misspelling "fuschia" is accepted as fuchsia, and kept as typed.
        QTest::newRow("fuschia still read") << "fuschia" << "fuschia" << QColor(255, 0, 255);
        // An empty box shows light grey (192, 192, 192) and gives an empty markup value.
        QTest::newRow("empty: light grey") << "" << "" << QColor(192, 192, 192);
    }
    void colorFieldChange()
    {
        QFETCH(QString, text);
        const ColorFieldState state = ColorFieldChange(text);
        QTEST(state.markup, "markup");
        QTEST(state.color, "color");
    }

    void pickedColorFollowsTheTagCase()
    {
        // Red 188, green 10, blue 0 as a colour number (red in the low byte).
        const QString hex = ColorToHTMLHex(0x000ABC);
        QCOMPARE(hex, QString("BC0A00"));
        // PickedColorText keeps the upper-case digits when true and lowers them when false.
        QCOMPARE(PickedColorText(hex, true), QString("BC0A00"));
        QCOMPARE(PickedColorText(hex, false), QString("bc0a00"));
    }

    void colorsOfAnotherPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("colors");   // bg|text|link|vlink|alink, or "none"
        // Values come back without their "#" and with their letters kept, as in "RED".
        QTest::newRow("all five") << "<html><body bgcolor=\"#FFFFFF\" text=black link=\"#0000FF\" vlink=purple "
                                     "alink=RED>"
                                  << "FFFFFF|black|0000FF|purple|RED";
        QTest::newRow("no TEXT empties it") << "<BODY BGCOLOR=\"#000000\">" << "000000||||";
        // Without a ">", the last unquoted value still runs to the end of the text.
        QTest::newRow("unquoted last value, no >") << "<BODY LINK=abc" << "||abc||";
        // A page with no BODY gives no colours at all (nullopt), not five empty ones.
        QTest::newRow("no BODY") << "<html><p>none</p>" << "none";
        QTest::newRow("whole names only") << "<BODY data-text=\"red\" onload=\"x(' LINK=blue')\">" << "||||";
        // A value that is no colour is emptied: "x", "1 2" and "#12345g" are dropped, while "#fff"
        // is kept as "fff".
        QTest::newRow("values that are no colour are dropped")
            << "<BODY BGCOLOR=\"red\" onload=\"x\" TEXT=\"#fff\" LINK=\"x\" onmouseover=\"y\" VLINK=\"1 2\" "
               "ALINK=\"#12345g\">"
            << "red|fff|||";
    }
    void colorsOfAnotherPage()
    {
        QFETCH(QString, page);
        const std::optional<PageColors> c = ColorsOfOtherPage(page);
        const QString got = c ? QStringList{c->bgColor, c->text, c->link, c->vlink, c->alink}.join("|") : QString("none");
        QTEST(got, "colors");
    }

    void metaLines_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<bool>("splash");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("incomplete");
        QTest::newRow("nothing") << true << "" << "" << false << "" << "" << "" << false;
        QTest::newRow("keywords, upper") << true << "" << "html, editor" << false << "" << ""
                                         << "<META Name=\"keywords\" Content=\"html, editor\">\r\n" << false;
        QTest::newRow("description, lower") << false << "My page" << "" << false << "" << ""
                                            << "<meta name=\"description\" Content=\"My page\">\r\n" << false;
        // The description is not trimmed, so blanks alone still make a line.
        QTest::newRow("blanks are a description") << true << "   " << "" << false << "" << ""
                                                  << "<META Name=\"description\" Content=\"   \">\r\n" << false;
        // The seconds are trimmed and the address is kept as typed; only the name and http-equiv
        // follow the case, and "Content" and "Refresh" stay as they are.
        QTest::newRow("refresh, lower, seconds trimmed")
            << false << "" << "" << true << " 5 " << "next.htm" << "<meta http-equiv=\"Refresh\" Content=\"5;URL=next.htm\">\r\n"
            << false;
        QTest::newRow("refresh, upper") << true << "" << "" << true << "10" << "Next.htm"
                                        << "<META HTTP-EQUIV=\"Refresh\" Content=\"10;URL=Next.htm\">\r\n" << false;
        // Seconds that are only blanks give an empty count before ";URL=".
        QTest::newRow("blank seconds pass") << true << "" << "" << true << "  " << "a.htm"
                                            << "<META HTTP-EQUIV=\"Refresh\" Content=\";URL=a.htm\">\r\n" << false;
        // Splash with no address leaves out the Refresh line, writes the others and sets
        // splashIncomplete.
        QTest::newRow("no address: the others stay") << true << "d" << "k" << true << "5" << ""
                                                      << "<META Name=\"description\" Content=\"d\">\r\n"
                                                         "<META Name=\"keywords\" Content=\"k\">\r\n"
                                                      << true;
        // With splash off, its seconds and address are ignored and nothing is incomplete.
        QTest::newRow("splash off ignores its boxes") << true << "" << "" << false << "5" << "" << "" << false;
        // The order is always description, keywords, Refresh; double quotes become &quot;.
        QTest::newRow("all three in order")
            << false << "d \"q\"" << "k" << true << "1" << "u"
            << "<meta name=\"description\" Content=\"d &quot;q&quot;\">\r\n<meta name=\"keywords\" Content=\"k\">\r\n"
               "<meta http-equiv=\"Refresh\" Content=\"1;URL=u\">\r\n"
            << false;
    }
    void metaLines()
    {
        QFETCH(bool, upper);
        MetaInput input;
        QFETCH(QString, description);
        QFETCH(QString, keywords);
        QFETCH(bool, splash);
        QFETCH(QString, seconds);
        QFETCH(QString, url);
        // The aggregate follows MetaInput's member order: description, keywords, splash, seconds,
        // url.
        input = {description, keywords, splash, seconds, url};
        const MetaLines lines = BuildMetaLines(input, upper);
        // joined() concatenates the lines, each ending in its own CRLF.
        QTEST(lines.joined(), "lines");
        QTEST(lines.splashIncomplete, "incomplete");
    }
};

CORVANE_TEST_MAIN(TestPagePropertiesText)
#include "test_pagepropertiestext.moc"
