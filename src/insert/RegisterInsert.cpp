#include "insert/RegisterInsert.h"

#include "core/DialogRegistry.h"

void RegisterInsertDialogs()
{
}
