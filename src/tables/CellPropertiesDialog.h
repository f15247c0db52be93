#pragma once
// The cell and table properties dialog over the grid table editor: spans,
// alignments and colours of the selected cells, and the number of rows and
// columns of the table. It changes the table model and the grid, never the
// document.

#include "tables/TableGrid.h"

#include <QDialog>
#include <array>

class ColorSwatch;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class UpDown;

class CellPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 703;

    // The fields of the cell page, in the order OK writes them.
    enum Field { ColSpan, RowSpan, HorizAlign, VertAlign, BackgroundColor, BorderColor, BorderHighlight, BorderShadow };

    // The target cells (the current cell, or the selected block) are taken
    // from the grid now.
    explicit CellPropertiesDialog(TableGrid& grid, QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    QWidget* CellPage = nullptr;     // Picture1(0)
    QWidget* SizePage = nullptr;     // Picture1(1)
    QLineEdit* txtRowSpan = nullptr;
    QLineEdit* txtColSpan = nullptr;
    UpDown* UpDown2 = nullptr;       // row span
    UpDown* UpDown1 = nullptr;       // column span
    QComboBox* cmbHorizAlign = nullptr;
    QComboBox* cmbVertAlign = nullptr;
    QLineEdit* txtBackgroundColor = nullptr;
    QLineEdit* txtBorderColor = nullptr;
    QLineEdit* txtBorderHighlight = nullptr;
    QLineEdit* txtBorderShadow = nullptr;
    ColorSwatch* lblBackgroundColor = nullptr;
    ColorSwatch* lblBorderColor = nullptr;
    ColorSwatch* lblBorderHighlight = nullptr;
    ColorSwatch* lblBorderShadow = nullptr;
    QLineEdit* txtRow = nullptr;
    QLineEdit* txtCol = nullptr;
    UpDown* UpDown4 = nullptr;       // rows
    UpDown* UpDown3 = nullptr;       // columns
    QPushButton* cmdOK = nullptr;

    bool Changed(Field field) const { return changed_[field]; }

    // Checks the counts and resizes the table in the model and the grid.
    void ChangeTableSize();
    // Writes every changed field into the target cells that are in the table.
    void ChangeProperties();

public slots:
    void cmdOK_Click();
    void TabStrip1_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCellPage();
    QWidget* buildSizePage();
    void fillFromCurrentCell();
    void resizeRows(double value);
    void resizeCols(double value);
    QString fieldText(Field field) const;

    TableGrid& grid_;
    TableGrid::Block targets_;
    bool single_ = true;
    std::array<bool, 8> changed_{};
    QList<QWidget*> borderFields_;
};
