// Selected text into a list or a table: the conversions, and the dialog on
// the user's path from the three menu items.

#include "TableSession.h"

#include "core/Preferences.h"
#include "tables/ConvertTextDialog.h"
#include "tables/TextConversion.h"
#include "core/MenuItemNames.h"

#include <QRadioButton>

// The dialog tests open a document window through the shared TableSession. The two conversion
// tests call ConvertTextToTable and ConvertTextToList directly, with no window.
class TestConvert : public QObject {
    Q_OBJECT
    TableSession tables;

private slots:
    // The rows fix how ConvertTextToTable splits text. A CRLF, a lone LF or a lone CR each ends a
    // row, and a final line end adds no empty row. The delimiter is matched literally and with
    // case, and blanks next to it stay in the cell.
    void tableConversions_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("table");
        // Splitting "Dog, Cat, Mouse" at "," gives "Dog", " Cat" and " Mouse", each keeping its
        // leading blank. The last cell of each row closes its </TR> on the same line.
        QTest::newRow("the comma example")
            << "Dog, Cat, Mouse\r\n1,2" << ","
            << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>Dog</TD>\r\n\t\t<TD> Cat</TD>\r\n\t\t<TD> Mouse</TD></TR>\r\n"
               "\t<TR>\r\n\t\t<TD>1</TD>\r\n\t\t<TD>2</TD></TR>\r\n</TABLE>";
        // Splitting "a  b" at one blank finds two delimiters with nothing between them, so runs of
        // blanks are not collapsed and an empty cell appears.
        QTest::newRow("two blanks give an empty cell")
            << "a  b" << " " << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD></TD>\r\n\t\t<TD>b</TD></TR>\r\n</TABLE>";
        QTest::newRow("tabs split, indentation is not a cell")
            << "a\tb" << "\t" << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n</TABLE>";
        // A delimiter at the end of a line still opens one more, empty, cell. A line end at the
        // end of the selection does not add a row.
        QTest::newRow("a trailing delimiter")
            << "a,b," << "," << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD>\r\n\t\t<TD></TD></TR>\r\n</TABLE>";
        // An empty line is kept as a row with one empty cell, not dropped.
        QTest::newRow("a blank line")
            << "a\r\n\r\nb" << ","
            << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD></TR>\r\n\t<TR>\r\n\t\t<TD></TD></TR>\r\n\t<TR>\r\n\t\t<TD>b</TD></TR>\r\n"
               "</TABLE>";
        // The final CRLF only closes the last row, so there are two cells and one row, as in "a,b"
        // alone.
        QTest::newRow("ending in its line end")
            << "a,b\r\n" << "," << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n</TABLE>";
        // A text kept with its file's line breaks: a lone LF or CR ends a line too.
        QTest::newRow("lone LF and CR")
            << "aa,bb\ncc,dd\ree\n" << ","
            << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>aa</TD>\r\n\t\t<TD>bb</TD></TR>\r\n\t<TR>\r\n\t\t<TD>cc</TD>\r\n\t\t<TD>dd</TD></TR>\r\n"
               "\t<TR>\r\n\t\t<TD>ee</TD></TR>\r\n</TABLE>";
        // A two-character delimiter does not split, so "a;;b" stays one cell. The line break still
        // starts a new row.
        QTest::newRow("a two-character delimiter")
            << "a;;b\r\nc" << ";;" << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a;;b</TD></TR>\r\n\t<TR>\r\n\t\t<TD>c</TD></TR>\r\n</TABLE>";
        // With an empty delimiter each line becomes a single cell, with its blank kept.
        QTest::newRow("an empty delimiter") << "a b" << "" << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a b</TD></TR>\r\n</TABLE>";
        // An empty selection still yields the opening and closing TABLE tags, with no rows between
        // them.
        QTest::newRow("an empty selection") << "" << "," << "<TABLE>\r\n</TABLE>";
        // Only the lower-case "x" splits, so the upper-case "X" stays inside the first cell.
        QTest::newRow("letter case counts") << "aXbxc" << "x" << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>aXb</TD>\r\n\t\t<TD>c</TD></TR>\r\n</TABLE>";
    }
    void tableConversions()
    {
        QFETCH(QString, selection);
        QFETCH(QString, delimiter);
        QFETCH(QString, table);
        // QCOMPARE checks the whole string, so tabs, CRLFs and tag case must all match exactly.
        QCOMPARE(ConvertTextToTable(selection, delimiter), table);
    }

    // A list takes no delimiter. Each line becomes one <LI> item with its text kept exactly, and
    // the same line ends count as in the table rows.
    void listConversions_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("list");
        QTest::newRow("the example") << "Dog, Cat, Mouse\r\n1,2" << "<UL>\r\n<LI>Dog, Cat, Mouse\r\n<LI>1,2\r\n</UL>";
        // The empty line becomes an empty <LI>, and " b " keeps the blanks on both sides.
        QTest::newRow("a blank line") << "a\r\n\r\n b " << "<UL>\r\n<LI>a\r\n<LI>\r\n<LI> b \r\n</UL>";
        // The trailing CRLF adds no empty item.
        QTest::newRow("ending in its line end") << "a\r\nb\r\n" << "<UL>\r\n<LI>a\r\n<LI>b\r\n</UL>";
        // An empty selection gives only the UL tags.
        QTest::newRow("an empty selection") << "" << "<UL>\r\n</UL>";
        QTest::newRow("one character") << "x" << "<UL>\r\n<LI>x\r\n</UL>";
        // "\r\r" is two lone CRs, so an empty item falls between "b" and "c". The final LF adds
        // nothing.
        QTest::newRow("lone LF and CR") << "a\nb\r\rc\n" << "<UL>\r\n<LI>a\r\n<LI>b\r\n<LI>\r\n<LI>c\r\n</UL>";
    }
    void listConversions()
    {
        QFETCH(QString, selection);
        QFETCH(QString, list);
        QCOMPARE(ConvertTextToList(selection), list);
    }

    // ---- the dialog -----------------------------------------------------------------

    void convertsTheSelection_data()
    {
        // Each row names the menu item that opens the dialog and the text expected after OK. The
        // converted part sits between "x " and " y", which must stay as they are.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");
        // Space is clicked and then List, so the list wins: two items, with the blank inside "a b"
        // kept.
        QTest::newRow("Convert Text To List") << QString(MenuItem::ConvertTextToList) << "x <UL>\r\n<LI>a b\r\n<LI>c\r\n</UL> y";
        // The last click, Space, decides here, so "a b" splits into two cells. The delimiter typed
        // for the own-delimiter option is not used. The test body matches this row by the same
        // literal string.
        QTest::newRow("Convert Text to Table") << "TblCnvrt"
                                               << "x <TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n"
                                                  "\t<TR>\r\n\t\t<TD>c</TD></TR>\r\n</TABLE> y";
        // Comma is clicked first, but typing "|" switches to the user-defined delimiter. Since "|"
        // does not occur in the text, each line stays one cell.
        QTest::newRow("Convert to HTML List/Table") << QString(MenuItem::ConvertToListOrTable) << "x <TABLE>\r\n\t<TR>\r\n\t\t<TD>a b</TD></TR>\r\n"
                                                                       "\t<TR>\r\n\t\t<TD>c</TD></TR>\r\n</TABLE> y";
    }
    void convertsTheSelection()
    {
        QFETCH(QString, item);
        QFETCH(QString, expected);
        DocumentWindow& form = tables.start();
        prefs.TagCase = 0;   // the conversion keeps upper case
        TextControl* box = form.textControl();
        box->setText("x a b\r\nc y");
        // Start 2 and length 6 select "a b\r\nc", characters 2 through 7 of "x a b\r\nc y",
        // leaving "x " and " y" outside.
        box->setSelStart(2);
        box->setSelLength(6);
        // In order, seen collects the dialog title, the name of any option already checked when
        // the dialog opens, and one value that depends on the row. The checks after the trigger
        // rely on that order.
        QStringList seen;
        // The handler is registered before the menu item is triggered and runs when the
        // ConvertText dialog opens. It clicks OK and hands back the dialog's result.
        ui().onDialog(DialogName::ConvertText, [&](QDialog& dialog) {
            auto& c = static_cast<ConvertTextDialog&>(dialog);
            activate(c);
            seen << c.windowTitle();
            const auto option = [&c](QLatin1StringView name) { return Gui::child<QRadioButton>(c, name); };
            // Any option checked on opening would add an entry. The size check at the end expects
            // none.
            for (QRadioButton* button :
                 {option(ConvertTextDialog::SpaceOption), option(ConvertTextDialog::TabOption), option(ConvertTextDialog::CommaOption), option(ConvertTextDialog::OwnDelimiterOption), option(ConvertTextDialog::ListOption)})
                if (button->isChecked())
                    seen << button->objectName();
            if (item == MenuItem::ConvertTextToList) {
                click(option(ConvertTextDialog::SpaceOption));
                click(option(ConvertTextDialog::ListOption));
            } else if (item == "TblCnvrt") {
                click(option(ConvertTextDialog::OwnDelimiterOption));
                // Records which widget has the focus right after the own-delimiter option is
                // clicked. The test expects the delimiter box.
                seen << QApplication::focusWidget()->objectName();
                type("-");
                click(option(ConvertTextDialog::ListOption));
                click(option(ConvertTextDialog::SpaceOption));
            } else {
                click(option(ConvertTextDialog::CommaOption));
                Gui::child<QLineEdit>(c, ConvertTextDialog::DelimiterBox)->setFocus();
                type("|");   // typing chooses the user-defined delimiter
                // "10" records that the own-delimiter option is now checked and Comma is not,
                // right after typing.
                seen << QString::number(option(ConvertTextDialog::OwnDelimiterOption)->isChecked())
                            + QString::number(option(ConvertTextDialog::CommaOption)->isChecked());
            }
            click(Gui::child<QPushButton>(c, ConvertTextDialog::OkButton));
            return c.result();
        });
        // Triggering the action opens the dialog, runs the handler and applies the chosen
        // conversion to the selection.
        form.Action(item)->trigger();
        QCOMPARE(box->Text(), expected);
        // One Undo brings back the original text, so the whole conversion is a single undoable
        // step.
        box->Undo();
        QCOMPARE(box->Text(), QString("x a b\r\nc y"));
        QCOMPARE(seen.first(), QString("Convert to List or Table"));
        if (item == "TblCnvrt")
            QCOMPARE(seen.last(), QString(ConvertTextDialog::DelimiterBox));
        if (item == "HTMLCnvrt")
            QCOMPARE(seen.last(), QString("10"));
        // The list row records only the title. The other rows record the title plus either the
        // focus name or "10".
        QCOMPARE(seen.size(), item == MenuItem::ConvertTextToList ? 1 : 2);   // nothing chosen at the start
    }

    // Clicking OK with no option chosen shows a message and leaves the dialog open. Cancel then
    // closes it without changing the text.
    void noChoiceAndCancel()
    {
        DocumentWindow& form = tables.start();
        TextControl* box = form.textControl();
        box->setText("a,b");
        box->setSelStart(0);
        box->setSelLength(3);
        bool stayed = false;
        ui().onDialog(DialogName::ConvertText, [&](QDialog& dialog) {
            auto& c = static_cast<ConvertTextDialog&>(dialog);
            activate(c);
            click(Gui::child<QPushButton>(c, ConvertTextDialog::OkButton));
            // This is read between OK and Cancel, so it shows whether OK kept the dialog open.
            stayed = c.isVisible();
            click(Gui::child<QPushButton>(c, ConvertTextDialog::CancelButton));
            return c.result();
        });
        form.Action(MenuItem::ConvertTextToList)->trigger();
        QVERIFY(stayed);
        // Exactly one message, from the first OK.
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(ui().lastMessage(), QString("Select an Option."));
        QCOMPARE(box->Text(), QString("a,b"));
    }
};

CORVANE_TEST_MAIN(TestConvert)
#include "test_convert.moc"
