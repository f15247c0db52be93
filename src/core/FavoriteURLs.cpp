/*
 * Keeps the list of remembered addresses in the settings store and mirrors it into
 * prefs.FavoriteURLs. RememberFavoriteURL checks the address, adds it and then reloads the copy,
 * in that order.
 */
#include "core/FavoriteURLs.h"

#include "core/Preferences.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

namespace {
} // namespace

bool IsFavoriteURL(const QString& url)
{
    using namespace SettingsKeys::FavoriteURLs;
    for (int n = 1; n <= 20; ++n)
        if (StoredURL(n) == url)
            return true;
    return false;
}

void AddFavoriteURL(const QString& url)
{
    using namespace SettingsKeys::FavoriteURLs;
    // Going from 14 down to 1 copies each entry before it is overwritten. Entry 15 takes the old
    // entry 14, so the oldest recent address drops out, and entries 16 to 20 are never touched.
    for (int n = 14; n >= 1; --n) {
        const QString value = StoredURL(n);
        if (!value.isEmpty())
            Settings::Save(Section, URL(n + 1), value);
    }
    Settings::Save(Section, URL(1), url);
}

void LoadFavoriteURLs()
{
    using namespace SettingsKeys::FavoriteURLs;
    for (int n = 1; n <= 20; ++n) {
        const QString value = StoredURL(n);
        if (!value.isEmpty())
            prefs.FavoriteURLs[n] = value;
    }
}

void RememberFavoriteURL(const QString& url)
{
    // The check covers all 20 entries, so an address that is already one of the favourites 16 to
    // 20 is not added to the recent entries as well.
    if (!IsFavoriteURL(url))
        AddFavoriteURL(url);
    LoadFavoriteURLs();
}
