#pragma once
// The project manager: creates and removes projects (create mode) or opens
// one (open mode), as its opener asks. Opening a project makes its folders the working folder and the
// image folder of the whole program. Removing one touches no file.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

inline constexpr int kProjectManagerHelpTopic = 1001;

class ProjectManagerDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectManagerDialog(QWidget* parent = nullptr);

    // Runs the dialog modally, to open a project (openMode) or create one,
    // then brings the project menus of every window up to date.
    static void Open(bool openMode);

    bool IsOpenMode() const { return openMode_; }

private:
    // Fills the name list from the stored projects, in slot order; the name box ends empty.
    void RefreshProjectList();
    // Sets the buttons up for opening or creating a project.
    void prepare(bool openMode);
    void showChosenProject(int index);
    void forgetListedFolders();
    void browseForPageFolder();
    void browseForImageFolder();
    void createProject();
    void deleteProject();
    void openProject();

    // The slot of the project the name box names: the chosen entry, or the
    // first entry whose name is exactly the typed text; 0 for none.
    int namedSlot() const;
    void showSlot(int slot);
    void clearFolders();

    bool openMode_ = false;
    // The folder boxes show the folders of a chosen project (not typed ones).
    bool foldersFromList_ = false;

    QLabel* lblTitle = nullptr;
    QGroupBox* propertiesGroup = nullptr;
    QLabel* nameLabel = nullptr;
    QComboBox* comboProjectName = nullptr;
    QLabel* pageFolderLabel = nullptr;
    QLineEdit* txtProjectFolder = nullptr;
    QToolButton* btnProjectFolder = nullptr;
    QLabel* imageFolderLabel = nullptr;
    QLineEdit* txtImageFolder = nullptr;
    QToolButton* btnImageFolder = nullptr;
    QPushButton* btnCreate = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* helpButton = nullptr;
};
