/*
 * Typed readers for the settings store. Each one calls Settings::Read with its section, its key
 * and a default text, then turns the stored text into a flag, a number or a string by one fixed
 * rule. Because of this, a hand-edited value reads the same wherever the key is used. The rules
 * differ from key to key: some compare exactly, some ignore letter case, and some count an empty
 * text as the default.
 */
#include "core/SettingsKeys.h"

#include "core/Runtime.h"
#include "core/SettingsStore.h"

#include <algorithm>
#include <limits>

namespace SettingsKeys {

bool Apps::BrowserOverridden()
{
    // Any text other than exactly "0" counts as overridden, so "00" or "false" also turn it on.
    return Settings::Read(Section, Override, "0") != QLatin1String("0");
}

QString Apps::Program(const QString& key)
{
    return Settings::Read(Section, key, UnsetProgram);
}

bool Apps::ProgramUnset(const QString& stored)
{
    // Compares without regard to case, so "C:\" is the unset mark too.
    return stored.compare(UnsetProgram, Qt::CaseInsensitive) == 0;
}

CustomButtons::Button CustomButtons::StoredButton(long long n)
{
    // Three separate reads, in the struct's order of name, start and end; an absent key gives "".
    return {Settings::Read(Section, ButtonName(n), QString()), Settings::Read(Section, ButtonStartTag(n), QString()),
            Settings::Read(Section, ButtonEndTag(n), QString())};
}

QString FavoriteURLs::StoredURL(int n)
{
    return Settings::Read(Section, URL(n), QString());
}

QString Font::StoredRecentFontName()
{
    return Settings::Read(Section, RecentFontName, QString());
}

bool Miscellaneous::FileListDockedLeft()
{
    return ValInt(Settings::Read(Section, AlignFileListLeft, "0")) == 1;
}

QString Miscellaneous::FileListView()
{
    return Settings::Read(Section, FileList, "both").toLower();
}

bool Miscellaneous::StepByStepTableWizard()
{
    const QString stored = Settings::Read(Section, BeginnerTableWizard, "on");
    // Compares exactly, so "On" turns the step-by-step wizard off, unlike StartScreenShown, which
    // lowers the text first.
    return stored == QLatin1String("on") || stored.isEmpty();
}

bool Miscellaneous::TipOfTheDayShown()
{
    return Settings::Read(Section, TipOfTheDay, "on").toLower() == QLatin1String("on");
}

int Miscellaneous::StoredTipNumber()
{
    const auto number = ToNumber(Settings::Read(Section, DailyTipNumber, "1"));
    // A text that ToNumber cannot read gives 0.
    if (!number)
        return 0;
    const long long rounded = RoundHalfEven(*number);
    // A value of 40000 lies above 32767, the qint16 maximum, and so gives 0, as does -32769.
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<int>(rounded);
}

int Miscellaneous::ShortcutBarGroup()
{
    const QString stored = Settings::Read(Section, DefaultShortcutBarGroup, QString());
    // Only an empty or absent text falls back to 1; a stored "0" comes back as 0.
    return stored.isEmpty() ? 1 : ValInt(stored);
}

QString Miscellaneous::StoredEmailAddress()
{
    return Settings::Read(Section, EmailAddress, QString());
}

bool Miscellaneous::IsFirstRun()
{
    return Settings::Read(Section, FirstRun, "yes").toLower() == QLatin1String("yes");
}

bool Miscellaneous::StartScreenShown()
{
    const QString stored = Settings::Read(Section, MainMenuBox, "on").toLower();
    return stored == QLatin1String("on") || stored.isEmpty();
}

bool Miscellaneous::PicViewerHintPending()
{
    return Val(Settings::Read(Section, PicViewerFirstTime, "1")) == 1;
}

bool Miscellaneous::SaveWarningShown()
{
    const QString stored = Settings::Read(Section, SaveWarning, "on");
    return stored == QLatin1String("on") || stored.isEmpty();
}

QString Miscellaneous::StoredSearchKeyword(int n)
{
    return Settings::Read(Section, SearchKeyword(n), QString());
}

long long SiteManager::StoredPlacement(QLatin1StringView key)
{
    // The fallback depends on the key: places get "0", sizes get "5000", and the pane keys get "",
    // which Val then reads.
    const char* fallback = "";
    if (key == LeftXCoord || key == LeftYCoord)
        fallback = "0";
    else if (key == WindowXSize || key == WindowYSize)
        fallback = "5000";
    return RoundHalfEven(Val(Settings::Read(Section, key, fallback)));
}

std::optional<QString> Startup::UsedRecentFile(int n)
{
    const QString stored = Settings::Read(Section, RecentFile(n), NotUsed);
    // Only the first characters are compared, so "not used yet" is also an empty entry; an absent
    // key reads as NotUsed itself.
    if (stored.left(NotUsed.size()).compare(NotUsed, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return stored;
}

bool Toolbars::ToolbarShown(QLatin1StringView key)
{
    // Only "off", in any letter case, hides the toolbar; "no" or "0" leave it shown.
    return Settings::Read(Section, key, "on").compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
}

int Window::MainWindowPlacement(QLatin1StringView key)
{
    if (key == WindowXSize || key == WindowYSize)
        return ValInt(Settings::Read(Section, key, "5000"));
    // Sizes above are returned as read, with no floor; places are raised to at least 0, so "-10"
    // gives 0.
    return std::max(0, ValInt(Settings::Read(Section, key, "0")));
}

int Window::SideBarTwips(QLatin1StringView key)
{
    return ValInt(Settings::Read(Section, key, QString()));
}

int Window::SideBarPage()
{
    return ValInt(Settings::Read(Section, SideBarTab, "2"));
}

QString Window::StoredPicViewerPlacement(QLatin1StringView key)
{
    const bool size = key == PicViewerWindowXSize || key == PicViewerWindowYSize;
    // Returned unparsed, for the viewer's own rules.
    return Settings::Read(Section, key, size ? "2500" : "0");
}

} // namespace SettingsKeys
