// From process start to the main window shown and done: with the default
// settings, and with a generated 10 MB page on the command line (or the page
// named as the benchmark's argument). The benchmark starts itself as the
// program would be started and waits until the program has nothing left to
// do: the events that start-up posted handled, the page wrapped and coloured
// in the background.

#include "BenchSupport.h"

#include "core/SettingsStore.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int runChild(int argc, char* argv[], const QString& commandLine)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    Bench::WatchLayout();
    MainWindow window;
    window.Start(commandLine);
    // Done: every event that start-up posted has been handled, and nothing
    // is left to wrap or colour.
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

double timeOneStart(const QString& program, const QStringList& arguments, const QString& configFolder)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    // The first start writes the desktop's "Edit with" entry: into the run's own folder.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), configFolder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    bool ready = false;
    while (!ready && child.waitForReadyRead(120000))
        ready = child.readAllStandardOutput().contains("ready");
    const double ms = Bench::Milliseconds(timer);
    Bench::Require(ready, QStringLiteral("a start never became ready: ") + arguments.join(u' '));
    child.waitForFinished(30000);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString());

    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    QString page = work.path() + QStringLiteral("/ten megabytes.htm");
    if (argc >= 2) {
        page = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    } else {
        QFile file(page);
        file.open(QIODevice::WriteOnly);
        file.write(Bench::GenerateHtml(10 * 1024 * 1024).toUtf8() + "\r\n");
    }
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> plain, withPage;
    for (int run = 0; run < 5; ++run) {
        // A fresh settings store each run: the defaults of a first start.
        QTemporaryDir config;
        plain.push_back(timeOneStart(self, {QStringLiteral("--child")}, config.path()));
        QTemporaryDir config2;
        withPage.push_back(timeOneStart(self, {QStringLiteral("--child"), page}, config2.path()));
    }
    Bench::Print(QStringLiteral("bench_startup (median of 5 starts, process start until the program has nothing left to do)"));
    Bench::Print(QStringLiteral("  default settings            %1 ms   (target < 400 ms)").arg(median(plain), 0, 'f', 1));
    Bench::Print(QStringLiteral("  %2 on the command line, wrapped and coloured: %1 ms%3")
                     .arg(median(withPage), 0, 'f', 1)
                     .arg(argc >= 2 ? page : QStringLiteral("generated 10 MB page"))
                     .arg(argc >= 2 ? QString() : QStringLiteral("   (target < 1500 ms)")));
    return Bench::ExitCode();
}
