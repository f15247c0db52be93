#pragma once
// The remembered addresses of section "Favorite URLs": entries 1 to 15 are
// the addresses used in the link, image and image-map dialogs, newest first;
// entries 16 to 20 are the user's five favourites, edited in Preferences.
// prefs.FavoriteURLs (1 to 20) is the copy the dialogs fill their boxes from.

#include <QString>

// True when the address equals one of the 20 stored entries exactly (letter
// case counts; an unset entry is the empty text).
bool IsFavoriteURL(const QString& url);
// Moves the set entries 1 to 14 down one place and stores the address as entry 1.
void AddFavoriteURL(const QString& url);
// Copies every non-empty stored entry into prefs.FavoriteURLs.
void LoadFavoriteURLs();
// Adds the address unless it is known, then reloads the copy in memory.
void RememberFavoriteURL(const QString& url);
