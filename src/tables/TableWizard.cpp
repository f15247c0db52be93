#include "tables/TableWizard.h"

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

using namespace WidgetBuilders;

namespace {
const QString kStepOneText = QStringLiteral(
    "Enter the number of Rows and Columns in your Table.  You can change the number of rows and columns while you "
    "are inputing the cell contents later on.");
const QString kOptionalText = QStringLiteral("The following properties are optional.");

QStringList Percentages()
{
    QStringList list;
    for (int p = 10; p <= 100; p += 10)
        list << QString::number(p) + u'%';
    return list;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name, const QString& tip = QString(), int maxLength = 0)
{
    QLineEdit* edit = box(parent, name, tip);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")) + 12);
    }
    return edit;
}

// A number box with its up-down arrows directly beside it.
QWidget* WithUpDown(QWidget* parent, QLineEdit* edit, UpDown*& upDown, const char* name, int max)
{
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    upDown = named(new UpDown(edit, 0, max, parent), name);
    return fieldRow(parent, {edit, upDown}, 0, 1);
}

QLabel* Note(QWidget* parent, const QString& text)
{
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
    QLineEdit*& box;
    const char* boxName;
    ColorSwatch*& swatch;
    const char* swatchName;
    QLabel** label;
    const char* labelName;
    QString caption;
    QString tip;
};

// Lays the colours out from a row of the grid on (caption, box of six
// characters, swatch); a click on a swatch picks the colour for its box.
int AddColorRows(QWidget* parent, QGridLayout* grid, int row, std::initializer_list<ColorRow> colors,
                 const QString& swatchCaption)
{
    for (const ColorRow& color : colors) {
        color.box = NamedEdit(parent, color.boxName, color.tip, 6);
        MakeColorBox(color.box);
        auto* label = new QLabel(color.caption, parent);
        label->setBuddy(color.box);
        if (color.label) {
            label->setObjectName(QLatin1String(color.labelName));
            *color.label = label;
        }
        color.swatch = new ColorSwatch(swatchCaption, parent);
        color.swatch->setObjectName(QLatin1String(color.swatchName));
        grid->addWidget(label, row, 0);
        grid->addWidget(color.box, row, 1);
        grid->addWidget(color.swatch, row, 2);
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
    explicit ExamplePicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Picture6"));
        setMinimumSize(200, 110);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        const int labelW = fm.horizontalAdvance(QStringLiteral("Rows")) + 10;
        const int top = fm.height() + 4;
        const int headH = fm.height() + 4;
        const int cols = 3;
        const int rows = 3;
        const int cellW = (width() - labelW - 2) / (cols + 1);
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
                p.setPen(palette().color(QPalette::Mid));
                p.drawRect(cell);
                p.setPen(palette().color(QPalette::WindowText));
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
    setObjectName(QStringLiteral("TableSizeForm"));
    setWindowTitle(QStringLiteral("Table Wizard"));
    setProperty("HelpContextID", kHelpTopic);

    fourStep_ = SettingsKeys::Miscellaneous::StepByStepTableWizard();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    picHeading = MakeHeadingBand(this, QStringLiteral("Step 1"), kStepOneText, &lblHeading, &lblHeadingText);
    layout->addWidget(picHeading);
    pages = new QStackedWidget(this);
    layout->addWidget(pages, 1);

    if (fourStep_) {
        buildStepOne();
        buildStepTwo();
        buildStepThree();
        buildStepFour();
        showStep(1, Text9);
        resize(520, 400);
    } else {
        picHeading->hide();
        buildOnePage();
        pages->setCurrentWidget(Picture5);
        Text12->setFocus();
        resize(sizeHint());
    }
    // Both forms start without the border and the colours of an earlier table.
    tableModel.ClearWizardFragments();
}

int TableWizard::CurrentStep() const
{
    return pages->currentIndex() + 1;
}

// ---- building ----------------------------------------------------------------

QWidget* TableWizard::stepButtons(QWidget* page, int step, QPushButton*& previous, QPushButton*& next)
{
    auto* row = new QWidget(page);
    auto* help = new QPushButton(QStringLiteral("&Help"), row);
    help->setObjectName(QStringLiteral("cmdHelp(%1)").arg(step - 1));
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), row);
    cancel->setObjectName(QStringLiteral("cmdCancel(%1)").arg(step - 1));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    cmdCancel[step - 1] = cancel;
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
    Picture1 = new QWidget(pages);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* layout = new QVBoxLayout(Picture1);
    auto* body = new QHBoxLayout;
    auto* counts = new QGridLayout;
    Text9 = NamedEdit(Picture1, "Text9", QStringLiteral("This is the number of rows in the table"));
    Text10 = NamedEdit(Picture1, "Text10", QStringLiteral("This is the number of columns in the table"));
    auto* rowsLabel = new QLabel(QStringLiteral("# of &Rows:"), Picture1);
    rowsLabel->setBuddy(Text9);
    auto* colsLabel = new QLabel(QStringLiteral("# of C&olumns:"), Picture1);
    colsLabel->setBuddy(Text10);
    counts->addWidget(rowsLabel, 0, 0);
    counts->addWidget(WithUpDown(Picture1, Text9, UpDown8, "UpDown8", 50), 0, 1);
    counts->addWidget(colsLabel, 1, 0);
    counts->addWidget(WithUpDown(Picture1, Text10, UpDown9, "UpDown9", 50), 1, 1);
    counts->setRowStretch(2, 1);
    body->addLayout(counts);
    body->addSpacing(16);
    auto* example = new QGroupBox(QStringLiteral("Example"), Picture1);
    auto* exampleLayout = new QVBoxLayout(example);
    exampleLayout->addWidget(new ExamplePicture(example));
    body->addWidget(example, 1);
    layout->addLayout(body, 1);
    layout->addWidget(stepButtons(Picture1, 1, Command10, Command7));
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setEnabled(false);
    Command7->setObjectName(QStringLiteral("Command7"));
    connect(Command7, &QPushButton::clicked, this, &TableWizard::Command7_Click);
    watchCount(Text9, true, QString());
    watchCount(Text10, false, QString());
    pages->addWidget(Picture1);
}

