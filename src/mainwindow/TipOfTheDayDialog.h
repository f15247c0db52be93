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

    // Takes the next tip from the tips file and stores the number after it.
    void Form_Load();

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;           // "Tip of the Day"
    QPlainTextEdit* txtTips = nullptr;
    QPushButton* cmdOK = nullptr;
    QCheckBox* Check1 = nullptr;        // "Don't show this screen again"

    // OK, the close box and Esc: a ticked box stores "TipOfTheDay" "off".
    void done(int result) override;

protected:
};
