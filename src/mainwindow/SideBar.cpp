/*
 * Builds the side bar's title, close button, four-page tab widget and edge splitter, and places
 * them in pixels from sizes SideBarRules gives in twips. The width lives in width_ as twips, and
 * SetWidth, Dock and every resize end in layoutBar, which converts through Twips() by integer
 * division. The constructor installs the widget as an application-wide event filter, removed in
 * the destructor, so it also sees resizes of the tools and reference pages and drags over document
 * text. Each drop becomes a SideBarRules::DropEffect, which ApplyEffect carries out. RestoreLayout
 * and SaveLayout read and write the stored width, split, page, side and shortcut group.
 */
#include "mainwindow/SideBar.h"

#include "core/DocumentHost.h"
#include "core/Preferences.h"
#include "core/PreferencesStore.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/ControlDrag.h"
#include "mainwindow/ErrorPane.h"
#include "mainwindow/FileListPane.h"
#include "mainwindow/ReferenceTrees.h"
#include "mainwindow/ShortcutBar.h"
#include "mainwindow/ShortcutBarItems.h"
#include "mainwindow/SideBarIcons.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

using SideBarRules::Effect;
using SideBarRules::Target;

namespace {

namespace Misc = SettingsKeys::Miscellaneous;
namespace Win = SettingsKeys::Window;
// Offsets in twips of the shortcut bar inside the tools page; layoutToolsPage divides them by
// Twips(), so at 15 twips a pixel 40 becomes 2 pixels after truncation.
constexpr float kBarLeft = 40;    // the shortcut bar on its page
constexpr float kBarTop = 40;
// Also the lower bound of the title's height in layoutBar, so the cross never shrinks below it.
constexpr int kSideBarTitleCrossSize = 22;   // pixels: the close cross, square

// Key is the tab's text and title is what titleLabel shows for that page; the order must match the
// pages list in the constructor because both are indexed by tab position.
struct TabSpec {
    const char* key;
    const char* title;
};
const TabSpec kTabs[] = {
    {"File", " File List"}, {"Tools", " Tools"}, {"ASP", " ASP Tree"}, {"JavaScript", " JavaScript Tree"}};

// Up to nine significant digits with no forced fraction, so 3600 is saved as "3600" and 1234.5 as
// "1234.5".
QString twipsText(float twips)
{
    return QString::number(double(twips), 'g', 9);
}

} // namespace

// Every child is created before the last steps, because acceptDrops and SetWidth (through
// layoutBar) dereference all of them.
SideBar::SideBar(const SideBarFrame& frame, QBoxLayout* row, ErrorPane& errors)
    : QWidget(nullptr)
    , frame_(frame)
    , buttonRowLayout(row)
    , errors_(errors)
{
    setObjectName(SideBarRules::kSideBar);
    setAutoFillBackground(true);
    setProperty("HelpContextID", kSideBarHelpTopic);

    // Starts with kTabs[0].title, the page that is current when the tabs are first filled.
    titleLabel = new QLabel(QStringLiteral(" File List"), this);
    titleLabel->setObjectName(TitleLabel);
    titleLabel->setAutoFillBackground(true);
    titleLabel->setBackgroundRole(QPalette::Highlight);
    titleLabel->setForegroundRole(QPalette::HighlightedText);
    closeButton = new QToolButton(this);
    closeButton->setObjectName(CloseButton);
    // The cross is drawn in the highlighted-text colour so it shows against the title's Highlight
    // background.
    closeButton->setIcon(SideBarIcons::TitleCloseIcon(palette().color(QPalette::HighlightedText)));
    closeButton->setAutoRaise(true);
    closeButton->setStyleSheet(QLatin1String(SideBarIcons::kTitleCrossStyle));
    closeButton->setToolTip(QStringLiteral("Close the side bar"));
    connect(closeButton, &QToolButton::clicked, this, &SideBar::closeSideBar);

    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(PageTabs);
    pageTabs->setDocumentMode(false);
    pageTabs->tabBar()->setExpanding(false);
    filePage = new FileListPane(frame_.toolbars, pageTabs);
    toolsPage = new QWidget(pageTabs);
    toolsPage->setObjectName(ToolsPage);
    // The shortcut bar has no layout; layoutToolsPage places it whenever the event filter sees
    // toolsPage resized.
    shortcutBar = new ShortcutBar(toolsPage);
    aspPage = new ReferencePage(true, pageTabs);
    aspPage->setObjectName(AspPage);
    jsPage = new ReferencePage(false, pageTabs);
    jsPage->setObjectName(JsPage);
    const QList<QWidget*> pages = {filePage, toolsPage, aspPage, jsPage};
    // The fixed count of four relies on pages and kTabs each holding four entries in the same
    // order.
    for (int i = 0; i < 4; ++i)
        pageTabs->addTab(pages[i], QString::fromLatin1(kTabs[i].key));
    // showChosenPage builds a reference tree when its page is chosen and retitles the bar.
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] { showChosenPage(); });
    connect(shortcutBar, &ShortcutBar::ItemClick, this,
            [this](const QString& key) { RunShortcutItem(key, shortcutBar->CurrentGroupKey()); });

    edgeSplitter = new DragBar(SideBarRules::kVsplitter, Qt::SizeHorCursor, this);
    edgeSplitter->setAutoFillBackground(true);
    edgeSplitter->setBackgroundRole(QPalette::Button);

    // Index 0 puts the bar at the left of the row, matching dockedLeft_'s starting value of true;
    // Dock moves it later.
    buttonRowLayout->insertWidget(0, this);
    acceptDrops();
    // Application-wide, so the filter receives events of document viewports that are not children
    // of the side bar.
    qApp->installEventFilter(this);
    // Applies the default width, e.g. 3600 twips at 15 twips a pixel gives 240 pixels, and lays
    // out the children.
    SetWidth(width_);
}

