// Opening a page as File > Open does, phase by phase: reading the file,
// decoding it, setting the text, colouring what the window shows first, the
// first paint, and wrapping and colouring the rest in the background until
// the control is done. Then the whole open through OpenDocumentFile to the
// first paint, keys typed while the page settles, the time until the window
// answers a key, peak memory, and the program started with the page until it
// has nothing left to do. Covers a generated 10 MB page and a 50 MB page, or
// the page named as the argument. Colouring and word wrap are on, as by
// default.
//
// Keys typed while the page settles are measured from the press to the
// repainted text; the control wraps and colours lines in the background in
// slices between events, and a key that comes while a slice runs waits for
// its end, so the worst case of a key is the slice before it and the key.
// While keys come, the slices wait until the keys pause for a quarter of a
// second; so the keys are also measured one after a pause of 300 ms each,
// with the slice that ran just before it, and as keys that come at a moment
// of their own (posted from another thread, as the window system's would
// come), each timed from its posting to its repaint.
// "Read and decode" is compared with a plain read of the file, bare and with
// QString::fromUtf8 (a plain read of the file as text): both sides read into
// a block of their own on fresh memory each round, taking turns.
//
//   bench_open [page]            BENCH_OPEN_DETAIL=1 lists the slow keys

#include "BenchSupport.h"

#include "core/Colorize.h"
#include "core/LargeBlocks.h"
#include "core/TextControl.h"
#include "core/TextCodec.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// ---- the program started with the page, in a process of its own --------

int runChild(int argc, char* argv[], const QString& page)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    Bench::WatchLayout();
    MainWindow window;
    window.Start(page);
    // Done: the control wraps and colours nothing more in the background and
    // the events that start-up posted have been handled.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (Bench::Settling())
            return;
        std::printf("ready\n");
        std::fflush(stdout);
        app.quit();
    });
    poll.start(1);
    return app.exec();
}

double timeOneStart(const QString& page, const QString& configFolder)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), page});
    bool ready = false;
    while (!ready && child.waitForReadyRead(60000))
        ready = child.readAllStandardOutput().contains("ready");
    const double ms = Bench::Milliseconds(timer);
    Bench::Require(ready, QStringLiteral("the program started with the page never became ready"));
    child.waitForFinished(30000);
    return ms;
}

// ---- helpers -----------------------------------------------------------

// Runs the event loop until the control wraps and colours nothing more; the time it took.
double settle()
{
    QElapsedTimer timer;
    timer.start();
    while (Bench::Settling() && timer.elapsed() < 120000)
        QApplication::processEvents();
    QApplication::processEvents();
    return Bench::Milliseconds(timer);
}

// One key press and release through the window, and the paint it asks for:
// the time from the press to the repainted text.
double typeKey(TextControl* box, Bench::PaintCounter& counter, char key)
{
    const int paintsBefore = counter.paints;
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(box, key);
    QCoreApplication::sendPostedEvents();
    if (counter.paints == paintsBefore)
        box->viewport()->repaint();
    return Bench::Milliseconds(timer);
}

// A key posted from another thread, as the window system's would come:
// the time from its posting until the control has handled it and repainted.
class KeyArrival : public QObject {
public:
    KeyArrival(TextControl* box, Bench::PaintCounter& counter)
        : box_(box), counter_(counter)
    {
        box_->installEventFilter(this);
    }
    ~KeyArrival() override { box_->removeEventFilter(this); }

