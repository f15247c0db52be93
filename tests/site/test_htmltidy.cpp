// The checker and cleaner over libtidy, and what the validator's cleaning
// settings hand it: diagnostics of a text, cleaned files for each option,
// the numbers of the boxes, and the failures a run reports.

#include "SiteFixtures.h"

#include "site/CleaningChoices.h"
#include "site/HtmlTidy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using SiteFixtures::bytesOf;
using SiteFixtures::put;

namespace {

// The page every cleaning test feeds to libtidy, with CR LF line ends. It holds a FONT tag, a BR,
// an empty paragraph, an IMG with no alt, a line far over 80 columns and nested DIVs with a long
// style value, so each option in cleaningOptions has something to change.
const QByteArray kPage =
    "<html>\r\n<head><title>Test</title></head>\r\n<body>\r\n"
    "<p><font color=red>Red</font> text<br>next line</p>\r\n"
    "<p></p>\r\n"
    "<p><a href=\"a-very-long-address-that-goes-on-and-on/and-on/index.html\" title=\"a rather long title\">link "
    "text here</a> and more words after it to fill the line up well past eighty columns of text</p>\r\n"
    "<img src=\"pic.gif\">\r\n"
    "<div><div><span style=\"color: green; background: white; margin: 0\">deep</span></div></div>\r\n"
    "</body>\r\n</html>\r\n";

// Gives the length in bytes of the longest line. It splits on LF only, so a CR left before each LF
// counts as one byte of its line, and an empty text gives one empty piece and a result of 0.
int longestLine(const QByteArray& text)
{
    int longest = 0;
    for (const QByteArray& line : text.split('\n'))
        longest = std::max(longest, static_cast<int>(line.size()));
    return longest;
}

} // namespace

// folder is set afresh by init before each test function, so the page.html, clean.html and other
// files of one test never meet those of another.
class TestHtmlTidy : public QObject {
    Q_OBJECT
    QString folder;

    // Cleans kPage (or the given bytes) with the options; the output file's bytes.
    QByteArray clean(const TidyOptions& options, const QByteArray& page = kPage)
    {
        // The source is written again on every call, so a test that cleans twice, as
        // unitsChangeNothing does, reads the same input both times.
        put(folder, "page.html", page);
        HtmlTidy tidy;
        // Assigning replaces the whole option set, so every field that options leaves alone takes
        // its TidyOptions default.
        tidy.Options() = options;
        const TidyResult result = tidy.ProcessFile(folder + "/page.html", folder + "/clean.html");
        if (!result.ok)
            qWarning() << result.failure();
        // On failure the marker "<failed>" comes back in place of the file. Rows of
        // cleaningOptions that put this marker in their absent column therefore fail whenever the
        // run fails, and need no other check of success.
        return result.ok ? bytesOf(folder + "/clean.html") : QByteArray("<failed>");
    }

private slots:
    // init runs before every test function, so each one gets a new folder named after itself.
    void init() { folder = TestEnvironment::current().newFolder(QTest::currentTestFunction()); }

    // The errors and warnings of the text as it is given (CR LF line ends
    // counted as one break), libtidy's own lines; nothing is written.
    void textDiagnostics()
    {
        const QString text = "<html>\r\n<head><title>t</title></head>\r\n<body>\r\n<p>Some <b>bold</p>\r\n"
                             "<p>caf\u00e9 <img src=\"x.gif\"></p>\r\n</body>\r\n</html>";
        HtmlTidy tidy;
        // ProcessText works on the text in memory and returns libtidy's report in errors, one
        // message per line.
        const TidyResult result = tidy.ProcessText(text);
        QVERIFY(result.ok);
        const QStringList lines = result.errors.split('\n');
        QVERIFY2(lines.contains("line 4 column 9 - Warning: missing </b> before </p>"), qPrintable(result.errors));
        QVERIFY(lines.contains("line 5 column 9 - Warning: <img> lacks \"alt\" attribute"));
        QVERIFY(lines.contains("line 1 column 1 - Warning: missing <!DOCTYPE> declaration"));
        // The non-ASCII character in the QString must not be reported as a bad encoding.
        QVERIFY(!result.errors.contains("invalid UTF-8"));
        // ProcessText writes nothing, so the folder made by init stays empty.
        QVERIFY(QDir(folder).isEmpty());

        // A second text on the same object, with a doctype and well formed, must give neither a
        // warning nor an error.
        const TidyResult clean = tidy.ProcessText(QString("<!DOCTYPE html>\r\n<html><head><title>t</title></head>"
                                                          "<body><p>fine</p></body></html>"));
        QVERIFY(clean.ok);
        QVERIFY2(!clean.errors.contains("Warning") && !clean.errors.contains("Error"), qPrintable(clean.errors));
    }

