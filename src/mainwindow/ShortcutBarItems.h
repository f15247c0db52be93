#pragma once
// What the shortcut bar holds and what its items do: the five groups with
// their items, the Custom group rebuilt from the stored custom buttons, and
// the item-click handler.

#include <QString>

#include <optional>

class ShortcutBar;

// Builds the groups "Help" (large pictures), "Tables", "Forms", "Scripting"
// and "Custom" (small pictures) with their items.
void LoadShortcutBar(ShortcutBar& bar);
// Empties the fifth group and fills it: " Add custom button..." first, then
// every named custom button from 1 to 20 in ascending order.
void LoadCustomButtons(ShortcutBar& bar);

// The start and end texts a table or snippet item inserts as a tag pair
// (the tag case applies); nothing for other keys. Keys ignore letter case.
struct ShortcutPair {
    QString start;
    QString end;
};
std::optional<ShortcutPair> ShortcutTagPair(const QString& key);

// The form-field type (0 to 10) of a Forms item; nothing for other keys.
std::optional<int> ShortcutFieldType(const QString& key);

// A click on the item with the key while the group with groupKey is current.
void RunShortcutItem(const QString& key, const QString& groupKey);
