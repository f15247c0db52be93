#include "stats/RegisterStats.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "stats/Stats.h"

void RegisterStatsDialogs()
{
    // The statistics wizard, modal; every opening starts afresh.
    Dialogs::Register(DialogName::Stats, [] {
        Stats dialog(HostChrome().MainWindow());
        Ui::ExecDialog(dialog);
    });
}