void TableWizard::buildStepTwo()
{
    Picture2 = new QWidget(pages);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto* layout = new QVBoxLayout(Picture2);

    auto* borders = new QGroupBox(QStringLiteral("Table and cell borders"), Picture2);
    auto* bordersLayout = new QGridLayout(borders);
    QStringList sizes;
    for (int i = 0; i <= 10; ++i)
        sizes << QString::number(i);
    cmbBorderSize = editableList(borders, "cmbBorderSize", sizes,
                                 QStringLiteral("This is the thickness of the table border, specified in pixels"));
    cmbBorderSize->setCurrentIndex(0);
    auto* sizeLabel = new QLabel(QStringLiteral("&Border Size:"), borders);
    sizeLabel->setBuddy(cmbBorderSize);
    bordersLayout->addWidget(sizeLabel, 0, 0);
    bordersLayout->addWidget(cmbBorderSize, 0, 1);
    bordersLayout->setColumnStretch(2, 1);
    bordersLayout->addWidget(Note(borders, QStringLiteral("Specify the border thickness.  The default is 0 (no border).")),
                             1, 0, 1, 3);
    layout->addWidget(borders);

    auto* caption = new QGroupBox(QStringLiteral("Table Caption"), Picture2);
    auto* captionLayout = new QGridLayout(caption);
    Text1 = NamedEdit(caption, "Text1", QStringLiteral("This is the text for the table caption "));
    cmbCaptionLocation = editableList(caption, "cmbCaptionLocation", {kCaptionAbove, kCaptionBelow},
                                      QStringLiteral("This is the location of the table caption"));
    cmbCaptionLocation->setEnabled(false);
    auto* textLabel = new QLabel(QStringLiteral("Caption &text:"), caption);
    textLabel->setBuddy(Text1);
    auto* locationLabel = new QLabel(QStringLiteral("&Location:"), caption);
    locationLabel->setBuddy(cmbCaptionLocation);
    captionLayout->addWidget(textLabel, 0, 0);
    captionLayout->addWidget(Text1, 0, 1);
    captionLayout->addWidget(locationLabel, 1, 0);
    captionLayout->addWidget(cmbCaptionLocation, 1, 1);
    layout->addWidget(caption);
    layout->addStretch(1);

    layout->addWidget(stepButtons(Picture2, 2, Command8, Command3));
    Command8->setObjectName(QStringLiteral("Command8"));
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command8, &QPushButton::clicked, this, &TableWizard::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &TableWizard::Command3_Click);
    connect(cmbBorderSize, &QComboBox::editTextChanged, this, &TableWizard::cmbBorderSize_Change);
    connect(cmbBorderSize, &QComboBox::activated, this, &TableWizard::cmbBorderSize_Change);
    connect(Text1, &QLineEdit::textChanged, this, &TableWizard::Text1_Change);
    pages->addWidget(Picture2);
}

