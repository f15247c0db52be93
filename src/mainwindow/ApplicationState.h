#pragma once
// The application-wide state in one place, for a fresh start within one
// process (tests and benchmarks): every process-wide variable goes back to
// how the program starts (preferences, shared variables, find state, the
// document table, remembered dialog choices, the models of the wizards, the
// site check's results) and the windows that outlive their openers close.
// The seams tests install (Ui backend, host, dialog registry, settings file)
// are not touched.

void ResetApplicationState();
