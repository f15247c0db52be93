#include "mainwindow/MainWindow.h"

#include "core/AltKeys.h"
#include "core/AppHost.h"
#include "core/DialogArgs.h"
#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/Preferences.h"
#include "core/PreferencesStore.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SafeWriter.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "editor/Document.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/MenuItems.h"
#include "editor/NewDocuments.h"
#include "editor/RecentFiles.h"
#include "editor/ViewMenus.h"
#include "mainwindow/AutoSave.h"
#include "mainwindow/ErrorPane.h"
#include "mainwindow/FileListPane.h"

#include "mainwindow/EditWithEntry.h"
#include "mainwindow/FindBox.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/MainToolbars.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/StatusPanels.h"
#include "mainwindow/ToolbarIcons.h"
#include "mainwindow/WindowArrange.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>

namespace {
namespace Misc = SettingsKeys::Miscellaneous;
namespace Win = SettingsKeys::Window;

DocumentWindow* formOf(QMdiSubWindow* window)
{
    return window ? qobject_cast<DocumentWindow*>(window->widget()) : nullptr;
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(kAppTitle);
    QApplication::setWindowIcon(ProgramIcon());
    // The window area between the side bar's edges, with the error pane below.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row, 1);
    mdiArea_ = new QMdiArea(client);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setMinimumSize(1, 1);   // the stored window size holds, whatever the side bar takes
    row->addWidget(mdiArea_, 1);
    setCentralWidget(client);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::onSubWindowActivated);

    autoSaveTimer_ = new QTimer(this);
    autoSaveTimer_->setObjectName(QStringLiteral("TimerAutoSave"));
    autoSaveTimer_->setInterval(60000);
    connect(autoSaveTimer_, &QTimer::timeout, this, &MainWindow::CountAutoSaveMinute);

    buildFrameMenus();
    toolbars_ = new MainToolbars(this);
    connect(toolbars_, &MainToolbars::menuRequested, this, &MainWindow::ShowToolbarMenu);
    statusPanels_ = new StatusPanels(statusBar());
    errorPane_ = new ErrorPane(client);
    column->addWidget(errorPane_);
    sideBar_ = new SideBar({*this, *mdiArea_, FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0)), *toolbars_}, row, *errorPane_);
    showMenusOf(nullptr);

    qApp->installEventFilter(this);
    SetHost(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // Document windows still open are destroyed with the window area, after
    // this destructor: their going must reach no handler of this window.
    disconnect(mdiArea_, nullptr, this, nullptr);
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (DocumentWindow* form = formOf(window)) {
            disconnect(form, nullptr, this, nullptr);
            disconnect(&form->document(), nullptr, this, nullptr);
        }
    if (&Host() == this)
        SetHost(nullptr);
}

QString MainWindow::MainCaption()
{
    return kAppTitle;
}

int MainWindow::TwipsPerPixel() const
{
    return TwipsPerPixelAt(this);
}

// ---- frame menus ---------------------------------------------------------

