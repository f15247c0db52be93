/*
 * Builds and runs the site manager, a QDialog in one of two layouts. The full window has drive,
 * folder and file lists, a button bar and splitters; the narrow single-page window shows only the
 * results and information. The constructor creates every control hidden or unplaced. SetUp then
 * picks the layout, registers the window in a process-wide pair of open windows and calls
 * fitToWindow, which feeds the current size through SiteLayout into g_ and places the widgets from
 * it. The event filter drives status texts, tips and keyboard menus, and follows the main window's
 * close. Every path that closes the window first deals with a running check (AnalysisBusy), and
 * the full window stores its placement once.
 */
#include "site/SiteManager.h"

#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/ScreenArea.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "site/SiteFiles.h"
#include "site/SiteIcons.h"
#include "site/SiteWidgets.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The rules count the window's outer size; the area the controls live in
// lacks the borders (120 twips across) and the title bar, menu bar, status
// bar and borders (1000 twips down).
constexpr long long kSiteManagerBorderTwips = 120;
constexpr long long kChromeTwips = 1000;
namespace Placement = SettingsKeys::SiteManager;
// The semicolon-separated patterns that the file list gets at set-up and again at each folder
// change.
const QString kFilePattern = QStringLiteral("*.xsl;*.xml;*.shtml;*.jpg;*.html;*.htm;*.gif;*.dtd;*.asp");
constexpr int kSiteManagerHelpTopic = 80;
constexpr int kColumnRoom = 12;         // pixels beside a column's widest value

// Each of the four twip values is converted to pixels on its own.
QRect rectOf(const SiteLayout::Box& box)
{
    return QRect(TwipsToWholePixels(box.left), TwipsToWholePixels(box.top), TwipsToWholePixels(box.width), TwipsToWholePixels(box.height));
}

// The two layouts are windows of their own: the full window and a
// single-page window may be open side by side.
struct OpenWindows {
    // QPointer turns null when its window is destroyed, so a destroyed window is never an answer
    // of Instance.
    QPointer<SiteManager> full;
    QPointer<SiteManager> page;
    // Set by SetUp for the layout opened most recently; Instance prefers the page window while it
    // is true or when no full window is left.
    bool pageOpenedLast = false;
};

OpenWindows& openWindows()
{
    // One pair per process, built on first use.
    static OpenWindows windows;
    return windows;
}
} // namespace

// ---- the file list ------------------------------------------------------

QString SiteFileList::SelectedName() const
{
    // With single selection at most one item is selected; no selection gives an empty name.
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void SiteFileList::mousePressEvent(QMouseEvent* event)
{
    // The right button only opens the menu; a press beside the entries keeps
    // the selection.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        FileListBox::mousePressEvent(event);
    // Sent for every press, whatever the button and wherever it lands, so the window can open its
    // menu on a right press.
    emit MouseDown(event->button(), event->globalPosition().toPoint());
}

void SiteFileList::keyPressEvent(QKeyEvent* event)
{
    // Only a key that moved the selection to a named entry counts as a click; a key that leaves
    // the selection where it was does not analyse the file again.
    const QString before = SelectedName();
    FileListBox::keyPressEvent(event);
    if (SelectedName() != before && !SelectedName().isEmpty())
        emit Clicked();
}

// ---- construction -------------------------------------------------------

SiteManager::SiteManager(QWidget* parent) : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Site Quorvel"));
    setWindowIcon(SitePicture(WindowName));
    // Min and max buttons but no context help button; the dialog's own size grip is off because
    // the status bar carries one.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setProperty("HelpContextID", kSiteManagerHelpTopic);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    // The menu bar sits above the layout's items, so centralArea starts under it and every twip
    // position counts from there.
    layout->setMenuBar(menuBar);
    centralArea = new QWidget(this);
    centralArea->setObjectName(CentralArea);
    layout->addWidget(centralArea, 1);
    statusBar = new QStatusBar(this);
    statusBar->setObjectName(StatusBar);
    statusBar->setSizeGripEnabled(true);
    auto* panel = new QLabel(statusBar);
    panel->setObjectName(StatusPanel);
    panel->setTextFormat(Qt::PlainText);
    statusBar->addWidget(panel, 1);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), statusBar);
    cancelButton->setObjectName(CancelButton);
    cancelButton->setToolTip(QStringLiteral("Stop the check (Esc)"));
    cancelButton->setAutoDefault(false);
    // Hidden at construction; its click goes to cancelCheck.
    cancelButton->hide();
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelCheck(); });
    statusBar->addPermanentWidget(cancelButton);
    layout->addWidget(statusBar);

    menuRule = new QFrame(centralArea);
    menuRule->setFrameShape(QFrame::HLine);
    menuRule->setFrameShadow(QFrame::Sunken);
    buildButtonBar();
    buildPane();
    buildResults();
    buildInformation();
    // Mouse tracking and the filter on these controls, and on the viewports of the scroll areas
    // among them, give eventFilter the moves that set the status text and the keys and presses it
    // turns into menus.
    for (QWidget* w : {static_cast<QWidget*>(centralArea), static_cast<QWidget*>(statusBar), static_cast<QWidget*>(informationGroup),
                       static_cast<QWidget*>(filePane), static_cast<QWidget*>(folderList), static_cast<QWidget*>(fileList),
                       static_cast<QWidget*>(resultList), static_cast<QWidget*>(picturePreview)})
        watch(w);
    // The designed 9570 by 7740 twips plus the menu bar, which the twips do not count; SetUp
    // replaces this size in either layout.
    resize(TwipsToWholePixels(9570), TwipsToWholePixels(7740) + menuBar->sizeHint().height());
    enableCommands();
    // The window closes with the main window.
    if (parent)
        parent->installEventFilter(this);
}

