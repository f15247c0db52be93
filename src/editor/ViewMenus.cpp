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
#include "core/MenuItemNames.h"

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

// One of the four toolbar items (named item in every window): the click has
// already turned this window's mark over; every other window follows, and the
// toolbar and the store follow this window's mark.
void toggleToolbar(DocumentWindow& form, const QString& item, const QString& key)
{
    for (DocumentWindow* other : openForms())
        if (other != &form)
            if (QAction* mark = other->Action(item))
                mark->setChecked(!mark->isChecked());
    const bool shown = form.Action(item)->isChecked();
    Settings::Save(SettingsKeys::Toolbars::Section, key, shown ? QStringLiteral("on") : QStringLiteral("off"));
    HostChrome().ShowToolbar(key, shown);
}

// File List: the side bar is shown or hidden and every window's mark follows.
void toggleFileList()
{
    prefs.ShowFileList = !prefs.ShowFileList;
    ToggleFileList();
    for (DocumentWindow* form : openForms())
        if (QAction* mark = form->Action(MenuItem::ViewFileList))
            mark->setChecked(prefs.ShowFileList);
}

// The list of open document windows below the menu's own items, rebuilt
// each time the menu opens: one item per window, by caption, the active one
// checked; choosing an item activates its window.
void fillWindowList(DocumentWindow& form)
{
    QMenu* menu = form.windowMenu();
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
        item->setObjectName(MenuItem::Numbered(MenuItem::WindowList, n));
        item->setProperty("windowListEntry", true);
        item->setCheckable(true);
        item->setChecked(window == active);
        QPointer<DocumentWindow> target(window);
        QObject::connect(item, &QAction::triggered, menu, [target] {
            if (target) {
                HostDocuments().ActivateDocumentWindow(target);
                target->textControl()->setFocus();
            }
        });
        menu->addAction(item);
    }
}

} // namespace

void BuildViewMenu(DocumentWindow& form)
{
    QMenu* menu = form.viewMenu();
    DialogItem(form, menu, MenuItem::ViewWithBrowser1, QStringLiteral("View page with Browser &1"),
               DialogName::PreviewInBrowser, {}, QVariant(DialogArg::Browser), QKeySequence(Qt::Key_F5));
    DialogItem(form, menu, MenuItem::ViewWithBrowser2, QStringLiteral("View page with Browser &2"),
               DialogName::PreviewInBrowser, {}, QVariant(DialogArg::Browser2), QKeySequence(Qt::Key_F6));
    form.AddSeparator(menu);
    form.AddItem(menu, MenuItem::ViewFileList, QStringLiteral("File &List"), [] { toggleFileList(); })->setCheckable(true);

    QMenu* toolbars = form.AddSubmenu(menu, MenuItem::ToolbarsMenu, QStringLiteral("&Toolbars"));
    // Each item's caption is its toolbar's settings key.
    namespace Toolbars = SettingsKeys::Toolbars;
    struct Item { QLatin1StringView name; QLatin1StringView key; };
    const Item items[] = {
        {MenuItem::FileToolbar, Toolbars::File},
        {MenuItem::ToolsToolbar, Toolbars::Tools},
        {MenuItem::FormatToolbar, Toolbars::Format},
        {MenuItem::InsertToolbar, Toolbars::Insert},
    };
    for (const Item& item : items) {
        const QString key = item.key;
        const QString name = item.name;
        form.AddItem(toolbars, name, key, [&form, name, key] { toggleToolbar(form, name, key); })->setCheckable(true);
    }

    form.AddSeparator(menu);
    DialogItem(form, menu, MenuItem::Preferences, QStringLiteral("&Preferences..."), DialogName::Preferences);
}

void BuildWindowMenu(DocumentWindow& form)
{
    QMenu* menu = form.windowMenu();
    const char* arrangements[] = {"&Cascade", "Tile &Horizontally", "Tile &Vertically", "&Arrange Icons"};
    for (int index = 0; index < 4; ++index)
        form.AddItem(menu, MenuItem::Numbered(MenuItem::WindowArrangement, index), QString::fromLatin1(arrangements[index]),
                     [index] { HostDocuments().Arrange(index); });
    form.AddSeparator(menu);
    // The key names are part of the captions; the window area itself handles the keys.
    form.AddItem(menu, MenuItem::Numbered(MenuItem::WindowMove, 0), QStringLiteral("Move to &Previous document    Ctrl+Tab"),
                 [] { MoveToOtherDocument(0); });
    form.AddItem(menu, MenuItem::Numbered(MenuItem::WindowMove, 1), QStringLiteral("Move to &Next document          Shift+Ctrl+Tab"),
                 [] { MoveToOtherDocument(1); });
    form.AddSeparator(menu);
    form.AddItem(menu, MenuItem::CloseAll, QStringLiteral("Cl&ose All"), [&form] { form.closeAllWindows(); });
    QObject::connect(menu, &QMenu::aboutToShow, &form, [&form] { fillWindowList(form); });
}

void MoveToOtherDocument(int index)
{
    // Ctrl+Tab goes on to the next window of the area, Shift+Ctrl+Tab back.
    HostDocuments().SwitchDocumentWindow(index == 0);
    FocusActiveDocument();
}

void FillWindowList(DocumentWindow& form)
{
    fillWindowList(form);
}
