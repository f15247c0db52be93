#pragma once
// The main window: the multiple-document parent that starts and ends the
// program, shows its own short menus while no document is open, and carries
// the status bar and the autosave timer.

#include "core/AppHost.h"
#include "core/Ui.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QTimer;
class Form2;
class HelpWindow;

class MDIForm1 : public QMainWindow, public AppHost {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The start-up sequence; the command line is the whole argument text.
    void MDIForm_Load(const QString& commandLine);

    QMdiArea* mdiArea() const { return mdiArea_; }
    QTimer* TimerAutoSave = nullptr;
    int AutoSaveMinuteCounter = 0;   // the timer's Tag
    QList<QMenu*> FrameMenus() const { return frameMenus_; }
    QAction* FrameAction(const QString& name) const;
    QString StatusPanelText(int panel) const;
    bool SaveButtonEnabled() const { return saveEnabled_; }
    bool DocumentButtonsEnabled() const { return documentButtonsEnabled_; }
    // Pixels to twips and back, at the screen's logical resolution.
    int TwipsPerPixel() const;

    // AppHost
    QWidget* MainWindow() override { return this; }
    QWidget* ActiveDocument() override;
    RichTextBox* ActiveTextBox() override;
    QString ActiveCaption() override;
    void SetStatusPanel(int panel, const QString& text) override;
    // The window's own caption; the window area may show the active document's beside it.
    QString MainCaption() override { return kAppTitle; }
    void AddDocumentWindow(QWidget* window) override;
    void ActivateDocumentWindow(QWidget* window) override;
    QList<QWidget*> DocumentWindowsInOrder() override;
    void SetSaveButtonEnabled(bool enabled) override;
    void EnableDocumentButtons() override;
    void DisableDocumentButtons() override;
    QString RecentFileCaption(int index) override;
    void SetRecentFileItem(int index, const QString& caption) override;
    void SetRecentProjectItem(int index, const QString& caption, bool visible) override;
    void CloseMainWindow() override { close(); }
    void ShowHelpTopic(int topic) override;

    void mnuRecentFile_Click(int index);
    void mnuProjectRecent_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrameMenus();
    void buildStatusBar();
    void showMenusOf(QMdiSubWindow* window);
    void onSubWindowActivated(QMdiSubWindow* window);
    void restoreWindowGeometry();
    void MDIForm_Unload();
    int helpTopicForFocus() const;

    QMdiArea* mdiArea_ = nullptr;
    QList<QMenu*> frameMenus_;
    QList<QLabel*> panels_;
    QPointer<HelpWindow> help_;
    QPointer<QMdiSubWindow> shownMenusOf_;
    bool saveEnabled_ = false;
    bool documentButtonsEnabled_ = false;
};
