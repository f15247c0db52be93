// The grid table editor, reached through the table wizard: typing into cells,
// moving with Enter and Tab, the font, colour and header tools on one cell
// or a block, images, the size bars, and the per-cell attributes emptied
// when it closes.

#include "GuiDriver.h"
#include "TableSession.h"

#include "core/CommonDialog.h"
#include "core/Preferences.h"
#include "editor/DocumentFiles.h"
#include "core/ColorSwatch.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// Scans rows and columns 0 through 100 of the global tableModel. It returns false at the first
// non-empty string in any of the listed attribute grids, or the first header flag other than
// NotSet.
bool allCellsEmpty()
{
    for (int r = 0; r < 101; ++r)
        for (int c = 0; c < 101; ++c) {
            const TableModel& m = tableModel;
            for (const CellGrid<QString>* grid :
                 {&m.CellRowSpan, &m.CellColSpan, &m.CellAlign, &m.CellVAlign, &m.CellBgColor, &m.CellBorderColor,
                  &m.CellBorderColorLight, &m.CellBorderColorDark, &m.CellFontFace, &m.CellFontSize, &m.CellFontColor})
                if (!(*grid)(r, c).isEmpty())
                    return false;
            // The header flag is not a string grid, so it is checked on its own against NotSet.
            if (m.CellHeader(r, c) != HeaderFlag::NotSet)
                return false;
        }
    return true;
}
} // namespace

// Each test opens the grid editor with tables.designTable, giving row and column counts as
// strings, and drives it from the callback. Values gathered there are mostly compared after
// designTable returns.
class TestTableGridEditor : public QObject {
    Q_OBJECT
    TableSession tables;

private slots:
    // Runs before each test, so every test starts from a freshly started session document.
    void init() { tables.start(); }

    void typingIntoCells()
    {
        QStringList seen;
        tables.designTable("2", "2", [&](TableGridEditor& t) {
            // The grid has the focus: typing starts the cell.
            type("abc");
            // The typed "abc" is already in cell (1,1), and the focus has moved from the grid to
            // the cell text box, Text7.
            seen << cellGrid(t)->TextMatrix(1, 1) + "|" + QApplication::focusWidget()->objectName();
            // Return in the text box moves down to (2,1) and loads that cell's empty text into the
            // box.
            pressKey(Qt::Key_Return);
            seen << QString("%1,%2|%3")
                        .arg(cellGrid(t)->Row())
                        .arg(cellGrid(t)->Col())
                        .arg(Gui::child<QLineEdit>(t, TableGridEditor::CellTextBox)->text());
            // Back on the first cell through the grid: "x" replaces "abc".
            clickCell(*cellGrid(t), 1, 1);
            // Clicking a cell loads its text with the caret at the end (3 for "abc") and puts the
            // focus in the text box.
            seen << Gui::child<QLineEdit>(t, TableGridEditor::CellTextBox)->text() + "|"
                        + QString::number(Gui::child<QLineEdit>(t, TableGridEditor::CellTextBox)->cursorPosition()) + "|"
                        + QApplication::focusWidget()->objectName();
            cellGrid(t)->setFocus();
            // A key typed in the grid replaces the whole cell text, leaving the caret after "x"
            // and the focus in the text box.
            type("x");
            seen << cellGrid(t)->TextMatrix(1, 1) + "|"
                        + QString::number(Gui::child<QLineEdit>(t, TableGridEditor::CellTextBox)->cursorPosition()) + "|"
                        + QApplication::focusWidget()->objectName();
            // Further typing happens in the text box, so it appends to "x" instead of replacing
            // it.
            type("yz");
            seen << cellGrid(t)->TextMatrix(1, 1);
            // Enter in the grid moves down without typing.
            cellGrid(t)->setFocus();
            pressKey(Qt::Key_Return);
            seen << QString("%1,%2|%3")
                        .arg(cellGrid(t)->Row())
                        .arg(cellGrid(t)->Col())
                        .arg(cellGrid(t)->TextMatrix(1, 1));
        });
        // In order: typing from the grid, Return in the box, the click, the replacing key, the
        // appended keys, and Return in the grid.
        QCOMPARE(seen, (QStringList{"abc|Text7", "2,1|", "abc|3|Text7", "x|1|Text7", "xyz", "2,1|xyz"}));
    }

