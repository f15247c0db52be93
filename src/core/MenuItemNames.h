/*
 * Gives each menu and menu item one constant object name, grouped by the window or menu that holds
 * it. MenuLevels builds its lists of items to hide from these constants and finds them by exact
 * name in a document window. Numbered forms the name of one item of a numbered group from its
 * group's name.
 */
#pragma once
// The object names of menu items and menus, which the windows make their
// items under and commands, tests and the menu levels find them by. The
// texts are object names: never change one. An item of a numbered group
// is named by its group and its number ("mnuHeadingsSub(1)").

#include <QLatin1StringView>
#include <QString>

namespace MenuItem {

// Document window and main window: File.
inline constexpr QLatin1StringView NewDocument{"mnuNewFile"};
// findChild compares object names exactly, case included, so each text must stay as written even
// where it lacks the mnu prefix its neighbours carry.
inline constexpr QLatin1StringView OpenDocuments{"FileOpen"};
inline constexpr QLatin1StringView InsertFile{"FileInsert"};
inline constexpr QLatin1StringView Save{"FileSave"};
inline constexpr QLatin1StringView SaveAs{"FileSaveAs"};
inline constexpr QLatin1StringView CloseDocument{"FileClose"};
inline constexpr QLatin1StringView Print{"FilePrint"};
inline constexpr QLatin1StringView Exit{"FileExit"};
inline constexpr QLatin1StringView FileMenu{"mnuFile"};
// Exit and MainWindowExit are separate names, so a lookup for one never finds the other.
inline constexpr QLatin1StringView MainWindowExit{"mnuFileExit"};
inline constexpr QLatin1StringView RecentFile{"mnuRecentFile"};
inline constexpr QLatin1StringView ProjectsMenu{"mnuProjects"};
inline constexpr QLatin1StringView NewProject{"mnuProjectNew"};
inline constexpr QLatin1StringView CreateProject{"mnuProjectCreate"};
inline constexpr QLatin1StringView OpenProject{"mnuProjectOpen"};
inline constexpr QLatin1StringView RecentProject{"mnuProjectRecent"};
inline constexpr QLatin1StringView ImportMenu{"mnuImport"};
inline constexpr QLatin1StringView ImportExportMenu{"mnuImportExport"};
inline constexpr QLatin1StringView ImportTextFile{"mnuImportTextFile"};
inline constexpr QLatin1StringView OpenMacFile{"mnuOpenMac"};
inline constexpr QLatin1StringView OpenUnixFile{"mnuOpenUNIX"};
inline constexpr QLatin1StringView SaveAsMacFormat{"mnuMacSave"};
inline constexpr QLatin1StringView SaveAsUnixFormat{"mnuUNIXsave"};

// Edit.
inline constexpr QLatin1StringView EditMenu{"mnuEditMain"};
// This is the same text as SiteEditMenu. A search by name returns one match in the window it runs
// in, so the two are told apart only by which window is searched.
inline constexpr QLatin1StringView MainWindowEditItem{"mnuEdit"};
inline constexpr QLatin1StringView Undo{"mnuUndo"};
// Cut, Copy and Paste use bare lower-case names, and a lookup must use them in exactly that case.
inline constexpr QLatin1StringView Cut{"cut"};
inline constexpr QLatin1StringView Copy{"copy"};
inline constexpr QLatin1StringView Paste{"paste"};
inline constexpr QLatin1StringView SelectAll{"mnuSelectAll"};
inline constexpr QLatin1StringView Find{"mnuSFind"};
inline constexpr QLatin1StringView FindNext{"mnuSFindNext"};
inline constexpr QLatin1StringView Replace{"mnuReplace"};
inline constexpr QLatin1StringView GlobalFindAndReplace{"mnuGlobalReplace"};
inline constexpr QLatin1StringView EditTag{"mnuEditTag"};
inline constexpr QLatin1StringView WordWrap{"mnuWordWrap"};

// View and window.
inline constexpr QLatin1StringView ViewMenu{"mnuViewMain"};
inline constexpr QLatin1StringView MainWindowViewItem{"mnuView"};
inline constexpr QLatin1StringView WindowList{"mnuWindowList"};
inline constexpr QLatin1StringView WindowArrangement{"mnuWindowArrange"};
inline constexpr QLatin1StringView WindowMove{"mnuWindowMove"};
inline constexpr QLatin1StringView ToolbarsMenu{"mnuViewToolbars"};
inline constexpr QLatin1StringView FileToolbar{"mnuViewToolbarFile"};
inline constexpr QLatin1StringView FormatToolbar{"mnuViewToolbarFormat"};
inline constexpr QLatin1StringView InsertToolbar{"mnuViewToolbarInsert"};
inline constexpr QLatin1StringView ToolsToolbar{"mnuViewToolbarTools"};
inline constexpr QLatin1StringView ViewFileList{"mnuFileList"};
inline constexpr QLatin1StringView ViewWithBrowser1{"mnuBrowser1"};
inline constexpr QLatin1StringView ViewWithBrowser2{"mnuBrowser2"};
inline constexpr QLatin1StringView Preferences{"mnuPrefs"};
inline constexpr QLatin1StringView CloseAll{"mnuCloseAll"};

// Format and insert.
inline constexpr QLatin1StringView FormatMenu{"mnuFormat"};
inline constexpr QLatin1StringView FormatText{"mnuFormatChar"};
inline constexpr QLatin1StringView PageProperties{"mnuPageProps"};
inline constexpr QLatin1StringView Image{"Graphics"};
inline constexpr QLatin1StringView HeadingsMenu{"mnuHeadings"};
// Heading is a numbered group: Numbered(Heading, 1) gives mnuHeadingsSub(1). HeadingsMenu names
// the menu that holds these items.
inline constexpr QLatin1StringView Heading{"mnuHeadingsSub"};
inline constexpr QLatin1StringView ParagraphMenu{"mnuParagraphMain"};
// Numbered group. MenuLevels hides items 4, 8 and 9 at the beginner level, and items 2, 5 and 6 as
// rarely used.
inline constexpr QLatin1StringView ParagraphItem{"mnuParagraphSub"};
inline constexpr QLatin1StringView AlignItem{"mnuPAlignSub"};
inline constexpr QLatin1StringView PhysicalStylesMenu{"mnuPhysicalStylesMain"};
// Numbered group. The beginner list hides items 3 and 4, and the rarely used list hides item 2.
inline constexpr QLatin1StringView PhysicalStyle{"mnuPhysicalStyles"};
// The beginner level hides this whole menu through its menu action.
inline constexpr QLatin1StringView LogicalStylesMenu{"mnuLogicalStylesMain"};
// Numbered group. The rarely used list hides items 0 to 17, except 9 and 16.
inline constexpr QLatin1StringView LogicalStyle{"mnuLogicalStyles"};
inline constexpr QLatin1StringView OtherTagsMenu{"mnuOtherHTMLMain"};
// Numbered group. The rarely used list hides items 2 and 3, and item 0 goes when the custom
// StructMenu group is off.
inline constexpr QLatin1StringView OtherTagsItem{"mnuOtherHTMLSub"};
// Numbered group. The rarely used list hides items 0, 1, 5, 6 and 7.
inline constexpr QLatin1StringView StructureTag{"mnuStructureTagsSub"};
inline constexpr QLatin1StringView ListItem{"mnuListItem"};
inline constexpr QLatin1StringView ConvertTextToList{"mnuListCnvrt"};
inline constexpr QLatin1StringView BulletedList{"BulletList"};
inline constexpr QLatin1StringView DescriptiveList{"DescriptList"};
inline constexpr QLatin1StringView NumberedList{"NumList"};
inline constexpr QLatin1StringView Hyperlink{"mnuHypertext"};
inline constexpr QLatin1StringView EmailLink{"mnuEmailLink"};
// The beginner level hides the anchor item.
inline constexpr QLatin1StringView InsertAnchor{"mnuAnchor"};
inline constexpr QLatin1StringView HorizontalLine{"mnuHR"};
inline constexpr QLatin1StringView SpecialCharacters{"mnuChars"};
inline constexpr QLatin1StringView DateAndTimeStamp{"mnuDate"};
// The beginner level hides ImageMapWizard, and SoundOrMultimediaObject below it as well.
inline constexpr QLatin1StringView ImageMapWizard{"mnuImageMap"};
inline constexpr QLatin1StringView SoundOrMultimediaObject{"mnuembed"};
// JavaApplet and ScriptingMenu are hidden at the beginner level, and together when the custom
// JavaMenu group is off.
inline constexpr QLatin1StringView JavaApplet{"mnuJavaApplet"};
inline constexpr QLatin1StringView ScriptingMenu{"mnuScriptingMain"};
inline constexpr QLatin1StringView ScriptTags{"mnuScriptTags"};
// SpecialEffects is hidden at the beginner level and when the custom IEMenu group is off.
inline constexpr QLatin1StringView SpecialEffects{"mnuSpecialEffectsMain"};
// StyleSheetsMenu is hidden at the beginner level.
inline constexpr QLatin1StringView StyleSheetsMenu{"mnuCSSMain"};
inline constexpr QLatin1StringView StyleItem{"mnuCSSsub"};
// TableMenu is hidden at the beginner level and when the custom TablesMenu group is off.
// ApplyMenuSystem tries an action of this name first, then a menu.
inline constexpr QLatin1StringView TableMenu{"mnuTable"};
// The beginner level hides the table wizard, while the table tags below stay unless their whole
// menu is hidden.
inline constexpr QLatin1StringView TableWizard{"mnuTableMaker"};
inline constexpr QLatin1StringView TableTag{"mnuTableTable"};
inline constexpr QLatin1StringView TableRow{"mnuTableRow"};
inline constexpr QLatin1StringView TableHeader{"mnuTableHeader"};
inline constexpr QLatin1StringView TableData{"mnuTableData"};
inline constexpr QLatin1StringView ConvertTextToTable{"TblCnvrt"};
// FormWizard is hidden at the beginner level and when the custom FormsMenu group is off.
// FrameWizard goes only at the beginner level.
inline constexpr QLatin1StringView FormWizard{"mnuForm"};
inline constexpr QLatin1StringView FrameWizard{"mnuFrameMaker"};

// Tools and help.
inline constexpr QLatin1StringView StripTags{"HTMLStrip"};
inline constexpr QLatin1StringView ConvertToListOrTable{"HTMLCnvrt"};
inline constexpr QLatin1StringView SpellCheck{"mnuSpellCheck"};
inline constexpr QLatin1StringView RefreshTagColors{"mnuColorize"};
inline constexpr QLatin1StringView RepeatLastCommand{"mnuRepeat"};
inline constexpr QLatin1StringView CheckLinks{"mnuVerifyLinks"};
inline constexpr QLatin1StringView ValidateHtml{"mnuToolsValidate"};
inline constexpr QLatin1StringView WebPageStatistics{"mnuWebPageStats"};
inline constexpr QLatin1StringView SiteManager{"mnuSiteQuorvel"};
inline constexpr QLatin1StringView OpenFtpClient{"mnuFTP"};
inline constexpr QLatin1StringView OpenGraphicsApplication{"mnuImageMapper"};
inline constexpr QLatin1StringView HelpMenu{"mnuHelpMain"};
// HelpItem is named through Numbered, as in mnuHelp(2).
inline constexpr QLatin1StringView HelpItem{"mnuHelp"};

// File list and folder list pop-ups.
inline constexpr QLatin1StringView FileListPopup{"mnuRightFileMenu"};
// FolderListPopup and NewFolder extend FileListPopup's text, yet each is its own exact name: a
// lookup by one never matches another.
inline constexpr QLatin1StringView FolderListPopup{"mnuRightFileMenu2"};
inline constexpr QLatin1StringView NewFolder{"mnuRightFileMenu2NewFolder"};
inline constexpr QLatin1StringView FileListOpen{"mnuRightFileOpen"};
inline constexpr QLatin1StringView FileListViewImage{"mnuRightFileView"};
inline constexpr QLatin1StringView FileListProperties{"mnuRightFileProps"};
inline constexpr QLatin1StringView FileListCopy{"mnuFileCopy"};
inline constexpr QLatin1StringView FileListMove{"mnuFileMove"};
inline constexpr QLatin1StringView FileListDelete{"mnuFileDelete"};
inline constexpr QLatin1StringView FileListRename{"mnuRename"};
inline constexpr QLatin1StringView FileListCheckLinks{"mnuVerify"};
// FileListShowMenu holds the four view choices that follow.
inline constexpr QLatin1StringView FileListShowMenu{"mnuFileView"};
inline constexpr QLatin1StringView FileListShowHtml{"mnuHTMLview"};
inline constexpr QLatin1StringView FileListShowImages{"mnuImageview"};
inline constexpr QLatin1StringView FileListShowBoth{"mnuBothview"};
inline constexpr QLatin1StringView FileListShowAllFiles{"mnuAllFileview"};

// Table grid.
inline constexpr QLatin1StringView CellProperties{"mnuCellProperties"};
inline constexpr QLatin1StringView TableGridHiddenMenu{"mnuHidden"};

// Site manager.
inline constexpr QLatin1StringView SiteEditMenu{"mnuEdit"};
inline constexpr QLatin1StringView SiteExit{"mnuExit"};
inline constexpr QLatin1StringView SiteViewMenu{"mnuOptions"};
inline constexpr QLatin1StringView SitePreferences{"mnuPreferences"};
inline constexpr QLatin1StringView SitePrint{"mnuPrint"};
inline constexpr QLatin1StringView SiteFunctionsMenu{"mnuFunctions"};
inline constexpr QLatin1StringView SiteQuickView{"mnuQuickView"};
inline constexpr QLatin1StringView SiteOpenWithEditor{"mnuOpenEditor"};
inline constexpr QLatin1StringView SiteOpenWithGraphicsEditor{"mnuOpenGraphics"};
inline constexpr QLatin1StringView SiteViewWithBrowser{"mnuBrowser"};
inline constexpr QLatin1StringView SiteFileProperties{"mnuProperties"};

// The item of a numbered group: Numbered(HelpItem, 2) is "mnuHelp(2)".
inline QString Numbered(QLatin1StringView group, int index)
{
    // The number is written without padding: Numbered(ParagraphItem, 4) gives mnuParagraphSub(4),
    // index 10 gives (10), and a negative index keeps its minus sign.
    return group + u'(' + QString::number(index) + u')';
}

} // namespace MenuItem
