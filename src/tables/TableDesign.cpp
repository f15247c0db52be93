/*
 * Runs the table wizard modally and opens the grid editor only when the wizard reports it
 * finished.
 */
#include "tables/TableDesign.h"

#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "tables/TableGridEditor.h"
#include "tables/TableWizard.h"

void RunTableWizard()
{
    bool finished = false;
    {
        // The wizard is gone before the grid editor shows.
        TableWizard wizard(HostChrome().MainWidget());
        Ui::ExecDialog(wizard);
        // Read inside the scope, while the wizard object still exists.
        finished = wizard.Finished();
    }
    if (!finished)
        return;
    TableGridEditor editor(HostChrome().MainWidget());
    Ui::ExecDialog(editor);
}
