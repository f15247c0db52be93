/*
 * Builds the table wizard in one of two forms, as a setting chooses: four stacked step pages or
 * one form page; the widgets of the other form are never created. The constructor builds the
 * pages, then empties the wizard fragments of the shared model. Previous and Next go through
 * showStep, which sets the page, heading, Enter button and focus. Slots enable the border colour
 * and caption placement controls from what is typed. Finishing copies every control's text into a
 * fields struct and hands it, with the shared model, to a rules function; only an accepted finish
 * closes the dialog, through finish.
 */
#include "tables/TableWizard.h"

#include "core/DialogNames.h"
#include "core/Colors.h"
#include "core/ColorBox.h"
#include "core/DialogParts.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/ColorSwatch.h"
#include "core/WidgetBuilders.h"
#include "tables/TableModel.h"
#include "tables/TableWizardRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Shown in the heading whenever step 1 is on screen; steps 2 to 4 show kOptionalText instead.
const QString kStepOneText = QStringLiteral(
    "Enter the number of Rows and Columns in your Table.  You can change the number of rows and columns while you "
    "are inputing the cell contents later on.");
const QString kOptionalText = QStringLiteral("The following properties are optional.");

// Ten entries, "10%" through "100%" in steps of ten, used as the list items of both width boxes
// and both height boxes.
QStringList Percentages()
{
    QStringList list;
    for (int p = 10; p <= 100; p += 10)
        list << QString::number(p) + u'%';
    return list;
}

// A maxLength of 0 leaves the box unlimited and its width to the layout. A positive one caps the
// typed length and fixes the width to seven W glyphs plus 12 pixels; the colour boxes pass 6.
QLineEdit* NamedEdit(QWidget* parent, const QString& name, const QString& tip = QString(), int maxLength = 0)
{
    using namespace WidgetBuilders;
    QLineEdit* edit = box(parent, name, tip);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")) + 12);
    }
    return edit;
}

// A number box five digits wide with its up-down arrows (0 to max) directly
// beside it.
QWidget* WithUpDownFromZeroTo(QWidget* parent, QLineEdit* edit, UpDown*& upDown, const QString& name, int max)
{
    using namespace WidgetBuilders;
    // The width fits five zero digits plus 12 pixels whatever the maximum is.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // Stored through the reference, so the caller's member points at the new arrows.
    upDown = named(new UpDown(edit, 0, max, parent), name);
    return fieldRow(parent, {edit, upDown}, 0, 1);
}

QLabel* Note(QWidget* parent, const QString& text)
{
    // An italic, word-wrapped hint placed under the controls it explains.
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    return label;
}

// A colour of the table: its box, the swatch beside it and the caption,
// each named (a caption without a name is not kept).
struct ColorRow {
    // References and a pointer into the wizard's members: AddColorRows writes each widget it
    // creates straight into the member that the braced list named.
    QLineEdit*& box;
    QString boxName;
    ColorSwatch*& swatch;
    QString swatchName;
    // nullptr when the caption label is not kept, as for both background colour rows; labelName is
    // then ignored and the label stays unnamed.
    QLabel** label;
    QString labelName;
    QString caption;
    QString tip;
};

// Lays the colours out from a row of the grid on (caption, box of six
// characters, swatch); a click on a swatch picks the colour for its box.
int AddColorRows(QWidget* parent, QGridLayout* grid, int row, std::initializer_list<ColorRow> colors,
                 const QString& swatchCaption)
{
    // Each colour takes one grid row: caption in column 0, box in column 1, swatch in column 2.
    // The returned row is the first free one: starting at 0 with four colours it is 4, where step
    // four puts its note.
    for (const ColorRow& color : colors) {
        color.box = NamedEdit(parent, color.boxName, color.tip, 6);
        MakeColorBox(color.box);
        auto* label = new QLabel(color.caption, parent);
        // The caption's mnemonic moves the focus to the colour box.
        label->setBuddy(color.box);
        if (color.label) {
            label->setObjectName(color.labelName);
            *color.label = label;
        }
        color.swatch = new ColorSwatch(swatchCaption, parent);
        color.swatch->setObjectName(color.swatchName);
        grid->addWidget(label, row, 0);
        grid->addWidget(color.box, row, 1);
        grid->addWidget(color.swatch, row, 2);
        // Copied into locals so the lambda holds the widgets themselves; the ColorRow objects
        // belong to the braced list and are gone once the call returns.
        QLineEdit* box = color.box;
        ColorSwatch* swatch = color.swatch;
        QObject::connect(swatch, &ColorSwatch::clicked, swatch, [swatch, box] { PickColorInto(swatch, box); });
        ++row;
    }
    return row;
}