SiteManager::~SiteManager()
{
    savePlacement();
}

SiteManager* SiteManager::Instance()
{
    const OpenWindows& open = openWindows();
    // The page window wins when it was opened last or when no full window is left; otherwise the
    // full one, which may be null.
    if (open.page && (open.pageOpenedLast || !open.full))
        return open.page;
    return open.full;
}

SiteManager* SiteManager::Instance(bool fullLayout)
{
    return fullLayout ? openWindows().full : openWindows().page;
}

void SiteManager::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(MenuBar);
    // A menu and its menu action share one object name, so either can be found by it.
    auto menu = [this](QLatin1StringView name, const QString& caption) {
        QMenu* m = menuBar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    auto item = [this](QMenu* m, QLatin1StringView name, const QString& caption, void (SiteManager::*slot)()) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    fileMenu = menu(MenuItem::FileMenu, QStringLiteral("&File"));
    // Print has no slot and stays invisible.
    printItem = fileMenu->addAction(QStringLiteral("&Print..."));
    printItem->setObjectName(MenuItem::SitePrint);
    printItem->setVisible(false);
    exitItem = item(fileMenu, MenuItem::SiteExit, QStringLiteral("E&xit"), &SiteManager::exitWindow);
    editMenu = menu(MenuItem::SiteEditMenu, QStringLiteral("&Edit"));
    globalReplaceItem = item(editMenu, MenuItem::GlobalFindAndReplace, QStringLiteral("&Global Replace..."), &SiteManager::openGlobalReplace);
    viewMenu = menu(MenuItem::SiteViewMenu, QStringLiteral("&View"));
    preferencesItem = item(viewMenu, MenuItem::SitePreferences, QStringLiteral("&Preferences..."), &SiteManager::openPreferences);
    // The functions are a pop-up menu of the lists, kept off the menu bar.
    functionsMenu = new QMenu(QStringLiteral("&Functions"), this);
    functionsMenu->setObjectName(MenuItem::SiteFunctionsMenu);
    functionsMenu->menuAction()->setObjectName(MenuItem::SiteFunctionsMenu);
    quickViewItem = item(functionsMenu, MenuItem::SiteQuickView, QStringLiteral("&Quick View..."), &SiteManager::quickViewCurrentFile);
    openEditorItem = item(functionsMenu, MenuItem::SiteOpenWithEditor, QStringLiteral("Open with &Corvane..."), &SiteManager::editCurrentFile);
    openGraphicsItem = item(functionsMenu, MenuItem::SiteOpenWithGraphicsEditor, QStringLiteral("Open with &Graphics Editor..."),
                           &SiteManager::openGraphicsEditor);
    browserItem = item(functionsMenu, MenuItem::SiteViewWithBrowser, QStringLiteral("View with &Browser..."), &SiteManager::viewCurrentInBrowser);
    functionsMenu->addSeparator()->setObjectName(FunctionsSeparator);
    propertiesItem = item(functionsMenu, MenuItem::SiteFileProperties, QStringLiteral("&Properties..."), &SiteManager::showSelectedProperties);
    // Hidden from the menu bar until the full window shows them.
    for (QMenu* m : {editMenu, viewMenu})
        m->menuAction()->setVisible(false);
}