    double Wait(char key, int delayUs)
    {
        using Clock = std::chrono::steady_clock;
        std::atomic<Clock::rep> postedAt{0};
        paintsAtKey_ = -1;
        std::thread poster([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            const QString text(QChar::fromLatin1(key));
            const int code = Qt::Key_A + (key - 'a');
            postedAt = Clock::now().time_since_epoch().count();
            QCoreApplication::postEvent(box_, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text));
            QCoreApplication::postEvent(box_, new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, text));
        });
        while (paintsAtKey_ < 0 || counter_.paints == paintsAtKey_) {
            QApplication::processEvents();
            if (paintsAtKey_ >= 0 && counter_.paints == paintsAtKey_)
                box_->viewport()->repaint();   // a key that changed nothing on the screen
        }
        const Clock::rep paintedAt = Clock::now().time_since_epoch().count();
        poster.join();
        return std::chrono::duration<double, std::milli>(Clock::duration(paintedAt - postedAt)).count();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            paintsAtKey_ = counter_.paints;
        return false;
    }

private:
    TextControl* box_;
    Bench::PaintCounter& counter_;
    int paintsAtKey_ = -1;
};

void closeDocument(DocumentWindow* form)
{
    form->SetModified(false);
    form->parentWidget() ? form->parentWidget()->close() : form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    malloc_trim(0);
}

QString ms(double value, int decimals = 1) { return QString::number(value, 'f', decimals) + QStringLiteral(" ms"); }

// ---- one page ----------------------------------------------------------

// The targets printed beside the figures: those of the generated pages.
enum class Targets { None, TenMegabytes, FiftyMegabytes };

