// The frameset builder's text: FRAME tags, the layout the bars give, and the
// whole frameset block.

#include "TestEnvironment.h"

#include "frames/FramesetMarkup.h"

namespace {
// CR LF line ends and five blanks for each indent, as the frameset text uses.
const QString crlf = "\r\n";
const QString in1 = "     ";
const QString in2 = in1 + in1;
// The lines after the body, from the empty line on.
const QString tail = crlf + crlf + "<NOFRAMES>" + crlf + "<BODY>" + crlf + in1
                     + "Enter HTML code and text here to be read by browsers that can't display frames" + crlf + "</BODY>"
                     + crlf + "</NOFRAMES>" + crlf + crlf + "</FRAMESET>";

// Builds a layout from the four sizes and sets CellCount to Rows() * Columns(); layout(40, 0, 30,
// 40) is the two-rows-by-three-columns example with 6 cells.
FrameLayout layout(int r1, int r2, int c1, int c2)
{
    FrameLayout l;
    l.RowSize1 = r1;
    l.RowSize2 = r2;
    l.ColSize1 = c1;
    l.ColSize2 = c2;
    l.CellCount = l.Rows() * l.Columns();
    return l;
}

// Tags for count cells, numbered in row order: 1.htm, 2.htm, and so on.
QStringList cells(int count)
{
    QStringList tags;
    for (int n = 1; n <= count; ++n)
        tags << QString("<FRAME SRC=\"%1.htm\">").arg(n);
    return tags;
}
} // namespace

// Lets FrameLayout serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(FrameLayout)