void MainWindow::buildFrameMenus()
{
    // The items are the window's own, so that FrameAction finds them.
    auto item = [this](QMenu* menu, const QString& name, const QString& caption, std::function<void()> onClick) {
        return AddMenuItem(this, menu, name, caption, std::move(onClick));
    };
    auto dialogItem = [this](QMenu* menu, const QString& name, const QString& caption, const QString& dialog,
                             std::function<void()> before = {}, const QVariant& argument = {}) {
        return DialogItem(*this, menu, name, caption, dialog, std::move(before), argument);
    };
    auto menu = [this](const QString& name, const QString& caption) {
        auto* m = new QMenu(caption, this);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        frameMenus_ << m;
        return m;
    };

    QMenu* file = menu(MenuItem::FileMenu, QStringLiteral("&File"));
    item(file, MenuItem::NewDocument, QStringLiteral("&New..."), [] { ShowTemplatesDialog(); });
    item(file, QStringLiteral("FileOpen"), QStringLiteral("&Open..."), [] { OpenDocumentsDialog(); });
    file->addSeparator()->setObjectName(QStringLiteral("sep91"));
    auto* projects = new QMenu(QStringLiteral("&Projects"), this);
    projects->menuAction()->setObjectName(MenuItem::ProjectsMenu);
    file->addMenu(projects);
    dialogItem(projects, MenuItem::CreateProject, QStringLiteral("&Create..."), DialogName::ProjectManager, {},
               DialogArg::Mode(DialogArg::ProjectCreate));
    projects->addSeparator()->setObjectName(QStringLiteral("sep88"));
    dialogItem(projects, MenuItem::OpenProject, QStringLiteral("&Open..."), DialogName::ProjectManager, {},
               DialogArg::Mode(DialogArg::ProjectOpen));
    // Owned by the window, as the items are, so that FrameAction finds it.
    auto* projectSeparator = new QAction(this);
    projectSeparator->setSeparator(true);
    projects->addAction(projectSeparator);
    projectSeparator->setObjectName(MenuItem::Numbered(MenuItem::RecentProject, 0));
    projectSeparator->setVisible(false);
    for (int n = 1; n <= 5; ++n)
        item(projects, MenuItem::Numbered(MenuItem::RecentProject, n), QStringLiteral("mnuRecentProject%1").arg(n),
             [n] { OpenRecentProject(n); })
            ->setVisible(false);
    file->addSeparator()->setObjectName(QStringLiteral("sep89"));
    auto* import = new QMenu(QStringLiteral("&Import"), this);
    import->menuAction()->setObjectName(MenuItem::ImportMenu);
    file->addMenu(import);
    dialogItem(import, MenuItem::OpenMacFile, QStringLiteral("Open &Mac File..."), DialogName::ImportMac);
    dialogItem(import, MenuItem::OpenUnixFile, QStringLiteral("Open &UNIX File..."), DialogName::ImportUnix);
    QAction* recentSeparator = file->addSeparator();
    recentSeparator->setObjectName(MenuItem::Numbered(MenuItem::RecentFile, 0));
    recentSeparator->setVisible(false);
    for (int i = 1; i <= 10; ++i)
        item(file, MenuItem::Numbered(MenuItem::RecentFile, i), QStringLiteral("RecentFile%1").arg(i),
             [this, i] { openRecentFile(i); })
            ->setVisible(false);
    file->addSeparator()->setObjectName(QStringLiteral("sep90"));
    item(file, MenuItem::MainWindowExit, QStringLiteral("E&xit"), [this] { close(); });

    QMenu* edit = menu(MenuItem::EditMenu, QStringLiteral("&Edit"));
    dialogItem(edit, MenuItem::Numbered(MenuItem::MainWindowEditItem, 0), QStringLiteral("&Global Find and Replace..."), DialogName::GlobalReplace);

    QMenu* view = menu(MenuItem::ViewMenu, QStringLiteral("&View"));
    QAction* fileList = item(view, MenuItem::Numbered(MenuItem::MainWindowViewItem, 0), QStringLiteral("File &List"), [] {
        prefs.ShowFileList = !prefs.ShowFileList;
        ToggleFileList();
    });
    fileList->setCheckable(true);
    view->addSeparator()->setObjectName(MenuItem::Numbered(MenuItem::MainWindowViewItem, 1));
    dialogItem(view, MenuItem::Numbered(MenuItem::MainWindowViewItem, 2), QStringLiteral("&Preferences..."), DialogName::Preferences);

    QMenu* help = menu(MenuItem::HelpMenu, QStringLiteral("&Help"));
    item(help, MenuItem::Numbered(MenuItem::HelpItem, 0), QStringLiteral("&Contents..."), [this] { ShowHelpTopic(0); });
    help->addSeparator()->setObjectName(MenuItem::Numbered(MenuItem::HelpItem, 1));
    dialogItem(help, MenuItem::Numbered(MenuItem::HelpItem, 2), QStringLiteral("&Web Wizard..."), DialogName::BeginnerWizard,
               [] { NewBlankDocument(); });
    item(help, MenuItem::Numbered(MenuItem::HelpItem, 3), QStringLiteral("&Tutorial..."), [this] { ShowHelpTopic(10); });
    help->addSeparator()->setObjectName(MenuItem::Numbered(MenuItem::HelpItem, 4));
    dialogItem(help, MenuItem::Numbered(MenuItem::HelpItem, 5), QStringLiteral("&About..."), DialogName::AboutBox);
}

