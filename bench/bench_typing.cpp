// Typing into a 5 MB coloured page in a real document window: the time from
// a key press to the repainted text, for plain typing, Enter keeping the
// indentation, and Tab and Shift+Tab on a block of 10,000 lines.
//
// Measured per key: QTest::keyClick (press and release through the typing
// aids and the text control), then QApplication::processEvents() until the
// text's viewport has been painted (what the key posted: the caret scroll, the
// update); when the events brought no paint, a synchronous repaint.
//
// The colouring pass suspends line wrapping and the text control wraps the
// page again afterwards, the visible lines at once and the rest a chunk at a
// time while the program is idle. Typing is measured twice: while that
// background wrap still runs (right after the page was coloured), and after it
// has finished. An optional argument names a page to use instead of the
// generated one.

#include "BenchSupport.h"

#include "core/Preferences.h"
#include "core/RichTextBox.h"
#include "core/SettingsStore.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "mainwindow/MDIForm1.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

Bench::PaintCounter* paintCounter = nullptr;

double pressAndRepaint(RichTextBox* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, char ascii = 0)
{
    const int paintsBefore = paintCounter->paints;
    QElapsedTimer timer;
    timer.start();
    if (ascii)
        QTest::keyClick(box, ascii, modifiers);
    else
        QTest::keyClick(box, key, modifiers);
    QApplication::processEvents();
    if (paintCounter->paints == paintsBefore)
        box->viewport()->repaint();
    return Bench::Milliseconds(timer);
}

// The offset at which a line of the text starts.
int lineStart(RichTextBox* box, long line)
{
    return box->ToOffset(box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

// Lets the event loop run until no pass of it takes longer than 2 ms for half
// a second (the background wrap is done); the time it took.
double settle()
{
    QElapsedTimer total, quiet, pass;
    total.start();
    quiet.start();
    while (quiet.elapsed() < 500 && total.elapsed() < 60000) {
        pass.start();
        QApplication::processEvents();
        if (pass.nsecsElapsed() > 2000000)
            quiet.restart();
    }
    return Bench::Milliseconds(total);
}

QString line(const char* label, const Bench::Figures& f, const char* target)
{
    return QStringLiteral("  %1 mean %2 ms, median %3 ms, worst %4 ms   (%5)")
        .arg(QString::fromLatin1(label), -34)
        .arg(f.mean, 0, 'f', 2)
        .arg(f.median, 0, 'f', 2)
        .arg(f.worst, 0, 'f', 2)
        .arg(QString::fromLatin1(target));
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation);
    window->resize(1200, 900);
    Form2* form = ActiveForm();
    RichTextBox* box = form->RichTextBox1;

    const Bench::Page given = Bench::PageFromArguments(argc, argv, 5 * 1024 * 1024);
    const QString& page = given.text;
    box->setText(page);
    ColorizeDocument(*form);
    box->setFocus();
    QApplication::processEvents();
    const int lines = box->LineCount();
    const int middle = lines / 2;
    Bench::PaintCounter counter;
    paintCounter = &counter;
    box->viewport()->installEventFilter(&counter);

    // Typing in the middle of the page while it is still being wrapped.
    std::vector<double> wrappingTimes;
    box->setSelStart(lineStart(box, middle));
    for (int i = 0; i < 100; ++i)
        wrappingTimes.push_back(pressAndRepaint(box, Qt::Key_A, Qt::NoModifier, static_cast<char>('a' + i % 26)));
    const double settleMs = settle();

    // Plain typing in the middle and at the end of the page.
    std::vector<double> middleTimes, endTimes;
    box->setSelStart(lineStart(box, middle / 3));
    QApplication::processEvents();
    for (int i = 0; i < 300; ++i)
        middleTimes.push_back(pressAndRepaint(box, Qt::Key_A, Qt::NoModifier, static_cast<char>('a' + i % 26)));
    box->setSelStart(box->TextLength());
    QApplication::processEvents();
    for (int i = 0; i < 300; ++i)
        endTimes.push_back(pressAndRepaint(box, Qt::Key_A, Qt::NoModifier, static_cast<char>('a' + i % 26)));

    // Enter on a line that starts with two tabs: each new line gets them too.
    prefs.EnableAutotab = true;
    box->setSelStart(lineStart(box, middle / 2));
    box->setSelText(QStringLiteral("\t\tindented line\r\n"));
    box->setSelStart(box->SelStart() - 2);
    QApplication::processEvents();
    std::vector<double> enterTimes;
    for (int i = 0; i < 200; ++i)
        enterTimes.push_back(pressAndRepaint(box, Qt::Key_Return));
    const bool kept = box->Text().mid(box->SelStart() - 4, 4) == QStringLiteral("\r\n\t\t");

    // Tab and Shift+Tab on 10,000 whole lines, from a quarter of the page on.
    const QString before = box->Text();
    const long first = lines / 4;
    std::vector<double> indentTimes, outdentTimes;
    for (int round = 0; round < 5; ++round) {
        box->setSelStart(lineStart(box, first));
        box->setSelLength(lineStart(box, first + 10000) - 2 - lineStart(box, first));   // to the end of the 10,000th line
        QApplication::processEvents();
        indentTimes.push_back(pressAndRepaint(box, Qt::Key_Tab));
        outdentTimes.push_back(pressAndRepaint(box, Qt::Key_Backtab, Qt::ShiftModifier));
    }
    const bool restored = box->Text() == before;

    Bench::Print(QStringLiteral("bench_typing: %3, %1, %2 lines, coloured, window 1200x900, word wrap on")
                     .arg(Bench::Megabytes(page.toUtf8().size()))
                     .arg(lines)
                     .arg(given.Describe()));
    Bench::Print(QStringLiteral("  key press to repaint = keyClick + processEvents until the text is painted"));
    Bench::Print(line("typing, background wrap running", Bench::Summarise(wrappingTimes), "target < 16 ms"));
    Bench::Print(QStringLiteral("  (the background wrap of the page ended %1 ms after those keys)").arg(settleMs, 0, 'f', 0));
    Bench::Print(line("typing in the middle (300 keys)", Bench::Summarise(middleTimes), "target < 16 ms"));
    Bench::Print(line("typing at the end (300 keys)", Bench::Summarise(endTimes), "target < 16 ms"));
    Bench::Print(line("Enter keeping two tabs (200 keys)", Bench::Summarise(enterTimes), "target < 16 ms"));
    Bench::Print(line("Tab on 10,000 lines (5 times)", Bench::Summarise(indentTimes), "target < 200 ms"));
    Bench::Print(line("Shift+Tab on 10,000 lines (5 times)", Bench::Summarise(outdentTimes), "target < 200 ms"));
    Bench::Print(QStringLiteral("  indentation kept after Enter: %1; text back after each Tab and Shift+Tab: %2")
                     .arg(kept ? QStringLiteral("yes") : QStringLiteral("NO"), restored ? QStringLiteral("yes") : QStringLiteral("NO")));

    Documents().Slot(form->Tag()).Modified = false;
    window->close();
    return 0;
}
