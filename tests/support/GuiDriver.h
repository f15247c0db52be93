#pragma once
// Drives our windows as a user does: the dialog is shown and
// made active, clicks land on widgets, keys go to the widget with the focus.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace Gui {

inline void showActive(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.activateWindow();
    QCoreApplication::processEvents();
}

// A message box of the window system's own showed, took the keys and
// closed, as ScriptedUi::afterMessage may play it: no window is active then,
// as a window manager leaves it for a moment, until one is activated.
inline void messageBoxShownAndClosed()
{
    QDialog box;
    box.show();
    box.activateWindow();
    QApplication::setActiveWindow(&box);
    QCoreApplication::processEvents();
}

// A dialog has closed: the window under it is active again. (A window
// manager does this; the offscreen platform leaves no window active.)
inline void closedOver(QDialog& dialog)
{
    if (QWidget* under = dialog.parentWidget()) {
        QApplication::setActiveWindow(under->window());
        QCoreApplication::processEvents();
    }
}

// A click where it reaches the control: on the box of a check box or option
// button, in the middle of anything else.
inline void clickAt(QWidget* widget, QPoint point)
{
    // The click goes to the innermost widget under the point, as a real one does.
    if (QWidget* child = widget->childAt(point)) {
        point = child->mapFrom(widget, point);
        widget = child;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

inline void click(QWidget* widget)
{
    QPoint point = widget->rect().center();
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        point = QPoint(8, widget->height() / 2);
    clickAt(widget, point);
}

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

// Whether the control that has the focus shows a focus mark: it looks
// otherwise once Tab has taken the focus on. Shift+Tab brings the focus back.
inline bool focusShowsItsMark()
{
    QWidget* control = focused();
    if (!control)
        return false;
    const QImage withFocus = control->grab().toImage();
    QTest::keyClick(control, Qt::Key_Tab);
    if (focused() == control)
        return false;
    const QImage without = control->grab().toImage();
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    return focused() == control && withFocus != without;
}

// The object name of the widget that has the focus ("" when none has).
inline QString focusedName()
{
    return focused() ? focused()->objectName() : QString();
}

// The same, where the unnamed text box of an editable list stands for the list.
inline QString focusedControlName()
{
    QWidget* widget = focused();
    if (!widget)
        return QString();
    return widget->objectName().isEmpty() && widget->parentWidget() ? widget->parentWidget()->objectName()
                                                                     : widget->objectName();
}

// A control of a window found by its object name; a test cannot go on without it.
template <typename T = QWidget>
T* child(const QObject& parent, const QString& name)
{
    T* widget = parent.findChild<T*>(name);
    if (!widget)
        qFatal("no child %s of %s", qPrintable(name), qPrintable(parent.objectName()));
    return widget;
}

// Clicks the tab of a tab strip as a user does.
inline void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCoreApplication::processEvents();
}

// Clicks into a text box (or an editable combo box), selects what it holds
// and types the text over it.
inline void typeInto(QWidget* box, const QString& text)
{
    click(box);
    QWidget* target = focused();
    if (!target)
        return;
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        QTest::keyClicks(target, text);
}

// Types into the box that has the focus.
inline void typeHere(const QString& text)
{
    if (QWidget* target = focused())
        QTest::keyClicks(target, text);
}

// Opens a drop-down list with a click and picks the entry with the keys.
inline bool choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    // An editable box opens its list from the arrow at its right end.
    if (combo->isEditable())
        QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 6, combo->height() / 2));
    else
        QTest::mouseClick(combo, Qt::LeftButton);
    QWidget* popup = focused();
    if (!popup)
        return false;
    QTest::keyClick(popup, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The offscreen platform does not hand the activation back when a
    // pop-up closes, as a window manager does.
    if (QApplication::activeWindow() != combo->window())
        QApplication::setActiveWindow(combo->window());
    return combo->currentIndex() == index;
}

inline QPoint rowPoint(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
}

inline void clickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(list, row));
}

inline void doubleClickRow(QListWidget* list, int row)
{
    const QPoint point = rowPoint(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// Moves a scroll bar to a value with clicks on its arrows, as a user does.
inline bool scrollTo(QScrollBar* bar, int value)
{
    for (int clicks = 0; bar->value() != value && clicks < 10000; ++clicks) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        if (bar->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        const auto arrow = bar->value() < value ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
        const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    return bar->value() == value;
}

// Saves a picture of the widget into the folder named by CORVANE_SHOTS, when
// it is set, for a person to look at.
inline void grab(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();   // pending layout requests
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// A drag released over a point of a window, delivered as the window system
// delivers it (a real drag cannot run on the offscreen platform): the
// innermost widget under the point that takes drops, or its nearest parent
// that does, receives the enter, move and drop events. Returns whether the
// drop was taken; the data stays the caller's.
inline bool dropAt(QWidget* window, QPoint point, QMimeData* data)
{
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    while (target && !target->acceptDrops() && !target->isWindow())
        target = target->parentWidget();
    if (!target || !target->acceptDrops())
        return false;
    const QPointF local = target->mapFrom(window, point);
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(local.toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(local.toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    }
    QDropEvent drop(local, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// The same at a point of a widget.
inline bool dropOn(QWidget* widget, QPoint point, QMimeData* data)
{
    return dropAt(widget->window(), widget->mapTo(widget->window(), point), data);
}

// Clicks an item, found by its object name, of a pop-up menu on screen; an
// item of a submenu is reached by a click on the submenu first. The window
// the menu belongs to is active again afterwards, as a window manager makes it.
inline bool chooseMenuItem(QMenu* menu, const QString& name)
{
    if (!menu || !menu->isVisible())
        return false;
    // The window the menu was opened over, unless the command closed it.
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const auto holds = [&name](const QMenu* submenu) {
        for (const QAction* item : submenu->actions())
            if (item->objectName() == name)
                return true;
        return false;
    };
    for (QAction* action : menu->actions()) {
        QMenu* submenu = action->menu();
        const bool inSubmenu = submenu && holds(submenu);
        if (action->objectName() != name && !inSubmenu)
            continue;
        const QPoint point = menu->actionGeometry(action).center();
        if (inSubmenu) {
            // The pointer resting on the submenu's item opens it.
            QTest::mouseMove(menu, point);
            for (int wait = 0; wait < 100 && !submenu->isVisible(); ++wait)
                QTest::qWait(10);
            return chooseMenuItem(submenu, name);
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, point);
        if (owner && QApplication::activeWindow() != owner)
            QApplication::setActiveWindow(owner);
        return true;
    }
    return false;
}

} // namespace Gui