QAction* MainWindow::FrameAction(const QString& name) const
{
    for (QAction* action : findChildren<QAction*>(name))
        if (action->parent() == this || frameMenus_.contains(qobject_cast<QMenu*>(action->parent())))
            return action;
    return nullptr;
}

void MainWindow::showMenusOf(QMdiSubWindow* window)
{
    DocumentWindow* form = formOf(window);
    menuBar()->clear();
    const QList<QMenu*> menus = form ? form->MenuBarMenus() : frameMenus_;
    for (QMenu* menu : menus)
        menuBar()->addMenu(menu);
    shownMenusOf_ = form ? window : nullptr;
}

void MainWindow::onSubWindowActivated(QMdiSubWindow* window)
{
    if (!window) {
        // The application lost the focus: the last document stays the current one.
        if (mdiArea_->currentSubWindow() && !mdiArea_->subWindowList().isEmpty())
            return;
        if (mdiArea_->subWindowList().isEmpty() || !formOf(mdiArea_->currentSubWindow()))
            showMenusOf(nullptr);
        return;
    }
    if (window != shownMenusOf_)
        showMenusOf(window);
    documentActivated(formOf(window));
}

void MainWindow::documentActivated(DocumentWindow* form)
{
    if (form)
        form->showStatusPanels();
    UpdateDocumentActions();
    statusPanels_->UpdateKeyPanels();
}

void MainWindow::UpdateDocumentActions()
{
    // The document buttons while any document is open; with none, nothing
    // is left to read out either.
    const bool documentsOpen = AnyDocumentsOpen();
    if (toolbars_->DocumentButtonsOn() != documentsOpen)
        toolbars_->SetDocumentButtons(documentsOpen);
    if (!documentsOpen)
        statusPanels_->ClearDocumentPanels();
    // Save while the active document differs from its file.
    DocumentWindow* active = formOf(mdiArea_->currentSubWindow());
    toolbars_->SetSaveEnabled(active && !active->document().IsClosed() && active->IsModified());
}

// ---- autosave ----------------------------------------------------------------

void MainWindow::CountAutoSaveMinute()
{
    if (AutoSaveTick(autoSaveMinutes_, prefs.AutoSave))
        SaveBackupCopies();
}

void MainWindow::SetStatusPanel(int panel, const QString& text)
{
    statusPanels_->SetText(panel, text);
}

// ---- documents -----------------------------------------------------------

QWidget* MainWindow::ActiveDocument()
{
    return formOf(mdiArea_->currentSubWindow());
}

TextControl* MainWindow::ActiveTextBox()
{
    DocumentWindow* form = formOf(mdiArea_->currentSubWindow());
    return form ? form->textControl() : nullptr;
}

QString MainWindow::ActiveCaption()
{
    DocumentWindow* form = formOf(mdiArea_->currentSubWindow());
    return form ? form->Caption() : QString();
}

