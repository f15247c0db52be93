// Typing into a coloured page in a real document window, on a 100 KB, a
// 10 MB and a 50 MB generated page (or on the page named as the argument).
// Each page is opened as File > Open opens it and left to settle (wrapped and
// coloured in the background); then 200 keys are typed into a paragraph in
// the middle of it, each timed from the press to the repainted text: mean,
// 95th percentile and worst. The cost of a key must not grow with the page,
// so the means on the large pages are compared with the one on the 100 KB
// page. On the 10 MB page (or the given one) also: typing at the end, Enter
// keeping two tabs, and Tab and Shift+Tab on a block of 10,000 lines. Keys
// typed while a page is still settling are measured by bench_open.
//
// Measured per key: QTest::keyClick (press and release through the typing
// aids and the text control), then QApplication::processEvents() until the
// text's viewport has been painted (what the key posted: the caret scroll,
// the update); when the events brought no paint, a synchronous repaint.

#include "BenchSupport.h"

#include "core/Preferences.h"
#include "core/TextControl.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <malloc.h>
#include <vector>

namespace {

Bench::PaintCounter* paintCounter = nullptr;

double pressAndRepaint(TextControl* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, char ascii = 0)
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
int lineStart(TextControl* box, long line)
{
    return box->ToOffset(box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

// Runs the event loop until the page is wrapped and coloured; the time it took.
double settle()
{
    QElapsedTimer timer;
    timer.start();
    while (Bench::Settling() && timer.elapsed() < 300000)
        QApplication::processEvents();
    QApplication::processEvents();
    return Bench::Milliseconds(timer);
}

QString line(const QString& label, const Bench::Figures& f, const QString& target = QString())
{
    return QStringLiteral("  %1 mean %2 ms, 95 in 100 within %3 ms, worst %4 ms%5")
        .arg(label, -36)
        .arg(f.mean, 0, 'f', 3)
        .arg(f.p95, 0, 'f', 3)
        .arg(f.worst, 0, 'f', 2)
        .arg(target.isEmpty() ? QString() : QStringLiteral("   (") + target + u')');
}

void writePage(const QString& path, qsizetype bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Bench::GenerateHtml(bytes).toUtf8() + "\r\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
}

void closeDocument(DocumentWindow* form)
{
    form->SetModified(false);
    form->parentWidget() ? form->parentWidget()->close() : form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    malloc_trim(0);
}

struct Page {
    QString path;
    QString label;
    bool more = false;   // the other kinds of keys too
};

// Opens the page, lets it settle and types in its middle; the figures of the keys.
Bench::Figures typeIntoPage(const Page& page)
{
    DocumentWindow* form = OpenDocumentFile(page.path);
    if (!form)
        qFatal("cannot open %s", qPrintable(page.path));
    TextControl* box = form->textControl;
    box->setFocus();
    const double settleMs = settle();
    const int lines = box->LineCount();
    const int middle = lines / 2;
    Bench::PaintCounter counter;
    paintCounter = &counter;
    box->viewport()->installEventFilter(&counter);

    // In the first paragraph after the middle that is one line of 600 to 800
    // bytes, after its "<p>": a key costs what laying out and drawing its
    // line costs (Scintilla lays out the whole line and repaints the window
    // on every edit), so the keys on pages of every size go into the same
    // kind of line.
    int caret = lineStart(box, middle);
    const QString text = box->Text();
    qsizetype paragraph = text.indexOf(QStringLiteral("\r\n<p"), caret);
    const auto paragraphBytes = [&text](qsizetype at) {
        return text.sliced(at + 2, text.indexOf(QStringLiteral("\r\n"), at + 2) - at - 2).toUtf8().size();
    };
    while (paragraph >= 0 && (paragraphBytes(paragraph) < 600 || paragraphBytes(paragraph) > 800))
        paragraph = text.indexOf(QStringLiteral("\r\n<p"), paragraph + 2);
    if (paragraph < 0)
        paragraph = text.indexOf(QStringLiteral("\r\n<p"), caret);
    const qsizetype typedLineBytes = paragraph >= 0 ? paragraphBytes(paragraph) : 0;
    if (paragraph >= 0)
        caret = static_cast<int>(text.indexOf(u'>', paragraph) + 1);
    box->setSelStart(caret);
    QApplication::processEvents();
    std::vector<double> middleTimes;
    for (int i = 0; i < 200; ++i)
        middleTimes.push_back(pressAndRepaint(box, Qt::Key_A, Qt::NoModifier, static_cast<char>('a' + i % 26)));
    const Bench::Figures middleKeys = Bench::Summarise(middleTimes);

    Bench::Print(QStringLiteral("bench_typing: %1, %2, %3 lines, opened and settled in %4 ms (wrapped and coloured)")
                     .arg(page.label, Bench::Megabytes(QFileInfo(page.path).size()))
                     .arg(lines)
                     .arg(settleMs, 0, 'f', 0));
    Bench::Print(line(QStringLiteral("200 keys in a paragraph in the middle"), middleKeys)
                 + QStringLiteral(" (a line of %1 bytes)").arg(typedLineBytes));

    if (page.more) {
        // Plain typing at the end of the page.
        std::vector<double> endTimes;
        box->setSelStart(box->TextLength());
        QApplication::processEvents();
        for (int i = 0; i < 200; ++i)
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
        const long blockLines = std::min<long>(10000, lines / 2);
        std::vector<double> indentTimes, outdentTimes;
        for (int round = 0; round < 5; ++round) {
            box->setSelStart(lineStart(box, first));
            box->setSelLength(lineStart(box, first + blockLines) - 2 - lineStart(box, first));   // to the end of the block's last line
            QApplication::processEvents();
            indentTimes.push_back(pressAndRepaint(box, Qt::Key_Tab));
            outdentTimes.push_back(pressAndRepaint(box, Qt::Key_Backtab, Qt::ShiftModifier));
        }
        const bool restored = box->Text() == before;

        Bench::Print(line(QStringLiteral("200 keys at the end"), Bench::Summarise(endTimes), QStringLiteral("target < 16 ms")));
        Bench::Print(line(QStringLiteral("Enter keeping two tabs (200 keys)"), Bench::Summarise(enterTimes), QStringLiteral("target < 16 ms")));
        Bench::Print(line(QStringLiteral("Tab on %1 lines (5 times)").arg(blockLines), Bench::Summarise(indentTimes), QStringLiteral("target < 200 ms")));
        Bench::Print(line(QStringLiteral("Shift+Tab on %1 lines (5 times)").arg(blockLines), Bench::Summarise(outdentTimes), QStringLiteral("target < 200 ms")));
        Bench::Print(QStringLiteral("  indentation kept after Enter: %1; text back after each Tab and Shift+Tab: %2")
                         .arg(kept ? QStringLiteral("yes") : QStringLiteral("NO"), restored ? QStringLiteral("yes") : QStringLiteral("NO")));
    }
    box->viewport()->removeEventFilter(&counter);
    closeDocument(form);
    return middleKeys;
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    std::vector<Page> pages;
    const bool given = argc >= 2 && argv[1][0] != '-';
    if (given) {
        pages.push_back({QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(), QString::fromLocal8Bit(argv[1]), true});
    } else {
        pages.push_back({isolation.Path() + QStringLiteral("/small.htm"), QStringLiteral("generated 100 KB page"), false});
        pages.push_back({isolation.Path() + QStringLiteral("/ten.htm"), QStringLiteral("generated 10 MB page"), true});
        pages.push_back({isolation.Path() + QStringLiteral("/fifty.htm"), QStringLiteral("generated 50 MB page"), false});
        writePage(pages[0].path, 100 * 1024);
        writePage(pages[1].path, 10 * 1024 * 1024);
        writePage(pages[2].path, 50 * 1024 * 1024);
    }

    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")}});
    window->resize(1200, 900);
    window->show();
    QApplication::processEvents();
    Bench::Print(QStringLiteral("bench_typing: window 1200x900, colouring on, word wrap on; a key = keyClick + processEvents until the text is painted"));
    std::vector<Bench::Figures> figures;
    for (const Page& page : pages)
        figures.push_back(typeIntoPage(page));
    if (!given) {
        const double flat = figures[0].mean;
        for (size_t i = 1; i < figures.size(); ++i)
            Bench::Print(QStringLiteral("  %1: mean key %2 ms = %3x the key on the 100 KB page   (target <= 1.2x and <= 0.6 ms)")
                             .arg(pages[i].label)
                             .arg(figures[i].mean, 0, 'f', 3)
                             .arg(figures[i].mean / flat, 0, 'f', 2));
    }
    window->close();
    return 0;
}
