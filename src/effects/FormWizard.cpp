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

    Picture1 = buildFormStep();
    fieldArea_ = new QWidget(this);
    auto* area = new QHBoxLayout(fieldArea_);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    Picture4 = buildPalette();
    Picture2 = buildFieldPage();
    area->addWidget(Picture4, 0, Qt::AlignLeft);
    area->addWidget(Picture2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Picture1);
    layout->addWidget(fieldArea_);

    for (QWidget* watched : Widgets{Frame3, Picture2, Picture4}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    Form_Load();
}

QWidget* FormWizard::buildFormStep()
{
    auto* page = named(new QWidget(this), u"Picture1"_s);
    auto* band = MakeHeadingBand(page, QString(), QString());

    auto* frame2 = named(new QGroupBox(u"Form Properties"_s, page), u"Frame2"_s);
    auto* grid = new QGridLayout(frame2);
    auto* label16 = named(new QLabel(u"Form name:"_s, frame2), u"Label16"_s);
    txtFormName = named(new QLineEdit(frame2), u"txtFormName"_s);
    label16->setBuddy(txtFormName);
    lblOptional1 = optionalNote(frame2, u"lblOptional1"_s);
    grid->addWidget(label16, 0, 0);
    grid->addWidget(txtFormName, 0, 1);
    grid->addWidget(lblOptional1, 0, 2);

    auto* label13 = named(new QLabel(u"Form method:"_s, frame2), u"Label13"_s);
    Option3 = named(new QRadioButton(u"GET"_s, frame2), u"Option3"_s);
    Option4 = named(new QRadioButton(u"POST"_s, frame2), u"Option4"_s);
    auto* methods = new QHBoxLayout;
    methods->addWidget(Option3);
    methods->addSpacing(12);
    methods->addWidget(Option4);
    methods->addStretch(1);
    grid->addWidget(label13, 1, 0);
    grid->addLayout(methods, 1, 1, 1, 2);

    auto* label18 = named(new QLabel(u"Form Action (the path and filename of the script used to process the form):"_s,
                                     frame2),
                          u"Label18"_s);
    label18->setWordWrap(true);
    Text2 = named(new QLineEdit(frame2), u"Text2"_s);
    label18->setBuddy(Text2);
    lblOptional2 = optionalNote(frame2, u"lblOptional2"_s);
    grid->addWidget(label18, 2, 0, 1, 3);
    grid->addWidget(Text2, 3, 0, 1, 2);
    grid->addWidget(lblOptional2, 3, 2);

    Label17 = named(new QLabel(u"Enter the email address that you want the form output to be emailed to (your email "
                               "address):"_s,
                               frame2),
                    u"Label17"_s);
    Label17->setWordWrap(true);
    Text7 = named(new QLineEdit(frame2), u"Text7"_s);
    Label17->setBuddy(Text7);
    lblOptional3 = optionalNote(frame2, u"lblOptional3"_s);
    grid->addWidget(Label17, 4, 0, 1, 3);
    grid->addWidget(Text7, 5, 0, 1, 2);
    grid->addWidget(lblOptional3, 5, 2);
    grid->setColumnStretch(1, 1);

    auto* frame1 = named(new QGroupBox(page), u"Frame1"_s);
    auto* mail = new QHBoxLayout(frame1);
    const QString mailCaption = u"Use Corvane's CGI script for processing this form (recommended if you don't have a "
                                "processing script or are a beginner at making forms)"_s;
    Check4 = named(new QCheckBox(frame1), u"Check4"_s);
    Check4->setAccessibleName(mailCaption);
    auto* check4Caption = named(new QLabel(mailCaption, frame1), u"lblCheck4"_s);
    check4Caption->setWordWrap(true);
    check4Caption->installEventFilter(this);
    mail->addWidget(Check4, 0, Qt::AlignTop);
    mail->addWidget(check4Caption, 1);

    Command4 = named(new QPushButton(u"&Next >>"_s, page), u"Command4"_s);
    cmdCancel1 = named(new QPushButton(u"&Cancel"_s, page), u"cmdCancel1"_s);
    cmdHelp1 = named(new QPushButton(u"&Help"_s, page), u"cmdHelp1"_s);
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, Command4, cmdCancel1, cmdHelp1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(11, 8, 11, 11);
    body->addWidget(frame2);
    body->addWidget(frame1);
    body->addStretch(1);
    body->addLayout(buttons);
    PutBandOverBody(page, band, body);

    connect(Option3, &QRadioButton::clicked, this, &FormWizard::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &FormWizard::Option4_Click);
    connect(Check4, &QCheckBox::clicked, this, &FormWizard::Check4_Click);
    connect(Command4, &QPushButton::clicked, this, &FormWizard::Command4_Click);
    connect(cmdCancel1, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp1, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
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
        Pellwick1[i] = button;
        layout->addWidget(button);
        connect(button, &PictureLabelButton::Click, this, [this, i] { Pellwick1_Click(i); });
        connect(button, &PictureLabelButton::Hover, this, [this, i] { Pellwick1_Hover(i); });
    }
    layout->addStretch(1);
    int width = caption->sizeHint().width();
    for (const PictureLabelButton* button : Pellwick1)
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

    Frame3 = named(new QGroupBox(u"Attributes"_s, page), u"Frame3"_s);
    auto* frameLayout = new QVBoxLayout(Frame3);
    auto* grid = new QGridLayout;
    frameLayout->addLayout(grid);
    frameLayout->addStretch(1);
    grid->setColumnStretch(1, 1);
    auto row = [this, grid](int r, QLabel*& caption, const QString& text, const QString& name, QWidget* input) {
        caption = named(new QLabel(text, Frame3), name);
        caption->setBuddy(input);
        grid->addWidget(caption, r, 0);
        if (input)
            grid->addWidget(input, r, 1);
    };
    txtName = named(new QLineEdit(Frame3), u"txtName"_s);
    row(0, lblName, u"Name:"_s, u"lblName"_s, txtName);
    txtValue = named(new QLineEdit(Frame3), u"txtValue"_s);
    chkMultiple = named(new QCheckBox(Frame3), u"chkMultiple"_s);
    auto* valueCell = new QHBoxLayout;
    valueCell->addWidget(txtValue, 1);
    valueCell->addWidget(chkMultiple);
    row(1, lblValue, u"Value:"_s, u"lblValue"_s, nullptr);
    lblValue->setBuddy(txtValue);
    grid->addLayout(valueCell, 1, 1);
    txtSize = named(new QLineEdit(Frame3), u"txtSize"_s);
    row(2, lblSize, u"Size:"_s, u"lblSize"_s, txtSize);
    txtMaxlength = named(new QLineEdit(Frame3), u"txtMaxlength"_s);
    row(3, lblMaxLength, u"MaxLength:"_s, u"lblMaxLength"_s, txtMaxlength);
    CheckedVal = named(new QCheckBox(Frame3), u"CheckedVal"_s);
    row(4, lblChecked, u"Checked:"_s, u"lblChecked"_s, CheckedVal);
    txtSrc = named(new QLineEdit(Frame3), u"txtSrc"_s);
    row(5, lblSource, u"Source:"_s, u"lblSource"_s, txtSrc);
    txtRows = named(new QLineEdit(Frame3), u"txtRows"_s);
    txtColumns = named(new QLineEdit(Frame3), u"txtColumns"_s);
    lblColumns = named(new QLabel(u"Columns:"_s, Frame3), u"lblColumns"_s);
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
        lblRequired[i] = marker(Frame3, u"lblRequired(%1)"_s.arg(i), true);
    for (int i = 0; i < 6; ++i)
        lblOptional[i] = marker(Frame3, u"lblOptional(%1)"_s.arg(i), false);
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
    cmdCancel2 = named(new QPushButton(u"&Cancel"_s, page), u"cmdCancel2"_s);
    cmdHelp2 = named(new QPushButton(u"&Help"_s, page), u"cmdHelp2"_s);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdInsertFormField);
    buttons->addWidget(cmdInsertMenuItem);
    buttons->addWidget(cmdDropdownDone);
    buttons->addStretch(1);
    buttons->addWidget(cmdDone);
    buttons->addWidget(cmdCancel2);
    buttons->addWidget(cmdHelp2);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame3, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 10, 11, 11);
    layout->addWidget(lblTitle);
    layout->addLayout(labelRow);
    layout->addLayout(middle, 1);

    connect(cmdInsertFormField, &QPushButton::clicked, this, &FormWizard::cmdInsertFormField_Click);
    connect(cmdInsertMenuItem, &QPushButton::clicked, this, &FormWizard::cmdInsertMenuItem_Click);
    connect(cmdDropdownDone, &QPushButton::clicked, this, &FormWizard::cmdDropdownDone_Click);
    connect(cmdDone, &QPushButton::clicked, this, &FormWizard::cmdDone_Click);
    connect(cmdCancel2, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp2, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    return page;
}

