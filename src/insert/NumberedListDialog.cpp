/*
 * Runs the numbered list dialog. Each Add appends the item box's text to listCode_ as one item.
 * Done first checks the start number. It then adds what is still in the box as a last item, wraps
 * all items in the ordered list with the chosen type and start, and writes the list over the
 * document's selection. Done stays disabled until the first Add succeeds, so this button never
 * writes a list without items. Each Open builds a new dialog, so listCode_ always starts empty.
 */
#include "insert/NumberedListDialog.h"

#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "insert/ListDialogParts.h"
#include "insert/ListMarkup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NumberedListDialog::NumberedListDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Numbered (Ordered) List"_s);
    auto* itemLabel = label(this, u"Label1"_s, u"Enter text for each Numbered list item:"_s);
    listItemBox = multiLineBox(this, ListItemBox, u"This is the text for each numbered list item"_s);

    auto* frame = named(new QGroupBox(u"Number Type"_s, this), NumberTypeGroup);
    auto* typeLabel = label(frame, u"Label2"_s, u"Number type:"_s);
    numberTypeBox = editableList(frame, NumberTypeBox,
                                 {u"Numbers (default)"_s, u"Uppercase letters (A)"_s,
                                  u"Lowercase letters (a)"_s, u"Large Roman numerals (I)"_s,
                                  u"Small Roman numerals (i)"_s},
                                 u"This is the number style that the list will display"_s);
    // Index 0 is "Numbers (default)", which NumberedList still writes out as TYPE="1".
    numberTypeBox->setCurrentIndex(0);
    auto* startLabel = label(frame, u"Label3"_s, u"Start with the number:"_s);
    // The box starts at "1", the one start text that NumberedList leaves out of the markup.
    startNumberBox = named(new QLineEdit(u"1"_s, frame), StartNumberBox,
                           u"This is the number that the list will start numbering with"_s);
    startNumberBox->setFixedWidth(50);
    startNumberUpDown = named(new UpDown(startNumberBox, 1, 50, frame), StartNumberUpDown);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(numberTypeBox, 0, 1, 1, 3);
    grid->addWidget(startLabel, 1, 0);
    grid->addWidget(startNumberBox, 1, 1);
    grid->addWidget(startNumberUpDown, 1, 2, Qt::AlignLeft);
    grid->setHorizontalSpacing(6);
    grid->setColumnStretch(3, 1);

    addItemButton = named(new QPushButton(u"&Add a List Item"_s, this), AddItemButton,
                          u"Click here to start a new list"_s);
    doneButton = named(new QPushButton(u"&Done"_s, this), DoneButton, u"Click here to add to an existing list"_s);
    // addListItem enables it once the first item has been added.
    doneButton->setEnabled(false);
    connect(addItemButton, &QPushButton::clicked, this, &NumberedListDialog::addListItem);
    connect(doneButton, &QPushButton::clicked, this, &NumberedListDialog::insertList);
    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QString(), u"&Cancel"_s, u"&Help"_s);
    cancelButton = row.cancel;
    helpButton = row.help;
    helpButton->setToolTip(u"Click here for help..."_s);
    row.layout->insertWidget(1, addItemButton);
    row.layout->insertWidget(2, doneButton);
    // Add is the default button, so Enter pressed outside the multi-line item box adds an item
    // rather than finishing the list.
    addItemButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(itemLabel);
    layout->addWidget(listItemBox, 1);
    layout->addWidget(frame);
    layout->addLayout(row.layout);
    resize(470, 340);

    // The current selection, if any, is offered as the first item's text, with its CR LF breaks
    // turned into LF for the box.
    ListDialogParts::SetText(listItemBox, ListDialogParts::SelectedText());
    listItemBox->setFocus();
}

void NumberedListDialog::addListItem()
{
    if (ListDialogParts::AddListItem(listItemBox, listCode_, u"Numbered"_s))
        doneButton->setEnabled(true);
}

void NumberedListDialog::insertList()
{
    // The start is checked before anything is added, so a refused start leaves listCode_, the box
    // and the dialog as they were.
    if (!StartNumberAccepted(startNumberBox->text())) {
        Ui::MsgBox(kStartNumberMessage);
        startNumberBox->setFocus();
        startNumberBox->selectAll();
        return;
    }
    const bool upper = prefs.TagCase == 1;
    // Text left in the box counts as the last item, so typing an item and pressing Done needs no
    // Add; an empty box adds nothing.
    if (const QString item = ListDialogParts::TextOf(listItemBox); !item.isEmpty())
        listCode_ += ListItem(item, upper);
    // listCode_ now holds the whole list rather than the items; this is only safe because the
    // dialog is accepted right after.
    listCode_ = NumberedList(listCode_, numberTypeBox->currentText(), startNumberBox->text(), upper);
    ListDialogParts::ReplaceSelection(listCode_);
    accept();
    FocusActiveDocument();
}

void NumberedListDialog::Open()
{
    // The dialog is a local object, so its items are lost when this call returns.
    NumberedListDialog dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
}