void MainWindow::AddDocumentWindow(QWidget* window)
{
    if (qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return;
    QMdiSubWindow* frame = mdiArea_->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(QApplication::windowIcon());
    if (auto* form = qobject_cast<DocumentWindow*>(window)) {
        connect(&form->document(), &Document::modifiedChanged, this, &MainWindow::UpdateDocumentActions);
        connect(&form->document(), &Document::closed, this, &MainWindow::UpdateDocumentActions);
    }
    UpdateDocumentActions();
}

void MainWindow::ActivateDocumentWindow(QWidget* window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        mdiArea_->setActiveSubWindow(frame);
        // Off screen or without the focus the area may not report the activation.
        if (shownMenusOf_ != frame)
            showMenusOf(frame);
        // The read-outs follow the window's text as it is now (a file just read in).
        documentActivated(formOf(frame));
        // The keys go to the document's text, now or once the main window is active.
        window->setFocus(Qt::OtherFocusReason);
    }
}

QList<QWidget*> MainWindow::DocumentWindowsInOrder()
{
    QList<QWidget*> windows;
    for (QMdiSubWindow* frame : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (DocumentWindow* form = formOf(frame))
            windows << form;
    return windows;
}

void MainWindow::Arrange(int arrangement)
{
    QList<QMdiSubWindow*> open;
    QList<QMdiSubWindow*> minimised;
    for (QMdiSubWindow* frame : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (frame->isHidden())
            continue;
        (frame->isMinimized() ? minimised : open) << frame;
    }
    const QRect area = mdiArea_->viewport()->rect();
    switch (arrangement) {
    case 0: {
        // The active window comes last, in front; each keeps its title bar in sight.
        if (QMdiSubWindow* active = mdiArea_->activeSubWindow(); open.removeOne(active))
            open << active;
        const int step = mdiArea_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, open.value(0))
                         + mdiArea_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, open.value(0));
        const QList<QRect> rects = CascadeRects(static_cast<int>(open.size()), area, step);
        for (int i = 0; i < open.size(); ++i) {
            if (open[i]->isMaximized())
                open[i]->showNormal();
            open[i]->setGeometry(rects[i]);
            open[i]->raise();
        }
        break;
    }
    case 1:
    case 2: {
        // Minimised windows keep their places along the bottom edge.
        QRect tiled = area;
        if (!minimised.isEmpty())
            tiled.setBottom(area.bottom() - minimised.first()->height());
        const QList<QRect> rects = TileRects(static_cast<int>(open.size()), tiled, arrangement == 1);
        for (int i = 0; i < open.size(); ++i) {
            if (open[i]->isMaximized())
                open[i]->showNormal();
            open[i]->setGeometry(rects[i]);
        }
        break;
    }
    case 3: {
        QList<QSize> sizes;
        for (QMdiSubWindow* frame : minimised)
            sizes << frame->size();
        const QList<QPoint> places = IconPlaces(sizes, area);
        for (int i = 0; i < minimised.size(); ++i)
            minimised[i]->move(places[i]);
        break;
    }
    default:
        break;
    }
}

void MainWindow::SwitchDocumentWindow(bool next)
{
    const QList<QWidget*> windows = DocumentWindowsInOrder();
    if (windows.size() < 2)
        return;
    const int current = static_cast<int>(windows.indexOf(ActiveDocument()));
    const int count = static_cast<int>(windows.size());
    const int target = current < 0 ? 0 : (current + (next ? 1 : count - 1)) % count;
    ActivateDocumentWindow(windows[target]);
}

QString MainWindow::RecentFileCaption(int index)
{
    QAction* item = FrameAction(MenuItem::Numbered(MenuItem::RecentFile, index));
    return item && item->isVisible() ? item->data().toString() : QString();
}

void MainWindow::SetRecentFileItem(int index, const QString& caption)
{
    QAction* item = FrameAction(MenuItem::Numbered(MenuItem::RecentFile, index));
    if (!item)
        return;
    if (QAction* separator = FrameAction(MenuItem::Numbered(MenuItem::RecentFile, 0)))
        separator->setVisible(true);
    item->setText(MenuCaptionFor(caption));
    item->setData(caption);
    item->setVisible(true);
}