// The example on step 1: a small sheet with lettered columns and numbered rows.
class ExamplePicture : public QWidget {
public:
    // A minimum of 200 by 110 pixels keeps room for the four by four sheet.
    explicit ExamplePicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Picture6"));
        setMinimumSize(200, 110);
    }

protected:
    // Draws a four by four sheet: the top row and the left column in the button colour, letters
    // across the top and numbers down the side, with "Columns" above and "Rows" to the left.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        const int labelW = fm.horizontalAdvance(QStringLiteral("Rows")) + 10;
        const int top = fm.height() + 4;
        const int headH = fm.height() + 4;
        const int cols = 3;
        const int rows = 3;
        // The width left after the label column and 2 pixels is split into four: at a width of 200
        // with a 40-pixel label column, each cell is (200 - 40 - 2) / 4 = 39 pixels wide.
        const int cellW = (width() - labelW - 2) / (cols + 1);
        // Never lower than a heading line, so on a short widget the sheet is cut off at the bottom
        // rather than its text squeezed.
        const int cellH = std::max(headH, (height() - top - 2) / (rows + 1));
        const int x0 = labelW;
        const int y0 = top;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(x0 + cellW, 0, cellW * cols, top), Qt::AlignCenter, QStringLiteral("Columns"));
        p.drawText(QRect(0, y0 + cellH, labelW, cellH * rows), Qt::AlignCenter, QStringLiteral("Rows"));
        const QColor header = palette().color(QPalette::Button);
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= cols; ++c) {
                const QRect cell(x0 + c * cellW, y0 + r * cellH, cellW, cellH);
                p.fillRect(cell, (r == 0 || c == 0) ? header : QColor(Qt::white));
                // Grid lines use the Mid colour; the pen goes back to the text colour before any
                // label is drawn.
                p.setPen(palette().color(QPalette::Mid));
                p.drawRect(cell);
                p.setPen(palette().color(QPalette::WindowText));
                // Only heading cells get text: u'A' + c - 1 gives A, B and C for columns 1 to 3,
                // and rows get 1 to 3. The corner cell stays blank.
                if (r == 0 && c > 0)
                    p.drawText(cell, Qt::AlignCenter, QString(QChar(u'A' + c - 1)));
                else if (c == 0 && r > 0)
                    p.drawText(cell, Qt::AlignCenter, QString::number(r));
            }
        }
    }
};
} // namespace

TableWizard::TableWizard(QWidget* parent) : QDialog(parent)
{
    setObjectName(DialogName::TableWizard);
    setWindowTitle(QStringLiteral("Table Wizard"));
    setProperty("HelpContextID", kHelpTopic);

    // True selects the four step pages, false the one form; it is read only here, when the dialog
    // is built.
    fourStep_ = SettingsKeys::Miscellaneous::StepByStepTableWizard();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The heading and instruction labels come back through the pointers; showStep rewrites both on
    // every step.
    headingBand = MakeHeadingBand(this, QStringLiteral("Step 1"), kStepOneText, &headingLabel, &instructionLabel);
    layout->addWidget(headingBand);
    pages = new QStackedWidget(this);
    layout->addWidget(pages, 1);

    // The steps are added in order, so page index i is step i + 1, which showStep and CurrentStep
    // both rely on.
    if (fourStep_) {
        buildStepOne();
        buildStepTwo();
        buildStepThree();
        buildStepFour();
        showStep(1, rowsBox);
        // A fixed starting size for the step pages; the one form sizes itself to its contents
        // instead.
        resize(520, 400);
    } else {
        // The one form has no steps, so its heading band is hidden rather than filled.
        headingBand->hide();
        buildOnePage();
        pages->setCurrentWidget(formPage);
        formRowsBox->setFocus();
        resize(sizeHint());
    }
    // Both forms start without the border and the colours of an earlier table.
    tableModel.ClearWizardFragments();
}

int TableWizard::CurrentStep() const
{
    // On the one form the only page sits at index 0, so this returns 1 there.
    return pages->currentIndex() + 1;
}

// ---- building ----------------------------------------------------------------

QWidget* TableWizard::stepButtons(QWidget* page, int step, QPushButton*& previous, QPushButton*& next)
{
    // Builds the Help, Cancel, Previous and Next row of one step page. Help and Cancel are named
    // and connected here, with Cancel kept in cancelButtons[step - 1]; Previous and Next come back
    // through the references for the caller to name and connect.
    auto* row = new QWidget(page);
    auto* help = new QPushButton(QStringLiteral("&Help"), row);
    help->setObjectName(StepHelpButton(step - 1));
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), row);
    cancel->setObjectName(StepCancelButton(step - 1));
    // Cancel here, and Previous and Next below, are not auto-default, so giving one of them the
    // focus does not take Enter away from the button showStep makes default.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    cancelButtons[step - 1] = cancel;
    previous = new QPushButton(QStringLiteral("<< &Previous"), row);
    next = new QPushButton(QStringLiteral("&Next >>"), row);
    for (QPushButton* button : {previous, next})
        button->setAutoDefault(false);
    QHBoxLayout* buttons = LayOutWizardButtons(previous, next, cancel, help);
    buttons->setContentsMargins(0, 8, 0, 0);
    row->setLayout(buttons);
    return row;
}

