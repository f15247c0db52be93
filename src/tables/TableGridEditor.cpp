/*
 * Builds and runs the grid table editor: a cell-text strip, a toolbar with font controls, a
 * TableGrid with height and width bars, and Help, Done and Cancel. Cell texts live in the grid;
 * each cell's font face, size, colour and header flag live in tableModel, written through
 * forTargets to a selected block or the current cell. showCurrentCell copies the current cell's
 * values back into the controls. Done inserts table markup into the active text box, Preview opens
 * a written page in a browser, and every close passes through done(), which clears the cell
 * attributes once.
 */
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
#include "core/MenuItemNames.h"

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

namespace {
QStringList FontNames()
{
    // Listed sorted, letter case ignored.
    QStringList names = {QStringLiteral("Terminal"), QStringLiteral("MS Serif"), QStringLiteral("MS Sans Serif"),
                         QStringLiteral("Courier"), QStringLiteral("Symbol"), QStringLiteral("Modern"),
                         QStringLiteral("Marlett"), QStringLiteral("Arial"), QStringLiteral("Courier New"),
                         QStringLiteral("Times New Roman"), QStringLiteral("Wingdings"), QStringLiteral("CG Times")};
    // Case is ignored so that, for example, "Marlett" sorts before "MS Sans Serif", which a
    // case-sensitive order would reverse.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}
} // namespace

TableGridEditor::TableGridEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Table Wizard"));
    setProperty("HelpContextID", kHelpTopic);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);

    // The cell editor strip.
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    cellTextLabel = new QLabel(QStringLiteral("Cell Text:"), strip);
    cellTextLabel->setObjectName(CellTextLabel);
    cellTextBox = new QLineEdit(strip);
    cellTextBox->setObjectName(CellTextBox);
    // The 255-character rule warns; nothing is ever cut.
    cellTextBox->setMaxLength(std::numeric_limits<int>::max());
    cellTextLabel->setBuddy(cellTextBox);
    stripLayout->addWidget(cellTextLabel);
    stripLayout->addWidget(cellTextBox, 1);
    layout->addWidget(strip);

    layout->addLayout(buildToolbar());

    // The grid with the row-height bar beside it and the column-width bar below.
    grid = new TableGrid(this);
    grid->setObjectName(Grid);
    rowHeightBar = new QScrollBar(Qt::Vertical, this);
    rowHeightBar->setObjectName(RowHeightBar);
    // Both bars hold twips: rows 100 to 1000 (7 to 67 pixels), columns 350 to 2500 (23 to 167
    // pixels). Their values are set before the valueChanged connections, so setting them resizes
    // nothing.
    rowHeightBar->setRange(100, 1000);
    rowHeightBar->setSingleStep(10);
    rowHeightBar->setPageStep(50);
    rowHeightBar->setValue(100);
    rowHeightBar->setToolTip(QStringLiteral("Height of every row"));
    columnWidthBar = new QScrollBar(Qt::Horizontal, this);
    columnWidthBar->setObjectName(ColumnWidthBar);
    columnWidthBar->setRange(350, 2500);
    columnWidthBar->setSingleStep(50);
    columnWidthBar->setPageStep(200);
    columnWidthBar->setValue(350);
    columnWidthBar->setToolTip(QStringLiteral("Width of every column"));
    auto* gridArea = new QGridLayout;
    gridArea->setSpacing(4);
    gridArea->addWidget(grid, 0, 0);
    auto* heightBox = new QVBoxLayout;
    heightBox->addWidget(new QLabel(QStringLiteral("Row\nheight"), this), 0, Qt::AlignHCenter);
    heightBox->addWidget(rowHeightBar, 1, Qt::AlignHCenter);
    gridArea->addLayout(heightBox, 0, 1);
    auto* widthBox = new QHBoxLayout;
    widthBox->addWidget(new QLabel(QStringLiteral("Column width"), this));
    widthBox->addWidget(columnWidthBar, 1);
    gridArea->addLayout(widthBox, 1, 0);
    layout->addLayout(gridArea, 1);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    helpButton = new QPushButton(QStringLiteral("&Help"), this);
    helpButton->setObjectName(HelpButton);
    helpButton->setToolTip(QStringLiteral("Click here for help..."));
    doneButton = new QPushButton(QStringLiteral("&Done"), this);
    doneButton->setObjectName(DoneButton);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(CancelButton);
    buttons->addWidget(helpButton);
    buttons->addStretch(1);
    buttons->addWidget(doneButton);
    buttons->addWidget(cancelButton);
    for (QPushButton* button : {helpButton, doneButton, cancelButton}) {
        // Enter belongs to the grid and the cell editor, never to a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setMinimumWidth(88);
    }
    layout->addLayout(buttons);

    // Never added to a bar; eventFilter pops it up on a right-click in the grid.
    cellMenu = new QMenu(QStringLiteral("hidden"), this);
    cellMenu->setObjectName(MenuItem::TableGridHiddenMenu);
    cellPropertiesItem = cellMenu->addAction(QStringLiteral("Cell Properties..."));
    cellPropertiesItem->setObjectName(MenuItem::CellProperties);

    connect(helpButton, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    connect(doneButton, &QPushButton::clicked, this, &TableGridEditor::writeTable);
    connect(cancelButton, &QPushButton::clicked, this, &TableGridEditor::cancel);
    connect(cellPropertiesItem, &QAction::triggered, this, &TableGridEditor::openCellProperties);
    // Fires for showCurrentCell's setText as well; storeCellText then writes back the same text,
    // which setTextMatrix leaves unchanged.
    connect(cellTextBox, &QLineEdit::textChanged, this, &TableGridEditor::storeCellText);
    // editTextChanged covers typing and activated covers a pick from the list, so both reach the
    // model.
    connect(fontNameBox, &QComboBox::editTextChanged, this, &TableGridEditor::storeFontName);
    connect(fontNameBox, &QComboBox::activated, this, &TableGridEditor::storeFontName);
    connect(fontSizeBox, &QComboBox::editTextChanged, this, &TableGridEditor::storeFontSize);
    connect(fontSizeBox, &QComboBox::activated, this, &TableGridEditor::storeFontSize);
    connect(fontColorBox, &QLineEdit::textChanged, this, &TableGridEditor::applyTypedFontColor);
    connect(fontColorSwatch, &ColorSwatch::clicked, this, &TableGridEditor::pickFontColor);
    connect(browseFontsButton, &QPushButton::clicked, this, &TableGridEditor::browseFonts);
    connect(rowHeightBar, &QScrollBar::valueChanged, this, &TableGridEditor::setRowHeights);
    connect(columnWidthBar, &QScrollBar::valueChanged, this, &TableGridEditor::setColumnWidths);
    // The caret goes to the end so typing continues the cell's text rather than replacing it.
    connect(grid, &QTableWidget::cellClicked, this, [this] {
        cellTextBox->setFocus();
        cellTextBox->end(false);
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { cellTextBox->setFocus(); });
    // Keys on the grid and the cell editor, and mouse presses on the grid's viewport, go to
    // eventFilter first.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    cellTextBox->installEventFilter(this);

    // The grid from the wizard's counts (each the table's count plus one),
    // then the counts become the real numbers of rows and columns.
    const int rows = std::clamp(tableModel.TableRows, 2, TableModel::kMaxCount + 1);
    const int cols = std::clamp(tableModel.TableCols, 2, TableModel::kMaxCount + 1);
    grid->setRows(rows);
    grid->setCols(cols);
    tableModel.TableRows = rows - 1;
    tableModel.TableCols = cols - 1;
    for (int i = 1; i <= tableModel.TableRows; ++i) {
        grid->setTextMatrix(i, 0, QString::number(i));
        // 600 twips is 40 pixels; the column widths of 2500 twips below are 167.
        grid->setRowHeightTwips(i, 600);
    }
    for (int j = 1; j <= tableModel.TableCols; ++j) {
        grid->setTextMatrix(0, j, QString::number(j));
        grid->setColWidthTwips(j, 2500);
    }
    // Follow the current cell only once the grid is built.
    connect(grid, &QTableWidget::currentCellChanged, this, &TableGridEditor::showCurrentCell);
    connect(grid, &QTableWidget::itemSelectionChanged, this, &TableGridEditor::showCurrentCell);
    // The direct call fills the editor and font controls even if the move emitted no signal.
    grid->setCurrent(1, 1);
    showCurrentCell();
    grid->setFocus();
    resize(840, 580);
}

TableGridEditor::~TableGridEditor()
{
    // Does nothing if done() has already cleared the attributes.
    clearCellAttributes();
}

QHBoxLayout* TableGridEditor::buildToolbar()
{
    using namespace WidgetBuilders;
    // Each action's object name is its key: runToolbarButton dispatches on it and Button() looks
    // it up.
    toolbar = new QToolBar(this);
    toolbar->setObjectName(Toolbar);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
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
    toolbar->addSeparator();
    for (const Button& b : buttons) {
        QAction* action = toolbar->addAction(b.caption);
        action->setObjectName(QLatin1String(b.key));
        action->setToolTip(b.tip);
        // Only Header is checkable; its checked state mirrors the current cell's header flag.
        action->setCheckable(b.check);
    }
    toolbar->addSeparator();
    connect(toolbar, &QToolBar::actionTriggered, this, &TableGridEditor::runToolbarButton);

    // The font tools sit beside the toolbar's buttons.
    auto* fonts = this;
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    toolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(toolbar);
    fontNameBox = editableList(fonts, FontNameBox, FontNames(), QStringLiteral("Font name"));
    fontNameBox->setMinimumContentsLength(12);
    browseFontsButton = new QPushButton(QStringLiteral("more"), fonts);
    browseFontsButton->setObjectName(BrowseFontsButton);
    browseFontsButton->setToolTip(QStringLiteral("Click to browse more fonts..."));
    browseFontsButton->setAutoDefault(false);
    browseFontsButton->setFixedWidth(browseFontsButton->fontMetrics().horizontalAdvance(QStringLiteral("more")) + 20);
    QStringList sizes;
    for (int i = 1; i <= 7; ++i)
        sizes << QString::number(i);
    fontSizeBox = editableList(fonts, FontSizeBox, sizes, QStringLiteral("Font size"));
    // Wide enough for a size such as "+2" or "-1" beside the arrow, in any font.
    fontSizeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fontSizeBox->setMinimumContentsLength(3);
    fontSizeBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fontColorBox = new QLineEdit(fonts);
    fontColorBox->setObjectName(FontColorBox);
    fontColorBox->setToolTip(QStringLiteral("Font color"));
    MakeColorBox(fontColorBox);
    fontColorBox->setFixedWidth(fontColorBox->fontMetrics().horizontalAdvance(QStringLiteral("DDDDDDD")) + 10);
    fontColorSwatch = new ColorSwatch(QString(), fonts);
    fontColorSwatch->setObjectName(FontColorSwatch);
    fontColorSwatch->setToolTip(QStringLiteral("Click to select Font color"));
    auto* fontLabel = new QLabel(QStringLiteral("&Font:"), fonts);
    fontLabel->setBuddy(fontNameBox);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), fonts);
    sizeLabel->setBuddy(fontSizeBox);
    auto* colorLabel = new QLabel(QStringLiteral("C&olor:"), fonts);
    colorLabel->setBuddy(fontColorBox);
    row->addWidget(fontLabel);
    row->addWidget(fontNameBox);
    row->addWidget(browseFontsButton);
    row->addSpacing(6);
    row->addWidget(sizeLabel);
    row->addWidget(fontSizeBox);
    row->addSpacing(6);
    row->addWidget(colorLabel);
    row->addWidget(fontColorBox);
    row->addWidget(fontColorSwatch);
    row->addStretch(1);
    return row;
}

