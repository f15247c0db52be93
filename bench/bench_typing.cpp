// Typing into a coloured page in a real document window, on a 100 KB, a
// 10 MB and a 50 MB generated page (or on the page named as the argument).
// The process is warmed up first: a few hundred keys into a throw-away page
// and into a throw-away plain control. Each page is then opened as File >
// Open opens it and left to settle (wrapped and coloured in the background);
// then 200 keys are typed into a paragraph in the middle of it, each timed
// from the press to the repainted text: mean, median, 95th percentile and
// worst. The cost of a key must not grow with the page, so the means on the
// large pages are compared with the one on the 100 KB page. The 100 KB page's
// keys are also compared with the same keys typed into the same place of a
// plain QScintilla control tuned for the page (word wrap, the same font, the
// HTML lexer, a page-wide layout cache) in a window of the same size. On the
// 10 MB page (or the given one) also: typing at the end, Enter keeping two
// tabs, and Tab and Shift+Tab on a block of 10,000 lines. Keys typed while a
// page is still settling are measured by bench_open.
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

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <malloc.h>
#include <vector>

namespace {

Bench::PaintCounter* paintCounter = nullptr;   // of the box being typed into

double pressAndRepaint(QAbstractScrollArea* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, char ascii = 0)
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

constexpr int kKeys = 200;

// The letters typed: a to z over and over.
char letter(int i)
{
    return static_cast<char>('a' + i % 26);
}

QString letters(int count)
{
    QString typed;
    for (int i = 0; i < count; ++i)
        typed += QLatin1Char(letter(i));
    return typed;
}

// Types count letters into the box, each timed.
std::vector<double> typeLetters(QAbstractScrollArea* box, int count)
{
    Bench::PaintCounter counter;
    paintCounter = &counter;
    box->viewport()->installEventFilter(&counter);
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(pressAndRepaint(box, Qt::Key_A, Qt::NoModifier, letter(i)));
    box->viewport()->removeEventFilter(&counter);
    paintCounter = nullptr;
    Bench::Require(count > 0 && times.size() == static_cast<size_t>(count), QStringLiteral("no keys were timed"));
    return times;
}

// Where the keys go in the middle of a page: in the first paragraph after
// the given offset that is one line of 600 to 800 bytes, after its "<p>". A
// key costs what laying out and drawing its line costs (Scintilla lays out
// the whole line and repaints the window on every edit), so the keys on
// pages of every size go into the same kind of line. The line's bytes in
// *lineBytes (0: no line found).
qsizetype typingPlace(const QString& text, qsizetype from, qsizetype* lineBytes)
{
    const auto paragraphBytes = [&text](qsizetype at) {
        const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at + 2);
        return text.sliced(at + 2, (end < 0 ? text.size() : end) - at - 2).toUtf8().size();
    };
    qsizetype paragraph = text.indexOf(QStringLiteral("\r\n<p"), from);
    while (paragraph >= 0 && (paragraphBytes(paragraph) < 600 || paragraphBytes(paragraph) > 800))
        paragraph = text.indexOf(QStringLiteral("\r\n<p"), paragraph + 2);
    if (paragraph < 0)
        paragraph = text.indexOf(QStringLiteral("\r\n<p"), from);
    if (paragraph < 0) {
        *lineBytes = 0;
        return from;
    }
    *lineBytes = paragraphBytes(paragraph);
    return text.indexOf(u'>', paragraph) + 1;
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
    return QStringLiteral("  %1 mean %2 ms, median %6 ms, 95 in 100 within %3 ms, worst %4 ms%5")
        .arg(label, -36)
        .arg(f.mean, 0, 'f', 3)
        .arg(f.p95, 0, 'f', 3)
        .arg(f.worst, 0, 'f', 2)
        .arg(target.isEmpty() ? QString() : QStringLiteral("   (") + target + u')')
        .arg(f.median, 0, 'f', 3);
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
    bool more = false;     // the other kinds of keys too
    bool warmUp = false;   // a throw-away page: its keys warm the process up and are not reported
};

struct Typed {
    Bench::Figures keys;
    QString text;          // the page as it was opened
    qsizetype caret = 0;   // where the keys went
    QSize size;            // of the text control
    QFont font;            // of the text control
};

