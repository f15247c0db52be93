#include "styles/RegisterStyles.h"

#include "core/DialogRegistry.h"
#include "styles/frmCSS.h"

void RegisterStylesDialogs()
{
    // The builder's mode: 1 adds a style to the active document, 4 writes an inline style.
    Dialogs::Register(QStringLiteral("frmCSS"), [](const QVariant& mode) { ShowStyleBuilder(mode.toInt()); });
}
