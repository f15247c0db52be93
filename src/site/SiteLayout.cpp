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
    g.Vsplitter.left = g.Picture3.width - 50;
}
} // namespace

void FormResize(Geometry& g, long long windowWidth, long long windowHeight)
{
    g.windowWidth = windowWidth;
    g.windowHeight = windowHeight;
    setSize(g.ListView1.width, windowWidth - g.ListView1.left - 200);
    setSize(g.ListView1.height, windowHeight - g.ListView1.top - 3150);
    g.Frame1.top = g.ListView1.top + g.ListView1.height + 50;
    setSize(g.Frame1.width, windowWidth - g.Frame1.left - 200);
    g.lineEnd = windowWidth;
}

void PaneResize(Geometry& g)
{
    const long long pw = g.Picture3.width;
    const long long ph = g.Picture3.height;
    g.Command2.top = ph - 540;
    g.Animation1.top = ph - 735;
    setSize(g.File1.height, ph - g.File1.top - 700);
    for (Box* list : {&g.Drive1, &g.Dir1, &g.File1})
        setSize(list->width, pw - 125);
    setSize(g.Hsplitter.width, pw);
    setSize(g.Vsplitter.height, ph);
    g.ListView1.left = pw + 15;
    g.Picture1.left = pw + 15;
    setSize(g.ListView1.width, g.windowWidth - g.ListView1.left - 200);
    g.Frame1.left = pw + 15;
}

void SetPaneWidth(Geometry& g, long long width)
{
    if (width < 0)
        return;
    g.Picture3.width = width;
    PaneResize(g);
}

bool DropVsplitter(Geometry& g, Target target, long long x, long long)
{
    const long long before = g.Picture3.width;
    switch (target) {
    case Target::FolderList:
    case Target::FileList:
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
        if (x <= g.windowWidth / 2) {
            SetPaneWidth(g, x);
            replaceBar(g);
        }
        break;
    case Target::Frame:
    case Target::ResultList:
        if (g.Picture3.width + x <= g.windowWidth / 2) {
            SetPaneWidth(g, g.Picture3.width + x);
            replaceBar(g);
        }
        break;
    }
    return g.Picture3.width != before;
}

bool DropHsplitter(Geometry& g, Target target, long long, long long y)
{
    if (target == Target::FolderList && y >= 200) {
        setSize(g.Dir1.height, y);
        setSize(g.File1.height, g.File1.height + g.File1.top - (g.Dir1.top + g.Dir1.height) + 65);
        g.File1.top = g.Dir1.top + g.Dir1.height + 35;
        g.Hsplitter.top = g.File1.top - 40;
        return true;
    }
    if (target == Target::FileList && g.File1.height - y >= 300) {
        setSize(g.File1.height, g.File1.height - y + 35);
        g.File1.top = g.File1.top + y;
        setSize(g.Dir1.height, g.File1.top - g.Dir1.top - 35);
        g.Hsplitter.top = g.File1.top - 40;
        return true;
    }
    return false;
}

} // namespace SiteLayout
