#pragma once
// The date stamp dialog: a fixed, plain-text date and time of the moment OK
// is pressed, after a preceding text, in place of the document's selection.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class DateStampDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateStampDialog(QWidget* parent = nullptr);
    static void Open();

    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;   // OK
    QPushButton* Command2 = nullptr;   // Cancel
    QPushButton* Command8 = nullptr;   // Help

    void Command1_Click();
};
