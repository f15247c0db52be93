#include "site/SiteManager.h"

#include "core/Preferences.h"
#include "core/Runtime.h"
#include "core/ScreenArea.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "site/SiteFiles.h"
#include "site/SiteIcons.h"
#include "site/SiteWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kTwips = 15;              // twips per pixel
// The rules count the window's outer size; the area the controls live in
// lacks the borders (120 twips across) and the title bar, menu bar, status
// bar and borders (1000 twips down).
constexpr long long kBorderTwips = 120;
constexpr long long kChromeTwips = 1000;
namespace Placement = SettingsKeys::SiteManager;
const QString kFilePattern = QStringLiteral("*.xsl;*.xml;*.shtml;*.jpg;*.html;*.htm;*.gif;*.dtd;*.asp");
constexpr int kHelpTopic = 80;
constexpr int kColumnRoom = 12;         // pixels beside a column's widest value

int px(long long twips)
{
    return static_cast<int>(twips / kTwips);
}

QRect rectOf(const SiteLayout::Box& box)
{
    return QRect(px(box.left), px(box.top), px(box.width), px(box.height));
}

// The two layouts are windows of their own: the full window and a
// single-page window may be open side by side.
struct OpenWindows {
    QPointer<SiteManager> full;
    QPointer<SiteManager> page;
    bool pageOpenedLast = false;
};

OpenWindows& openWindows()
{
    static OpenWindows windows;
    return windows;
}
} // namespace

// ---- the file list ------------------------------------------------------

QString SiteFileList::SelectedName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void SiteFileList::mousePressEvent(QMouseEvent* event)
{
    // The right button only opens the menu; a press beside the entries keeps
    // the selection.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        FileListBox::mousePressEvent(event);
    emit MouseDown(event->button(), event->globalPosition().toPoint());
}

void SiteFileList::keyPressEvent(QKeyEvent* event)
{
    const QString before = SelectedName();
    FileListBox::keyPressEvent(event);
    if (SelectedName() != before && !SelectedName().isEmpty())
        emit Clicked();
}

// ---- construction -------------------------------------------------------

SiteManager::SiteManager(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SiteMngr"));
    setWindowTitle(QStringLiteral("Site Quorvel"));
    setWindowIcon(SitePicture(QStringLiteral("SiteMngr")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setProperty("HelpContextID", kHelpTopic);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    layout->setMenuBar(MenuBar);
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("Form"));
    layout->addWidget(central_, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(true);
    auto* panel = new QLabel(StatusBar1);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(panel, 1);
    layout->addWidget(StatusBar1);

    Line1 = new QFrame(central_);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    buildButtonBar();
    buildPane();
    buildResults();
    buildInformation();
    for (QWidget* w : {static_cast<QWidget*>(central_), static_cast<QWidget*>(StatusBar1), static_cast<QWidget*>(Frame1),
                       static_cast<QWidget*>(Picture3), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1),
                       static_cast<QWidget*>(ListView1), static_cast<QWidget*>(Picture1)})
        watch(w);
    resize(px(9570), px(7740) + MenuBar->sizeHint().height());
    enableCommands();
    // The window closes with the main window.
    if (parent)
        parent->installEventFilter(this);
}

SiteManager::~SiteManager()
{
    Form_Unload();
}

SiteManager* SiteManager::Instance()
{
    const OpenWindows& open = openWindows();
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
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = MenuBar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const QString& caption, void (SiteManager::*slot)()) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mnuFile = menu("mnuFile", QStringLiteral("&File"));
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print..."));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint->setVisible(false);
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("E&xit"), &SiteManager::mnuExit_Click);
    mnuEdit = menu("mnuEdit", QStringLiteral("&Edit"));
    mnuGlobalReplace = item(mnuEdit, "mnuGlobalReplace", QStringLiteral("&Global Replace..."), &SiteManager::mnuGlobalReplace_Click);
    mnuOptions = menu("mnuOptions", QStringLiteral("&View"));
    mnuPreferences = item(mnuOptions, "mnuPreferences", QStringLiteral("&Preferences..."), &SiteManager::mnuPreferences_Click);
    // The functions are a pop-up menu of the lists, kept off the menu bar.
    mnuFunctions = new QMenu(QStringLiteral("&Functions"), this);
    mnuFunctions->setObjectName(QStringLiteral("mnuFunctions"));
    mnuFunctions->menuAction()->setObjectName(QStringLiteral("mnuFunctions"));
    mnuQuickView = item(mnuFunctions, "mnuQuickView", QStringLiteral("&Quick View..."), &SiteManager::mnuQuickView_Click);
    mnuOpenEditor = item(mnuFunctions, "mnuOpenEditor", QStringLiteral("Open with &Corvane..."), &SiteManager::mnuOpenEditor_Click);
    mnuOpenGraphics = item(mnuFunctions, "mnuOpenGraphics", QStringLiteral("Open with &Graphics Editor..."),
                           &SiteManager::mnuOpenGraphics_Click);
    mnuBrowser = item(mnuFunctions, "mnuBrowser", QStringLiteral("View with &Browser..."), &SiteManager::mnuBrowser_Click);
    mnuFunctions->addSeparator()->setObjectName(QStringLiteral("sep1"));
    mnuProperties = item(mnuFunctions, "mnuProperties", QStringLiteral("&Properties..."), &SiteManager::mnuProperties_Click);
    // Hidden from the menu bar until the full window shows them.
    for (QMenu* m : {mnuEdit, mnuOptions})
        m->menuAction()->setVisible(false);
}

