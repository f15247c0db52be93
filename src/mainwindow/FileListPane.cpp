/*
 * Runs the side bar's file page: a drive list, a folder list and a file list, with a splitter bar
 * between the folder and file lists. A drive change moves the folder list, a folder change lists
 * its files, and clicks, double-clicks, drags and right clicks on the file list preview, open or
 * insert files or pop up the active document window's menus. The split between the lists is kept
 * in twips in split_ and turned into pixels by layoutPage on every resize or split change. Several
 * handlers read the image-viewer hint setting, and some write shared state (CurrentFolder,
 * CurrentFile).
 */
#include "mainwindow/FileListPane.h"

#include "core/DialogNames.h"
#include "core/DialogRegistry.h"
#include "core/FileListNames.h"
#include "core/Folders.h"
#include "core/PagePaths.h"
#include "core/TextControl.h"
#include "core/Runtime.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"
#include "editor/DocumentTable.h"
#include "editor/FileListCommands.h"
#include "editor/DocumentWindow.h"
#include "editor/SaveWarningDialog.h"
#include "mainwindow/ControlDrag.h"
#include "mainwindow/FileDropMarkup.h"
#include "mainwindow/MainToolbars.h"
#include "core/MenuItemNames.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

using SideBarRules::Twips;

namespace {

namespace Misc = SettingsKeys::Miscellaneous;
// The file list's designed top in twips. The constructor uses it before the page has a height.
constexpr Twips kDesignedFile1Top = 3400;

bool viewerHintPending()
{
    // True until the image-viewer hint has been dealt with, as read from the Miscellaneous
    // settings.
    return Misc::PicViewerHintPending();
}

// The image viewer is open when a window of its title is on screen.
bool imageViewerOpen()
{
    // Matches on the exact window title and counts only visible top-level windows, so a hidden
    // viewer counts as closed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == QLatin1String("Image Viewer"))
            return true;
    return false;
}

QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    // An unreadable or unsupported file gives an invalid size, which ImageTagMarkup treats as
    // empty and leaves out.
    return reader.size();
}

} // namespace

// ---------------------------------------------------------------- the list

SideBarFileList::SideBarFileList(QWidget* parent)
    : FileListBox(parent)
{
    setObjectName(ControlName);
    setDragEnabled(true);
    // Files are only dragged out of this list; nothing is dropped into it.
    setDragDropMode(QAbstractItemView::DragOnly);
    // Mouse tracking makes moves with no button held reach mouseMoveEvent, so the status hint
    // shows while merely pointing.
    setMouseTracking(true);
    viewport()->setCursor(Qt::ArrowCursor);
}

void SideBarFileList::mousePressEvent(QMouseEvent* event)
{
    // The base class runs first, so selection and current item are up to date before the signals
    // go out.
    FileListBox::mousePressEvent(event);
    // A right press reports only its screen position and never emits leftPressed. Any other button
    // emits leftPressed, but only over an item.
    if (event->button() == Qt::RightButton) {
        emit rightPressed(event->globalPosition().toPoint());
        return;
    }
    if (QListWidgetItem* entry = itemAt(event->position().toPoint()))
        emit leftPressed(entry->text());
}

void SideBarFileList::mouseMoveEvent(QMouseEvent* event)
{
    // Emitted before the base class handles the move, so the hint shows even while a drag starts.
    emit pointerMoved();
    FileListBox::mouseMoveEvent(event);
}

// The requested drop actions are ignored; ControlDrag decides how the drag runs.
void SideBarFileList::startDrag(Qt::DropActions)
{
    // Before the image-viewer hint has been shown, a press on a picture drags nothing.
    if (IsInsertableImageName(FileName()) && viewerHintPending())
        return;
    QList<QUrl> urls;
    // Every selected file goes into the drag as a local-file URL with its full path.
    for (const QString& name : SelectedNames())
        urls << QUrl::fromLocalFile(FullPath(name));
    // No selected names means no drag.
    if (urls.isEmpty())
        return;
    // The mime data carries the drag name SideBarRules::kFileDrag, by which drop targets recognise
    // a side-bar file drag.
    QMimeData* data = ControlDrag::MimeFor(SideBarRules::kFileDrag);
    data->setUrls(urls);
    ControlDrag::Start(this, SideBarRules::kFileDrag, data);
}

// ---------------------------------------------------------------- the page

