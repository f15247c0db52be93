/*
 * Builds the jump menu dialog and the item dialog that adds or edits one of its rows. Each menu
 * item is split across two list widgets, its text in one and its address in the other at the same
 * row, and every row change goes through insertRow and removeRow, which touch both lists so their
 * counts stay equal. The syncing_ flag lets one list's selection follow the other without the two
 * updating each other back and forth. The item dialog reads itemEditMode_ and the selected row
 * from the builder and writes its result back through PutItem. Done passes the rows, the target
 * and the display style to JumpMenuCode and keeps the result in handedBack_ before accepting.
 */
#include "effects/JumpMenuBuilder.h"

#include "core/DialogParts.h"
#include "core/Ui.h"
#include "core/ClickLabel.h"
#include "core/ColorSwatch.h"
#include "core/Colors.h"
#include "core/Twips.h"
#include "core/WidgetBuilders.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A 28 by 28 tool button that shows only an arrow, with its object name and tool tip set through
// named().
QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow, QLatin1StringView name, const char* toolTip)
{
    using namespace WidgetBuilders;
    auto* button = named(new QToolButton(parent), name, toolTip);
    button->setArrowType(arrow);
    button->setFixedSize(28, 28);
    return button;
}
} // namespace

// ---- the builder -----------------------------------------------------------

