#pragma once
// The sections and keys of the settings store (core/SettingsStore.h), by
// section. The texts are what users' settings files hold: never change one.
// Every key is named here, and a numbered key has a function beside it.
// Keys that LoadSettings and SaveSettings handle for the Preferences dialog
// are read by their row of the key table in core/Preferences.cpp, which
// holds their default and rule; every other key is read by its one typed
// reader beside it (the table's row calls the reader of a key read
// elsewhere too), so that every place takes a hand-edited value the same
// way. Nothing reads a key with Settings::Read at its call site.

#include <QLatin1StringView>
#include <QString>
#include <optional>

namespace SettingsKeys {

// Outside programs: browsers, FTP client, image mapper.
namespace Apps {
inline constexpr QLatin1StringView Section{"Apps"};
inline constexpr QLatin1StringView Browser{"Browser"};
inline constexpr QLatin1StringView Browser2{"Browser2"};
inline constexpr QLatin1StringView FTPClient{"FTPClient"};
inline constexpr QLatin1StringView ImageMapper{"ImageMapper"};
inline constexpr QLatin1StringView PrinterProgram{"PrinterProgram"};
inline constexpr QLatin1StringView Override{"Override"};   // "1": the user's own browser comes first
// Whether browser #1 is the user's own program rather than the desktop's
// browser: "Override" (default "0") is anything but "0".
bool BrowserOverridden();
// The stored path meaning "no program chosen".
inline constexpr QLatin1StringView UnsetProgram{"c:\\"};
// The stored path of a program key (Browser, Browser2, FTPClient,
// ImageMapper, PrinterProgram), as stored; an absent key reads as the mark
// UnsetProgram.
QString Program(const QString& key);
// Whether a stored path is the mark of no program chosen, in any letter case.
bool ProgramUnset(const QString& stored);
} // namespace Apps

// The switches and colours of tag colouring (read by LoadSettings).
namespace ColoredTags {
inline constexpr QLatin1StringView Section{"ColoredTags"};
inline constexpr QLatin1StringView ColorTags{"ColorTags"};
inline constexpr QLatin1StringView HTMLTagColor{"HTMLTagColor"};
inline constexpr QLatin1StringView QuoteColorTags{"QuoteColorTags"};
inline constexpr QLatin1StringView QuoteTagColor{"QuoteTagColor"};
inline constexpr QLatin1StringView TableColorTags{"TableColorTags"};
inline constexpr QLatin1StringView TableTagColor{"TableTagColor"};
inline constexpr QLatin1StringView CommentColorTags{"CommentColorTags"};
inline constexpr QLatin1StringView CommentTagColor{"CommentTagColor"};
inline constexpr QLatin1StringView CommentTagItalic{"CommentTagItalic"};
inline constexpr QLatin1StringView ASPColorTags{"ASPColorTags"};
inline constexpr QLatin1StringView ASPTagColor{"ASPTagColor"};
} // namespace ColoredTags

namespace CustomButtons {
inline constexpr QLatin1StringView Section{"CustomButtons"};
inline QString ButtonName(long long n) { return QLatin1StringView("ButtonName") + QString::number(n); }
inline QString ButtonStartTag(long long n) { return QLatin1StringView("ButtonStartTag") + QString::number(n); }
inline QString ButtonEndTag(long long n) { return QLatin1StringView("ButtonEndTag") + QString::number(n); }
// One custom button: its name, start and end texts (each "" when absent).
struct Button {
    QString name;
    QString startTag;
    QString endTag;
    bool operator==(const Button&) const = default;
};
Button StoredButton(long long n);
} // namespace CustomButtons

namespace Directory {
inline constexpr QLatin1StringView Section{"Directory"};
inline constexpr QLatin1StringView WorkingDirectory{"WorkingDirectory"};
inline constexpr QLatin1StringView ImageDirectory{"ImageDirectory"};
} // namespace Directory

namespace FavoriteURLs {
inline constexpr QLatin1StringView Section{"Favorite URLs"};
inline QString URL(int n) { return QLatin1StringView("URL") + QString::number(n); }
// Favourite n as stored ("" when absent).
QString StoredURL(int n);
} // namespace FavoriteURLs

namespace Font {
inline constexpr QLatin1StringView Section{"Font"};
// The editor's font (read by LoadSettings).
inline constexpr QLatin1StringView FontName{"FontName"};
inline constexpr QLatin1StringView FontSize{"FontSize"};
inline constexpr QLatin1StringView Bold{"Bold"};
inline constexpr QLatin1StringView HTMLTagFont{"HTMLTagFont"};
inline constexpr QLatin1StringView RecentFontName{"RecentFontName"};   // the face chosen last in Format Characters
// The face chosen last in Format Characters as stored ("" when absent).
QString StoredRecentFontName();
} // namespace Font

namespace Menu {
inline constexpr QLatin1StringView Section{"Menu"};
inline constexpr QLatin1StringView MenuSystem{"MenuSystem"};
// The groups of a custom menu level.
inline constexpr QLatin1StringView StructMenu{"StructMenu"};
inline constexpr QLatin1StringView AnchorMenu{"AnchorMenu"};
inline constexpr QLatin1StringView FormsMenu{"FormsMenu"};
inline constexpr QLatin1StringView TablesMenu{"TablesMenu"};
inline constexpr QLatin1StringView NetscapeMenu{"NetscapeMenu"};
inline constexpr QLatin1StringView IEMenu{"IEMenu"};
inline constexpr QLatin1StringView JavaMenu{"JavaMenu"};
} // namespace Menu

namespace Miscellaneous {
inline constexpr QLatin1StringView Section{"Miscellaneous"};
inline constexpr QLatin1StringView AlignFileListLeft{"AlignFileListLeft"};
// Whether the side bar is docked on the left: "AlignFileListLeft" (default
// "0") read as a number is 1.
bool FileListDockedLeft();
inline constexpr QLatin1StringView AutoSave{"AutoSave"};
inline constexpr QLatin1StringView BeginnerTableWizard{"BeginnerTableWizard"};
// Whether the table wizard goes step by step: "BeginnerTableWizard"
// (default "on") is exactly "on" or empty.
bool StepByStepTableWizard();
inline constexpr QLatin1StringView DailyTipNumber{"DailyTipNumber"};
// The tip of the day to show next: "DailyTipNumber" (default "1") as a
// 16-bit whole number (a fraction rounded half to even); 0 for a text that
// is no number or a number outside the 16-bit range.
int StoredTipNumber();
inline constexpr QLatin1StringView DefaultShortcutBarGroup{"DefaultShortcutBarGroup"};
// The shortcut bar's group shown at start-up: "DefaultShortcutBarGroup" as
// a whole number; 1 when it is empty or absent.
int ShortcutBarGroup();
inline constexpr QLatin1StringView EmailAddress{"EmailAddress"};
// The address last given to an e-mail link as stored ("" when absent).
QString StoredEmailAddress();
inline constexpr QLatin1StringView FileList{"FileList"};   // the file list's filter: html, image, both or all
// The file list's filter as stored (default "both"), in lower case.
QString FileListView();
inline constexpr QLatin1StringView FirstRun{"FirstRun"};
// Whether this is the program's first run: "FirstRun" (default "yes") is
// "yes" in any letter case.
bool IsFirstRun();
inline constexpr QLatin1StringView MainMenuBox{"MainMenuBox"};
// Whether the start screen shows at start-up: "MainMenuBox" (default "on")
// is "on" in any letter case, or empty.
bool StartScreenShown();
inline constexpr QLatin1StringView Path{"Path"};
inline constexpr QLatin1StringView PicViewerFirstTime{"PicViewerFirstTime"};
// Whether the picture viewer's hint is still to be given:
// "PicViewerFirstTime" (default "1") read as a number is 1.
bool PicViewerHintPending();
inline constexpr QLatin1StringView SaveWarning{"SaveWarning"};
// Whether saving an untitled page first offers the save warning:
// "SaveWarning" (default "on") is exactly "on" or empty.
bool SaveWarningShown();
inline constexpr QLatin1StringView ShowFileList{"ShowFileList"};
inline constexpr QLatin1StringView ShowPageProps{"ShowPageProps"};
inline constexpr QLatin1StringView TipOfTheDay{"TipOfTheDay"};
// Whether the tip of the day shows at start-up: "TipOfTheDay" (default
// "on") is "on" in any letter case.
bool TipOfTheDayShown();
// The words of the find box's list, newest first.
inline QString SearchKeyword(int n) { return QLatin1StringView("SearchKeyword ") + QString::number(n); }
// Word n of the find box's list as stored ("" when absent).
QString StoredSearchKeyword(int n);
// The switches of the Preferences dialog (read by LoadSettings).
inline constexpr QLatin1StringView EnableAutotab{"EnableAutotab"};
inline constexpr QLatin1StringView TagCase{"TagCase"};
inline constexpr QLatin1StringView BlankNewDoc{"BlankNewDoc"};
inline constexpr QLatin1StringView StartNewDoc{"StartNewDoc"};
inline constexpr QLatin1StringView OpenMRUDoc{"OpenMRUDoc"};
inline constexpr QLatin1StringView RTFCascaded{"RTFCascaded"};
inline constexpr QLatin1StringView HRPropsBox{"HRPropsBox"};
inline constexpr QLatin1StringView EndingPtag{"EndingPtag"};
inline constexpr QLatin1StringView useDIVtag{"useDIVtag"};
inline constexpr QLatin1StringView BRcarriageReturn{"BRcarriageReturn"};
inline constexpr QLatin1StringView WordWrap{"WordWrap"};
} // namespace Miscellaneous

namespace Projects {
inline constexpr QLatin1StringView Section{"Projects"};
inline QString ProjectName(int slot) { return QString::number(slot) + QLatin1StringView("_ProjectName"); }
inline QString ProjectFolder(int slot) { return QString::number(slot) + QLatin1StringView("_ProjectFolder"); }
inline QString ImageFolder(int slot) { return QString::number(slot) + QLatin1StringView("_ImageFolder"); }
} // namespace Projects

// The site manager's window: its place and size, and its panes (twips).
namespace SiteManager {
inline constexpr QLatin1StringView Section{"SiteQuorvel"};
inline constexpr QLatin1StringView LeftXCoord{"LeftXCoord"};
inline constexpr QLatin1StringView LeftYCoord{"LeftYCoord"};
inline constexpr QLatin1StringView WindowXSize{"WindowXSize"};
inline constexpr QLatin1StringView WindowYSize{"WindowYSize"};
inline constexpr QLatin1StringView FileListWidth{"FileListWidth"};
inline constexpr QLatin1StringView File1Top{"File1Top"};
// One of these keys as a whole number (its leading number rounded half to
// even): the place defaults to "0", the size to "5000" (a size of 0 or 5000
// is three quarters of the screen), the panes to "" (0: as designed).
long long StoredPlacement(QLatin1StringView key);
} // namespace SiteManager

namespace Startup {
inline constexpr QLatin1StringView Section{"Startup"};
inline QString RecentFile(int n) { return QLatin1StringView("RecentFile") + QString::number(n); }
inline constexpr QLatin1StringView NotUsed{"Not Used"};   // marks an empty entry
inline constexpr QLatin1StringView NumberOfMRUFiles{"NumberOfMRUFiles"};   // read by LoadSettings
// Recent file n, or nothing for an empty entry: one whose first eight
// characters are "Not Used" in any letter case (an absent key reads so).
std::optional<QString> UsedRecentFile(int n);
} // namespace Startup

// Whether each toolbar row is shown: "on" or "off".
namespace Toolbars {
inline constexpr QLatin1StringView Section{"Toolbars"};
inline constexpr QLatin1StringView File{"File"};
inline constexpr QLatin1StringView Format{"Format"};
inline constexpr QLatin1StringView Insert{"Insert"};
inline constexpr QLatin1StringView Tools{"Tools"};
// Whether the toolbar of a key is shown: its text (default "on") is
// anything but "off" in any letter case.
bool ToolbarShown(QLatin1StringView key);
} // namespace Toolbars

// The main window's and the picture viewer's place and size, and the side
// bar's panes (twips).
namespace Window {
inline constexpr QLatin1StringView Section{"Window"};
inline constexpr QLatin1StringView LeftXCoord{"LeftXCoord"};
inline constexpr QLatin1StringView LeftYCoord{"LeftYCoord"};
inline constexpr QLatin1StringView WindowXSize{"WindowXSize"};
inline constexpr QLatin1StringView WindowYSize{"WindowYSize"};
// The main window's place or size (LeftXCoord, LeftYCoord, WindowXSize,
// WindowYSize) as a whole number: the place defaults to "0" and is never
// below 0, the size defaults to "5000" (0, or 5000 both ways: the screen's).
int MainWindowPlacement(QLatin1StringView key);
inline constexpr QLatin1StringView FileListWidth{"FileListWidth"};
inline constexpr QLatin1StringView File1Top{"File1Top"};
// The side bar's width or its file list's top (FileListWidth, File1Top) as
// a whole number; 0 (as designed) when absent.
int SideBarTwips(QLatin1StringView key);
inline constexpr QLatin1StringView SideBarTab{"SideBarTab"};
// The side bar's page shown at start-up: "SideBarTab" (default "2") as a
// whole number, 1 to 4 for a page.
int SideBarPage();
inline constexpr QLatin1StringView PicViewerLeftXCoord{"PicViewerLeftXCoord"};
inline constexpr QLatin1StringView PicViewerLeftYCoord{"PicViewerLeftYCoord"};
inline constexpr QLatin1StringView PicViewerWindowXSize{"PicViewerWindowXSize"};
inline constexpr QLatin1StringView PicViewerWindowYSize{"PicViewerWindowYSize"};
// The picture viewer's place or size as stored, for the viewer's rules
// (site/ImageViewerLayout): the place defaults to "0" (centred on the
// screen), the size to "2500".
QString StoredPicViewerPlacement(QLatin1StringView key);
} // namespace Window

} // namespace SettingsKeys
