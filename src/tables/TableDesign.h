#pragma once
// The chain of modal windows that designs a table: the table wizard, then,
// when it finished, the grid table editor. The caller regains control when
// the grid editor has closed.

void RunTableWizard();
