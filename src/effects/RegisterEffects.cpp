#include "effects/RegisterEffects.h"

#include "core/DialogRegistry.h"
#include "effects/FormElement.h"

void RegisterEffectsDialogs()
{
    // Forms, applets, scripts, sounds, objects, date stamps, XML declarations.
    Dialogs::Register(QStringLiteral("FormElement"), [](const QVariant& fieldType) { FormElement::Open(fieldType); });
}
