#pragma once
// The Choose Folder dialog: a folder picked by drive and folder lists, or
// typed. It starts in the folder held in shared.DirFormPath (the folder
// accepted last) and empties it; OK puts the box's text there unchanged,
// Cancel leaves it empty. Callers read shared.DirFormPath afterwards.

#include <QDialog>

class DirListBox;
class DriveListBox;
class QLineEdit;
class QPushButton;

inline constexpr int kDirFormHelpTopic = 130;

class ChooseFolderDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChooseFolderDialog(QWidget* parent = nullptr);

    // Shows the dialog modally and returns shared.DirFormPath (empty after Cancel).
    static QString Choose(QWidget* parent);

    void Form_Load();
    void Dir1_Change();
    void Drive1_Change();
    void Command1_Click();   // OK
    void Command2_Click();   // Cancel

    QLineEdit* Text1 = nullptr;
    DirListBox* Dir1 = nullptr;
    DriveListBox* Drive1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