void SiteManager::buildButtonBar()
{
    buttonBar = new QWidget(centralArea);
    buttonBar->setObjectName(ButtonBar);
    buttonBarRule = new QFrame(buttonBar);
    buttonBarRule->setFrameShape(QFrame::HLine);
    buttonBarRule->setFrameShadow(QFrame::Sunken);
    // Each tool button is 480 by 420 twips, 90 twips from the bar's top, with the icon named after
    // the button.
    auto button = [this](QLatin1StringView name, const QString& tip, long long left, void (SiteManager::*slot)()) {
        auto* b = new QToolButton(buttonBar);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setIcon(SitePicture(name));
        b->setIconSize(QSize(24, 24));
        b->setGeometry(TwipsToWholePixels(left), TwipsToWholePixels(90), TwipsToWholePixels(480), TwipsToWholePixels(420));
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    browserButton = button(BrowserButton, QStringLiteral("View Web page with Browser"), 120, &SiteManager::viewSelectedInBrowser);
    editorButton = button(EditorButton, QStringLiteral("Open Web page with Corvane"), 620, &SiteManager::editSelectedFile);
    replaceButton = button(ReplaceButton, QStringLiteral("Global Find & Replace"), 1200, &SiteManager::openGlobalReplace);
    // Shown only by SetUp for the full window.
    buttonBar->hide();
}

void SiteManager::buildPane()
{
    filePane = new QWidget(centralArea);
    filePane->setObjectName(FilePane);
    driveList = new DriveListBox(filePane);
    driveList->setObjectName(DriveList);
    folderList = new DirListBox(filePane);
    folderList->setObjectName(FolderList);
    fileList = new SiteFileList(filePane);
    fileList->setObjectName(FileList);
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    checkSiteButton = new QPushButton(QStringLiteral("&Check Site"), filePane);
    checkSiteButton->setObjectName(CheckSiteButton);
    checkSiteButton->setToolTip(QStringLiteral("Select main page of site and click here to check entire Web site"));
    checkSiteButton->setAutoDefault(false);
    busyIndicator = new BusyIndicator(filePane);
    busyIndicator->setObjectName(BusyAnimation);
    busyIndicator->hide();
    verticalSplitter = new SplitterBar(Qt::Vertical, filePane);
    verticalSplitter->setObjectName(VerticalSplitter);
    horizontalSplitter = new SplitterBar(Qt::Horizontal, filePane);
    horizontalSplitter->setObjectName(HorizontalSplitter);
    // Hidden until SetUp shows them for the full window; the narrow window hides the whole pane
    // instead.
    for (QWidget* w : {static_cast<QWidget*>(driveList), static_cast<QWidget*>(folderList), static_cast<QWidget*>(fileList),
                       static_cast<QWidget*>(checkSiteButton)})
        w->hide();

    connect(driveList, &DriveListBox::DriveChanged, this, [this] { showDriveFolders(); });
    connect(folderList, &DirListBox::PathChanged, this, [this] { listFolderFiles(); });
    // A mouse click and a keyboard move (Clicked) both analyse the chosen file.
    connect(fileList, &QListWidget::itemClicked, this, [this] { analyseSelectedFile(); });
    connect(fileList, &SiteFileList::Clicked, this, [this] { analyseSelectedFile(); });
    connect(fileList, &SiteFileList::MouseDown, this, &SiteManager::handleFileListPress);
    connect(checkSiteButton, &QPushButton::clicked, this, [this] { RunSiteCheck(); });
    for (SplitterBar* bar : {verticalSplitter, horizontalSplitter}) {
        connect(bar, &SplitterBar::Dropped, this, [this, bar](const QPoint& global) {
            // widgetAt finds the innermost child, often a viewport or a label. The climb stops at
            // the first control in targets, and a drop outside all of them does nothing.
            QWidget* under = QApplication::widgetAt(global);
            // The control a drop lands on is the nearest of the window's own.
            const QList<QWidget*> targets{folderList, fileList, informationGroup, resultList, pictureArea, filePane, centralArea};
            while (under && !targets.contains(under))
                under = under->parentWidget();
            if (under)
                DropBar(bar->objectName(), under, under->mapFromGlobal(global));
        });
        connect(bar, &SplitterBar::Released, this, [this] {
            // While a check runs (AnalysisBusy is 1) the pointer is left as the check set it.
            if (AnalysisBusy != 1)
                unsetCursor();
        });
    }
}

void SiteManager::buildResults()
{
    resultList = new QTreeWidget(centralArea);
    resultList->setObjectName(ResultList);
    resultList->setColumnCount(4);
    resultList->setHeaderLabels({QStringLiteral("Links"), QStringLiteral("Status"), QStringLiteral("Title"),
                                QStringLiteral("Text location")});
    resultList->setRootIsDecorated(false);
    resultList->setUniformRowHeights(true);
    resultList->setIconSize(QSize(16, 16));
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    resultList->setAllColumnsShowFocus(true);
    resultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultList->header()->setStretchLastSection(false);
    // Every column starts 1440 twips wide; fitColumnsToValues and the two fit functions widen them
    // later.
    for (int c = 0; c < 4; ++c)
        resultList->setColumnWidth(c, TwipsToWholePixels(1440));
    connect(resultList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { chooseResultRow(item); });
    connect(resultList, &QTreeWidget::itemDoubleClicked, this, [this] { quickViewResultRow(); });

    pictureArea = new QScrollArea(centralArea);
    pictureArea->setObjectName(PictureArea);
    pictureArea->setFrameShape(QFrame::NoFrame);
    // The label keeps its picture's size and the area scrolls over it.
    pictureArea->setWidgetResizable(false);
    pictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picturePreview = new QLabel;
    picturePreview->setObjectName(PicturePreview);
    picturePreview->setAutoFillBackground(true);
    QPalette grey = picturePreview->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    picturePreview->setPalette(grey);
    pictureArea->setWidget(picturePreview);
    pictureArea->hide();
}

void SiteManager::buildInformation()
{
    informationGroup = new QGroupBox(QStringLiteral("Information"), centralArea);
    informationGroup->setObjectName(InformationGroup);
    // Labels start at their designed twips; placeInformation moves the value labels again once the
    // bold headings' real widths are known.
    auto label = [this](QLatin1StringView name, const QString& caption, long long left, long long top, bool visible = true) {
        auto* l = new QLabel(caption, informationGroup);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->move(TwipsToWholePixels(left), TwipsToWholePixels(top));
        l->setVisible(visible);
        return l;
    };
    currentFileLabel = label(CurrentFileLabel, QStringLiteral("Current File:"), 360, 300);
    // Hidden, and it carries its heading's caption until it is filled.
    currentFileValueLabel = label(CurrentFileValueLabel, QStringLiteral("Current File:"), 1560, 300, false);
    titleLabel = label(TitleLabel, QStringLiteral("File Title:"), 360, 615);
    titleValueLabel = label(TitleValueLabel, QStringLiteral("Operation"), 1560, 615);
    sizeLabel = label(SizeLabel, QStringLiteral("File Size:"), 360, 960);
    sizeValueLabel = label(SizeValueLabel, QStringLiteral("---"), 1560, 960);
    dateLabel = label(DateLabel, QStringLiteral("File Date:"), 3720, 960);
    dateValueLabel = label(DateValueLabel, QStringLiteral("---"), 4710, 960);
    summaryLabel = label(SummaryLabel, QStringLiteral("Number of pages in site:"), 360, 1320);
    downloadLabel = label(DownloadLabel, QStringLiteral("Time to download page on 28.8 modem:"), 360, 1680);
    downloadValueLabel = label(DownloadValueLabel, QStringLiteral("---"), 4200, 1680);
    for (QLabel* heading : {currentFileLabel, titleLabel, sizeLabel, dateLabel, downloadLabel}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
}

void SiteManager::watch(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // A scroll area's mouse events arrive at its viewport, so the viewport is watched and tracked
    // as well.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(widget)) {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
}

// ---- layout -------------------------------------------------------------

void SiteManager::fitToWindow()
{
    // The rules want the outer size, so the border and chrome twips are added back to the central
    // area's size. If kTwipsPerPixel were 15, a 600-pixel-wide area would give 9000 + 120 = 9120.
    const long long w = static_cast<long long>(centralArea->width()) * kTwipsPerPixel + kSiteManagerBorderTwips;
    const long long h = static_cast<long long>(centralArea->height()) * kTwipsPerPixel + kChromeTwips;
    SiteLayout::FormResize(g_, w, h);
    if (IsFullWindow()) {
        // The pane spans the area under its 600-twip top; an area that would make this negative
        // keeps the last pane height.
        const long long paneHeight = static_cast<long long>(centralArea->height()) * kTwipsPerPixel - 600;
        if (paneHeight >= 0)
            g_.filePane.height = paneHeight;
        // Only the full window lets the pane drive the rest; the narrow window keeps the positions
        // SetUp gave.
        SiteLayout::PaneResize(g_);
    }
    // Every change to g_ reaches the widgets only through applyLayout.
    applyLayout();
}

void SiteManager::applyLayout()
{
    const int width = centralArea->width();
    menuRule->setGeometry(0, 0, width, 2);
    buttonBar->setGeometry(0, 0, width, TwipsToWholePixels(600));
    // The rule runs to lineEnd, which FormResize sets to the window width.
    buttonBarRule->setGeometry(0, 0, TwipsToWholePixels(g_.lineEnd), 2);
    filePane->setGeometry(rectOf(g_.filePane));
    driveList->setGeometry(rectOf(g_.driveList));
    folderList->setGeometry(rectOf(g_.folderList));
    fileList->setGeometry(rectOf(g_.fileList));
    checkSiteButton->setGeometry(rectOf(g_.checkSiteButton));
    busyIndicator->setGeometry(rectOf(g_.busyIndicator));
    verticalSplitter->setGeometry(rectOf(g_.verticalSplitter));
    horizontalSplitter->setGeometry(rectOf(g_.horizontalSplitter));
    // Raised so that no sibling placed after them covers the bars.
    verticalSplitter->raise();
    horizontalSplitter->raise();
    resultList->setGeometry(rectOf(g_.resultList));
    // The picture area sits at the preview's corner but takes the result list's size, so a picture
    // gets the room of the list it is shown in place of.
    pictureArea->setGeometry(TwipsToWholePixels(g_.picturePreview.left), TwipsToWholePixels(g_.picturePreview.top), TwipsToWholePixels(g_.resultList.width), TwipsToWholePixels(g_.resultList.height));
    informationGroup->setGeometry(rectOf(g_.informationGroup));
    placeInformation();
}

void SiteManager::placeInformation()
{
    // 10 pixels inside the frame's right edge.
    const int right = informationGroup->width() - 10;
    constexpr int gap = 8;
    for (QLabel* l : {currentFileLabel, titleLabel, sizeLabel, dateLabel, downloadLabel, summaryLabel})
        l->adjustSize();
    auto after = [](QLabel* heading, QLabel* value, long long designLeft) {
        // A value starts at its designed column or, when the heading is wider, 8 pixels after the
        // heading, on the heading's row.
        value->move(qMax(TwipsToWholePixels(designLeft), heading->x() + heading->width() + gap), heading->y());
    };
    after(currentFileLabel, currentFileValueLabel, 1560);
    after(titleLabel, titleValueLabel, 1560);
    after(sizeLabel, sizeValueLabel, 1560);
    after(downloadLabel, downloadValueLabel, 4200);
    // The date heading shares the size row and starts at least 100 pixels after the size value, so
    // a wide size heading pushes it right.
    dateLabel->move(qMax(TwipsToWholePixels(3720), sizeValueLabel->x() + 100), dateLabel->y());
    after(dateLabel, dateValueLabel, 4710);
    const int height = currentFileLabel->height();
    for (QLabel* value : {currentFileValueLabel, titleValueLabel, downloadValueLabel, dateValueLabel})
        value->resize(qMax(0, right - value->x()), height);
    // The size value ends a gap before the date heading, so the two never overlap.
    sizeValueLabel->resize(qMax(0, dateLabel->x() - gap - sizeValueLabel->x()), height);
    summaryLabel->resize(qMax(0, right - summaryLabel->x()), height);
}

void SiteManager::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The layout comes first so the list has its new width before the columns are measured against
    // it.
    fitToWindow();
    fitLinksColumn();
    fitTitleColumn();
}

void SiteManager::fitColumnsToValues()
{
    // An empty list leaves columnsFitted_ unset, so the first real fill still counts as the first.
    if (resultList->topLevelItemCount() == 0)
        return;
    // Once, at the first fill: the status is shown whole (never narrower
    // than designed).
    const bool firstFill = !columnsFitted_;
    columnsFitted_ = true;
    if (firstFill) {
        resultList->resizeColumnToContents(1);
        // E.g. a status column whose values need 90 pixels becomes 102, but never narrower than
        // 1440 twips.
        resultList->setColumnWidth(1, std::max(TwipsToWholePixels(1440), resultList->columnWidth(1) + kColumnRoom));
    }
    fitLinksColumn();
    if (!firstFill)
        return;
    // The third column takes the rest of the width, or what its values need.
    resultList->resizeColumnToContents(2);
    // Measured before fitTitleColumn overwrites the width with the space left over.
    const int titleNeeds = resultList->columnWidth(2) + kColumnRoom;
    fitTitleColumn();
    if (resultList->columnWidth(2) < titleNeeds)
        resultList->setColumnWidth(2, titleNeeds);
}

void SiteManager::fitLinksColumn()
{
    // The links are shown whole, up to half the screen's width and never so
    // wide that the status leaves the list's view: the links give way, and a
    // tip shows one that is cut.
    if (!widestLink_)
        return;
    const int visible = resultList->width() - 2 * resultList->frameWidth()
                        - resultList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, resultList);
    // room is what the visible width leaves beside the status column, at most half the available
    // screen width and never under 1440 twips.
    const int room = std::max(TwipsToWholePixels(1440), std::min(AvailableArea(*this).width() / 2, visible - resultList->columnWidth(1)));
    const QModelIndex widest = resultList->model()->index(resultList->indexOfTopLevelItem(widestLink_), 0);
    const int needs = resultList->sizeHintForIndex(widest).width() + kColumnRoom;
    const int width = resultList->columnWidth(0);
    // The column grows toward needs only up to room, and one wider than room is cut back; a width
    // between needs and room stays.
    if (width < needs && width < room)
        resultList->setColumnWidth(0, std::min(needs, room));
    else if (width > room)
        resultList->setColumnWidth(0, room);
}

