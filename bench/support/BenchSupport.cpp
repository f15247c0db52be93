/*
 * Support code for benchmark programs: it records failed checks for the exit code, summarises
 * timing samples, sandboxes the process environment, starts a configured main window, supplies a
 * test page and reports memory use. An Isolation should exist before the QApplication, because it
 * sets the platform and XDG variables that Qt reads at startup. StartMainWindow then needs that
 * Isolation and an existing application object, since it installs the layout watch on the
 * application instance. A benchmark loop can call Settling after an action to learn whether
 * deferred layout, styling or wrapping work is still queued. When no file is named, the page comes
 * from a seeded generator, so the same byte target always yields the same text.
 */
#include "BenchSupport.h"

#include "core/TextControl.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RegisterAllDialogs.h"

#include <QApplication>
#include <QChildEvent>
#include <QPointer>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace Bench {

namespace {
// Set once by any failed Require and never cleared, so ExitCode reports a failure anywhere in the
// run.
bool failed = false;
} // namespace

// Does not stop the benchmark: each failed condition prints its own line and the run goes on.
void Require(bool condition, const QString& what)
{
    if (condition)
        return;
    failed = true;
    std::fprintf(stderr, "FAILED: %s\n", what.toUtf8().constData());
    std::fflush(stderr);
}

int ExitCode()
{
    return failed ? 1 : 0;
}

// Takes the samples by value, so sorting here leaves the caller's order alone; on empty input only
// count is set and the rest stay as Figures initialises them.
Figures Summarise(std::vector<double> times)
{
    Figures f;
    f.count = times.size();
    if (times.empty())
        return f;
    for (double t : times)
        f.mean += t;
    f.mean /= static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    // For an even count this is the upper of the two middle values, e.g. four samples give index
    // 2.
    f.median = times[times.size() / 2];
    // Index is ceil(n × 0.95) − 1: ten samples give (950 + 99) / 100 − 1 = 9, the worst; twenty
    // give index 18; one sample gives index 0.
    f.p95 = times[(times.size() * 95 + 99) / 100 - 1];
    f.worst = times.back();
    return f;
}

Isolation::Isolation()
{
    // A platform the caller already chose is kept; otherwise the run needs no display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"config", "data", "cache"}) {
        const QString folder = dir_.path() + u'/' + QString::fromLatin1(name);
        QDir().mkpath(folder);
        // Each name maps to one variable, e.g. "config" becomes XDG_CONFIG_HOME pointing at
        // <dir>/config, so settings and caches land in the sandbox.
        qputenv((QByteArray("XDG_") + QByteArray(name).toUpper() + "_HOME").constData(), folder.toUtf8());
    }
}

std::unique_ptr<MainWindow> StartMainWindow(const Isolation& isolation, const std::vector<std::pair<QString, QString>>& settings)
{
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    // Settings go to a file inside the sandbox, not to the user's real configuration.
    Settings::UseFile(isolation.Path() + QStringLiteral("/config/bench.conf"));
    // No start screen or tip waiting for a user (a caller's settings may say otherwise).
    Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), QStringLiteral("off"));
    Settings::Save(QStringLiteral("Miscellaneous"), QStringLiteral("TipOfTheDay"), QStringLiteral("off"));
    // Caller entries are written after the defaults above, so they override them.
    for (const auto& [path, value] : settings) {
        // A path "Group/Key" splits at its first slash; with no slash indexOf gives −1, so both
        // group and key become the whole path.
        const qsizetype slash = path.indexOf(u'/');
        Settings::Save(path.left(slash), path.mid(slash + 1), value);
    }
    RegisterAllDialogs();
    // Installed before the window is built, so ChildAdded events from the editors it creates are
    // already seen.
    WatchLayout();
    auto window = std::make_unique<MainWindow>();
    window->Start(QString());
    return window;
}

namespace {

// xorshift64*: a fixed seed, so that every run writes the same page.
class Random {
public:
    // The state must not be zero, because the shifts and xors below keep a zero state at zero
    // forever.
    explicit Random(quint64 seed) : state_(seed) {}
    quint32 next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<quint32>((state_ * 2685821657736338717ull) >> 32);
    }
    // n must be positive; the value is the remainder of next() by n, in 0 … n−1.
    int below(int n) { return static_cast<int>(next() % static_cast<quint32>(n)); }
    // Inclusive at both ends: between(6, 18) yields 6 through 18.
    int between(int low, int high) { return low + below(high - low + 1); }
    // True when below(100) falls in 0 … percent−1, e.g. 30 → 30 of the 100 outcomes.
    bool chance(int percent) { return below(100) < percent; }

private:
    quint64 state_;
};

