#include "site/RegisterSite.h"

#include "core/DialogRegistry.h"
#include "site/GlobalReplace.h"

void RegisterSiteDialogs()
{
    // Global find and replace: modeless from the menus; an argument that is
    // true (or "modal") runs it modally, as the site manager does.
    Dialogs::Register(QStringLiteral("GlobalReplace"), [](const QVariant& argument) {
        if (argument.toBool())
            GlobalReplace::ShowModal();
        else
            GlobalReplace::ShowModeless();
    });
}