void TableWizard::buildStepThree()
{
    Picture3 = new QWidget(pages);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    auto* layout = new QVBoxLayout(Picture3);

    auto* spacing = new QGroupBox(QStringLiteral("Padding and Spacing"), Picture3);
    auto* spacingLayout = new QGridLayout(spacing);
    Text2 = NamedEdit(spacing, "Text2", QStringLiteral("This is the amount of space between cells"));
    Text3 = NamedEdit(spacing, "Text3",
                      QStringLiteral("This is the amount of space between the cell borders and the cell contents"));
    auto* spacingLabel = new QLabel(QStringLiteral("Cell &Spacing (specified in pixels):"), spacing);
    spacingLabel->setBuddy(Text2);
    auto* paddingLabel = new QLabel(QStringLiteral("Cell P&adding (specified in pixels):"), spacing);
    paddingLabel->setBuddy(Text3);
    spacingLayout->addWidget(spacingLabel, 0, 0);
    spacingLayout->addWidget(WithUpDown(spacing, Text2, UpDown6, "UpDown6", 30), 0, 1);
    spacingLayout->addWidget(Note(spacing, QStringLiteral("Cell Spacing is the amount of space between each cell.")),
                             1, 0, 1, 2);
    spacingLayout->addWidget(paddingLabel, 2, 0);
    spacingLayout->addWidget(WithUpDown(spacing, Text3, UpDown7, "UpDown7", 30), 2, 1);
    spacingLayout->addWidget(
        Note(spacing, QStringLiteral("Cell Padding is the amount of space between the cell borders and the cell contents.")),
        3, 0, 1, 2);
    spacingLayout->setColumnStretch(1, 1);
    layout->addWidget(spacing);

    auto* size = new QGroupBox(QStringLiteral("Table width and height"), Picture3);
    auto* sizeLayout = new QGridLayout(size);
    Combo3 = editableList(size, "Combo3", Percentages(),
                          QStringLiteral("This is the width of the table in pixels or percent of browser screen width"));
    Combo4 = editableList(size, "Combo4", Percentages(),
                          QStringLiteral("This is the height of the table in pixels or percent of browser screen height"));
    auto* widthLabel = new QLabel(QStringLiteral("Table &Width (specified in pixels or percentage of browser width):"), size);
    widthLabel->setWordWrap(true);
    widthLabel->setBuddy(Combo3);
    auto* heightLabel =
        new QLabel(QStringLiteral("Table H&eight (specified in pixels or percentage of browser height):"), size);
    heightLabel->setWordWrap(true);
    heightLabel->setBuddy(Combo4);
    sizeLayout->addWidget(widthLabel, 0, 0);
    sizeLayout->addWidget(Combo3, 0, 1);
    sizeLayout->addWidget(heightLabel, 1, 0);
    sizeLayout->addWidget(Combo4, 1, 1);
    sizeLayout->setColumnStretch(0, 1);
    layout->addWidget(size);
    layout->addStretch(1);

    layout->addWidget(stepButtons(Picture3, 3, Command6, Command4));
    Command6->setObjectName(QStringLiteral("Command6"));
    Command4->setObjectName(QStringLiteral("Command4"));
    connect(Command6, &QPushButton::clicked, this, &TableWizard::Command6_Click);
    connect(Command4, &QPushButton::clicked, this, &TableWizard::Command4_Click);
    pages->addWidget(Picture3);
}

