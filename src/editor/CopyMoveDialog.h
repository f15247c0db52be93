#pragma once
// The side bar's Copy, Move and Rename: copies or moves the selected files
// into a folder picked with its drive and folder lists, or renames the current
// file. It acts on the main window's lists through the host.

#include <QDialog>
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
