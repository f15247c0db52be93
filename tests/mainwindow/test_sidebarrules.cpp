// The side bar's rules in twips without a widget: the drops on every
// target with their limits, the layouts, the file list's patterns and
// endings, and the markup of files dropped on a document.

#include "TestEnvironment.h"

#include "core/FileListNames.h"
#include "core/Preferences.h"
#include "mainwindow/ApplicationState.h"
#include "mainwindow/FileDropMarkup.h"
#include "mainwindow/SideBarRules.h"

#include <QTest>

using namespace SideBarRules;
// Checks the side bar's rules against one fixed set of window measures, with no widget built. Each
// drop row names a target, a drag source, the dock side and a drop point, and DropEffect must
// answer with one Effect: a new width, a dock side, a folder and file split, an error pane height,
// inserted files or nothing. The other slots check the width and split arithmetic, the layout
// sizes, the file list's view patterns and name endings, and the markup FileDropInsertion builds
// for dropped files, with the tag case taken from prefs.
Q_DECLARE_METATYPE(SideBarRules::Target)
Q_DECLARE_METATYPE(SideBarRules::Effect)

namespace {

// A main window of 12000 by 9000 twips with a 3000-twip side bar.
Measures window(bool left)
{
    // The drop rows are measured against these values. For example, half of mainWidth (6000) is
    // the widest a dragged bar may make the side bar, and half of mainHeight (4500) is the line
    // the error title must reach.
    Measures m;
    m.dockedLeft = left;
    m.width = 3000;
    m.mainWidth = 12000;
    m.mainHeight = 9000;
    m.sideBarTop = 600;
    m.folderListHeight = 2955;
    m.fileListTop = 3400;
    m.fileListHeight = 3000;
    m.pageHeight = 6500;
    m.errorPaneHeight = 1800;
    m.tidyHeight = 1550;
    m.targetWidth = 8000;
    return m;
}

// These helpers build the expected effects. Each leaves the dock flag at its default except dock,
// and drops compares value within 0.01 and left on every row.
Effect width(float value) { return {Effect::Width, value}; }
Effect dock(bool left) { return {Effect::Dock, 0, left}; }
Effect split(float value) { return {Effect::Split, value}; }
Effect pane(float value) { return {Effect::ErrorPane, value}; }
// The default Effect is what every refused drop must equal, in kind, value and dock flag alike.
const Effect nothing{};

} // namespace

class TestSideBarRules : public QObject {
    Q_OBJECT

private slots:
    // Runs before every slot and every data row, so each starts from reset settings and
    // application state.
    void init()
    {
        TestEnvironment::current().resetSettings();
        ResetApplicationState();
    }

    void resizeFileList()
    {
        // Docked left: the drop position itself, above 600 only.
        QCOMPARE(ResizeFileList(3000, 600, true), std::nullopt);
        // Docked left, the drop x is the new width as it is and must exceed 600. VsplitterLeft
        // then puts the bar 50 inside that width: 601 − 50 = 551.
        QCOMPARE(ResizeFileList(3000, 601, true), std::optional<Twips>(601));
        QCOMPARE(VsplitterLeft(601, true), Twips(551));
        // Docked right: the side bar narrows by the drop position.
        QCOMPARE(ResizeFileList(3000, 500, false), std::optional<Twips>(2500));
        QCOMPARE(ResizeFileList(3000, 2400, false), std::nullopt);   // 600 left: refused
        // 3000 − 2399 = 601, the smallest width taken.
        QCOMPARE(ResizeFileList(3000, 2399, false), std::optional<Twips>(601));
        // Docked right, the bar sits at the side bar's own left edge, whatever the width.
        QCOMPARE(VsplitterLeft(2500, false), Twips(0));
    }

