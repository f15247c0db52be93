/*
 * A dialog that writes an HTML form, or a single form field, into the active document. In the full
 * wizard, goToFields turns the form step's name, method, action and mail choice into the FORM
 * start tag held in formCode_. After that, each Insert Form Field appends one field that
 * FormMarkup builds from the attribute page, and Done with Form appends the end tag and inserts
 * the whole text. Choosing a palette type rearranges the single attribute page from FormMarkup's
 * table; a dropdown turns that page into an option editor, and while the editor is open the
 * disabled Done button locks the palette. Open with a field type key or number calls
 * PrepareSingleField instead, which hides the form step and the palette and inserts only that one
 * field.
 */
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

using namespace Qt::StringLiterals;

namespace {
using Widgets = std::initializer_list<QWidget*>;
constexpr int kFormWizardHelpTopic = 23;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kHoverBlue = 16711680;

// Required markers are red and Optional markers blue; their text and colour are fixed here, and
// only their visibility changes later.
QLabel* marker(QWidget* parent, const QString& name, bool required)
{
    using namespace WidgetBuilders;
    auto* label = named(new QLabel(required ? u"Required"_s : u"Optional"_s, parent), name);
    label->setStyleSheet(required ? u"color: #ff0000;"_s : u"color: #0000ff;"_s);
    return label;
}

// The blue "(optional)" notes of the form step; chooseMethod and toggleMailScript hide them once
// an action is needed.
QLabel* optionalNote(QWidget* parent, const QString& name)
{
    using namespace WidgetBuilders;
    auto* label = named(new QLabel(u"(optional)"_s, parent), name);
    label->setStyleSheet(u"color: #0000ff;"_s);
    return label;
}

// Tests isVisibleTo on the window rather than isVisible, so a box on the page counts as shown even
// before the dialog itself is shown, which is the case when Open calls PrepareSingleField before
// exec. Callers try nameBox and then fieldLabelBox, so the label box takes the focus when both are
// shown.
void focusIfShown(QWidget* widget)
{
    if (widget && widget->isVisibleTo(widget->window()))
        widget->setFocus();
}

// Which "Required" and "Optional" marker belongs to a row (-1: none).
struct RowMarkers {
    FormMarkup::Row row;
    // An index into requiredLabels, which holds five markers.
    int required;
    // An index into optionalLabels, which holds six markers.
    int optional;
};
// Entries are in grid row order, 0 to 6, because buildFieldPage places the markers of
// kRowMarkers[r] in row r. Each marker index belongs to one row only, so every label widget sits
// in a single cell; insertField hides and shows some of them by these same indexes.
constexpr RowMarkers kRowMarkers[] = {
    {FormMarkup::NameRow, 0, 4}, {FormMarkup::ValueRow, 1, 3}, {FormMarkup::SizeRow, -1, 0},
    {FormMarkup::MaxLengthRow, 4, 1}, {FormMarkup::CheckedRow, -1, 2}, {FormMarkup::SourceRow, 2, 5},
    {FormMarkup::RowsColumnsRow, 3, -1},
};
} // namespace

