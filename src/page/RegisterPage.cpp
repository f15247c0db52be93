#include "page/RegisterPage.h"

#include "core/DialogRegistry.h"
#include "page/Usemap.h"
#include "page/frmImage.h"

void RegisterPageDialogs()
{
    // Images and image maps.
    Dialogs::Register(QStringLiteral("frmImage"), [] { frmImage::Open(); });
    Dialogs::Register(QStringLiteral("EditTag/IMG"), [](const QVariant& tagText) { frmImage::Open(tagText); });
    Dialogs::Register(QStringLiteral("Usemap"), [] { Usemap::Open(); });
}
