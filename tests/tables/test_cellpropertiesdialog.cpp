// The grid editor's properties dialog, Done and Preview, on the user's path:
// Insert > Table > Table Wizard, the grid, "Table & Cells..." or the
// right-click "Cell Properties...", OK, then Done into the document.

#include "TableSession.h"
#include "TestDesktop.h"

#include "core/Folders.h"
#include "core/Preferences.h"
#include "mainwindow/HelpWindow.h"
#include "tables/ConvertTextDialog.h"
#include "core/UpDown.h"
#include "core/ColorSwatch.h"
#include "tables/TableMarkup.h"
#include "tables/CellPropertiesDialog.h"
#include "core/MenuItemNames.h"

#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

namespace {
// The exact prompts the dialog shows; tests compare the last recorded message against them word
// for word.
const QString kValidity = QStringLiteral("Enter a number between 1 and 100 for the number of table rows or columns.");
const QString kSpan =
    QStringLiteral("Row or column span cannot be larger than the total number of rows or columns in the table.");

// Opens the properties dialog from the toolbar; the handler drives it.
void changeProperties(TableGridEditor& table, std::function<void(CellPropertiesDialog&)> body)
{
    // Registered before the toolbar click, so it is in place when the dialog is shown; its return
    // value becomes the dialog's result, -1 if the dialog never became active.
    ui().onDialog(CellPropertiesDialog::WindowName, [body = std::move(body)](QDialog& dialog) {
        auto& change = static_cast<CellPropertiesDialog&>(dialog);
        if (!activate(change))
            return -1;
        body(change);
        return change.result();
    });
    clickButton(table, "ChangeSize");
}

void showSizePage(CellPropertiesDialog& change)
{
    QTabBar* tabs = Gui::child<QTabWidget>(change, CellPropertiesDialog::Tabs)->tabBar();
    // Tab index 1, the second tab, holds the rows and columns boxes that the tests type into
    // afterwards.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
}

// Replaces a box's text as a user does: focus, select all, type (or delete).
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // With no text, select-all then Delete empties the box, since typing nothing would leave the
    // old text selected.
    if (text.isEmpty())
        pressKey(Qt::Key_Delete);
    type(text);
}

// Types the texts cell by cell, row by row, from (1, 1).
void fillCells(TableGridEditor& table, const QStringList& rows)
{
    // The first click gives the grid the focus; setCurrent then puts each row's first cell current
    // so Tab walks across it. Example: {"a|b", "c|d"} types a, Tab, b on row 1, then c, Tab, d on
    // row 2.
    clickCell(*cellGrid(table), 1, 1);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split('|');
        cellGrid(table)->setCurrent(r + 1, 1);
        for (int c = 0; c < cells.size(); ++c) {
            if (c > 0)
                pressKey(Qt::Key_Tab);
            type(cells[c]);
        }
    }
}
} // namespace

class TestCellPropertiesDialog : public QObject {
    Q_OBJECT
    TableSession tables;

