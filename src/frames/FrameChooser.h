#pragma once
// The frame chooser: how the frameset is to be made, by hand with the
// frameset builder or from the catalogue of ready-made layouts. The chooser
// only records the choice and closes; RunFrameChooser opens the chosen
// window afterwards, so that no window is torn down inside its own handler.

#include <QDialog>
#include <QLatin1StringView>

class QGroupBox;
class QPushButton;

class FrameChooser : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView ChoiceGroup{"Frame1"};
    static constexpr QLatin1StringView DoItYourselfButton{"Command1"};
    static constexpr QLatin1StringView CustomMadeButton{"Command2"};

    static constexpr int kHelpTopic = 801;
    enum class Choice { None, DoItYourself, CustomMade };

    explicit FrameChooser(QWidget* parent = nullptr);

    Choice Chosen() const { return chosen_; }

private:
    void chooseDoItYourself();
    void chooseCustomMade();

    QGroupBox* choiceGroup = nullptr;
    QPushButton* doItYourselfButton = nullptr;
    QPushButton* customMadeButton = nullptr;
    Choice chosen_ = Choice::None;
};

// Shows the chooser modally, then the window it chose: the frameset builder,
// or the catalogue wizard "CstmFrame" through the dialog registry.
void RunFrameChooser();
