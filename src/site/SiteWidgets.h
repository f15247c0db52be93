#pragma once
// Small controls of the site manager: the splitter bar that is moved by drag
// and drop, the busy indicator that plays while a search works, and the
// time slicing that lets the window repaint during a long pass.

#include <QElapsedTimer>
#include <QWidget>

class QRubberBand;
class QTimer;

// A bar that the user drags: an outline of it follows the mouse, and the
// drop point (in global coordinates) is reported when the button is released.
class SplitterBar : public QWidget {
    Q_OBJECT
public:
    SplitterBar(Qt::Orientation orientation, QWidget* parent);

signals:
    void Dropped(const QPoint& globalPosition);
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::Orientation orientation_;
    QRubberBand* outlineBand = nullptr;
    QPoint grab_;
    bool dragging_ = false;
};

// A spinning ring of dots that shows that a search is working.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* parent = nullptr);
    void Play();
    void Stop();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_ = nullptr;
    int frame_ = 0;
};

// Lets the event loop run now and then during a long pass: at most once
// every few tens of milliseconds, so that the window repaints, without
// paying for it on every step.
class TimeSlices {
public:
    TimeSlices() { timer_.start(); }
    void operator()();

private:
    QElapsedTimer timer_;
};