SideBar::~SideBar()
{
    qApp->removeEventFilter(this);
}

int SideBar::Twips() const
{
    return TwipsPerPixelAt(this);
}

// ---- size and side -----------------------------------------------------------

void SideBar::SetWidth(float twips)
{
    width_ = twips;
    // The twips are truncated to an integer before dividing and the result is clamped at zero:
    // 3610 twips at 15 a pixel still gives 240 pixels.
    setFixedWidth(std::max(0, static_cast<int>(twips) / Twips()));
    layoutBar();
}

void SideBar::Dock(bool left)
{
    dockedLeft_ = left;
    buttonRowLayout->removeWidget(this);
    // count() is taken after the removal, so false appends at the far end of the row.
    buttonRowLayout->insertWidget(left ? 0 : buttonRowLayout->count(), this);
    // Activating the parent's layout settles the new sizes now, before layoutBar reads height().
    if (QLayout* top = parentWidget() ? parentWidget()->layout() : nullptr)
        top->activate();
    layoutBar();
}

void SideBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void SideBar::layoutBar()
{
    const int tpp = Twips();
    const auto px = [tpp](float twips) { return std::max(0, static_cast<int>(twips) / tpp); };
    // SideBarLayout works in twips, so the current pixel height is scaled up before the call and
    // each result is scaled down through px.
    const SideBarRules::Layout layout = SideBarRules::SideBarLayout(width_, float(height() * tpp), dockedLeft_);
    // The title keeps its designed height unless its font, or a close cross
    // large enough to see and to hit, needs more.
    const int titleHeight = std::max({px(215), titleLabel->fontMetrics().height() + 2, kSideBarTitleCrossSize});
    titleLabel->setGeometry(px(25), px(25), px(layout.titleWidth), titleHeight);
    // The cross is square, at the title's right end (where the designed one ends).
    const int crossSize = std::max(px(200), titleHeight);
    closeButton->setGeometry(px(layout.closeLeft) + px(200) - crossSize, px(25), crossSize, titleHeight);
    closeButton->setIconSize(QSize(crossSize - 6, crossSize - 6));
    // A title grown by its font or the cross pushes the tabs down to 3 pixels below it.
    const int tabTop = std::max(px(layout.tabTop), px(25) + titleHeight + 3);
    // The tabs keep a px(60) margin at the bottom; the height is clamped at zero for a very short
    // bar.
    pageTabs->setGeometry(px(layout.tabLeft), tabTop, px(layout.tabWidth), std::max(0, height() - tabTop - px(60)));
    edgeSplitter->setGeometry(px(layout.vsplitterLeft), 0, px(SideBarRules::kSplitterWidth), px(layout.vsplitterHeight));
    // Raised so the splitter stays above the tabs where they overlap and keeps receiving the
    // mouse.
    edgeSplitter->raise();
}

