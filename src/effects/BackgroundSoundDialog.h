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

protected:
    void done(int result) override;

private:
    void insertSound();

    SoundFileRow* file_ = nullptr;

    QLineEdit* soundFileBox = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* playButton = nullptr;
    QComboBox* loopBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
};
