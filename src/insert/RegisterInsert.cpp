#include "insert/RegisterInsert.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "insert/Anchor1.h"
#include "insert/Bulleted.h"
#include "insert/Descriptive.h"
#include "insert/FormatChar.h"
#include "insert/Numbered.h"
#include "insert/Vowels.h"
#include "insert/WebWiz.h"
#include "insert/frmHorizLine.h"
#include "insert/frmHyperlink.h"
#include "insert/frmMailTo.h"

void RegisterInsertDialogs()
{
    // Links: hyperlink (also Edit Tag on a link), anchor, e-mail link.
    Dialogs::Register(DialogName::frmHyperlink, [] { frmHyperlink::Open(); });
    Dialogs::Register(DialogName::EditTagA, [](const QVariant& element) { frmHyperlink::Open(element); });
    Dialogs::Register(DialogName::Anchor1, [] { Anchor1::Open(); });
    Dialogs::Register(DialogName::frmMailTo, [](const QVariant& linkText) { frmMailTo::Open(linkText); });
    // Rules, lists and text formats.
    Dialogs::Register(DialogName::frmHorizLine, [] { frmHorizLine::Open(); });
    Dialogs::Register(DialogName::EditTagHR, [](const QVariant& tag) { frmHorizLine::OpenForTag(tag); });
    Dialogs::Register(DialogName::Numbered, [] { Numbered::Open(); });
    Dialogs::Register(DialogName::Bulleted, [] { Bulleted::Open(); });
    Dialogs::Register(DialogName::Descriptive, [] { Descriptive::Open(); });
    Dialogs::Register(DialogName::FormatChar, [] { FormatChar::Open(); });
    Dialogs::Register(DialogName::EditTagFONT, [](const QVariant& tag) { FormatChar::Open(tag); });
    // Special characters (modeless) and the beginners' wizard.
    Dialogs::Register(DialogName::Vowels, [] { Vowels::Open(); });
    Dialogs::Register(DialogName::WebWiz, [] { WebWiz::Open(); });
}