// Opens the page, lets it settle and types in its middle; the figures of the
// keys, and where they went.
Typed typeIntoPage(const Page& page)
{
    DocumentWindow* form = OpenDocumentFile(page.path);
    if (!form)
        qFatal("cannot open %s", qPrintable(page.path));
    TextControl* box = form->textControl();
    box->setFocus();
    const double settleMs = settle();
    const int lines = box->LineCount();
    const int middle = lines / 2;

    Typed typed;
    typed.text = box->Text();
    qsizetype typedLineBytes = 0;
    typed.caret = typingPlace(typed.text, lineStart(box, middle), &typedLineBytes);
    typed.size = box->size();
    typed.font = QFont(box->EditorFontName(), box->EditorFontSize());
    box->setSelStart(static_cast<int>(typed.caret));
    QApplication::processEvents();
    const int keys = page.warmUp ? 3 * kKeys / 2 : kKeys;
    typed.keys = Bench::Summarise(typeLetters(box, keys));
    Bench::Require(typedLineBytes > 0, page.label + QStringLiteral(": no line in the middle to type into"));
    Bench::Require(box->Text().mid(typed.caret, keys) == letters(keys) && box->TextLength() == typed.text.size() + keys,
                   page.label + QStringLiteral(": the keys did not type their letters into the line"));
    if (page.warmUp) {
        closeDocument(form);
        return typed;
    }

    Bench::Print(QStringLiteral("bench_typing: %1, %2, %3 lines, opened and settled in %4 ms (wrapped and coloured)")
                     .arg(page.label, Bench::Megabytes(QFileInfo(page.path).size()))
                     .arg(lines)
                     .arg(settleMs, 0, 'f', 0));
    Bench::Print(line(QStringLiteral("%1 keys in a paragraph in the middle").arg(kKeys), typed.keys)
                 + QStringLiteral(" (a line of %1 bytes)").arg(typedLineBytes));

    Bench::PaintCounter counter;
    paintCounter = &counter;
    box->viewport()->installEventFilter(&counter);
    if (page.more) {
        // Plain typing at the end of the page.
        std::vector<double> endTimes;
        box->setSelStart(box->TextLength());
        QApplication::processEvents();
        for (int i = 0; i < kKeys; ++i)
            endTimes.push_back(pressAndRepaint(box, Qt::Key_A, Qt::NoModifier, letter(i)));
        Bench::Require(box->Text().endsWith(letters(kKeys)), page.label + QStringLiteral(": the keys at the end typed nothing"));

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
        Bench::Require(kept && restored, page.label + QStringLiteral(": Enter, Tab or Shift+Tab did not do their work"));
    }
    box->viewport()->removeEventFilter(&counter);
    paintCounter = nullptr;
    closeDocument(form);
    return typed;
}

// The same keys into the same place of the same page in a plain QScintilla
// control tuned for it: UTF-8, CR LF, word wrap, no margins, the HTML lexer
// in the page's font, the layout of the whole page cached, a window of the
// text control's size, only the notifications before an edit.
Bench::Figures typeIntoControl(const Typed& page, int keys)
{
    QsciLexerHTML lexer;
    lexer.setDefaultFont(page.font);
    lexer.setFont(page.font, -1);
    QsciScintilla control;
    control.setUtf8(true);
    control.setEolMode(QsciScintilla::EolWindows);
    control.setWrapMode(QsciScintilla::WrapWord);
    for (int margin = 0; margin < 5; ++margin)
        control.setMarginWidth(margin, 0);
    control.setLexer(&lexer);
    control.SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_PAGE);
    // The notifications after an edit make the binding count the characters
    // up to it for its accessibility events.
    control.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                          QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
    control.SendScintilla(QsciScintillaBase::SCI_SETPOSITIONCACHE, 16384);
    control.resize(page.size);
    control.show();
    control.setText(page.text);
    control.activateWindow();
    control.setFocus();
    settle();
    const QByteArray caretBytes = page.text.left(page.caret).toUtf8();
    control.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(caretBytes.size()));
    QApplication::processEvents();
    const std::vector<double> times = typeLetters(&control, keys);
    const QByteArray after = control.text().toUtf8();
    Bench::Require(after.mid(caretBytes.size(), keys) == letters(keys).toLatin1() && after.size() == page.text.toUtf8().size() + keys,
                   QStringLiteral("the keys did not type their letters into the plain control"));
    return Bench::Summarise(times);
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    std::vector<Page> pages;
    const bool given = argc >= 2 && argv[1][0] != '-';
    const Page warmUp{isolation.Path() + QStringLiteral("/warm-up.htm"), QStringLiteral("warm-up page"), false, true};
    writePage(warmUp.path, 100 * 1024);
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
    // The first keys of a process pay for its warming up: a throw-away page
    // and a throw-away plain control take them.
    typeIntoControl(typeIntoPage(warmUp), kKeys);

    std::vector<Bench::Figures> figures;
    for (const Page& page : pages) {
        const Typed typed = typeIntoPage(page);
        figures.push_back(typed.keys);
        if (&page == &pages.front()) {
            const Bench::Figures control = typeIntoControl(typed, kKeys);
            Bench::Print(line(QStringLiteral("the same keys into a plain control"), control)
                         + QStringLiteral(" (QScintilla, word wrap, HTML lexer, page layout cache)"));
            Bench::Print(QStringLiteral("  %1: median key %2 ms = %3x the plain control's %4 ms%5")
                             .arg(page.label)
                             .arg(typed.keys.median, 0, 'f', 3)
                             .arg(typed.keys.median / control.median, 0, 'f', 2)
                             .arg(control.median, 0, 'f', 3)
                             .arg(given ? QString() : QStringLiteral("   (target <= 1.1x)")));
        }
    }
    if (!given) {
        const double flat = figures[0].mean;
        for (size_t i = 1; i < figures.size(); ++i)
            Bench::Print(QStringLiteral("  %1: mean key %2 ms = %3x the key on the 100 KB page   (target <= 1.2x and <= 0.6 ms)")
                             .arg(pages[i].label)
                             .arg(figures[i].mean, 0, 'f', 3)
                             .arg(figures[i].mean / flat, 0, 'f', 2));
    }
    window->close();
    return Bench::ExitCode();
}
