// The catalogue frameset writer and the inline frame element.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "frames/FrameLayouts.h"
#include "frames/IframeCode.h"

using Slots = std::array<QString, kFrameSlots>;
// Registers the four-slot array with Qt's meta-type system, so a Slots value can be carried in a
// QVariant, as QTest data columns need.
Q_DECLARE_METATYPE(Slots)

namespace {
// Every line the writers end uses CR LF, so each expected text is built from this pair and never
// from a bare "\n".
const QString crlf = "\r\n";
// One indent step is eight blanks. in2 is the depth of a frame inside an inner frameset.
const QString in1 = "        ";
const QString in2 = in1 + in1;
// Every catalogue text ends with this: a no-frames body for browsers without frames, then the
// close tag of the outermost FRAMESET. lines() and the worked rows append it after one blank line.
const QString fallback = "<NOFRAMES>" + crlf + "<BODY>" + crlf + in1
                         + "Enter HTML code and text here to be read by browsers that can't display frames" + crlf
                         + "</BODY>" + crlf + "</NOFRAMES>" + crlf + "</FRAMESET>";
// Slots are in the order top, main, bottom, side, the same order as the default names in lines().
// The example fills all four, although most layouts use only some of them.
const Slots exampleUrls = {"banner.htm", "home.htm", "footer.htm", "menu.htm"};
// Only the main slot has a name, with blanks around it, so trimming is seen. The empty names fall
// back to each slot's default: layout 9 gives "top", "side", "content" and "bottom".
const Slots exampleNames = {"", " content ", "", ""};

// The body lines of a layout, in a short form: depth, then "S rows|cols sizes",
// "F slot" or "E".
QString lines(const QStringList& parts, const Slots& urls = {"t.htm", "m.htm", "b.htm", "s.htm"})
{
    // The NAME each slot is written with when no name is given, indexed by slot number.
    static const char* names[] = {"top", "main", "bottom", "side"};
    QString text;
    for (const QString& part : parts) {
        // A part is split on single blanks. "1 S ROWS 20%,*" gives depth 1, kind S, attribute ROWS
        // and sizes "20%,*", so sizes must hold no blank.
        const QStringList word = part.split(' ');
        // Depth counts indent steps: depth 2 gives sixteen blanks.
        const QString indent = in1.repeated(word[0].toInt());
        // S opens a frameset and F writes one frame from the slot's URL and default name. Any
        // other kind, written "E", closes an inner frameset.
        if (word[1] == "S")
            text += indent + "<FRAMESET " + word[2] + "=\"" + word[3] + "\">" + crlf;
        else if (word[1] == "F")
            text += indent + "<FRAME SRC=\"" + urls[word[2].toInt()] + "\" NAME=\"" + names[word[2].toInt()] + "\">" + crlf;
        else
            text += indent + "</FRAMESET>" + crlf;
    }
    // The extra CR LF makes the blank line before the fallback, and the fallback closes the
    // outermost frameset. The short forms therefore never list the outer close.
    return text + crlf + fallback;
}
} // namespace

