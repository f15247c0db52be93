#pragma once
// The site manager: a folder's pages and pictures in its full layout, or one
// saved page in its single-page layout. A click on a page analyses it, a
// click on a picture shows it, Check Site walks the whole site, and the
// Functions menu opens a listed file in the editor, the browser or Quick View.

#include "core/FileControls.h"
#include "site/PageAnalysis.h"
#include "site/SiteLayout.h"

#include <QDialog>
#include <QLatin1StringView>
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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts. The button bar's
    // pictures are found by their buttons' names, the window's by its own.
    static constexpr QLatin1StringView WindowName{"SiteMngr"};
    static constexpr QLatin1StringView MenuBar{"MenuBar"};
    static constexpr QLatin1StringView FunctionsSeparator{"sep1"};
    static constexpr QLatin1StringView CentralArea{"Form"};
    static constexpr QLatin1StringView ButtonBar{"Picture2"};
    static constexpr QLatin1StringView BrowserButton{"Command1"};
    static constexpr QLatin1StringView EditorButton{"Command3"};
    static constexpr QLatin1StringView ReplaceButton{"Command4"};
    static constexpr QLatin1StringView FilePane{"Picture3"};
    static constexpr QLatin1StringView DriveList{"Drive1"};
    static constexpr QLatin1StringView FolderList{"Dir1"};
    static constexpr QLatin1StringView FileList{"File1"};
    static constexpr QLatin1StringView CheckSiteButton{"Command2"};
    static constexpr QLatin1StringView BusyAnimation{"Animation1"};
    // The splitter bars; a drop is told by the bar's name.
    static constexpr QLatin1StringView VerticalSplitter{"Vsplitter"};
    static constexpr QLatin1StringView HorizontalSplitter{"Hsplitter"};
    static constexpr QLatin1StringView ResultList{"ListView1"};
    static constexpr QLatin1StringView PictureArea{"PictureArea"};
    static constexpr QLatin1StringView PicturePreview{"Picture1"};
    static constexpr QLatin1StringView InformationGroup{"Frame1"};
    static constexpr QLatin1StringView CurrentFileLabel{"Label1"};
    static constexpr QLatin1StringView CurrentFileValueLabel{"Label3"};
    static constexpr QLatin1StringView TitleLabel{"Label2"};
    static constexpr QLatin1StringView TitleValueLabel{"Label4"};
    static constexpr QLatin1StringView SizeLabel{"Label7"};
    static constexpr QLatin1StringView SizeValueLabel{"Label9"};
    static constexpr QLatin1StringView DateLabel{"Label11"};
    static constexpr QLatin1StringView DateValueLabel{"Label10"};
    static constexpr QLatin1StringView SummaryLabel{"Label5"};
    static constexpr QLatin1StringView DownloadLabel{"Label8"};
    static constexpr QLatin1StringView DownloadValueLabel{"Label12"};
    static constexpr QLatin1StringView StatusBar{"StatusBar1"};
    static constexpr QLatin1StringView StatusPanel{"Panel1"};
    // In the status bar while a check or an analysis runs: ends it (as Esc does).
    static constexpr QLatin1StringView CancelButton{"cancelCheckButton"};

    explicit SiteManager(QWidget* parent = nullptr);
    ~SiteManager() override;

    // The site manager opened last of those still open, whatever its layout.
    static SiteManager* Instance();
    // The open window of that layout: the full window or the single-page one.
    static SiteManager* Instance(bool fullLayout);

    // Sets the window up: the full window, or with a page to check the
    // single-page window, which analyses that page (it becomes the current
    // file), at once, or once the program's events run when 'checkLater'.
    void SetUp(const std::optional<QString>& pageToCheck = std::nullopt, bool checkLater = false);
    bool IsFullWindow() const { return windowMode_ == 1; }
    // Another page asked for while the single-page window checks one: it is
    // checked once that check ends, however it ends, unless the window closes
    // first. Of several pages asked for the last one is checked; asking for
    // the page being checked drops any page that waited. Meanwhile the status
    // bar says which page waits.
    void CheckNext(const QString& page);

    // Check Site on the file list's selection (the Check Site button).
    void RunSiteCheck();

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // While a check or an analysis runs, closing the window ends it and
    // closes the window after it.
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    // Esc: ends a check or an analysis that runs, else closes the window.
    void reject() override;

