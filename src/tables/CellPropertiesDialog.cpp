/*
 * Builds a two-tab dialog that edits the spans, alignments and colours of target cells, and the
 * table's row and column counts, then writes them into tableModel and the TableGrid on OK. The
 * constructor takes the targets from the grid and fills the boxes. It wires every cell field to
 * changed_, so OK writes only the fields marked there. On OK, acceptChanges first resizes through
 * ChangeTableSize, then checks the spans against the resulting counts, and only then lets
 * ChangeProperties copy the marked fields into every target cell still inside the table. Row 0 and
 * column 0 of the grid are headers holding the numbers, so table rows and columns count from 1.
 */
#include "tables/CellPropertiesDialog.h"

#include "core/Colors.h"
#include "core/ColorBox.h"
#include "core/DialogParts.h"
#include "core/LineBreaks.h"
#include "core/Runtime.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/ColorSwatch.h"
#include "core/WidgetBuilders.h"
#include "tables/TableModel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Makes a named line edit and fixes its width to a sample text plus 12 pixels: seven "D"s for a
// length-limited box (the colour boxes), five zeros otherwise (counts and spans). A maxLength of
// zero or less leaves the edit's own limit.
QLineEdit* Edit(QWidget* parent, const QString& name, const QString& tip, int maxLength = 0)
{
    using namespace WidgetBuilders;
    QLineEdit* edit = box(parent, name, tip);
    const QString sample = maxLength > 0 ? QStringLiteral("DDDDDDD") : QStringLiteral("00000");
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(sample) + 12);
    return edit;
}

// A number box with its up-down arrows (min to max) directly beside it.
QWidget* WithUpDownBetween(QWidget* parent, QLineEdit* edit, UpDown*& upDown, const QString& name, int min, int max)
{
    using namespace WidgetBuilders;
    upDown = named(new UpDown(edit, min, max, parent), name);
    return fieldRow(parent, {edit, upDown}, 0, 1);
}

// A count box holds a number from 1 to 100 (blanks around it allowed).
bool ValidCount(const QString& text)
{
    // A text that is no number gives no value and fails; the bounds are inclusive and fractions
    // pass, so "4.5" is a valid count that resizeRows later rounds.
    const std::optional<double> value = ToNumber(text);
    return value && *value >= 1 && *value <= TableModel::kMaxCount;
}

// The upper limit of a span spinner from a count box, kept within the table's bounds.
int SpanLimit(const QString& countText)
{
    // Clamping keeps the limit between 1 and kMaxCount whatever the box holds; rounding is half to
    // even, so "7.5" gives 8 and "6.5" gives 6.
    const double value = std::clamp(Val(countText), 1.0, double(TableModel::kMaxCount));
    return static_cast<int>(RoundHalfEven(value));
}
} // namespace

