#pragma once
// The jump menu builder: a list of menu items (text and address, kept in two
// lists side by side), the item dialog that adds or edits one item, the
// target frame and the display style. Done hands back the JumpTo script for
// the HEAD and the form for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "effects/JumpMenuCode.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QString>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Pulldown"};
    static constexpr QLatin1StringView SubHeadingLabel{"lblSubHeading"};
    static constexpr QLatin1StringView ItemTextList{"List1"};
    static constexpr QLatin1StringView ItemAddressList{"List2"};
    static constexpr QLatin1StringView MoveUpButton{"cmdMoveUp"};
    static constexpr QLatin1StringView MoveDownButton{"cmdMoveDown"};
    static constexpr QLatin1StringView AddItemButton{"Command1"};
    static constexpr QLatin1StringView EditItemButton{"cmdEdit"};
    static constexpr QLatin1StringView RemoveItemButton{"Command2"};
    static constexpr QLatin1StringView AddSeparatorButton{"Command3"};
    static constexpr QLatin1StringView PropertiesFrame{"Frame1"};
    static constexpr QLatin1StringView TargetBox{"cboTarget"};
    static constexpr QLatin1StringView DoneButton{"cmdDone"};
    static constexpr QLatin1StringView CancelButton{"Command5"};
    static constexpr QLatin1StringView HelpButton{"Command6"};
    // The display options: as a drop-down menu (0), all items (1).
    static QString DisplayOption(int i) { return QStringLiteral("Option1(%1)").arg(i); }

    static constexpr int kHelpTopic = 312;
    // The code OK built; empty until then (and after Cancel).
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    explicit JumpMenuBuilder(QWidget* parent = nullptr);

    // 1 while the item dialog edits the selected item, 0 while it adds one.
    int MenuItemEditMode() const { return itemEditMode_; }

    // The selected row (the same in both lists), or -1.
    int SelectedRow() const;
    void SelectRow(int row);
    int RowCount() const;
    QList<JumpMenuItem> Items() const;
    // Puts an item at a row (replacing it) or after the last row (row -1).
    void PutItem(int row, const JumpMenuItem& item, bool replace);

    void enableButtons();
    void disableButtons();

    // Edit and Remove, which refuse with a message on an empty list.
    void editMenuItem();
    void removeMenuItem();

private:
    void addMenuItem();
    void addSeparator();
    void moveItemUp();
    void moveItemDown();
    void finishMenu();
    void showItemDialog();
    void follow(QListWidget* from, QListWidget* to);
    void removeRow(int row);
    void insertRow(int row, const JumpMenuItem& item);
    JumpMenuItem itemAt(int row) const;
    void setButtons(bool enabled);

    QLabel* headingLabel = nullptr;
    QLabel* subHeadingLabel = nullptr;
    QListWidget* itemTextList = nullptr;   // the menu items' texts
    QListWidget* itemAddressList = nullptr;   // their addresses
    QPushButton* addItemButton = nullptr;
    QPushButton* editItemButton = nullptr;
    QPushButton* removeItemButton = nullptr;
    QPushButton* addSeparatorButton = nullptr;
    QToolButton* moveUpButton = nullptr;
    QToolButton* moveDownButton = nullptr;
    QRadioButton* displayOptions[2] = {};   // drop-down, all items
    QComboBox* targetBox = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    DialogArg::HandedBackCode handedBack_;
    int itemEditMode_ = 0;
    bool syncing_ = false;
};

// The item dialog: the menu item's text and the address it leads to.
class JumpMenuItemDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"PulldownURL"};
    static constexpr QLatin1StringView MenuItemBox{"txtMenuItem"};
    static constexpr QLatin1StringView MenuItemAddressBox{"txtMenuItemURL"};
    static constexpr QLatin1StringView BrowseAddressButton{"cmdBrowseURL"};

    explicit JumpMenuItemDialog(JumpMenuBuilder& builder, QWidget* parent = nullptr);

private:
    void browseForAddress();
    void acceptItem();

    QLineEdit* menuItemBox = nullptr;
    QLineEdit* menuItemAddressBox = nullptr;
    QPushButton* browseAddressButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    JumpMenuBuilder& builder_;
};
