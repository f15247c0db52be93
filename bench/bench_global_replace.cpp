// Global find and replace over a generated site of 2,000 pages and its index
// (2,001 files, about 8 MB), in one run of a window that is not shown: a
// search, then a replace that rewrites the pages through the safe writer's
// batch (every new file beside its old one, one sync, then the renames) and
// writes the report. The target on this machine's class: the replace within
// 250 ms. The old files the renames replaced are freed afterwards on a
// thread of the safe writer's; that time is printed too. For comparison, the
// same replace by `sed -i` (one process over a copy of the same files,
// started once the old files are freed; sed syncs nothing and writes no
// report).
//
// The pages are what a small company's site holds: a head with a title and
// META lines, a navigation bar of links, paragraphs of a few hundred words
// with inline tags, links and some accented text, now and then a table with
// quoted attributes on every cell, a list or a form, and a footer; sizes
// from about 1 KB to 12 KB. The old company name stands in the title, the
// footer and here and there in the text: most pages hold it a few times,
// some not at all.

#include "BenchSupport.h"

#include "core/FileControls.h"
#include "core/SafeWriter.h"
#include "core/UiBackend.h"
#include "site/GlobalReplaceWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTreeWidget>

namespace {

// Answers every question with its first button, as a user who agrees would.
class AgreeingUi : public UiBackend {
public:
    int MessageBox(const MessageRequest& request) override
    {
        ++messages;
        return (request.style & 7) == MbYesNo || (request.style & 7) == MbYesNoCancel ? MbYes : MbOk;
    }
    int messages = 0;
};

const char* const kWords[] = {
    "service", "quality", "customers", "delivery", "our", "team", "offers", "the", "best", "solutions", "for", "your",
    "business", "and", "home", "since", "we", "provide", "reliable", "support", "every", "day", "of", "week",
    "contact", "us", "today", "learn", "more", "about", "products", "prices", "café", "résumé", "naïve", "Zürich",
    "experience", "years", "local", "friendly", "staff", "with", "a", "smile", "order", "online", "or", "by", "phone"};

QString sentence(QRandomGenerator& random, int words)
{
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += u' ';
        text += QString::fromUtf8(kWords[random.bounded(int(std::size(kWords)))]);
    }
    text[0] = text[0].toUpper();
    return text + u'.';
}

QString paragraph(QRandomGenerator& random, int page, bool withName)
{
    QString text = QStringLiteral("<p class=\"body\">");
    const int sentences = 2 + random.bounded(5);
    for (int s = 0; s < sentences; ++s) {
        if (s > 0)
            text += u' ';
        switch (random.bounded(6)) {
        case 0:
            text += QStringLiteral("<b>") + sentence(random, 3 + random.bounded(5)) + QStringLiteral("</b>");
            break;
        case 1:
            text += QStringLiteral("<a href=\"page%1.htm\" title=\"More about it\">").arg(random.bounded(2000), 4, 10, QLatin1Char('0'))
                  + sentence(random, 2 + random.bounded(4)) + QStringLiteral("</a>");
            break;
        case 2:
            text += QStringLiteral("<i>") + sentence(random, 4 + random.bounded(8)) + QStringLiteral("</i>");
            break;
        default:
            text += sentence(random, 6 + random.bounded(14));
        }
        if (s % 3 == 2)
            text += QStringLiteral("\r\n");
    }
    if (withName)
        text += QStringLiteral(" Ask OldBrand Services about page %1.").arg(page);
    return text + QStringLiteral("</p>\r\n");
}

QString table(QRandomGenerator& random)
{
    QString text = QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"90%\">\r\n");
    const int rows = 2 + random.bounded(6);
    for (int r = 0; r < rows; ++r) {
        text += QStringLiteral("<tr>");
        for (int c = 0; c < 4; ++c)
            text += QStringLiteral("<td align=\"left\" valign=\"top\" bgcolor=\"#F0F0F0\">") + sentence(random, 1 + random.bounded(3))
                  + QStringLiteral("</td>");
        text += QStringLiteral("</tr>\r\n");
    }
    return text + QStringLiteral("</table>\r\n");
}