CellPropertiesDialog::CellPropertiesDialog(TableGrid& grid, QWidget* parent) : QDialog(parent), grid_(grid)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Change Table properties"));
    targets_ = grid_.Selection();
    // For a single selection the target is the grid's current cell rather than the selection
    // block, so fillFromCurrentCell and ChangeProperties use that one cell.
    single_ = targets_.single();
    if (single_) {
        targets_.firstRow = targets_.lastRow = grid_.Row();
        targets_.firstCol = targets_.lastCol = grid_.Col();
    }

    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    tabs->setObjectName(Tabs);
    // The pages are added in this order because focusFirstField treats tab index 0 as the cell
    // page and any other index as the size page.
    cellPage = buildCellPage();
    sizePage = buildSizePage();
    tabs->addTab(cellPage, QStringLiteral(" Cell Properties "));
    tabs->setTabToolTip(0, QStringLiteral("Change Cell colors, alignment, span"));
    tabs->addTab(sizePage, QStringLiteral(" Change Table size "));
    tabs->setTabToolTip(1, QStringLiteral("Change the number of rows and columns in the table"));
    layout->addWidget(tabs, 1);
    DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    okButton = row.ok;
    layout->addLayout(row.layout);

    // The counts are set before any textChanged connection exists, and the size boxes have no
    // entry in changed_; acceptChanges compares them with the model instead.
    rowsBox->setText(QString::number(tableModel.TableRows));
    columnsBox->setText(QString::number(tableModel.TableCols));
    // The cell border colours need a table border.
    for (QWidget* w : borderFields_)
        w->setEnabled(!tableModel.TableBorder.isEmpty());

    // Any change of a field's text marks it, the filling below included.
    const std::pair<QLineEdit*, Field> boxes[] = {{columnSpanBox, ColSpan},
                                                  {rowSpanBox, RowSpan},
                                                  {backgroundColorBox, BackgroundColor},
                                                  {borderColorBox, BorderColor},
                                                  {borderHighlightBox, BorderHighlight},
                                                  {borderShadowBox, BorderShadow}};
    for (const auto& [box, field] : boxes)
        connect(box, &QLineEdit::textChanged, this, [this, field = field] { changed_[field] = true; });
    const std::pair<ColorSwatch*, QLineEdit*> colors[] = {{backgroundColorSwatch, backgroundColorBox},
                                                          {borderColorSwatch, borderColorBox},
                                                          {borderHighlightSwatch, borderHighlightBox},
                                                          {borderShadowSwatch, borderShadowBox}};
    for (const auto& [swatch, box] : colors) {
        // Each swatch shows the colour typed in its box. A click on the swatch opens a picker that
        // writes into the box, which then marks the field through the connection above.
        connect(box, &QLineEdit::textChanged, swatch, &ColorSwatch::setColorFromHex);
        connect(swatch, &ColorSwatch::clicked, this, [swatch = swatch, box = box] { PickColorInto(swatch, box); });
    }
    for (const auto& [combo, field] :
         {std::pair{horizontalAlignBox, HorizAlign}, std::pair{verticalAlignBox, VertAlign}}) {
        // Both typed text and a choice from the list mark an alignment, since activated fires even
        // when the user picks the entry already shown, which changes no text.
        connect(combo, &QComboBox::editTextChanged, this, [this, field = field] { changed_[field] = true; });
        connect(combo, &QComboBox::activated, this, [this, field = field] { changed_[field] = true; });
    }
    // A click into a span box marks it too.
    rowSpanBox->installEventFilter(this);
    columnSpanBox->installEventFilter(this);
    // The span spinners' upper limits follow the size page once they are used.
    connect(columnSpanUpDown, &UpDown::Changed, this,
            [this] { columnSpanUpDown->setRange(1, SpanLimit(columnsBox->text())); });
    // The limit is recomputed from the size page's current text on each Changed signal, so a rows
    // box holding "12.5" bounds the row span at 12; until then the 1 to 50 range from
    // buildCellPage applies.
    connect(rowSpanUpDown, &UpDown::Changed, this, [this] { rowSpanUpDown->setRange(1, SpanLimit(rowsBox->text())); });
    connect(tabs, &QTabWidget::currentChanged, this, &CellPropertiesDialog::focusFirstField);
    connect(okButton, &QPushButton::clicked, this, &CellPropertiesDialog::acceptChanges);

    // Only a single target is filled from the model; for a block the boxes start empty and only
    // what the user enters is written to every cell.
    if (single_)
        fillFromCurrentCell();
    rowSpanBox->setFocus();
}

