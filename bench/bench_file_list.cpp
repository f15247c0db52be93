// The side bar's file list on a folder of 10,000 files: the folder list
// moves there and the file list is filled with the "both" pattern (pages and
// pictures among other files), from the folder change to the filled list.
// Target: under 150 ms.

#include "BenchSupport.h"

#include "mainwindow/FileListPane.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SideBar.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                           {QStringLiteral("Miscellaneous/FileList"), QStringLiteral("both")}});
    FileListPane& pane = window->sideBar()->FilePage();
    auto* folders = pane.findChild<DirListBox*>(QStringLiteral("Dir1"));

    // Ten endings, four of them outside the pattern.
    const QStringList endings = {".htm", ".html", ".gif", ".jpg", ".asp", ".xml", ".txt", ".css", ".png", ".js"};
    const QString folder = isolation.Path() + QStringLiteral("/site");
    QDir().mkpath(folder);
    for (int i = 0; i < 10000; ++i) {
        QFile file(folder + QStringLiteral("/File%1%2").arg(i, 5, 10, QLatin1Char('0')).arg(endings[i % endings.size()]));
        file.open(QIODevice::WriteOnly);
    }
    const QString other = isolation.Path() + QStringLiteral("/other");
    QDir().mkpath(other);

    QList<double> runs;
    qsizetype listed = 0;
    for (int run = 0; run < 5; ++run) {
        folders->setPath(other);
        QElapsedTimer timer;
        timer.start();
        folders->setPath(folder);   // the folder list's change fills the file list
        runs << Bench::Milliseconds(timer);
        listed = pane.FileList().count();
    }
    std::sort(runs.begin(), runs.end());
    Bench::Print(QStringLiteral("bench_file_list: a folder of 10,000 files, %1 listed with the \"both\" pattern").arg(listed));
    Bench::Print(QStringLiteral("  folder change to filled list: median %1 ms, best %2 ms, worst %3 ms (target: under 150 ms)")
                     .arg(runs[2], 0, 'f', 1)
                     .arg(runs.front(), 0, 'f', 1)
                     .arg(runs.back(), 0, 'f', 1));
    // Six endings of the ten are pages or pictures.
    Bench::Require(listed == 6000, QStringLiteral("%1 files listed, 6000 expected").arg(listed));
    return Bench::ExitCode();
}