// Checks the text writers without any window: the frameset text of the ten catalogue layouts,
// which slots each layout uses against its preview boxes, and the inline frame element under both
// tag cases.
class TestFrameCatalogue : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("text");
        // Layout 9 traced: ROWS 20%,60%,* holds banner.htm as top, then an inner COLS 20%,* with
        // menu.htm as side and home.htm as main, whose " content " is trimmed to "content", then
        // footer.htm as bottom. With the blank line and the fallback's six lines this makes
        // fourteen lines.
        QTest::newRow("layout 9, fourteen lines")
            << 9
            << "<FRAMESET ROWS=\"20%,60%,*\">" + crlf + in1 + "<FRAME SRC=\"banner.htm\" NAME=\"top\">" + crlf + in1
                   + "<FRAMESET COLS=\"20%,*\">" + crlf + in2 + "<FRAME SRC=\"menu.htm\" NAME=\"side\">" + crlf + in2
                   + "<FRAME SRC=\"home.htm\" NAME=\"content\">" + crlf + in1 + "</FRAMESET>" + crlf + in1
                   + "<FRAME SRC=\"footer.htm\" NAME=\"bottom\">" + crlf + crlf + "<NOFRAMES>" + crlf + "<BODY>" + crlf
                   + in1 + "Enter HTML code and text here to be read by browsers that can't display frames" + crlf
                   + "</BODY>" + crlf + "</NOFRAMES>" + crlf + "</FRAMESET>";
        // Layout 0 uses only the top and main slots, so footer.htm and menu.htm from the example
        // never appear.
        QTest::newRow("layout 0")
            << 0
            << "<FRAMESET ROWS=\"20%,*\">" + crlf + in1 + "<FRAME SRC=\"banner.htm\" NAME=\"top\">" + crlf + in1
                   + "<FRAME SRC=\"home.htm\" NAME=\"content\">" + crlf + crlf + fallback;
        // A layout number outside 0 to 9 gives an empty string, not a partial frameset.
        QTest::newRow("no layout: nothing") << -1 << "";
        QTest::newRow("past the last layout: nothing") << 10 << "";
    }
    void workedExamples()
    {
        QFETCH(int, layout);
        QFETCH(QString, text);
        const QString written = CatalogueFramesetText(layout, exampleUrls, exampleNames);
        QCOMPARE(written, text);
        // The line count is checked only for the worked layout 9, as a second view of the same
        // text.
        if (layout == 9)
            QCOMPARE(written.split(crlf).size(), 14);
    }

    // The body lines of all ten layouts, and the slots each one uses.
    void allLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QString>("used");
        // In each F part the last digit is the slot: 0 top, 1 main, 2 bottom, 3 side. "used" lists
        // slots in ascending order, not the order they are written in. Layout 3 writes side before
        // main yet gives "1,3".
        QTest::newRow("0") << 0 << QStringList{"0 S ROWS 20%,*", "1 F 0", "1 F 1"} << "0,1";
        QTest::newRow("1") << 1 << QStringList{"0 S ROWS 80%,*", "1 F 1", "1 F 2"} << "1,2";
        QTest::newRow("2") << 2 << QStringList{"0 S ROWS 20%,60%,*", "1 F 0", "1 F 1", "1 F 2"} << "0,1,2";
        QTest::newRow("3") << 3 << QStringList{"0 S COLS 20%,*", "1 F 3", "1 F 1"} << "1,3";
        // Layouts 4 and 5 use the same three slots with the split turned round. Layout 4 puts side
        // beside an inner ROWS of top and main; layout 5 puts top above an inner COLS of side and
        // main.
        QTest::newRow("4") << 4 << QStringList{"0 S COLS 20%,*", "1 F 3", "1 S ROWS 20%,*", "2 F 0", "2 F 1", "1 E"}
                           << "0,1,3";
        QTest::newRow("5") << 5 << QStringList{"0 S ROWS 20%,*", "1 F 0", "1 S COLS 20%,*", "2 F 3", "2 F 1", "1 E"}
                           << "0,1,3";
        QTest::newRow("6") << 6 << QStringList{"0 S COLS 20%,*", "1 F 3", "1 S ROWS 80%,*", "2 F 1", "2 F 2", "1 E"}
                           << "1,2,3";
        // Layout 7 closes its inner frameset before the last frame, so "1 E" comes before "1 F 2".
        QTest::newRow("7") << 7 << QStringList{"0 S ROWS 80%,*", "1 S COLS 20%,*", "2 F 3", "2 F 1", "1 E", "1 F 2"}
                           << "1,2,3";
        QTest::newRow("8") << 8
                           << QStringList{"0 S COLS 20%,*", "1 F 3", "1 S ROWS 20%,60%,*", "2 F 0", "2 F 1", "2 F 2", "1 E"}
                           << "0,1,2,3";
        QTest::newRow("9") << 9
                           << QStringList{"0 S ROWS 20%,60%,*", "1 F 0", "1 S COLS 20%,*", "2 F 3", "2 F 1", "1 E", "1 F 2"}
                           << "0,1,2,3";
    }
    void allLayouts()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, body);
        QFETCH(QString, used);
        // No names are passed, so every frame takes its default name, just as lines() writes it.
        QCOMPARE(CatalogueFramesetText(layout, {"t.htm", "m.htm", "b.htm", "s.htm"}, {}), lines(body));
        QStringList usedSlots;
        for (int slot = 0; slot < kFrameSlots; ++slot) {
            if (LayoutUsesSlot(layout, slot))
                usedSlots << QString::number(slot);
            // A preview box shows exactly for the slots used.
            QCOMPARE(!PreviewBoxes(layout)[slot].isNull(), LayoutUsesSlot(layout, slot));
        }
        // usedSlots is filled in loop order, so the joined list is always ascending.
        QCOMPARE(usedSlots.join(','), used);
        // The fields of slots the layout does not use have no effect.
        Slots urls = {"t.htm", "m.htm", "b.htm", "s.htm"};
        // Default-constructed, all four names are empty, so used slots keep their default names
        // and only unused slots get "unused".
        Slots names;
        for (int slot = 0; slot < kFrameSlots; ++slot) {
            if (!LayoutUsesSlot(layout, slot)) {
                urls[slot] = "unused.htm";
                names[slot] = "unused";
            }
        }
        // Getting the same text as with plain fields shows that the URL and name of an unused slot
        // never reach the output.
        QCOMPARE(CatalogueFramesetText(layout, urls, names), lines(body));
    }

    void namesAndUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // All rows go through slot 0 of layout 0. An empty name gives the default "top", but
        // blanks alone trim to an empty NAME and not to the default.
        QTest::newRow("empty name: the default") << "a.htm" << "" << "<FRAME SRC=\"a.htm\" NAME=\"top\">";
        QTest::newRow("blanks only: empty name") << "a.htm" << "   " << "<FRAME SRC=\"a.htm\" NAME=\"\">";
        QTest::newRow("trimmed, inner blank kept") << "a.htm" << " a b " << "<FRAME SRC=\"a.htm\" NAME=\"a b\">";
        QTest::newRow("case kept") << "Pages/A.HTM" << "Banner" << "<FRAME SRC=\"Pages/A.HTM\" NAME=\"Banner\">";
        // Names are trimmed but URLs are not: leading and trailing blanks in SRC stay.
        QTest::newRow("a URL's blanks kept") << " a.htm  " << "x" << "<FRAME SRC=\" a.htm  \" NAME=\"x\">";
        QTest::newRow("a URL of one blank") << " " << "x" << "<FRAME SRC=\" \" NAME=\"x\">";
        // Only the double quote is changed, in two different ways: %22 inside SRC and &quot;
        // inside NAME. The characters < and > stay as typed.
        QTest::newRow("as typed, but for a quote") << "a\"b<c>" << "<n\">" << "<FRAME SRC=\"a%22b<c>\" NAME=\"<n&quot;>\">";
    }
    void namesAndUrls()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QFETCH(QString, line);
        // Lower case is set, yet the expected line is upper case, which shows this writer does not
        // follow the preference.
        prefs.TagCase = 0;   // the writer ignores the tag case
        // Layout 0 writes the top frame first, so its FRAME is the second line (index 1), after
        // the opening FRAMESET.
        const QString text = CatalogueFramesetText(0, {url, "m.htm", "", ""}, {name, "", "", ""});
        // value(1) gives an empty string if the text has fewer lines, so a short text fails the
        // comparison instead of stopping the test.
        QCOMPARE(text.split(crlf).value(1), in1 + line);
    }

    // The inline frame element.
    void inlineFrame_data()
    {
        // tagCase 1 writes upper-case tags and attributes and 0 lower case. In lower case the
        // align value is lowered too ("Left" becomes "left"), while the alternative text keeps its
        // own case.
        QTest::addColumn<int>("tagCase");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("alternative");
        QTest::addColumn<QString>("element");
        // The attribute order is fixed: SRC, HEIGHT, WIDTH, VSPACE, HSPACE, FRAMEBORDER,
        // SCROLLING, ALIGN. The alternative text sits on its own line between CR LFs inside the
        // element.
        QTest::newRow("worked example, upper case")
            << 1 << "Left" << "300" << "Inline page"
            << "<IFRAME SRC=\"page.htm\" HEIGHT=\"200\" WIDTH=\"300\" HSPACE=\"5\" FRAMEBORDER=\"1\" SCROLLING=\"NO\" "
               "ALIGN=\"Left\">\r\nInline page\r\n</IFRAME>";
        QTest::newRow("worked example, lower case")
            << 0 << "Left" << "300" << "Inline page"
            << "<iframe src=\"page.htm\" height=\"200\" width=\"300\" hspace=\"5\" frameborder=\"1\" scrolling=\"no\" "
               "align=\"left\">\r\nInline page\r\n</iframe>";
        // Only the exact "None" leaves ALIGN out. An emptied alignment still writes ALIGN="", and
        // a typed "none" writes align="none".
        QTest::newRow("None: no ALIGN")
            << 1 << "None" << "50%" << "<B>Old</B> browsers"
            << "<IFRAME SRC=\"page.htm\" HEIGHT=\"200\" WIDTH=\"50%\" HSPACE=\"5\" FRAMEBORDER=\"1\" SCROLLING=\"NO\">"
               "\r\n<B>Old</B> browsers\r\n</IFRAME>";
        QTest::newRow("an emptied alignment")
            << 1 << "" << "300" << ""
            << "<IFRAME SRC=\"page.htm\" HEIGHT=\"200\" WIDTH=\"300\" HSPACE=\"5\" FRAMEBORDER=\"1\" SCROLLING=\"NO\" "
               "ALIGN=\"\">\r\n\r\n</IFRAME>";
        QTest::newRow("a typed none, lower case, the text's case kept")
            << 0 << "none" << "300" << "<B>Old</B> Browsers"
            << "<iframe src=\"page.htm\" height=\"200\" width=\"300\" hspace=\"5\" frameborder=\"1\" scrolling=\"no\" "
               "align=\"none\">\r\n<B>Old</B> Browsers\r\n</iframe>";
        QTest::newRow("Center in lower case") << 0 << "Center" << "300" << "x"
                                              << "<iframe src=\"page.htm\" height=\"200\" width=\"300\" hspace=\"5\" "
                                                 "frameborder=\"1\" scrolling=\"no\" align=\"center\">\r\nx\r\n</iframe>";
    }
    void inlineFrame()
    {
        QFETCH(int, tagCase);
        QFETCH(QString, alignment);
        QFETCH(QString, width);
        QFETCH(QString, alternative);
        QFETCH(QString, element);
        // Set on each row because prefs is shared and other tests change it.
        prefs.TagCase = tagCase;
        InlineFrameFields fields;
        fields.url = "page.htm";
        fields.width = width;
        fields.height = "200";
        fields.alternativeText = alternative;
        fields.alignment = alignment;
        fields.hspace = "5";
        // Only width, alignment, alternative text and tag case vary by row. vspace stays unset, so
        // no row writes VSPACE.
        fields.frameBorder = true;
        QCOMPARE(InlineFrameElement(fields), element);
    }

    // SCROLLING and FRAMEBORDER are always there; the spaces only when set.
    void inlineFrameSwitches()
    {
        // Upper case, so the expected switch values read "NO" and "YES".
        prefs.TagCase = 1;
        InlineFrameFields fields;
        fields.url = "Page.HTM";
        fields.width = "1";
        fields.height = "2";
        // With width and height alone, the switches still write FRAMEBORDER="0" and
        // SCROLLING="NO", while the unset spaces write nothing.
        QCOMPARE(InlineFrameElement(fields),
                 QString("<IFRAME SRC=\"Page.HTM\" HEIGHT=\"2\" WIDTH=\"1\" FRAMEBORDER=\"0\" SCROLLING=\"NO\">\r\n\r\n</IFRAME>"));
        fields.scrollBars = true;
        fields.vspace = "7";
        fields.hspace = "8";
        // VSPACE comes before HSPACE whatever order the fields were set in: the order belongs to
        // the writer.
        QCOMPARE(InlineFrameElement(fields), QString("<IFRAME SRC=\"Page.HTM\" HEIGHT=\"2\" WIDTH=\"1\" VSPACE=\"7\" "
                                                     "HSPACE=\"8\" FRAMEBORDER=\"0\" SCROLLING=\"YES\">\r\n\r\n</IFRAME>"));
    }
};

CORVANE_TEST_MAIN(TestFrameCatalogue)
#include "test_framecatalogue.moc"