void MainWindow::SetRecentProjectItem(int index, const QString& caption, bool visible)
{
    QAction* item = FrameAction(MenuItem::Numbered(MenuItem::RecentProject, index));
    if (!item)
        return;
    if (visible)
        item->setText(MenuCaptionFor(caption));
    item->setVisible(visible);
    // The separator shows while any project item does.
    bool any = false;
    for (int n = 1; n <= 5; ++n)
        if (QAction* other = FrameAction(MenuItem::Numbered(MenuItem::RecentProject, n)))
            any = any || other->isVisible();
    if (QAction* separator = FrameAction(MenuItem::Numbered(MenuItem::RecentProject, 0)))
        separator->setVisible(any);
}

void MainWindow::openRecentFile(int index)
{
    QAction* item = FrameAction(MenuItem::Numbered(MenuItem::RecentFile, index));
    if (!item)
        return;
    OpenDocumentFile(item->data().toString());
    LoadRecentFileMenu();
    DocumentWindow* active = ActiveForm();
    if (active && active->Caption().right(4).toLower() == QLatin1String(".css"))
        ShowStyleManagerFor(*active, 1);
}

// ---- help ----------------------------------------------------------------

void MainWindow::ShowHelpTopic(int topic)
{
    // Asked from a modal dialog, the help window belongs to it, so that the
    // dialog does not block it; it closes with the dialog.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        auto* help = new HelpWindow(modal);
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->ShowTopic(topic);
        return;
    }
    if (!help_)
        help_ = new HelpWindow(this);
    help_->ShowTopic(topic);
}

int MainWindow::helpTopicForFocus() const
{
    QWidget* start = QApplication::focusWidget();
    if (!start)
        start = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    for (QWidget* widget = start; widget; widget = widget->parentWidget()) {
        if (auto* form = qobject_cast<DocumentWindow*>(widget))
            return form->HelpContextID;
        const QVariant topic = widget->property("HelpContextID");
        if (topic.isValid())
            return topic.toInt();
    }
    return 0;
}

// ---- keys ----------------------------------------------------------------

