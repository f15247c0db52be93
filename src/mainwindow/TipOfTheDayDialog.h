#pragma once
// The tip of the day: the next line of the tips file at every start, until
// the user turns it off.

#include <QLatin1StringView>
#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

inline constexpr int kDailyTipHelpTopic = 252;

class TipOfTheDayDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"DailyTip"};
    static constexpr QLatin1StringView BulbPicture{"Picture1"};
    static constexpr QLatin1StringView HeadingLabel{"Label1"};
    static constexpr QLatin1StringView TipsBox{"txtTips"};
    static constexpr QLatin1StringView OkButton{"cmdOK"};
    static constexpr QLatin1StringView DontShowAgainCheck{"Check1"};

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
    QPlainTextEdit* tipsBox = nullptr;
    QPushButton* okButton = nullptr;
    QCheckBox* dontShowAgainCheck = nullptr;   // "Don't show this screen again"
};
