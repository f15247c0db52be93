/*
 * Binds each Insert dialog name to a function that opens that dialog, so other code can open it by
 * name through the registry. Handlers that take a QVariant pass on the value the caller gives,
 * such as the element selected for Edit Tag. The lambdas wrapped in Dialogs::Asker return what
 * their Open returns, while the others return nothing.
 */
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
    Dialogs::Register(DialogName::Hyperlink, [] { HyperlinkDialog::Open(); });
    // Edit Tag on a link opens the same hyperlink dialog, given the selected element.
    Dialogs::Register(DialogName::EditTagLink, [](const QVariant& element) { HyperlinkDialog::Open(element); });
    Dialogs::Register(DialogName::Anchor, [] { AnchorDialog::Open(); });
    // The e-mail dialog receives the link text from the caller, and its Open result is handed back
    // through Asker.
    Dialogs::Register(DialogName::EmailLink, Dialogs::Asker([](const QVariant& linkText) { return EmailLinkDialog::Open(linkText); }));
    // Rules, lists and text formats.
    Dialogs::Register(DialogName::HorizontalLine, Dialogs::Asker([](const QVariant&) { return HorizontalLineDialog::Open(); }));
    // The horizontal line dialog opens in two ways: without its argument, or for the tag being
    // edited.
    Dialogs::Register(DialogName::EditTagHorizontalLine, Dialogs::Asker([](const QVariant& tag) { return HorizontalLineDialog::OpenForTag(tag); }));
    Dialogs::Register(DialogName::NumberedList, [] { NumberedListDialog::Open(); });
    Dialogs::Register(DialogName::BulletedList, [] { BulletedListDialog::Open(); });
    Dialogs::Register(DialogName::DefinitionList, [] { DefinitionListDialog::Open(); });
    Dialogs::Register(DialogName::TextFormat, [] { TextFormatDialog::Open(); });
    // Text formats follow the same pattern: Open without an argument for a new format, with the
    // tag for Edit Tag.
    Dialogs::Register(DialogName::EditTagTextFormat, [](const QVariant& tag) { TextFormatDialog::Open(tag); });
    // Special characters (modeless) and the beginners' wizard.
    Dialogs::Register(DialogName::SpecialCharacters, [] { SpecialCharactersWindow::Open(); });
    // Most entries here return nothing; only the three wrapped in Asker give back a result.
    Dialogs::Register(DialogName::BeginnerWizard, [] { BeginnerWizard::Open(); });
}
