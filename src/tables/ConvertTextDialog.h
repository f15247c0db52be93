#pragma once
// Converts the active document's selection into a bulleted list or a table
// whose cells are split at a space, a tab, a comma or a delimiter of the
// user's own.

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ConvertTextDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 704;

    explicit ConvertTextDialog(QWidget* parent = nullptr);

    QRadioButton* Option1 = nullptr;         // space
    QRadioButton* Option2 = nullptr;         // tab
    QRadioButton* Option3 = nullptr;         // comma
    QRadioButton* optUserDefined = nullptr;
    QLineEdit* Text1 = nullptr;              // the user's delimiter
    QRadioButton* Option4 = nullptr;         // list
    QPushButton* Command1 = nullptr;         // OK
    QPushButton* Command2 = nullptr;         // Cancel
    QPushButton* Command5 = nullptr;         // Help

public slots:
    void Command1_Click();
    void Text1_Change();

private:
    QButtonGroup* options_ = nullptr;
};
