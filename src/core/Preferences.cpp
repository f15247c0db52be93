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

namespace Apps = SettingsKeys::Apps;
namespace Colored = SettingsKeys::ColoredTags;
namespace Directory = SettingsKeys::Directory;
namespace Font = SettingsKeys::Font;
namespace Menu = SettingsKeys::Menu;
namespace Misc = SettingsKeys::Miscellaneous;
namespace Startup = SettingsKeys::Startup;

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
// A key that other places read too is read through its one reader beside
// its constant (core/SettingsKeys.h), which holds its default and rule.
using Switch = bool (*)();
using Program = QString (*)(const QString& key);
using Rule = std::variant<Read, Switch, Program>;

// How SaveSettings writes what the Preferences dialog shows.
enum class Save {
    Never,            // read only (or written elsewhere)
    Word,             // a tick as the word on or off
    UnlessEmpty,      // a text, unless the field is empty
    WhenTicked,       // a text, only while the tick "when" is set (the colour of a colour group)
};

using Variable = std::variant<std::monostate, QString Preferences::*, int Preferences::*, bool Preferences::*>;
// A colour swatch of the Preferences dialog: swatchColors[index].
struct Swatch {
    int index;
};
using Field = std::variant<std::monostate, QString PreferencesFormValues::*, bool PreferencesFormValues::*, Swatch>;

