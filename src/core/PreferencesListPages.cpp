// The Custom buttons and Favorite URLs pages of the Preferences dialog.
// Custom buttons are written to the store as they are edited; the favourite
// list lives in the dialog until OK.

#include "core/PreferencesDialog.h"

#include "core/PreferencesRules.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The multi-line boxes of a custom button, all of one height.
QPlainTextEdit* buttonTextBox(QWidget* parent, QLatin1StringView name)
{
    // Both the start-tag and end-tag boxes are built here, so they always share the same fixed
    // height.
    QPlainTextEdit* box = WidgetBuilders::multiLineBox(parent, name);
    box->setFixedHeight(TwipsToPixels(735));
    return box;
}

// Multi-line texts are stored with CR LF line breaks.
QString storedText(const QPlainTextEdit* box)
{
    // Each LF becomes CR LF, so "a\nb" is stored as "a\r\nb"; showStoredText undoes this when the
    // button is shown again.
    QString text = box->toPlainText();
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

// Reverses storedText. CR LF pairs are turned into LF before lone CRs, so "a\r\nb" shows as two
// lines; doing the lone-CR step first would turn it into "a\n\nb", adding a blank line.
void showStoredText(QPlainTextEdit* box, QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    box->setPlainText(text);
}
} // namespace

// ---- Custom buttons ------------------------------------------------------------

QWidget* PreferencesDialog::buildCustomButtonsPage()
{
    using namespace WidgetBuilders;
    auto* container = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Custom buttons"), container);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* outer = new QVBoxLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame, 1);

    auto* intro = wrapped(frame, "Label15(2)",
                          QStringLiteral("Add custom buttons by specifying the button name and the text that will be inserted "
                                         "into your document when the button is clicked."));
    auto* numberLabel = label(frame, "Label15(1)", QStringLiteral("Button:"));
    // Read-only, so the number changes only through the up-down, which allows 1 to 20. It starts
    // at "1" to match customButtonNumber's initial value.
    buttonNumberBox = new QLineEdit(QStringLiteral("1"), frame);
    buttonNumberBox->setObjectName(ButtonNumberBox);
    buttonNumberBox->setReadOnly(true);
    buttonNumberBox->setFixedWidth(TwipsToPixels(495));
    numberLabel->setBuddy(buttonNumberBox);
    buttonNumberUpDown = new UpDown(buttonNumberBox, 1, 20, frame);
    buttonNumberUpDown->setObjectName(ButtonNumberUpDown);
    saveButton = new QPushButton(QStringLiteral("&Save Button"), frame);
    saveButton->setObjectName(SaveButton);
    removeButton = new QPushButton(QStringLiteral("&Remove Button"), frame);
    removeButton->setObjectName(RemoveButton);
    // Neither button is auto-default, so pressing Enter in the page's boxes does not save or
    // remove a button.
    for (QPushButton* button : {saveButton, removeButton})
        button->setAutoDefault(false);
    auto* nameLabel = label(frame, "Label15(0)", QStringLiteral("Button Name:"));
    buttonNameBox = new QLineEdit(frame);
    buttonNameBox->setObjectName(ButtonNameBox);
    nameLabel->setBuddy(buttonNameBox);
    auto* startTagLabel = label(frame, "Label9", QStringLiteral("Inserted Text (Start Tag):"));
    startTagBox = buttonTextBox(frame, StartTagBox);
    startTagLabel->setBuddy(startTagBox);
    auto* endTagLabel = label(frame, "Label6", QStringLiteral("End Tag (Optional):"));
    endTagBox = buttonTextBox(frame, EndTagBox);
    endTagLabel->setBuddy(endTagBox);

    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(2);
    numberRow->addWidget(numberLabel);
    numberRow->addSpacing(4);
    numberRow->addWidget(buttonNumberBox);
    numberRow->addWidget(buttonNumberUpDown);
    numberRow->addStretch(1);
    numberRow->addWidget(saveButton);
    numberRow->addSpacing(6);
    numberRow->addWidget(removeButton);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(intro);
    layout->addLayout(numberRow);
    layout->addWidget(nameLabel);
    layout->addWidget(buttonNameBox);
    layout->addWidget(startTagLabel);
    layout->addWidget(startTagBox);
    layout->addWidget(endTagLabel);
    layout->addWidget(endTagBox);
    layout->addStretch(1);

    // Save is enabled only while the name box has text; clearing the name, as removeCustomButton
    // does, disables it again.
    connect(buttonNameBox, &QLineEdit::textChanged, this, &PreferencesDialog::enableSaveButton);
    // Moving the number writes the button being left to the store at once, even if Save was never
    // clicked.
    connect(buttonNumberUpDown, &UpDown::Changed, this, &PreferencesDialog::goToCustomButton);
    connect(saveButton, &QPushButton::clicked, this, &PreferencesDialog::saveCustomButton);
    connect(removeButton, &QPushButton::clicked, this, &PreferencesDialog::removeCustomButton);
    return container;
}

void PreferencesDialog::showCustomButton()
{
    // The boxes are filled from the store for the number in customButtonNumber, not from anything
    // held in the dialog.
    const SettingsKeys::CustomButtons::Button button = SettingsKeys::CustomButtons::StoredButton(customButtonNumber);
    buttonNameBox->setText(button.name);
    showStoredText(startTagBox, button.startTag);
    showStoredText(endTagBox, button.endTag);
}

