#include "mainwindow/MDIForm1.h"
#include "mainwindow/RegisterAllDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));

    // The whole argument text, as typed, is the path of the one file to open.
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));

    RegisterAllDialogs();
    MDIForm1 window;
    window.MDIForm_Load(commandLine);
    return app.exec();
}
