#pragma once
// The background sound dialog: a BGSOUND tag with its file and loop count,
// written into the page's body.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class SoundFileRow;

class BackgroundSoundDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackgroundSoundDialog(QWidget* parent = nullptr);
    static void Open();

    QLineEdit* Text1 = nullptr;
    QPushButton* Command6 = nullptr;   // browse
    QPushButton* Command1 = nullptr;   // play
    QComboBox* Combo1 = nullptr;       // loop
    QPushButton* Command2 = nullptr;   // OK
    QPushButton* Command3 = nullptr;   // Cancel
    QPushButton* Command5 = nullptr;   // Help

    void Command2_Click();

protected:
    void done(int result) override;

private:
    SoundFileRow* file_ = nullptr;
};
