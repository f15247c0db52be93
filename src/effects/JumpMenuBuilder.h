#pragma once
// The jump menu builder: a list of menu items (text and address, kept in two
// lists side by side), the item dialog that adds or edits one item, the
// target frame and the display style. Done hands back the JumpTo script for
// the HEAD and the form for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "effects/JumpMenuCode.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

class JumpMenuBuilder : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 312;
    // The code OK built; empty until then (and after Cancel).
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    explicit JumpMenuBuilder(QWidget* parent = nullptr);

    QLabel* lblHeading = nullptr;
    QLabel* lblSubHeading = nullptr;
    QListWidget* List1 = nullptr;        // the menu items' texts
    QListWidget* List2 = nullptr;        // their addresses
    QPushButton* Command1 = nullptr;     // Add
    QPushButton* cmdEdit = nullptr;
    QPushButton* Command2 = nullptr;     // Remove
    QPushButton* Command3 = nullptr;     // Add separator
    QToolButton* cmdMoveUp = nullptr;
    QToolButton* cmdMoveDown = nullptr;
    QRadioButton* Option1[2] = {};       // drop-down, all items
    QComboBox* cboTarget = nullptr;
    QPushButton* cmdDone = nullptr;
    QPushButton* Command5 = nullptr;     // Cancel
    QPushButton* Command6 = nullptr;     // Help

    // 1 while the item dialog edits the selected item, 0 while it adds one.
    int MenuItemEditMode = 0;

    // The selected row (the same in both lists), or -1.
    int SelectedRow() const;
    void SelectRow(int row);
    int RowCount() const;
    QList<JumpMenuItem> Items() const;
    // Puts an item at a row (replacing it) or after the last row (row -1).
    void PutItem(int row, const JumpMenuItem& item, bool replace);

    void enableButtons();
    void disableButtons();

    void Command1_Click();
    void cmdEdit_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdDone_Click();

private:
    DialogArg::HandedBackCode handedBack_;
    void showItemDialog();
    void follow(QListWidget* from, QListWidget* to);
    void removeRow(int row);
    void insertRow(int row, const JumpMenuItem& item);
    JumpMenuItem itemAt(int row) const;
    void setButtons(bool enabled);

    bool syncing_ = false;
};

// The item dialog: the menu item's text and the address it leads to.
class JumpMenuItemDialog : public QDialog {
    Q_OBJECT
public:
    explicit JumpMenuItemDialog(JumpMenuBuilder& builder, QWidget* parent = nullptr);

    QLineEdit* txtMenuItem = nullptr;
    QLineEdit* txtMenuItemURL = nullptr;
    QPushButton* cmdBrowseURL = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdBrowseURL_Click();
    void cmdOK_Click();

private:
    JumpMenuBuilder& builder_;
};
