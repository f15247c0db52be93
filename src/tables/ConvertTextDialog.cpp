/*
 * Builds a dialog that replaces the active text box's selection with a table split on a chosen
 * delimiter, or with a list, using ConvertTextToTable or ConvertTextToList. Five radio buttons in
 * two group boxes share one button group. Typing in the delimiter box chooses the user-defined
 * option, and on OK convertSelection maps the checked option to a delimiter before converting.
 */
#include "tables/ConvertTextDialog.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "tables/TextConversion.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ConvertTextDialog::ConvertTextDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Convert"));
    setWindowTitle(QStringLiteral("Convert to List or Table"));
    auto* layout = new QVBoxLayout(this);
    // The heading band runs to the dialog's edges; the inner body layout puts margins back for the
    // rest.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeHeadingBand(
        this, QStringLiteral("Convert to List or Table"),
        QStringLiteral("You can convert selected text into HTML Lists or Tables.  For Tables, choose the appropriate "
                       "delimiting character.  For Lists, choose the 'Convert to List' option button.")));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    auto* table = new QGroupBox(QStringLiteral("Convert to Table"), this);
    table->setObjectName(TableGroup);
    auto* grid = new QGridLayout(table);
    auto option = [](QWidget* parent, QLatin1StringView name, const QString& caption) {
        auto* button = new QRadioButton(caption, parent);
        button->setObjectName(name);
        return button;
    };
    spaceOption = option(table, SpaceOption, QStringLiteral("&Space Delimited"));
    tabOption = option(table, TabOption, QStringLiteral("&Tab Delimited"));
    commaOption = option(table, CommaOption, QStringLiteral("Co&mma Delimited"));
    ownDelimiterOption = option(table, OwnDelimiterOption, QStringLiteral("&User-defined delimiter"));
    delimiterBox = new QLineEdit(table);
    delimiterBox->setObjectName(DelimiterBox);
    // The box is sized for about four wide characters plus 12 pixels, enough for a short
    // delimiter.
    delimiterBox->setFixedWidth(delimiterBox->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);
    auto* example = new QLabel(QStringLiteral("Example"), table);
    example->setObjectName(QStringLiteral("Label4"));
    QFont bold = example->font();
    bold.setBold(true);
    example->setFont(bold);
    // Samples are plain text in a monospaced font so the spaced tab example lines up as columns.
    auto sample = [table](const char* name, const QString& text) {
        auto* label = new QLabel(text, table);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        QFont mono(QStringLiteral("Courier New"));
        mono.setStyleHint(QFont::Monospace);
        label->setFont(mono);
        return label;
    };
    grid->addWidget(example, 0, 1);
    grid->addWidget(spaceOption, 1, 0);
    grid->addWidget(sample("Label1", QStringLiteral("Dog Cat Mouse")), 1, 1);
    grid->addWidget(tabOption, 2, 0);
    grid->addWidget(sample("Label2", QStringLiteral("Dog       Cat       Mouse")), 2, 1);
    grid->addWidget(commaOption, 3, 0);
    grid->addWidget(sample("Label3", QStringLiteral("Dog, Cat, Mouse")), 3, 1);
    auto* own = new QHBoxLayout;
    own->addWidget(ownDelimiterOption);
    own->addWidget(delimiterBox);
    own->addStretch(1);
    // The own-delimiter row spans both grid columns, so its box sits right beside its option.
    grid->addLayout(own, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    body->addWidget(table);

    auto* list = new QGroupBox(QStringLiteral("Convert to List"), this);
    list->setObjectName(ListGroup);
    auto* listLayout = new QVBoxLayout(list);
    listOption = option(list, ListOption, QStringLiteral("Convert Selected Text to &List"));
    listLayout->addWidget(listOption);
    body->addWidget(list);

    // The five options exclude one another across both groups.
    separatorGroup = new QButtonGroup(this);
    // No option is checked at the start, so the "Select an Option." branch in convertSelection can
    // be reached.
    for (QRadioButton* button : {spaceOption, tabOption, commaOption, ownDelimiterOption, listOption})
        separatorGroup->addButton(button);

    DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    okButton = row.ok;
    // The button row's buttons are given this dialog's own object names here.
    okButton->setObjectName(OkButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(CancelButton);
    helpButton = row.help;
    helpButton->setObjectName(HelpButton);
    body->addStretch(1);
    body->addLayout(row.layout);
    layout->addLayout(body, 1);

    connect(ownDelimiterOption, &QRadioButton::clicked, delimiterBox, [this] { delimiterBox->setFocus(); });
    // Any edit of the delimiter box, even clearing it, checks the user-defined option, so typing
    // alone chooses it.
    connect(delimiterBox, &QLineEdit::textChanged, this, &ConvertTextDialog::chooseOwnDelimiter);
    connect(okButton, &QPushButton::clicked, this, &ConvertTextDialog::convertSelection);
    resize(460, sizeHint().height());
}

void ConvertTextDialog::chooseOwnDelimiter()
{
    ownDelimiterOption->setChecked(true);
}

void ConvertTextDialog::convertSelection()
{
    QString delimiter;
    bool table = true;
    // The delimiter box text is taken as it is, so it may be empty or several characters long. A
    // list uses no delimiter.
    if (spaceOption->isChecked())
        delimiter = QStringLiteral(" ");
    else if (tabOption->isChecked())
        delimiter = QStringLiteral("\t");
    else if (commaOption->isChecked())
        delimiter = QStringLiteral(",");
    else if (ownDelimiterOption->isChecked())
        delimiter = delimiterBox->text();
    else if (listOption->isChecked())
        table = false;
    else {
        // Returning before accept keeps the dialog open for another choice.
        Ui::MsgBox(QStringLiteral("Select an Option."));
        return;
    }
    // With no active text box nothing is converted, yet the dialog still closes as accepted.
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        const QString selection = box->SelText();
        box->setSelText(table ? ConvertTextToTable(selection, delimiter) : ConvertTextToList(selection));
    }
    accept();
}
