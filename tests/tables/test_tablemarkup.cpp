// The table as Done writes it and as the preview page holds it.

#include "TestEnvironment.h"

#include "core/Preferences.h"
#include "tables/TableMarkup.h"
#include "tables/TableModel.h"

#include <QHash>

namespace {
using Texts = QHash<QPair<int, int>, QString>;

// The lambda captures a copy of the map, so the source stays valid after the caller's map is gone.
// A cell missing from the map reads as an empty string.
CellTextSource source(const Texts& texts)
{
    return [texts](int r, int c) { return texts.value({r, c}); };
}

// Joins with CRLF, the break the built markup uses, and adds one more CRLF only when asked.
QString lines(const QStringList& list, bool lastBreak = false)
{
    return list.join("\r\n") + (lastBreak ? "\r\n" : "");
}

// The 2 by 2 table with a caption, a header cell and a decorated cell.
TableModel example(Texts& texts)
{
    TableModel m;
    m.TableRows = 2;
    m.TableCols = 2;
    m.TableBorder = " BORDER=\"1\"";
    m.TableCaption = "\r\n<CAPTION ALIGN=\"Top\">Prices</CAPTION>";
    // Cell (2,2) is left out, so the source returns an empty string and it comes out as an empty
    // cell.
    texts = {{{1, 1}, "Item"}, {{1, 2}, "Cost"}, {{2, 1}, "Tea"}};
    m.CellHeader(1, 1) = HeaderFlag::Pressed;
    m.CellAlign(1, 2) = "Right";
    m.CellBgColor(1, 2) = "FFFF00";
    m.CellFontFace(1, 2) = "Arial";
    m.CellFontColor(1, 2) = "FF0000";
    return m;
}
} // namespace

class TestTableMarkup : public QObject {
    Q_OBJECT

private slots:
    // Resets prefs to their defaults before each test, so settings changed by one test do not
    // reach the next.
    void init() { prefs = Preferences{}; }

    void doneUpperCase()
    {
        Texts texts;
        const TableModel m = example(texts);
        // Passing true asks for upper case. The caret is set right after "</TABLE>", before the
        // two closing CRLFs, so it equals the table's length.
        const TableInsertion t = BuildTableMarkup(m, source(texts), true);
        const QString table = lines({"<TABLE BORDER=\"1\">", "<CAPTION ALIGN=\"Top\">Prices</CAPTION>", "\t<TR>",
                                     "\t\t<TH>Item</TH>",
                                     "\t\t<TD ALIGN=\"Right\" BGCOLOR=\"#FFFF00\"><FONT FACE=\"Arial\" "
                                     "COLOR=\"#FF0000\">Cost</FONT></TD></TR>",
                                     "\t<TR>", "\t\t<TD>Tea</TD>", "\t\t<TD></TD></TR>", "</TABLE>"});
        QCOMPARE(t.text, table + "\r\n\r\n");
        QCOMPARE(t.caret, table.size());
    }

    void doneLowerCase()
    {
        Texts texts;
        TableModel m = example(texts);
        // The caption is given already in lower case. The cell text contains its own markup to
        // show that it is not lowered.
        m.TableCaption = "\r\n<caption align=\"top\">Prices</caption>";
        texts[{2, 1}] = "Tea <B>&amp; Cake</B>";
        // Passing false lowers tags, attribute names and attribute values, including "Right", the
        // colours and the face. The cell text "<B>&amp; Cake</B>" is copied exactly as given.
        const TableInsertion t = BuildTableMarkup(m, source(texts), false);
        const QString table = lines({"<table border=\"1\">", "<caption align=\"top\">Prices</caption>", "\t<tr>",
                                     "\t\t<th>Item</th>",
                                     "\t\t<td align=\"right\" bgcolor=\"#ffff00\"><font face=\"arial\" "
                                     "color=\"#ff0000\">Cost</font></td></tr>",
                                     "\t<tr>", "\t\t<td>Tea <B>&amp; Cake</B></td>", "\t\t<td></td></tr>", "</table>"});
        QCOMPARE(t.text, table + "\r\n\r\n");
        QCOMPARE(t.caret, table.size());
    }

    void previewPage()
    {
        Texts texts;
        const TableModel m = example(texts);
        // The preview leaves ALIGN, BGCOLOR and COLOR values unquoted, writes no "#", puts each
        // </TR> on its own line and adds no trailing breaks.
        QCOMPARE(BuildTablePreview(m, source(texts)),
                 lines({"<TABLE BORDER=\"1\">", "<CAPTION ALIGN=\"Top\">Prices</CAPTION>", "\t<TR>", "\t\t<TH>Item</TH>",
                        "\t\t<TD ALIGN=Right BGCOLOR=FFFF00><FONT FACE=\"Arial\" COLOR=FF0000>Cost</FONT></TD>", "</TR>",
                        "\t<TR>", "\t\t<TD>Tea</TD>", "\t\t<TD></TD>", "</TR>", "</TABLE>"}));
    }

