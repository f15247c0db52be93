#pragma once
// Small helpers for the benchmarks: a generated HTML page, timing and memory figures.

#include "core/UiBackend.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

class MainWindow;

namespace Bench {

// Made before the application object: the offscreen platform unless another is
// asked for, and the configuration, data and cache folders in a temporary
// folder of the benchmark's own, so that the user's settings stay untouched.
class Isolation {
public:
    Isolation();
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// After the application object: the settings store in that folder, holding
// the given section/key/value settings, and a main window started as the
// program starts it.
std::unique_ptr<MainWindow> StartMainWindow(const Isolation& isolation,
                                          const std::vector<std::pair<QString, QString>>& settings = {});

// An HTML page of about the given size, as a hand coder writes one: sections
// of long one-line paragraphs full of inline tags and links, tables with
// quoted attributes on every cell, lists, forms, one-line and multi-line
// comments and server-script blocks, and some accented text, in CR LF lines
// (about 114,000 of them for 10 MB). The same page every time.
QString GenerateHtml(qsizetype bytes);

// The page a benchmark works on: the file named as its first argument, as a
// document's text (so that a user's own page can be measured), or else a
// generated page of about the given size.
struct Page {
    QString text;
    QString path;      // the file given, empty for a generated page
    QString Describe() const;
};
Page PageFromArguments(int argc, char* argv[], qsizetype generatedBytes);

// Whether a text control still lays out (wraps) lines in the background:
// the Scintilla binding does that from a zero-interval timer of its own,
// which WatchLayout notes as the binding creates it. WatchLayout is called
// after the application object, before the first text control exists
// (StartMainWindow calls it).
void WatchLayout();
bool LayoutPending();
// Whether a text control still colours, styles or wraps its text in the
// background (or waits for the input to pause before it goes on).
bool StylingPending();
// Either: the program is not yet done with the pages it shows.
bool Settling();

// The figures of a run of timed steps, in milliseconds.
struct Figures {
    double mean = 0;
    double median = 0;
    double p95 = 0;   // 95 in 100 are no slower
    double worst = 0;
    size_t count = 0;
};
Figures Summarise(std::vector<double> times);

// Counts the paints of a widget it is installed on as an event filter (a
// text control's viewport: whether a key's repaint has happened yet).
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Answers every message as OK and keeps its text: a benchmark's pages open,
// save and are checked without a click, and a message that should not show
// is there to be told.
class QuietUi : public UiBackend {
public:
    QStringList messages;
    int MessageBox(const MessageRequest& request) override
    {
        messages << request.prompt;
        return MbOk;
    }
};

// Peak and current resident memory of the process, in bytes.
qint64 PeakMemory();
qint64 CurrentMemory();
// Resets the peak figure so that the next PeakMemory() covers only what follows.
void ResetPeakMemory();

// A benchmark whose run did no work, or the wrong work, has timed nothing:
// Require prints what is missing, and the benchmark's exit code (ExitCode,
// returned from main) is then 1.
void Require(bool condition, const QString& what);
int ExitCode();

double Milliseconds(const QElapsedTimer& timer);
QString Megabytes(qint64 bytes);
void Print(const QString& line);

} // namespace Bench
