// The document window's View and Window menus.

#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/DocumentHost.h"
#include "core/Preferences.h"
#include "core/PreferencesStore.h"
#include "core/TextControl.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/MenuItems.h"
#include "editor/ViewMenus.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

QList<DocumentWindow*> openForms()
{
    QList<DocumentWindow*> forms;
    for (QWidget* window : HostDocuments().DocumentWindowsInOrder())
        if (auto* form = qobject_cast<DocumentWindow*>(window))
            forms << form;
    return forms;
}

// One of the four toolbar items: the click has already turned this window's
// mark over; every other window follows, and the toolbar and the store follow
// this window's mark.
void toolbarItem_Click(DocumentWindow& form, QAction* DocumentWindow::*item, const QString& key)
{
    for (DocumentWindow* other : openForms())
        if (other != &form)
            (other->*item)->setChecked(!(other->*item)->isChecked());
    const bool shown = (form.*item)->isChecked();
    Settings::Save(SettingsKeys::Toolbars::Section, key, shown ? QStringLiteral("on") : QStringLiteral("off"));
    HostChrome().ShowToolbar(key, shown);
}

// File List: the side bar is shown or hidden and every window's mark follows.
void mnuFileList_Click()
{
    prefs.ShowFileList = !prefs.ShowFileList;
    ToggleFileList();
    for (DocumentWindow* form : openForms())
        form->mnuFileList->setChecked(prefs.ShowFileList);
}

constexpr const char* kWindowListName = "mnuWindowList(%1)";

// The list of open document windows below the menu's own items, rebuilt
// each time the menu opens: one item per window, by caption, the active one
// checked; choosing an item activates its window.
void fillWindowList(DocumentWindow& form)
{
    QMenu* menu = form.Windowmenu;
    for (QAction* action : menu->actions())
        if (action->property("windowListEntry").toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    const QList<DocumentWindow*> forms = openForms();
    if (forms.isEmpty())
        return;
    QAction* separator = menu->addSeparator();
    separator->setProperty("windowListEntry", true);
    QWidget* active = HostDocuments().ActiveDocument();
    int n = 0;
    for (DocumentWindow* window : forms) {
        ++n;
        QString caption = window->Caption();
        caption.replace(u'&', QLatin1String("&&"));
        auto* item = new QAction(n <= 9 ? QStringLiteral("&%1 %2").arg(n).arg(caption) : caption, menu);
        item->setObjectName(QString::fromLatin1(kWindowListName).arg(n));
        item->setProperty("windowListEntry", true);
        item->setCheckable(true);
        item->setChecked(window == active);
        QPointer<DocumentWindow> target(window);
        QObject::connect(item, &QAction::triggered, menu, [target] {
            if (target) {
                HostDocuments().ActivateDocumentWindow(target);
                target->textControl->setFocus();
            }
        });
        menu->addAction(item);
    }
}

} // namespace

void BuildViewMenu(DocumentWindow& form)
{
    QMenu* menu = form.OptionsMenu;
    DialogItem(form, menu, QStringLiteral("mnuBrowser1"), QStringLiteral("View page with Browser &1"),
               DialogName::PreviewInBrowser, {}, QVariant(DialogArg::Browser), QKeySequence(Qt::Key_F5));
    DialogItem(form, menu, QStringLiteral("mnuBrowser2"), QStringLiteral("View page with Browser &2"),
               DialogName::PreviewInBrowser, {}, QVariant(DialogArg::Browser2), QKeySequence(Qt::Key_F6));
    form.AddSeparator(menu);
    form.mnuFileList = form.AddItem(menu, QStringLiteral("mnuFileList"), QStringLiteral("File &List"), [] { mnuFileList_Click(); });
    form.mnuFileList->setCheckable(true);

    QMenu* toolbars = form.AddSubmenu(menu, QStringLiteral("mnuViewToolbars"), QStringLiteral("&Toolbars"));
    // Each item's caption is its toolbar's settings key.
    namespace Toolbars = SettingsKeys::Toolbars;
    struct Item { QAction* DocumentWindow::*member; const char* name; QLatin1StringView key; };
    const Item items[] = {
        {&DocumentWindow::mnuViewToolbarFile, "mnuViewToolbarFile", Toolbars::File},
        {&DocumentWindow::mnuViewToolbarTools, "mnuViewToolbarTools", Toolbars::Tools},
        {&DocumentWindow::mnuViewToolbarFormat, "mnuViewToolbarFormat", Toolbars::Format},
        {&DocumentWindow::mnuViewToolbarInsert, "mnuViewToolbarInsert", Toolbars::Insert},
    };
    for (const Item& item : items) {
        const QString key = item.key;
        QAction* DocumentWindow::*member = item.member;
        form.*member = form.AddItem(toolbars, QString::fromLatin1(item.name), key,
                                    [&form, member, key] { toolbarItem_Click(form, member, key); });
        (form.*member)->setCheckable(true);
    }

    form.AddSeparator(menu);
    DialogItem(form, menu, QStringLiteral("mnuPrefs"), QStringLiteral("&Preferences..."), DialogName::OptionsFrm);
}

void BuildWindowMenu(DocumentWindow& form)
{
    QMenu* menu = form.Windowmenu;
    const char* arrangements[] = {"&Cascade", "Tile &Horizontally", "Tile &Vertically", "&Arrange Icons"};
    for (int index = 0; index < 4; ++index)
        form.AddItem(menu, QStringLiteral("mnuWindowArrange(%1)").arg(index), QString::fromLatin1(arrangements[index]),
                     [index] { HostDocuments().Arrange(index); });
    form.AddSeparator(menu);
    // The key names are part of the captions; the window area itself handles the keys.
    form.AddItem(menu, QStringLiteral("mnuWindowMove(0)"), QStringLiteral("Move to &Previous document    Ctrl+Tab"),
                 [] { mnuWindowMove_Click(0); });
    form.AddItem(menu, QStringLiteral("mnuWindowMove(1)"), QStringLiteral("Move to &Next document          Shift+Ctrl+Tab"),
                 [] { mnuWindowMove_Click(1); });
    form.AddSeparator(menu);
    form.AddItem(menu, QStringLiteral("mnuCloseAll"), QStringLiteral("Cl&ose All"), [&form] { form.mnuCloseAll_Click(); });
    QObject::connect(menu, &QMenu::aboutToShow, &form, [&form] { fillWindowList(form); });
}

void mnuWindowMove_Click(int index)
{
    // Ctrl+Tab goes on to the next window of the area, Shift+Ctrl+Tab back.
    HostDocuments().SwitchDocumentWindow(index == 0);
    FocusActiveDocument();
}

void FillWindowList(DocumentWindow& form)
{
    fillWindowList(form);
}
