#include "effects/RegisterEffects.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "effects/Applet.h"
#include "effects/BGSound.h"
#include "effects/DateTime.h"
#include "effects/EMBEDITEM.h"
#include "effects/FormElement.h"
#include "effects/Parametr.h"
#include "effects/SpecialEffectsDialogs.h"
#include "effects/frmScriptTags.h"
#include "effects/frmXMLdoc.h"

void RegisterEffectsDialogs()
{
    // The special-effects chooser and its clock, jump menu, greeting and marquee.
    RegisterSpecialEffectsDialogs();
    // Forms, applets, scripts, sounds, objects, date stamps, XML declarations.
    Dialogs::Register(DialogName::FormElement, [](const QVariant& fieldType) { FormElement::Open(fieldType); });
    Dialogs::Register(DialogName::Applet, [] { Applet::Open(); });
    Dialogs::Register(DialogName::EditTagAPPLET, [](const QVariant& tagText) { Applet::Open(tagText); });
    Dialogs::Register(DialogName::EditTagPARAM, [](const QVariant& tagText) { Parametr::Open(tagText); });
    Dialogs::Register(DialogName::frmScriptTags, [] { frmScriptTags::Open(); });
    Dialogs::Register(DialogName::BGSound, [] { BGSound::Open(); });
    Dialogs::Register(DialogName::EMBEDITEM, [] { EMBEDITEM::Open(); });
    Dialogs::Register(DialogName::DateTime, [] { DateTime::Open(); });
    Dialogs::Register(DialogName::frmXMLdoc, [] { frmXMLdoc::Open(); });
}
