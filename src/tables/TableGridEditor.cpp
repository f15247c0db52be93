#include "tables/TableGridEditor.h"

#include "core/BrowserLaunch.h"
#include "core/FilePicker.h"
#include "core/Colors.h"
#include "core/ColorBox.h"
#include "core/CommonDialog.h"
#include "core/DialogParts.h"
#include "core/DocumentHost.h"
#include "core/Folders.h"
#include "core/Insertion.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SafeWriter.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "core/ColorSwatch.h"
#include "core/WidgetBuilders.h"
#include "tables/TableMarkup.h"
#include "tables/TableModel.h"
#include "tables/CellPropertiesDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using namespace WidgetBuilders;

namespace {
QStringList FontNames()
{
    // Listed sorted, letter case ignored.
    QStringList names = {QStringLiteral("Terminal"), QStringLiteral("MS Serif"), QStringLiteral("MS Sans Serif"),
                         QStringLiteral("Courier"), QStringLiteral("Symbol"), QStringLiteral("Modern"),
                         QStringLiteral("Marlett"), QStringLiteral("Arial"), QStringLiteral("Courier New"),
                         QStringLiteral("Times New Roman"), QStringLiteral("Wingdings"), QStringLiteral("CG Times")};
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}
} // namespace

TableGridEditor::TableGridEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HTMLTable"));
    setWindowTitle(QStringLiteral("Table Wizard"));
    setProperty("HelpContextID", kHelpTopic);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);

    // The cell editor strip.
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    Label22 = new QLabel(QStringLiteral("Cell Text:"), strip);
    Label22->setObjectName(QStringLiteral("Label22"));
    Text7 = new QLineEdit(strip);
    Text7->setObjectName(QStringLiteral("Text7"));
    // The 255-character rule warns; nothing is ever cut.
    Text7->setMaxLength(std::numeric_limits<int>::max());
    Label22->setBuddy(Text7);
    stripLayout->addWidget(Label22);
    stripLayout->addWidget(Text7, 1);
    layout->addWidget(strip);

    layout->addLayout(buildToolbar());

    // The grid with the row-height bar beside it and the column-width bar below.
    Grid1 = new TableGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(100, 1000);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(50);
    VScroll1->setValue(100);
    VScroll1->setToolTip(QStringLiteral("Height of every row"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(350, 2500);
    HScroll1->setSingleStep(50);
    HScroll1->setPageStep(200);
    HScroll1->setValue(350);
    HScroll1->setToolTip(QStringLiteral("Width of every column"));
    auto* gridArea = new QGridLayout;
    gridArea->setSpacing(4);
    gridArea->addWidget(Grid1, 0, 0);
    auto* heightBox = new QVBoxLayout;
    heightBox->addWidget(new QLabel(QStringLiteral("Row\nheight"), this), 0, Qt::AlignHCenter);
    heightBox->addWidget(VScroll1, 1, Qt::AlignHCenter);
    gridArea->addLayout(heightBox, 0, 1);
    auto* widthBox = new QHBoxLayout;
    widthBox->addWidget(new QLabel(QStringLiteral("Column width"), this));
    widthBox->addWidget(HScroll1, 1);
    gridArea->addLayout(widthBox, 1, 0);
    layout->addLayout(gridArea, 1);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    Command8 = new QPushButton(QStringLiteral("&Help"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Click here for help..."));
    Command1 = new QPushButton(QStringLiteral("&Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command8);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    for (QPushButton* button : {Command8, Command1, Command2}) {
        // Enter belongs to the grid and the cell editor, never to a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setMinimumWidth(88);
    }
    layout->addLayout(buttons);

    mnuHidden = new QMenu(QStringLiteral("hidden"), this);
    mnuHidden->setObjectName(QStringLiteral("mnuHidden"));
    mnuCellProperties = mnuHidden->addAction(QStringLiteral("Cell Properties..."));
    mnuCellProperties->setObjectName(QStringLiteral("mnuCellProperties"));

    connect(Command8, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    connect(Command1, &QPushButton::clicked, this, &TableGridEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TableGridEditor::Command2_Click);
    connect(mnuCellProperties, &QAction::triggered, this, &TableGridEditor::mnuCellProperties_Click);
    connect(Text7, &QLineEdit::textChanged, this, &TableGridEditor::Text7_Change);
    connect(cmbFontName, &QComboBox::editTextChanged, this, &TableGridEditor::cmbFontName_Change);
    connect(cmbFontName, &QComboBox::activated, this, &TableGridEditor::cmbFontName_Change);
    connect(cmbFontSize, &QComboBox::editTextChanged, this, &TableGridEditor::cmbFontSize_Change);
    connect(cmbFontSize, &QComboBox::activated, this, &TableGridEditor::cmbFontSize_Change);
    connect(txtFontColor, &QLineEdit::textChanged, this, &TableGridEditor::txtFontColor_Change);
    connect(picSelectFontColor, &ColorSwatch::clicked, this, &TableGridEditor::picSelectFontColor_Click);
    connect(cmdBrowseFonts, &QPushButton::clicked, this, &TableGridEditor::cmdBrowseFonts_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &TableGridEditor::VScroll1_Change);
    connect(HScroll1, &QScrollBar::valueChanged, this, &TableGridEditor::HScroll1_Change);
    connect(Grid1, &QTableWidget::cellClicked, this, [this] {
        Text7->setFocus();
        Text7->end(false);
    });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { Text7->setFocus(); });
    Grid1->installEventFilter(this);
    Grid1->viewport()->installEventFilter(this);
    Text7->installEventFilter(this);

    // The grid from the wizard's counts (each the table's count plus one),
    // then the counts become the real numbers of rows and columns.
    const int rows = std::clamp(tableModel.TableRows, 2, TableModel::kMaxCount + 1);
    const int cols = std::clamp(tableModel.TableCols, 2, TableModel::kMaxCount + 1);
    Grid1->setRows(rows);
    Grid1->setCols(cols);
    tableModel.TableRows = rows - 1;
    tableModel.TableCols = cols - 1;
    for (int i = 1; i <= tableModel.TableRows; ++i) {
        Grid1->setTextMatrix(i, 0, QString::number(i));
        Grid1->setRowHeightTwips(i, 600);
    }
    for (int j = 1; j <= tableModel.TableCols; ++j) {
        Grid1->setTextMatrix(0, j, QString::number(j));
        Grid1->setColWidthTwips(j, 2500);
    }
    // Follow the current cell only once the grid is built.
    connect(Grid1, &QTableWidget::currentCellChanged, this, &TableGridEditor::Grid1_RowColChange);
    connect(Grid1, &QTableWidget::itemSelectionChanged, this, &TableGridEditor::Grid1_RowColChange);
    Grid1->setCurrent(1, 1);
    Grid1_RowColChange();
    Grid1->setFocus();
    resize(840, 580);
}

TableGridEditor::~TableGridEditor()
{
    Form_Unload();
}

QHBoxLayout* TableGridEditor::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct Button {
        const char* key;
        QString caption;
        QString tip;
        bool check;
    };
    const Button buttons[] = {
        {"ChangeSize", QStringLiteral("Table && Cells..."),
         QStringLiteral("Change Table size and cell properties (colors, alignment, etc.)"), false},
        {"Header", QStringLiteral("Header"), QStringLiteral("Table Heading"), true},
        {"InsertImage", QStringLiteral("Image..."), QStringLiteral("Insert image"), false},
        {"Preview", QStringLiteral("Preview"), QStringLiteral("Preview the table in a Web browser"), false},
    };
    Toolbar1->addSeparator();
    for (const Button& b : buttons) {
        QAction* action = Toolbar1->addAction(b.caption);
        action->setObjectName(QLatin1String(b.key));
        action->setToolTip(b.tip);
        action->setCheckable(b.check);
    }
    Toolbar1->addSeparator();
    connect(Toolbar1, &QToolBar::actionTriggered, this, &TableGridEditor::Toolbar1_ButtonClick);

    // The font tools sit beside the toolbar's buttons.
    auto* fonts = this;
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    Toolbar1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(Toolbar1);
    cmbFontName = editableList(fonts, "cmbFontName", FontNames(), QStringLiteral("Font name"));
    cmbFontName->setMinimumContentsLength(12);
    cmdBrowseFonts = new QPushButton(QStringLiteral("more"), fonts);
    cmdBrowseFonts->setObjectName(QStringLiteral("cmdBrowseFonts"));
    cmdBrowseFonts->setToolTip(QStringLiteral("Click to browse more fonts..."));
    cmdBrowseFonts->setAutoDefault(false);
    cmdBrowseFonts->setFixedWidth(cmdBrowseFonts->fontMetrics().horizontalAdvance(QStringLiteral("more")) + 20);
    QStringList sizes;
    for (int i = 1; i <= 7; ++i)
        sizes << QString::number(i);
    cmbFontSize = editableList(fonts, "cmbFontSize", sizes, QStringLiteral("Font size"));
    // Wide enough for a size such as "+2" or "-1" beside the arrow, in any font.
    cmbFontSize->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbFontSize->setMinimumContentsLength(3);
    cmbFontSize->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    txtFontColor = new QLineEdit(fonts);
    txtFontColor->setObjectName(QStringLiteral("txtFontColor"));
    txtFontColor->setToolTip(QStringLiteral("Font color"));
    MakeColorBox(txtFontColor);
    txtFontColor->setFixedWidth(txtFontColor->fontMetrics().horizontalAdvance(QStringLiteral("DDDDDDD")) + 10);
    picSelectFontColor = new ColorSwatch(QString(), fonts);
    picSelectFontColor->setObjectName(QStringLiteral("picSelectFontColor"));
    picSelectFontColor->setToolTip(QStringLiteral("Click to select Font color"));
    auto* fontLabel = new QLabel(QStringLiteral("&Font:"), fonts);
    fontLabel->setBuddy(cmbFontName);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), fonts);
    sizeLabel->setBuddy(cmbFontSize);
    auto* colorLabel = new QLabel(QStringLiteral("C&olor:"), fonts);
    colorLabel->setBuddy(txtFontColor);
    row->addWidget(fontLabel);
    row->addWidget(cmbFontName);
    row->addWidget(cmdBrowseFonts);
    row->addSpacing(6);
    row->addWidget(sizeLabel);
    row->addWidget(cmbFontSize);
    row->addSpacing(6);
    row->addWidget(colorLabel);
    row->addWidget(txtFontColor);
    row->addWidget(picSelectFontColor);
    row->addStretch(1);
    return row;
}

QAction* TableGridEditor::Button(const QString& key) const
{
    return Toolbar1->findChild<QAction*>(key);
}

template <typename Function>
void TableGridEditor::forTargets(Function function)
{
    const TableGrid::Block block = Grid1->Selection();
    if (!block.single()) {
        for (int r = block.firstRow; r <= block.lastRow; ++r)
            for (int c = block.firstCol; c <= block.lastCol; ++c)
                function(r, c);
        return;
    }
    const int r = Grid1->Row();
    const int c = Grid1->Col();
    if (CellGrid<QString>::Contains(r, c) && r >= 1 && c >= 1)
        function(r, c);
}

// ---- the current cell ----------------------------------------------------------

void TableGridEditor::Grid1_RowColChange()
{
    const int r = Grid1->Row();
    const int c = Grid1->Col();
    if (r < 1 || c < 1)
        return;
    if (Text7->text() != Grid1->Text())
        Text7->setText(Grid1->Text());
    if (!Grid1->Selection().single())
        return;
    cmbFontName->setEditText(tableModel.CellFontFace(r, c));
    cmbFontSize->setEditText(tableModel.CellFontSize(r, c));
    txtFontColor->setText(tableModel.CellFontColor(r, c));
    picSelectFontColor->setColorFromHex(txtFontColor->text());
    Button(QStringLiteral("Header"))->setChecked(tableModel.IsHeaderCell(r, c));
}

void TableGridEditor::Text7_Change()
{
    const QString text = Text7->text();
    if (text.size() > kMaxCellText)
        Ui::MsgBox(QStringLiteral("The maximum number of characters in each cell is 255."));
    if (Grid1->Row() >= 1 && Grid1->Col() >= 1)
        Grid1->setText(text);
}

bool TableGridEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Grid1)
            return gridKey(key);
        if (watched == Text7)
            return editorKey(key);
    }
    if (watched == Grid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The context menu keeps the selected block as it is.
            mnuHidden->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TableGridEditor::gridKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Grid1->setRow(Grid1->Row() + 1);
        return true;
    }
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typed)
        return false;
    // Typing starts editing the cell with that character.
    Text7->setFocus();
    Text7->setText(text);
    Text7->end(false);
    return true;
}

