/*
 * Registers the start screen, the tip-of-the-day dialog and the about box, each under its dialog
 * name as a callable that runs it.
 */
#include "mainwindow/RegisterMainWindow.h"

#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/TipOfTheDayDialog.h"
#include "mainwindow/StartScreen.h"

void RegisterMainWindowDialogs()
{
    Dialogs::Register(DialogName::StartScreen, [] { StartScreen::Run(); });
    Dialogs::Register(DialogName::TipOfTheDay, [] { TipOfTheDayDialog::Run(); });
    Dialogs::Register(DialogName::AboutBox, [] { AboutBox::Run(); });
}
