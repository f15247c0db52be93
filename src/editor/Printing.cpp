#include "editor/Printing.h"

#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "editor/DocumentWindow.h"
#include "core/MenuItemNames.h"

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QPainter>
#include <QPageLayout>
#include <dlfcn.h>
#include <memory>

namespace {

PrinterSetup& printerSetup()
{
    static PrinterSetup setup;
    return setup;
}

PrintJobAnswer& printJobAnswer()
{
    static PrintJobAnswer answer;
    return answer;
}

// The print system's answer to the last request this thread made of it: the
// hand-over of the job, which Qt's print engine makes through the CUPS
// library as the painting ends, and whose result it does not keep. The
// library is asked where the engine loaded it; an empty text when it took the
// job (a status of the "successful" class, below 0x0100) or is not loaded.
QString cupsAnswer()
{
    void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return QString();
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    const auto lastError = reinterpret_cast<LastError>(dlsym(library, "cupsLastError"));
    const auto lastErrorString = reinterpret_cast<LastErrorString>(dlsym(library, "cupsLastErrorString"));
    QString refusal;
    if (lastError) {
        const int status = lastError();
        if (status >= 0x0100) {
            const char* text = lastErrorString ? lastErrorString() : nullptr;
            refusal = text && *text ? QString::fromLocal8Bit(text)
                                    : QStringLiteral("The print system refused the job (status 0x%1).").arg(status, 4, 16, QChar(u'0'));
        }
    }
    dlclose(library);
    return refusal;
}

PrintJobReport& lastJob()
{
    static PrintJobReport report;
    return report;
}

std::unique_ptr<QsciPrinter> makePrinter()
{
    auto printer = std::make_unique<QsciPrinter>(QPrinter::HighResolution);
    if (printerSetup())
        printerSetup()(*printer);
    return printer;
}

// The paper as the printer reports it, in twips: its whole size, the
// physical offset of the printable area and that area's size.
struct Paper {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int dpi = 1;
};

Paper paperOf(const QPrinter& printer)
{
    Paper paper;
    paper.dpi = qMax(1, printer.resolution());
    const QPageLayout layout = printer.pageLayout();
    const QRect full = layout.fullRectPixels(paper.dpi);
    const QRect printable = layout.paintRectPixels(paper.dpi);
    auto twips = [&paper](int pixels) { return static_cast<int>(qint64(pixels) * 1440 / paper.dpi); };
    paper.width = twips(full.width());
    paper.height = twips(full.height());
    paper.offsetX = twips(printable.left() - full.left());
    paper.offsetY = twips(printable.top() - full.top());
    return paper;
}

void reportError(char step, int number)
{
    Ui::MsgBox(PrintErrorText(step, number));
}

// A job would go nowhere: the system has no printer set up (its default
// printer has no name), or a file printer was given no file.
bool noPrinter(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty()
        && (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty());
}

// Says so when there is no printer; true when there is one.
bool havePrinter(const QPrinter& printer)
{
    if (!noPrinter(printer))
        return true;
    Ui::MsgBox(kNoPrinterText, MbExclamation);
    return false;
}

} // namespace

void SetPrinterSetup(PrinterSetup setup)
{
    printerSetup() = std::move(setup);
}

void SetPrintJobAnswer(PrintJobAnswer answer)
{
    printJobAnswer() = std::move(answer);
}

QString PrintSystemAnswer(const QPrinter& printer)
{
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("The printer reported an error.");
    // A job for the system's printer went to the print system as the painting ended.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
        return cupsAnswer();
    return QString();
}

void ResetLastPrintJob()
{
    lastJob() = PrintJobReport{};
}

PrintJobReport LastPrintJob()
{
    return lastJob();
}

QString PrintErrorText(char step, int number)
{
    if (number == kPrinterError)
        return QStringLiteral("Printer Error: Printer driver is incorrect, Printer is offline or paper is jammed.");
    return QStringLiteral("Error: %1 %2").arg(QChar::fromLatin1(step)).arg(number);
}

int SetPrinterTargetDevice(TextControl* control, int leftMargin, int rightMargin)
{
    if (!control)
        return 0;
    const auto printer = makePrinter();
    if (!havePrinter(*printer))
        return 0;
    if (!printer->isValid()) {
        reportError('b', kPrinterError);
        return 0;
    }
    const Paper paper = paperOf(*printer);
    const int left = leftMargin - paper.offsetX;
    const int right = (paper.width - rightMargin) - paper.offsetX;
    const int lineWidth = right - left;
    if (lineWidth <= 0) {
        reportError('b', kInvalidCall);
        return 0;
    }
    // The control breaks its lines where the printer will.
    control->setRightMargin(lineWidth);
    return lineWidth;
}