void FormWizard::Form_Load()
{
    Picture1->show();
    fieldArea_->hide();
    cmdInsertMenuItem->hide();
    lblTitle->setText(QString());
    // As wide as the field page will need, so that the window keeps its width.
    resize(std::max(9045 / kTwipsPerPixel, fieldAreaWidth()), 5790 / kTwipsPerPixel);
    auto* heading = Picture1->findChild<QLabel*>(u"lblHeading"_s);
    auto* headingText = Picture1->findChild<QLabel*>(u"lblHeadingText"_s);
    heading->setText(u"Form Wizard: Step 1"_s);
    headingText->setText(u"The Form Wizard makes it easy to create forms for your Web site for a variety of uses such as "
                         "online order forms, email feedback forms, and more!"_s);
    headingText->show();
    Label17->hide();
    Text7->hide();
    lblOptional3->hide();
    resetPage();
    Picture2->hide();
    applyHints(InitialHints());
    Command4->setDefault(true);
    txtFormName->setFocus();
}

void FormWizard::PrepareSingleField(int type)
{
    singleField_ = true;
    Picture1->hide();
    cmdDone->hide();
    setWindowTitle(u"Insert Form Field"_s);
    Command4->setDefault(false);
    Picture4->hide();
    fieldArea_->show();
    resize(6700 / kTwipsPerPixel, height());
    PictureLabelButton* button = Pellwick1[type];
    button->PerformClick();
    button->setCaptionColor(button->HoverColor());
    button->setLookFlag(true);
    button->setLookLevel(1);
}

