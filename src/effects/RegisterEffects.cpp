#include "effects/RegisterEffects.h"

#include "core/DialogRegistry.h"
#include "effects/SpecialEffectsDialogs.h"

void RegisterEffectsDialogs()
{
    // The special-effects chooser and its clock, jump menu, greeting and marquee.
    RegisterSpecialEffectsDialogs();
}