    void oneByOne()
    {
        TableModel m;
        m.TableRows = 1;
        m.TableCols = 1;
        // With no border or caption set, the text ends in a single CRLF, and the caret stands just
        // before it.
        const TableInsertion t = BuildTableMarkup(m, source({}), true);
        QCOMPARE(t.text, QString("<TABLE>\r\n\t<TR>\r\n\t\t<TD></TD></TR>\r\n</TABLE>\r\n"));
        QCOMPARE(t.caret, t.text.size() - 2);
        QCOMPARE(BuildTablePreview(m, source({})), QString("<TABLE>\r\n\t<TR>\r\n\t\t<TD></TD>\r\n</TR>\r\n</TABLE>"));
    }

    // Each cell attribute comes from its own source alone.
    void singleCellSettings_data()
    {
        // The setting number picks the attribute in the test body: 0 to 7 index its grids array, 8
        // is the font size and 9 a released header.
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("preview");
        QTest::newRow("column span") << 0 << "<TD COLSPAN=\"2\"></TD>" << "<TD COLSPAN=2></TD>";
        QTest::newRow("row span") << 1 << "<TD ROWSPAN=\"2\"></TD>" << "<TD ROWSPAN=2></TD>";
        QTest::newRow("align") << 2 << "<TD ALIGN=\"Center\"></TD>" << "<TD ALIGN=Center></TD>";
        QTest::newRow("valign") << 3 << "<TD VALIGN=\"Top\"></TD>" << "<TD VALIGN=Top></TD>";
        QTest::newRow("background") << 4 << "<TD BGCOLOR=\"#000080\"></TD>" << "<TD BGCOLOR=000080></TD>";
        QTest::newRow("border") << 5 << "<TD BORDERCOLOR=\"#000080\"></TD>" << "<TD BORDERCOLOR=000080></TD>";
        QTest::newRow("light") << 6 << "<TD BORDERCOLORLIGHT=\"#000080\"></TD>" << "<TD BORDERCOLORLIGHT=000080></TD>";
        QTest::newRow("dark") << 7 << "<TD BORDERCOLORDARK=\"#000080\"></TD>" << "<TD BORDERCOLORDARK=000080></TD>";
        QTest::newRow("font size") << 8 << "<TD><FONT SIZE=\"3\"></FONT></TD>" << "<TD><FONT SIZE=3></FONT></TD>";
        QTest::newRow("header released") << 9 << "<TD></TD>" << "<TD></TD>";
    }
    void singleCellSettings()
    {
        QFETCH(int, setting);
        QFETCH(QString, done);
        QFETCH(QString, preview);
        // On the one cell of a 1 by 1 table, and on cell (1, 2) of a 1 by 2
        // table, where row and column differ.
        for (const int columns : {1, 2}) {
            TableModel m;
            m.TableRows = 1;
            m.TableCols = columns;
            // The grid order matches the data rows: column span first, then row span.
            CellGrid<QString>* grids[] = {&m.CellColSpan, &m.CellRowSpan, &m.CellAlign, &m.CellVAlign,
                                          &m.CellBgColor, &m.CellBorderColor, &m.CellBorderColorLight, &m.CellBorderColorDark};
            const QString values[] = {"2", "2", "Center", "Top", "000080", "000080", "000080", "000080"};
            if (setting < 8)
                (*grids[setting])(1, columns) = values[setting];
            else if (setting == 8)
                m.CellFontSize(1, columns) = "3";
            else
                m.CellHeader(1, columns) = HeaderFlag::Released;
            const QString markup = BuildTableMarkup(m, source({}), true).text;
            const QString page = BuildTablePreview(m, source({}));
            if (columns == 2) {
                // In the 1 by 2 table, cell (1,1) has nothing set and must stay a plain cell,
                // which shows the setting reached only (1,2).
                QCOMPARE(markup.section("\r\n", 2, 2), QString("\t\t<TD></TD>"));
                QCOMPARE(page.section("\r\n", 2, 2), QString("\t\t<TD></TD>"));
            }
            QCOMPARE(markup.section("\r\n", 1 + columns, 1 + columns), "\t\t" + done + "</TR>");
            QCOMPARE(page.section("\r\n", 1 + columns, 1 + columns), "\t\t" + preview);
        }
    }

    void lowerCaseFontAndRawCellText()
    {
        TableModel m;
        m.TableRows = 1;
        m.TableCols = 1;
        m.TableWidth = " WIDTH=\"80%\"";
        m.CellFontFace(1, 1) = "Courier New";
        // In lower case the width attribute and the face are lowered, but the cell text keeps "<",
        // "&&" and the upper-case IMG tag unchanged.
        const TableInsertion t = BuildTableMarkup(m, source({{{1, 1}, "a < b && <IMG SRC=\"Pic.GIF\">"}}), false);
        QCOMPARE(t.text.section("\r\n", 0, 0), QString("<table width=\"80%\">"));
        QCOMPARE(t.text.section("\r\n", 2, 2),
                 QString("\t\t<td><font face=\"courier new\">a < b && <IMG SRC=\"Pic.GIF\"></font></td></tr>"));
        // Upper case and the preview leave the text as typed as well.
        QVERIFY(BuildTablePreview(m, source({{{1, 1}, "x & <y>"}})).contains("\"Courier New\">x & <y></FONT>"));
    }
};

CORVANE_TEST_MAIN(TestTableMarkup)
#include "test_tablemarkup.moc"