QString sitePage(QRandomGenerator& random, int page)
{
    // Four pages in five name the old company: in the title and the footer,
    // and in some of their paragraphs.
    const bool named = page % 5 != 0;
    QString text = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n");
    text += QStringLiteral("<title>") + (named ? QStringLiteral("OldBrand Services - ") : QString())
          + sentence(random, 3) + QStringLiteral("</title>\r\n");
    text += QStringLiteral("<meta name=\"description\" content=\"") + sentence(random, 8) + QStringLiteral("\">\r\n");
    text += QStringLiteral("<link rel=\"stylesheet\" href=\"site.css\" type=\"text/css\">\r\n</head>\r\n");
    text += QStringLiteral("<body bgcolor=\"#FFFFFF\">\r\n<div class=\"nav\">");
    for (const char* item : {"Home", "Products", "Services", "Prices", "About us", "Contact"})
        text += QStringLiteral("<a href=\"%1.htm\">%2</a> | ").arg(QString::fromLatin1(item).toLower().remove(u' '), QString::fromLatin1(item));
    text += QStringLiteral("</div>\r\n<h1>") + sentence(random, 4) + QStringLiteral("</h1>\r\n");
    const int paragraphs = 1 + random.bounded(14);
    for (int p = 0; p < paragraphs; ++p) {
        text += paragraph(random, page, named && random.bounded(4) == 0);
        if (random.bounded(8) == 0)
            text += table(random);
        else if (random.bounded(10) == 0)
            text += QStringLiteral("<ul>\r\n<li>") + sentence(random, 5) + QStringLiteral("</li>\r\n<li>") + sentence(random, 4)
                  + QStringLiteral("</li>\r\n</ul>\r\n");
        else if (random.bounded(30) == 0)
            text += QStringLiteral("<form method=\"post\" action=\"order.asp\"><input type=\"text\" name=\"qty\" value=\"1\">"
                                   "<input type=\"submit\" value=\"Order\"></form>\r\n");
    }
    text += QStringLiteral("<!-- footer -->\r\n<p class=\"footer\">&copy; 2003 ")
          + (named ? QStringLiteral("OldBrand Services") : QStringLiteral("the company")) + QStringLiteral("</p>\r\n</body>\r\n</html>\r\n");
    return text;
}