void measure(const QString& path, const QString& label, Targets targets)
{
    const qint64 fileBytes = QFileInfo(path).size();
    // Reading the file in the page cache, as for a page the user opens again,
    // against a plain read of it. Both sides read the same way: one read into
    // a block of the file's size and a byte more, with large pages asked for
    // (as the program makes its large blocks), each round into a block of its
    // own on memory just given back to the system, so that every round fills
    // new pages as an open does (reusing the pages of the round before made a
    // plain read of 10 MB eight times faster than one of fresh pages, and a
    // block of small pages made one of 50 MB six times slower). The sides take
    // turns, round by round; the best round of each.
    const auto freshRound = [](const std::function<void()>& work) {
        malloc_trim(0);
        QElapsedTimer timer;
        timer.start();
        work();
        return Bench::Milliseconds(timer);
    };
    const auto plainRead = [&path]() {
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) {
            bytes = QByteArray(file.size() + 1, Qt::Uninitialized);
            AdviseLargeBlock(bytes.data(), size_t(bytes.size()));
            bytes.truncate(std::max<qint64>(0, file.read(bytes.data(), bytes.size())));
        }
        return bytes;
    };
    double plainReadMs = 1e12;
    double plainReadUtf8Ms = 1e12;
    double readMs = 1e12;
    double decodeMs = 1e12;
    double readAndDecodeMs = 1e12;
    FileFormat format;
    FileNotes notes;
    for (int round = 0; round < 7; ++round) {
        qsizetype plainBytes = 0;
        plainReadMs = std::min(plainReadMs, freshRound([&] { plainBytes = plainRead().size(); }));
        plainReadUtf8Ms = std::min(plainReadUtf8Ms, freshRound([&] {
            const QString text = QString::fromUtf8(plainRead());
            Q_UNUSED(text);
        }));
        double read = 0;
        qsizetype programBytes = 0;
        const double both = freshRound([&] {
            QElapsedTimer timer;
            timer.start();
            QByteArray fresh;
            ReadFileBytes(path, &fresh);
            read = Bench::Milliseconds(timer);
            timer.restart();
            format = DecodeDocument(fresh, [](const char*, qsizetype) {}, &notes);
            decodeMs = std::min(decodeMs, Bench::Milliseconds(timer));
            programBytes = fresh.size();
        });
        readMs = std::min(readMs, read);
        readAndDecodeMs = std::min(readAndDecodeMs, both);
        Bench::Require(programBytes == fileBytes && plainBytes == fileBytes, label + QStringLiteral(": a read did not bring the whole file"));
    }
    QByteArray bytes;
    ReadFileBytes(path, &bytes);

    // The phases in a document window, in the order OpenDocumentFile takes them.
    DocumentWindow* form = NewBlankDocument();
    form->setCaption(path);
    TextControl* box = form->textControl();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    box->BeginText(bytes.size());
    const qsizetype size = bytes.size();
    DecodeDocument(bytes, [box, size](const char* data, qsizetype length) {
        if (data)
            box->AppendText(data, length);
        else
            box->BeginText(size);
    });
    box->EndText();
    const double decodeAndSetMs = Bench::Milliseconds(timer);
    bytes = QByteArray();
    timer.restart();
    ColorizeNewText(*form);
    const double colourMs = Bench::Milliseconds(timer);
    timer.restart();
    QApplication::processEvents();
    const double paintMs = Bench::Milliseconds(timer);
    const double wrapMs = settle();
    const int lines = box->LineCount();
    Bench::Require(lines > 1 && box->TextLength() > 0, label + QStringLiteral(": the window holds no page"));
    closeDocument(form);

    // The whole open, as the File menu does it, with memory and the first
    // answer to a key; then keys typed while the lines are wrapped.
    QApplication::processEvents();
    malloc_trim(0);
    Bench::ResetPeakMemory();
    const qint64 before = Bench::CurrentMemory();
    timer.restart();
    form = OpenDocumentFile(path);
    const double openMs = Bench::Milliseconds(timer);
    // The first paint: the events the open posted (not yet the timers of the
    // background work), or a paint at once when they brought none.
    box = form->textControl();
    const int lengthAtOpen = box->TextLength();
    Bench::PaintCounter counter;
    box->viewport()->installEventFilter(&counter);
    QCoreApplication::sendPostedEvents();
    if (counter.paints == 0)
        box->viewport()->repaint();
    const double openPaintedMs = Bench::Milliseconds(timer);
    box->setFocus();
    const double firstKeyMs = typeKey(box, counter, 'a');
    const double answeredMs = Bench::Milliseconds(timer);
    // Keys typed while the lines are wrapped in the background, a slice of
    // the event loop between two keys. A key that comes while a slice runs
    // waits for its end: the worst case of a key is the slice before it and
    // the key itself.
    std::vector<double> keys, slices, waits;
    for (int i = 0; i < 200 && Bench::Settling(); ++i) {
        QElapsedTimer slice;
        slice.start();
        QApplication::processEvents();
        slices.push_back(Bench::Milliseconds(slice));
        keys.push_back(typeKey(box, counter, static_cast<char>('a' + i % 26)));
        waits.push_back(slices.back() + keys.back());
    }
    // Keys after a pause, when the background work has gone on again: each
    // meets the slice that runs when it comes (the one before it, here).
    std::vector<double> pausedWaits;
    for (int i = 0; i < 20 && Bench::Settling(); ++i) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 300)
            QApplication::processEvents();
        QElapsedTimer slice;
        slice.start();
        QApplication::processEvents();
        const double sliceMs = Bench::Milliseconds(slice);
        const double keyMs = typeKey(box, counter, static_cast<char>('a' + i % 26));
        if (qEnvironmentVariableIsSet("BENCH_OPEN_DETAIL"))
            std::printf("    after a pause: slice %.2f ms, key %.2f ms\n", sliceMs, keyMs);
        pausedWaits.push_back(sliceMs + keyMs);
    }
    // Keys that come at a moment of their own, as the window system delivers
    // them: after a pause of 300 ms, a key is posted from another thread at a
    // random point of the next 20 ms while the event loop runs the background
    // work, and timed from its posting to its repaint. It waits for what is
    // left of the slice it meets.
    std::vector<double> arrivalWaits;
    {
        KeyArrival arrival(box, counter);
        std::mt19937 random(56);
        std::uniform_int_distribution<int> delayUs(0, 20'000);
        for (int i = 0; i < 40 && Bench::Settling(); ++i) {
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 300)
                QApplication::processEvents();
            arrivalWaits.push_back(arrival.Wait(static_cast<char>('a' + i % 26), delayUs(random)));
        }
    }
    if (qEnvironmentVariableIsSet("BENCH_OPEN_DETAIL")) {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] > 8 || slices[i] > 12)
                std::printf("    key %zu: slice %.2f ms, key %.2f ms\n", i, slices[i], keys[i]);
    }
    const double settledMs = Bench::Milliseconds(timer) + settle();
    const qint64 peak = Bench::PeakMemory() - before;
    const size_t typedKeys = 1 + keys.size() + pausedWaits.size() + arrivalWaits.size();
    Bench::Require(lengthAtOpen > 0 && box->TextLength() == lengthAtOpen + static_cast<int>(typedKeys),
                   label + QStringLiteral(": the keys did not all type into the page"));
    Bench::Require(!keys.empty() || targets == Targets::None, label + QStringLiteral(": no keys were timed while the page settled"));
    box->viewport()->removeEventFilter(&counter);
    closeDocument(form);
    const Bench::Figures typing = Bench::Summarise(keys);
    const bool ten = targets == Targets::TenMegabytes;
    const bool fifty = targets == Targets::FiftyMegabytes;
    const Bench::Figures sliced = Bench::Summarise(slices);
    const Bench::Figures waited = Bench::Summarise(waits);
    const Bench::Figures pausedWaited = Bench::Summarise(pausedWaits);
    const Bench::Figures arrived = Bench::Summarise(arrivalWaits);

    static const char* const kinds[] = {"CR LF", "LF", "CR"};
    static const char* const encodings[] = {"UTF-8", "UTF-8 with BOM", "Windows-1252", "UTF-16 LE", "UTF-16 BE"};
    static_assert(std::size(encodings) == int(TextEncoding::Utf16Be) + 1, "a name for each encoding");
    Bench::Print(QStringLiteral("bench_open: %1, %2 (%3, %4 line breaks%5), %6 lines; window %7x%8, colouring on, word wrap on")
                     .arg(label, Bench::Megabytes(fileBytes), QString::fromLatin1(encodings[int(format.encoding)]),
                          QString::fromLatin1(kinds[int(format.lineEnd)]),
                          format.verbatim ? QStringLiteral(", kept byte for byte") : QString())
                     .arg(lines).arg(kWidth).arg(kHeight));
    Bench::Print(QStringLiteral("  plain read (QFile::read)             %1;  with QString::fromUtf8 %2").arg(ms(plainReadMs), ms(plainReadUtf8Ms)));
    Bench::Print(QStringLiteral("  read                                 %1").arg(ms(readMs)));
    Bench::Print(QStringLiteral("  decode                               %1").arg(ms(decodeMs)));
    Bench::Print(QStringLiteral("    read and decode %1 = %2x the plain read, %3x the plain read with fromUtf8%4")
                     .arg(ms(readAndDecodeMs))
                     .arg(readAndDecodeMs / plainReadMs, 0, 'f', 2)
                     .arg(readAndDecodeMs / plainReadUtf8Ms, 0, 'f', 2)
                     .arg(targets == Targets::None ? QString() : QStringLiteral("   (target within 1.1x)")));
    Bench::Print(QStringLiteral("  set text (decoding on the way)       %1;  without the decoding %2")
                     .arg(ms(decodeAndSetMs), ms(std::max(0.0, decodeAndSetMs - decodeMs))));
    Bench::Print(QStringLiteral("  colour what shows first              %1").arg(ms(colourMs)));
    Bench::Print(QStringLiteral("  first paint                          %1").arg(ms(paintMs)));
    Bench::Print(QStringLiteral("  wrap and colour the rest until done  %1").arg(ms(wrapMs)));
    Bench::Print(QStringLiteral("  open through OpenDocumentFile        %1, first paint %2%3")
                     .arg(ms(openMs), ms(openPaintedMs),
                          ten ? QStringLiteral("   (target <= 90 ms)") : fifty ? QStringLiteral("   (target <= 350 ms)") : QString()));
    Bench::Print(QStringLiteral("  until the window answers a key       %1 (that key %2)%3")
                     .arg(ms(answeredMs), ms(firstKeyMs, 2), fifty ? QStringLiteral("   (target < 1500 ms)") : QString()));
    Bench::Print(QStringLiteral("  keys while the page settles (%1): key to repaint mean %2, worst %3; event-loop slices between keys mean %4, worst %5")
                     .arg(typing.count)
                     .arg(ms(typing.mean, 2), ms(typing.worst, 2), ms(sliced.mean, 2), ms(sliced.worst, 2)));
    Bench::Print(QStringLiteral("    a key that waits for a whole slice: mean %1, 95 in 100 within %2, worst %3%4")
                     .arg(ms(waited.mean, 2), ms(waited.p95, 2), ms(waited.worst, 2))
                     .arg(ten ? QStringLiteral("   (target 95 in 100 < 8 ms, worst < 16 ms)") : QString()));
    Bench::Print(QStringLiteral("    a key after a pause of 300 ms, with the slice before it (%1): mean %2, 95 in 100 within %3, worst %4")
                     .arg(pausedWaited.count)
                     .arg(ms(pausedWaited.mean, 2), ms(pausedWaited.p95, 2), ms(pausedWaited.worst, 2)));
    Bench::Print(QStringLiteral("    a key after a pause, coming at a moment of its own (%1): post to repaint mean %2, 95 in 100 within %3, worst %4")
                     .arg(arrived.count)
                     .arg(ms(arrived.mean, 2), ms(arrived.p95, 2), ms(arrived.worst, 2)));
    Bench::Print(QStringLiteral("  settled (nothing left to wrap or colour) %1 after the open began").arg(ms(settledMs, 0)));
    Bench::Print(QStringLiteral("  peak memory                          %1 above the start, %2x the file%3")
                     .arg(Bench::Megabytes(peak))
                     .arg(static_cast<double>(peak) / static_cast<double>(fileBytes), 0, 'f', 2)
                     .arg(fifty ? QStringLiteral("   (target < 5x)") : QString()));
}