const char* const kWords[] = {
    "the", "of", "and", "to", "in", "a", "is", "that", "for", "it", "as", "was", "with", "be", "by", "on",
    "not", "he", "this", "are", "or", "his", "from", "at", "which", "but", "have", "an", "had", "they", "you",
    "were", "their", "one", "all", "we", "can", "her", "has", "there", "been", "if", "more", "when", "will",
    "would", "who", "so", "no", "page", "site", "visitors", "information", "products", "service", "customer",
    "order", "catalogue", "season", "garden", "weather", "morning", "evening", "travel", "journey", "museum",
    "collection", "library", "history", "village", "mountain", "river", "harbour", "market", "festival",
    "members", "meeting", "committee", "newsletter", "schedule", "tickets", "reservation", "opening", "hours",
    "contact", "address", "telephone", "directions", "parking", "entrance", "gallery", "exhibition", "concert",
    "orchestra", "programme", "recipe", "ingredients", "butter", "flour", "sugar", "chocolate", "vanilla",
    "minutes", "temperature", "oven", "serve", "guests", "family", "children", "school", "teachers", "lessons",
    "software", "download", "version", "release", "update", "install", "windows", "browser", "server", "network",
    "database", "report", "annual", "financial", "results", "quarter", "growth", "sales", "region", "office",
    "café", "naïve", "Zürich", "Málaga", "Kraków", "über", "señor", "façade", "résumé", "jalapeño",
    "smörgåsbord", "crème", "brûlée", "déjà", "vu", "São", "Paulo", "Ångström", "Dvořák", "Łódź",
    "beautiful", "quickly", "together", "however", "therefore", "between", "through", "during", "without",
    "another", "several", "important", "different", "following", "available", "possible", "special", "local",
};
constexpr int kWordCount = static_cast<int>(sizeof kWords / sizeof kWords[0]);

// Appends count words from kWords, separated by single spaces; when sentence is set, only the
// first byte of the first word goes through toupper.
void words(QByteArray& out, Random& random, int count, bool sentence = false)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        QByteArray word = kWords[random.below(kWordCount)];
        if (sentence && i == 0)
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        out += word;
    }
}

// Decimal text of a value from 1 to high inclusive.
QByteArray number(Random& random, int high) { return QByteArray::number(random.between(1, high)); }

// A paragraph on one line, as a hand coder types it with word wrap on:
// sentences with inline tags, links, entities and now and then an image.
void paragraph(QByteArray& out, Random& random, int sentences)
{
    // Every branch of the paragraph draws from the same generator, so the order of calls fixes the
    // page; reordering any draw changes all later output.
    out += random.chance(30) ? "<p class=\"text\">" : "<p>";
    for (int s = 0; s < sentences; ++s) {
        if (s > 0)
            out += ' ';
        const int length = random.between(6, 18);
        int written = 0;
        while (written < length) {
            if (written > 0)
                out += ' ';
            const int run = random.between(1, 4);
            // Cases 0–6 wrap the run in markup, case 7 is an image only a quarter of the time, and
            // 8–13 plus the rest of case 7 are plain words.
            switch (random.below(14)) {
            case 0: out += "<b>"; words(out, random, run); out += "</b>"; break;
            case 1: out += "<i>"; words(out, random, run); out += "</i>"; break;
            case 2: out += "<em>"; words(out, random, run); out += "</em>"; break;
            case 3:
                out += "<a href=\"" + QByteArray(random.chance(50) ? "pages/" : "../articles/") + kWords[random.below(kWordCount)]
                       + number(random, 900) + ".html\"";
                if (random.chance(40)) {
                    out += " title=\"";
                    words(out, random, 2);
                    out += '"';
                }
                out += '>';
                words(out, random, run);
                out += "</a>";
                break;
            case 4: out += "<span class=\"note\">"; words(out, random, run); out += "</span>"; break;
            case 5: out += "<code>"; words(out, random, 1); out += "</code>"; break;
            // The colour is lowercase hex padded to six digits, e.g. 0xABC becomes "#000abc".
            case 6: out += "<font color=\"#" + QByteArray::number(random.between(0, 0xFFFFFF), 16).rightJustified(6, '0') + "\">"; words(out, random, run); out += "</font>"; break;
            case 7:
                if (random.chance(25)) {
                    out += "<img src=\"images/photo" + number(random, 400) + ".jpg\" width=\"" + number(random, 400) + "\" height=\""
                           + number(random, 300) + "\" alt=\"";
                    words(out, random, 2);
                    out += "\" border=\"0\">";
                    break;
                }
                [[fallthrough]];
            // Capitalised only when it opens the sentence, since written is 0 only for the first
            // run.
            default: words(out, random, run, written == 0); break;
            }
            // An image also counts as run words, although it writes none, so a sentence may end up
            // with fewer visible words than length.
            written += run;
        }
        // 10% end with " &amp; more.", 9% with "&nbsp;!" (10% of the remaining 90%), the rest with
        // a plain full stop.
        out += random.chance(10) ? " &amp; more." : (random.chance(10) ? "&nbsp;!" : ".");
    }
    out += "</p>\r\n";
}

