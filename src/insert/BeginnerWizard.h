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

    int WizardScreen = 1;
    QLabel* Label1 = nullptr;          // "Web Wizard!"
    QWidget* Screen[kScreens + 1] = {}; // the controls of screens 1 to 8
    QLineEdit* TitleText = nullptr;
    QLineEdit* TextBox = nullptr;
    QLineEdit* Link = nullptr;
    QComboBox* LinkSite = nullptr;
    QLineEdit* ImageText = nullptr;
    QPushButton* Command4 = nullptr;     // HTML
    QPushButton* HeadCommand = nullptr;
    QPushButton* BodyCommand = nullptr;
    QPushButton* TextCommand = nullptr;
    QPushButton* LinkCommand = nullptr;
    QPushButton* ImageCommand = nullptr;
    QPushButton* WebWizBrowse = nullptr;
    QPushButton* Previous = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* Command1 = nullptr;     // Exit

    void NextButton_Click();
    void Previous_Click();
    void WebWizBrowse_Click();
    // Writes a step, or shows why it cannot be written yet.
    void InsertStep(WebWizard::Step step);

private:
    QWidget* buildScreen(int screen, const QString& labelName);
    void showScreen();
    QPushButton* stepButton(WebWizard::Step step) const;
};
