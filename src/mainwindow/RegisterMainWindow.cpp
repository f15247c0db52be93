#include "mainwindow/RegisterMainWindow.h"

#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "mainwindow/AboutFrm.h"
#include "mainwindow/DailyTip.h"
#include "mainwindow/StartScreen.h"

void RegisterMainWindowDialogs()
{
    Dialogs::Register(DialogName::mainmenu, [] { mainmenu::Run(); });
    Dialogs::Register(DialogName::DailyTip, [] { DailyTip::Run(); });
    Dialogs::Register(DialogName::AboutFrm, [] { AboutFrm::Run(); });
}