QWidget* CellPropertiesDialog::buildCellPage()
{
    using namespace WidgetBuilders;
    auto* page = new QWidget(tabs);
    page->setObjectName(CellPage);
    auto* layout = new QHBoxLayout(page);

    auto* cell = new QGroupBox(QStringLiteral("Cell Properties"), page);
    auto* cellGrid = new QGridLayout(cell);
    rowSpanBox = Edit(cell, RowSpanBox, QStringLiteral("This is the number of rows the table cell will occupy"));
    columnSpanBox =
        Edit(cell, ColumnSpanBox, QStringLiteral("This is the number of columns the table cell will occupy"));
    horizontalAlignBox = editableList(
        cell, HorizontalAlignBox,
        {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"), QStringLiteral("Justify")},
        QStringLiteral("This is the horizontal alignment of the cell contents"));
    verticalAlignBox = editableList(
        cell, VerticalAlignBox,
        {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom"), QStringLiteral("Baseline")},
        QStringLiteral("This is the vertical alignment of the cell contents"));
    cellGrid->addWidget(caption(QStringLiteral("&Row Span:"), rowSpanBox), 0, 0);
    cellGrid->addWidget(WithUpDownBetween(cell, rowSpanBox, rowSpanUpDown, RowSpanUpDown, 1, 50), 0, 1);
    cellGrid->addWidget(caption(QStringLiteral("Co&lumn Span:"), columnSpanBox), 1, 0);
    cellGrid->addWidget(WithUpDownBetween(cell, columnSpanBox, columnSpanUpDown, ColumnSpanUpDown, 1, 50), 1, 1);
    cellGrid->addWidget(caption(QStringLiteral("Hori&zontal Alignment:"), horizontalAlignBox), 2, 0);
    cellGrid->addWidget(horizontalAlignBox, 2, 1);
    cellGrid->addWidget(caption(QStringLiteral("&Vertical Alignment:"), verticalAlignBox), 3, 0);
    cellGrid->addWidget(verticalAlignBox, 3, 1);
    cellGrid->setRowStretch(4, 1);
    layout->addWidget(cell);

    auto* colors = new QGroupBox(QStringLiteral("Cell Colors"), page);
    auto* colorGrid = new QGridLayout(colors);
    colorGrid->addWidget(new QLabel(QStringLiteral("Pick"), colors), 0, 2, Qt::AlignHCenter);
    struct Row {
        // References to the member pointers let the loop below create each box and swatch and
        // store it straight into its member.
        QLineEdit*& box;
        QLatin1StringView boxName;
        ColorSwatch*& swatch;
        QLatin1StringView swatchName;
        QString caption;
        QString tip;
        bool border;
    };
    const Row rows[] = {
        {backgroundColorBox, BackgroundColorBox, backgroundColorSwatch, BackgroundColorSwatch,
         QStringLiteral("&Background Color:"), QStringLiteral("This is the background color of the table cell"), false},
        {borderColorBox, BorderColorBox, borderColorSwatch, BorderColorSwatch, QStringLiteral("B&order Color:"),
         QStringLiteral("This is the border color of the table cell"), true},
        {borderHighlightBox, BorderHighlightBox, borderHighlightSwatch, BorderHighlightSwatch,
         QStringLiteral("Border Hi&ghlight:"), QStringLiteral("This is the border highlight color of the table cell"),
         true},
        {borderShadowBox, BorderShadowBox, borderShadowSwatch, BorderShadowSwatch, QStringLiteral("Border &Shadow:"),
         QStringLiteral("This is the border shadow color of the table cell"), true},
    };
    // Row 0 carries the "Pick" heading over the swatch column, so colour rows start at 1 and the
    // stretch goes into the row after the last.
    int r = 1;
    for (const Row& row : rows) {
        row.box = Edit(colors, row.boxName, row.tip, 6);
        MakeColorBox(row.box);
        row.swatch = new ColorSwatch(QString(), colors);
        row.swatch->setObjectName(row.swatchName);
        QLabel* label = caption(row.caption, row.box);
        colorGrid->addWidget(label, r, 0);
        colorGrid->addWidget(row.box, r, 1);
        colorGrid->addWidget(row.swatch, r, 2);
        // Only the three border rows go into borderFields_, which the constructor enables only
        // when the table has a border; the background colour stays usable.
        if (row.border)
            borderFields_ << label << row.box << row.swatch;
        ++r;
    }
    colorGrid->setRowStretch(r, 1);
    layout->addWidget(colors);
    return page;
}

QWidget* CellPropertiesDialog::buildSizePage()
{
    auto* page = new QWidget(tabs);
    page->setObjectName(SizePage);
    auto* layout = new QVBoxLayout(page);
    auto* size = new QGroupBox(QStringLiteral("Change table size"), page);
    auto* grid = new QGridLayout(size);
    rowsBox = Edit(size, RowsBox, QStringLiteral("This is the number of rows in the table"));
    columnsBox = Edit(size, ColumnsBox, QStringLiteral("This is the number of columns in the table"));
    auto* rows = new QLabel(QStringLiteral("Number of &Rows:"), size);
    rows->setBuddy(rowsBox);
    auto* cols = new QLabel(QStringLiteral("Number of &Columns:"), size);
    cols->setBuddy(columnsBox);
    grid->addWidget(rows, 0, 0);
    grid->addWidget(WithUpDownBetween(size, rowsBox, rowsUpDown, RowsUpDown, 1, 100), 0, 1);
    grid->addWidget(cols, 1, 0);
    grid->addWidget(WithUpDownBetween(size, columnsBox, columnsUpDown, ColumnsUpDown, 1, 100), 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(size);
    layout->addStretch(1);
    return page;
}

void CellPropertiesDialog::fillFromCurrentCell()
{
    const int r = targets_.firstRow;
    const int c = targets_.firstCol;
    // Row 0 and column 0 hold the grid's headers, not cells, and a position outside the cell
    // storage has nothing to read, so the boxes then stay empty.
    if (!CellGrid<QString>::Contains(r, c) || r < 1 || c < 1)
        return;
    const TableModel& m = tableModel;
    // A span is shown only when Val reads it as positive, so a span of "0" leaves the box empty
    // and, with no text change, unmarked.
    if (Val(m.CellRowSpan(r, c)) > 0)
        rowSpanBox->setText(m.CellRowSpan(r, c));
    if (Val(m.CellColSpan(r, c)) > 0)
        columnSpanBox->setText(m.CellColSpan(r, c));
    backgroundColorBox->setText(m.CellBgColor(r, c));
    borderColorBox->setText(m.CellBorderColor(r, c));
    borderHighlightBox->setText(m.CellBorderColorLight(r, c));
    borderShadowBox->setText(m.CellBorderColorDark(r, c));
    verticalAlignBox->setEditText(m.CellVAlign(r, c));
    horizontalAlignBox->setEditText(m.CellAlign(r, c));
}

bool CellPropertiesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A press marks the span even when its text stays the same, so clicking into the box writes
    // the shown span to every target cell. The event is still passed on.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == rowSpanBox)
            changed_[RowSpan] = true;
        else if (watched == columnSpanBox)
            changed_[ColSpan] = true;
    }
    return QDialog::eventFilter(watched, event);
}

void CellPropertiesDialog::focusFirstField(int index)
{
    (index == 0 ? rowSpanBox : rowsBox)->setFocus();
}

// ---- OK ----------------------------------------------------------------------------

void CellPropertiesDialog::acceptChanges()
{
    // ChangeTableSize leaves both boxes holding the model's counts, whether it resized, was
    // refused or found a count invalid. The check below therefore compares against the real table,
    // and an invalid count does not stop the rest of OK.
    if (Val(rowsBox->text()) != tableModel.TableRows || Val(columnsBox->text()) != tableModel.TableCols)
        ChangeTableSize();
    const double rows = Val(rowsBox->text());
    const double cols = Val(columnsBox->text());
    // Example: a table of 4 rows with a row span of 6 fails here. Row span is checked first, so
    // when both spans are too large the row span box gets the focus; the dialog stays open.
    const bool rowSpanTooLarge = rows < Val(rowSpanBox->text());
    if (rowSpanTooLarge || cols < Val(columnSpanBox->text())) {
        Ui::MsgBox(QStringLiteral(
            "Row or column span cannot be larger than the total number of rows or columns in the table."));
        tabs->setCurrentIndex(0);
        QLineEdit* box = rowSpanTooLarge ? rowSpanBox : columnSpanBox;
        box->setFocus();
        box->selectAll();
        return;
    }
    // Properties are written after any resize, so ChangeProperties clips the target block to the
    // new size.
    ChangeProperties();
    accept();
}

void CellPropertiesDialog::ChangeTableSize()
{
    if (!ValidCount(rowsBox->text()) || !ValidCount(columnsBox->text())) {
        Ui::MsgBox(QStringLiteral("Enter a number between 1 and 100 for the number of table rows or columns."));
        rowsBox->setText(QString::number(tableModel.TableRows));
        columnsBox->setText(QString::number(tableModel.TableCols));
        return;
    }
    const double rows = Val(rowsBox->text());
    // Growing goes ahead at once; shrinking asks first. Rows and columns are asked separately, so
    // a user may refuse one and accept the other.
    if (rows >= tableModel.TableRows
        || Ui::MsgBox(QStringLiteral("The specified number of rows is smaller than the existing number of table rows.")
                          + kCrLf
                          + QStringLiteral("If you continue, you will lose the data contained in the removed rows.")
                          + kCrLf + kCrLf + QStringLiteral("Do you wish to continue?"),
                      MbYesNo)
               == MbYes)
        resizeRows(rows);
    const double cols = Val(columnsBox->text());
    if (cols >= tableModel.TableCols
        || Ui::MsgBox(
               QStringLiteral("The specified number of columns is smaller than the existing number of table columns.")
                   + kCrLf
                   + QStringLiteral("If you continue, you will lose the data contained in the removed columns.")
                   + kCrLf + kCrLf + QStringLiteral("Do you wish to continue?"),
               MbYesNo)
               == MbYes)
        resizeCols(cols);
    rowsBox->setText(QString::number(tableModel.TableRows));
    columnsBox->setText(QString::number(tableModel.TableCols));
}

void CellPropertiesDialog::resizeRows(double value)
{
    // The grid holds one more row than the table for header row 0. Example: 5.5 + 1 = 6.5 rounds
    // half to even to 6 grid rows, a TableRows of 5, and headers "1" to "5" in column 0.
    const int n = static_cast<int>(RoundHalfEven(value + 1));
    grid_.setRows(n);
    tableModel.TableRows = n - 1;
    for (int i = 1; i <= tableModel.TableRows; ++i)
        grid_.setTextMatrix(i, 0, QString::number(i));
    // The current cell goes to the first body cell, which exists at every allowed size.
    grid_.setCurrent(1, 1);
}

void CellPropertiesDialog::resizeCols(double value)
{
    // As in resizeRows, with header row 0 numbered 1 to TableCols.
    const int n = static_cast<int>(RoundHalfEven(value + 1));
    grid_.setCols(n);
    tableModel.TableCols = n - 1;
    for (int j = 1; j <= tableModel.TableCols; ++j)
        grid_.setTextMatrix(0, j, QString::number(j));
    grid_.setCurrent(1, 1);
}

QString CellPropertiesDialog::fieldText(Field field) const
{
    switch (field) {
    case ColSpan: return columnSpanBox->text();
    case RowSpan: return rowSpanBox->text();
    // For the editable combos, currentText is the text in the edit field, so a typed alignment is
    // written as typed.
    case HorizAlign: return horizontalAlignBox->currentText();
    case VertAlign: return verticalAlignBox->currentText();
    case BackgroundColor: return backgroundColorBox->text();
    case BorderColor: return borderColorBox->text();
    case BorderHighlight: return borderHighlightBox->text();
    case BorderShadow: return borderShadowBox->text();
    }
    return {};
}

void CellPropertiesDialog::ChangeProperties()
{
    TableModel& m = tableModel;
    // The array follows the order of Field, so grids[f] is the model grid of field f; reordering
    // either one breaks the pairing.
    CellGrid<QString>* grids[] = {&m.CellColSpan, &m.CellRowSpan, &m.CellAlign, &m.CellVAlign,
                                  &m.CellBgColor, &m.CellBorderColor, &m.CellBorderColorLight, &m.CellBorderColorDark};
    // The cells chosen when the dialog opened, as far as they are still in the table.
    const int lastRow = std::min(targets_.lastRow, m.TableRows);
    // Example: a block of rows 2 to 6, after the table shrank to 4 rows, writes rows 2 to 4;
    // starting at 1 skips the header row and column.
    const int lastCol = std::min(targets_.lastCol, m.TableCols);
    for (int r = std::max(1, targets_.firstRow); r <= lastRow; ++r)
        for (int c = std::max(1, targets_.firstCol); c <= lastCol; ++c)
            for (int f = ColSpan; f <= BorderShadow; ++f)
                if (changed_[f])
                    (*grids[f])(r, c) = fieldText(Field(f));
}