QAction* TableGridEditor::Button(const QString& key) const
{
    // Null for a key buildToolbar did not create; "Header" is always created there.
    return toolbar->findChild<QAction*>(key);
}

template <typename Function>
void TableGridEditor::forTargets(Function function)
{
    // With a block selected, every cell in it is a target: rows 2 to 3 by columns 1 to 2 gives
    // (2,1), (2,2), (3,1) and (3,2).
    const TableGrid::Block block = grid->Selection();
    if (!block.single()) {
        for (int r = block.firstRow; r <= block.lastRow; ++r)
            for (int c = block.firstCol; c <= block.lastCol; ++c)
                function(r, c);
        return;
    }
    // Otherwise only the current cell, which must be a table cell that CellGrid<QString>::Contains
    // accepts; with no current cell Row() and Col() are 0 and nothing runs.
    const int r = grid->Row();
    const int c = grid->Col();
    if (CellGrid<QString>::Contains(r, c) && r >= 1 && c >= 1)
        function(r, c);
}

// ---- the current cell ----------------------------------------------------------

void TableGridEditor::showCurrentCell()
{
    const int r = grid->Row();
    const int c = grid->Col();
    // No current cell: the controls keep what they show.
    if (r < 1 || c < 1)
        return;
    // Set only on a difference, since setText emits textChanged and storeCellText writes the text
    // back.
    if (cellTextBox->text() != grid->Text())
        cellTextBox->setText(grid->Text());
    // With a block selected the font controls keep their values rather than showing one cell's, so
    // a later change applies to the whole block.
    if (!grid->Selection().single())
        return;
    // When these setters change the text they emit the signals connected in the constructor, so
    // each value is written back to this same cell unchanged.
    fontNameBox->setEditText(tableModel.CellFontFace(r, c));
    fontSizeBox->setEditText(tableModel.CellFontSize(r, c));
    fontColorBox->setText(tableModel.CellFontColor(r, c));
    fontColorSwatch->setColorFromHex(fontColorBox->text());
    // setChecked does not trigger the action, so runToolbarButton does not run and no header flag
    // is written.
    Button(QStringLiteral("Header"))->setChecked(tableModel.IsHeaderCell(r, c));
}

