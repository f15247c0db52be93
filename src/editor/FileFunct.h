#pragma once
// The dialogs of the side bar's file commands: FileFunct copies or moves the
// selected files into a folder picked with its drive and folder lists, or
// renames the current file; frmNewFolder creates a folder in the folder the
// file list shows. Both act on the main window's lists through the host.

#include <QDialog>
#include <QStringList>

class DirListBox;
class DriveListBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr int kFileFunctHelpTopic = 330;
inline constexpr int kNewFolderHelpTopic = 331;

class FileFunct : public QDialog {
    Q_OBJECT
public:
    enum class Operation { Copy, Move, Rename };
    FileFunct(Operation operation, QWidget* parent = nullptr);

    Operation FileOperation() const { return operation_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    QPushButton* Command1 = nullptr;   // OK
    QPushButton* Command2 = nullptr;   // Cancel

    void Form_Load();
    void Command1_Click();
    void Text1_KeyPress();   // Enter
    void Drive1_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Says which files failed and why; closes unless nothing was done.
    void finish(int done, const QStringList& failures);
    Operation operation_;
};

class frmNewFolder : public QDialog {
    Q_OBJECT
public:
    explicit frmNewFolder(QWidget* parent = nullptr);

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
