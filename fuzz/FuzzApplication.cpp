#include "FuzzSupport.h"

#include <QApplication>

void StartFuzzApplication()
{
    // The fuzzer's own arguments are not Qt's: the application gets none.
    static int argc = 1;
    static char name[] = "corvane-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the harness's widgets live to the end of the process,
    // and the application must outlive them.
    static QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application);
}
