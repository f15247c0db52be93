#include "core/SettingsKeys.h"

#include "core/Runtime.h"
#include "core/SettingsStore.h"

namespace SettingsKeys {

bool Apps::BrowserOverridden()
{
    return Settings::Read(Section, Override, "0") != QLatin1String("0");
}

QString Apps::Program(const QString& key)
{
    return Settings::Read(Section, key, UnsetProgram);
}

bool Apps::ProgramUnset(const QString& stored)
{
    return stored.compare(UnsetProgram, Qt::CaseInsensitive) == 0;
}

CustomButtons::Button CustomButtons::StoredButton(long long n)
{
    return {Settings::Read(Section, ButtonName(n), QString()), Settings::Read(Section, ButtonStartTag(n), QString()),
            Settings::Read(Section, ButtonEndTag(n), QString())};
}

QString FavoriteURLs::StoredURL(int n)
{
    return Settings::Read(Section, URL(n), QString());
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
    return stored == QLatin1String("on") || stored.isEmpty();
}

bool Miscellaneous::TipOfTheDayShown()
{
    return Settings::Read(Section, TipOfTheDay, "on").toLower() == QLatin1String("on");
}

std::optional<QString> Startup::UsedRecentFile(int n)
{
    const QString stored = Settings::Read(Section, RecentFile(n), NotUsed);
    if (stored.left(NotUsed.size()).compare(NotUsed, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return stored;
}

bool Toolbars::ToolbarShown(QLatin1StringView key)
{
    return Settings::Read(Section, key, "on").compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
}

} // namespace SettingsKeys