void SideBar::layoutToolsPage()
{
    const int tpp = Twips();
    // The page's pixel size goes in as twips; the bar's top offset is passed so the returned
    // height leaves room for it.
    const SideBarRules::BarSize size = SideBarRules::ShortcutBarSize(float(toolsPage->width() * tpp),
                                                                     float(toolsPage->height() * tpp), kBarTop);
    shortcutBar->setGeometry(int(kBarLeft) / tpp, int(kBarTop) / tpp, std::max(0, int(size.width) / tpp),
                            std::max(0, int(size.height) / tpp));
}

// ---- start-up and shutdown -------------------------------------------------------

void SideBar::RestoreLayout()
{
    // A stored width of 0 means none was saved, and the default width stays.
    const int stored = Win::SideBarTwips(Win::FileListWidth);
    if (stored != 0)
        SetWidth(float(stored));

    const int tab = Win::SideBarPage();
    // The stored page is 1-based. When it is already current, currentChanged will not fire, so
    // showChosenPage is called directly to build the tree and set the title.
    if (tab >= 1 && tab <= 4) {
        if (pageTabs->currentIndex() == tab - 1)
            showChosenPage();
        else
            pageTabs->setCurrentIndex(tab - 1);
    }

    // Only the value 1 docks left; any other stored value docks right.
    Dock(prefs.AlignFileListLeft == 1);
    setVisible(prefs.ShowFileList);

    filePage->RestoreSplit(float(Win::SideBarTwips(Win::File1Top)));
}

void SideBar::LoadShortcutBar()
{
    // The image lists are set before the groups are built. The :: qualifier reaches the free
    // function, because inside a member an unqualified name would find this class's own
    // LoadShortcutBar.
    shortcutBar->SetImageLists(SideBarIcons::ShortcutLargeImages(), SideBarIcons::ShortcutSmallImages());
    ::LoadShortcutBar(*shortcutBar);
    LoadCustomButtons();
    // The stored group is made current only after all five groups exist.
    shortcutBar->SetCurrentGroup(Misc::ShortcutBarGroup());
}

// The free function is called through :: because the member of the same name would otherwise hide
// it.
void SideBar::LoadCustomButtons()
{
    ::LoadCustomButtons(*shortcutBar);
}

void SideBar::ShowWorkingFolder()
{
    // The folder is shown first, then the list's setting is applied, then the list is refreshed.
    filePage->ShowFolder(prefs.WorkingDirectory);
    filePage->ApplyFileListSetting();
    filePage->Refresh();
}

void SideBar::SaveLayout(bool minimised)
{
    // When minimised, the geometry is not saved, so the values from the last normal shutdown
    // remain.
    if (!minimised) {
        Settings::Save(Win::Section, Win::FileListWidth, twipsText(width_));
        Settings::Save(Win::Section, Win::File1Top, twipsText(filePage->CurrentSplit().fileListTop));
        // Saved 1-based, matching the 1 to 4 check in RestoreLayout.
        Settings::Save(Win::Section, Win::SideBarTab, QString::number(pageTabs->currentIndex() + 1));
    }
    Settings::Save(Misc::Section, Misc::DefaultShortcutBarGroup, QString::number(shortcutBar->CurrentGroup()));
}

// ---- showing, tabs, close button ---------------------------------------------------

void SideBar::ShowSideBar(bool shown)
{
    // Keeps the main menu's File List item and each document window's own File List action in
    // step; windows without that action are skipped.
    setVisible(shown);
    if (frame_.fileListItem)
        frame_.fileListItem->setChecked(shown);
    for (DocumentWindow* form : Documents().OpenWindows())
        if (QAction* mark = form->Action(MenuItem::ViewFileList))
            mark->setChecked(shown);
}

void SideBar::showChosenPage()
{
    const int index = pageTabs->currentIndex();
    // currentIndex() is -1 when there are no tabs, and that case is ignored.
    if (index < 0 || index > 3)
        return;
    if (index == 2)
        aspPage->BuildTree();
    else if (index == 3)
        jsPage->BuildTree();
    titleLabel->setText(QString::fromLatin1(kTabs[index].title));
}

