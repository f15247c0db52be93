#include "core/FavoriteURLs.h"

#include "core/Preferences.h"
#include "core/SettingsStore.h"

namespace {
const QString kSection = QStringLiteral("Favorite URLs");

QString key(int n)
{
    return QStringLiteral("URL%1").arg(n);
}
} // namespace

bool IsFavoriteURL(const QString& url)
{
    for (int n = 1; n <= 20; ++n)
        if (Settings::Read(kSection, key(n), QString()) == url)
            return true;
    return false;
}

void AddFavoriteURL(const QString& url)
{
    for (int n = 14; n >= 1; --n) {
        const QString value = Settings::Read(kSection, key(n), QString());
        if (!value.isEmpty())
            Settings::Save(kSection, key(n + 1), value);
    }
    Settings::Save(kSection, key(1), url);
}

void LoadFavoriteURLs()
{
    for (int n = 1; n <= 20; ++n) {
        const QString value = Settings::Read(kSection, key(n), QString());
        if (!value.isEmpty())
            prefs.FavoriteURLs[n] = value;
    }
}

void RememberFavoriteURL(const QString& url)
{
    if (!IsFavoriteURL(url))
        AddFavoriteURL(url);
    LoadFavoriteURLs();
}
