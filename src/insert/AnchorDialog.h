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

protected:
    void done(int result) override;

private:
    void insertAnchor();

    QLineEdit* anchorNameBox = nullptr;   // the anchor name
    QLineEdit* anchoredTextBox = nullptr;   // the anchored text
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