double medianOfStarts(const QString& page, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir config;   // a first start each time
        times.push_back(timeOneStart(page, config.path()));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void writePage(const QString& path, qsizetype bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Bench::GenerateHtml(bytes).toUtf8() + "\r\n");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    Bench::Isolation isolation;
    // The pages are written before the program's window exists.
    struct Case { QString path; QString label; Targets targets; };
    std::vector<Case> cases;
    if (argc >= 2) {
        cases.push_back({QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(), QString::fromLocal8Bit(argv[1]), Targets::None});
    } else {
        cases.push_back({isolation.Path() + QStringLiteral("/ten.htm"), QStringLiteral("generated 10 MB page"), Targets::TenMegabytes});
        cases.push_back({isolation.Path() + QStringLiteral("/fifty.htm"), QStringLiteral("generated 50 MB page"), Targets::FiftyMegabytes});
        writePage(cases[0].path, 10 * 1024 * 1024);
        writePage(cases[1].path, 50 * 1024 * 1024);
        malloc_trim(0);
    }

    QApplication app(argc, argv);
    {
        const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")}});
        window->resize(kWidth, kHeight);
        window->show();
        QApplication::processEvents();
        for (const Case& c : cases)
            measure(c.path, c.label, c.targets);
        window->close();
    }
    const double start = medianOfStarts(cases[0].path, 3);
    Bench::Print(QStringLiteral("bench_open: the program started with the %1 until it is done, median of 3: %2%3")
                     .arg(cases[0].label, ms(start, 0))
                     .arg(cases[0].targets == Targets::None ? QString() : QStringLiteral("   (target <= 1500 ms)")));
    return Bench::ExitCode();
}