    void drops_data()
    {
        // Each row is one drop fed to DropEffect with window(left). Its x and y are in the
        // target's own twips, as the file list rows show by adding the list's offsets.
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("left");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<Effect>("effect");

        // The main window's background.
        QTest::newRow("bar on window, left, at half") << Target::MainWidget << kVsplitter << true << 6000.f << 0.f << width(6000);
        // Docked left, the bar's x becomes the width, taken from 601 up to half of mainWidth.
        QTest::newRow("bar on window, left, past half") << Target::MainWidget << "vsplitter" << true << 6001.f << 0.f << nothing;
        QTest::newRow("bar on window, left, 601") << Target::MainWidget << kVsplitter << true << 601.f << 0.f << width(601);
        QTest::newRow("bar on window, left, 600 refused") << Target::MainWidget << kVsplitter << true << 600.f << 0.f << nothing;
        QTest::newRow("bar on window, left, 0 refused") << Target::MainWidget << kVsplitter << true << 0.f << 0.f << nothing;
        // Docked right, the width is 12000 − x. So 6000 is the smallest x taken, and 11399 gives
        // the smallest width of 601.
        QTest::newRow("bar on window, right, at half") << Target::MainWidget << kVsplitter << false << 6000.f << 0.f << width(6000);
        QTest::newRow("bar on window, right, before half") << Target::MainWidget << kVsplitter << false << 5999.f << 0.f << nothing;
        QTest::newRow("bar on window, right, 600 wide refused") << Target::MainWidget << kVsplitter << false << 11400.f << 0.f << nothing;
        QTest::newRow("bar on window, right, 601 wide") << Target::MainWidget << kVsplitter << false << 11399.f << 0.f << width(601);
        // The error pane gets 9000 − y − 825 twips, here 4500 − 825 = 3675. The title must fall in
        // the lower half and leave a pane of at least 250, which makes 7925 the lowest y taken.
        QTest::newRow("title on window, lower half") << Target::MainWidget << kErrorTitle << true << 0.f << 4500.f << pane(3675);
        QTest::newRow("title on window, upper half") << Target::MainWidget << kErrorTitle << true << 0.f << 4499.f << nothing;
        QTest::newRow("title on window, title only") << Target::MainWidget << kErrorTitle << true << 0.f << 7925.f << pane(250);
        QTest::newRow("title on window, no room left") << Target::MainWidget << kErrorTitle << true << 0.f << 7926.f << nothing;
        // A dragged side bar docks left below x 2000 and right past mainWidth − 800 (11200),
        // whichever side it is on now. In between, nothing changes.
        QTest::newRow("side bar at 1999 docks left") << Target::MainWidget << kSideBar << false << 1999.f << 0.f << dock(true);
        QTest::newRow("side bar at 2000 stays") << Target::MainWidget << kSideBar << true << 2000.f << 0.f << nothing;
        QTest::newRow("side bar at 11200 stays") << Target::MainWidget << kSideBar << true << 11200.f << 0.f << nothing;
        QTest::newRow("side bar at 11201 docks right") << Target::MainWidget << kSideBar << true << 11201.f << 0.f << dock(false);
        // The file list's splitter has no effect when dropped on the background.
        QTest::newRow("file list splitter on window") << Target::MainWidget << kHsplitter << true << 3000.f << 3000.f << nothing;

        // The side bar's own controls.
        QTest::newRow("anything on the side bar") << Target::SideBar << kErrorTitle << true << 1500.f << 0.f << width(1500);
        QTest::newRow("side bar on itself, 600") << Target::SideBar << kSideBar << true << 600.f << 0.f << nothing;
        QTest::newRow("title on the drive list") << Target::DriveList << kErrorTitle << true << 2000.f << 0.f << width(2000);
        // Docked right, the control's x is taken from the side bar's width: 3000 − 500 = 2500.
        QTest::newRow("file on the drive list, right") << Target::DriveList << kFileDrag << false << 500.f << 0.f << width(2500);
        QTest::newRow("bar on the folder list") << Target::FolderList << kVsplitter << true << 2200.f << 0.f << width(2200);
        // The folder list takes a split only at y 200 or more, and the split value is that y.
        QTest::newRow("splitter on the folder list, 199") << Target::FolderList << kHsplitter << true << 0.f << 199.f << nothing;
        QTest::newRow("splitter on the folder list, 200") << Target::FolderList << kHsplitter << true << 0.f << 200.f << split(200);
        QTest::newRow("file on the folder list") << Target::FolderList << kFileDrag << true << 2000.f << 500.f << nothing;
        // The drop must leave at least 300 of the file list's 3000 below it; 2701 leaves only 299.
        QTest::newRow("splitter on the file list, 300 left") << Target::FileList << kHsplitter << true << 0.f << 2700.f << split(5720);
        QTest::newRow("splitter on the file list, 299 left") << Target::FileList << kHsplitter << true << 0.f << 2701.f << nothing;
        // The file list's y is raised by sideBarTop and fileListTop: 600 + 3400 + 500 = 4500, the
        // window's half line. This gives the same pane as a drop on the background.
        QTest::newRow("title on the file list, lower half") << Target::FileList << kErrorTitle << true << 0.f << 500.f << pane(3675);
        QTest::newRow("title on the file list, upper half") << Target::FileList << kErrorTitle << true << 0.f << 499.f << nothing;
        QTest::newRow("file on the file list") << Target::FileList << kFileDrag << true << 2000.f << 0.f << nothing;
        // On the error text, the pane becomes errorPaneHeight − y − 250 and the drop must leave
        // 500 of the 1800. So 1800 − 1300 − 250 = 250, and at y 300 the pane is 1250.
        QTest::newRow("title on the error text, 500 left") << Target::TidyErrors << kErrorTitle << true << 0.f << 1300.f << pane(250);
        QTest::newRow("title on the error text, 499 left") << Target::TidyErrors << kErrorTitle << true << 0.f << 1301.f << nothing;
        QTest::newRow("title on the error text, higher") << Target::TidyErrors << kErrorTitle << true << 0.f << 300.f << pane(1250);
        // The shortcut bar takes the bar's width but refuses the error title.
        QTest::newRow("bar on the shortcut bar") << Target::ShortcutBar << "VSplitter" << true << 1800.f << 0.f << width(1800);
        QTest::newRow("title on the shortcut bar") << Target::ShortcutBar << kErrorTitle << true << 1800.f << 0.f << nothing;
        // A tree on a right-docked side bar measures like the other controls: 3000 − 800 = 2200.
        QTest::newRow("bar on a tree") << Target::Tree << kVsplitter << false << 800.f << 0.f << width(2200);
        QTest::newRow("side bar on a tree") << Target::Tree << kSideBar << false << 800.f << 0.f << nothing;
        QTest::newRow("file on a description") << Target::Description << kFileDrag << true << 2500.f << 0.f << width(2500);

        // A document's text.
        QTest::newRow("bar on text, left, grows") << Target::DocumentText << kVsplitter << true << 1000.f << 0.f << width(4000);
        QTest::newRow("bar on text, left, past half") << Target::DocumentText << kVsplitter << true << 3001.f << 0.f << nothing;
        // Docked right, the width is 12000 − x here too, so 5999 would give 6001 and is refused.
        QTest::newRow("bar on text, right, before half") << Target::DocumentText << kVsplitter << false << 5999.f << 0.f << nothing;
        QTest::newRow("bar on text, right, at half") << Target::DocumentText << kVsplitter << false << 6000.f << 0.f << width(6000);
        QTest::newRow("bar on text, right, 600 wide refused") << Target::DocumentText << kVsplitter << false << 11400.f << 0.f << nothing;
        QTest::newRow("splitter on text") << Target::DocumentText << kHsplitter << true << 100.f << 8000.f << nothing;
        QTest::newRow("title on text, upper half") << Target::DocumentText << kErrorTitle << true << 0.f << 4499.f << nothing;
        QTest::newRow("title on text, lower half") << Target::DocumentText << kErrorTitle << true << 0.f << 5000.f << pane(2475);
        // Docking right from the text uses targetWidth − 800 (7200) in place of the window's
        // width. The left limit stays at 2000.
        QTest::newRow("side bar on text at 1999") << Target::DocumentText << kSideBar << false << 1999.f << 0.f << dock(true);
        QTest::newRow("side bar on text, middle") << Target::DocumentText << kSideBar << true << 7200.f << 0.f << nothing;
        QTest::newRow("side bar on text past width - 800") << Target::DocumentText << kSideBar << true << 7201.f << 0.f << dock(false);
        // Files dropped on the text are the only drop here that inserts; the markup itself comes
        // from FileDropInsertion.
        QTest::newRow("file on text") << Target::DocumentText << kFileDrag << true << 50.f << 50.f << Effect{Effect::InsertFiles};
    }

