#pragma once
// Controls of the main window that are dragged as a whole and dropped on
// other controls: the side bar's splitter bars, the error pane's title, the
// side bar itself, and files of the file list (dragged under the name
// "Label1"). A press on such a control starts the drag at once; the control
// under the pointer when the button is released receives the dragged
// control's name and the drop point.
//
// A drop target is given a handler; targets without one take the drop and do
// nothing, so that a drop never falls through to the control behind them.

#include <QLabel>
#include <QPoint>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace ControlDrag {

// The data of a drag: the dragged control's name under our own format.
QMimeData* MimeFor(const QString& controlName);
// The dragged control's name, or "" for data from anywhere else.
QString SourceOf(const QMimeData* data);

// Drags the control: its outline follows the pointer until the button is released.
void Start(QWidget* control, const QString& controlName, QMimeData* data = nullptr);

// The receiving control's handler: the dragged control's name and the drop
// point in pixels from the receiving control's top-left corner.
using Handler = std::function<void(const QString& source, QPoint point)>;
// Which dragged controls a target refuses while they move over it (the
// no-drop pointer shows and a release there does nothing).
using Refusal = std::function<bool(const QString& source)>;

// Makes the widget (its view port, for a scrolling widget) a drop target of
// dragged controls; an empty handler takes every drop and does nothing.
void AcceptDrops(QWidget* target, Handler handler, Refusal refusal = {});

} // namespace ControlDrag

// A bar or title that is dragged by a press of the left button, with the
// pointer that shows over it.
class DragBar : public QLabel {
    Q_OBJECT
public:
    DragBar(const QString& name, Qt::CursorShape cursor, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