    TextControl* document(const QString& text, int selStart, int selLength)
    {
        TextControl* box = tables.start().textControl();
        box->setText(text);
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        return box;
    }

private slots:
    void blockAlignmentThenDone()
    {
        // The selection is the "x" between <P> and </P> (start 3, length 1), so Done replaces it
        // with the table.
        TextControl* box = document("<P>x</P>", 3, 1);
        QStringList seen;
        tables.designTable("3", "2", [&](TableGridEditor& t) {
            fillCells(t, {"a|b", "c|d", "e|f"});
            clickCell(*cellGrid(t), 1, 1);
            // Shift-click extends the block from (1, 1) to (2, 2): the four cells of the first two
            // rows.
            clickCell(*cellGrid(t), 2, 2, Qt::ShiftModifier);
            changeProperties(t, [&](CellPropertiesDialog& c) {
                // For a block the row span and horizontal alignment boxes both open empty, so they
                // add nothing between the bars; the size boxes show 3x2.
                seen << c.windowTitle() + "|" + QApplication::focusWidget()->objectName() + "|"
                            + Gui::child<QLineEdit>(c, CellPropertiesDialog::RowSpanBox)->text()
                            + Gui::child<QComboBox>(c, CellPropertiesDialog::HorizontalAlignBox)->currentText() + "|"
                            + Gui::child<QLineEdit>(c, CellPropertiesDialog::RowsBox)->text() + "x"
                            + Gui::child<QLineEdit>(c, CellPropertiesDialog::ColumnsBox)->text();
                // The border colour box is enabled ("1").
                seen << QString::number(Gui::child<QLineEdit>(c, CellPropertiesDialog::BorderColorBox)->isEnabled());
                chooseItem(Gui::child<QComboBox>(c, CellPropertiesDialog::HorizontalAlignBox), "Center");
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
            });
            QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::DoneButton), Qt::LeftButton);
            // After Done the editor is hidden ("0").
            seen << QString::number(t.isVisible());
        });
        QCOMPARE(seen, (QStringList{"Change Table properties|txtRowSpan||3x2", "1", "0"}));
        const QString table = "<TABLE BORDER=\"0\">\r\n"
                              "\t<TR>\r\n\t\t<TD ALIGN=\"Center\">a</TD>\r\n\t\t<TD ALIGN=\"Center\">b</TD></TR>\r\n"
                              "\t<TR>\r\n\t\t<TD ALIGN=\"Center\">c</TD>\r\n\t\t<TD ALIGN=\"Center\">d</TD></TR>\r\n"
                              "\t<TR>\r\n\t\t<TD>e</TD>\r\n\t\t<TD>f</TD></TR>\r\n</TABLE>";
        // Only the block's four cells get ALIGN="Center"; row 3 keeps plain TD cells, and three
        // CRLFs follow the table before the closing </P>.
        QCOMPARE(box->Text(), "<P>" + table + "\r\n\r\n\r\n</P>");
        // The caret lands just after the table: 3 for "<P>" plus the table's length.
        QCOMPARE(box->SelStart(), 3 + int(table.size()));
        QCOMPARE(box->window()->focusWidget(), box);
        // One Undo brings back the original text, so the insertion is a single undo step.
        box->Undo();
        QCOMPARE(box->Text(), QString("<P>x</P>"));
    }

    void designedTableInLowerCase()
    {
        TextControl* box = document("", 0, 0);
        // TagCase 0 writes tags and attributes in lower case, and the font name is lowered too, as
        // "courier new" in the expected text shows.
        prefs.TagCase = 0;
        tables.designTable(
            "2", "1",
            [&](TableGridEditor& t) {
                fillCells(t, {"Item", "Tea"});
                clickCell(*cellGrid(t), 1, 1);
                // Header turns cell (1, 1) into a th cell.
                clickButton(t, "Header");
                clickCell(*cellGrid(t), 2, 1);
                chooseItem(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox), "Courier New");
                QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::DoneButton), Qt::LeftButton);
            },
            [](TableWizard& w) {
                // Runs after step 1's Next; the caption typed here comes out as a caption element
                // aligned to the top.
                Gui::child<QLineEdit>(w, TableWizard::CaptionBox)->setFocus();
                type("Prices");
            });
        QCOMPARE(box->Text(), QString("<table border=\"0\">\r\n<caption align=\"top\">Prices</caption>\r\n"
                                      "\t<tr>\r\n\t\t<th>Item</th></tr>\r\n"
                                      "\t<tr>\r\n\t\t<td><font face=\"courier new\">Tea</font></td></tr>\r\n"
                                      "</table>\r\n\r\n"));
    }

    void clickedEmptySpanBoxEmptiesTheBlock()
    {
        tables.start();
        QStringList spans;
        tables.designTable("3", "3", [&](TableGridEditor& t) {
            clickCell(*cellGrid(t), 1, 1);
            changeProperties(t, [](CellPropertiesDialog& c) {
                type("2");   // row span, where the focus is
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::ColumnSpanBox), "3");
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
            });
            clickCell(*cellGrid(t), 2, 1);
            changeProperties(t, [](CellPropertiesDialog& c) {
                // The up arrow on the empty row span box of (2, 1) gives 1, as "23|1" later shows.
                QTest::mouseClick(Gui::child<UpDown>(c, CellPropertiesDialog::RowSpanUpDown)->findChild<QWidget*>("up"), Qt::LeftButton);
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
            });
            // Spans are kept as strings: "23|1" means (1, 1) spans 2 rows and 3 columns, and (2,
            // 1) spans 1 row.
            spans << tableModel.CellRowSpan(1, 1) + tableModel.CellColSpan(1, 1) + "|" + tableModel.CellRowSpan(2, 1);
            // A stored span shows when one cell is selected.
            clickCell(*cellGrid(t), 1, 1);
            changeProperties(t, [&](CellPropertiesDialog& c) {
                // Expected "231": the boxes show 2 and 3, and Changed(RowSpan) already reads 1 at
                // opening, before any edit.
                spans << Gui::child<QLineEdit>(c, CellPropertiesDialog::RowSpanBox)->text() + Gui::child<QLineEdit>(c, CellPropertiesDialog::ColumnSpanBox)->text()
                             + QString::number(c.Changed(CellPropertiesDialog::RowSpan));
                // Cancel leaves the model as it was.
                c.reject();
            });
            // A block: a click into the empty row span box, then OK.
            clickCell(*cellGrid(t), 2, 1, Qt::ShiftModifier);
            changeProperties(t, [&](CellPropertiesDialog& c) {
                // For a block the box opens empty and Changed reads 0 ("|0").
                spans << Gui::child<QLineEdit>(c, CellPropertiesDialog::RowSpanBox)->text() + "|"
                             + QString::number(c.Changed(CellPropertiesDialog::RowSpan));
                // A bare click into the empty box, with no typing, is enough for OK to write an
                // empty row span to both cells of the block; the column span of (1, 1) stays 3
                // ("||3").
                QTest::mouseClick(Gui::child<QLineEdit>(c, CellPropertiesDialog::RowSpanBox), Qt::LeftButton);
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
            });
            spans << tableModel.CellRowSpan(1, 1) + "|" + tableModel.CellRowSpan(2, 1) + "|" + tableModel.CellColSpan(1, 1);
        });
        QCOMPARE(spans, (QStringList{"23|1", "231", "|0", "||3"}));
    }

    void shrinkingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rows");
        // Yes keeps the shrink to 3 rows; No keeps all 5.
        QTest::newRow("Yes") << int(MbYes) << 3;
        QTest::newRow("No") << int(MbNo) << 5;
    }
    void shrinkingAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, rows);
        tables.start();
        QString shown;
        int gridRows = 0;
        QStringList headers;
        tables.designTable("5", "2", [&](TableGridEditor& t) {
            fillCells(t, {"a", "b", "c", "d", "e"});
            changeProperties(t, [&](CellPropertiesDialog& c) {
                showSizePage(c);
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::RowsBox), "3");
                // The answer is queued before OK, because OK asks the Yes/No question.
                ui().answerMessage(answer);
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
                // Read after OK: on No the rows box is back at 5.
                shown = Gui::child<QLineEdit>(c, CellPropertiesDialog::RowsBox)->text() + "x" + Gui::child<QLineEdit>(c, CellPropertiesDialog::ColumnsBox)->text();
            });
            // Row 0 is the header row, so the grid has rows + 1 rows; column 0 holds the row
            // numbers, giving "1a" for row 1.
            gridRows = cellGrid(t)->Rows();
            for (int i = 1; i < gridRows; ++i)
                headers << cellGrid(t)->TextMatrix(i, 0) + cellGrid(t)->TextMatrix(i, 1);
        });
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().messages[0].prompt,
                 QString("The specified number of rows is smaller than the existing number of table rows.\r\n"
                         "If you continue, you will lose the data contained in the removed rows.\r\n\r\n"
                         "Do you wish to continue?"));
        QCOMPARE(ui().messages[0].style, int(MbYesNo));
        QCOMPARE(shown, QString::number(rows) + "x2");
        QCOMPARE(gridRows, rows + 1);
        QCOMPARE(tableModel.TableRows, rows);
        QCOMPARE(headers, (QStringList{"1a", "2b", "3c", "4d", "5e"}).mid(0, rows));
    }

    void refusedCounts_data()
    {
        QTest::addColumn<QString>("count");
        // Each is either outside 1 to 100 or not a number at all.
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("abc") << "abc";
        QTest::newRow("-2") << "-2";
        QTest::newRow("101") << "101";
    }
    void refusedCounts()
    {
        QFETCH(QString, count);
        tables.start();
        QString shown;
        bool closed = false;
        tables.designTable("3", "2", [&](TableGridEditor& t) {
            changeProperties(t, [&](CellPropertiesDialog& c) {
                // The colour is typed first: a refused count must not drop the other page's edit,
                // and the background is still stored.
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::BackgroundColorBox), "FF0000");
                showSizePage(c);
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::ColumnsBox), count);
                // OK with a refused count shows the validity message once and still closes the
                // dialog; the columns box reads 2 again, and the table keeps 2 columns.
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
                shown = Gui::child<QLineEdit>(c, CellPropertiesDialog::RowsBox)->text() + "x" + Gui::child<QLineEdit>(c, CellPropertiesDialog::ColumnsBox)->text();
                closed = !c.isVisible();
            });
            // Cols() counts the row-number column too: 2 table columns plus 1 make 3.
            QCOMPARE(cellGrid(t)->Cols(), 3);
            QCOMPARE(tableModel.CellBgColor(1, 1), QString("FF0000"));
        });
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(), kValidity);
        QCOMPARE(shown, QString("3x2"));
        QVERIFY(closed);
        QCOMPARE(tableModel.TableCols, 2);
    }

    void spanLargerThanTheTable()
    {
        tables.start();
        QStringList seen;
        tables.designTable("3", "2", [&](TableGridEditor& t) {
            changeProperties(t, [&](CellPropertiesDialog& c) {
                // The 4 goes into the row span box, where the focus starts, though the table has
                // only 3 rows.
                type("4");
                showSizePage(c);
                // OK refuses the span: the dialog stays open, turns back to tab 0, focuses the row
                // span box and stores nothing ("1|0|txtRowSpan|").
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
                seen << QString::number(c.isVisible()) + "|"
                            + QString::number(Gui::child<QTabWidget>(c, CellPropertiesDialog::Tabs)->currentIndex()) + "|"
                            + QApplication::focusWidget()->objectName() + "|" + tableModel.CellRowSpan(1, 1);
                showSizePage(c);
                // Going back to the size page puts the focus on the rows box.
                seen << QApplication::focusWidget()->objectName();
                // With 4 rows the span of 4 fits, so this OK closes the dialog and stores both,
                // giving "4|4|4" with the new row numbered 4.
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::RowsBox), "4");
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
                seen << QString::number(c.isVisible());
            });
            seen << QString::number(tableModel.TableRows) + "|" + tableModel.CellRowSpan(1, 1) + "|"
                        + cellGrid(t)->TextMatrix(4, 0);
        });
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(), kSpan);
        QCOMPARE(seen, (QStringList{"1|0|txtRowSpan|", CellPropertiesDialog::RowsBox, "0", "4|4|4"}));
    }

    void growingWritesTheBlockChosenAtOpening()
    {
        TextControl* box = document("", 0, 0);
        tables.designTable("2", "2", [&](TableGridEditor& t) {
            clickCell(*cellGrid(t), 1, 2);
            // The block is column 2 of rows 1 and 2.
            clickCell(*cellGrid(t), 2, 2, Qt::ShiftModifier);
            changeProperties(t, [&](CellPropertiesDialog& c) {
                chooseItem(Gui::child<QComboBox>(c, CellPropertiesDialog::VerticalAlignBox), "Bottom");
                showSizePage(c);
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::RowsBox), "3");
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
            });
            // After the resize the current cell is back at (1, 1), yet the bottom alignment goes
            // to the block chosen when the dialog opened: column 2 of rows 1 and 2, with the new
            // row 3 plain.
            QCOMPARE(cellGrid(t)->Row(), 1);
            QCOMPARE(cellGrid(t)->Col(), 1);
            QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::DoneButton), Qt::LeftButton);
        });
        QCOMPARE(box->Text(), QString("<TABLE BORDER=\"0\">\r\n"
                                      "\t<TR>\r\n\t\t<TD></TD>\r\n\t\t<TD VALIGN=\"Bottom\"></TD></TR>\r\n"
                                      "\t<TR>\r\n\t\t<TD></TD>\r\n\t\t<TD VALIGN=\"Bottom\"></TD></TR>\r\n"
                                      "\t<TR>\r\n\t\t<TD></TD>\r\n\t\t<TD></TD></TR>\r\n</TABLE>\r\n\r\n\r\n"));
    }

    // Alt+H presses Help: the alignment caption no longer shares its letter.
    void altHOpensTheHelp()
    {
        document("", 0, 0);
        bool shown = false;
        tables.designTable("2", "2", [&](TableGridEditor& t) {
            changeProperties(t, [&](CellPropertiesDialog& c) {
                // The dialog's help topic comes from its HelpContextID property; Alt+H must bring
                // up a help window on that topic within 5 seconds.
                const int topic = c.property("HelpContextID").toInt();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
                shown = QTest::qWaitFor(
                    [&] {
                        auto* help = tables.session.window->findChild<HelpWindow*>();
                        return help && help->Topic() == topic;
                    },
                    5000);
            });
        });
        QVERIFY(shown);
    }

    void contextMenuOpensTheProperties()
    {
        tables.start();
        QStringList seen;
        tables.designTable("2", "2", [&](TableGridEditor& t) {
            clickCell(*cellGrid(t), 1, 1);
            clickCell(*cellGrid(t), 2, 2, Qt::ShiftModifier);
            // A right-click on (1, 2), inside the block, opens the context menu whose first item
            // is Cell Properties.
            QTest::mouseClick(cellGrid(t)->viewport(), Qt::RightButton, {}, cellCenter(*cellGrid(t), 1, 2));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* item = menu->actions().value(0);
            QCOMPARE(item->text(), QString("Cell Properties..."));
            // Registered while the menu is open and before its item is clicked; this handler
            // returns the result itself.
            ui().onDialog(CellPropertiesDialog::WindowName, [&](QDialog& dialog) {
                auto& c = static_cast<CellPropertiesDialog&>(dialog);
                activate(c);
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::BackgroundColorBox), "00ff00");
                // Typed hex updates the swatch at once; emptying the box turns it to #c0c0c0.
                seen << Gui::child<ColorSwatch>(c, CellPropertiesDialog::BackgroundColorSwatch)->color().name();
                typeInto(Gui::child<QLineEdit>(c, CellPropertiesDialog::BackgroundColorBox), "");
                seen << Gui::child<ColorSwatch>(c, CellPropertiesDialog::BackgroundColorSwatch)->color().name();
                // The colour the scripted picker returns when the swatch is clicked; it comes back
                // into the box as upper-case hex without "#", with the focus on the box.
                ui().answerColor(QColor(0xAB, 0xCD, 0xEF));
                QTest::mouseClick(Gui::child<ColorSwatch>(c, CellPropertiesDialog::BackgroundColorSwatch), Qt::LeftButton);
                seen << Gui::child<QLineEdit>(c, CellPropertiesDialog::BackgroundColorBox)->text() + "|"
                            + QApplication::focusWidget()->objectName();
                click(Gui::child<QPushButton>(c, CellPropertiesDialog::OkButton));
                return c.result();
            });
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            int colored = 0;
            for (int r = 1; r <= 2; ++r)
                for (int col = 1; col <= 2; ++col)
                    colored += tableModel.CellBgColor(r, col) == "ABCDEF";
            // All four cells of the block get the colour, and the dialog is shown only once.
            seen << QString::number(colored);
        });
        QCOMPARE(ui().dialogsShown.count(CellPropertiesDialog::WindowName), 1);
        QCOMPARE(seen, (QStringList{"#00ff00", "#c0c0c0", "ABCDEF|txtBackgroundColor", "4"}));
    }

    void previewTwice()
    {
        const TestDesktop desktop;   // with a default browser
        tables.start();
        // The preview is written into the per-user data folder, and the test checks it is not
        // under the program folder.
        const QString path = UserDataPath(kTablePreviewFile);
        QStringList pages;
        bool open = false;
        tables.designTable("1", "2", [&](TableGridEditor& t) {
            // The second cell's "<b>&" goes into the page as it stands, with no escaping, as the
            // expected page shows.
            fillCells(t, {"one|<b>&"});
            clickButton(t, "Preview");
            pages << QString::fromUtf8(readBytes(path));
            clickCell(*cellGrid(t), 1, 1);
            // Typing goes to the focused widget, so the grid is focused before "two" replaces the
            // text of (1, 1).
            cellGrid(t)->setFocus();
            type("two");
            clickButton(t, "Preview");
            pages << QString::fromUtf8(readBytes(path));
            // Preview leaves the editor open.
            open = t.isVisible();
        });
        QVERIFY(open);
        QCOMPARE(pages[0], QString("<TABLE BORDER=\"0\">\r\n\t<TR>\r\n\t\t<TD>one</TD>\r\n\t\t<TD><b>&</TD>\r\n</TR>\r\n"
                                   "</TABLE>\r\n"));
        QCOMPARE(pages[1], QString(pages[0]).replace("one", "two"));
        // Each Preview opens the same file URL, once apiece.
        QCOMPARE(ui().openedUrls, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        QVERIFY(!path.startsWith(ProgramFolder()));
    }

    // Help opens each window's own page.
    void helpPages()
    {
        tables.start();
        QList<int> topics;
        // Records the topic of the visible help window, or -1 if none is visible, and checks that
        // the topic has a page file of its own, different from topic 0's.
        auto help = [this, &topics] {
            auto* window = tables.session.window->findChild<HelpWindow*>();
            topics << (window && window->isVisible() ? window->Topic() : -1);
            QVERIFY(QFileInfo::exists(HelpWindow::PageFor(topics.last())));
            QVERIFY(HelpWindow::PageFor(topics.last()) != HelpWindow::PageFor(0));
        };
        tables.designTable(
            "1", "1",
            [&](TableGridEditor& t) {
                QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::HelpButton), Qt::LeftButton);
                help();
                changeProperties(t, [&](CellPropertiesDialog& c) {
                    QTest::mouseClick(c.findChild<QPushButton*>(CellPropertiesDialog::HelpButton), Qt::LeftButton);
                    help();
                });
            },
            [&](TableWizard& w) {
                QTest::mouseClick(w.findChild<QPushButton*>(TableWizard::StepHelpButton(1)), Qt::LeftButton);
                help();
            });
        // The convert-text handler's 0 becomes that dialog's result.
        ui().onDialog(DialogName::ConvertText, [&](QDialog& dialog) {
            QTest::mouseClick(Gui::child<QPushButton>(dialog, ConvertTextDialog::HelpButton), Qt::LeftButton);
            help();
            return 0;
        });
        tables.session.active()->Action(MenuItem::ConvertToListOrTable)->trigger();
        // The topics come in the order the windows open: wizard, grid editor, properties dialog,
        // then the convert-text dialog.
        QCOMPARE(topics, (QList<int>{701, 702, 703, 704}));
    }

    void doneWithoutADocument()
    {
        tables.start();
        bool closed = false;
        tables.designTable("1", "1", [&](TableGridEditor& t) {
            type("x");
            // The document window is closed and its deferred deletion run at once, so Done finds
            // no active document; the editor must still close.
            tables.session.active()->closeWindow();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::DoneButton), Qt::LeftButton);
            closed = !t.isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!tables.session.active());
    }
};

// The environment is built before the application object, with the offscreen platform unless one
// is already set.
CORVANE_TEST_MAIN(TestCellPropertiesDialog)
#include "test_cellpropertiesdialog.moc"
