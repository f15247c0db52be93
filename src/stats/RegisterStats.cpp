#include "stats/RegisterStats.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "stats/StatisticsWizard.h"

void RegisterStatsDialogs()
{
    // The statistics wizard, modal; every opening starts afresh.
    Dialogs::Register(DialogName::StatisticsWizard, [] {
        StatisticsWizard dialog(HostChrome().MainWidget());
        Ui::ExecDialog(dialog);
    });
}
