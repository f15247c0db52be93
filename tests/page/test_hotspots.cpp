// The image-map wizard's plain logic: the hotspot clicks, the AREA lines and
// their reading back, the markup of Done and the layout rules.

#include "TestEnvironment.h"

#include "page/Hotspots.h"

// Lets a TwipsRect sit in a QVariant. Without it, windowFitting_data could not add a TwipsRect
// column and windowFitting could not QFETCH one.
Q_DECLARE_METATYPE(TwipsRect)

namespace {
// Each AREA line, and each piece of the Done markup, ends in CR LF. The expected strings below add
// it by hand.
const QString kCrLf = "\r\n";

// Gives a fresh state with one shape picked, since clicks on the image are refused until a shape
// is chosen.
HotspotState chosen(int shape)
{
    HotspotState state;
    SelectHotspotShape(state, shape);
    return state;
}

// Clicks at the points in turn; the steps in order.
QList<HotspotStep> clicks(HotspotState& state, const QList<QPoint>& points)
{
    // The state is taken by reference. A test can therefore go on clicking after this returns, or
    // read the coordinates and click step from the same state.
    QList<HotspotStep> steps;
    for (const QPoint& p : points)
        steps << ClickHotspotImage(state, p);
    return steps;
}

// A polygon edge is a Line outline between two vertices. Its radius field stays 0 because only
// circles use it.
HotspotOutline line(QPoint a, QPoint b)
{
    return {HotspotOutline::Line, a, b, 0};
}
} // namespace

// Each private slot is one test. A slot ending in _data gives the rows that the slot of the same
// name reads with QFETCH.
class TestHotspots : public QObject {
    Q_OBJECT

private slots:
    // The radius is the distance from the centre (100,100) to the second click, rounded to the
    // nearest pixel. For (109,109) that is sqrt(81+81) = 12.73, so 13. For (108,109) it is
    // sqrt(64+81) = 12.04, so 12.
    void circleRadius_data()
    {
        QTest::addColumn<QPoint>("rim");
        QTest::addColumn<int>("radius");
        QTest::newRow("12.73 rounds up") << QPoint(109, 109) << 13;
        QTest::newRow("12.04 rounds down") << QPoint(108, 109) << 12;
        QTest::newRow("on the centre") << QPoint(100, 100) << 0;
    }
    // The first click fixes the centre, draws nothing and only gives the next instruction. The
    // second click draws the whole circle and asks for the URL.
    void circleRadius()
    {
        QFETCH(QPoint, rim);
        QFETCH(int, radius);
        HotspotState state = chosen(CircleHotspot);
        const QList<HotspotStep> steps = clicks(state, {QPoint(100, 100), rim});
        QCOMPARE(steps[0].instruction, QString("Click a point on the radius of the circle to create the circle."));
        QVERIFY(steps[0].draw.isEmpty() && !steps[0].openUrlDialog);
        // A circle's outline carries its centre as both points, and its size lies in the radius
        // alone.
        QCOMPARE(steps[1].draw, QList<HotspotOutline>({{HotspotOutline::Circle, QPoint(100, 100), QPoint(100, 100), radius}}));
        QVERIFY(steps[1].openUrlDialog);
        // Finishing a hotspot puts the click step back to 1, ready for the next shape.
        QCOMPARE(state.HotspotClickStep, 1);
        // A circle is written as "x,y r", the centre followed by the radius.
        QCOMPARE(HotspotCoordinateList(state), "100,100 " + QString::number(radius));
    }

    void rectangleKeepsItsClickOrder()
    {
        // The second corner lies above and left of the first. The list keeps the clicks as given
        // and does not sort them into top-left and bottom-right.
        HotspotState state = chosen(RectangleHotspot);
        const QList<HotspotStep> steps = clicks(state, {QPoint(200, 60), QPoint(10, 10)});
        QCOMPARE(steps[0].instruction, QString("Click the lower right corner of the rectangle shape."));
        QVERIFY(steps[1].openUrlDialog);
        QCOMPARE(HotspotCoordinateList(state), QString("200,60 10,10"));
        // With upper false, the tag and attribute names come out in lower case while the URL keeps
        // its case. An empty target leaves TARGET out altogether.
        QCOMPARE(AreaLine(state, "Page.HTM", "", false),
                 "<area shape=\"rect\" coords=\"200,60 10,10\" href=\"Page.HTM\">" + kCrLf);
    }