FormWizard::FormWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(u"Form Wizard"_s);
    setProperty("HelpContextID", kFormWizardHelpTopic);

    formStepPage = buildFormStep();
    fieldArea = new QWidget(this);
    auto* area = new QHBoxLayout(fieldArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    palettePanel = buildPalette();
    fieldPage = buildFieldPage();
    area->addWidget(palettePanel, 0, Qt::AlignLeft);
    area->addWidget(fieldPage, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(formStepPage);
    layout->addWidget(fieldArea);

    // With mouse tracking on, mouse moves over these backgrounds reach eventFilter even when no
    // button is pressed, which lets it clear the palette's hover looks once the pointer is off the
    // buttons.
    for (QWidget* watched : Widgets{attributesGroup, fieldPage, palettePanel}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    // Runs last because it measures the field area for every field type, which needs all of the
    // pages already built.
    setUpFormStep();
}

QWidget* FormWizard::buildFormStep()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), FormStepPage);
    // setUpFormStep later looks up the band's heading labels among this page's children by the
    // names "lblHeading" and "lblHeadingText".
    auto* band = MakeHeadingBand(page, QString(), QString());

    auto* propertiesGroup = named(new QGroupBox(u"Form Properties"_s, page), PropertiesFrame);
    auto* grid = new QGridLayout(propertiesGroup);
    auto* formNameLabel = named(new QLabel(u"Form name:"_s, propertiesGroup), FormNameLabel);
    formNameBox = named(new QLineEdit(propertiesGroup), FormNameBox);
    formNameLabel->setBuddy(formNameBox);
    formNameOptionalLabel = optionalNote(propertiesGroup, FormNameOptionalLabel);
    grid->addWidget(formNameLabel, 0, 0);
    grid->addWidget(formNameBox, 0, 1);
    grid->addWidget(formNameOptionalLabel, 0, 2);

    auto* methodLabel = named(new QLabel(u"Form method:"_s, propertiesGroup), MethodLabel);
    getOption = named(new QRadioButton(u"GET"_s, propertiesGroup), GetOption);
    postOption = named(new QRadioButton(u"POST"_s, propertiesGroup), PostOption);
    auto* methods = new QHBoxLayout;
    methods->addWidget(getOption);
    methods->addSpacing(12);
    methods->addWidget(postOption);
    methods->addStretch(1);
    grid->addWidget(methodLabel, 1, 0);
    grid->addLayout(methods, 1, 1, 1, 2);

    auto* actionLabel = named(
        new QLabel(u"Form Action (the path and filename of the script used to process the form):"_s, propertiesGroup),
        ActionLabel);
    actionLabel->setWordWrap(true);
    actionBox = named(new QLineEdit(propertiesGroup), ActionBox);
    actionLabel->setBuddy(actionBox);
    actionOptionalLabel = optionalNote(propertiesGroup, ActionOptionalLabel);
    grid->addWidget(actionLabel, 2, 0, 1, 3);
    grid->addWidget(actionBox, 3, 0, 1, 2);
    grid->addWidget(actionOptionalLabel, 3, 2);

    // The email row is placed in the grid now, but setUpFormStep hides it until the mail option is
    // ticked.
    emailLabel = named(new QLabel(u"Enter the email address that you want the form output to be emailed to (your email "
                                  "address):"_s,
                                  propertiesGroup),
                       EmailLabel);
    emailLabel->setWordWrap(true);
    emailBox = named(new QLineEdit(propertiesGroup), EmailBox);
    emailLabel->setBuddy(emailBox);
    emailOptionalLabel = optionalNote(propertiesGroup, EmailOptionalLabel);
    grid->addWidget(emailLabel, 4, 0, 1, 3);
    grid->addWidget(emailBox, 5, 0, 1, 2);
    grid->addWidget(emailOptionalLabel, 5, 2);
    grid->setColumnStretch(1, 1);

    auto* mailGroup = named(new QGroupBox(page), MailFrame);
    auto* mail = new QHBoxLayout(mailGroup);
    const QString mailCaption = u"Use Corvane's CGI script for processing this form (recommended if you don't have a "
                                "processing script or are a beginner at making forms)"_s;
    // The check box has no text of its own; the wrapping caption beside it carries the words, so
    // the same text is given to the box as its accessible name.
    mailScriptCheck = named(new QCheckBox(mailGroup), MailScriptCheck);
    mailScriptCheck->setAccessibleName(mailCaption);
    auto* mailScriptCaption = named(new QLabel(mailCaption, mailGroup), MailScriptLabel);
    mailScriptCaption->setWordWrap(true);
    // The caption is filtered so that a click on it reaches eventFilter, which then clicks the
    // box.
    mailScriptCaption->installEventFilter(this);
    mail->addWidget(mailScriptCheck, 0, Qt::AlignTop);
    mail->addWidget(mailScriptCaption, 1);

    nextButton = named(new QPushButton(u"&Next >>"_s, page), NextButton);
    formStepCancelButton = named(new QPushButton(u"&Cancel"_s, page), FormStepCancelButton);
    formStepHelpButton = named(new QPushButton(u"&Help"_s, page), FormStepHelpButton);
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, nextButton, formStepCancelButton, formStepHelpButton);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    body->addWidget(propertiesGroup);
    body->addWidget(mailGroup);
    body->addStretch(1);
    body->addLayout(buttons);
    PutBandOverBody(page, band, body);

    // clicked fires only on user action and not on setChecked, so toggleMailScript calls
    // chooseMethod itself after it selects POST.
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
    using namespace FormMarkup;
    using namespace WidgetBuilders;
    auto* panel = named(new QWidget(this), PalettePanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 10, 6, 10);
    layout->setSpacing(4);
    auto* caption = named(new QLabel(u"Select Input Field Type:"_s, panel), PaletteLabel);
    layout->addWidget(caption);
    layout->addSpacing(4);
    // Each button gets its type's palette caption and picture; the index i is captured so that
    // Click chooses that type and Hover clears the other buttons' hovers.
    for (int i = 0; i < kFieldTypes; ++i) {
        auto* button = new PictureLabelButton(QString::fromLatin1(Arrangement(i).paletteCaption), FormFieldPicture(i), panel);
        button->setObjectName(FieldTypeButton(i));
        button->setHoverColor(kHoverBlue);
        button->setFixedHeight(25);
        fieldTypeButtons[i] = button;
        layout->addWidget(button);
        connect(button, &PictureLabelButton::Click, this, [this, i] { chooseFieldType(i); });
        connect(button, &PictureLabelButton::Hover, this, [this, i] { clearOtherHovers(i); });
    }
    layout->addStretch(1);
    // The panel is fixed to the width of the widest of the caption and the buttons plus the
    // layout's left and right margins (12 + 6), so it never takes width from the field page.
    int width = caption->sizeHint().width();
    for (const PictureLabelButton* button : fieldTypeButtons)
        width = std::max(width, button->sizeHint().width());
    const QMargins margins = layout->contentsMargins();
    panel->setFixedWidth(width + margins.left() + margins.right());
    return panel;
}

