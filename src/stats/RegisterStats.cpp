#include "stats/RegisterStats.h"

#include "core/AppHost.h"
#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "stats/Stats.h"

void RegisterStatsDialogs()
{
    // The statistics wizard, modal; every opening starts afresh.
    Dialogs::Register(QStringLiteral("Stats"), [] {
        Stats dialog(Host().MainWindow());
        Ui::ExecDialog(dialog);
    });
}
