#include "site/RegisterSite.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentTable.h"
#include "editor/Form2.h"
#include "site/GlobalReplace.h"
#include "site/ProjectManager.h"
#include "site/frmPicViewer.h"
#include "site/QuickView.h"
#include "site/SiteMngr.h"
#include "site/frmValidate.h"

namespace {

// The site manager in the layout its opener chose: the full window
// modeless; one page's check modal, or modeless when asked.
void OpenSiteManager(const std::optional<DialogArg::SiteCheckRequest>& check)
{
    // The full window and the single-page window are windows of their own:
    // checking one page never touches the full window and its results.
    const bool full = !check;
    const bool modelessPage = check && check->modeless;
    if (SiteMngr* open = SiteMngr::Instance(full)) {
        // A window that is working, or the full window asked for again, comes to the front.
        if (open->AnalysisBusy == 1 || full) {
            open->showNormal();
            open->raise();
            open->activateWindow();
            return;
        }
        open->close();
        if (SiteMngr::Instance(false) == open)
            delete open;
    }
    auto* window = new SiteMngr(HostChrome().MainWindow());
    window->Form_Load(check ? std::optional<QString>(check->page) : std::nullopt);
    if (full || modelessPage) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    Ui::ExecDialog(*window);
    window->Form_Unload();
    delete window;
}

} // namespace

void RegisterSiteDialogs()
{
    Dialogs::Register(DialogName::SiteMngr,
                      [](const QVariant& check) { OpenSiteManager(DialogArg::SiteCheckOf(check)); });
    Dialogs::Register(DialogName::QuickView, [] {
        // Over the site manager that asked for it.
        QWidget* owner = qobject_cast<SiteMngr*>(Ui::DialogParent());
        if (!owner)
            owner = SiteMngr::Instance() ? static_cast<QWidget*>(SiteMngr::Instance()) : HostChrome().MainWindow();
        QuickView window(owner);
        window.Form_Load();
        Ui::ExecDialog(window);
    });
    Dialogs::Register(DialogName::VerifyLinks, [] {
        if (Form2* form = ActiveForm())
            VerifyLinks(*form);
    });
    // Global find and replace: modeless from the menus; an argument that is
    // true (or "modal") runs it modally, as the site manager does.
    Dialogs::Register(DialogName::GlobalReplace, [](const QVariant& argument) {
        if (argument.toBool())
            GlobalReplace::ShowModal();
        else
            GlobalReplace::ShowModeless();
    });
    // Projects: the argument is the mode (DialogArg::ProjectOpen, else create).
    // The image viewer takes the picture's full path.
    Dialogs::Register(DialogName::ProjectManager, [](const QVariant& mode) {
        ProjectManager::Open(DialogArg::ModeOf(mode) == DialogArg::ProjectOpen);
    });
    Dialogs::Register(DialogName::frmPicViewer, [](const QVariant& path) {
        frmPicViewer::ShowPicture(path.toString());
    });
    // The validator and cleaner, modal; every opening starts on its first
    // page with every box unticked.
    Dialogs::Register(DialogName::frmValidate, [] {
        frmValidate window(HostChrome().MainWindow());
        Ui::ExecDialog(window);
    });
}