JumpMenuBuilder::JumpMenuBuilder(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(QString());

    QWidget* band = MakeHeadingBand(this, QStringLiteral("Dropdown Menu"),
                                    QStringLiteral("Create dropdown menus with menu items that link to other Web "
                                                   "pages.  Get started by clicking the 'Add Menu Item' button below."),
                                    &headingLabel, &subHeadingLabel);
    // MakeHeadingBand returns the two labels through its out-parameters, so the sub-heading can
    // only be given its object name after the call.
    subHeadingLabel->setObjectName(SubHeadingLabel);

    itemTextList = named(new QListWidget(this), ItemTextList);
    itemAddressList = named(new QListWidget(this), ItemAddressList);
    auto* itemsLabel = new QLabel(QStringLiteral("Menu items:"), this);
    itemsLabel->setBuddy(itemTextList);
    auto* urlsLabel = new QLabel(QStringLiteral("Link to this URL:"), this);
    urlsLabel->setBuddy(itemAddressList);
    moveUpButton = arrowButton(this, Qt::UpArrow, MoveUpButton, "Move Up");
    moveDownButton = arrowButton(this, Qt::DownArrow, MoveDownButton, "Move Down");

    addItemButton = named(new QPushButton(QStringLiteral("&Add Menu item..."), this), AddItemButton,
                     "Click here to insert menu items");
    editItemButton = named(new QPushButton(QStringLiteral("&Edit Menu item..."), this), EditItemButton,
                    "Click here to edit an existing menu item");
    removeItemButton = named(new QPushButton(QStringLiteral("&Remove Menu item"), this), RemoveItemButton,
                     "Click here to remove a menu item");
    addSeparatorButton = named(new QPushButton(QStringLiteral("Add &separator"), this), AddSeparatorButton,
                     "Click here to insert a menu separator bar");

    auto* properties = named(new QGroupBox(QStringLiteral("Properties"), this), PropertiesFrame);
    displayOptions[0] = named(new QRadioButton(QStringLiteral("Display as a dropdown menu"), properties),
                              DisplayOption(0),
                       "This will display the menu as a one-line dropdown menu");
    displayOptions[1] = named(new QRadioButton(QStringLiteral("Display all menu items"), properties), DisplayOption(1),
                       "This will display all the menu items in long form");
    // Starting with option 0 checked means finishMenu, which reads only option 1, builds a
    // one-line drop-down list unless the user switches.
    displayOptions[0]->setChecked(true);
    targetBox = named(new QComboBox(properties), TargetBox,
                      "This is the name of the target frame that will display the Web page");
    // Editable with no completer and NoInsert, so currentText is exactly what was typed or picked
    // and is never added to the list. Picking "blank - Open in new window" works as a whole
    // because JumpMenuCode only checks that the target starts with "blank".
    targetBox->setEditable(true);
    targetBox->setCompleter(nullptr);   // what is typed stays as typed
    targetBox->setInsertPolicy(QComboBox::NoInsert);
    targetBox->addItems({QStringLiteral("blank - Open in new window"), QStringLiteral("parent"), QStringLiteral("self"),
                         QStringLiteral("top")});
    targetBox->setCurrentText(QStringLiteral("self"));
    auto* targetLabel = new QLabel(QStringLiteral("Target frame (optional, only if using Frames):"), properties);
    targetLabel->setBuddy(targetBox);

    DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QStringLiteral("&Done"), QStringLiteral("&Cancel"),
                                              QStringLiteral("&Help"));
    doneButton = row.ok;
    doneButton->setObjectName(DoneButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(CancelButton);
    helpButton = row.help;
    helpButton->setObjectName(HelpButton);
    helpButton->setToolTip(QStringLiteral("Click here for help"));

    // Lists with their move buttons; the item buttons beside them.
    auto* lists = new QGridLayout;
    lists->addWidget(itemsLabel, 0, 0);
    lists->addWidget(urlsLabel, 0, 1);
    lists->addWidget(itemTextList, 1, 0);
    lists->addWidget(itemAddressList, 1, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(moveUpButton);
    moves->addWidget(moveDownButton);
    moves->addStretch(1);
    // The move buttons sit in a third column between two stretches, which centres them beside the
    // lists. The two list columns stretch equally.
    lists->addLayout(moves, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 1);
    auto* itemButtons = new QHBoxLayout;
    for (QPushButton* button : {addItemButton, editItemButton, removeItemButton, addSeparatorButton})
        itemButtons->addWidget(button);
    itemButtons->addStretch(1);

    auto* propertiesLayout = new QGridLayout(properties);
    propertiesLayout->addWidget(displayOptions[0], 0, 0);
    propertiesLayout->addWidget(displayOptions[1], 1, 0);
    propertiesLayout->addWidget(targetLabel, 0, 1);
    propertiesLayout->addWidget(targetBox, 1, 1);
    propertiesLayout->setColumnStretch(1, 1);

    QVBoxLayout* body = MakeBodyUnderBand(this, band);
    body->addLayout(lists, 1);
    body->addLayout(itemButtons);
    body->addWidget(properties);
    body->addLayout(row.layout);

    // Selecting a row in either list makes the other list select the same row, through follow().
    connect(itemTextList, &QListWidget::currentRowChanged, this, [this] { follow(itemTextList, itemAddressList); });
    connect(itemAddressList, &QListWidget::currentRowChanged, this, [this] { follow(itemAddressList, itemTextList); });
    // Double-clicking either list edits the row that SelectedRow reports. The click has already
    // moved both lists to that row through follow().
    connect(itemTextList, &QListWidget::itemDoubleClicked, this, &JumpMenuBuilder::editMenuItem);
    connect(itemAddressList, &QListWidget::itemDoubleClicked, this, &JumpMenuBuilder::editMenuItem);
    connect(addItemButton, &QPushButton::clicked, this, &JumpMenuBuilder::addMenuItem);
    connect(editItemButton, &QPushButton::clicked, this, &JumpMenuBuilder::editMenuItem);
    connect(removeItemButton, &QPushButton::clicked, this, &JumpMenuBuilder::removeMenuItem);
    connect(addSeparatorButton, &QPushButton::clicked, this, &JumpMenuBuilder::addSeparator);
    connect(moveUpButton, &QToolButton::clicked, this, &JumpMenuBuilder::moveItemUp);
    connect(moveDownButton, &QToolButton::clicked, this, &JumpMenuBuilder::moveItemDown);
    connect(doneButton, &QPushButton::clicked, this, &JumpMenuBuilder::finishMenu);

    // The list starts empty, so Edit, Move and Remove start disabled. Adding an item or a
    // separator enables them.
    disableButtons();
    ResizeInTwips(this, 6930, 7020);
}

// Setting the other list's row fires that list's currentRowChanged, which calls follow in the
// reverse direction. The flag makes that nested call return at once. insertRow, removeRow and
// SelectRow set the same flag so their changes do not start a follow.
void JumpMenuBuilder::follow(QListWidget* from, QListWidget* to)
{
    if (syncing_)
        return;
    syncing_ = true;
    to->setCurrentRow(from->currentRow());
    syncing_ = false;
}

// Reads only the text list. This is correct only while both lists have the same current row, which
// follow and SelectRow maintain.
int JumpMenuBuilder::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = itemTextList->selectedItems();
    return selected.isEmpty() ? -1 : itemTextList->row(selected.first());
}

