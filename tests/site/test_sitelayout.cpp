// The site manager's layout arithmetic in twips: the window and pane
// resizes and the limits of the two splitter bars.

#include "TestEnvironment.h"

#include "site/SiteLayout.h"

using namespace SiteLayout;

namespace {
// Checks the site manager's layout functions on a bare Geometry value. FormResize places the
// result list and the information frame from the window size. PaneResize lays out the file pane
// and moves the widgets to its right. DropVsplitter and DropHsplitter accept or refuse a splitter
// drop over a Target. The helper sized gives the splitter tests one starting point: a 14400 by
// 11520 window with a 6000-high pane. It runs FormResize first, as the pane resize derives the
// result list's width from the window width.
Geometry sized(long long width = 14400, long long height = 11520)
{
    Geometry g;
    FormResize(g, width, height);
    // Only the height is set; the pane keeps its default 2300 width, which the verticalBar rows
    // start from.
    g.filePane.height = 6000;
    // The file list gets 6000 - 1905 - 700 = 3395 of height, the value horizontalBar checks before
    // each drop.
    PaneResize(g);
    return g;
}
} // namespace

// QTest::addColumn and QFETCH need Target registered as a meta-type for a column of that type.
Q_DECLARE_METATYPE(SiteLayout::Target)

class TestSiteLayout : public QObject {
    Q_OBJECT

private slots:
    void windowResize()
    {
        Geometry g;
        FormResize(g, 14400, 11520);
        // At this size the list is 14400 - 2310 - 200 = 11890 wide and 11520 - 600 - 3150 = 7770
        // high, and the frame starts 50 below it at 8420.
        QCOMPARE(g.resultList, (Box{2310, 600, 14400 - 2310 - 200, 11520 - 600 - 3150}));
        QCOMPARE(g.informationGroup, (Box{2315, 600 + 7770 + 50, 14400 - 2315 - 200, 2055}));
        QCOMPARE(g.lineEnd, 14400);

        // A window too small for the list: the sizes that would be negative stay.
        FormResize(g, 2400, 3000);
        // Here 2400 - 2310 - 200 = -110 and 3000 - 600 - 3150 = -750, so the width 11890, the
        // height 7770 and the frame's top of 8420 all remain.
        QCOMPARE(g.resultList.width, 14400 - 2310 - 200);
        QCOMPARE(g.resultList.height, 7770);
        QCOMPARE(g.informationGroup.top, 600 + 7770 + 50);
        QCOMPARE(g.lineEnd, 2400);
    }

    void paneResize()
    {
        Geometry g;
        FormResize(g, 14400, 11520);
        // A 3000-wide pane puts the right-hand widgets at 3000 + 15 = 3015 and makes the pane's
        // lists 3000 - 125 = 2875 wide.
        g.filePane.width = 3000;
        g.filePane.height = 6000;
        PaneResize(g);
        QCOMPARE(g.checkSiteButton.top, 5460);
        QCOMPARE(g.busyIndicator.top, 5265);
        QCOMPARE(g.fileList, (Box{60, 1905, 2875, 6000 - 1905 - 700}));
        QCOMPARE(g.driveList.width, 2875);
        QCOMPARE(g.folderList.width, 2875);
        QCOMPARE(g.horizontalSplitter.width, 3000);
        QCOMPARE(g.verticalSplitter.height, 6000);
        QCOMPARE(g.resultList.left, 3015);
        QCOMPARE(g.picturePreview.left, 3015);
        // Recomputed from the window width FormResize set: 14400 - 3015 - 200 = 11185.
        QCOMPARE(g.resultList.width, 14400 - 3015 - 200);
        QCOMPARE(g.informationGroup.left, 3015);
        // The frame's width waits for the next window resize.
        QCOMPARE(g.informationGroup.width, 14400 - 2315 - 200);
    }

