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
    void renameCurrentFile();
    Operation operation_;
};
