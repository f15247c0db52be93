/*
 * Binds each effects dialog name to a callable that opens its window, so other code can open these
 * dialogs through the dialog registry by name. RegisterEffectsDialogs must run before any of these
 * names is asked for.
 */
#include "effects/RegisterEffects.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "effects/AppletDialog.h"
#include "effects/BackgroundSoundDialog.h"
#include "effects/DateStampDialog.h"
#include "effects/MultimediaObjectDialog.h"
#include "effects/FormWizard.h"
#include "effects/AppletParameterDialog.h"
#include "effects/SpecialEffectsDialogs.h"
#include "effects/ScriptTagsDialog.h"
#include "effects/XmlDocumentDialog.h"

void RegisterEffectsDialogs()
{
    // The special-effects chooser and its clock, jump menu, greeting and marquee.
    RegisterSpecialEffectsDialogs();
    // Forms, applets, scripts, sounds, objects, date stamps, XML declarations.
    Dialogs::Register(DialogName::FormWizard, [](const QVariant& fieldType) { FormWizard::Open(fieldType); });
    Dialogs::Register(DialogName::Applet, [] { AppletDialog::Open(); });
    Dialogs::Register(DialogName::EditTagApplet, [](const QVariant& tagText) { AppletDialog::Open(tagText); });
    Dialogs::Register(DialogName::EditTagAppletParameter, [](const QVariant& tagText) { AppletParameterDialog::Open(tagText); });
    Dialogs::Register(DialogName::ScriptTags, [] { ScriptTagsDialog::Open(); });
    Dialogs::Register(DialogName::BackgroundSound, [] { BackgroundSoundDialog::Open(); });
    Dialogs::Register(DialogName::MultimediaObject, [] { MultimediaObjectDialog::Open(); });
    Dialogs::Register(DialogName::DateStamp, [] { DateStampDialog::Open(); });
    Dialogs::Register(DialogName::XmlDocument, [] { XmlDocumentDialog::Open(); });
}
