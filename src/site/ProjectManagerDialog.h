#pragma once
// The project manager: creates and removes projects (create mode) or opens
// one (open mode), as its opener asks. Opening a project makes its folders the working folder and the
// image folder of the whole program. Removing one touches no file.

#include <QDialog>
#include <QLatin1StringView>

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
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"ProjectManager"};
    static constexpr QLatin1StringView TitleLabel{"lblTitle"};
    static constexpr QLatin1StringView PropertiesGroup{"Frame1"};
    static constexpr QLatin1StringView NameLabel{"Label1"};
    static constexpr QLatin1StringView ProjectNameBox{"comboProjectName"};
    static constexpr QLatin1StringView PageFolderLabel{"Label3"};
    static constexpr QLatin1StringView PageFolderBox{"txtProjectFolder"};
    static constexpr QLatin1StringView BrowsePageFolderButton{"btnProjectFolder"};
    static constexpr QLatin1StringView ImageFolderLabel{"Label8"};
    static constexpr QLatin1StringView ImageFolderBox{"txtImageFolder"};
    static constexpr QLatin1StringView BrowseImageFolderButton{"btnImageFolder"};
    static constexpr QLatin1StringView CreateButton{"btnCreate"};
    static constexpr QLatin1StringView DeleteButton{"btnDelete"};
    static constexpr QLatin1StringView OpenButton{"btnOpen"};
    static constexpr QLatin1StringView CancelButton{"btnCancel"};
    static constexpr QLatin1StringView HelpButton{"Command20"};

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

    QLabel* titleLabel = nullptr;
    QGroupBox* propertiesGroup = nullptr;
    QLabel* nameLabel = nullptr;
    QComboBox* projectNameBox = nullptr;
    QLabel* pageFolderLabel = nullptr;
    QLineEdit* pageFolderBox = nullptr;
    QToolButton* browsePageFolderButton = nullptr;
    QLabel* imageFolderLabel = nullptr;
    QLineEdit* imageFolderBox = nullptr;
    QToolButton* browseImageFolderButton = nullptr;
    QPushButton* createButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