void SiteManager::buildButtonBar()
{
    Picture2 = new QWidget(central_);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Line3 = new QFrame(Picture2);
    Line3->setFrameShape(QFrame::HLine);
    Line3->setFrameShadow(QFrame::Sunken);
    auto button = [this](const char* name, const QString& tip, long long left, void (SiteManager::*slot)()) {
        auto* b = new QToolButton(Picture2);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setIcon(SitePicture(QLatin1String(name)));
        b->setIconSize(QSize(24, 24));
        b->setGeometry(px(left), px(90), px(480), px(420));
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("View Web page with Browser"), 120, &SiteManager::Command1_Click);
    Command3 = button("Command3", QStringLiteral("Open Web page with Corvane"), 620, &SiteManager::Command3_Click);
    Command4 = button("Command4", QStringLiteral("Global Find & Replace"), 1200, &SiteManager::Command4_Click);
    Picture2->hide();
}

void SiteManager::buildPane()
{
    Picture3 = new QWidget(central_);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Drive1 = new DriveListBox(Picture3);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new DirListBox(Picture3);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new SiteFileList(Picture3);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    Command2 = new QPushButton(QStringLiteral("&Check Site"), Picture3);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Select main page of site and click here to check entire Web site"));
    Command2->setAutoDefault(false);
    Animation1 = new BusyIndicator(Picture3);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    Animation1->hide();
    Vsplitter = new SplitterBar(Qt::Vertical, Picture3);
    Vsplitter->setObjectName(QStringLiteral("Vsplitter"));
    Hsplitter = new SplitterBar(Qt::Horizontal, Picture3);
    Hsplitter->setObjectName(QStringLiteral("Hsplitter"));
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1),
                       static_cast<QWidget*>(Command2)})
        w->hide();

    connect(Drive1, &DriveListBox::DriveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &DirListBox::PathChanged, this, [this] { Dir1_Change(); });
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(File1, &SiteFileList::Clicked, this, [this] { File1_Click(); });
    connect(File1, &SiteFileList::MouseDown, this, &SiteManager::File1_MouseDown);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (SplitterBar* bar : {Vsplitter, Hsplitter}) {
        connect(bar, &SplitterBar::Dropped, this, [this, bar](const QPoint& global) {
            QWidget* under = QApplication::widgetAt(global);
            // The control a drop lands on is the nearest of the window's own.
            const QList<QWidget*> targets{Dir1, File1, Frame1, ListView1, PictureArea, Picture3, central_};
            while (under && !targets.contains(under))
                under = under->parentWidget();
            if (under)
                DropBar(bar->objectName(), under, under->mapFromGlobal(global));
        });
        connect(bar, &SplitterBar::Released, this, [this] {
            if (AnalysisBusy != 1)
                unsetCursor();
        });
    }
}

