#pragma once
// Steps a test takes inside a modal dialog handed to it by ScriptedUi: show
// the dialog so that keys reach it and wait until it is active, click its
// controls in their middle, tick boxes, type into the widget that has the
// focus, and save a picture of it. (The finding of controls, the focus and
// the pictures are GuiDriver's.)

#include "GuiDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace Steps {

using Gui::child;
using Gui::focused;
using Gui::focusedName;

// Shows the dialog and makes it the active window.
inline bool show(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog) && QApplication::activeWindow() == &dialog;
}

// A click in the middle of a widget.
inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A click on the box of a check box or radio button.
inline void tick(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Types into the widget that has the focus.
inline void type(const QString& text)
{
    QTest::keyClicks(focused(), text);
}

// Clicks into a text box, selects what it holds and types over it.
inline void typeInto(QWidget* box, const QString& text)
{
    click(box);
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(focused(), Qt::Key_Delete);
    else
        type(text);
}

template <typename T = QWidget>
void typeInto(const QObject& parent, const QString& name, const QString& text)
{
    typeInto(child<T>(parent, name), text);
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(focused(), key, modifiers);
}

// Opens a drop-down list with a click and picks the item with the text by
// keyboard in the list that opens.
inline bool choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    click(combo);
    QAbstractItemView* view = combo->view();
    if (!view->isVisible())
        return false;
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    return combo->currentIndex() == index;
}

// Saves a picture of the widget for a person to look at (see Gui::grab).
inline void grab(QWidget& widget, const QString& name)
{
    Gui::grab(&widget, name);
}

} // namespace Steps