void writePage(const QString& path, const QString& text, qint64* bytes)
{
    QFile file(path);
    const QByteArray utf8 = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size())
        qFatal("cannot write the pages");
    *bytes += utf8.size();
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    AgreeingUi agreeing;
    Ui::SetBackend(&agreeing);

    constexpr int kFiles = 2000;
    const QString folder = isolation.Path() + QStringLiteral("/site");
    QDir().mkpath(folder);
    QRandomGenerator random(2003);
    qint64 bytes = 0;
    QString index = QStringLiteral("<html>\r\n<head><title>OldBrand Services</title></head>\r\n<body>\r\n<ul>\r\n");
    for (int i = 0; i < kFiles; ++i) {
        const QString name = QStringLiteral("page%1.htm").arg(i, 4, 10, QLatin1Char('0'));
        writePage(folder + u'/' + name, sitePage(random, i), &bytes);
        index += QStringLiteral("<li><a href=\"%1\">%1</a></li>\r\n").arg(name);
    }
    writePage(folder + QStringLiteral("/index.htm"), index + QStringLiteral("</ul>\r\n</body>\r\n</html>\r\n"), &bytes);

    // A copy of the site for sed, made before the program touches it.
    const QString sedFolder = isolation.Path() + QStringLiteral("/site-sed");
    QDir().mkpath(sedFolder);
    QStringList sedArguments{QStringLiteral("-i"), QStringLiteral("s/oldbrand/NewBrand/gI")};
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (!QFile::copy(folder + u'/' + name, sedFolder + u'/' + name))
            qFatal("cannot copy the pages");
        sedArguments << name;
    }

    GlobalReplaceWindow window;
    window.findChild<DirListBox*>(QStringLiteral("Dir1"))->setPath(folder);
    window.findChild<FileListBox*>(QStringLiteral("File1"))->selectAll();
    window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("oldbrand"));
    window.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("NewBrand"));

    Bench::ResetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    window.StartFindReplace(QStringLiteral("Find"));
    const double findMs = Bench::Milliseconds(timer);
    qint64 found = 0;
    for (int i = 0; i < window.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItemCount(); ++i)
        found += window.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItem(i)->text(1).trimmed().toLongLong();

    timer.restart();
    window.StartFindReplace(QStringLiteral("Replace"));
    const double replaceMs = Bench::Milliseconds(timer);
    // The old files are let go on a thread of the safe writer's after the
    // run; sed starts when the disk has freed them.
    WaitForReleasedFiles();
    const double releasedMs = Bench::Milliseconds(timer) - replaceMs;
    const qint64 peak = Bench::PeakMemory();
    qint64 replaced = 0;
    for (int i = 0; i < window.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItemCount(); ++i)
        replaced += window.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItem(i)->text(1).trimmed().toLongLong();

    Bench::Print(QStringLiteral("bench_global_replace: %1 files, %2, %3 selected")
                     .arg(kFiles + 1)
                     .arg(Bench::Megabytes(bytes))
                     .arg(window.findChild<FileListBox*>(QStringLiteral("File1"))->SelectedNames().size()));
    Bench::Print(QStringLiteral("  search: %1 s, %2 files per second, %3 occurrences found")
                     .arg(findMs / 1000.0, 0, 'f', 3)
                     .arg((kFiles + 1) / (findMs / 1000.0), 0, 'f', 0)
                     .arg(found));
    Bench::Print(QStringLiteral("  replace: %1 s, %2 files per second, %3 occurrences replaced, report %4")
                     .arg(replaceMs / 1000.0, 0, 'f', 3)
                     .arg((kFiles + 1) / (replaceMs / 1000.0), 0, 'f', 0)
                     .arg(replaced)
                     .arg(Bench::Megabytes(QFileInfo(folder + QStringLiteral("/Global Replace Report.txt")).size())));
    Bench::Print(QStringLiteral("  the old files' space freed in the background %1 s after the replace")
                     .arg(releasedMs / 1000.0, 0, 'f', 3));
    QProcess sed;
    sed.setWorkingDirectory(sedFolder);
    timer.restart();
    sed.start(QStringLiteral("sed"), sedArguments);
    const bool sedRan = sed.waitForFinished(120000) && sed.exitStatus() == QProcess::NormalExit && sed.exitCode() == 0;
    const double sedMs = Bench::Milliseconds(timer);
    if (sedRan)
        Bench::Print(QStringLiteral("  the same replace by sed -i over a copy of the files: %1 s (replace / sed: %2)")
                         .arg(sedMs / 1000.0, 0, 'f', 3)
                         .arg(replaceMs / sedMs, 0, 'f', 2));
    else
        Bench::Print(QStringLiteral("  sed -i could not be run for comparison"));
    Bench::Print(QStringLiteral("  peak memory of the process: %1; messages shown: %2")
                     .arg(Bench::Megabytes(peak))
                     .arg(agreeing.messages));
    Bench::Require(window.findChild<FileListBox*>(QStringLiteral("File1"))->SelectedNames().size() == kFiles + 1, QStringLiteral("not every file was selected"));
    Bench::Require(found > 0 && replaced == found, QStringLiteral("%1 occurrences found, %2 replaced").arg(found).arg(replaced));
    Ui::SetBackend(nullptr);
    return Bench::ExitCode();
}
