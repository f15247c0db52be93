#include "editor/RegisterEditor.h"

#include "core/DialogRegistry.h"
#include "editor/ImportExport.h"

void RegisterEditorDialogs()
{
    // The main window's own File > Import items, usable with no document open.
    Dialogs::Register(DialogName::ImportMac, [] { ImportForeignFile(QStringLiteral("Mac")); });
    Dialogs::Register(DialogName::ImportUNIX, [] { ImportForeignFile(QStringLiteral("UNIX")); });
}
