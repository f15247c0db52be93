#include "effects/FormWizard.h"

#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "effects/FormFieldPictures.h"
#include "effects/PictureLabelButton.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace FormMarkup;
using namespace Qt::StringLiterals;
using namespace WidgetBuilders;

namespace {
using Widgets = std::initializer_list<QWidget*>;
constexpr int kHelpTopic = 23;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlue = 16711680;

QLabel* marker(QWidget* parent, const QString& name, bool required)
{
    auto* label = named(new QLabel(required ? u"Required"_s : u"Optional"_s, parent), name);
    label->setStyleSheet(required ? u"color: #ff0000;"_s : u"color: #0000ff;"_s);
    return label;
}

QLabel* optionalNote(QWidget* parent, const QString& name)
{
    auto* label = named(new QLabel(u"(optional)"_s, parent), name);
    label->setStyleSheet(u"color: #0000ff;"_s);
    return label;
}

void focusIfShown(QWidget* widget)
{
    if (widget && widget->isVisibleTo(widget->window()))
        widget->setFocus();
}

// Which "Required" and "Optional" marker belongs to a row (-1: none).
struct RowMarkers {
    Row row;
    int required;
    int optional;
};
constexpr RowMarkers kRowMarkers[] = {
    {NameRow, 0, 4}, {ValueRow, 1, 3}, {SizeRow, -1, 0}, {MaxLengthRow, 4, 1},
    {CheckedRow, -1, 2}, {SourceRow, 2, 5}, {RowsColumnsRow, 3, -1},
};
} // namespace