void SiteManager::buildResults()
{
    ListView1 = new QTreeWidget(central_);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(4);
    ListView1->setHeaderLabels({QStringLiteral("Links"), QStringLiteral("Status"), QStringLiteral("Title"),
                                QStringLiteral("Text location")});
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListView1->header()->setStretchLastSection(false);
    for (int c = 0; c < 4; ++c)
        ListView1->setColumnWidth(c, px(1440));
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ListView1_ItemClick(item); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1_DblClick(); });

    PictureArea = new QScrollArea(central_);
    PictureArea->setObjectName(QStringLiteral("PictureArea"));
    PictureArea->setFrameShape(QFrame::NoFrame);
    PictureArea->setWidgetResizable(false);
    PictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette grey = Picture1->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    Picture1->setPalette(grey);
    PictureArea->setWidget(Picture1);
    PictureArea->hide();
}

void SiteManager::buildInformation()
{
    Frame1 = new QGroupBox(QStringLiteral("Information"), central_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto label = [this](const char* name, const QString& caption, long long left, long long top, bool visible = true) {
        auto* l = new QLabel(caption, Frame1);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->move(px(left), px(top));
        l->setVisible(visible);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Current File:"), 360, 300);
    Label3 = label("Label3", QStringLiteral("Current File:"), 1560, 300, false);
    Label2 = label("Label2", QStringLiteral("File Title:"), 360, 615);
    Label4 = label("Label4", QStringLiteral("Operation"), 1560, 615);
    Label7 = label("Label7", QStringLiteral("File Size:"), 360, 960);
    Label9 = label("Label9", QStringLiteral("---"), 1560, 960);
    Label11 = label("Label11", QStringLiteral("File Date:"), 3720, 960);
    Label10 = label("Label10", QStringLiteral("---"), 4710, 960);
    Label5 = label("Label5", QStringLiteral("Number of pages in site:"), 360, 1320);
    Label8 = label("Label8", QStringLiteral("Time to download page on 28.8 modem:"), 360, 1680);
    Label12 = label("Label12", QStringLiteral("---"), 4200, 1680);
    for (QLabel* heading : {Label1, Label2, Label7, Label11, Label8}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
}

void SiteManager::watch(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(widget)) {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
}

// ---- layout -------------------------------------------------------------

void SiteManager::fitToWindow()
{
    const long long w = static_cast<long long>(central_->width()) * kTwips + kBorderTwips;
    const long long h = static_cast<long long>(central_->height()) * kTwips + kChromeTwips;
    SiteLayout::FormResize(g_, w, h);
    if (IsFullWindow()) {
        const long long paneHeight = static_cast<long long>(central_->height()) * kTwips - 600;
        if (paneHeight >= 0)
            g_.Picture3.height = paneHeight;
        SiteLayout::PaneResize(g_);
    }
    applyLayout();
}

void SiteManager::applyLayout()
{
    const int width = central_->width();
    Line1->setGeometry(0, 0, width, 2);
    Picture2->setGeometry(0, 0, width, px(600));
    Line3->setGeometry(0, 0, px(g_.lineEnd), 2);
    Picture3->setGeometry(rectOf(g_.Picture3));
    Drive1->setGeometry(rectOf(g_.Drive1));
    Dir1->setGeometry(rectOf(g_.Dir1));
    File1->setGeometry(rectOf(g_.File1));
    Command2->setGeometry(rectOf(g_.Command2));
    Animation1->setGeometry(rectOf(g_.Animation1));
    Vsplitter->setGeometry(rectOf(g_.Vsplitter));
    Hsplitter->setGeometry(rectOf(g_.Hsplitter));
    Vsplitter->raise();
    Hsplitter->raise();
    ListView1->setGeometry(rectOf(g_.ListView1));
    PictureArea->setGeometry(px(g_.Picture1.left), px(g_.Picture1.top), px(g_.ListView1.width), px(g_.ListView1.height));
    Frame1->setGeometry(rectOf(g_.Frame1));
    placeInformation();
}

void SiteManager::placeInformation()
{
    const int right = Frame1->width() - 10;
    const int gap = 8;
    for (QLabel* l : {Label1, Label2, Label7, Label11, Label8, Label5})
        l->adjustSize();
    auto after = [gap](QLabel* heading, QLabel* value, long long designLeft) {
        value->move(qMax(px(designLeft), heading->x() + heading->width() + gap), heading->y());
    };
    after(Label1, Label3, 1560);
    after(Label2, Label4, 1560);
    after(Label7, Label9, 1560);
    after(Label8, Label12, 4200);
    Label11->move(qMax(px(3720), Label9->x() + 100), Label11->y());
    after(Label11, Label10, 4710);
    const int height = Label1->height();
    for (QLabel* value : {Label3, Label4, Label12, Label10})
        value->resize(qMax(0, right - value->x()), height);
    Label9->resize(qMax(0, Label11->x() - gap - Label9->x()), height);
    Label5->resize(qMax(0, right - Label5->x()), height);
}

void SiteManager::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitToWindow();
    fitTitleColumn();
}

void SiteManager::fitColumnsToValues()
{
    if (ListView1->topLevelItemCount() == 0)
        return;
    // The links are shown whole after every fill, up to half the screen's
    // width; a tip shows one that is still cut.
    if (widestLink_) {
        const int limit = std::max(px(1440), AvailableArea(*this).width() / 2);
        const QModelIndex widest = ListView1->model()->index(ListView1->indexOfTopLevelItem(widestLink_), 0);
        const int needs = ListView1->sizeHintForIndex(widest).width() + kColumnRoom;
        if (ListView1->columnWidth(0) < needs)
            ListView1->setColumnWidth(0, std::min(needs, limit));
    }
    // Once, at the first fill: the status is shown whole (never narrower
    // than designed), the third column takes the rest of the width, or
    // what its values need.
    if (columnsFitted_)
        return;
    columnsFitted_ = true;
    ListView1->resizeColumnToContents(1);
    ListView1->setColumnWidth(1, std::max(px(1440), ListView1->columnWidth(1) + kColumnRoom));
    ListView1->resizeColumnToContents(2);
    const int titleNeeds = ListView1->columnWidth(2) + kColumnRoom;
    fitTitleColumn();
    if (ListView1->columnWidth(2) < titleNeeds)
        ListView1->setColumnWidth(2, titleNeeds);
}

void SiteManager::fitTitleColumn()
{
    // Columns 1 to 3 fill the visible width; column 4 lies beyond it.
    const int visible = ListView1->width() - 2 * ListView1->frameWidth();
    const int third = visible - ListView1->columnWidth(0) - ListView1->columnWidth(1);
    if (third > 0)
        ListView1->setColumnWidth(2, third);
}

void SiteManager::DropBar(const QString& bar, QWidget* target, const QPoint& point)
{
    using SiteLayout::Target;
    Target t;
    if (target == Dir1 || target == Dir1->viewport())
        t = Target::FolderList;
    else if (target == File1 || target == File1->viewport())
        t = Target::FileList;
    else if (target == Picture3)
        t = Target::Pane;
    else if (target == Frame1)
        t = Target::Frame;
    else if (target == ListView1 || target == ListView1->viewport() || target == PictureArea)
        t = Target::ResultList;
    else if (target == central_)
        t = Target::Window;
    else
        return;
    // The drop point is measured from the control's own top left corner.
    QPoint local = point;
    if (target == Dir1->viewport() || target == File1->viewport() || target == ListView1->viewport())
        local = target->mapTo(target->parentWidget(), point);
    const long long x = static_cast<long long>(local.x()) * kTwips;
    const long long y = static_cast<long long>(local.y()) * kTwips;
    if (bar == QLatin1String("Vsplitter"))
        SiteLayout::DropVsplitter(g_, t, x, y);
    else if (bar == QLatin1String("Hsplitter"))
        SiteLayout::DropHsplitter(g_, t, x, y);
    else
        return;
    fitToWindow();
}

// ---- hints and pointers -------------------------------------------------

bool SiteManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Close) {
        // Once the main window has closed, this one follows (a search that is
        // under way finishes first).
        QTimer::singleShot(0, this, [this] {
            if (parentWidget() && !parentWidget()->isVisible())
                close();
        });
        return false;
    }
    // The menu key (or Shift+F10) opens the functions at the current entry.
    if (event->type() == QEvent::ContextMenu && (watched == ListView1 || watched == File1)
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        QRect at;
        if (watched == ListView1 && ListView1->currentItem())
            at = ListView1->visualItemRect(ListView1->currentItem());
        else if (watched == File1 && File1->currentItem())
            at = File1->visualItemRect(File1->currentItem());
        auto* view = static_cast<QAbstractScrollArea*>(watched);
        popupFunctions(view->viewport()->mapToGlobal(at.isValid() ? at.bottomLeft() : QPoint(0, 0)));
        return true;
    }
    // A value that its column cuts is shown whole as a tip.
    if (event->type() == QEvent::ToolTip && watched == ListView1->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = ListView1->indexAt(help->pos());
        if (index.isValid() && ListView1->visualRect(index).width() < ListView1->sizeHintForIndex(index).width())
            QToolTip::showText(help->globalPos(), index.data().toString(), ListView1->viewport(), ListView1->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == ListView1->viewport()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            ListView1_MouseDown(press->button(), press->globalPosition().toPoint());
            return true;
        }
    }
    // A row chosen with the keyboard is a row click too.
    if (event->type() == QEvent::KeyRelease && watched == ListView1 && ListView1->currentItem())
        ListView1_ItemClick(ListView1->currentItem());
    if (event->type() != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    auto is = [watched](QWidget* w) {
        if (watched == w)
            return true;
        auto* view = qobject_cast<QAbstractScrollArea*>(w);
        return view && watched == view->viewport();
    };
    // While a search works the pointer stays the hourglass and the status
    // bar shows its progress.
    const bool busy = AnalysisBusy == 1;
    if (is(StatusBar1)) {
        if (!busy)
            SetStatusText(QString());
        return false;
    }
    if (busy)
        return false;
    unsetCursor();
    if (is(File1))
        SetStatusText(QStringLiteral("Click on an HTML file to analyze or to view an image.  Right-click to view/edit."));
    else if (is(ListView1))
        SetStatusText(QStringLiteral("Double-click on an HTML file to edit an error.  Right-click for more options."));
    else if (is(Picture3) || is(Frame1) || is(central_))
        SetStatusText(QString());
    return false;
}

QString SiteManager::StatusText() const
{
    return StatusBar1->findChild<QLabel*>(QStringLiteral("Panel1"))->text();
}

void SiteManager::SetStatusText(const QString& text)
{
    StatusBar1->findChild<QLabel*>(QStringLiteral("Panel1"))->setText(text);
}

// ---- load and unload ----------------------------------------------------

void SiteManager::Form_Load(const std::optional<QString>& pageToCheck)
{
    windowMode_ = pageToCheck ? 0 : 1;
    OpenWindows& open = openWindows();
    (IsFullWindow() ? open.full : open.page) = this;
    open.pageOpenedLast = !IsFullWindow();
    const QString working = prefs.WorkingDirectory;
    Drive1->setDrive(working);
    Dir1->setPath(working);
    File1->setPattern(kFilePattern);
    File1->setPath(Dir1->Path());
    AnalysisBusy = 0;

    const QRect area = AvailableArea(*this);
    if (!IsFullWindow()) {
        Picture3->hide();
        // Without the button bar the list starts under the menu bar's rule.
        g_.ListView1.left = 120;
        g_.ListView1.top = 120;
        g_.Picture1.top = 120;
        g_.Frame1.left = 120;
        g_.ListView1.width = 7415 - 200;
        // The narrow window, centred on the screen.
        const QSize size(px(7415 - kBorderTwips), px(7740) + MenuBar->sizeHint().height());
        PlaceWithinArea(*this, QRect(area.topLeft() + QPoint(area.width() - size.width(), area.height() - size.height()) / 2, size),
                        area);
    } else {
        g_.ListView1.left = 2315;
        g_.Frame1.left = 2315;
        for (QMenu* m : {mnuEdit, mnuOptions})
            m->menuAction()->setVisible(true);
        Picture2->show();
        for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1),
                           static_cast<QWidget*>(Command2)})
            w->show();
        readPlacement();
    }
    for (QLabel* l : {Label5, Label7, Label8, Label9, Label10, Label11, Label12})
        l->show();
    Label4->clear();
    fitToWindow();

    if (pageToCheck) {
        shared.CurrentFile = *pageToCheck;
        analysePage(*pageToCheck, true);
    }
}

