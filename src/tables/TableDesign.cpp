#include "tables/TableDesign.h"

#include "core/AppHost.h"
#include "core/Ui.h"
#include "tables/HTMLTable.h"
#include "tables/TableSizeForm.h"

void RunTableWizard()
{
    bool finished = false;
    {
        // The wizard is gone before the grid editor shows.
        TableSizeForm wizard(Host().MainWindow());
        Ui::ExecDialog(wizard);
        finished = wizard.Finished();
    }
    if (!finished)
        return;
    HTMLTable editor(Host().MainWindow());
    Ui::ExecDialog(editor);
}
