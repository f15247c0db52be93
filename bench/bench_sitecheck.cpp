// Check Site on a generated site of 2,000 pages: 8 links and 3 images a page,
// about a fifth of the links to anchors, about 1% broken links, bad anchors
// and missing images, 1% of the pages without a title, one frameset with a
// missing frame; 3,910 distinct addresses. Timed on a shown site manager, as
// its button runs it, to its end: the error rows, the reports and the closing
// message included. Then Check Links on one page of 10 MB (the benchmarks'
// generated page: links to other pages, to anchors and to pictures, half of
// whose targets are there), timed on the single-page window as the command
// opens it, which analyses the page while it loads and lists every row.
// Then both checks on a page that links large files whose names do not tell
// their kind (sparse files of 900 MB to 3 GB, with and without a fragment):
// the time and the peak memory, beside the size of the files linked. Then
// both checks on a page that links an SVG picture of 200 MB by fragments,
// well-formed, and one of 200 MB that is not: the time and the peak memory,
// beside the file's size and the time Qt's XML stream reader alone takes.
// Then both checks on a page that links a dense SVG picture of 200 MB (over
// three million small elements, each with an ID) by fragments: the time and
// the peak memory above the start, which stays within what the fragments
// asked for, beside the time Qt's stream reader alone takes.
//
// What following the page's open elements costs: the tokenizer reads
// documentation pages (navigation bars, deep nesting, tables, lists, inline
// code, a few misnested formatting elements) with and without following
// them, Check Site takes documentation trees of those pages end to end with
// and without following them (in instructions where the processor counts
// them), and both checks and the style-block reading take 10 MB pages of
// misnested formatting elements left open around blocks beside well-nested
// pages of the same size and tags.
//
// What Cancel costs during one large page: Check Links and Check Site on a
// page of 500 MB, cancelled at moments through its reading, converting and
// tag reading, and Check Links of a page that links it; the longest time
// from Cancel to the check's end, beside Qt's reading of the page. And Check
// Links of a page that links a page of 600 MB with six million IDs by
// fragments: the longest time between two turns of the event loop, the peak
// memory, and, cancelled at moments, the longest time from Cancel to its end
// (given the argument "ids", only that).

#include "BenchSupport.h"

#include "core/FileControls.h"
#include "core/HtmlTokenizer.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/UiBackend.h"
#include "mainwindow/MainWindow.h"
#include "site/PageAnalysis.h"
#include "site/SiteCheck.h"
#include "site/SiteManager.h"
#include "styles/StyleSheetText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <linux/perf_event.h>
#include <malloc.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kPages = 2000;
constexpr int kDistinct = 3910;

QString pageName(int i)
{
    return i == 0 ? QStringLiteral("index.htm") : QStringLiteral("p%1.htm").arg(i, 4, 10, QLatin1Char('0'));
}

struct Site {
    int distinct = 0;
    qint64 bytes = 0;
};

// The values of page i: frames, links and image names, the image pool given.
struct PageValues {
    QStringList frames, links, images;
};

PageValues valuesOf(int i, int pool)
{
    PageValues v;
    if (i == 0)
        v.frames = {pageName(1), QStringLiteral("nomenu.htm")};
    const int targets[] = {(i + 1) % kPages, (i + 2) % kPages, (i * 7 + 3) % kPages, (i * 13 + 11) % kPages,
                           (i + 1000) % kPages};
    for (int t : targets)
        v.links << pageName(t);
    v.links << (i % 12 == 0 ? QStringLiteral("missing%1.htm").arg(i) : pageName((i * 3 + 1) % kPages));
    v.links << (i % 12 == 6 ? QStringLiteral("#nosuch") : QStringLiteral("#s1"));
    v.links << (i % 2 == 1 ? pageName((i + 5) % kPages) + QStringLiteral("#s2") : pageName((i * 11 + 7) % kPages));
    for (int k = 0; k < 3; ++k) {
        if (k == 2 && i % 33 == 0)
            v.images << QStringLiteral("img/none%1.gif").arg(i);
        else
            v.images << QStringLiteral("img/i%1.gif").arg((i * 3 + k) % pool, 4, 10, QLatin1Char('0'));
    }
    return v;
}

Site generate(const QString& folder)
{
    // The image pool makes the number of distinct addresses come out right.
    QSet<QString> withoutImages;
    for (int i = 0; i < kPages; ++i) {
        const PageValues v = valuesOf(i, 1);
        for (const QString& s : v.frames + v.links)
            withoutImages.insert(s);
        withoutImages.insert(pageName(i));
        if (i % 33 == 0)
            withoutImages.insert(v.images[2]);
    }
    const int pool = kDistinct - int(withoutImages.size());
    QSet<QString> all;
    Site site;
    QDir().mkpath(folder + QStringLiteral("/img"));
    for (int n = 0; n < pool; ++n) {
        QFile image(folder + QStringLiteral("/img/i%1.gif").arg(n, 4, 10, QLatin1Char('0')));
        image.open(QIODevice::WriteOnly);
        image.write(QByteArray(200 + n % 300, 'g'));
    }
    for (int i = 0; i < kPages; ++i) {
        const PageValues v = valuesOf(i, pool);
        QByteArray page = "<html>\r\n<head>\r\n";
        page += i % 100 == 50 ? "<title></title>\r\n" : "<title>Page " + QByteArray::number(i) + "</title>\r\n";
        page += "</head>\r\n";
        if (!v.frames.isEmpty()) {
            page += "<frameset cols=\"20%,80%\">";
            for (const QString& f : v.frames)
                page += "<frame src=\"" + f.toLatin1() + "\">";
            page += "</frameset>\r\n";
        }
        page += "<body>\r\n<!-- navigation -->\r\n<a name=\"s1\"></a><h1>Section one</h1>\r\n";
        for (int k = 0; k < v.links.size(); ++k) {
            page += "<p>Some text about the subject of this page, item " + QByteArray::number(k)
                    + ", with <b>bold</b> words.</p>\r\n";
            page += "<a href=\"" + v.links[k].toLatin1() + "\">link " + QByteArray::number(k) + "</a>\r\n";
        }
        page += "<a name=\"s2\"></a>\r\n";
        for (const QString& image : v.images)
            page += "<img src=\"" + image.toLatin1() + "\" width=\"100\" height=\"80\" alt=\"picture\">\r\n";
        page += "</body>\r\n</html>\r\n";
        QFile file(folder + u'/' + pageName(i));
        file.open(QIODevice::WriteOnly);
        file.write(page);
        site.bytes += page.size();
        for (const QString& s : v.frames + v.links + v.images)
            all.insert(s);
        all.insert(pageName(i));
    }
    site.distinct = int(all.size());
    return site;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Every other file the page's links and pictures name, each a small page
// (or picture) of its own.
void writeTargets(const QString& folder, const QByteArray& page)
{
    QSet<QByteArray> targets;
    for (const char* opening : {"href=\"", "src=\""}) {
        for (qsizetype at = page.indexOf(opening); at >= 0; at = page.indexOf(opening, at + 1)) {
            const qsizetype start = at + qstrlen(opening);
            const QByteArray value = page.mid(start, page.indexOf('"', start) - start);
            if (!value.startsWith('#') && !value.startsWith('/') && !value.startsWith("../"))
                targets.insert(value);
        }
    }
    QList<QByteArray> sorted(targets.begin(), targets.end());
    std::sort(sorted.begin(), sorted.end());
    int n = 0;
    for (const QByteArray& target : sorted)
        if (++n % 2 == 0)
            writeFile(folder + u'/' + QString::fromUtf8(target), "<title>" + target + "</title>");
}

// A sparse file of the given length: its blocks take no room on the disk.
void writeSparseFile(const QString& path, qint64 length)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.resize(length);
}

