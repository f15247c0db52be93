#pragma once
// The grid table editor: the table as a grid of cells whose texts are typed
// in the cell editor above it, with the font, header and image tools for the
// current cell or the selected block, the row and column size bars, and the
// cell and table properties. The per-cell attributes live in the table
// model; closing the window in any way empties them.

#include "tables/TableGrid.h"
#include "tables/TableMarkup.h"

#include <QDialog>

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
    static constexpr int kHelpTopic = 702;
    static constexpr int kMaxCellText = 255;

    // Sizes the grid from the model's counts (grid size) and turns them into
    // the real numbers of rows and columns.
    explicit TableGridEditor(QWidget* parent = nullptr);
    ~TableGridEditor() override;

    QLabel* Label22 = nullptr;
    QLineEdit* Text7 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QComboBox* cmbFontName = nullptr;
    QPushButton* cmdBrowseFonts = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QLineEdit* txtFontColor = nullptr;
    ColorSwatch* picSelectFontColor = nullptr;
    TableGrid* Grid1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command8 = nullptr;
    QMenu* mnuHidden = nullptr;
    QAction* mnuCellProperties = nullptr;

    // A toolbar button by its key ("ChangeSize", "Header", "InsertImage", "Preview").
    QAction* Button(const QString& key) const;

    void done(int result) override;

public slots:
    // Done: the table at the caret of the active document, then the window closes.
    void Command1_Click();
    // The table as a page in the per-user data folder, opened in the browser.
    void PreviewTable();
    void Toolbar1_ButtonClick(QAction* button);
    void mnuCellProperties_Click();
    void Grid1_RowColChange();
    void Text7_Change();
    void cmbFontName_Change();
    void cmbFontSize_Change();
    void txtFontColor_Change();
    void picSelectFontColor_Click();
    void cmdBrowseFonts_Click();
    void VScroll1_Change(int twips);
    void HScroll1_Change(int twips);
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
    void Form_Unload();

    bool unloaded_ = false;
};
