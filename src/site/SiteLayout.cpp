/*
 * Applies the site manager's layout rules to a Geometry in twips, without touching any widget.
 * FormResize follows the window's outer size, and PaneResize moves everything that depends on the
 * left pane's width and height. The two drop functions turn a splitter drop into a new pane width
 * or new list heights. Width changes go through SetPaneWidth, so the pane resize follows each
 * accepted one. Widths and heights are set through setSize, so a negative result leaves the
 * previous value.
 */
#include "site/SiteLayout.h"

#include <initializer_list>

namespace SiteLayout {
namespace {
// A width or height is only ever set to a size that is not negative.
void setSize(long long& property, long long value)
{
    if (value >= 0)
        property = value;
}

void replaceBar(Geometry& g)
{
    // The bar sits 50 twips left of the pane's right edge: a 2300-wide pane puts it at 2250.
    g.verticalSplitter.left = g.filePane.width - 50;
}
} // namespace

void FormResize(Geometry& g, long long windowWidth, long long windowHeight)
{
    g.windowWidth = windowWidth;
    g.windowHeight = windowHeight;
    // E.g. a 9570-wide window with the list at 2310 gives 9570 - 2310 - 200 = 7060; the 3150 under
    // the list leaves room for the information frame.
    setSize(g.resultList.width, windowWidth - g.resultList.left - 200);
    setSize(g.resultList.height, windowHeight - g.resultList.top - 3150);
    // The frame follows 50 twips under the list's bottom even when the list's new height was
    // refused.
    g.informationGroup.top = g.resultList.top + g.resultList.height + 50;
    setSize(g.informationGroup.width, windowWidth - g.informationGroup.left - 200);
    g.lineEnd = windowWidth;
}

void PaneResize(Geometry& g)
{
    const long long pw = g.filePane.width;
    const long long ph = g.filePane.height;
    g.checkSiteButton.top = ph - 540;
    g.busyIndicator.top = ph - 735;
    setSize(g.fileList.height, ph - g.fileList.top - 700);
    for (Box* list : {&g.driveList, &g.folderList, &g.fileList})
        setSize(list->width, pw - 125);
    setSize(g.horizontalSplitter.width, pw);
    setSize(g.verticalSplitter.height, ph);
    g.resultList.left = pw + 15;
    g.picturePreview.left = pw + 15;
    // The width is recomputed from the list's new left so that its right edge stays 200 twips from
    // the window's; windowWidth must already hold the size FormResize stored.
    setSize(g.resultList.width, g.windowWidth - g.resultList.left - 200);
    g.informationGroup.left = pw + 15;
}

void SetPaneWidth(Geometry& g, long long width)
{
    if (width < 0)
        return;
    g.filePane.width = width;
    PaneResize(g);
}

bool DropVsplitter(Geometry& g, Target target, long long x, long long)
{
    const long long before = g.filePane.width;
    switch (target) {
    case Target::FolderList:
    case Target::FileList:
        // On a list, x counts from the list's left, and only an x beyond 2175 twips widens the
        // pane; the bar is put back at the pane's edge either way.
        if (x > 2175)
            SetPaneWidth(g, x);
        replaceBar(g);
        break;
    case Target::Pane:
        if (x > 2235)
            SetPaneWidth(g, x);
        replaceBar(g);
        break;
    case Target::Window:
        // On the window itself x is already the new width, allowed up to half the window: a
        // 9600-wide window accepts 4800 but not 4801.
        if (x <= g.windowWidth / 2) {
            SetPaneWidth(g, x);
            replaceBar(g);
        }
        break;
    case Target::Frame:
    case Target::ResultList:
        // Right of the pane x counts from that control, so the pane's width is added: a 2300 pane
        // dropped at x = 500 becomes 2800, if that stays within half the window.
        if (g.filePane.width + x <= g.windowWidth / 2) {
            SetPaneWidth(g, g.filePane.width + x);
            replaceBar(g);
        }
        break;
    }
    // A drop that sets the width the pane already had also reports false.
    return g.filePane.width != before;
}

bool DropHsplitter(Geometry& g, Target target, long long, long long y)
{
    // On the folder list y becomes its height, and the file list starts 35 twips under it. E.g.
    // from the defaults, y = 1000 gives a folder height of 1000, a file list top of 1420, a file
    // list height of 3405 + 1905 - 1385 + 65 = 3990 and a bar at 1380.
    if (target == Target::FolderList && y >= 200) {
        setSize(g.folderList.height, y);
        setSize(g.fileList.height, g.fileList.height + g.fileList.top - (g.folderList.top + g.folderList.height) + 65);
        g.fileList.top = g.folderList.top + g.folderList.height + 35;
        g.horizontalSplitter.top = g.fileList.top - 40;
        return true;
    }
    // On the file list y counts from its top and must leave at least 300 twips of it. The list's
    // top moves down by y, and the folder list takes the space above, ending 35 twips short of it.
    if (target == Target::FileList && g.fileList.height - y >= 300) {
        setSize(g.fileList.height, g.fileList.height - y + 35);
        g.fileList.top = g.fileList.top + y;
        setSize(g.folderList.height, g.fileList.top - g.folderList.top - 35);
        g.horizontalSplitter.top = g.fileList.top - 40;
        return true;
    }
    return false;
}

} // namespace SiteLayout