    // A polygon closes on a click less than 4 pixels from its first vertex
    // both ways; the closing copy of the first vertex is not written.
    void polygonClosing_data()
    {
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<bool>("closed");
        // Each axis is measured on its own: (13,13) is 3 away in x and 3 in y, so it closes. The
        // three written vertices never include the closing click.
        QTest::newRow("3 right and below") << QPoint(13, 13) << "10,10 90,10 50,70" << true;
        QTest::newRow("3 left and above") << QPoint(7, 7) << "10,10 90,10 50,70" << true;
        QTest::newRow("on the vertex") << QPoint(10, 10) << "10,10 90,10 50,70" << true;
        // Exactly 4 is not less than 4, so these rows leave the polygon open. Their coordinates
        // column goes unread.
        QTest::newRow("4 to the right") << QPoint(14, 10) << "" << false;
        QTest::newRow("4 above") << QPoint(10, 6) << "" << false;
    }
    void polygonClosing()
    {
        QFETCH(QPoint, last);
        QFETCH(QString, coordinates);
        QFETCH(bool, closed);
        HotspotState state = chosen(PolygonHotspot);
        const QList<HotspotStep> steps = clicks(state, {QPoint(10, 10), QPoint(90, 10), QPoint(50, 70), last});
        QCOMPARE(steps[0].instruction, QString("Click the next vertex point of the polygon shape."));
        // Only a closing click opens the URL dialog.
        QCOMPARE(steps[3].openUrlDialog, closed);
        if (closed) {
            // On closing, the edge drawn runs from the last vertex back to the first vertex
            // (10,10), not to the point that was clicked.
            QCOMPARE(steps[3].draw, QList<HotspotOutline>({line(QPoint(50, 70), QPoint(10, 10))}));
            QCOMPARE(HotspotCoordinateList(state), coordinates);
        } else {
            QCOMPARE(steps[3].draw, QList<HotspotOutline>({line(QPoint(50, 70), last)}));
            // The click step counts the click to come. Four vertices taken means the next is the
            // fifth.
            QCOMPARE(state.HotspotClickStep, 5);
        }
    }

    void aPolygonOfOneVertex()
    {
        HotspotState state = chosen(PolygonHotspot);
        // (42,41) lies 2 and 1 pixels from (40,40), so the second click already closes the
        // polygon. The polygon is left with a single vertex.
        const QList<HotspotStep> steps = clicks(state, {QPoint(40, 40), QPoint(42, 41)});
        QVERIFY(steps[1].openUrlDialog);
        QCOMPARE(HotspotCoordinateList(state), QString("40,40"));
    }

    void sevenVerticesThenTheClosingClick()
    {
        HotspotState state = chosen(PolygonHotspot);
        QList<QPoint> vertices;
        // x runs 10, 30, ... 130, and y alternates 10 and 50; i = 3 gives (70,50). No vertex comes
        // within 4 of (10,10), so none of these clicks closes the polygon.
        for (int i = 0; i < 7; ++i)
            vertices << QPoint(10 + 20 * i, i % 2 ? 50 : 10);
        const QList<HotspotStep> steps = clicks(state, vertices);
        // Clicks two to six each add a vertex without any message or instruction.
        for (int i = 1; i < 6; ++i)
            QVERIFY(steps[i].message.isEmpty() && steps[i].instruction.isEmpty());
        QCOMPARE(steps[6].instruction, QString("The Wizard will now close the polygon."));
        QCOMPARE(steps[6].message, QString("Click on the image once more to close the polygon."));
        QVERIFY(!steps[6].openUrlDialog);
        QCOMPARE(state.HotspotClickStep, 8);
        // The eighth click closes wherever it lands.
        const HotspotStep close = ClickHotspotImage(state, QPoint(500, 500));
        QVERIFY(close.openUrlDialog);
        // The closing edge joins the seventh vertex (130,10) to the first. The point (500,500) is
        // neither drawn nor written.
        QCOMPARE(close.draw, QList<HotspotOutline>({line(vertices[6], vertices[0])}));
        QCOMPARE(HotspotCoordinateList(state), QString("10,10 30,50 50,10 70,50 90,10 110,50 130,10"));
    }