void TableGridEditor::storeCellText()
{
    const QString text = cellTextBox->text();
    // Every change past the limit shows the message again, yet the whole text is stored.
    if (text.size() > kMaxCellText)
        Ui::MsgBox(QStringLiteral("The maximum number of characters in each cell is 255."));
    if (grid->Row() >= 1 && grid->Col() >= 1)
        grid->setText(text);
}

bool TableGridEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The handler's result decides whether the key is consumed or passed on to the widget.
        if (watched == grid)
            return gridKey(key);
        if (watched == cellTextBox)
            return editorKey(key);
    }
    if (watched == grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The context menu keeps the selected block as it is.
            cellMenu->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TableGridEditor::gridKey(QKeyEvent* event)
{
    // Enter moves down one row in the same column; on the last row setRow fails and the cell
    // stays.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        grid->setRow(grid->Row() + 1);
        return true;
    }
    const QString text = event->text();
    // Shift is allowed so capitals count; Ctrl, Alt or Meta chords are left to the grid, as are
    // keys with no printable text.
    const bool typed = !text.isEmpty() && text.at(0).isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typed)
        return false;
    // Typing starts editing the cell with that character.
    cellTextBox->setFocus();
    // The character replaces the cell's text: textChanged makes storeCellText write it into the
    // grid, so typing "a" on "xyz" leaves "a".
    cellTextBox->setText(text);
    cellTextBox->end(false);
    return true;
}

