#pragma once
// The tip of the day: the next line of the tips file at every start, until
// the user turns it off.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

inline constexpr int kDailyTipHelpTopic = 252;

class TipOfTheDayDialog : public QDialog {
    Q_OBJECT
public:
    explicit TipOfTheDayDialog(QWidget* parent = nullptr);

    // Shows the next tip modally over the main window.
    static void Run();

    // OK, the close box and Esc: a ticked box stores "TipOfTheDay" "off".
    void done(int result) override;

private:
    // Takes the next tip from the tips file and stores the number after it.
    void showNextTip();

    QLabel* bulbPicture = nullptr;
    QLabel* headingLabel = nullptr;            // "Tip of the Day"
    QPlainTextEdit* txtTips = nullptr;
    QPushButton* cmdOK = nullptr;
    QCheckBox* dontShowAgainCheck = nullptr;   // "Don't show this screen again"
};
