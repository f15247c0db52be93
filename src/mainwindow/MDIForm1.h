#pragma once
// The main window: the multiple-document parent that starts and ends the
// program, shows its own short menus while no document is open, and carries
// the toolbars with the find box, the status bar and the autosave timer.

#include "core/AppHost.h"
#include "core/Ui.h"

#include <QMainWindow>
#include <QHash>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QKeyEvent;
class QLabel;
class QToolBar;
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
    QLabel* StatusPanel(int panel) const;
    // The Save button of the File toolbar, and whether the buttons that need
    // a document are on (EnableDocumentButtons / DisableDocumentButtons).
    bool SaveButtonEnabled() const;
    bool DocumentButtonsEnabled() const { return documentButtonsEnabled_; }

    // The strip at the top that holds the five toolbars, and the toolbars.
    QWidget* Picture1 = nullptr;
    QToolBar* tbrFile = nullptr;
    QToolBar* tbrFormat = nullptr;
    QToolBar* tbrInsert = nullptr;
    QToolBar* tbrSpecialEffects = nullptr;
    QToolBar* tbrTools = nullptr;
    // The find box on the File toolbar, with its five remembered words.
    QComboBox* cboFind = nullptr;
    // A toolbar button by its number (from 1, separators and the find box's
    // place counted) or by its key (letter case ignored); an item of a
    // button's drop-down menu by its key.
    QAction* ToolbarButton(QToolBar* bar, int number) const;
    QAction* ToolbarButton(QToolBar* bar, const QString& key) const;
    QAction* ToolbarMenuItem(QToolBar* bar, const QString& key) const;
    // The toolbar that a key of settings section "Toolbars" names.
    QToolBar* ToolbarOf(const QString& key) const;

    // Toolbar commands, by the key of the button or menu item.
    void tbrFile_ButtonClick(const QString& key);
    void tbrFile_ButtonMenuClick(const QString& key);
    void tbrFormat_ButtonClick(const QString& key);
    void tbrFormat_ButtonMenuClick(const QString& key);
    void tbrInsert_ButtonClick(const QString& key);
    void tbrSpecialEffects_ButtonClick(const QString& key);
    void tbrTools_ButtonClick(const QString& key);
    // A right click on a toolbar or the strip: the active document window's
    // Toolbars menu at the pointer; nothing while no document is open.
    // Returns the menu shown.
    QMenu* ShowToolbarMenu(const QPoint& globalPosition);

    // The find box, the status bar and the autosave timer.
    void cboFind_GotFocus();
    void cboFind_KeyPress(int keyAscii);
    void StatusBar1_PanelDblClick(int panel);
    void TimerAutoSave_Timer();
    // The state the CAPS and INS panels show.
    bool CapsLockOn() const { return capsLock_; }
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
    void ShowToolbar(const QString& key, bool visible) override;
    void Arrange(int arrangement) override;
    void SwitchDocumentWindow(bool next) override;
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
    struct ToolbarEntry {
        QString key;          // empty for separators and the find box's place
        QAction* action = nullptr;
        QString command;      // the registered command it needs, or empty
        bool on = true;       // enabled as far as documents go
    };

    void buildFrameMenus();
    void buildToolbars();
    void buildFindBox();
    void applyToolbarStates();
    void setButtonsOn(QToolBar* bar, int first, int last, bool on);
    void newFramesetDocument();
    void buildStatusBar();
    void updateClock();
    void updateKeyPanels();
    void noteKeyState(const QKeyEvent& key);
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
    bool documentButtonsEnabled_ = false;
    QList<QToolBar*> toolbars_;
    QHash<QToolBar*, QList<ToolbarEntry>> buttons_;
    QTimer* clock_ = nullptr;
    bool capsLock_ = false;
};
