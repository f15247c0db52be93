#include "mainwindow/WindowArrange.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
QRect& areaOverride()
{
    static QRect area;
    return area;
}

// Waits for the window's frame: at its first move or resize with a frame, or
// at its first show when it has one already, the frame is brought within the
// area; the watch ends then, or after a few seconds without a frame.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const QRect& area)
        : QObject(&window), window_(&window), area_(area)
    {
        clock_.start();
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != window_ || (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show))
            return false;
        if (clock_.elapsed() > 5000) {
            deleteLater();
            return false;
        }
        const QRect frame = window_->frameGeometry();
        const QRect client = window_->geometry();
        if (frame == client)
            return false;   // not framed yet
        const QRect fitted = FitIntoArea(frame, area_);
        if (fitted != frame) {
            const QSize decoration = frame.size() - client.size();
            window_->resize(fitted.size() - decoration);
            window_->move(fitted.topLeft());
        }
        window_->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QRect area_;
    QElapsedTimer clock_;
};
} // namespace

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
    step = std::max(1, step);
    // The steps that leave a window two thirds of the area, across and down.
    const int deepest = 1 + std::min(area.width() / 3, area.height() / 3) / step;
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
    int rowBottom = area.bottom() + 1;   // the row's icons stand on this line
    int rowHeight = 0;
    for (const QSize& size : sizes) {
        if (x > area.left() && x + size.width() > area.right() + 1) {
            x = area.left();
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        places << QPoint(x, rowBottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    return places;
}

QRect AvailableArea(const QWidget& window)
{
    if (areaOverride().isValid())
        return areaOverride();
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void SetAvailableArea(const QRect& area)
{
    areaOverride() = area;
}

QRect FitIntoArea(const QRect& wanted, const QRect& area)
{
    if (!area.isValid())
        return wanted;
    const QSize size(std::min(wanted.width(), area.width()), std::min(wanted.height(), area.height()));
    const int left = std::clamp(wanted.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

void PlaceWithinArea(QWidget& window, const QRect& wanted, const QRect& area)
{
    // The frame known now (none before the window is first shown) counts at once.
    const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    const QRect fitted = FitIntoArea(QRect(wanted.topLeft(), wanted.size().grownBy(frame)), area);
    window.resize(fitted.size().shrunkBy(frame));
    window.move(fitted.topLeft());
    new FrameWatch(window, area);
}
