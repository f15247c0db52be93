// The table wizard: what its two finishes store in the table model, and the
// window on the user's path (counts refused on step 1 and above 100, the
// one-page form, the grid editor it hands over to, Cancel).

#include "TableSession.h"
#include "GuiDriver.h"
#include "mainwindow/HelpWindow.h"

#include "core/Preferences.h"
#include "core/ColorSwatch.h"
#include "tables/TableWizardRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {
// Each caption fragment starts with this CR LF pair, so the expected captions below are built as
// kCrLf plus the element.
const QString kCrLf = QStringLiteral("\r\n");

// Baseline four-step fields. Tests copy it and change one field, so each expectation differs from
// the worked example in one place only.
FourStepTableFields workedExample()
{
    FourStepTableFields f;
    // Typed as "3" but stored as 4, as are the columns, "2" stored as 3: the finish keeps one more
    // than the typed count.
    f.rows = "3";
    f.cols = "2";
    f.borderSize = "1";
    f.caption = "Sales";
    // kCaptionAbove comes out as ALIGN="Top" under upper tag case.
    f.captionLocation = kCaptionAbove;
    f.spacing = "2";
    f.padding = "4";
    f.width = "80%";
    // Colours are typed without '#'. The finish adds it, giving BGCOLOR="#FFFFCC".
    f.bgColor = "FFFFCC";
    f.borderColor = "000080";
    return f;
}

// A model holding what an earlier table left.
TableModel usedModel()
{
    // Every field here is something a finish must overwrite or clear. A stale value surviving a
    // finish would show up as a failed comparison.
    TableModel model;
    model.TableWidth = " WIDTH=\"50%\"";
    // The worked example has no height, so this HEIGHT must come back empty after a four-step
    // finish.
    model.TableHeight = " HEIGHT=\"9\"";
    model.TableCaption = "\r\n<CAPTION>Old</CAPTION>";
    model.TableBorderColor = " BORDERCOLOR=\"#FF0000\"";
    return model;
}
} // namespace

// Each private slot is one Qt test case. The window cases share the tables session: they call
// start() first, register handlers with ui().onDialog, then openWizard() runs the dialogs modally
// through those handlers.
class TestTableWizard : public QObject {
    Q_OBJECT
    TableSession tables;

private slots:
    void init()
    {
        // Preferences are reset before every case, so a case that lowers the tag case does not
        // leak into the next.
        prefs = Preferences{};
        // TagCase 1 gives upper-case names such as CAPTION ALIGN. Cases that need lower case set
        // it to 0 themselves.
        prefs.TagCase = 1;
    }

    // ---- the four-step finish ------------------------------------------------

    void fourStepWorkedExample()
    {
        // Starting from a used model shows that fields the example leaves blank are cleared, not
        // kept.
        TableModel model = usedModel();
        FinishFourStepWizard(workedExample(), model);
        // 3 typed + 1 = 4 rows; 2 typed + 1 = 3 columns.
        QCOMPARE(model.TableRows, 4);
        QCOMPARE(model.TableCols, 3);
        QCOMPARE(model.TableBorder, QString(" BORDER=\"1\""));
        QCOMPARE(model.TableCellSpacing, QString(" CELLSPACING=\"2\""));
        QCOMPARE(model.TableCellPadding, QString(" CELLPADDING=\"4\""));
        QCOMPARE(model.TableWidth, QString(" WIDTH=\"80%\""));
        // No height in the fields, so the old HEIGHT="9" is dropped.
        QCOMPARE(model.TableHeight, QString());
        QCOMPARE(model.TableBgColor, QString(" BGCOLOR=\"#FFFFCC\""));
        QCOMPARE(model.TableBorderColor, QString(" BORDERCOLOR=\"#000080\""));
        // Light and dark border colours are not set in the example, so both stay empty.
        QCOMPARE(model.TableBorderColorLight, QString());
        QCOMPARE(model.TableBorderColorDark, QString());
        // Upper tag case gives the element and ALIGN in capitals, and the location kCaptionAbove
        // maps to "Top".
        QCOMPARE(model.TableCaption, kCrLf + "<CAPTION ALIGN=\"Top\">Sales</CAPTION>");
    }

    void fourStepLowerTagCase()
    {
        prefs.TagCase = 0;
        TableModel model;
        FourStepTableFields f = workedExample();
        // The caption text is copied as typed, markup included; only the surrounding CAPTION
        // element follows the tag case.
        f.caption = "Sales <B>Q1</B>";
        f.captionLocation = kCaptionBelow;
        FinishFourStepWizard(f, model);
        // The fragments stay upper case; the caption element follows the tag case.
        QCOMPARE(model.TableBorder, QString(" BORDER=\"1\""));
        QCOMPARE(model.TableWidth, QString(" WIDTH=\"80%\""));
        // kCaptionBelow gives align="bottom", written in lower case along with the element under
        // TagCase 0.
        QCOMPARE(model.TableCaption, kCrLf + "<caption align=\"bottom\">Sales <B>Q1</B></caption>");
    }

