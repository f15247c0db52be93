#pragma once
// The embedded multimedia dialog: an EMBED tag for a sound, video or other
// multimedia file, with its size, alignment, player controls, start and
// looping, written into the page's body.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SoundFileRow;

class MultimediaObjectDialog : public QDialog {
    Q_OBJECT
public:
    explicit MultimediaObjectDialog(QWidget* parent = nullptr);
    static void Open();

    QLineEdit* Text1 = nullptr;        // file
    QPushButton* Command14 = nullptr;  // browse
    QPushButton* Command1 = nullptr;   // play
    QLineEdit* Text4 = nullptr;        // alternative text
    QLineEdit* Text2 = nullptr;        // width
    QLineEdit* Text3 = nullptr;        // height
    QComboBox* Combo1 = nullptr;       // controls
    QComboBox* Combo2 = nullptr;       // align
    QCheckBox* Check1 = nullptr;       // autostart
    QCheckBox* Check2 = nullptr;       // loop
    QPushButton* Command3 = nullptr;   // OK
    QPushButton* Command2 = nullptr;   // Cancel
    QPushButton* Command5 = nullptr;   // Help

    void Command3_Click();

protected:
    void done(int result) override;

private:
    SoundFileRow* file_ = nullptr;
};
