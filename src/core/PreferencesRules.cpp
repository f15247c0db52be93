/*
 * Holds the Preferences rules that need no widget. Fixed lists give the category and font names, a
 * stored menu level maps to a radio index, font names resolve to the family actually used, and
 * sizes become box text. The favourite helpers edit a list the caller owns, and StoreFavoriteList
 * copies that list into the shared prefs.FavoriteURLs slots 16 to 20 and saves all five slots to
 * the settings store. Custom buttons go straight to the store, one key per field.
 */
#include "core/PreferencesRules.h"

#include "core/Preferences.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>

namespace {
namespace Buttons = SettingsKeys::CustomButtons;
namespace Favorites = SettingsKeys::FavoriteURLs;
} // namespace

QStringList OptionsCategories()
{
    return {QStringLiteral("Startup"),        QStringLiteral("Screen/Text settings"), QStringLiteral("HTML tags"),
            QStringLiteral("Custom buttons"), QStringLiteral("Favorite URLs"),        QStringLiteral("Menus"),
            QStringLiteral("Previewers/Apps"), QStringLiteral("Miscellaneous")};
}

int MenuOptionFor(const QString& menuSystem)
{
    if (menuSystem == QLatin1String("beginner"))
        return 0;
    // An empty stored level counts as intermediate.
    if (menuSystem == QLatin1String("intermediate") || menuSystem.isEmpty())
        return 1;
    if (menuSystem == QLatin1String("advanced"))
        return 2;
    if (menuSystem == QLatin1String("custom"))
        return 3;
    return -1;
}

QStringList OptionsFontNames()
{
    return {QStringLiteral("Terminal"), QStringLiteral("MS Serif"),    QStringLiteral("MS Sans Serif"),
            QStringLiteral("Courier"),  QStringLiteral("Symbol"),      QStringLiteral("Modern"),
            QStringLiteral("Arial"),    QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
            QStringLiteral("Wingdings"), QStringLiteral("CG Times")};
}

QString FontInUse(const QString& name)
{
    // An empty name, or one the font database knows, is returned unchanged.
    if (name.isEmpty() || QFontDatabase::hasFamily(name))
        return name;
    // Otherwise QFontInfo reports the family Qt actually matched for that name.
    return QFontInfo(QFont(name)).family();
}

QString FontSizeText(double points)
{
    // A whole value prints as an integer: 12.0 gives "12". Anything else uses up to six
    // significant digits: 10.5 gives "10.5".
    if (std::floor(points) == points)
        return QString::number(static_cast<long long>(points));
    return QString::number(points, 'g', 6);
}

QString PreviewSampleText()
{
    return QStringLiteral("<html>\r\n<table></table>\r\n<!--comment-->\r\n<tag=\"quoted text\">\r\n<%asp tags%>\r\n</html>");
}

QStringList FavoriteListEntries()
{
    QStringList entries;
    // Empty slots are skipped, so if only slots 16 and 18 are set, the list has two entries.
    for (int n = 16; n <= 20; ++n)
        if (!prefs.FavoriteURLs[n].isEmpty())
            entries << prefs.FavoriteURLs[n];
    return entries;
}

void StoreFavoriteList(const QStringList& entries)
{
    // k runs 0 to 4, slots 16 to 20. value(k) yields an empty string past the list's end, which
    // clears the remaining slots.
    for (int k = 0; k < kMaxFavorites; ++k)
        prefs.FavoriteURLs[16 + k] = entries.value(k);
    for (int n = 16; n <= 20; ++n)
        Settings::Save(Favorites::Section, Favorites::URL(n), prefs.FavoriteURLs[n]);
}

bool ReplaceOrInsertFavorite(QStringList& list, int selected, const QString& text)
{
    // Any index outside the list, not just -1, counts as no selection.
    if (selected < 0 || selected >= list.size()) {
        if (list.size() >= kMaxFavorites)
            return false;
        list << text;
        return true;
    }
    list[selected] = text;
    return true;
}

int ReplaceFavoriteAndAdvance(QStringList& list, int selected, const QString& text)
{
    if (selected < 0 || selected >= list.size())
        return -1;
    list[selected] = text;
    // With a list of 3, selecting 1 replaces entry 1 and returns 2, while selecting 2 replaces the
    // last entry and returns -1.
    return selected + 1 < list.size() ? selected + 1 : -1;
}

void WriteCustomButton(int number, const Buttons::Button& button)
{
    // Empty texts are written as well, so a cleared field overwrites its stored key.
    Settings::Save(Buttons::Section, Buttons::ButtonName(number), button.name);
    Settings::Save(Buttons::Section, Buttons::ButtonStartTag(number), button.startTag);
    Settings::Save(Buttons::Section, Buttons::ButtonEndTag(number), button.endTag);
}
