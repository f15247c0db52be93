// The commands of the site manager's buttons and menus.

#include "site/SiteMngr.h"

#include "core/DialogRegistry.h"

void SiteMngr::Command1_Click() {}
void SiteMngr::Command3_Click() {}
void SiteMngr::Command4_Click() {}
void SiteMngr::mnuGlobalReplace_Click() {}
void SiteMngr::mnuPreferences_Click() {}
void SiteMngr::mnuOpenEditor_Click() {}
void SiteMngr::mnuOpenGraphics_Click() {}
void SiteMngr::mnuBrowser_Click() {}
void SiteMngr::mnuProperties_Click() {}

void SiteMngr::mnuExit_Click()
{
    close();
}

void SiteMngr::mnuQuickView_Click()
{
    // Quick View from this menu only opens the dialog registered as "QuickView".
    runQuickView();
}

void SiteMngr::runQuickView()
{
    Dialogs::Open(QStringLiteral("QuickView"));
}
