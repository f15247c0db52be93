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

    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtNewFolderName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void Drive1_Change();
};
