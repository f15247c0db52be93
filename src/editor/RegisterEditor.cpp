#include "editor/RegisterEditor.h"

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/ImportExport.h"
#include "editor/OutsidePrograms.h"
#include "editor/Printing.h"
#include "editor/SpellCheck.h"
#include "editor/FindReplaceWindow.h"

void RegisterEditorDialogs()
{
    // A document window saves before it closes through the File commands.
    DocumentWindow::SetSaver(&SaveDocumentTo);
    // The find window: from the toolbar with the text for its Find box
    // (DialogArg::FindText), from the Edit menu with Find, Replace or FindNext.
    Dialogs::Register(DialogName::FindReplace, [](const QVariant& argument) {
        if (const auto request = DialogArg::FindTextOf(argument)) {
            FindReplaceWindow::ShowWithText(request->text, request->selectAll);
            return;
        }
        const QString command = argument.toString();
        if (command == DialogArg::Replace)
            FindReplaceWindow::OpenReplace();
        else if (command == DialogArg::FindNext)
            FindReplaceWindow::FindNextOrOpen();
        else
            FindReplaceWindow::OpenFind();
    });
    // Edit > Edit Tag on the active document; each dialog registers its own
    // entry (DialogName::EditTagEntry) for the tags it writes.
    Dialogs::Register(DialogName::EditTag, [] {
        if (DocumentWindow* form = ActiveForm())
            form->editTagAtCaret();
    });
    // The main window's own File > Import items, usable with no document open.
    Dialogs::Register(DialogName::ImportMac, [] { ImportForeignFile(QStringLiteral("Mac")); });
    Dialogs::Register(DialogName::ImportUnix, [] { ImportForeignFile(QStringLiteral("UNIX")); });
    // The File toolbar's Print (after its question) and the Spellcheck button
    // and menu item, on the active document.
    Dialogs::Register(DialogName::PrintDocument, [] {
        if (DocumentWindow* form = ActiveForm())
            PrintDocument(*form);
    });
    Dialogs::Register(DialogName::SpellCheck, [] {
        if (DocumentWindow* form = ActiveForm())
            SpellCheck(*form);
    });
    // The browser preview ("Browser" or "Browser2") and the helper programs
    // ("FTP" or "GraphicsProgram").
    Dialogs::Register(DialogName::PreviewInBrowser, [](const QVariant& key) { PreviewInBrowser(key.toString()); });
    Dialogs::Register(DialogName::RunOutsideProgram, [](const QVariant& kind) { RunHelperApp(kind.toString()); });
}