void SiteManager::fitTitleColumn()
{
    // Columns 1 to 3 fill the visible width; column 4 lies beyond it.
    const int visible = resultList->width() - 2 * resultList->frameWidth();
    // When the first two columns already fill the visible width, the third keeps its width.
    const int third = visible - resultList->columnWidth(0) - resultList->columnWidth(1);
    if (third > 0)
        resultList->setColumnWidth(2, third);
}

void SiteManager::DropBar(const QString& bar, QWidget* target, const QPoint& point)
{
    using SiteLayout::Target;
    Target t;
    // A list's viewport counts as the list, and the picture area as the result list; any other
    // control ends the drop unchanged.
    if (target == folderList || target == folderList->viewport())
        t = Target::FolderList;
    else if (target == fileList || target == fileList->viewport())
        t = Target::FileList;
    else if (target == filePane)
        t = Target::Pane;
    else if (target == informationGroup)
        t = Target::Frame;
    else if (target == resultList || target == resultList->viewport() || target == pictureArea)
        t = Target::ResultList;
    else if (target == centralArea)
        t = Target::Window;
    else
        return;
    // The drop point is measured from the control's own top left corner.
    QPoint local = point;
    // A viewport's point is moved into its list's coordinates, adding the viewport's offset inside
    // the list.
    if (target == folderList->viewport() || target == fileList->viewport() || target == resultList->viewport())
        local = target->mapTo(target->parentWidget(), point);
    const long long x = static_cast<long long>(local.x()) * kTwipsPerPixel;
    const long long y = static_cast<long long>(local.y()) * kTwipsPerPixel;
    // bar is the dropped bar's object name, so it is matched against the two splitter names.
    if (bar == VerticalSplitter)
        SiteLayout::DropVsplitter(g_, t, x, y);
    else if (bar == HorizontalSplitter)
        SiteLayout::DropHsplitter(g_, t, x, y);
    else
        return;
    // The drop functions only change g_; fitToWindow reruns both resizes and places the widgets,
    // even when the drop changed nothing.
    fitToWindow();
}

