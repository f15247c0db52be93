#include "tables/TableDesign.h"

#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "tables/HTMLTable.h"
#include "tables/TableSizeForm.h"

void RunTableWizard()
{
    bool finished = false;
    {
        // The wizard is gone before the grid editor shows.
        TableSizeForm wizard(HostChrome().MainWindow());
        Ui::ExecDialog(wizard);
        finished = wizard.Finished();
    }
    if (!finished)
        return;
    HTMLTable editor(HostChrome().MainWindow());
    Ui::ExecDialog(editor);
}