// Sets both lists directly while syncing_ is set. A row outside 0 to count-1 clears the current
// row and the selection in both lists. For example, with 3 rows, SelectRow(3) leaves nothing
// selected.
void JumpMenuBuilder::SelectRow(int row)
{
    syncing_ = true;
    for (QListWidget* list : {itemTextList, itemAddressList}) {
        if (row >= 0 && row < list->count()) {
            list->setCurrentRow(row);
        } else {
            list->setCurrentRow(-1);
            list->clearSelection();
        }
    }
    syncing_ = false;
}

int JumpMenuBuilder::RowCount() const
{
    return itemTextList->count();
}

// The row must be from 0 to RowCount()-1, because QListWidget::item gives null outside that range.
JumpMenuItem JumpMenuBuilder::itemAt(int row) const
{
    return {itemTextList->item(row)->text(), itemAddressList->item(row)->text()};
}

QList<JumpMenuItem> JumpMenuBuilder::Items() const
{
    QList<JumpMenuItem> items;
    for (int row = 0; row < RowCount(); ++row)
        items << itemAt(row);
    return items;
}

// takeItem hands the item to the caller, so it is deleted here. The flag is needed because,
// between the two calls, the lists differ in length and a follow would pick a row that does not
// match.
void JumpMenuBuilder::removeRow(int row)
{
    syncing_ = true;
    delete itemAddressList->takeItem(row);
    delete itemTextList->takeItem(row);
    syncing_ = false;
}

void JumpMenuBuilder::insertRow(int row, const JumpMenuItem& item)
{
    syncing_ = true;
    itemTextList->insertItem(row, item.text);
    itemAddressList->insertItem(row, item.url);
    syncing_ = false;
}

// A row below 0 or above RowCount appends, which is the add case (row -1). With replace set and an
// existing row, the old row is removed and the new item inserted and selected in its place.
// Otherwise the item is inserted before that row. For example, with rows [A,B,C],
// PutItem(1,X,true) gives [A,X,C] with row 1 selected, and PutItem(-1,X,false) gives [A,B,C,X].
void JumpMenuBuilder::PutItem(int row, const JumpMenuItem& item, bool replace)
{
    if (row < 0 || row > RowCount()) {
        insertRow(RowCount(), item);
        return;
    }
    if (replace && row < RowCount()) {
        removeRow(row);
        insertRow(row, item);
        SelectRow(row);
    } else {
        insertRow(row, item);
    }
}

// Add item and Add separator are not in this set, so they are always enabled.
void JumpMenuBuilder::setButtons(bool enabled)
{
    for (QWidget* button : {static_cast<QWidget*>(editItemButton), static_cast<QWidget*>(moveUpButton),
                            static_cast<QWidget*>(moveDownButton), static_cast<QWidget*>(removeItemButton)})
        button->setEnabled(enabled);
}

void JumpMenuBuilder::enableButtons()
{
    setButtons(true);
}

void JumpMenuBuilder::disableButtons()
{
    setButtons(false);
}

// The dialog exists only for the duration of this call and reads itemEditMode_ from the builder,
// so the mode has to be set before this is called.
void JumpMenuBuilder::showItemDialog()
{
    JumpMenuItemDialog dialog(*this, this);
    Ui::ExecDialog(dialog);
}

