/*
 * Defines the single shared table model, joins its TABLE fragments and empties its parts in nested
 * steps: the wizard fragments inside all table fragments, the cell layout inside all cell
 * attributes.
 */
#include "tables/TableModel.h"

TableModel tableModel;

QString TableModel::TableFragments() const
{
    // Each fragment brings its own leading blank, so joining them with nothing between gives a
    // ready attribute list; with all of them empty the result is "".
    return TableBorder + TableCellSpacing + TableCellPadding + TableWidth + TableHeight + TableBgColor
           + TableBorderColor + TableBorderColorLight + TableBorderColorDark;
}

void TableModel::ClearWizardFragments()
{
    TableBorder.clear();
    TableBgColor.clear();
    TableBorderColor.clear();
    TableBorderColorLight.clear();
    TableBorderColorDark.clear();
}

void TableModel::ClearTableFragments()
{
    ClearWizardFragments();
    TableCaption.clear();
    TableCaptionAlign.clear();
    TableCellSpacing.clear();
    TableCellPadding.clear();
    TableHeight.clear();
    TableWidth.clear();
}

void TableModel::ClearCellLayout()
{
    // The header flags go back to NotSet, not to Released.
    for (CellGrid<QString>* grid : {&CellRowSpan, &CellColSpan, &CellAlign, &CellVAlign, &CellBgColor,
                                    &CellBorderColor, &CellBorderColorLight, &CellBorderColorDark})
        grid->Clear();
    CellHeader.Clear();
}

void TableModel::ClearCellAttributes()
{
    ClearCellLayout();
    CellFontFace.Clear();
    CellFontSize.Clear();
    CellFontColor.Clear();
}
