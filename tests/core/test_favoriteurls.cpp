/*
 * Tests how RememberFavoriteURL keeps remembered addresses in the "Favorite URLs" settings as
 * URL1, URL2 and so on, mirrored in prefs.FavoriteURLs from index 1. Each test starts from reset
 * settings and application state, seeds entries with Settings::Save and reads them back with
 * Settings::Read.
 */
#include "TestEnvironment.h"

#include "core/FavoriteURLs.h"
#include "core/Preferences.h"
#include "core/SettingsStore.h"
#include "mainwindow/ApplicationState.h"

#include <QTest>

class TestFavoriteURLs : public QObject {
    Q_OBJECT

    static QString url(int n) { return Settings::Read("Favorite URLs", QString("URL%1").arg(n), QString()); }
    static void setUrl(int n, const QString& value) { Settings::Save("Favorite URLs", QString("URL%1").arg(n), value); }

private slots:
    void init()
    {
        TestEnvironment::current().resetSettings();
        ResetApplicationState();
    }

    // A new address becomes entry 1 and entries 1 to 14 shift down by one, which drops the old
    // entry 15. Entries 16 to 20 are never moved.
    void aNewAddressMovesTheRememberedOnesDown()
    {
        for (int n = 1; n <= 20; ++n)
            setUrl(n, QString("u%1").arg(n));
        RememberFavoriteURL("new");
        QCOMPARE(url(1), QString("new"));
        QCOMPARE(url(2), QString("u1"));
        QCOMPARE(url(15), QString("u14"));   // the old entry 15 is lost
        for (int n = 16; n <= 20; ++n)
            QCOMPARE(url(n), QString("u%1").arg(n));
        QCOMPARE(prefs.FavoriteURLs[1], QString("new"));
        QCOMPARE(prefs.FavoriteURLs[15], QString("u14"));
    }

    // An address already stored moves nothing. The comparison is case-sensitive, so "fav" counts
    // as new and shifts "a" down to entry 2.
    void aKnownAddressMovesNothing()
    {
        setUrl(1, "a");
        setUrl(2, "b");
        setUrl(18, "Fav");
        for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20})
            setUrl(n, QString("x%1").arg(n));
        RememberFavoriteURL("b");
        RememberFavoriteURL("Fav");
        QCOMPARE(url(1), QString("a"));
        QCOMPARE(url(2), QString("b"));
        RememberFavoriteURL("fav");   // letter case counts
        QCOMPARE(url(1), QString("fav"));
        QCOMPARE(url(2), QString("a"));
    }

    // Only URL1 is set, so the other entries are empty. An empty address therefore counts as
    // known, and remembering it changes nothing.
    void anEmptyAddressIsKnownWhileAnEntryIsEmpty()
    {
        setUrl(1, "a");
        RememberFavoriteURL("");
        QCOMPARE(url(1), QString("a"));
        QVERIFY(IsFavoriteURL(""));
        QVERIFY(!IsFavoriteURL("b"));
    }
};

CORVANE_TEST_MAIN(TestFavoriteURLs)
#include "test_favoriteurls.moc"
