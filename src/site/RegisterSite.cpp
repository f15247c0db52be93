#include "site/RegisterSite.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"

#include "core/DialogRegistry.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "site/GlobalReplaceWindow.h"
#include "site/ProjectManagerDialog.h"
#include "site/ImageViewerWindow.h"
#include "site/QuickViewWindow.h"
#include "site/SiteManager.h"
#include "site/ValidatorWizard.h"

namespace {

// The site manager in the layout its opener chose: the full window
// modeless; one page's check modal, or modeless when asked.
void OpenSiteManager(const std::optional<DialogArg::SiteCheckRequest>& check)
{
    // The full window and the single-page window are windows of their own:
    // checking one page never touches the full window and its results.
    const bool full = !check;
    const bool modelessPage = check && check->modeless;
    if (SiteManager* open = SiteManager::Instance(full)) {
        // A window that is working, or the full window asked for again, comes
        // to the front; a page asked for while another is checked is checked next.
        if (open->AnalysisBusy == 1 || full) {
            if (check)
                open->CheckNext(check->page);
            open->showNormal();
            open->raise();
            open->activateWindow();
            return;
        }
        open->close();
        if (SiteManager::Instance(false) == open)
            delete open;
    }
    auto* window = new SiteManager(HostChrome().MainWidget());
    // One page's window shows, modal when so opened, while it checks the page.
    if (check && !modelessPage)
        window->setWindowModality(Qt::ApplicationModal);
    window->SetUp(check ? std::optional<QString>(check->page) : std::nullopt, modelessPage);
    if (check && window->isHidden()) {
        // Closed while it checked the page.
        delete window;
        return;
    }
    if (full || modelessPage) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    Ui::ExecDialog(*window);
    delete window;
}

} // namespace

void RegisterSiteDialogs()
{
    Dialogs::Register(DialogName::SiteManager,
                      [](const QVariant& check) { OpenSiteManager(DialogArg::SiteCheckOf(check)); });
    Dialogs::Register(DialogName::QuickView, [] {
        // Over the site manager that asked for it.
        QWidget* owner = qobject_cast<SiteManager*>(Ui::DialogParent());
        if (!owner)
            owner = SiteManager::Instance() ? static_cast<QWidget*>(SiteManager::Instance()) : HostChrome().MainWidget();
        QuickViewWindow window(owner);
        window.SetUp();
        Ui::ExecDialog(window);
    });
    Dialogs::Register(DialogName::VerifyLinks, [] {
        if (DocumentWindow* form = ActiveForm())
            VerifyLinks(*form);
    });
    // Global find and replace: modeless from the menus; an argument that is
    // true (or "modal") runs it modally, as the site manager does.
    Dialogs::Register(DialogName::GlobalReplace, [](const QVariant& argument) {
        if (argument.toBool())
            GlobalReplaceWindow::ShowModal();
        else
            GlobalReplaceWindow::ShowModeless();
    });
    // Projects: the argument is the mode (DialogArg::ProjectOpen, else create).
    // The image viewer takes the picture's full path.
    Dialogs::Register(DialogName::ProjectManager, [](const QVariant& mode) {
        ProjectManagerDialog::Open(DialogArg::ModeOf(mode) == DialogArg::ProjectOpen);
    });
    Dialogs::Register(DialogName::ImageViewer, [](const QVariant& path) {
        ImageViewerWindow::ShowPicture(path.toString());
    });
    // The validator and cleaner, modal; every opening starts on its first
    // page with every box unticked.
    Dialogs::Register(DialogName::ValidatorWizard, [] {
        ValidatorWizard window(HostChrome().MainWidget());
        Ui::ExecDialog(window);
    });
}
