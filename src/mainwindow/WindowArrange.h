#pragma once
// Where the document windows go when the Window menu arranges them.

#include "core/ScreenArea.h"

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

