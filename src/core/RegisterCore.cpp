#include "core/RegisterCore.h"

#include "core/DialogRegistry.h"

void RegisterCoreDialogs()
{
}