// ---- hints and pointers -------------------------------------------------

bool SiteManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Close) {
        // Once the main window has closed, this one follows (a check that is
        // under way ends first).
        QTimer::singleShot(0, this, [this] {
            if (parentWidget() && !parentWidget()->isVisible())
                close();
        });
        // Not consumed, so the main window still handles its own close.
        return false;
    }
    // The menu key (or Shift+F10) opens the functions at the current entry.
    // The window system turns only the menu key into a context menu event.
    const bool shiftF10 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10
                          && static_cast<QKeyEvent*>(event)->modifiers() == Qt::ShiftModifier;
    if ((watched == resultList || watched == fileList)
        && (shiftF10 || (event->type() == QEvent::ContextMenu
                         && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard))) {
        QRect at;
        if (watched == resultList && resultList->currentItem())
            at = resultList->visualItemRect(resultList->currentItem());
        else if (watched == fileList && fileList->currentItem())
            at = fileList->visualItemRect(fileList->currentItem());
        auto* view = static_cast<QAbstractScrollArea*>(watched);
        // With no current entry the menu opens at the viewport's top left.
        popupFunctions(view->viewport()->mapToGlobal(at.isValid() ? at.bottomLeft() : QPoint(0, 0)));
        // Consumed, so the list does not also act on Shift+F10 or the menu key.
        return true;
    }
    // A value that its column cuts is shown whole as a tip, wrapped within
    // the screen when it is longer than the screen is wide.
    if (event->type() == QEvent::ToolTip && watched == resultList->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = resultList->indexAt(help->pos());
        // A tip shows only when the cell is narrower than its value needs; otherwise any tip
        // showing is hidden. Either way the event is consumed, so no default tip appears.
        if (index.isValid() && resultList->visualRect(index).width() < resultList->sizeHintForIndex(index).width())
            ShowTipWithinScreen(help->globalPos(), index.data().toString(), resultList->viewport(),
                                resultList->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == resultList->viewport()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            handleResultListPress(press->button(), press->globalPosition().toPoint());
            // Swallowed, so the list itself never sees the right press.
            return true;
        }
    }
    // A row chosen with the keyboard is a row click too.
    if (event->type() == QEvent::KeyRelease && watched == resultList && resultList->currentItem())
        chooseResultRow(resultList->currentItem());
    if (event->type() != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    // A scroll area matches through its viewport too, where its mouse moves arrive.
    auto is = [watched](QWidget* w) {
        if (watched == w)
            return true;
        auto* view = qobject_cast<QAbstractScrollArea*>(w);
        return view && watched == view->viewport();
    };
    // While a search works the pointer stays the hourglass and the status
    // bar shows its progress.
    const bool busy = AnalysisBusy == 1;
    // Over the status bar the text is cleared only when no check is running, so a check's progress
    // stays readable.
    if (is(statusBar)) {
        if (!busy)
            SetStatusText(QString());
        return false;
    }
    if (busy)
        return false;
    // Each move while idle restores the window's default pointer.
    unsetCursor();
    if (is(fileList))
        SetStatusText(QStringLiteral("Click on an HTML file to analyze or to view an image.  Right-click to view/edit."));
    else if (is(resultList))
        SetStatusText(QStringLiteral("Double-click on an HTML file to edit an error.  Right-click for more options."));
    else if (is(filePane) || is(informationGroup) || is(centralArea))
        SetStatusText(QString());
    return false;
}

