#pragma once
// The side bar's Copy, Move and Rename: copies or moves the selected files
// into a folder picked with its drive and folder lists, or renames the current
// file. It acts on the main window's lists through the host.

#include <QDialog>
#include <QLatin1StringView>
#include <QStringList>

class DirListBox;
class DriveListBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr int kFileFunctHelpTopic = 330;

class CopyMoveDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"FileFunct"};
    static constexpr QLatin1StringView HeadingLabel{"Label1"};
    static constexpr QLatin1StringView TargetLabel{"Label2"};
    static constexpr QLatin1StringView FolderLabel{"Label3"};
    static constexpr QLatin1StringView NewNameBox{"Text1"};
    static constexpr QLatin1StringView DriveBox{"Drive1"};
    static constexpr QLatin1StringView FolderList{"Dir1"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};

    enum class Operation { Copy, Move, Rename };
    CopyMoveDialog(Operation operation, QWidget* parent = nullptr);

    // Shows the file to rename, or the folder lists starting at the current folder.
    void prepareForOperation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK: copies or moves the selected files into the chosen folder, or renames the current file.
    void carryOut();
    // Enter in the name box: renames the current file (Copy and Move just close).
    void acceptTypedName();
    void goToChosenDrive();
    // Says which files failed and why; closes unless nothing was done.
    void finish(int done, const QStringList& failures);
    void renameCurrentFile();

    QLabel* headingLabel = nullptr;
    QLabel* targetLabel = nullptr;    // "To:" or "Drive:"
    QLabel* folderLabel = nullptr;
    QLineEdit* newNameBox = nullptr;
    DriveListBox* driveBox = nullptr;
    DirListBox* folderList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    Operation operation_;
};