// ---- The form step ---------------------------------------------------------------

void FormWizard::methodChosen()
{
    Command4->setEnabled(true);
    lblOptional2->hide();
    lblOptional3->hide();
    Text2->setFocus();
}

void FormWizard::Option3_Click()
{
    methodChosen();
}

void FormWizard::Option4_Click()
{
    methodChosen();
}

void FormWizard::Check4_Click()
{
    if (Check4->isChecked()) {
        Text2->setText(kMailScript);
        Option4->setChecked(true);
        methodChosen();
        Label17->show();
        Text7->show();
        Text7->setFocus();
        lblOptional2->hide();
        lblOptional3->hide();
    } else {
        Text2->clear();
        // Neither method stays selected.
        Option3->setAutoExclusive(false);
        Option4->setAutoExclusive(false);
        Option4->setChecked(false);
        Option3->setAutoExclusive(true);
        Option4->setAutoExclusive(true);
        Label17->hide();
        Text7->hide();
        lblOptional2->show();
        lblOptional3->hide();
    }
}

void FormWizard::Command4_Click()
{
    const bool methodChosen = Option3->isChecked() || Option4->isChecked();
    if (!Text2->text().isEmpty() && !methodChosen) {
        Ui::MsgBox(u"Choose a Form Method."_s);
        return;
    }
    if (methodChosen && Text2->text().isEmpty()) {
        Ui::MsgBox(u"Input a Form Action in the text box."_s);
        Text2->setFocus();
        return;
    }
    if (Check4->isChecked() && Text7->text().isEmpty()) {
        Ui::MsgBox(u"Enter your email address in the box below."_s);
        Text7->setFocus();
        return;
    }
    const FormMethod method = Option3->isChecked() ? Get : Option4->isChecked() ? Post : NoMethod;
    FormCode = FormStart(txtFormName->text(), method, Text2->text(), Check4->isChecked(), Text7->text());
    Picture1->hide();
    Command4->setDefault(false);
    // The field page shows at once with Done, Cancel and Help; its boxes and
    // Insert Form Field come with the field type chosen in the palette.
    Picture2->show();
    cmdInsertFormField->hide();
    lblTitle->setText(u" Select an input field type on the left"_s);
    fieldArea_->show();
    Pellwick1[0]->setFocus();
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
    case HintBox::Checked: return CheckedVal;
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
    Picture2->show();
    cmdInsertFormField->show();
    for (QLabel* label : lblRequired)
        label->hide();
    for (QLabel* label : lblOptional)
        label->hide();
    for (QWidget* widget : Widgets{
             txtName, txtValue, txtSize, txtMaxlength, CheckedVal, txtSrc, txtRows, txtColumns, chkMultiple, lblName,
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
    const bool pageHidden = Picture2->isHidden();
    Picture2->show();
    int width = 0;
    for (int type = 0; type < kFieldTypes; ++type) {
        resetPage();
        arrangeRows(type);
        width = std::max(width, fieldArea_->minimumSizeHint().width());
    }
    resetPage();
    Picture2->setHidden(pageHidden);
    return width;
}

void FormWizard::SelectFieldType(int index)
{
    resetPage();
    arrangeRows(index);
    const FieldArrangement& arrangement = Arrangement(index);
    lblTitle->setText(QString::fromLatin1(arrangement.title));
    applyHints(arrangement.hints);
    cmdInsertFormField->setDefault(true);
    FieldType = index;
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
    CheckedVal->setVisible(shown(CheckedRow));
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

void FormWizard::Pellwick1_Click(int index)
{
    PictureLabelButton* clicked = Pellwick1[index];
    if (!cmdDone->isEnabled()) {
        Ui::MsgBox(u"Please finish creating the Pulldown menu"_s);
        clicked->setCaptionColor(0);
        clicked->setLookFlag(false);
        clicked->setLookLevel(0);
        clicked->setLatched(false);
        return;
    }
    for (PictureLabelButton* button : Pellwick1) {
        button->setLatched(false);
        if (button != clicked) {
            // Only the chosen type looks chosen.
            button->setCaptionColor(0);
            button->setLookFlag(false);
            button->setLookLevel(0);
        }
    }
    SelectFieldType(index);
    focusIfShown(txtName);
    focusIfShown(txtFieldLabel);
}

void FormWizard::Pellwick1_Hover(int index)
{
    for (int i = 0; i < kFieldTypes; ++i)
        if (i != index && !Pellwick1[i]->Latched())
            Pellwick1[i]->ClearHover();
}

void FormWizard::PellwickMouseOut()
{
    for (PictureLabelButton* button : Pellwick1)
        button->ClearHover();
}

bool FormWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && (watched == Frame3 || watched == Picture2 || watched == Picture4))
        PellwickMouseOut();
    else if (event->type() == QEvent::Leave && watched == Picture4)
        PellwickMouseOut();
    else if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("lblCheck4")) {
        // The caption of the mail option ticks its box as the box itself does.
        Check4->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Fields ------------------------------------------------------------------------

void FormWizard::cmdInsertFormField_Click()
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
    input.checked = CheckedVal->isChecked();
    input.multiple = chkMultiple->isChecked();
    if (const auto refusal = CheckField(FieldType, input)) {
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
    const QString text = FieldText(FieldType, input);

    if (FieldType == Dropdown) {
        // The option editor: one menu item at a time until the menu is done.
        lblMaxLength->setText(u"Option:"_s);
        lblSource->setText(u"Value:"_s);
        lblChecked->setText(u"Selected:"_s);
        for (QWidget* widget : Widgets{lblMaxLength, txtMaxlength, lblRequired[4], lblSource, txtSrc,
                                lblOptional[5], lblChecked, CheckedVal, lblOptional[2]})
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
        FormCode = text;
        if (FieldType != Dropdown) {
            deliverToDocument(FormCode);
            FormCode.clear();
            closeToDocument();
            return;
        }
    } else {
        FormCode += WizardFieldLine(text);
    }

    for (QLineEdit* box : {txtFieldLabel, txtName, txtValue, txtSize, txtMaxlength, txtSrc, txtRows, txtColumns})
        box->clear();
    CheckedVal->setChecked(false);
    chkMultiple->setChecked(false);
    focusIfShown(txtName);
    focusIfShown(txtFieldLabel);
}

void FormWizard::cmdInsertMenuItem_Click()
{
    if (txtMaxlength->text().isEmpty())
        Ui::MsgBox(u"Please enter required attribute."_s);
    else
        FormCode += OptionLine(txtMaxlength->text(), txtSrc->text(), CheckedVal->isChecked());
    txtMaxlength->clear();
    txtSrc->clear();
    CheckedVal->setChecked(false);
    txtMaxlength->setFocus();
}

void FormWizard::cmdDropdownDone_Click()
{
    FormCode += DropdownEnd();
    if (singleField_) {
        deliverToDocument(FormCode);
        FormCode.clear();
        closeToDocument();
        return;
    }
    cmdDropdownDone->hide();
    cmdDone->setEnabled(true);
    SelectFieldType(Dropdown);
    focusIfShown(txtFieldLabel);
}

void FormWizard::cmdDone_Click()
{
    FormCode += FormEnd();
    deliverToDocument(FormCode);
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
