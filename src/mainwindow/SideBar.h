#pragma once
// The side bar at the left or right edge of the main window: a title with a
// close button, the tab strip "File", "Tools", "ASP", "JavaScript" over four
// pages (the file list, the shortcut bar and the two reference trees), and the
// vertical splitter bar on its inner edge.
//
// Its width, side, file-list split and page are kept in twips and restored
// at start-up; its bars, the error pane's title and the side bar itself are
// dragged and dropped by the rules of SideBarRules, and files of its list are
// dropped on documents.

#include "mainwindow/SideBarRules.h"

#include <QLatin1StringView>
#include <QWidget>

class DragBar;
class ErrorPane;
class FileListPane;
class DocumentWindow;
class MainToolbars;
class QAction;
class QMainWindow;
class QMdiArea;
class QBoxLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class ReferencePage;
class ShortcutBar;

inline constexpr int kSideBarHelpTopic = 221;

// What the side bar reaches of the main window around it.
struct SideBarFrame {
    QMainWindow& window;
    QMdiArea& area;
    QAction* fileListItem;   // View > File List of the main window's own menus
    MainToolbars& toolbars;
};

class SideBar : public QWidget {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView TitleLabel{"lblFileList"};
    static constexpr QLatin1StringView CloseButton{"cmdCloseFileList"};
    static constexpr QLatin1StringView PageTabs{"TabStrip1"};
    static constexpr QLatin1StringView ToolsPage{"picSideBar(1)"};
    static constexpr QLatin1StringView AspPage{"picSideBar(2)"};
    static constexpr QLatin1StringView JsPage{"picSideBar(3)"};
    // The bar itself and its edge are dragged by their names, SideBarRules::kSideBar
    // and kVsplitter; the file list's page is FileListPane::ControlName.

    // Puts itself into the row beside the window area; the error pane is the
    // main window's, whose height some drops change.
    SideBar(const SideBarFrame& frame, QBoxLayout* row, ErrorPane& errors);
    ~SideBar() override;

    // The file list's page.
    FileListPane& FilePage() const { return *filePage; }

    // The width in twips; docking at the left or right edge.
    float Width() const { return width_; }
    void SetWidth(float twips);
    bool DockedLeft() const { return dockedLeft_; }
    void Dock(bool left);

    // Start-up: width, page, side and visibility, file-list split; the
    // shortcut bar with its custom buttons and group; the working folder
    // and the file list's pattern.
    void RestoreLayout();
    void LoadShortcutBar();
    void LoadCustomButtons();
    void ShowWorkingFolder();
    // Shutdown: width, split and page unless minimised; always the shortcut bar's group.
    void SaveLayout(bool minimised);

    // Shown or hidden, with the File List check marks of every window.
    void ShowSideBar(bool shown);

    // A dragged control dropped on a target at a point in pixels of that target.
    void Drop(SideBarRules::Target target, const QString& source, QPoint point, QWidget* receiver);
    void ApplyEffect(const SideBarRules::Effect& effect);
    SideBarRules::Measures MeasuresFor(const QWidget* receiver) const;

    // How many twips a pixel is.
    int Twips() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChosenPage();
    void closeSideBar();
    void layoutBar();
    void layoutToolsPage();
    void acceptDrops();
    bool documentDrop(QObject* watched, QEvent* event);

    SideBarFrame frame_;
    QBoxLayout* buttonRowLayout;
    ErrorPane& errors_;
    float width_ = 3600;
    bool dockedLeft_ = true;

    QLabel* titleLabel = nullptr;
    QToolButton* closeButton = nullptr;
    QTabWidget* pageTabs = nullptr;
    DragBar* edgeSplitter = nullptr;
    FileListPane* filePage = nullptr;   // picSideBar(0)
    QWidget* toolsPage = nullptr;       // picSideBar(1)
    ShortcutBar* shortcutBar = nullptr;
    ReferencePage* aspPage = nullptr;   // picSideBar(2)
    ReferencePage* jsPage = nullptr;    // picSideBar(3)
};