QString SiteManager::StatusText() const
{
    // The panel is looked up by object name on each call; the constructor added it with that name.
    return statusBar->findChild<QLabel*>(StatusPanel)->text();
}

void SiteManager::SetStatusText(const QString& text)
{
    statusBar->findChild<QLabel*>(StatusPanel)->setText(text);
}

// ---- load and unload ----------------------------------------------------

void SiteManager::SetUp(const std::optional<QString>& pageToCheck, bool checkLater)
{
    // A page to check gives windowMode_ 0, no page gives 1.
    windowMode_ = pageToCheck ? 0 : 1;
    OpenWindows& open = openWindows();
    (IsFullWindow() ? open.full : open.page) = this;
    open.pageOpenedLast = !IsFullWindow();
    const QString working = prefs.WorkingDirectory;
    driveList->setDrive(working);
    folderList->setPath(working);
    fileList->setPattern(kFilePattern);
    // The file list takes the folder list's path, so the two show the same folder.
    fileList->setPath(folderList->Path());
    // A window that is set up starts as not busy.
    AnalysisBusy = 0;

    const QRect area = AvailableArea(*this);
    if (!IsFullWindow()) {
        filePane->hide();
        // Without the button bar the list starts under the menu bar's rule.
        g_.resultList.left = 120;
        g_.resultList.top = 120;
        g_.picturePreview.top = 120;
        g_.informationGroup.left = 120;
        // The narrow list is the narrow window's 7415 twips less the 200 kept on its right.
        g_.resultList.width = 7415 - 200;
        // The narrow window, centred on the screen.
        const QSize size(TwipsToWholePixels(7415 - kSiteManagerBorderTwips), TwipsToWholePixels(7740) + menuBar->sizeHint().height());
        // Centred: the area's top left plus half of what the window leaves free on each axis;
        // PlaceWithinArea then keeps it within the area.
        PlaceWithinArea(*this, QRect(area.topLeft() + QPoint(area.width() - size.width(), area.height() - size.height()) / 2, size),
                        area);
    } else {
        g_.resultList.left = 2315;
        g_.informationGroup.left = 2315;
        for (QMenu* m : {editMenu, viewMenu})
            m->menuAction()->setVisible(true);
        buttonBar->show();
        for (QWidget* w : {static_cast<QWidget*>(driveList), static_cast<QWidget*>(folderList), static_cast<QWidget*>(fileList),
                           static_cast<QWidget*>(checkSiteButton)})
            w->show();
        readPlacement();
    }
    for (QLabel* l : {summaryLabel, sizeLabel, downloadLabel, sizeValueLabel, dateValueLabel, dateLabel, downloadValueLabel})
        l->show();
    titleValueLabel->clear();
    // Must follow the layout choice above, since fitToWindow runs the pane rules only in the full
    // window.
    fitToWindow();

    if (pageToCheck) {
        shared.CurrentFile = *pageToCheck;
        // The window shows while it checks the page: it repaints, and Esc
        // or Cancel ends a long check.
        show();
        raise();
        activateWindow();
        if (!checkLater) {
            // Unless asked to wait, the check runs at once, inside this call.
            checkPages(*pageToCheck);
            return;
        }
        // The check runs from the program's own event loop, not inside the
        // command that asked for it: a modeless window leaves the program
        // usable meanwhile, and the menu that gave the command may be gone
        // before the check ends.
        QTimer::singleShot(0, this, [this, page = *pageToCheck] {
            // The window may have closed before the timer fires, and then no check runs.
            if (isVisible())
                checkPages(page);
        });
    }
}

