#pragma once
// The site manager: a folder's pages and pictures in its full layout, or one
// saved page in its single-page layout. A click on a page analyses it, a
// click on a picture shows it, Check Site walks the whole site, and the
// Functions menu opens a listed file in the editor, the browser or Quick View.

#include "core/FileControls.h"
#include "site/PageAnalysis.h"
#include "site/SiteLayout.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class BusyIndicator;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class SplitterBar;

// The file list of the site manager: a right click leaves the selection as
// it is, a click beside the entries changes nothing, and every press is
// reported after the list has handled it.
class SiteFileList : public FileListBox {
    Q_OBJECT
public:
    using FileListBox::FileListBox;
    // The name of the selected entry, or "" when none is selected.
    QString SelectedName() const;

signals:
    void MouseDown(Qt::MouseButton button, const QPoint& globalPosition);
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class SiteManager : public QDialog {
    Q_OBJECT
public:
    explicit SiteManager(QWidget* parent = nullptr);
    ~SiteManager() override;

    // The site manager opened last of those still open, whatever its layout.
    static SiteManager* Instance();
    // The open window of that layout: the full window or the single-page one.
    static SiteManager* Instance(bool fullLayout);

    // Sets the window up: the full window, or with a page to check the
    // single-page window, which analyses that page (it becomes the current file).
    void Form_Load(const std::optional<QString>& pageToCheck = std::nullopt);
    // Saves the placement (full window); runs once, however the window closes.
    void Form_Unload();
    bool IsFullWindow() const { return windowMode_ == 1; }

    // Handlers of the controls.
    void File1_Click();
    void File1_MouseDown(Qt::MouseButton button, const QPoint& globalPosition);
    void Command2_Click();
    void ListView1_ItemClick(QTreeWidgetItem* item);
    void ListView1_DblClick();
    void ListView1_MouseDown(Qt::MouseButton button, const QPoint& globalPosition);
    void Drive1_Change();
    void Dir1_Change();

    // The commands of the buttons and menus.
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void mnuExit_Click();
    void mnuGlobalReplace_Click();
    void mnuPreferences_Click();
    void mnuQuickView_Click();
    void mnuOpenEditor_Click();
    void mnuOpenGraphics_Click();
    void mnuBrowser_Click();
    void mnuProperties_Click();

    // Panel 1 of the status bar.
    QString StatusText() const;
    void SetStatusText(const QString& text);
    const SiteLayout::Geometry& Layout() const { return g_; }
    // A splitter bar dropped on a control, at a point of that control in pixels.
    void DropBar(const QString& bar, QWidget* target, const QPoint& point);

    // Form-level state: 1 while an analysis or a site check works; "Page" or
    // "Site" for what fills the result list.
    int AnalysisBusy = 0;
    QString ResultListMode;

    // Controls, named as the window's code names them.
    QMenuBar* MenuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuFunctions = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuGlobalReplace = nullptr;
    QAction* mnuPreferences = nullptr;
    QAction* mnuQuickView = nullptr;
    QAction* mnuOpenEditor = nullptr;
    QAction* mnuOpenGraphics = nullptr;
    QAction* mnuBrowser = nullptr;
    QAction* mnuProperties = nullptr;
    QWidget* Picture2 = nullptr;
    QToolButton* Command1 = nullptr;
    QToolButton* Command3 = nullptr;
    QToolButton* Command4 = nullptr;
    QWidget* Picture3 = nullptr;
    SplitterBar* Vsplitter = nullptr;
    SplitterBar* Hsplitter = nullptr;
    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    SiteFileList* File1 = nullptr;
    QPushButton* Command2 = nullptr;
    BusyIndicator* Animation1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QScrollArea* PictureArea = nullptr;
    QLabel* Picture1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void buildMenus();
    void buildButtonBar();
    void buildPane();
    void buildResults();
    void buildInformation();
    void watch(QWidget* widget);
    void fitToWindow();
    void applyLayout();
    void placeInformation();
    void readPlacement();

    // The page branch of a file click, and the analysis at load.
    void analysePage(const QString& page, bool atLoad);
    void showPicture(const QString& file);
    void prepareResultList(const QString& thirdHeader);
    void fitTitleColumn();
    void fitColumnsToValues();
    void addRow(const ResultRow& row);
    void showLine(QLabel* label, const QString& text);
    void setBusy(bool busy);
    bool refuseWhileBusy() const { return AnalysisBusy == 1; }
    void popupFunctions(const QPoint& globalPosition);
    void runQuickView();
    void enableCommands();

    SiteLayout::Geometry g_;
    QWidget* central_ = nullptr;
    QFrame* Line1 = nullptr;     // the etched rule under the menu bar
    QFrame* Line3 = nullptr;     // the etched rule along the button bar's top
    int windowMode_ = 0;
    bool unloaded_ = false;
    bool columnsFitted_ = false;   // the result list's columns follow its first fill
    QTreeWidgetItem* widestLink_ = nullptr;   // the row whose link is the widest of the list
    int linkWidth_ = 0;
    QString analysedPage_;       // the page the result list belongs to
};