    void shapesRefusedWhileAHotspotIsUnderWay()
    {
        HotspotState state;
        // A click before any shape is chosen is refused: nothing is drawn and the click step stays
        // at 1.
        HotspotStep step = ClickHotspotImage(state, QPoint(5, 5));
        QCOMPARE(step.message, QString("Select an area shape before clicking on the image."));
        QVERIFY(step.draw.isEmpty() && state.HotspotClickStep == 1);

        step = SelectHotspotShape(state, PolygonHotspot);
        QCOMPARE(step.instruction, QString("Click the first vertex point of the polygon shape."));
        // The shape name is stored with its double quotes included.
        QCOMPARE(state.HotspotShape, QString("\"Poly\""));
        clicks(state, {QPoint(10, 10), QPoint(90, 10)});
        step = SelectHotspotShape(state, CircleHotspot);
        QCOMPARE(step.message, QString("Click the INSERT button to add the hotspot area or clear the coordinates in order "
                                       "to select a different shape."));
        // After two vertices, choosing another shape only gives the message. The polygon's
        // selection and shape code stay as they were.
        QCOMPARE(state.selected, int(PolygonHotspot));
        QCOMPARE(state.HotspotShapeCode, 3);
        // The next click goes on with the polygon.
        step = ClickHotspotImage(state, QPoint(50, 70));
        QCOMPARE(step.draw, QList<HotspotOutline>({line(QPoint(90, 10), QPoint(50, 70))}));
        QCOMPARE(state.HotspotClickStep, 4);
    }

