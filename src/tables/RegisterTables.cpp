#include "tables/RegisterTables.h"

#include "core/DialogRegistry.h"

void RegisterTablesDialogs()
{
}
