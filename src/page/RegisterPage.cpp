#include "page/RegisterPage.h"

#include "core/DialogRegistry.h"

void RegisterPageDialogs()
{
}