// An SVG picture of about the given length, as a drawing program writes
// one: groups of ten paths, every element with an ID ("g<n>", "p<n>"). One
// that is not well-formed has an undefined entity after its last path.
struct LargeSvg {
    qint64 bytes = 0;
    qint64 ids = 0;
    QByteArray lastId;
};

LargeSvg writeLargeSvg(const QString& path, qint64 length, bool wellFormed)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    LargeSvg svg;
    QByteArray block = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4000 4000\">\n";
    int paths = 0;
    for (int group = 0; svg.bytes + block.size() < length; ++group) {
        block += "<g id=\"g" + QByteArray::number(group) + "\" transform=\"translate(" + QByteArray::number(group % 97)
                 + "," + QByteArray::number(group % 89) + ")\">\n";
        for (int k = 0; k < 10; ++k, ++paths) {
            svg.lastId = "p" + QByteArray::number(paths);
            block += "<path id=\"" + svg.lastId + "\" d=\"M " + QByteArray::number(paths % 4000) + "," + QByteArray::number(k * 37);
            for (int point = 1; point <= 12; ++point)
                block += " L " + QByteArray::number((paths * 7 + point * 131) % 4000) + "." + QByteArray::number(point % 10)
                         + "," + QByteArray::number((paths * 3 + point * 257) % 4000);
            block += " Z\" style=\"fill:#3a6ea5;stroke:#1d3752;stroke-width:0.75\"/>\n";
        }
        block += "</g>\n";
        if (block.size() >= 1024 * 1024) {
            file.write(block);
            svg.bytes += block.size();
            block.clear();
        }
    }
    svg.ids = paths + paths / 10;
    if (!wellFormed)
        block += "<text>&nbsp;</text>\n";
    block += "</svg>\n";
    file.write(block);
    svg.bytes += block.size();
    return svg;
}

// The seconds Qt's XML stream reader alone takes to read a file through,
// token by token, and the elements it read.
std::pair<double, qint64> xmlReaderSeconds(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    qint64 elements = 0;
    while (!xml.atEnd())
        elements += xml.readNext() == QXmlStreamReader::StartElement ? 1 : 0;
    return {Bench::Milliseconds(timer) / 1000.0, elements};
}

// A dense SVG picture of about the given length: one small element a line,
// each with an ID ("r0", "r1"...), as a plotting program writes a scatter of
// points.
LargeSvg writeDenseSvg(const QString& path, qint64 length)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    LargeSvg svg;
    QByteArray block = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4000 4000\">\n";
    for (qint64 n = 0; svg.bytes + block.size() < length; ++n) {
        svg.lastId = "r" + QByteArray::number(n);
        block += "<rect id=\"" + svg.lastId + "\" x=\"" + QByteArray::number(n * 7 % 4000) + "\" y=\""
                 + QByteArray::number(n * 13 % 4000) + "\" width=\"2\" height=\"2\"/>\n";
        ++svg.ids;
        if (block.size() >= 1024 * 1024) {
            file.write(block);
            svg.bytes += block.size();
            block.clear();
        }
    }
    block += "</svg>\n";
    file.write(block);
    svg.bytes += block.size();
    return svg;
}

// Both checks on the page index.htm of a folder, which links an SVG picture
// by four fragments: an ID it has early, its last ID (found only when the
// whole picture is read), one it does not have and a view of the whole. The
// time and the peak memory above the start of each check; the benchmark
// fails when the rows are not those, or a check said something.
struct SvgChecks {
    double siteSeconds = 0;
    double linksSeconds = 0;
    qint64 sitePeak = 0;
    qint64 linksPeak = 0;
};

SvgChecks checkSvgPage(const QString& folder, const QString& svgName, Bench::QuietUi& quiet)
{
    SvgChecks figures;
    quiet.messages.clear();
    QElapsedTimer timer;
    // What the cases before freed goes back to the system, so that the peak
    // counts what each check holds.
    malloc_trim(0);
    Bench::ResetPeakMemory();
    const qint64 siteBefore = Bench::CurrentMemory();
    timer.start();
    const SiteCheckResult site = CheckSite(folder, QStringLiteral("index.htm"));
    figures.siteSeconds = Bench::Milliseconds(timer) / 1000.0;
    figures.sitePeak = Bench::PeakMemory() - siteBefore;
    malloc_trim(0);
    Bench::ResetPeakMemory();
    const qint64 linksBefore = Bench::CurrentMemory();
    timer.restart();
    const PageAnalysis links = AnalysePage(folder + QStringLiteral("/index.htm"), folder);
    figures.linksSeconds = Bench::Milliseconds(timer) / 1000.0;
    figures.linksPeak = Bench::PeakMemory() - linksBefore;
    QStringList statuses;
    for (const ResultRow& row : links.rows)
        statuses << row.status;
    const QStringList expected{QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("Broken Anchor"), QStringLiteral("OK")};
    Bench::Require(site.pages == 2 && site.errors == 1 && statuses == expected,
                   QStringLiteral("the checks of the page linking %1 found %2 pages and %3 errors, and the rows %4")
                       .arg(svgName)
                       .arg(site.pages)
                       .arg(site.errors)
                       .arg(statuses.join(QStringLiteral(", "))));
    Bench::Require(quiet.messages.isEmpty(), QStringLiteral("the checks of the page linking %1 said: ").arg(svgName) + quiet.messages.join(u'|'));
    return figures;
}

// The page index.htm of the folder, linking the SVG picture by the four
// fragments checkSvgPage expects: an early ID given, the last, one it does
// not have, a view.
void writeSvgPage(const QString& folder, const QString& svgName, const QByteArray& earlyId, const QByteArray& lastId)
{
    const QByteArray linked = svgName.toUtf8();
    writeFile(folder + QStringLiteral("/index.htm"),
              "<title>Drawing</title><a href=\"" + linked + "#" + earlyId + "\">early</a> <a href=\"" + linked + "#" + lastId
                  + "\">last</a> <a href=\"" + linked + "#nosuch\">none</a> <a href=\"" + linked
                  + "#svgView(viewBox(0%2C0%2C10%2C10))\">view</a>\r\n");
}

// Both checks on a page that links a dense SVG picture of 200 MB by
// fragments: the time and the peak memory above the start of each check,
// which hold only the IDs the fragments ask for, beside the time Qt's stream
// reader alone takes to read the picture through.
void denseSvgChecks(const QString& workFolder, Bench::QuietUi& quiet)
{
    const QString folder = workFolder + QStringLiteral("/dense");
    QDir().mkpath(folder);
    const QString name = QStringLiteral("dense.svg");
    const LargeSvg svg = writeDenseSvg(folder + u'/' + name, 200LL << 20);
    writeSvgPage(folder, name, "r0", svg.lastId);
    const auto [readerSeconds, elements] = xmlReaderSeconds(folder + u'/' + name);
    const SvgChecks figures = checkSvgPage(folder, name, quiet);
    Bench::Require(svg.ids > 3000000 && elements > svg.ids,
                   QStringLiteral("the dense SVG picture holds %1 IDs, Qt's stream reader read %2 elements").arg(svg.ids).arg(elements));
    Bench::Print(QStringLiteral("  both checks on a page linking a dense SVG picture of %1 (%2 IDs) by fragments: "
                                "Check Site %3 s, peak memory %4 above the start; Check Links %5 s, peak memory %6 above the "
                                "start   (target < 100 MB); Qt's stream reader alone reads it through in %7 s")
                     .arg(Bench::Megabytes(svg.bytes))
                     .arg(svg.ids)
                     .arg(figures.siteSeconds, 0, 'f', 3)
                     .arg(Bench::Megabytes(figures.sitePeak))
                     .arg(figures.linksSeconds, 0, 'f', 3)
                     .arg(Bench::Megabytes(figures.linksPeak))
                     .arg(readerSeconds, 0, 'f', 3));
    QFile::remove(folder + u'/' + name);
}

