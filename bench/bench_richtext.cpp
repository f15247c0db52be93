// The text control adapter on a 10 MB page: loading, caret round trips,
// reading the text and inserting at both ends. An optional argument names a
// page to use instead of the generated one.

#include "BenchSupport.h"

#include "core/TextControl.h"

#include <QApplication>
#include <QRandomGenerator>

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);

    const Bench::Page page = Bench::PageFromArguments(argc, argv, 10 * 1024 * 1024);
    const QString& text = page.text;
    // UTF-8 size of the text, used as the base of the memory ratio, not its character count.
    const qint64 textBytes = text.toUtf8().size();
    TextControl box;
    box.resize(800, 600);
    box.show();
    // The control is shown and its events handled before the timer and the memory baseline start,
    // so showing it is not measured.
    QApplication::processEvents();

    Bench::ResetPeakMemory();
    const qint64 before = Bench::CurrentMemory();
    QElapsedTimer timer;
    timer.start();
    box.setText(text);
    const double loadMs = Bench::Milliseconds(timer);

    const int length = box.TextLength();
    // A fixed seed gives the same positions and lengths on every run, so timings are comparable.
    QRandomGenerator random(42);
    timer.restart();
    long long checksum = 0;
    for (int i = 0; i < 10000; ++i) {
        // bounded(length) is in 0..length-1 and bounded(40) in 0..39.
        box.setSelStart(random.bounded(length));
        box.setSelLength(random.bounded(40));
        // Summing the values read back makes every loop pass use its reads; the sum is printed
        // with the length of the text read.
        checksum += box.SelStart() + box.SelLength();
    }
    const double roundTripMs = Bench::Milliseconds(timer);

    timer.restart();
    const QString read = box.Text();
    const double readMs = Bench::Milliseconds(timer);

    // The first insertion goes at the start. The caret then moves to the new TextLength, so the
    // second goes after everything, including the first.
    box.setSelStart(0);
    timer.restart();
    box.setSelText(QStringLiteral("<b>é</b>"));
    const double insertStartMs = Bench::Milliseconds(timer);
    box.setSelStart(box.TextLength());
    timer.restart();
    box.setSelText(QStringLiteral("<b>é</b>"));
    const double insertEndMs = Bench::Milliseconds(timer);
    QApplication::processEvents();

    const qint64 peak = Bench::PeakMemory();
    // read.size() == length checks that Text() gave as many characters as TextLength reported
    // before the insertions.
    Bench::Require(length > 0 && read.size() == length && box.Text().startsWith(QStringLiteral("<b>é</b>"))
                       && box.Text().endsWith(QStringLiteral("<b>é</b>")),
                   QStringLiteral("the control did not hold the page and the insertions"));
    Bench::Print(QStringLiteral("bench_richtext: %4, text %1 (%2 characters), checksum %3")
                     .arg(Bench::Megabytes(textBytes)).arg(length).arg(checksum + read.size()).arg(page.Describe()));
    Bench::Print(QStringLiteral("  load                         %1 ms   (target < 200 ms)").arg(loadMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  10,000 SelStart/SelLength    %1 ms   (target < 20 ms)").arg(roundTripMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  read Text                    %1 ms").arg(readMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  insert at start              %1 ms   (target < 5 ms)").arg(insertStartMs, 0, 'f', 2));
    Bench::Print(QStringLiteral("  insert at end                %1 ms   (target < 5 ms)").arg(insertEndMs, 0, 'f', 2));
    // Peak is shown as a total and as growth above the start; the ratio divides the growth by the
    // UTF-8 bytes, so 10 MB of text with 50 MB of growth gives 5.0x.
    Bench::Print(QStringLiteral("  peak memory %1, of which %2 above the start (%3x the text; target < 8x)")
                     .arg(Bench::Megabytes(peak), Bench::Megabytes(peak - before))
                     .arg(static_cast<double>(peak - before) / static_cast<double>(textBytes), 0, 'f', 1));
    return Bench::ExitCode();
}
