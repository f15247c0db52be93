#pragma once
// The start screen "Corvane Main Menu", shown at start-up until the user
// turns it off: start at once, start with the beginners' wizard, or read one
// of two help topics in a help window that stays usable beside it.

#include <QLatin1StringView>
#include <QDialog>
#include <QPointer>

#include "mainwindow/HelpWindow.h"
class QCheckBox;
class QPushButton;

inline constexpr int kStartScreenHelpTopic = 251;

class StartScreen : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"mainmenu"};
    static constexpr QLatin1StringView TutorialButton{"Command1"};
    static constexpr QLatin1StringView StartButton{"Command2"};
    static constexpr QLatin1StringView BeginnersButton{"Command3"};
    static constexpr QLatin1StringView HowToButton{"Command4"};
    static constexpr QLatin1StringView DontShowAgainCheck{"Check1"};

    explicit StartScreen(QWidget* parent = nullptr);

    // Shows the start screen modally over the main window.
    static void Run();

    // The help window the two help buttons opened, while it is open.
    HelpWindow* Help() const { return help_; }

    // Every way of closing (the buttons, the close box, Esc) goes through
    // here: a ticked box stores "MainMenuBox" "off".
    void done(int result) override;

private:
    void showTutorial();
    void startEditing();
    void startWithWizard();
    void showHowTo();
    void showHelp(int topic);
    QPointer<HelpWindow> help_;

    QPushButton* startButton = nullptr;        // "Start Corvane"
    QPushButton* beginnersButton = nullptr;    // "For beginners"
    QPushButton* tutorialButton = nullptr;     // "HTML Tutorial"
    QPushButton* howToButton = nullptr;        // "How to use Corvane"
    QCheckBox* dontShowAgainCheck = nullptr;   // "Don't show this screen again"
};
