// Typing into a coloured page in a real document window, side by side with
// a QScintilla control tuned as an editor tunes it, on a 100 KB, a 10 MB and
// a 50 MB generated page (or on the page named as the argument).
//
// The peer: a QsciScintilla control holding the same page in the same font,
// with the HTML lexer, word wrap at the same right margin, a page-wide layout
// cache, the notifications the program listens to (those before an edit, and
// the screen updates), no horizontal scroll range to track while it wraps and
// Qt's plain accessibility object in place of the binding's (which counts the
// characters up to the caret on every key), in a window of the main window's
// size and place, at the place and size of the program's text control in it.
//
// The process is warmed up first: a few hundred keys into a throw-away page
// and its control. Each page is then opened as File > Open opens it, the
// control is given the same text, and both are left to settle (wrapped and
// coloured in the background). Then the same keys go into both, at the same
// places: first at the start of a line that the keys make the widest line
// painted (a line that grows wider with every key, as a long paragraph being
// written does), then into a paragraph of 600 to 800 bytes in the middle,
// a hundred lines or more below it. Each key is timed from the press to the repainted text. The two
// sides take turns, a round of keys each, so that a machine busy with other
// work slows both alike: median and 95th percentile of each side, and the
// program's as a multiple of the control's (target <= 1.0x; the benchmark
// fails above it). The cost of a key must not grow with the page either: the
// mean key on the large pages is compared with the one on the 100 KB page.
// On the 10 MB page (or the given one) also: typing at the end, Enter keeping
// two tabs, and Tab and Shift+Tab on a block of 10,000 lines. Keys typed
// while a page is still settling are measured by bench_open.
//
// Measured per key: QTest::keyClick to the focus widget (press and release
// through the typing aids and the text control), then
// QApplication::processEvents() until the text's viewport has been painted
// (what the key posted: the caret scroll, the update); when the events
// brought no paint, a synchronous repaint.
//
//   bench_typing [page]

#include "BenchSupport.h"

#include "core/Preferences.h"
#include "core/TextControl.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAccessibleWidget>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr int kKeys = 200;          // per side and place
constexpr int kRoundKeys = 10;      // keys a side types before the other takes its turn
// The program's keys against the control's, median and 95th percentile.
constexpr double kTarget = 1.0;

Bench::PaintCounter* paintCounter = nullptr;   // of the box being typed into

double pressAndRepaint(QAbstractScrollArea* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, char ascii = 0)
{
    const int paintsBefore = paintCounter->paints;
    QWidget* focus = QApplication::focusWidget();
    QElapsedTimer timer;
    timer.start();
    if (ascii)
        QTest::keyClick(focus, ascii, modifiers);
    else
        QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
    if (paintCounter->paints == paintsBefore)
        box->viewport()->repaint();
    return Bench::Milliseconds(timer);
}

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

// The bytes of each line of the text as UTF-8 (line breaks not counted).
std::vector<qsizetype> lineBytes(const QString& text)
{
    std::vector<qsizetype> lines;
    qsizetype bytes = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') {
            lines.push_back(bytes);
            bytes = 0;
            ++i;
        } else {
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : QChar::isSurrogate(c) ? 2 : 3;
        }
    }
    lines.push_back(bytes);
    return lines;
}

qsizetype offsetOfLine(const QString& text, qsizetype line)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < line && at >= 0; ++i) {
        at = text.indexOf(QStringLiteral("\r\n"), at);
        if (at >= 0)
            at += 2;
    }
    return at < 0 ? text.size() : at;
}

// A line that the keys make the widest line painted: from a quarter of the
// page on (up to the line given), the first line of 150 to 1,200 bytes that falls short by at most 40 bytes of
// every line of the first screen (painted when the page opened) and of the 80
// lines around it, so that from the 40th key on at the latest it is the widest
// line painted, and wider with every key. Its number (-1: none), its bytes,
// and those of the longest line painted with or before it.
qsizetype widestLinePlace(const std::vector<qsizetype>& lines, qsizetype before, qsizetype* bytes, qsizetype* longestBefore)
{
    const qsizetype count = static_cast<qsizetype>(lines.size());
    const auto longest = [&lines](qsizetype from, qsizetype to, qsizetype except) {
        qsizetype most = 0;
        for (qsizetype line = from; line < to; ++line)
            if (line != except)
                most = std::max(most, lines[size_t(line)]);
        return most;
    };
    const qsizetype firstScreen = longest(0, std::min<qsizetype>(count, 120), -1);
    for (qsizetype line = std::max<qsizetype>(count / 4, 160); line < std::min(before, count - 40); ++line) {
        const qsizetype length = lines[size_t(line)];
        if (length < 150 || length > 1200 || length + 40 < firstScreen)
            continue;
        const qsizetype around = longest(line - 40, line + 40, line);
        if (length + 40 >= around) {
            *bytes = length;
            *longestBefore = std::max(firstScreen, around);
            return line;
        }
    }
    *bytes = *longestBefore = 0;
    return -1;
}