    void areaLines_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("areaLine");
        const QList<QPoint> circle = {QPoint(120, 80), QPoint(155, 80)};
        const QList<QPoint> polygon = {QPoint(10, 10), QPoint(90, 10), QPoint(50, 70), QPoint(11, 12)};
        // The rim (155,80) lies 35 to the right of the centre (120,80), so the radius is 35. Upper
        // case writes "Circle", "Rect" and "Poly"; lower case writes every name small.
        QTest::newRow("circle, upper") << int(CircleHotspot) << circle << "map.htm" << "_top" << true
                                       << "<AREA SHAPE=\"Circle\" COORDS=\"120,80 35\" HREF=\"map.htm\" TARGET=\"_top\">";
        QTest::newRow("circle, lower") << int(CircleHotspot) << circle << "map.htm" << "_top" << false
                                       << "<area shape=\"circle\" coords=\"120,80 35\" href=\"map.htm\" target=\"_top\">";
        QTest::newRow("rectangle, no target") << int(RectangleHotspot) << QList<QPoint>{QPoint(10, 10), QPoint(200, 60)}
                                              << "http://" << "" << true
                                              << "<AREA SHAPE=\"Rect\" COORDS=\"10,10 200,60\" HREF=\"http://\">";
        // The fourth point (11,12) is within 4 of (10,10), so it closes the polygon and only three
        // vertices are written.
        QTest::newRow("polygon, lower") << int(PolygonHotspot) << polygon << "Page.HTM" << "_blank" << false
                                        << "<area shape=\"poly\" coords=\"10,10 90,10 50,70\" href=\"Page.HTM\" target=\"_blank\">";
        QTest::newRow("polygon, upper, a typed quote cannot end the attribute")
            << int(PolygonHotspot) << polygon << "a\"b.htm" << "Main \"Frame\"" << true
            << "<AREA SHAPE=\"Poly\" COORDS=\"10,10 90,10 50,70\" HREF=\"a%22b.htm\" TARGET=\"Main &quot;Frame&quot;\">";
    }
    // The line of a finished hotspot, and its outline read back from it.
    void areaLines()
    {
        QFETCH(int, shape);
        QFETCH(QList<QPoint>, points);
        QFETCH(QString, url);
        QFETCH(QString, target);
        QFETCH(bool, upper);
        QFETCH(QString, areaLine);
        HotspotState state = chosen(shape);
        QList<HotspotOutline> drawn;
        // Gathers, in click order, every outline the clicks drew.
        for (const HotspotStep& step : clicks(state, points))
            drawn << step.draw;
        const QString written = AreaLine(state, url, target, upper);
        QCOMPARE(written, areaLine + kCrLf);
        // Reading the written line back must rebuild exactly the outlines the clicks drew, in
        // order, from either letter case.
        QCOMPARE(UsemapParse({written}), drawn);
    }

    void redrawOfSeveralLines()
    {
        const QStringList lines = {"<AREA SHAPE=\"Rect\" COORDS=\"1,2 3,4\" HREF=\"a\">\r\n", "<area shape=\"default\" href=\"x\">\r\n",
                                   "<area shape=\"circle\" coords=\"5,6 7\" href=\"b\">\r\n"};
        // The default area has no coordinates and adds no outline. The upper- and lower-case lines
        // are read alike, and a rectangle keeps its two corners with radius 0.
        QCOMPARE(UsemapParse(lines), QList<HotspotOutline>({{HotspotOutline::Rectangle, QPoint(1, 2), QPoint(3, 4), 0},
                                                            {HotspotOutline::Circle, QPoint(5, 6), QPoint(5, 6), 7}}));
    }

    void theMarkupOfDone_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QString>("markup");
        const QStringList areas = {"<AREA SHAPE=\"Circle\" COORDS=\"40,40 30\" HREF=\"home.htm\">\r\n",
                                   "<AREA SHAPE=\"Rect\" COORDS=\"100,10 190,70\" HREF=\"news.htm\" TARGET=\"_top\">\r\n"};
        // The MAP is named "nav" and the image points at it as "#nav". The area lines go in
        // unchanged between MAP and /MAP.
        QTest::newRow("upper") << true << areas
                               << "<MAP NAME=\"nav\">\r\n" + areas.join("")
                                      + "</MAP>\r\n<IMG SRC=\"images/top.gif\" WIDTH=\"200\" HEIGHT=\"80\" BORDER=\"0\" USEMAP=\"#nav\">\r\n";
        // With no hotspots, the MAP is still opened and closed, and upper false writes every tag
        // and attribute name in lower case.
        QTest::newRow("lower, no hotspots") << false << QStringList()
                                            << "<map name=\"nav\">\r\n</map>\r\n<img src=\"images/top.gif\" width=\"200\" "
                                               "height=\"80\" border=\"0\" usemap=\"#nav\">\r\n";
    }
    void theMarkupOfDone()
    {
        QFETCH(bool, upper);
        QFETCH(QStringList, areas);
        QFETCH(QString, markup);
        const QStringList pieces = ImageMapPieces("nav", areas, "images/top.gif", QSize(200, 80), upper);
        // Besides the area lines there are exactly three pieces.
        QCOMPARE(pieces.size(), areas.size() + 3);
        QCOMPARE(pieces.join(""), markup);
    }

    void windowFitting_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("surface");
        QTest::addColumn<TwipsRect>("fitted");
        // On a screen of 1024 by 768 pixels.
        QTest::newRow("small: same size, centred") << QSize(8730, 5460) << QSize(750, 750) << TwipsRect{3315, 3030, 8730, 5460};
        // The window grows to 11480 by 7500, and centring gives (15360-11480)/2 = 1940 and
        // (11520-7500)/2 = 2010.
        QTest::newRow("tall and wide: grows")
            << QSize(8730, 5460) << QSize(9000, 6000) << TwipsRect{1940, 2010, 11480, 7500};
        // The larger window stays 12000 by 9000 and is centred at 1680, 1260.
        QTest::newRow("never shrinks") << QSize(12000, 9000) << QSize(750, 750) << TwipsRect{1680, 1260, 12000, 9000};
        // Too large for the screen, the window is cut to the whole screen and placed at 0,0.
        QTest::newRow("larger than the screen") << QSize(8730, 5460) << QSize(18000, 13500) << TwipsRect{0, 0, 15360, 11520};
    }
    void windowFitting()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, surface);
        QFETCH(TwipsRect, fitted);
        QCOMPARE(FitWizardWindow(window, surface, QSize(15360, 11520)), fitted);
    }

    void columnButtons()
    {
        // With these numbers, cancel is at 4935, help at 4950, done at 4460 and undo at 3870. Each
        // top is counted up from the one below it.
        const ColumnButtonTops tops = StackColumnButtons(5460, 375, 360, 375, 390);
        QCOMPARE(tops.cancel, 5460 - 375 - 150);
        QCOMPARE(tops.help, 5460 - 360 - 150);
        QCOMPARE(tops.done, tops.cancel - 375 - 100);
        QCOMPARE(tops.undo, tops.done - 390 - 200);
        // A wizard window 8730 twips wide leaves a drawing page 6615 wide.
        QCOMPARE(DrawingPageWidth(8730), 6615);
    }
};

// Supplies main for this class. The moc include after it is needed because a Q_OBJECT class is
// declared in this .cpp file.
CORVANE_TEST_MAIN(TestHotspots)
#include "test_hotspots.moc"
