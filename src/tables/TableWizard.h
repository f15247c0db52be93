#pragma once
// The table wizard: the number of rows and columns and the attributes of the
// table as a whole, in four steps or on one page (the choice is read from the
// settings at each opening). Its finish fills the table model; the opener
// then shows the grid editor.

#include <QDialog>

class ColorSwatch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class UpDown;

class TableWizard : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 701;

    explicit TableWizard(QWidget* parent = nullptr);

    // True for the four-step wizard, false for the one-page form.
    bool IsFourStep() const { return fourStep_; }
    // True once the wizard has stored a table in the model and closed.
    bool Finished() const { return finished_; }
    // The step shown by the four-step wizard, 1 to 4.
    int CurrentStep() const;

    // Heading band (four-step wizard)
    QWidget* picHeading = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* lblHeadingText = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture3 = nullptr;
    QWidget* Picture4 = nullptr;
    QWidget* Picture5 = nullptr;

    // Step 1
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    UpDown* UpDown8 = nullptr;
    UpDown* UpDown9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command7 = nullptr;
    // Step 2
    QComboBox* cmbBorderSize = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* cmbCaptionLocation = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command3 = nullptr;
    // Step 3
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    UpDown* UpDown6 = nullptr;
    UpDown* UpDown7 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command4 = nullptr;
    // Step 4
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    ColorSwatch* Label15 = nullptr;
    ColorSwatch* Label16 = nullptr;
    ColorSwatch* Label17 = nullptr;
    ColorSwatch* Label18 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdCancel[4] = {};

    // One-page form
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text11 = nullptr;
    UpDown* UpDown1 = nullptr;
    UpDown* UpDown2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLineEdit* Text13 = nullptr;
    UpDown* UpDown3 = nullptr;
    QLineEdit* Text16 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text15 = nullptr;
    UpDown* UpDown4 = nullptr;
    UpDown* UpDown5 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text17 = nullptr;
    QLineEdit* Text18 = nullptr;
    QLineEdit* Text19 = nullptr;
    QLineEdit* Text20 = nullptr;
    ColorSwatch* Label35 = nullptr;
    ColorSwatch* Label36 = nullptr;
    ColorSwatch* Label37 = nullptr;
    ColorSwatch* Label38 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    // Four-step wizard
    void Command7_Click();
    void Command3_Click();
    void Command4_Click();
    void Command8_Click();
    void Command6_Click();
    void Command5_Click();
    void Command1_Click();
    void cmbBorderSize_Change();
    void Text1_Change();
    // One-page form
    void Command9_Click();
    void Check2_Click();
    void Text16_Change();

private:
    void buildStepOne();
    void buildStepTwo();
    void buildStepThree();
    void buildStepFour();
    void buildOnePage();
    QWidget* stepButtons(QWidget* page, int step, QPushButton*& previous, QPushButton*& next);
    void showStep(int step, QWidget* focus);
    void watchCount(QLineEdit* box, bool rows, const QString& replacement);
    void finish();

    bool fourStep_ = true;
    bool finished_ = false;
};
