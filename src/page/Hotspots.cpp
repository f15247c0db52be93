/*
 * Implements the image-map wizard as plain functions over a HotspotState that the caller owns and
 * passes into every call. SelectHotspotShape fixes the shape. Each ClickHotspotImage call then
 * stores a point, advances HotspotClickStep, returns the outlines to draw, and sets openUrlDialog
 * once the hotspot is complete. HotspotCoordinateList and AreaLine read that same state to write
 * the hotspot's AREA line. UsemapParse reads such lines back into outlines, and ImageMapPieces
 * wraps them in MAP and IMG markup. The last three functions only do integer arithmetic on twip
 * sizes for the wizard's window and left column.
 */
#include "page/Hotspots.h"

#include "core/Insertion.h"
#include "core/LineBreaks.h"
#include "editor/EditTag.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Reads slot `index` of HotspotPoints as a QPoint; the index must lie in 0 to 8, the array's size,
// since operator[] does no bounds check.
QPoint pointAt(const HotspotState& s, int index)
{
    return QPoint(s.HotspotPoints[size_t(index)][0], s.HotspotPoints[size_t(index)][1]);
}

void store(HotspotState& s, int index, QPoint p)
{
    s.HotspotPoints[size_t(index)] = {p.x(), p.y()};
}

HotspotOutline line(QPoint from, QPoint to)
{
    return {HotspotOutline::Line, from, to, 0};
}

QString pair(QPoint p)
{
    return QString::number(p.x()) + u',' + QString::number(p.y());
}
} // namespace

const HotspotShapeEntry& HotspotShapeEntryAt(int index)
{
    static const HotspotShapeEntry entries[] = {
        {u"Circle"_s, u"Click the center point of the circle shape."_s, 1, u"Circle"_s},
        {u"Rectangle"_s, u"Click the top left corner of the rectangle shape."_s, 2, u"Rect"_s},
        {u"Polygon"_s, u"Click the first vertex point of the polygon shape."_s, 3, u"Poly"_s},
    };
    // An index outside 0 to 2, such as NoHotspotShape (-1), falls back to the circle entry instead
    // of reading past the table.
    return entries[index < 0 || index > 2 ? 0 : index];
}

HotspotStep SelectHotspotShape(HotspotState& state, int index)
{
    HotspotStep step;
    // A shape change is refused while any point of a hotspot is stored, because the stored points
    // only make sense for the shape they were clicked for.
    if (state.UnderWay()) {
        step.message = u"Click the INSERT button to add the hotspot area or clear the coordinates in order to select a "
                       "different shape."_s;
        return step;
    }
    const HotspotShapeEntry& entry = HotspotShapeEntryAt(index);
    state.selected = index;
    state.HotspotShapeCode = entry.code;
    // The word is stored with its quotes: Rect becomes "\"Rect\"". HotspotCoordinateList compares
    // against this quoted form, and AreaLine writes it as the SHAPE value.
    state.HotspotShape = u'"' + entry.word + u'"';
    step.instruction = entry.firstInstruction;
    return step;
}

