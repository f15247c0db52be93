// Printing a document from File > Print and the File toolbar's Print button;
// the jobs go to PDF files.

#include "MainWindowSession.h"

#include "core/Preferences.h"
#include "core/Twips.h"
#include "editor/Printing.h"
#include "core/MenuItemNames.h"
#include "mainwindow/MainToolbars.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }
const QString kQuestion = "Do you want to print this entire HTML document?";
const QString kPrinterMessage = "Printer Error: Printer driver is incorrect, Printer is offline or paper is jammed.";

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString("<p>line %1</p>").arg(i);
    return lines.join("\r\n");
}

int pdfPages(const QString& path)
{
    return static_cast<int>(QString::fromLatin1(readBytes(path)).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// The text of one page of a PDF, when pdftotext is installed.
std::optional<QString> pdfText(const QString& path, int page)
{
    const QString program = QStandardPaths::findExecutable("pdftotext");
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
    MainWindowSession session;
    QString folder;
    QString pdf;

    // File > Print, answered Yes.
    void print(DocumentWindow* form)
    {
        ui().answerMessage(MbYes);
        form->Action(MenuItem::Print)->trigger();
    }

private slots:
    void init()
    {
        TestEnvironment::current().reset();
        folder = TestEnvironment::current().newFolder(QTest::currentTestFunction());
        pdf = folder + "/job.pdf";
        SetPrinterSetup([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
        });
    }
    void cleanup()
    {
        session.stop();
        SetPrinterSetup({});
        SetPrintJobAnswer({});
    }

    void errorTexts()
    {
        QCOMPARE(PrintErrorText('c', 5), QString("Error: c 5"));
        QCOMPARE(PrintErrorText('a', 91), QString("Error: a 91"));
        QCOMPARE(PrintErrorText('b', kPrinterError), kPrinterMessage);
    }

    // A text three pages long prints three pages, the third beginning where
    // the second ended.
    void threePages()
    {
        DocumentWindow* form = session.startWithDocument(numberedLines(200));
        print(form);
        const PrintJobReport sizing = LastPrintJob();
        QVERIFY(sizing.pages > 1);
        QVERIFY(!sizing.failed);
        const int perPage = form->textControl()->LineFromChar(static_cast<int>(sizing.pageStarts.value(1)));
        QVERIFY(perPage > 10);

        const int lines = 2 * perPage + perPage / 2;
        form->textControl()->setText(numberedLines(lines));
        form->SetModified(false);
        print(form);
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages.back().prompt, kQuestion);
        QCOMPARE(ui().messages.back().style, int(MbYesNo));
        QCOMPARE(LastPrintJob().pages, 3);
        QCOMPARE(pdfPages(pdf), 3);
        if (const auto first = pdfText(pdf, 1)) {
            QVERIFY(first->contains("<p>line 1</p>"));
            const auto third = pdfText(pdf, 3);
            QCOMPARE(third->trimmed().section('\n', 0, 0).trimmed(), QString("<p>line %1</p>").arg(2 * perPage + 1));
            QVERIFY(third->contains(QString("<p>line %1</p>").arg(lines)));
        }
        QVERIFY(!form->IsModified());
    }

    void emptyDocumentPrintsOnePage()
    {
        DocumentWindow* form = session.startWithDocument("");
        print(form);
        QCOMPARE(LastPrintJob().pages, 1);
        QCOMPARE(pdfPages(pdf), 1);
    }

    void noPrintsNothing()
    {
        DocumentWindow* form = session.startWithDocument("<p>text</p>");
        QWidget* window = form->parentWidget();
        window->showNormal();
        const QRect geometry = window->geometry();
        const int margin = form->textControl()->RightMargin();
        ui().answerMessage(MbNo);
        form->Action(MenuItem::Print)->trigger();
        QCOMPARE(ui().messages.size(), 1);
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(window->geometry(), geometry);
        QCOMPARE(form->textControl()->RightMargin(), margin);
    }

    // Afterwards the window keeps the printed line width plus 200 twips, and
    // the lines wrap as the preference says.
    void screenLayoutAfterPrinting_data()
    {
        QTest::addColumn<int>("wordWrap");
        QTest::newRow("word wrap on") << 1;
        QTest::newRow("word wrap off") << 0;
    }
    void screenLayoutAfterPrinting()
    {
        QFETCH(int, wordWrap);
        DocumentWindow* form = session.startWithDocument(numberedLines(5));
        prefs.WordWrap = wordWrap;
        QWidget* window = form->parentWidget();
        window->showNormal();
        window->resize(300, 200);
        print(form);
        QVERIFY(ui().messages.size() == 1);
        // Letter paper, one inch each side: 6.5 inches of line.
        QCOMPARE(window->width(), TwipsToPixels(9360 + 200));
        TextControl* box = form->textControl();
        QCOMPARE(box->geometry(), form->rect());
        QCOMPARE(form->Action(MenuItem::WordWrap)->isChecked(), wordWrap == 1);
        QCOMPARE(box->RightMargin(), wordWrap == 1 ? box->width() * 15 - 300 : form->width() * 15 + 60000);
    }

    // A maximised window prints without a message and keeps its size.
    void maximisedWindow()
    {
        DocumentWindow* form = session.startWithDocument(numberedLines(5));
        QWidget* window = form->parentWidget();
        window->showMaximized();
        const QSize size = window->size();
        print(form);
        QCOMPARE(ui().messages.size(), 1);
        QCOMPARE(window->size(), size);
        QCOMPARE(LastPrintJob().pages, 1);
    }

    // A printer that fails: its message, and the job ends.
    void failingPrinter()
    {
        DocumentWindow* form = session.startWithDocument(numberedLines(300));
        SetPrinterSetup([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder + "/missing/job.pdf");
        });
        prefs.WordWrap = 1;
        print(form);
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages.back().prompt, kPrinterMessage);
        QCOMPARE(ui().messages.back().style, int(MbOkOnly));
        QVERIFY(LastPrintJob().failed);
        QVERIFY(!QFileInfo::exists(folder + "/missing/job.pdf"));
        // The steps after it still ran.
        QCOMPARE(form->textControl()->RightMargin(), form->textControl()->width() * 15 - 300);
    }

    // The print system is asked once the job is handed over: a job it
    // refuses (a queue that accepts no jobs) shows the printer's message and
    // ends as a failed job; one it takes says nothing.
    void refusedJobIsSaid_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("refused") << "Destination \"q\" is not accepting jobs.";
        QTest::newRow("taken") << "";
    }
    void refusedJobIsSaid()
    {
        QFETCH(QString, refusal);
        DocumentWindow* form = session.startWithDocument(numberedLines(60));
        QStringList asked;
        SetPrintJobAnswer([&](const QPrinter& printer) {
            asked << QString("%1 page(s) handed over").arg(pdfPages(printer.outputFileName()));
            return refusal;
        });
        prefs.WordWrap = 1;
        print(form);
        QCOMPARE(asked, QStringList{QString("%1 page(s) handed over").arg(LastPrintJob().pages)});
        QCOMPARE(LastPrintJob().refusal, refusal);
        QCOMPARE(LastPrintJob().failed, !refusal.isEmpty());
        QCOMPARE(ui().messages.size(), refusal.isEmpty() ? 1 : 2);
        if (!refusal.isEmpty()) {
            QCOMPARE(ui().messages.back().prompt, kPrinterMessage);
            QCOMPARE(ui().messages.back().style, int(MbOkOnly));
        }
        // The steps after it still ran.
        QCOMPARE(form->textControl()->RightMargin(), form->textControl()->width() * 15 - 300);
        // Without a system to ask, a printer that printed to its file took the job.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + "/plain.pdf");
        QPainter painter(&printer);
        QVERIFY(painter.end());
        QCOMPARE(PrintSystemAnswer(printer), QString());
    }

    // No printer set up: said so once (not a jammed printer), and nothing
    // is laid out or printed.
    void noPrinterIsSaid_data()
    {
        QTest::addColumn<bool>("native");
        QTest::newRow("the system's printer, none set up") << true;
        QTest::newRow("a file printer without a file") << false;
    }
    void noPrinterIsSaid()
    {
        QFETCH(bool, native);
        DocumentWindow* form = session.startWithDocument(numberedLines(30));
        SetPrinterSetup([native](QPrinter& printer) {
            printer.setOutputFileName(QString());
            printer.setOutputFormat(native ? QPrinter::NativeFormat : QPrinter::PdfFormat);
            if (native)
                printer.setPrinterName(QString());
        });
        const int margin = form->textControl()->RightMargin();
        print(form);
        QCOMPARE(ui().messages.size(), 2);
        QCOMPARE(ui().messages.back().prompt, kNoPrinterText);
        QCOMPARE(ui().messages.back().style, int(MbExclamation));
        QVERIFY(LastPrintJob().failed);
        QCOMPARE(LastPrintJob().pages, 0);
        QCOMPARE(form->textControl()->RightMargin(), margin);
    }

    // The File toolbar's Print asks the same question and prints the active document.
    void toolbarPrint()
    {
        session.startWithDocument(numberedLines(3));
        QAction* button = session.window->toolbars()->Button(Gui::child<QToolBar>(*session.window, MainToolbars::FileToolbar), "Print");
        QVERIFY(button->isEnabled());
        ui().answerMessage(MbYes);
        button->trigger();
        QCOMPARE(ui().messages.front().prompt, kQuestion);
        QCOMPARE(pdfPages(pdf), 1);
        if (const auto text = pdfText(pdf, 1))
            QVERIFY(text->contains("<p>line 3</p>"));
    }
};

CORVANE_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
