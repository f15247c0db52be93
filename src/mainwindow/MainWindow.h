#pragma once
// The main window: the multiple-document parent that starts and ends the
// program, shows its own short menus while no document is open, and carries
// the toolbars with the find box (MainToolbars), the status bar
// (StatusPanels), the side bar (SideBar), the validator's error-list pane
// (ErrorPane) and the autosave timer. It is the program's AppHost.

#include "core/AppHost.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class DocumentWindow;
class HelpWindow;
class ErrorPane;
class MainToolbars;
class SideBar;
class StatusPanels;

class MainWindow : public QMainWindow, public AppHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; the command line is the whole argument text.
    void Start(const QString& commandLine);

    QMdiArea* mdiArea() const { return mdiArea_; }
    MainToolbars* toolbars() const { return toolbars_; }
    StatusPanels* statusPanels() const { return statusPanels_; }
    SideBar* sideBar() const { return sideBar_; }
    ErrorPane* errorPane() const { return errorPane_; }
    QTimer* autoSaveTimer() const { return autoSaveTimer_; }
    // The minutes counted since the last autosave.
    int autoSaveMinutes() const { return autoSaveMinutes_; }

    // The main window's own menus, shown while no document is open, and an item of them by name.
    QList<QMenu*> FrameMenus() const { return frameMenus_; }
    QAction* FrameAction(const QString& name) const;

    // A right click on a toolbar or the strip: the active document window's
    // Toolbars menu at the pointer; nothing while no document is open.
    // Returns the menu shown.
    QMenu* ShowToolbarMenu(const QPoint& globalPosition);

    // A minute of the autosave timer: at the chosen interval the open documents' backup copies are saved.
    void CountAutoSaveMinute();
    // Pixels to twips and back, at the screen's logical resolution.
    int TwipsPerPixel() const;

    // AppHost
    QWidget* MainWidget() override { return this; }
    QWidget* ActiveDocument() override;
    TextControl* ActiveTextBox() override;
    QString ActiveCaption() override;
    void SetStatusText(const QString& text) override { SetStatusPanel(1, text); }
    void SetStatusPanel(int panel, const QString& text) override;
    // The window's own caption; the window area may show the active document's beside it.
    QString MainCaption() override;
    void AddDocumentWindow(QWidget* window) override;
    void ActivateDocumentWindow(QWidget* window) override;
    QList<QWidget*> DocumentWindowsInOrder() override;
    void ShowToolbar(const QString& key, bool visible) override;
    void Arrange(int arrangement) override;
    void SwitchDocumentWindow(bool next) override;
    QString RecentFileCaption(int index) override;
    void SetRecentFileItem(int index, const QString& caption) override;
    void SetRecentProjectItem(int index, const QString& caption, bool visible) override;
    void RefreshFileList() override;
    QString FileListFolder() override;
    QStringList FileListSelection() override;
    QString FileListCurrentFile() override;
    void SetFileListFolder(const QString& folder) override;
    void SetFileListPattern(const QString& pattern) override;
    void ShowErrorList(const QString& text) override;
    void CloseMainWindow() override { close(); }
    void ShowHelpTopic(int topic) override;
    void ShowSideBar(bool shown) override;
    void DockSideBar(bool left) override;
    void LoadCustomButtons() override;

    // The one place that enables the document-dependent toolbar buttons and
    // Save: from whether documents are open and the active one is modified.
    // It runs when a document window is added or activated and when a
    // document's modified state changes or it closes.
    void UpdateDocumentActions();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrameMenus();
    void showMenusOf(QMdiSubWindow* window);
    void onSubWindowActivated(QMdiSubWindow* window);
    void documentActivated(DocumentWindow* form);
    void restoreWindowGeometry();
    // Saves the placement and the side bar's layout, then closes the other windows.
    void finishClosing();
    void openRecentFile(int index);
    int helpTopicForFocus() const;
    // Ctrl+Tab or Shift+Ctrl+Tab in this window while documents are open.
    bool isDocumentSwitchKey(QObject* watched, const QKeyEvent* key) const;

    QMdiArea* mdiArea_ = nullptr;
    QList<QMenu*> frameMenus_;
    QPointer<HelpWindow> help_;
    QPointer<QMdiSubWindow> shownMenusOf_;
    MainToolbars* toolbars_ = nullptr;
    StatusPanels* statusPanels_ = nullptr;
    SideBar* sideBar_ = nullptr;
    ErrorPane* errorPane_ = nullptr;
    QTimer* autoSaveTimer_ = nullptr;
    int autoSaveMinutes_ = 0;   // the timer's count of minutes
};
