#include "insert/RegisterInsert.h"

#include "core/DialogRegistry.h"
#include "insert/Anchor1.h"
#include "insert/frmHyperlink.h"
#include "insert/frmMailTo.h"

void RegisterInsertDialogs()
{
    // Links: hyperlink (also Edit Tag on a link), anchor, e-mail link.
    Dialogs::Register(QStringLiteral("frmHyperlink"), [] { frmHyperlink::Open(); });
    Dialogs::Register(QStringLiteral("EditTag/A"), [](const QVariant& element) { frmHyperlink::Open(element); });
    Dialogs::Register(QStringLiteral("Anchor1"), [] { Anchor1::Open(); });
    Dialogs::Register(QStringLiteral("frmMailTo"), [](const QVariant& linkText) { frmMailTo::Open(linkText); });
}
