#include "styles/RegisterStyles.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "styles/StyleBuilderDialog.h"
#include "styles/StyleManagerDialog.h"

void RegisterStylesDialogs()
{
    // The builder's mode: 1 adds a style to the active document, 4 writes an inline style.
    Dialogs::Register(DialogName::StyleBuilder, [](const QVariant& mode) { ShowStyleBuilder(mode.toInt()); });
    // The manager's mode: 1 manages the document's styles, 3 applies one.
    Dialogs::Register(DialogName::StyleManager, [](const QVariant& mode) { ShowStyleManager(mode.toInt()); });
}
