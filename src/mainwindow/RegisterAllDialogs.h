#pragma once

// The one place where every library registers its windows and commands with
// the dialog registry. The program, the main windows that GUI tests start and
// the benchmarks call it before the first main window is built, because menus
// and toolbar buttons look at the registry when they are made.
void RegisterAllDialogs();
