#include "page/RegisterPage.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/WindowChromeHost.h"
#include "page/BGCOLOR.h"
#include "page/Metatags.h"
#include "page/Usemap.h"
#include "page/frmImage.h"

void RegisterPageDialogs()
{
    // Page properties: the dialog, its Edit Tag entry for BODY tags (the
    // selected tag's text as argument) and its META Tags dialog.
    Dialogs::Register(DialogName::BGCOLOR, [] { BGCOLOR::Open(); });
    Dialogs::Register(DialogName::EditTagBODY, [](const QVariant& tagText) { BGCOLOR::Open(tagText); });
    Dialogs::Register(QStringLiteral("Metatags"), [] { Metatags::Open(HostChrome().MainWindow()); });
    // Images and image maps.
    Dialogs::Register(DialogName::frmImage, [] { frmImage::Open(); });
    Dialogs::Register(DialogName::EditTagIMG, [](const QVariant& tagText) { frmImage::Open(tagText); });
    Dialogs::Register(DialogName::Usemap, [] { Usemap::Open(); });
}