void TableWizard::buildStepOne()
{
    stepOnePage = new QWidget(pages);
    stepOnePage->setObjectName(StepOnePage);
    auto* layout = new QVBoxLayout(stepOnePage);
    auto* body = new QHBoxLayout;
    auto* counts = new QGridLayout;
    rowsBox = NamedEdit(stepOnePage, RowsBox, QStringLiteral("This is the number of rows in the table"));
    columnsBox = NamedEdit(stepOnePage, ColumnsBox, QStringLiteral("This is the number of columns in the table"));
    auto* rowsLabel = new QLabel(QStringLiteral("# of &Rows:"), stepOnePage);
    rowsLabel->setBuddy(rowsBox);
    auto* colsLabel = new QLabel(QStringLiteral("# of C&olumns:"), stepOnePage);
    colsLabel->setBuddy(columnsBox);
    counts->addWidget(rowsLabel, 0, 0);
    // Rows and columns each run from 0 to 50 on the arrows; typed values are checked by watchCount
    // as they change and by checkCountsAndGoToStepTwo on Next.
    counts->addWidget(WithUpDownFromZeroTo(stepOnePage, rowsBox, rowsUpDown, RowsUpDown, 50), 0, 1);
    counts->addWidget(colsLabel, 1, 0);
    counts->addWidget(WithUpDownFromZeroTo(stepOnePage, columnsBox, columnsUpDown, ColumnsUpDown, 50), 1, 1);
    counts->setRowStretch(2, 1);
    body->addLayout(counts);
    body->addSpacing(16);
    auto* example = new QGroupBox(QStringLiteral("Example"), stepOnePage);
    auto* exampleLayout = new QVBoxLayout(example);
    exampleLayout->addWidget(new ExamplePicture(example));
    body->addWidget(example, 1);
    layout->addLayout(body, 1);
    layout->addWidget(stepButtons(stepOnePage, 1, stepOnePreviousButton, stepOneNextButton));
    stepOnePreviousButton->setObjectName(StepOnePreviousButton);
    // There is no step before the first, so this Previous button stays disabled.
    stepOnePreviousButton->setEnabled(false);
    stepOneNextButton->setObjectName(StepOneNextButton);
    connect(stepOneNextButton, &QPushButton::clicked, this, &TableWizard::checkCountsAndGoToStepTwo);
    // An empty replacement: a count typed above the limit empties the box after the message.
    watchCount(rowsBox, true, QString());
    watchCount(columnsBox, false, QString());
    pages->addWidget(stepOnePage);
}