    void drops()
    {
        QFETCH(Target, target);
        QFETCH(QString, source);
        QFETCH(bool, left);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(Effect, effect);
        // The measures are rebuilt for each row, so only the dock side changes between rows.
        const Effect got = DropEffect(target, source, x, y, window(left));
        // Kinds are compared as ints. The float value is compared within 0.01, and on failure the
        // message prints the value returned.
        QCOMPARE(int(got.kind), int(effect.kind));
        QCOMPARE(got.left, effect.left);
        QVERIFY2(qAbs(got.value - effect.value) < 0.01f, qPrintable(QString::number(got.value)));
    }

    // In both splits, the file list's height is the page height less its top and 100: 6500 − 615 −
    // 100 = 5785, and 6500 − 3400 − 100 = 3000. The dropped top is 200 + 380 + 35 = 615.
    void splits()
    {
        // A drop gives the folder list its height; the file list starts 35 below it.
        QCOMPARE(FolderFileSplit(200, 380, 6500), (Split{200, 615, 5785, 565}));
        // Start-up puts the file list at the stored top.
        QCOMPARE(RestoredSplit(3400, 380, 6500), (Split{2955, 3400, 3000, 3335}));
    }

    void layouts()
    {
        // Docked left, a 3000 by 8000 side bar gives a tab 100 narrower and 340 shorter, and a bar
        // 50 inside its right edge, as VsplitterLeft does. Docked right, the bar is at 0.
        const Layout bar = SideBarLayout(3000, 8000, true);
        QCOMPARE(bar.tabWidth, Twips(2900));
        QCOMPARE(bar.tabHeight, Twips(7660));
        QCOMPARE(bar.titleWidth, Twips(2875));
        QCOMPARE(bar.closeLeft, Twips(2700));
        QCOMPARE(bar.vsplitterLeft, Twips(2950));
        QCOMPARE(SideBarLayout(3000, 8000, false).vsplitterLeft, Twips(0));
        // The description starts 20 below the tree and is 240 narrower than the page.
        const TreePageLayout page = ReferencePageLayout(2800, 7000, 1600);
        QCOMPARE(page.treeHeight, Twips(5280));
        QCOMPARE(page.descriptionTop, Twips(5300));
        QCOMPARE(page.descriptionWidth, Twips(2560));
        QCOMPARE(ShortcutBarSize(2800, 7000, 40).height, Twips(6820));
        QCOMPARE(ShortcutBarSize(2800, 7000, 40).width, Twips(2685));
        // The error text is 250 shorter than the pane (1800 − 250 = 1550), the same as tidyHeight
        // in window().
        const ErrorPaneLayout errors = ErrorListLayout(10000, 1800);
        QCOMPARE(errors.titleWidth, Twips(9860));
        QCOMPARE(errors.textWidth, Twips(9875));
        QCOMPARE(errors.closeLeft, Twips(9655));
        QCOMPARE(errors.textHeight, Twips(1550));
    }

