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

    void Form_Load(bool openMode);
    // Fills the name list from the stored projects, in slot order; the name box ends empty.
    void RefreshProjectList();
    void comboProjectName_Click(int index);
    void comboProjectName_Change();
    void btnProjectFolder_Click();
    void btnImageFolder_Click();
    void btnCreate_Click();
    void btnDelete_Click();
    void btnOpen_Click();

    QLabel* lblTitle = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* comboProjectName = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtProjectFolder = nullptr;
    QToolButton* btnProjectFolder = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtImageFolder = nullptr;
    QToolButton* btnImageFolder = nullptr;
    QPushButton* btnCreate = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* Command20 = nullptr;

private:
    // The slot of the project the name box names: the chosen entry, or the
    // first entry whose name is exactly the typed text; 0 for none.
    int namedSlot() const;
    void showSlot(int slot);
    void clearFolders();

    bool openMode_ = false;
    // The folder boxes show the folders of a chosen project (not typed ones).
    bool foldersFromList_ = false;
};
