#include "effects/RegisterEffects.h"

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
    Dialogs::Register(QStringLiteral("FormElement"), [](const QVariant& fieldType) { FormElement::Open(fieldType); });
    Dialogs::Register(QStringLiteral("Applet"), [] { Applet::Open(); });
    Dialogs::Register(QStringLiteral("EditTag/APPLET"), [](const QVariant& tagText) { Applet::Open(tagText); });
    Dialogs::Register(QStringLiteral("EditTag/PARAM"), [](const QVariant& tagText) { Parametr::Open(tagText); });
    Dialogs::Register(QStringLiteral("frmScriptTags"), [] { frmScriptTags::Open(); });
    Dialogs::Register(QStringLiteral("BGSound"), [] { BGSound::Open(); });
    Dialogs::Register(QStringLiteral("EMBEDITEM"), [] { EMBEDITEM::Open(); });
    Dialogs::Register(QStringLiteral("DateTime"), [] { DateTime::Open(); });
    Dialogs::Register(QStringLiteral("frmXMLdoc"), [] { frmXMLdoc::Open(); });
}