void SiteManager::readPlacement()
{
    auto read = [](QLatin1StringView key, const char* fallback) { return Val(Settings::Read(Placement::Section, key, fallback)); };
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const long long left = RoundHalfEven(read(Placement::LeftXCoord, "0"));
    const long long top = RoundHalfEven(read(Placement::LeftYCoord, "0"));
    long long width = RoundHalfEven(read(Placement::WindowXSize, "5000"));
    long long height = RoundHalfEven(read(Placement::WindowYSize, "5000"));
    if (width == 0 || width == 5000)
        width = RoundHalfEven(0.75 * screenSize.width() * kTwips);
    if (height == 0 || height == 5000)
        height = RoundHalfEven(0.75 * screenSize.height() * kTwips);
    const QSize size = width > 0 && height > 0 ? QSize(px(width), px(height)) : this->size();
    PlaceWithinArea(*this, QRect(QPoint(px(left), px(top)), size), AvailableArea(*this));

    const long long file1Top = RoundHalfEven(read(Placement::File1Top, ""));
    if (file1Top != 0) {
        g_.File1.top = file1Top;
        if (file1Top - g_.Dir1.top - 65 >= 0)
            g_.Dir1.height = file1Top - g_.Dir1.top - 65;
        g_.Hsplitter.top = file1Top - 65;
    }
    const long long paneWidth = RoundHalfEven(read(Placement::FileListWidth, ""));
    if (paneWidth != 0)
        SiteLayout::SetPaneWidth(g_, paneWidth);
    g_.Vsplitter.left = g_.Picture3.width - 50;
}

