#pragma once
// The numbered list builder: items added one at a time, then the ordered
// list (with its number type and start) in place of the selection.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UpDown;

class NumberedListDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 6;

    explicit NumberedListDialog(QWidget* parent = nullptr);
    static void Open();

private:
    void addListItem();
    void insertList();

    QString listCode_;

    QPlainTextEdit* listItemBox = nullptr;
    QComboBox* numberTypeBox = nullptr;
    QLineEdit* startNumberBox = nullptr;
    UpDown* startNumberUpDown = nullptr;
    QPushButton* addItemButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