QWidget* FormWizard::buildFieldPage()
{
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), FieldPage);
    titleLabel = named(new QLabel(page), TitleLabel);
    titleLabel->setAutoFillBackground(true);
    // The title band is navy with white bold text, painted through the palette because
    // autoFillBackground is on.
    QPalette band = titleLabel->palette();
    band.setColor(QPalette::Window, QColor(0, 0, 128));
    band.setColor(QPalette::WindowText, Qt::white);
    titleLabel->setPalette(band);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    titleLabel->setMinimumHeight(22);

    fieldLabelLabel = named(new QLabel(u"Form Field Label:"_s, page), FieldLabelLabel);
    fieldLabelBox = named(new QLineEdit(page), FieldLabelBox);
    fieldLabelBox->setToolTip(u"Specify the text that will be displayed on the Web page next to the Form field"_s);
    fieldLabelLabel->setBuddy(fieldLabelBox);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(fieldLabelLabel);
    labelRow->addWidget(fieldLabelBox, 1);

    attributesGroup = named(new QGroupBox(u"Attributes"_s, page), AttributesGroup);
    auto* frameLayout = new QVBoxLayout(attributesGroup);
    auto* grid = new QGridLayout;
    frameLayout->addLayout(grid);
    frameLayout->addStretch(1);
    grid->setColumnStretch(1, 1);
    // Puts a caption in column 0 and its input in column 1. A null input is used for rows whose
    // column 1 holds a composite cell that is added right after, with the caption's buddy set by
    // hand.
    auto row = [this, grid](int r, QLabel*& caption, const QString& text, const QString& name, QWidget* input) {
        caption = named(new QLabel(text, attributesGroup), name);
        caption->setBuddy(input);
        grid->addWidget(caption, r, 0);
        if (input)
            grid->addWidget(input, r, 1);
    };
    nameBox = named(new QLineEdit(attributesGroup), NameBox);
    row(0, nameLabel, u"Name:"_s, NameLabel, nameBox);
    valueBox = named(new QLineEdit(attributesGroup), ValueBox);
    // Shares the value cell with valueBox; arrangeRows shows only one of the two, and the check
    // box only for the dropdown's Multiple row.
    multipleCheck = named(new QCheckBox(attributesGroup), MultipleCheck);
    auto* valueCell = new QHBoxLayout;
    valueCell->addWidget(valueBox, 1);
    valueCell->addWidget(multipleCheck);
    row(1, valueLabel, u"Value:"_s, ValueLabel, nullptr);
    valueLabel->setBuddy(valueBox);
    grid->addLayout(valueCell, 1, 1);
    sizeBox = named(new QLineEdit(attributesGroup), SizeBox);
    row(2, sizeLabel, u"Size:"_s, SizeLabel, sizeBox);
    maxLengthBox = named(new QLineEdit(attributesGroup), MaxLengthBox);
    row(3, maxLengthLabel, u"MaxLength:"_s, MaxLengthLabel, maxLengthBox);
    checkedCheck = named(new QCheckBox(attributesGroup), CheckedCheck);
    row(4, checkedLabel, u"Checked:"_s, CheckedLabel, checkedCheck);
    sourceBox = named(new QLineEdit(attributesGroup), SourceBox);
    row(5, sourceLabel, u"Source:"_s, SourceLabel, sourceBox);
    rowsBox = named(new QLineEdit(attributesGroup), RowsBox);
    columnsBox = named(new QLineEdit(attributesGroup), ColumnsBox);
    columnsLabel = named(new QLabel(u"Columns:"_s, attributesGroup), ColumnsLabel);
    columnsLabel->setBuddy(columnsBox);
    for (QLineEdit* box : {rowsBox, columnsBox})
        box->setMaximumWidth(48);
    auto* rowsCell = new QHBoxLayout;
    rowsCell->addWidget(rowsBox);
    rowsCell->addSpacing(8);
    rowsCell->addWidget(columnsLabel);
    rowsCell->addWidget(columnsBox);
    rowsCell->addStretch(1);
    row(6, rowsLabel, u"Rows:"_s, RowsLabel, nullptr);
    rowsLabel->setBuddy(rowsBox);
    grid->addLayout(rowsCell, 6, 1);
    // Five Required and six Optional markers, matching the highest indexes used in kRowMarkers (4
    // and 5).
    for (int i = 0; i < 5; ++i)
        requiredLabels[i] = marker(attributesGroup, RequiredLabel(i), true);
    for (int i = 0; i < 6; ++i)
        optionalLabels[i] = marker(attributesGroup, OptionalLabel(i), false);
    // Column 2 of each grid row gets that row's markers, which requires kRowMarkers to list the
    // rows in grid order; a row can hold both markers, and arrangeRows shows them alone or
    // together.
    for (int r = 0; r < 7; ++r) {
        auto* cell = new QHBoxLayout;
        if (kRowMarkers[r].required >= 0)
            cell->addWidget(requiredLabels[kRowMarkers[r].required]);
        if (kRowMarkers[r].optional >= 0)
            cell->addWidget(optionalLabels[kRowMarkers[r].optional]);
        grid->addLayout(cell, r, 2);
    }

    insertFieldButton = named(new QPushButton(u"Insert Form &Field"_s, page), InsertFieldButton);
    insertMenuItemButton = named(new QPushButton(u"Insert &Menu item(s)"_s, page), InsertMenuItemButton);
    dropdownDoneButton = named(new QPushButton(u"Done with &Dropdown menu"_s, page), DropdownDoneButton);
    doneButton = named(new QPushButton(u"&Done with Form"_s, page), DoneButton);
    fieldPageCancelButton = named(new QPushButton(u"&Cancel"_s, page), FieldPageCancelButton);
    fieldPageHelpButton = named(new QPushButton(u"&Help"_s, page), FieldPageHelpButton);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(insertFieldButton);
    buttons->addWidget(insertMenuItemButton);
    buttons->addWidget(dropdownDoneButton);
    buttons->addStretch(1);
    buttons->addWidget(doneButton);
    buttons->addWidget(fieldPageCancelButton);
    buttons->addWidget(fieldPageHelpButton);

    auto* middle = new QHBoxLayout;
    middle->addWidget(attributesGroup, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 10, 11, 11);
    layout->addWidget(titleLabel);
    layout->addLayout(labelRow);
    layout->addLayout(middle, 1);

    connect(insertFieldButton, &QPushButton::clicked, this, &FormWizard::insertField);
    connect(insertMenuItemButton, &QPushButton::clicked, this, &FormWizard::insertMenuItem);
    connect(dropdownDoneButton, &QPushButton::clicked, this, &FormWizard::finishDropdown);
    connect(doneButton, &QPushButton::clicked, this, &FormWizard::finishForm);
    connect(fieldPageCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(fieldPageHelpButton, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    return page;
}

void FormWizard::setUpFormStep()
{
    using namespace FormMarkup;
    formStepPage->show();
    fieldArea->hide();
    insertMenuItemButton->hide();
    titleLabel->setText(QString());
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
    // fieldAreaWidth leaves the page reset, but resetPage also shows fieldPage and Insert Form
    // Field, so the field page is hidden again on the line after.
    resetPage();
    fieldPage->hide();
    // Gives every box a general tooltip until a field type's own hints replace them.
    applyHints(InitialHints());
    nextButton->setDefault(true);
    formNameBox->setFocus();
}

// Expects a type from 0 to 10, because it indexes fieldTypeButtons unchecked, and Open passes only
// such values. formCode_ stays empty in this mode, since no FORM tag is written.
void FormWizard::PrepareSingleField(int type)
{
    singleField_ = true;
    formStepPage->hide();
    doneButton->hide();
    setWindowTitle(u"Insert Form Field"_s);
    nextButton->setDefault(false);
    palettePanel->hide();
    fieldArea->show();
    // With kTwipsPerPixel at 15, 6700 twips is 446 pixels, narrower than the wizard because the
    // palette is hidden.
    resize(6700 / kTwipsPerPixel, height());
    PictureLabelButton* button = fieldTypeButtons[type];
    // Chooses the type through its palette button and then gives that button the chosen look.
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
    using namespace FormMarkup;
    // Ticking fills the action with kMailScript and selects POST; setChecked emits no clicked
    // signal, so chooseMethod is called directly.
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
        // Unticking empties the action, so the form has no action unless one is typed again.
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
    using namespace FormMarkup;
    const bool methodChosen = getOption->isChecked() || postOption->isChecked();
    // The action and the method go together: an action with no method is refused, and so is a
    // method with no action. Leaving both empty is allowed and gives a FORM tag with neither.
    if (!actionBox->text().isEmpty() && !methodChosen) {
        Ui::MsgBox(u"Choose a Form Method."_s);
        return;
    }
    if (methodChosen && actionBox->text().isEmpty()) {
        Ui::MsgBox(u"Input a Form Action in the text box."_s);
        actionBox->setFocus();
        return;
    }
    // The mail option needs an address for its recipient field.
    if (mailScriptCheck->isChecked() && emailBox->text().isEmpty()) {
        Ui::MsgBox(u"Enter your email address in the box below."_s);
        emailBox->setFocus();
        return;
    }
    // GET checked gives Get and POST gives Post; NoMethod is reached only in the case where both
    // the method and the action are empty.
    const FormMethod method = getOption->isChecked() ? Get : postOption->isChecked() ? Post : NoMethod;
    // The start tag is built once, here, and every later field is appended to it.
    formCode_ =
        FormStart(formNameBox->text(), method, actionBox->text(), mailScriptCheck->isChecked(), emailBox->text());
    formStepPage->hide();
    nextButton->setDefault(false);
    // The field page shows at once with Done, Cancel and Help; its boxes and
    // Insert Form Field come with the field type chosen in the palette.
    fieldPage->show();
    // Insert Form Field stays hidden until selectFieldType's call to resetPage shows it again.
    insertFieldButton->hide();
    titleLabel->setText(u" Select an input field type on the left"_s);
    fieldArea->show();
    // The palette is walked with the keys: its first button shows the focus.
    WidgetBuilders::focusShowingMark(fieldTypeButtons[0]);
}

// ---- The palette and the attribute page --------------------------------------------

QWidget* FormWizard::hintBox(FormMarkup::HintBox box) const
{
    using namespace FormMarkup;
    // Maps each hint's box to its widget; every enum value has a case, and applyHints uses the
    // result without a null check.
    switch (box) {
    case HintBox::Name: return nameBox;
    case HintBox::Value: return valueBox;
    case HintBox::Size: return sizeBox;
    case HintBox::MaxLength: return maxLengthBox;
    case HintBox::Src: return sourceBox;
    case HintBox::Rows: return rowsBox;
    case HintBox::Columns: return columnsBox;
    case HintBox::Multiple: return multipleCheck;
    case HintBox::Checked: return checkedCheck;
    }
    return nullptr;
}

void FormWizard::applyHints(const QList<FormMarkup::Hint>& hints)
{
    using namespace FormMarkup;
    // Sets tooltips only on the listed boxes, so the others keep their earlier tooltips; the
    // option editor's three hints, for example, leave the name box's hint in place.
    for (const Hint& hint : hints)
        hintBox(hint.box)->setToolTip(QString::fromLatin1(hint.text));
}

void FormWizard::resetPage()
{
    // Returns the attribute page to an empty state: every row, marker and option editor button is
    // hidden, and the captions that arrangeRows and the option editor change are set back. It
    // shows fieldPage and Insert Form Field, so callers that need those hidden must hide them
    // afterwards.
    fieldPage->show();
    insertFieldButton->show();
    for (QLabel* label : requiredLabels)
        label->hide();
    for (QLabel* label : optionalLabels)
        label->hide();
    for (QWidget* widget : Widgets{
             nameBox, valueBox, sizeBox, maxLengthBox, checkedCheck, sourceBox, rowsBox, columnsBox, multipleCheck, nameLabel,
             valueLabel, sizeLabel, maxLengthLabel, checkedLabel, sourceLabel, rowsLabel, columnsLabel, insertMenuItemButton,
             dropdownDoneButton, fieldLabelBox, fieldLabelLabel})
        widget->hide();
    valueLabel->setText(u"Value:"_s);
    maxLengthLabel->setText(u"Maxlength:"_s);
    checkedLabel->setText(u"Checked:"_s);
    sourceLabel->setText(u"Source:"_s);
}

// Lays the page out for each of the eleven types in turn and keeps the widest minimum size hint of
// the field area, so a window sized to it fits any type. It leaves the page reset with no rows
// shown and restores the field page's hidden state as it found it.
int FormWizard::fieldAreaWidth()
{
    using namespace FormMarkup;
    const bool pageHidden = fieldPage->isHidden();
    // Shown while measuring, because a hidden page adds nothing to its layout's size hint.
    fieldPage->show();
    int width = 0;
    for (int type = 0; type < kFieldTypes; ++type) {
        resetPage();
        arrangeRows(type);
        width = std::max(width, fieldArea->minimumSizeHint().width());
    }
    resetPage();
    fieldPage->setHidden(pageHidden);
    return width;
}

// fieldType_ is what insertField builds, so it is set here together with the page; the default
// button lets Enter insert the field.
void FormWizard::selectFieldType(int index)
{
    using namespace FormMarkup;
    resetPage();
    arrangeRows(index);
    const FieldArrangement& arrangement = Arrangement(index);
    titleLabel->setText(QString::fromLatin1(arrangement.title));
    applyHints(arrangement.hints);
    insertFieldButton->setDefault(true);
    fieldType_ = index;
}

void FormWizard::arrangeRows(int index)
{
    using namespace FormMarkup;
    const FieldArrangement& arrangement = Arrangement(index);
    // Visibility follows the type's bit masks. For example the text area's rows, 67 (1 | 2 | 64),
    // show Name, Value and Rows/Columns; its required mask (1 | 64) shows requiredLabels[0] and
    // [3], and its optional mask (2) shows optionalLabels[3].
    const auto shown = [&](Row row) { return (arrangement.rows & row) != 0; };
    nameLabel->setVisible(shown(NameRow));
    nameBox->setVisible(shown(NameRow));
    valueLabel->setVisible(shown(ValueRow));
    // For the dropdown the Value row holds the Multiple check box instead, and the label's buddy
    // follows whichever control is shown.
    valueBox->setVisible(shown(ValueRow) && !arrangement.multipleInValueRow);
    multipleCheck->setVisible(shown(ValueRow) && arrangement.multipleInValueRow);
    valueLabel->setBuddy(arrangement.multipleInValueRow ? static_cast<QWidget*>(multipleCheck) : valueBox);
    // Only a shown Value row takes the type's caption; resetPage has already put "Value:" back.
    if (shown(ValueRow))
        valueLabel->setText(QString::fromLatin1(arrangement.valueCaption));
    sizeLabel->setVisible(shown(SizeRow));
    sizeBox->setVisible(shown(SizeRow));
    maxLengthLabel->setVisible(shown(MaxLengthRow));
    maxLengthBox->setVisible(shown(MaxLengthRow));
    checkedLabel->setVisible(shown(CheckedRow));
    checkedCheck->setVisible(shown(CheckedRow));
    sourceLabel->setVisible(shown(SourceRow));
    sourceBox->setVisible(shown(SourceRow));
    for (QWidget* widget : Widgets{rowsLabel, rowsBox, columnsLabel, columnsBox})
        widget->setVisible(shown(RowsColumnsRow));
    // This loop only shows markers; resetPage has hidden them all, so none of the previous type's
    // markers remain.
    for (const RowMarkers& markers : kRowMarkers) {
        if (markers.required >= 0 && (arrangement.required & markers.row))
            requiredLabels[markers.required]->show();
        if (markers.optional >= 0 && (arrangement.optional & markers.row))
            optionalLabels[markers.optional]->show();
    }
    fieldLabelLabel->setVisible(arrangement.labelShown);
    fieldLabelBox->setVisible(arrangement.labelShown);
}

void FormWizard::chooseFieldType(int index)
{
    PictureLabelButton* clicked = fieldTypeButtons[index];
    // A disabled Done button means a dropdown's option editor is open: insertField disables it and
    // finishDropdown enables it again. No other type may be chosen until the menu is finished, and
    // the clicked button's chosen look is undone.
    if (!doneButton->isEnabled()) {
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
    // Focus goes to the label box when the type shows one, otherwise to the name box; Reset has
    // neither, so the focus stays where it was.
    focusIfShown(nameBox);
    focusIfShown(fieldLabelBox);
}

void FormWizard::clearOtherHovers(int index)
{
    using namespace FormMarkup;
    // Latched buttons and the hovered one keep their look; every other button drops its hover.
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
    // Moves over the watched backgrounds arrive only while the pointer is off a palette button, so
    // they end any hover, and leaving the palette ends it too.
    const bool overPage = watched == attributesGroup || watched == fieldPage || watched == palettePanel;
    if (event->type() == QEvent::MouseMove && overPage)
        clearHovers();
    else if (event->type() == QEvent::Leave && watched == palettePanel)
        clearHovers();
    else if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == MailScriptLabel) {
        // The caption of the mail option ticks its box as the box itself does.
        mailScriptCheck->click();
        // click() toggles the box and emits clicked, so toggleMailScript runs as it would for a
        // click on the box; returning true keeps the release from reaching the label.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Fields ------------------------------------------------------------------------

void FormWizard::insertField()
{
    using namespace FormMarkup;
    // Reads every box, shown or not; FieldText uses only those that its type takes, and all of
    // them are emptied after each insert.
    FieldInput input;
    input.label = fieldLabelBox->text();
    input.name = nameBox->text();
    input.value = valueBox->text();
    input.size = sizeBox->text();
    input.maxLength = maxLengthBox->text();
    input.src = sourceBox->text();
    input.rows = rowsBox->text();
    input.columns = columnsBox->text();
    input.checked = checkedCheck->isChecked();
    input.multiple = multipleCheck->isChecked();
    if (const auto refusal = CheckField(fieldType_, input)) {
        Ui::MsgBox(refusal->message);
        // OptionText maps to the MaxLength box because the option editor shows the menu item text
        // there.
        switch (refusal->focus) {
        case FieldBox::Name: nameBox->setFocus(); break;
        case FieldBox::Value: valueBox->setFocus(); break;
        case FieldBox::Rows: rowsBox->setFocus(); break;
        case FieldBox::Columns: columnsBox->setFocus(); break;
        case FieldBox::OptionText: maxLengthBox->setFocus(); break;
        }
        return;
    }
    // Built before the page changes, because the dropdown branch below relabels and hides the
    // boxes the text was read from.
    const QString text = FieldText(fieldType_, input);

    // For a dropdown the page becomes the option editor: the MaxLength, Source and Checked rows
    // come back as Option, Value and Selected with their markers (requiredLabels[4],
    // optionalLabels[5], optionalLabels[2]), and the Name, Value and Size rows and their markers
    // are hidden. Disabling Done is what locks the palette in chooseFieldType.
    if (fieldType_ == Dropdown) {
        // The option editor: one menu item at a time until the menu is done.
        maxLengthLabel->setText(u"Option:"_s);
        sourceLabel->setText(u"Value:"_s);
        checkedLabel->setText(u"Selected:"_s);
        for (QWidget* widget : Widgets{maxLengthLabel, maxLengthBox, requiredLabels[4], sourceLabel, sourceBox,
                                optionalLabels[5], checkedLabel, checkedCheck, optionalLabels[2]})
            widget->show();
        doneButton->setEnabled(false);
        insertMenuItemButton->show();
        dropdownDoneButton->show();
        for (QWidget* widget : Widgets{nameLabel, nameBox, requiredLabels[0], optionalLabels[4], valueLabel,
                                valueBox, requiredLabels[1], optionalLabels[3], sizeLabel, sizeBox, optionalLabels[0],
                                fieldLabelBox, fieldLabelLabel, multipleCheck, insertFieldButton})
            widget->hide();
        maxLengthBox->setFocus();
        applyHints(OptionEditorHints());
        insertMenuItemButton->setDefault(true);
    }

    // In single-field mode the field is the whole output: any type but a dropdown is inserted and
    // the dialog closes, while a dropdown's SELECT tag waits in formCode_ for its items.
    if (singleField_) {
        formCode_ = text;
        if (fieldType_ != Dropdown) {
            deliverToDocument(formCode_);
            formCode_.clear();
            closeToDocument();
            return;
        }
    } else {
        // In the wizard a dropdown's SELECT tag is appended now, followed by "<br>" and CR LF; its
        // items and its end tag follow later.
        formCode_ += WizardFieldLine(text);
    }

    // Every box is cleared, not only the shown ones, so that values from one field do not carry
    // into the next.
    for (QLineEdit* box : {fieldLabelBox, nameBox, valueBox, sizeBox, maxLengthBox, sourceBox, rowsBox, columnsBox})
        box->clear();
    checkedCheck->setChecked(false);
    multipleCheck->setChecked(false);
    focusIfShown(nameBox);
    focusIfShown(fieldLabelBox);
}

void FormWizard::insertMenuItem()
{
    using namespace FormMarkup;
    // The item's text comes from the MaxLength box, its value from Source and its selected state
    // from Checked, as insertField relabelled them. An item with no text is refused, but the boxes
    // are cleared either way. For example text "Red", value "r", ticked gives CR LF, a tab, the
    // OPTION tag with value "r" and SELECTED, then "Red".
    if (maxLengthBox->text().isEmpty())
        Ui::MsgBox(u"Please enter required attribute."_s);
    else
        formCode_ += OptionLine(maxLengthBox->text(), sourceBox->text(), checkedCheck->isChecked());
    maxLengthBox->clear();
    sourceBox->clear();
    checkedCheck->setChecked(false);
    maxLengthBox->setFocus();
}

void FormWizard::finishDropdown()
{
    using namespace FormMarkup;
    // Closes the menu that insertField opened. In single-field mode the SELECT tag, its items and
    // the end tag are inserted and the dialog closes. In the wizard, Done is enabled again, which
    // frees the palette, and the page returns to a fresh dropdown.
    formCode_ += DropdownEnd();
    if (singleField_) {
        deliverToDocument(formCode_);
        formCode_.clear();
        closeToDocument();
        return;
    }
    dropdownDoneButton->hide();
    doneButton->setEnabled(true);
    // Selecting the dropdown again undoes the option editor's captions and hints.
    selectFieldType(Dropdown);
    focusIfShown(fieldLabelBox);
}

void FormWizard::finishForm()
{
    using namespace FormMarkup;
    // Each field line ends in CR LF, and so do the FORM tag and the mail fields, so the end tag
    // always starts a line of its own.
    formCode_ += FormEnd();
    deliverToDocument(formCode_);
    Ui::MsgBox(FormDoneMessage());
    closeToDocument();
}

// Replaces the active text box's selection with the text; when there is no active text box,
// nothing is inserted.
void FormWizard::deliverToDocument(const QString& text)
{
    // The form goes in as written: no tag case, no emptied undo buffer.
    if (TextControl* box = HostDocuments().ActiveTextBox())
        box->setSelText(text);
}

void FormWizard::closeToDocument()
{
    // accept ends the dialog's exec, and Open focuses the document again after exec returns.
    accept();
    FocusActiveDocument();
}

void FormWizard::Open(const QVariant& fieldType)
{
    using namespace FormMarkup;
    // The dialog lives on the stack for the exec and is destroyed when Open returns.
    FormWizard dialog(HostChrome().MainWidget());
    std::optional<int> type;
    // A string is looked up as a shortcut bar key, and any other valid value is read as a type
    // number; an unknown key, a number outside 0 to 10 or an invalid value opens the full wizard.
    // For example "checkbox" or 4 gives a single check box field, while "FormWizard" or 12 gives
    // the wizard.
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
