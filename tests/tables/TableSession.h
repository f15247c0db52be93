#pragma once
// A running main window for the table tests, and the user's path through the
// table wizard into the grid editor: Insert > Table > Table Wizard, counts
// typed into the wizard's focused boxes, the step buttons clicked.

#include "GuiDriver.h"
#include "MainWindowSession.h"

#include "core/DialogNames.h"
#include "core/SettingsStore.h"
#include "tables/TableGridEditor.h"
#include "tables/TableModel.h"
#include "tables/TableWizard.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QToolBar>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

inline ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Shows a dialog that a scripted handler received and makes it the active
// window, so that keys reach the widget that has the focus.
inline bool activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Types into the focused widget, key by key: a key may move the focus.
inline void type(const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
}

// A click on a button; check boxes and option buttons are clicked on their box.
inline void click(QAbstractButton* button)
{
    if (button->isCheckable() && !qobject_cast<QPushButton*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Goes through the four-step wizard: rows and columns typed on step 1, then
// "Next" on every step, the extra step given the window on the way.
inline void fillFourStepWizard(TableWizard& wizard, const QString& rows, const QString& cols,
                               const std::function<void(TableWizard&)>& extra = {})
{
    type(rows);
    pressKey(Qt::Key_Tab);
    // Past the up-down arrows (no focus of their own) to the columns box.
    type(cols);
    click(Gui::child<QPushButton>(wizard, TableWizard::StepOneNextButton));
    if (extra)
        extra(wizard);
    if (wizard.CurrentStep() == 2)
        click(Gui::child<QPushButton>(wizard, TableWizard::StepTwoNextButton));
    if (wizard.CurrentStep() == 3)
        click(Gui::child<QPushButton>(wizard, TableWizard::StepThreeNextButton));
    if (wizard.CurrentStep() == 4)
        click(Gui::child<QPushButton>(wizard, TableWizard::FinishButton));
}

// The grid editor's cell grid.
inline TableGrid* cellGrid(QWidget& editor)
{
    return Gui::child<TableGrid>(editor, TableGridEditor::Grid);
}

inline QPoint cellCenter(TableGrid& grid, int row, int col)
{
    return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
}

inline void clickCell(TableGrid& grid, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cellCenter(grid, row, col));
}

inline void clickButton(TableGridEditor& table, const QString& key)
{
    QWidget* button = Gui::child<QToolBar>(table, TableGridEditor::Toolbar)->widgetForAction(table.Button(key));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses an item of a drop-down list with the keyboard, as a user does.
inline void chooseItem(QComboBox* combo, const QString& text)
{
    combo->setFocus();
    const int index = combo->findText(text);
    combo->showPopup();
    QTest::keyClick(combo->view(), Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
}

class TableSession {
public:
    MainWindowSession session;

    DocumentWindow& start()
    {
        session.stop();
        TestEnvironment::current().reset();
        tableModel = TableModel{};
        session.start();
        return *session.active();
    }

    void openWizard() { session.chooseMenuItem(MenuItem::TableWizard); }

    // The wizard filled with the counts, then the grid editor handed to body;
    // the handler's result closes it (Cancel when body leaves it open).
    void designTable(const QString& rows, const QString& cols, std::function<void(TableGridEditor&)> body,
                     const std::function<void(TableWizard&)>& extra = {})
    {
        ui().onDialog(DialogName::TableWizard, [rows, cols, extra](QDialog& dialog) {
            auto& wizard = static_cast<TableWizard&>(dialog);
            if (!activate(wizard))
                return -1;
            fillFourStepWizard(wizard, rows, cols, extra);
            return wizard.result();
        });
        ui().onDialog(TableGridEditor::WindowName, [body = std::move(body)](QDialog& dialog) {
            auto& grid = static_cast<TableGridEditor&>(dialog);
            if (!activate(grid))
                return -1;
            body(grid);
            if (grid.isVisible())
                Gui::child<QPushButton>(grid, TableGridEditor::CancelButton)->click();
            return grid.result();
        });
        openWizard();
    }
};
