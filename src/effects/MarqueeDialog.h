#pragma once
// The scrolling marquee dialog: the text, the scrolling direction and the
// optional layout and behaviour attributes of one MARQUEE element. OK hands
// back the element for the body; Cancel hands back nothing.

#include "core/DialogArgs.h"
#include "effects/MarqueeCode.h"

#include <QDialog>
#include <QLatin1StringView>

class ColorSwatch;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

class MarqueeDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Marquee"};
    static constexpr QLatin1StringView HeadingBand{"lblHeadingBkg"};
    static constexpr QLatin1StringView MarqueeTextBox{"Text1"};
    static constexpr QLatin1StringView OptionalLabel{"Label12"};
    static constexpr QLatin1StringView LayoutFrame{"Frame4"};
    static constexpr QLatin1StringView WidthBox{"Text3"};
    static constexpr QLatin1StringView HeightBox{"Text2"};
    static constexpr QLatin1StringView BackgroundBox{"Text4"};
    static constexpr QLatin1StringView BackgroundSwatch{"Label14"};
    static constexpr QLatin1StringView AlignBox{"Combo1"};
    static constexpr QLatin1StringView VspaceBox{"Text6"};
    static constexpr QLatin1StringView VspaceUpDown{"UpDown1"};
    static constexpr QLatin1StringView HspaceBox{"Text7"};
    static constexpr QLatin1StringView HspaceUpDown{"UpDown2"};
    static constexpr QLatin1StringView BehaviorFrame{"Frame3"};
    static constexpr QLatin1StringView DirectionBox{"cboDirection"};
    static constexpr QLatin1StringView BehaviorBox{"Combo2"};
    static constexpr QLatin1StringView LoopBox{"Combo3"};
    static constexpr QLatin1StringView ScrollAmountBox{"Text8"};
    static constexpr QLatin1StringView ScrollAmountUpDown{"UpDown3"};
    static constexpr QLatin1StringView ScrollDelayBox{"Text9"};
    static constexpr QLatin1StringView ScrollDelayUpDown{"UpDown4"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};
    static constexpr QLatin1StringView HelpButton{"Command8"};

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

    QLabel* headingLabel = nullptr;
    QLabel* headingTextLabel = nullptr;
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
    QComboBox* directionBox = nullptr;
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
