#pragma once
// The running main window of GUI tests lives in tests/support; this name is
// kept for tests that include it by its old path.

#include "../support/MainWindowSession.h"
