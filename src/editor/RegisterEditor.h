#pragma once

// Registers the windows and commands of this library with the dialog
// registry. Called once at start-up by RegisterAllDialogs().
void RegisterEditorDialogs();
