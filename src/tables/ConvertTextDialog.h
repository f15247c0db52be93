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

private:
    void convertSelection();
    void chooseOwnDelimiter();

    QRadioButton* spaceOption = nullptr;
    QRadioButton* tabOption = nullptr;
    QRadioButton* commaOption = nullptr;
    QRadioButton* ownDelimiterOption = nullptr;
    QLineEdit* delimiterBox = nullptr;
    QRadioButton* listOption = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QButtonGroup* options_ = nullptr;
};
