#pragma once
// Where the document windows go when the Window menu arranges them.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Tiling count windows over the area: horizontally, one above the other,
// each as wide as the area; otherwise side by side, each as high as it. The
// space is shared out evenly, the last windows taking the odd pixels.
QList<QRect> TileRects(int count, const QRect& area, bool horizontally);

// Cascading count windows over the area: each one step right of and below
// the one before, all of one size, the area less the steps of the cascade.
// A window is never smaller than two thirds of the area: a longer cascade
// starts again at the top-left corner.
QList<QRect> CascadeRects(int count, const QRect& area, int step);

// The places of the icons of minimised windows (their sizes given): lined
// up from the bottom-left corner of the area, left to right, a new row above
// when a row is full.
QList<QPoint> IconPlaces(const QList<QSize>& sizes, const QRect& area);

// The screen's available area for a window: the screen less the desktop's
// panels (QScreen::availableGeometry). Tests put an area of their own in
// place; an invalid rectangle gives the screen's back.
QRect AvailableArea(const QWidget& window);
void SetAvailableArea(const QRect& area);

// The wanted rectangle moved, and shrunk where it is larger than the area,
// as little as needed to lie within the area.
QRect FitIntoArea(const QRect& wanted, const QRect& area);

// A top-level window placed within the area: its frame too, once the window
// manager has framed it (the frame is known only some time after the window
// is shown; the window is then moved and shrunk once, as FitIntoArea says).
void PlaceWithinArea(QWidget& window, const QRect& wanted, const QRect& area);