bool MainWindow::isDocumentSwitchKey(QObject* watched, const QKeyEvent* key) const
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlTab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        && (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
    if (!ctrlTab || !watched->isWidgetType())
        return false;
    // Keys sent to this window's own widgets, with documents open; a dialog keeps its Ctrl+Tab.
    return static_cast<QWidget*>(watched)->window() == this && !mdiArea_->subWindowList().isEmpty();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Ctrl+Tab is ours (below), not a shortcut's.
        if (isDocumentSwitchKey(watched, static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 opens the help topic of the focused window, in every window of
        // the program, modal dialogs included.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowHelpTopic(helpTopicForFocus());
            return true;
        }
        // Alt with a letter is never text, in the dialogs' boxes as in the documents.
        if (IsAltWithText(*key) && TypesKeysAsText(watched))
            return true;
        // Ctrl+Tab and Shift+Ctrl+Tab do what the Window menu's items named
        // with them do: step through the documents in the window order.
        if (isDocumentSwitchKey(watched, key)) {
            MoveToOtherDocument(key->modifiers() & Qt::ShiftModifier ? 1 : 0);
            return true;
        }
        // A document window sees every key first: Esc asks a running colouring
        // pass to stop, any other key withdraws the request.
        bool inDocument = shared.ColorizingTags == 1;
        for (QObject* object = watched; object && !inDocument; object = object->parent())
            inDocument = qobject_cast<DocumentWindow*>(object) != nullptr;
        if (inDocument)
            shared.CancelColorizing = key->key() == Qt::Key_Escape ? 1 : 0;
        break;
    }
    case QEvent::FocusIn:
        // A document's text control taking the focus ends the find box's hold on the keys.
        if (qobject_cast<TextControl*>(watched))
            shared.FindBoxHasFocus = false;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- start-up --------------------------------------------------------------

void MainWindow::restoreWindowGeometry()
{
    const int twips = TwipsPerPixel();
    const QRect screenArea = AvailableArea(*this);
    const int left = Win::MainWindowPlacement(Win::LeftXCoord);
    const int top = Win::MainWindowPlacement(Win::LeftYCoord);
    const int width = Win::MainWindowPlacement(Win::WindowXSize);
    const int height = Win::MainWindowPlacement(Win::WindowYSize);
    int widthPx = width / twips;
    int heightPx = height / twips;
    if (width == 0 || (width == 5000 && height == 5000))
        widthPx = screenArea.width();
    if (height == 0 || (width == 5000 && height == 5000))
        heightPx = screenArea.height();
    // A size the window cannot take leaves it as designed. The window, its
    // frame too, stays within the screen's available area.
    if (widthPx <= 0 || heightPx <= 0) {
        widthPx = this->width();
        heightPx = this->height();
    }
    PlaceWithinArea(*this, QRect(left / twips, top / twips, widthPx, heightPx), screenArea);
}

void MainWindow::Start(const QString& commandLine)
{
    // A file named on the command line is found from the folder the program
    // was started in: the working folder becomes the current one below, and
    // a file of the same name there is not the one the user meant.
    const QString fileToOpen = commandLine.isEmpty() || QDir::isAbsolutePath(commandLine)
                                   ? commandLine
                                   : QDir::cleanPath(QDir::current().absoluteFilePath(commandLine));

    // 2: the autosave timer counts minutes from now.
    autoSaveTimer_->start();
    autoSaveMinutes_ = 0;

    // 3: the first run offers the program for web pages and scripts, and
    // records the user's home folder, which becomes the working folder and
    // the image folder unless they are set already (the program's own folder
    // is read-only once installed).
    if (Misc::IsFirstRun()) {
        SetRegistryForEditWithCV();
        const QString home = QDir::homePath();
        Settings::Save(Misc::Section, Misc::Path, home);
        for (const QLatin1String key : {SettingsKeys::Directory::WorkingDirectory, SettingsKeys::Directory::ImageDirectory})
            if (!Settings::Contains(SettingsKeys::Directory::Section, key))
                Settings::Save(SettingsKeys::Directory::Section, key, home);
        Settings::Save(Misc::Section, Misc::FirstRun, QStringLiteral("no"));
    }

    // 4: every preference.
    LoadSettings();
    if (QAction* fileList = FrameAction(MenuItem::Numbered(MenuItem::MainWindowViewItem, 0)))
        fileList->setChecked(prefs.ShowFileList);

    // 6, 7: window position and size.
    restoreWindowGeometry();

    // 8 to 14: the side bar's width, page, side, visibility and file-list split;
    // 15: the error pane hidden; 16, 17: the shortcut bar and its group.
    sideBar_->RestoreLayout();
    errorPane_->hide();
    sideBar_->LoadShortcutBar();

    // 18: the toolbars that were switched off stay hidden.
    toolbars_->RestoreVisibility();

    // 19: the find box's five words, empty ones included; its text empty.
    toolbars_->Find().LoadWords();

    // 20: the window is shown.
    show();

    // 21: the working folder.
    if (QDir(prefs.WorkingDirectory).exists())
        QDir::setCurrent(prefs.WorkingDirectory);
    shared.LastSaveFolder = prefs.WorkingDirectory;
    // 22: the lists at the working folder with the "FileList" pattern.
    sideBar_->ShowWorkingFolder();

    // 23, 24: the start screen and the tip of the day, each modal.
    if (Misc::StartScreenShown())
        Dialogs::Open(DialogName::StartScreen);
    if (Misc::TipOfTheDayShown())
        Dialogs::Open(DialogName::TipOfTheDay);

    // 25: the first document.
    bool menusFilled = false;
    if (!fileToOpen.isEmpty()) {
        OpenDocumentFile(fileToOpen);
    } else if (prefs.StartNewDoc == 1) {
        NewDocument(QStringLiteral("HTML"));
        menusFilled = true;
        LoadSettings();
        if (shared.StartWithWizard == 1) {
            if (DocumentWindow* form = ActiveForm())
                form->textControl()->setText(QStringLiteral(" "));
            Dialogs::Open(DialogName::BeginnerWizard);
        }
    } else if (prefs.OpenMRUDoc == 1) {
        if (const std::optional<QString> recent = SettingsKeys::Startup::UsedRecentFile(1))
            OpenDocumentFile(*recent);
    }

    // 26: the recent-file and recent-project menus.
    if (!menusFilled) {
        LoadRecentFileMenu();
        LoadProjectMenu();
    }

    // 27: the document buttons follow whether a document is open.
    UpdateDocumentActions();
    if (AnyDocumentsOpen())
        if (TextControl* text = ActiveTextBox())
            text->setVisible(true);

    // A save in place that never finished left the old file's copy: named once.
    TidySafetyCopies();
    const QList<SafetyCopy> copies = UnreportedSafetyCopies();
    if (!copies.isEmpty()) {
        Ui::MsgBox(SafetyCopiesMessage(copies), MbExclamation);
        MarkSafetyCopiesReported(copies);
    }
}

// ---- shutdown --------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every document window closes first; a Cancel in any of them stops the exit.
    for (QMdiSubWindow* frame : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->close()) {
            event->ignore();
            return;
        }
    }
    finishClosing();
    event->accept();
}

