#pragma once
// The side bar's New Folder: creates a folder in the folder the file list
// shows, picked with its drive and folder lists.

#include <QDialog>

class DirListBox;
class DriveListBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr int kNewFolderHelpTopic = 331;

class NewFolderDialog : public QDialog {
    Q_OBJECT
public:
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