    void patterns_data()
    {
        // View names match in any letter case. "pages" and the empty name both come out empty,
        // since value_or turns no pattern and an empty pattern into the same string.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("pattern");
        // "both" joins the page endings and the two image endings, in exactly the order of the
        // expected string.
        QTest::newRow("both") << "both" << "*.xsl;*.xml;*.shtml;*.jpg;*.html;*.htm;*.gif;*.dtd;*.asp";
        QTest::newRow("ALL") << "ALL" << "*.*";
        QTest::newRow("Html") << "Html" << "*.xsl;*.xml;*.shtml;*.html;*.htm;*.dtd;*.asp";
        QTest::newRow("IMAGE") << "IMAGE" << "*.jpg;*.gif";
        QTest::newRow("pages") << "pages" << "";
        QTest::newRow("empty") << "" << "";
    }

    void patterns()
    {
        QFETCH(QString, view);
        QFETCH(QString, pattern);
        QCOMPARE(FileListPatternFor(view).value_or(QString()), pattern);
    }

    void endings_data()
    {
        // Endings match in any letter case and at the end of the name rather than after a dot, so
        // a bare xcgi is editable and xgif is a viewer image.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("viewer");
        QTest::newRow("index.HTML") << "index.HTML" << true << false << false;
        QTest::newRow("page.sHtml") << "page.sHtml" << true << false << false;
        // shtm is not taken, though shtml is.
        QTest::newRow("notes.shtm") << "notes.shtm" << false << false << false;
        QTest::newRow("run.CGI") << "run.CGI" << true << false << false;
        QTest::newRow("xcgi") << "xcgi" << true << false << false;
        QTest::newRow("tool.Pl") << "tool.Pl" << true << false << false;
        QTest::newRow("app.JS") << "app.JS" << true << false << false;
        QTest::newRow("main.Css") << "main.Css" << true << false << false;
        QTest::newRow("data.XmL") << "data.XmL" << true << false << false;
        QTest::newRow("read.TXT") << "read.TXT" << true << false << false;
        QTest::newRow("a.Asp") << "a.Asp" << true << false << false;
        // Only gif and jpg insert as images. bmp shows in the viewer alone, and jpeg and png in
        // neither.
        QTest::newRow("logo.GIF") << "logo.GIF" << false << true << true;
        QTest::newRow("photo.jPg") << "photo.jPg" << false << true << true;
        QTest::newRow("photo.jpeg") << "photo.jpeg" << false << false << false;
        QTest::newRow("scan.BMP") << "scan.BMP" << false << false << true;
        QTest::newRow("shot.png") << "shot.png" << false << false << false;
        QTest::newRow("xgif") << "xgif" << false << false << true;
    }

