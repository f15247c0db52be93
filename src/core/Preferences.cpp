#include "core/Preferences.h"

#include "core/AppHost.h"
#include "core/Folders.h"
#include "core/Runtime.h"
#include "core/SettingsStore.h"

#include <limits>

Preferences prefs;

namespace {

const QString kFont = QStringLiteral("Font");
const QString kDirectory = QStringLiteral("Directory");
const QString kApps = QStringLiteral("Apps");
const QString kStartup = QStringLiteral("Startup");
const QString kMisc = QStringLiteral("Miscellaneous");
const QString kColored = QStringLiteral("ColoredTags");
const QString kMenu = QStringLiteral("Menu");
const QString kFavorites = QStringLiteral("Favorite URLs");

QString read(const QString& section, const QString& key, const QString& def)
{
    return Settings::Read(section, key, def);
}

// Read rules of the catalogue. Every comparison is exact, letter case included.
int oneForWordOrEmpty(const QString& section, const QString& key, const char* def, const char* word)
{
    const QString v = read(section, key, QString::fromUtf8(def));
    return (v == QLatin1String(word) || v.isEmpty()) ? 1 : 0;
}
int zeroForWordOrEmpty(const QString& section, const QString& key, const char* def, const char* word)
{
    const QString v = read(section, key, QString::fromUtf8(def));
    return (v == QLatin1String(word) || v.isEmpty()) ? 0 : 1;
}
int oneOnlyFor(const QString& section, const QString& key, const char* def, const char* word)
{
    return read(section, key, QString::fromUtf8(def)) == QLatin1String(word) ? 1 : 0;
}

// A colour key: empty gives the default, a number is taken as a 32-bit colour
// number, anything else leaves the variable as it was.
void readColor(const QString& key, std::int32_t def, std::int32_t& variable)
{
    const QString v = read(kColored, key, QString::number(def));
    if (v.isEmpty()) {
        variable = def;
        return;
    }
    const auto number = ToNumber(v);
    if (!number)
        return;
    const long long rounded = RoundHalfEven(*number);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return;
    variable = static_cast<std::int32_t>(rounded);
}

QString word(bool ticked, const char* on, const char* off)
{
    return QString::fromUtf8(ticked ? on : off);
}

void saveUnlessEmpty(const QString& section, const QString& key, const QString& text)
{
    if (!text.isEmpty())
        Settings::Save(section, key, text);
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

    // 1-3: folders default to the program folder; the editor font.
    p.WorkingDirectory = programFolder;
    p.ImageDirectory = programFolder;
    p.FontName = read(kFont, QStringLiteral("FontName"), QStringLiteral("MS Sans Serif"));
    p.FontSize = ValInt(read(kFont, QStringLiteral("FontSize"), QStringLiteral("10")));
    p.WorkingDirectory = read(kDirectory, QStringLiteral("WorkingDirectory"), programFolder);
    p.ImageDirectory = read(kDirectory, QStringLiteral("ImageDirectory"), programFolder);

    // 4: outside programs.
    const QString unset = QString::fromUtf8(kUnsetProgram);
    p.Browser = read(kApps, QStringLiteral("Browser"), unset);
    p.Browser2 = read(kApps, QStringLiteral("Browser2"), unset);
    p.ImageMapper = read(kApps, QStringLiteral("ImageMapper"), unset);
    p.FTPClient = read(kApps, QStringLiteral("FTPClient"), unset);
    p.PrinterProgram = read(kApps, QStringLiteral("PrinterProgram"), unset);

    // 5: a recent-file count that is no number leaves the variable as it was.
    if (const auto mru = ToNumber(read(kStartup, QStringLiteral("NumberOfMRUFiles"), QStringLiteral("4"))))
        p.NumberOfMRUFiles = static_cast<int>(RoundHalfEven(*mru));

    // 6: switches of the Miscellaneous section.
    p.EnableAutotab = oneForWordOrEmpty(kMisc, QStringLiteral("EnableAutotab"), "yes", "yes") == 1;
    p.ShowFileList = oneForWordOrEmpty(kMisc, QStringLiteral("ShowFileList"), "yes", "yes") == 1;
    p.AlignFileListLeft = zeroForWordOrEmpty(kMisc, QStringLiteral("AlignFileListLeft"), "0", "0");
    p.BeginnerTableWizard = oneForWordOrEmpty(kMisc, QStringLiteral("BeginnerTableWizard"), "on", "on");
    p.TagCase = oneForWordOrEmpty(kMisc, QStringLiteral("TagCase"), "upper", "upper");
    p.BlankNewDoc = zeroForWordOrEmpty(kMisc, QStringLiteral("BlankNewDoc"), "0", "0");
    p.ShowPageProps = oneForWordOrEmpty(kMisc, QStringLiteral("ShowPageProps"), "1", "1");
    p.StartNewDoc = oneForWordOrEmpty(kMisc, QStringLiteral("StartNewDoc"), "1", "1");
    p.OpenMRUDoc = oneForWordOrEmpty(kMisc, QStringLiteral("OpenMRUDoc"), "0", "1");
    p.RTFCascaded = oneOnlyFor(kMisc, QStringLiteral("RTFCascaded"), "0", "1");
    p.Bold = read(kFont, QStringLiteral("Bold"), QStringLiteral("0")) == QLatin1String("0") ? 0 : 1;
    p.HRPropsBox = oneOnlyFor(kMisc, QStringLiteral("HRPropsBox"), "1", "1");
    p.EndingPtag = oneOnlyFor(kMisc, QStringLiteral("EndingPtag"), "1", "1");
    p.useDIVtag = oneOnlyFor(kMisc, QStringLiteral("useDIVtag"), "0", "1");
    p.BRcarriageReturn = oneOnlyFor(kMisc, QStringLiteral("BRcarriageReturn"), "0", "1");

    // 7: tag colouring.
    p.ColorTags = oneForWordOrEmpty(kColored, QStringLiteral("ColorTags"), "on", "on");
    {
        const QString face = read(kFont, QStringLiteral("HTMLTagFont"), QStringLiteral("MS Sans Serif"));
        p.HTMLTagFont = face.isEmpty() ? QStringLiteral("MS Sans Serif") : face;
    }
    readColor(QStringLiteral("HTMLTagColor"), 3277055, p.HTMLTagColor);
    p.TableColorTags = oneForWordOrEmpty(kColored, QStringLiteral("TableColorTags"), "on", "on");
    readColor(QStringLiteral("TableTagColor"), 2793472, p.TableTagColor);
    p.QuoteColorTags = oneForWordOrEmpty(kColored, QStringLiteral("QuoteColorTags"), "on", "on");
    readColor(QStringLiteral("QuoteTagColor"), 12615680, p.QuoteTagColor);
    p.CommentColorTags = oneForWordOrEmpty(kColored, QStringLiteral("CommentColorTags"), "on", "on");
    readColor(QStringLiteral("CommentTagColor"), 10526880, p.CommentTagColor);
    p.CommentTagItalic = oneForWordOrEmpty(kColored, QStringLiteral("CommentTagItalic"), "off", "on");
    p.ASPColorTags = oneForWordOrEmpty(kColored, QStringLiteral("ASPColorTags"), "on", "on");
    readColor(QStringLiteral("ASPTagColor"), 16711935, p.ASPTagColor);

    // 8: word wrap and autosave.
    p.WordWrap = oneForWordOrEmpty(kMisc, QStringLiteral("WordWrap"), "on", "on");
    {
        const QString minutes = read(kMisc, QStringLiteral("AutoSave"), QStringLiteral("0"));
        p.AutoSave = (minutes == QLatin1String("0") || minutes.isEmpty()) ? 0 : ValInt(minutes);
    }

    // 9: menu level; the custom groups are read only for exactly "custom".
    p.MenuSystem = read(kMenu, QStringLiteral("MenuSystem"), QString());
    if (p.MenuSystem == QLatin1String("custom")) {
        const QString off = QStringLiteral("off");
        p.StructMenu = read(kMenu, QStringLiteral("StructMenu"), off);
        p.AnchorMenu = read(kMenu, QStringLiteral("AnchorMenu"), off);
        p.FormsMenu = read(kMenu, QStringLiteral("FormsMenu"), off);
        p.TablesMenu = read(kMenu, QStringLiteral("TablesMenu"), off);
        p.NetscapeMenu = read(kMenu, QStringLiteral("NetscapeMenu"), off);
        p.IEMenu = read(kMenu, QStringLiteral("IEMenu"), off);
        p.JavaMenu = read(kMenu, QStringLiteral("JavaMenu"), off);
    }

    // 10: favourite URLs.
    for (int n = 1; n <= 20; ++n)
        p.FavoriteURLs[n] = read(kFavorites, QStringLiteral("URL%1").arg(n), QString());
}

void SaveSettings(const PreferencesFormValues& f)
{
    Settings::Save(kMisc, QStringLiteral("EnableAutotab"), word(f.chkAutoTab, "yes", "no"));

    saveUnlessEmpty(kDirectory, QStringLiteral("WorkingDirectory"), f.Text1);
    saveUnlessEmpty(kDirectory, QStringLiteral("ImageDirectory"), f.Text6);
    saveUnlessEmpty(kStartup, QStringLiteral("NumberOfMRUFiles"), f.Text13);
    saveUnlessEmpty(kFont, QStringLiteral("FontName"), f.Combo3);
    saveUnlessEmpty(kFont, QStringLiteral("FontSize"), f.Text5);
    saveUnlessEmpty(kApps, QStringLiteral("Browser"), f.Text4);
    saveUnlessEmpty(kApps, QStringLiteral("Browser2"), f.Text9);
    saveUnlessEmpty(kApps, QStringLiteral("ImageMapper"), f.Text8);
    saveUnlessEmpty(kApps, QStringLiteral("FTPClient"), f.Text10);
    saveUnlessEmpty(kApps, QStringLiteral("PrinterProgram"), f.Text7);

    Settings::Save(kFont, QStringLiteral("Bold"), word(f.chkBold, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("HRPropsBox"), word(f.Check3, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("TipOfTheDay"), word(f.Check4, "on", "off"));

    saveUnlessEmpty(kFont, QStringLiteral("HTMLTagFont"), f.Combo1);

    struct ColorGroup { bool ticked; const char* switchKey; const char* colorKey; int swatch; };
    const ColorGroup groups[] = {
        {f.Check5, "ColorTags", "HTMLTagColor", 0},
        {f.Check1, "QuoteColorTags", "QuoteTagColor", 1},
        {f.Check2, "TableColorTags", "TableTagColor", 2},
        {f.Check10, "CommentColorTags", "CommentTagColor", 3},
        {f.chkASPTagColor, "ASPColorTags", "ASPTagColor", 4},
    };
    for (const ColorGroup& g : groups) {
        if (g.ticked) {
            Settings::Save(kColored, QString::fromUtf8(g.switchKey), QStringLiteral("on"));
            Settings::Save(kColored, QString::fromUtf8(g.colorKey), f.Label27Tag[g.swatch]);
        } else {
            Settings::Save(kColored, QString::fromUtf8(g.switchKey), QStringLiteral("off"));
        }
    }

    Settings::Save(kMisc, QStringLiteral("WordWrap"), word(f.Check6, "on", "off"));

    if (f.Check15 != prefs.ShowFileList) {
        prefs.ShowFileList = f.Check15;
        ToggleFileList();
    }

    Settings::Save(kMisc, QStringLiteral("BeginnerTableWizard"), word(f.Check7, "on", "off"));
    Settings::Save(kMisc, QStringLiteral("TagCase"), word(f.Check8, "upper", "lower"));
    Settings::Save(kMisc, QStringLiteral("BlankNewDoc"), word(f.Check9, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("ShowPageProps"), word(f.Check12, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("StartNewDoc"), word(f.Check13, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("OpenMRUDoc"), word(f.Check20, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("RTFCascaded"), word(f.Check14, "1", "0"));

    Settings::Save(kMisc, QStringLiteral("AlignFileListLeft"), word(f.Check18, "1", "0"));
    Host().DockSideBar(f.Check18);

    Settings::Save(kMisc, QStringLiteral("EndingPtag"), word(f.Check19, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("useDIVtag"), word(f.Check16, "1", "0"));
    Settings::Save(kMisc, QStringLiteral("BRcarriageReturn"), word(f.Check17, "1", "0"));
    Settings::Save(kApps, QStringLiteral("Override"), word(f.Check21, "1", "0"));

    QString minutes = QStringLiteral("0");
    if (f.chkAutoSave)
        minutes = f.txtAutoSaveMinutes.trimmed().isEmpty() ? QStringLiteral("10") : f.txtAutoSaveMinutes;
    Settings::Save(kMisc, QStringLiteral("AutoSave"), minutes);
}

void ToggleFileList()
{
    Host().ShowSideBar(prefs.ShowFileList);
    Settings::Save(kMisc, QStringLiteral("ShowFileList"), prefs.ShowFileList ? QStringLiteral("yes") : QStringLiteral("no"));
}
