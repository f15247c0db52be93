// The document window's File menu.

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentWindow.h"
#include "editor/ImportExport.h"
#include "editor/MenuItems.h"
#include "editor/NewDocuments.h"
#include "editor/Printing.h"
#include "editor/RecentFiles.h"

#include <QAction>
#include <QMenu>

void BuildFileMenu(DocumentWindow& form)
{
    QMenu* menu = form.fileMenu();
    form.AddItem(menu, QStringLiteral("mnuNewFile"), QStringLiteral("&New..."), [] { ShowTemplatesDialog(); });
    form.AddItem(menu, QStringLiteral("FileOpen"), QStringLiteral("&Open..."), [] { OpenDocumentsDialog(); },
                 QKeySequence(Qt::CTRL | Qt::Key_O));
    form.AddItem(menu, QStringLiteral("FileClose"), QStringLiteral("&Close"), [&form] { form.closeWindow(); });
    form.AddSeparator(menu);
    form.AddItem(menu, QStringLiteral("FileSave"), QStringLiteral("&Save"), [&form] { SaveDocument(form); },
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    form.AddItem(menu, QStringLiteral("FileSaveAs"), QStringLiteral("Save &As..."), [&form] { SaveDocumentUnderNewName(form); });
    BuildImportExportItems(form);
    form.AddSeparator(menu);
    NamedItem(form.AddItem(menu, QStringLiteral("FilePrint"), QStringLiteral("&Print"), [&form] { AskAndPrintDocument(form); }),
              DialogName::PrintDocument, false);
    form.AddSeparator(menu);

    QMenu* projects = form.AddSubmenu(menu, QStringLiteral("mnuProjects"), QStringLiteral("Pro&jects"));
    DialogItem(form, projects, QStringLiteral("mnuProjectNew"), QStringLiteral("&New..."), DialogName::ProjectManager, {},
               DialogArg::Mode(DialogArg::ProjectCreate));
    DialogItem(form, projects, QStringLiteral("mnuProjectOpen"), QStringLiteral("&Open..."), DialogName::ProjectManager, {},
               DialogArg::Mode(DialogArg::ProjectOpen));
    form.AddSeparator(projects, QStringLiteral("mnuProjectRecent(0)"))->setVisible(false);
    for (int n = 1; n <= 5; ++n) {
        form.AddItem(projects, QStringLiteral("mnuProjectRecent(%1)").arg(n), QStringLiteral("mnuRecentProject%1").arg(n),
                     [n] { OpenRecentProject(n); })
            ->setVisible(false);
    }

    form.AddSeparator(menu, QStringLiteral("mnuRecentFile(0)"))->setVisible(false);
    for (int i = 1; i <= 10; ++i) {
        form.AddItem(menu, QStringLiteral("mnuRecentFile(%1)").arg(i), QStringLiteral("RecentFile%1").arg(i),
                     [&form, i] { OpenRecentFile(form, i); })
            ->setVisible(false);
    }
    form.AddSeparator(menu);
    form.AddItem(menu, QStringLiteral("FileExit"), QStringLiteral("E&xit"), [&form] { form.exitProgram(); });
}
