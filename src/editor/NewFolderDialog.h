#pragma once
// The side bar's New Folder: creates a folder in the folder the file list
// shows, picked with its drive and folder lists.

#include <QDialog>
#include <QLatin1StringView>

class DirListBox;
class DriveListBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr int kNewFolderHelpTopic = 331;

class NewFolderDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmNewFolder"};
    static constexpr QLatin1StringView DriveBox{"Drive1"};
    static constexpr QLatin1StringView FolderList{"Dir1"};
    static constexpr QLatin1StringView NameLabel{"Label1"};
    static constexpr QLatin1StringView FolderNameBox{"txtNewFolderName"};

    explicit NewFolderDialog(QWidget* parent = nullptr);

    // Shows the file list's folder and puts the focus in the name box.
    void showFileListFolder();

private:
    // OK: makes the folder in the file list's folder and shows it there.
    void createFolder();
    void goToChosenDrive();

    DriveListBox* driveBox = nullptr;
    DirListBox* folderList = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* folderNameBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
