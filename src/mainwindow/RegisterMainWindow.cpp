#include "mainwindow/RegisterMainWindow.h"

#include "core/DialogRegistry.h"

void RegisterMainWindowDialogs()
{
}
