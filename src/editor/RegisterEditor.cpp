#include "editor/RegisterEditor.h"

#include "core/DialogRegistry.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "editor/frmFindReplace.h"

void RegisterEditorDialogs()
{
    // The find window: from the toolbar with the text for its Find box
    // (DialogArg::FindText), from the Edit menu with Find, Replace or FindNext.
    Dialogs::Register(DialogName::frmFindReplace, [](const QVariant& argument) {
        if (const auto request = DialogArg::FindTextOf(argument)) {
            frmFindReplace::ShowWithText(request->text, request->selectAll);
            return;
        }
        const QString command = argument.toString();
        if (command == DialogArg::Replace)
            frmFindReplace::mnuReplace_Click();
        else if (command == DialogArg::FindNext)
            frmFindReplace::mnuSFindNext_Click();
        else
            frmFindReplace::mnuSFind_Click();
    });
    // Edit > Edit Tag on the active document; each dialog registers its own
    // entry (DialogName::EditTagEntry) for the tags it writes.
    Dialogs::Register(DialogName::EditTag, [] {
        if (Form2* form = ActiveForm())
            form->mnuEditTag_Click();
    });
}
