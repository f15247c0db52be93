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
#include "core/MenuItemNames.h"

#include <QAction>
#include <QMenu>

// Fills the document window's File menu in display order: new, open, close, save, the items
// BuildImportExportItems adds, print, a Projects submenu, the recent file slots and Exit. Open and
// Save get Ctrl+O and Ctrl+S. The Projects submenu's New and Open go through DialogItem with the
// project manager's dialog name and a create or open mode. Each recent list is a hidden separator
// numbered 0 followed by hidden items numbered from 1 (five projects, ten files) with placeholder
// captions. Each item's lambda holds its own number by value and passes it to OpenRecentProject or
// OpenRecentFile.
void BuildFileMenu(DocumentWindow& form)
{
    QMenu* menu = form.fileMenu();
    form.AddItem(menu, MenuItem::NewDocument, QStringLiteral("&New..."), [] { ShowTemplatesDialog(); });
    form.AddItem(menu, MenuItem::OpenDocuments, QStringLiteral("&Open..."), [] { OpenDocumentsDialog(); },
                 QKeySequence(Qt::CTRL | Qt::Key_O));
    form.AddItem(menu, MenuItem::CloseDocument, QStringLiteral("&Close"), [&form] { form.closeWindow(); });
    form.AddSeparator(menu);
    form.AddItem(menu, MenuItem::Save, QStringLiteral("&Save"), [&form] { SaveDocument(form); },
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    form.AddItem(menu, MenuItem::SaveAs, QStringLiteral("Save &As..."), [&form] { SaveDocumentUnderNewName(form); });
    BuildImportExportItems(form);
    form.AddSeparator(menu);
    NamedItem(form.AddItem(menu, MenuItem::Print, QStringLiteral("&Print"), [&form] { AskAndPrintDocument(form); }),
              DialogName::PrintDocument, false);
    form.AddSeparator(menu);

    QMenu* projects = form.AddSubmenu(menu, MenuItem::ProjectsMenu, QStringLiteral("Pro&jects"));
    DialogItem(form, projects, MenuItem::NewProject, QStringLiteral("&New..."), DialogName::ProjectManager, {},
               DialogArg::Mode(DialogArg::ProjectCreate));
    DialogItem(form, projects, MenuItem::OpenProject, QStringLiteral("&Open..."), DialogName::ProjectManager, {},
               DialogArg::Mode(DialogArg::ProjectOpen));
    form.AddSeparator(projects, MenuItem::Numbered(MenuItem::RecentProject, 0))->setVisible(false);
    for (int n = 1; n <= 5; ++n) {
        form.AddItem(projects, MenuItem::Numbered(MenuItem::RecentProject, n), QStringLiteral("mnuRecentProject%1").arg(n),
                     [n] { OpenRecentProject(n); })
            ->setVisible(false);
    }

    form.AddSeparator(menu, MenuItem::Numbered(MenuItem::RecentFile, 0))->setVisible(false);
    for (int i = 1; i <= 10; ++i) {
        form.AddItem(menu, MenuItem::Numbered(MenuItem::RecentFile, i), QStringLiteral("RecentFile%1").arg(i),
                     [&form, i] { OpenRecentFile(form, i); })
            ->setVisible(false);
    }
    form.AddSeparator(menu);
    form.AddItem(menu, MenuItem::Exit, QStringLiteral("E&xit"), [&form] { form.exitProgram(); });
}
