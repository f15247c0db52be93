// The validator's checker on a generated page of about 10 MB (or the page
// named as the first argument): the errors of the text through ProcessText
// and a cleaning through ProcessFile (XHTML, automatic indent, wrap 80),
// each next to libtidy called directly on the same page with the same
// options, as a plain program on libtidy does it (parse, clean, diagnose;
// for the cleaning the page read by libtidy from its file and saved to a
// file by libtidy). Three rounds, alternating; the median time and the
// largest memory rise are printed. ProcessFile also makes its file safe on
// disk (synced before it replaces the old one), which the plain program does
// not.

#include "BenchSupport.h"

#include "site/HtmlTidy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <functional>

namespace {

// A long page of ordinary sections, each with a few slips libtidy reports
// (paragraphs and list items left open, a bold never closed, a FONT tag, an
// image without ALT text). The program's shared benchmark page is not used:
// its THEAD inside a DIV among many tables makes libtidy's own time grow
// with the square of the page's length.
QByteArray generatePage(qsizetype bytes)
{
    QByteArray page = "<html>\r\n<head>\r\n<title>Benchmark page</title>\r\n</head>\r\n<body>\r\n";
    page.reserve(bytes + 1024);
    for (int n = 0; page.size() < bytes; ++n) {
        const QByteArray number = QByteArray::number(n);
        page += "<div class=\"section\">\r\n<h2>Section " + number + "</h2>\r\n"
                "<p>Ça a été une journée très animée à <b>Zürich</b>, "
                "à <i>Málaga</i> et à Kraków.\r\n"
                "<p>Le <a href=\"pages/page" + number + ".html\" target=\"_blank\">café naïf &amp; "
                "crème brûlée</a> <font color=red>rouge</font><br>\r\n"
                "Plain text without any markup, just words and more words for the line.</p>\r\n"
                "<!-- a comment with <b>tags</b> inside it -->\r\n"
                "<table border=\"1\" cellpadding=\"2\">\r\n<tr><th>Größe</th><th>Ñandú</th></tr>\r\n"
                "<tr><td>" + number + "</td><td><img src=\"images/photo" + number + ".jpg\" width=\"120\" height=\"80\">"
                "</td></tr>\r\n</table>\r\n"
                "<ul>\r\n<li>One <b>bold\r\n<li>Two</li>\r\n</ul>\r\n</div>\r\n";
    }
    page += "</body>\r\n</html>\r\n";
    return page;
}

struct Figures {
    QList<double> ms;
    qint64 rise = 0;
    void add(double milliseconds, qint64 peakRise)
    {
        ms << milliseconds;
        rise = std::max(rise, peakRise);
    }
    double median() const
    {
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : sorted[sorted.size() / 2];
    }
};

void measure(Figures& figures, const std::function<void()>& work)
{
    Bench::ResetPeakMemory();
    const qint64 before = Bench::CurrentMemory();
    QElapsedTimer timer;
    timer.start();
    work();
    figures.add(Bench::Milliseconds(timer), Bench::PeakMemory() - before);
}

// libtidy alone, with the options HtmlTidy sets: the page given, or read
// by libtidy from the source file.
void rawTidy(const QByteArray& page, const QString& source, const QString& output, const TidyOptions& options)
{
    TidyBuffer errors;
    tidyBufInit(&errors);
    TidyDoc doc = tidyCreate();
    bool ok = tidySetErrorBuffer(doc, &errors) == 0;
    ok = ok && tidyOptSetBool(doc, TidyForceOutput, yes) && tidyOptSetBool(doc, TidyMark, no);
    ok = ok && tidyOptSetBool(doc, TidyXhtmlOut, options.OutputXhtml ? yes : no);
    ok = ok && tidyOptSetInt(doc, TidyIndentContent, options.Indent == 2 ? TidyAutoState : TidyNoState);
    ok = ok && tidyOptSetInt(doc, TidyIndentSpaces, static_cast<ulong>(options.IndentSpaces));
    ok = ok && tidyOptSetInt(doc, TidyWrapLen, static_cast<ulong>(options.Wrap));
    if (source.isEmpty()) {
        TidyBuffer input;
        tidyBufInit(&input);
        tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(page.constData())), static_cast<uint>(page.size()));
        ok = ok && tidyParseBuffer(doc, &input) >= 0;
        tidyBufDetach(&input);
    } else {
        ok = ok && tidyParseFile(doc, QFile::encodeName(source).constData()) >= 0;
    }
    ok = ok && tidyCleanAndRepair(doc) >= 0 && tidyRunDiagnostics(doc) >= 0;
    if (!output.isEmpty())
        ok = ok && tidySaveFile(doc, QFile::encodeName(output).constData()) >= 0;
    tidyRelease(doc);
    tidyBufFree(&errors);
    if (!ok)
        qFatal("libtidy failed");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void print(const QString& what, const Figures& ours, const Figures& raw)
{
    Bench::Print(QStringLiteral("  %1: %2 ms, memory +%3 (libtidy alone %4 ms, +%5); ratio %6")
                     .arg(what)
                     .arg(ours.median(), 0, 'f', 0)
                     .arg(Bench::Megabytes(ours.rise))
                     .arg(raw.median(), 0, 'f', 0)
                     .arg(Bench::Megabytes(raw.rise))
                     .arg(ours.median() / raw.median(), 0, 'f', 3));
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QCoreApplication app(argc, argv);
    const bool given = argc >= 2 && argv[1][0] != '-';
    const QByteArray utf8 = given ? Bench::PageFromArguments(argc, argv, 0).text.toUtf8()
                                  : generatePage(10 * 1024 * 1024);
    const QString source = isolation.Path() + QStringLiteral("/page.html");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size())
            qFatal("cannot write the page");
    }
    const QString ours = isolation.Path() + QStringLiteral("/ours.html");
    const QString raw = isolation.Path() + QStringLiteral("/raw.html");
    Bench::Print(QStringLiteral("bench_tidy: %1, %2 on disk")
                     .arg(given ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("generated page"),
                          Bench::Megabytes(QFileInfo(source).size())));

    TidyOptions cleaning;
    cleaning.OutputXhtml = true;
    cleaning.Indent = 2;
    cleaning.IndentSpaces = 2;
    cleaning.Wrap = 80;

    Figures textOurs, textRaw, fileOurs, fileRaw;
    HtmlTidy checker;
    TidyResult diagnosed;
    for (int round = 0; round < 3; ++round) {
        measure(textRaw, [&] { rawTidy(utf8, QString(), QString(), TidyOptions()); });
        measure(textOurs, [&] {
            diagnosed = checker.ProcessText(QByteArrayView(utf8));
            if (!diagnosed.ok)
                qFatal("ProcessText failed");
        });
        HtmlTidy cleaner;
        cleaner.Options() = cleaning;
        measure(fileRaw, [&] { rawTidy(QByteArray(), source, raw, cleaning); });
        measure(fileOurs, [&] {
            const TidyResult result = cleaner.ProcessFile(source, ours);
            if (!result.ok)
                qFatal("ProcessFile failed: %s", qPrintable(result.failure()));
        });
    }
    if (readFile(ours) != readFile(raw))
        Bench::Print(QStringLiteral("  (the two cleaned files differ)"));
    Bench::Require(diagnosed.errors.count(u'\n') > 0 || given, QStringLiteral("the validation reported nothing"));
    Bench::Require(QFileInfo(ours).size() > 0, QStringLiteral("the cleaning wrote nothing"));
    print(QStringLiteral("validate (%1 diagnostic lines)").arg(diagnosed.errors.count(u'\n')), textOurs, textRaw);
    print(QStringLiteral("clean to %1").arg(Bench::Megabytes(QFileInfo(ours).size())), fileOurs, fileRaw);
    return Bench::ExitCode();
}
