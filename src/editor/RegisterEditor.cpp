#include "editor/RegisterEditor.h"

#include "core/DialogRegistry.h"

void RegisterEditorDialogs()
{
}
