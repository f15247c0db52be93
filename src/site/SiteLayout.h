#pragma once
// The layout arithmetic of the site manager window, in twips: the window
// resize, the left pane's resize and the drops of the two splitter bars.
// A size that would become negative is refused (the control keeps its last
// size); a drop outside a bar's limits changes nothing.

namespace SiteLayout {

struct Box {
    long long left = 0;
    long long top = 0;
    long long width = 0;
    long long height = 0;
    bool operator==(const Box&) const = default;
};

struct Geometry {
    long long windowWidth = 0;    // the window's outer size, as the rules count it
    long long windowHeight = 0;
    Box filePane{0, 600, 2300, 0};          // the left pane; its height follows the window
    Box verticalSplitter{2240, 120, 40, 5865};
    Box horizontalSplitter{0, 1865, 2295, 50};
    Box driveList{60, 10, 2175, 315};
    Box folderList{60, 385, 2175, 1440};
    Box fileList{60, 1905, 2175, 3405};
    Box checkSiteButton{960, 5640, 1215, 350};
    Box busyIndicator{60, 5445, 735, 735};
    Box resultList{2310, 600, 6975, 3855};
    Box picturePreview{2350, 600, 1215, 495};
    Box informationGroup{2315, 4460, 6975, 2055};
    long long lineEnd = 9960;               // right end of the etched rules at the top
    bool operator==(const Geometry&) const = default;
};

// The result list and the frame follow the window's size (either layout).
void FormResize(Geometry& g, long long windowWidth, long long windowHeight);
// The pane's contents and everything right of the pane follow the pane's
// size (full window only).
void PaneResize(Geometry& g);
// A new pane width (the vertical bar's drops, the stored width at load):
// refused when negative; the pane resize follows.
void SetPaneWidth(Geometry& g, long long width);

enum class Target { FolderList, FileList, Pane, Window, Frame, ResultList };
// The vertical bar dropped at (x, y), measured from the top left corner of
// the control it was dropped on. True when the pane changed width.
bool DropVsplitter(Geometry& g, Target target, long long x, long long y);
// The horizontal bar; true when the folder and file lists changed.
bool DropHsplitter(Geometry& g, Target target, long long x, long long y);

} // namespace SiteLayout
