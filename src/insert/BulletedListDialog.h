#pragma once
// The bulleted list builder: items added one at a time, then the unordered
// list (with its bullet shape) in place of the selection.

#include <QDialog>

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class BulletedListDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 5;

    explicit BulletedListDialog(QWidget* parent = nullptr);
    static void Open();

protected:
    void done(int result) override;

private:
    void addListItem();
    void insertList();

    QButtonGroup* bulletTypes_ = nullptr;
    QString listCode_;

    QPlainTextEdit* listItemBox = nullptr;
    QRadioButton* bulletTypeOptions[3] = {};
    QPushButton* addListItemButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
