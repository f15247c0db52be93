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
// the time and the peak memory, beside the size of the files linked. Last,
// both checks on a page that links an SVG picture of 200 MB by fragments,
// well-formed, and one of 200 MB that is not: the time and the peak memory,
// beside the file's size and the time Qt's XML stream reader alone takes.
// Then both checks on a page that links a dense SVG picture of 200 MB (over
// three million small elements, each with an ID) by fragments: the time and
// the peak memory above the start, which stays within what the fragments
// asked for, beside the time Qt's stream reader alone takes.

#include "BenchSupport.h"

#include "core/FileControls.h"
#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/UiBackend.h"
#include "mainwindow/MainWindow.h"
#include "site/PageAnalysis.h"
#include "site/SiteCheck.h"
#include "site/SiteManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <malloc.h>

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
    Ui::SetBackend(nullptr);
    return Bench::ExitCode();
}