void TableWizard::buildStepTwo()
{
    using namespace WidgetBuilders;
    stepTwoPage = new QWidget(pages);
    stepTwoPage->setObjectName(StepTwoPage);
    auto* layout = new QVBoxLayout(stepTwoPage);

    auto* borders = new QGroupBox(QStringLiteral("Table and cell borders"), stepTwoPage);
    auto* bordersLayout = new QGridLayout(borders);
    QStringList sizes;
    // Border sizes 0 to 10 in the list, with 0 selected at first, which leaves the border colours
    // on step four disabled.
    for (int i = 0; i <= 10; ++i)
        sizes << QString::number(i);
    borderSizeBox = editableList(borders, BorderSizeBox, sizes,
                                 QStringLiteral("This is the thickness of the table border, specified in pixels"));
    borderSizeBox->setCurrentIndex(0);
    auto* sizeLabel = new QLabel(QStringLiteral("&Border Size:"), borders);
    sizeLabel->setBuddy(borderSizeBox);
    bordersLayout->addWidget(sizeLabel, 0, 0);
    bordersLayout->addWidget(borderSizeBox, 0, 1);
    bordersLayout->setColumnStretch(2, 1);
    bordersLayout->addWidget(Note(borders, QStringLiteral("Specify the border thickness.  The default is 0 (no border).")),
                             1, 0, 1, 3);
    layout->addWidget(borders);

    auto* caption = new QGroupBox(QStringLiteral("Table Caption"), stepTwoPage);
    auto* captionLayout = new QGridLayout(caption);
    captionBox = NamedEdit(caption, CaptionBox, QStringLiteral("This is the text for the table caption "));
    captionLocationBox = editableList(caption, CaptionLocationBox, {kCaptionAbove, kCaptionBelow},
                                      QStringLiteral("This is the location of the table caption"));
    // The location list stays disabled until enableCaptionLocation sees caption text.
    captionLocationBox->setEnabled(false);
    auto* textLabel = new QLabel(QStringLiteral("Caption &text:"), caption);
    textLabel->setBuddy(captionBox);
    auto* locationLabel = new QLabel(QStringLiteral("&Location:"), caption);
    locationLabel->setBuddy(captionLocationBox);
    captionLayout->addWidget(textLabel, 0, 0);
    captionLayout->addWidget(captionBox, 0, 1);
    captionLayout->addWidget(locationLabel, 1, 0);
    captionLayout->addWidget(captionLocationBox, 1, 1);
    layout->addWidget(caption);
    layout->addStretch(1);

    layout->addWidget(stepButtons(stepTwoPage, 2, stepTwoPreviousButton, stepTwoNextButton));
    stepTwoPreviousButton->setObjectName(StepTwoPreviousButton);
    stepTwoNextButton->setObjectName(StepTwoNextButton);
    connect(stepTwoPreviousButton, &QPushButton::clicked, this, &TableWizard::backToStepOne);
    connect(stepTwoNextButton, &QPushButton::clicked, this, &TableWizard::goToStepThree);
    // Both typing a size and picking one run enableBorderColors, which switches controls that live
    // on step four.
    connect(borderSizeBox, &QComboBox::editTextChanged, this, &TableWizard::enableBorderColors);
    connect(borderSizeBox, &QComboBox::activated, this, &TableWizard::enableBorderColors);
    connect(captionBox, &QLineEdit::textChanged, this, &TableWizard::enableCaptionLocation);
    pages->addWidget(stepTwoPage);
}

void TableWizard::buildStepThree()
{
    using namespace WidgetBuilders;
    stepThreePage = new QWidget(pages);
    stepThreePage->setObjectName(StepThreePage);
    auto* layout = new QVBoxLayout(stepThreePage);

    auto* spacing = new QGroupBox(QStringLiteral("Padding and Spacing"), stepThreePage);
    auto* spacingLayout = new QGridLayout(spacing);
    spacingBox = NamedEdit(spacing, SpacingBox, QStringLiteral("This is the amount of space between cells"));
    paddingBox = NamedEdit(
        spacing, PaddingBox, QStringLiteral("This is the amount of space between the cell borders and the cell contents"));
    auto* spacingLabel = new QLabel(QStringLiteral("Cell &Spacing (specified in pixels):"), spacing);
    spacingLabel->setBuddy(spacingBox);
    auto* paddingLabel = new QLabel(QStringLiteral("Cell P&adding (specified in pixels):"), spacing);
    paddingLabel->setBuddy(paddingBox);
    spacingLayout->addWidget(spacingLabel, 0, 0);
    // Spacing and padding each run from 0 to 30 on the arrows.
    spacingLayout->addWidget(WithUpDownFromZeroTo(spacing, spacingBox, spacingUpDown, SpacingUpDown, 30), 0, 1);
    spacingLayout->addWidget(Note(spacing, QStringLiteral("Cell Spacing is the amount of space between each cell.")),
                             1, 0, 1, 2);
    spacingLayout->addWidget(paddingLabel, 2, 0);
    spacingLayout->addWidget(WithUpDownFromZeroTo(spacing, paddingBox, paddingUpDown, PaddingUpDown, 30), 2, 1);
    spacingLayout->addWidget(
        Note(spacing, QStringLiteral("Cell Padding is the amount of space between the cell borders and the cell contents.")),
        3, 0, 1, 2);
    spacingLayout->setColumnStretch(1, 1);
    layout->addWidget(spacing);

    auto* size = new QGroupBox(QStringLiteral("Table width and height"), stepThreePage);
    auto* sizeLayout = new QGridLayout(size);
    widthBox =
        editableList(size, WidthBox, Percentages(),
                     QStringLiteral("This is the width of the table in pixels or percent of browser screen width"));
    heightBox =
        editableList(size, HeightBox, Percentages(),
                     QStringLiteral("This is the height of the table in pixels or percent of browser screen height"));
    auto* widthLabel = new QLabel(QStringLiteral("Table &Width (specified in pixels or percentage of browser width):"), size);
    widthLabel->setWordWrap(true);
    widthLabel->setBuddy(widthBox);
    auto* heightLabel =
        new QLabel(QStringLiteral("Table H&eight (specified in pixels or percentage of browser height):"), size);
    heightLabel->setWordWrap(true);
    heightLabel->setBuddy(heightBox);
    sizeLayout->addWidget(widthLabel, 0, 0);
    sizeLayout->addWidget(widthBox, 0, 1);
    sizeLayout->addWidget(heightLabel, 1, 0);
    sizeLayout->addWidget(heightBox, 1, 1);
    sizeLayout->setColumnStretch(0, 1);
    layout->addWidget(size);
    layout->addStretch(1);

    layout->addWidget(stepButtons(stepThreePage, 3, stepThreePreviousButton, stepThreeNextButton));
    stepThreePreviousButton->setObjectName(StepThreePreviousButton);
    stepThreeNextButton->setObjectName(StepThreeNextButton);
    connect(stepThreePreviousButton, &QPushButton::clicked, this, &TableWizard::backToStepTwo);
    connect(stepThreeNextButton, &QPushButton::clicked, this, &TableWizard::goToStepFour);
    pages->addWidget(stepThreePage);
}

