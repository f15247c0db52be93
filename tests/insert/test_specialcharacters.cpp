// Where a click on the pictures of the special characters window lands: the
// centre of every cell of the three pages, and the edges of the grid.

#include "TestEnvironment.h"

#include "insert/SpecialCharacters.h"

#include <QRegularExpression>

namespace {
// A row as the pages lay it out: its top and bottom, the cells' bounds from
// the left edge on, and their texts ("" for a blank cell).
struct Row {
    int top;
    int bottom;
    // Holds one bound more than there are texts. Bound i is the left edge of cell i and bound i+1
    // is its right edge; theCentreOfEveryCell checks this.
    QList<int> bounds;
    QStringList texts;
};

QString symbol(QChar letter)
{
    // The form CharacterAt returns for page 3, where a letter stands for a glyph of the Symbol
    // font.
    return QString("<FONT FACE=\"Symbol\">") + letter + "</FONT>";
}

QStringList letters(char first)
{
    QStringList texts;
    // Thirteen consecutive letters from first, so 'A' gives A to M and 'N' gives N to Z.
    for (int i = 0; i < 13; ++i)
        texts << symbol(QChar(first + i));
    return texts;
}

QList<QList<Row>> pages()
{
    // Eight bounds for page 1's first seven cells. Later rows append further bounds to extend
    // them.
    const QList<int> x1 = {0, 37, 77, 115, 153, 192, 230, 267};
    // Twelve bounds, so every row of page 2 has eleven cells.
    const QList<int> x2 = {0, 22, 50, 76, 100, 127, 153, 179, 203, 230, 255, 281};
    QList<Row> vowels = {
        {0, 28, x1, QString("&Agrave; &Aacute; &Acirc; &Atilde; &Auml; &Aring; &AElig;").split(' ')},
        {28, 51, x1, QString("&agrave; &aacute; &acirc; &atilde; &auml; &aring; &aelig;").split(' ')},
        {51, 75, x1 + QList<int>{300}, QString("&Egrave; &Eacute; &Ecirc; &Euml; &Igrave; &Iacute; &Icirc; &Iuml;").split(' ')},
        {75, 98, x1 + QList<int>{300}, QString("&egrave; &eacute; &ecirc; &euml; &igrave; &iacute; &icirc; &iuml;").split(' ')},
        {98, 124, x1 + QList<int>{306, 345, 380},
         QString("&Ograve; &Oacute; &Ocirc; &Otilde; &Ouml; &Ugrave; &Uacute; &Ucirc; &Uuml; &Yacute;").split(' ')},
        {124, 150, x1 + QList<int>{306, 345, 380, 415},
         QString("&ograve; &oacute; &ocirc; &otilde; &ouml; &ugrave; &uacute; &ucirc; &uuml; &yacute; &yuml;").split(' ')},
    };
    QList<Row> various = {
        {0, 23, x2, QString("&#185; &#178; &#179; &#176; &#188; &#189; &#190; &#177; &copy; &reg; &#153;").split(' ')},
        {23, 50, x2, QString("&#191; &#161; &lt; &gt; &#171; &#187; _ &#166; &#182; &#167; _").split(' ')},
        {50, 73, x2, QString("&#163; &#162; &#165; &#164; &#168; &quot; &#180; &#184; &#181; &amp; _").split(' ')},
        {73, 98, x2, QString("&Ccedil; &Ntilde; &Oslash; &THORN; &ETH; &szlig; _ _ _ _ _").split(' ')},
        {98, 127, x2, QString("&ccedil; &ntilde; &oslash; &thorn; &eth; _ _ _ _ _ _").split(' ')},
    };
    for (Row& row : various)
        row.texts.replaceInStrings(QRegularExpression("^_$"), QString());
    QList<Row> math = {
        {0, 30, {0, 28, 56, 84, 112, 140, 168, 192, 221, 241, 267, 296, 324, 360}, letters('A')},
        {30, 56, {0, 28, 57, 88, 117, 142, 167, 193, 220, 243, 272, 299, 328, 360}, letters('N')},
        {56, 84, {0, 28, 53, 77, 101, 122, 146, 167, 193, 213, 239, 264, 288, 313}, letters('a')},
        {84, 108, {0, 28, 52, 76, 100, 124, 150, 171, 197, 225, 252, 275, 304, 330}, letters('n')},
        {108, 136, {0, 31, 60, 89, 117, 145, 173, 193, 202, 229, 257}, {"", "", "", "", "", "", "", "", "&equiv;", "&nequiv;"}},
        {136, 160, {0, 28, 51, 76, 101, 130, 160}, QString("&lt; &gt; &le; &ge; &empty; &infin;").split(' ')},
    };
    // Pages are numbered from 1, so page p is element p - 1.
    return {vowels, various, math};
}
} // namespace

