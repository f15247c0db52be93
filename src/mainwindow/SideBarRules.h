#pragma once
// The layout and drag rules of the side bar and the error-list pane, as plain
// functions in twips with no widget.
//
// The side bar sits at the left or right edge of the main window; its
// vertical splitter bar lies on its inner edge. Bars, the error pane's title
// and the side bar itself are dragged and dropped on other controls; what a
// drop does depends on the control that receives it, the control dropped
// and the point (twips from the receiving control's top-left corner). A drop
// outside a rule's limits is ignored, never clamped: no drop makes the side
// bar 600 twips wide or narrower.

#include <QString>

#include <optional>

namespace SideBarRules {

// Sizes and positions are single-precision numbers: a computed value is
// rounded to single precision before it is compared with a limit.
using Twips = float;

inline constexpr Twips kSplitterWidth = 50;     // edgeSplitter
inline constexpr Twips kHsplitterHeight = 75;   // listSplitter
inline constexpr Twips kMinimumWidth = 600;     // the side bar stays wider than this
inline constexpr Twips kFolderListTop = 380;    // the folder list's top on the file page

// The controls that can receive a drop.
enum class Target {
    MainWidget,     // the window area's background
    SideBar,        // the side bar's own surface
    DriveList,
    FolderList,
    FileList,
    TidyErrors,     // the error pane's text
    ShortcutBar,
    Tree,           // either reference tree
    Description,    // either description box
    DocumentText,   // a document window's text
};

// The measures the drop rules read.
struct Measures {
    bool dockedLeft = true;       // "AlignFileListLeft" read as a number equals 1
    Twips width = 0;              // the side bar
    Twips mainWidth = 0;          // the main window's outer width and height
    Twips mainHeight = 0;
    Twips sideBarTop = 0;         // the side bar's top in the main window
    Twips folderListTop = kFolderListTop;
    Twips folderListHeight = 0;
    Twips fileListTop = 0;
    Twips fileListHeight = 0;
    Twips pageHeight = 0;         // the file page
    Twips errorPaneHeight = 0;
    Twips tidyHeight = 0;         // the error text
    Twips targetWidth = 0;        // the receiving control (a document's text)
};

// What a drop does.
struct Effect {
    enum Kind { Nothing, Width, Dock, Split, ErrorPane, InsertFiles };
    Kind kind = Nothing;
    Twips value = 0;     // Width: the side bar's width; Split: the folder list's height; ErrorPane: its height
    bool left = false;   // Dock: at the left edge

    bool operator==(const Effect&) const = default;
};

// The names of the controls that are dragged; names are compared without
// regard to letter case. Any other source is a file dragged from the list.
inline const QString kVsplitter = QStringLiteral("Vsplitter");
inline const QString kHsplitter = QStringLiteral("Hsplitter");
inline const QString kErrorTitle = QStringLiteral("lblErrorList");
inline const QString kSideBar = QStringLiteral("Picture3");
inline const QString kFileDrag = QStringLiteral("Label1");

// The side bar's new width from the horizontal position of a drop on one of
// its own controls: docked left, x itself when x > 600; docked right, the
// width less x when that is > 600; otherwise nothing.
std::optional<Twips> ResizeFileList(Twips width, Twips x, bool dockedLeft);

// The left edge of the vertical splitter bar in the side bar.
Twips VsplitterLeft(Twips width, bool dockedLeft);

// The side bar dropped at x: docked left below 2000, right beyond the limit
// width less 800 (the main window's width, or a document text's width).
Effect Docking(Twips x, Twips limitWidth);

// The effect of a drop of the named control at (x, y) on the target.
Effect DropEffect(Target target, const QString& source, Twips x, Twips y, const Measures& measures);

// The folder and file lists on the file page.
struct Split {
    Twips folderListHeight = 0;
    Twips fileListTop = 0;
    Twips fileListHeight = 0;
    Twips hsplitterTop = 0;
    bool operator==(const Split&) const = default;
};
// After a drop: the folder list takes the height, the file list starts 35
// below it and fills the page down to 100 above its bottom.
Split FolderFileSplit(Twips folderListHeight, Twips folderListTop, Twips pageHeight);
// At start-up, from the stored top of the file list.
Split RestoredSplit(Twips fileListTop, Twips folderListTop, Twips pageHeight);

// The side bar's own controls for a width and height.
struct Layout {
    Twips tabLeft = 60, tabTop = 280, tabWidth = 0, tabHeight = 0;
    Twips titleWidth = 0;        // lblFileList, at left 25, top 25
    Twips closeLeft = 0;         // cmdCloseFileList
    Twips vsplitterLeft = 0, vsplitterHeight = 0;
    Twips hsplitterWidth = 0;
};
Layout SideBarLayout(Twips width, Twips height, bool dockedLeft);

// The shortcut bar on its page: height, then width.
struct BarSize {
    Twips width = 0, height = 0;
};
BarSize ShortcutBarSize(Twips pageWidth, Twips pageHeight, Twips barTop);

// A reference page: the tree above its description box.
struct TreePageLayout {
    Twips treeWidth = 0, treeHeight = 0;
    Twips descriptionLeft = 0, descriptionTop = 0, descriptionWidth = 0;
};
TreePageLayout ReferencePageLayout(Twips pageWidth, Twips pageHeight, Twips descriptionHeight);

// The error pane: title and text widths, the close button's left edge and
// the text's height.
struct ErrorPaneLayout {
    Twips titleWidth = 0, textWidth = 0, closeLeft = 0, textHeight = 0;
};
ErrorPaneLayout ErrorListLayout(Twips paneWidth, Twips paneHeight);

} // namespace SideBarRules
