#include "core/SettingsKeys.h"

#include "core/SettingsStore.h"

namespace SettingsKeys {

bool Apps::BrowserOverridden()
{
    return Settings::Read(Section, Override, "0") != QLatin1String("0");
}

QString Miscellaneous::FileListView()
{
    return Settings::Read(Section, FileList, "both").toLower();
}

bool Toolbars::ToolbarShown(QLatin1StringView key)
{
    return Settings::Read(Section, key, "on").compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
}

} // namespace SettingsKeys