// ---- what following the page's elements costs ----------------------------------------

// The processor time of this thread, in seconds: the other programs that run
// beside a benchmark count for less than in the wall clock's time.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The median of repeated runs of 'run', in seconds of this thread's time,
// after one run untimed (the first takes the memory it uses from the system).
template <typename Run>
double medianSeconds(int repeats, Run run)
{
    run();
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const double start = threadSeconds();
        run();
        times.push_back(threadSeconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A page of a program's documentation as a documentation generator writes
// one: a head with styles and scripts, a navigation bar, a nested table of
// contents in a sidebar, sections of paragraphs with inline code, links and
// emphasis, code blocks of highlighted spans, tables of parameters,
// definition lists and lists, notes, and a few formatting elements
// misnested as hand edits leave them. Its icons: none, an SVG logo in the
// navigation bar, that and an SVG icon on the copy button of every code
// block, as some generators write them inline, or the logo and an SVG
// diagram in every section whose labels are HTML in a foreignObject, as
// diagram generators write them (where reading the SVG needs to know that
// the page around it leaves that HTML to the rules of a body).
enum class Icons { None, Logo, Throughout, Diagrams };
QByteArray documentationPage(int index, Icons icons)
{
    const QByteArray icon = "<svg class=\"icon\" viewBox=\"0 0 24 24\" aria-hidden=\"true\"><path d=\"M16 1H4a2 2 0 0 0-2 "
                            "2v14h2V3h12V1zm3 4H8a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h11a2 2 0 0 0 2-2V7a2 2 0 0 0-2-2z\"/></svg>";
    const QByteArray n = QByteArray::number(index);
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                      "<title>Module " + n + " &mdash; Reference</title>\n"
                      "<link rel=\"stylesheet\" href=\"../_static/theme.css\" type=\"text/css\">\n"
                      "<script src=\"../_static/search.js\"></script>\n"
                      "<style>.hl { background: #ffc; } pre { padding: 4px; }</style>\n</head>\n"
                      "<body class=\"doc\">\n<header class=\"top\"><nav class=\"navbar\"><div class=\"brand\">"
                      "<a href=\"../index.html\">"
                      + (icons == Icons::None ? QByteArray("<img src=\"../_static/logo.png\" alt=\"Logo\">") : icon) + "</a></div>\n"
                      "<ul class=\"nav\">";
    for (int k = 0; k < 10; ++k)
        page += "<li class=\"nav-item\"><a class=\"nav-link\" href=\"../section" + QByteArray::number(k)
                + "/index.html\">Section " + QByteArray::number(k) + "</a></li>";
    page += "</ul>\n<form class=\"search\" action=\"../search.html\"><input type=\"text\" name=\"q\">"
            "<button type=\"submit\">Go</button></form></nav></header>\n"
            "<div class=\"wrapper\"><div class=\"container\"><div class=\"row\">\n"
            "<aside class=\"sidebar\"><div class=\"toc\"><ul>\n";
    for (int s = 0; s < 12; ++s) {
        page += "<li class=\"toc-l1\"><a href=\"#s" + QByteArray::number(s) + "\">" + QByteArray::number(s) + ". Topic</a><ul>";
        for (int t = 0; t < 4; ++t)
            page += "<li class=\"toc-l2\"><a href=\"#s" + QByteArray::number(s) + "-" + QByteArray::number(t)
                    + "\"><code>call_" + QByteArray::number(t) + "()</code></a></li>";
        page += "</ul></li>\n";
    }
    page += "</ul></div></aside>\n<main class=\"content\" role=\"main\"><article class=\"body\">\n";
    for (int s = 0; s < 12; ++s) {
        const QByteArray id = "s" + QByteArray::number(s);
        page += "<section id=\"" + id + "\"><h2>" + QByteArray::number(s) + ". Topic <a class=\"headerlink\" href=\"#" + id
                + "\" title=\"Permalink\">&para;</a></h2>\n";
        if (icons == Icons::Diagrams)
            page += "<svg class=\"diagram\" viewBox=\"0 0 200 60\"><g class=\"node\"><rect width=\"80\" height=\"30\"/>"
                    "<foreignObject width=\"80\" height=\"30\"><div class=\"label\"><span>Step " + QByteArray::number(s)
                    + "</span></div></foreignObject></g><path d=\"M80 15 L120 15\"/></svg>\n";
        for (int t = 0; t < 4; ++t) {
            page += "<div class=\"function\" id=\"" + id + "-" + QByteArray::number(t) + "\"><dl class=\"py function\">"
                    "<dt><code class=\"sig-name\">call_" + QByteArray::number(t) + "</code>(<em>value</em>, <em>flags=0</em>)</dt>\n"
                    "<dd><p>Returns the <strong>number</strong> of items that <code>value</code> holds, read with "
                    "<a href=\"module" + QByteArray::number((index + t) % 50) + ".html#s2\">the reader</a>; "
                    "see <em>Notes</em> below and <kbd>Ctrl</kbd>+<kbd>F</kbd>.</p>\n"
                    "<table class=\"params\"><thead><tr><th>Name</th><th>Type</th><th>Description</th></tr></thead><tbody>\n";
            for (int r = 0; r < 4; ++r)
                page += "<tr class=\"row-" + QByteArray(r % 2 ? "odd" : "even") + "\"><td><code>arg" + QByteArray::number(r)
                        + "</code></td><td><span class=\"type\">int</span></td><td>The <em>count</em> of items, "
                          "or <code>-1</code> for <a href=\"#" + id + "\">all of them</a>.</td></tr>\n";
            page += "</tbody></table>\n<div class=\"highlight\">";
            if (icons == Icons::Throughout)
                page += "<button class=\"copy\" title=\"Copy\">" + icon + "</button>";
            page += "<pre><span></span>";
            for (int line = 0; line < 5; ++line)
                page += "<span class=\"n\">result</span> <span class=\"o\">=</span> <span class=\"n\">call_"
                        + QByteArray::number(t) + "</span><span class=\"p\">(</span><span class=\"mi\">"
                        + QByteArray::number(line) + "</span><span class=\"p\">)</span>\n";
            page += "</pre></div>\n<ul class=\"simple\"><li><p>A value of <code>0</code> reads nothing.</p></li>"
                    "<li><p>Flags combine with <code>|</code>.</p></li></ul>\n";
            // The misnesting of hand edits: a paragraph left open before a
            // note, bold across italic, a link's bold closed after it.
            if (t == 1)
                page += "<p>Changed in version 2.<div class=\"admonition note\"><p class=\"admonition-title\">Note</p>"
                        "<p>The <b>flags are <i>checked</b> first</i>.</p></div>\n";
            if (t == 3)
                page += "<p><a href=\"#" + id + "\"><b>Back to the topic</a></b> or <b><p>the index</b></p>\n";
            page += "</dd></dl></div>\n";
        }
        page += "</section>\n";
    }
    page += "</article></main></div></div></div>\n<footer class=\"footer\"><p>&copy; The authors. "
            "Built with a generator.</p></footer>\n</body>\n</html>\n";
    return page;
}

// The tokens of a text, read through.
qsizetype tokensOf(QStringView text, HtmlReading reading)
{
    HtmlTokenizer tokenizer(text, reading);
    HtmlToken token;
    qsizetype tokens = 0;
    while (tokenizer.Next(token))
        tokens += token.space == HtmlSpace::Html ? 1 : 2;
    return tokens;
}

// The tokenizer on documentation pages with and without following their
// elements: pages without SVG (the elements are then followed no further
// than they need to be: not at all), with an SVG logo at the top, with SVG
// icons throughout (whose reading needs no HTML element: following them is
// deferred to the end), and with SVG diagrams whose labels are HTML (read
// ahead too, where the tags noted since the elements were followed show the
// page calm around them).
void followingOnDocumentationPages()
{
    constexpr int kDocumentationPages = 120;
    const struct {
        Icons icons;
        const char* name;
    } kinds[] = {{Icons::None, "without SVG"},
                 {Icons::Logo, "with an SVG logo"},
                 {Icons::Throughout, "with SVG icons throughout"},
                 {Icons::Diagrams, "with SVG diagrams of HTML labels"}};
    for (const auto& kind : kinds) {
        QList<QString> pages;
        qint64 bytes = 0;
        for (int i = 0; i < kDocumentationPages; ++i) {
            pages << QString::fromLatin1(documentationPage(i, kind.icons));
            bytes += pages.back().size();
        }
        qsizetype alone = 0, following = 0;
        const int repeats = 9;
        const double aloneSeconds = medianSeconds(repeats, [&] {
            alone = 0;
            for (const QString& page : pages)
                alone += tokensOf(page, HtmlReading::TagsAlone);
        });
        const double followingSeconds = medianSeconds(repeats, [&] {
            following = 0;
            for (const QString& page : pages)
                following += tokensOf(page, HtmlReading::FollowingElements);
        });
        // Both read every tag; following reads the icons' and diagrams' as
        // SVG's, which count twice: an icon's three tokens (<svg>, <path/>,
        // </svg>), a diagram's eight (all but the four of its HTML label).
        const qsizetype icons = kind.icons == Icons::None ? 0 : kind.icons == Icons::Throughout ? 49 : 1;
        const qsizetype svgTokens = 3 * icons + (kind.icons == Icons::Diagrams ? 8 * 12 : 0);
        Bench::Require(alone > kDocumentationPages * 2000 && following == alone + svgTokens * kDocumentationPages,
                       QStringLiteral("the documentation pages %1 read %2 tokens alone and %3 following")
                           .arg(QLatin1String(kind.name))
                           .arg(alone)
                           .arg(following));
        Bench::Print(QStringLiteral("  the tokenizer on %1 documentation pages %2 (%3, %4 tokens), median of %5: tags alone %6 s, "
                                    "following the elements %7 s; ratio %8   (target <= 1.15)")
                         .arg(kDocumentationPages)
                         .arg(QLatin1String(kind.name), Bench::Megabytes(bytes))
                         .arg(alone)
                         .arg(repeats)
                         .arg(aloneSeconds, 0, 'f', 3)
                         .arg(followingSeconds, 0, 'f', 3)
                         .arg(followingSeconds / aloneSeconds, 0, 'f', 2));
    }
}

// ---- what Check Site costs on documentation -------------------------------------

// The instructions this thread runs in user space, as the processor counts
// them, where it lets a program count them (else Works() is false).
class InstructionCounter {
public:
    InstructionCounter()
    {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    bool Works() const { return fd_ >= 0; }
    template <typename Run>
    double Count(Run run)
    {
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
        run();
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        qint64 count = 0;
        if (read(fd_, &count, sizeof count) != qint64(sizeof count))
            return -1;
        return double(count);
    }

private:
    int fd_ = -1;
};

// A documentation tree of the pages of documentationPage: api/module0.html
// to module119.html (which link one another's anchors), an index that
// links them all, the sections their navigation bars name and the files
// their heads link. On a site of inline SVG the index also holds an SVG
// whose self-closed STYLE is followed by a link to a page that is not
// there: only a reading that follows the elements finds it.
void writeDocumentationSite(const QString& folder, Icons icons)
{
    QByteArray index = "<!DOCTYPE html>\n<html><head><title>Reference</title></head><body><ul>\n";
    for (int i = 0; i < 120; ++i) {
        const QByteArray name = "module" + QByteArray::number(i) + ".html";
        writeFile(folder + QStringLiteral("/api/") + QLatin1String(name), documentationPage(i, icons));
        index += "<li><a href=\"api/" + name + "\">Module " + QByteArray::number(i) + "</a></li>\n";
    }
    if (icons != Icons::None)
        index += "<svg viewBox=\"0 0 8 8\"><style/><a href=\"api/gone.html\"><circle r=\"4\"/></a></svg>\n";
    writeFile(folder + QStringLiteral("/index.html"), index + "</ul></body></html>\n");
    for (int k = 0; k < 10; ++k)
        writeFile(folder + QStringLiteral("/section%1/index.html").arg(k),
                  "<!DOCTYPE html><title>Section " + QByteArray::number(k) + "</title><a href=\"../index.html\">Reference</a>\n");
    writeFile(folder + QStringLiteral("/_static/theme.css"), "body { margin: 0 }\n");
    writeFile(folder + QStringLiteral("/_static/search.js"), "function search() {}\n");
    writeFile(folder + QStringLiteral("/_static/logo.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, '\0'));
}

// Check Site, end to end (pages read, anchors looked for in the pages
// linked, the rows and both reports written), on documentation trees beside
// the same check with every page read by its tags alone, in the same run:
// trees without inline SVG, with an SVG logo a page, with SVG icons
// throughout and with SVG diagrams of HTML labels. Counted in instructions
// where the processor counts them, else in this thread's processor time; a
// median of runs of one and the other in turn.
void checkSiteOnDocumentation(const QString& workFolder)
{
    InstructionCounter counter;
    const struct {
        Icons icons;
        const char* name;
        double target;
    } kinds[] = {{Icons::None, "without SVG", 1.10},
                 {Icons::Logo, "with an SVG logo", 1.15},
                 {Icons::Throughout, "with SVG icons throughout", 1.15},
                 {Icons::Diagrams, "with SVG diagrams of HTML labels", 1.15}};
    const int repeats = counter.Works() ? 5 : 15;
    for (const auto& kind : kinds) {
        const QString folder = workFolder + QStringLiteral("/docs%1").arg(int(kind.icons));
        writeDocumentationSite(folder, kind.icons);
        struct Run {
            SiteCheckResult result;
            QStringList rows;
        };
        auto check = [&folder](Run& run) {
            run.rows.clear();
            SiteCheckHooks hooks;
            hooks.row = [&run](const ResultRow& row) { run.rows << row.link + QStringLiteral(" | ") + row.status; };
            run.result = CheckSite(folder, QStringLiteral("index.html"), hooks);
        };
        auto cost = [&counter](auto run) {
            if (counter.Works())
                return counter.Count(run);
            const double start = threadSeconds();
            run();
            return threadSeconds() - start;
        };
        Run following, alone;
        std::vector<double> followingCosts, aloneCosts;
        for (int i = 0; i <= repeats; ++i) {
            const double f = cost([&] { check(following); });
            SetSitePageReading(HtmlReading::TagsAlone);
            const double a = cost([&] { check(alone); });
            SetSitePageReading(HtmlReading::FollowingElements);
            if (i == 0)
                continue;   // the first run takes the memory it uses from the system
            followingCosts.push_back(f);
            aloneCosts.push_back(a);
        }
        std::sort(followingCosts.begin(), followingCosts.end());
        std::sort(aloneCosts.begin(), aloneCosts.end());
        const double followingCost = followingCosts[followingCosts.size() / 2];
        const double aloneCost = aloneCosts[aloneCosts.size() / 2];
        // The same rows, but for the link that only following finds.
        const bool svg = kind.icons != Icons::None;
        QStringList expected = alone.rows;
        if (svg)
            expected << QStringLiteral("api/gone.html | Broken Link");
        Bench::Require(following.result.ran && following.result.reportsWritten && following.result.pages >= 133
                           && following.result.pages == alone.result.pages
                           && following.result.values == alone.result.values + (svg ? 1 : 0) && following.rows == expected,
                       QStringLiteral("Check Site on the documentation tree %1 read %2 pages, %3 values and the rows [%4]; "
                                      "reading the tags alone %5 pages, %6 values and the rows [%7]")
                           .arg(QLatin1String(kind.name))
                           .arg(following.result.pages)
                           .arg(following.result.values)
                           .arg(following.rows.join(QStringLiteral("; ")))
                           .arg(alone.result.pages)
                           .arg(alone.result.values)
                           .arg(alone.rows.join(QStringLiteral("; "))));
        const QString unit = counter.Works() ? QStringLiteral("instructions") : QStringLiteral("s of processor time");
        auto figure = [&counter](double cost) {
            return counter.Works() ? QString::number(cost / 1e6, 'f', 1) + QStringLiteral(" M") : QString::number(cost, 'f', 3);
        };
        Bench::Print(QStringLiteral("  Check Site on a documentation tree %1 (%2 pages, %3 values), median of %4: %5 %6, "
                                    "reading the tags alone %7; ratio %8   (target <= %9)")
                         .arg(QLatin1String(kind.name))
                         .arg(following.result.pages)
                         .arg(following.result.values)
                         .arg(repeats)
                         .arg(figure(followingCost), unit, figure(aloneCost))
                         .arg(followingCost / aloneCost, 0, 'f', 3)
                         .arg(kind.target, 0, 'f', 2));
    }
}

// A page of about 'bytes' of one line repeated, between a head with a style
// block and an end with another, an inline SVG picture (so that the
// elements are followed to the end), a link and the anchor it names.
QByteArray pageOfLines(const QByteArray& line, qint64 bytes)
{
    QByteArray page = "<html><head><title>Lines</title><style>p { margin: 0 }</style></head><body>\n";
    page.reserve(bytes + 200);
    while (page.size() < bytes)
        page += line;
    page += "<style>h1 { color: red }</style><svg viewBox=\"0 0 8 8\"><circle r=\"4\"/></svg>"
            "<a href=\"index.htm#end\">end</a><p id=\"end\">The end.</p>\n";
    return page;
}

// Both checks and the style-block reading on pages of misnested formatting
// elements left open around blocks, beside pages of the same size and tags
// well nested.
void misnestedPages(const QString& folder)
{
    const QByteArray tenBold = QByteArray("<b>").repeated(10) + "<div>" + QByteArray("</b>").repeated(10) + "</div>\n";
    const struct {
        const char* name;
        QByteArray misnested;
        QByteArray wellNested;
        int links;   // a line's links
    } shapes[] = {
        {"<b><div>line of text</b>", "<b><div>line of text</b>\n", "<div><b>line of text</b>\n", 0},
        {"four <b> around a <div>", "<b><b><b><b><div></b></b></b></b></div>\n", "<div><b><b><b><b></b></b></b></b></div>\n", 0},
        {"ten <b> around a <div>", tenBold,
         "<div>" + QByteArray("<b>").repeated(10) + QByteArray("</b>").repeated(10) + "</div>\n", 0},
        {"<a href><div>item</a>", "<a href=\"index.htm\"><div>item</a>\n", "<div><a href=\"index.htm\">item</a>\n", 1},
    };
    constexpr qint64 kBytes = 10 * 1024 * 1024;
    const int repeats = 3;
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/index.htm");
    for (const auto& shape : shapes) {
        Q_ASSERT(shape.misnested.size() == shape.wellNested.size());
        double seconds[2][3] = {};
        for (int nested = 0; nested < 2; ++nested) {
            const QByteArray page = pageOfLines(nested ? shape.wellNested : shape.misnested, kBytes);
            const qsizetype lines = (page.size() - 200) / shape.misnested.size();
            writeFile(path, page);
            SiteCheckResult site;
            PageAnalysis links;
            StyleSheet sheet;
            seconds[nested][0] = medianSeconds(repeats, [&] { site = CheckSite(folder, QStringLiteral("index.htm")); });
            seconds[nested][1] = medianSeconds(repeats, [&] { links = AnalysePage(path, folder); });
            const QString text = QString::fromLatin1(page);
            seconds[nested][2] = medianSeconds(repeats, [&] { sheet = GetStyleSheet(text, true); });
            // Every link is read, the last one's anchor found after all the lines, and both style blocks.
            const qsizetype rows = links.rows.size();
            Bench::Require(site.pages == 1 && site.errors == 0 && rows >= shape.links * lines + 1
                               && links.rows.back().status == QLatin1String("OK") && sheet.blocks.size() == 2,
                           QStringLiteral("the page of \"%1\", %2: Check Site read %3 pages with %4 errors, Check Links %5 rows "
                                          "(the last %6), the style list %7 blocks")
                               .arg(QLatin1String(shape.name), nested ? QStringLiteral("well nested") : QStringLiteral("misnested"))
                               .arg(site.pages)
                               .arg(site.errors)
                               .arg(rows)
                               .arg(rows ? links.rows.back().status : QString())
                               .arg(sheet.blocks.size()));
        }
        Bench::Print(QStringLiteral("  a page of %1 of \"%2\" lines beside one well nested, median of %3: Check Site %4 s / %5 s "
                                    "= %6, Check Links %7 s / %8 s = %9, style blocks %10 s / %11 s = %12   (target <= 3)")
                         .arg(Bench::Megabytes(kBytes), QLatin1String(shape.name))
                         .arg(repeats)
                         .arg(seconds[0][0], 0, 'f', 3)
                         .arg(seconds[1][0], 0, 'f', 3)
                         .arg(seconds[0][0] / seconds[1][0], 0, 'f', 2)
                         .arg(seconds[0][1], 0, 'f', 3)
                         .arg(seconds[1][1], 0, 'f', 3)
                         .arg(seconds[0][1] / seconds[1][1], 0, 'f', 2)
                         .arg(seconds[0][2], 0, 'f', 3)
                         .arg(seconds[1][2], 0, 'f', 3)
                         .arg(seconds[0][2] / seconds[1][2], 0, 'f', 2));
    }
}

// ---- Cancel during one large page ---------------------------------------------

// A page of the given size as a large generated page is written: paragraphs
// of text with inline markup, a link now and then; about 64 KB a piece.
void writeLargePage(const QString& path, qint64 bytes)
{
    QByteArray piece;
    for (int i = 0; piece.size() < 64 * 1024; ++i)
        piece += "<p class=\"text\">Paragraph " + QByteArray::number(i) + " of a long report, with <b>bold</b> and "
                 "<i>italic</i> words, a <code>name()</code>, and &amp; an entity.</p>\r\n"
                 + (i % 200 == 0 ? QByteArray("<a href=\"gone.htm\">gone</a>\r\n") : QByteArray());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<html><head><title>Report</title></head><body>\r\n");
    while (file.size() < bytes)
        file.write(piece);
    file.write("</body></html>\r\n");
}

// The time from a Cancel at the given moment of a check to the check's end,
// in seconds, for the check that run() starts (true when it ended
// cancelled); the timer it is given counts from that start. A Cancel is
// heard only when the check lets events run, so the time counts from when
// the user asked, not from when it was heard. Nothing when the check ended
// before.
template <typename Run>
std::optional<double> cancelSeconds(int cancelAtMs, Run run)
{
    QElapsedTimer timer;
    timer.start();
    const bool stopped = run(timer, cancelAtMs);
    const double ms = Bench::Milliseconds(timer);
    if (!stopped && ms < cancelAtMs)
        return std::nullopt;
    Bench::Require(stopped, QStringLiteral("a check cancelled after %1 ms did not end cancelled").arg(cancelAtMs));
    return (ms - cancelAtMs) / 1000.0;
}

// Check Links and Check Site on a page of 500 MB, and Check Links on a page
// that links it (whose title it reads), each cancelled at moments through
// its reading, converting and tag reading: the longest time from Cancel to
// the check's end (target < 0.5 s), beside the time Qt alone takes to read
// and convert the page.
void cancelDuringALargePage(const QString& workFolder, QWidget* mainWindow, Bench::QuietUi& quiet)
{
    const QString folder = workFolder + QStringLiteral("/cancel");
    QDir().mkpath(folder);
    const QString page = folder + QStringLiteral("/report.htm");
    writeLargePage(page, 500LL << 20);
    writeFile(folder + QStringLiteral("/index.htm"), "<title>Reports</title><a href=\"report.htm\">report</a>");
    const qint64 pageBytes = QFileInfo(page).size();

    // Qt alone: the file read and converted to text.
    QElapsedTimer timer;
    timer.start();
    qsizetype characters = 0;
    {
        QFile file(page);
        file.open(QIODevice::ReadOnly);
        characters = QString::fromUtf8(file.readAll()).size();
    }
    const double qtSeconds = Bench::Milliseconds(timer) / 1000.0;
    Bench::Require(characters == pageBytes, QStringLiteral("Qt read %1 characters of the page").arg(characters));

    // Check Links in the single-page window, as the command opens it, the
    // user clicking its Cancel button.
    auto checkLinks = [&](const QString& checked) {
        return [&, checked](QElapsedTimer& clock, int cancelAtMs) {
            SiteManager single(mainWindow);
            QTimer::singleShot(std::max(0, cancelAtMs - int(clock.elapsed())), &single, [&single] {
                QTest::mouseClick(single.findChild<QPushButton*>(QString(SiteManager::CancelButton)), Qt::LeftButton);
            });
            single.SetUp(checked);
            return single.StatusText() == QLatin1String("Check cancelled.");
        };
    };
    // Check Site from the page, the window's way: events in slices of 40 ms.
    auto checkSite = [&](QElapsedTimer& clock, int cancelAtMs) {
        bool cancelled = false;
        QTimer::singleShot(std::max(0, cancelAtMs - int(clock.elapsed())), [&cancelled] { cancelled = true; });
        QElapsedTimer slice;
        slice.start();
        SiteCheckHooks hooks;
        hooks.step = [&slice](const SiteCheckProgress&) {
            if (slice.elapsed() >= 40) {
                QApplication::processEvents();
                slice.restart();
            }
        };
        hooks.stop = [&cancelled] { return cancelled; };
        return CheckSite(folder, QStringLiteral("report.htm"), hooks).stopped;
    };

    quiet.messages.clear();
    const int moments[] = {50, int(qtSeconds * 100), int(qtSeconds * 250), int(qtSeconds * 500), int(qtSeconds * 800)};
    double longest[3] = {};
    int cancelled[3] = {};
    auto note = [&](int check, std::optional<double> seconds) {
        if (!seconds)
            return;
        longest[check] = std::max(longest[check], *seconds);
        ++cancelled[check];
    };
    for (const int at : moments) {
        note(0, cancelSeconds(at, checkLinks(page)));
        note(1, cancelSeconds(at, checkSite));
        note(2, cancelSeconds(at, checkLinks(folder + QStringLiteral("/index.htm"))));
    }
    Bench::Require(quiet.messages.isEmpty(), QStringLiteral("the cancelled checks said: ") + quiet.messages.join(u'|'));
    // A check that ended before a moment is not counted; each must have
    // been cancelled at its first moments, while the page was read.
    Bench::Require(cancelled[0] >= 2 && cancelled[1] >= 2 && cancelled[2] >= 2,
                   QStringLiteral("of the checks of the large page, %1, %2 and %3 were still running when cancelled")
                       .arg(cancelled[0])
                       .arg(cancelled[1])
                       .arg(cancelled[2]));
    const double worst = *std::max_element(std::begin(longest), std::end(longest));
    Bench::Require(worst <= 0.5, QStringLiteral("a check took %1 s to end after Cancel on a page of %2")
                                     .arg(worst, 0, 'f', 3)
                                     .arg(Bench::Megabytes(pageBytes)));
    Bench::Print(QStringLiteral("  Cancel during a page of %1: the check ends after at most %2 s (Check Links, cancelled at "
                                "%3 moments), %4 s (Check Site, %5), %6 s (Check Links of a page linking it, %7)   "
                                "(target < 0.5 s); Qt alone reads and converts the page in %8 s")
                     .arg(Bench::Megabytes(pageBytes))
                     .arg(longest[0], 0, 'f', 3)
                     .arg(cancelled[0])
                     .arg(longest[1], 0, 'f', 3)
                     .arg(cancelled[1])
                     .arg(longest[2], 0, 'f', 3)
                     .arg(cancelled[2])
                     .arg(qtSeconds, 0, 'f', 3));
    QFile::remove(page);
}

// ---- Cancel while a linked page's anchors are gathered ----------------------

// A page of about the given size that names an anchor in every paragraph, as
// a long reference does: IDs "s0", "s1"... on lines of about 100 bytes.
struct IdPage {
    qint64 bytes = 0;
    qint64 ids = 0;
};

IdPage writeIdPage(const QString& path, qint64 bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    IdPage page;
    QByteArray block = "<html><head><title>Reference</title></head><body>\r\n";
    while (page.bytes + block.size() < bytes) {
        const QByteArray id = "s" + QByteArray::number(page.ids++);
        QByteArray line = "<p id=\"" + id + "\">Section " + QByteArray::number(page.ids) + " of a long reference, named by its anchor";
        line += QByteArray(std::max<qsizetype>(1, 92 - line.size()), '.') + "</p>\r\n";
        block += line;
        if (block.size() >= 1024 * 1024) {
            file.write(block);
            page.bytes += block.size();
            block.clear();
        }
    }
    block += "</body></html>\r\n";
    file.write(block);
    page.bytes += block.size();
    return page;
}

// Check Links in the single-page window, as the side bar's command opens it,
// on a page that links a page of 600 MB with six million IDs by three
// fragments (an early ID, its last, one it does not have): run to its end,
// the longest time between two turns of the event loop (a key typed in
// another window waits that long; target < 0.2 s) and the peak memory
// above the start, beside the page's size; then cancelled at moments
// through it, the longest time from Cancel to the check's end (target <
// 0.5 s).
void cancelWhileALinkedPagesAnchorsAreGathered(const QString& workFolder, QWidget* mainWindow, Bench::QuietUi& quiet)
{
    const QString folder = workFolder + QStringLiteral("/ids");
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/ids.htm");
    const IdPage ids = writeIdPage(target, 600LL << 20);
    const QByteArray last = "s" + QByteArray::number(ids.ids - 1);
    const QString page = folder + QStringLiteral("/index.htm");
    writeFile(page, "<title>Index</title><a href=\"ids.htm#s250\">early</a> <a href=\"ids.htm#" + last
                        + "\">last</a> <a href=\"ids.htm#nosuch\">none</a>\r\n");

    // The longest time between two turns of the event loop while a check runs.
    struct Turns {
        QElapsedTimer since;
        double longest = 0;
        void turn()
        {
            longest = std::max(longest, Bench::Milliseconds(since) / 1000.0);
            since.restart();
        }
    };

    // To its end: the rows, the turns and the memory.
    quiet.messages.clear();
    QStringList rows;
    Turns turns;
    QElapsedTimer timer;
    malloc_trim(0);
    Bench::ResetPeakMemory();
    const qint64 before = Bench::CurrentMemory();
    {
        QTimer ticks;
        ticks.setInterval(0);
        QObject::connect(&ticks, &QTimer::timeout, [&turns] { turns.turn(); });
        SiteManager single(mainWindow);
        ticks.start();
        turns.since.start();
        timer.start();
        single.SetUp(page);
        turns.turn();
        const QTreeWidget* list = single.findChild<QTreeWidget*>(QString(SiteManager::ResultList));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QStringLiteral(" | ") + list->topLevelItem(i)->text(1);
    }
    const double seconds = Bench::Milliseconds(timer) / 1000.0;
    const qint64 peak = Bench::PeakMemory() - before;
    const QStringList expected{QStringLiteral("ids.htm#s250 | OK"), QStringLiteral("ids.htm#%1 | OK").arg(QString::fromLatin1(last)),
                               QStringLiteral("ids.htm#nosuch | Broken Anchor")};
    Bench::Require(ids.ids >= 6000000 && rows == expected,
                   QStringLiteral("Check Links of the page linking %1 IDs listed: %2").arg(ids.ids).arg(rows.join(QStringLiteral(", "))));
    Bench::Require(quiet.messages.isEmpty(), QStringLiteral("Check Links of the page linking the IDs said: ") + quiet.messages.join(u'|'));

    // Cancelled at moments through it (its reading, converting, tag reading
    // and the naming of the anchors), as the user clicks Cancel: the time
    // from the moment to the check's end. A precise timer: a coarse one may
    // click some 5% early. A check that ended before the click is not
    // counted.
    auto cancelledAt = [&](int moment) -> std::optional<double> {
        QElapsedTimer clock;
        clock.start();
        bool clicked = false;
        bool stopped = false;
        {
            SiteManager single(mainWindow);
            QTimer::singleShot(moment, Qt::PreciseTimer, &single, [&single, &clicked] {
                clicked = true;
                QTest::mouseClick(single.findChild<QPushButton*>(QString(SiteManager::CancelButton)), Qt::LeftButton);
            });
            single.SetUp(page);
            stopped = single.StatusText() == QLatin1String("Check cancelled.");
        }
        const double ms = Bench::Milliseconds(clock);
        if (!clicked)
            return std::nullopt;
        Bench::Require(stopped, QStringLiteral("a check cancelled after %1 ms did not end cancelled").arg(moment));
        return (ms - moment) / 1000.0;
    };
    double longest = 0;
    int cancelled = 0;
    for (const double share : {0.2, 0.4, 0.55, 0.7, 0.85}) {
        if (const std::optional<double> after = cancelledAt(int(seconds * 1000 * share))) {
            longest = std::max(longest, *after);
            ++cancelled;
        }
    }
    Bench::Require(quiet.messages.isEmpty(), QStringLiteral("the cancelled checks said: ") + quiet.messages.join(u'|'));
    Bench::Require(cancelled >= 3, QStringLiteral("of the checks of the page linking the IDs, %1 were still running when cancelled").arg(cancelled));
    Bench::Require(longest <= 0.5, QStringLiteral("Check Links of the page linking %1 IDs took %2 s to end after Cancel")
                                       .arg(ids.ids)
                                       .arg(longest, 0, 'f', 3));
    Bench::Require(turns.longest <= 0.2, QStringLiteral("Check Links of the page linking %1 IDs let the events wait %2 s")
                                             .arg(ids.ids)
                                             .arg(turns.longest, 0, 'f', 3));
    // The page read holds its bytes and, while they are converted, its text
    // (two bytes a character) as well: some three times its size, and no more.
    Bench::Require(peak <= ids.bytes * 16 / 5, QStringLiteral("Check Links of the page linking %1 IDs took %2 of memory at its peak")
                                                   .arg(ids.ids)
                                                   .arg(Bench::Megabytes(peak)));
    Bench::Print(QStringLiteral("  Check Links of a page linking a page of %1 with %2 IDs by fragments: %3 s to its end, the "
                                "events waiting at most %4 s   (target < 0.2 s), peak memory %5 above the start (%6 times the "
                                "page, target < 3.2); cancelled at %7 moments, it ends after at most %8 s   (target < 0.5 s)")
                     .arg(Bench::Megabytes(ids.bytes))
                     .arg(ids.ids)
                     .arg(seconds, 0, 'f', 3)
                     .arg(turns.longest, 0, 'f', 3)
                     .arg(Bench::Megabytes(peak))
                     .arg(double(peak) / double(ids.bytes), 0, 'f', 2)
                     .arg(cancelled)
                     .arg(longest, 0, 'f', 3));
    QFile::remove(target);
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto main = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")}});
    Bench::QuietUi quiet;
    Ui::SetBackend(&quiet);
    DriveListBox::SetVolumeSource([] { return QList<Volume>{{QStringLiteral("/"), QString(), true}}; });

    QTemporaryDir work;
    // Given "ids", only the check of a page linking a page of millions of IDs.
    if (app.arguments().contains(QStringLiteral("ids"))) {
        cancelWhileALinkedPagesAnchorsAreGathered(work.path(), main.get(), quiet);
        Ui::SetBackend(nullptr);
        return Bench::ExitCode();
    }
    const QString folder = work.path() + QStringLiteral("/site");
    QDir().mkpath(folder);
    const Site site = generate(folder);

    // The library alone, once to warm the file system's caches and once timed.
    CheckSite(folder, QStringLiteral("index.htm"));
    QElapsedTimer timer;
    timer.start();
    const SiteCheckResult alone = CheckSite(folder, QStringLiteral("index.htm"));
    const double aloneMs = Bench::Milliseconds(timer);

    // Check Site on the shown window, as the button runs it (a window that is
    // hidden, as at the program's end, stops its check at once).
    prefs.WorkingDirectory = folder;
    SiteManager window(main.get());
    window.SetUp();   // the full window
    window.show();
    auto* files = window.findChild<SiteFileList*>(QStringLiteral("File1"));
    const auto found = files->findItems(QStringLiteral("index.htm"), Qt::MatchExactly);
    files->setCurrentItem(found.front());
    QApplication::processEvents();
    quiet.messages.clear();
    Bench::ResetPeakMemory();
    const qint64 before = Bench::CurrentMemory();
    timer.restart();
    window.RunSiteCheck();
    const double seconds = Bench::Milliseconds(timer) / 1000.0;
    const qint64 peak = Bench::PeakMemory();
    const int rows = window.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItemCount();
    Bench::Require(alone.pages == kPages && alone.errors > 0, QStringLiteral("the check alone did not check the whole site"));
    Bench::Require(rows == alone.errors, QStringLiteral("the window's check listed %1 error rows, the check alone found %2 errors")
                                             .arg(rows)
                                             .arg(alone.errors));
    Bench::Require(window.findChild<QLabel*>(QStringLiteral("Label5"))->text().endsWith(Str(alone.pages)) && !quiet.messages.isEmpty(),
                   QStringLiteral("the window's check did not run to its end"));

    Bench::Print(QStringLiteral("bench_sitecheck: %1 pages (%2), %3 distinct addresses")
                     .arg(kPages)
                     .arg(Bench::Megabytes(site.bytes))
                     .arg(site.distinct));
    Bench::Print(QStringLiteral("  Check Site on the shown window: %1 s   (target < 0.4 s)").arg(seconds, 0, 'f', 3));
    Bench::Print(QStringLiteral("  %1 pages, %2 values (titles, frames, links, images), %3 error rows; %4 pages/s, %5 values/s")
                     .arg(alone.pages)
                     .arg(alone.values)
                     .arg(rows)
                     .arg(double(alone.pages) / seconds, 0, 'f', 0)
                     .arg(double(alone.values) / seconds, 0, 'f', 0));
    Bench::Print(QStringLiteral("  the check alone, without the window: %1 s").arg(aloneMs / 1000.0, 0, 'f', 3));
    Bench::Print(QStringLiteral("  peak memory %1 above the start; labels: \"%2\", \"%3\"")
                     .arg(Bench::Megabytes(peak - before), window.findChild<QLabel*>(QStringLiteral("Label4"))->text(), window.findChild<QLabel*>(QStringLiteral("Label5"))->text()));
    Bench::Print(QStringLiteral("  reports: LinkReport.txt %1, BrokenLinks.txt %2")
                     .arg(Bench::Megabytes(QFileInfo(folder + QStringLiteral("/LinkReport.txt")).size()),
                          Bench::Megabytes(QFileInfo(folder + QStringLiteral("/BrokenLinks.txt")).size())));

    // Check Links on a page of 10 MB. Half of the pages, pictures and items
    // it links to are there.
    const QString bigFolder = work.path() + QStringLiteral("/big");
    const QByteArray big = Bench::GenerateHtml(10 * 1024 * 1024).toUtf8();
    writeTargets(bigFolder, big);
    const QString bigPage = bigFolder + QStringLiteral("/big.htm");
    writeFile(bigPage, big);
    const PageAnalysis direct = AnalysePage(bigPage, bigFolder);
    qsizetype broken = 0;
    for (const ResultRow& row : direct.rows)
        broken += row.status != QLatin1String("OK") ? 1 : 0;
    timer.restart();
    int listed = 0;
    {
        SiteManager single(main.get());
        single.SetUp(bigPage);
        listed = single.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItemCount();
    }
    const double linkSeconds = Bench::Milliseconds(timer) / 1000.0;
    Bench::Require(direct.loaded && direct.rows.size() > 10000 && broken > 1000 && broken < direct.rows.size(),
                   QStringLiteral("Check Links on the large page read %1 rows, %2 of them not OK").arg(direct.rows.size()).arg(broken));
    Bench::Require(listed == direct.rows.size(), QStringLiteral("the single-page window listed %1 rows, the analysis alone %2")
                                                     .arg(listed)
                                                     .arg(direct.rows.size()));
    Bench::Print(QStringLiteral("  Check Links on a page of %1 in the single-page window: %2 s   (target < 3 s); %3 rows, %4 not OK")
                     .arg(Bench::Megabytes(big.size()))
                     .arg(linkSeconds, 0, 'f', 3)
                     .arg(listed)
                     .arg(broken));

    // Both checks on a page that links large files whose names do not tell
    // their kind, and one small page without an extension.
    const QString largeFolder = work.path() + QStringLiteral("/large");
    QDir().mkpath(largeFolder);
    const struct {
        const char* name;
        qint64 length;
    } largeFiles[] = {{"disk.img", 900LL << 20}, {"movie.mkv", 1536LL << 20}, {"dvd.bin", 3LL << 30}, {"backup", 3LL << 30}};
    qint64 linkedBytes = 0;
    QByteArray largePage = "<title>Downloads</title>";
    for (const auto& large : largeFiles) {
        writeSparseFile(largeFolder + u'/' + QLatin1String(large.name), large.length);
        linkedBytes += QFileInfo(largeFolder + u'/' + QLatin1String(large.name)).size();
        largePage += QByteArray("<a href=\"") + large.name + "\">get</a> <a href=\"" + large.name + "#t=10\">from 0:10</a>\r\n";
    }
    writeFile(largeFolder + QStringLiteral("/notes"), "<!DOCTYPE html><title>Notes</title><a href=\"gone.html\">gone</a>");
    largePage += "<a href=\"notes#top\">notes</a>\r\n";
    writeFile(largeFolder + QStringLiteral("/index.htm"), largePage);
    quiet.messages.clear();
    Bench::ResetPeakMemory();
    const qint64 largeBefore = Bench::CurrentMemory();
    timer.restart();
    const SiteCheckResult largeSite = CheckSite(largeFolder, QStringLiteral("index.htm"));
    const double largeSiteSeconds = Bench::Milliseconds(timer) / 1000.0;
    timer.restart();
    const PageAnalysis largeLinks = AnalysePage(largeFolder + QStringLiteral("/index.htm"), largeFolder);
    const double largeLinksSeconds = Bench::Milliseconds(timer) / 1000.0;
    const qint64 largePeak = Bench::PeakMemory() - largeBefore;
    Bench::Require(largeSite.pages == 6 && largeSite.errors == 2 && largeLinks.rows.size() == 9,
                   QStringLiteral("the checks of the page with large files found %1 pages and %2 errors, and %3 rows")
                       .arg(largeSite.pages)
                       .arg(largeSite.errors)
                       .arg(largeLinks.rows.size()));
    Bench::Require(quiet.messages.isEmpty(), QStringLiteral("the checks of the page with large files said: ") + quiet.messages.join(u'|'));
    Bench::Require(largePeak < linkedBytes / 100, QStringLiteral("the checks of the page with large files read them"));
    Bench::Print(QStringLiteral("  both checks on a page linking %1 of large files whose names do not tell their kind: "
                                "Check Site %2 s, Check Links %3 s, peak memory %4 above the start")
                     .arg(Bench::Megabytes(linkedBytes))
                     .arg(largeSiteSeconds, 0, 'f', 3)
                     .arg(largeLinksSeconds, 0, 'f', 3)
                     .arg(Bench::Megabytes(largePeak)));

    // Both checks on a page that links SVG pictures of 200 MB by fragments:
    // an early group, the last path (found only when the whole picture is
    // read), an ID it does not have and a view of the whole.
    const QString svgFolder = work.path() + QStringLiteral("/svg");
    QDir().mkpath(svgFolder);
    for (const bool wellFormed : {true, false}) {
        const QString name = wellFormed ? QStringLiteral("big.svg") : QStringLiteral("loose.svg");
        const LargeSvg svg = writeLargeSvg(svgFolder + u'/' + name, 200LL << 20, wellFormed);
        writeSvgPage(svgFolder, name, "g77", svg.lastId);
        const auto [readerSeconds, elements] = xmlReaderSeconds(svgFolder + u'/' + name);
        const SvgChecks figures = checkSvgPage(svgFolder, name, quiet);
        const qint64 svgPeak = std::max(figures.sitePeak, figures.linksPeak);
        Bench::Require(svgPeak < svg.bytes / 2, QStringLiteral("the checks of the page linking %1 held it whole").arg(name));
        Bench::Require(elements > svg.ids, QStringLiteral("Qt's stream reader alone read %1 elements of %2").arg(elements).arg(name));
        Bench::Print(QStringLiteral("  both checks on a page linking %1 of %2 (%3 IDs) by fragments: Check Site %4 s, "
                                    "Check Links %5 s, peak memory %6 above the start   (target < 100 MB); "
                                    "Qt's stream reader alone reads it through in %7 s")
                         .arg(wellFormed ? QStringLiteral("a well-formed SVG picture") : QStringLiteral("an SVG picture that is not well-formed"),
                              Bench::Megabytes(svg.bytes))
                         .arg(svg.ids)
                         .arg(figures.siteSeconds, 0, 'f', 3)
                         .arg(figures.linksSeconds, 0, 'f', 3)
                         .arg(Bench::Megabytes(svgPeak))
                         .arg(readerSeconds, 0, 'f', 3));
        QFile::remove(svgFolder + u'/' + name);
    }
    denseSvgChecks(work.path(), quiet);

    followingOnDocumentationPages();
    checkSiteOnDocumentation(work.path());
    misnestedPages(work.path() + QStringLiteral("/lines"));
    cancelDuringALargePage(work.path(), main.get(), quiet);
    cancelWhileALinkedPagesAnchorsAreGathered(work.path(), main.get(), quiet);
    Ui::SetBackend(nullptr);
    return Bench::ExitCode();
}
