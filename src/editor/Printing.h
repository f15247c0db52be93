#pragma once
// Printing a document's whole text on the default printer, page by page,
// laid out as its text control shows it (fonts and tag colours included).
// Margins and widths are in twips (1440 an inch).

#include <QList>
#include <QString>
#include <functional>

class DocumentWindow;
class QPrinter;
class TextControl;

// Where print jobs go. Every printer the program makes is handed to the
// set-up first; without one it is the default printer. Tests send the jobs
// to a PDF file, or to a file that cannot be written (a printer that fails).
using PrinterSetup = std::function<void(QPrinter&)>;
void SetPrinterSetup(PrinterSetup setup);

// How the print system took the job a printer has just handed over (its
// painting ended): an empty text when it took it, else why it refused it.
// Without one set: a printer that reports an error refused it, and a job for
// the system's printer is as the print system (CUPS) answered the hand-over
// (a queue that accepts no jobs refuses it). Tests answer for the system.
using PrintJobAnswer = std::function<QString(const QPrinter&)>;
void SetPrintJobAnswer(PrintJobAnswer answer);
// The answer when none is set.
QString PrintSystemAnswer(const QPrinter& printer);

// What the last print job did.
struct PrintJobReport {
    int pages = 0;                  // pages the print pass started
    QList<qsizetype> pageStarts;    // the text offset each page starts at
    bool failed = false;            // the printer failed; the job was ended early
    QString refusal;                // why the print system refused the job handed over
};
PrintJobReport LastPrintJob();
void ResetLastPrintJob();

// The error numbers of the printing steps: the printer's failure, and a call
// the printer cannot carry out (margins wider than the paper, a page on which
// no line fits).
inline constexpr int kPrinterError = 482;
inline constexpr int kInvalidCall = 5;

// The message when the system has no printer to print on.
inline const QString kNoPrinterText =
    QStringLiteral("No printer is set up.  Add a printer in the system's printer settings, then print again.");

// The message of an error in a printing step: the printer's message, or
// "Error: " with the step's letter ('a' File > Print, 'b' the layout for the
// printer, 'c' the printing), a blank and the number.
QString PrintErrorText(char step, int number);

// Makes the control wrap its lines where the printer will; returns that line
// width in twips (0 when the printer gave none).
int SetPrinterTargetDevice(TextControl* control, int leftMargin, int rightMargin);
// Prints the control's whole text with the margins.
void PrintRichText(TextControl* control, int leftMargin, int topMargin, int rightMargin, int bottomMargin);

// The printing steps of File > Print after its question, on a document window
// (the "PrintDocument" command of the Print button).
void PrintDocument(DocumentWindow& form);
// File > Print: the question, then the printing steps.
void AskAndPrintDocument(DocumentWindow& form);