// Where the keys go in a long paragraph: in the first paragraph after the
// given line that is one line of 600 to 800 bytes, after its "<p>". A key
// costs what laying out and drawing its line costs, so the keys on pages of
// every size go into the same kind of line. The line's bytes in *bytes (0: no
// line found).
qsizetype paragraphPlace(const QString& text, qsizetype from, qsizetype* bytes)
{
    const auto paragraphBytes = [&text](qsizetype at) {
        const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at + 2);
        return text.sliced(at + 2, (end < 0 ? text.size() : end) - at - 2).toUtf8().size();
    };
    qsizetype paragraph = text.indexOf(QStringLiteral("\r\n<p"), from);
    while (paragraph >= 0 && (paragraphBytes(paragraph) < 600 || paragraphBytes(paragraph) > 800))
        paragraph = text.indexOf(QStringLiteral("\r\n<p"), paragraph + 2);
    if (paragraph < 0) {
        *bytes = 0;
        return from;
    }
    *bytes = paragraphBytes(paragraph);
    return text.indexOf(u'>', paragraph) + 1;
}

// The offset at which a line of the text starts.
int lineStart(TextControl* box, long line)
{
    return box->ToOffset(box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}

// Runs the event loop until the pages are wrapped and coloured; the time it took.
double settle()
{
    QElapsedTimer timer;
    timer.start();
    while (Bench::Settling() && timer.elapsed() < 300000)
        QApplication::processEvents();
    QApplication::processEvents();
    return Bench::Milliseconds(timer);
}

QString ms(double value) { return QString::number(value, 'f', 3) + QStringLiteral(" ms"); }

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

// ---- the peer ----------------------------------------------------------

// The binding's accessibility object, made for every control that is shown,
// counts every character from the start of the text up to the caret on each
// key (tens of milliseconds a key in the middle of a 10 MB page); an editor
// of large pages replaces it, as the program does. The peer gets Qt's plain
// one for a widget.
QAccessibleInterface* plainAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QsciScintilla") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
    return nullptr;
}

// The same page in a QScintilla control tuned for it, in a window of the main
// window's size and place, where the program's text control is in it.
class Peer {
public:
    Peer(const QString& text, TextControl* program, QWidget* mainWindow)
    {
        const QFont font(program->EditorFontName(), program->EditorFontSize());
        lexer_.setDefaultFont(font);
        lexer_.setFont(font, -1);
        window_.setGeometry(mainWindow->geometry());
        control_ = new QsciScintilla(&window_);
        control_->setGeometry(QRect(program->mapTo(mainWindow, QPoint(0, 0)), program->size()));
        control_->setUtf8(true);
        control_->setEolMode(QsciScintilla::EolWindows);
        control_->setWrapMode(QsciScintilla::WrapWord);
        for (int margin = 0; margin < 5; ++margin)
            control_->setMarginWidth(margin, 0);
        // The program's margins: a little space on the left, the right margin of its word wrap.
        control_->SendScintilla(QsciScintillaBase::SCI_SETMARGINLEFT, 0UL, program->SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT));
        control_->SendScintilla(QsciScintillaBase::SCI_SETMARGINRIGHT, 0UL, program->SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT));
        control_->setLexer(&lexer_);
        control_->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_PAGE);
        control_->SendScintilla(QsciScintillaBase::SCI_SETPOSITIONCACHE, 16384);
        // A wrapped view has no horizontal range to follow.
        control_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 0UL);
        control_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1UL);
        // The notifications the program listens to: those before an edit (the
        // ones after it make the binding count the characters up to the edit
        // for its accessibility events) and the screen updates.
        control_->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                                QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
        QObject::connect(control_, &QsciScintillaBase::SCN_MODIFIED, control_, [this](int, int, const char*, int, int, int, int, int, int, int) {
            ++notifications_;
        });
        QObject::connect(control_, &QsciScintillaBase::SCN_UPDATEUI, control_, [this](int) { ++notifications_; });
        control_->setText(text);
        window_.show();
    }

    QsciScintilla* control() const { return control_; }
    QWidget* window() { return &window_; }
    // The caret at the offset of the page as it was given.
    void placeCaret(const QString& text, qsizetype offset)
    {
        control_->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(text.left(offset).toUtf8().size()));
    }
    int notifications() const { return notifications_; }

