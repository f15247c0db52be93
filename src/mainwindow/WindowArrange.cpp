/*
 * Computes the rectangles and points for the Window menu's arrangements from a count or a list of
 * sizes and a screen area. The functions are pure: they keep no state and return one entry per
 * window, or none for a count of zero or below.
 */
#include "mainwindow/WindowArrange.h"

#include <algorithm>

QList<QRect> TileRects(int count, const QRect& area, bool horizontally)
{
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    const int total = horizontally ? area.height() : area.width();
    for (int i = 0; i < count; ++i) {
        // Edges at i * total / count: the pieces differ by one pixel at most.
        const int from = static_cast<int>(static_cast<long long>(total) * i / count);
        const int to = static_cast<int>(static_cast<long long>(total) * (i + 1) / count);
        if (horizontally)
            rects << QRect(area.left(), area.top() + from, area.width(), to - from);
        else
            rects << QRect(area.left() + from, area.top(), to - from, area.height());
    }
    return rects;
}

QList<QRect> CascadeRects(int count, const QRect& area, int step)
{
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    // A step below 1 becomes 1, so the division below never divides by zero.
    step = std::max(1, step);
    // The steps that leave a window two thirds of the area, across and down.
    const int deepest = 1 + std::min(area.width() / 3, area.height() / 3) / step;
    // Depth is at least 1, so the modulo below is never by zero.
    const int depth = std::max(1, std::min(count, deepest));
    const QSize size(area.width() - (depth - 1) * step, area.height() - (depth - 1) * step);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % depth) * step;
        rects << QRect(area.topLeft() + QPoint(offset, offset), size);
    }
    return rects;
}

QList<QPoint> IconPlaces(const QList<QSize>& sizes, const QRect& area)
{
    QList<QPoint> places;
    int x = area.left();
    // QRect::bottom is the last row inside the area, so starting one below it lets an icon reach
    // exactly the area's bottom edge.
    int rowBottom = area.bottom() + 1;   // the row's icons stand on this line
    int rowHeight = 0;
    for (const QSize& size : sizes) {
        // The x > left test keeps an icon wider than the area on the current row rather than
        // opening a new row it cannot fit in either.
        if (x > area.left() && x + size.width() > area.right() + 1) {
            x = area.left();
            // The next row stands on the tallest icon of the finished row.
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        places << QPoint(x, rowBottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    return places;
}
