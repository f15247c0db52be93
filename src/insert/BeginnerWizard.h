#pragma once
// The web wizard: eight screens that explain the parts of a page and write
// them, one step each, into the active document (a new one its opener made).

#include "insert/WebWizardSteps.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class BeginnerWizard : public QDialog {
    Q_OBJECT
public:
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