void table(QByteArray& out, Random& random)
{
    const int rows = random.between(3, 9);
    const int columns = random.between(3, 5);
    out += "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"100%\" class=\"list\">\r\n";
    out += "  <tr>\r\n";
    for (int c = 0; c < columns; ++c) {
        out += "    <th align=\"left\" bgcolor=\"#E0E0E0\">";
        words(out, random, random.between(1, 2), true);
        out += "</th>\r\n";
    }
    out += "  </tr>\r\n";
    for (int r = 0; r < rows; ++r) {
        out += "  <tr>\r\n";
        for (int c = 0; c < columns; ++c) {
            out += "    <td align=\"" + QByteArray(c == 0 ? "left" : "right") + "\" valign=\"top\" width=\""
                   + QByteArray::number(100 / columns) + "%\">";
            if (c == 0 && random.chance(30)) {
                out += "<a href=\"items/item" + number(random, 5000) + ".htm\">";
                words(out, random, random.between(1, 3));
                out += "</a>";
            } else if (c > 0 && random.chance(60)) {
                // Numeric cells look like "12345,67": both parts are drawn separately.
                out += QByteArray::number(random.between(1, 99999)) + "," + QByteArray::number(random.between(10, 99));
            } else {
                words(out, random, random.between(1, 4));
            }
            out += "</td>\r\n";
        }
        out += "  </tr>\r\n";
    }
    out += "</table>\r\n";
}

void list(QByteArray& out, Random& random)
{
    // Drawn once so the closing tag matches the opening one.
    const bool ordered = random.chance(30);
    out += ordered ? "<ol>\r\n" : "<ul type=\"disc\">\r\n";
    for (int i = random.between(3, 8); i > 0; --i) {
        out += "  <li>";
        if (random.chance(40)) {
            out += "<a href=\"#section" + number(random, 2000) + "\">";
            words(out, random, random.between(2, 5), true);
            out += "</a> ";
        }
        words(out, random, random.between(3, 12), true);
        out += "</li>\r\n";
    }
    out += ordered ? "</ol>\r\n" : "</ul>\r\n";
}

void form(QByteArray& out, Random& random)
{
    out += "<form action=\"/cgi-bin/order.pl\" method=\"post\" name=\"order" + number(random, 99) + "\">\r\n";
    for (int i = random.between(3, 6); i > 0; --i) {
        out += "  <label for=\"f" + number(random, 999) + "\">";
        words(out, random, 2, true);
        out += ":</label> <input type=\"text\" name=\"field" + number(random, 999) + "\" value=\"\" size=\"30\" maxlength=\"60\"><br>\r\n";
    }
    out += "  <select name=\"choice\" size=\"1\">\r\n";
    for (int i = random.between(2, 5); i > 0; --i) {
        out += "    <option value=\"" + number(random, 50) + "\">";
        words(out, random, random.between(1, 3), true);
        out += "</option>\r\n";
    }
    out += "  </select>\r\n  <textarea name=\"comments\" rows=\"4\" cols=\"50\"></textarea>\r\n";
    out += "  <input type=\"submit\" value=\"Send\"> <input type=\"reset\" value=\"Clear\">\r\n</form>\r\n";
}

void serverScript(QByteArray& out, Random& random)
{
    if (random.chance(50)) {
        out += "<% Response.Write(\"";
        words(out, random, random.between(2, 5), true);
        out += "\" & Request(\"name\")) %>\r\n";
        return;
    }
    out += "<%\r\n  Dim rs, total\r\n  Set rs = Server.CreateObject(\"ADODB.Recordset\")\r\n";
    out += "  rs.Open \"SELECT * FROM items WHERE id = \" & Request(\"id\"), conn\r\n";
    out += "  If Not rs.EOF Then\r\n    total = rs(\"price\") * " + number(random, 12) + "\r\n  End If\r\n%>\r\n";
}

void comment(QByteArray& out, Random& random)
{
    if (random.chance(70)) {
        out += "<!-- ";
        words(out, random, random.between(3, 8));
        out += " -->\r\n";
        return;
    }
    out += "<!--\r\n  ";
    words(out, random, random.between(4, 10), true);
    out += "\r\n  <b>old</b> ";
    words(out, random, random.between(2, 6));
    out += "\r\n-->\r\n";
}

} // namespace

