#pragma once
// The steps inside a scripted modal dialog live in tests/support; this name
// is kept for tests that include it by its old path.

#include "../support/ModalDialogSteps.h"
