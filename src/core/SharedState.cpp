/*
 * Holds the one definition of the variables that windows and procedures share.
 */
#include "core/SharedState.h"

SharedState shared;
