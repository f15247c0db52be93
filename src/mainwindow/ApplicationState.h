#pragma once
// The application-wide state in one place, for a fresh start within one
// process (tests and benchmarks): the preference variables, the shared
// variables, the find state and the document table.

void ResetApplicationState();
