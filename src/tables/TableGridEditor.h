#pragma once
// The grid table editor: the table as a grid of cells whose texts are typed
// in the cell editor above it, with the font, header and image tools for the
// current cell or the selected block, the row and column size bars, and the
// cell and table properties. The per-cell attributes live in the table
// model; closing the window in any way empties them.

#include "tables/TableGrid.h"
#include "tables/TableMarkup.h"

#include <QDialog>
#include <QLatin1StringView>

class ColorSwatch;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolBar;

class TableGridEditor : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"HTMLTable"};
    static constexpr QLatin1StringView CellTextLabel{"Label22"};
    static constexpr QLatin1StringView CellTextBox{"Text7"};
    static constexpr QLatin1StringView Grid{"Grid1"};
    static constexpr QLatin1StringView RowHeightBar{"VScroll1"};
    static constexpr QLatin1StringView ColumnWidthBar{"HScroll1"};
    static constexpr QLatin1StringView HelpButton{"Command8"};
    static constexpr QLatin1StringView DoneButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView Toolbar{"Toolbar1"};
    static constexpr QLatin1StringView FontNameBox{"cmbFontName"};
    static constexpr QLatin1StringView BrowseFontsButton{"cmdBrowseFonts"};
    static constexpr QLatin1StringView FontSizeBox{"cmbFontSize"};
    static constexpr QLatin1StringView FontColorBox{"txtFontColor"};
    static constexpr QLatin1StringView FontColorSwatch{"picSelectFontColor"};

    static constexpr int kHelpTopic = 702;
    static constexpr int kMaxCellText = 255;

    // Sizes the grid from the model's counts (grid size) and turns them into
    // the real numbers of rows and columns.
    explicit TableGridEditor(QWidget* parent = nullptr);
    ~TableGridEditor() override;

    // A toolbar button by its key ("ChangeSize", "Header", "InsertImage", "Preview").
    QAction* Button(const QString& key) const;

    void done(int result) override;

    // The table as a page in the per-user data folder, opened in the browser.
    void PreviewTable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Done: the table at the caret of the active document, then the window closes.
    void writeTable();
    void runToolbarButton(QAction* button);
    void openCellProperties();
    void showCurrentCell();
    void storeCellText();
    void storeFontName();
    void storeFontSize();
    void applyTypedFontColor();
    void pickFontColor();
    void browseFonts();
    void setRowHeights(int twips);
    void setColumnWidths(int twips);
    void cancel();

    QHBoxLayout* buildToolbar();
    // Calls the function for each target cell of a change: every cell of the
    // selected block when several cells are selected, else the current cell.
    template <typename Function>
    void forTargets(Function function);
    void storeFontColor();
    bool gridKey(QKeyEvent* event);
    bool editorKey(QKeyEvent* event);
    void insertImage();
    CellTextSource cellText() const;
    void clearCellAttributes();

    QLabel* cellTextLabel = nullptr;
    QLineEdit* cellTextBox = nullptr;
    QToolBar* toolbar = nullptr;
    QComboBox* fontNameBox = nullptr;
    QPushButton* browseFontsButton = nullptr;
    QComboBox* fontSizeBox = nullptr;
    QLineEdit* fontColorBox = nullptr;
    ColorSwatch* fontColorSwatch = nullptr;
    TableGrid* grid = nullptr;
    QScrollBar* rowHeightBar = nullptr;
    QScrollBar* columnWidthBar = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QMenu* cellMenu = nullptr;
    QAction* cellPropertiesItem = nullptr;

    bool unloaded_ = false;
};