void TableWizard::buildStepFour()
{
    Picture4 = new QWidget(pages);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    auto* layout = new QVBoxLayout(Picture4);
    auto* colors = new QGroupBox(QStringLiteral("Table Colors"), Picture4);
    auto* grid = new QGridLayout(colors);
    const int r = AddColorRows(
        colors, grid, 0,
        {{Text4, "Text4", Label15, "Label15", nullptr, "", QStringLiteral("&Background Color:"),
          QStringLiteral("This is the background color of the table cells")},
         {Text5, "Text5", Label16, "Label16", &Label11, "Label11", QStringLiteral("*B&order Color:"),
          QStringLiteral("This is the border color of the table")},
         {Text7, "Text7", Label17, "Label17", &Label12, "Label12", QStringLiteral("*Border Hi&ghlight:"),
          QStringLiteral("This is the border highlight color of the table cells")},
         {Text8, "Text8", Label18, "Label18", &Label13, "Label13", QStringLiteral("*Border &Shadow:"),
          QStringLiteral("This is the border shadow color of the table cells")}},
        QStringLiteral("Select Color"));
    grid->setColumnStretch(3, 1);
    grid->addWidget(Note(colors, QStringLiteral("* Only supported by Internet Explorer")), r, 0, 1, 4);
    layout->addWidget(colors);
    layout->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Text5, Text7, Text8, Label16, Label17, Label18, Label11, Label12, Label13})
        w->setEnabled(false);

    layout->addWidget(stepButtons(Picture4, 4, Command5, Command1));
    Command5->setObjectName(QStringLiteral("Command5"));
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command5, &QPushButton::clicked, this, &TableWizard::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &TableWizard::Command1_Click);
    pages->addWidget(Picture4);
}

