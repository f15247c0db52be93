#include "core/RegisterCore.h"

#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/PreferencesDialog.h"

void RegisterCoreDialogs()
{
    // Nothing: modal on "Startup"; a category index: without waiting, on that page.
    Dialogs::Register(DialogName::Preferences, [](const QVariant& category) { PreferencesDialog::Open(category); });
}