bool TableGridEditor::editorKey(QKeyEvent* event)
{
    bool handled = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        grid->setRow(grid->Row() + 1);
        handled = true;
    } else if (event->key() == Qt::Key_Tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        grid->setCol(grid->Col() + 1);
        handled = true;
    } else if (event->text().isEmpty()) {
        return false;   // arrows, Home, End... move the caret only
    }
    // Reached for Enter, Tab and every key with text: typing in the editor drops a block
    // selection, so later font changes reach only the edited cell. Typed characters return false
    // and reach the line edit.
    grid->selectCurrentOnly();
    return handled;
}

// ---- fonts and the header ------------------------------------------------------

void TableGridEditor::storeFontName()
{
    const QString face = fontNameBox->currentText();
    // The face is assigned through CellFontFace for every target cell.
    forTargets([&face](int r, int c) { tableModel.CellFontFace(r, c) = face; });
}

void TableGridEditor::storeFontSize()
{
    const QString size = fontSizeBox->currentText();
    forTargets([&size](int r, int c) { tableModel.CellFontSize(r, c) = size; });
}

void TableGridEditor::storeFontColor()
{
    const QString color = fontColorBox->text();
    forTargets([&color](int r, int c) { tableModel.CellFontColor(r, c) = color; });
}

void TableGridEditor::applyTypedFontColor()
{
    // Runs on every edit, so each partly typed value is stored as well.
    storeFontColor();
    // With a block selected the swatch keeps its colour.
    if (grid->Selection().single())
        fontColorSwatch->setColorFromHex(fontColorBox->text());
}

void TableGridEditor::pickFontColor()
{
    // An empty result, with no colour picked, leaves everything as it was.
    const std::optional<QColor> picked = PickColorFor(fontColorSwatch);
    if (!picked)
        return;
    fontColorBox->setText(ColorToHTMLHex(*picked));
    storeFontColor();   // also when the box already showed that colour
    grid->setFocus();
}

