#pragma once
// Registers the special-effects chooser and the effect windows of its own
// (digital clock, jump menu, personal greeting, marquee) under their names.

void RegisterSpecialEffectsDialogs();
