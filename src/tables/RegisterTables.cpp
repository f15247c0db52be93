#include "tables/RegisterTables.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "tables/Convert.h"
#include "tables/TableDesign.h"

void RegisterTablesDialogs()
{
    Dialogs::Register(DialogName::TableSizeForm, [] { RunTableWizard(); });
    Dialogs::Register(DialogName::Convert, [] {
        Convert dialog(HostChrome().MainWindow());
        Ui::ExecDialog(dialog);
    });
}