void PreferencesDialog::storeCustomButton()
{
    // Writes straight to the store, so Cancel does not undo it. All three texts go under the
    // number in customButtonNumber.
    WriteCustomButton(customButtonNumber,
                      {buttonNameBox->text(), storedText(startTagBox), storedText(endTagBox)});
}

void PreferencesDialog::enableSaveButton()
{
    saveButton->setEnabled(!buttonNameBox->text().isEmpty());
}

void PreferencesDialog::goToCustomButton()
{
    // The button being left is stored under its number first.
    storeCustomButton();
    // customButtonNumber must still hold the old number when storeCustomButton runs; it is updated
    // only afterwards, so the next button is read under its new number.
    customButtonNumber = buttonNumberUpDown->Value();
    showCustomButton();
}

void PreferencesDialog::saveCustomButton()
{
    storeCustomButton();
    // The shortcut bar's custom buttons are rebuilt from the store at once, without waiting for
    // OK.
    HostChrome().LoadCustomButtons();
}

void PreferencesDialog::removeCustomButton()
{
    // Removing stores empty texts under the current number rather than deleting an entry. Clearing
    // the name also disables Save through its textChanged handler.
    buttonNameBox->clear();
    startTagBox->clear();
    endTagBox->clear();
    storeCustomButton();
    HostChrome().LoadCustomButtons();
}

// ---- Favorite URLs -------------------------------------------------------------------

QWidget* PreferencesDialog::buildFavoritesPage()
{
    using namespace WidgetBuilders;
    auto* container = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Favorite URLs"), container);
    frame->setObjectName(QStringLiteral("Frame5"));
    auto* outer = new QVBoxLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame, 1);

    favoriteList = new QListWidget(frame);
    favoriteList->setObjectName(FavoriteList);
    // The list is five rows tall plus a fixed margin, matching the five-URL limit that
    // replaceOrInsertUrl reports.
    favoriteList->setFixedHeight(favoriteList->fontMetrics().height() * 5 + 12);
    auto* favoritesHint = wrapped(frame, "Label17",
                            QStringLiteral("Select a URL or empty space above, type a new URL in the text box below and click "
                                           "the 'Replace/Insert URL' button.  Click OK when finished."));
    urlBox = new QLineEdit(frame);
    urlBox->setObjectName(UrlBox);
    // Events for the URL box pass through the dialog's eventFilter before the box handles them.
    urlBox->installEventFilter(this);
    replaceUrlButton = new QPushButton(QStringLiteral("&Replace/Insert URL"), frame);
    replaceUrlButton->setObjectName(ReplaceUrlButton);
    replaceUrlButton->setAutoDefault(false);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(replaceUrlButton);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(favoriteList);
    layout->addWidget(favoritesHint);
    layout->addWidget(urlBox);
    layout->addLayout(buttonRow);
    layout->addStretch(1);

    // A click on a row, even an empty one, moves focus to the URL box so the user can type the new
    // URL straight away.
    connect(favoriteList, &QListWidget::itemClicked, this, &PreferencesDialog::focusUrlBox);
    connect(replaceUrlButton, &QPushButton::clicked, this, &PreferencesDialog::replaceOrInsertUrl);
    return container;
}

void PreferencesDialog::loadFavorites()
{
    // The list is cleared first, so loading again does not add the entries a second time.
    favoriteList->clear();
    favoriteList->addItems(FavoriteListEntries());
}

int PreferencesDialog::selectedFavorite() const
{
    const QList<QListWidgetItem*> selected = favoriteList->selectedItems();
    // Returns -1 when nothing is selected; otherwise it returns the row of the first selected
    // item.
    return selected.isEmpty() ? -1 : favoriteList->row(selected.front());
}

void PreferencesDialog::focusUrlBox()
{
    urlBox->setFocus();
}

namespace {
// Copies the item texts in row order. The edit functions change this copy and then redraw the list
// from it with showEntries.
QStringList entriesOf(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

void showEntries(QListWidget* list, const QStringList& entries, int selected)
{
    list->clear();
    list->addItems(entries);
    // Selection is cleared first, so at most one row is selected afterwards. A negative index also
    // clears the current row, so selectedFavorite returns -1 until the user clicks a row.
    list->clearSelection();
    if (selected >= 0)
        list->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
    else
        list->setCurrentRow(-1);
}
} // namespace

void PreferencesDialog::replaceOrInsertUrl()
{
    QStringList entries = entriesOf(favoriteList);
    // A false result means the list was not changed. Only the message is shown, and the list and
    // URL box are left as they were.
    if (!ReplaceOrInsertFavorite(entries, selectedFavorite(), urlBox->text())) {
        Ui::MsgBox(QStringLiteral("Only 5 Favorite URLs are allowed."));
        return;
    }
    // After a change the list is redrawn with no selection and the URL box is emptied, ready for
    // the next URL.
    showEntries(favoriteList, entries, -1);
    urlBox->clear();
    urlBox->setFocus();
}

void PreferencesDialog::replaceSelectedUrl()
{
    // Unlike replaceOrInsertUrl, this needs a selected row. With none selected it only shows the
    // message and changes nothing.
    const int selected = selectedFavorite();
    if (selected < 0) {
        Ui::MsgBox(QStringLiteral("Select a position in the list above and then type your favorite URL.  Then click the button."));
        return;
    }
    QStringList entries = entriesOf(favoriteList);
    const int next = ReplaceFavoriteAndAdvance(entries, selected, urlBox->text());
    // The row that ReplaceFavoriteAndAdvance returns is selected, so the next click of the button
    // writes to that row.
    showEntries(favoriteList, entries, next);
    urlBox->clear();
    urlBox->setFocus();
}
