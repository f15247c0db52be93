#include "page/RegisterPage.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/WindowChromeHost.h"
#include "page/PagePropertiesDialog.h"
#include "page/MetaTagsDialog.h"
#include "page/ImageMapWizard.h"
#include "page/ImageDialog.h"

void RegisterPageDialogs()
{
    // Page properties: the dialog, its Edit Tag entry for BODY tags (the
    // selected tag's text as argument) and its META Tags dialog.
    Dialogs::Register(DialogName::PageProperties, [] { PagePropertiesDialog::Open(); });
    Dialogs::Register(DialogName::EditTagPageProperties, [](const QVariant& tagText) { PagePropertiesDialog::Open(tagText); });
    Dialogs::Register(QStringLiteral("Metatags"), [] { MetaTagsDialog::Open(HostChrome().MainWidget()); });
    // Images and image maps.
    Dialogs::Register(DialogName::Image, [] { ImageDialog::Open(); });
    Dialogs::Register(DialogName::EditTagImage, [](const QVariant& tagText) { ImageDialog::Open(tagText); });
    Dialogs::Register(DialogName::ImageMapWizard, [] { ImageMapWizard::Open(); });
}