bool TableGridEditor::editorKey(QKeyEvent* event)
{
    bool handled = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Grid1->setRow(Grid1->Row() + 1);
        handled = true;
    } else if (event->key() == Qt::Key_Tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Grid1->setCol(Grid1->Col() + 1);
        handled = true;
    } else if (event->text().isEmpty()) {
        return false;   // arrows, Home, End... move the caret only
    }
    Grid1->selectCurrentOnly();
    return handled;
}

// ---- fonts and the header ------------------------------------------------------

void TableGridEditor::cmbFontName_Change()
{
    const QString face = cmbFontName->currentText();
    forTargets([&face](int r, int c) { tableModel.CellFontFace(r, c) = face; });
}

void TableGridEditor::cmbFontSize_Change()
{
    const QString size = cmbFontSize->currentText();
    forTargets([&size](int r, int c) { tableModel.CellFontSize(r, c) = size; });
}

void TableGridEditor::storeFontColor()
{
    const QString color = txtFontColor->text();
    forTargets([&color](int r, int c) { tableModel.CellFontColor(r, c) = color; });
}

void TableGridEditor::txtFontColor_Change()
{
    storeFontColor();
    // With a block selected the swatch keeps its colour.
    if (Grid1->Selection().single())
        picSelectFontColor->setColorFromHex(txtFontColor->text());
}

