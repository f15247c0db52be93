#include "editor/RegisterEditor.h"

#include "core/DialogRegistry.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "editor/ImportExport.h"
#include "editor/Printing.h"
#include "editor/SpellCheck.h"

void RegisterEditorDialogs()
{
    // The main window's own File > Import items, usable with no document open.
    Dialogs::Register(DialogName::ImportMac, [] { ImportForeignFile(QStringLiteral("Mac")); });
    Dialogs::Register(DialogName::ImportUNIX, [] { ImportForeignFile(QStringLiteral("UNIX")); });
    // The File toolbar's Print (after its question) and the Spellcheck button
    // and menu item, on the active document.
    Dialogs::Register(DialogName::PrintDocument, [] {
        if (Form2* form = ActiveForm())
            PrintDocument(*form);
    });
    Dialogs::Register(DialogName::SpellCheck, [] {
        if (Form2* form = ActiveForm())
            SpellCheck(*form);
    });
}
