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

private:
    void insertStamp();

    QLineEdit* precedingTextBox = nullptr;
    QComboBox* formatBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
