// What OK of the page properties dialog writes, without widgets: the new
// BODY start tag in both tag cases, and the edits to the page's title, BODY
// tag and HEAD.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "page/PagePropertiesText.h"

// Q_DECLARE_METATYPE lets BodyTagInput serve as a QTest data column, so bodyTag_data can add it
// with addColumn and bodyTag can take it back with QFETCH.
Q_DECLARE_METATYPE(PageProperties::BodyTagInput)

using namespace PageProperties;

namespace {
// A CRLF page with an upper-case TITLE holding "Old" and a BODY tag with one unquoted attribute;
// many rows build their expected text from it with replace.
const QString kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=red>\r\n<P>x</P>\r\n</BODY>\r\n</HTML>";
// One META line with its own trailing CRLF; twoOksGiveTwoSetsOfMetaLines counts how often it
// appears.
const QString kMeta = "<META Name=\"keywords\" Content=\"k\">\r\n";
} // namespace

class TestPagePropertiesOutput : public QObject {
    Q_OBJECT

private slots:
    // The preferences are global, so they are reset after each run; otherwise one row's TagCase
    // would carry into the next.
    void cleanup() { prefs = Preferences{}; }

    void bodyTag_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<BodyTagInput>("input");
        QTest::addColumn<QString>("tag");
        // With an empty input the result is only the opening name, with no ">", and its case
        // follows prefs.TagCase.
        QTest::newRow("nothing, upper") << true << BodyTagInput{} << "<BODY";
        QTest::newRow("nothing, lower") << false << BodyTagInput{} << "<body";
        BodyTagInput colors;
        // Each colour is a pair of what the box shows and the markup value; the second part is
        // what gets written, so {"FFFFFF", "#FFFFFF"} becomes bgcolor="#FFFFFF".
        colors.bgColor = {"FFFFFF", "#FFFFFF"};
        colors.colors[0] = {"navy", "navy"};
        colors.colors[3] = {"ff", "#ff"};
        // Only the shown part decides whether the attribute is written: an empty first part drops
        // it even though "#stale" is set.
        colors.colors[2] = {"", "#stale"};   // an empty box writes nothing, whatever its value
        // Each margin is written twice, leftmargin with marginwidth and topmargin with
        // marginheight; "0" is still written.
        colors.leftMargin = "10";
        colors.topMargin = "0";
        // The attributes come out in a fixed order (bgcolor, text, alink, then the margins) and
        // not in the order they were set.
        QTest::newRow("colours, then the margins")
            << false << colors
            << "<body bgcolor=\"#FFFFFF\" text=\"navy\" alink=\"#ff\" leftmargin=\"10\" marginwidth=\"10\" "
               "topmargin=\"0\" marginheight=\"0\"";
        BodyTagInput fixed;
        fixed.background = "images/Back.GIF";
        fixed.fixedBackground = true;
        fixed.colors[1] = {"Teal", "Teal"};
        // The extra attributes are appended as given: their leading blank separates them from
        // BGPROPERTIES and their trailing blank ends the text.
        fixed.extraAttributes = " onload=\"Go()\" ";
        // Upper case changes the attribute names and the FIXED value only; the image path, "Teal"
        // and the extras keep their letters.
        QTest::newRow("fixed background, upper") << true << fixed
                                                 << "<BODY BACKGROUND=\"images/Back.GIF\" LINK=\"Teal\" BGPROPERTIES=\"FIXED\" "
                                                    "onload=\"Go()\" ";
        QTest::newRow("fixed background, lower") << false << fixed
                                                 << "<body background=\"images/Back.GIF\" link=\"Teal\" bgproperties=\"fixed\" "
                                                    "onload=\"Go()\" ";
    }
    void bodyTag()
    {
        QFETCH(bool, upper);
        QFETCH(BodyTagInput, input);
        // TagCase 1 means upper case and 0 means lower case, as every row here uses it.
        prefs.TagCase = upper ? 1 : 0;
        QTEST(BuildBodyTagText(input), "tag");
    }

    void pageWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");   // "-": the title box was empty
        QTest::addColumn<QString>("bodyTag");
        QTest::addColumn<QString>("meta");
        QTest::addColumn<QString>("result");
        // The new tag text has no ">", so the old tag's ">" closes it and the old attributes are
        // replaced.
        QTest::newRow("the old > closes the new tag, lower")
            << kPage << "Old" << "<body" << "" << QString(kPage).replace("<BODY BGCOLOR=red>", "<body>");
        QTest::newRow("the old > closes the new tag, upper")
            << kPage << "Old" << "<BODY" << "" << QString(kPage).replace("<BODY BGCOLOR=red>", "<BODY>");
        // The title is replaced only inside TITLE, and its double quotes are written as typed.
        QTest::newRow("a new title") << kPage << "New \"one\"" << "<BODY" << ""
                                     << QString(kPage).replace("Old", "New \"one\"").replace(" BGCOLOR=red", "");
        // When no title is set, TITLE is left untouched, but the BODY tag is still rewritten.
        QTest::newRow("an emptied title box leaves TITLE alone")
            << "<title>Old</title><BODY>" << "-" << "<BODY TEXT=\"x\"" << "" << "<title>Old</title><BODY TEXT=\"x\">";
        QTest::newRow("BODY right after HTML on one line")
            << "<HTML><BODY TEXT=red>hi</BODY></HTML>" << "-" << "<BODY LINK=\"blue\"" << ""
            << "<HTML><BODY LINK=\"blue\">hi</BODY></HTML>";
        // A missing TITLE goes on a new line after the HEAD start tag, in lower case; the existing
        // CRLF before </HEAD> follows it.
        QTest::newRow("a page without TITLE gets one")
            << "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>" << "Mine" << "<BODY" << ""
            << "<HTML>\r\n<HEAD>\r\n\r\n<title>Mine</title>\r\n</HEAD>\r\n<BODY>";
        // A typed end tag of the title cannot end it.
        QTest::newRow("a title holding its end tag")
            << kPage << "a </title> & </TITLE>" << "<BODY" << ""
            << QString(kPage).replace("Old", "a &lt;/title> & &lt;/TITLE>").replace(" BGCOLOR=red", "");
        QTest::newRow("a new TITLE holding its end tag")
            << "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>" << "</Title>" << "<BODY" << ""
            << "<HTML>\r\n<HEAD>\r\n\r\n<title>&lt;/Title></title>\r\n</HEAD>\r\n<BODY>";
        // The new HEAD comes after HTML as "\r\n\r\n<HEAD>\r\n", then the title and
        // "\r\n\r\n</HEAD>", and the page's own "\r\n<BODY>" follows.
        QTest::newRow("no HEAD either: a new HEAD after HTML")
            << "<HTML>\r\n<BODY>" << "Mine" << "<BODY" << ""
            << "<HTML>\r\n\r\n<HEAD>\r\n<title>Mine</title>\r\n\r\n</HEAD>\r\n<BODY>";
        // A TITLE without an end tag is left as it is and no title is written.
        QTest::newRow("TITLE without its end: no title written")
            << "<HEAD><TITLE>Old\r\n</HEAD><BODY>" << "New" << "<BODY" << "" << "<HEAD><TITLE>Old\r\n</HEAD><BODY>";
        // The META lines follow "<HEAD>\r\n" after one more CRLF, and come before TITLE; the BODY
        // tag becomes a bare "<BODY>".
        QTest::newRow("META after HEAD and its line break")
            << kPage << "-" << "<BODY" << kMeta
            << "<HTML>\r\n<HEAD>\r\n\r\n" + kMeta + "<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<P>x</P>\r\n</BODY>\r\n</HTML>";
        // When text follows the HEAD tag on its line, a CRLF is put first, then the META lines.
        QTest::newRow("META right after a HEAD tag with text after it")
            << "<head><title>t</title></head><body>" << "-" << "<body" << kMeta
            << "<head>\r\n" + kMeta + "<title>t</title></head><body>";
        // When a HEAD is made for the title, the META lines go into it ahead of the title.
        QTest::newRow("META into the HEAD made for the title")
            << "<HTML><BODY>" << "T" << "<BODY" << kMeta
            << "<HTML>\r\n\r\n<HEAD>\r\n\r\n" + kMeta + "<title>T</title>\r\n\r\n</HEAD><BODY>";
        // The META lines are never lost: a text without a HEAD gets one, as
        // for a title; the BODY tag has no place.
        QTest::newRow("no HEAD, no BODY: the META lines in a new HEAD")
            << "plain text > here" << "-" << "<BODY" << kMeta << "<HEAD>\r\n" + kMeta + "\r\n</HEAD>\r\nplain text > here";
        // For a HEAD tag with attributes, the META lines go after a CRLF and end just before
        // </HEAD>.
        QTest::newRow("a HEAD with attributes: before its end tag")
            << "<HTML><HEAD profile=\"p\"></HEAD><BODY>" << "-" << "" << kMeta
            << "<HTML><HEAD profile=\"p\">\r\n" + kMeta + "</HEAD><BODY>";
        // A BODY tag with no ">" is never closed, so it is left as it is.
        QTest::newRow("no >: the BODY tag is left")
            << "<HEAD></HEAD><BODY bgcolor=red" << "-" << "<BODY" << "" << "<HEAD></HEAD><BODY bgcolor=red";
        // The extras end in a blank, so the old ">" gives "class=x >".
        QTest::newRow("extra attributes written back")
            << "<BODY onload=\"go()\" BGCOLOR=red class=x>" << "-" << "<BODY BGCOLOR=\"red\" onload=\"go()\" class=x " << ""
            << "<BODY BGCOLOR=\"red\" onload=\"go()\" class=x >";
    }
    void pageWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, bodyTag);
        QFETCH(QString, meta);
        PageWrite write;
        // The "-" title marks an empty box: write.title stays unset.
        if (title != "-")
            write.title = title;
        write.bodyTagText = bodyTag;
        write.metaLines = meta;
        const PageWriteResult result = WritePageProperties(text, write);
        QTEST(result.text, "result");
        // Applying the returned edits to the original text must give the same result as
        // result.text, so the two can never differ.
        QCOMPARE(ApplyTextEdits(text, result.edits), result.text);
    }

    void twoOksGiveTwoSetsOfMetaLines()
    {
        PageWrite write;
        write.bodyTagText = "<BODY";
        write.metaLines = kMeta;
        const QString once = WritePageProperties(kPage, write).text;
        // The second write keeps the first META lines and puts its own, after one more CRLF,
        // directly after "<HEAD>\r\n"; so the newer set comes first.
        const QString twice = WritePageProperties(once, write).text;
        QCOMPARE(twice.count(kMeta), 2);
        QVERIFY(twice.startsWith("<HTML>\r\n<HEAD>\r\n\r\n" + kMeta + "\r\n" + kMeta + "<TITLE>"));
    }

    void readThenWrittenKeepsEveryAttribute()
    {
        // A tag this dialog wrote, read back and written again, is the same
        // tag: the margins are not doubled and the rest is kept.
        prefs.TagCase = 1;
        const QString tag = "<BODY BGCOLOR=\"#FFFFFF\" LEFTMARGIN=\"5\" MARGINWIDTH=\"5\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\" "
                            "id=\"top\" >";
        // mid(5, size - 6) drops "<BODY" (5 characters) and the final ">", and the leading blank
        // stays: the same form ReadBodyAttributes takes in test_pagepropertiestext.
        const BodyFields f = ReadBodyAttributes(tag.mid(5, tag.size() - 6));
        BodyTagInput input;
        // The colour is read without its "#", so the markup part gets it back; the margin pairs
        // are read as one value each and written as pairs again.
        input.bgColor = {f.bgColor, "#" + f.bgColor};
        input.leftMargin = f.leftMargin;
        input.topMargin = f.topMargin;
        input.extraAttributes = f.extraAttributes;
        QCOMPARE(BuildBodyTagText(input) + ">", tag);
    }
};

CORVANE_TEST_MAIN(TestPagePropertiesOutput)
#include "test_pagepropertiesoutput.moc"