void TableWizard::buildStepFour()
{
    stepFourPage = new QWidget(pages);
    stepFourPage->setObjectName(StepFourPage);
    auto* layout = new QVBoxLayout(stepFourPage);
    auto* colors = new QGroupBox(QStringLiteral("Table Colors"), stepFourPage);
    auto* grid = new QGridLayout(colors);
    // The colour rows fill grid rows 0 to 3; r is the row after them, where the note spans all
    // four columns.
    const int r = AddColorRows(
        colors, grid, 0,
        {{backgroundColorBox, BackgroundColorBox, backgroundColorSwatch, BackgroundColorSwatch, nullptr, "",
          QStringLiteral("&Background Color:"), QStringLiteral("This is the background color of the table cells")},
         {borderColorBox, BorderColorBox, borderColorSwatch, BorderColorSwatch, &borderColorLabel, BorderColorLabel,
          QStringLiteral("*B&order Color:"), QStringLiteral("This is the border color of the table")},
         {borderHighlightBox, BorderHighlightBox, borderHighlightSwatch, BorderHighlightSwatch, &borderHighlightLabel, BorderHighlightLabel,
          QStringLiteral("*Border Hi&ghlight:"),
          QStringLiteral("This is the border highlight color of the table cells")},
         {borderShadowBox, BorderShadowBox, borderShadowSwatch, BorderShadowSwatch, &borderShadowLabel, BorderShadowLabel,
          QStringLiteral("*Border &Shadow:"), QStringLiteral("This is the border shadow color of the table cells")}},
        QStringLiteral("Select Color"));
    grid->setColumnStretch(3, 1);
    grid->addWidget(Note(colors, QStringLiteral("* Only supported by Internet Explorer")), r, 0, 1, 4);
    layout->addWidget(colors);
    layout->addStretch(1);
    // The three border colour rows start disabled, in line with the first border size of 0; only
    // enableBorderColors turns them on.
    for (QWidget* w : std::initializer_list<QWidget*>{borderColorBox, borderHighlightBox, borderShadowBox,
                                                      borderColorSwatch, borderHighlightSwatch, borderShadowSwatch,
                                                      borderColorLabel, borderHighlightLabel, borderShadowLabel})
        w->setEnabled(false);

    layout->addWidget(stepButtons(stepFourPage, 4, stepFourPreviousButton, finishButton));
    stepFourPreviousButton->setObjectName(StepFourPreviousButton);
    finishButton->setObjectName(FinishButton);
    connect(stepFourPreviousButton, &QPushButton::clicked, this, &TableWizard::backToStepThree);
    connect(finishButton, &QPushButton::clicked, this, &TableWizard::finishFourSteps);
    pages->addWidget(stepFourPage);
}

