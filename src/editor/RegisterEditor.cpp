#include "editor/RegisterEditor.h"

#include "core/DialogRegistry.h"
#include "editor/OutsidePrograms.h"

void RegisterEditorDialogs()
{
    Dialogs::Register(DialogName::PreviewInBrowser, [](const QVariant& key) { PreviewInBrowser(key.toString()); });
    Dialogs::Register(DialogName::RunHelperApp, [](const QVariant& kind) { RunHelperApp(kind.toString()); });
}