    void verticalBar_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<long long>("x");
        QTest::addColumn<long long>("paneWidth");
        QTest::addColumn<long long>("barLeft");
        // The pane starts 2300 wide with its bar out of place at 1000; the window is 14400 wide.
        QTest::newRow("folder list, 2175") << Target::FolderList << 2175LL << 2300LL << 2250LL;
        QTest::newRow("folder list, 2176") << Target::FolderList << 2176LL << 2176LL << 2126LL;
        QTest::newRow("file list, 2175") << Target::FileList << 2175LL << 2300LL << 2250LL;
        QTest::newRow("file list, 2200") << Target::FileList << 2200LL << 2200LL << 2150LL;
        QTest::newRow("pane, 2235") << Target::Pane << 2235LL << 2300LL << 2250LL;
        QTest::newRow("pane, 2236") << Target::Pane << 2236LL << 2236LL << 2186LL;
        QTest::newRow("window, half") << Target::Window << 7200LL << 7200LL << 7150LL;
        // Past half the window, 7201 against 14400 / 2 = 7200, the drop is refused and the bar
        // stays at 1000, unlike the refusals above.
        QTest::newRow("window, half and one") << Target::Window << 7201LL << 2300LL << 1000LL;
        // Over the result list and the frame the pane becomes x + 2300 wide, so 4900 reaches the
        // same 7200 limit and 4901 passes it.
        QTest::newRow("result list, to half") << Target::ResultList << 4900LL << 7200LL << 7150LL;
        QTest::newRow("result list, one more") << Target::ResultList << 4901LL << 2300LL << 1000LL;
        QTest::newRow("frame, to half") << Target::Frame << 4900LL << 7200LL << 7150LL;
        QTest::newRow("frame, one more") << Target::Frame << 4901LL << 2300LL << 1000LL;
    }
    void verticalBar()
    {
        QFETCH(Target, target);
        QFETCH(long long, x);
        QFETCH(long long, paneWidth);
        QFETCH(long long, barLeft);
        Geometry g = sized();
        g.verticalSplitter.left = 1000;
        const bool changed = DropVsplitter(g, target, x, 500);
        QCOMPARE(g.filePane.width, paneWidth);
        // No accepted row yields 2300, so a changed pane width marks an accepted drop.
        QCOMPARE(changed, paneWidth != 2300);
        QCOMPARE(g.verticalSplitter.left, barLeft);
        if (changed) {
            QCOMPARE(g.resultList.left, paneWidth + 15);   // the pane resize followed
            QCOMPARE(g.folderList.width, paneWidth - 125);
        }
    }

    void horizontalBar_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<long long>("y");
        QTest::addColumn<bool>("moved");
        QTest::newRow("folder list, 199") << Target::FolderList << 199LL << false;
        QTest::newRow("folder list, 200") << Target::FolderList << 200LL << true;
        // The row names give 3395 - y, what remains of the file list's height: 299 is refused, 300
        // accepted.
        QTest::newRow("file list, 299 left") << Target::FileList << 3395LL - 299 << false;
        QTest::newRow("file list, 300 left") << Target::FileList << 3395LL - 300 << true;
        QTest::newRow("pane") << Target::Pane << 1000LL << false;
        QTest::newRow("window") << Target::Window << 1000LL << false;
        QTest::newRow("frame") << Target::Frame << 1000LL << false;
        QTest::newRow("result list") << Target::ResultList << 1000LL << false;
    }
    void horizontalBar()
    {
        QFETCH(Target, target);
        QFETCH(long long, y);
        QFETCH(bool, moved);
        Geometry g = sized();
        // Kept whole so that a refused drop can be shown to change nothing at all.
        const Geometry before = g;
        QCOMPARE(g.fileList.height, 3395);
        QCOMPARE(DropHsplitter(g, target, 100, y), moved);
        if (!moved) {
            QCOMPARE(g, before);
        } else if (target == Target::FolderList) {
            QCOMPARE(g.folderList.height, 200);
            // With y = 200 the file list starts at 385 + 200 + 35 = 620 and is 3395 + 1320 + 65 =
            // 4780 high, with its bar 40 above it at 580.
            QCOMPARE(g.fileList.height, 3395 + 1905 - (385 + 200) + 65);
            QCOMPARE(g.fileList.top, 385 + 200 + 35);
            QCOMPARE(g.horizontalSplitter.top, 385 + 200 + 35 - 40);
        } else {
            // With y = 3095 the file list starts at 5000 and is 3395 - 3095 + 35 = 335 high, the
            // folder list is 5000 - 420 = 4580 high, and the bar sits at 4960.
            QCOMPARE(g.fileList.height, 3395 - y + 35);
            QCOMPARE(g.fileList.top, 1905 + y);
            QCOMPARE(g.folderList.height, 1905 + y - 385 - 35);
            QCOMPARE(g.horizontalSplitter.top, 1905 + y - 40);
        }
    }
};

CORVANE_TEST_MAIN(TestSiteLayout)
#include "test_sitelayout.moc"