void SiteManager::readPlacement()
{
    // Without a parent the primary screen is used; without any screen, a 1024 by 768 size.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const long long left = Placement::StoredPlacement(Placement::LeftXCoord);
    const long long top = Placement::StoredPlacement(Placement::LeftYCoord);
    long long width = Placement::StoredPlacement(Placement::WindowXSize);
    long long height = Placement::StoredPlacement(Placement::WindowYSize);
    // A stored size of 0 or 5000 is replaced by three quarters of the screen in twips, rounded
    // half to even.
    if (width == 0 || width == 5000)
        width = RoundHalfEven(0.75 * screenSize.width() * kTwipsPerPixel);
    if (height == 0 || height == 5000)
        height = RoundHalfEven(0.75 * screenSize.height() * kTwipsPerPixel);
    // A negative stored size keeps the window's current size.
    const QSize size = width > 0 && height > 0 ? QSize(TwipsToWholePixels(width), TwipsToWholePixels(height)) : this->size();
    PlaceWithinArea(*this, QRect(QPoint(TwipsToWholePixels(left), TwipsToWholePixels(top)), size), AvailableArea(*this));

    const long long fileListTop = Placement::StoredPlacement(Placement::File1Top);
    // 0 means no stored top. Otherwise the folder list ends 65 twips above the file list, unless
    // that height would be negative, and the horizontal bar moves to that line.
    if (fileListTop != 0) {
        g_.fileList.top = fileListTop;
        if (fileListTop - g_.folderList.top - 65 >= 0)
            g_.folderList.height = fileListTop - g_.folderList.top - 65;
        g_.horizontalSplitter.top = fileListTop - 65;
    }
    const long long paneWidth = Placement::StoredPlacement(Placement::FileListWidth);
    // 0 means no stored width; a stored one goes through SetPaneWidth so the pane's contents
    // follow.
    if (paneWidth != 0)
        SiteLayout::SetPaneWidth(g_, paneWidth);
    // The bar goes to the pane's edge whether or not a width was stored.
    g_.verticalSplitter.left = g_.filePane.width - 50;
}

