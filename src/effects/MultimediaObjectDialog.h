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

protected:
    void done(int result) override;

private:
    void insertObject();

    SoundFileRow* file_ = nullptr;

    QLineEdit* fileBox = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* playButton = nullptr;
    QLineEdit* altTextBox = nullptr;   // alternative text
    QLineEdit* widthBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QComboBox* controlsBox = nullptr;
    QComboBox* alignBox = nullptr;
    QCheckBox* autostartCheck = nullptr;
    QCheckBox* loopCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