    // Columns: typed border size, expected BORDER fragment, and whether the three border colours
    // survive. Anything but a positive number yields BORDER="0" and drops all colours; blanks
    // around a number are trimmed.
    void fourStepBorderSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("border");
        QTest::addColumn<bool>("colors");
        QTest::newRow("0") << "0" << " BORDER=\"0\"" << false;
        QTest::newRow("empty") << "" << " BORDER=\"0\"" << false;
        QTest::newRow("abc") << "abc" << " BORDER=\"0\"" << false;
        QTest::newRow("-2") << "-2" << " BORDER=\"0\"" << false;
        QTest::newRow("blanks around 3") << " 3 " << " BORDER=\"3\"" << true;
    }
    void fourStepBorderSize()
    {
        QFETCH(QString, size);
        QFETCH(QString, border);
        QFETCH(bool, colors);
        TableModel model = usedModel();
        FourStepTableFields f = workedExample();
        f.borderSize = size;
        // Light and dark are filled so their presence or absence shows the border size alone
        // decides whether colours are kept.
        f.borderLight = "FFFFFF";
        f.borderDark = "000000";
        FinishFourStepWizard(f, model);
        QCOMPARE(model.TableBorder, border);
        // The used model's red border colour is either replaced by the example's 000080 or
        // cleared. It is never left as it was.
        QCOMPARE(model.TableBorderColor, colors ? QString(" BORDERCOLOR=\"#000080\"") : QString());
        QCOMPARE(model.TableBorderColorLight, colors ? QString(" BORDERCOLORLIGHT=\"#FFFFFF\"") : QString());
        QCOMPARE(model.TableBorderColorDark, colors ? QString(" BORDERCOLORDARK=\"#000000\"") : QString());
    }

    void fourStepCountsAndCaptionLocation()
    {
        TableModel model;
        FourStepTableFields f = workedExample();
        f.rows = "2.5";        // 3.5 rounds to 4: three table rows
        // Blanks are trimmed: 1 + 1 = 2 stored columns.
        f.cols = " 1 ";
        // For this location text the expected caption has no ALIGN at all, unlike kCaptionAbove in
        // the worked example.
        f.captionLocation = "above";
        f.height = "50%";
        FinishFourStepWizard(f, model);
        QCOMPARE(model.TableRows, 4);
        QCOMPARE(model.TableCols, 2);
        QCOMPARE(model.TableCaption, kCrLf + "<CAPTION>Sales</CAPTION>");
        QCOMPARE(model.TableHeight, QString(" HEIGHT=\"50%\""));
        // A fraction passes the step-one check, so it can reach the finish, where 2.5 + 1 = 3.5
        // rounds to 4.
        QVERIFY(IsValidStepOneCount("2.5"));
    }

    // ---- the one-page finish -------------------------------------------------

    void onePageCounts_data()
    {
        QTest::addColumn<QString>("rows");
        // Empty, zero or blank rows fall back to 10, stored as 11. Counts above 50 get the maximum
        // message, and text, negatives and fractions below 1 get the range message. Note that "0"
        // takes the default while "0.4" is refused.
        QTest::addColumn<int>("tableRows");   // grid size, or 0 when refused
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << 11 << "";
        QTest::newRow("0") << "0" << 11 << "";
        QTest::newRow("blanks") << "  " << 11 << "";
        QTest::newRow("50") << "50" << 51 << "";
        QTest::newRow("2.5") << "2.5" << 4 << "";
        QTest::newRow("51") << "51" << 0 << "The maximum number of table rows is 50.";
        QTest::newRow("100") << "100" << 0 << "The maximum number of table rows is 50.";
        QTest::newRow("12abc") << "12abc" << 0 << "Enter a number between 1 and 100 for table rows.";
        QTest::newRow("-3") << "-3" << 0 << "Enter a number between 1 and 100 for table rows.";
        QTest::newRow("0.4") << "0.4" << 0 << "Enter a number between 1 and 100 for table rows.";
    }
    void onePageCounts()
    {
        QFETCH(QString, rows);
        QFETCH(int, tableRows);
        QFETCH(QString, message);
        TableModel model = usedModel();
        // A marker value: a refused form must leave it at 7.
        model.TableRows = 7;
        OnePageTableFields f;
        f.rows = rows;
        f.cols = "2";
        const OnePageFinish outcome = FinishOnePageForm(f, model);
        // A case is accepted exactly when it has a nonzero grid size.
        QCOMPARE(outcome.accepted, tableRows != 0);
        QCOMPARE(outcome.message, message);
        if (tableRows == 0) {
            // On refusal the outcome asks for the rows box to take the focus, so the user can
            // retype.
            QCOMPARE(outcome.focus, OnePageFinish::Rows);
            QCOMPARE(model.TableRows, 7);
            QCOMPARE(model.TableWidth, QString(" WIDTH=\"50%\""));   // nothing stored
        } else {
            QCOMPARE(model.TableRows, tableRows);
            // Columns "2" always become 3 here, since only the rows vary.
            QCOMPARE(model.TableCols, 3);
        }
    }

    // Rows are checked and stored before columns. A column refusal therefore still leaves the rows
    // (4 + 1 = 5) in the model.
    void onePageColumnsRefusedAfterRows()
    {
        TableModel model;
        OnePageTableFields f;
        f.rows = "4";
        f.cols = "51";
        const OnePageFinish outcome = FinishOnePageForm(f, model);
        QCOMPARE(outcome.message, QString("The maximum number of table columns is 50."));
        QCOMPARE(outcome.focus, OnePageFinish::Cols);
        QCOMPARE(model.TableRows, 5);
    }

    void onePageFragments()
    {
        // Lower tag case: attribute names become lower case, but the bare BORDER and the CAPTION
        // element name stay upper, as the expectations below show.
        prefs.TagCase = 0;
        TableModel model = usedModel();
        OnePageTableFields f;
        f.rows = "2";
        f.cols = "2";
        f.border = true;
        f.caption = "Prices";
        f.alignTop = true;
        f.spacing = "3";
        f.height = "40%";
        f.bgColor = "FFFFCC";
        f.borderColor = "000080";
        f.borderDark = "00ff00";
        FinishOnePageForm(f, model);
        // Border ticked with no size gives a bare BORDER with no value.
        QCOMPARE(model.TableBorder, QString(" BORDER"));
        QCOMPARE(model.TableCellSpacing, QString(" cellspacing=\"3\""));
        // No padding typed, so no CELLPADDING fragment.
        QCOMPARE(model.TableCellPadding, QString());
        QCOMPARE(model.TableHeight, QString(" height=\"40%\""));
        QCOMPARE(model.TableWidth, QString());   // an earlier table's width is gone
        QCOMPARE(model.TableBgColor, QString(" bgcolor=\"#FFFFCC\""));
        QCOMPARE(model.TableBorderColor, QString(" bordercolor=\"#000080\""));
        // No light colour typed, so it is empty. The dark colour is kept with its lower-case hex
        // as typed.
        QCOMPARE(model.TableBorderColorLight, QString());
        QCOMPARE(model.TableBorderColorDark, QString(" bordercolordark=\"#00ff00\""));
        QCOMPARE(model.TableCaption, kCrLf + "<CAPTION align=\"Top\">Prices</CAPTION>");

        // The same form refinished with a size: border now carries the value and a lower-case
        // name.
        f.borderSize = "4";
        FinishOnePageForm(f, model);
        QCOMPARE(model.TableBorder, QString(" border=\"4\""));

        // Border unticked: no border and no border colours, whatever was typed.
        f.border = false;
        // Moving from top to bottom alignment checks that the caption's ALIGN follows the radio
        // buttons.
        f.alignTop = false;
        f.alignBottom = true;
        FinishOnePageForm(f, model);
        QCOMPARE(model.TableBorder, QString());
        QCOMPARE(model.TableBorderColor, QString());
        QCOMPARE(model.TableBorderColorDark, QString());
        // The background colour does not depend on the border tick.
        QCOMPARE(model.TableBgColor, QString(" bgcolor=\"#FFFFCC\""));
        QCOMPARE(model.TableCaption, kCrLf + "<CAPTION align=\"Bottom\">Prices</CAPTION>");
    }

    // ---- the window ------------------------------------------------------------

    void stepOneRefusesRows_data()
    {
        // Each value must be refused by Next on step 1. "0.5" is refused here while "2.5" passes.
        QTest::addColumn<QString>("rows");
        QTest::newRow("12abc") << "12abc";
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("-3") << "-3";
        QTest::newRow("0.5") << "0.5";
    }
    void stepOneRefusesRows()
    {
        QFETCH(QString, rows);
        tables.start();
        bool checked = false;
        // The handler runs when the wizard is shown modally. Its return value becomes the dialog's
        // result.
        ui().onDialog(DialogName::TableWizard, [&](QDialog& dialog) {
            auto& wizard = static_cast<TableWizard&>(dialog);
            // If the wizard cannot be activated, checked stays false and QVERIFY fails.
            if (!activate(wizard))
                return -1;
            // On opening: the rows box has focus, the four-step mode is on, the heading reads
            // "Step 1" and Previous is disabled.
            checked = QApplication::focusWidget() == Gui::child<QLineEdit>(wizard, TableWizard::RowsBox) && wizard.IsFourStep()
                      && Gui::child<QLabel>(wizard, TableWizard::HeadingLabel)->text() == "Step 1"
                      && !Gui::child<QPushButton>(wizard, TableWizard::StepOnePreviousButton)->isEnabled();
            type(rows);
            click(Gui::child<QPushButton>(wizard, TableWizard::StepOneNextButton));
            // After the refusal the wizard stays on step 1, empties the rows box and puts the
            // focus back in it.
            checked = checked && wizard.CurrentStep() == 1 && Gui::child<QLineEdit>(wizard, TableWizard::RowsBox)->text().isEmpty()
                      && QApplication::focusWidget() == Gui::child<QLineEdit>(wizard, TableWizard::RowsBox);
            // Then the columns box is checked the same way.
            type("3");
            // Rows now hold "3", but the columns box is still empty, so Next refuses again and
            // moves the focus to columns.
            click(Gui::child<QPushButton>(wizard, TableWizard::StepOneNextButton));
            checked = checked && wizard.CurrentStep() == 1
                      && QApplication::focusWidget() == Gui::child<QLineEdit>(wizard, TableWizard::ColumnsBox);
            // StepCancelButton takes a zero-based step index; 0 is the Cancel button on step 1.
            click(Gui::child<QPushButton>(wizard, TableWizard::StepCancelButton(0)));
            return wizard.result();
        });
        tables.openWizard();
        QVERIFY(checked);
        // One message per refusal: first rows, then columns.
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages[0].prompt, QString("Enter a number between 1 and 100 for table rows."));
        QCOMPARE(ui().messages[0].style, int(MbOkOnly));
        QCOMPARE(ui().messages[1].prompt, QString("Enter a number between 1 and 100 for table columns."));
        // Cancelling from step 1 never reaches the grid editor.
        QVERIFY(!ui().dialogsShown.contains(TableGridEditor::WindowName));
    }

    void countsAboveOneHundred()
    {
        tables.start();
        QString afterRows;
        QString afterCols;
        ui().onDialog(DialogName::TableWizard, [&](QDialog& dialog) {
            auto& wizard = static_cast<TableWizard&>(dialog);
            activate(wizard);
            // "100" is the largest value allowed, so it stays in the box.
            type("100");
            afterRows = Gui::child<QLineEdit>(wizard, TableWizard::RowsBox)->text();
            type("0");   // 1000
            // The extra "0" makes 1000, which empties the box, so the joined text is "100|".
            afterRows += "|" + Gui::child<QLineEdit>(wizard, TableWizard::RowsBox)->text();
            Gui::child<QLineEdit>(wizard, TableWizard::ColumnsBox)->setFocus();
            type("150");
            // "150" is over 100, so the columns box ends empty.
            afterCols = Gui::child<QLineEdit>(wizard, TableWizard::ColumnsBox)->text();
            click(Gui::child<QPushButton>(wizard, TableWizard::StepCancelButton(0)));
            return wizard.result();
        });
        tables.openWizard();
        QCOMPARE(afterRows, QString("100|"));
        QCOMPARE(afterCols, QString());
        // The messages raised while typing say "for the number of table rows", unlike the wording
        // of the Next check.
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages[0].prompt, QString("Enter a number between 1 and 100 for the number of table rows."));
        QCOMPARE(ui().messages[1].prompt, QString("Enter a number between 1 and 100 for the number of table columns."));
    }

    void fourStepPagesAndFields()
    {
        tables.start();
        QStringList seen;
        ui().onDialog(DialogName::TableWizard, [&](QDialog& dialog) {
            auto& w = static_cast<TableWizard&>(dialog);
            activate(w);
            type("3");
            Gui::child<QLineEdit>(w, TableWizard::ColumnsBox)->setFocus();
            type("2");
            click(Gui::child<QPushButton>(w, TableWizard::StepOneNextButton));
            // After step 1 the focus lands on Text1, and step 2 shows the optional-properties
            // instruction.
            seen << Gui::child<QLabel>(w, TableWizard::HeadingLabel)->text() + "/" + Gui::child<QLabel>(w, TableWizard::InstructionLabel)->text()
                        + "/" + QApplication::focusWidget()->objectName();
            // Border size: colours follow the text; the caption location follows the caption.
            seen << QString::number(Gui::child<QLineEdit>(w, TableWizard::BorderColorBox)->isEnabled());
            // Select-all so the typed "2" replaces whatever the border size box held.
            Gui::child<QComboBox>(w, TableWizard::BorderSizeBox)->setFocus();
            Gui::child<QComboBox>(w, TableWizard::BorderSizeBox)->lineEdit()->selectAll();
            type("2");
            // A size of 2 enables the border colour box, the highlight swatch and the shadow label
            // together ("1").
            seen << QString::number(Gui::child<QLineEdit>(w, TableWizard::BorderColorBox)->isEnabled()
                                    && Gui::child<ColorSwatch>(w, TableWizard::BorderHighlightSwatch)->isEnabled()
                                    && Gui::child<QLabel>(w, TableWizard::BorderShadowLabel)->isEnabled());
            // With no caption, the location box is disabled ("off").
            Gui::child<QComboBox>(w, TableWizard::CaptionLocationBox)->isEnabled() ? seen << "on" : seen << "off";
            Gui::child<QLineEdit>(w, TableWizard::CaptionBox)->setFocus();
            type("Sales");
            // Setting the location does not move the focus, so the "!" typed next goes into the
            // caption box.
            Gui::child<QComboBox>(w, TableWizard::CaptionLocationBox)->setCurrentIndex(1);
            type("!");
            seen << Gui::child<QComboBox>(w, TableWizard::CaptionLocationBox)->currentText();
            Gui::child<QLineEdit>(w, TableWizard::CaptionBox)->clear();
            // Clearing the caption disables the location box and empties its text, giving "0".
            seen << QString::number(Gui::child<QComboBox>(w, TableWizard::CaptionLocationBox)->isEnabled())
                        + Gui::child<QComboBox>(w, TableWizard::CaptionLocationBox)->currentText();
            type("Sales");
            click(Gui::child<QPushButton>(w, TableWizard::StepTwoNextButton));
            // Step 3 opens with the focus on Combo3, which receives "80%".
            seen << Gui::child<QLabel>(w, TableWizard::HeadingLabel)->text() + "/" + QApplication::focusWidget()->objectName();
            type("80%");
            click(Gui::child<QPushButton>(w, TableWizard::StepThreeNextButton));
            seen << Gui::child<QLabel>(w, TableWizard::HeadingLabel)->text() + "/" + QApplication::focusWidget()->objectName();
            // A colour picked through the swatch.
            ui().answerColor(QColor(0x00, 0x00, 0x80));
            QTest::mouseClick(Gui::child<ColorSwatch>(w, TableWizard::BorderColorSwatch), Qt::LeftButton);
            // The box gets the hex without '#' ("000080"), the focus moves to Text5, and the
            // swatch shows #000080.
            seen << Gui::child<QLineEdit>(w, TableWizard::BorderColorBox)->text() + "/" + QApplication::focusWidget()->objectName() + "/"
                        + Gui::child<ColorSwatch>(w, TableWizard::BorderColorSwatch)->color().name();
            // With no queued answer, the background colour dialog counts as cancelled and the box
            // stays empty.
            ui().colorAnswers.clear();
            QTest::mouseClick(Gui::child<ColorSwatch>(w, TableWizard::BackgroundColorSwatch), Qt::LeftButton);   // cancelled
            seen << Gui::child<QLineEdit>(w, TableWizard::BackgroundColorBox)->text();
            Gui::child<QLineEdit>(w, TableWizard::BackgroundColorBox)->setFocus();
            type("FFFFCC");
            // Back and forth keeps the fields.
            click(Gui::child<QPushButton>(w, TableWizard::StepFourPreviousButton));
            // Going back to step 3 keeps the width "80%".
            seen << Gui::child<QLabel>(w, TableWizard::HeadingLabel)->text() + "/"
                        + Gui::child<QComboBox>(w, TableWizard::WidthBox)->currentText();
            click(Gui::child<QPushButton>(w, TableWizard::StepThreePreviousButton));
            click(Gui::child<QPushButton>(w, TableWizard::StepTwoPreviousButton));
            // Back on step 1 the focus is Text9, and the rows box still holds "3".
            seen << Gui::child<QLabel>(w, TableWizard::HeadingLabel)->text() + "/" + QApplication::focusWidget()->objectName() + "/"
                        + Gui::child<QLineEdit>(w, TableWizard::RowsBox)->text();
            click(Gui::child<QPushButton>(w, TableWizard::StepOneNextButton));
            click(Gui::child<QPushButton>(w, TableWizard::StepTwoNextButton));
            click(Gui::child<QPushButton>(w, TableWizard::StepThreeNextButton));
            click(Gui::child<QPushButton>(w, TableWizard::FinishButton));
            return w.result();
        });
        // The grid editor just closes, so openWizard can return.
        ui().onDialog(TableGridEditor::WindowName, [](QDialog& dialog) { return dialog.result(); });
        tables.openWizard();
        QCOMPARE(seen, (QStringList{"Step 2/The following properties are optional./Text1", "0", "1", "off",
                                    "Above the table", "0", "Step 3/Combo3", "Step 4/Text4",
                                    "000080/Text5/#000080", "", "Step 3/80%", "Step 1/Text9/3"}));
        // Border size 2 from step 2, plus the colours from step 4 and the width from step 3, all
        // reach the model.
        QCOMPARE(tableModel.TableBorder, QString(" BORDER=\"2\""));
        QCOMPARE(tableModel.TableBorderColor, QString(" BORDERCOLOR=\"#000080\""));
        QCOMPARE(tableModel.TableBgColor, QString(" BGCOLOR=\"#FFFFCC\""));
        QCOMPARE(tableModel.TableWidth, QString(" WIDTH=\"80%\""));
        // After the caption was retyped, the finish writes ALIGN="Top".
        QCOMPARE(tableModel.TableCaption, kCrLf + "<CAPTION ALIGN=\"Top\">Sales</CAPTION>");
    }

    void finishingOpensTheGrid()
    {
        tables.start();
        QStringList rowHeaders;
        QStringList colHeaders;
        int rows = 0;
        int cols = 0;
        int gridRows = 0;
        int gridCols = 0;
        // designTable runs the wizard with these counts and hands the open grid editor to the
        // callback.
        tables.designTable("3", "2", [&](TableGridEditor& grid) {
            rows = tableModel.TableRows;
            cols = tableModel.TableCols;
            // The grid has one more row and column than the counts; row 0 and column 0 hold the
            // headers.
            gridRows = cellGrid(grid)->Rows();
            gridCols = cellGrid(grid)->Cols();
            // Starting at 1 skips the corner cell, collecting header numbers 1..n.
            for (int i = 1; i < gridRows; ++i)
                rowHeaders << cellGrid(grid)->TextMatrix(i, 0);
            for (int j = 1; j < gridCols; ++j)
                colHeaders << cellGrid(grid)->TextMatrix(0, j);
            QCOMPARE(grid.windowTitle(), QString("Table Wizard"));
            // The grid takes the focus with its cursor on the first data cell (1, 1).
            QCOMPARE(QApplication::focusWidget(), cellGrid(grid));
            QCOMPARE(cellGrid(grid)->Row(), 1);
            QCOMPARE(cellGrid(grid)->Col(), 1);
            // The header row height and data column width are set in twips and converted to
            // pixels.
            QCOMPARE(cellGrid(grid)->rowHeight(0), TableGrid::TwipsToPixels(600));
            QCOMPARE(cellGrid(grid)->columnWidth(1), TableGrid::TwipsToPixels(2500));
        });
        QCOMPARE(ui().dialogsShown, (QStringList{DialogName::TableWizard, TableGridEditor::WindowName}));
        QCOMPARE(gridRows, 4);
        QCOMPARE(gridCols, 3);
        // While the grid is open, the model holds the typed counts, 3 and 2, not the grid's 4 and
        // 3.
        QCOMPARE(rows, 3);
        QCOMPARE(cols, 2);
        QCOMPARE(rowHeaders, (QStringList{"1", "2", "3"}));
        QCOMPARE(colHeaders, (QStringList{"1", "2"}));
        // The counts keep the real size after the grid editor has closed.
        QCOMPARE(tableModel.TableRows, 3);
    }

    void cancelOpensNothing()
    {
        tables.start();
        // Values set before the wizard opens, to see which ones the opening resets.
        tableModel.TableBgColor = " BGCOLOR=\"#FF0000\"";
        tableModel.TableWidth = " WIDTH=\"5\"";
        ui().onDialog(DialogName::TableWizard, [](QDialog& dialog) {
            auto& wizard = static_cast<TableWizard&>(dialog);
            activate(wizard);
            type("3");
            click(Gui::child<QPushButton>(wizard, TableWizard::StepOneNextButton));
            // Index 1 is the Cancel button on step 2, reached after step 1 accepted "3".
            click(Gui::child<QPushButton>(wizard, TableWizard::StepCancelButton(1)));
            return wizard.result();
        });
        tables.openWizard();
        // Cancelling shows no grid editor.
        QCOMPARE(ui().dialogsShown, QStringList{DialogName::TableWizard});
        // The opening emptied the colours; the rest stays for nobody to read.
        QCOMPARE(tableModel.TableBgColor, QString());
        QCOMPARE(tableModel.TableWidth, QString(" WIDTH=\"5\""));
    }

    void onePageForm()
    {
        tables.start();
        // Turning this setting off makes the wizard show the one-page form instead of the four
        // steps.
        Settings::Save("Miscellaneous", "BeginnerTableWizard", "off");
        QStringList seen;
        int gridRows = 0;
        ui().onDialog(DialogName::TableWizard, [&](QDialog& dialog) {
            auto& w = static_cast<TableWizard&>(dialog);
            activate(w);
            // "00" means not four-step and heading band hidden; the focus starts in the rows box.
            seen << QString::number(w.IsFourStep()) + QString::number(Gui::child<QWidget>(w, TableWizard::HeadingBand)->isVisible())
                        + QApplication::focusWidget()->objectName();
            // Border size, top alignment and border colour start disabled; only the background
            // colour box is on ("0001").
            seen << QString::number(Gui::child<QLineEdit>(w, TableWizard::FormBorderSizeBox)->isEnabled())
                        + QString::number(Gui::child<QRadioButton>(w, TableWizard::FormAlignTopOption)->isEnabled())
                        + QString::number(Gui::child<QLineEdit>(w, TableWizard::FormBorderColorBox)->isEnabled())
                        + QString::number(Gui::child<QLineEdit>(w, TableWizard::FormBackgroundColorBox)->isEnabled());
            // Typing "150" raises the range message and leaves "100" in the box.
            type("150");
            seen << Gui::child<QLineEdit>(w, TableWizard::FormRowsBox)->text();
            // Continue refuses 100 as over the maximum of 50 and puts the focus back in rows.
            click(Gui::child<QPushButton>(w, TableWizard::ContinueButton));
            seen << QApplication::focusWidget()->objectName();
            Gui::child<QLineEdit>(w, TableWizard::FormRowsBox)->selectAll();
            type("2");
            Gui::child<QLineEdit>(w, TableWizard::FormColumnsBox)->setFocus();
            type("3");
            // Ticking Border moves the focus to the border size box and enables the border colour
            // box and its swatch ("11").
            click(Gui::child<QCheckBox>(w, TableWizard::FormBorderCheck));
            seen << QApplication::focusWidget()->objectName()
                        + QString::number(Gui::child<QLineEdit>(w, TableWizard::FormBorderColorBox)->isEnabled())
                        + QString::number(Gui::child<ColorSwatch>(w, TableWizard::FormBorderColorSwatch)->isEnabled());
            Gui::child<QLineEdit>(w, TableWizard::FormCaptionBox)->setFocus();
            type("Cap");
            // A caption enables the alignment options.
            seen << QString::number(Gui::child<QRadioButton>(w, TableWizard::FormAlignTopOption)->isEnabled());
            click(Gui::child<QRadioButton>(w, TableWizard::FormAlignBottomOption));
            click(Gui::child<QPushButton>(w, TableWizard::ContinueButton));
            return w.result();
        });
        ui().onDialog(TableGridEditor::WindowName, [&](QDialog& dialog) {
            // Rows "2" give a grid of 3 rows, one of them the header row.
            gridRows = cellGrid(dialog)->Rows();
            return dialog.result();
        });
        tables.openWizard();
        QCOMPARE(seen, (QStringList{QString("00") + TableWizard::FormRowsBox, "0001", "100", TableWizard::FormRowsBox,
                                    QString(TableWizard::FormBorderSizeBox) + "11", "1"}));
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages[0].prompt, QString("Enter a number between 1 and 100 for the number of table rows."));
        QCOMPARE(ui().messages[1].prompt, QString("The maximum number of table rows is 50."));
        QCOMPARE(gridRows, 3);
        QCOMPARE(tableModel.TableCols, 3);
        // Border ticked with no size, so the fragment is a bare BORDER.
        QCOMPARE(tableModel.TableBorder, QString(" BORDER"));
        QCOMPARE(tableModel.TableCaption, kCrLf + "<CAPTION ALIGN=\"Bottom\">Cap</CAPTION>");
    }

    // Access keys on the later steps and the one-page form: Alt+H presses
    // Help and Alt+P Previous, as no field caption shares their letters.
    void accessKeys_data()
    {
        // Columns: the BeginnerTableWizard setting, the step to reach, the key pressed with Alt,
        // and the expected result (help, a heading, or Align Bottom chosen).
        QTest::addColumn<QString>("wizard");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("step 3, Alt+H") << "on" << 3 << int(Qt::Key_H) << "help";
        QTest::newRow("step 3, Alt+P") << "on" << 3 << int(Qt::Key_P) << "Step 2";
        QTest::newRow("step 4, Alt+H") << "on" << 4 << int(Qt::Key_H) << "help";
        QTest::newRow("one page, Alt+H") << "off" << 1 << int(Qt::Key_H) << "help";
        QTest::newRow("one page, Alt+M") << "off" << 1 << int(Qt::Key_M) << "Align Bottom";
    }
    void accessKeys()
    {
        QFETCH(QString, wizard);
        QFETCH(int, step);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        tables.start();
        Settings::Save("Miscellaneous", "BeginnerTableWizard", wizard);
        // Returns the topic of a HelpWindow under the session window, or -1 when none is open.
        const auto helpShown = [this] {
            auto* help = tables.session.window->findChild<HelpWindow*>();
            return help ? help->Topic() : -1;
        };
        QString seen;
        ui().onDialog(DialogName::TableWizard, [&](QDialog& dialog) {
            auto& w = static_cast<TableWizard&>(dialog);
            activate(w);
            // Steps 2 and up need valid counts: rows, then Tab to columns, then one Next per step
            // passed.
            if (step > 1) {
                type("2");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                type("2");
                QPushButton* const next[] = {Gui::child<QPushButton>(w, TableWizard::StepOneNextButton),
                                             Gui::child<QPushButton>(w, TableWizard::StepTwoNextButton),
                                             Gui::child<QPushButton>(w, TableWizard::StepThreeNextButton)};
                for (int i = 0; i < step - 1; ++i) {
                    // Before leaving step 2, a border size is chosen so the step-4 border colours
                    // are enabled.
                    if (i == 1)
                        chooseItem(Gui::child<QComboBox>(w, TableWizard::BorderSizeBox),
                                   "2");   // the border colours of step 4 come on
                    click(next[i]);
                }
            }
            if (outcome == "Align Bottom") {
                // The one-page alignment options stay disabled until a caption is typed.
                Gui::child<QLineEdit>(w, TableWizard::FormCaptionBox)->setFocus();
                type("Cap");   // a caption brings the alignment choices on
            }
            // The help window opened should show the dialog's own HelpContextID topic.
            const int topic = w.property("HelpContextID").toInt();
            // A button's access key clicks it a moment later.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
            // Waits up to 5000 ms because the access key clicks its button only after a moment.
            if (outcome == "help")
                seen = QTest::qWaitFor([&] { return helpShown() == topic; }, 5000) ? "help" : "no help";
            else if (outcome == "Align Bottom")
                seen = QTest::qWaitFor([&] { return Gui::child<QRadioButton>(w, TableWizard::FormAlignBottomOption)->isChecked(); }, 5000)
                           ? outcome
                           : "not chosen";
            else
                seen = QTest::qWaitFor([&] { return Gui::child<QLabel>(w, TableWizard::HeadingLabel)->text() == outcome; }, 5000)
                           ? outcome
                           : Gui::child<QLabel>(w, TableWizard::HeadingLabel)->text();
            // Rejected closes the wizard without the grid editor, so no grid handler is needed.
            return int(QDialog::Rejected);
        });
        tables.openWizard();
        QCOMPARE(seen, outcome);
    }

    // The one-page form by keys: Tab walks the left column top to bottom,
    // the border box before the spacing, then the caption; Enter continues.
    void onePageFormByKeys()
    {
        tables.start();
        Settings::Save("Miscellaneous", "BeginnerTableWizard", "off");
        QStringList walked;
        ui().onDialog(DialogName::TableWizard, [&](QDialog& dialog) {
            activate(dialog);
            // Presses Tab, then records which control took the focus.
            const auto next = [&walked] {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walked << Gui::focusedControlName();
            };
            type("2");
            next();
            type("3");
            next();
            // Space ticks Border, which also moves the focus to the size box; that move is
            // recorded directly.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);   // Border: the focus moves to its size
            walked << Gui::focusedControlName();
            type("1");
            next();
            type("4");
            next();
            type("5");
            next();
            type("80%");
            // The height is left empty; the second Tab reaches the caption.
            next();
            next();
            type("Cap");
            // Enter acts as Continue and opens the grid editor.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return dialog.result();
        });
        ui().onDialog(TableGridEditor::WindowName, [](QDialog& dialog) { return dialog.result(); });
        tables.openWizard();
        QCOMPARE(walked, (QStringList{TableWizard::FormColumnsBox, TableWizard::FormBorderCheck, TableWizard::FormBorderSizeBox,
                                      TableWizard::FormSpacingBox, TableWizard::FormPaddingBox, TableWizard::FormWidthBox,
                                      TableWizard::FormHeightBox, TableWizard::FormCaptionBox}));
        QCOMPARE(ui().dialogsShown, (QStringList{DialogName::TableWizard, TableGridEditor::WindowName}));
        QCOMPARE(tableModel.TableRows, 2);
        QCOMPARE(tableModel.TableCols, 3);
        // Under upper tag case the typed spacing and padding give upper-case fragments.
        QCOMPARE(tableModel.TableCellSpacing, QString(" CELLSPACING=\"4\""));
        QCOMPARE(tableModel.TableCellPadding, QString(" CELLPADDING=\"5\""));
        QCOMPARE(tableModel.TableWidth, QString(" WIDTH=\"80%\""));
        // No alignment option was chosen, so the caption has no ALIGN.
        QCOMPARE(tableModel.TableCaption, kCrLf + "<CAPTION>Cap</CAPTION>");
    }
};

CORVANE_TEST_MAIN(TestTableWizard)
#include "test_tablewizard.moc"
