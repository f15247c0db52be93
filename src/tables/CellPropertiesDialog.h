#pragma once
// The cell and table properties dialog over the grid table editor: spans,
// alignments and colours of the selected cells, and the number of rows and
// columns of the table. It changes the table model and the grid, never the
// document.

#include "tables/TableGrid.h"

#include <QDialog>
#include <array>
#include <QLatin1StringView>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmTableChange"};
    static constexpr QLatin1StringView Tabs{"TabStrip1"};
    static constexpr QLatin1StringView CellPage{"Picture1(0)"};
    static constexpr QLatin1StringView SizePage{"Picture1(1)"};
    static constexpr QLatin1StringView RowSpanBox{"txtRowSpan"};
    static constexpr QLatin1StringView ColumnSpanBox{"txtColSpan"};
    static constexpr QLatin1StringView RowSpanUpDown{"UpDown2"};
    static constexpr QLatin1StringView ColumnSpanUpDown{"UpDown1"};
    static constexpr QLatin1StringView HorizontalAlignBox{"cmbHorizAlign"};
    static constexpr QLatin1StringView VerticalAlignBox{"cmbVertAlign"};
    static constexpr QLatin1StringView BackgroundColorBox{"txtBackgroundColor"};
    static constexpr QLatin1StringView BackgroundColorSwatch{"lblBackgroundColor"};
    static constexpr QLatin1StringView BorderColorBox{"txtBorderColor"};
    static constexpr QLatin1StringView BorderColorSwatch{"lblBorderColor"};
    static constexpr QLatin1StringView BorderHighlightBox{"txtBorderHighlight"};
    static constexpr QLatin1StringView BorderHighlightSwatch{"lblBorderHighlight"};
    static constexpr QLatin1StringView BorderShadowBox{"txtBorderShadow"};
    static constexpr QLatin1StringView BorderShadowSwatch{"lblBorderShadow"};
    static constexpr QLatin1StringView RowsBox{"txtRow"};
    static constexpr QLatin1StringView ColumnsBox{"txtCol"};
    static constexpr QLatin1StringView RowsUpDown{"UpDown4"};
    static constexpr QLatin1StringView ColumnsUpDown{"UpDown3"};
    static constexpr QLatin1StringView OkButton{"cmdOK"};   // named by the button row
    static constexpr QLatin1StringView CancelButton{"cmdCancel"};   // named by the button row
    static constexpr QLatin1StringView HelpButton{"cmdHelp"};   // named by the button row

    static constexpr int kHelpTopic = 703;

    // The fields of the cell page, in the order OK writes them.
    enum Field { ColSpan, RowSpan, HorizAlign, VertAlign, BackgroundColor, BorderColor, BorderHighlight, BorderShadow };

    // The target cells (the current cell, or the selected block) are taken
    // from the grid now.
    explicit CellPropertiesDialog(TableGrid& grid, QWidget* parent = nullptr);

    bool Changed(Field field) const { return changed_[field]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void acceptChanges();
    void focusFirstField(int index);
    // Checks the counts and resizes the table in the model and the grid.
    void ChangeTableSize();
    // Writes every changed field into the target cells that are in the table.
    void ChangeProperties();
    QWidget* buildCellPage();
    QWidget* buildSizePage();
    void fillFromCurrentCell();
    void resizeRows(double value);
    void resizeCols(double value);
    QString fieldText(Field field) const;

    QTabWidget* tabs = nullptr;
    QWidget* cellPage = nullptr;   // Picture1(0)
    QWidget* sizePage = nullptr;   // Picture1(1)
    QLineEdit* rowSpanBox = nullptr;
    QLineEdit* columnSpanBox = nullptr;
    UpDown* rowSpanUpDown = nullptr;
    UpDown* columnSpanUpDown = nullptr;
    QComboBox* horizontalAlignBox = nullptr;
    QComboBox* verticalAlignBox = nullptr;
    QLineEdit* backgroundColorBox = nullptr;
    QLineEdit* borderColorBox = nullptr;
    QLineEdit* borderHighlightBox = nullptr;
    QLineEdit* borderShadowBox = nullptr;
    ColorSwatch* backgroundColorSwatch = nullptr;
    ColorSwatch* borderColorSwatch = nullptr;
    ColorSwatch* borderHighlightSwatch = nullptr;
    ColorSwatch* borderShadowSwatch = nullptr;
    QLineEdit* rowsBox = nullptr;
    QLineEdit* columnsBox = nullptr;
    UpDown* rowsUpDown = nullptr;
    UpDown* columnsUpDown = nullptr;
    QPushButton* okButton = nullptr;

    TableGrid& grid_;
    TableGrid::Block targets_;
    bool single_ = true;
    std::array<bool, 8> changed_{};
    QList<QWidget*> borderFields_;
};
