#pragma once
// The anchor dialog: writes a named anchor (an A element with a NAME) where
// the caret is in the body, or right after the BODY start tag.

#include <QDialog>

class QLineEdit;
class QPushButton;

class AnchorDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 502;

    explicit AnchorDialog(QWidget* parent = nullptr);
    static void Open();

    QLineEdit* Target = nullptr;   // the anchor name
    QLineEdit* Source = nullptr;   // the anchored text
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void Command1_Click();

protected:
    void done(int result) override;
};