QString GenerateHtml(qsizetype bytes)
{
    Random random(0x5EED1234ABCDull);
    QByteArray page;
    page.reserve(bytes + 8192);
    page += "<html>\r\n<head>\r\n<title>Benchmark page</title>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
            "<style type=\"text/css\">\r\n  body { font-family: Verdana, Arial; }\r\n  .note { color: #806040; }\r\n</style>\r\n"
            "</head>\r\n<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\">\r\n";
    // The size is checked only between sections, so the page overshoots bytes by up to one section
    // plus the closing tags; the 8192 bytes reserved above allow for that. A target no larger than
    // the header yields the header and closing tags only.
    for (int section = 1; page.size() < bytes; ++section) {
        page += "<h2><a name=\"section" + QByteArray::number(section) + "\">";
        words(page, random, random.between(2, 6), true);
        page += "</a></h2>\r\n";
        for (int i = random.between(1, 4); i > 0; --i)
            paragraph(page, random, random.between(2, 9));
        if (random.chance(70))
            table(page, random);
        if (random.chance(60))
            list(page, random);
        if (random.chance(50))
            comment(page, random);
        if (random.chance(40))
            serverScript(page, random);
        if (random.chance(15))
            form(page, random);
        page += "\r\n";
    }
    page += "</body>\r\n</html>";
    // bytes counts UTF-8 bytes, so the QString is shorter than bytes wherever accented words
    // appear.
    return QString::fromUtf8(page);
}

QString Page::Describe() const
{
    return path.isEmpty() ? QStringLiteral("generated page") : path;
}

Page PageFromArguments(int argc, char* argv[], qsizetype generatedBytes)
{
    Page page;
    // The first argument is a page file unless it starts with '-'; an empty argument is taken as a
    // path and fails to open.
    if (argc >= 2 && argv[1][0] != '-') {
        page.path = QString::fromLocal8Bit(argv[1]);
        QFile file(page.path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            // Exit status 2 keeps an unreadable input apart from the status 1 that ExitCode gives
            // for failed checks.
            std::exit(2);
        }
        page.text = QString::fromUtf8(DecodeDocument(file.readAll(), nullptr));
    } else {
        page.text = GenerateHtml(generatedBytes);
    }
    return page;
}

namespace {

class LayoutWatch : public QObject {
public:
    // Entries are never removed; a QPointer turns null when its child is deleted, and qobject_cast
    // then yields null, so stale entries are skipped.
    QList<QPointer<QObject>> children;
    // Watches every object in the application but keeps only children added to objects whose class
    // name is exactly "QsciScintillaQt"; returning false lets every event continue normally.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qstrcmp(watched->metaObject()->className(), "QsciScintillaQt") == 0)
            children.append(static_cast<QChildEvent*>(event)->child());
        return false;
    }
};
LayoutWatch* layoutWatch = nullptr;

} // namespace

// Calling it again does nothing; the filter object lives for the rest of the process, and an
// application object must already exist.
void WatchLayout()
{
    if (layoutWatch)
        return;
    layoutWatch = new LayoutWatch;
    QCoreApplication::instance()->installEventFilter(layoutWatch);
}

bool LayoutPending()
{
    if (!layoutWatch)
        return false;
    for (const QPointer<QObject>& child : layoutWatch->children) {
        const auto* timer = qobject_cast<const QTimer*>(child.data());
        // An active zero-interval timer among those children is work queued for the next event
        // loop pass.
        if (timer && timer->isActive() && timer->interval() == 0)
            return true;
    }
    return false;
}

bool StylingPending()
{
    // Scans every widget on each call, so the cost grows with the widget count.
    for (QWidget* widget : QApplication::allWidgets())
        if (const auto* box = qobject_cast<const TextControl*>(widget); box && (box->StylingPending() || box->WrappingPending()))
            return true;
    return false;
}

bool Settling()
{
    return LayoutPending() || StylingPending();
}

namespace {
qint64 statusField(const char* name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(name)) {
            // A line such as "VmHWM:   123456 kB" becomes "VmHWM:", "123456", "kB", giving 123456
            // × 1024 bytes.
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts[1].toLongLong() * 1024;
        }
    }
    // Zero also stands for a missing file or field, e.g. on a system without /proc.
    return 0;
}
} // namespace

qint64 PeakMemory() { return statusField("VmHWM:"); }
qint64 CurrentMemory() { return statusField("VmRSS:"); }

// If the file cannot be opened, nothing is written and no error is reported, so a later PeakMemory
// still counts from earlier in the run.
void ResetPeakMemory()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double Milliseconds(const QElapsedTimer& timer)
{
    // Uses the nanosecond count for sub-millisecond precision: 2,500,000 ns gives 2.5.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QString Megabytes(qint64 bytes)
{
    // Binary megabytes to one decimal place: 1,572,864 bytes give "1.5 MB".
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

void Print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    // Flushed at once so results appear in order with FAILED lines on stderr and survive an abrupt
    // exit.
    std::fflush(stdout);
}

} // namespace Bench