private:
    // Saves the placement (full window); runs once, however the window closes.
    void savePlacement();

    // The file list and the result list.
    void analyseSelectedFile();
    void handleFileListPress(Qt::MouseButton button, const QPoint& globalPosition);
    void chooseResultRow(QTreeWidgetItem* item);
    void quickViewResultRow();
    void handleResultListPress(Qt::MouseButton button, const QPoint& globalPosition);
    void showDriveFolders();
    void listFolderFiles();

    // The commands of the buttons and menus.
    void viewSelectedInBrowser();
    void editSelectedFile();
    void openGlobalReplace();
    void exitWindow();
    void openPreferences();
    void quickViewCurrentFile();
    void editCurrentFile();
    void openGraphicsEditor();
    void viewCurrentInBrowser();
    void showSelectedProperties();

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

    // The folder a link from the root ("/") of the page is read from.
    QString siteFolderOf(const QString& page) const;
    // The page branch of a file click, and the analysis at load.
    void analysePage(const QString& page, bool atLoad);
    // The single-page window's check of its page, then of the page that
    // waits, as if the window had been opened for that one.
    void checkPages(QString page);
    // A progress text in the status bar; while a page waits, the notice of
    // it in its place.
    void showProgress(const QString& text);
    void showPicture(const QString& file);
    void prepareResultList(const QString& thirdHeader);
    void fitTitleColumn();
    void fitLinksColumn();
    void fitColumnsToValues();
    void addRow(const ResultRow& row);
    void showLine(QLabel* label, const QString& text);
    void setBusy(bool busy);
    // Asks the check or analysis that runs to end: the rows found so far
    // stay, no report is written.
    void cancelCheck();
    // After a check or analysis that was cancelled.
    void showCancelled();
    bool refuseWhileBusy() const { return AnalysisBusy == 1; }
    void popupFunctions(const QPoint& globalPosition);
    void runQuickView();
    void enableCommands();

    SiteLayout::Geometry g_;
    QWidget* centralArea = nullptr;
    QFrame* menuRule = nullptr;        // the etched rule under the menu bar
    QFrame* buttonBarRule = nullptr;   // the etched rule along the button bar's top
    int windowMode_ = 0;
    bool unloaded_ = false;
    bool columnsFitted_ = false;   // the result list's columns follow its first fill
    QTreeWidgetItem* widestLink_ = nullptr;   // the row whose link is the widest of the list
    int linkWidth_ = 0;
    QString analysedPage_;       // the page the result list belongs to
    QString waitingPage_;        // asked for while a page was checked; checked next
    QString progress_;           // the progress text a waiting page's notice stands in for
    bool cancelAsked_ = false;      // the check or analysis that runs is to end
    bool closeAfterCancel_ = false; // and the window to close after it

    // The controls.
    QMenuBar* menuBar = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* functionsMenu = nullptr;
    QAction* printItem = nullptr;
    QAction* exitItem = nullptr;
    QAction* globalReplaceItem = nullptr;
    QAction* preferencesItem = nullptr;
    QAction* quickViewItem = nullptr;
    QAction* openEditorItem = nullptr;
    QAction* openGraphicsItem = nullptr;
    QAction* browserItem = nullptr;
    QAction* propertiesItem = nullptr;
    QWidget* buttonBar = nullptr;
    QToolButton* browserButton = nullptr;
    QToolButton* editorButton = nullptr;
    QToolButton* replaceButton = nullptr;
    QWidget* filePane = nullptr;
    SplitterBar* verticalSplitter = nullptr;
    SplitterBar* horizontalSplitter = nullptr;
    DriveListBox* driveList = nullptr;
    DirListBox* folderList = nullptr;
    SiteFileList* fileList = nullptr;
    QPushButton* checkSiteButton = nullptr;
    BusyIndicator* busyIndicator = nullptr;
    QTreeWidget* resultList = nullptr;
    QScrollArea* pictureArea = nullptr;
    QLabel* picturePreview = nullptr;
    QGroupBox* informationGroup = nullptr;
    QStatusBar* statusBar = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* currentFileLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* currentFileValueLabel = nullptr;
    QLabel* titleValueLabel = nullptr;
    QLabel* summaryLabel = nullptr;
    QLabel* sizeLabel = nullptr;
    QLabel* downloadLabel = nullptr;
    QLabel* sizeValueLabel = nullptr;
    QLabel* dateValueLabel = nullptr;
    QLabel* dateLabel = nullptr;
    QLabel* downloadValueLabel = nullptr;
};
