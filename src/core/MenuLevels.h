#pragma once
// Menu levels: beginner, intermediate, advanced and custom trim the menus of
// each new document window so that beginners see only the common tags.
//
// Menu items are found by object name in the document window; items of a
// menu array are named with their index in parentheses ("mnuParagraphSub(4)").

#include <QString>
#include <QStringList>

class QWidget;

// The items each level hides, in the order of hiding.
QStringList BeginnerMenuItems();
QStringList RarelyUsedMenuItems();
// The items one custom group hides ("StructMenu", "FormsMenu", "TablesMenu", "IEMenu", "JavaMenu").
QStringList CustomGroupMenuItems(const QString& group);
// Every item the level hides, for the current custom group variables.
QStringList HiddenMenuItems(const QString& level);

// Hides the level's items in a document window that has just been created;
// nothing is made visible. Without a window the active document is used.
void ApplyMenuSystem(const QString& level, QWidget* documentWindow = nullptr);

// The level option buttons of the Preferences dialog, read in this order:
// "Minimal -", "Typical -", "Maximum -", "Custom -".
struct MenuLevelOptions {
    bool beginner = false;
    bool intermediate = false;
    bool advanced = false;
    bool custom = false;
};

// The level chosen by the first selected option (none: the level stays),
// stored with, for the custom level, its seven group variables.
void SaveMenuSettings(const MenuLevelOptions& options);