class TestFramesetMarkup : public QObject {
    Q_OBJECT
private slots:
    // Attributes come in a fixed order, SRC, NAME, SCROLLING, NORESIZE, MARGINHEIGHT, MARGINWIDTH;
    // an empty field is left out, and NORESIZE appears only when the cell is not resizeable.
    void frameTag_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("scrolling");
        QTest::addColumn<bool>("resizeable");
        QTest::addColumn<QString>("marginHeight");
        QTest::addColumn<QString>("marginWidth");
        QTest::addColumn<QString>("tag");
        QTest::newRow("cell 1 of the first example")
            << "left.htm" << "menu" << "Auto" << true << "" << "" << "<FRAME SRC=\"left.htm\" NAME=\"menu\" SCROLLING=\"Auto\">";
        QTest::newRow("cell 2 of the first example")
            << "main.htm" << "main" << "Auto" << false << "10" << "5"
            << "<FRAME SRC=\"main.htm\" NAME=\"main\" SCROLLING=\"Auto\" NORESIZE MARGINHEIGHT=\"10\" MARGINWIDTH=\"5\">";
        QTest::newRow("every field empty, resizeable") << "" << "" << "" << true << "" << "" << "<FRAME>";
        QTest::newRow("every field empty") << "" << "" << "" << false << "" << "" << "<FRAME NORESIZE>";
        // Values are not trimmed or checked: a blank margin still counts as a value and is
        // written, and a quote becomes %22 in SRC but &quot; in NAME.
        QTest::newRow("as typed: blanks, lower case; a quote cannot end the value")
            << " a\"b.htm " << "x\"y" << "maybe" << true << " " << "1e3"
            << "<FRAME SRC=\" a%22b.htm \" NAME=\"x&quot;y\" SCROLLING=\"maybe\" MARGINHEIGHT=\" \" MARGINWIDTH=\"1e3\">";
    }
    void frameTag()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QFETCH(QString, scrolling);
        QFETCH(bool, resizeable);
        QFETCH(QString, marginHeight);
        QFETCH(QString, marginWidth);
        QFETCH(QString, tag);
        // The braced fields follow the column order: address, name, scrolling, resizeable, margin
        // height, margin width.
        QCOMPARE(FrameTag({url, name, scrolling, resizeable, marginHeight, marginWidth}), tag);
    }

    // The boundary rule: the four bar positions give the sizes and the cells.
    void boundaries_data()
    {
        // The h pair gives the column boundaries and the v pair the row boundaries; a position of
        // 0 means that bar marks no boundary.
        QTest::addColumn<int>("h1");
        QTest::addColumn<int>("h2");
        QTest::addColumn<int>("v1");
        QTest::addColumn<int>("v2");
        QTest::addColumn<FrameLayout>("expected");
        // With no boundary at all the result equals a default FrameLayout, which the builder
        // refuses.
        QTest::newRow("all at 0: refused") << 0 << 0 << 0 << 0 << FrameLayout{};
        QTest::newRow("1 x 2") << 30 << 0 << 0 << 0 << FrameLayout{0, 0, 30, 0, 2};
        // The bars are sorted and the second size is the difference: 20 and 60 give columns 20 and
        // 60 - 20 = 40, so 3 cells.
        QTest::newRow("1 x 3") << 20 << 60 << 0 << 0 << FrameLayout{0, 0, 20, 40, 3};
        QTest::newRow("2 x 1") << 0 << 0 << 0 << 25 << FrameLayout{25, 0, 0, 0, 2};
        QTest::newRow("3 x 1") << 0 << 0 << 10 << 90 << FrameLayout{10, 80, 0, 0, 3};
        QTest::newRow("2 x 2") << 0 << 50 << 25 << 0 << FrameLayout{25, 0, 50, 0, 4};
        QTest::newRow("2 x 3") << 33 << 66 << 50 << 0 << FrameLayout{50, 0, 33, 33, 6};
        QTest::newRow("3 x 2") << 40 << 0 << 30 << 60 << FrameLayout{30, 30, 40, 0, 6};
        // Columns at 1 and 100 give 1 and 99; rows at 99 and 2 sort to 2 and 99 - 2 = 97; 3 * 3 =
        // 9 cells.
        QTest::newRow("3 x 3") << 1 << 100 << 99 << 2 << FrameLayout{2, 97, 1, 99, 9};
        QTest::newRow("70 and 30: the bars are interchangeable") << 70 << 30 << 0 << 0 << FrameLayout{0, 0, 30, 40, 3};
        // Two bars at the same place make a single boundary, so 2 cells and not 3.
        QTest::newRow("50 and 50: one boundary") << 0 << 0 << 50 << 50 << FrameLayout{50, 0, 0, 0, 2};
        // A bar at 100 still counts as a boundary, giving COLS "100%,*" and an empty last column.
        QTest::newRow("a boundary at 100") << 100 << 0 << 0 << 0 << FrameLayout{0, 0, 100, 0, 2};
    }
    void boundaries()
    {
        QFETCH(int, h1);
        QFETCH(int, h2);
        QFETCH(int, v1);
        QFETCH(int, v2);
        QFETCH(FrameLayout, expected);
        QCOMPARE(FrameLayoutFromBars(h1, h2, v1, v2), expected);
        // Swapping the two bars of a pair changes nothing.
        QCOMPARE(FrameLayoutFromBars(h2, h1, v2, v1), expected);
    }

    // An unchecked border writes FRAMEBORDER="0"; a checked one writes "1", and a non-empty space
    // adds both FRAMESPACING and BORDER with that value. The last size is always "*".
    void frameset_data()
    {
        QTest::addColumn<FrameLayout>("layout");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QString>("space");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("text");

        // With only rows or only columns the frameset has one level and its FRAME tags are
        // indented once.
        QTest::newRow("first example: one column boundary")
            << layout(0, 0, 30, 0) << false << ""
            << QStringList{"<FRAME SRC=\"left.htm\" NAME=\"menu\" SCROLLING=\"Auto\">",
                           "<FRAME SRC=\"main.htm\" NAME=\"main\" SCROLLING=\"Auto\" NORESIZE MARGINHEIGHT=\"10\" "
                           "MARGINWIDTH=\"5\">"}
            << "<FRAMESET COLS=\"30%,*\" FRAMEBORDER=\"0\">" + crlf + in1
                   + "<FRAME SRC=\"left.htm\" NAME=\"menu\" SCROLLING=\"Auto\">" + crlf + in1
                   + "<FRAME SRC=\"main.htm\" NAME=\"main\" SCROLLING=\"Auto\" NORESIZE MARGINHEIGHT=\"10\" "
                     "MARGINWIDTH=\"5\">"
                   + crlf + crlf + "<NOFRAMES>" + crlf + "<BODY>" + crlf + in1
                   + "Enter HTML code and text here to be read by browsers that can't display frames" + crlf
                   + "</BODY>" + crlf + "</NOFRAMES>" + crlf + crlf + "</FRAMESET>";
        // With both rows and columns, the outer FRAMESET carries ROWS and each row nests a
        // FRAMESET COLS holding its cells in order.
        QTest::newRow("second example: two by two, border and space")
            << layout(25, 0, 50, 0) << true << "0"
            << QStringList{"<FRAME SRC=\"a.htm\" NORESIZE>", "<FRAME SRC=\"b.htm\" NORESIZE>",
                           "<FRAME SRC=\"c.htm\" NORESIZE>", "<FRAME SRC=\"d.htm\" NORESIZE>"}
            << "<FRAMESET ROWS=\"25%,*\" FRAMEBORDER=\"1\" FRAMESPACING=\"0\" BORDER=\"0\">" + crlf + in1
                   + "<FRAMESET COLS=\"50%,*\">" + crlf + in2 + "<FRAME SRC=\"a.htm\" NORESIZE>" + crlf + in2
                   + "<FRAME SRC=\"b.htm\" NORESIZE>" + crlf + in1 + "</FRAMESET>" + crlf + in1
                   + "<FRAMESET COLS=\"50%,*\">" + crlf + in2 + "<FRAME SRC=\"c.htm\" NORESIZE>" + crlf + in2
                   + "<FRAME SRC=\"d.htm\" NORESIZE>" + crlf + in1 + "</FRAMESET>" + tail;

        // layout(20, 30, 10, 10) gives ROWS "20%,30%,*" and COLS "10%,10%,*", and row * 3 + column
        // numbers the nine cells.
        QString nine = "<FRAMESET ROWS=\"20%,30%,*\" FRAMEBORDER=\"0\">";
        for (int row = 0; row < 3; ++row) {
            nine += crlf + in1 + "<FRAMESET COLS=\"10%,10%,*\">";
            for (int column = 1; column <= 3; ++column)
                nine += crlf + in2 + QString("<FRAME SRC=\"%1.htm\">").arg(row * 3 + column);
            nine += crlf + in1 + "</FRAMESET>";
        }
        QTest::newRow("three by three: three nested framesets") << layout(20, 30, 10, 10) << false << "" << cells(9)
                                                                << nine + tail;
        QString six = "<FRAMESET ROWS=\"40%,*\" FRAMEBORDER=\"0\">";
        for (int row = 0; row < 2; ++row) {
            six += crlf + in1 + "<FRAMESET COLS=\"30%,40%,*\">";
            for (int column = 1; column <= 3; ++column)
                six += crlf + in2 + QString("<FRAME SRC=\"%1.htm\">").arg(row * 3 + column);
            six += crlf + in1 + "</FRAMESET>";
        }
        QTest::newRow("two rows by three columns") << layout(40, 0, 30, 40) << false << "" << cells(6) << six + tail;
        QTest::newRow("three rows by one column")
            << layout(10, 80, 0, 0) << false << "" << cells(3)
            << "<FRAMESET ROWS=\"10%,80%,*\" FRAMEBORDER=\"0\">" + crlf + in1 + "<FRAME SRC=\"1.htm\">" + crlf + in1
                   + "<FRAME SRC=\"2.htm\">" + crlf + in1 + "<FRAME SRC=\"3.htm\">" + tail;
        // A spacing of blanks is written as given, in both FRAMESPACING and BORDER.
        QTest::newRow("one row by three columns, space of blanks")
            << layout(0, 0, 20, 40) << true << "  " << cells(3)
            << "<FRAMESET COLS=\"20%,40%,*\" FRAMEBORDER=\"1\" FRAMESPACING=\"  \" BORDER=\"  \">" + crlf + in1
                   + "<FRAME SRC=\"1.htm\">" + crlf + in1 + "<FRAME SRC=\"2.htm\">" + crlf + in1
                   + "<FRAME SRC=\"3.htm\">" + tail;
        QTest::newRow("a boundary at 100")
            << layout(0, 0, 100, 0) << false << "" << cells(2)
            << "<FRAMESET COLS=\"100%,*\" FRAMEBORDER=\"0\">" + crlf + in1 + "<FRAME SRC=\"1.htm\">" + crlf + in1
                   + "<FRAME SRC=\"2.htm\">" + tail;
    }
    void frameset()
    {
        QFETCH(FrameLayout, layout);
        QFETCH(bool, border);
        QFETCH(QString, space);
        QFETCH(QStringList, tags);
        QFETCH(QString, text);
        // The tags are handed over in row order and are placed across the rows, filling the
        // columns of each row in turn.
        QCOMPARE(FramesetText(layout, border, space, tags), text);
    }
};

CORVANE_TEST_MAIN(TestFramesetMarkup)
#include "test_framesetmarkup.moc"
