#include "mainwindow/ApplicationState.h"

#include "core/Preferences.h"
#include "core/SharedState.h"
#include "editor/DocumentTable.h"
#include "editor/FindState.h"

void ResetApplicationState()
{
    prefs = Preferences{};
    shared = SharedState{};
    findState = FindState{};
    Documents().Clear();
}
