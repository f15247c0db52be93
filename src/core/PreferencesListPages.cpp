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

using namespace WidgetBuilders;

namespace {
// The multi-line boxes of a custom button, all of one height.
QPlainTextEdit* buttonTextBox(QWidget* parent, const char* name)
{
    QPlainTextEdit* box = WidgetBuilders::multiLineBox(parent, name);
    box->setFixedHeight(TwipsToPixels(735));
    return box;
}

// Multi-line texts are stored with CR LF line breaks.
QString storedText(const QPlainTextEdit* box)
{
    QString text = box->toPlainText();
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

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
    txtCustomButton = new QLineEdit(QStringLiteral("1"), frame);
    txtCustomButton->setObjectName(QStringLiteral("txtCustomButton"));
    txtCustomButton->setReadOnly(true);
    txtCustomButton->setFixedWidth(TwipsToPixels(495));
    numberLabel->setBuddy(txtCustomButton);
    UpDown3 = new UpDown(txtCustomButton, 1, 20, frame);
    UpDown3->setObjectName(QStringLiteral("UpDown3"));
    cmdSaveCustomButton = new QPushButton(QStringLiteral("&Save Button"), frame);
    cmdSaveCustomButton->setObjectName(QStringLiteral("cmdSaveCustomButton"));
    cmdRemoveCustomButton = new QPushButton(QStringLiteral("&Remove Button"), frame);
    cmdRemoveCustomButton->setObjectName(QStringLiteral("cmdRemoveCustomButton"));
    for (QPushButton* button : {cmdSaveCustomButton, cmdRemoveCustomButton})
        button->setAutoDefault(false);
    auto* nameLabel = label(frame, "Label15(0)", QStringLiteral("Button Name:"));
    txtCustButtToolTip = new QLineEdit(frame);
    txtCustButtToolTip->setObjectName(QStringLiteral("txtCustButtToolTip"));
    nameLabel->setBuddy(txtCustButtToolTip);
    auto* Label9 = label(frame, "Label9", QStringLiteral("Inserted Text (Start Tag):"));
    txtCustButtInsText = buttonTextBox(frame, "txtCustButtInsText");
    Label9->setBuddy(txtCustButtInsText);
    auto* Label6 = label(frame, "Label6", QStringLiteral("End Tag (Optional):"));
    txtCustButtEndText = buttonTextBox(frame, "txtCustButtEndText");
    Label6->setBuddy(txtCustButtEndText);

    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(2);
    numberRow->addWidget(numberLabel);
    numberRow->addSpacing(4);
    numberRow->addWidget(txtCustomButton);
    numberRow->addWidget(UpDown3);
    numberRow->addStretch(1);
    numberRow->addWidget(cmdSaveCustomButton);
    numberRow->addSpacing(6);
    numberRow->addWidget(cmdRemoveCustomButton);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(intro);
    layout->addLayout(numberRow);
    layout->addWidget(nameLabel);
    layout->addWidget(txtCustButtToolTip);
    layout->addWidget(Label9);
    layout->addWidget(txtCustButtInsText);
    layout->addWidget(Label6);
    layout->addWidget(txtCustButtEndText);
    layout->addStretch(1);

    connect(txtCustButtToolTip, &QLineEdit::textChanged, this, &PreferencesDialog::txtCustButtToolTip_Change);
    connect(UpDown3, &UpDown::Changed, this, &PreferencesDialog::UpDown3_Change);
    connect(cmdSaveCustomButton, &QPushButton::clicked, this, &PreferencesDialog::cmdSaveCustomButton_Click);
    connect(cmdRemoveCustomButton, &QPushButton::clicked, this, &PreferencesDialog::cmdRemoveCustomButton_Click);
    return container;
}

void PreferencesDialog::GetCustomButtonSettings()
{
    const CustomButton button = ReadCustomButton(CustomButtonNumber);
    txtCustButtToolTip->setText(button.name);
    showStoredText(txtCustButtInsText, button.startTag);
    showStoredText(txtCustButtEndText, button.endTag);
}

void PreferencesDialog::SaveCustomButtonSettings()
{
    WriteCustomButton(CustomButtonNumber,
                      {txtCustButtToolTip->text(), storedText(txtCustButtInsText), storedText(txtCustButtEndText)});
}

void PreferencesDialog::txtCustButtToolTip_Change()
{
    cmdSaveCustomButton->setEnabled(!txtCustButtToolTip->text().isEmpty());
}

void PreferencesDialog::UpDown3_Change()
{
    // The button being left is stored under its number first.
    SaveCustomButtonSettings();
    CustomButtonNumber = UpDown3->Value();
    GetCustomButtonSettings();
}

void PreferencesDialog::cmdSaveCustomButton_Click()
{
    SaveCustomButtonSettings();
    HostChrome().LoadCustomButtons();
}

void PreferencesDialog::cmdRemoveCustomButton_Click()
{
    txtCustButtToolTip->clear();
    txtCustButtInsText->clear();
    txtCustButtEndText->clear();
    SaveCustomButtonSettings();
    HostChrome().LoadCustomButtons();
}

// ---- Favorite URLs -------------------------------------------------------------------

QWidget* PreferencesDialog::buildFavoritesPage()
{
    auto* container = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Favorite URLs"), container);
    frame->setObjectName(QStringLiteral("Frame5"));
    auto* outer = new QVBoxLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame, 1);

    List1 = new QListWidget(frame);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFixedHeight(List1->fontMetrics().height() * 5 + 12);
    auto* Label17 = wrapped(frame, "Label17",
                            QStringLiteral("Select a URL or empty space above, type a new URL in the text box below and click "
                                           "the 'Replace/Insert URL' button.  Click OK when finished."));
    Text3 = new QLineEdit(frame);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->installEventFilter(this);
    Command11 = new QPushButton(QStringLiteral("&Replace/Insert URL"), frame);
    Command11->setObjectName(QStringLiteral("Command11"));
    Command11->setAutoDefault(false);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(Command11);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(List1);
    layout->addWidget(Label17);
    layout->addWidget(Text3);
    layout->addLayout(buttonRow);
    layout->addStretch(1);

    connect(List1, &QListWidget::itemClicked, this, &PreferencesDialog::List1_Click);
    connect(Command11, &QPushButton::clicked, this, &PreferencesDialog::Command11_Click);
    return container;
}

void PreferencesDialog::loadFavorites()
{
    List1->clear();
    List1->addItems(FavoriteListEntries());
}

int PreferencesDialog::selectedFavorite() const
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.front());
}

void PreferencesDialog::List1_Click()
{
    Text3->setFocus();
}

namespace {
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
    list->clearSelection();
    if (selected >= 0)
        list->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
    else
        list->setCurrentRow(-1);
}
} // namespace

void PreferencesDialog::Command11_Click()
{
    QStringList entries = entriesOf(List1);
    if (!ReplaceOrInsertFavorite(entries, selectedFavorite(), Text3->text())) {
        Ui::MsgBox(QStringLiteral("Only 5 Favorite URLs are allowed."));
        return;
    }
    showEntries(List1, entries, -1);
    Text3->clear();
    Text3->setFocus();
}

void PreferencesDialog::Text3_Enter()
{
    const int selected = selectedFavorite();
    if (selected < 0) {
        Ui::MsgBox(QStringLiteral("Select a position in the list above and then type your favorite URL.  Then click the button."));
        return;
    }
    QStringList entries = entriesOf(List1);
    const int next = ReplaceFavoriteAndAdvance(entries, selected, Text3->text());
    showEntries(List1, entries, next);
    Text3->clear();
    Text3->setFocus();
}