void TableGridEditor::browseFonts()
{
    CommonDialog& dialog = MainCommonDialog();
    dialog.Flags = 3;   // screen and printer fonts
    dialog.CancelError = true;
    // A false result, as on cancel, changes nothing.
    if (!dialog.ShowFont())
        return;
    fontNameBox->setEditText(dialog.FontName);
    // Called directly so the name is stored even when setEditText emits no change signal.
    storeFontName();
}

void TableGridEditor::runToolbarButton(QAction* button)
{
    const QString key = button->objectName();
    if (key == QLatin1String("Header")) {
        // By the time actionTriggered arrives the checkable action has toggled, so isChecked gives
        // the new state.
        const HeaderFlag flag = button->isChecked() ? HeaderFlag::Pressed : HeaderFlag::Released;
        forTargets([flag](int r, int c) { tableModel.CellHeader(r, c) = flag; });
    } else if (key == QLatin1String("InsertImage")) {
        insertImage();
    } else if (key == QLatin1String("ChangeSize")) {
        openCellProperties();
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
    // The path from the active document's caption to the image folder, joined with the file name,
    // forms the quoted src value.
    const QString relativePath = GetRelativePath(HostDocuments().ActiveCaption(), file.Path());
    cellTextBox->setFocus();
    // insert puts the tag at the caret and emits textChanged, so the tag is stored in the current
    // cell.
    cellTextBox->insert(QStringLiteral("<IMG SRC=\"") + QuotedAttributeValue(u"src", relativePath + file.Filename())
                        + QStringLiteral("\">"));
    QString folder = file.Path();
    // The folder is kept with one trailing slash: "C:/pics" becomes "C:/pics/".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    prefs.ImageDirectory = folder;
}

void TableGridEditor::openCellProperties()
{
    // The dialog works on the grid itself and runs modally.
    CellPropertiesDialog dialog(*grid, this);
    Ui::ExecDialog(dialog);
}

// ---- writing the table -------------------------------------------------------------

void TableGridEditor::writeTable()
{
    // With no active text box nothing is inserted, but the layout is still cleared and the dialog
    // closes.
    if (TextControl* box = HostDocuments().ActiveTextBox()) {
        EmptyUndoBuffer();
        // The markup is built from tableModel and a reader of the grid's texts; a TagCase of 1 is
        // passed as a true flag.
        const TableInsertion table = BuildTableMarkup(tableModel, cellText(), prefs.TagCase == 1);
        const int start = box->SelStart();
        // The caret is then placed table.caret characters into the inserted markup rather than at
        // its end.
        box->setSelText(table.text);
        // Counted in the text as the control put it in (a file kept with LF
        // or CR line breaks takes its own kind).
        box->setSelStart(start + int(box->WithTypedLineBreaks(table.text.left(table.caret)).size()));
    }
    tableModel.ClearCellLayout();
    // accept() runs done(), which clears the cell attributes before the dialog closes.
    accept();
    FocusActiveDocument();
}

void TableGridEditor::PreviewTable()
{
    // The page gets a trailing CR LF and is written as UTF-8.
    const QString page = BuildTablePreview(tableModel, cellText()) + QStringLiteral("\r\n");
    const QString path = UserDataPath(kTablePreviewFile);
    // The wait cursor covers only the write.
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
    // The grid pointer is captured, not the texts, so each call reads the grid as it is at that
    // moment.
    return [cells = grid](int r, int c) { return cells->TextMatrix(r, c); };
}

// ---- sizes -----------------------------------------------------------------------

void TableGridEditor::setRowHeights(int twips)
{
    // The bar's value is applied to every table row; 300 twips makes each row 20 pixels.
    for (int r = 1; r <= tableModel.TableRows; ++r)
        grid->setRowHeightTwips(r, twips);
}

void TableGridEditor::setColumnWidths(int twips)
{
    for (int c = 1; c <= tableModel.TableCols; ++c)
        grid->setColWidthTwips(c, twips);
}

// ---- closing ---------------------------------------------------------------------

void TableGridEditor::cancel()
{
    // reject() also goes through done().
    reject();
    FocusActiveDocument();
}

void TableGridEditor::done(int result)
{
    // Every close, whether Done, Cancel or Escape through accept or reject, passes here, so the
    // attributes are cleared before the base class ends the dialog.
    clearCellAttributes();
    QDialog::done(result);
}

void TableGridEditor::clearCellAttributes()
{
    // The flag makes this run once, whether done() or the destructor comes first.
    if (unloaded_)
        return;
    unloaded_ = true;
    tableModel.ClearCellAttributes();
}
