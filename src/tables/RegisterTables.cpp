#include "tables/RegisterTables.h"

#include "core/DialogRegistry.h"
#include "tables/TableDesign.h"

void RegisterTablesDialogs()
{
    Dialogs::Register(QStringLiteral("TableSizeForm"), [] { RunTableWizard(); });
}