private:
    QsciLexerHTML lexer_;
    QWidget window_;
    QsciScintilla* control_ = nullptr;
    int notifications_ = 0;
};

// ---- the two sides, taking turns ---------------------------------------

struct Side {
    QAbstractScrollArea* box;
    QWidget* window;
    std::vector<double> times;
    int typed = 0;   // keys typed at the place so far
};

void takeFocus(Side& side)
{
    side.window->activateWindow();
    QApplication::setActiveWindow(side.window);
    side.box->setFocus();
    QApplication::processEvents();
    Bench::Require(QApplication::focusWidget() == side.box, QStringLiteral("the box to type into has not got the focus"));
}

// Types keys letters into each side, a round at a time each; the sides take
// turns, and which goes first changes every round.
void typeTakingTurns(Side& program, Side& peer, int keys)
{
    for (int round = 0; round * kRoundKeys < keys; ++round) {
        Side* order[] = {&program, &peer};
        if (round % 2)
            std::swap(order[0], order[1]);
        for (Side* side : order) {
            takeFocus(*side);
            Bench::PaintCounter counter;
            paintCounter = &counter;
            side->box->viewport()->installEventFilter(&counter);
            for (int i = 0; i < kRoundKeys && side->typed < keys; ++i, ++side->typed)
                side->times.push_back(pressAndRepaint(side->box, Qt::Key_A, Qt::NoModifier, letter(side->typed)));
            side->box->viewport()->removeEventFilter(&counter);
            paintCounter = nullptr;
        }
    }
}

struct Compared {
    Bench::Figures program;
    Bench::Figures peer;
};

QString comparison(const QString& label, const Compared& c, bool target)
{
    return QStringLiteral("  %1\n      program median %2, p95 %3;  control median %4, p95 %5;  median %6x, p95 %7x%8")
        .arg(label, ms(c.program.median), ms(c.program.p95), ms(c.peer.median), ms(c.peer.p95))
        .arg(c.program.median / c.peer.median, 0, 'f', 2)
        .arg(c.program.p95 / c.peer.p95, 0, 'f', 2)
        .arg(target ? QStringLiteral("   (target <= %1x)").arg(kTarget, 0, 'f', 1) : QString());
}

// ---- one page ----------------------------------------------------------

struct Page {
    QString path;
    QString label;
    bool more = false;     // the other kinds of keys too
    bool warmUp = false;   // a throw-away page: its keys warm the process up and are not reported
};

struct Typed {
    Compared widest;
    Compared paragraph;
};