FileListPane::FileListPane(MainToolbars& toolbars, QWidget* parent)
    : QWidget(parent)
    , toolbars_(toolbars)
{
    setObjectName(ControlName);
    driveList = new DriveListBox(this);
    driveList->setObjectName(DriveList);
    folderList = new DirListBox(this);
    folderList->setObjectName(FolderList);
    folderList->viewport()->setCursor(Qt::ArrowCursor);
    fileList = new SideBarFileList(this);
    listSplitter = new DragBar(SideBarRules::kHsplitter, Qt::SizeVerCursor, this);
    listSplitter->setAutoFillBackground(true);
    listSplitter->setBackgroundRole(QPalette::Button);
    // The splitter overlaps the lists' edges, so it is raised over them here and again after every
    // layout.
    listSplitter->raise();

    connect(driveList, &DriveListBox::DriveChanged, this, [this] { showDriveFolders(); });
    connect(folderList, &DirListBox::PathChanged, this, [this] { listFolderFiles(); });
    connect(fileList, &QListWidget::itemClicked, this, [this] { viewChosenImage(); });
    connect(fileList, &QListWidget::itemDoubleClicked, this, [this] { openChosenFile(); });
    connect(fileList, &SideBarFileList::leftPressed, this, &FileListPane::chooseImageFile);
    connect(fileList, &SideBarFileList::rightPressed, this, &FileListPane::popupFileMenu);
    connect(fileList, &SideBarFileList::pointerMoved, this, &FileListPane::showDragHint);
    // The folder list's right clicks are caught by eventFilter on its viewport, to pop up the
    // folder menu.
    folderList->viewport()->installEventFilter(this);

    // The lists start at the process's current folder, as the window was designed.
    ShowFolder(QDir::currentPath());
    // A page height of 0 is passed because the page is not laid out yet. RestoreSplit and SplitAt
    // later recompute with the real height.
    split_ = SideBarRules::RestoredSplit(kDesignedFile1Top, SideBarRules::kFolderListTop, 0);
}

bool FileListPane::ShowFolder(const QString& folder)
{
    // An empty or missing folder changes nothing and returns false.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    {
        // Signals are blocked while the drive list moves. Otherwise DriveChanged would run
        // showDriveFolders and move the folder list to the drive's default folder.
        const QSignalBlocker blocker(driveList);
        driveList->setDrive(folder);
    }
    const QString before = folderList->Path();
    if (!folderList->setPath(folder))
        return false;
    // When the folder list was already at this folder, the files are listed here, so a repeated
    // call still applies the pattern and refills the list.
    if (folderList->Path() == before)
        listFolderFiles();
    return true;
}

void FileListPane::ApplyFileListSetting()
{
    const std::optional<QString> pattern = FileListPatternFor(Misc::FileListView());
    // An unknown setting (nullopt) or the same pattern leaves the file list as it is, so the list
    // is not reloaded for nothing.
    if (pattern && *pattern != fileList->Pattern())
        fileList->setPattern(*pattern);
}

void FileListPane::Refresh()
{
    fileList->Refresh();
}

float FileListPane::PageHeightTwips() const
{
    // The page's pixel height times twips per pixel; 400 px at 15 gives 6000 twips.
    return static_cast<float>(height() * TwipsPerPixelAt(this));
}

void FileListPane::RestoreSplit(float fileListTop)
{
    // A stored top of 0 keeps the current split, but the page is still laid out.
    if (fileListTop != 0)
        split_ = SideBarRules::RestoredSplit(fileListTop, SideBarRules::kFolderListTop, PageHeightTwips());
    layoutPage();
}

void FileListPane::SplitAt(float folderListHeight)
{
    split_ = SideBarRules::FolderFileSplit(folderListHeight, SideBarRules::kFolderListTop, PageHeightTwips());
    layoutPage();
}

void FileListPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPage();
}

void FileListPane::layoutPage()
{
    const int tpp = TwipsPerPixelAt(this);
    // Truncating conversion clamped at 0, so a page smaller than the split gives empty lists
    // rather than negative heights.
    const auto px = [tpp](Twips twips) { return std::max(0, static_cast<int>(twips) / tpp); };
    const int top = px(SideBarRules::kFolderListTop);
    // The drive list gets its natural height but ends at least one pixel above the folder list's
    // top.
    driveList->setGeometry(0, 0, width(), std::min(driveList->sizeHint().height(), top - 1));
    // The file list's height is recomputed on each layout from the current page height. A
    // 6000-twip page with the file list at 3400 gives 6000 - 3400 - 100 = 2500 twips.
    split_.fileListHeight = PageHeightTwips() - split_.fileListTop - 100;
    folderList->setGeometry(0, top, width(), px(split_.folderListHeight));
    fileList->setGeometry(0, px(split_.fileListTop), width(), px(split_.fileListHeight));
    listSplitter->setGeometry(0, px(split_.hsplitterTop), width(), px(SideBarRules::kHsplitterHeight));
    listSplitter->raise();
}

// ---------------------------------------------------------------- handlers

void FileListPane::showDriveFolders()
{
    // An empty string means the folder list moved to the drive; any other text is an error message
    // for the user.
    const QString failure = FolderListToDrive(*driveList, *folderList);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}

void FileListPane::listFolderFiles()
{
    // The pattern is applied before the new path, so the new folder is listed with the current
    // FileList setting.
    ApplyFileListSetting();
    fileList->setPath(folderList->Path());
}

