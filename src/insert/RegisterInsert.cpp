#include "insert/RegisterInsert.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "insert/AnchorDialog.h"
#include "insert/BulletedListDialog.h"
#include "insert/DefinitionListDialog.h"
#include "insert/TextFormatDialog.h"
#include "insert/NumberedListDialog.h"
#include "insert/SpecialCharactersWindow.h"
#include "insert/BeginnerWizard.h"
#include "insert/HorizontalLineDialog.h"
#include "insert/HyperlinkDialog.h"
#include "insert/EmailLinkDialog.h"

void RegisterInsertDialogs()
{
    // Links: hyperlink (also Edit Tag on a link), anchor, e-mail link.
    Dialogs::Register(DialogName::frmHyperlink, [] { HyperlinkDialog::Open(); });
    Dialogs::Register(DialogName::EditTagA, [](const QVariant& element) { HyperlinkDialog::Open(element); });
    Dialogs::Register(DialogName::Anchor1, [] { AnchorDialog::Open(); });
    Dialogs::Register(DialogName::frmMailTo, Dialogs::Asker([](const QVariant& linkText) { return EmailLinkDialog::Open(linkText); }));
    // Rules, lists and text formats.
    Dialogs::Register(DialogName::frmHorizLine, Dialogs::Asker([](const QVariant&) { return HorizontalLineDialog::Open(); }));
    Dialogs::Register(DialogName::EditTagHR, Dialogs::Asker([](const QVariant& tag) { return HorizontalLineDialog::OpenForTag(tag); }));
    Dialogs::Register(DialogName::Numbered, [] { NumberedListDialog::Open(); });
    Dialogs::Register(DialogName::Bulleted, [] { BulletedListDialog::Open(); });
    Dialogs::Register(DialogName::Descriptive, [] { DefinitionListDialog::Open(); });
    Dialogs::Register(DialogName::FormatChar, [] { TextFormatDialog::Open(); });
    Dialogs::Register(DialogName::EditTagFONT, [](const QVariant& tag) { TextFormatDialog::Open(tag); });
    // Special characters (modeless) and the beginners' wizard.
    Dialogs::Register(DialogName::Vowels, [] { SpecialCharactersWindow::Open(); });
    Dialogs::Register(DialogName::WebWiz, [] { BeginnerWizard::Open(); });
}