// Opens the page and its peer, lets both settle, and types into both at the
// same places.
Typed typeIntoPage(const Page& page, QWidget* mainWindow, bool target)
{
    DocumentWindow* form = OpenDocumentFile(page.path);
    if (!form)
        qFatal("cannot open %s", qPrintable(page.path));
    TextControl* box = form->textControl();
    box->setFocus();
    const double settleMs = settle();
    const QString text = box->Text();
    const int lines = box->LineCount();

    QElapsedTimer peerTimer;
    peerTimer.start();
    auto peer = std::make_unique<Peer>(text, box, mainWindow);
    const double peerSettleMs = Bench::Milliseconds(peerTimer) + settle();

    Side program{box, mainWindow, {}, 0};
    Side control{peer->control(), peer->window(), {}, 0};
    const int keys = page.warmUp ? kKeys / 2 : kKeys;
    Typed typed;

    // Where the keys go: a paragraph in the middle, and a line that becomes
    // the widest painted, at least a hundred lines above it.
    qsizetype paragraphBytes = 0;
    const qsizetype paragraphAt = paragraphPlace(text, lineStart(box, lines / 2), &paragraphBytes);
    qsizetype widestBytes = 0;
    qsizetype longestBefore = 0;
    const qsizetype widestLine = widestLinePlace(lineBytes(text), box->LineFromChar(static_cast<int>(paragraphAt)) - 100,
                                                 &widestBytes, &longestBefore);
    const qsizetype widestAt = widestLine < 0 ? 0 : offsetOfLine(text, widestLine);

    // The line that becomes the widest, typed into at its start.
    box->setSelStart(static_cast<int>(widestAt));
    peer->placeCaret(text, widestAt);
    QApplication::processEvents();
    typeTakingTurns(program, control, keys);
    typed.widest = {Bench::Summarise(program.times), Bench::Summarise(control.times)};
    Bench::Require(widestLine >= 0, page.label + QStringLiteral(": no line to make the widest"));
    Bench::Require(box->Text().mid(widestAt, keys) == letters(keys), page.label + QStringLiteral(": the keys did not type their letters into the line"));
    Bench::Require(peer->control()->text(static_cast<int>(widestLine)).startsWith(letters(keys)),
                   page.label + QStringLiteral(": the keys did not type their letters into the control"));

    // The paragraph, after the keys above it.
    const QString widened = box->Text();
    const qsizetype paragraphNowAt = paragraphAt + keys;
    program.times.clear();
    control.times.clear();
    program.typed = control.typed = 0;
    box->setSelStart(static_cast<int>(paragraphNowAt));
    peer->placeCaret(widened, paragraphNowAt);
    QApplication::processEvents();
    typeTakingTurns(program, control, keys);
    typed.paragraph = {Bench::Summarise(program.times), Bench::Summarise(control.times)};
    Bench::Require(paragraphBytes > 0, page.label + QStringLiteral(": no paragraph in the middle to type into"));
    Bench::Require(box->Text().mid(paragraphNowAt, keys) == letters(keys) && box->TextLength() == text.size() + 2 * keys,
                   page.label + QStringLiteral(": the keys did not type their letters into the paragraph"));
    const QByteArray peerText = peer->control()->text().toUtf8();
    Bench::Require(peerText.mid(widened.left(paragraphNowAt).toUtf8().size(), keys) == letters(keys).toLatin1()
                       && peerText.size() == text.toUtf8().size() + 2 * keys,
                   page.label + QStringLiteral(": the keys did not type their letters into the control's paragraph"));
    Bench::Require(peer->notifications() > 0, QStringLiteral("the control sent no notifications"));
    peer.reset();
    takeFocus(program);
    if (page.warmUp) {
        closeDocument(form);
        return typed;
    }

    Bench::Print(QStringLiteral("bench_typing: %1, %2, %3 lines, opened and settled in %4 ms (wrapped and coloured); the control settled in %5 ms")
                     .arg(page.label, Bench::Megabytes(QFileInfo(page.path).size()))
                     .arg(lines)
                     .arg(settleMs, 0, 'f', 0)
                     .arg(peerSettleMs, 0, 'f', 0));
    Bench::Print(comparison(QStringLiteral("%1 keys at the start of a line that becomes the widest painted (%2 bytes, then %3; "
                                           "the longest painted with it or before: %4 bytes)")
                                .arg(keys).arg(widestBytes).arg(widestBytes + keys).arg(longestBefore),
                            typed.widest, target));
    Bench::Print(comparison(QStringLiteral("%1 keys in a paragraph in the middle (a line of %2 bytes)").arg(keys).arg(paragraphBytes),
                            typed.paragraph, target));
    Bench::Print(line(QStringLiteral("the program's keys in the paragraph"), typed.paragraph.program));
    if (target) {
        for (const Compared* c : {&typed.widest, &typed.paragraph})
            Bench::Require(c->program.median <= kTarget * c->peer.median && c->program.p95 <= kTarget * c->peer.p95,
                           page.label + QStringLiteral(": the program's keys are slower than the tuned control's"));
    }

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
        const int middle = lines / 2;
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
    QAccessible::installFactory(plainAccessible);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")}});
    window->setGeometry(40, 40, 1200, 900);
    window->show();
    QApplication::processEvents();
    Bench::Print(QStringLiteral("bench_typing: window 1200x900, colouring on, word wrap on; a key = keyClick + processEvents until the text "
                                "is painted; the program and a tuned QScintilla control take turns, %1 keys each").arg(kRoundKeys));
    // The first keys of a process pay for its warming up: a throw-away page
    // and its control take them.
    typeIntoPage(warmUp, window.get(), false);

    std::vector<Bench::Figures> figures;
    for (const Page& page : pages)
        figures.push_back(typeIntoPage(page, window.get(), !given).paragraph.program);
    if (!given) {
        const double flat = figures[0].mean;
        for (size_t i = 1; i < figures.size(); ++i)
            Bench::Print(QStringLiteral("  %1: mean key in the paragraph %2 ms = %3x the key on the 100 KB page   (target <= 1.2x and <= 0.6 ms)")
                             .arg(pages[i].label)
                             .arg(figures[i].mean, 0, 'f', 3)
                             .arg(figures[i].mean / flat, 0, 'f', 2));
    }
    window->close();
    return Bench::ExitCode();
}
