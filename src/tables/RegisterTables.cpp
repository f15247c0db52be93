/*
 * Registers two dialogs under their names: the table wizard chain, and the text-conversion dialog,
 * which is run modally over the main window.
 */
#include "tables/RegisterTables.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "tables/ConvertTextDialog.h"
#include "tables/TableDesign.h"

void RegisterTablesDialogs()
{
    Dialogs::Register(DialogName::TableWizard, [] { RunTableWizard(); });
    Dialogs::Register(DialogName::ConvertText, [] {
        ConvertTextDialog dialog(HostChrome().MainWidget());
        Ui::ExecDialog(dialog);
    });
}
