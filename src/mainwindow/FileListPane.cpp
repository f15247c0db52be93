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
constexpr Twips kDesignedFile1Top = 3400;

bool viewerHintPending()
{
    return Val(Settings::Read(Misc::Section, Misc::PicViewerFirstTime, "1")) == 1;
}

// The image viewer is open when a window of its title is on screen.
bool imageViewerOpen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == QLatin1String("Image Viewer"))
            return true;
    return false;
}

QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    return reader.size();
}

void focusActiveText()
{
    FocusActiveDocument();
}

} // namespace

// ---------------------------------------------------------------- the list

SideBarFileList::SideBarFileList(QWidget* parent)
    : FileListBox(parent)
{
    setObjectName(QStringLiteral("File1"));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setMouseTracking(true);
    viewport()->setCursor(Qt::ArrowCursor);
}

void SideBarFileList::mousePressEvent(QMouseEvent* event)
{
    FileListBox::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        emit rightPressed(event->globalPosition().toPoint());
        return;
    }
    if (QListWidgetItem* entry = itemAt(event->position().toPoint()))
        emit leftPressed(entry->text());
}

void SideBarFileList::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    FileListBox::mouseMoveEvent(event);
}

void SideBarFileList::startDrag(Qt::DropActions)
{
    // Before the image-viewer hint has been shown, a press on a picture drags nothing.
    if (IsInsertableImageName(FileName()) && viewerHintPending())
        return;
    QList<QUrl> urls;
    for (const QString& name : SelectedNames())
        urls << QUrl::fromLocalFile(FullPath(name));
    if (urls.isEmpty())
        return;
    QMimeData* data = ControlDrag::MimeFor(SideBarRules::kFileDrag);
    data->setUrls(urls);
    ControlDrag::Start(this, SideBarRules::kFileDrag, data);
}

// ---------------------------------------------------------------- the page

FileListPane::FileListPane(MainToolbars& toolbars, QWidget* parent)
    : QWidget(parent)
    , toolbars_(toolbars)
{
    setObjectName(QStringLiteral("picSideBar(0)"));
    Drive1 = new DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new DirListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->viewport()->setCursor(Qt::ArrowCursor);
    File1 = new SideBarFileList(this);
    Hsplitter = new DragBar(QStringLiteral("Hsplitter"), Qt::SizeVerCursor, this);
    Hsplitter->setAutoFillBackground(true);
    Hsplitter->setBackgroundRole(QPalette::Button);
    Hsplitter->raise();

    connect(Drive1, &DriveListBox::DriveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &DirListBox::PathChanged, this, [this] { Dir1_Change(); });
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
    connect(File1, &SideBarFileList::leftPressed, this, &FileListPane::File1_MouseDown);
    connect(File1, &SideBarFileList::rightPressed, this, &FileListPane::File1_RightClick);
    connect(File1, &SideBarFileList::pointerMoved, this, &FileListPane::File1_MouseMove);
    Dir1->viewport()->installEventFilter(this);

    // The lists start at the process's current folder, as the window was designed.
    ShowFolder(QDir::currentPath());
    split_ = SideBarRules::RestoredSplit(kDesignedFile1Top, SideBarRules::kDir1Top, 0);
}

bool FileListPane::ShowFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    {
        const QSignalBlocker blocker(Drive1);
        Drive1->setDrive(folder);
    }
    const QString before = Dir1->Path();
    if (!Dir1->setPath(folder))
        return false;
    if (Dir1->Path() == before)
        Dir1_Change();
    return true;
}

void FileListPane::ApplyFileListSetting()
{
    const std::optional<QString> pattern = FileListPatternFor(Misc::FileListView());
    if (pattern && *pattern != File1->Pattern())
        File1->setPattern(*pattern);
}

void FileListPane::Refresh()
{
    File1->Refresh();
}

float FileListPane::PageHeightTwips() const
{
    return static_cast<float>(height() * TwipsPerPixelAt(this));
}

void FileListPane::RestoreSplit(float file1Top)
{
    if (file1Top != 0)
        split_ = SideBarRules::RestoredSplit(file1Top, SideBarRules::kDir1Top, PageHeightTwips());
    layoutPage();
}

void FileListPane::SplitAt(float dir1Height)
{
    split_ = SideBarRules::FolderFileSplit(dir1Height, SideBarRules::kDir1Top, PageHeightTwips());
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
    const auto px = [tpp](Twips twips) { return std::max(0, static_cast<int>(twips) / tpp); };
    const int top = px(SideBarRules::kDir1Top);
    Drive1->setGeometry(0, 0, width(), std::min(Drive1->sizeHint().height(), top - 1));
    split_.file1Height = PageHeightTwips() - split_.file1Top - 100;
    Dir1->setGeometry(0, top, width(), px(split_.dir1Height));
    File1->setGeometry(0, px(split_.file1Top), width(), px(split_.file1Height));
    Hsplitter->setGeometry(0, px(split_.hsplitterTop), width(), px(SideBarRules::kHsplitterHeight));
    Hsplitter->raise();
}