void SideBar::closeSideBar()
{
    // The focus leaves the side bar before it hides: a hidden control would
    // hand it to the next window in the chain and so activate another
    // document. It goes to the active document's text; focus elsewhere (in
    // the active document, in the find box) stays where it is.
    QWidget* focus = QApplication::focusWidget();
    // Focus elsewhere in the application is not moved.
    if (focus && isAncestorOf(focus)) {
        if (DocumentWindow* active = ActiveForm())
            active->textControl()->setFocus();
        else
            frame_.area.setFocus();
    }
    // ShowFileList is cleared before ToggleFileList runs.
    prefs.ShowFileList = false;
    ToggleFileList();
}

// ---- dragging the side bar by its own surface ----------------------------------------

void SideBar::mousePressEvent(QMouseEvent* event)
{
    // Only a left press on bare surface, where no child lies under the cursor, starts dragging the
    // bar by its name; presses on children go to the base class.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        event->accept();
        ControlDrag::Start(this, SideBarRules::kSideBar);
        return;
    }
    QWidget::mousePressEvent(event);
}

bool SideBar::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every object's events, so each branch first checks which object and event it
    // has; drag events from any object go to documentDrop, which returns false for objects that
    // are not document text.
    if (event->type() == QEvent::Resize && watched == toolsPage)
        layoutToolsPage();
    else if (event->type() == QEvent::Resize && (watched == aspPage || watched == jsPage))
        static_cast<ReferencePage*>(watched)->LayoutPage(Twips());
    else if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
        return documentDrop(watched, event);
    return QWidget::eventFilter(watched, event);
}

// ---- drops ---------------------------------------------------------------------------

void SideBar::acceptDrops()
{
    // Makes a drop callback bound to one target and one receiver, so every control forwards to
    // Drop with its own target.
    auto to = [this](Target target, QWidget* receiver) {
        return [this, target, receiver](const QString& source, QPoint point) { Drop(target, source, point, receiver); };
    };
    ControlDrag::AcceptDrops(this, to(Target::SideBar, this));
    ControlDrag::AcceptDrops(filePage->driveList, to(Target::DriveList, filePage->driveList));
    // A file dragged over the folder list shows that it cannot be dropped there.
    ControlDrag::AcceptDrops(filePage->folderList, to(Target::FolderList, filePage->folderList), [](const QString& source) {
        // The predicate returns false for the splitter bars and the side bar, refusing them on the
        // folder list; any other source is accepted.
        return source.compare(SideBarRules::kVsplitter, Qt::CaseInsensitive) != 0
            && source.compare(SideBarRules::kHsplitter, Qt::CaseInsensitive) != 0
            && source.compare(SideBarRules::kSideBar, Qt::CaseInsensitive) != 0;
    });
    ControlDrag::AcceptDrops(filePage->fileList, to(Target::FileList, filePage->fileList));
    ControlDrag::AcceptDrops(shortcutBar, to(Target::ShortcutBar, shortcutBar));
    for (ReferencePage* page : {aspPage, jsPage}) {
        ControlDrag::AcceptDrops(page->tree, to(Target::Tree, page->tree));
        ControlDrag::AcceptDrops(page->descriptionBox, to(Target::Description, page->descriptionBox));
    }
    ControlDrag::AcceptDrops(errors_.errorsBox, to(Target::TidyErrors, errors_.errorsBox));
    QWidget* background = &frame_.area;
    // The main window area forwards to Drop only when the point does not fall on a child of its
    // viewport.
    ControlDrag::AcceptDrops(background, [this, background](const QString& source, QPoint point) {
        // A drop on a document window's frame is not one on the background.
        if (frame_.area.viewport()->childAt(frame_.area.viewport()->mapFrom(background, point)))
            return;
        Drop(Target::MainWidget, source, point, background);
    });
    // The controls without a drop rule take drops and do nothing.
    for (QWidget* control : {static_cast<QWidget*>(titleLabel), static_cast<QWidget*>(closeButton),
                             static_cast<QWidget*>(pageTabs), static_cast<QWidget*>(edgeSplitter),
                             static_cast<QWidget*>(filePage), static_cast<QWidget*>(filePage->listSplitter), toolsPage,
                             static_cast<QWidget*>(aspPage), static_cast<QWidget*>(jsPage)})
        ControlDrag::AcceptDrops(control, {});
}