void JumpMenuBuilder::addMenuItem()
{
    // Mode 0 makes the item dialog start empty and append its item.
    itemEditMode_ = 0;
    showItemDialog();
}

void JumpMenuBuilder::editMenuItem()
{
    const int row = SelectedRow();
    // The separator check comes first, so a selected separator row gets its own message instead of
    // being edited. It is recognised by its text alone.
    if (row >= 0 && itemTextList->item(row)->text() == kJumpMenuSeparator) {
        Ui::MsgBox(QStringLiteral("The separator can't be edited.  It can only be added or removed."));
        return;
    }
    if (RowCount() == 0) {
        Ui::MsgBox(QStringLiteral("The list of menu items is empty.  Please add a menu item before editing it."));
        return;
    }
    if (row < 0) {
        Ui::MsgBox(QStringLiteral("Select a menu item from the list in order to edit it."));
        return;
    }
    // Mode 1 makes the item dialog prefill from the selected row and replace that row when OK is
    // clicked.
    itemEditMode_ = 1;
    showItemDialog();
}

void JumpMenuBuilder::removeMenuItem()
{
    const int row = SelectedRow();
    if (RowCount() == 0) {
        Ui::MsgBox(QStringLiteral("The list of Menu items is empty.  Please add a menu item before removing it."));
        return;
    }
    if (row < 0) {
        Ui::MsgBox(QStringLiteral("Select a menu item from the list in order to remove it."));
        return;
    }
    // removeRow leaves nothing selected, so SelectRow(row) selects the row that moved up into the
    // removed row's place. If the removed row was the last one, row now equals the count and the
    // selection is cleared.
    removeRow(row);
    // The row that followed takes the place; after the last row nothing is selected.
    SelectRow(row);
    if (RowCount() == 0)
        disableButtons();
}

// A separator row has the separator text and an empty address. JumpMenuCode writes "#" as its
// value.
void JumpMenuBuilder::addSeparator()
{
    insertRow(RowCount(), {kJumpMenuSeparator, QString()});
    enableButtons();
}

void JumpMenuBuilder::moveItemUp()
{
    const int row = SelectedRow();
    // A check of row <= 0 covers both no selection (-1) and the first row.
    if (row <= 0) {
        Ui::MsgBox(QStringLiteral("Select an item in the Menu item list.  You cannot move the first menu item upward."));
        return;
    }
    // Swaps by taking the row above out and putting it back after the selected row. For example,
    // selecting C in [A,B,C] (row 2): above is B; removing row 1 gives [A,C]; inserting B at row 2
    // gives [A,C,B]; then row 1 (C) is selected.
    const JumpMenuItem above = itemAt(row - 1);
    removeRow(row - 1);
    insertRow(row, above);
    SelectRow(row - 1);
}

void JumpMenuBuilder::moveItemDown()
{
    const int row = SelectedRow();
    // row >= RowCount()-1 refuses the last row. With no selection, row is -1 and is refused too.
    if (row < 0 || row >= RowCount() - 1) {
        Ui::MsgBox(
            QStringLiteral("Select an item in the Menu item list.  You cannot move the last menu item downward."));
        return;
    }
    // The mirror of moveItemUp. For example, selecting B in [A,B,C] (row 1): below is C; removing
    // row 2 gives [A,B]; inserting C at row 1 gives [A,C,B]; then row 2 (B) is selected.
    const JumpMenuItem below = itemAt(row + 1);
    removeRow(row + 1);
    insertRow(row, below);
    SelectRow(row + 1);
}

void JumpMenuBuilder::finishMenu()
{
    if (RowCount() == 0) {
        Ui::MsgBox(QStringLiteral("Please enter 1 or more menu items in the list below."));
        return;
    }
    // An empty or all-blank target box becomes "self" through JumpMenuTarget. Option 1 being
    // checked turns on showAll, which sizes the list to the row count.
    const EffectCode code =
        JumpMenuCode(Items(), JumpMenuTarget(targetBox->currentText()), displayOptions[1]->isChecked());
    // handedBack_ is filled only here, just before accept, so closing the dialog any other way
    // leaves it empty.
    handedBack_ = {code.head, code.body};
    accept();
}