// One key of the settings store: where it lives, how it is read into its
// preference variable, and the Preferences dialog's field that shows it and
// how that field is written back.
struct SettingKey {
    QLatin1StringView section;
    QLatin1StringView key;
    Rule read;
    const char* def;      // the default read (nullptr: the program folder)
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
        {Font::Section, Font::FontName, Read::Text, "MS Sans Serif", "", &P::FontName, Save::UnlessEmpty, &F::fontName},
        {Font::Section, Font::FontSize, Read::Whole, "10", "", &P::FontSize, Save::UnlessEmpty, &F::fontSize},
        {Directory::Section, Directory::WorkingDirectory, Read::Text, nullptr, "", &P::WorkingDirectory, Save::UnlessEmpty, &F::workingFolder},
        {Directory::Section, Directory::ImageDirectory, Read::Text, nullptr, "", &P::ImageDirectory, Save::UnlessEmpty, &F::imageFolder},
        {Apps::Section, Apps::Browser, &Apps::Program, "", "", &P::Browser, Save::UnlessEmpty, &F::browser},
        {Apps::Section, Apps::Browser2, &Apps::Program, "", "", &P::Browser2, Save::UnlessEmpty, &F::browser2},
        {Apps::Section, Apps::ImageMapper, &Apps::Program, "", "", &P::ImageMapper, Save::UnlessEmpty, &F::imageMapper},
        {Apps::Section, Apps::FTPClient, &Apps::Program, "", "", &P::FTPClient, Save::UnlessEmpty, &F::ftpClient},
        {Apps::Section, Apps::PrinterProgram, &Apps::Program, "", "", &P::PrinterProgram, Save::UnlessEmpty, &F::printerProgram},
        {Apps::Section, Apps::Override, &Apps::BrowserOverridden, "", "", {}, Save::Word, &F::overrideBrowser, "1", "0"},
        {Startup::Section, Startup::NumberOfMRUFiles, Read::NumberOrKeep, "4", "", &P::NumberOfMRUFiles, Save::UnlessEmpty, &F::recentFiles},
        // Switches
        {Misc::Section, Misc::EnableAutotab, Read::OneForWordOrEmpty, "yes", "yes", &P::EnableAutotab, Save::Word, &F::autoTab, "yes", "no"},
        {Misc::Section, Misc::ShowFileList, Read::OneForWordOrEmpty, "yes", "yes", &P::ShowFileList, Save::Never, &F::showFileList},   // saved by ToggleFileList
        {Misc::Section, Misc::AlignFileListLeft, &Misc::FileListDockedLeft, "", "", &P::AlignFileListLeft, Save::Word, &F::fileListLeft, "1", "0"},
        {Misc::Section, Misc::BeginnerTableWizard, &Misc::StepByStepTableWizard, "", "", &P::BeginnerTableWizard, Save::Word, &F::tableWizard, "on", "off"},
        {Misc::Section, Misc::TagCase, Read::OneForWordOrEmpty, "upper", "upper", &P::TagCase, Save::Word, &F::upperCaseTags, "upper", "lower"},
        {Misc::Section, Misc::BlankNewDoc, Read::ZeroForWordOrEmpty, "0", "0", &P::BlankNewDoc, Save::Word, &F::blankNewDoc, "1", "0"},
        {Misc::Section, Misc::ShowPageProps, Read::OneForWordOrEmpty, "1", "1", &P::ShowPageProps, Save::Word, &F::pageProperties, "1", "0"},
        {Misc::Section, Misc::StartNewDoc, Read::OneForWordOrEmpty, "1", "1", &P::StartNewDoc, Save::Word, &F::startNewDoc, "1", "0"},
        {Misc::Section, Misc::OpenMRUDoc, Read::OneForWordOrEmpty, "0", "1", &P::OpenMRUDoc, Save::Word, &F::openRecentDoc, "1", "0"},
        {Misc::Section, Misc::RTFCascaded, Read::OneOnlyFor, "0", "1", &P::RTFCascaded, Save::Word, &F::cascaded, "1", "0"},
        {Font::Section, Font::Bold, Read::ZeroOnlyFor, "0", "0", &P::Bold, Save::Word, &F::bold, "1", "0"},
        {Misc::Section, Misc::HRPropsBox, Read::OneOnlyFor, "1", "1", &P::HRPropsBox, Save::Word, &F::lineDialog, "1", "0"},
        {Misc::Section, Misc::TipOfTheDay, &Misc::TipOfTheDayShown, "", "", {}, Save::Word, &F::tipOfTheDay, "on", "off"},
        {Misc::Section, Misc::EndingPtag, Read::OneOnlyFor, "1", "1", &P::EndingPtag, Save::Word, &F::endingParagraph, "1", "0"},
        {Misc::Section, Misc::useDIVtag, Read::OneOnlyFor, "0", "1", &P::useDIVtag, Save::Word, &F::divAlign, "1", "0"},
        {Misc::Section, Misc::BRcarriageReturn, Read::OneOnlyFor, "0", "1", &P::BRcarriageReturn, Save::Word, &F::lineBreak, "1", "0"},
        // Tag colouring: each group's switch, then its colour, written only while the group is ticked
        {Font::Section, Font::HTMLTagFont, Read::TextOrDefault, "MS Sans Serif", "", &P::HTMLTagFont, Save::UnlessEmpty, &F::tagFont},
        {Colored::Section, Colored::ColorTags, Read::OneForWordOrEmpty, "on", "on", &P::ColorTags, Save::Word, &F::colorTags, "on", "off"},
        {Colored::Section, Colored::HTMLTagColor, Read::Color, "3277055", "", &P::HTMLTagColor, Save::WhenTicked, Swatch{0}, "", "", &F::colorTags},
        {Colored::Section, Colored::QuoteColorTags, Read::OneForWordOrEmpty, "on", "on", &P::QuoteColorTags, Save::Word, &F::quoteColors, "on", "off"},
        {Colored::Section, Colored::QuoteTagColor, Read::Color, "12615680", "", &P::QuoteTagColor, Save::WhenTicked, Swatch{1}, "", "", &F::quoteColors},
        {Colored::Section, Colored::TableColorTags, Read::OneForWordOrEmpty, "on", "on", &P::TableColorTags, Save::Word, &F::tableColors, "on", "off"},
        {Colored::Section, Colored::TableTagColor, Read::Color, "2793472", "", &P::TableTagColor, Save::WhenTicked, Swatch{2}, "", "", &F::tableColors},
        {Colored::Section, Colored::CommentColorTags, Read::OneForWordOrEmpty, "on", "on", &P::CommentColorTags, Save::Word, &F::commentColors, "on", "off"},
        {Colored::Section, Colored::CommentTagColor, Read::Color, "10526880", "", &P::CommentTagColor, Save::WhenTicked, Swatch{3}, "", "", &F::commentColors},
        {Colored::Section, Colored::CommentTagItalic, Read::OneForWordOrEmpty, "off", "on", &P::CommentTagItalic},
        {Colored::Section, Colored::ASPColorTags, Read::OneForWordOrEmpty, "on", "on", &P::ASPColorTags, Save::Word, &F::aspColors, "on", "off"},
        {Colored::Section, Colored::ASPTagColor, Read::Color, "16711935", "", &P::ASPTagColor, Save::WhenTicked, Swatch{4}, "", "", &F::aspColors},
        // Word wrap and autosave (written from its tick and minutes below)
        {Misc::Section, Misc::WordWrap, Read::OneForWordOrEmpty, "on", "on", &P::WordWrap, Save::Word, &F::wordWrap, "on", "off"},
        {Misc::Section, Misc::AutoSave, Read::Whole, "0", "", &P::AutoSave},
        // Menu level; the custom groups are read below, only for exactly "custom"
        {Menu::Section, Menu::MenuSystem, Read::Text, "", "", &P::MenuSystem},
    };
    return keys;
}