class TestSpecialCharacters : public QObject {
    Q_OBJECT

private slots:
    void theCentreOfEveryCell()
    {
        int cells = 0;
        const QList<QList<Row>> all = pages();
        for (int page = 1; page <= 3; ++page) {
            for (const Row& row : all[page - 1]) {
                QCOMPARE(row.texts.size(), row.bounds.size() - 1);
                for (int i = 0; i < row.texts.size(); ++i) {
                    // Midpoints are used so that no edge rule is involved. The first cell of page
                    // 1 is probed at x = (0+37)/2 = 18 and y = (0+28)/2 = 14.
                    const int x = (row.bounds[i] + row.bounds[i + 1]) / 2;
                    const int y = (row.top + row.bottom) / 2;
                    const std::optional<QString> text = CharacterAt(page, x, y);
                    QVERIFY2(text && *text == row.texts[i], qPrintable(QString("page %1 at %2, %3").arg(page).arg(x).arg(y)));
                    ++cells;
                }
            }
        }
        // Page 1 has 7+7+8+8+10+11 = 51 cells, page 2 has 5×11 = 55, and page 3 has 4×13+10+6 =
        // 68.
        QCOMPARE(cells, 51 + 55 + 68);
    }

    void theEdgesOfTheGrid_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QString>("text");
        // Coordinate 0 is outside even though the first bound is 0, so a hit needs x and y of at
        // least 1.
        QTest::newRow("X = 0") << 1 << 0 << 10 << false << "";
        QTest::newRow("Y = 0") << 1 << 10 << 0 << false << "";
        QTest::newRow("the first cell's corner") << 1 << 1 << 1 << true << "&Agrave;";
        QTest::newRow("a lower bound belongs to the cell") << 1 << 37 << 10 << true << "&Aacute;";
        // x 36 and y 27 are the last points before the bounds 37 and 28, so they still fall in the
        // first cell.
        QTest::newRow("an upper bound does not") << 1 << 36 << 27 << true << "&Agrave;";
        // 267 is row 1's last bound, and an upper bound is outside.
        QTest::newRow("past row 1's last cell") << 1 << 267 << 10 << false << "";
        QTest::newRow("302 in row 3") << 1 << 302 << 60 << false << "";
        // Row 5's extra bounds make 267–306 its eighth cell, so 302 hits &Ucirc;, while row 3 ends
        // at 300.
        QTest::newRow("302 in row 5") << 1 << 302 << 100 << true << "&Ucirc;";
        QTest::newRow("the end of row 6") << 1 << 415 << 130 << false << "";
        QTest::newRow("below the last row") << 1 << 10 << 150 << false << "";
        // x 160 falls in 153–179, the seventh cell of row 2, which is one of the blank cells.
        QTest::newRow("a blank cell of page 2") << 2 << 160 << 30 << true << "";
        QTest::newRow("past page 2's columns") << 2 << 281 << 5 << false << "";
        QTest::newRow("page 3's first letter") << 3 << 10 << 10 << true << "<FONT FACE=\"Symbol\">A</FONT>";
        // x 195 lies in 193–202, one of row 5's blank cells. A blank cell is still a hit, with
        // empty text.
        QTest::newRow("an empty cell of row 5") << 3 << 195 << 110 << true << "";
        QTest::newRow("past row 5") << 3 << 257 << 110 << false << "";
        // Page 3's sixth row ends at y 160.
        QTest::newRow("below page 3's sixth row") << 3 << 10 << 163 << false << "";
        QTest::newRow("no such page") << 4 << 10 << 10 << false << "";
    }
    void theEdgesOfTheGrid()
    {
        QFETCH(int, page);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, inside);
        QFETCH(QString, text);
        const std::optional<QString> hit = CharacterAt(page, x, y);
        QCOMPARE(hit.has_value(), inside);
        if (inside)
            QCOMPARE(*hit, text);
    }

    void everyGlyphInsideItsPicture()
    {
        for (int page = 1; page <= 3; ++page) {
            const QRect picture(QPoint(0, 0), CharacterPictureSize(page));
            for (const CharacterCell& cell : CharacterCells(page)) {
                // Every cell must lie within the picture of its page, and a cell has a glyph
                // exactly when it has text.
                QVERIFY(picture.contains(QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top)));
                QCOMPARE(cell.glyph.isEmpty(), cell.text.isEmpty());
            }
        }
    }
};

CORVANE_TEST_MAIN(TestSpecialCharacters)
#include "test_specialcharacters.moc"
