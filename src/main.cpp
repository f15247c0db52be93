#include "mainwindow/CommandLine.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RegisterAllDialogs.h"

#include <QApplication>

#include <vector>

int main(int argc, char* argv[])
{
    // The whole argument text, as typed, is the path of the one file to open.
    // Qt sees only the words that may be its options, so that a file named
    // like one of them ("-reverse"), or any name after "--", still opens.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList forQt = ArgumentsForQt(arguments);
    std::vector<QByteArray> words;
    words.reserve(size_t(forQt.size()));
    std::vector<char*> qtArgv{argv[0]};
    for (const QString& word : forQt) {
        words.push_back(word.toLocal8Bit());
        qtArgv.push_back(words.back().data());
    }
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);

    QApplication app(qtArgc, qtArgv.data());
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));

    QStringList leftByQt;
    for (int i = 1; i < qtArgc; ++i)
        leftByQt << QString::fromLocal8Bit(qtArgv[size_t(i)]);
    const QString commandLine = CommandLineFileName(arguments, leftByQt);

    RegisterAllDialogs();
    MainWindow window;
    window.Start(commandLine);
    return app.exec();
}
