#include "stats/RegisterStats.h"

#include "core/DialogRegistry.h"

void RegisterStatsDialogs()
{
}