    void endings()
    {
        QFETCH(QString, name);
        QFETCH(bool, editable);
        QFETCH(bool, image);
        QFETCH(bool, viewer);
        QCOMPARE(IsEditableFileName(name), editable);
        QCOMPARE(IsInsertableImageName(name), image);
        QCOMPARE(IsViewerImageName(name), viewer);
    }

    void droppedFiles_data()
    {
        // tagCase 1 writes upper-case tags and 0 lower-case ones. caretBack is how far the caret
        // steps back from the end of the text: 4, the length of </A>, puts it between an empty
        // link's tags.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("tagCase");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretBack");

        QTest::newRow("page, nothing selected") << QStringList{"a.htm"} << 1 << "" << "" << "<A HREF=\"a.htm\"></A>" << 4;
        QTest::newRow("page from a sub-folder, lower") << QStringList{"b.SHTML"} << 0 << "sub/" << "" << "<a href=\"sub/b.SHTML\"></a>" << 4;
        // A selection is wrapped by the link, and the caret stays at the end.
        QTest::newRow("page around the selection") << QStringList{"b.shtml"} << 1 << "../" << "Go <B>now</B>"
                                                   << "<A HREF=\"../b.shtml\">Go <B>now</B></A>" << 0;
        // An image takes its size from the dropped file and drops the selected text.
        QTest::newRow("image, upper") << QStringList{"Dot.GIF"} << 1 << "img/" << "x" << "<IMG SRC=\"img/Dot.GIF\" WIDTH=\"3\" HEIGHT=\"2\">" << 0;
        QTest::newRow("image, lower") << QStringList{"Dot.jpg"} << 0 << "" << "" << "<img src=\"Dot.jpg\" width=\"3\" height=\"2\">" << 0;
        // The style sheet link is written in lower case even with tagCase 1.
        QTest::newRow("style sheet, upper case chosen") << QStringList{"Main.CSS"} << 1 << "" << "" << "<link rel=\"StyleSheet\" href=\"Main.CSS\">" << 0;
        // A double quote in the name is written as %22.
        QTest::newRow("a quote in the name") << QStringList{"say\"hi\".htm"} << 1 << "" << "" << "<A HREF=\"say%22hi%22.htm\"></A>" << 4;
        // Names of any other kind give empty text, and the selection is not kept.
        QTest::newRow("others insert nothing") << QStringList{"x.jpeg", "y.png", "z.asp", "s.js", "t.txt"} << 1 << "" << "S" << "" << 0;
        // With several files, the selection goes into the first link only, a skipped name adds
        // nothing, and each insertable file adds its own tag.
        QTest::newRow("several, each its own") << QStringList{"a.htm", "x.jpeg", "b.html", "c.gif"} << 0 << "" << "T"
                                               << "<a href=\"a.htm\">T</a><a href=\"b.html\"></a><img src=\"c.gif\" width=\"3\" height=\"2\">" << 0;
        // caretBack follows the last file: an empty link at the end gives 4.
        QTest::newRow("several, a link last") << QStringList{"c.gif", "a.htm"} << 1 << "" << ""
                                              << "<IMG SRC=\"c.gif\" WIDTH=\"3\" HEIGHT=\"2\"><A HREF=\"a.htm\"></A>" << 4;
    }

    void droppedFiles()
    {
        QFETCH(QStringList, names);
        QFETCH(int, tagCase);
        QFETCH(QString, relative);
        QFETCH(QString, selected);
        QFETCH(QString, text);
        QFETCH(int, caretBack);
        // prefs is shared state, so each row sets its own tag case before building.
        prefs.TagCase = tagCase;
        QList<DroppedFile> files;
        for (const QString& name : names)
            files << DroppedFile{name, KindOfDroppedFile(name) == DroppedFileKind::Image ? QSize(3, 2) : QSize()};
        const DropInsertion insertion = FileDropInsertion(files, relative, selected);
        QCOMPARE(insertion.text, text);
        QCOMPARE(int(insertion.caretBack), caretBack);
    }

    void imageWithoutASize()
    {
        prefs.TagCase = 1;
        // An image with no size leaves out WIDTH and HEIGHT altogether.
        QCOMPARE(ImageTagMarkup("broken.gif", QSize()), QString("<IMG SRC=\"broken.gif\">"));
    }
};

CORVANE_TEST_MAIN(TestSideBarRules)
#include "test_sidebarrules.moc"
