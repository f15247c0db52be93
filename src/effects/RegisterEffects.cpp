#include "effects/RegisterEffects.h"

#include "core/DialogRegistry.h"

void RegisterEffectsDialogs()
{
}