SideBarRules::Measures SideBar::MeasuresFor(const QWidget* receiver) const
{
    // Every measure is in twips: pixel values are multiplied by Twips().
    const int tpp = Twips();
    SideBarRules::Measures m;
    m.dockedLeft = Misc::FileListDockedLeft();
    m.width = width_;
    m.mainWidth = float(frame_.window.frameGeometry().width() * tpp);
    m.mainHeight = float(frame_.window.frameGeometry().height() * tpp);
    const int menuHeight = frame_.window.menuBar() ? frame_.window.menuBar()->height() : 0;
    // Measured from below the menu bar: a bar at window y 50 under a 20-pixel menu gives 30
    // pixels, 450 twips at 15 a pixel.
    m.sideBarTop = float((mapTo(&frame_.window, QPoint(0, 0)).y() - menuHeight) * tpp);
    const SideBarRules::Split split = filePage->CurrentSplit();
    m.folderListHeight = split.folderListHeight;
    m.fileListTop = split.fileListTop;
    m.fileListHeight = split.fileListHeight;
    m.pageHeight = filePage->PageHeightTwips();
    m.errorPaneHeight = errors_.PaneHeight();
    m.tidyHeight = errors_.TextHeight();
    // No receiver gives a target width of 0.
    m.targetWidth = receiver ? float(receiver->width() * tpp) : 0;
    return m;
}

void SideBar::Drop(Target target, const QString& source, QPoint point, QWidget* receiver)
{
    // Only main-area drops are moved into window coordinates below the menu bar; every other point
    // stays in the receiver's own pixels.
    if (target == Target::MainWidget) {
        // The main window measures from the top left of its area below the menu bar.
        const int menuHeight = frame_.window.menuBar() ? frame_.window.menuBar()->height() : 0;
        point = receiver->mapTo(&frame_.window, point) - QPoint(0, menuHeight);
    }
    const int tpp = Twips();
    // The point is scaled to twips like the measures, so DropEffect compares like with like.
    ApplyEffect(SideBarRules::DropEffect(target, source, float(point.x() * tpp), float(point.y() * tpp),
                                         MeasuresFor(receiver)));
}

void SideBar::ApplyEffect(const Effect& effect)
{
    switch (effect.kind) {
    case Effect::Width:
        SetWidth(effect.value);
        break;
    case Effect::Dock:
        Dock(effect.left);
        // Saved as "1" or "0", matching RestoreLayout's comparison with 1.
        Settings::Save(Misc::Section, Misc::AlignFileListLeft, effect.left ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case Effect::Split:
        filePage->SplitAt(effect.value);
        break;
    case Effect::ErrorPane:
        errors_.SetPaneHeight(effect.value);
        break;
    case Effect::Nothing:
    // InsertFiles is acted on only by documentDrop, which has the target document.
    case Effect::InsertFiles:
        break;
    }
}

// Drops on a document window's text: the bars, the error pane's title and
// the side bar by their rules, files of the list as markup.
bool SideBar::documentDrop(QObject* watched, QEvent* event)
{
    auto* viewport = qobject_cast<QWidget*>(watched);
    // The watched object must be a widget whose parent is a TextControl, which holds for the
    // text's viewport.
    auto* text = viewport ? qobject_cast<TextControl*>(viewport->parentWidget()) : nullptr;
    if (!text)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QString source = ControlDrag::SourceOf(drag->mimeData());
    // An empty source means the drag is not a dragged control, so false leaves it to the text's
    // own handling.
    if (source.isEmpty())
        return false;
    DocumentWindow* form = qobject_cast<DocumentWindow*>(text->parentWidget());
    if (!form)
        return false;
    // Enter and move events are accepted and consumed here; only the drop itself goes on.
    drag->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return true;
    // A drop on a window that is not the active one makes it active first.
    if (ActiveForm() != form)
        HostDocuments().ActivateDocumentWindow(form);
    // The point is taken relative to the text control, not its viewport, the same widget whose
    // measures are passed.
    const QPoint point = viewport->mapTo(text, drag->position().toPoint());
    const int tpp = Twips();
    const Effect effect = SideBarRules::DropEffect(Target::DocumentText, source, float(point.x() * tpp),
                                                   float(point.y() * tpp), MeasuresFor(text));
    if (effect.kind == Effect::InsertFiles)
        filePage->InsertDroppedFiles(*form);
    else
        ApplyEffect(effect);
    return true;
}