    // XHTML with automatic indenting by 2 and a margin of 80, as the wizard sets them.
    void cleansIntoXhtml()
    {
        TidyOptions options;
        options.OutputXhtml = true;
        options.Indent = 2;
        options.IndentSpaces = 2;
        options.Wrap = 80;
        const QByteArray output = clean(options);
        // XHTML output puts the namespace on html and closes empty elements such as br with " />".
        QVERIFY2(output.contains("<html xmlns=\"http://www.w3.org/1999/xhtml\">"), output);
        QVERIFY(output.contains("<br />"));
        // Two spaces per level: the title sits 2 spaces in, and the nested div, div and span sit
        // at 2, 4 and 6.
        QVERIFY(output.contains("\n  <title>Test</title>\n"));
        QVERIFY(output.contains("\n  <div>\n    <div>\n      <span style="));
        // A margin of 80 must bring every output line, the long paragraph included, to 80 bytes or
        // fewer.
        QVERIFY(longestLine(output) <= 80);
        QVERIFY(!output.contains("generator"));
        QCOMPARE(bytesOf(folder + "/page.html"), kPage);   // the page itself is untouched
    }

    // Each option of the cleaning run, one at a time, against libtidy's defaults.
    void cleaningOptions_data()
    {
        // Each row names one option, a byte string the output must contain and one it must not; an
        // empty option means all defaults.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("present");
        QTest::addColumn<QByteArray>("absent");
        // Under the defaults the FONT stays, its attribute value is quoted, and no alt is added to
        // the img.
        QTest::newRow("defaults") << "" << QByteArray("<p><font color=\"red\">Red</font>") << QByteArray("alt=");
        QTest::newRow("alternative text") << "AltText" << QByteArray("<img src=\"pic.gif\" alt=\"Our picture\">")
                                          << QByteArray("<failed>");
        // An empty alt text adds no attribute at all, so the img comes out as it was written.
        QTest::newRow("empty alternative text") << "AltText empty" << QByteArray("<img src=\"pic.gif\">")
                                                << QByteArray("<failed>");
        QTest::newRow("upper-case tags") << "UppercaseTags" << QByteArray("<P><FONT color=\"red\">Red</FONT> text<BR>")
                                         << QByteArray("<p>");
        // Clean replaces the FONT tag with a class whose style rule holds the colour, with the
        // class named c1 here.
        QTest::newRow("FONT to style rules") << "Clean" << QByteArray("span.c1 {color: red}") << QByteArray("<font");
        QTest::newRow("break before BR") << "BreakBeforeBR" << QByteArray("text\n<br>\nnext line")
                                         << QByteArray("<failed>");
        QTest::newRow("empty paragraphs kept") << "ParagraphFlag" << QByteArray("<p></p>") << QByteArray("<failed>");
        // The defaults drop the empty paragraph, so "next line</p>" is followed at once by the
        // link's paragraph.
        QTest::newRow("empty paragraphs dropped") << "" << QByteArray("next line</p>\n<p><a") << QByteArray("<p></p>");
        // With Wrap 0 the long paragraph stays on one line, so its end follows its text with no
        // break.
        QTest::newRow("no wrapping") << "Wrap 0"
                                     << QByteArray("past eighty columns of text</p>") << QByteArray("<failed>");
        // With the attribute flag and a margin of 20 the style value is broken across lines and
        // never appears in one piece. The next row uses the same margin without the flag and finds
        // the value whole.
        QTest::newRow("attribute values wrapped") << "AttributeFlag" << QByteArray("<span style=")
                                                  << QByteArray("\"color: green; background: white; margin: 0\"");
        QTest::newRow("attribute values whole") << "Wrap 20"
                                                << QByteArray("\"color: green; background: white; margin: 0\"")
                                                << QByteArray("<failed>");
    }
    void cleaningOptions()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, present);
        QFETCH(QByteArray, absent);
        TidyOptions options;
        // Each row's name picks one change to the defaults, and any other name, the empty one
        // included, leaves them all.
        if (option == "AltText")
            options.AltText = "Our picture";
        else if (option == "AltText empty")
            options.AltText = "";
        else if (option == "UppercaseTags")
            options.UppercaseTags = true;
        else if (option == "Clean")
            options.Clean = true;
        else if (option == "BreakBeforeBR")
            options.BreakBeforeBR = true;
        else if (option == "ParagraphFlag")
            options.ParagraphFlag = false;
        else if (option == "Wrap 0")
            options.Wrap = 0;
        else if (option == "Wrap 20")
            options.Wrap = 20;
        else if (option == "AttributeFlag") {
            // The flag is tested at the same narrow margin as the "Wrap 20" row, so the two rows
            // differ only in the flag.
            options.AttributeFlag = true;
            options.Wrap = 20;
        }
        const QByteArray output = clean(options);
        QVERIFY2(output.contains(present), output);
        QVERIFY2(!output.contains(absent), output);
    }

    // A run takes only its own options: the same object cleaning again after
    // its options were put back gives HTML, not the XHTML of the run before.
    void everyRunStartsFromItsOwnOptions()
    {
        put(folder, "page.html", kPage);
        HtmlTidy tidy;
        // The first run uses XHTML and the second a fresh TidyOptions. If settings from the first
        // run stayed in the object, two.html would hold "<br />" and the namespace.
        tidy.Options().OutputXhtml = true;
        QVERIFY(tidy.ProcessFile(folder + "/page.html", folder + "/one.html").ok);
        tidy.Options() = TidyOptions();
        QVERIFY(tidy.ProcessFile(folder + "/page.html", folder + "/two.html").ok);
        QVERIFY(bytesOf(folder + "/one.html").contains("<br />"));
        QVERIFY(bytesOf(folder + "/two.html").contains("<br>"));
        QVERIFY(!bytesOf(folder + "/two.html").contains("xmlns"));
    }

    // A page that is not UTF-8 is read as Windows-1252 and stays so: its
    // characters keep their bytes, in a script too, and one the code page
    // lacks comes out as a reference, none replaced or lost. A UTF-8 page
    // stays UTF-8.
    void keepsEveryCharacter()
    {
        // Single bytes above 0x7F in the text and in the script, next to a hexadecimal character
        // reference. The bytes are not valid UTF-8, so the page takes the non-UTF-8 path.
        const QByteArray latin = "<p>caf\xe9 \x80 &#x263a; na\xefve</p><script>a(\"\x93\x80\x97\");</script>";
        const QByteArray fromLatin = clean(TidyOptions(), latin);
        // The raw bytes come back unchanged, and the hex reference is written in decimal, since
        // 0x263A is 9786.
        QVERIFY2(fromLatin.contains("<p>caf\xe9 \x80 &#9786; na\xefve</p>"), fromLatin);
        // The bytes inside the script are kept as well.
        QVERIFY2(fromLatin.contains("a(\"\x93\x80\x97\");"), fromLatin);

        // The same sort of text as valid UTF-8 multibyte sequences; the whole paragraph must come
        // back byte for byte.
        const QByteArray utf8 = "<p>caf\xc3\xa9 \xe2\x82\xac \xe2\x98\xba</p>";
        const QByteArray fromUtf8 = clean(TidyOptions(), utf8);
        QVERIFY2(fromUtf8.contains(utf8), fromUtf8);
    }

    // What stops a run is reported, and leaves an existing output file whole.
    void failures_data()
    {
        // source and output are relative to the test folder. number is the error number the result
        // must carry, and failure() must begin with it in the form "Error#  N: ".
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("number");
        // A missing source, a missing output folder and an output that cannot be opened give three
        // different numbers. A folder and a read-only file share the last one.
        QTest::newRow("no such page") << "missing.html" << "out.html" << 53;
        QTest::newRow("output in a missing folder") << "page.html" << "nowhere/out.html" << 76;
        QTest::newRow("output is a folder") << "page.html" << "sub" << 75;
        QTest::newRow("read-only output") << "page.html" << "locked.html" << 75;
    }
    void failures()
    {
        QFETCH(QString, source);
        QFETCH(QString, output);
        QFETCH(int, number);
        put(folder, "page.html", kPage);
        // Every row gets the same fixtures, namely the page, a read-only locked.html holding "old"
        // and a sub folder, so a row only chooses what to aim at.
        put(folder, "locked.html", "old");
        QFile(folder + "/locked.html").setPermissions(QFileDevice::ReadOwner);
        QDir(folder).mkdir("sub");
        HtmlTidy tidy;
        const TidyResult result = tidy.ProcessFile(folder + "/" + source, folder + "/" + output);
        QVERIFY(!result.ok);
        QCOMPARE(result.error.number, number);
        QVERIFY(result.failure().startsWith(QString("Error#  %1: ").arg(number)));
        // Checked on every row: a failed run leaves locked.html with its old contents.
        QCOMPARE(bytesOf(folder + "/locked.html"), QByteArray("old"));
        QFile(folder + "/locked.html").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void boxNumbers_data()
    {
        // BoxNumber reads the leading number after blanks and rounds a half to the even neighbour.
        // It gives 0 when there is no number, and no value at all when the number lies outside
        // int.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("fits");
        QTest::newRow("plain") << "80" << 80 << true;
        QTest::newRow("leading number") << " 72 columns" << 72 << true;
        // 12.5 rounds down to 12 and 13.5 rounds up to 14, both being the even neighbour.
        QTest::newRow("half to even, down") << "12.5" << 12 << true;
        QTest::newRow("half to even, up") << "13.5" << 14 << true;
        QTest::newRow("no number") << "wide" << 0 << true;
        QTest::newRow("negative") << "-3" << -3 << true;
        // 2147483647 is the largest int. One more, or 1e300 read as a number, does not fit and
        // gives no value rather than 0.
        QTest::newRow("largest") << "2147483647" << 2147483647 << true;
        QTest::newRow("too large") << "2147483648" << 0 << false;
        QTest::newRow("far too large") << "1e300" << 0 << false;
    }
    void boxNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(bool, fits);
        const std::optional<int> value = BoxNumber(text);
        QCOMPARE(value.has_value(), fits);
        if (fits)
            QCOMPARE(*value, number);
    }

    // The options a cleaning run takes from the settings page.
    void optionsFromTheBoxes()
    {
        CleaningBoxes boxes;
        TidyOptions expected;
        // Default boxes give the default options, except that Wrap is 0.
        expected.Wrap = 0;   // no wrap box: no wrapping
        QCOMPARE(CleaningOptions(boxes), expected);

        boxes.Wrap = true;
        // An empty box, a negative number or one too large for int all give 0, meaning no
        // wrapping; "80" gives 80.
        boxes.WrapChars = "";
        QCOMPARE(CleaningOptions(boxes).Wrap, 0);
        boxes.WrapChars = "80";
        QCOMPARE(CleaningOptions(boxes).Wrap, 80);
        boxes.WrapChars = "-10";
        QCOMPARE(CleaningOptions(boxes).Wrap, 0);
        boxes.WrapChars = "99999999999";
        QCOMPARE(CleaningOptions(boxes).Wrap, 0);

        boxes.Indent = true;
        boxes.IndentSpaces = "";
        // With Indent ticked and an empty count, Indent and IndentSpaces both come out as 2.
        QCOMPARE(CleaningOptions(boxes).Indent, 2);
        QCOMPARE(CleaningOptions(boxes).IndentSpaces, 2);
        boxes.IndentSpaces = "4";
        QCOMPARE(CleaningOptions(boxes).IndentSpaces, 4);
        // IndentCountProblem objects to a count outside 0 to 100 only while Indent is ticked.
        // Unticked, any text passes, Indent becomes 0 and IndentSpaces keeps 2 even for "-1".
        QVERIFY(IndentCountProblem(boxes).isEmpty());
        boxes.IndentSpaces = "101";
        QCOMPARE(IndentCountProblem(boxes), QString("Please specify an indent of 0 to 100 characters."));
        boxes.IndentSpaces = "-1";
        QVERIFY(!IndentCountProblem(boxes).isEmpty());
        boxes.Indent = false;
        QVERIFY(IndentCountProblem(boxes).isEmpty());
        QCOMPARE(CleaningOptions(boxes).Indent, 0);
        QCOMPARE(CleaningOptions(boxes).IndentSpaces, 2);

        boxes.AltText = true;
        // The alt box gives an empty alt text, not an unset one.
        QCOMPARE(CleaningOptions(boxes).AltText, std::optional<QString>(""));
        boxes.DropParagraphs = true;
        QVERIFY(!CleaningOptions(boxes).ParagraphFlag);
        // With all five remaining boxes ticked, all five matching options are on.
        boxes.FormatXHTML = boxes.ConvertCase = boxes.CRLFbeforeBR = boxes.IndentAttrib = boxes.FONTtoCSS = true;
        const TidyOptions all = CleaningOptions(boxes);
        QVERIFY(all.OutputXhtml && all.UppercaseTags && all.BreakBeforeBR && all.AttributeFlag && all.Clean);
    }

    // "Tabs" or "Spaces" in the units list: the same options, the same file.
    void unitsChangeNothing()
    {
        CleaningBoxes boxes;
        boxes.Indent = true;
        boxes.IndentSpaces = "3";
        // The units text makes no difference: "Tabs" and "Spaces" give equal options, the output
        // indents with three spaces, and it holds no tab.
        boxes.IndentUnits = "Tabs";
        const TidyOptions tabs = CleaningOptions(boxes);
        boxes.IndentUnits = "Spaces";
        QCOMPARE(CleaningOptions(boxes), tabs);
        const QByteArray output = clean(tabs);
        QVERIFY2(output.contains("\n   <title>Test</title>"), output);
        QVERIFY(!output.contains('\t'));
        // Cleaning again with the options from "Spaces" gives byte-identical output.
        QCOMPARE(clean(CleaningOptions(boxes)), output);
    }

    void outputNames()
    {
        // A relative output name is resolved against the source page's folder, ".." included, and
        // an absolute one is kept as it is.
        QCOMPARE(CleaningOutputPath("/site/pages/index.html", "clean.html"), QString("/site/pages/clean.html"));
        QCOMPARE(CleaningOutputPath("/site/pages/index.html", "../out/clean.html"), QString("/site/out/clean.html"));
        QCOMPARE(CleaningOutputPath("/site/pages/index.html", "/tmp/clean.html"), QString("/tmp/clean.html"));
        put(folder, "page.html", kPage);
        QVERIFY(QFile::link(folder + "/page.html", folder + "/link.html"));
        // IsSameFile compares the files behind the paths. A path through the parent folder and a
        // link both match the page and another name does not, while a missing file is never the
        // same, even as itself.
        QVERIFY(IsSameFile(folder + "/page.html", folder + "/../" + QFileInfo(folder).fileName() + "/page.html"));
        QVERIFY(IsSameFile(folder + "/page.html", folder + "/link.html"));
        QVERIFY(!IsSameFile(folder + "/page.html", folder + "/other.html"));
        QVERIFY(!IsSameFile(folder + "/missing.html", folder + "/missing.html"));
    }
};

// The moc include below supplies the Q_OBJECT code for a class defined in this .cpp file.
CORVANE_TEST_MAIN(TestHtmlTidy)
#include "test_htmltidy.moc"