void TableGridEditor::picSelectFontColor_Click()
{
    const std::optional<QColor> picked = PickColorFor(picSelectFontColor);
    if (!picked)
        return;
    txtFontColor->setText(ColorToHTMLHex(*picked));
    storeFontColor();   // also when the box already showed that colour
    Grid1->setFocus();
}

void TableGridEditor::cmdBrowseFonts_Click()
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.Flags = 3;   // screen and printer fonts
    dialog.CancelError = true;
    if (!dialog.ShowFont())
        return;
    cmbFontName->setEditText(dialog.FontName);
    cmbFontName_Change();
}

void TableGridEditor::Toolbar1_ButtonClick(QAction* button)
{
    const QString key = button->objectName();
    if (key == QLatin1String("Header")) {
        const HeaderFlag flag = button->isChecked() ? HeaderFlag::Pressed : HeaderFlag::Released;
        forTargets([flag](int r, int c) { tableModel.CellHeader(r, c) = flag; });
    } else if (key == QLatin1String("InsertImage")) {
        insertImage();
    } else if (key == QLatin1String("ChangeSize")) {
        mnuCellProperties_Click();
    } else if (key == QLatin1String("Preview")) {
        PreviewTable();
    }
}

void TableGridEditor::insertImage()
{
    FilePicker file;
    file.BrowseForFile(FilePicker::Images);
    if (file.Filename().isEmpty())
        return;
    const QString relativePath = GetRelativePath(HostDocuments().ActiveCaption(), file.Path());
    Text7->setFocus();
    Text7->insert(QStringLiteral("<IMG SRC=\"") + QuotedAttributeValue(u"src", relativePath + file.Filename())
                  + QStringLiteral("\">"));
    QString folder = file.Path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    prefs.ImageDirectory = folder;
}

