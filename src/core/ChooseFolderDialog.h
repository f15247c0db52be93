#pragma once
// The Choose Folder dialog: a folder picked by drive and folder lists, or
// typed. It starts in the folder held in shared.DirFormPath (the folder
// accepted last) and empties it; OK puts the box's text there unchanged,
// Cancel leaves it empty. Callers read shared.DirFormPath afterwards.

#include <QDialog>
#include <QLatin1StringView>

class DirListBox;
class DriveListBox;
class QLineEdit;
class QPushButton;

inline constexpr int kDirFormHelpTopic = 130;

class ChooseFolderDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"DirForm"};
    static constexpr QLatin1StringView FolderBox{"Text1"};
    static constexpr QLatin1StringView FolderList{"Dir1"};
    static constexpr QLatin1StringView DriveList{"Drive1"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};

    explicit ChooseFolderDialog(QWidget* parent = nullptr);

    // Shows the dialog modally and returns shared.DirFormPath (empty after Cancel).
    static QString Choose(QWidget* parent);

private:
    void load();
    void showChosenFolder();
    void goToChosenDrive();
    void acceptFolder();

    QLineEdit* folderBox = nullptr;
    DirListBox* folderList = nullptr;
    DriveListBox* driveList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
