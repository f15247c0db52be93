/*
 * Builds an unordered list one item at a time. Add hands the item box and the growing markup in
 * listCode_ to ListDialogParts::AddListItem, and enables Done once that reports success. Done
 * appends any item still in the box, wraps the whole in BulletedList with the checked shape, and
 * puts the result in place of the selection. The box starts with the selected text, and closing by
 * any route resets EditTagMode.
 */
#include "insert/BulletedListDialog.h"

#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/ListDialogParts.h"
#include "insert/ListMarkup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BulletedListDialog::BulletedListDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Bulleted (Unordered) List"_s);
    auto* itemLabel = label(this, u"Label1"_s, u"Enter text for each bulleted list item:"_s);
    listItemBox = multiLineBox(this, ListItemBox, u"This is the text that will appear in the list"_s);

    // The three shapes share one button group with ids 0 to 2, matching the index of both the
    // caption and the object name. None is checked here, so checkedId() gives -1 until the user
    // picks one.
    auto* frame = named(new QGroupBox(u"Bullet type"_s, this), BulletTypeGroup);
    auto* shapes = new QHBoxLayout(frame);
    bulletTypeGroup = new QButtonGroup(this);
    const QString captions[] = {u"Disc"_s, u"Circle"_s, u"Square"_s};
    for (int i = 0; i < 3; ++i) {
        bulletTypeOptions[i] = named(new QRadioButton(captions[i], frame), BulletTypeOption(i),
                                 u"This sets the bullet shape"_s);
        bulletTypeGroup->addButton(bulletTypeOptions[i], i);
        shapes->addWidget(bulletTypeOptions[i]);
    }
    shapes->addStretch(1);

    addListItemButton = named(new QPushButton(u"&Add a List Item"_s, this), AddListItemButton,
                           u"Click here to start a new list"_s);
    doneButton = named(new QPushButton(u"&Done"_s, this), DoneButton, u"Click here to add to an existing list"_s);
    // Done cannot be pressed until Add has succeeded at least once.
    doneButton->setEnabled(false);
    connect(addListItemButton, &QPushButton::clicked, this, &BulletedListDialog::addListItem);
    connect(doneButton, &QPushButton::clicked, this, &BulletedListDialog::insertList);
    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QString(), u"&Cancel"_s, u"&Help"_s);
    cancelButton = row.cancel;
    helpButton = row.help;
    helpButton->setToolTip(u"Click for help..."_s);
    row.layout->insertWidget(1, addListItemButton);
    row.layout->insertWidget(2, doneButton);
    addListItemButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(itemLabel);
    layout->addWidget(listItemBox, 1);
    layout->addWidget(frame);
    layout->addLayout(row.layout);
    resize(470, 300);

    ListDialogParts::SetText(listItemBox, ListDialogParts::SelectedText());
    listItemBox->setFocus();
}

void BulletedListDialog::addListItem()
{
    if (ListDialogParts::AddListItem(listItemBox, listCode_, u"Bulleted"_s))
        doneButton->setEnabled(true);
}

void BulletedListDialog::insertList()
{
    const bool upper = prefs.TagCase == 1;
    // An item still in the box when Done is pressed is kept rather than dropped; an empty box adds
    // nothing.
    if (const QString item = ListDialogParts::TextOf(listItemBox); !item.isEmpty())
        listCode_ += ListItem(item, upper);
    listCode_ = BulletedList(listCode_, bulletTypeGroup->checkedId(), upper);
    ListDialogParts::ReplaceSelection(listCode_);
    accept();
    // Focus goes to the document only after accept() has hidden the dialog.
    FocusActiveDocument();
}

void BulletedListDialog::done(int result)
{
    // done() runs for accept and reject alike, so every close clears the edit-tag mode.
    shared.EditTagMode = 0;
    QDialog::done(result);
}

void BulletedListDialog::Open()
{
    BulletedListDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