    void enterAndTabStopAtTheLastRowAndColumn()
    {
        QStringList seen;
        tables.designTable("2", "3", [&](TableGridEditor& t) {
            type("a");
            pressKey(Qt::Key_Tab);
            type("b");
            pressKey(Qt::Key_Tab);
            type("c");
            pressKey(Qt::Key_Tab);   // the last column: stays
            seen << QString("%1,%2|%3")
                        .arg(cellGrid(t)->Row())
                        .arg(cellGrid(t)->Col())
                        .arg(Gui::child<QLineEdit>(t, TableGridEditor::CellTextBox)->text());
            // The first Return moves to row 2. The second finds no row below and stays, with a
            // single cell selected.
            pressKey(Qt::Key_Return);
            pressKey(Qt::Key_Return);   // the last row: stays
            const TableGrid::Block block = cellGrid(t)->Selection();
            seen << QString("%1,%2|%3").arg(cellGrid(t)->Row()).arg(cellGrid(t)->Col()).arg(block.single());
            // A block selected, then a key in the editor leaves one cell selected.
            clickCell(*cellGrid(t), 1, 1);
            // Shift-click extends the selection to the block (1,1)–(2,2), so single() reads 0.
            clickCell(*cellGrid(t), 2, 2, Qt::ShiftModifier);
            seen << QString::number(cellGrid(t)->Selection().single());
            Gui::child<QLineEdit>(t, TableGridEditor::CellTextBox)->setFocus();
            // A key typed in the text box collapses the block back to one cell.
            type("q");
            seen << QString::number(cellGrid(t)->Selection().single()) + "|"
                        + QApplication::focusWidget()->objectName();
            // Row 1 still reads "a", "b", "c", so "q" landed in none of its cells, and the editor
            // is still open.
            seen << cellGrid(t)->TextMatrix(1, 1) + cellGrid(t)->TextMatrix(1, 2) + cellGrid(t)->TextMatrix(1, 3) + "|"
                        + QString::number(t.isVisible());
        });
        QCOMPARE(seen, (QStringList{"1,3|c", "2,3|1", "0", "1|Text7", "abc|1"}));
    }

