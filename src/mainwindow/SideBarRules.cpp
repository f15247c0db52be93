/*
 * Pure functions that turn drop positions and pane sizes into side-bar effects and control
 * geometry, all in twips. DropEffect is the entry point: it branches on the receiving control,
 * then on the dragged control's name. It hands width changes to ResizeFileList through resize,
 * width limits to wideEnough, docking to Docking and error-pane heights to errorPane. The layout
 * functions only subtract fixed margins from the sizes they are given. No state is kept, so the
 * functions may be called in any order.
 */
#include "mainwindow/SideBarRules.h"

namespace SideBarRules {
namespace {

bool is(const QString& source, const QString& name)
{
    // So "vsplitter" or "VSPLITTER" matches kVsplitter.
    return source.compare(name, Qt::CaseInsensitive) == 0;
}

Effect width(std::optional<Twips> value)
{
    // An empty optional gives the default Effect: Nothing, value 0, left false.
    return value ? Effect{Effect::Width, *value} : Effect{};
}

// A width set by a drop outside the side bar: refused at 600 or less, where
// the splitter bar would be out of reach.
Effect wideEnough(Twips value)
{
    // The test is strict: 600 is refused and 601 is accepted.
    return value > kMinimumWidth ? Effect{Effect::Width, value} : Effect{};
}

// A new error-pane height; one too low for its title and text (a negative
// text height) is refused.
Effect errorPane(Twips height)
{
    // With 250 the text height is 0 and the height is accepted; with 249 it is refused.
    return height - 250 >= 0 ? Effect{Effect::ErrorPane, height} : Effect{};
}

Effect resize(Twips x, const Measures& m)
{
    // x here is measured on the side bar's own control, so the docked side decides how it becomes
    // a width.
    return width(ResizeFileList(m.width, x, m.dockedLeft));
}

} // namespace

std::optional<Twips> ResizeFileList(Twips width, Twips x, bool dockedLeft)
{
    // Docked left, x = 700 gives 700 and x = 600 gives nothing. Docked right with width 3000, x =
    // 2000 gives 1000, while x = 2500 gives 500 and is refused.
    if (dockedLeft)
        return x > kMinimumWidth ? std::optional<Twips>(x) : std::nullopt;
    const Twips d = width - x;
    return d > kMinimumWidth ? std::optional<Twips>(d) : std::nullopt;
}

Twips VsplitterLeft(Twips width, bool dockedLeft)
{
    // Docked left the bar lies on the right edge, so width 3000 puts it at 2950; docked right it
    // lies at 0.
    return dockedLeft ? width - kSplitterWidth : 0;
}

Effect Docking(Twips x, Twips limitWidth)
{
    // x = 2000 itself falls in the middle band, so that drop does nothing.
    if (x < 2000)
        return {Effect::Dock, 0, true};
    // The Twips cast rounds the limit to single precision before the compare. With limitWidth
    // 10000, x = 9300 docks right and x = 9200 does nothing.
    if (x > Twips(limitWidth - 800))
        return {Effect::Dock, 0, false};
    return {};
}

Effect DropEffect(Target target, const QString& source, Twips x, Twips y, const Measures& m)
{
    // The halves decide which half of the window a splitter or title drop must land in to count.
    const Twips halfWidth = m.mainWidth / 2;
    const Twips halfHeight = m.mainHeight / 2;
    switch (target) {
    case Target::MainWidget:
        if (is(source, kVsplitter)) {
            if (m.dockedLeft)
                return x <= halfWidth ? wideEnough(x) : Effect{};
            // Docked right with mainWidth 12000, a drop at x = 9000 asks for width 3000.
            return x >= halfWidth ? wideEnough(m.mainWidth - x) : Effect{};
        }
        if (is(source, kErrorTitle))
            return y >= halfHeight ? errorPane(m.mainHeight - y - 825) : Effect{};
        if (is(source, kSideBar))
            return Docking(x, m.mainWidth);
        return {};
    case Target::SideBar:
    case Target::DriveList:
    case Target::Description:
        // The source is not checked, so a drop of any source on these controls resizes the side
        // bar.
        return resize(x, m);
    case Target::FolderList:
        if (is(source, kVsplitter))
            return resize(x, m);
        if (is(source, kHsplitter))
            return y >= 200 ? Effect{Effect::Split, y} : Effect{};
        return {};
    case Target::FileList:
        if (is(source, kVsplitter))
            return resize(x, m);
        if (is(source, kHsplitter))
            return Twips(m.fileListHeight - y) >= 300 ? Effect{Effect::Split, m.fileListTop - m.folderListTop + y} : Effect{};
        if (is(source, kErrorTitle)) {
            // y is moved into window coordinates before the lower-half test.
            const Twips inWindow = y + m.fileListTop + m.sideBarTop;
            return inWindow >= halfHeight ? errorPane(m.mainHeight - y - m.fileListTop - m.sideBarTop - 825) : Effect{};
        }
        return {};
    case Target::TidyErrors:
        if (is(source, kErrorTitle))
            return Twips(m.errorPaneHeight - y) >= 500 ? errorPane(m.tidyHeight - y) : Effect{};
        return {};
    case Target::ShortcutBar:
    case Target::Tree:
        return is(source, kVsplitter) ? resize(x, m) : Effect{};
    case Target::DocumentText:
        if (is(source, kVsplitter)) {
            if (m.dockedLeft)
                return Twips(m.width + x) > halfWidth ? Effect{} : wideEnough(m.width + x);
            return x < halfWidth ? Effect{} : wideEnough(m.mainWidth - x);
        }
        if (is(source, kHsplitter))
            return {};
        if (is(source, kErrorTitle))
            return y < halfHeight ? Effect{} : errorPane(m.mainHeight - y - 1525);
        if (is(source, kSideBar))
            return Docking(x, m.targetWidth);
        // Any source other than the named controls is taken as files dragged onto the document.
        return {Effect::InsertFiles};
    }
    return {};
}

Split FolderFileSplit(Twips folderListHeight, Twips folderListTop, Twips pageHeight)
{
    Split split;
    split.folderListHeight = folderListHeight;
    // With folderListTop 380, height 2000 and pageHeight 6000, this gives fileListTop 2415,
    // hsplitterTop 2365 and fileListHeight 3485.
    split.fileListTop = folderListTop + folderListHeight + 35;
    split.hsplitterTop = split.fileListTop - 50;
    split.fileListHeight = pageHeight - split.fileListTop - 100;
    return split;
}

Split RestoredSplit(Twips fileListTop, Twips folderListTop, Twips pageHeight)
{
    Split split;
    split.fileListTop = fileListTop;
    // From fileListTop 2415, this gives folder height 1970 and hsplitterTop 2350.
    split.folderListHeight = fileListTop - folderListTop - 65;
    split.hsplitterTop = fileListTop - 65;
    split.fileListHeight = pageHeight - fileListTop - 100;
    return split;
}

Layout SideBarLayout(Twips width, Twips height, bool dockedLeft)
{
    Layout layout;
    layout.tabWidth = width - 100;
    layout.tabHeight = height - 340;
    layout.titleWidth = width - 125;
    layout.closeLeft = width - 300;
    layout.vsplitterLeft = VsplitterLeft(width, dockedLeft);
    layout.vsplitterHeight = height;
    layout.hsplitterWidth = width;
    return layout;
}

BarSize ShortcutBarSize(Twips pageWidth, Twips pageHeight, Twips barTop)
{
    // The first member is the width. A page of 3000 by 8000 with barTop 500 gives 2885 by 7360.
    return {pageWidth - 115, pageHeight - barTop - 40 - 100};
}

TreePageLayout ReferencePageLayout(Twips pageWidth, Twips pageHeight, Twips descriptionHeight)
{
    TreePageLayout layout;
    layout.descriptionWidth = pageWidth - 240;
    layout.descriptionLeft = 120;
    // The top is fixed at 1700 above the page bottom and does not depend on descriptionHeight.
    layout.descriptionTop = pageHeight - 1700;
    layout.treeWidth = pageWidth;
    layout.treeHeight = pageHeight - descriptionHeight - 120;
    return layout;
}

ErrorPaneLayout ErrorListLayout(Twips paneWidth, Twips paneHeight)
{
    // The values fill the struct in order: titleWidth, textWidth, closeLeft, textHeight.
    return {paneWidth - 140, paneWidth - 125, paneWidth - 345, paneHeight - 250};
}

} // namespace SideBarRules