void TableWizard::buildOnePage()
{
    Picture5 = new QWidget(pages);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    auto* layout = new QVBoxLayout(Picture5);
    layout->addWidget(new QLabel(QStringLiteral("Enter the number of Rows and Columns in your Table:"), Picture5));

    auto* columns = new QHBoxLayout;
    auto* left = new QGridLayout;
    Text12 = NamedEdit(Picture5, "Text12", QStringLiteral("This is the number of rows in the table"));
    Text11 = NamedEdit(Picture5, "Text11", QStringLiteral("This is the number of columns in the table"));
    Text13 = NamedEdit(Picture5, "Text13");
    Text14 = NamedEdit(Picture5, "Text14");
    Text15 = NamedEdit(Picture5, "Text15");
    Check2 = new QCheckBox(QStringLiteral("&Border"), Picture5);
    Check2->setObjectName(QStringLiteral("Check2"));
    auto addRow = [&](int row, const QString& caption, QLineEdit* edit, UpDown*& upDown, const char* name, int max) {
        auto* label = new QLabel(caption, Picture5);
        label->setBuddy(edit);
        left->addWidget(label, row, 0);
        left->addWidget(WithUpDown(Picture5, edit, upDown, name, max), row, 1);
    };
    addRow(0, QStringLiteral("# of &Rows:"), Text12, UpDown1, "UpDown1", 50);
    addRow(1, QStringLiteral("# of C&olumns:"), Text11, UpDown2, "UpDown2", 50);
    left->addWidget(Check2, 2, 0, 1, 2);
    addRow(3, QStringLiteral("Border &Size:"), Text13, UpDown3, "UpDown3", 20);
    addRow(4, QStringLiteral("Cell S&pacing:"), Text14, UpDown4, "UpDown4", 30);
    addRow(5, QStringLiteral("Cell P&adding:"), Text15, UpDown5, "UpDown5", 30);
    Combo5 = editableList(Picture5, "Combo5", Percentages());
    Combo2 = editableList(Picture5, "Combo2", Percentages());
    auto* widthLabel = new QLabel(QStringLiteral("Table &Width:"), Picture5);
    widthLabel->setBuddy(Combo5);
    auto* heightLabel = new QLabel(QStringLiteral("Table H&eight:"), Picture5);
    heightLabel->setBuddy(Combo2);
    left->addWidget(widthLabel, 6, 0);
    left->addWidget(Combo5, 6, 1);
    left->addWidget(heightLabel, 7, 0);
    left->addWidget(Combo2, 7, 1);
    left->setRowStretch(8, 1);
    columns->addLayout(left);
    columns->addSpacing(12);

    auto* right = new QVBoxLayout;
    auto* caption = new QGroupBox(QStringLiteral("Table Caption"), Picture5);
    auto* captionLayout = new QVBoxLayout(caption);
    Text16 = NamedEdit(caption, "Text16");
    Option3 = new QRadioButton(QStringLiteral("Align &Top"), caption);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4 = new QRadioButton(QStringLiteral("Align Botto&m"), caption);
    Option4->setObjectName(QStringLiteral("Option4"));
    captionLayout->addWidget(Text16);
    auto* options = new QHBoxLayout;
    options->addWidget(Option3);
    options->addWidget(Option4);
    options->addStretch(1);
    captionLayout->addLayout(options);
    right->addWidget(caption);

    auto* colors = new QGroupBox(QStringLiteral("Table Colors"), Picture5);
    auto* grid = new QGridLayout(colors);
    auto* pick = new QLabel(QStringLiteral("Pick"), colors);
    grid->addWidget(pick, 0, 2, Qt::AlignHCenter);
    AddColorRows(colors, grid, 1,
                 {{Text17, "Text17", Label35, "Label35", nullptr, "", QStringLiteral("Back&ground Color:"), QString()},
                  {Text18, "Text18", Label36, "Label36", &Label33, "Label33", QStringLiteral("Bor&der Color:"), QString()},
                  {Text19, "Text19", Label37, "Label37", &Label32, "Label32", QStringLiteral("BorderColor&Light:"), QString()},
                  {Text20, "Text20", Label38, "Label38", &Label31, "Label31", QStringLiteral("BorderColorDar&k:"), QString()}},
                 QString());
    right->addWidget(colors);
    right->addStretch(1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    auto* help = new QPushButton(QStringLiteral("&Help"), Picture5);
    help->setObjectName(QStringLiteral("cmdHelp(4)"));
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    Command9 = new QPushButton(QStringLiteral("Co&ntinue..."), Picture5);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), Picture5);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {Command9, Command2})
        button->setAutoDefault(false);
    Command9->setDefault(true);
    QHBoxLayout* buttons = LayOutWizardButtons(nullptr, Command9, Command2, help);
    buttons->setContentsMargins(0, 8, 0, 0);
    layout->addLayout(buttons);

    for (QWidget* w : std::initializer_list<QWidget*>{Text13, UpDown3, Option3, Option4, Text18, Text19, Text20,
                                                      Label31, Label32, Label33, Label36, Label37, Label38})
        w->setEnabled(false);
    // Tab walks the left column top to bottom (the border box before its
    // size), then the caption, the colours and the buttons.
    QWidget* const tabOrder[] = {Text12, Text11, Check2, Text13, Text14, Text15, Combo5, Combo2, Text16, Option3,
                                 Option4, Text17, Text18, Text19, Text20, Command9, Command2, help};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    connect(Command9, &QPushButton::clicked, this, &TableWizard::Command9_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Check2, &QCheckBox::toggled, this, &TableWizard::Check2_Click);
    connect(Text16, &QLineEdit::textChanged, this, &TableWizard::Text16_Change);
    watchCount(Text12, true, QStringLiteral("100"));
    watchCount(Text11, false, QStringLiteral("100"));
    pages->addWidget(Picture5);
}

// ---- behaviour ---------------------------------------------------------------

void TableWizard::watchCount(QLineEdit* box, bool rows, const QString& replacement)
{
    connect(box, &QLineEdit::textChanged, this, [box, rows, replacement](const QString& text) {
        if (!IsCountAboveLimit(text))
            return;
        Ui::MsgBox(CountAboveLimitMessage(rows));
        box->setText(replacement);
    });
}

