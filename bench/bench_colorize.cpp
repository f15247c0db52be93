// Tag colouring on a 10 MB page: computing the colour runs, the whole pass on
// a document window of the running main window, and typing one character
// at the top and at the end after it (a real key event; its repaint, which
// includes a slice of the control's background line wrapping, is shown apart).
// An optional argument names a page to use instead of the generated one.

#include "BenchSupport.h"

#include "core/Colorize.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SettingsStore.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

void usePreferenceDefaults()
{
    prefs.Bold = 0;
    prefs.HTMLTagFont = QStringLiteral("MS Sans Serif");
    prefs.HTMLTagColor = 3277055;
    prefs.TableColorTags = 1;
    prefs.TableTagColor = 2793472;
    prefs.QuoteColorTags = 1;
    prefs.QuoteTagColor = 12615680;
    prefs.CommentColorTags = 1;
    prefs.CommentTagColor = 10526880;
    prefs.CommentTagItalic = 1;
    prefs.ASPColorTags = 1;
    prefs.ASPTagColor = 16711935;
}

// One key press and release, as the keyboard sends them; returns the milliseconds
// of the key event and of the repaint that follows.
std::pair<double, double> typeKey(TextControl& box)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &release);
    const double keyMs = Bench::Milliseconds(timer);
    timer.restart();
    QApplication::processEvents();
    return {keyMs, Bench::Milliseconds(timer)};
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")}});
    window->resize(1000, 700);
    usePreferenceDefaults();

    const Bench::Page page = Bench::PageFromArguments(argc, argv, 10 * 1024 * 1024);
    const QString& text = page.text;
    const qint64 textBytes = text.toUtf8().size();
    const qsizetype lines = text.count(u'\n') + 1;

    // (a) the colour runs alone: the first time and the best of three.
    double firstRunsMs = 0;
    double runsMs = 1e9;
    size_t runCount = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        const std::vector<ColorRun> runs = ComputeTagColorRuns(text, TagColorSwitches{});
        const double ms = Bench::Milliseconds(timer);
        if (round == 0)
            firstRunsMs = ms;
        runsMs = std::min(runsMs, ms);
        runCount = runs.size();
    }

    // (b) the whole pass on a document window.
    DocumentWindow* form = NewBlankDocument();
    TextControl& box = *form->textControl();
    box.setText(text);
    const int lengthBefore = box.TextLength();
    box.setSelStart(text.size() / 2);
    QApplication::processEvents();

    Bench::ResetPeakMemory();
    const qint64 before = Bench::CurrentMemory();
    QElapsedTimer timer;
    timer.start();
    ColorizeTags(&box, prefs.HTMLTagColor, prefs.CommentTagColor, prefs.TableTagColor, prefs.ASPTagColor,
                 prefs.QuoteTagColor);
    const double passMs = Bench::Milliseconds(timer);
    const qint64 peak = Bench::PeakMemory();
    timer.restart();
    QApplication::processEvents();
    const double firstPaintMs = Bench::Milliseconds(timer);

    // (c) typing after the pass.
    box.setFocus();
    box.setSelStart(0);
    QApplication::processEvents();
    const auto [topKeyMs, topPaintMs] = typeKey(box);
    box.setSelStart(box.TextLength());
    QApplication::processEvents();
    const auto [endKeyMs, endPaintMs] = typeKey(box);
    const bool typed = box.Text().startsWith(u'x') && box.Text().endsWith(u'x');

    // The control wraps the restyled lines in the background, a slice per turn
    // of the event loop; typing again once it is done.
    timer.restart();
    for (;;) {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents();
        if (turn.nsecsElapsed() < 1'000'000 || timer.elapsed() > 20'000)
            break;
    }
    const double rewrapMs = Bench::Milliseconds(timer);
    box.setSelStart(0);
    QApplication::processEvents();
    const auto [idleTopKeyMs, idleTopPaintMs] = typeKey(box);
    box.setSelStart(box.TextLength());
    QApplication::processEvents();
    const auto [idleEndKeyMs, idleEndPaintMs] = typeKey(box);

    Bench::Print(QStringLiteral("bench_colorize: %5, text %1 (%2 characters, %3 lines), %4 colour runs")
                     .arg(Bench::Megabytes(textBytes)).arg(text.size()).arg(lines).arg(runCount).arg(page.Describe()));
    Bench::Print(QStringLiteral("  (a) colour runs              %1 ms   (target < 15 ms); first of three %2 ms")
                     .arg(runsMs, 0, 'f', 1).arg(firstRunsMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  (b) ColorizeTags pass        %1 ms   (target < 80 ms); first repaint after it %2 ms")
                     .arg(passMs, 0, 'f', 1).arg(firstPaintMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  (c) key at the top           %1 ms   (target < 5 ms); repaint %2 ms")
                     .arg(topKeyMs, 0, 'f', 2).arg(topPaintMs, 0, 'f', 2));
    Bench::Print(QStringLiteral("      key at the end           %1 ms   (target < 5 ms); repaint %2 ms%3")
                     .arg(endKeyMs, 0, 'f', 2).arg(endPaintMs, 0, 'f', 2).arg(typed ? QString() : QStringLiteral("  (NOT TYPED)")));
    Bench::Print(QStringLiteral("  background re-wrap after the pass took %1 ms; then").arg(rewrapMs, 0, 'f', 0));
    Bench::Print(QStringLiteral("      key at the top           %1 ms; repaint %2 ms").arg(idleTopKeyMs, 0, 'f', 2).arg(idleTopPaintMs, 0, 'f', 2));
    Bench::Print(QStringLiteral("      key at the end           %1 ms; repaint %2 ms").arg(idleEndKeyMs, 0, 'f', 2).arg(idleEndPaintMs, 0, 'f', 2));
    Bench::Print(QStringLiteral("  peak resident memory %1; %2 above the resident memory at the start of the pass")
                     .arg(Bench::Megabytes(peak), Bench::Megabytes(peak - before)));
    Bench::Require(runCount > 0, QStringLiteral("no colour runs computed"));
    bool coloured = false;
    for (int offset = static_cast<int>(text.size() / 2); offset < text.size() / 2 + 4000 && !coloured; ++offset)
        coloured = box.StyleAt(offset) != 0;
    Bench::Require(coloured, QStringLiteral("the pass coloured nothing where the window shows the page"));
    Bench::Require(typed && box.TextLength() == lengthBefore + 4, QStringLiteral("the keys typed nothing"));
    return Bench::ExitCode();
}