void FileListPane::viewChosenImage()
{
    // While the hint is pending, each click shows the hint message and then stores "0" under
    // PicViewerFirstTime.
    if (viewerHintPending()) {
        Ui::MsgBox(QStringLiteral("Corvane lets you preview your images with the Image viewer.") + QStringLiteral("\r\n\r\n")
                   + QStringLiteral("To use the Image viewer, right-click on an image filename in the File List and select "
                                    "'View with Image Viewer'."));
        Settings::Save(Misc::Section, Misc::PicViewerFirstTime, QStringLiteral("0"));
    }
    // Only an image viewer already open on screen gets the picture; otherwise a click previews
    // nothing.
    if (!imageViewerOpen())
        return;
    const QString name = fileList->FileName();
    if (IsViewerImageName(name))
        Dialogs::Open(DialogName::ImageViewer, fileList->FullPath(name));
    // The viewer may take the focus, so the file list gets it back for further clicks and arrow
    // keys.
    fileList->setFocus();
}

void FileListPane::openChosenFile()
{
    const QString name = fileList->FileName();
    if (name.isEmpty())
        return;
    if (IsEditableFileName(name)) {
        // Editable files are opened as documents, and the Save button is disabled afterwards.
        OpenListedFile(fileList->FullPath(name), true);
        toolbars_.SetSaveEnabled(false);
    } else if (IsInsertableImageName(name)) {
        // An image is inserted only with an active document window and when SaveWarningCheck
        // allows it. The path is made relative from the document's caption to the listed folder.
        if (DocumentWindow* form = ActiveForm(); form && SaveWarningCheck()) {
            const QString relativePath = GetRelativePath(form->Caption(), fileList->Path());
            const QString tag = ImageTagMarkup(LinkPathValue(relativePath, name), pictureSize(fileList->FullPath(name)));
            form->textControl()->setSelText(tag);
        }
    }
    // Runs for every non-empty name, so focus goes to the active document even when nothing was
    // opened or inserted.
    FocusActiveDocument();
}

void FileListPane::chooseImageFile(const QString& name)
{
    // Only insertable images, and only once the viewer hint is no longer pending.
    if (!IsInsertableImageName(name) || viewerHintPending())
        return;
    // The folder always ends in one "/": "/home/u/site" gives CurrentFolder "/home/u/site/" and
    // CurrentFile "/home/u/site/logo.gif".
    shared.CurrentFolder = JoinPath(fileList->Path(), QString());
    if (!shared.CurrentFolder.endsWith(u'/'))
        shared.CurrentFolder += u'/';
    shared.CurrentFile = shared.CurrentFolder + name;
}

QMenu* FileListPane::popUp(QMenu* menu, const QPoint& globalPosition)
{
    // popup_ is a QPointer, so LastPopup reads null once the menu is destroyed. A null menu is
    // recorded and nothing pops up.
    popup_ = menu;
    if (menu)
        menu->popup(globalPosition);
    return menu;
}

void FileListPane::popupFileMenu(const QPoint& globalPosition)
{
    DocumentWindow* form = ActiveForm();
    // No active document window or no selected file means no menu.
    if (!form || fileList->SelectedNames().isEmpty())
        return;
    if (QAction* view = form->Action(MenuItem::FileListViewImage))
        view->setVisible(IsViewerImageName(fileList->FileName()));
    popUp(form->fileListMenu(), globalPosition);
}

void FileListPane::popupFolderMenu(const QPoint& globalPosition)
{
    if (DocumentWindow* form = ActiveForm())
        popUp(form->folderListMenu(), globalPosition);
}

void FileListPane::showDragHint()
{
    // While tags are being colorized (ColorizingTags == 1), the status bar shows the wait message
    // instead of the drag hint.
    HostChrome().SetStatusText(shared.ColorizingTags == 1
                                   ? QStringLiteral("Please wait while tags are being colorized...  Press Esc to cancel")
                                   : QStringLiteral("Drag and drop files into document, doubleclick to open, or right-click for more."));
}

bool FileListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == folderList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            popupFolderMenu(press->globalPosition().toPoint());
            // A right press on the folder list is consumed after the menu pops up, so the folder
            // list itself never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileListPane::InsertDroppedFiles(DocumentWindow& form)
{
    QList<DroppedFile> files;
    bool any = false;
    for (const QString& name : fileList->SelectedNames()) {
        const DroppedFileKind kind = KindOfDroppedFile(name);
        // Only images are measured; other files get an empty size, which FileDropInsertion does
        // not use.
        files << DroppedFile{name, kind == DroppedFileKind::Image ? pictureSize(fileList->FullPath(name)) : QSize()};
        // any is true when at least one selected name is a page, image or style sheet. With none,
        // nothing is inserted and no save warning appears.
        any = any || kind != DroppedFileKind::None;
    }
    // Esc in the save warning cancels the drop.
    if (any && SaveWarningCheck()) {
        const QString relativePath = GetRelativePath(form.Caption(), fileList->Path());
        TextControl* text = form.textControl();
        const DropInsertion insertion = FileDropInsertion(files, relativePath, text->SelText());
        text->setSelText(insertion.text);
        if (insertion.caretBack > 0)
            text->setSelStart(text->SelStart() - static_cast<int>(insertion.caretBack));
    }
    // The document's text gets the focus in every case, including a cancelled or empty drop.
    form.textControl()->setFocus();
}

QMenu* FileListPane::LastPopup() const
{
    return popup_;
}
