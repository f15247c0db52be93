#pragma once
// Where the document windows go when the Window menu arranges them.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Tiling count windows over the area: horizontally, one above the other,
// each as wide as the area; otherwise side by side, each as high as it. The
// space is shared out evenly, the last windows taking the odd pixels.
QList<QRect> TileRects(int count, const QRect& area, bool horizontally);

// The places of the icons of minimised windows (their sizes given): lined
// up from the bottom-left corner of the area, left to right, a new row above
// when a row is full.
QList<QPoint> IconPlaces(const QList<QSize>& sizes, const QRect& area);