// The custom menu groups of section "Menu".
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
    if (const auto* reader = std::get_if<Switch>(&k.read)) {
        const bool on = (*reader)();
        if (auto* number = std::get_if<int Preferences::*>(&k.variable))
            p.**number = on ? 1 : 0;
        else if (auto* flag = std::get_if<bool Preferences::*>(&k.variable))
            p.**flag = on;
        return;
    }
    if (const auto* reader = std::get_if<Program>(&k.read)) {
        if (auto* text = std::get_if<QString Preferences::*>(&k.variable))
            p.**text = (*reader)(k.key);
        return;
    }
    const Read rule = std::get<Read>(k.read);
    const QString def = k.def ? QString::fromLatin1(k.def) : programFolder;
    const QString v = Settings::Read(k.section, k.key, def);
    if (auto* text = std::get_if<QString Preferences::*>(&k.variable)) {
        p.**text = (rule == Read::TextOrDefault && v.isEmpty()) ? def : v;
    } else if (auto* number = std::get_if<int Preferences::*>(&k.variable)) {
        switch (rule) {
        case Read::Whole:
            p.**number = ValInt(v);
            break;
        case Read::NumberOrKeep:
        case Read::Color:
            if (rule == Read::Color && v.isEmpty())
                p.**number = def.toInt();
            else if (const auto whole = wholeNumber(v))
                p.**number = *whole;
            break;
        default:
            p.**number = flag(rule, v, QString::fromLatin1(k.word));
            break;
        }
    } else if (auto* on = std::get_if<bool Preferences::*>(&k.variable)) {
        p.**on = flag(rule, v, QString::fromLatin1(k.word)) == 1;
    }
}

// What a row's dialog field shows for what LoadSettings read. A swatch is
// left to the dialog's colour part.
void show(const SettingKey& k, const Preferences& p, PreferencesFormValues& f)
{
    if (auto* tick = std::get_if<bool PreferencesFormValues::*>(&k.field)) {
        if (const auto* reader = std::get_if<Switch>(&k.read); reader && std::holds_alternative<std::monostate>(k.variable))
            f.**tick = (*reader)();
        else if (auto* number = std::get_if<int Preferences::*>(&k.variable))
            f.**tick = p.**number == 1;
        else if (auto* flag = std::get_if<bool Preferences::*>(&k.variable))
            f.**tick = p.**flag;
    } else if (auto* text = std::get_if<QString PreferencesFormValues::*>(&k.field)) {
        if (auto* stored = std::get_if<QString Preferences::*>(&k.variable))
            // An unset program shows nothing (an empty field is not written, so the store keeps the mark).
            f.**text = std::holds_alternative<Program>(k.read) && Apps::ProgramUnset(p.**stored) ? QString() : p.**stored;
        else if (auto* number = std::get_if<int Preferences::*>(&k.variable))
            f.**text = QString::number(p.**number);
    }
}

void save(const SettingKey& k, const PreferencesFormValues& f)
{
    const QString section = k.section;
    const QString key = k.key;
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
            text = f.swatchColors[static_cast<size_t>(swatch->index)];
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
        p.FavoriteURLs[n] = SettingsKeys::FavoriteURLs::StoredURL(n);
}

PreferencesFormValues StoredFormValues()
{
    PreferencesFormValues f;
    for (const SettingKey& key : settingKeys())
        show(key, prefs, f);
    return f;
}

void SaveSettings(const PreferencesFormValues& f)
{
    for (const SettingKey& key : settingKeys())
        save(key, f);

    // The side bar changes only when its box differs; it is docked as the box says.
    if (f.showFileList != prefs.ShowFileList) {
        prefs.ShowFileList = f.showFileList;
        ToggleFileList();
    }
    HostChrome().DockSideBar(f.fileListLeft);

    QString minutes = QStringLiteral("0");
    if (f.autoSave)
        minutes = f.autoSaveMinutes.trimmed().isEmpty() ? QStringLiteral("10") : f.autoSaveMinutes;
    Settings::Save(Misc::Section, Misc::AutoSave, minutes);
}

void ToggleFileList()
{
    HostChrome().ShowSideBar(prefs.ShowFileList);
    Settings::Save(Misc::Section, Misc::ShowFileList, prefs.ShowFileList ? QStringLiteral("yes") : QStringLiteral("no"));
}
