#include "insert/RegisterInsert.h"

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
    Dialogs::Register(QStringLiteral("frmHyperlink"), [] { frmHyperlink::Open(); });
    Dialogs::Register(QStringLiteral("EditTag/A"), [](const QVariant& element) { frmHyperlink::Open(element); });
    Dialogs::Register(QStringLiteral("Anchor1"), [] { Anchor1::Open(); });
    Dialogs::Register(QStringLiteral("frmMailTo"), [](const QVariant& linkText) { frmMailTo::Open(linkText); });
    // Rules, lists and text formats.
    Dialogs::Register(QStringLiteral("frmHorizLine"), [] { frmHorizLine::Open(); });
    Dialogs::Register(QStringLiteral("EditTag/HR"), [](const QVariant& tag) { frmHorizLine::OpenForTag(tag); });
    Dialogs::Register(QStringLiteral("Numbered"), [] { Numbered::Open(); });
    Dialogs::Register(QStringLiteral("Bulleted"), [] { Bulleted::Open(); });
    Dialogs::Register(QStringLiteral("Descriptive"), [] { Descriptive::Open(); });
    Dialogs::Register(QStringLiteral("FormatChar"), [] { FormatChar::Open(); });
    Dialogs::Register(QStringLiteral("EditTag/FONT"), [](const QVariant& tag) { FormatChar::Open(tag); });
    // Special characters (modeless) and the beginners' wizard.
    Dialogs::Register(QStringLiteral("Vowels"), [] { Vowels::Open(); });
    Dialogs::Register(QStringLiteral("WebWiz"), [] { WebWiz::Open(); });
}