// ---------------------------------------------------------------- handlers

void FileListPane::Drive1_Change()
{
    const QString failure = FolderListToDrive(*Drive1, *Dir1);
    if (!failure.isEmpty())
        Ui::MsgBox(failure);
}

void FileListPane::Dir1_Change()
{
    ApplyFileListSetting();
    File1->setPath(Dir1->Path());
}

void FileListPane::File1_Click()
{
    if (viewerHintPending()) {
        Ui::MsgBox(QStringLiteral("Corvane lets you preview your images with the Image viewer.") + QStringLiteral("\r\n\r\n")
                   + QStringLiteral("To use the Image viewer, right-click on an image filename in the File List and select "
                                    "'View with Image Viewer'."));
        Settings::Save(Misc::Section, Misc::PicViewerFirstTime, QStringLiteral("0"));
    }
    if (!imageViewerOpen())
        return;
    const QString name = File1->FileName();
    if (IsViewerImageName(name))
        Dialogs::Open(DialogName::frmPicViewer, File1->FullPath(name));
    File1->setFocus();
}

void FileListPane::File1_DblClick()
{
    const QString name = File1->FileName();
    if (name.isEmpty())
        return;
    if (IsEditableFileName(name)) {
        OpenListedFile(File1->FullPath(name), true);
        toolbars_.SetSaveEnabled(false);
    } else if (IsInsertableImageName(name)) {
        if (DocumentWindow* form = ActiveForm(); form && SaveWarningCheck()) {
            const QString relativePath = GetRelativePath(form->Caption(), File1->Path());
            const QString tag = ImageTagMarkup(LinkPathValue(relativePath, name), pictureSize(File1->FullPath(name)));
            form->textControl->setSelText(tag);
        }
    }
    focusActiveText();
}

void FileListPane::File1_MouseDown(const QString& name)
{
    if (!IsInsertableImageName(name) || viewerHintPending())
        return;
    shared.CurrentFolder = JoinPath(File1->Path(), QString());
    if (!shared.CurrentFolder.endsWith(u'/'))
        shared.CurrentFolder += u'/';
    shared.CurrentFile = shared.CurrentFolder + name;
}

QMenu* FileListPane::popUp(QMenu* menu, const QPoint& globalPosition)
{
    popup_ = menu;
    if (menu)
        menu->popup(globalPosition);
    return menu;
}

void FileListPane::File1_RightClick(const QPoint& globalPosition)
{
    DocumentWindow* form = ActiveForm();
    if (!form || File1->SelectedNames().isEmpty())
        return;
    if (QAction* view = form->Action(QStringLiteral("mnuRightFileView")))
        view->setVisible(IsViewerImageName(File1->FileName()));
    popUp(form->mnuRightFileMenu, globalPosition);
}

void FileListPane::Dir1_RightClick(const QPoint& globalPosition)
{
    if (DocumentWindow* form = ActiveForm())
        popUp(form->mnuRightFileMenu2, globalPosition);
}

void FileListPane::File1_MouseMove()
{
    HostChrome().SetStatusText(shared.ColorizingTags == 1
                                   ? QStringLiteral("Please wait while tags are being colorized...  Press Esc to cancel")
                                   : QStringLiteral("Drag and drop files into document, doubleclick to open, or right-click for more."));
}

bool FileListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Dir1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            Dir1_RightClick(press->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileListPane::InsertDroppedFiles(DocumentWindow& form)
{
    QList<DroppedFile> files;
    bool any = false;
    for (const QString& name : File1->SelectedNames()) {
        const DroppedFileKind kind = KindOfDroppedFile(name);
        files << DroppedFile{name, kind == DroppedFileKind::Image ? pictureSize(File1->FullPath(name)) : QSize()};
        any = any || kind != DroppedFileKind::None;
    }
    // Esc in the save warning cancels the drop.
    if (any && SaveWarningCheck()) {
        const QString relativePath = GetRelativePath(form.Caption(), File1->Path());
        TextControl* text = form.textControl;
        const DropInsertion insertion = FileDropInsertion(files, relativePath, text->SelText());
        text->setSelText(insertion.text);
        if (insertion.caretBack > 0)
            text->setSelStart(text->SelStart() - static_cast<int>(insertion.caretBack));
    }
    form.textControl->setFocus();
}

QMenu* FileListPane::LastPopup() const
{
    return popup_;
}