HotspotStep ClickHotspotImage(HotspotState& state, QPoint click)
{
    HotspotStep step;
    if (state.selected == NoHotspotShape) {
        step.message = u"Select an area shape before clicking on the image."_s;
        return step;
    }
    int& clickStep = state.HotspotClickStep;
    // HotspotShapeCode picks the branch. Every branch leaves clickStep at 2 or more while a
    // hotspot is partly drawn, so UnderWay() blocks shape changes until then.
    switch (state.HotspotShapeCode) {
    case 1:   // circle: the centre, then a point on the rim
        if (clickStep == 1) {
            store(state, 0, click);
            clickStep = 2;
            step.instruction = u"Click a point on the radius of the circle to create the circle."_s;
        } else {
            const QPoint centre = pointAt(state, 0);
            const double dx = click.x() - centre.x();
            const double dy = click.y() - centre.y();
            // The radius is the rounded distance from the centre: centre (100,100) and a rim click
            // at (103,104) give sqrt(9 + 16) = 5.
            const int radius = static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
            // The radius goes into the X slot of point 1, where HotspotCoordinateList reads it;
            // point 1's Y slot is left unused.
            state.HotspotPoints[1][0] = radius;
            step.draw << HotspotOutline{HotspotOutline::Circle, centre, centre, radius};
            // Circle and rectangle go back to step 1 as soon as they are complete, so UnderWay()
            // turns false.
            clickStep = 1;
            step.openUrlDialog = true;
        }
        break;
    case 2:   // rectangle: two opposite corners, kept in click order
        if (clickStep == 1) {
            store(state, 0, click);
            clickStep = 2;
            step.instruction = u"Click the lower right corner of the rectangle shape."_s;
        } else {
            store(state, 1, click);
            // The corners are not reordered, so clicking the lower right corner first makes point
            // 0 the larger corner in both the outline and COORDS.
            step.draw << HotspotOutline{HotspotOutline::Rectangle, pointAt(state, 0), click, 0};
            clickStep = 1;
            step.openUrlDialog = true;
        }
        break;
    case 3:   // polygon: up to seven vertices, closed near the first or by an eighth click
        if (clickStep == 1) {
            store(state, 0, click);
            state.HotspotVertexIndex = 0;
            clickStep = 2;
            step.instruction = u"Click the next vertex point of the polygon shape."_s;
        } else if (clickStep < 8) {
            // HotspotVertexIndex counts the stored vertices after the first. At clickStep k it
            // becomes k - 1, so n runs from 1 to 6.
            const int n = ++state.HotspotVertexIndex;
            const QPoint first = pointAt(state, 0);
            // A click within 3 pixels of the first vertex on both axes closes the polygon. The
            // first vertex is copied into slot n only to draw the closing line. clickStep is not
            // advanced, so HotspotCoordinateList leaves that copy out.
            if (std::abs(click.x() - first.x()) < 4 && std::abs(click.y() - first.y()) < 4) {
                store(state, n, first);
                step.draw << line(pointAt(state, n - 1), first);
                step.openUrlDialog = true;   // the vertices are 0 to clickStep - 2
            } else {
                store(state, n, click);
                step.draw << line(pointAt(state, n - 1), click);
                // The seventh vertex is stored at clickStep 7 in slot 6. After it no further
                // vertex is taken, and the user is told that the next click only closes the shape.
                if (clickStep == 7) {
                    step.instruction = u"The Wizard will now close the polygon."_s;
                    step.message = u"Click on the image once more to close the polygon."_s;
                }
                ++clickStep;
            }
        } else {
            // At clickStep 8 the click position is ignored; the line from vertex 6 back to vertex
            // 0 closes the seven-vertex polygon.
            step.draw << line(pointAt(state, 6), pointAt(state, 0));
            step.openUrlDialog = true;
        }
        break;
    // A shape code other than 1 to 3 leaves the state untouched and returns an empty step.
    default: break;
    }
    return step;
}

QString HotspotCoordinateList(const HotspotState& state)
{
    // The shape is matched by its quoted word. Any other value, including an empty one, is written
    // as a polygon.
    if (state.HotspotShape == u"\"Circle\""_s)
        return pair(pointAt(state, 0)) + u' ' + QString::number(state.HotspotPoints[1][0]);
    if (state.HotspotShape == u"\"Rect\""_s)
        return pair(pointAt(state, 0)) + u' ' + pair(pointAt(state, 1));
    QStringList pairs;
    // Slots 0 to clickStep - 2 are listed: a polygon closed near its first vertex at clickStep 4
    // gives the three pairs in slots 0, 1 and 2. The bound 9 keeps i inside HotspotPoints.
    for (int i = 0; i <= state.HotspotClickStep - 2 && i < 9; ++i)
        pairs << pair(pointAt(state, i));
    return pairs.join(u' ');
}

QString AreaLine(const HotspotState& state, const QString& url, const QString& target, bool upperCase)
{
    const QString shapeAndCoords = state.HotspotShape + u" COORDS=\""_s + HotspotCoordinateList(state) + u'"';
    // In lower case both the shape word and the COORDS text are lowered. This changes only the
    // shape, since the coordinates are digits, commas and spaces: "Rect" becomes "rect". The URL
    // and the target keep their case either way.
    QString result = upperCase ? u"<AREA SHAPE="_s + shapeAndCoords : u"<area shape="_s + shapeAndCoords.toLower();
    // HREF is written even for an empty URL; TARGET is written only when a target is given.
    result += (upperCase ? u" HREF=\""_s : u" href=\""_s) + QuotedAttributeValue(u"href", url) + u'"';
    if (!target.isEmpty())
        result += (upperCase ? u" TARGET=\""_s : u" target=\""_s) + QuotedAttributeValue(u"target", target) + u'"';
    return result + u'>' + kCrLf;
}

