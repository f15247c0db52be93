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

    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QLineEdit* Text1 = nullptr;      // the scrolling text
    QLineEdit* Text3 = nullptr;      // width
    QLineEdit* Text2 = nullptr;      // height
    QLineEdit* Text4 = nullptr;      // background, six hexadecimal digits
    ColorSwatch* Label14 = nullptr;
    QComboBox* Combo1 = nullptr;     // alignment
    QLineEdit* Text6 = nullptr;      // vspace
    UpDown* UpDown1 = nullptr;
    QLineEdit* Text7 = nullptr;      // hspace
    UpDown* UpDown2 = nullptr;
    QComboBox* cboDirection = nullptr;
    QComboBox* Combo2 = nullptr;     // behaviour
    QComboBox* Combo3 = nullptr;     // loop
    QLineEdit* Text8 = nullptr;      // scroll amount
    UpDown* UpDown3 = nullptr;
    QLineEdit* Text9 = nullptr;      // scroll delay
    UpDown* UpDown4 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel
    QPushButton* Command8 = nullptr; // Help

    QString AlignFragment;
    QString BehaviorFragment;
    QString LoopFragment;

    MarqueeSettings Settings() const;

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo3_Change();
    void Label14_Click();
    void Command1_Click();

private:
    DialogArg::HandedBackCode handedBack_;
};
