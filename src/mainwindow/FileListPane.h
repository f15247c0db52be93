#pragma once
// The side bar's file page: the drive list, the folder list and, below the
// horizontal splitter bar, the file list of the web files of the chosen
// folder. A double-click opens a document or inserts an image; files are
// dragged onto documents; a right click pops up the active document window's
// file or folder menu; a click previews an image in an open image viewer.
// Browsing changes neither the working folder nor the current folder.

#include "core/FileControls.h"
#include "mainwindow/SideBarRules.h"

#include <QLatin1StringView>
#include <QMenu>
#include <QPointer>
#include <QWidget>

class DragBar;
class DocumentWindow;
class MainToolbars;

// The file list of the side bar: files are dragged from it by the name
// "Label1"; presses and moves are reported to the page.
class SideBarFileList : public FileListBox {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView ControlName{"File1"};

    explicit SideBarFileList(QWidget* parent);

signals:
    void rightPressed(const QPoint& globalPosition);
    void leftPressed(const QString& name);
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
};

class FileListPane : public QWidget {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView ControlName{"picSideBar(0)"};
    static constexpr QLatin1StringView DriveList{"Drive1"};
    static constexpr QLatin1StringView FolderList{"Dir1"};
    // The splitter is dragged by its name, SideBarRules::kHsplitter.

    FileListPane(MainToolbars& toolbars, QWidget* parent);

    // The lists at a folder: the drive list shows its volume (without moving
    // the folder list) and the folder list moves there; false when the folder
    // does not exist (nothing changes).
    bool ShowFolder(const QString& folder);
    // The pattern of the "FileList" setting; an unknown value leaves the pattern.
    void ApplyFileListSetting();
    void Refresh();

    // The split in twips: the folder list's top and height, the file list's top and height.
    SideBarRules::Split CurrentSplit() const { return split_; }
    float PageHeightTwips() const;
    // Start-up: the file list's stored top (0 keeps the designed split).
    void RestoreSplit(float fileListTop);
    // A drop: the folder list takes the height.
    void SplitAt(float folderListHeight);

    // The selected files dropped on a document window's text: links, image
    // tags, style-sheet links; then the text takes the focus.
    void InsertDroppedFiles(DocumentWindow& form);

    // The file list itself.
    SideBarFileList& FileList() const { return *fileList; }

    // The menu the last right click popped up (for tests), or nothing.
    QMenu* LastPopup() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The side bar lays the page's lists out and takes drops on them.
    friend class SideBar;

    // The lists' handlers.
    void showDriveFolders();
    void listFolderFiles();
    void viewChosenImage();
    void openChosenFile();
    void chooseImageFile(const QString& name);
    void popupFileMenu(const QPoint& globalPosition);
    void popupFolderMenu(const QPoint& globalPosition);
    void showDragHint();

    void layoutPage();
    QMenu* popUp(QMenu* menu, const QPoint& globalPosition);
    MainToolbars& toolbars_;
    SideBarRules::Split split_;
    QPointer<QMenu> popup_;

    DriveListBox* driveList = nullptr;
    DirListBox* folderList = nullptr;
    SideBarFileList* fileList = nullptr;
    DragBar* listSplitter = nullptr;
};
