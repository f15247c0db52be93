#pragma once
// The rules of the Preferences dialog that need no widget: which menu option
// a stored level selects, the favourite list's edits, the custom buttons in
// the settings store, the preview's sample and the font lists.

#include "core/SettingsKeys.h"

#include <QString>
#include <QStringList>

// The eight category texts, in page order.
QStringList OptionsCategories();

// The menu option a stored level selects, compared exactly: 0 "Minimal -"
// (beginner), 1 "Typical -" (intermediate or empty), 2 "Maximum -"
// (advanced), 3 "Custom -" (custom); -1 for any other text.
int MenuOptionFor(const QString& menuSystem);

// The names both font lists receive, in the order they are added.
QStringList OptionsFontNames();
// The font a name gives on this system, as the font boxes show it: the name
// itself when such a font is installed, else the family the system puts in
// its place ("MS Sans Serif" shows as the desktop's sans-serif font).
QString FontInUse(const QString& name);
// A font size as the size box shows it: whole numbers without a fraction,
// others with theirs ("10.5").
QString FontSizeText(double points);

// The preview's sample page: six lines joined by CR LF.
QString PreviewSampleText();

// The favourites 16 to 20 that are set, in order, without gaps.
QStringList FavoriteListEntries();
// Favourites 16 to 20 from the list (entry k is favourite 16 + k; missing
// entries are empty), into prefs.FavoriteURLs and the store.
void StoreFavoriteList(const QStringList& entries);

inline constexpr int kMaxFavorites = 5;

// "Replace/Insert URL": with no entry selected (-1) the text is added at the
// end unless the list is full (false: nothing changes); with an entry
// selected it is replaced.
bool ReplaceOrInsertFavorite(QStringList& list, int selected, const QString& text);
// Enter in the URL box with entry p selected: p is replaced, and the entry
// after it, if any, becomes the selection (-1: none).
int ReplaceFavoriteAndAdvance(QStringList& list, int selected, const QString& text);

// Writes all three keys of a custom button (SettingsKeys::CustomButtons::StoredButton
// reads them), empty texts included.
void WriteCustomButton(int number, const SettingsKeys::CustomButtons::Button& button);
