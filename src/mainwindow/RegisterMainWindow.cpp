#include "mainwindow/RegisterMainWindow.h"

#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/TipOfTheDayDialog.h"
#include "mainwindow/StartScreen.h"

void RegisterMainWindowDialogs()
{
    Dialogs::Register(DialogName::mainmenu, [] { StartScreen::Run(); });
    Dialogs::Register(DialogName::DailyTip, [] { TipOfTheDayDialog::Run(); });
    Dialogs::Register(DialogName::AboutFrm, [] { AboutBox::Run(); });
}