FormWizard::FormWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"FormElement"_s);
    setWindowTitle(u"Form Wizard"_s);
    setProperty("HelpContextID", kHelpTopic);

    formStepPage = buildFormStep();
    fieldArea_ = new QWidget(this);
    auto* area = new QHBoxLayout(fieldArea_);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    palettePanel = buildPalette();
    fieldPage = buildFieldPage();
    area->addWidget(palettePanel, 0, Qt::AlignLeft);
    area->addWidget(fieldPage, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(formStepPage);
    layout->addWidget(fieldArea_);

    for (QWidget* watched : Widgets{attributesGroup, fieldPage, palettePanel}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    setUpFormStep();
}

QWidget* FormWizard::buildFormStep()
{
    auto* page = named(new QWidget(this), u"Picture1"_s);
    auto* band = MakeHeadingBand(page, QString(), QString());

    auto* propertiesGroup = named(new QGroupBox(u"Form Properties"_s, page), u"Frame2"_s);
    auto* grid = new QGridLayout(propertiesGroup);
    auto* formNameLabel = named(new QLabel(u"Form name:"_s, propertiesGroup), u"Label16"_s);
    txtFormName = named(new QLineEdit(propertiesGroup), u"txtFormName"_s);
    formNameLabel->setBuddy(txtFormName);
    formNameOptionalLabel = optionalNote(propertiesGroup, u"lblOptional1"_s);
    grid->addWidget(formNameLabel, 0, 0);
    grid->addWidget(txtFormName, 0, 1);
    grid->addWidget(formNameOptionalLabel, 0, 2);

    auto* methodLabel = named(new QLabel(u"Form method:"_s, propertiesGroup), u"Label13"_s);
    getOption = named(new QRadioButton(u"GET"_s, propertiesGroup), u"Option3"_s);
    postOption = named(new QRadioButton(u"POST"_s, propertiesGroup), u"Option4"_s);
    auto* methods = new QHBoxLayout;
    methods->addWidget(getOption);
    methods->addSpacing(12);
    methods->addWidget(postOption);
    methods->addStretch(1);
    grid->addWidget(methodLabel, 1, 0);
    grid->addLayout(methods, 1, 1, 1, 2);

    auto* actionLabel = named(
        new QLabel(u"Form Action (the path and filename of the script used to process the form):"_s, propertiesGroup),
        u"Label18"_s);
    actionLabel->setWordWrap(true);
    actionBox = named(new QLineEdit(propertiesGroup), u"Text2"_s);
    actionLabel->setBuddy(actionBox);
    actionOptionalLabel = optionalNote(propertiesGroup, u"lblOptional2"_s);
    grid->addWidget(actionLabel, 2, 0, 1, 3);
    grid->addWidget(actionBox, 3, 0, 1, 2);
    grid->addWidget(actionOptionalLabel, 3, 2);

    emailLabel = named(new QLabel(u"Enter the email address that you want the form output to be emailed to (your email "
                                  "address):"_s,
                                  propertiesGroup),
                       u"Label17"_s);
    emailLabel->setWordWrap(true);
    emailBox = named(new QLineEdit(propertiesGroup), u"Text7"_s);
    emailLabel->setBuddy(emailBox);
    emailOptionalLabel = optionalNote(propertiesGroup, u"lblOptional3"_s);
    grid->addWidget(emailLabel, 4, 0, 1, 3);
    grid->addWidget(emailBox, 5, 0, 1, 2);
    grid->addWidget(emailOptionalLabel, 5, 2);
    grid->setColumnStretch(1, 1);

    auto* mailGroup = named(new QGroupBox(page), u"Frame1"_s);
    auto* mail = new QHBoxLayout(mailGroup);
    const QString mailCaption = u"Use Corvane's CGI script for processing this form (recommended if you don't have a "
                                "processing script or are a beginner at making forms)"_s;
    mailScriptCheck = named(new QCheckBox(mailGroup), u"Check4"_s);
    mailScriptCheck->setAccessibleName(mailCaption);
    auto* mailScriptCaption = named(new QLabel(mailCaption, mailGroup), u"lblCheck4"_s);
    mailScriptCaption->setWordWrap(true);
    mailScriptCaption->installEventFilter(this);
    mail->addWidget(mailScriptCheck, 0, Qt::AlignTop);
    mail->addWidget(mailScriptCaption, 1);

    nextButton = named(new QPushButton(u"&Next >>"_s, page), u"Command4"_s);
    formStepCancelButton = named(new QPushButton(u"&Cancel"_s, page), u"cmdCancel1"_s);
    formStepHelpButton = named(new QPushButton(u"&Help"_s, page), u"cmdHelp1"_s);
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, nextButton, formStepCancelButton, formStepHelpButton);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    body->addWidget(propertiesGroup);
    body->addWidget(mailGroup);
    body->addStretch(1);
    body->addLayout(buttons);
    PutBandOverBody(page, band, body);

    connect(getOption, &QRadioButton::clicked, this, &FormWizard::chooseMethod);
    connect(postOption, &QRadioButton::clicked, this, &FormWizard::chooseMethod);
    connect(mailScriptCheck, &QCheckBox::clicked, this, &FormWizard::toggleMailScript);
    connect(nextButton, &QPushButton::clicked, this, &FormWizard::goToFields);
    connect(formStepCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(formStepHelpButton, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    return page;
}

QWidget* FormWizard::buildPalette()
{
    auto* panel = named(new QWidget(this), u"Picture4"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 10, 6, 10);
    layout->setSpacing(4);
    auto* caption = named(new QLabel(u"Select Input Field Type:"_s, panel), u"lblPalette"_s);
    layout->addWidget(caption);
    layout->addSpacing(4);
    for (int i = 0; i < kFieldTypes; ++i) {
        auto* button = new PictureLabelButton(QString::fromLatin1(Arrangement(i).paletteCaption), FormFieldPicture(i), panel);
        button->setObjectName(u"Pellwick1(%1)"_s.arg(i));
        button->setHoverColor(kBlue);
        button->setFixedHeight(25);
        fieldTypeButtons[i] = button;
        layout->addWidget(button);
        connect(button, &PictureLabelButton::Click, this, [this, i] { chooseFieldType(i); });
        connect(button, &PictureLabelButton::Hover, this, [this, i] { clearOtherHovers(i); });
    }
    layout->addStretch(1);
    int width = caption->sizeHint().width();
    for (const PictureLabelButton* button : fieldTypeButtons)
        width = std::max(width, button->sizeHint().width());
    const QMargins margins = layout->contentsMargins();
    panel->setFixedWidth(width + margins.left() + margins.right());
    return panel;
}

QWidget* FormWizard::buildFieldPage()
{
    auto* page = named(new QWidget(this), u"Picture2"_s);
    lblTitle = named(new QLabel(page), u"lblTitle"_s);
    lblTitle->setAutoFillBackground(true);
    QPalette band = lblTitle->palette();
    band.setColor(QPalette::Window, QColor(0, 0, 128));
    band.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(band);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitle->setMinimumHeight(22);

    lblFieldLabel = named(new QLabel(u"Form Field Label:"_s, page), u"lblFieldLabel"_s);
    txtFieldLabel = named(new QLineEdit(page), u"txtFieldLabel"_s);
    txtFieldLabel->setToolTip(u"Specify the text that will be displayed on the Web page next to the Form field"_s);
    lblFieldLabel->setBuddy(txtFieldLabel);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(lblFieldLabel);
    labelRow->addWidget(txtFieldLabel, 1);

    attributesGroup = named(new QGroupBox(u"Attributes"_s, page), u"Frame3"_s);
    auto* frameLayout = new QVBoxLayout(attributesGroup);
    auto* grid = new QGridLayout;
    frameLayout->addLayout(grid);
    frameLayout->addStretch(1);
    grid->setColumnStretch(1, 1);
    auto row = [this, grid](int r, QLabel*& caption, const QString& text, const QString& name, QWidget* input) {
        caption = named(new QLabel(text, attributesGroup), name);
        caption->setBuddy(input);
        grid->addWidget(caption, r, 0);
        if (input)
            grid->addWidget(input, r, 1);
    };
    txtName = named(new QLineEdit(attributesGroup), u"txtName"_s);
    row(0, lblName, u"Name:"_s, u"lblName"_s, txtName);
    txtValue = named(new QLineEdit(attributesGroup), u"txtValue"_s);
    chkMultiple = named(new QCheckBox(attributesGroup), u"chkMultiple"_s);
    auto* valueCell = new QHBoxLayout;
    valueCell->addWidget(txtValue, 1);
    valueCell->addWidget(chkMultiple);
    row(1, lblValue, u"Value:"_s, u"lblValue"_s, nullptr);
    lblValue->setBuddy(txtValue);
    grid->addLayout(valueCell, 1, 1);
    txtSize = named(new QLineEdit(attributesGroup), u"txtSize"_s);
    row(2, lblSize, u"Size:"_s, u"lblSize"_s, txtSize);
    txtMaxlength = named(new QLineEdit(attributesGroup), u"txtMaxlength"_s);
    row(3, lblMaxLength, u"MaxLength:"_s, u"lblMaxLength"_s, txtMaxlength);
    checkedCheck = named(new QCheckBox(attributesGroup), u"CheckedVal"_s);
    row(4, lblChecked, u"Checked:"_s, u"lblChecked"_s, checkedCheck);
    txtSrc = named(new QLineEdit(attributesGroup), u"txtSrc"_s);
    row(5, lblSource, u"Source:"_s, u"lblSource"_s, txtSrc);
    txtRows = named(new QLineEdit(attributesGroup), u"txtRows"_s);
    txtColumns = named(new QLineEdit(attributesGroup), u"txtColumns"_s);
    lblColumns = named(new QLabel(u"Columns:"_s, attributesGroup), u"lblColumns"_s);
    lblColumns->setBuddy(txtColumns);
    for (QLineEdit* box : {txtRows, txtColumns})
        box->setMaximumWidth(48);
    auto* rowsCell = new QHBoxLayout;
    rowsCell->addWidget(txtRows);
    rowsCell->addSpacing(8);
    rowsCell->addWidget(lblColumns);
    rowsCell->addWidget(txtColumns);
    rowsCell->addStretch(1);
    row(6, lblRows, u"Rows:"_s, u"lblRows"_s, nullptr);
    lblRows->setBuddy(txtRows);
    grid->addLayout(rowsCell, 6, 1);
    for (int i = 0; i < 5; ++i)
        lblRequired[i] = marker(attributesGroup, u"lblRequired(%1)"_s.arg(i), true);
    for (int i = 0; i < 6; ++i)
        lblOptional[i] = marker(attributesGroup, u"lblOptional(%1)"_s.arg(i), false);
    for (int r = 0; r < 7; ++r) {
        auto* cell = new QHBoxLayout;
        if (kRowMarkers[r].required >= 0)
            cell->addWidget(lblRequired[kRowMarkers[r].required]);
        if (kRowMarkers[r].optional >= 0)
            cell->addWidget(lblOptional[kRowMarkers[r].optional]);
        grid->addLayout(cell, r, 2);
    }

    cmdInsertFormField = named(new QPushButton(u"Insert Form &Field"_s, page), u"cmdInsertFormField"_s);
    cmdInsertMenuItem = named(new QPushButton(u"Insert &Menu item(s)"_s, page), u"cmdInsertMenuItem"_s);
    cmdDropdownDone = named(new QPushButton(u"Done with &Dropdown menu"_s, page), u"cmdDropdownDone"_s);
    cmdDone = named(new QPushButton(u"&Done with Form"_s, page), u"cmdDone"_s);
    fieldPageCancelButton = named(new QPushButton(u"&Cancel"_s, page), u"cmdCancel2"_s);
    fieldPageHelpButton = named(new QPushButton(u"&Help"_s, page), u"cmdHelp2"_s);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdInsertFormField);
    buttons->addWidget(cmdInsertMenuItem);
    buttons->addWidget(cmdDropdownDone);
    buttons->addStretch(1);
    buttons->addWidget(cmdDone);
    buttons->addWidget(fieldPageCancelButton);
    buttons->addWidget(fieldPageHelpButton);

    auto* middle = new QHBoxLayout;
    middle->addWidget(attributesGroup, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 10, 11, 11);
    layout->addWidget(lblTitle);
    layout->addLayout(labelRow);
    layout->addLayout(middle, 1);

    connect(cmdInsertFormField, &QPushButton::clicked, this, &FormWizard::insertField);
    connect(cmdInsertMenuItem, &QPushButton::clicked, this, &FormWizard::insertMenuItem);
    connect(cmdDropdownDone, &QPushButton::clicked, this, &FormWizard::finishDropdown);
    connect(cmdDone, &QPushButton::clicked, this, &FormWizard::finishForm);
    connect(fieldPageCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(fieldPageHelpButton, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    return page;
}

void FormWizard::setUpFormStep()
{
    formStepPage->show();
    fieldArea_->hide();
    cmdInsertMenuItem->hide();
    lblTitle->setText(QString());
    // As wide as the field page will need, so that the window keeps its width.
    resize(std::max(9045 / kTwipsPerPixel, fieldAreaWidth()), 5790 / kTwipsPerPixel);
    auto* heading = formStepPage->findChild<QLabel*>(u"lblHeading"_s);
    auto* headingText = formStepPage->findChild<QLabel*>(u"lblHeadingText"_s);
    heading->setText(u"Form Wizard: Step 1"_s);
    headingText->setText(u"The Form Wizard makes it easy to create forms for your Web site for a variety of uses such as "
                         "online order forms, email feedback forms, and more!"_s);
    headingText->show();
    emailLabel->hide();
    emailBox->hide();
    emailOptionalLabel->hide();
    resetPage();
    fieldPage->hide();
    applyHints(InitialHints());
    nextButton->setDefault(true);
    txtFormName->setFocus();
}

void FormWizard::PrepareSingleField(int type)
{
    singleField_ = true;
    formStepPage->hide();
    cmdDone->hide();
    setWindowTitle(u"Insert Form Field"_s);
    nextButton->setDefault(false);
    palettePanel->hide();
    fieldArea_->show();
    resize(6700 / kTwipsPerPixel, height());
    PictureLabelButton* button = fieldTypeButtons[type];
    button->PerformClick();
    button->setCaptionColor(button->HoverColor());
    button->setLookFlag(true);
    button->setLookLevel(1);
}

// ---- The form step ---------------------------------------------------------------

void FormWizard::chooseMethod()
{
    nextButton->setEnabled(true);
    actionOptionalLabel->hide();
    emailOptionalLabel->hide();
    actionBox->setFocus();
}

void FormWizard::toggleMailScript()
{
    if (mailScriptCheck->isChecked()) {
        actionBox->setText(kMailScript);
        postOption->setChecked(true);
        chooseMethod();
        emailLabel->show();
        emailBox->show();
        emailBox->setFocus();
        actionOptionalLabel->hide();
        emailOptionalLabel->hide();
    } else {
        actionBox->clear();
        // Neither method stays selected.
        getOption->setAutoExclusive(false);
        postOption->setAutoExclusive(false);
        postOption->setChecked(false);
        getOption->setAutoExclusive(true);
        postOption->setAutoExclusive(true);
        emailLabel->hide();
        emailBox->hide();
        actionOptionalLabel->show();
        emailOptionalLabel->hide();
    }
}

void FormWizard::goToFields()
{
    const bool methodChosen = getOption->isChecked() || postOption->isChecked();
    if (!actionBox->text().isEmpty() && !methodChosen) {
        Ui::MsgBox(u"Choose a Form Method."_s);
        return;
    }
    if (methodChosen && actionBox->text().isEmpty()) {
        Ui::MsgBox(u"Input a Form Action in the text box."_s);
        actionBox->setFocus();
        return;
    }
    if (mailScriptCheck->isChecked() && emailBox->text().isEmpty()) {
        Ui::MsgBox(u"Enter your email address in the box below."_s);
        emailBox->setFocus();
        return;
    }
    const FormMethod method = getOption->isChecked() ? Get : postOption->isChecked() ? Post : NoMethod;
    formCode_ =
        FormStart(txtFormName->text(), method, actionBox->text(), mailScriptCheck->isChecked(), emailBox->text());
    formStepPage->hide();
    nextButton->setDefault(false);
    // The field page shows at once with Done, Cancel and Help; its boxes and
    // Insert Form Field come with the field type chosen in the palette.
    fieldPage->show();
    cmdInsertFormField->hide();
    lblTitle->setText(u" Select an input field type on the left"_s);
    fieldArea_->show();
    fieldTypeButtons[0]->setFocus();
}

// ---- The palette and the attribute page --------------------------------------------

QWidget* FormWizard::hintBox(HintBox box) const
{
    switch (box) {
    case HintBox::Name: return txtName;
    case HintBox::Value: return txtValue;
    case HintBox::Size: return txtSize;
    case HintBox::MaxLength: return txtMaxlength;
    case HintBox::Src: return txtSrc;
    case HintBox::Rows: return txtRows;
    case HintBox::Columns: return txtColumns;
    case HintBox::Multiple: return chkMultiple;
    case HintBox::Checked: return checkedCheck;
    }
    return nullptr;
}

void FormWizard::applyHints(const QList<Hint>& hints)
{
    for (const Hint& hint : hints)
        hintBox(hint.box)->setToolTip(QString::fromLatin1(hint.text));
}

void FormWizard::resetPage()
{
    fieldPage->show();
    cmdInsertFormField->show();
    for (QLabel* label : lblRequired)
        label->hide();
    for (QLabel* label : lblOptional)
        label->hide();
    for (QWidget* widget : Widgets{
             txtName, txtValue, txtSize, txtMaxlength, checkedCheck, txtSrc, txtRows, txtColumns, chkMultiple, lblName,
             lblValue, lblSize, lblMaxLength, lblChecked, lblSource, lblRows, lblColumns, cmdInsertMenuItem,
             cmdDropdownDone, txtFieldLabel, lblFieldLabel})
        widget->hide();
    lblValue->setText(u"Value:"_s);
    lblMaxLength->setText(u"Maxlength:"_s);
    lblChecked->setText(u"Checked:"_s);
    lblSource->setText(u"Source:"_s);
}

int FormWizard::fieldAreaWidth()
{
    const bool pageHidden = fieldPage->isHidden();
    fieldPage->show();
    int width = 0;
    for (int type = 0; type < kFieldTypes; ++type) {
        resetPage();
        arrangeRows(type);
        width = std::max(width, fieldArea_->minimumSizeHint().width());
    }
    resetPage();
    fieldPage->setHidden(pageHidden);
    return width;
}

void FormWizard::selectFieldType(int index)
{
    resetPage();
    arrangeRows(index);
    const FieldArrangement& arrangement = Arrangement(index);
    lblTitle->setText(QString::fromLatin1(arrangement.title));
    applyHints(arrangement.hints);
    cmdInsertFormField->setDefault(true);
    fieldType_ = index;
}

void FormWizard::arrangeRows(int index)
{
    const FieldArrangement& arrangement = Arrangement(index);
    const auto shown = [&](Row row) { return (arrangement.rows & row) != 0; };
    lblName->setVisible(shown(NameRow));
    txtName->setVisible(shown(NameRow));
    lblValue->setVisible(shown(ValueRow));
    txtValue->setVisible(shown(ValueRow) && !arrangement.multipleInValueRow);
    chkMultiple->setVisible(shown(ValueRow) && arrangement.multipleInValueRow);
    lblValue->setBuddy(arrangement.multipleInValueRow ? static_cast<QWidget*>(chkMultiple) : txtValue);
    if (shown(ValueRow))
        lblValue->setText(QString::fromLatin1(arrangement.valueCaption));
    lblSize->setVisible(shown(SizeRow));
    txtSize->setVisible(shown(SizeRow));
    lblMaxLength->setVisible(shown(MaxLengthRow));
    txtMaxlength->setVisible(shown(MaxLengthRow));
    lblChecked->setVisible(shown(CheckedRow));
    checkedCheck->setVisible(shown(CheckedRow));
    lblSource->setVisible(shown(SourceRow));
    txtSrc->setVisible(shown(SourceRow));
    for (QWidget* widget : Widgets{lblRows, txtRows, lblColumns, txtColumns})
        widget->setVisible(shown(RowsColumnsRow));
    for (const RowMarkers& markers : kRowMarkers) {
        if (markers.required >= 0 && (arrangement.required & markers.row))
            lblRequired[markers.required]->show();
        if (markers.optional >= 0 && (arrangement.optional & markers.row))
            lblOptional[markers.optional]->show();
    }
    lblFieldLabel->setVisible(arrangement.labelShown);
    txtFieldLabel->setVisible(arrangement.labelShown);
}

void FormWizard::chooseFieldType(int index)
{
    PictureLabelButton* clicked = fieldTypeButtons[index];
    if (!cmdDone->isEnabled()) {
        Ui::MsgBox(u"Please finish creating the Pulldown menu"_s);
        clicked->setCaptionColor(0);
        clicked->setLookFlag(false);
        clicked->setLookLevel(0);
        clicked->setLatched(false);
        return;
    }
    for (PictureLabelButton* button : fieldTypeButtons) {
        button->setLatched(false);
        if (button != clicked) {
            // Only the chosen type looks chosen.
            button->setCaptionColor(0);
            button->setLookFlag(false);
            button->setLookLevel(0);
        }
    }
    selectFieldType(index);
    focusIfShown(txtName);
    focusIfShown(txtFieldLabel);
}

void FormWizard::clearOtherHovers(int index)
{
    for (int i = 0; i < kFieldTypes; ++i)
        if (i != index && !fieldTypeButtons[i]->Latched())
            fieldTypeButtons[i]->ClearHover();
}

void FormWizard::clearHovers()
{
    for (PictureLabelButton* button : fieldTypeButtons)
        button->ClearHover();
}

bool FormWizard::eventFilter(QObject* watched, QEvent* event)
{
    const bool overPage = watched == attributesGroup || watched == fieldPage || watched == palettePanel;
    if (event->type() == QEvent::MouseMove && overPage)
        clearHovers();
    else if (event->type() == QEvent::Leave && watched == palettePanel)
        clearHovers();
    else if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("lblCheck4")) {
        // The caption of the mail option ticks its box as the box itself does.
        mailScriptCheck->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Fields ------------------------------------------------------------------------

void FormWizard::insertField()
{
    FieldInput input;
    input.label = txtFieldLabel->text();
    input.name = txtName->text();
    input.value = txtValue->text();
    input.size = txtSize->text();
    input.maxLength = txtMaxlength->text();
    input.src = txtSrc->text();
    input.rows = txtRows->text();
    input.columns = txtColumns->text();
    input.checked = checkedCheck->isChecked();
    input.multiple = chkMultiple->isChecked();
    if (const auto refusal = CheckField(fieldType_, input)) {
        Ui::MsgBox(refusal->message);
        switch (refusal->focus) {
        case FieldBox::Name: txtName->setFocus(); break;
        case FieldBox::Value: txtValue->setFocus(); break;
        case FieldBox::Rows: txtRows->setFocus(); break;
        case FieldBox::Columns: txtColumns->setFocus(); break;
        case FieldBox::OptionText: txtMaxlength->setFocus(); break;
        }
        return;
    }
    const QString text = FieldText(fieldType_, input);

    if (fieldType_ == Dropdown) {
        // The option editor: one menu item at a time until the menu is done.
        lblMaxLength->setText(u"Option:"_s);
        lblSource->setText(u"Value:"_s);
        lblChecked->setText(u"Selected:"_s);
        for (QWidget* widget : Widgets{lblMaxLength, txtMaxlength, lblRequired[4], lblSource, txtSrc,
                                lblOptional[5], lblChecked, checkedCheck, lblOptional[2]})
            widget->show();
        cmdDone->setEnabled(false);
        cmdInsertMenuItem->show();
        cmdDropdownDone->show();
        for (QWidget* widget : Widgets{lblName, txtName, lblRequired[0], lblOptional[4], lblValue,
                                txtValue, lblRequired[1], lblOptional[3], lblSize, txtSize, lblOptional[0],
                                txtFieldLabel, lblFieldLabel, chkMultiple, cmdInsertFormField})
            widget->hide();
        txtMaxlength->setFocus();
        applyHints(OptionEditorHints());
        cmdInsertMenuItem->setDefault(true);
    }

    if (singleField_) {
        formCode_ = text;
        if (fieldType_ != Dropdown) {
            deliverToDocument(formCode_);
            formCode_.clear();
            closeToDocument();
            return;
        }
    } else {
        formCode_ += WizardFieldLine(text);
    }

    for (QLineEdit* box : {txtFieldLabel, txtName, txtValue, txtSize, txtMaxlength, txtSrc, txtRows, txtColumns})
        box->clear();
    checkedCheck->setChecked(false);
    chkMultiple->setChecked(false);
    focusIfShown(txtName);
    focusIfShown(txtFieldLabel);
}

void FormWizard::insertMenuItem()
{
    if (txtMaxlength->text().isEmpty())
        Ui::MsgBox(u"Please enter required attribute."_s);
    else
        formCode_ += OptionLine(txtMaxlength->text(), txtSrc->text(), checkedCheck->isChecked());
    txtMaxlength->clear();
    txtSrc->clear();
    checkedCheck->setChecked(false);
    txtMaxlength->setFocus();
}

void FormWizard::finishDropdown()
{
    formCode_ += DropdownEnd();
    if (singleField_) {
        deliverToDocument(formCode_);
        formCode_.clear();
        closeToDocument();
        return;
    }
    cmdDropdownDone->hide();
    cmdDone->setEnabled(true);
    selectFieldType(Dropdown);
    focusIfShown(txtFieldLabel);
}

void FormWizard::finishForm()
{
    formCode_ += FormEnd();
    deliverToDocument(formCode_);
    Ui::MsgBox(FormDoneMessage());
    closeToDocument();
}

void FormWizard::deliverToDocument(const QString& text)
{
    // The form goes in as written: no tag case, no emptied undo buffer.
    if (TextControl* box = HostDocuments().ActiveTextBox())
        box->setSelText(text);
}

void FormWizard::closeToDocument()
{
    accept();
    FocusActiveDocument();
}

void FormWizard::Open(const QVariant& fieldType)
{
    FormWizard dialog(HostChrome().MainWidget());
    std::optional<int> type;
    if (fieldType.typeId() == QMetaType::QString) {
        type = FieldTypeForKey(fieldType.toString());
    } else if (fieldType.isValid()) {
        bool ok = false;
        const int number = fieldType.toInt(&ok);
        if (ok && number >= 0 && number < kFieldTypes)
            type = number;
    }
    if (type)
        dialog.PrepareSingleField(*type);
    Ui::ExecDialog(dialog);
    FocusActiveDocument();
}