void SiteManager::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    if (!IsFullWindow())
        return;
    // A minimised or maximised window keeps the placement it had as a normal window.
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    const QRect frame = normal ? QRect(pos(), size()) : normalGeometry();
    auto save = [](QLatin1StringView key, long long value) { Settings::Save(Placement::Section, key, Str(value)); };
    save(Placement::LeftXCoord, static_cast<long long>(frame.x()) * kTwips);
    save(Placement::LeftYCoord, static_cast<long long>(frame.y()) * kTwips);
    save(Placement::WindowXSize, static_cast<long long>(frame.width()) * kTwips);
    save(Placement::WindowYSize, static_cast<long long>(frame.height()) * kTwips);
    save(Placement::FileListWidth, g_.Picture3.width);
    save(Placement::File1Top, g_.File1.top);
}

void SiteManager::closeEvent(QCloseEvent* event)
{
    // A search that is under way finishes first.
    if (AnalysisBusy == 1) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SiteManager::done(int result)
{
    if (AnalysisBusy == 1)
        return;
    Form_Unload();
    QDialog::done(result);
}

// ---- drive and folder ---------------------------------------------------

void SiteManager::Drive1_Change()
{
    Dir1->setPath(Drive1->Drive());
}

void SiteManager::Dir1_Change()
{
    File1->setPattern(kFilePattern);
    File1->setPath(Dir1->Path());
}
