#pragma once
// The web wizard: eight screens that explain the parts of a page and write
// them, one step each, into the active document (a new one its opener made).

#include "insert/WebWizardSteps.h"

#include <QDialog>
#include <QLatin1StringView>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class BeginnerWizard : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"WebWiz"};
    static constexpr QLatin1StringView TitleLabel{"Label1"};
    static constexpr QLatin1StringView IntroductionLabel{"Label2"};
    static constexpr QLatin1StringView HtmlLabel{"Label3"};
    static constexpr QLatin1StringView HeadLabel{"Head"};
    static constexpr QLatin1StringView BodyLabel{"BodyLabel"};
    static constexpr QLatin1StringView TextLabel{"TextLabel"};
    static constexpr QLatin1StringView LinkLabel{"LinkLabel"};
    static constexpr QLatin1StringView ImageLabel{"ImageLabel"};
    static constexpr QLatin1StringView FinishLabel{"Finish"};
    static constexpr QLatin1StringView HtmlButton{"Command4"};
    static constexpr QLatin1StringView TitleBox{"TitleText"};
    static constexpr QLatin1StringView HeadButton{"HeadCommand"};
    static constexpr QLatin1StringView BodyButton{"BodyCommand"};
    static constexpr QLatin1StringView TextBox{"TextBox"};
    static constexpr QLatin1StringView TextButton{"TextCommand"};
    static constexpr QLatin1StringView HypertextBox{"Link"};
    static constexpr QLatin1StringView LinkAddressBox{"LinkSite"};
    static constexpr QLatin1StringView LinkButton{"LinkCommand"};
    static constexpr QLatin1StringView ImageFileBox{"ImageText"};
    static constexpr QLatin1StringView BrowseButton{"WebWizBrowse"};
    static constexpr QLatin1StringView ImageButton{"ImageCommand"};
    static constexpr QLatin1StringView PreviousButton{"Previous"};
    static constexpr QLatin1StringView NextButton{"NextButton"};
    static constexpr QLatin1StringView ExitButton{"Command1"};
    static QString ScreenPage(int screen) { return QStringLiteral("Screen%1").arg(screen); }

    static constexpr int kHelpTopic = 24;
    static constexpr int kScreens = 8;

    explicit BeginnerWizard(QWidget* parent = nullptr);
    static void Open();

private:
    void goToNextScreen();
    void goToPreviousScreen();
    void browseForImage();
    // Writes a step, or shows why it cannot be written yet.
    void insertStep(WebWizard::Step step);

    QWidget* buildScreen(int screen, const QString& labelName);
    void showScreen();
    QPushButton* stepButton(WebWizard::Step step) const;

    QLabel* titleLabel = nullptr;   // "Web Wizard!"
    QWidget* screens[kScreens + 1] = {};   // the controls of screens 1 to 8
    QLineEdit* titleBox = nullptr;
    QLineEdit* textBox = nullptr;
    QLineEdit* hypertextBox = nullptr;
    QComboBox* linkAddressBox = nullptr;
    QLineEdit* imageFileBox = nullptr;
    QPushButton* htmlButton = nullptr;
    QPushButton* headButton = nullptr;
    QPushButton* bodyButton = nullptr;
    QPushButton* textButton = nullptr;
    QPushButton* linkButton = nullptr;
    QPushButton* imageButton = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* exitButton = nullptr;
    int currentScreen_ = 1;
};
