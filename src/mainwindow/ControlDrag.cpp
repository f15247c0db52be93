/*
 * Carries a control's name through Qt drag and drop under a private MIME format. Start puts the
 * name into the drag's data, or adds it to data the caller built, shows a dotted outline under the
 * pointer and runs the drag until the button is released. AcceptDrops installs one DropFilter on
 * the target, and on its viewport for a scroll area; the filter accepts or ignores drags that
 * carry the format and, on a drop, calls the handler with the point in the target's coordinates.
 * DragBar starts such a drag on a left press, under its object name.
 */
#include "mainwindow/ControlDrag.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const QString kFormat = QStringLiteral("application/x-corvane-control");

// Watches a target's drag events; the target (not its view port) is the
// control whose coordinates the handler receives.
class DropFilter : public QObject {
public:
    DropFilter(QWidget* target, ControlDrag::Handler handler, ControlDrag::Refusal refusal)
        : QObject(target), target_(target), handler_(std::move(handler)), refusal_(std::move(refusal))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const QString source = ControlDrag::SourceOf(drag->mimeData());
            // Drags without the private format return false, so the watched widget handles them in
            // its usual way.
            if (source.isEmpty())
                return false;
            // Ignoring shows the no-drop pointer; returning true still keeps the event from the
            // widget.
            if (refusal_ && refusal_(source))
                drag->ignore();
            else
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString source = ControlDrag::SourceOf(drop->mimeData());
            if (source.isEmpty())
                return false;
            // The drop is accepted even when it is refused or has no handler, so it never falls
            // through to the widgets behind.
            drop->acceptProposedAction();
            if (handler_ && !(refusal_ && refusal_(source))) {
                auto* receiver = static_cast<QWidget*>(watched);
                // The drop position is in the receiver's coordinates, which is the viewport for a
                // scroll area; mapping through the window gives target coordinates. For a viewport
                // at (2,2) inside its frame, a drop at (10,10) reaches the handler as (12,12).
                handler_(source, target_->mapFrom(receiver->window(), receiver->mapTo(receiver->window(), drop->position().toPoint())));
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget* target_;
    ControlDrag::Handler handler_;
    ControlDrag::Refusal refusal_;
};

QPixmap outline(const QWidget* control)
{
    // The control's size is clamped to between 4×4 and 600×1200 pixels: a 1000×20 bar gives a
    // 600×20 outline.
    const QSize size = control->size().boundedTo(QSize(600, 1200)).expandedTo(QSize(4, 4));
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::darkGray, 2, Qt::DotLine));
    // The rectangle is inset by one pixel so the 2-pixel pen stays inside the pixmap.
    painter.drawRect(QRect(QPoint(1, 1), size - QSize(2, 2)));
    return pixmap;
}

} // namespace

namespace ControlDrag {

QMimeData* MimeFor(const QString& controlName)
{
    auto* data = new QMimeData;
    data->setData(kFormat, controlName.toUtf8());
    return data;
}

QString SourceOf(const QMimeData* data)
{
    return data && data->hasFormat(kFormat) ? QString::fromUtf8(data->data(kFormat)) : QString();
}

void Start(QWidget* control, const QString& controlName, QMimeData* data)
{
    // With no data given, fresh data is made; caller data without the format gets the name added,
    // and a name already there is kept.
    if (!data)
        data = MimeFor(controlName);
    else if (SourceOf(data).isEmpty())
        data->setData(kFormat, controlName.toUtf8());
    auto* drag = new QDrag(control);
    drag->setMimeData(data);
    drag->setPixmap(outline(control));
    // The hot spot is the pointer's place inside the control, so the outline stays where it was
    // grabbed.
    drag->setHotSpot(control->mapFromGlobal(QCursor::pos()));
    // Move is the default action; exec blocks until the drop or cancel.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void AcceptDrops(QWidget* target, Handler handler, Refusal refusal)
{
    auto* filter = new DropFilter(target, std::move(handler), std::move(refusal));
    target->setAcceptDrops(true);
    target->installEventFilter(filter);
    // Scroll areas receive drags on their viewport, so it too must accept drops and be watched.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(filter);
    }
}

} // namespace ControlDrag

DragBar::DragBar(const QString& name, Qt::CursorShape cursor, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setCursor(cursor);
}

void DragBar::mousePressEvent(QMouseEvent* event)
{
    // Only a left press starts a drag, and the event is accepted; other buttons go to QLabel.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        ControlDrag::Start(this, objectName());
        return;
    }
    QLabel::mousePressEvent(event);
}