// ---- the item dialog ---------------------------------------------------------

JumpMenuItemDialog::JumpMenuItemDialog(JumpMenuBuilder& builder, QWidget* parent)
    : QDialog(parent), builder_(builder)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Specify Menu item and URL"));

    menuItemBox = named(new QLineEdit(this), MenuItemBox, "This is the text to be displayed in the pulldown menu");
    menuItemAddressBox = named(new QLineEdit(this), MenuItemAddressBox,
                           "This is the Web page URL (address) to be displayed when the menu item is selected");
    browseAddressButton = named(new QPushButton(QStringLiteral("Browse for URL..."), this), BrowseAddressButton);
    auto* textLabel = new QLabel(QStringLiteral("Menu item text:"), this);
    textLabel->setBuddy(menuItemBox);
    auto* urlLabel = new QLabel(QStringLiteral("Link menu item to this Web page:"), this);
    urlLabel->setBuddy(menuItemAddressBox);

    DialogButtonRow row = MakeDialogButtonRow(this, JumpMenuBuilder::kHelpTopic, QStringLiteral("&OK"),
                                              QStringLiteral("&Cancel"), QString());
    okButton = row.ok;
    cancelButton = row.cancel;

    auto* layout = new QGridLayout(this);
    layout->addWidget(textLabel, 0, 0, 1, 2);
    layout->addWidget(menuItemBox, 1, 0, 1, 2);
    layout->addWidget(urlLabel, 2, 0, 1, 2);
    layout->addWidget(menuItemAddressBox, 3, 0);
    layout->addWidget(browseAddressButton, 3, 1);
    layout->setRowMinimumHeight(4, 8);
    layout->addLayout(row.layout, 5, 0, 1, 2);
    layout->setColumnStretch(0, 1);

    connect(browseAddressButton, &QPushButton::clicked, this, &JumpMenuItemDialog::browseForAddress);
    connect(okButton, &QPushButton::clicked, this, &JumpMenuItemDialog::acceptItem);

    // In edit mode the fields start with the selected row's text and address. In add mode, or when
    // no row is selected, they start empty.
    if (builder_.MenuItemEditMode() == 1) {
        const int selected = builder_.SelectedRow();
        if (selected >= 0) {
            const JumpMenuItem item = builder_.Items().at(selected);
            menuItemBox->setText(item.text);
            menuItemAddressBox->setText(item.url);
        }
    }
    menuItemBox->setFocus();
    // At least 440 wide, and otherwise no smaller than the layout's minimum size.
    resize(QSize(440, 0).expandedTo(minimumSizeHint()));
}

void JumpMenuItemDialog::browseForAddress()
{
    BrowseInto(menuItemAddressBox);
}

void JumpMenuItemDialog::acceptItem()
{
    // Both fields are required. On a refusal, focus goes back to the empty field and the dialog
    // stays open.
    if (menuItemBox->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter menu item text in the text input box or click Cancel."));
        menuItemBox->setFocus();
        return;
    }
    if (menuItemAddressBox->text().isEmpty()) {
        Ui::MsgBox(QStringLiteral("Enter a Web page URL in the text input box or click Cancel."));
        menuItemAddressBox->setFocus();
        return;
    }
    menuItemAddressBox->setText(JumpMenuURL(menuItemAddressBox->text()));
    const JumpMenuItem item{menuItemBox->text(), menuItemAddressBox->text()};
    // Edit mode replaces the selected row, while add mode appends a new row.
    if (builder_.MenuItemEditMode() == 1)
        builder_.PutItem(builder_.SelectedRow(), item, true);
    else
        builder_.PutItem(-1, item, false);
    // The list now has at least one row, so Edit, Move and Remove are enabled.
    builder_.enableButtons();
    accept();
}