QList<HotspotOutline> UsemapParse(const QStringList& areaLines)
{
    static const QRegularExpression separators(u"[\\s,]+"_s);
    QList<HotspotOutline> outlines;
    for (const QString& areaLine : areaLines) {
        // Only the first four letters of SHAPE are compared, after lowering, so Circle, CIRC and
        // circle all give circ, and Rectangle gives rect.
        const QString kind = ParseTag(areaLine, u"SHAPE"_s).left(4).toLower();
        QList<int> n;
        // COORDS is split on any run of whitespace and commas. A piece that is not a number
        // becomes 0 through toInt.
        for (const QString& number : ParseTag(areaLine, u"COORDS"_s).split(separators, Qt::SkipEmptyParts))
            n << number.toInt();
        // Each shape needs a minimum count of numbers: 3 for a circle, 4 for a rectangle, 2 for a
        // polygon. Extra numbers are ignored, and a shorter list drops that AREA line.
        if (kind == u"circ"_s && n.size() >= 3) {
            outlines << HotspotOutline{HotspotOutline::Circle, QPoint(n[0], n[1]), QPoint(n[0], n[1]), n[2]};
        } else if (kind == u"rect"_s && n.size() >= 4) {
            outlines << HotspotOutline{HotspotOutline::Rectangle, QPoint(n[0], n[1]), QPoint(n[2], n[3]), 0};
        } else if (kind == u"poly"_s && n.size() >= 2) {
            QList<QPoint> points;
            // The numbers are paired into at most nine points; an odd last number is dropped.
            for (qsizetype i = 0; i + 1 < n.size() && points.size() < 9; i += 2)
                points << QPoint(n[i], n[i + 1]);
            for (qsizetype i = 0; i < points.size(); ++i)
                outlines << line(points[i], points[(i + 1) % points.size()]);
        }
    }
    return outlines;
}

QStringList ImageMapPieces(const QString& mapName, const QStringList& areaLines, const QString& imageFile, QSize imageSize,
                           bool upperCase)
{
    QStringList pieces;
    // The pieces come in document order: the MAP start, the AREA lines as given, the MAP end, then
    // the IMG that refers to the map.
    pieces << (upperCase ? u"<MAP NAME=\""_s : u"<map name=\""_s) + QuotedAttributeValue(u"name", mapName) + u"\">"_s
            + kCrLf;
    pieces << areaLines;
    pieces << (upperCase ? u"</MAP>"_s : u"</map>"_s) + kCrLf;
    const auto attribute = [upperCase](const QString& name, const QString& value) {
        // Only the attribute name follows the tag case. The value is quoted under the lower-case
        // name in both cases.
        return u' ' + (upperCase ? name.toUpper() : name) + u"=\""_s + QuotedAttributeValue(name, value) + u'"';
    };
    pieces << (upperCase ? u"<IMG"_s : u"<img"_s) + attribute(u"src"_s, imageFile)
            + attribute(u"width"_s, QString::number(imageSize.width()))
            + attribute(u"height"_s, QString::number(imageSize.height())) + attribute(u"border"_s, u"0"_s)
            + attribute(u"usemap"_s, u'#' + mapName) + u'>' + kCrLf;
    return pieces;
}

TwipsRect FitWizardWindow(QSize window, QSize surface, QSize screen)
{
    int width = window.width();
    int height = window.height();
    // 1000 twips of height and 2280 of width are kept beside the surface; a window that lacks them
    // grows to fit, plus 500 and 200. For example, window 6000x4000 and surface 5000x3500 on a
    // 15360x11520 screen become 7480x5000 at (3940, 3260).
    if (height - 1000 < surface.height())
        height = 1000 + surface.height() + 500;
    if (width - 2280 < surface.width())
        width = 2280 + surface.width() + 200;
    // Clamping comes after growing, so a surface too large for the screen gives a window of the
    // screen's size at (0, 0).
    if (width > screen.width())
        width = screen.width();
    if (height > screen.height())
        height = screen.height();
    return {(screen.width() - width) / 2, (screen.height() - height) / 2, width, height};
}

ColumnButtonTops StackColumnButtons(int columnHeight, int cancelHeight, int helpHeight, int doneHeight, int undoHeight)
{
    ColumnButtonTops tops;
    // Tops are measured from the column's top. In a 6000-twip column with 375-twip buttons, Cancel
    // sits at 5475, Done at 5000 and Undo at 4425. A short column can give negative tops.
    tops.cancel = columnHeight - cancelHeight - 150;
    tops.help = columnHeight - helpHeight - 150;
    tops.done = tops.cancel - doneHeight - 100;
    tops.undo = tops.done - undoHeight - 200;
    return tops;
}

int DrawingPageWidth(int windowWidth)
{
    // The page gets what the window leaves after 2040 twips and a further 75; a 9000-twip window
    // gives 6885.
    return windowWidth - 2040 - 75;
}
