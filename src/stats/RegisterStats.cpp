#include "stats/RegisterStats.h"
#include "core/DialogNames.h"

#include "core/AppHost.h"
#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "stats/Stats.h"

void RegisterStatsDialogs()
{
    // The statistics wizard, modal; every opening starts afresh.
    Dialogs::Register(DialogName::Stats, [] {
        Stats dialog(Host().MainWindow());
        Ui::ExecDialog(dialog);
    });
}
