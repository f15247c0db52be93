#pragma once
// The image-map wizard's logic as plain functions: the hotspot being drawn
// and what each click on the image does, the AREA line of a finished
// hotspot, the reading back of AREA lines for a redraw, the markup of Done,
// and the wizard's layout rules in twips.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

// The three shapes of the wizard's left column, by their index there.
enum HotspotShapeIndex : int { NoHotspotShape = -1, CircleHotspot = 0, RectangleHotspot = 1, PolygonHotspot = 2 };

struct HotspotShapeEntry {
    QString label;             // "Circle"
    QString firstInstruction;  // the instruction line while no hotspot is under way
    int code;                  // 1 circle, 2 rectangle, 3 polygon
    QString word;              // "Circle", "Rect", "Poly"
};
const HotspotShapeEntry& HotspotShapeEntryAt(int index);

// The hotspot under way and the shape chosen for it.
struct HotspotState {
    int selected = NoHotspotShape;   // the chosen entry of the left column
    // The number of the next click: 1 when no hotspot is under way; a
    // polygon with k vertices stored is at k + 1.
    int HotspotClickStep = 1;
    // (point, coordinate): coordinate 0 is X, 1 is Y, in image pixels. A
    // circle's centre is point 0 and its radius (1, 0); a rectangle's corners
    // are points 0 and 1 in click order; a polygon's vertices 0 to 6.
    std::array<std::array<int, 2>, 9> HotspotPoints{};
    int HotspotVertexIndex = 0;      // the polygon's last stored vertex
    int HotspotShapeCode = 0;        // 1 circle, 2 rectangle, 3 polygon
    QString HotspotShape;            // the quoted word: "\"Circle\"", "\"Rect\"", "\"Poly\""

    bool UnderWay() const { return HotspotClickStep != 1; }
};

// An outline drawn on the image.
struct HotspotOutline {
    enum Kind { Circle, Rectangle, Line };
    Kind kind = Line;
    QPoint a;        // the centre, the first corner, or where a line starts
    QPoint b;        // the second corner, or where a line ends
    int radius = 0;
    bool operator==(const HotspotOutline&) const = default;
};

// What a click on a shape or on the image does besides changing the state.
struct HotspotStep {
    QList<HotspotOutline> draw;
    bool openUrlDialog = false;   // the hotspot is complete: ask for its link
    QString instruction;          // the instruction line's new text ("" keeps it)
    QString message;              // a message box to show ("" for none)
};

// A click on the icon or label of shape entry `index`: refused while a
// hotspot is under way; otherwise the entry becomes the chosen one.
HotspotStep SelectHotspotShape(HotspotState& state, int index);

// A click on the image at a pixel.
HotspotStep ClickHotspotImage(HotspotState& state, QPoint click);

// The COORDS value of the complete hotspot: "120,80 35", "10,10 200,60",
// "10,10 90,10 50,70".
QString HotspotCoordinateList(const HotspotState& state);

// The AREA line of the complete hotspot, ending in CR LF, in the tag case
// (the URL and the target as typed; no TARGET when the target is empty).
QString AreaLine(const HotspotState& state, const QString& url, const QString& target, bool upperCase);

// The outlines of every hotspot in a list of AREA lines, in both tag cases;
// a line of another kind is passed over.
QList<HotspotOutline> UsemapParse(const QStringList& areaLines);

// The texts Done writes one after the other: the MAP start line, each AREA
// line, the MAP end line and the IMG line, each ending in CR LF.
QStringList ImageMapPieces(const QString& mapName, const QStringList& areaLines, const QString& imageFile,
                           QSize imageSize, bool upperCase);

// ---- The wizard's layout, in twips -------------------------------------------------

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// The window after Next: grown (never shrunk) to show the drawing surface,
// no larger than the screen, centred on it.
TwipsRect FitWizardWindow(QSize window, QSize surface, QSize screen);

// The tops of the left column's buttons, stacked from the column's foot:
// Cancel and help 150 above the foot, Done 100 above Cancel, Undo 200 above Done.
struct ColumnButtonTops {
    int cancel = 0, help = 0, done = 0, undo = 0;
};
ColumnButtonTops StackColumnButtons(int columnHeight, int cancelHeight, int helpHeight, int doneHeight, int undoHeight);

// The drawing page's width for the window's outer width.
int DrawingPageWidth(int windowWidth);
