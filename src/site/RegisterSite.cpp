#include "site/RegisterSite.h"

#include "core/DialogRegistry.h"

void RegisterSiteDialogs()
{
}