void PrintRichText(TextControl* control, int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    PrintJobReport& job = lastJob();
    job = {};
    if (!control)
        return;
    // Colours still on their way to a page just opened are printed too.
    control->FinishStyling();
    const auto printer = makePrinter();
    if (!havePrinter(*printer)) {
        job.failed = true;
        return;
    }
    QPainter painter;
    if (!printer->isValid() || !painter.begin(printer.get())) {
        job.failed = true;
        reportError('c', kPrinterError);
        return;
    }

    // The drawing rectangle relative to the printable area, from margins
    // measured from the paper's edges.
    const Paper paper = paperOf(*printer);
    const int left = leftMargin - paper.offsetX;
    const int top = topMargin - paper.offsetY;
    const int right = (paper.width - rightMargin) - paper.offsetX;
    const int bottom = (paper.height - bottomMargin) - paper.offsetY;
    if (right <= left || bottom <= top) {
        job.failed = true;
        reportError('c', kInvalidCall);
        printer->abort();
        return;
    }
    auto pixels = [&paper](int twips) { return static_cast<int>(qint64(twips) * paper.dpi / 1440); };
    const QRect area(pixels(left), pixels(top), pixels(right) - pixels(left), pixels(bottom) - pixels(top));

    control->SendScintilla(QsciScintillaBase::SCI_SETPRINTMAGNIFICATION, 0UL, 0L);
    control->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, static_cast<unsigned long>(QsciScintillaBase::SC_PRINT_COLOURONWHITE));
    control->SendScintilla(QsciScintillaBase::SCI_SETPRINTWRAPMODE, static_cast<unsigned long>(QsciScintillaBase::SC_WRAP_WORD));
    const long length = control->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    long position = 0;
    for (;;) {
        ++job.pages;
        job.pageStarts << control->ToOffset(position);
        const long next = control->SendScintilla(QsciScintillaBase::SCI_FORMATRANGE, 1UL, &painter, area, position, length);
        if (next >= length)
            break;
        // A page on which nothing fits would start the same page without end.
        if (next <= position) {
            job.failed = true;
            reportError('c', kInvalidCall);
            break;
        }
        if (!printer->newPage()) {
            job.failed = true;
            reportError('c', kPrinterError);
            break;
        }
        position = next;
    }
    // Ending the painting hands the job over: a job the print system refused
    // (a queue that accepts no jobs) is lost unless it is said.
    const bool ended = painter.end();
    if (ended)
        job.refusal = printJobAnswer() ? printJobAnswer()(*printer) : PrintSystemAnswer(*printer);
    if ((!ended || !job.refusal.isEmpty()) && !job.failed) {
        job.failed = true;
        reportError('c', kPrinterError);
    }
    // The control lets go of the layout it kept for the printer.
    control->SendScintilla(QsciScintillaBase::SCI_FORMATRANGE, 0UL, 0L);
}

void PrintDocument(DocumentWindow& form)
{
    // Without a printer nothing is laid out or printed, and that is said once.
    if (!havePrinter(*makePrinter())) {
        lastJob() = PrintJobReport{};
        lastJob().failed = true;
        return;
    }
    TextControl* box = form.textControl();
    const int lineWidth = SetPrinterTargetDevice(box, 1440, 1440);
    // The window shows the lines as they will print; a maximised or
    // minimised window keeps its size.
    QWidget* window = form.parentWidget() ? form.parentWidget() : &form;
    if (lineWidth > 0 && !window->isMaximized() && !window->isMinimized()) {
        window->resize(TwipsToPixels(lineWidth + 200), window->height());
        box->setRightMargin(lineWidth);
    }
    PrintRichText(box, 1440, 1440, 1440, 1440);
    // The screen layout again: the text fills the window and wraps as the
    // word-wrap preference says.
    box->setGeometry(form.rect());
    form.Action(MenuItem::WordWrap)->setChecked(prefs.WordWrap == 1);
    form.ApplyWordWrap();
}

void AskAndPrintDocument(DocumentWindow& form)
{
    if (Ui::MsgBox(QStringLiteral("Do you want to print this entire HTML document?"), MbYesNo) != MbYes)
        return;
    PrintDocument(form);
}