void SiteManager::savePlacement()
{
    // unloaded_ makes this run once, though both done and the destructor call it.
    if (unloaded_)
        return;
    unloaded_ = true;
    // Only the full window stores a placement.
    if (!IsFullWindow())
        return;
    // A minimised or maximised window keeps the placement it had as a normal window.
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    const QRect frame = normal ? QRect(pos(), size()) : normalGeometry();
    auto save = [](QLatin1StringView key, long long value) { Settings::Save(Placement::Section, key, Str(value)); };
    save(Placement::LeftXCoord, static_cast<long long>(frame.x()) * kTwipsPerPixel);
    save(Placement::LeftYCoord, static_cast<long long>(frame.y()) * kTwipsPerPixel);
    save(Placement::WindowXSize, static_cast<long long>(frame.width()) * kTwipsPerPixel);
    save(Placement::WindowYSize, static_cast<long long>(frame.height()) * kTwipsPerPixel);
    // The pane width and file list top are stored in twips as they are, for readPlacement to take
    // back.
    save(Placement::FileListWidth, g_.filePane.width);
    save(Placement::File1Top, g_.fileList.top);
}

void SiteManager::closeEvent(QCloseEvent* event)
{
    // A check that is under way ends first.
    if (AnalysisBusy == 1) {
        cancelCheck();
        // Records that a close was asked for during the check; this close itself is refused.
        closeAfterCancel_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SiteManager::reject()
{
    // Esc reaches reject; during a check it only cancels, and the window stays open.
    if (AnalysisBusy == 1) {
        cancelCheck();
        return;
    }
    QDialog::reject();
}

void SiteManager::done(int result)
{
    // No close while a check runs, so the placement is stored only on a close that goes through.
    if (AnalysisBusy == 1)
        return;
    savePlacement();
    QDialog::done(result);
}

// ---- drive and folder ---------------------------------------------------

void SiteManager::showDriveFolders()
{
    folderList->setPath(driveList->Drive());
}

void SiteManager::listFolderFiles()
{
    // The pattern is set again before each path change of the file list.
    fileList->setPattern(kFilePattern);
    fileList->setPath(folderList->Path());
}