void TableWizard::buildOnePage()
{
    using namespace WidgetBuilders;
    formPage = new QWidget(pages);
    formPage->setObjectName(FormPage);
    auto* layout = new QVBoxLayout(formPage);
    layout->addWidget(new QLabel(QStringLiteral("Enter the number of Rows and Columns in your Table:"), formPage));

    auto* columns = new QHBoxLayout;
    auto* left = new QGridLayout;
    formRowsBox = NamedEdit(formPage, FormRowsBox, QStringLiteral("This is the number of rows in the table"));
    formColumnsBox = NamedEdit(formPage, FormColumnsBox, QStringLiteral("This is the number of columns in the table"));
    formBorderSizeBox = NamedEdit(formPage, FormBorderSizeBox);
    formSpacingBox = NamedEdit(formPage, FormSpacingBox);
    formPaddingBox = NamedEdit(formPage, FormPaddingBox);
    formBorderCheck = new QCheckBox(QStringLiteral("&Border"), formPage);
    formBorderCheck->setObjectName(FormBorderCheck);
    // Each call fills one row of the left column: the caption in column 0, and the box with its
    // 0-to-max arrows in column 1.
    auto addRow = [&](int row, const QString& caption, QLineEdit* edit, UpDown*& upDown, const QString& name, int max) {
        auto* label = new QLabel(caption, formPage);
        label->setBuddy(edit);
        left->addWidget(label, row, 0);
        left->addWidget(WithUpDownFromZeroTo(formPage, edit, upDown, name, max), row, 1);
    };
    addRow(0, QStringLiteral("# of &Rows:"), formRowsBox, formRowsUpDown, FormRowsUpDown, 50);
    addRow(1, QStringLiteral("# of C&olumns:"), formColumnsBox, formColumnsUpDown, FormColumnsUpDown, 50);
    left->addWidget(formBorderCheck, 2, 0, 1, 2);
    // The border size runs from 0 to 20 here, while the step pages list 0 to 10.
    addRow(3, QStringLiteral("Border &Size:"), formBorderSizeBox, formBorderSizeUpDown, FormBorderSizeUpDown, 20);
    addRow(4, QStringLiteral("Cell S&pacing:"), formSpacingBox, formSpacingUpDown, FormSpacingUpDown, 30);
    addRow(5, QStringLiteral("Cell P&adding:"), formPaddingBox, formPaddingUpDown, FormPaddingUpDown, 30);
    formWidthBox = editableList(formPage, FormWidthBox, Percentages());
    formHeightBox = editableList(formPage, FormHeightBox, Percentages());
    auto* widthLabel = new QLabel(QStringLiteral("Table &Width:"), formPage);
    widthLabel->setBuddy(formWidthBox);
    auto* heightLabel = new QLabel(QStringLiteral("Table H&eight:"), formPage);
    heightLabel->setBuddy(formHeightBox);
    left->addWidget(widthLabel, 6, 0);
    left->addWidget(formWidthBox, 6, 1);
    left->addWidget(heightLabel, 7, 0);
    left->addWidget(formHeightBox, 7, 1);
    left->setRowStretch(8, 1);
    columns->addLayout(left);
    columns->addSpacing(12);

    auto* right = new QVBoxLayout;
    auto* caption = new QGroupBox(QStringLiteral("Table Caption"), formPage);
    auto* captionLayout = new QVBoxLayout(caption);
    formCaptionBox = NamedEdit(caption, FormCaptionBox);
    formAlignTopOption = new QRadioButton(QStringLiteral("Align &Top"), caption);
    formAlignTopOption->setObjectName(FormAlignTopOption);
    formAlignBottomOption = new QRadioButton(QStringLiteral("Align Botto&m"), caption);
    formAlignBottomOption->setObjectName(FormAlignBottomOption);
    captionLayout->addWidget(formCaptionBox);
    auto* options = new QHBoxLayout;
    options->addWidget(formAlignTopOption);
    options->addWidget(formAlignBottomOption);
    options->addStretch(1);
    captionLayout->addLayout(options);
    right->addWidget(caption);

    auto* colors = new QGroupBox(QStringLiteral("Table Colors"), formPage);
    auto* grid = new QGridLayout(colors);
    auto* pick = new QLabel(QStringLiteral("Pick"), colors);
    // The Pick heading takes row 0 over the swatch column, so the colour rows start at row 1.
    grid->addWidget(pick, 0, 2, Qt::AlignHCenter);
    AddColorRows(colors, grid, 1,
                 {{formBackgroundColorBox, FormBackgroundColorBox, formBackgroundColorSwatch, FormBackgroundColorSwatch, nullptr, "",
                   QStringLiteral("Back&ground Color:"), QString()},
                  {formBorderColorBox, FormBorderColorBox, formBorderColorSwatch, FormBorderColorSwatch, &formBorderColorLabel, FormBorderColorLabel,
                   QStringLiteral("Bor&der Color:"), QString()},
                  {formBorderLightBox, FormBorderLightBox, formBorderLightSwatch, FormBorderLightSwatch, &formBorderLightLabel, FormBorderLightLabel,
                   QStringLiteral("BorderColor&Light:"), QString()},
                  {formBorderDarkBox, FormBorderDarkBox, formBorderDarkSwatch, FormBorderDarkSwatch, &formBorderDarkLabel, FormBorderDarkLabel,
                   QStringLiteral("BorderColorDar&k:"), QString()}},
                 QString());
    right->addWidget(colors);
    right->addStretch(1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    auto* help = new QPushButton(QStringLiteral("&Help"), formPage);
    help->setObjectName(FormHelpButton);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    continueButton = new QPushButton(QStringLiteral("Co&ntinue..."), formPage);
    continueButton->setObjectName(ContinueButton);
    formCancelButton = new QPushButton(QStringLiteral("&Cancel"), formPage);
    formCancelButton->setObjectName(FormCancelButton);
    for (QPushButton* button : {continueButton, formCancelButton})
        button->setAutoDefault(false);
    // Continue is the form's Enter button; neither it nor Cancel is auto-default, so the focus
    // does not move Enter between them.
    continueButton->setDefault(true);
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, continueButton, formCancelButton, help);
    buttons->setContentsMargins(0, 8, 0, 0);
    layout->addLayout(buttons);

    // The border fields start off because the check box starts clear, and the caption placement
    // options because the caption starts empty; the background colour stays on.
    for (QWidget* w : std::initializer_list<QWidget*>{
             formBorderSizeBox, formBorderSizeUpDown, formAlignTopOption, formAlignBottomOption, formBorderColorBox,
             formBorderLightBox, formBorderDarkBox, formBorderDarkLabel, formBorderLightLabel, formBorderColorLabel,
             formBorderColorSwatch, formBorderLightSwatch, formBorderDarkSwatch})
        w->setEnabled(false);
    // Tab walks the left column top to bottom (the border box before its
    // size), then the caption, the colours (each box, then its swatch) and
    // the buttons.
    QWidget* const tabOrder[] = {formRowsBox,        formColumnsBox,        formBorderCheck,
                                 formBorderSizeBox,  formSpacingBox,        formPaddingBox,
                                 formWidthBox,       formHeightBox,         formCaptionBox,
                                 formAlignTopOption, formAlignBottomOption, formBackgroundColorBox,
                                 formBackgroundColorSwatch, formBorderColorBox, formBorderColorSwatch,
                                 formBorderLightBox, formBorderLightSwatch, formBorderDarkBox,
                                 formBorderDarkSwatch, continueButton,      formCancelButton,
                                 help};
    // Each neighbouring pair is chained, so Tab runs exactly in the order the array lists.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    connect(continueButton, &QPushButton::clicked, this, &TableWizard::finishOnePage);
    connect(formCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(formBorderCheck, &QCheckBox::toggled, this, &TableWizard::enableBorderFields);
    connect(formCaptionBox, &QLineEdit::textChanged, this, &TableWizard::enableCaptionAlignment);
    // On the form a count above the limit is replaced by "100" instead of being emptied.
    watchCount(formRowsBox, true, QStringLiteral("100"));
    watchCount(formColumnsBox, false, QStringLiteral("100"));
    pages->addWidget(formPage);
}

// ---- behaviour ---------------------------------------------------------------

void TableWizard::watchCount(QLineEdit* box, bool rows, const QString& replacement)
{
    // Runs on every change of the box's text, typed or set; rows picks the rows or the columns
    // wording of the message. The replacement is itself set through setText, so it fires this
    // check once more.
    connect(box, &QLineEdit::textChanged, this, [box, rows, replacement](const QString& text) {
        if (!IsCountAboveLimit(text))
            return;
        Ui::MsgBox(CountAboveLimitMessage(rows));
        box->setText(replacement);
    });
}

// Shows page step - 1, the heading "Step N" and that step's instruction, makes the step's forward
// button the default (Finish on step 4), then moves the focus.
void TableWizard::showStep(int step, QWidget* focus)
{
    pages->setCurrentIndex(step - 1);
    headingLabel->setText(QStringLiteral("Step %1").arg(step));
    instructionLabel->setText(step == 1 ? kStepOneText : kOptionalText);
    // Enter goes forward on every step.
    QPushButton* next[] = {stepOneNextButton, stepTwoNextButton, stepThreeNextButton, finishButton};
    // Null buttons are skipped, so the loop holds even for a page that was not built.
    for (int i = 0; i < 4; ++i)
        if (next[i])
            next[i]->setDefault(i == step - 1);
    // A null focus leaves the focus where it was.
    if (focus)
        focus->setFocus();
}

void TableWizard::checkCountsAndGoToStepTwo()
{
    // Rows are checked before columns, and the first invalid box ends the walk: after its message
    // it is emptied and focused, so one click shows at most one message. With valid rows and
    // columns failing IsValidStepOneCount, only the columns box is cleared.
    for (const bool rows : {true, false}) {
        QLineEdit* box = rows ? rowsBox : columnsBox;
        if (!IsValidStepOneCount(box->text())) {
            Ui::MsgBox(CountMessage(rows));
            box->clear();
            box->setFocus();
            return;
        }
    }
    showStep(2, captionBox);
}

void TableWizard::goToStepThree()
{
    // Going forward and going back land on the same field of a step: the width on step 3, the
    // caption on step 2, the rows on step 1 and the background colour on step 4.
    showStep(3, widthBox);
}
void TableWizard::goToStepFour()
{
    showStep(4, backgroundColorBox);
}
void TableWizard::backToStepThree()
{
    showStep(3, widthBox);
}
void TableWizard::backToStepTwo()
{
    showStep(2, captionBox);
}
void TableWizard::backToStepOne()
{
    showStep(1, rowsBox);
}

void TableWizard::enableBorderColors()
{
    // Only an empty text or exactly "0" after trimming counts as no border: " 0 " disables the
    // colours, while "00" or "abc" enable them.
    const QString size = borderSizeBox->currentText().trimmed();
    const bool border = !size.isEmpty() && size != QLatin1String("0");
    for (QWidget* w : std::initializer_list<QWidget*>{borderColorBox, borderHighlightBox, borderShadowBox,
                                                      borderColorSwatch, borderHighlightSwatch, borderShadowSwatch,
                                                      borderColorLabel, borderHighlightLabel, borderShadowLabel})
        w->setEnabled(border);
}

void TableWizard::enableCaptionLocation()
{
    // Every change that leaves text resets the location to kCaptionAbove, so the next keystroke in
    // the caption replaces a location picked earlier.
    if (!captionBox->text().isEmpty()) {
        captionLocationBox->setEnabled(true);
        captionLocationBox->setEditText(kCaptionAbove);
    } else {
        // The location text is emptied before the list is disabled, so an empty caption leaves no
        // location to read.
        captionLocationBox->setEditText(QString());
        captionLocationBox->setEnabled(false);
    }
}

void TableWizard::enableBorderFields()
{
    // Checking the box enables all the border fields and moves the focus to the size; clearing it
    // disables them and leaves the focus alone.
    const bool on = formBorderCheck->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{formBorderSizeBox, formBorderSizeUpDown, formBorderColorBox,
                                                      formBorderLightBox, formBorderDarkBox, formBorderDarkLabel,
                                                      formBorderLightLabel, formBorderColorLabel, formBorderColorSwatch,
                                                      formBorderLightSwatch, formBorderDarkSwatch})
        w->setEnabled(on);
    // The background colour and its swatch stay enabled either way.
    if (on)
        formBorderSizeBox->setFocus();
}

