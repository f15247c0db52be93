#include "core/Preferences.h"
#include "core/PreferencesStore.h"

#include "core/Folders.h"
#include "core/Runtime.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/WindowChromeHost.h"

#include <limits>
#include <optional>
#include <variant>
#include <vector>

Preferences prefs;

namespace {

namespace Misc = SettingsKeys::Miscellaneous;

// How LoadSettings turns a stored text into its variable. Every comparison
// is exact, letter case included.
enum class Read {
    Text,             // as stored
    TextOrDefault,    // as stored; empty gives the default
    Whole,            // the leading number, rounded (no number: 0)
    NumberOrKeep,     // a number, rounded; no number leaves the variable as it was
    OneForWordOrEmpty,
    ZeroForWordOrEmpty,
    OneOnlyFor,
    ZeroOnlyFor,
    Color,            // empty: the default; a 32-bit colour number; else kept as it was
};

// How SaveSettings writes what the Preferences dialog shows.
enum class Save {
    Never,            // read only (or written elsewhere)
    Word,             // a tick as the word on or off
    UnlessEmpty,      // a text, unless the field is empty
    WhenTicked,       // a text, only while the tick "when" is set (the colour of a colour group)
};

using Variable = std::variant<std::monostate, QString Preferences::*, int Preferences::*, bool Preferences::*>;
// A colour swatch of the Preferences dialog: Label27Tag[index].
struct Swatch {
    int index;
};
using Field = std::variant<std::monostate, QString PreferencesFormValues::*, bool PreferencesFormValues::*, Swatch>;

// One key of the settings store: where it lives, how it is read into its
// preference variable and how the Preferences dialog's field is written to it.
struct SettingKey {
    const char* section;
    const char* key;
    Read read;
    const char* def;      // the default read (nullptr: the program folder; "c:\\" is kUnsetProgram)
    const char* word;     // the word the flag rules compare with
    Variable variable;
    Save save = Save::Never;
    Field field = {};
    const char* on = "";
    const char* off = "";
    bool PreferencesFormValues::*when = nullptr;
};

// In the order LoadSettings reads and SaveSettings writes.
const std::vector<SettingKey>& settingKeys()
{
    using P = Preferences;
    using F = PreferencesFormValues;
    static const std::vector<SettingKey> keys = {
        // Editor font, folders and outside programs
        {"Font", "FontName", Read::Text, "MS Sans Serif", "", &P::FontName, Save::UnlessEmpty, &F::Combo3},
        {"Font", "FontSize", Read::Whole, "10", "", &P::FontSize, Save::UnlessEmpty, &F::Text5},
        {"Directory", "WorkingDirectory", Read::Text, nullptr, "", &P::WorkingDirectory, Save::UnlessEmpty, &F::Text1},
        {"Directory", "ImageDirectory", Read::Text, nullptr, "", &P::ImageDirectory, Save::UnlessEmpty, &F::Text6},
        {"Apps", "Browser", Read::Text, kUnsetProgram, "", &P::Browser, Save::UnlessEmpty, &F::Text4},
        {"Apps", "Browser2", Read::Text, kUnsetProgram, "", &P::Browser2, Save::UnlessEmpty, &F::Text9},
        {"Apps", "ImageMapper", Read::Text, kUnsetProgram, "", &P::ImageMapper, Save::UnlessEmpty, &F::Text8},
        {"Apps", "FTPClient", Read::Text, kUnsetProgram, "", &P::FTPClient, Save::UnlessEmpty, &F::Text10},
        {"Apps", "PrinterProgram", Read::Text, kUnsetProgram, "", &P::PrinterProgram, Save::UnlessEmpty, &F::Text7},
        {"Apps", "Override", Read::Text, "", "", {}, Save::Word, &F::Check21, "1", "0"},
        {"Startup", "NumberOfMRUFiles", Read::NumberOrKeep, "4", "", &P::NumberOfMRUFiles, Save::UnlessEmpty, &F::Text13},
        // Switches
        {"Miscellaneous", "EnableAutotab", Read::OneForWordOrEmpty, "yes", "yes", &P::EnableAutotab, Save::Word, &F::chkAutoTab, "yes", "no"},
        {"Miscellaneous", "ShowFileList", Read::OneForWordOrEmpty, "yes", "yes", &P::ShowFileList},   // saved by ToggleFileList
        {"Miscellaneous", "AlignFileListLeft", Read::ZeroForWordOrEmpty, "0", "0", &P::AlignFileListLeft, Save::Word, &F::Check18, "1", "0"},
        {"Miscellaneous", "BeginnerTableWizard", Read::OneForWordOrEmpty, "on", "on", &P::BeginnerTableWizard, Save::Word, &F::Check7, "on", "off"},
        {"Miscellaneous", "TagCase", Read::OneForWordOrEmpty, "upper", "upper", &P::TagCase, Save::Word, &F::Check8, "upper", "lower"},
        {"Miscellaneous", "BlankNewDoc", Read::ZeroForWordOrEmpty, "0", "0", &P::BlankNewDoc, Save::Word, &F::Check9, "1", "0"},
        {"Miscellaneous", "ShowPageProps", Read::OneForWordOrEmpty, "1", "1", &P::ShowPageProps, Save::Word, &F::Check12, "1", "0"},
        {"Miscellaneous", "StartNewDoc", Read::OneForWordOrEmpty, "1", "1", &P::StartNewDoc, Save::Word, &F::Check13, "1", "0"},
        {"Miscellaneous", "OpenMRUDoc", Read::OneForWordOrEmpty, "0", "1", &P::OpenMRUDoc, Save::Word, &F::Check20, "1", "0"},
        {"Miscellaneous", "RTFCascaded", Read::OneOnlyFor, "0", "1", &P::RTFCascaded, Save::Word, &F::Check14, "1", "0"},
        {"Font", "Bold", Read::ZeroOnlyFor, "0", "0", &P::Bold, Save::Word, &F::chkBold, "1", "0"},
        {"Miscellaneous", "HRPropsBox", Read::OneOnlyFor, "1", "1", &P::HRPropsBox, Save::Word, &F::Check3, "1", "0"},
        {"Miscellaneous", "TipOfTheDay", Read::Text, "on", "", {}, Save::Word, &F::Check4, "on", "off"},
        {"Miscellaneous", "EndingPtag", Read::OneOnlyFor, "1", "1", &P::EndingPtag, Save::Word, &F::Check19, "1", "0"},
        {"Miscellaneous", "useDIVtag", Read::OneOnlyFor, "0", "1", &P::useDIVtag, Save::Word, &F::Check16, "1", "0"},
        {"Miscellaneous", "BRcarriageReturn", Read::OneOnlyFor, "0", "1", &P::BRcarriageReturn, Save::Word, &F::Check17, "1", "0"},
        // Tag colouring: each group's switch, then its colour, written only while the group is ticked
        {"Font", "HTMLTagFont", Read::TextOrDefault, "MS Sans Serif", "", &P::HTMLTagFont, Save::UnlessEmpty, &F::Combo1},
        {"ColoredTags", "ColorTags", Read::OneForWordOrEmpty, "on", "on", &P::ColorTags, Save::Word, &F::Check5, "on", "off"},
        {"ColoredTags", "HTMLTagColor", Read::Color, "3277055", "", &P::HTMLTagColor, Save::WhenTicked, Swatch{0}, "", "", &F::Check5},
        {"ColoredTags", "QuoteColorTags", Read::OneForWordOrEmpty, "on", "on", &P::QuoteColorTags, Save::Word, &F::Check1, "on", "off"},
        {"ColoredTags", "QuoteTagColor", Read::Color, "12615680", "", &P::QuoteTagColor, Save::WhenTicked, Swatch{1}, "", "", &F::Check1},
        {"ColoredTags", "TableColorTags", Read::OneForWordOrEmpty, "on", "on", &P::TableColorTags, Save::Word, &F::Check2, "on", "off"},
        {"ColoredTags", "TableTagColor", Read::Color, "2793472", "", &P::TableTagColor, Save::WhenTicked, Swatch{2}, "", "", &F::Check2},
        {"ColoredTags", "CommentColorTags", Read::OneForWordOrEmpty, "on", "on", &P::CommentColorTags, Save::Word, &F::Check10, "on", "off"},
        {"ColoredTags", "CommentTagColor", Read::Color, "10526880", "", &P::CommentTagColor, Save::WhenTicked, Swatch{3}, "", "", &F::Check10},
        {"ColoredTags", "CommentTagItalic", Read::OneForWordOrEmpty, "off", "on", &P::CommentTagItalic},
        {"ColoredTags", "ASPColorTags", Read::OneForWordOrEmpty, "on", "on", &P::ASPColorTags, Save::Word, &F::chkASPTagColor, "on", "off"},
        {"ColoredTags", "ASPTagColor", Read::Color, "16711935", "", &P::ASPTagColor, Save::WhenTicked, Swatch{4}, "", "", &F::chkASPTagColor},
        // Word wrap and autosave (written from its tick and minutes below)
        {"Miscellaneous", "WordWrap", Read::OneForWordOrEmpty, "on", "on", &P::WordWrap, Save::Word, &F::Check6, "on", "off"},
        {"Miscellaneous", "AutoSave", Read::Whole, "0", "", &P::AutoSave},
        // Menu level; the custom groups are read below, only for exactly "custom"
        {"Menu", "MenuSystem", Read::Text, "", "", &P::MenuSystem},
    };
    return keys;
}

// The custom menu groups of section "Menu".
namespace Menu = SettingsKeys::Menu;
const std::pair<QLatin1StringView, QString Preferences::*> kMenuGroups[] = {
    {Menu::StructMenu, &Preferences::StructMenu}, {Menu::AnchorMenu, &Preferences::AnchorMenu},
    {Menu::FormsMenu, &Preferences::FormsMenu},   {Menu::TablesMenu, &Preferences::TablesMenu},
    {Menu::NetscapeMenu, &Preferences::NetscapeMenu}, {Menu::IEMenu, &Preferences::IEMenu},
    {Menu::JavaMenu, &Preferences::JavaMenu},
};

int flag(Read rule, const QString& v, const QString& word)
{
    switch (rule) {
    case Read::OneForWordOrEmpty: return (v == word || v.isEmpty()) ? 1 : 0;
    case Read::ZeroForWordOrEmpty: return (v == word || v.isEmpty()) ? 0 : 1;
    case Read::OneOnlyFor: return v == word ? 1 : 0;
    case Read::ZeroOnlyFor: return v == word ? 0 : 1;
    default: return 0;
    }
}

// A number read as a whole 32-bit value, or nothing.
std::optional<int> wholeNumber(const QString& v)
{
    const auto number = ToNumber(v);
    if (!number)
        return std::nullopt;
    const long long rounded = RoundHalfEven(*number);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

void load(const SettingKey& k, Preferences& p, const QString& programFolder)
{
    const QString section = QString::fromLatin1(k.section);
    const QString key = QString::fromLatin1(k.key);
    const QString def = k.def ? QString::fromLatin1(k.def) : programFolder;
    const QString v = Settings::Read(section, key, def);
    if (auto* text = std::get_if<QString Preferences::*>(&k.variable)) {
        p.**text = (k.read == Read::TextOrDefault && v.isEmpty()) ? def : v;
    } else if (auto* number = std::get_if<int Preferences::*>(&k.variable)) {
        switch (k.read) {
        case Read::Whole:
            p.**number = ValInt(v);
            break;
        case Read::NumberOrKeep:
        case Read::Color:
            if (k.read == Read::Color && v.isEmpty())
                p.**number = def.toInt();
            else if (const auto whole = wholeNumber(v))
                p.**number = *whole;
            break;
        default:
            p.**number = flag(k.read, v, QString::fromLatin1(k.word));
            break;
        }
    } else if (auto* on = std::get_if<bool Preferences::*>(&k.variable)) {
        p.**on = flag(k.read, v, QString::fromLatin1(k.word)) == 1;
    }
}

void save(const SettingKey& k, const PreferencesFormValues& f)
{
    const QString section = QString::fromLatin1(k.section);
    const QString key = QString::fromLatin1(k.key);
    switch (k.save) {
    case Save::Never:
        break;
    case Save::Word:
        if (auto* ticked = std::get_if<bool PreferencesFormValues::*>(&k.field))
            Settings::Save(section, key, QString::fromLatin1(f.**ticked ? k.on : k.off));
        break;
    case Save::UnlessEmpty:
    case Save::WhenTicked: {
        QString text;
        if (auto* member = std::get_if<QString PreferencesFormValues::*>(&k.field))
            text = f.**member;
        else if (auto* swatch = std::get_if<Swatch>(&k.field))
            text = f.Label27Tag[static_cast<size_t>(swatch->index)];
        if (k.save == Save::UnlessEmpty ? !text.isEmpty() : f.*k.when)
            Settings::Save(section, key, text);
        break;
    }
    }
}

} // namespace

int EditorFontSize()
{
    return prefs.FontSize >= 1 ? prefs.FontSize : kDefaultFontSize;
}

void LoadSettings()
{
    Preferences& p = prefs;
    const QString programFolder = ProgramFolder();
    for (const SettingKey& key : settingKeys())
        load(key, p, programFolder);

    if (p.MenuSystem == QLatin1String("custom"))
        for (const auto& [key, member] : kMenuGroups)
            p.*member = Settings::Read(Menu::Section, key, QStringLiteral("off"));

    for (int n = 1; n <= 20; ++n)
        p.FavoriteURLs[n] = Settings::Read(SettingsKeys::FavoriteURLs::Section, SettingsKeys::FavoriteURLs::URL(n), QString());
}

void SaveSettings(const PreferencesFormValues& f)
{
    for (const SettingKey& key : settingKeys())
        save(key, f);

    // The side bar changes only when its box differs; it is docked as the box says.
    if (f.Check15 != prefs.ShowFileList) {
        prefs.ShowFileList = f.Check15;
        ToggleFileList();
    }
    HostChrome().DockSideBar(f.Check18);

    QString minutes = QStringLiteral("0");
    if (f.chkAutoSave)
        minutes = f.txtAutoSaveMinutes.trimmed().isEmpty() ? QStringLiteral("10") : f.txtAutoSaveMinutes;
    Settings::Save(Misc::Section, Misc::AutoSave, minutes);
}

void ToggleFileList()
{
    HostChrome().ShowSideBar(prefs.ShowFileList);
    Settings::Save(Misc::Section, Misc::ShowFileList, prefs.ShowFileList ? QStringLiteral("yes") : QStringLiteral("no"));
}
