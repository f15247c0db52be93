#include "core/ScreenArea.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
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

void FitWindowIntoScreen(QWidget& window)
{
    const QRect area = AvailableArea(window);
    if (!area.isValid() || !window.isWindow())
        return;
    if (window.testAttribute(Qt::WA_Moved) || window.isVisible()) {
        PlaceWithinArea(window, window.geometry(), area);
        return;
    }
    // A size never set is made at the first show, from the layout.
    if (window.testAttribute(Qt::WA_Resized)) {
        const QSize fitted = window.size().boundedTo(area.size());
        if (fitted != window.size())
            window.resize(fitted);
    }
    new FrameWatch(window, area);
}

QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    static const QString breaksAfter = QStringLiteral("/\\?&=-. ");
    // The line's width is summed from its characters' advances, and taken
    // as drawn only near the edge, so that a long text costs little.
    const QFontMetricsF advances(metrics);
    const qreal nearEdge = width - 4.0 * advances.averageCharWidth();
    QString wrapped;
    wrapped.reserve(text.size() + text.size() / 16);
    qsizetype lineStart = 0;   // in wrapped
    qreal lineWidth = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is one character.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        if (character == u"\n") {
            wrapped += u'\n';
            lineStart = wrapped.size();
            lineWidth = 0;
            continue;
        }
        lineWidth += advances.horizontalAdvance(character);
        if (lineWidth > nearEdge && wrapped.size() > lineStart
            && metrics.horizontalAdvance(QStringView(wrapped).mid(lineStart).toString() + character) > width) {
            // Back to a break of the line's second half, when it has one.
            qsizetype cut = wrapped.size();
            const qsizetype half = lineStart + (wrapped.size() - lineStart) / 2;
            for (qsizetype at = wrapped.size() - 1; at >= half && at > lineStart; --at)
                if (breaksAfter.contains(wrapped[at - 1])) {
                    cut = at;
                    break;
                }
            wrapped.insert(cut, u'\n');
            lineStart = cut + 1;
            lineWidth = advances.horizontalAdvance(QStringView(wrapped).mid(lineStart).toString() + character);
        }
        wrapped += character;
    }
    return wrapped;
}

void ShowTipWithinScreen(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect)
{
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen && widget)
        screen = widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        QToolTip::showText(globalPos, text, widget, rect);
        return;
    }
    // The tip's label draws a margin and a frame round its text.
    const QStyle* style = widget ? widget->style() : nullptr;
    const int frame = style ? style->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, widget) : 2;
    const int room = screen->availableGeometry().width() - 2 * (frame + 1) - 2 * frame - 16;
    QToolTip::showText(globalPos, WrapToWidth(text, QFontMetrics(QToolTip::font()), std::max(room, 1)), widget, rect);
}