void TableWizard::showStep(int step, QWidget* focus)
{
    pages->setCurrentIndex(step - 1);
    lblHeading->setText(QStringLiteral("Step %1").arg(step));
    lblHeadingText->setText(step == 1 ? kStepOneText : kOptionalText);
    // Enter goes forward on every step.
    QPushButton* next[] = {Command7, Command3, Command4, Command1};
    for (int i = 0; i < 4; ++i)
        if (next[i])
            next[i]->setDefault(i == step - 1);
    if (focus)
        focus->setFocus();
}

void TableWizard::Command7_Click()
{
    for (const bool rows : {true, false}) {
        QLineEdit* box = rows ? Text9 : Text10;
        if (!IsValidStepOneCount(box->text())) {
            Ui::MsgBox(CountMessage(rows));
            box->clear();
            box->setFocus();
            return;
        }
    }
    showStep(2, Text1);
}

void TableWizard::Command3_Click() { showStep(3, Combo3); }
void TableWizard::Command4_Click() { showStep(4, Text4); }
void TableWizard::Command5_Click() { showStep(3, Combo3); }
void TableWizard::Command6_Click() { showStep(2, Text1); }
void TableWizard::Command8_Click() { showStep(1, Text9); }

void TableWizard::cmbBorderSize_Change()
{
    const QString size = cmbBorderSize->currentText().trimmed();
    const bool border = !size.isEmpty() && size != QLatin1String("0");
    for (QWidget* w : std::initializer_list<QWidget*>{Text5, Text7, Text8, Label16, Label17, Label18, Label11, Label12, Label13})
        w->setEnabled(border);
}

void TableWizard::Text1_Change()
{
    if (!Text1->text().isEmpty()) {
        cmbCaptionLocation->setEnabled(true);
        cmbCaptionLocation->setEditText(kCaptionAbove);
    } else {
        cmbCaptionLocation->setEditText(QString());
        cmbCaptionLocation->setEnabled(false);
    }
}

void TableWizard::Check2_Click()
{
    const bool on = Check2->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Text13, UpDown3, Text18, Text19, Text20, Label31, Label32, Label33,
                                                      Label36, Label37, Label38})
        w->setEnabled(on);
    // The background colour and its swatch stay enabled either way.
    if (on)
        Text13->setFocus();
}

void TableWizard::Text16_Change()
{
    const bool on = !Text16->text().isEmpty();
    Option3->setEnabled(on);
    Option4->setEnabled(on);
}

void TableWizard::Command1_Click()
{
    FourStepTableFields f;
    f.rows = Text9->text();
    f.cols = Text10->text();
    f.borderSize = cmbBorderSize->currentText();
    f.caption = Text1->text();
    f.captionLocation = cmbCaptionLocation->currentText();
    f.spacing = Text2->text();
    f.padding = Text3->text();
    f.width = Combo3->currentText();
    f.height = Combo4->currentText();
    f.bgColor = Text4->text();
    f.borderColor = Text5->text();
    f.borderLight = Text7->text();
    f.borderDark = Text8->text();
    FinishFourStepWizard(f, tableModel);
    finish();
}

void TableWizard::Command9_Click()
{
    OnePageTableFields f;
    f.rows = Text12->text();
    f.cols = Text11->text();
    f.border = Check2->isChecked();
    f.borderSize = Text13->text();
    f.caption = Text16->text();
    f.alignTop = Option3->isChecked();
    f.alignBottom = Option4->isChecked();
    f.spacing = Text14->text();
    f.padding = Text15->text();
    f.width = Combo5->currentText();
    f.height = Combo2->currentText();
    f.bgColor = Text17->text();
    f.borderColor = Text18->text();
    f.borderLight = Text19->text();
    f.borderDark = Text20->text();
    const OnePageFinish outcome = FinishOnePageForm(f, tableModel);
    if (!outcome.accepted) {
        Ui::MsgBox(outcome.message);
        QLineEdit* box = outcome.focus == OnePageFinish::Cols ? Text11 : Text12;
        box->setFocus();
        box->selectAll();
        return;
    }
    finish();
}

void TableWizard::finish()
{
    finished_ = true;
    accept();
}
