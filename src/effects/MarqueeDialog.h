#pragma once
// The scrolling marquee dialog: the text, the scrolling direction and the
// optional layout and behaviour attributes of one MARQUEE element. OK hands
// back the element for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "effects/MarqueeCode.h"

#include <QDialog>

class ColorSwatch;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

class MarqueeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 314;
    // The code OK built; empty until then (and after Cancel).
    const DialogArg::HandedBackCode& HandedBack() const { return handedBack_; }

    explicit MarqueeDialog(QWidget* parent = nullptr);

    MarqueeSettings Settings() const;

private:
    void takeAlign();
    void takeBehavior();
    void takePickedLoop();
    void takeTypedLoop();
    void pickBackgroundColor();
    void acceptMarquee();

    DialogArg::HandedBackCode handedBack_;

    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QLineEdit* marqueeTextBox = nullptr;   // the scrolling text
    QLineEdit* widthBox = nullptr;
    QLineEdit* heightBox = nullptr;
    QLineEdit* backgroundBox = nullptr;   // background, six hexadecimal digits
    ColorSwatch* backgroundSwatch = nullptr;
    QComboBox* alignBox = nullptr;   // alignment
    QLineEdit* vspaceBox = nullptr;
    UpDown* vspaceUpDown = nullptr;
    QLineEdit* hspaceBox = nullptr;
    UpDown* hspaceUpDown = nullptr;
    QComboBox* cboDirection = nullptr;
    QComboBox* behaviorBox = nullptr;   // behaviour
    QComboBox* loopBox = nullptr;
    QLineEdit* scrollAmountBox = nullptr;
    UpDown* scrollAmountUpDown = nullptr;
    QLineEdit* scrollDelayBox = nullptr;
    UpDown* scrollDelayUpDown = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QString alignFragment_;
    QString behaviorFragment_;
    QString loopFragment_;
};
