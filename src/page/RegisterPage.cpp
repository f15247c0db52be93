#include "page/RegisterPage.h"

#include "core/DialogRegistry.h"
#include "page/BGCOLOR.h"
#include "page/Metatags.h"

#include "core/AppHost.h"

void RegisterPageDialogs()
{
    // Page properties: the dialog, its Edit Tag entry for BODY tags (the
    // selected tag's text as argument) and its META Tags dialog.
    Dialogs::Register(QStringLiteral("BGCOLOR"), [] { BGCOLOR::Open(); });
    Dialogs::Register(QStringLiteral("EditTag/BODY"), [](const QVariant& tagText) { BGCOLOR::Open(tagText); });
    Dialogs::Register(QStringLiteral("Metatags"), [] { Metatags::Open(Host().MainWindow()); });
}
