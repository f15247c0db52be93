#include "styles/RegisterStyles.h"

#include "core/DialogRegistry.h"

void RegisterStylesDialogs()
{
}