void TableWizard::enableCaptionAlignment()
{
    // Only the enabled state changes here: a checked alignment option stays checked when the
    // caption is emptied.
    const bool on = !formCaptionBox->text().isEmpty();
    formAlignTopOption->setEnabled(on);
    formAlignBottomOption->setEnabled(on);
}

void TableWizard::finishFourSteps()
{
    // Every control is read as text, disabled ones included; nothing is checked here, since the
    // counts passed step one, and finish always follows FinishFourStepWizard.
    FourStepTableFields f;
    f.rows = rowsBox->text();
    f.cols = columnsBox->text();
    f.borderSize = borderSizeBox->currentText();
    f.caption = captionBox->text();
    f.captionLocation = captionLocationBox->currentText();
    f.spacing = spacingBox->text();
    f.padding = paddingBox->text();
    f.width = widthBox->currentText();
    f.height = heightBox->currentText();
    f.bgColor = backgroundColorBox->text();
    f.borderColor = borderColorBox->text();
    f.borderLight = borderHighlightBox->text();
    f.borderDark = borderShadowBox->text();
    FinishFourStepWizard(f, tableModel);
    finish();
}

void TableWizard::finishOnePage()
{
    OnePageTableFields f;
    f.rows = formRowsBox->text();
    f.cols = formColumnsBox->text();
    f.border = formBorderCheck->isChecked();
    f.borderSize = formBorderSizeBox->text();
    f.caption = formCaptionBox->text();
    f.alignTop = formAlignTopOption->isChecked();
    f.alignBottom = formAlignBottomOption->isChecked();
    f.spacing = formSpacingBox->text();
    f.padding = formPaddingBox->text();
    f.width = formWidthBox->currentText();
    f.height = formHeightBox->currentText();
    f.bgColor = formBackgroundColorBox->text();
    f.borderColor = formBorderColorBox->text();
    f.borderLight = formBorderLightBox->text();
    f.borderDark = formBorderDarkBox->text();
    // FinishOnePageForm gets the fields and the model and returns whether the form is accepted; a
    // refusal carries the message to show and which count box to return to.
    const OnePageFinish outcome = FinishOnePageForm(f, tableModel);
    if (!outcome.accepted) {
        Ui::MsgBox(outcome.message);
        // Any focus other than Cols goes to the rows box; the text is selected so that typing
        // replaces it, and the dialog stays open.
        QLineEdit* box = outcome.focus == OnePageFinish::Cols ? formColumnsBox : formRowsBox;
        box->setFocus();
        box->selectAll();
        return;
    }
    finish();
}

void TableWizard::finish()
{
    // Set before accept(), so it is already true when accept emits the dialog's accepted and
    // finished signals.
    finished_ = true;
    accept();
}
