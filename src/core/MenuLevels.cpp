/*
 * Turns a menu level into the object names it hides, and hides those names in a document window.
 * It also records the level chosen in Preferences. HiddenMenuItems joins the fixed lists by level
 * and adds custom groups by their preference values. ApplyMenuSystem looks up each name in the
 * window, and SaveMenuSettings writes prefs.MenuSystem and, for custom, the group preferences.
 */
#include "core/MenuLevels.h"

#include "core/DocumentHost.h"
#include "core/MenuItemNames.h"
#include "core/Preferences.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QStringList BeginnerMenuItems()
{
    using namespace MenuItem;
    // sep4 and sep51 are plain names, not MenuItem constants, and are looked up like any item. The
    // Numbered entries hide single items of a numbered group.
    return {QString(LogicalStylesMenu), QString(SoundOrMultimediaObject), QString(ImageMapWizard),
            QString(TableWizard),       QString(SpecialEffects),          "sep4",
            QString(JavaApplet),        QString(ScriptingMenu),           Numbered(PhysicalStyle, 3),
            Numbered(PhysicalStyle, 4), QString(TableMenu),               QString(FormWizard),
            QString(StyleSheetsMenu),   "sep51",                          QString(FrameWizard),
            Numbered(ParagraphItem, 4), Numbered(ParagraphItem, 8),       Numbered(ParagraphItem, 9),
            QString(InsertAnchor)};
}

QStringList RarelyUsedMenuItems()
{
    QStringList items;
    for (int i : {0, 1, 5, 6, 7})
        items << MenuItem::Numbered(MenuItem::StructureTag, i);
    for (int i : {2, 5, 6})
        items << MenuItem::Numbered(MenuItem::ParagraphItem, i);
    // Covers LogicalStyle items 0 to 17 without 9 and 16, which makes sixteen names.
    for (int i = 0; i <= 17; ++i)
        if (i != 9 && i != 16)
            items << MenuItem::Numbered(MenuItem::LogicalStyle, i);
    items << MenuItem::Numbered(MenuItem::PhysicalStyle, 2);
    for (int i : {2, 3})
        items << MenuItem::Numbered(MenuItem::OtherTagsItem, i);
    return items;
}

QStringList CustomGroupMenuItems(const QString& group)
{
    if (group == QLatin1String("StructMenu"))
        return {MenuItem::Numbered(MenuItem::OtherTagsItem, 0)};
    if (group == QLatin1String("FormsMenu"))
        return {QString(MenuItem::FormWizard)};
    if (group == QLatin1String("TablesMenu"))
        return {QString(MenuItem::TableMenu)};
    if (group == QLatin1String("IEMenu"))
        return {QString(MenuItem::SpecialEffects)};
    if (group == QLatin1String("JavaMenu"))
        return {QString(MenuItem::JavaApplet), QString(MenuItem::ScriptingMenu)};
    return {};
}

QStringList HiddenMenuItems(const QString& level)
{
    QStringList items;
    // Beginner hides both lists and intermediate only the rarely used one. Advanced, or any other
    // text, hides nothing from them.
    if (level == QLatin1String("beginner"))
        items << BeginnerMenuItems();
    if (level == QLatin1String("beginner") || level == QLatin1String("intermediate"))
        items << RarelyUsedMenuItems();
    if (level == QLatin1String("custom")) {
        const std::pair<const char*, const QString*> groups[] = {
            {"StructMenu", &prefs.StructMenu}, {"FormsMenu", &prefs.FormsMenu}, {"TablesMenu", &prefs.TablesMenu},
            {"IEMenu", &prefs.IEMenu}, {"JavaMenu", &prefs.JavaMenu}};
        // A group hides its items only when its preference reads exactly off. Any other value,
        // empty included, leaves them shown.
        for (const auto& [group, value] : groups)
            if (*value == QLatin1String("off"))
                items << CustomGroupMenuItems(QString::fromLatin1(group));
    }
    return items;
}

void ApplyMenuSystem(const QString& level, QWidget* documentWindow)
{
    // With no window given, the active document is used; with neither, nothing happens.
    QWidget* window = documentWindow ? documentWindow : HostDocuments().ActiveDocument();
    if (!window)
        return;
    // A name that matches neither an action nor a menu is skipped, and a repeated name is simply
    // hidden again.
    for (const QString& name : HiddenMenuItems(level)) {
        // A submenu is hidden through its menu action.
        if (auto* action = window->findChild<QAction*>(name))
            action->setVisible(false);
        else if (auto* menu = window->findChild<QMenu*>(name))
            menu->menuAction()->setVisible(false);
    }
}

void SaveMenuSettings(const MenuLevelOptions& options)
{
    // The first option that is set wins. With none set, MenuSystem keeps its old value, yet it is
    // still written below.
    if (options.beginner)
        prefs.MenuSystem = QStringLiteral("beginner");
    else if (options.intermediate)
        prefs.MenuSystem = QStringLiteral("intermediate");
    else if (options.advanced)
        prefs.MenuSystem = QStringLiteral("advanced");
    else if (options.custom)
        prefs.MenuSystem = QStringLiteral("custom");

    namespace Menu = SettingsKeys::Menu;
    // The test is on the resulting level, so a custom level kept from before also rewrites its
    // seven groups.
    if (prefs.MenuSystem == QLatin1String("custom")) {
        const std::pair<QLatin1StringView, const QString*> groups[] = {
            {Menu::StructMenu, &prefs.StructMenu}, {Menu::AnchorMenu, &prefs.AnchorMenu}, {Menu::FormsMenu, &prefs.FormsMenu},
            {Menu::TablesMenu, &prefs.TablesMenu}, {Menu::NetscapeMenu, &prefs.NetscapeMenu}, {Menu::IEMenu, &prefs.IEMenu},
            {Menu::JavaMenu, &prefs.JavaMenu}};
        for (const auto& [key, value] : groups)
            Settings::Save(Menu::Section, key, *value);
    }
    Settings::Save(Menu::Section, Menu::MenuSystem, prefs.MenuSystem);
}
