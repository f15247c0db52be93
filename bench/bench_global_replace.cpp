// Global find and replace over 2,000 generated HTML pages of about 8 KB, most
// of them with a few occurrences, in one run of a window that is not shown:
// a search, then a replace that rewrites the pages and writes the report.

#include "BenchSupport.h"

#include "core/FileControls.h"
#include "core/Ui.h"
#include "site/GlobalReplace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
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
    const QString page = Bench::GenerateHtml(8 * 1024);
    const qsizetype middle = page.indexOf(QStringLiteral("<body>")) + 6;
    qint64 bytes = 0;
    for (int i = 0; i < kFiles; ++i) {
        // Four files in five hold the old name one to four times.
        QString text = page;
        for (int k = 0; k < i % 5; ++k)
            text.insert(middle + k * 1500, QStringLiteral("\r\n<p>Welcome to OldBrand Services.</p>"));
        QFile file(QStringLiteral("%1/page%2.htm").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the pages");
        bytes += file.write(text.toUtf8());
    }

    GlobalReplace window;
    window.Dir1->setPath(folder);
    window.File1->selectAll();
    window.Text1->setText(QStringLiteral("oldbrand"));
    window.Text2->setText(QStringLiteral("NewBrand"));

    Bench::ResetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    window.StartFindReplace(QStringLiteral("Find"));
    const double findMs = Bench::Milliseconds(timer);
    qint64 found = 0;
    for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i)
        found += window.ListView1->topLevelItem(i)->text(1).trimmed().toLongLong();

    timer.restart();
    window.StartFindReplace(QStringLiteral("Replace"));
    const double replaceMs = Bench::Milliseconds(timer);
    const qint64 peak = Bench::PeakMemory();
    qint64 replaced = 0;
    for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i)
        replaced += window.ListView1->topLevelItem(i)->text(1).trimmed().toLongLong();

    Bench::Print(QStringLiteral("bench_global_replace: %1 pages, %2, %3 selected")
                     .arg(kFiles)
                     .arg(Bench::Megabytes(bytes))
                     .arg(window.File1->SelectedNames().size()));
    Bench::Print(QStringLiteral("  search: %1 s, %2 files per second, %3 occurrences found")
                     .arg(findMs / 1000.0, 0, 'f', 3)
                     .arg(kFiles / (findMs / 1000.0), 0, 'f', 0)
                     .arg(found));
    Bench::Print(QStringLiteral("  replace: %1 s, %2 files per second, %3 occurrences replaced, report %4")
                     .arg(replaceMs / 1000.0, 0, 'f', 3)
                     .arg(kFiles / (replaceMs / 1000.0), 0, 'f', 0)
                     .arg(replaced)
                     .arg(Bench::Megabytes(QFileInfo(folder + QStringLiteral("/Global Replace Report.txt")).size())));
    Bench::Print(QStringLiteral("  peak memory of the process: %1; messages shown: %2")
                     .arg(Bench::Megabytes(peak))
                     .arg(agreeing.messages));
    Ui::SetBackend(nullptr);
    return 0;
}