void MainWindow::finishClosing()
{
    if (!isMinimized()) {
        const int twips = TwipsPerPixel();
        const QPoint position = pos();
        Settings::Save(Win::Section, Win::LeftXCoord, QString::number(std::max(0, position.x()) * twips));
        Settings::Save(Win::Section, Win::LeftYCoord, QString::number(std::max(0, position.y()) * twips));
        Settings::Save(Win::Section, Win::WindowXSize, QString::number(width() * twips));
        Settings::Save(Win::Section, Win::WindowYSize, QString::number(height() * twips));
    }
    // The side bar's width, split and page unless minimised; the shortcut bar's group always.
    sideBar_->SaveLayout(isMinimized());
    Settings::SyncBeforeExit();
    // The program ends at once: windows still open go without their own closing steps.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
}

// ---- toolbars ----------------------------------------------------------------

void MainWindow::ShowToolbar(const QString& key, bool visible)
{
    toolbars_->ShowToolbar(key, visible);
}

QMenu* MainWindow::ShowToolbarMenu(const QPoint& globalPosition)
{
    DocumentWindow* form = ActiveForm();
    if (!form)
        return nullptr;
    QAction* submenu = form->Action(MenuItem::ToolbarsMenu);
    QMenu* menu = submenu ? submenu->menu() : nullptr;
    if (menu)
        menu->popup(globalPosition);
    return menu;
}

// ---- side bar and error pane ----------------------------------------------------

void MainWindow::ShowSideBar(bool shown)
{
    sideBar_->ShowSideBar(shown);
}

void MainWindow::DockSideBar(bool left)
{
    sideBar_->Dock(left);
}

void MainWindow::LoadCustomButtons()
{
    sideBar_->LoadCustomButtons();
}

void MainWindow::RefreshFileList()
{
    sideBar_->FilePage().Refresh();
}

QString MainWindow::FileListFolder()
{
    return sideBar_->FilePage().FileList().Path();
}

QStringList MainWindow::FileListSelection()
{
    return sideBar_->FilePage().FileList().SelectedNames();
}

QString MainWindow::FileListCurrentFile()
{
    return sideBar_->FilePage().FileList().FileName();
}

void MainWindow::SetFileListFolder(const QString& folder)
{
    sideBar_->FilePage().ShowFolder(folder);
}

void MainWindow::SetFileListPattern(const QString& pattern)
{
    sideBar_->FilePage().FileList().setPattern(pattern);
}

void MainWindow::ShowErrorList(const QString& text)
{
    errorPane_->ShowErrors(text);
}