    void fontsForABlock()
    {
        int faces = 0;
        int colors = 0;
        int sizes = 0;
        QString firstCellColor;
        QStringList swatch;
        tables.designTable("3", "3", [&](TableGridEditor& t) {
            // The face box lists 12 fonts from Arial to Wingdings, and the size box has 7 entries.
            QCOMPARE(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox)->count(), 12);
            QCOMPARE(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox)->itemText(0), QString("Arial"));
            QCOMPARE(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox)->itemText(6), QString("MS Sans Serif"));
            QCOMPARE(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox)->itemText(11), QString("Wingdings"));
            QCOMPARE(Gui::child<QComboBox>(t, TableGridEditor::FontSizeBox)->count(), 7);
            // One cell: a typed colour paints the swatch.
            Gui::child<QLineEdit>(t, TableGridEditor::FontColorBox)->setFocus();
            // With the one current cell, (1,1), the typed colour is stored and the swatch shows
            // #00ff00.
            type("00FF00");
            swatch << Gui::child<ColorSwatch>(t, TableGridEditor::FontColorSwatch)->color().name();
            clickCell(*cellGrid(t), 2, 1);
            // Selecting the block (2,1)–(3,3) resets the swatch to #c0c0c0, not to any one cell's
            // colour.
            clickCell(*cellGrid(t), 3, 3, Qt::ShiftModifier);
            swatch << Gui::child<ColorSwatch>(t, TableGridEditor::FontColorSwatch)->color().name();
            // Face, colour and size chosen now apply to every cell of the block: two rows by three
            // columns, six cells.
            chooseItem(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox), "Arial");
            Gui::child<QLineEdit>(t, TableGridEditor::FontColorBox)->setFocus();
            Gui::child<QLineEdit>(t, TableGridEditor::FontColorBox)->selectAll();
            type("FF0000");
            swatch << Gui::child<ColorSwatch>(t, TableGridEditor::FontColorSwatch)->color().name();
            Gui::child<QComboBox>(t, TableGridEditor::FontSizeBox)->setFocus();
            type("3");
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) {
                    faces += tableModel.CellFontFace(r, c) == "Arial";
                    colors += tableModel.CellFontColor(r, c) == "FF0000";
                    sizes += tableModel.CellFontSize(r, c) == "3";
                }
            // Cell (1,1) lies outside the block, so it keeps the colour typed for it alone.
            firstCellColor = tableModel.CellFontColor(1, 1);
        });
        QCOMPARE(faces, 6);
        QCOMPARE(colors, 6);
        QCOMPARE(sizes, 6);
        QCOMPARE(firstCellColor, QString("00FF00"));
        // A colour typed for a block leaves the swatch as it was.
        QCOMPARE(swatch, (QStringList{"#00ff00", "#c0c0c0", "#c0c0c0"}));
    }

    void currentCellShowsItsState()
    {
        QStringList seen;
        tables.designTable("2", "2", [&](TableGridEditor& t) {
            // The action is kept so its checked state can be read as the current cell changes.
            QAction* header = t.Button("Header");
            clickButton(t, "Header");
            seen << QString::number(int(tableModel.CellHeader(1, 1)));
            chooseItem(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox), "Courier");
            // The main window's font dialog for more fonts.
            ui().answerFont(QFont("Courier New"));
            // The browse button takes the font from the stubbed font dialog. That face replaces
            // the chosen "Courier", and the dialog's flags are recorded.
            QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::BrowseFontsButton), Qt::LeftButton);
            seen << tableModel.CellFontFace(1, 1) + "|" + QString::number(MainCommonDialog().Flags);
            ui().answerColor(QColor(0x12, 0x34, 0x56));
            // The colour from the swatch's dialog is stored in the model as hex without "#". The
            // swatch shows it with "#", and the focus returns to the grid, Grid1.
            QTest::mouseClick(Gui::child<ColorSwatch>(t, TableGridEditor::FontColorSwatch), Qt::LeftButton);
            seen << tableModel.CellFontColor(1, 1) + "|"
                        + Gui::child<ColorSwatch>(t, TableGridEditor::FontColorSwatch)->color().name() + "|"
                        + QApplication::focusWidget()->objectName();
            // Cell (2,2) has nothing set, so the tools show it unchecked, blank and with the grey
            // swatch.
            clickCell(*cellGrid(t), 2, 2);
            seen << QString::number(header->isChecked()) + "|" + Gui::child<QComboBox>(t, TableGridEditor::FontNameBox)->currentText()
                        + "|" + Gui::child<QLineEdit>(t, TableGridEditor::FontColorBox)->text() + "|"
                        + Gui::child<ColorSwatch>(t, TableGridEditor::FontColorSwatch)->color().name();
            // Back on (1,1), the tools show its header, face and colour again.
            clickCell(*cellGrid(t), 1, 1);
            seen << QString::number(header->isChecked()) + "|" + Gui::child<QComboBox>(t, TableGridEditor::FontNameBox)->currentText()
                        + "|" + Gui::child<QLineEdit>(t, TableGridEditor::FontColorBox)->text();
            clickButton(t, "Header");   // released: an ordinary cell again
            // After release the flag reads 0 and the cell is no longer a header.
            seen << QString::number(int(tableModel.CellHeader(1, 1))) + QString::number(tableModel.IsHeaderCell(1, 1));
            // The header button for a block.
            clickCell(*cellGrid(t), 1, 1);
            clickCell(*cellGrid(t), 2, 1, Qt::ShiftModifier);
            // With (1,1)–(2,1) selected, the header applies to both cells, while (2,2) outside the
            // block stays an ordinary cell: "110".
            clickButton(t, "Header");
            seen << QString::number(tableModel.IsHeaderCell(1, 1)) + QString::number(tableModel.IsHeaderCell(2, 1))
                        + QString::number(tableModel.IsHeaderCell(2, 2));
        });
        QCOMPARE(seen, (QStringList{"1", "Courier New|3", "123456|#123456|Grid1", "0|||#c0c0c0",
                                    "1|Courier New|123456", "00", "110"}));
    }

    // The font size box shows a size beside its arrow, in the usual font
    // and in a large one.
    void fontSizeBoxShowsItsValue_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("usual font") << 0;
        QTest::newRow("large font") << 20;
    }
    void fontSizeBoxShowsItsValue()
    {
        QFETCH(int, pointSize);
        const QFont usual = QApplication::font();
        // Zero keeps the application font. A positive size enlarges it only for this row.
        if (pointSize > 0) {
            QFont large = usual;
            large.setPointSize(pointSize);
            QApplication::setFont(large);
        }
        int room = 0;
        int needed = 0;
        tables.designTable("1", "1", [&](TableGridEditor& t) {
            chooseItem(Gui::child<QComboBox>(t, TableGridEditor::FontSizeBox), "7");
            const QWidget* text = Gui::child<QComboBox>(t, TableGridEditor::FontSizeBox)->lineEdit();
            room = text->contentsRect().width() - 4;   // a line edit's own margins
            // The room left in the box's text field must hold "+7" in the field's own font.
            needed = text->fontMetrics().horizontalAdvance("+7");
            // Saves a picture of the editor, named after the point size.
            Gui::grab(&t, QString("HTMLTable-%1pt").arg(pointSize));
        });
        // The usual font is restored before the check, so a failure does not leave the large font
        // for later tests.
        QApplication::setFont(usual);
        QVERIFY2(room >= needed, qPrintable(QString("%1 px for %2 px").arg(room).arg(needed)));
    }

    void longCellText_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("300") << 300;
        QTest::newRow("40000") << 40000;
    }
    void longCellText()
    {
        QFETCH(int, length);
        const QString text(length, QChar(u'w'));
        QString cell;
        qsizetype shown = 0;
        tables.designTable("1", "1", [&](TableGridEditor& t) {
            // The text goes in through the clipboard and Ctrl+V, not typed key by key.
            QApplication::clipboard()->setText(text);
            clickCell(*cellGrid(t), 1, 1);
            pressKey(Qt::Key_V, Qt::ControlModifier);
            // Counted right after the paste: the paste shows exactly one message.
            shown = ui().messages.size();
            // The pasted text is kept in full even at 40000 characters. The 255 limit only shows a
            // message.
            cell = cellGrid(t)->TextMatrix(1, 1);
            // One more change to the long cell shows the message a second time.
            type("!");
        });
        QCOMPARE(shown, 1);
        QCOMPARE(ui().messages[0].prompt, QString("The maximum number of characters in each cell is 255."));
        QCOMPARE(ui().messages.size(), 2);   // again for the next change
        QCOMPARE(cell, text);
    }

    void sizeBars()
    {
        QList<int> widths;
        QList<int> heights;
        int headerWidth = 0;
        int headerWidthAfter = 0;
        tables.designTable("2", "3", [&](TableGridEditor& t) {
            // Both bars start at their defaults: 350 for column width and 100 for row height.
            QCOMPARE(Gui::child<QScrollBar>(t, TableGridEditor::ColumnWidthBar)->value(), 350);
            QCOMPARE(Gui::child<QScrollBar>(t, TableGridEditor::RowHeightBar)->value(), 100);
            headerWidth = cellGrid(t)->verticalHeader()->width();
            // 350 and three pages of 200 make 950, one step of 50 more 1000.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(Gui::child<QScrollBar>(t, TableGridEditor::ColumnWidthBar), Qt::Key_PageDown);
            QTest::keyClick(Gui::child<QScrollBar>(t, TableGridEditor::ColumnWidthBar), Qt::Key_Left);
            QCOMPARE(Gui::child<QScrollBar>(t, TableGridEditor::ColumnWidthBar)->value(), 1000);
            // End takes the row bar to its maximum. The test expects this to make each row as tall
            // as TwipsToPixels(1000).
            QTest::keyClick(Gui::child<QScrollBar>(t, TableGridEditor::RowHeightBar), Qt::Key_End);
            for (int j = 1; j <= 3; ++j)
                widths << cellGrid(t)->columnWidth(j - 1);
            for (int i = 1; i <= 2; ++i)
                heights << cellGrid(t)->rowHeight(i - 1);
            headerWidthAfter = cellGrid(t)->verticalHeader()->width();
        });
        const int w = TableGrid::TwipsToPixels(1000);
        const int h = TableGrid::TwipsToPixels(1000);
        QCOMPARE(widths, (QList<int>{w, w, w}));
        QCOMPARE(heights, (QList<int>{h, h}));
        // Changing the sizes leaves the row header's width as it was.
        QCOMPARE(headerWidthAfter, headerWidth);
    }

    void insertImage_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("expected");
        QTest::newRow("untitled document") << false << "Item <IMG SRC=\"Logo.GIF\">";
        QTest::newRow("saved page") << true << "Item <IMG SRC=\"images/Logo.GIF\">";
    }
    void insertImage()
    {
        QFETCH(bool, saved);
        QFETCH(QString, expected);
        // Each row gets its own site folder with an images subfolder, where the picture is taken
        // from.
        const QString folder = TestEnvironment::current().newFolder("site");
        QDir(folder).mkpath("images");
        // Once the page is saved in the site folder, the image path is written relative to it as
        // "images/Logo.GIF". The untitled document gets the bare file name.
        if (saved) {
            QVERIFY(SaveDocumentAs(folder + "/page.htm"));
        }
        QString cell;
        tables.designTable("1", "1", [&](TableGridEditor& t) {
            type("Item ");
            // The first InsertImage meets a cancelled file dialog and must leave "Item "
            // unchanged. The second gets the answered file.
            ui().cancelFile();
            clickButton(t, "InsertImage");
            ui().answerFile({folder + "/images/Logo.GIF"});
            clickButton(t, "InsertImage");
            cell = cellGrid(t)->TextMatrix(1, 1);
        });
        QCOMPARE(cell, expected);
        // The image folder is remembered with a trailing slash.
        QCOMPARE(prefs.ImageDirectory, folder + "/images/");
        QCOMPARE(ui().fileRequests.last().filterIndex, 1);   // Graphics Files first
    }

    void cancelEmptiesEveryCellAttribute()
    {
        const QString before = session().active()->textControl()->Text();
        tables.designTable("3", "3", [&](TableGridEditor& t) {
            clickButton(t, "Header");
            chooseItem(Gui::child<QComboBox>(t, TableGridEditor::FontNameBox), "Symbol");
            Gui::child<QComboBox>(t, TableGridEditor::FontSizeBox)->setFocus();
            type("5");
            Gui::child<QLineEdit>(t, TableGridEditor::FontColorBox)->setFocus();
            type("ABCDEF");
            // These two grids are set directly on the model, so the emptiness check also covers
            // attributes this test's clicks do not reach.
            tableModel.CellAlign(2, 2) = "Center";
            tableModel.CellRowSpan(3, 3) = "2";
            // Makes sure there is something for Cancel to clear.
            QVERIFY(!allCellsEmpty());
            // Cancel closes the editor. Afterwards every attribute grid is empty, the document
            // text is unchanged, and the focus is back in the text control.
            QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::CancelButton), Qt::LeftButton);
            QVERIFY(!t.isVisible());
        });
        QVERIFY(allCellsEmpty());
        QCOMPARE(session().active()->textControl()->Text(), before);
        TextControl* box = session().active()->textControl();
        QCOMPARE(box->window()->focusWidget(), box);
    }

    // In a file kept with its line breaks as they are (LF or CR lines), the
    // table goes in with the file's first kind of break and the caret stands
    // right after "</TABLE>", as in any page.
    void aTableInAFileKeptAsRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::newRow("mixed, LF first") << QByteArray("<p>a</p>\n<p>b</p>\r\n") << QByteArray("\n");
        // The explicit length 19 keeps the embedded NUL and the bytes after it. The char-pointer
        // constructor alone would stop at the NUL.
        QTest::newRow("a NUL, CR lines") << QByteArray("<p>a\0</p>\r<p>b</p>\r", 19) << QByteArray("\r");
    }
    void aTableInAFileKeptAsRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, lineBreak);
        // The data tag names the folder, so the two rows write separate files.
        const QString path = TestEnvironment::current().newFolder(QTest::currentDataTag()) + "/page.htm";
        writeBytes(path, file);
        ui().answerFile({path});
        session().chooseMenuItem(MenuItem::OpenDocuments);
        DocumentWindow* form = session().active();
        // A caption equal to the path shows the opened file is the active document.
        QVERIFY(form && form->Caption() == path);
        QApplication::setActiveWindow(session().window.get());
        form->textControl()->setFocus();
        // Ctrl+End puts the caret at the end, so the table goes after the existing text.
        pressKey(Qt::Key_End, Qt::ControlModifier);
        tables.designTable("2", "2", [](TableGridEditor& t) {
            type("x");
            QTest::mouseClick(Gui::child<QPushButton>(t, TableGridEditor::DoneButton), Qt::LeftButton);
        });
        // The editor gives the focus back to the document's text.
        QApplication::setActiveWindow(session().window.get());
        QCOMPARE(QApplication::focusWidget(), form->textControl());
        // "!" must land right after "</TABLE>", which shows where Done left the caret.
        type("!");
        session().chooseMenuItem(MenuItem::Save);
        // The expected tail is written with CRLFs. replace then swaps each CRLF in place for the
        // file's first line break, "\n" or "\r".
        QByteArray table = "<TABLE BORDER=\"0\">\r\n\t<TR>\r\n\t\t<TD>x</TD>\r\n\t\t<TD></TD></TR>\r\n\t<TR>\r\n"
                           "\t\t<TD></TD>\r\n\t\t<TD></TD></TR>\r\n</TABLE>!\r\n\r\n";
        // The file's own bytes, NUL and mixed breaks included, must remain unchanged in front of
        // the table.
        QCOMPARE(readBytes(path), file + table.replace("\r\n", lineBreak));
    }

private:
    // Shorthand for the session held by the TableSession.
    MainWindowSession& session() { return tables.session; }
};

CORVANE_TEST_MAIN(TestTableGridEditor)
#include "test_tablegrideditor.moc"
