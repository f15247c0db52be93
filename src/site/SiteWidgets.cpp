/*
 * Draws and drives small site manager controls. A splitter bar follows a left-button drag with a
 * rubber band outline over its window and reports only on release. A busy indicator, while played,
 * turns a ring of twelve dots one step every 90 ms. A time slicer lets waiting events run at most
 * once per 40 ms. The bar keeps its drag in dragging_ and grab_, set by a press and cleared by
 * release, so moves without a press do nothing.
 */
#include "site/SiteWidgets.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QTimer>

// ---- splitter bar -------------------------------------------------------

SplitterBar::SplitterBar(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation)
{
    setCursor(orientation == Qt::Vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SplitterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
}

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // The press point within the bar, kept so that the outline holds the same offset from the
    // pointer.
    grab_ = event->position().toPoint();
    // Made once, on the first press, as a child of the top-level window so that it can cover the
    // neighbouring widgets.
    if (!outlineBand)
        outlineBand = new QRubberBand(QRubberBand::Rectangle, window());
    outlineBand->setGeometry(QRect(mapTo(window(), QPoint(0, 0)), size()));
    outlineBand->show();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !outlineBand)
        return;
    // A press at (3, 40) in the bar and a pointer at (300, 200) in the window put the outline's
    // corner at (297, 160).
    const QPoint topLeft = window()->mapFromGlobal(event->globalPosition().toPoint()) - grab_;
    outlineBand->move(topLeft);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    if (outlineBand)
        outlineBand->hide();
    emit Released();
    emit Dropped(event->globalPosition().toPoint());
}

// ---- busy indicator -----------------------------------------------------

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent), timer_(new QTimer(this))
{
    timer_->setInterval(90);
    connect(timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % 12;
        update();
    });
}

void BusyIndicator::Play()
{
    frame_ = 0;
    timer_->start();
    show();
}

void BusyIndicator::Stop()
{
    timer_->stop();
    hide();
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = side * 0.36;
    const qreal dot = side * 0.09;
    const QColor base = palette().color(QPalette::Highlight);
    for (int i = 0; i < 12; ++i) {
        QColor color = base;
        // The step behind the lit dot is (12 + frame_ - i) % 12, kept non-negative by the 12. Step
        // 0 is opaque; step 2 gets 0.15 + 0.85 times 10/12, about 0.86.
        color.setAlphaF(0.15 + 0.85 * ((12 + frame_ - i) % 12 == 0 ? 1.0 : 1.0 - ((12 + frame_ - i) % 12) / 12.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.save();
        painter.rotate(i * 30.0);
        painter.drawEllipse(QPointF(0, -radius), dot, dot);
        painter.restore();
    }
}

// ---- time slices --------------------------------------------------------

void TimeSlices::operator()()
{
    // Calls under 40 ms after the last slice return at once, so a loop may call this on every
    // step.
    if (timer_.elapsed() < 40)
        return;
    QApplication::processEvents();
    timer_.restart();
}