void TableGridEditor::mnuCellProperties_Click()
{
    CellPropertiesDialog dialog(*Grid1, this);
    Ui::ExecDialog(dialog);
}

// ---- writing the table -------------------------------------------------------------

void TableGridEditor::Command1_Click()
{
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        EmptyUndoBuffer();
        const TableInsertion table = BuildTableMarkup(tableModel, cellText(), prefs.TagCase == 1);
        const int start = box->SelStart();
        box->setSelText(table.text);
        box->setSelStart(start + int(table.caret));
    }
    tableModel.ClearCellLayout();
    accept();
    FocusActiveDocument();
}

void TableGridEditor::PreviewTable()
{
    const QString page = BuildTablePreview(tableModel, cellText()) + QStringLiteral("\r\n");
    const QString path = UserDataPath(kTablePreviewFile);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WriteResult written = WriteFileSafely(path, page.toUtf8());
    QApplication::restoreOverrideCursor();
    // An old page is never shown in place of the table.
    if (!written.ok()) {
        Ui::MsgBox(QStringLiteral("The preview page could not be written: ") + path + QStringLiteral("\r\n")
                   + WriteFailureText(written));
        return;
    }
    ShowWrittenPageInBrowser(path, QStringLiteral("The table preview"));
}

CellTextSource TableGridEditor::cellText() const
{
    return [grid = Grid1](int r, int c) { return grid->TextMatrix(r, c); };
}

// ---- sizes -----------------------------------------------------------------------

void TableGridEditor::VScroll1_Change(int twips)
{
    for (int r = 1; r <= tableModel.TableRows; ++r)
        Grid1->setRowHeightTwips(r, twips);
}

void TableGridEditor::HScroll1_Change(int twips)
{
    for (int c = 1; c <= tableModel.TableCols; ++c)
        Grid1->setColWidthTwips(c, twips);
}

// ---- closing ---------------------------------------------------------------------

void TableGridEditor::Command2_Click()
{
    reject();
    FocusActiveDocument();
}

void TableGridEditor::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void TableGridEditor::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    tableModel.ClearCellAttributes();
}
