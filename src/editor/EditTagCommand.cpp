// Edit > Edit Tag: the tag before the caret is selected and handed to the
// dialog that writes such tags.

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Insertion.h"
#include "core/KeptSelection.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "editor/EditTag.h"
#include "editor/DocumentWindow.h"

void DocumentWindow::ParseTag(const QString& attribute)
{
    AttrValue = ::ParseTag(TagText, attribute);
}

void DocumentWindow::editTagAtCaret()
{
    shared.EditTagMode = 1;
    TextControl* box = textBox;
    const TagAtCaret tag = FindTagAtCaret(box->Text(), box->SelStart());
    if (tag.start < 0) {
        // No tag before the caret, or one that is not closed: nothing changes.
        shared.EditTagMode = 0;
        return;
    }
    TagText = tag.tagText;
    // Where the author left the caret, for a dialog closed without writing.
    KeptSelection before(box);
    box->setSelStart(static_cast<int>(tag.start));
    box->setSelLength(static_cast<int>(tag.length));
    const QString entry = tag.kind.isEmpty() ? QString() : DialogName::EditTagEntry(tag.kind);
    if (entry.isEmpty() || !Dialogs::IsRegistered(entry)) {
        // A tag of another kind is only selected.
        shared.EditTagMode = 0;
        return;
    }
    if (!TagReadsCleanly(TagText)) {
        // A dialog would show part of the tag and write back the rest changed.
        shared.EditTagMode = 0;
        Ui::MsgBox(QStringLiteral("This tag cannot be edited in a dialog: a quotation mark in it does not end a "
                                  "value, or an attribute is written twice.  The tag is selected so that you "
                                  "can correct it by hand."),
                   MbExclamation);
        return;
    }
    const bool line = tag.kind == QLatin1String("HR");
    // The line dialog hands its new line back.
    DialogArg::HandedBackCode code = DialogArg::HandedBackCodeOf(Dialogs::Ask(entry, TagText));
    if (line && !code.isEmpty()) {
        // The new line takes the old one's place, whatever the dialog's
        // closing did to the mode.
        shared.EditTagMode = 1;
        InsertHeadAndBodyCode(code.head, code.body);
    }
    shared.EditTagMode = 0;
    // Cancelled, Esc or the close box: the dialog wrote nothing, and the
    // tag it showed selected is let go, so that typing does not replace it.
    before.Restore();
}
